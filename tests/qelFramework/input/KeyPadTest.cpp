/*
 * Checks how the key pad turns the host's key words into state for each update. Press and release
 * events change raw at once, while held, pressed, released and repeat are worked out by Update, so
 * a test sends its events first and reads the results after an Update. The number of updates is
 * the only clock here.
 */
#include "qelFramework/input/KeyPad.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

uint32_t Word(PadKeys keys) {
    return keys.ToWord();
}

TEST(KeyPad, OppositeDirectionsKeepLeftAndDown) {
    const struct {
        uint32_t down;
        uint32_t held;
    } cases[] = {
        {0x30, 0x20},  // left and right: left
        {0xC0, 0x80},  // up and down: down
        {0xF0, 0xA0},  // all four: left and down
        {0x31, 0x21},  // other keys stay
        {0x50, 0x50},  // right and up do not clash
    };
    for (const auto& c : cases) {
        // A new pad for each row: pressed depends on the update before, and a key carried over
        // would not count as new.
        QelKeyPad pad;
        pad.OnPressKey(static_cast<int>(c.down));
        pad.Update();
        EXPECT_EQ(Word(pad.held), c.held) << std::hex << c.down;
        EXPECT_EQ(Word(pad.pressed), c.held) << std::hex << c.down;
        EXPECT_EQ(Word(pad.raw), c.down) << "raw keeps what the host sent";
    }
}

TEST(KeyPad, PressedAndReleasedAreEdgesOfHeld) {
    QelKeyPad pad;
    pad.OnPressKey(0x101);
    pad.Update();
    EXPECT_EQ(Word(pad.held), 0x101u);
    EXPECT_EQ(Word(pad.pressed), 0x101u);
    pad.OnReleaseKey(0x100);
    pad.Update();
    EXPECT_EQ(Word(pad.held), 0x1u);
    EXPECT_EQ(Word(pad.pressed), 0u);
    EXPECT_EQ(Word(pad.released), 0x100u);
    // No event came since the last update, so the release edge is gone after one.
    pad.Update();
    EXPECT_EQ(Word(pad.released), 0u);
    pad.Clear();
    pad.Update();
    EXPECT_EQ(Word(pad.held), 0u);
    EXPECT_EQ(pad.repeatDelay, 20);
    EXPECT_EQ(pad.repeatInterval, 3);
}

TEST(KeyPad, SwappedLayoutExchangesTheFaceKeys) {
    const struct {
        int type;
        int press;
        uint32_t raw;
    } cases[] = {
        {0, 0x1, 0x1},   {0, 0x2, 0x2}, {1, 0x1, 0x2},
        {1, 0x2, 0x1},   {1, 0x3, 0x3}, {1, 0x1001, 0x1001},  // KeepConfirm keeps confirm
        {1, 0x41, 0x42},
    };
    for (const auto& c : cases) {
        QelKeyPad pad;
        pad.SetKeyPadType(c.type);
        pad.OnPressKey(c.press);
        EXPECT_EQ(Word(pad.raw), c.raw) << c.type << " " << std::hex << c.press;
        // The release has to go through the same exchange as the press. With type 1 the press of
        // 0x1 set bit 0x2; clearing bit 0x1 instead would leave the key stuck.
        pad.OnReleaseKey(c.press);
        EXPECT_EQ(Word(pad.raw), 0u) << c.type << " " << std::hex << c.press;
    }

    QelKeyPad pad;
    pad.OnPressKey(0x10);
    pad.Update();
    pad.SetKeyPadType(1);
    EXPECT_EQ(pad.GetKeyPadType(), 1);
    EXPECT_EQ(Word(pad.raw), 0u) << "changing the layout clears the keys";
    EXPECT_EQ(Word(pad.held), 0u);
}

TEST(KeyPad, PauseLastsTwoUpdatesWhileHeld) {
    QelKeyPad pad;
    pad.OnPressKey(0x8);
    for (int update = 1; update <= 10; ++update) {
        pad.Update();
        // The key is never released here, yet it drops out of held from the third update on.
        EXPECT_EQ(pad.held.Has(PadKey::Pause), update <= 2) << update;
        EXPECT_EQ(pad.pressed.Has(PadKey::Pause), update == 1) << update;
    }
}

TEST(KeyPad, DirectionsRepeatAfterTheDelayThenEveryInterval) {
    QelKeyPad pad;
    pad.OnPressKey(0x20);
    std::vector<int> repeated;
    for (int update = 1; update <= 30; ++update) {
        pad.Update();
        if (pad.repeat.Any()) {
            EXPECT_EQ(Word(pad.repeat), 0x20u);
            repeated.push_back(update);
        }
    }
    // The press is seen at update 1 and repeats once at 2. With a delay of 20 and an interval of 3
    // the next are 1 + 20 = 21, then 24, 27 and 30.
    EXPECT_EQ(repeated, (std::vector<int>{2, 21, 24, 27, 30}));

    // Another direction starts over; a face key does not disturb the count.
    pad.OnPressKey(0x80);
    pad.Update();
    EXPECT_FALSE(pad.repeat.Any());
    pad.OnPressKey(0x1);
    pad.Update();
    // The restarted count gives nothing in its first update and the early repeat in its second,
    // now for both directions: 0x20 and 0x80 make 0xA0.
    EXPECT_EQ(Word(pad.repeat), 0xA0u);
}

}  // namespace
