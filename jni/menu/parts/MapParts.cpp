// The map screen's place list and its two place-type tabs.

#include "menu/parts/MapParts.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/parts/Button.h"
#include "ui/JobsMenuButton.h"
#include "ui/JobsMenuListControl.h"

namespace menu::parts::map {

namespace {

constexpr fVector2 kListPlace{320, 68};
constexpr fVector2 kListSize{320, 268};
constexpr fVector2 kEntrySize{284, 29};
// Half of kEntrySize, which centres the text in its cell; change the two together.
constexpr fVector2 kEntryTextOffset{142, 14.5f};
constexpr int kEntryTextAnchor = 0x12;  // centred both ways on the offset
constexpr int kListStyle = 2;
constexpr int kListFontSize = 12;
constexpr float kTabX = 448, kTabWidth = 96, kTabHeight = 32;

// Shared by the counting and the filling loop, so the number of rows always agrees with the
// entries written.
bool IsListed(const MapChipData& place, int type) {
    return place.valid != 0 && place.pointType == type;
}

}  // namespace

JobsMenuListControl* AreaNameListWindow::create(MapChipData* places, int count, int id, int type) {
    type_ = type;
    int rows = 0;
    for (int i = 0; places != nullptr && i < count; ++i) {
        if (IsListed(places[i], type)) ++rows;
    }
    setItemSize(kEntrySize);
    setItemPosition(kEntryTextOffset);
    setSize(kListSize);
    setPosition(kListPlace);
    // With no matching place the list still gets one row, which updateItemInfo leaves blank and
    // disabled with value -1.
    ListWindow::create(id, rows > 1 ? rows : 1, 1, kListStyle);
    setFontSize(kListFontSize);
    if (list_ != nullptr) {
        list_->itemTextAnchor = kEntryTextAnchor;
        list_->tapMode = kTapSelectThenConfirm;
    }
    updateItemInfo(places, count, type);
    return list_;
}

// Refills the existing rows without changing their number. After a switch to a type with more
// places than rows, the surplus places are dropped; with fewer, the rows left over stay blank.
void AreaNameListWindow::updateItemInfo(MapChipData* places, int count, int type) {
    if (list_ == nullptr || list_->items == nullptr) return;
    // Every row is reset first, so nothing from the previous type survives below the last match.
    for (int i = 0; i < list_->itemCount; ++i) {
        list_->items[i].SetMessage(nullptr);
        list_->items[i].isEnable = false;
        list_->items[i].value = -1;
    }
    int entry = 0;
    for (int i = 0; places != nullptr && i < count && entry < list_->itemCount; ++i) {
        if (!IsListed(places[i], type)) continue;
        JobsMenuListControl::JobsMenuListItem& item = list_->items[entry++];
        item.isEnable = true;
        // The value is the index into places, not the row. With point types 2, 3, 2 and type 2,
        // rows 0 and 1 carry values 0 and 2.
        item.value = i;
        item.SetMessage(Game().GetMapName(places[i].nameID));
    }
}

void AreaNameListWindow::release() {
    ListWindow::release();
}

void SelectButtons::create(int id1, int id2) {
    const int ids[2] = {id1, id2};
    for (int i = 0; i < 2; ++i) {
        if (makeSubPart(buttons_[i], kPartsButton) == nullptr) continue;
        buttons_[i]->create(ids[i], JobsMenuButton::kTypePartyTab, 0);
        buttons_[i]->setSize(kTabWidth, kTabHeight);
        // The tabs lie side by side at x 448 and 544.
        buttons_[i]->setPosition(kTabX + kTabWidth * static_cast<float>(i), 0);
        buttons_[i]->setMessage(kLabels[i]);
        buttons_[i]->enableCheck(true);
    }
}

// Works as a radio pair: at most one tab is checked afterwards. Passing false, or a button out of
// range, leaves both unchecked.
void SelectButtons::check(eButton button, bool on) {
    for (Button* b : buttons_) {
        if (b != nullptr) b->check(false);
    }
    const int i = static_cast<int>(button);
    if (i >= 0 && i < 2 && buttons_[i] != nullptr) buttons_[i]->check(on);
}

void SelectButtons::release() {
    for (Button*& b : buttons_) dropSubPart(b);
}

}  // namespace menu::parts::map
