// The job under the cursor: the member's level and points in it, what it may wear and what it is.

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/parts/JobParts.h"
#include "menu/parts/Window.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/math/Color.h"

namespace menu::parts::job {

namespace {

// The place is the corner that every text offset in drawFront counts from.
constexpr fVector2 kPlace{0, 260}, kSize{640, 76};
constexpr int kLeft = 0x9, kRight = 0xC;
constexpr int kSmallTextSize = 10, kTextSize = 12, kDefaultTextSize = 16;
constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);
constexpr int kSeparator = 3, kLevelLabel = 80, kWearableLabel = 85, kMasteredLabel = 105;
constexpr int kFirstKind = 2, kLastKind = 16;
constexpr int kDescriptionWidth = 470;

}  // namespace

JobInformationWindow::JobInformationWindow(MenuWidget* owner) : MenuPartsBase(owner) {
    // This class has its own int position_, the party index, which hides the base's vector of the
    // same name. The qualified name is needed here and below to reach the place on screen.
    MenuPartsBase::position_ = kPlace;
    basePosition_ = kPlace;
    size_ = kSize;
}

// The frame takes the size and place set in the constructor. If no frame can be made, nothing else
// happens here; drawFront does not use frame_, so the text does not depend on it.
void JobInformationWindow::create(int windowID) {
    if (makeSubPart(frame_, kPartsWindow) == nullptr) return;
    frame_->setSize(size_);
    frame_->setPosition(MenuPartsBase::position_);
    frame_->create(windowID, JobsMenuButton::kTypeFrame, 1);
    frame_->setEnable(false);
}

void JobInformationWindow::release() {
    dropSubPart(frame_);
}

void JobInformationWindow::drawFront(QelGraphics3D* g) {
    GameClass& game = Game();
    // Here position_ is the party index. It is checked against kPartySize before the lookup, so a
    // bad index ends as a null member.
    const MEMBER_STATUS* member =
        position_ >= 0 && position_ < kPartySize ? game.GetPartyMemberData(position_) : nullptr;
    // Job 0, the value before setJobID is called, counts as no job, and a job not yet learned
    // draws nothing.
    if (g == nullptr || member == nullptr || jobID_ <= 0 || jobID_ >= kJobCount || !game.IsLearnJob(jobID_)) return;
    const JOB_DATA* job = game.GetJobData(jobID_);
    if (job == nullptr) return;
    const fVector2 place = MenuPartsBase::position_;
    // Offsets are from the window's corner: with the place at 0, 260, at(157, 6) draws at 157,
    // 266.
    const auto at = [&](float x, float y, const char* text, int anchor) {
        game.DrawString(g, text, static_cast<int>(place.x + x), static_cast<int>(place.y + y), anchor);
    };
    game.SetColor(g, kWhite);
    g->SetFontSize(static_cast<float>(kSmallTextSize));
    at(157, 6, job->name, kLeft);
    const int level = member->jobLevels[jobID_];
    at(272, 6, game.GetSystemMessage(kLevelLabel), kLeft);
    at(309, 6, game._sprintf("%d", level), kLeft);
    // A mastered job shows a label where the others show points held, separator and points needed.
    if (JobManager::isMemberJobMaster(jobID_, *member)) {
        at(323, 6, game.GetSystemMessage(kMasteredLabel), kLeft);
    } else {
        // A level outside the table shows 0 instead of reading past levels.
        const int needed = level >= 0 && level < kJobLevelSteps ? job->levels[level].points : 0;
        // The points held are anchored at 347, where the separator starts, so the two stay
        // together however many digits there are.
        at(347, 6, game._sprintf("%d", member->jobPoints[jobID_]), kRight);
        at(347, 6, game.GetSystemMessage(kSeparator), kLeft);
        at(387, 6, game._sprintf("%d", needed), kRight);
    }
    g->SetFontSize(static_cast<float>(kTextSize));
    at(157, 22, game._sprintf("%s:", game.GetSystemMessage(kWearableLabel)), kLeft);
    int n = 0;
    // n counts only the icons drawn, so skipped kinds leave no gap: if only kinds 2 and 5 pass,
    // they stand at x offsets 240 and 256.
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        const int icon = GameClass::itemEquipTypeIconTable[kind];
        if (icon < 0 || !ItemManager::isEquipType(kind, jobID_)) continue;
        game.DrawIcon(g, icon, place.x + 240.0f + 16.0f * static_cast<float>(n), place.y + 20.0f, kLeft, 0, 255,
                      kWhiteTint);
        ++n;
    }
    game.DrawStringMultiLine(g, job->description, static_cast<int>(place.x + 157), static_cast<int>(place.y + 40),
                             kLeft, kDescriptionWidth);
    // Puts the default size back for whatever draws next. The early returns come before the first
    // font change, so no path leaves a smaller size set.
    g->SetFontSize(static_cast<float>(kDefaultTextSize));
}

}  // namespace menu::parts::job
