// The help topic list.

#include "menu/parts/HelpListWindow.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuUtil.h"
#include "ui/JobsMenuListControl.h"

namespace menu::parts::help {

namespace {

// Fills a single-column list with the game's help titles and reports which topic is selected or
// confirmed, leaving the building of the list control to the base part.
constexpr fVector2 kEntrySize{610, 44};
constexpr fVector2 kPlace{-4, 68};
constexpr fVector2 kSize{648, 268};
constexpr fVector2 kShadowOffset{-4, 0};
constexpr int kStyle = JobsMenuListControl::kFrameDecorated;
constexpr int kFontSize = 12;

}  // namespace

void ListWindow::create(int id) {
    GameClass& game = Game();
    // A negative count becomes 0, so the base is not asked for a negative number of entries.
    const int topics = game.GetHelpColumnCount() > 0 ? game.GetHelpColumnCount() : 0;
    setItemSize(kEntrySize);
    setItemPosition(layout::kListEntryTextPosition);
    setSize(kSize);
    setPosition(kPlace);
    parts::ListWindow::create(id, topics, 1, kStyle);
    setFontSize(kFontSize);
    if (list_ == nullptr) return;
    list_->isCursorEnable = true;
    list_->isShadow = true;
    list_->shadowOffset = kShadowOffset;
    // Bounded by the list's own itemCount as well, so items is not indexed past what was created.
    for (int i = 0; i < topics && i < list_->itemCount; ++i) {
        const char* title = game.GetHelpMessageColumn(i);
        list_->items[i].SetMessage(title != nullptr ? title : "");
        list_->items[i].isEnable = true;
    }
}

int ListWindow::execute(bool& confirmed) {
    confirmed = false;
    if (list_ == nullptr || list_->selectIndex < 0) return -1;
    // The selection is returned either way; decideIndex only settles the flag.
    if (list_->decideIndex >= 0) {
        confirmed = true;
        list_->ResetTouch();
    }
    return list_->selectIndex;
}

}  // namespace menu::parts::help
