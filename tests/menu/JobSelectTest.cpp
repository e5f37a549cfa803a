#include "game/services/Managers.h"
#include "menu/MenuAbilitySelect.h"
#include "menu/MenuJobSelect.h"
#include "menu/MenuUtil.h"
#include "menu/parts/JobParts.h"
#include "qelFramework/graphics/Texture.h"
#include "tests/menu/PartyScreenFixture.h"
#include "ui/MenuWidget.h"

namespace {

using menu::MenuSystem;

// Learned jobs 1, 2, 3 and 26 fill the first row of six, centred in the list.
constexpr float kFirstJobX = 102, kJobStep = 87, kJobY = 142;

class JobScreen : public PartyScreenFixture {
protected:
    void TapJob(int row) { TapAt(kFirstJobX + kJobStep * static_cast<float>(row), kJobY); }
    void AnswerYes() {
        ASSERT_TRUE(WaitForDialog());
        run_.Press(kPadLeft, 4);
        Updates(1);
        Acknowledge();
    }
};

// A tap picks a job, a second confirms; yes changes it, empties the hands into the bag and goes on to the abilities
// in the job-change flow, whose notice follows.
TEST_F(JobScreen, ConfirmedJobChangesAndTheFlowGoesOnToTheAbilities) {
    Open(menu::kMenuJobSelect);
    ASSERT_EQ(screen(), menu::kMenuJobSelect);
    Shot("job-select");
    const int weapon = Member(0).equipment[0];
    ASSERT_NE(weapon, 0);
    const int inBag = ItemManager::getItemNum(weapon);
    TapJob(1);
    EXPECT_FALSE(game().IsDialogExec()) << "the first tap only picks";
    TapJob(1);
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(DialogText(), SystemMessage(menu::MenuJobSelect::kMessageConfirm));
    AnswerYes();
    Updates(2);
    EXPECT_EQ(screen(), menu::kMenuAbilitySelect);
    EXPECT_TRUE(MenuSystem::isJobChange());
    EXPECT_EQ(Member(0).job, 2);
    EXPECT_EQ(Member(0).equipment[0], 0);
    EXPECT_EQ(ItemManager::getItemNum(weapon), inBag + 1);
    ASSERT_TRUE(WaitForDialog()) << "the ability screen opens with its notice";
    EXPECT_EQ(DialogText(), SystemMessage(menu::MenuAbilitySelect::kMessageJobChangeNotice));
}

// The header, the party buttons and every job row show a picture: each member's figure and each job's model is made
// into its texture slot.
TEST_F(JobScreen, EveryFigureAndJobModelHasItsPicture) {
    Open(menu::kMenuJobSelect);
    ASSERT_EQ(screen(), menu::kMenuJobSelect);
    for (int p = 0; p < 3; ++p) {
        const QelTexture* figure = GetTexture(p + menu::kMemberFigureTextureSlot);
        ASSERT_NE(figure, nullptr);
        EXPECT_TRUE(figure->HasName()) << "member figure " << p;
    }
    for (int row = 0; row < 4; ++row) {
        const QelTexture* model = GetTexture(menu::parts::job::JobSelectList::kFirstModelTextureSlot + row);
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->HasName()) << "job row " << row;
    }
}

// No keeps member, job and screen; a job whose cast-off the bag cannot take is refused with a message.
TEST_F(JobScreen, NoChangesNothingAndAFullBagRefusesTheChange) {
    Open(menu::kMenuJobSelect);
    TapJob(2);
    TapJob(2);
    ASSERT_TRUE(WaitForDialog());
    Acknowledge();  // the cursor starts on no
    Updates(2);
    EXPECT_EQ(screen(), menu::kMenuJobSelect);
    EXPECT_EQ(Member(0).job, 1);
    EXPECT_FALSE(MenuSystem::isJobChange());

    game().state.bag.counts[Member(0).equipment[0]] = 99;
    ASSERT_FALSE(game().IsEquipAllCastOff(Member(0).id)) << "a hundred of the weapon are held";
    TapJob(2);
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(DialogText(), SystemMessage(menu::MenuJobSelect::kMessageCastOffRefused));
    Acknowledge();
    EXPECT_EQ(screen(), menu::kMenuJobSelect);
    EXPECT_EQ(Member(0).job, 1);
}

// By keys: the cursor moves along the jobs and confirm asks; the party buttons change the member shown.
TEST_F(JobScreen, PadConfirmAsksAndPartyButtonsChangeTheMember) {
    constexpr int kPadRight = 0x10;
    Open(menu::kMenuJobSelect);
    run_.Press(kPadRight, 2);
    Updates(2);
    for (int i = 0; i < 3 && !game().IsDialogExec(); ++i) {
        run_.Press(kPadConfirm, 4);
        Updates(3);
    }
    ASSERT_TRUE(WaitForDialog());
    Acknowledge();
    Updates(2);
    EXPECT_EQ(screen(), menu::kMenuJobSelect);
    TapPartyButton(2);
    EXPECT_EQ(menus().selectMember_, 2);
    TapPartyButton(3);
    EXPECT_EQ(menus().selectMember_, 2);
}

}  // namespace
