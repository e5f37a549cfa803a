// The choice list that follows a message: yes/no or a list of answers in the field's second widget container, each
// answer continuing the waiting script at its own line.

#include <algorithm>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/FocusRing.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace {

// The list's id, the pad grid's cell and the result test in MoveMessageSelect have to agree on
// this value.
constexpr int kChoiceListId = 1;
constexpr int kYesText = 1;
constexpr int kNoText = 2;
constexpr int kRowHeight = 48;
constexpr int kListFontSize = 17;
constexpr float kTextOffsetX = 32.0f;
constexpr float kTextOffsetY = 24.0f;
constexpr int kTextAnchorLeftMiddle = 0x11;
constexpr int kMinimumWidth = 80;
constexpr int kTextMargin = 60;
constexpr int kRightEdge = 600;
constexpr int kLeftmostX = 8;
constexpr int kHeightSpare = 4;
constexpr int kMaximumHeight = 260;
constexpr int kBottomWindowTop = 256;
constexpr int kTopWindowListY = 128;

}  // namespace

// The list pointer is left alone here; ReleaseMessageSelect is what clears it.
void FieldClass2::InitSelectInfo() {
    ChoiceTable& c = messages.choices;
    c.kind = 0;
    c.chosen = 0;
    c.count = 0;
    c.cancelAllowed = 0;
    std::fill(std::begin(c.entries), std::end(c.entries), ChoiceEntry{});
}

// Kind 0 is the yes/no question, other kinds take their texts from the entries. The clamp on count
// keeps StartMessageSelect's loops inside entries and its texts array.
void FieldClass2::SetDivergeInfo(int kind, int chosen, int count, int cancelAllowed) {
    ChoiceTable& c = messages.choices;
    c.kind = kind;
    c.chosen = chosen;
    c.count = std::clamp(count, 0, kChoiceEntries);
    c.cancelAllowed = cancelAllowed;
}

// An index out of range is ignored. The list shows the message; the line plays no part in building
// it.
void FieldClass2::SetDivergeParam(int index, int message, int line) {
    if (index < 0 || index >= kChoiceEntries) return;
    messages.choices.entries[index] = {message, line};
}

void FieldClass2::SetDivergeInfoItem(int a, int b) {
    messages.choices.itemValues[0] = a;
    messages.choices.itemValues[1] = b;
}

bool FieldClass2::IsSelectReturnEnabled() const {
    // Bit 0 alone decides: a value of 2 does not allow cancelling.
    return (messages.choices.cancelAllowed & 1) != 0;
}

