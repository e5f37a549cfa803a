/*
 * Drives a touch direction pad and checks the direction bits, angle, strength and tap report it
 * derives from the finger's offset to its origin. The fixture first builds small animations and
 * hangs them in the game's system animation table, since the pad takes its size from there. Most
 * tests then press, move and release through the touch panel with a Step after each event; the
 * boundary test writes the pad's state directly instead.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "content/AnimationWriter.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/JobsMenuSlidePad.h"

namespace {

// A pad with base and knob animations built in the test: the base 128 x 128 in five frames, the knob 32 x 32.
class SlidePad : public WidgetFixture {
protected:
    SlidePad() {
        content::AnimationWriter w;
        const int base = w.Cell(0, 0, 0, 128, 128);
        const int knob = w.Cell(0, 0, 0, 32, 32);
        auto& pad = w.Animation();
        // Parts are placed at minus half their size, which centres them on the point where the
        // animation is drawn.
        for (int frame = 0; frame < 5; ++frame) pad.Frame(1).Part(base, -64, -64);
        w.Animation().Frame(1).Part(knob, -16, -16);
        blob_ = w.Build();
        for (QelAnmData& d : data_) d.Initialize();
        for (QelAnmCtrl& c : controls_) c.Initialize();
        // The view points into blob_, declared before data_ and so destroyed after it, which keeps
        // the bytes alive as long as the data set.
        EXPECT_TRUE(data_[JobsMenuSlidePad::kAnimationSet].SetData(ByteView(blob_), 0));
        game.systemAnimations.count = 3;
        game.systemAnimations.data = data_;
        game.systemAnimations.controls = controls_;
    }
    // The base destructor deletes the widget after these arrays are gone, so the game's pointers
    // to them are cleared first.
    ~SlidePad() override {
        for (QelAnmCtrl& c : controls_) c.Release();
        game.systemAnimations = {};
    }

    JobsMenuSlidePad* AddPad(int mode) {
        auto* pad = new JobsMenuSlidePad(mode, 0, 0, 640, 384);
        pad->id = 10;
        widget->AddItem(pad);
        return pad;
    }

private:
    content::Bytes blob_;
    QelAnmData data_[3];
    QelAnmCtrl controls_[3];
};

TEST_F(SlidePad, SlidesGiveTheFourDirectionsAndTheFourDiagonals) {
    JobsMenuSlidePad* pad = AddPad(JobsMenuSlidePad::kModeFloatingTouch);
    ASSERT_EQ(pad->GetPadSize(), 128.0f);
    // Directions are bits: 1 up, 2 down, 4 left, 8 right. A diagonal sub-direction joins two of
    // them, as 0x0A = 8 + 2 for down-right, and is 0 for a straight slide. Strength is the
    // distance over the pad size, so 16 / 128 = 0.125; a strength of -1 in the table means it is
    // not compared.
    const struct {
        float dx, dy;
        int dir, sub;
        float strength;
    } cases[] = {
        {0, -15, 0, 0, 0.0f},     // inside the dead zone of 16
        {0, -16, 1, 0, 0.125f},   // up
        {0, 40, 2, 0, 0.3125f},   // down
        {-40, 0, 4, 0, 0.3125f},  // left, angle 270
        {40, 0, 8, 0, 0.3125f},   // right
        {28, 28, 8, 0x0A, -1},    // 45 degrees: right, diagonal down-right
        {28, -28, 1, 9, -1},      // 135: up, up-right
        {-28, -28, 4, 5, -1},     // 225: left, up-left
        {-28, 28, 4, 6, -1},      // 315: left, down-left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slide " << c.dx << ", " << c.dy);
        Down(300, 200);
        Step();
        // A floating pad puts its origin where the finger lands.
        ASSERT_EQ(pad->origin.x, 300.0f);
        Move(300 + c.dx, 200 + c.dy);
        Step();
        float strength = -1.0f;
        EXPECT_EQ(pad->CalcDir(&strength), c.dir);
        EXPECT_EQ(pad->CalcSubDir(), c.sub);
        if (c.strength >= 0.0f) {
            EXPECT_FLOAT_EQ(strength, c.strength);
        }
        Up();
        Step();
        EXPECT_EQ(pad->CalcDir(nullptr), 0) << "released";
    }
}

// Angles start at straight down and grow through right (90), up (180) and left (270). On the
// borders, 45 goes to right, 135 to up, and both 225 and 315 to left.
TEST_F(SlidePad, ExactBoundaryAnglesFallAsStated) {
    JobsMenuSlidePad* pad = AddPad(JobsMenuSlidePad::kModeFloating);
    pad->isActive = pad->isShown = true;
    pad->origin = {100.0f, 100.0f};
    const struct {
        float dx, dy;
        int angle, dir;
    } cases[] = {{0, 40, 0, 2},    {40, 40, 45, 8},    {40, 0, 90, 8},   {40, -40, 135, 1},
                 {0, -40, 180, 1}, {-40, -40, 225, 4}, {-40, 0, 270, 4}, {-40, 40, 315, 4}};
    for (const auto& c : cases) {
        pad->touchPosition = {100.0f + c.dx, 100.0f + c.dy};
        EXPECT_EQ(pad->CalcAngle(), c.angle) << c.dx << ", " << c.dy;
        EXPECT_EQ(pad->CalcDir(nullptr), c.dir) << c.dx << ", " << c.dy;
    }
}

TEST_F(SlidePad, ATapReportsAndASlideDoesNot) {
    AddPad(JobsMenuSlidePad::kModeFloatingTouch);
    Down(300, 200);
    Step();
    // An offset of (5, 3) is about 5.8 long, within the dead zone of 16, so the release still
    // counts as a tap.
    Move(305, 203);
    Step();
    Up();
    Step();
    EXPECT_TRUE(Fired(10));

    Down(300, 200);
    Step();
    Move(300, 150);
    Step();
    Up();
    Step();
    EXPECT_FALSE(Fired(10));
}

TEST_F(SlidePad, MoveVectorNeedsTheStrengthAsked) {
    JobsMenuSlidePad* pad = AddPad(JobsMenuSlidePad::kModeFloatingTouch);
    Down(300, 200);
    Step();
    Move(320, 200);  // strength 20 / 128 = 0.156
    Step();
    EXPECT_EQ(pad->CalcDir(nullptr), 8);
    // The slide is past the dead zone, so it has a direction, but 0.156 is below the 0.2 asked for
    // and the vector stays zero.
    EXPECT_EQ(pad->CalcMoveDir(0.2f).x, 0.0f);
    Move(340, 200);
    Step();
    // Strength is now 40 / 128 = 0.3125. The vector has length 1 and does not carry the strength.
    EXPECT_EQ(pad->CalcMoveDir(0.2f).x, 1.0f);
    EXPECT_EQ(pad->CalcMoveDir(0.2f).y, 0.0f);
    Up();
    Step();
}

TEST_F(SlidePad, FixedPadRestsInTheLowerLeftAndIgnoresTouchesBeyondItsRadius) {
    JobsMenuSlidePad* pad = AddPad(JobsMenuSlidePad::kModeFixed);
    Step();
    // The resting centre is 72 from the left edge and 72 above the bottom: 384 - 72 = 312.
    EXPECT_EQ(pad->origin.x, 72.0f);
    EXPECT_EQ(pad->origin.y, 312.0f);
    EXPECT_TRUE(pad->isPadVisible);
    Down(72, 312 - 130);
    Step();
    EXPECT_EQ(pad->origin.y, 312.0f) << "the fixed pad does not follow the finger";
    EXPECT_EQ(pad->CalcDir(nullptr), 0);
    // The same touch starts to steer once it comes within reach, without a new press.
    Move(72, 312 - 40);
    Step();
    EXPECT_EQ(pad->CalcDir(nullptr), 1);
    Up();
    Step();
    EXPECT_TRUE(Fired(10)) << "a fixed pad reports every release";
}

}  // namespace
