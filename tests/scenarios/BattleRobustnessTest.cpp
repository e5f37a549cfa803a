// Battles when the pack lets them down: a formation the battle file lacks, a monster without picture or script, and a
// copy of the pack whose battle scripts are garbage. None stops or hangs the game; each battle ends and the field
// comes back, and what a battle borrows (memory lists, pool controls, texture slots) is given back.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "qelFramework/graphics/TextureManager.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/scenarios/MenuRun.h"

namespace {

namespace fs = std::filesystem;
using btl::ResultFlag;

// sample/SampleGame.h
constexpr int kMissingFormationGroup = 87, kUnseenGroup = 88, kSentinelGroup = 84;
constexpr int kUnseenMonster = 86, kMissingFormation = 99;
constexpr int kFieldChipSlots[] = {163, 167};  // the field's, which it reloads itself

bool Walking(MenuRun& m) {
    FieldClass2& field = m.game().field;
    return m.mode() == static_cast<int>(MainMode::Field) && field.mapValues.loaded && !m.game().IsWipeActive() &&
           field.mode == ToCode(FieldMode::Main);
}

bool InBattle(MenuRun& m) {
    return m.mode() == static_cast<int>(MainMode::Battle);
}

// Back to where the meadows' battles are met, out of wherever the last walk ended.
bool OnTheMeadows(MenuRun& m) {
    FieldClass2& field = m.game().field;
    field.SetMapChangeSelect(2, 0, 22, 16, 3, 0, 0);
    return m.Until([&] { return field.currentMapId == 2 && Walking(m) && field.IsViewMode3D(); }, 900);
}

bool OutOnTheMeadows(MenuRun& m) {
    if (!m.AtTitle()) return false;
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
    if (!m.Until([&] { return Walking(m); }, 900)) return false;
    return OnTheMeadows(m);
}

bool WalkIntoBattle(MenuRun& m, int group) {
    FieldClass2& field = m.game().field;
    for (int area = 0; area < field.encounter.areaCount; ++area) field.encounter.areas[area].group = group;
    bool started = false;
    for (int leg = 0; leg < 40 && !started; ++leg) {
        const int key = leg % 2 == 0 ? MenuRun::kRight : MenuRun::kLeft;
        m.run().Hold(key);
        for (int i = 0; i < 60 && !started; ++i) {
            m.Updates(1);
            started = InBattle(m) || field.mode != ToCode(FieldMode::Main);
        }
        m.run().Release(key);
    }
    return started && m.Until([&] { return InBattle(m); }, 900);
}

// Attack with every menu that opens and move the outcome on, until the battle is over; false if it never ends.
bool FightItOut(MenuRun& m, int maxUpdates = 12000) {
    BattleClass& b = m.game().battle;
    for (int n = 0; n < maxUpdates && InBattle(m); n += 4) {
        if ((b.commandMenu.menuOpen != 0 && b.commandMenu.menuActor != nullptr) ||
            b.flow.resultFlags.Has(ResultFlag::Victory | ResultFlag::Defeat)) {
            m.Key(MenuRun::kConfirm);
            m.Key(MenuRun::kConfirm);
        } else {
            m.Updates(4);
        }
    }
    return !InBattle(m);
}

struct Held {
    int blocks[kMemoryListCount];
    int objects, animations, effects, particles, textures;
};

template <typename Pool>
int Active(const Pool& pool) {
    int n = 0;
    for (auto* c = pool.head; c != nullptr; c = c->next) ++n;
    return n;
}

Held HeldNow(GameClass& game) {
    Held h{};
    for (int list = 0; list < kMemoryListCount; ++list)
        for (const MemoryCtrl* c = g_MemoryList[list].next; c != nullptr; c = c->next) ++h.blocks[list];
    h.objects = Active(game.objPool);
    h.animations = Active(game.anmPool);
    h.effects = Active(game.efcPool);
    for (int i = 0; i < game.particlePool.count; ++i) h.particles += game.particlePool.items[i].isUse ? 1 : 0;
    for (int slot = 0; slot < 512; ++slot) {
        if (slot >= kFieldChipSlots[0] && slot <= kFieldChipSlots[1]) continue;
        const QelTexture* t = GetTexture(slot);
        h.textures += t != nullptr && t->HasName() ? 1 : 0;
    }
    return h;
}

// Lists 0-10 (11 holds the field's chip pixels, which it reloads), the pools and the loaded slots.
void ExpectGivenBack(const Held& before, const Held& after, const char* battle) {
    EXPECT_EQ(after.blocks[kMemoryBattleData], 0) << battle;
    for (int list = 0; list < kMemoryTextures; ++list)
        EXPECT_EQ(after.blocks[list], before.blocks[list]) << battle << ": list " << list;
    EXPECT_EQ(after.objects, before.objects) << battle;
    EXPECT_EQ(after.animations, before.animations) << battle;
    EXPECT_EQ(after.effects, before.effects) << battle;
    EXPECT_EQ(after.particles, before.particles) << battle;
    EXPECT_EQ(after.textures, before.textures) << battle;
}

// One battle of the group from the meadows and back, with what it borrowed given back.
void PlayAndReturn(MenuRun& m, int group, const char* battle) {
    const Held before = HeldNow(m.game());
    ASSERT_TRUE(WalkIntoBattle(m, group)) << battle;
    ASSERT_TRUE(FightItOut(m)) << battle << ": the battle never ended";
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900)) << battle << ": mode " << m.mode();
    m.Updates(30);
    ExpectGivenBack(before, HeldNow(m.game()), battle);
}

