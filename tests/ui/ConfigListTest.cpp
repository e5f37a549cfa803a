/*
 * Tests the options screen's list in three ways: through touches that the fixture delivers on each
 * Step, through direct calls on a bare list, and through pixels read back from a drawn frame.
 * Touch positions are screen units, so the window's y of 60 comes off first, and the scroll
 * offset, which is zero or negative, moves rows and registered controls together. A touch on a
 * registered control goes through the list, which keeps that control as activeItem until the
 * release.
 */
#include <GLES/gl.h>

#include <cstring>
#include <string>

#include "qelFramework/graphics/Graphics3D.h"
#include "tests/support/GlContext.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/JobsMenuConfigListControl.h"
#include "ui/JobsMenuScrollBar.h"

namespace {

// The options screen's list: 12 rows of 608 x 44 in a 648 x 268 window at (0, 60), with a volume slider over row 0.
class ConfigList : public WidgetFixture {
protected:
    ConfigList() {
        list->position = {0.0f, 60.0f};
        list->size = list->contentSize = {648.0f, 268.0f};
        list->createListItem(12, 1);
        list->setListSize({608.0f, 44.0f});
        list->setFontSize(12);
        widget->AddItem(list);
        slider->id = 118;
        slider->owner = widget;
        EXPECT_EQ(list->registerItem(slider), 0);
    }
    // The slider is only registered with the list, so the fixture deletes it; the list was handed
    // to the widget and is not deleted here.
    ~ConfigList() override { delete slider; }

