// The options list: its rows, the option buttons and volume bars laid over them, and the list's per-update reading.

#include "menu/parts/ConfigListWindow.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuUtil.h"
#include "ui/JobsMenuButton.h"
#include "ui/JobsMenuConfigListControl.h"
#include "ui/JobsMenuScrollBar.h"
#include "ui/MenuWidget.h"

namespace menu::parts::config {

namespace {

constexpr fVector2 kListPlace{-4, 68};
constexpr fVector2 kListSize{648, 268};
constexpr fVector2 kRowSize{608, 44};
constexpr int kFontSize = 12;
constexpr int kBarWidth = 32;
constexpr float kBarRightInset = 36;
constexpr float kBarInset = 4;
constexpr fVector2 kVolumeBarSize{302, 30};
// Rows from this one on lead elsewhere and carry no controls: their entry flag stays clear.
constexpr int kFirstLinkRow = kRowBestiary;

}  // namespace

// The list comes first: the scroll bar takes its measures from it, and the buttons and volume bars
// are registered with it. Controls made while there is no list would not be registered anywhere.
void ListWindow::create(const ListWindowCreateParam& ids) {
    if (owner_ == nullptr) return;
    createListWindow();
    createScrollBar();
    createButton(ids);
    createSlider();
}

void ListWindow::createListWindow() {
    // An existing list is kept, so a second create neither rebuilds the rows nor adds another
    // item.
    if (owner_ == nullptr || list_ != nullptr) return;
    GameClass& game = Game();
    list_ = new JobsMenuConfigListControl();
    list_->position = kListPlace;
    list_->size = kListSize;
    list_->setListSize(kRowSize);
    list_->setListMsgPos(layout::kListEntryTextPosition);
    // Creates the rows that the loop below fills; the cell size and text position have already
    // been set by then.
    list_->createListItem(kRowCount, 1);
    list_->setFontSize(kFontSize);
    for (int row = 0; row < kRowCount; ++row) {
        CONFIG_LIST_ITEM* entry = list_->getListItem(row);
        if (entry == nullptr) continue;
        JobsMenuConfigListControl::SetRowText(*entry, game.GetSystemMessage(kRowTexts[row].label));
        // Rows that carry option buttons or volume bars get style 1, the link rows 0.
        entry->style = row < kFirstLinkRow ? 1 : 0;
    }
    owner_->AddItem(list_);
}

void ListWindow::createScrollBar() {
    if (owner_ == nullptr || list_ == nullptr || scrollBar_ != nullptr) return;
    // The content is the height of all rows together, the view only the visible part: 10 rows of
    // 44 would make 440 against a view of 268.
    const int content = static_cast<int>(static_cast<float>(list_->rowCount) * list_->cellSize.y);
    const int view = static_cast<int>(list_->size.y);
    // Derived from the list's place so that the bar follows it: x is -4 + 648 - 36 = 608, y is 68
    // + 4 = 72, and the height is 268 - 8 = 260.
    const int x = static_cast<int>(list_->position.x + list_->size.x - kBarRightInset);
    const int y = static_cast<int>(list_->position.y + kBarInset);
    const int h = static_cast<int>(list_->size.y - 2 * kBarInset);
    scrollBar_ = new JobsMenuScrollBar(list_, content, view, x, y, kBarWidth, h);
    owner_->AddItem(scrollBar_);
}

// Makes one option button from its entry in kButtonPlaces. An index out of range or a button that
// already exists is ignored.
void ListWindow::createButton(eButton index, int id) {
    if (owner_ == nullptr || index < 0 || index >= kButtonCount || buttons_[index] != nullptr) return;
    const ButtonPlace& place = kButtonPlaces[index];
    auto* button = new JobsMenuButton(JobsMenuButton::kTypeOption, id, -1, Game().GetSystemMessage(place.message),
                                      place.x, place.y, place.w, place.h);
    // The widget is its owner for results, but never holds it: the list moves, clips and touches it.
    button->owner = owner_;
    button->isToggleMode = true;
    button->fontSize = kFontSize;
    buttons_[index] = button;
    // Registered with the list instead of added to the widget, which is why release has to delete
    // the buttons itself.
    if (list_ != nullptr) list_->registerItem(button);
}

// ids.ids is indexed by eButton and needs an id for each of the kButtonCount buttons. The buttons
// are made before the options are applied, because checkButton passes over one that does not exist
// yet.
void ListWindow::createButton(const ListWindowCreateParam& ids) {
    for (int i = 0; i < kButtonCount; ++i) createButton(static_cast<eButton>(i), ids.ids[i]);
    const GameOptions& options = Game().state.options;
    setBattleMode(options.battleMode);
    setBattleSpeed(options.battleSpeed);
    setBattleMessageSpeed(options.battleMessageSpeed);
    setReequip(options.reEquip);
    setCursorPosition(options.cursorMemory);
    // Any stored value other than 0 counts as on.
    setScreenFix(options.screenFix != 0);
    // The stored value runs the other way round: 1 gives false, and 0 or anything else gives true.
    setObliqueMove(options.obliqueMovement != 1);
    setGamePadType(options.padType);
}

void ListWindow::createSlider() {
    if (owner_ == nullptr) return;
    const GameOptions& options = Game().state.options;
    // Takes the pointer by reference so that one body can fill either member, and leaves a bar
    // that already exists alone.
    const auto make = [this](JobsMenuHolizontalBar*& bar, int id, const fVector2& place, int value) {
        if (bar != nullptr) return;
        bar = new JobsMenuHolizontalBar(kVolumeRange, kVolumeKnobWidth, static_cast<int>(place.x),
                                        static_cast<int>(place.y), static_cast<int>(kVolumeBarSize.x),
                                        static_cast<int>(kVolumeBarSize.y));
        bar->id = id;
        bar->owner = owner_;
        // The bar must start at the stored volume: execute copies the bar's value back into the
        // options on each call, so any other start would overwrite the player's setting.
        bar->value = value;
        if (list_ != nullptr) list_->registerItem(bar);
    };
    make(bgmBar_, kBgmBarID, layout::kBgmBarPlace, options.musicVolume);
    make(seBar_, kSeBarID, layout::kSeBarPlace, options.effectVolume);
}

void ListWindow::checkButton(eButton index, bool checked) {
    if (index < 0 || index >= kButtonCount || buttons_[index] == nullptr) return;
    buttons_[index]->isToggled = checked;
}

// Treats the buttons first to last, both included, as one group with a single choice: with 2, 4
// and 3, button 3 is checked and 2 and 4 are cleared. An `on` outside the group clears them all.
void ListWindow::checkOne(int first, int last, int on) {
    for (int i = first; i <= last; ++i) checkButton(static_cast<eButton>(i), i == on);
}

// Stores the bar's value as the option and passes it to the sound at once, so a change is heard
// while the bar is being moved.
void ListWindow::updateBGM() {
    if (bgmBar_ == nullptr) return;
    GameClass& game = Game();
    game.state.options.musicVolume = bgmBar_->value;
    game.sound.SetBGMVolume(bgmBar_->value);
}

void ListWindow::updateSE() {
    if (seBar_ == nullptr) return;
    GameClass& game = Game();
    game.state.options.effectVolume = seBar_->value;
    game.sound.SetSEVolume(seBar_->value);
}

// Meant to be called on each update. The volumes are handled first, so they follow the bars even
// when no row is selected. The result is the selected row or -1, and `confirmed` is true only
// together with a row that was tapped a second time.
int ListWindow::execute(bool& confirmed) {
    updateBGM();
    updateSE();
    confirmed = false;
    if (list_ == nullptr || list_->selectRow < 0) return -1;
    if (list_->isSecondTap) {
        confirmed = true;
        list_->resetTouch();
    }
    return list_->selectRow;
}

void ListWindow::setFirstSelect(int row) {
    if (list_ == nullptr) return;
    list_->setFirstSelectID(row);
    list_->SetViewEnableItemID(row);
    // The view may just have moved to show the row, so the bar is brought into line with it.
    if (scrollBar_ != nullptr) scrollBar_->Update();
}

// The order matters. The buttons and bars belong to this part, but the list and the widget hold
// pointers to them, so those pointers are cleared before anything is deleted. The scroll bar and
// the list belong to the widget and are removed last.
void ListWindow::release() {
    if (list_ != nullptr) {
        for (MenuItem*& control : list_->registered) control = nullptr;
        // The active item may be one of the controls about to be deleted.
        list_->activeItem = nullptr;
    }
    if (owner_ != nullptr) {
        for (JobsMenuHolizontalBar*& bar : owner_->volumeBar) {
            // Only this part's own bars are taken out of the widget's table; bars registered by
            // others stay.
            if (bar == bgmBar_ || bar == seBar_) bar = nullptr;
        }
    }
    // Deleting a null pointer does nothing, so bars that were never made need no test.
    delete bgmBar_;
    delete seBar_;
    bgmBar_ = seBar_ = nullptr;
    for (JobsMenuButton*& button : buttons_) {
        delete button;
        button = nullptr;
    }
    if (owner_ != nullptr) {
        // The scroll bar goes before the list, since it was built with a pointer to it.
        owner_->RemoveItem(scrollBar_);
        owner_->RemoveItem(list_);
    }
    scrollBar_ = nullptr;
    list_ = nullptr;
}

}  // namespace menu::parts::config
