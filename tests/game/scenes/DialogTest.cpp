/*
 * Drives the choice dialog and the digit input dialog one tick at a time, with key words and touch
 * points set by hand on a zeroed game object. A dialog is started, ignores input in its opening
 * tick, takes its answer in a later tick and closes in the tick after that, so the input lists
 * mostly begin with an empty tick. Answers 100, 101 and 102 are the choices in order and 103 is a
 * cancel. The last test runs the whole game instead and judges the dimming by surface pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/GameClass.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/game/scenes/SceneRun.h"

namespace vyn::test {
namespace {

// One tick of input: pressed and repeated key words, and a touch point 0 released at a place (or none).
struct Input {
    uint32_t pressed = 0;
    uint32_t repeated = 0;
    bool released = false;
    float x = 0, y = 0;
};
// Back and cancel are separate bits because their effect depends on the key mode: in mode 1 back
// confirms and cancel cancels, while in modes 0 and 2 back cancels.
constexpr uint32_t kDecide = 0x100000, kBack = 0x400000, kCancel = 0x2000, kSoft = 0x200000;
constexpr uint32_t kLeft = 0x10000, kRight = 0x40000;
const Input kNothing{};
const Input kDecidePress{kDecide};
Input Released(float x, float y) {
    return {0, 0, true, x, y};
}

// A zero-filled game object whose only touch panel is a view of the test's own; each tick runs the dialog alone.
class DialogGame {
public:
    // The zeroed block serves as the game without a GameClass constructor running, so a field is 0
    // until a test or the dialog sets it. `block_` must stay declared before `game`: members are
    // initialised in declaration order, and the reference is bound to the block.
    DialogGame() : block_(std::calloc(1, sizeof(GameClass))), game(*static_cast<GameClass*>(block_)) {
        // A scale of one lets the tests give touch points in the same units as the button
        // rectangles.
        view_.touchPanel.readScale = {1.0f, 1.0f};
        g_MainView = &view_;
    }
    ~DialogGame() {
        // The dialog owns copies of its texts. They are released by hand, before the block that
        // holds their pointers, since no GameClass destructor runs.
        _FREE(game.dialog.title);
        _FREE(game.dialog.message);
        // The view dies with this object, so the global must not keep pointing at it.
        g_MainView = nullptr;
        std::free(block_);
    }
    void Tick(const Input& input) {
        game.keys.trigger = input.pressed;
        // A fresh press also appears in the repeat word, while `repeated` alone stands for a key
        // with no new press.
        game.keys.repeat = input.repeated | input.pressed;
        QelTouchPanel& touch = view_.touchPanel;
        touch.release[0] = input.released;
        touch.position[0] = {input.x, input.y};
        // Cleared before the dialog runs, so a sound found here afterwards was reserved in this
        // very tick.
        game.sound.reserveID[1] = 0;
        if (game.IsDialogExec()) game.DialogExec();
    }
    // Runs the inputs, one a tick, and then ticks until the dialog has closed (at most 3 more).
    int Answer(const std::vector<Input>& inputs) {
        for (const Input& input : inputs) Tick(input);
        for (int i = 0; i < 3 && game.IsDialogExec(); ++i) Tick(kNothing);
        // A running dialog already reports 100, the same number as the first choice, so an open
        // one has to be told apart by -1.
        return game.IsDialogExec() ? -1 : game.GetDialogResult();
    }

private:
    void* block_;
    QelView view_{};

public:
    GameClass& game;
};

TEST(Dialog, AnswersByKeysAndByTouch) {
    // Buttons: no covers x 128 .. 279, yes 360 .. 511, both y 220 .. 259.
    const struct {
        const char* what;
        // `choice` is the answer selected at the start. With type 1, right moves 101 to 100 and a
        // second right moves back to 101; with type 2, right wraps 102 to 100 and left wraps 100
        // to 102.
        int type, choice, keyMode;
        std::vector<Input> inputs;
        int result;
    } cases[] = {
        {"message: the opening tick ignores input", 0, 100, 2, {kDecidePress}, -1},
        {"message: any key after it", 0, 101, 2, {kNothing, {0x80000}}, 100},
        {"message: a touch released", 0, 101, 0, {kNothing, Released(5, 5)}, 100},
        {"yes/no: right, right, decide", 1, 101, 2, {kNothing, {0, kRight}, {0, kRight}, kDecidePress}, 101},
        {"yes/no: right, decide", 1, 101, 2, {kNothing, {0, kRight}, kDecidePress}, 100},
        {"yes/no: left swaps too", 1, 100, 2, {kNothing, {0, kLeft}, kDecidePress}, 101},
        {"tap on no", 1, 100, 2, {kNothing, Released(128, 220)}, 101},
        {"tap on yes at its last unit", 1, 101, 2, {kNothing, Released(511, 259)}, 100},
        {"tap just outside both", 1, 101, 2, {kNothing, Released(280, 240), Released(360, 260)}, -1},
        {"back cancels in key mode 2", 1, 100, 2, {kNothing, {kBack}}, 103},
        {"back confirms in key mode 1", 1, 100, 1, {kNothing, {kBack}}, 100},
        {"cancel cancels in key mode 1", 1, 101, 1, {kNothing, {kCancel}}, 103},
        {"back cancels in key mode 0", 1, 101, 0, {kNothing, {kBack}}, 103},
        {"decide beats back in one tick", 1, 101, 2, {kNothing, {kBack | kDecide}}, 101},
        {"three choices: decide on the third", 2, 102, 2, {kNothing, kDecidePress}, 102},
        {"three choices: right wraps to the first", 2, 102, 2, {kNothing, {0, kRight}, kDecidePress}, 100},
        {"three choices: left steps back", 2, 100, 2, {kNothing, {0, kLeft}, kDecidePress}, 102},
    };
    for (const auto& c : cases) {
        DialogGame d;
        ASSERT_EQ(d.game.StartDialog(c.type, nullptr, "?", c.choice, c.keyMode, false), 1);
        EXPECT_EQ(d.Answer(c.inputs), c.result) << c.what;
    }
}

TEST(Dialog, TheAnswerIsSetInItsTickAndTheDialogClosesInTheNext) {
    DialogGame d;
    d.game.StartDialog(1, "T", "M", 101);
    EXPECT_TRUE(d.game.IsDialogExec());
    EXPECT_EQ(d.game.GetDialogResult(), 100);  // running
    d.Tick(kNothing);
    d.Tick(Released(200, 240));
    EXPECT_EQ(d.game.GetDialogResult(), 101);
    // The answer has reserved its sound in the same tick, although the dialog is still open.
    EXPECT_EQ(d.game.sound.reserveID[1], 1);
    EXPECT_TRUE(d.game.IsDialogExec());
    d.Tick(kNothing);
    EXPECT_FALSE(d.game.IsDialogExec());
}

// An answer of 0 means none is set. A message gives the first answer, or the second when the first
// is 0, and stays open when both are 0. With two choices, decide on yes gives the first, or plain
// 100 when that is 0, and decide on no gives the second. The soft key gives the first whatever is
// selected; back gives the second, or does nothing when that is 0.
TEST(Dialog, CustomAnswersComeFromTheSoftKeysAndTheDecideKey) {
    const struct {
        const char* what;
        int type, choice;
        int first, second;
        std::vector<Input> inputs;
        int result;
    } cases[] = {
        {"message: decide gives the first", 0, 100, 7, 8, {kNothing, kDecidePress}, 7},
        {"message: a first of 0 gives the second", 0, 100, 0, 8, {kNothing, kDecidePress}, 8},
        {"message: no answer at all keeps it open", 0, 100, 0, 0, {kNothing, kDecidePress}, -1},
        {"no chosen: the second", 1, 101, 7, 8, {kNothing, kDecidePress}, 8},
        {"yes chosen: the first", 1, 100, 7, 8, {kNothing, kDecidePress}, 7},
        {"a first of 0 answers the choice", 1, 100, 0, 8, {kNothing, kDecidePress}, 100},
        {"the soft key", 1, 101, 7, 8, {kNothing, {kSoft}}, 7},
        {"back", 1, 101, 7, 8, {kNothing, {kBack}}, 8},
        {"back with no second answer", 1, 101, 7, 0, {kNothing, {kBack}}, -1},
    };
    for (const auto& c : cases) {
        DialogGame d;
        d.game.StartDialog(c.type, nullptr, nullptr, c.choice, 0, false);
        d.game.SetDialogCustomSoft(c.first, c.second);
        EXPECT_EQ(d.Answer(c.inputs), c.result) << c.what;
        EXPECT_EQ(d.game.softKeys[0], c.first) << c.what;
    }
}

TEST(Dialog, TheSelectSoundPlaysOnlyForTheFirstChoice) {
    for (const int choice : {100, 101}) {
        DialogGame d;
        d.game.StartDialog(1, nullptr, nullptr, choice);
        d.game.SetDialogSelectSE(9);
        d.Tick(kNothing);
        d.Tick(kDecidePress);
        EXPECT_EQ(d.game.sound.reserveID[1], choice == 100 ? 9 : 1);
    }
}

TEST(Dialog, StartingKeepsCopiesOfTheTextsAndARestartReplacesThem) {
    DialogGame d;
    std::string title = "Question", message = "Go on?";
    d.game.StartDialog(1, title.c_str(), message.c_str(), 101, 2, true);
    // Changes the caller's strings after the start; a dialog that had only kept the pointers would
    // now show the X.
    title[0] = message[0] = 'X';
    EXPECT_STREQ(d.game.dialog.title, "Question");
    EXPECT_STREQ(d.game.dialog.message, "Go on?");
    // The block was zeroed, so -1 can only have been set by the start.
    EXPECT_EQ(d.game.dialog.selectSound, -1);
    EXPECT_TRUE(d.game.dialog.dim);
    EXPECT_EQ(d.game.softKeys[0], 0);
    d.Tick(kNothing);
    d.game.SetRemainDialog(true);
    // The new message is the dialog's own old one, so the start has to copy it before releasing
    // it; the other order would read freed memory.
    d.game.StartDialog(0, nullptr, d.game.dialog.message, 100);
    EXPECT_EQ(d.game.dialog.title, nullptr);
    EXPECT_STREQ(d.game.dialog.message, "Go on?");
    EXPECT_FALSE(d.game.dialog.remain);
    EXPECT_EQ(d.game.dialog.step, 0);
    EXPECT_EQ(d.game.dialog.keyMode, 2);
    EXPECT_FALSE(d.game.dialog.dim);
}

TEST(Dialog, SoftKeysFollowTheKeyMode) {
    const struct {
        int keyMode;
        int left, right;
    } cases[] = {{0, 0, 0}, {1, 0, 2}, {2, 0, 1}};
    for (const auto& c : cases) {
        DialogGame d;
        d.game.StartDialog(0, nullptr, nullptr, 100, c.keyMode);
        d.Tick(kNothing);
        EXPECT_EQ(d.game.softKeys[0], c.left) << c.keyMode;
        EXPECT_EQ(d.game.softKeys[1], c.right) << c.keyMode;
    }
}

TEST(InputDialog, EditsDigitsUnderTheCursorAndRestoresThemOnBack) {
    DialogGame d;
    d.game.StartInputDialog(305, 0, 0, 3);
    EXPECT_EQ(d.game.GetInputDialogValue(), 305);
    // Sets the key words directly, because Tick() runs the choice dialog and not this one.
    const auto tick = [&](uint32_t repeated, uint32_t pressed = 0) {
        d.game.keys.repeat = repeated;
        d.game.keys.trigger = pressed;
        d.game.InputDialogExec();
    };
    tick(0x20000);  // up: 5 -> 6
    tick(0x10000);  // left: the tens
    // Each digit turns on its own: 306 becomes 396, with no borrow from the hundreds.
    tick(0x80000);  // down: 0 -> 9
    EXPECT_EQ(d.game.GetInputDialogValue(), 396);
    tick(0x10000);
    tick(0x10000);           // wraps to the ones
    // Bit n of the held word stands for digit n, so 1 << 2 = 0x4. It is cleared after the tick to
    // keep the digit from being written again.
    d.game.keys.held = 0x4;  // digit 2 held
    tick(0);
    d.game.keys.held = 0;
    EXPECT_EQ(d.game.GetInputDialogValue(), 392);
    tick(0, kBack);
    EXPECT_FALSE(d.game.inputDialog.open);
    EXPECT_FALSE(d.game.inputDialog.done);
    EXPECT_EQ(d.game.GetInputDialogValue(), 305);
    d.game.StartInputDialog(42, 0, 0, 2);
    tick(0, kDecide);
    EXPECT_TRUE(d.game.inputDialog.done);
}

// The pad digits 2, 4, 6 and 8 double as directions elsewhere; here a digit press, which also shows in the repeat
// word, only writes that digit under the cursor.
TEST(InputDialog, EveryPadDigitIsWrittenWhereTheCursorIs) {
    for (int digit = 0; digit <= 9; ++digit) {
        DialogGame d;
        d.game.StartInputDialog(0, 0, 0, 3);
        const uint32_t bit = 1u << digit;
        // All three words carry the bit, as in the tick of a real press, so a digit also taken as
        // a direction would move the cursor or change the value.
        d.game.keys.held = d.game.keys.trigger = d.game.keys.repeat = bit;
        d.game.InputDialogExec();
        EXPECT_EQ(d.game.inputDialog.cursor, 0) << digit;
        EXPECT_EQ(d.game.GetInputDialogValue(), digit) << digit;
    }
}

TEST(Dialog, DimsTheScreenBehindItOnlyWhenAsked) {
    const SceneRun::Files files = {{"sysanm.dat", SystemAnimationFile({AtlasBlob(0)})},
                                   {"system_message.dat", SystemMessages()}};
    for (const bool dim : {false, true}) {
        SceneRun run(files);
        ASSERT_TRUE(run.RunToMode(static_cast<int>(MainMode::Boot)));
        run.Ticks(1);
        ASSERT_EQ(run.Rgb(10, 10), 0xFFFFFFu);
        const int step = run.game().scene.step;
        run.game().StartDialog(0, nullptr, "Hello", 100, 2, dim);
        run.Ticks(2);
        const int grey = static_cast<int>(run.Rgb(10, 10) & 0xFF);
        EXPECT_NEAR(grey, dim ? 127 : 255, 1) << dim;
        // Multiplying by 0x010101 repeats the byte in all three channels (127 gives 0x7F7F7F), so
        // the dimming must not tint the white.
        EXPECT_EQ(run.Rgb(10, 10), 0x010101u * static_cast<uint32_t>(grey));
        EXPECT_TRUE(run.game().IsDialogExec());
        EXPECT_EQ(run.game().scene.step, step) << "the boot does not tick under a dialog";
    }
}

}  // namespace
}  // namespace vyn::test
