// Long play must not pile anything up. Round after round of the same loop (out of the town's gate into the world, a
// battle on the meadows, back into the town, the main menu with a screen of it, a save) ends with the memory lists,
// the heap, the shared pools and the GL textures where the second round left them: the first round is allowed to
// make what the game keeps for good (glyphs, figures, pictures loaded once).

#include <gtest/gtest.h>

#include <GLES/gl.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of the bytes its allocator holds for the program.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "menu/MenuSystem.h"
#include "qelFramework/graphics/TextureManager.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/scenarios/MenuRun.h"
#include "tests/support/AllocationCount.h"
#include "ui/MenuItem.h"

namespace {

using menu::kMenuCloud;
using menu::kMenuConfig;
using menu::kMenuMain;
using menu::kMenuNone;
using menu::kMenuSave;
using menu::kMenuSaveConfirm;
using vyn::test::GameFixture;

// A round plays about 5 s in the release build and many times that under the address sanitizer; the ordinary runs play
// as many rounds as fit the test's time limit, and VYN_GROWTH_ROUNDS asks for a longer run (200 or more).
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultRounds = 4;
#else
constexpr int kDefaultRounds = 15;
#endif

int Rounds() {
    const char* text = std::getenv("VYN_GROWTH_ROUNDS");
    const int asked = text != nullptr ? std::atoi(text) : 0;
    return asked >= 3 ? asked : kDefaultRounds;
}

// A surface half the game's screen each way: the picture is the same, drawn at a quarter of the pixels.
constexpr int kSurfaceW = 320, kSurfaceH = 192;
constexpr float kSurfaceScale = 0.5f;

vyn::test::GameOptions SmallSurface() {
    vyn::test::GameOptions options;
    options.storageDirectory = std::filesystem::path(VYN_SAMPLE_PACK).parent_path().string();
    options.width = kSurfaceW;
    options.height = kSurfaceH;
    return options;
}

constexpr int kTownMap = 0, kWorldMap = 2;
constexpr int kTownGateX = 25, kTownGateY = 6, kWorldGateX = 21;  // sample/SampleGame.h
constexpr float kOptionsX = 572, kOptionsY = 188, kBackX = 596, kBackY = 364;
constexpr float kSaveButtonX = 522, kSaveButtonY = 23;
constexpr float kFirstSlotX = 300, kFirstSlotY = 74 + 43, kYesX = 505, kYesY = 168;
constexpr float kCloudOkX = 563, kCloudOkY = 364;

// What the game holds at a moment of rest.
struct Holdings {
    int blocks[kMemoryListCount];
    int bytes[kMemoryListCount];
    int64_t heapBytes;
    int64_t newBlocks;
    int objects, animations, effects, particles;
    int textureSlots;  // registry slots holding a GL texture
    int glTextures;    // texture names the GL driver knows
};

template <typename Pool>
int InUse(const Pool& pool) {
    int n = 0;
    for (int i = 0; i < pool.count; ++i) n += pool.items[i].isUse ? 1 : 0;
    return n;
}

int64_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<int64_t>(mallinfo2().uordblks);
#endif
}

Holdings HoldingsNow(GameClass& game) {
    Holdings h{};
    for (int list = 0; list < kMemoryListCount; ++list) {
        for (const MemoryCtrl* c = g_MemoryList[list].next; c != nullptr; c = c->next) {
            ++h.blocks[list];
            h.bytes[list] += c->size;
        }
    }
    h.heapBytes = HeapBytes();
    h.newBlocks = vyn::test::LiveAllocationCount();
    h.objects = InUse(game.objPool);
    h.animations = InUse(game.anmPool);
    h.effects = InUse(game.efcPool);
    h.particles = InUse(game.particlePool);
    for (int slot = 0; slot < 512; ++slot) {
        const QelTexture* t = GetTexture(slot);
        if (t != nullptr && t->HasName()) ++h.textureSlots;
    }
    for (GLuint name = 1; name <= 4096; ++name) h.glTextures += glIsTexture(name) == GL_TRUE ? 1 : 0;
    return h;
}

class NoGrowth : public ::testing::Test {
protected:
    GameClass& game() { return m.game(); }
    FieldClass2& field() { return game().field; }
    BattleClass& battle() { return game().battle; }

