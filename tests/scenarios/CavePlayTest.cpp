// The Ashen Mine played by keys from its mark on the world: in through the mark, every chest, the ember floor that
// burns, a wild battle, the waystone's save, Wynn joining, the Cinder Warden that changes form, its Heart Ember,
// and out again to the world.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "menu/MenuSaveLoad.h"
#include "sample/SampleGame.h"
#include "tests/scenarios/MenuRun.h"

namespace {

constexpr int kEmberLight = 50;  // the lighter burning floor's toll on every member, each step onto it

bool Walking(MenuRun& m) {
    FieldClass2& field = m.game().field;
    return m.mode() == static_cast<int>(MainMode::Field) && field.mapValues.loaded && !m.game().IsWipeActive() &&
           field.mode == ToCode(FieldMode::Main) && !m.DialogOpen() && !field.IsMessageActive();
}

bool Talking(MenuRun& m) {
    return m.game().field.IsMessageActive();
}

// Pages through the messages that an event shows one after another, until none follows.
bool ReadThrough(MenuRun& m) {
    for (int presses = 0; presses < 20; ++presses) {
        m.Updates(10);
        if (!Talking(m)) return true;
        m.Key(MenuRun::kConfirm);
    }
    return false;
}

bool InBattle(MenuRun& m) {
    return m.mode() == static_cast<int>(MainMode::Battle);
}

bool BattleBegun(MenuRun& m) {
    return InBattle(m) || m.game().field.mode != ToCode(FieldMode::Main);
}

const FieldCharaData& Player(MenuRun& m) {
    return *m.game().field.GetChara(kPlayerSlot);
}

struct Fight {
    bool won = false;
    int music = -1;                // the tune that played when the first command menu opened
    std::vector<int> wardenLooks;  // the warden's picture numbers, in the order they were seen
    int hotPixels[2] = {0, 0};     // red, orange and yellow pixels of the screen at the first two looks
};

// Pixels of ember colours on the screen's left half, where the enemies stand.
int HotPixels(MenuRun& m) {
    const std::vector<uint32_t> screen = m.run().Screenshot();
    int n = 0;
    for (int y = 0; y < 384; ++y) {
        for (int x = 0; x < 320; ++x) {
            const uint32_t c = screen[static_cast<size_t>(y) * 640 + x];
            const int r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
            n += r >= 0xD0 && b <= 0x70 && g <= 0xD0 ? 1 : 0;
        }
    }
    return n;
}

// Attack with every command menu that opens, move the outcome screens on, until the battle is over and the field
// walks again; the warden's looks are noted, with a screenshot of each.
Fight FightItOut(MenuRun& m, const char* shots = nullptr) {
    Fight f;
    BattleClass& b = m.game().battle;
    for (int n = 0; n < 40000 && InBattle(m); n += 4) {
        for (const BTLACT& a : b.act) {
            if (a.inUse == 0 || a.side != btl::ActorSide::Enemy || a.enemyId != sample::kWardenMonster) continue;
            if (!f.wardenLooks.empty() && f.wardenLooks.back() == a.imageNo) continue;
            if (a.objCtrl == nullptr || !a.objCtrl->anime.visible) continue;
            f.wardenLooks.push_back(a.imageNo);
            // A change of form takes its time: the new look is judged once the change is over.
            m.Until([&] { return a.isActing == 0; }, 600);
            m.Updates(20);
            if (f.wardenLooks.size() <= 2) f.hotPixels[f.wardenLooks.size() - 1] = HotPixels(m);
            if (shots != nullptr) {
                m.Screenshot((std::string(shots) + "-form-" + std::to_string(f.wardenLooks.size())).c_str());
            }
        }
        if (b.commandMenu.menuOpen != 0 && b.commandMenu.menuActor != nullptr) {
            if (f.music < 0) f.music = m.game().sound.nowBGM;
            m.Key(MenuRun::kConfirm);
            m.Key(MenuRun::kConfirm);
        } else if (f.won || b.flow.resultFlags.Has(btl::ResultFlag::Defeat)) {
            m.Key(MenuRun::kConfirm);
        } else {
            m.Updates(4);
        }
        f.won = f.won || b.flow.resultFlags.Has(btl::ResultFlag::Victory);
    }
    m.Until([&] { return Walking(m) || Talking(m); }, 1200);
    return f;
}

// Walks to the middle of the next cell with the key held (the field walks by pixels, the cell changes halfway); a
// battle met on the way is fought out, and the walk goes on from where the field put the party back.
int battles = 0;
float Middle(int cell) {
    return static_cast<float>(32 * cell + 16);
}
bool StepTo(MenuRun& m, int key, int x, int y) {
    const bool vertical = key == MenuRun::kUp || key == MenuRun::kDown;
    const float goal = vertical ? Middle(y) : Middle(x);
    const auto left = [&] {
        const float at = vertical ? Player(m).posY : Player(m).posX;
        return key == MenuRun::kRight || key == MenuRun::kDown ? goal - at : at - goal;
    };
    for (int tries = 0; tries < 4; ++tries) {
        m.run().Hold(key);
        for (int i = 0; i < 240 && !BattleBegun(m) && left() > 2.0f; ++i) m.run().Step(1);
        m.run().Release(key);
        if (BattleBegun(m)) {
            if (!m.Until([&] { return InBattle(m); }, 600) || !FightItOut(m).won) return false;
            ++battles;
            continue;
        }
        m.Until([&] { return Walking(m); }, 60);
        if (Player(m).cellX == x && Player(m).cellY == y && left() <= 2.0f) return true;
    }
    return false;
}

bool Walk(MenuRun& m, int dx, int dy, int cells) {
    const int key = dx > 0 ? MenuRun::kRight : dx < 0 ? MenuRun::kLeft : dy > 0 ? MenuRun::kDown : MenuRun::kUp;
    for (int n = 0; n < cells; ++n) {
        if (!StepTo(m, key, Player(m).cellX + dx, Player(m).cellY + dy)) return false;
    }
    return true;
}

// Turns to the figure beside the player (it blocks the step) and speaks to it.
bool Confront(MenuRun& m, int key) {
    m.Key(key);
    return m.PressUntil(MenuRun::kConfirm, [&] { return Talking(m); });
}

class CavePlay : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = ::testing::TempDir() + "cave-play-" + std::to_string(getpid());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string folder_;
};

