// The learned jobs as models of one member wearing them.

#include <algorithm>

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/parts/JobParts.h"
#include "ui/JobsMenuJobListControl.h"
#include "ui/JobsMenuScrollBar.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetMath.h"

namespace menu::parts::job {

namespace {

constexpr fVector2 kListPlace{-3, 104}, kListSize{646, 158}, kCellSize{87, 77};
constexpr int kBarX = 607, kBarY = 108, kBarW = 32, kBarH = 150;
constexpr int kStillAnimation = 0;

}  // namespace

// The list comes first because the bar is built from the list's scroll extent.
JobsMenuJobListControl* JobSelectList::create(int listID) {
    if (owner_ == nullptr) return nullptr;
    createList(listID);
    createScrollBar();
    return list_;
}

void JobSelectList::createList(int listID) {
    if (owner_ == nullptr) return;
    const int jobs = JobManager::getLearningJobNum();
    // Two rows are kept even when the learned jobs would fill fewer.
    const int rows = std::max(kMinRows, JobsMenuJobListControl::CalcRowCount(jobs, kRowJobsEven, kRowJobsOdd));
    // A repeated create reuses the list and sets its fields afresh.
    if (list_ == nullptr) list_ = new JobsMenuJobListControl;
    list_->Initialize();
    list_->Create(jobs);
    list_->id = listID;
    list_->tapMode = kTapSelectThenConfirm;
    list_->rowWidth[0] = kRowJobsEven;
    list_->rowWidth[1] = kRowJobsOdd;
    list_->rowCount = rows;
    // Rows alternate between two widths, and the column count takes the wider one.
    list_->columnCount = kRowJobsOdd;
    list_->position = kListPlace;
    list_->size = kListSize;
    list_->innerWidth = kListSize.x;
    list_->cellSize = kCellSize;
    position_ = kListPlace;
    size_ = kListSize;
    intarray learned = JobManager::getLearningJobs();
    for (int k = 0; k < list_->itemCount; ++k) {
        // An entry with no job behind it, or a missing array, gets 0 instead of reading past the
        // data.
        list_->items[k].value = learned.data != nullptr && k < learned.length ? learned.data[k] : 0;
    }
    // The ids have been copied into the entries by now, so the array can go.
    learned.free();
    // After a repeated create the widget already holds the list, and it must not be added a second
    // time.
    if (!owner_->items.Contains(list_)) owner_->AddItem(list_);
}

void JobSelectList::createScrollBar() {
    if (owner_ == nullptr || list_ == nullptr) return;
    if (scrollBar_ == nullptr) {
        const int view = TruncToInt(kListSize.y);
        // The scroll limit is subtracted, so a limit of -77 would give a content height of 158 +
        // 77 = 235.
        const int content = view - TruncToInt(list_->CalcScrollMax().y);
        scrollBar_ = new JobsMenuScrollBar(list_, content, view, kBarX, kBarY, kBarW, kBarH);
    }
    if (!owner_->items.Contains(scrollBar_)) owner_->AddItem(scrollBar_);
    scrollBar_->Update();
}

// Needs the entries from create, since it reads each job from entry.value. Without a list or a
// member it does nothing.
void JobSelectList::loadImage(int position) {
    GameClass& game = Game();
    const MEMBER_STATUS* member = game.GetPartyMemberData(position);
    if (list_ == nullptr || member == nullptr) return;
    // The models are made on a copy: the member itself keeps its job.
    MEMBER_STATUS copy = *member;
    for (int k = 0; k < list_->itemCount; ++k) {
        const int slot = kFirstModelTextureSlot + k;
        // Entries beyond the last texture slot get no model. Entry 3, for example, uses slot 22.
        if (slot >= kTextureSlots) break;
        JobsMenuListControl::JobsMenuListItem& entry = list_->items[k];
        // Only the job changes between passes; the rest of the copy stays as the member has it.
        copy.job = entry.value;
        entry.isMark = JobManager::isJobMaster(entry.value, position);
        int32_t& cached = game.jobModelCache[slot];
        // The slot's cached value goes in and the result replaces it, so the next load passes on
        // what this one left.
        cached = game.ReadPlayerJobModel(copy, entry.anime, slot, cached, false, true, 0, true);
        entry.anime.SetAnimeID(kStillAnimation);
    }
}

// Both items leave the widget before the pointers are cleared, the bar first because it was built
// on the list. With null pointers, a later create builds new ones.
void JobSelectList::release() {
    if (owner_ != nullptr) {
        if (scrollBar_ != nullptr) owner_->RemoveItem(scrollBar_);
        if (list_ != nullptr) owner_->RemoveItem(list_);
    }
    scrollBar_ = nullptr;
    list_ = nullptr;
}

}  // namespace menu::parts::job
