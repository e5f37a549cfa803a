// The sound-test catalogue as a framed list.

#include "menu/parts/SoundTitleList.h"

#include "game/GameClass.h"
#include "game/services/SoundPlayer.h"
#include "game/shell/App.h"
#include "menu/MenuUtil.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/JobsMenuListControl.h"

namespace menu::parts::sound {

namespace {

constexpr fVector2 kPlace{152, 72};
constexpr fVector2 kSize{448, 264};
constexpr int kStyle = JobsMenuListControl::kFramePlain;
constexpr int kFrameLeft = 34, kFrameTop = 10, kFrameWider = 70, kFrameTaller = 20;
constexpr int kFrameColor = static_cast<int>(0xFFFFFF00u);

const char* TitleText(int title) {
    const MyLocalStringArray& titles = Game().messages.soundTestTitles;
    // A title without an entry gives an empty string rather than a null pointer, and the bounds
    // are tested before the array is read.
    if (titles.Entries() == nullptr || title < 0 || title >= titles.Count()) return "";
    const char* text = titles.Entries()[title];
    return text != nullptr ? text : "";
}

}  // namespace

void SoundTitleList::create(int id) {
    SoundPlayer& catalogue = *SoundPlayer::getInstance();
    // A negative catalogue size is treated as an empty list.
    const int count = catalogue.getDataMax() > 0 ? catalogue.getDataMax() : 0;
    setSize(kSize);
    setPosition(kPlace);
    setItemSize(layout::kSoundEntrySize);
    setItemPosition(layout::kSoundEntryTextPosition);
    parts::ListWindow::create(id, count, 1, kStyle);
    // The base create can leave list_ unset, and the rows below need it.
    if (list_ == nullptr) return;
    list_->isCursorEnable = true;
    // Both limits matter: count bounds the catalogue and itemCount bounds the rows that were made.
    // A missing catalogue entry still takes its row, with empty text, so row numbers stay equal to
    // catalogue indexes.
    for (int i = 0; i < count && i < list_->itemCount; ++i) {
        const SoundPlayerData* entry = catalogue.getData(i);
        list_->items[i].SetMessage(entry != nullptr ? TitleText(entry->titleID) : "");
        list_->items[i].isEnable = true;
    }
}

const char* SoundTitleList::getItemMessage(int index) const {
    // An index past the last row, or a call before the list exists, also gives an empty string.
    if (index < 0 || list_ == nullptr || index >= list_->itemCount) return "";
    const char* text = list_->items[index].message;
    return text != nullptr ? text : "";
}

void SoundTitleList::drawFront(QelGraphics3D* g) {
    // The frame is derived from the list's rectangle and follows it. With the values set in create
    // it starts at 152 - 34 = 118, 72 - 10 = 62 and measures 448 + 70 = 518 by 264 + 20 = 284.
    Game().DrawWindowFrame(g, kFrameKind, static_cast<int>(position_.x) - kFrameLeft,
                           static_cast<int>(position_.y) - kFrameTop, static_cast<int>(size_.x) + kFrameWider,
                           static_cast<int>(size_.y) + kFrameTaller, 255, kFrameColor);
}

}  // namespace menu::parts::sound