TEST_F(CavePlay, TheMineIsPlayedThroughFromItsMarkToTheHeartEmberAndOut) {
    MenuRun m(folder_);
    ASSERT_TRUE(m.AtTitle());
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900));

    // Set-up: Teo, Maelis and Brann, as the town leaves them, seasoned for the mine; the party south of the mine's
    // mark on the world.
    GameClass& game = m.game();
    FieldClass2& field = game.field;
    for (int member = 0; member < 4; ++member) game.SetLV(member, 12);
    for (int position = 1; position < 3; ++position) game.SetPartyMemberID(position, position);
    field.SetFlag(kFlagGlobal, sample::kBrannJoinedFlag, 1);
    game.SetMemberFullRecover();
    field.SetMapChangeSelect(sample::kWorldMapId, 0, sample::kWorldMineX, sample::kWorldMineY + 1, 0, 0, 0);
    ASSERT_TRUE(m.Until([&] { return field.currentMapId == sample::kWorldMapId && Walking(m); }, 900));

    // In through the mark.
    m.run().Hold(MenuRun::kUp);
    const bool entered = m.Until([&] { return field.currentMapId == sample::kCaveMapId; }, 300);
    m.run().Release(MenuRun::kUp);
    ASSERT_TRUE(entered) << Player(m).cellX << "," << Player(m).cellY << " map " << field.currentMapId;
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 600));
    EXPECT_EQ(Player(m).cellX, 5);
    EXPECT_EQ(Player(m).cellY, 14);
    EXPECT_TRUE(field.IsFlagEnabled(kFlagGlobal, sample::kInMineFlag));
    m.Updates(30);
    m.Screenshot("cave-arrival");

    // A wild battle on the loose floor west of the rails, paced until one comes; then back beside the first chest.
    ASSERT_TRUE(Walk(m, 0, -1, 1));
    for (int leg = 0; leg < 40 && battles == 0; ++leg) {
        ASSERT_TRUE(Walk(m, -1, 0, 2)) << "leg " << leg;
        ASSERT_TRUE(Walk(m, 1, 0, 2)) << "leg " << leg;
    }
    ASSERT_GE(battles, 1) << "no wild battle came";
    while (Player(m).cellX != 5) ASSERT_TRUE(Walk(m, Player(m).cellX < 5 ? 1 : -1, 0, 1));
    ASSERT_TRUE(Walk(m, 0, 1, 1));

    // The chests, one by one: a Tonic, a Strong Tonic and Ember Tea.
    const int tonics = game.GetItemHaveCount(1), strong = game.GetItemHaveCount(2), tea = game.GetItemHaveCount(4);
    ASSERT_TRUE(Confront(m, MenuRun::kLeft));
    EXPECT_TRUE(field.IsFlagEnabled(kFlagTreasure, sample::kCaveChestFlags[0]));
    m.Updates(20);
    m.Screenshot("cave-chest-opened");
    ASSERT_TRUE(ReadThrough(m));
    ASSERT_TRUE(Walk(m, 0, -1, 2));
    ASSERT_TRUE(Confront(m, MenuRun::kRight));
    ASSERT_TRUE(ReadThrough(m));

    // Across the ember floor: crossing onto it burns every member by the lighter floor's toll, and so does the end
    // of a move once the walked distance has reached a new whole cell since then. The walk sums float pixels, so
    // whether that tick falls before this one-cell move ends (at the cell's centre) or on the next move is read from
    // the distance; the border is crossed half a cell into the move. A late tick bites as the next move sets off, still
    // on the embers, so the cell costs two tolls either way; beyond it nothing more.
    ASSERT_TRUE(Walk(m, 0, -1, 1));
    std::vector<int> before;
    for (int p = 0; p < 3; ++p) before.push_back(game.GetPartyMemberData(p)->hp);
    const float walkedBefore = field.encounter.walked;
    ASSERT_TRUE(Walk(m, 0, -1, 1));
    EXPECT_EQ(Player(m).cellY, 10);
    m.Screenshot("cave-ember-floor");
    const int cellAtBorder = static_cast<int>((walkedBefore + kCellPixels / 2) / kCellPixels);
    const int cellAtEnd = static_cast<int>(field.encounter.walked / kCellPixels);
    const int burns = cellAtEnd != cellAtBorder ? 2 : 1;
    EXPECT_EQ(field.encounter.damageStep, cellAtEnd);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(game.GetPartyMemberData(p)->hp, before[p] - burns * kEmberLight) << p;
    ASSERT_TRUE(Walk(m, 0, -1, 2));
    for (int p = 0; p < 3; ++p) EXPECT_EQ(game.GetPartyMemberData(p)->hp, before[p] - 2 * kEmberLight) << "off it";

    ASSERT_TRUE(Confront(m, MenuRun::kLeft));
    ASSERT_TRUE(ReadThrough(m));
    EXPECT_EQ(game.GetItemHaveCount(1), tonics + 1);
    EXPECT_EQ(game.GetItemHaveCount(2), strong + 1);
    EXPECT_EQ(game.GetItemHaveCount(4), tea + 1);
    EXPECT_EQ(game.GetTreasureBoxCheckDataCount(), 3);
    EXPECT_EQ(game.CalcTreasureBoxGetCount(), 3);

    // Wynn, trapped behind the embers, joins: a party of four.
    ASSERT_TRUE(Walk(m, 0, -1, 2));
    ASSERT_TRUE(Confront(m, MenuRun::kRight));
    ASSERT_TRUE(ReadThrough(m));
    EXPECT_EQ(game.GetPartyMemberID(3), sample::kWynnMember);
    EXPECT_TRUE(field.IsFlagEnabled(kFlagGlobal, sample::kWynnJoinedFlag));
    EXPECT_FALSE(field.IsAppearEvent(36)) << "Wynn no longer stands in the mine";

    // The waystone before the warden saves the journey.
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 120));
    ASSERT_TRUE(Walk(m, 0, -1, 2));
    ASSERT_TRUE(Confront(m, MenuRun::kLeft));
    ASSERT_TRUE(ReadThrough(m));
    ASSERT_TRUE(m.Until([&] { return m.screen() == menu::kMenuSave; }, 300));
    m.Key(MenuRun::kDown);
    m.Key(MenuRun::kConfirm);
    ASSERT_TRUE(m.Until([&] { return m.DialogOpen(); }));
    EXPECT_TRUE(game.slotTable.slots[menu::g_slot].exists);
    ASSERT_TRUE(m.Answer(MenuRun::kConfirm));
    if (m.screen() == menu::kMenuCloud) m.Key(MenuRun::kConfirm);
    ASSERT_TRUE(m.Until([&] { return !m.menus().IsOpen() && Walking(m); }, 600));

    // The warden: its words, then the battle to its own tune, in which it burns off its hood.
    ASSERT_TRUE(Walk(m, 0, -1, 1));
    EXPECT_EQ(Player(m).cellY, 3);
    ASSERT_TRUE(Confront(m, MenuRun::kUp));
    ASSERT_TRUE(ReadThrough(m));
    ASSERT_TRUE(m.Until([&] { return InBattle(m); }, 900));
    EXPECT_EQ(game.battle.encounter.formation, sample::kWardenFormation);
    const Fight boss = FightItOut(m, "cave-warden");
    EXPECT_EQ(boss.music, sample::kWardenMusic);
    ASSERT_TRUE(boss.won);
    EXPECT_EQ(boss.wardenLooks, (std::vector<int>{sample::kWardenHoodedPicture, sample::kWardenAblazePicture}));
    EXPECT_GT(boss.hotPixels[1], boss.hotPixels[0] + 2000) << "the blazing form glows on the screen";

    // Back in the mine the Heart Ember is the party's, and the ember is back.
    ASSERT_TRUE(m.Until([&] { return Talking(m); }, 900));
    m.Updates(90);
    m.Screenshot("cave-heart-ember");
    ASSERT_TRUE(ReadThrough(m));
    EXPECT_TRUE(field.IsFlagEnabled(kFlagGlobal, sample::kEmberBackFlag));
    EXPECT_EQ(game.GetItemHaveCount(sample::kHeartEmber), 1);

    // Down the rails and out through the mouth.
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 300));
    m.run().Hold(MenuRun::kDown);
    const bool out = m.Until([&] { return field.currentMapId == sample::kWorldMapId; }, 1200);
    m.run().Release(MenuRun::kDown);
    ASSERT_TRUE(out);
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 600));
    EXPECT_FALSE(field.IsFlagEnabled(kFlagGlobal, sample::kInMineFlag));
    EXPECT_EQ(Player(m).cellX, sample::kWorldMineX);
    EXPECT_EQ(Player(m).cellY, sample::kWorldMineY + 1);
}

}  // namespace