    JobsMenuConfigListControl* list = new JobsMenuConfigListControl;
    JobsMenuHolizontalBar* slider = new JobsMenuHolizontalBar(100, 30, 300, 7, 302, 30);
};

// The glide loses one unit per Step: 8 takes -19 to -27, 7 takes it to -34, and the next six Steps
// add 6 + 5 + 4 + 3 + 2 + 1 = 21 for -55. The loop's last four Steps show that it then rests.
TEST_F(ConfigList, EveryMoveScrollsAndTheListGlidesAfterTheRelease) {
    Down(100, 200);
    Step();
    Move(100, 190);
    Step();
    EXPECT_EQ(list->scroll.y, -19.0f) << "10 in the move, 9 more in the same update";
    Up();
    Step();
    EXPECT_EQ(list->scroll.y, -27.0f);
    Step();
    EXPECT_EQ(list->scroll.y, -34.0f);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(list->scroll.y, -19.0f - (8 + 7 + 6 + 5 + 4 + 3 + 2 + 1));
}

TEST_F(ConfigList, ScrollingStopsAtBothEnds) {
    Down(100, 200);
    Step();
    Move(100, 250);
    Step();
    EXPECT_EQ(list->scroll.y, 0.0f);
    // The first pass has no travel; the other twelve pull 600 units up in all, well past the 260
    // by which 528 units of rows exceed the window.
    for (int y = 250; y > -400; y -= 50) {
        Move(100, static_cast<float>(y));
        Step();
    }
    EXPECT_EQ(list->scroll.y, 268.0f - 12 * 44);
    Up();
    Step();
}

// Row 11 starts at 11 x 44 = 484, but the offset stops at 268 - 528 = -260. Row 2 starts at 88 and
// can be brought right to the top.
TEST_F(ConfigList, FirstSelectionScrollsNoFurtherThanTheEnd) {
    list->setFirstSelectID(11);
    EXPECT_EQ(list->selectRow, 11);
    EXPECT_EQ(list->scroll.y, -260.0f);
    list->setFirstSelectID(2);
    EXPECT_EQ(list->scroll.y, -88.0f);
    EXPECT_EQ(list->prevSelectRow, 11);
}

TEST_F(ConfigList, BringingARowIntoViewKeepsFourUnitsSpare) {
    list->SetViewEnableItemID(7);  // row bottom 352 > 268: 268 - 4 - 352 = -88
    EXPECT_EQ(list->scroll.y, -88.0f);
    list->SetViewEnableItemID(6);  // already in view
    EXPECT_EQ(list->scroll.y, -88.0f);
    list->SetViewEnableItemID(1);  // above: to the row's top
    EXPECT_EQ(list->scroll.y, -44.0f);
    // The division keeps its fraction, 268 / 44 = 6.09, so this limit lies 4 units past the -260
    // at which dragging stops.
    list->SetViewEnableItemID(11);  // clamped to -(12 - 268 / 44) x 44 - 4 = -264
    EXPECT_EQ(list->scroll.y, -264.0f);
    list->SetViewEnableItemID(12);  // no such row
    EXPECT_EQ(list->scroll.y, -264.0f);
}

TEST_F(ConfigList, ASecondTouchOnTheSelectedRowIsMarked) {
    // Row 3 lies at list y 132 .. 176, screen y 192 .. 236.
    Down(100, 200);
    Step();
    EXPECT_EQ(list->selectRow, 3);
    EXPECT_TRUE(list->isTouchRow);
    EXPECT_FALSE(list->isSecondTap);
    // The release clears both touch flags but leaves selectRow, which is how the next press can
    // tell that it lands on the same row.
    Up();
    Step();
    Down(100, 200);
    Step();
    EXPECT_TRUE(list->isSecondTap);
    Up();
    Step();
    EXPECT_FALSE(list->isSecondTap);
    EXPECT_FALSE(list->isTouchRow);
}

TEST_F(ConfigList, ATouchDownWithoutReleaseStillClearsTheSecondTapOnAnotherRow) {
    // The pad's confirm presses twice without a release; a later press on another row is no second tap.
    fVector2 row3{100.0f, 140.0f}, row4{100.0f, 184.0f};
    // Direct calls take list coordinates, 140 in row 3 (132 .. 176) and 184 in row 4 (176 .. 220),
    // and no release comes between them to clear the mark.
    list->TouchDown(row3);
    list->TouchDown(row3);
    ASSERT_TRUE(list->isSecondTap);
    list->TouchDown(row4);
    EXPECT_FALSE(list->isSecondTap);
    EXPECT_EQ(list->selectRow, 4);
}

TEST_F(ConfigList, TheRegisteredSliderIsDraggedThroughTheList) {
    // Slider at content (300, 7): screen (300, 67); travel 268, so 134 units are half the range.
    Down(310, 80);
    Step();
    EXPECT_EQ(list->activeItem, slider);
    EXPECT_TRUE(slider->isGrab);
    EXPECT_EQ(list->selectRow, 0) << "the row under the control is selected too";
    // The slider was grabbed 10 units from its left end and the drag counts from there, so 134 of
    // 268 units give 50, not a little more.
    Move(310 + 134, 80);
    Step();
    EXPECT_EQ(slider->value, 50);
    Up();
    Step();
    EXPECT_TRUE(Fired(118));
    EXPECT_EQ(list->activeItem, nullptr);
    EXPECT_FALSE(slider->isActive);
}

TEST_F(ConfigList, AControlClippedOffTheTopTakesNoTouchFromOutsideTheList) {
    list->scroll.y = -20.0f;  // the slider spans screen y 47 .. 77, the list begins at 60
    // This point is inside the slider's own box, so a hit test that ignored the list's top edge
    // would press it.
    Down(400, 55);
    Step();
    EXPECT_EQ(list->activeItem, nullptr);
    EXPECT_FALSE(slider->isGrab);
    Up();
    Step();
    EXPECT_FALSE(Fired(118));

    Down(400, 70);
    Step();
    EXPECT_EQ(list->activeItem, slider) << "its visible part still works";
    Up();
    Step();
    EXPECT_TRUE(Fired(118));
}

TEST_F(ConfigList, ControlsScrolledOutOfTheListAreNeitherTouchedNorUpdated) {
    list->scroll.y = -40.0f;  // slider at list y -33 .. -3
    fVector2 none{};
    slider->TouchDown(none);  // pressed, so that a release would reach it
    slider->isGrab = false;
    // No touch is held in the fixture, so a Step that still reached the slider would take the
    // press away.
    Step();
    EXPECT_TRUE(slider->isPressed) << "no TouchLeave while out of view";
}

TEST(ConfigListRows, RegisterAndRowAccessRefuseWhatDoesNotFit) {
    JobsMenuConfigListControl list;
    list.createListItem(3, 2);
    EXPECT_EQ(list.itemCount, 6);
    EXPECT_NE(list.getListItem(5), nullptr);
    EXPECT_EQ(list.getListItem(6), nullptr);
    EXPECT_EQ(list.getListItem(-1), nullptr);
    EXPECT_EQ(list.getListItem(0)->style, 1);
    // The items are destroyed before the list, so the list's destructor has to leave registered
    // controls alone.
    MenuItem items[JobsMenuConfigListControl::kRegisteredSlots + 1];
    for (int i = 0; i < JobsMenuConfigListControl::kRegisteredSlots; ++i) EXPECT_EQ(list.registerItem(&items[i]), i);
    EXPECT_EQ(list.registerItem(&items[JobsMenuConfigListControl::kRegisteredSlots]), -1);
    items[5].position = {10.0f, 20.0f};
    list.scroll = {0.0f, -8.0f};
    EXPECT_EQ(list.getItemPosition(5).y, 12.0f);
    // Index 64 gives 0 and not -8: the scroll offset is not added where there is no item.
    EXPECT_EQ(list.getItemPosition(64).y, 0.0f);
}

TEST(ConfigListRows, LongLabelsAreCutBeforeACharacter) {
    CONFIG_LIST_ITEM row{};
    std::string label(126, 'a');
    label += "\xC3\xA9\xC3\xA9";  // two-byte characters at bytes 126 .. 129
    // The label has 130 bytes and 127 fit. Cutting at 127 would keep half of the character that
    // starts at byte 126, so the text ends before it.
    JobsMenuConfigListControl::SetRowText(row, label.c_str());
    EXPECT_EQ(std::strlen(row.text), 126u);
    JobsMenuConfigListControl::SetRowText(row, "Music");
    EXPECT_STREQ(row.text, "Music");
    const std::string exact(127, 'b');
    JobsMenuConfigListControl::SetRowText(row, exact.c_str());
    EXPECT_EQ(std::strlen(row.text), 127u);
}

}  // namespace

