// A status page's body: the battle commands or the equipment as a display-only list, and the values around it.

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/parts/StatusParts.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/math/Color.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu::parts::status {

namespace {

constexpr int kLeft = 0x9, kRight = 0xC;
constexpr int kTextAnchor = 0x11;  // left, centred vertically
constexpr int kTextSize = 12, kSmallTextSize = 10, kDefaultTextSize = 16;
constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);

// Parameter page.
constexpr int kCommandsLabel = 90;
// Paired by index with kStats, so both arrays must keep the same order and length.
constexpr int kStatLabels[] = {92, 93, 94, 95};
constexpr MemberTotal kStats[] = {MemberTotal::Strength, MemberTotal::Agility, MemberTotal::Stamina,
                                  MemberTotal::Magic};
struct ValueLine {
    int label;
    int y;
    MemberTotal value;
};
// The y values carry on the column of the four stats, which ends at 202, in the same step of 24:
// 226, 250, 274, 298. The label numbers don't run in order, so each row names its own.
constexpr ValueLine kBattleValues[] = {
    {97, 226, MemberTotal::Attack},
    {100, 250, MemberTotal::Defense},
    {99, 274, MemberTotal::Evade},
    {101, 298, MemberTotal::MagicDefense},
};
constexpr int kLabelX = 56, kValueX = 200, kStatY = 130, kStatStep = 24;

// Equipment page.
constexpr int kFirstSlotLabel = 74;  // 74 .. 78
constexpr int kSlotLabelX = 44, kSlotLabelY = 137, kSlotLabelStep = 40;
constexpr int kWearableLabel = 85, kWeightLabel = 573, kCaughtLabel = 561;
// Both ends are included, and the kind indexes the icon table directly.
constexpr int kFirstKind = 2, kLastKind = 16;

}  // namespace

void Window::create(eType type, const WindowCreateParam& param) {
    // The type and position must be stored before the list is made, because filling the rows reads
    // both.
    type_ = type;
    position_ = param.position;
    createWindow(param.windowID);
    createCommandList(param);
}

void Window::createWindow(int /*windowID*/) {}

void Window::createCommandList(const WindowCreateParam& param) {
    // A negative list id, the default in WindowCreateParam, gives a page without a list. The
    // ability list isn't rebuilt then either, but drawFront still draws the values.
    if (owner_ == nullptr || param.listID < 0) return;
    // A repeated create reuses the existing control and sets it up again, which is why it may
    // already be among the owner's items further down.
    if (list_ == nullptr) list_ = new JobsMenuListControl;
    list_->Initialize();
    list_->Create(param.rows);
    list_->id = param.listID;
    list_->tapMode = kTapSelectThenConfirm;
    list_->rowCount = param.rows;
    list_->columnCount = 1;
    list_->size = param.listSize;
    list_->position = param.listPosition;
    list_->cellSize = param.cellSize;
    list_->itemTextOffset = param.textOffset;
    list_->itemTextAnchor = kTextAnchor;
    list_->fontSize = kTextSize;
    // The rows only show what the member has: the widget neither updates nor touches them.
    list_->isEnable = false;
    list_->isTouchable = false;
    setPosition(param.listPosition);
    setSize(param.listSize);
    if (!owner_->items.Contains(list_)) owner_->AddItem(list_);
    if (type_ == kParameters) {
        setParam();
    } else {
        setEquipList();
    }
    AbilityManager::createAbilityList(position_);
}

void Window::setParam() {
    if (list_ == nullptr) return;
    const int count = AbilityManager::getCommandAbilityNum(position_);
    int row = 0;
    // i walks the abilities while row moves on only for a real one, so skipped ids leave no gaps:
    // ids 5, 0, 7 fill rows 0 and 1. The loop also stops when the rows run out.
    for (int i = 0; i < count && row < list_->itemCount; ++i) {
        const int id = AbilityManager::getCommandAbilityID(position_, i);
        if (id == 0) continue;
        const COMMANDABILITY_DATA* command = AbilityManager::getCommandAbility(id);
        JobsMenuListControl::JobsMenuListItem& entry = list_->items[row++];
        entry.isEnable = true;
        entry.SetMessage(command != nullptr ? command->name : nullptr);
        // The row keeps the ability id even when no record, and so no name, was found for it.
        entry.value = id;
    }
}

