// The party screens' flows played from the town's field through the exports: each flow once by touch and once by
// the pad alone (the host's back key opens the menu, as the field's menu button does).

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "game/scenes/MainMode.h"
#include "game/services/Managers.h"
#include "menu/MenuMain.h"
#include "menu/parts/StatusParts.h"
#include "tests/scenarios/MenuRun.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace {

using namespace menu;

constexpr float kBackX = 596, kBackY = 364;
// The main menu's commands: two columns of 128 x 48 from 380, 8, rows 52 apart.
constexpr float CommandX(int id) {
    return (id - MenuMain::kCommandJob) % 2 == 0 ? 444.0f : 572.0f;
}
constexpr float CommandY(int id) {
    return 32.0f + 52.0f * static_cast<float>((id - MenuMain::kCommandJob) / 2);
}
// The member picker's name list: rows of 58 from 32.
constexpr float kPickerX = 504;
constexpr float PickerY(int position) {
    return 61.0f + 58.0f * static_cast<float>(position);
}

constexpr int kJobs[] = {1, 2, 3, 26};          // learned before the menu opens; the first is everyone's at the start
constexpr int kAbilities[] = {5, 6, 20};        // learned by the first member
constexpr int kSecondJob = 2;                   // one free ability slot (slot 2) beside the fixed command
constexpr int kDagger = 10;                     // a weaker weapon than the one the new job's re-equip chooses
constexpr float kJobX = 102 + 87, kJobY = 142;  // the second learned job's model in the job list

class MenuFlowsPlay : public ::testing::TestWithParam<bool> {
protected:
    bool ByPad() const { return GetParam(); }
    std::string Shot(const char* name) const { return std::string(name) + (GetParam() ? "-pad" : "-touch"); }

    bool Settled() {
        return m.mode() == static_cast<int>(MainMode::Field) && m.game().field.mapValues.loaded &&
               !m.game().IsWipeActive();
    }

    // New Game from the title, then the map's name put away; `prepare` sets up the party as earlier play would
    // have left it.
    void NewGame() {
        ASSERT_TRUE(m.AtTitle());
        m.TapAt(320, 192);
        for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
        ASSERT_TRUE(m.Until([this] { return Settled(); }, 600)) << "mode " << m.mode();
        m.Key(MenuRun::kDown);
        ASSERT_TRUE(m.Until([this] { return m.game().field.mapNameWindow.shown == 0; }, 60));
        m.Updates(60);
    }

    void OpenMainMenu() {
        if (ByPad()) {
            m.run().Host().PressBack();
        } else {
            m.TapAt(604, 25);
        }
        ASSERT_TRUE(m.Until([this] { return m.screen() == kMenuMain; }, 60));
        m.Updates(10);
    }

    // A main menu command: by touch a tap; by pad the cursor walked there and confirmed.
    void Command(int id) {
        if (ByPad()) {
            for (int i = 0; i < 12 && MenuMain::selectID_ != id; ++i) {
                const int row = (MenuMain::selectID_ - MenuMain::kCommandJob) / 2,
                          want = (id - MenuMain::kCommandJob) / 2;
                const int column = (MenuMain::selectID_ - MenuMain::kCommandJob) % 2,
                          wantColumn = (id - MenuMain::kCommandJob) % 2;
                m.Key(row < want            ? MenuRun::kDown
                      : row > want          ? MenuRun::kUp
                      : column < wantColumn ? MenuRun::kRight
                                            : MenuRun::kLeft);
            }
            ASSERT_EQ(MenuMain::selectID_, id);
            m.Key(MenuRun::kConfirm);
        } else {
            m.TapAt(CommandX(id), CommandY(id));
        }
        m.Updates(20);
    }

    // The member picker's choice of position 0.
    void PickFirstMember() {
        if (ByPad()) {
            m.Key(MenuRun::kConfirm);
        } else {
            m.TapAt(kPickerX, PickerY(0));
            if (m.screen() == kMenuJob || m.screen() == kMenuAbility || m.screen() == kMenuEquip ||
                m.screen() == kMenuMagicSkill || m.screen() == kMenuStatus)
                m.TapAt(kPickerX, PickerY(0));
        }
        m.Updates(20);
    }

