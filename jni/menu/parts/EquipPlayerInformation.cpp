// The equipment header: the member's values and, beside them, the values with the tried item on. The trial runs on
// a copy of the member record, so looking at a candidate never touches the member's hit or magic points.

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuUtil.h"
#include "menu/parts/EquipParts.h"
#include "menu/parts/PlayerImage.h"
#include "qelFramework/graphics/Graphics3D.h"

namespace menu::parts::equip {

namespace {

constexpr fVector2 kImageOffset{104, 40};
constexpr int kNameFontSize = 12, kValueFontSize = 10, kDefaultFontSize = 16;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int kLeftTop = kAnchorLeftTop;
constexpr int kRightTop = static_cast<int>(Anchor::Right) | static_cast<int>(Anchor::Top);
constexpr int kLabelX = 137, kNameY = 6, kJobY = 23, kWeightY = 39, kKindsY = 56;
constexpr int kWeightLabel = 573, kKindsLabel = 85;
constexpr int kKindIconX = 220, kKindIconY = 54, kKindIconStep = 16;
// Both the bits tested in equipTypeMask and the indices into the icon table; bits outside 2 to 16
// are not shown.
constexpr int kFirstKind = 2, kLastKind = 16;
constexpr int kRowY[4] = {6, 18, 30, 42};
constexpr int kStatLabels[4] = {92, 93, 94, 95};      // strength, agility, power, mind
constexpr int kBattleLabels[4] = {97, 100, 99, 101};  // attack, defence, evade, magic defence
constexpr int kStatLabelX = 268, kBattleLabelX = 420;
// Values are anchored at their right edge, so these are the right ends of the columns, and longer
// numbers grow to the left.
constexpr int kWeightX = 216, kStatX = 370, kBattleX = 562;
constexpr int kWeightAfterX = 244, kStatAfterX = 398, kBattleAfterX = 592;
constexpr int kIconRight = 4, kIconRaise = 2;

bool IsHand(int slot) {
    return slot == kSlotHand0 || slot == kSlotHand1;
}

}  // namespace

// Stored as given; drawBack() checks the slot and item before it tries them.
void PlayerInformationWindow::setSelectEquipID(int slot, int item) {
    selectSlot_ = slot;
    selectItem_ = item;
}

// Item 0 is itself the empty choice, so this does not end the comparison: while showAfter_ is set,
// the header would show the values with slot 0 emptied. setShowAfterParam(false) is what hides
// them.
void PlayerInformationWindow::clearSelectEquipID() {
    selectSlot_ = 0;
    selectItem_ = 0;
}

void PlayerInformationWindow::setup() {
    imageOffset_ = kImageOffset;
}

// The values are positional and must follow the field order of EquipParams. Power is filled from
// the Stamina total and mind from the Magic total. Nothing is recalculated here, so a record whose
// equipment was just changed needs SetMemberEquipStatus() first.
EquipParams PlayerInformationWindow::paramsOf(const MEMBER_STATUS& member) {
    return {member.weight,
            member.Total(MemberTotal::Strength),
            member.Total(MemberTotal::Agility),
            member.Total(MemberTotal::Stamina),
            member.Total(MemberTotal::Magic),
            member.Total(MemberTotal::Attack),
            member.Total(MemberTotal::Defense),
            member.Total(MemberTotal::Evade),
            member.Total(MemberTotal::MagicDefense)};
}

EquipParams PlayerInformationWindow::tryParams(const MEMBER_STATUS& member, int slot, int item) {
    // The range test comes first because the last test indexes equipment with the slot. A negative
    // item or the one already worn changes nothing, so the current values are returned without a
    // trial.
    if (slot < 0 || slot >= kSlotCount || item < 0 || item == member.equipment[slot]) return paramsOf(member);
    GameClass& game = Game();
    MEMBER_STATUS trial = member;
    trial.equipment[slot] = item;
    // Item 0 skips this block: taking something off never empties the other hand. An item that
    // IsEquip() refuses for this member leaves the other hand as it is as well.
    if (item > 0 && IsHand(slot) && game.IsEquip(item, slot, member.id, false)) {
        const ITEM_DATA* record = game.GetItemData(item);
        if (record != nullptr && record->IsWeapon() && record->Flags().Has(ItemFlag::TwoHanded)) {
            // Picks the opposite hand, 1 for 0 and 0 for 1; this works only because IsHand() has
            // limited the slot to those two.
            trial.equipment[1 - slot] = 0;
        }
    }
    // The copy still holds the totals of the old equipment until this recalculates them, so it
    // must come after both slot changes and before paramsOf().
    game.SetMemberEquipStatus(trial);
    return paramsOf(trial);
}

// Weight going from 10 to 8 with lowerIsBetter counts as better, while attack going from 10 to 8
// counts as worse. Equal values stay white.
uint32_t PlayerInformationWindow::setEquipParamColor(int before, int after, bool lowerIsBetter) {
    if (before == after) return kWhite;
    const bool better = lowerIsBetter ? after < before : after > before;
    return better ? kColorBetter : kColorWorse;
}

// Uses the same comparison as setEquipParamColor(); change the two together, or the icon and the
// colour of a value will disagree.
void PlayerInformationWindow::drawEquipIcon(QelGraphics3D* g, float x, float y, int before, int after,
                                            bool lowerIsBetter) {
    int icon = kIconEqual;
    if (before != after) icon = (lowerIsBetter ? after < before : after > before) ? kIconBetter : kIconWorse;
    Game().DrawIcon(g, icon, x, y, kLeftTop, 0, 255, static_cast<int>(0xFFFFFF00u));
}

void PlayerInformationWindow::drawBack(QelGraphics3D* g) {
    GameClass& game = Game();
    const MEMBER_STATUS* member = game.GetPartyMemberData(member_);
    if (member == nullptr) return;
    const int x = static_cast<int>(position_.x), y = static_cast<int>(position_.y);
    const EquipParams before = paramsOf(*member);
    // Only while the after values show is an item being tried; the empty choice (item 0) is one too.
    const bool trying = showAfter_ && selectItem_ >= 0 && selectSlot_ >= 0 && selectSlot_ < kSlotCount &&
                        selectItem_ != member->equipment[selectSlot_];
    // With no trial the after values equal the before values, so if they are shown at all they
    // come out white with the equal icon.
    const EquipParams after = trying ? tryParams(*member, selectSlot_, selectItem_) : before;

    if (g != nullptr) g->SetFontSize(kNameFontSize);
    game.SetColor(static_cast<int>(kWhite));
    game.DrawString(g, game.GetMemberName(*member), x + kLabelX, y + kNameY, kLeftTop);
    game.DrawString(g, game.GetSystemMessage(kKindsLabel), x + kLabelX, y + kKindsY, kLeftTop);
    const JOB_DATA* job = game.GetJobData(member->job);
    // Counts the icons drawn, not the kinds passed, so that the icons close up: if only kinds 2
    // and 5 are set, they are drawn at 220 and 236 from the header's left edge.
    int icon = 0;
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        // The shift binds tighter than the &, so this tests the single bit of `kind`; the cast
        // makes it an unsigned shift.
        if ((static_cast<uint32_t>(member->equipTypeMask) >> kind & 1) == 0) continue;
        game.DrawIcon(g, GameClass::itemEquipTypeIconTable[kind],
                      static_cast<float>(x + kKindIconX + kKindIconStep * icon), static_cast<float>(y + kKindIconY),
                      kLeftTop, 0, 255, static_cast<int>(0xFFFFFF00u));
        ++icon;
    }
    if (g != nullptr) g->SetFontSize(kValueFontSize);
    game.SetColor(static_cast<int>(kWhite));
    if (job != nullptr && job->name != nullptr) game.DrawString(g, job->name, x + kLabelX, y + kJobY, kLeftTop);
    game.DrawString(g, game.GetSystemMessage(kWeightLabel), x + kLabelX, y + kWeightY, kLeftTop);
    for (int row = 0; row < 4; ++row) {
        game.DrawString(g, game.GetSystemMessage(kStatLabels[row]), x + kStatLabelX, y + kRowY[row], kLeftTop);
        game.DrawString(g, game.GetSystemMessage(kBattleLabels[row]), x + kBattleLabelX, y + kRowY[row], kLeftTop);
    }