    // One game update per rendered frame: the clock moves a whole update period before each render.
    void Tick(int updates = 1) {
        for (int i = 0; i < updates; ++i) {
            m.run().AdvanceMilliseconds(GameFixture::kFramePeriodMs);
            m.run().Render();
        }
    }
    bool Until(const std::function<bool()>& done, int updates) {
        for (int i = 0; i < updates; ++i) {
            Tick();
            if (done()) return true;
        }
        return false;
    }
    void Key(int bits) {
        m.run().Hold(bits);
        Tick(2);
        m.run().Release(bits);
        Tick(3);
    }
    // A tap at a logical point of the game's screen.
    void Tap(float x, float y) {
        m.run().Touch(0, 0, x * kSurfaceScale, y * kSurfaceScale);
        Tick(2);
        m.run().Touch(2, 0, x * kSurfaceScale, y * kSurfaceScale);
        Tick(3);
    }
    bool Walking() {
        return m.mode() == static_cast<int>(MainMode::Field) && field().mapValues.loaded && !game().IsWipeActive() &&
               field().mode == ToCode(FieldMode::Main) && !field().IsMessageActive() && !m.DialogOpen() &&
               m.screen() == kMenuNone;
    }
    bool InBattle() { return m.mode() == static_cast<int>(MainMode::Battle); }
    bool BattleBegun() { return InBattle() || field().mode != ToCode(FieldMode::Main); }

    // Walks until the walk leads onto the other map and the player may walk there. The walk stops on the gate's
    // cell or where the map's edge stops it; a battle met on the way is fought, and the walk goes on.
    bool WalkTo(int key, int map, int gateX) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            m.run().Hold(key);
            Until([&] { return field().currentMapId == map || !Walking() || Me().cellX == gateX; }, 300);
            m.run().Release(key);
            if (field().currentMapId != map && BattleBegun() && !game().IsWipeActive()) {
                if (!Fight()) return false;
                continue;
            }
            if (Until([&] { return field().currentMapId == map && Walking(); }, 600)) return true;
            if (!BattleBegun()) return false;
            if (!Fight()) return false;
        }
        return false;
    }
    const FieldCharaData& Me() { return *field().GetChara(kPlayerSlot); }

    void Start() {
        ASSERT_TRUE(m.AtTitle());
        Tap(320, 192);
        for (int i = 0; i < 4 && game().sound.nowBGM != 0; ++i) Tap(320, 288);
        ASSERT_TRUE(Until([&] { return Walking(); }, 1800)) << "mode " << m.mode();
        // A lead strong enough to end each battle in one blow, standing before the town's gate.
        MEMBER_STATUS& lead = *game().GetPartyMemberData(0);
        game().SetLV(lead.id, 99);
        game().SetMemberEquipStatus(lead);
        lead.hp = lead.totals[static_cast<int>(MemberTotal::MaxHp)];
        field().SetMapChangeSelect(kTownMap, 0, kTownGateX - 1, kTownGateY, 2, 0, 0);
        Tick(2);
        ASSERT_TRUE(Until([&] { return field().currentMapId == kTownMap && Walking(); }, 600));
        ASSERT_NO_FATAL_FAILURE(Arrived());
    }

    // The town's name stands on each arrival until a key; the confirm key, facing nobody, takes it away.
    void Arrived() {
        Key(MenuRun::kConfirm);
        ASSERT_TRUE(Until([&] { return field().mapNameWindow.shown == 0 && Walking(); }, 60));
        Tick(30);
    }

    // Back and forth on the meadows until a battle starts, then fought out.
    void Battle() {
        // First a few steps east, away from the town's gate beside the arrival.
        m.run().Hold(MenuRun::kRight);
        bool met = Until([&] { return BattleBegun(); }, 30);
        m.run().Release(MenuRun::kRight);
        for (int leg = 0; leg < 60 && !met; ++leg) {
            const int key = leg % 2 == 0 ? MenuRun::kLeft : MenuRun::kRight;
            m.run().Hold(key);
            met = Until([&] { return BattleBegun(); }, 20);
            m.run().Release(key);
        }
        ASSERT_TRUE(met) << "meter " << field().encounter.meter;
        ASSERT_TRUE(Fight());
    }

    // The confirm key for every command menu and every outcome screen, until the battle is won and the world is back.
    bool Fight() {
        if (!Until([&] { return InBattle(); }, 900)) return false;
        for (int n = 0; n < 6000 && InBattle(); n += 5) {
            if ((battle().commandMenu.menuOpen != 0 && battle().commandMenu.menuActor != nullptr) ||
                battle().flow.resultFlags.Has(btl::ResultFlag::Victory)) {
                Key(MenuRun::kConfirm);
            } else {
                Tick(5);
            }
        }
        ++battles_;
        return !InBattle() && battle().flow.resultFlags.Has(btl::ResultFlag::Victory) &&
               Until([&] { return Walking(); }, 900);
    }

    // The main menu by the host's back key, its options by a tap, and back out by the back buttons.
    void Menu() {
        m.run().Host().PressBack();
        ASSERT_TRUE(Until([&] { return m.screen() == kMenuMain; }, 60));
        Tick(10);
        Tap(kOptionsX, kOptionsY);
        ASSERT_TRUE(Until([&] { return m.screen() == kMenuConfig; }, 60));
        Tick(10);
        Tap(kBackX, kBackY);
        ASSERT_TRUE(Until([&] { return m.screen() == kMenuMain; }, 60));
        Tick(10);
        Tap(kBackX, kBackY);
        ASSERT_TRUE(Until([&] { return Walking(); }, 120)) << "screen " << m.screen();
    }

    // The field's save button, then whatever the save asks in turn: the first slot, yes, the message tapped away,
    // and the advice that the first save gives.
    void Save() {
        ASSERT_TRUE(Until([&] { return Walking() && field().IsSaveMenuEnabled(); }, 120));
        Tick(20);
        const int32_t before = game().slotTable.slots[0].playSeconds;
        Tap(kSaveButtonX, kSaveButtonY);
        ASSERT_TRUE(Until([&] { return m.screen() == kMenuSave; }, 60));
        bool saved = false;
        for (int step = 0; step < 40 && !(saved && Walking()); ++step) {
            Tick(10);
            if (m.DialogOpen()) {
                saved = true;
                Tap(320, 192);
            } else if (m.screen() == kMenuSave) {
                Tap(kFirstSlotX, kFirstSlotY);
            } else if (m.screen() == kMenuSaveConfirm) {
                Tap(kYesX, kYesY);
            } else if (m.screen() == kMenuCloud) {
                Tap(kCloudOkX, kCloudOkY);
            }
        }
        ASSERT_TRUE(saved && Walking()) << "screen " << m.screen();
        ASSERT_TRUE(game().slotTable.slots[0].exists);
        EXPECT_GE(game().slotTable.slots[0].playSeconds, before);
    }

    void Round() {
        ASSERT_TRUE(WalkTo(MenuRun::kRight, kWorldMap, kTownGateX)) << "out of the gate";
        ASSERT_NO_FATAL_FAILURE(Battle());
        ASSERT_TRUE(WalkTo(MenuRun::kLeft, kTownMap, kWorldGateX))
            << "back into the town from " << Me().cellX << "," << Me().cellY << " map " << field().currentMapId
            << " field mode " << std::hex << field().mode;
        ASSERT_NO_FATAL_FAILURE(Arrived());
        ASSERT_NO_FATAL_FAILURE(Menu());
        ASSERT_NO_FATAL_FAILURE(Save());
        Tick(30);
    }

    MenuRun m{SmallSurface()};
    int battles_ = 0;
};

