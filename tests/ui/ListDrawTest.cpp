#include <gtest/gtest.h>

#include <vector>

#include "content/AnimationWriter.h"
#include "qelFramework/host/QelView.h"
#include "tests/game/services/Drawing2DFixture.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetIcons.h"

namespace vyn::test {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;

// 128 x 128 units on as many pixels. The atlas draws nothing but its mark icon, an 8 x 8 red square, so each entry
// of the list shows only its mark: centred across the cell, its top at the cell's middle.
class ListDraw : public DrawingFixture {
protected:
    ListDraw() : DrawingFixture(128, 128, 128, 128) {}

    void SetUp() override {
        DrawingFixture::SetUp();
        std::vector<uint32_t> texels(16 * 8, 0x00000000u);
        for (int y = 0; y < 8; ++y) {
            for (int x = 8; x < 16; ++x) texels[static_cast<size_t>(y) * 16 + x] = 0xFF0000FFu;
        }
        MakeSlotTexture(2, 16, 8, texels);
        content::AnimationWriter atlas;
        atlas.Image(2, 2);
        for (int cell = 0; cell < widget_icon::kListMark; ++cell) atlas.Cell(0, 0, 0, 1, 1);
        atlas.Cell(0, 8, 0, 8, 8);
        SetSystemAnimation(0, atlas);
        g.SetBlendMode(kBlendAlpha);
        view.touchPanel.Initialize();
        g_MainView = &view;

        // 6 rows of one 64 x 32 cell in a 64 x 64 list at (16, 16): it scrolls down to -(6 x 32 - 64) - 4 = -132.
        list = new JobsMenuListControl;
        list->Initialize();
        list->Create(6);
        list->frameType = JobsMenuListControl::kFramePlain;
        list->isArrowShow = false;
        list->rowCount = 6;
        list->position = {16.0f, 16.0f};
        list->size = {64.0f, 64.0f};
        list->cellSize = {64.0f, 32.0f};
        for (int i = 0; i < 6; ++i) list->items[i].isMark = true;
        widget.AddItem(list);
    }
    void TearDown() override {
        widget.Clear();
        g_MainView = nullptr;
        DrawingFixture::TearDown();
    }
    void Step() {
        view.touchPanel.Update();
        widget.Update();
    }
    void Draw() {
        Clear(0xFFFFFFFFu);
        widget.Draw(g);
        g.Flush();
    }

    MenuWidget widget;
    JobsMenuListControl* list = nullptr;
};

TEST_F(ListDraw, AFlickedListGlidesAndClipsItsEntriesToItsInside) {
    Draw();
    // Entry r's mark spans x 46 .. 53 and from y 34 + 32 r (16 + 2 inset + 16 half a cell) for 8 rows.
    ExpectRgb(50, 36, kRed);
    ExpectRgb(50, 68, kRed);
    ExpectRgb(50, 44, kWhite);

    view.touchPanel.SetData(static_cast<int>(TouchAction::Down), 48, 70, 0);
    Step();
    view.touchPanel.SetData(static_cast<int>(TouchAction::Move), 48, 50, 0);  // a drag, not yet a scroll
    Step();
    view.touchPanel.SetData(static_cast<int>(TouchAction::Move), 48, 43, 0);  // -27 from the touch-down point
    Step();
    view.touchPanel.SetData(static_cast<int>(TouchAction::Move), 48, 37, 0);  // -6: released at 6 per update
    Step();
    EXPECT_EQ(list->scroll.y, -33.0f);
    view.touchPanel.SetData(static_cast<int>(TouchAction::Up), 48, 37, 0);
    for (int i = 0; i < 8; ++i) Step();
    ASSERT_EQ(list->scroll.y, -54.0f) << "-33 - (6 + 5 + 4 + 3 + 2 + 1)";
    Draw();
    gl.SaveScreenshot("list_glided");
    // Entry 1's mark now starts at y 12: the list clips it at its inside, one unit in from its edge.
    ExpectRgb(50, 17, kRed);
    ExpectRgb(50, 16, kWhite);
    ExpectRgb(50, 47, kRed);  // entry 2
    // Entry 3's mark starts at y 76 and is cut at 79, one unit above the list's bottom.
    ExpectRgb(50, 78, kRed);
    ExpectRgb(50, 79, kWhite);
    ExpectRgb(50, 82, kWhite);
}

}  // namespace
}  // namespace vyn::test
