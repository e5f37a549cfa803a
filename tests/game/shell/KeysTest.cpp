/*
 * Follows key input from the pad bits of the host to the key words the game reads. MapKeyPadBits
 * is checked as a plain table, and the key word tests use KeyGame, which feeds the shell's words
 * straight into SetKeyData without starting the whole game. Each Tick stands for one game update:
 * held, trigger and repeat are worked out anew, so the order and number of ticks matter. The last
 * test sends keys through the real exports instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "game/shell/KeyWords.h"
#include "tests/support/GameFixture.h"

namespace {

using vyn::test::GameFixture;

// The mapping is a union over the set bits. Bit 0x1 gives two game keys at once, 0x4 and 0x8 share
// one, and 0x1000 and 0x8000 give none.
TEST(KeyMapping, EachPadBitGivesItsGameKeys) {
    const struct {
        uint32_t pad, keys;
    } cases[] = {
        {0x1, 0x1000 | 0x100000},
        {0x2, 0x2000},
        {0x4, 0x4000000},
        {0x8, 0x4000000},
        {0x10, 0x40000},
        {0x20, 0x10000},
        {0x40, 0x20000},
        {0x80, 0x80000},
        {0x100, 0x800},
        {0x200, 0x400},
        {0x400, 0x4000},
        {0x800, 0x8000},
        {0x2000, 0x40000000},
        {0x4000, 0x8000000},
        {0x1000, 0},
        {0x8000, 0},
        {0x4 | 0x8, 0x4000000},
        {0x10 | 0x80, 0x40000 | 0x80000},
    };
    for (const auto& c : cases) EXPECT_EQ(MapKeyPadBits(c.pad), c.keys) << std::hex << c.pad;
}

// A game object made as the shell makes it (zeroed, then value-initialised in place) with its shell, enough for the key
// words.
struct KeyGame {
    // The member order matters: block is initialised before game, which is constructed inside it,
    // and app already exists when its address is stored.
    KeyGame() : block(std::calloc(1, sizeof(GameClass))), game(*new (block) GameClass()) { game.app = &app; }
    ~KeyGame() {
        // An object built by placement new needs its destructor called by hand before the memory
        // goes back to free. The app member outlives this body, so the game's pointer to it stays
        // valid throughout.
        game.~GameClass();
        std::free(block);
    }
    // One tick with these words coming from the main scene.
    void Tick(uint32_t held, uint32_t pressed) {
        app.heldKeys = held;
        app.newKeys = pressed;
        game.SetKeyData();
    }
    App app{};
    void* block;
    GameClass& game;
};

TEST(KeyWords, RepeatFiresOnThePressThenAfter12TicksThenEvery4) {
    KeyGame keys;
    const uint32_t down = 0x80000;
    std::vector<int> fired;
    // The key is reported as new on this tick alone. From then on it is only held, so later
    // repeats come from the tick count.
    keys.Tick(down, down);
    if (keys.game.KeyRepeat(down)) fired.push_back(0);
    for (int tick = 1; tick <= 24; ++tick) {
        keys.Tick(down, 0);
        EXPECT_TRUE(keys.game.KeyState(down));
        EXPECT_FALSE(keys.game.KeyTrigger(down));
        if (keys.game.KeyRepeat(down)) fired.push_back(tick);
    }
    EXPECT_EQ(fired, (std::vector<int>{0, 12, 16, 20, 24}));
}

TEST(KeyWords, ASecondPressRestartsTheRepeatAndAChordNeverRepeats) {
    KeyGame keys;
    const uint32_t down = 0x80000;
    const uint32_t left = 0x10000;
    keys.Tick(down, down);
    keys.Tick(down | left, left);
    // The new key takes over the repeat at once, even though the first is still held.
    EXPECT_EQ(keys.game.keys.repeat, left);
    EXPECT_EQ(keys.game.keys.repeatKey, left);
    // Thirty ticks reach well past the 12-tick delay and several 4-tick intervals, so a repeat
    // that was merely late would be caught.
    for (int tick = 0; tick < 30; ++tick) {
        keys.Tick(down | left, 0);
        EXPECT_EQ(keys.game.keys.repeat, 0u) << tick;
    }
}

TEST(KeyWords, PendingBitsLastExactlyOneTick) {
    KeyGame keys;
    keys.app.pendingNewKeys = 0x100020;
    keys.app.pendingHeldKeys = 0x100020;
    keys.Tick(0, 0);
    EXPECT_TRUE(keys.game.KeyTrigger(kKeyDecide));
    EXPECT_TRUE(keys.game.KeyRepeat(kKeyDecide));
    EXPECT_TRUE(keys.game.KeyState(kKeyDecide));
    keys.Tick(0, 0);
    EXPECT_FALSE(keys.game.KeyTrigger(kKeyDecide));
    EXPECT_FALSE(keys.game.KeyRepeat(kKeyDecide));
    EXPECT_FALSE(keys.game.KeyState(kKeyDecide));
}

TEST(KeyWords, ScriptsAddAndConsumeKeysAndDigitsReadLowestFirst) {
    KeyGame keys;
    keys.Tick(0x10 | 0x100, 0);
    // Held bits 4 and 8 are both digits, and the lower one wins. Bit 12, tried below, is no digit
    // and gives -1.
    EXPECT_EQ(keys.game.GetInputKey(), 4);
    keys.Tick(0x200, 0);
    EXPECT_EQ(keys.game.GetInputKey(), 9);
    keys.Tick(0x1000, 0x1000);
    EXPECT_EQ(keys.game.GetInputKey(), -1);
    keys.game.AddTrigger(0x20);
    keys.game.AddKeyState(0x400000);
    EXPECT_TRUE(keys.game.KeyTrigger(0x20));
    EXPECT_TRUE(keys.game.KeyState(0x400000));
    keys.game.DelTrigger(0x1000);
    EXPECT_EQ(keys.game.keys.trigger, 0x20u);
    // As a mask, -1 has all bits set and so clears the whole trigger word.
    keys.game.DelTrigger(-1);
    EXPECT_EQ(keys.game.keys.trigger, 0u);
    keys.game.ReserveSoft(9, 1);
    EXPECT_EQ(keys.game.GetSoft(0), 9);
    EXPECT_EQ(keys.game.GetSoft(1), 1);
    // Only indexes 0 and 1 exist, and others read as 0.
    EXPECT_EQ(keys.game.GetSoft(2), 0);
    EXPECT_EQ(keys.game.GetSoft(-1), 0);
}

TEST(KeyWords, PadKeysReachTheGameThroughTheExports) {
    GameFixture game;
    game.Hold(0x4 | 0x8 | 0x1);  // before the first frame: no key pad yet
    ASSERT_TRUE(game.RunUntil([] { return GameFixture::Game() != nullptr && GameFixture::Game()->started; }, 40));
    EXPECT_EQ(GameFixture::Game()->keys.held, 0u);
    game.Hold(0x4 | 0x8 | 0x1);
    ASSERT_TRUE(game.RunUpdates(1));
    // Pad bits 0x4 and 0x8 merge into 0x4000000, and 0x1 adds 0x1000 and 0x100000. The trigger
    // lasts for this update only, while held stays until the release.
    EXPECT_EQ(GameFixture::Game()->keys.trigger, 0x4000000u | 0x1000u | 0x100000u);
    ASSERT_TRUE(game.RunUpdates(1));
    EXPECT_EQ(GameFixture::Game()->keys.held, 0x4000000u | 0x1000u | 0x100000u);
    EXPECT_EQ(GameFixture::Game()->keys.trigger, 0u);
    game.Release(0x4 | 0x8 | 0x1);
    ASSERT_TRUE(game.RunUpdates(2));
    EXPECT_EQ(GameFixture::Game()->keys.held, 0u);
    EXPECT_TRUE(game.Problems().empty());
}

}  // namespace
