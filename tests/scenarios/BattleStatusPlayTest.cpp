// Battles of the sample played for their conditions and special courses: poison, a doom that runs out and a dazed
// member in one fight; auto battle switched on, off and on again against a far-numbered monster whose kill outlives
// the run in "save.bin"; the wisp that turns the battle back to its start; and the closing chain of four battles.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "field/event/FlagsVariables.h"
#include "game/save/SystemRecord.h"
#include "game/scenes/MainMode.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "tests/scenarios/MenuRun.h"

namespace {

using btl::ResultFlag;
using btl::Status;

// sample/SampleGame.h
constexpr int kDoomBand = 70, kDazeCirclet = 71;
constexpr int kFarStrayMonster = 300;
constexpr int kSentinelGroup = 84, kWispGroup = 85, kFarStrayGroup = 86, kEndingGroup = 89;
constexpr int kWispVariable = 60, kWispToll = 50;
constexpr int kPotion = 1;
constexpr int kAccessory = 4;  // equipment place
constexpr float kAutoX = 42, kAutoY = 307;

bool Walking(MenuRun& m) {
    FieldClass2& field = m.game().field;
    return m.mode() == static_cast<int>(MainMode::Field) && field.mapValues.loaded && !m.game().IsWipeActive() &&
           field.mode == ToCode(FieldMode::Main);
}

bool InBattle(MenuRun& m) {
    return m.mode() == static_cast<int>(MainMode::Battle);
}

bool OutOnTheMeadows(MenuRun& m) {
    if (!m.AtTitle()) return false;
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
    if (!m.Until([&] { return Walking(m); }, 900)) return false;
    FieldClass2& field = m.game().field;
    field.SetMapChangeSelect(2, 0, 22, 16, 3, 0, 0);
    return m.Until([&] { return field.currentMapId == 2 && Walking(m) && field.IsViewMode3D(); }, 900);
}

// The meadows' areas take the group (as a script's command would give it), then back and forth until its battle
// has started.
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
    return started &&
           m.Until([&] { return InBattle(m) && m.game().battle.flow.sceneState >= btl::SceneState::Main; }, 900);
}

bool MenuUp(BattleClass& b) {
    return b.commandMenu.menuOpen != 0 && b.commandMenu.menuActor != nullptr;
}

// Attack with every menu that opens, and move the outcome screens on, until the battle has ended.
bool FightItOut(MenuRun& m, int maxUpdates = 20000) {
    BattleClass& b = m.game().battle;
    for (int n = 0; n < maxUpdates && InBattle(m); n += 4) {
        if (MenuUp(b) || b.flow.resultFlags.Has(ResultFlag::Victory | ResultFlag::Defeat)) {
            m.Key(MenuRun::kConfirm);
            m.Key(MenuRun::kConfirm);
        } else {
            m.Updates(4);
        }
    }
    return !InBattle(m);
}

void Wear(GameClass& game, int position, int item) {
    MEMBER_STATUS* member = game.GetPartyMemberData(position);
    ASSERT_NE(member, nullptr) << "no member at " << position;
    member->equipment[kAccessory] = item;
    game.SetMemberEquipStatus(*member);
}

// Pixels of a box of the screen whose red and blue stand well above their green.
int Magenta(MenuRun& m, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = m.run().PixelAt(x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            n += r > g + 60 && b > g + 60;
        }
    return n;
}

int PartyBox(MenuRun& m, int slot) {
    const QelObjCtrl* object = m.game().battle.act[slot].objCtrl;
    if (object == nullptr) return -1;
    const int x = static_cast<int>(object->position.x), y = static_cast<int>(object->position.y);
    return Magenta(m, x - 24, y - 48, x + 24, y + 8);
}

int32_t KillCountInFile(const std::string& folder, int monster) {
    std::ifstream file(folder + "/save.bin", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t at = system_record::kKillCounts + 4 * static_cast<std::size_t>(monster);
    if (bytes.size() < at + 4) return -1;
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return static_cast<int32_t>(v);
}

class BattleStatusPlay : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs of other builds at the same time out of this folder.
        folder_ = ::testing::TempDir() + "battle-status-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + std::to_string(getpid());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string folder_;
};