TEST(BattleRobustness, AMissingFormationAndAMonsterWithoutPictureOrScriptEndAndGiveEverythingBack) {
    MenuRun m;
    ASSERT_TRUE(OutOnTheMeadows(m));
    BattleClass& b = m.game().battle;

    // No record: nobody to fight, and the battle is won at once.
    PlayAndReturn(m, kMissingFormationGroup, "missing formation");
    EXPECT_EQ(b.formation.formationNo, kMissingFormation);
    EXPECT_TRUE(b.flow.resultFlags.Has(ResultFlag::Victory));

    ASSERT_TRUE(OnTheMeadows(m));
    // The unseen monster takes its place and its turns without a picture and without a script, and falls.
    const Held before = HeldNow(m.game());
    ASSERT_TRUE(WalkIntoBattle(m, kUnseenGroup));
    ASSERT_TRUE(m.Until([&] { return b.flow.sceneState == btl::SceneState::Main; }, 300));
    const BTLACT& unseen = b.act[btl::kFirstEnemySlot];
    EXPECT_EQ(unseen.enemyId, kUnseenMonster);
    EXPECT_NE(unseen.inUse, 0);
    m.Updates(30);
    m.Screenshot("battle-unseen-monster");
    ASSERT_TRUE(FightItOut(m)) << "the battle never ended";
    EXPECT_TRUE(b.flow.resultFlags.Has(ResultFlag::Victory));
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
    m.Updates(30);
    ExpectGivenBack(before, HeldNow(m.game()), "unseen monster");
}

// A copy of the pack whose "bsc.dat" holds random bytes of its own length: monsters' turns and the start and
// formation scripts read garbage, and the battles still end.
TEST(BattleRobustness, GarbageBattleScriptsNeitherStopNorHangTheBattle) {
    const std::string folder = ::testing::TempDir() + "battle-robust-pack-" + std::to_string(getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path pack = fs::path(VYN_SAMPLE_PACK);
    int start = -1, size = 0;
    {
        MenuRun probe;
        ASSERT_TRUE(probe.AtTitle());
        QelFileManager& files = probe.game().fileManager;
        QelFileEntry entry{};
        ASSERT_TRUE(files.SearchFileInfo("bsc.dat", entry));
        start = files.partOffsets[entry.part] + entry.offset;
        size = entry.size;
    }
    std::vector<char> bytes;
    {
        std::ifstream in(pack, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(size, 16);
    ASSERT_LE(static_cast<std::size_t>(start + size), bytes.size());
    std::mt19937 random(17);
    for (int i = 0; i < size; ++i) bytes[static_cast<std::size_t>(start + i)] = static_cast<char>(random());
    std::ofstream(fs::path(folder) / pack.filename(), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    vyn::test::GameOptions options;
    options.storageDirectory = folder;
    options.width = 640;
    options.height = 384;
    {
        vyn::test::GameFixture run(options);
        auto game = [] { return vyn::test::GameFixture::Game(); };
        const auto mode = [&] { return game() != nullptr ? game()->modes.current : -1; };
        ASSERT_TRUE(
            run.RunUntil([&] { return mode() == static_cast<int>(MainMode::Title) && !game()->IsWipeActive(); }, 900));
        run.Tap(320, 192, 4);
        run.Step(6);
        for (int i = 0; i < 4 && game()->sound.nowBGM != 0; ++i) {
            run.Tap(320, 288, 4);
            run.Step(6);
        }
        FieldClass2& field = game()->field;
        const auto walking = [&] {
            return mode() == static_cast<int>(MainMode::Field) && field.mapValues.loaded && !game()->IsWipeActive() &&
                   field.mode == ToCode(FieldMode::Main);
        };
        ASSERT_TRUE(run.RunUntil(walking, 1800));
        for (const int group : {0, kSentinelGroup}) {
            field.SetMapChangeSelect(2, 0, 22, 16, 3, 0, 0);
            ASSERT_TRUE(run.RunUntil([&] { return field.currentMapId == 2 && walking(); }, 1800));
            for (int area = 0; area < field.encounter.areaCount; ++area) field.encounter.areas[area].group = group;
            bool started = false;
            for (int leg = 0; leg < 40 && !started; ++leg) {
                const int key = leg % 2 == 0 ? MenuRun::kRight : MenuRun::kLeft;
                run.Hold(key);
                for (int i = 0; i < 120 && !started; ++i) {
                    run.Render();
                    started = mode() == static_cast<int>(MainMode::Battle);
                }
                run.Release(key);
            }
            ASSERT_TRUE(started) << "group " << group;
            BattleClass& b = game()->battle;
            // Attack through every menu, flee when the sentinel will not fall; either way the battle must end.
            bool ended = false, holding = false;
            for (int n = 0; n < 12000 && !ended; n += 8) {
                if (b.commandMenu.menuOpen != 0 && b.commandMenu.menuActor != nullptr) {
                    run.Press(MenuRun::kConfirm, 4);
                    run.Step(4);
                } else if (n > 6000) {
                    if (!holding) run.Touch(0, 0, 42, 353);  // the escape button, held from now on
                    holding = true;
                    run.Step(8);
                } else {
                    run.Press(MenuRun::kConfirm, 4);
                    run.Step(4);
                }
                ended = walking();
            }
            if (holding) run.Touch(2, 0, 42, 353);
            EXPECT_TRUE(ended) << "group " << group << ": mode " << mode() << " scene "
                               << static_cast<int>(b.flow.sceneState) << " phase " << static_cast<int>(b.flow.phase);
            if (!ended) break;
        }
    }
    fs::remove_all(folder);
}

}  // namespace