    struct Value {
        int before, after, x, afterX, y;
        bool lowerIsBetter;
    };
    // Pairs each value with its columns and row, so a new value needs just one more line here and
    // its label above. Weight is the one entry where lower is better.
    const Value values[] = {
        {before.weight, after.weight, kWeightX, kWeightAfterX, kWeightY, true},
        {before.strength, after.strength, kStatX, kStatAfterX, kRowY[0], false},
        {before.agility, after.agility, kStatX, kStatAfterX, kRowY[1], false},
        {before.power, after.power, kStatX, kStatAfterX, kRowY[2], false},
        {before.mind, after.mind, kStatX, kStatAfterX, kRowY[3], false},
        {before.attack, after.attack, kBattleX, kBattleAfterX, kRowY[0], false},
        {before.defence, after.defence, kBattleX, kBattleAfterX, kRowY[1], false},
        {before.evade, after.evade, kBattleX, kBattleAfterX, kRowY[2], false},
        {before.magicDefence, after.magicDefence, kBattleX, kBattleAfterX, kRowY[3], false},
    };
    for (const Value& v : values) {
        // Set again on each pass, because the after value of the pass before may have left its own
        // colour.
        game.SetColor(static_cast<int>(kWhite));
        game.DrawString(g, game._sprintf("%d", v.before), x + v.x, y + v.y, kRightTop);
        if (!showAfter_) continue;
        // The icon sits between the two columns: for the weight it starts at 216 + 4 = 220, while
        // the after value ends at 244. It is raised by 2, from 39 to 37.
        drawEquipIcon(g, static_cast<float>(x + v.x + kIconRight), static_cast<float>(y + v.y - kIconRaise), v.before,
                      v.after, v.lowerIsBetter);
        game.SetColor(static_cast<int>(setEquipParamColor(v.before, v.after, v.lowerIsBetter)));
        game.DrawString(g, game._sprintf("%d", v.after), x + v.afterX, y + v.y, kRightTop);
    }
    // Puts back size 16 and white, so that what is drawn next does not inherit the small font or
    // the last value's colour.
    if (g != nullptr) g->SetFontSize(kDefaultFontSize);
    game.SetColor(static_cast<int>(kWhite));
}

}  // namespace menu::parts::equip