namespace {

struct SolidItem : MenuItem {
    SolidItem(float x, float y, float w, float h) {
        position = {x, y};
        size = contentSize = {w, h};
    }
    // Fills from (0, 0), so the rectangle lands in its place only if the caller has moved the
    // origin to the item first.
    void Draw(QelGraphics3D& g) override {
        g.materialColor = 0xFF0000FFu;
        g.FillRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
    }
};

class ConfigListDraw : public WidgetFixture {
protected:
    static constexpr int kSize = 64;
    void SetUp() override {
        ASSERT_TRUE(gl.IsValid());
        g.SetViewPort(0, 0, kSize, kSize);
        g.SetScreenRatio(1.0f, 1.0f);
        g.Set2DModeMatrix(kSize, kSize);
        // The context is new for each test, so the remembered blend and texture modes are set to
        // values that stand for no mode before a real one is chosen.
        g.blendMode = kBlendUnknown;
        g.texEnvModeCache = -1;
        g.SetBlendMode(kBlendAlpha);
        glDisable(GL_DEPTH_TEST);
        g.clearColor = 0xFFFFFFFFu;
        g.ClearView();
    }
    // GL keeps an error until it is read, so one check at the end covers the calls of the whole
    // test.
    void TearDown() override { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); }
    uint32_t Rgb(int x, int y) const { return gl.PixelAt(x, y) & 0xFFFFFFu; }

    // Declared before the graphics object, so the context exists when that object is built and is
    // still there when it is destroyed.
    vyn::test::GlContext gl{kSize, kSize};
    QelGraphics3D g;
};

TEST_F(ConfigListDraw, RegisteredControlsScrollWithTheRowsInsideTheFrame) {
    JobsMenuConfigListControl list;
    list.size = list.contentSize = {64.0f, 64.0f};
    list.createListItem(4, 1);
    list.setListSize({56.0f, 30.0f});
    SolidItem control(0.0f, 40.0f, 30.0f, 20.0f);
    list.registerItem(&control);
    list.scroll.y = -30.0f;  // the control now spans list y 10 .. 30
    list.Draw(g);
    // Drawing has to be flushed before pixels are read back.
    g.Flush();
    gl.SaveScreenshot("config-list-control");
    EXPECT_EQ(Rgb(10, 20), 0xFF0000u);
    EXPECT_EQ(Rgb(10, 35), 0xFFFFFFu) << "below the scrolled control";
    EXPECT_EQ(Rgb(2, 20), 0xFFFFFFu) << "clipped by the frame's inset of 4";
    EXPECT_EQ(Rgb(10, 5), 0xFFFFFFu) << "above the scrolled control";
}

}  // namespace