// Before the sentinel, who only watches, a party of four: the lead walks in poisoned, the second wears the doom band,
// the third the daze circlet. Poison takes a sixteenth of the lead's hit points on its timer and tints it; the doom
// runs out and fells its wearer; the dazed member strikes its own side.
TEST_F(BattleStatusPlay, PoisonTicksADoomRunsOutAndADazedMemberStrikesAnAlly) {
    MenuRun m(folder_);
    ASSERT_TRUE(OutOnTheMeadows(m));
    GameClass& game = m.game();
    for (int position = 1; position < btl::kPartySlots; ++position) game.SetPartyMemberID(position, position);
    game.SetMemberFullRecover();
    game.GetPartyMemberData(0)->status |= static_cast<int>(Status::Poison);
    Wear(game, 1, kDoomBand);
    Wear(game, 2, kDazeCirclet);
    ASSERT_TRUE(WalkIntoBattle(m, kSentinelGroup));
    BattleClass& b = game.battle;
    BTLACT& lead = b.act[0];
    BTLACT& doomed = b.act[1];
    BTLACT& dazed = b.act[2];
    ASSERT_TRUE(lead.Has(Status::Poison));
    ASSERT_TRUE(doomed.Has(Status::DeathSentence));
    ASSERT_TRUE(dazed.Has(Status::Confused));
    const float doom = doomed.conditionTimer[static_cast<int>(btl::Condition::DeathSentence)];
    EXPECT_GT(doom, 1000.0f) << "the doom starts on its full time";

    m.Updates(30);
    m.Screenshot("battle-status-poisoned");
    EXPECT_GT(PartyBox(m, 0), 20) << "the poisoned lead is tinted";
    EXPECT_EQ(PartyBox(m, 3), 0) << "a healthy member is not";

    const int poisonBite = std::max(1, lead.maxHp / 16);
    int bites = 0, lastHp = lead.hp, fellAt = -1;
    bool allyStruck = false;
    float doomLeft = doom;
    for (int n = 0; n < 3000 && (bites < 2 || !allyStruck || fellAt < 0); ++n) {
        // Menus are left open: time runs on while a member chooses, and the dazed member needs none.
        m.Updates(1);
        if (lead.hp == lastHp - poisonBite) ++bites;
        lastHp = lead.hp;
        for (int slot = 0; slot < btl::kPartySlots; ++slot)
            allyStruck = allyStruck || (slot != 2 && b.act[slot].lastAttacker == &dazed);
        if (fellAt < 0 && doomed.Has(Status::DeathSentence))
            doomLeft = doomed.conditionTimer[static_cast<int>(btl::Condition::DeathSentence)];
        if (fellAt < 0 && doomed.Has(Status::Defeated)) fellAt = n;
    }
    EXPECT_GE(bites, 2) << "poison bit the lead on its timer";
    EXPECT_TRUE(allyStruck) << "the dazed member struck its own side";
    ASSERT_GE(fellAt, 0) << "the doomed member fell";
    EXPECT_LT(doomLeft, 20.0f) << "it fell when its doom had run out, not to a blow";
    m.Screenshot("battle-status-doomed");

    // Fleeing keeps the poison on the lead in the field.
    m.run().Touch(0, 0, 42, 353);
    const bool fled = m.Until([&] { return !InBattle(m); }, 1800);
    m.run().Touch(2, 0, 42, 353);
    ASSERT_TRUE(fled);
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900));
    EXPECT_NE(game.GetPartyMemberData(0)->status & static_cast<int>(Status::Poison), 0);
}

// Auto battle chooses for every member without a key; switched off, a menu waits for the player; on again, it wins.
// The kill of monster 300 is kept in the system record, and a new run of the game reads it back.
TEST_F(BattleStatusPlay, AutoBattleSwitchesOnAndOffAndAFarNumberedKillIsSaved) {
    {
        MenuRun m(folder_);
        ASSERT_TRUE(OutOnTheMeadows(m));
        GameClass& game = m.game();
        ASSERT_EQ(game.systemSave.KillCount(kFarStrayMonster), 0);
        ASSERT_TRUE(WalkIntoBattle(m, kFarStrayGroup));
        BattleClass& b = game.battle;
        ASSERT_TRUE(m.Until([&] { return MenuUp(b); }, 900));
        m.TapAt(kAutoX, kAutoY);
        EXPECT_EQ(b.systemButtons.autoBattle, 1);
        m.Screenshot("battle-auto-on");
        // With no key pressed, members act: their turns come and go.
        const int turnsBefore = b.act[0].turnCount + b.act[1].turnCount + b.act[2].turnCount + b.act[3].turnCount;
        m.Updates(600);
        const int turnsAuto = b.act[0].turnCount + b.act[1].turnCount + b.act[2].turnCount + b.act[3].turnCount;
        ASSERT_TRUE(InBattle(m));
        EXPECT_GT(turnsAuto, turnsBefore + 1);

        m.TapAt(kAutoX, kAutoY);
        EXPECT_EQ(b.systemButtons.autoBattle, 0);
        ASSERT_TRUE(m.Until([&] { return MenuUp(b); }, 900));
        const BTLACT* waiting = b.commandMenu.menuActor;
        const int waitingTurns = waiting->turnCount;
        m.Updates(300);
        EXPECT_TRUE(MenuUp(b)) << "with auto off, the menu waits for the player";
        EXPECT_EQ(waiting->turnCount, waitingTurns);

        m.TapAt(kAutoX, kAutoY);
        EXPECT_EQ(b.systemButtons.autoBattle, 1);
        bool won = false;
        for (int n = 0; n < 6000 && InBattle(m); n += 4) {
            won = won || b.flow.resultFlags.Has(ResultFlag::Victory);
            if (won)
                m.Key(MenuRun::kConfirm);
            else
                m.Updates(4);
        }
        EXPECT_TRUE(won);
        ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
        EXPECT_EQ(game.systemSave.KillCount(kFarStrayMonster), 1);
        m.Updates(10);
        EXPECT_EQ(KillCountInFile(m.run().SaveDirectory(), kFarStrayMonster), 1);
    }
    MenuRun m(folder_);
    ASSERT_TRUE(m.AtTitle());
    EXPECT_EQ(m.game().systemSave.KillCount(kFarStrayMonster), 1);
}

