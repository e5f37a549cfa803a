/*
 * Tests the vertical scroll bar tied to a target item, the horizontal slider that holds a value of
 * its own, and the slider's drawing. The scroll bar works both ways: it reads its value from the
 * target's scroll, and paging it writes the scroll back with the opposite sign. The slider changes
 * while its knob is dragged and reports its id at the release. The drawing test sets up its own GL
 * context and game block in place of the widget fixture.
 */
#include <GLES/gl.h>

#include <cstdlib>

#include "qelFramework/graphics/Graphics3D.h"
#include "tests/support/GlContext.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/JobsMenuScrollBar.h"

namespace {

class ScrollBars : public WidgetFixture {
protected:
    // A list-like target: 20 rows of 48 units in a 240-unit view.
    MenuItem* target = new MenuItem;
};

TEST_F(ScrollBars, BarFollowsItsTargetAndDrivesItWhenPaged) {
    widget->AddItem(target);
    // Content of 964 in a view of 240 leaves 964 - 240 = 724 to scroll. The target's scroll runs
    // from 0 down to -724 and the bar's value from 0 up to 724.
    auto* bar = new JobsMenuScrollBar(target, 964, 240, 600, 0, 16, 240);
    widget->AddItem(bar);
    EXPECT_EQ(bar->range, 724);
    target->scroll.y = -362.0f;
    Step();
    EXPECT_EQ(bar->value, 362);

    target->scroll.y = 0.0f;
    Step();
    ASSERT_EQ(bar->value, 0);
    int knobY = 0, knobH = 0, travel = 0;
    bar->CalcBarParam(knobY, knobH, travel);
    // Without arrow cells the knob is 240 x 240 / 964 = 60 units (rounded) and travels 180: at 720 it ends at
    // 720 x 180 / 724 + 60 = 239.
    ASSERT_EQ(knobH, 60);
    ASSERT_EQ(travel, 180);
    // Held below the knob: a page of 240 per held update, up to the range.
    Down(608, 239.5f);
    // This update only takes up the touch; paging begins with the next one. At y 239.5 the finger
    // is still below the knob at value 720, so one more page is asked for, and 720 + 240 is cut to
    // 724.
    Step();
    for (int expected : {240, 480, 720, 724, 724}) {
        Step();
        EXPECT_EQ(bar->value, expected);
        EXPECT_EQ(target->scroll.y, -static_cast<float>(expected));
    }
    Up();
    Step();
    EXPECT_EQ(bar->value, 724);
}

TEST_F(ScrollBars, DraggingTheKnobOfContentThatFitsLeavesTheValue) {
    widget->AddItem(target);
    auto* bar = new JobsMenuScrollBar(target, 200, 240, 600, 0, 16, 240);
    widget->AddItem(bar);
    // Content shorter than the view gives a range of 0, not -40. The knob can still be grabbed,
    // but there is no distance to scroll, so both value and target stay at 0.
    ASSERT_EQ(bar->range, 0);
    Down(608, 100);
    Step();
    ASSERT_TRUE(bar->isGrab);
    Move(608, 140);
    Step();
    EXPECT_EQ(bar->value, 0);
    EXPECT_EQ(target->scroll.y, 0.0f);
    Up();
    Step();
}

// The options screen's volume slider: range 100, knob 30 wide, 302 x 30; travel (302 - 4) - 30 = 268.
class Slider : public WidgetFixture {
protected:
    Slider() {
        bar->id = 118;
        widget->AddItem(bar);
    }
    // Created before the constructor body runs, which sets its id and hands it to the widget.
    JobsMenuHolizontalBar* bar = new JobsMenuHolizontalBar(100, 30, 100, 50, 302, 30);
};

TEST_F(Slider, DraggingTheKnobByHalfItsTravelSetsHalfTheRangeAndReportsAtTheRelease) {
    ASSERT_EQ(bar->CalcTravel(), 268);
    Down(110, 65);
    Step();
    ASSERT_TRUE(bar->isGrab);
    // 134 is half of the travel of 268, and 134 * 100 / 268 = 50.
    Move(110 + 134, 65);
    Step();
    EXPECT_EQ(bar->value, 50);
    EXPECT_FALSE(Fired(118));
    Up();
    Step();
    EXPECT_TRUE(Fired(118));
    EXPECT_EQ(bar->value, 50);
    EXPECT_FALSE(bar->isGrab);
}

TEST_F(Slider, TapReportsWithTheValueUnchanged) {
    bar->value = 30;
    Tap(200, 65);
    EXPECT_TRUE(Fired(118));
    EXPECT_EQ(bar->value, 30);
}

// The knob of 298 takes up all of 302 - 4, so no travel is left to turn a movement into a value.
// The release is still reported.
TEST_F(Slider, AKnobFillingTheTrackCannotBeDragged) {
    auto* full = new JobsMenuHolizontalBar(100, 298, 100, 150, 302, 30);
    full->id = 119;
    widget->AddItem(full);
    ASSERT_EQ(full->CalcTravel(), 0);
    full->value = 40;
    Down(110, 165);
    Step();
    Move(200, 165);
    Step();
    EXPECT_EQ(full->value, 40);
    Up();
    Step();
    EXPECT_TRUE(Fired(119));
}

TEST(SliderDraw, TheBlueFillEndsAtTheKnob) {
    constexpr int kSize = 128;
    vyn::test::GlContext gl{kSize, kSize};
    ASSERT_TRUE(gl.IsValid());
    // The game block is zeroed memory in which no constructor runs, so it goes back through
    // std::free and not delete.
    void* block = std::calloc(1, sizeof(GameClass));
    App app{};
    app.game = static_cast<GameClass*>(block);
    g_myApplet = &app;
    QelGraphics3D g;
    g.SetViewPort(0, 0, kSize, kSize);
    g.SetScreenRatio(1.0f, 1.0f);
    g.Set2DModeMatrix(kSize, kSize);
    g.blendMode = kBlendUnknown;
    g.texEnvModeCache = -1;
    g.SetBlendMode(kBlendAlpha);
    glDisable(GL_DEPTH_TEST);
    g.clearColor = 0xFFFFFFFFu;
    g.ClearView();
    {
        // travel (104 - 4) - 20 = 80; value 50 of 100 puts the knob at 40: fill from 4 to 42.
        JobsMenuHolizontalBar bar(100, 20, 0, 0, 104, 24);
        bar.value = 50;
        bar.Draw(g);
    }
    // The drawing has to reach the frame buffer before pixels are read back.
    g.Flush();
    // Drops the alpha byte; the low byte that remains is blue, which the gradient checks below
    // compare.
    const auto rgb = [&](int x, int y) { return gl.PixelAt(x, y) & 0xFFFFFFu; };
    EXPECT_EQ(rgb(2, 12), 0xFFFFFFu) << "outside the track";
    // Both columns lie inside the fill, near its left end at 4 and its right end at 42.
    const uint32_t fillLeft = rgb(5, 12), fillRight = rgb(40, 12);
    EXPECT_GT(fillLeft & 0xFF, 0x60u) << std::hex << fillLeft;
    EXPECT_GT(fillRight & 0xFF, fillLeft & 0xFF) << "dark to light";
    EXPECT_EQ(rgb(90, 12), 0x000000u) << "the track beyond the knob";
    gl.SaveScreenshot("slider");
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The global points to a local App, so it is cleared before the test returns.
    g_myApplet = nullptr;
    std::free(block);
}

}  // namespace