TEST_F(NoGrowth, RoundsOfMapChangeBattleMenuAndSaveLeaveEverythingWhereItStood) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const auto began = std::chrono::steady_clock::now();
    Holdings second{};
    const int rounds = Rounds();
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_NO_FATAL_FAILURE(Round());
        if (round == 2) second = HoldingsNow(game());
    }
    const Holdings last = HoldingsNow(game());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%d rounds, %d battles, in %.1f s\n", rounds, battles_, seconds);
    for (int list = 0; list < kMemoryListCount; ++list) {
        EXPECT_EQ(last.blocks[list], second.blocks[list]) << "blocks of memory list " << list;
        EXPECT_EQ(last.bytes[list], second.bytes[list]) << "bytes of memory list " << list;
    }
    // The heap also holds the GL driver's caches and the sound thread's buffers, which come and go by some kilobytes
    // from round to round (20 rounds ended 43 KB lower, 30 rounds 18 KB higher); the library's own blocks from new
    // are counted exactly below. A heap leak of a kilobyte a round shows only past 64 rounds, in the long run.
    constexpr int64_t kDriverSlackBytes = 64 << 10;
    EXPECT_LE(last.heapBytes, second.heapBytes + kDriverSlackBytes) << "heap bytes in use";
    EXPECT_EQ(last.newBlocks, second.newBlocks) << "blocks from new";
    EXPECT_EQ(last.objects, second.objects);
    EXPECT_EQ(last.animations, second.animations);
    EXPECT_EQ(last.effects, second.effects);
    EXPECT_EQ(last.particles, second.particles);
    EXPECT_EQ(last.textureSlots, second.textureSlots);
    EXPECT_EQ(last.glTextures, second.glTextures);
    EXPECT_GT(second.glTextures, 0) << "the count sees the game's textures";
}

}  // namespace
