// A job command and a monster's own move played in a battle of the sample: the lead, who has learnt Light Fingers,
// pilfers from the Gleam Imp; on its turn the imp trades places with its hidden twin, who then fights on alone
// until the party wins.

#include <gtest/gtest.h>

#include <string>

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "tests/scenarios/MenuRun.h"
#include "ui/JobsMenuListControl.h"

namespace {

// sample/SampleGame.h
constexpr int kAttackCommand = 1, kPilferCommand = 58, kPilferAbility = 58;
constexpr int kGleamImp = 60, kHollowImp = 61, kImpGroup = 30;
constexpr int kDryHerb = 6, kMoonstone = 35;
constexpr int kImpSlot = btl::kFirstEnemySlot, kTwinSlot = btl::kFirstEnemySlot + 1;

bool Walking(MenuRun& m) {
    FieldClass2& field = m.game().field;
    return m.mode() == static_cast<int>(MainMode::Field) && field.mapValues.loaded && !m.game().IsWipeActive() &&
           field.mode == ToCode(FieldMode::Main);
}

bool InBattle(MenuRun& m) {
    return m.mode() == static_cast<int>(MainMode::Battle);
}

// From the title to the world's meadows, where every area meets the imps.
bool OutAmongTheImps(MenuRun& m) {
    if (!m.AtTitle()) return false;
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
    if (!m.Until([&] { return Walking(m); }, 900)) return false;
    FieldClass2& field = m.game().field;
    field.SetMapChangeSelect(2, 0, 22, 16, 3, 0, 0);
    if (!m.Until([&] { return field.currentMapId == 2 && Walking(m) && field.IsViewMode3D(); }, 900)) return false;
    for (int area = 0; area < field.encounter.areaCount; ++area) field.encounter.areas[area].group = kImpGroup;
    return true;
}

bool WalkIntoBattle(MenuRun& m) {
    FieldClass2& field = m.game().field;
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
           m.Until([&] { return InBattle(m) && m.game().battle.flow.sceneState == btl::SceneState::Main; }, 900);
}

// The lead sets Light Fingers in a free ability slot; with it come the Pilfer command and hands steady enough that
// every theft succeeds.
bool LearnPilfer(GameClass& game) {
    MEMBER_STATUS& lead = *game.GetPartyMemberData(0);
    for (int32_t& slot : lead.abilitySlots) {
        if (slot != 0) continue;
        slot = kPilferAbility;
        game.SetMemberEquipStatus(lead);
        return lead.memberValues[static_cast<int>(MemberValue::StealBonus)] >= 60;
    }
    return false;
}

bool Hidden(const BTLACT& enemy) {
    return enemy.objCtrl == nullptr || !enemy.objCtrl->playing || !enemy.objCtrl->anime.visible;
}

bool MenuWaits(BattleClass& b) {
    const btl::CommandMenuState& menu = b.commandMenu;
    return menu.menuOpen != 0 && menu.menuActor != nullptr && menu.menuState == btl::MenuState::Commands &&
           menu.menuDelay <= 0 && menu.menuLists[0] != nullptr && b.targetWindow.targetSelecting == 0;
}

// On the open command list: the keys move the cursor to the command, confirm it and the target the cursor starts
// on. False when the list does not hold the command.
bool Choose(MenuRun& m, BattleClass& b, int command) {
    const btl::CommandMenuState& menu = b.commandMenu;
    int at = -1;
    for (int i = 0; i < menu.menuCommandCount; ++i)
        if (menu.menuCommandList[i] == command) at = i;
    if (at < 0) return false;
    for (int i = 0; i < 8 && menu.menuLists[0] != nullptr && menu.menuLists[0]->selectIndex != at; ++i)
        m.Key(menu.menuLists[0]->selectIndex < at ? MenuRun::kDown : MenuRun::kUp);
    m.Key(MenuRun::kConfirm);
    m.Key(MenuRun::kConfirm);
    return true;
}

TEST(BattleJobsPlay, ALeadPilfersAndTheImpTradesPlacesWithItsTwin) {
    MenuRun m;
    ASSERT_TRUE(OutAmongTheImps(m));
    GameClass& game = m.game();
    ASSERT_TRUE(LearnPilfer(game));
    const int herbs = game.GetItemHaveCount(kDryHerb), moonstones = game.GetItemHaveCount(kMoonstone);
    ASSERT_TRUE(WalkIntoBattle(m));
    BattleClass& b = game.battle;
    BTLACT& imp = b.act[kImpSlot];
    BTLACT& twin = b.act[kTwinSlot];
    ASSERT_EQ(imp.enemyId, kGleamImp);
    ASSERT_EQ(twin.enemyId, kHollowImp);
    EXPECT_FALSE(imp.Has(btl::Status::Defeated));
    EXPECT_TRUE(twin.Has(btl::Status::Defeated)) << "the twin waits hidden";
    EXPECT_TRUE(Hidden(twin));

    // The first menu: Pilfer, on the imp that the cursor starts on.
    ASSERT_TRUE(m.Until([&] { return MenuWaits(b); }, 3000));
    BTLACT& thief = *b.commandMenu.menuActor;
    ASSERT_TRUE(Choose(m, b, kPilferCommand)) << b.commandMenu.menuCommandCount << " commands";
    ASSERT_TRUE(m.Until([&] { return thief.runCommand == kPilferCommand && thief.isActing; }, 300))
        << "chosen " << thief.selCommand << " menu " << int(b.commandMenu.menuOpen);
    std::string said;
    ASSERT_TRUE(m.Until(
        [&] {
            if (b.topMessage.topMessageOpen) said = b.topMessage.topMessageText;
            return said.rfind("Pilfered", 0) == 0;
        },
        600))
        << "last message: " << said;
    m.Updates(4);
    m.Screenshot("battle-jobs-pilfer");
    const bool herb = game.GetItemHaveCount(kDryHerb) == herbs + 1;
    const bool moonstone = game.GetItemHaveCount(kMoonstone) == moonstones + 1;
    EXPECT_NE(herb, moonstone) << "one thing taken";
    EXPECT_EQ(said, herb ? "Pilfered Dry Herb!" : "Pilfered Moonstone!");
    EXPECT_FALSE(imp.actionFlags.Has(btl::ActionFlag::HasStealItem));
    ASSERT_TRUE(m.Until([&] { return !thief.isActing; }, 600));
    EXPECT_LT(thief.actDepth, 0);

    // Attack the imp whenever the menu opens, until it has traded places; a shot in the middle of its flicker.
    bool flickerShot = false;
    const bool traded = m.Until(
        [&] {
            if (MenuWaits(b)) Choose(m, b, kAttackCommand);
            const bool swapping =
                imp.actDepth >= 0 && imp.actStack[imp.actDepth].actionId == static_cast<int>(btl::ActionId::Swap);
            if (swapping && !flickerShot && imp.actStack[imp.actDepth].work[0] >= 5) {
                m.Screenshot("battle-jobs-trade-flicker");
                flickerShot = true;
            }
            return imp.Has(btl::Status::Defeated) && !twin.Has(btl::Status::Defeated);
        },
        6000);
    ASSERT_TRUE(traded) << "imp hp " << imp.hp << " twin hp " << twin.hp;
    EXPECT_TRUE(flickerShot);
    EXPECT_EQ(imp.hp, 0);
    EXPECT_EQ(twin.hp, twin.maxHp);
    ASSERT_TRUE(m.Until([&] { return imp.actDepth < 0; }, 120));
    m.Updates(10);
    m.Screenshot("battle-jobs-traded");
    EXPECT_TRUE(Hidden(imp));
    EXPECT_FALSE(Hidden(twin));
    EXPECT_EQ(b.formation.livingEnemyCount, 1);

    // The twin fights on alone; attacks win the battle and the party walks the world again.
    const bool won = m.Until(
        [&] {
            if (b.flow.resultFlags.Has(btl::ResultFlag::Victory) || !InBattle(m)) return true;
            if (MenuWaits(b)) Choose(m, b, kAttackCommand);
            return false;
        },
        12000);
    EXPECT_TRUE(won) << "twin hp " << twin.hp;
    for (int i = 0; i < 40 && InBattle(m); ++i) {
        m.Key(MenuRun::kConfirm);
        m.Updates(30);
    }
    EXPECT_TRUE(m.Until([&] { return Walking(m); }, 900)) << "mode " << m.mode();
}

}  // namespace