void FieldClass2::StartMessageSelect() {
    if (!IsMessageFlags(message_flag::kChoiceFollows)) return;
    // Must come before Clear, so that choices.list does not point to a list the container has
    // already dropped.
    ReleaseMessageSelect();
    ResetSystemMenuState();
    MenuWidget* widget = controls.second;
    if (widget == nullptr) return;
    widget->Clear();
    widget->Initialize();

    GameClass& game = Game();
    ChoiceTable& c = messages.choices;
    // A yes/no question has at most two rows, whatever count says. With no rows the container
    // stays empty and the list null, so MoveMessageSelect keeps returning 1.
    const int rows = c.kind == 0 ? std::min(c.count, 2) : c.count;
    if (rows <= 0) return;
    const char* texts[kChoiceEntries] = {};
    for (int i = 0; i < rows; ++i) {
        texts[i] = c.kind == 0 ? GetMessageData(true, i == 0 ? kYesText : kNoText)
                               : GetMessageData(false, c.entries[i].message);
    }
    int widest = 0;
    if (QelGraphics3D* g = game.renderer) {
        const float kept = g->GetNowFontSize();
        // Widths are measured at the size the list draws with, then the renderer's previous size
        // is put back. Without a renderer widest stays 0 and the minimum width applies.
        g->SetFontSize(kListFontSize);
        for (int i = 0; i < rows; ++i) widest = std::max(widest, g->GetStringWidth(texts[i]));
        if (kept > 0.0f) g->SetFontSize(kept);
    }
    // The list is aligned to the right edge: a widest text of 100 gives width 160 and x 440. A
    // text of 540 gives 600, and x stops at 8.
    const int width = std::max(kMinimumWidth, widest + kTextMargin);
    const int x = std::max(kLeftmostX, kRightEdge - width);
    // Two rows give 100 and five give 244; six would need 292 and are held at 260.
    const int height = std::min(rows * kRowHeight + kHeightSpare, kMaximumHeight);
    const int placement = messages.window.placement;
    // With placement 1 the list's lower edge sits at 256, so two rows start at 156.
    const int y = placement == 1 ? kBottomWindowTop - height : placement == 0 ? kTopWindowListY : 0;

    auto* list = new JobsMenuListControl;
    list->Create(rows);
    list->id = kChoiceListId;
    list->rowCount = rows;
    list->columnCount = 1;
    list->position = {static_cast<float>(x), static_cast<float>(y)};
    list->size = {static_cast<float>(width), static_cast<float>(height)};
    list->cellSize = {static_cast<float>(width), static_cast<float>(kRowHeight)};
    list->itemTextOffset = {kTextOffsetX, kTextOffsetY};
    list->itemTextAnchor = kTextAnchorLeftMiddle;
    list->fontSize = kListFontSize;
    list->isCursorEnable = true;
    for (int i = 0; i < rows; ++i) {
        list->items[i].isEnable = true;
        list->items[i].SetMessage(texts[i]);
    }
    // rows is at least 1 here, which the clamp needs. A preselected row 5 in a list of two becomes
    // row 1.
    list->selectIndex = std::clamp(c.chosen, 0, rows - 1);
    // The container owns the list from here on; choices.list is a plain reference to it.
    widget->AddItem(list);
    c.list = list;

    // The grid has a single cell, the list with its own cursor, so moving between rows happens
    // inside the list. A cancelId of -1 names no item.
    PADMENU grid{};
    grid.wrap = 1;
    grid.cols = 1;
    grid.rows = 1;
    grid.cells[0] = {kChoiceListId, kCellListCursor};
    grid.cancelId = -1;
    widget->SetPadMenu(0, &grid, kChoiceListId);
    FocusRingClear(game);
    // Key repeat is cleared so that a key held since the message does not carry over into the
    // list.
    game.keys.repeat = 0;
    game.keys.repeatKey = 0;
}

// Returns 1 while there is no answer, including when no list is open or the message has not
// finished, and 0 on the update in which a row is chosen.
int FieldClass2::MoveMessageSelect() {
    const int state = messages.window.state;
    MenuWidget* widget = controls.second;
    if (widget == nullptr || messages.choices.list == nullptr ||
        (state != static_cast<int>(MessageState::FinishedKept) &&
         state != static_cast<int>(MessageState::FinishedClose))) {
        return 1;
    }
    widget->Update();
    const bool tapped = widget->resultKind == kResultFired && widget->resultId == kChoiceListId;
    // Copied before ResetSelectState clears the selection result, which would otherwise be read as
    // another tap on the next update.
    const int row = widget->resultParam;
    if (!tapped || row < 0 || row >= messages.choices.list->itemCount) return 1;
    widget->ResetSelectState();
    messages.choices.chosen = row;
    SetTriggerSelectEnd(row);
    SetMessageNextMode(static_cast<int>(MessageState::FinishedClose));
    ResetSystemMenuState();
    return 0;
}

// Draws in the same two finished states in which MoveMessageSelect accepts input, so the list is
// not shown before it can be used.
void FieldClass2::DrawMessageSelect(QelGraphics3D* g) {
    const int state = messages.window.state;
    if (g == nullptr || controls.second == nullptr || !IsMessageFlags(message_flag::kChoiceFollows)) return;
    if (state != static_cast<int>(MessageState::FinishedKept) &&
        state != static_cast<int>(MessageState::FinishedClose)) {
        return;
    }
    controls.second->Draw(*g);
}

// The list belongs to the second container, which deletes it when it is removed; the field only forgets it.
void FieldClass2::ReleaseMessageSelect() {
    JobsMenuListControl* list = messages.choices.list;
    // Forgotten before removal, so no dangling pointer remains and a second call does nothing.
    messages.choices.list = nullptr;
    if (list != nullptr && controls.second != nullptr) controls.second->RemoveItem(list);
}
