// The status pages' member header: the whole member sheet beside the figure.

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/parts/PlayerImage.h"
#include "menu/parts/PlayerStatusText.h"
#include "menu/parts/StatusParts.h"
#include "qelFramework/graphics/Graphics3D.h"

namespace menu::parts::status {

namespace {

constexpr int kLeft = 0x9, kRight = 0xC;
constexpr int kTextSize = 12, kDefaultTextSize = 16;
constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);
constexpr int kExperienceLabel = 88, kNextLabel = 89, kLearnedLabel = 572, kLevelCapMessage = 119;
constexpr int kLastLevelWithNext = 97;  // stored levels above it have no next level to show
constexpr float kLabelX = 401, kValueX = 583;

// Besides going to drawMemberStatus, this layout supplies conditionRight for the condition icon
// that drawBack places itself.
constexpr StatusTextLayout kSheetLayout{{137, 6},  {137, 54}, {181, 54}, {237, 40}, {237, 54}, {305, 40},
                                        364,       {305, 54}, 365,       {129, 24}, {137, 27}, {252, 27},
                                        {297, 27}, {327, 27}, 367,       {303, 27}, {365, 7},  false};

}  // namespace

int PlayerInformationWindow::create(const PlayerInformationWindowCreateParam& param) {
    const int made = parts::PlayerInformationWindow::create(param);
    // A result of 0 means the header was not made, so the ability list is left alone. The result
    // goes back to the caller unchanged.
    if (made != 0) AbilityManager::createAbilityList(param.position);
    return made;
}

void PlayerInformationWindow::setup() {
    imageOffset_ = {104, 40};
}

void PlayerInformationWindow::drawBack(QelGraphics3D* g) {
    MEMBER_STATUS member;
    // member is a local record filled by getStatus, and a result of 0 means there is nothing to
    // show. The null test on g comes first and covers the direct g calls below.
    if (g == nullptr || getStatus(member, member_, kRunningGame) == 0) return;
    GameClass& game = Game();
    drawMemberStatus(g, member, position_, kSheetLayout);
    // Offsets are relative to the header and are cut to whole pixels after the addition. With the
    // header at 10, 20, the label offset 401, 27 lands at 411, 47.
    const auto at = [&](float x, float y, const char* text, int anchor) {
        game.DrawString(g, text, static_cast<int>(position_.x + x), static_cast<int>(position_.y + y), anchor);
    };
    g->SetFontSize(static_cast<float>(kTextSize));
    game.SetColor(g, kWhite);
    at(kLabelX, 27, game.GetSystemMessage(kExperienceLabel), kLeft);
    at(kLabelX, 40, game.GetSystemMessage(kNextLabel), kLeft);
    at(kLabelX, 54, game.GetSystemMessage(kLearnedLabel), kLeft);
    at(kValueX, 27, game._sprintf("%d", member.experience), kRight);
    // Level 97 still looks up the entry for 98. From 98 on the cap message takes the number's
    // place, so the table isn't asked for a level beyond that.
    if (member.level > kLastLevelWithNext) {
        at(kValueX, 40, game.GetSystemMessage(kLevelCapMessage), kRight);
    } else {
        // Shows what is still missing, not the threshold: with a threshold of 500 and 420
        // experience it prints 80.
        at(kValueX, 40, game._sprintf("%d", game.GetLvParam(member.level + 1, 3) - member.experience), kRight);
    }
    at(kValueX, 54, game._sprintf("%d", AbilityManager::getLearningAbilityNum(member_)), kRight);
    // Puts back the default size so that text drawn later doesn't inherit the small one.
    g->SetFontSize(static_cast<float>(kDefaultTextSize));
    drawConditionIcon(g, &member, static_cast<int>(position_.x + kSheetLayout.conditionRight.x),
                      static_cast<int>(position_.y + kSheetLayout.conditionRight.y));
}

}  // namespace menu::parts::status