void Window::setEquipList() {
    const MEMBER_STATUS* member = Game().GetPartyMemberData(position_);
    if (list_ == nullptr || member == nullptr) return;
    // Here the row is the slot number, so an empty slot leaves its row blank instead of moving the
    // others up. That keeps each item beside the slot label drawn by drawEquipment.
    for (int slot = 0; slot < kEquipPartCount && slot < list_->itemCount; ++slot) {
        const int item = member->equipment[slot];
        const ITEM_DATA* record = item != 0 ? Game().GetItemData(item) : nullptr;
        if (record == nullptr) continue;
        JobsMenuListControl::JobsMenuListItem& entry = list_->items[slot];
        entry.isEnable = true;
        entry.SetMessage(record->name);
        entry.iconID = ItemManager::getItemIcon(item);
    }
}

void Window::update(int position) {
    // The range is tested before the member lookup, and a refused position leaves the old one in
    // place. Only the drawn values follow the new position; the list rows are filled in create.
    if (position < 0 || position >= kPartySize || Game().GetPartyMemberID(position) < 0) return;
    position_ = position;
}

void Window::release() {
    if (owner_ != nullptr && list_ != nullptr) owner_->RemoveItem(list_);
    // Forgetting the pointer keeps the part from using a control it has given up, and makes the
    // next create build a new one.
    list_ = nullptr;
}

void Window::drawFront(QelGraphics3D* g) {
    // drawParameters and drawEquipment dereference the member and g without testing them, so they
    // rely on this check and should only be called from here.
    if (g == nullptr || Game().GetPartyMemberData(position_) == nullptr) return;
    Game().SetColor(g, kWhite);
    if (type_ == kParameters) {
        drawParameters(g);
    } else {
        drawEquipment(g);
    }
    // Both pages leave a smaller size set, so the default is restored once for either.
    g->SetFontSize(static_cast<float>(kDefaultTextSize));
}

void Window::drawParameters(QelGraphics3D* g) {
    GameClass& game = Game();
    const MEMBER_STATUS& member = *game.GetPartyMemberData(position_);
    g->SetFontSize(static_cast<float>(kTextSize));
    game.DrawString(g, game.GetSystemMessage(kCommandsLabel), 315, 116, kLeft);
    for (int k = 0; k < 4; ++k) {
        // The rows fall at y 130, 154, 178 and 202.
        const int y = kStatY + kStatStep * k;
        game.DrawString(g, game.GetSystemMessage(kStatLabels[k]), kLabelX, y, kLeft);
        game.DrawString(g, game._sprintf("%d", member.Total(kStats[k])), kValueX, y, kRight);
    }
    for (const ValueLine& line : kBattleValues) {
        game.DrawString(g, game.GetSystemMessage(line.label), kLabelX, line.y, kLeft);
        game.DrawString(g, game._sprintf("%d", member.Total(line.value)), kValueX, line.y, kRight);
    }
}

void Window::drawEquipment(QelGraphics3D* g) {
    GameClass& game = Game();
    const MEMBER_STATUS& member = *game.GetPartyMemberData(position_);
    g->SetFontSize(static_cast<float>(kSmallTextSize));
    for (int k = 0; k < kEquipPartCount; ++k) {
        // Slot k takes label 74 + k and sits 40 pixels below the one before: slot 0 at y 137, slot
        // 2 with label 76 at y 217.
        game.DrawString(g, game.GetSystemMessage(kFirstSlotLabel + k), kSlotLabelX, kSlotLabelY + kSlotLabelStep * k,
                        kLeft);
    }
    g->SetFontSize(static_cast<float>(kTextSize));
    game.DrawString(g, game._sprintf("%s:", game.GetSystemMessage(kWearableLabel)), 368, 138, kLeft);
    int n = 0;
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        const int icon = GameClass::itemEquipTypeIconTable[kind];
        // Kinds without an icon, or that the member's job can't equip, are passed over.
        if (icon < 0 || !ItemManager::isEquipType(kind, member.job)) continue;
        // n counts drawn icons, not kinds, so the row has no holes. The first icon is at 23 * 16 =
        // 368, under the heading's left edge, and the next at 384.
        game.DrawIcon(g, icon, static_cast<float>((n + 23) * 16), 152.0f, kLeft, 0, 255, kWhiteTint);
        ++n;
    }
    game.DrawString(g, game.GetSystemMessage(kWeightLabel), 368, 184, kLeft);
    game.DrawString(g, game._sprintf("%d", member.weight), 553, 184, kRight);
    // With no caught monster the label is left out too. With an id but no record, the label stands
    // alone.
    if (member.caughtMonster > 0) {
        game.DrawString(g, game.GetSystemMessage(kCaughtLabel), 368, 216, kLeft);
        const MONSTER_DATA* monster = game.GetEnemyData(member.caughtMonster);
        if (monster != nullptr) game.DrawString(g, monster->name, 400, 230, kLeft);
    }
}

}  // namespace menu::parts::status
