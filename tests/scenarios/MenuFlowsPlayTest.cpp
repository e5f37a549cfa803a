// The party screens' flows played from the town's field through the exports: each flow once by touch and once by
// the pad alone (the host's back key opens the menu, as the field's menu button does).

#include <gtest/gtest.h>

#include <algorithm>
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

// A new game on the town's field, played by touch or by the pad.
class MenuFlows : public ::testing::Test {
protected:
    bool ByPad() const { return byPad_; }
    std::string Shot(const char* name) const { return std::string(name) + (byPad_ ? "-pad" : "-touch"); }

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

    // The member picker's choice of position 0: the pad confirms the row under its cursor; a tap selects the row,
    // and a second tap confirms it unless the first already led on.
    void PickFirstMember() {
        const int picker = m.screen();
        if (ByPad()) {
            m.Key(MenuRun::kConfirm);
        } else {
            m.TapAt(kPickerX, PickerY(0));
            if (m.screen() == picker) m.TapAt(kPickerX, PickerY(0));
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

    // Answers yes to the open question: by pad the cursor goes from no to yes; a touch taps yes.
    void AnswerYes() {
        ASSERT_TRUE(m.Until([this] { return m.DialogOpen(); }));
        if (ByPad()) {
            m.Key(MenuRun::kLeft);
            m.Key(MenuRun::kConfirm);
        } else {
            m.TapAt(436, 240);
        }
        m.Updates(10);
    }

    MEMBER_STATUS& First() { return *m.game().GetPartyMemberData(0); }

    MenuRun m;
    bool byPad_ = false;
};

class MenuFlowsPlay : public MenuFlows, public ::testing::WithParamInterface<bool> {
protected:
    MenuFlowsPlay() { byPad_ = GetParam(); }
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

// Strongest and remove-all in the equipment screen; browsing a slot's candidates, with the header's before and
// after, and leaving without a choice keeps the member's record byte for byte.
TEST_P(MenuFlowsPlay, StrongestRemoveAllAndLookingChangesNothing) {
    NewGame();
    m.game().AddItem(kDagger, 1);
    OpenMainMenu();
    Command(MenuMain::kCommandEquip);
    PickFirstMember();
    ASSERT_EQ(m.screen(), kMenuEquipSelect);
    const auto record = [this] {
        std::array<uint8_t, sizeof(MEMBER_STATUS)> bytes{};
        std::memcpy(bytes.data(), &First(), sizeof(MEMBER_STATUS));
        return bytes;
    };
    First().hp = 1;  // a hurt member: a tried item that lowers a maximum must not clamp what is left
    const auto before = record();
    if (ByPad()) {
        for (const int key : {MenuRun::kConfirm, MenuRun::kDown, MenuRun::kUp, MenuRun::kDown}) m.Key(key);
    } else {
        m.TapAt(200, 124);
        m.TapAt(480, 164);  // selects the knife: the header shows its after values
        m.run().Touch(0, 0, 480, 124);
        m.Updates(4);
        m.run().Touch(1, 0, 480, 168);
        m.Updates(4);
        m.run().Touch(2, 0, 480, 168);
        m.Updates(2);
    }
    m.Screenshot(Shot("flow-equip-looking").c_str());
    Back();  // from the candidates to the slots
    ASSERT_EQ(m.screen(), kMenuEquipSelect);
    EXPECT_TRUE(record() == before) << "looking changed the member";

    const int worn[] = {First().equipment[0], First().equipment[2], First().equipment[3]};
    if (ByPad()) {
        // The grid key leads to the buttons: sort, strongest, remove all.
        for (const int key : {MenuRun::kGridNext, MenuRun::kRight, MenuRun::kRight, MenuRun::kConfirm}) m.Key(key);
    } else {
        m.TapAt(401, 364);
    }
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(First().equipment[slot], 0) << slot;
    if (ByPad()) {
        for (const int key : {MenuRun::kLeft, MenuRun::kConfirm}) m.Key(key);
    } else {
        m.TapAt(239, 364);
    }
    EXPECT_EQ(First().equipment[0], worn[0]) << "the strongest weapon, not the knife";
    EXPECT_EQ(First().equipment[2], worn[1]);
    EXPECT_EQ(First().equipment[3], worn[2]);
    Back();
    EXPECT_EQ(m.screen(), kMenuMain);
}

// A heal cast from the magic screen on one member, then on the whole party.
TEST_P(MenuFlowsPlay, AHealIsCastOnOneAndOnAll) {
    constexpr int kMend = 1, kMendAll = 2, kHealingRow = 4;
    NewGame();
    // Brann leads, with Teo and Maelis behind: his magic covers both spells.
    for (int k = 0; k < 3; ++k) m.game().state.party[k] = (k + 2) % 3;
    MEMBER_STATUS& caster = First();
    for (const int spell : {kMend, kMendAll}) {
        m.game().LearnMagicGlobal(spell);
        m.game().LearnMagic(caster.id, spell);
    }
    caster.magicLevelMasks[1] |= 3;
    m.game().SetMemberMgcLearnParam(caster);
    caster.mp = caster.Total(MemberTotal::MaxMp);
    ASSERT_GE(caster.mp, 3 + 8) << "one of each";
    for (int k = 0; k < 4; ++k) {
        if (MEMBER_STATUS* member = m.game().GetPartyMemberData(k)) member->hp = 1;
    }
    OpenMainMenu();
    Command(MenuMain::kCommandMagic);
    PickFirstMember();
    ASSERT_EQ(m.screen(), kMenuMagicCategorySelect);
    if (ByPad()) {
        for (int i = 0; i < kHealingRow; ++i) m.Key(MenuRun::kDown);
        m.Key(MenuRun::kConfirm);
    } else {
        m.run().Drag(520, 250, 520, 120, 10);  // the healing row into view
        m.Updates(20);
        auto* list = static_cast<JobsMenuListControl*>(m.Find(kItemList, 69));
        ASSERT_NE(list, nullptr);
        const float y = 104 + list->scroll.y + 44 * kHealingRow + 22;
        m.TapAt(520, y);
        m.TapAt(520, y);
    }
    ASSERT_EQ(m.screen(), kMenuMagicSkillSelect);
    if (ByPad()) {
        m.Key(MenuRun::kConfirm);
    } else {
        m.TapAt(100, 127);
        m.TapAt(100, 127);
    }
    ASSERT_EQ(m.screen(), kMenuMagicUse);
    m.Screenshot(Shot("flow-magic-target").c_str());
    MEMBER_STATUS* second = m.game().GetPartyMemberData(1);
    ASSERT_NE(second, nullptr);
    if (ByPad()) {
        m.Key(MenuRun::kDown);
        m.Key(MenuRun::kConfirm);
    } else {
        m.TapAt(400, 90 + 61 + 30);
        m.TapAt(400, 90 + 61 + 30);
    }
    EXPECT_GT(second->hp, 1) << "the second member is healed";
    EXPECT_EQ(caster.hp, 1);
    EXPECT_EQ(caster.mp, caster.Total(MemberTotal::MaxMp) - 3);
    Back();
    ASSERT_EQ(m.screen(), kMenuMagicSkillSelect);
    const int mp = caster.mp;
    if (ByPad()) {
        m.Key(MenuRun::kRight);
        m.Key(MenuRun::kConfirm);
        ASSERT_EQ(m.screen(), kMenuMagicUse);
        m.Key(MenuRun::kLeft);  // the whole-party button
        m.Key(MenuRun::kConfirm);
        m.Key(MenuRun::kConfirm);
    } else {
        m.TapAt(306, 127);
        m.TapAt(306, 127);
        ASSERT_EQ(m.screen(), kMenuMagicUse);
        m.TapAt(75, 214);
        m.TapAt(75, 214);
    }
    EXPECT_LT(caster.mp, mp);
    EXPECT_GT(caster.hp, 1) << "the whole party, the caster too";
}

// An item used on a member, the bag sorted, an item discarded after the question.
TEST_P(MenuFlowsPlay, AnItemIsUsedTheBagSortedAndAnItemDiscarded) {
    constexpr int kPotion = 1, kTrinket = 51;
    NewGame();
    m.game().AddItem(kTrinket, 2);
    m.game().AddItem(kPotion, 3);
    First().hp = 1;
    const int potions = ItemManager::getItemNum(kPotion);
    OpenMainMenu();
    Command(MenuMain::kCommandItem);
    ASSERT_EQ(m.screen(), kMenuItem);
    m.Screenshot(Shot("flow-items").c_str());
    // Sorting first puts the potions on the first row.
    if (ByPad()) {
        m.Key(MenuRun::kGridNext);
        m.Key(MenuRun::kConfirm);
    } else {
        m.TapAt(83, 364);
    }
    EXPECT_EQ(m.game().state.bag.order[0], kPotion);
    if (ByPad()) {
        m.Key(MenuRun::kGridNext);
        m.Key(MenuRun::kConfirm);
    } else {
        m.TapAt(151, 96);
        m.TapAt(151, 96);
    }
    ASSERT_EQ(m.screen(), kMenuItemUse);
    if (ByPad()) {
        m.Key(MenuRun::kConfirm);
    } else {
        m.TapAt(400, 120);
        m.TapAt(400, 120);
    }
    EXPECT_GT(First().hp, 1);
    EXPECT_EQ(ItemManager::getItemNum(kPotion), potions - 1);
    Back();
    ASSERT_EQ(m.screen(), kMenuItem);
    int trinketRow = 0;
    while (m.game().state.bag.order[trinketRow] != kTrinket) ++trinketRow;
    if (ByPad()) {
        m.Key(0x100);  // the next tab: discard
        for (int i = 0; i < trinketRow % 2; ++i) m.Key(MenuRun::kRight);
        for (int i = 0; i < trinketRow / 2; ++i) m.Key(MenuRun::kDown);
        m.Key(MenuRun::kConfirm);
    } else {
        m.TapAt(352 + 96 + 48, 16);
        const float x = -2.0f + 306.0f * static_cast<float>(trinketRow % 2) + 153.0f;
        const float y = 96.0f + 36.0f * static_cast<float>(trinketRow / 2);
        m.TapAt(x, y);
        m.TapAt(x, y);
    }
    AnswerYes();
    EXPECT_EQ(ItemManager::getItemNum(kTrinket), 1);
    EXPECT_EQ(m.screen(), kMenuItem);
}

// The main menu's figures are loaded. The status page of a new game's member lists its commands; one back goes to the
// main menu, a second closes the menu. The member header is swiped to the next member (by pad the next arrow is the tab
// key's neighbour: the pad's tab keys change the member instead).
TEST_P(MenuFlowsPlay, StatusShowsCommandsAndTheHeaderSwipesMembers) {
    constexpr int kFirstFigureSlot = 13, kFreeSlot = 88, kMissingImage = 250;
    NewGame();
    for (int k = 1; k < 3; ++k) m.game().state.party[k] = k;
    OpenMainMenu();
    // The party's figures were made: their slots keep the models' keys, not the mark of a failed load. An image
    // that is not there is reported as not loaded.
    EXPECT_NE(m.game().jobModelCache[kFirstFigureSlot], -1);
    EXPECT_FALSE(m.game().LoadCharaImage(kFreeSlot, kMissingImage, 0, false, false));
    Command(MenuMain::kCommandStatus);
    PickFirstMember();
    ASSERT_EQ(m.screen(), kMenuStatusParameter);
    m.Updates(4);
    m.Screenshot(Shot("flow-status").c_str());
    const auto* commands = static_cast<JobsMenuListControl*>(m.Find(kItemList, 17));
    ASSERT_NE(commands, nullptr);
    constexpr int kAttackCommand = 1;  // what the fight ability, in effect for everyone, grants
    EXPECT_TRUE(commands->items[0].isEnable && commands->items[0].message != nullptr &&
                commands->items[0].message[0] != 0)
        << "the member's first command is listed";
    EXPECT_EQ(commands->items[0].value, kAttackCommand);
    if (ByPad()) {
        m.Key(0x100);  // the next tab
    } else {
        m.run().Touch(0, 0, 400, 70);
        m.Updates(2);
        for (int i = 1; i <= 5; ++i) {
            m.run().Touch(1, 0, 400.0f - 40.0f * static_cast<float>(i), 70);
            m.Updates(1);
        }
        m.run().Touch(2, 0, 200, 70);
        m.Updates(40);  // out to the left, then the next member in from the right
    }
    EXPECT_EQ(m.menus().selectMember_, 1);
    m.Screenshot(Shot("flow-status-swiped").c_str());
    Back();
    EXPECT_EQ(m.screen(), kMenuMain);
    Back();
    EXPECT_TRUE(m.Until([this] { return !m.menus().IsOpen(); }, 30)) << "the main menu's back closes the menu";
}

// Holding a bag row for a second picks its item up; letting go over another row moves it there. The pad has no
// hold: it moves items only by the sort button.
TEST_F(MenuFlows, HoldingABagRowMovesItsItem) {
    constexpr int kPotion = 1, kTrinket = 51;
    NewGame();
    ItemBag& bag = m.game().state.bag;
    std::fill(std::begin(bag.order), std::end(bag.order), 0);
    std::fill(std::begin(bag.counts), std::end(bag.counts), 0);
    m.game().AddItem(kPotion, 2);
    m.game().AddItem(kTrinket, 1);
    ASSERT_EQ(bag.order[0], kPotion);
    OpenMainMenu();
    Command(MenuMain::kCommandItem);
    ASSERT_EQ(m.screen(), kMenuItem);
    m.run().Touch(0, 0, 151, 96);
    m.Updates(35);
    m.Screenshot("flow-items-holding");
    m.run().Touch(1, 0, 171, 116);
    m.Updates(1);
    m.run().Touch(1, 0, 151, 168);  // the third row, below the first
    m.Updates(2);
    m.run().Touch(2, 0, 151, 168);
    m.Updates(4);
    EXPECT_EQ(bag.order[4], kPotion);
    EXPECT_EQ(bag.order[0], 0);
    EXPECT_EQ(bag.order[1], kTrinket);
}

std::string ByWhat(const ::testing::TestParamInfo<bool>& param) {
    return param.param ? "Pad" : "Touch";
}
INSTANTIATE_TEST_SUITE_P(ByTouchAndByPad, MenuFlowsPlay, ::testing::Bool(), ByWhat);

}  // namespace
