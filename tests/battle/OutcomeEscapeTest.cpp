/*
 * Steps a battle one update at a time and checks what fleeing or losing it does to its flags,
 * phase, rewards and system buttons. The fixture builds the button widget, enters the main phase
 * and sets an escape value of 100; the tests then hold a button, force a phase or open a menu and
 * read the state back. Hold and charge carry over between updates, so the number of calls in each
 * loop matters.
 */
#include <gtest/gtest.h>

#include "tests/battle/FlowFixture.h"
#include "ui/JobsMenuButton.h"
#include "ui/MenuWidget.h"

using namespace btl;
using Scene = btl::SceneState;

namespace {

class OutcomeEscapeTest : public BattleFlowTest {
protected:
    OutcomeEscapeTest() {
        // GetItem is reached through systemWidget, so the widget has to be created first.
        battle.CreateSystemWidget();
        escape = battle.systemButtons.systemWidget->GetItem(SystemButton::Escape);
        battle.BattleScaduleChange(static_cast<int>(Phase::Main));
        battle.formation.escapeValue = 100;
    }
    ~OutcomeEscapeTest() override { battle.DeleteSystemWidget(); }

    // Points into the system widget, so it is good only until the destructor deletes that widget.
    MenuItem* escape = nullptr;
};

TEST_F(OutcomeEscapeTest, HoldingTheButtonRollsAfterTenUpdatesAtNormalSpeed) {
    Use(0);
    escape->isPressed = true;
    EXPECT_FALSE(battle.CheckEscape());  // the first update only starts the hold
    EXPECT_TRUE(battle.flow.resultFlags.Has(ResultFlag::HoldingEscape));
    // The call above starts the hold and these nine charge it; the eleventh call in all, the tenth
    // that charges, makes the roll.
    for (int i = 1; i < 10; ++i) {
        battle.CheckEscape();
        EXPECT_EQ(battle.flow.phase, Phase::Main) << i;
    }
    battle.CheckEscape();
    EXPECT_EQ(battle.flow.phase, Phase::Escape);
}

TEST_F(OutcomeEscapeTest, AnEscapeValueBelowEveryRollNeverSucceedsAndTheChargeStartsAgain) {
    Use(0);
    battle.formation.escapeValue = -1;
    escape->isPressed = true;
    // One update starts the hold and thirty charge it, so the third roll falls exactly on the last
    // call. One call more would leave a new charge begun.
    for (int i = 0; i < 31; ++i) battle.CheckEscape();
    EXPECT_EQ(battle.flow.phase, Phase::Main);
    EXPECT_FLOAT_EQ(battle.rewards.escapeCharge, 0.0f);  // three rolls, the third just now
}

TEST_F(OutcomeEscapeTest, WithoutEscapeTheHoldMarksItsMessageAndReleasingEndsTheHold) {
    Use(0);
    battle.flow.battleFlags |= BattleFlag::NoEscape;
    escape->isPressed = true;
    // If the hold charged here, the roll on the eleventh update would be followed by nine more
    // charging ones. A charge of 0 after twenty therefore shows that NoEscape keeps it empty.
    for (int i = 0; i < 20; ++i) battle.CheckEscape();
    EXPECT_TRUE(battle.flow.resultFlags.Has(ResultFlag::NoEscapeShown));
    EXPECT_FLOAT_EQ(battle.rewards.escapeCharge, 0.0f);
    escape->isPressed = false;
    EXPECT_TRUE(battle.CheckEscape());  // the schedule skips the update of the release
    EXPECT_FALSE(battle.flow.resultFlags.Has(ResultFlag::HoldingEscape | ResultFlag::NoEscapeShown));
    EXPECT_FALSE(battle.CheckEscape());
}

TEST_F(OutcomeEscapeTest, OnlyAMemberWhoCanMoveLeadsAnEscape) {
    struct Case {
        Statuses status;
        bool ok;
    } cases[] = {{Statuses{}, true},
                 {Statuses(Status::Confused), false},
                 {Statuses(Status::Stop), false},
                 {Statuses(Status::Poison), true},
                 {Statuses(Status::Dormant), false}};
    BTLACT& member = Use(0);
    // Only slot 0 is put in use, so no second member can lead in its place when a status rules it
    // out.
    for (const Case& c : cases) {
        member.status = c.status;
        EXPECT_EQ(battle.IsEscapeOK(), c.ok);
    }
    // Removes the Dormant left by the last case, so that the refusal below comes from NoEscape
    // alone.
    member.status = Statuses{};
    battle.flow.battleFlags |= BattleFlag::NoEscape;
    EXPECT_FALSE(battle.IsEscapeOK());
}

TEST_F(OutcomeEscapeTest, TheEscapePhaseCountsTheEscapeAndEndsTheBattle) {
    Use(0);
    const int before = game.state.counters.escapes;
    battle.BattleScaduleChange(static_cast<int>(Phase::Escape));
    // The phase runs for three updates, yet the counter may rise by only one.
    for (int i = 0; i < 3; ++i) battle.BattleScaduleEscape();
    EXPECT_TRUE(battle.flow.resultFlags.Has(ResultFlag::Escaped));
    EXPECT_EQ(game.state.counters.escapes, before + 1);
    EXPECT_EQ(battle.flow.nextSceneState, Scene::End);
    EXPECT_EQ(battle.GetBtlEndType(), static_cast<int>(BattleEnd::Escape));
}

TEST_F(OutcomeEscapeTest, ADefeatClearsTheRewardsAndGoesToTheTitleUnlessTheEncounterAllowsIt) {
    // Both passes share one battle. The first turns returnMode from 2 into 1, so each pass sets it
    // back to 2 and earns fresh rewards before losing; with MayLose the 2 has to survive.
    for (bool mayLose : {false, true}) {
        battle.flow.returnMode = 2;
        battle.encounter.encounterFlags = mayLose ? EncounterFlags(EncounterFlag::MayLose) : EncounterFlags{};
        battle.AddDropExp(50);
        battle.AddDropItem(3);
        battle.BattleScaduleChange(static_cast<int>(Phase::Defeat));
        battle.BattleScaduleLose();
        EXPECT_EQ(battle.rewards.experience, 0);
        EXPECT_EQ(battle.rewards.dropKinds, 0);
        EXPECT_TRUE(battle.flow.waitFlags.Has(WaitFlag::KeyPress));
        battle.BattleScaduleLose();
        battle.BattleScaduleLose();
        EXPECT_EQ(battle.flow.nextSceneState, Scene::End);
        EXPECT_EQ(battle.flow.returnMode, mayLose ? 2 : 1);
    }
}

// The buttons are locked exactly while the game cannot take them: over a list, and in the end phases.
TEST_F(OutcomeEscapeTest, TheSystemButtonsLockWhileAListLiesOverThemAndInTheEndPhases) {
    MenuWidget* widget = battle.systemButtons.systemWidget;
    // These two stay the same for all cases, so the four inputs of a case decide the lock.
    battle.commandMenu.menuAllowed = 1;
    battle.flow.sceneState = Scene::Main;
    struct Case {
        bool menuOpen;
        MenuState state;
        bool selecting;
        Phase phase;
        int lock;
    } cases[] = {
        {false, MenuState::SetUp, false, Phase::Main, kLockNone},
        {true, MenuState::Commands, false, Phase::Main, kLockNone},
        {true, MenuState::Skills, false, Phase::Main, kLockPauseOnly},
        {true, MenuState::EquipSecond, false, Phase::Main, kLockPauseOnly},
        {true, MenuState::Items, true, Phase::Main, kLockNone},  // the target window leaves them free
        {false, MenuState::SetUp, false, Phase::Victory, kLockPauseOnly},
        {false, MenuState::SetUp, false, Phase::Escape, kLockPauseOnly},
    };
    // The widget keeps its lock from case to case. The target window case follows two locked ones,
    // so it also shows that an update takes the lock off again.
    for (const Case& c : cases) {
        battle.commandMenu.menuOpen = c.menuOpen ? 1 : 0;
        battle.commandMenu.menuState = c.state;
        battle.targetWindow.targetSelecting = c.selecting ? 1 : 0;
        battle.flow.phase = c.phase;
        battle.UpdateSystemWidget();
        EXPECT_EQ(widget->lockMode, c.lock) << static_cast<int>(c.state) << " " << static_cast<int>(c.phase);
    }
}

TEST_F(OutcomeEscapeTest, TheAutoToggleFollowsItsButtonAndShowsItsLabel) {
    // The cast is unchecked: the item behind SystemButton::Auto has to be a JobsMenuButton.
    auto* toggle = static_cast<JobsMenuButton*>(battle.systemButtons.systemWidget->GetItem(SystemButton::Auto));
    // The toggle is set directly, without a press; a single update must carry it to both
    // autoBattle and the label, in either direction.
    toggle->isToggled = true;
    battle.UpdateSystemWidget();
    EXPECT_EQ(battle.systemButtons.autoBattle, 1);
    EXPECT_TRUE(battle.systemButtons.autoLabel->isVisible);
    toggle->isToggled = false;
    battle.UpdateSystemWidget();
    EXPECT_EQ(battle.systemButtons.autoBattle, 0);
    EXPECT_FALSE(battle.systemButtons.autoLabel->isVisible);
}

}  // namespace
