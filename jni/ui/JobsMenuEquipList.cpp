/*
 * Shows an actor's two hands side by side, a label box and an item box for either, and turns a
 * finished tap into a result for the owner. The member hand links the two halves: Draw highlights
 * that side, and TouchUp decides by it whether a tap switches hands or chooses the item. Items are
 * read from the actor at every draw, so a change of equipment shows without a refresh.
 */
#include "ui/JobsMenuEquipList.h"

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetMath.h"

namespace {

constexpr int kAllowedColour = static_cast<int>(0xFFFFFFFFu);
constexpr int kBarredColour = static_cast<int>(0x808080FFu);
constexpr int kBoxAlpha = 184;
constexpr int kLabelBoxWidth = 80;
constexpr int kItemBoxWidth = 238;
constexpr int kSmallFontSize = 10;
constexpr int kNormalFontSize = 16;
// Results: the hand was switched, or the current hand's item was chosen.
constexpr int kParamHandSwitched = 0;
constexpr int kParamItemChosen = 1;

}  // namespace

// The fields are set after Initialize so that its defaults can't replace them. battleActor is kept
// as a pointer and must stay valid while the list is in use.
JobsMenuEquipList::JobsMenuEquipList(BTLACT* battleActor, int startHand) {
    kind = kItemEquipList;
    Initialize();
    actor = battleActor;
    hand = startHand;
    position = {0.0f, 40.0f};
    size = contentSize = {640.0f, 44.0f};
}

void JobsMenuEquipList::Update() {}

// Switching and choosing take two taps: with the right hand current, a tap on the left reports
// kParamHandSwitched, and another there reports kParamItemChosen. Drags are ignored.
void JobsMenuEquipList::TouchUp(fVector2& p) {
    MenuItem::TouchUp(p);
    if (isDrag || actor == nullptr || actor->member == nullptr) return;
    const int h = TruncToInt(touchStartPosition.x / kHandWidth);  // where the touch began decides
    if (h != kRightHand && h != kLeftHand) return;
    GameClass& game = Game();
    if (isVisible) game.sound.ReserveSE(static_cast<int>(SoundEffect::Select));
    const int memberId = actor->member->id;
    if (h == hand) {
        // An empty hand, 0 or less, reports nothing, though the sound has already played.
        if (actor->handItems[h] > 0 && owner != nullptr) {
            owner->SetResultParam(kResultFired, id, kParamItemChosen);
            owner->resultHand = h;
        }
        return;
    }
    // A hand the member can't equip stays unselected, and the owner isn't told.
    if (!game.IsPartEquip(h, memberId)) return;
    if (owner != nullptr) {
        owner->SetResultParam(kResultFired, id, kParamHandSwitched);
        owner->resultHand = h;
    }
    hand = h;
}

void JobsMenuEquipList::Draw(QelGraphics3D& g) {
    if (actor == nullptr || actor->member == nullptr) return;
    GameClass& game = Game();
    const int memberId = actor->member->id;
    // At the height of 44 set in the constructor, the boxes are 40 high and centred on y 22.
    const float ih = size.y - 4.0f;
    const float cy = ih * 0.5f + 2.0f;
    const bool small = game.IsSmallFontUseLanguage();
    if (small) g.SetFontSize(kSmallFontSize);
    for (int h = kRightHand; h <= kLeftHand; ++h) {
        const int x0 = TruncToInt(kHandWidth) * h;
        const int selected = hand == h ? 1 : 0;
        const bool allowed = game.IsPartEquip(h, memberId);
        // The left hand's message has to follow the right hand's directly, since h is added to the
        // number.
        const char* label =
            game.GetSystemMessage(game.IsBothHand(h, memberId) ? kMessageBothHands : kMessageRightHand + h);
        game.DrawBorderWindow(&g, x0 + 2, 2, kLabelBoxWidth, TruncToInt(ih), kBoxAlpha, selected, 0, false);
        game.DrawBorderWindow(&g, x0 + 82, 2, kItemBoxWidth, TruncToInt(ih), kBoxAlpha, selected, 0, false);
        game.SetColor(&g, allowed ? kAllowedColour : kBarredColour);
        // x0 + 42 is the middle of the label box: 2 + 80 / 2.
        if (label != nullptr) game.DrawString(&g, label, x0 + 42, TruncToInt(cy), 0x12);
    }
    // Item names use the normal size in any language, so it is set back before the second pass.
    if (small) g.SetFontSize(kNormalFontSize);
    for (int h = kRightHand; h <= kLeftHand; ++h) {
        if (actor->handItems[h] <= 0) continue;
        const ITEM_DATA* data = game.GetItemData(actor->handItems[h]);
        if (data == nullptr) continue;
        const int x0 = TruncToInt(kHandWidth) * h;
        game.DrawIcon(&g, game.GetItemIconIndex(*data), static_cast<float>(x0 + 90), cy, 0x11, 0, 255, kWhiteTint);
        game.SetColor(&g, game.IsPartEquip(h, memberId) ? kAllowedColour : kBarredColour);
        if (data->name != nullptr) game.DrawString(&g, data->name, x0 + 112, TruncToInt(cy), 0x11);
    }
}
