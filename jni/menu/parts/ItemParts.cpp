// The item screens' tabs and the equipment dialog that lists the jobs able to wear a piece.

#include "menu/parts/ItemParts.h"
#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/parts/Button.h"
#include "qelFramework/graphics/Graphics3D.h"

namespace menu::parts::item {

namespace {

// Builds a strip of three tabs from Button sub parts, and draws the equipment dialog directly,
// without a widget control. The tabs keep their state between create and release, with check
// lighting at most one of them. The dialog keeps only an item id, which has to name a held item
// before drawFront shows more than the shade and an empty window.
constexpr float kTabX = 352.0f, kTabWidth = 96.0f, kTabHeight = 32.0f;
constexpr int kSmallFont = 12, kFont = 14;

constexpr fVector2 kDialogPlace{60, 72};
constexpr fVector2 kDialogSize{520, 240};
constexpr uint32_t kShade = 0x0000007F;  // black at alpha 127
constexpr int kJobColumns = 3;
constexpr int kJobColumnWidth = 150, kJobRowHeight = 16;
constexpr int kFirstJob = 1, kLastJob = 26;
constexpr uint32_t kWhite = 0xFFFFFFFF, kGrey = 0x888888FF;
constexpr int kDialogFont = 12;

}  // namespace

void SelectButtons::create(const SelectButtonParam& param) {
    const int fontSize = Game().IsSmallFontUseLanguage() ? kSmallFont : kFont;
    for (int k = 0; k < kButtonCount; ++k) {
        Button*& button = buttons_[k];
        if (makeSubPart(button, kPartsButton) == nullptr) continue;
        button->create(param.ids[k], JobsMenuButton::kTypePartyTab, 0);
        button->setSize(kTabWidth, kTabHeight);
        // The tabs sit edge to edge at x 352, 448 and 544, ending at 640.
        button->setPosition(kTabX + kTabWidth * static_cast<float>(k), 0.0f);
        button->setMessage(kLabels[k]);
        button->setFontSize(fontSize);
        button->enableCheck(true);
    }
}

// Passing false for on leaves all three unchecked, and so does an index out of range.
void SelectButtons::check(eButton button, bool on) {
    for (Button* each : buttons_) {
        if (each != nullptr) each->check(false);
    }
    if (button >= 0 && button < kButtonCount && buttons_[button] != nullptr) buttons_[button]->check(on);
}

void SelectButtons::release() {
    for (Button*& button : buttons_) dropSubPart(button);
}

EquipDialogWindow::EquipDialogWindow(MenuWidget* owner) : MenuPartsBase(owner) {
    size_ = kDialogSize;
    position_ = kDialogPlace;
}

void EquipDialogWindow::drawFront(QelGraphics3D* g) {
    if (g == nullptr) return;
    GameClass& game = Game();
    // The shade goes first so that it does not darken the window drawn next.
    g->materialColor = kShade;
    g->FillRect(0, 0, kLogicalWidth, kLogicalHeight);
    const int x = static_cast<int>(position_.x), y = static_cast<int>(position_.y);
    game.DrawWindow(g, x, y, static_cast<int>(size_.x), static_cast<int>(size_.y), 255, false);
    const ITEM_DATA* record = game.GetItemData(itemID_);
    if (record == nullptr || ItemManager::getItemNum(itemID_) <= 0) return;
    g->SetFontSize(static_cast<float>(kDialogFont));
    game.SetColor(static_cast<int>(kWhite));
    const int icon = ItemManager::getItemIcon(itemID_);
    if (icon >= 0)
        game.DrawIcon(g, icon, static_cast<float>(x + 16), static_cast<float>(y + 11), kAnchorLeftTop, 0, 255,
                      kWhiteTint);
    game.DrawString(g, record->name, x + 36, y + 13, kAnchorLeftTop);
    game.DrawString(g, game._sprintf("%s:", game.GetSystemMessage(kMessageJobs)), x + 18, y + 36, kAnchorLeftTop);
    // Counts only the jobs drawn, so unlearned ones leave no hole in the grid.
    int shown = 0;
    for (int job = kFirstJob; job <= kLastJob; ++job) {
        if (!game.IsLearnJob(job)) continue;
        const JOB_DATA* data = game.GetJobData(job);
        if (data == nullptr) continue;
        game.SetColor(static_cast<int>(ItemManager::isEquipItem(itemID_, job) ? kWhite : kGrey));
        // Fills left to right, then down: the fifth learned job has shown = 4, so column 1, row 1,
        // at x 60 + 18 + 150 = 228 and y 72 + 56 + 16 = 144. All 26 jobs take nine rows, the last
        // at y + 184, inside the window's height of 240.
        game.DrawString(g, data->name, x + 18 + shown % kJobColumns * kJobColumnWidth,
                        y + 56 + shown / kJobColumns * kJobRowHeight, kAnchorLeftTop);
        ++shown;
    }
    game.SetColor(static_cast<int>(kWhite));
}

}  // namespace menu::parts::item