// The wisp's first turn takes money and a potion and turns the battle back to its start, which gives both back;
// the battle then goes on from its start and is won.
TEST_F(BattleStatusPlay, TheWispsTurnBackRestoresMoneyAndItems) {
    MenuRun m(folder_);
    ASSERT_TRUE(OutOnTheMeadows(m));
    GameClass& game = m.game();
    game.AddItem(kPotion, 5);
    game.AddMoney(500);
    game.field.SetVariable(kVariableGlobal, kWispVariable, 0);
    const int money = game.GetMoney(), potions = game.GetItemHaveCount(kPotion);
    ASSERT_TRUE(WalkIntoBattle(m, kWispGroup));
    BattleClass& b = game.battle;
    bool tolled = false;
    const bool restarted = m.Until(
        [&] {
            tolled = tolled || (game.GetMoney() == money - kWispToll && game.GetItemHaveCount(kPotion) == potions - 1);
            return b.flow.battleFlags.Has(btl::BattleFlag::Restarted);
        },
        3000);
    ASSERT_TRUE(restarted);
    EXPECT_TRUE(tolled) << "the wisp took its toll first";
    EXPECT_EQ(game.GetMoney(), money);
    EXPECT_EQ(game.GetItemHaveCount(kPotion), potions);
    EXPECT_EQ(game.field.GetVariable(kVariableGlobal, kWispVariable), 1);
    ASSERT_TRUE(m.Until([&] { return InBattle(m) && b.flow.sceneState == btl::SceneState::Main; }, 600));
    m.Screenshot("battle-turned-back");
    EXPECT_EQ(b.act[btl::kFirstEnemySlot].hp, b.act[btl::kFirstEnemySlot].maxHp);
    ASSERT_TRUE(FightItOut(m));
    ASSERT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
    EXPECT_GT(game.GetMoney(), money) << "the won battle's money on top";
    EXPECT_EQ(game.GetItemHaveCount(kPotion), potions) << "the wisp leaves nothing";
}

// The closing chain from formation 437 down to 434: each battle shows one member and its roll, then the next
// begins; after the last the party gathers, the closing scene plays, and a touch ends it.
TEST_F(BattleStatusPlay, TheEndingChainPlaysFromTheLastFormationToTheClose) {
    MenuRun m(folder_);
    ASSERT_TRUE(OutOnTheMeadows(m));
    ASSERT_TRUE(WalkIntoBattle(m, kEndingGroup));
    BattleClass& b = m.game().battle;
    std::vector<int> formations;
    bool shotRoll = false, shotClose = false, closed = false;
    for (int n = 0; n < 20000 && InBattle(m); ++n) {
        const int f = b.formation.formationNo;
        if (formations.empty() || formations.back() != f) formations.push_back(f);
        const auto step = static_cast<btl::EndingStep>(b.ending.endingStep);
        if (!shotRoll && step == btl::EndingStep::Scroll && b.flow.phaseCounter[0] > 200) {
            m.Screenshot("battle-ending-roll");
            shotRoll = true;
        }
        if (step == btl::EndingStep::Closing) {
            closed = true;
            if (!shotClose) {
                // The closing light (which waits 60 updates first) swells in the middle of the screen.
                m.Updates(110);
                m.Screenshot("battle-ending-close");
                const uint32_t centre = m.run().PixelAt(320, 192);
                EXPECT_GT((centre >> 16 & 0xFF) + (centre >> 8 & 0xFF), 200u) << std::hex << centre;
                shotClose = true;
            }
            m.TapAt(320, 192);
        } else {
            m.Updates(1);
        }
    }
    EXPECT_EQ(formations, (std::vector<int>{437, 436, 435, 434}));
    EXPECT_TRUE(closed);
    ASSERT_FALSE(InBattle(m));
    EXPECT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
}

}  // namespace
