// The ability screen's member header: name, job with level and points, learned abilities and wearable kinds.

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/parts/AbilityParts.h"
#include "menu/parts/PlayerImage.h"
#include "menu/parts/PlayerStatusText.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/math/Color.h"

namespace menu::parts::ability {

namespace {

constexpr int kLeft = 0x9, kRight = 0xC;
constexpr int kSmallTextSize = 10, kTextSize = 12, kDefaultTextSize = 16;
constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);
constexpr int kLearnedLabel = 572, kWearableLabel = 85;
// Both ends are included, so the icon table is read at indexes 2 to 16.
constexpr int kFirstKind = 2, kLastKind = 16;

}  // namespace

// Works on a local copy of the member's status that getStatus fills on each draw, so no values are
// kept between draws. If it reports 0, nothing is drawn and the graphics state is left untouched.
void PlayerInformationWindow::drawBack(QelGraphics3D* g) {
    MEMBER_STATUS member;
    if (g == nullptr || getStatus(member, member_, kRunningGame) == 0) return;
    GameClass& game = Game();
    // Takes offsets from the window's position, so the whole header moves with it. Right-aligned
    // texts end at the given x.
    const auto at = [&](float x, float y, const char* text, int anchor) {
        game.DrawString(g, text, static_cast<int>(position_.x + x), static_cast<int>(position_.y + y), anchor);
    };
    game.SetColor(g, kWhite);
    g->SetFontSize(static_cast<float>(kSmallTextSize));
    game.DrawIcon(g, kJobIcon, position_.x + 232, position_.y + 24, kLeft, 0, 255, kWhiteTint);
    g->SetFontSize(static_cast<float>(kTextSize));
    at(237, 7, game.GetMemberName(member), kLeft);
    at(237, 39, game.GetSystemMessage(kLearnedLabel), kLeft);
    at(465, 39, game._sprintf("%d", AbilityManager::getLearningAbilityNum(member_)), kRight);
    at(237, 55, game.GetSystemMessage(kWearableLabel), kLeft);
    // Counts the icons drawn, not the kinds tested, so the row has no gaps: if only kinds 3 and 7
    // pass, they stand at offsets 320 and 336.
    int n = 0;
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        const int icon = GameClass::itemEquipTypeIconTable[kind];
        if (icon < 0 || !ItemManager::isEquipType(kind, member.job)) continue;
        game.DrawIcon(g, icon, position_.x + 320 + 16.0f * static_cast<float>(n), position_.y + 53, kLeft, 0, 255,
                      kWhiteTint);
        ++n;
    }
    // The job is checked against kJobCount before it indexes the job data, levels and points. A
    // job out of range drops only this line of the header.
    if (const JOB_DATA* job = member.job >= 0 && member.job < kJobCount ? game.GetJobData(member.job) : nullptr) {
        const int level = member.jobLevels[member.job];
        at(237, 27, job->name, kLeft);
        at(352, 27, game.GetSystemMessage(kLevelLabel), kLeft);
        at(389, 27, game._sprintf("%d", level), kRight);
        // A mastered job shows the label in place of the points earned and needed.
        if (JobManager::isMemberJobMaster(member.job, member)) {
            at(413, 27, game.GetSystemMessage(kMasteredLabel), kLeft);
        } else {
            // The level is itself the index of the step: level 3 reads levels[3].points. A level
            // outside the table shows 0 as the points needed.
            const int needed = level >= 0 && level < kJobLevelSteps ? job->levels[level].points : 0;
            // The points earned end at 437, where the separator begins, and the points needed end
            // at 467, so both numbers grow to the left.
            at(437, 27, game._sprintf("%d", member.jobPoints[member.job]), kRight);
            at(437, 27, game.GetSystemMessage(kSeparator), kLeft);
            at(467, 27, game._sprintf("%d", needed), kRight);
        }
    }
    g->SetFontSize(static_cast<float>(kDefaultTextSize));
    drawConditionIcon(g, &member, static_cast<int>(position_.x + 465), static_cast<int>(position_.y + 7));
}

}  // namespace menu::parts::ability