    void Back() {
        if (ByPad()) {
            m.Key(MenuRun::kCancel);
        } else {
            m.TapAt(kBackX, kBackY);
        }
        m.Updates(20);
    }

    // Answers yes to the open question: the cursor starts on no.
    void AnswerYes() {
        ASSERT_TRUE(m.Until([this] { return m.DialogOpen(); }));
        m.Key(MenuRun::kLeft);
        if (ByPad()) {
            m.Key(MenuRun::kConfirm);
        } else {
            m.Key(MenuRun::kConfirm);
        }
        m.Updates(10);
    }

    MEMBER_STATUS& First() { return *m.game().GetPartyMemberData(0); }

    MenuRun m;
};

TEST_P(MenuFlowsPlay, JobThenAbilityThenEquipmentInOneGo) {
    NewGame();
    for (const int job : kJobs) m.game().LearnJob(job);
    for (const int ability : kAbilities) m.game().LearnAbility(m.game().GetPartyMemberID(0), ability);
    m.game().AddItem(kDagger, 1);
    OpenMainMenu();
    EXPECT_EQ(MenuMain::selectID_, MenuMain::kCommandJob) << "with two jobs learned the cursor starts on Job";
    Command(MenuMain::kCommandJob);
    ASSERT_EQ(m.screen(), kMenuJob);
    PickFirstMember();
    ASSERT_EQ(m.screen(), kMenuJobSelect);
    m.Screenshot(Shot("flow-job").c_str());
    if (ByPad()) {
        m.Key(MenuRun::kRight);
        m.Key(MenuRun::kConfirm);
    } else {
        m.TapAt(kJobX, kJobY);
        m.TapAt(kJobX, kJobY);
    }
    AnswerYes();
    ASSERT_EQ(m.screen(), kMenuAbilitySelect);
    EXPECT_EQ(First().job, kSecondJob);
    EXPECT_TRUE(MenuSystem::isJobChange());
    ASSERT_TRUE(m.Until([this] { return m.DialogOpen(); }));
    ASSERT_TRUE(m.Answer(MenuRun::kConfirm));
    m.Screenshot(Shot("flow-ability").c_str());
    // The free slot opens the list; the first ability after the empty choice goes in.
    const int first = m.game().abilityList.entries[0];
    if (ByPad()) {
        m.Key(MenuRun::kConfirm);
        m.Key(MenuRun::kRight);
        m.Key(MenuRun::kConfirm);
    } else {
        m.TapAt(110, 245);
        m.TapAt(510, 126);
        m.TapAt(510, 126);
    }
    EXPECT_EQ(First().abilitySlots[2], first);
    Back();
    ASSERT_EQ(m.screen(), kMenuEquipSelect) << "the job change goes on to the equipment";
    ASSERT_TRUE(m.Until([this] { return m.DialogOpen(); }));
    ASSERT_TRUE(m.Answer(MenuRun::kConfirm));
    m.Screenshot(Shot("flow-equip").c_str());
    // The first hand, then the first candidate after the empty choice.
    if (ByPad()) {
        // Confirming the slot takes the cursor into its candidates.
        for (const int key : {MenuRun::kConfirm, MenuRun::kDown, MenuRun::kConfirm}) m.Key(key);
    } else {
        m.TapAt(200, 124);
        m.TapAt(480, 164);
        m.TapAt(480, 164);
    }
    EXPECT_EQ(First().equipment[0], kDagger);
    Back();
    EXPECT_EQ(m.screen(), kMenuMain);
    EXPECT_FALSE(MenuSystem::isJobChange());
}

std::string ByWhat(const ::testing::TestParamInfo<bool>& param) {
    return param.param ? "Pad" : "Touch";
}
INSTANTIATE_TEST_SUITE_P(ByTouchAndByPad, MenuFlowsPlay, ::testing::Bool(), ByWhat);

}  // namespace
