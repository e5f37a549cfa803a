// The windows at the bottom of the battle screen (party, enemies, the skill information of the command menu's
// lists), monster names and the bob of floating members. Game thread.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "battle/BattleClass.h"
#include "battle/display/BattleDraw.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/JobsMenuEquipList.h"
#include "ui/JobsMenuListControl.h"

using namespace btl;

namespace {

// Draws the battle screen's bottom windows afresh from the battle state and works out the colours,
// gauge widths and vertical bob that go with them. The party window takes its colours, fill widths
// and icons from small free functions that read one actor or its status words. The skill window
// starts from the command menu: its state picks a list level, the list's cursor picks a cell, and
// the cell's id picks the name, description and cost. Drawing code here that changes the font size
// puts back the normal size before it returns.
constexpr int kIconTexture = 0;
constexpr uint32_t kSeparatorColour = 0xFFFFFFB8u;
constexpr int kNormalFontSize = 16;
constexpr int kBlinkPeriod = 30, kBlinkShown = 19;  // blinking texts show while frame mod 30 is at most 19
constexpr const char* kQuestionName = "????";
constexpr int kRenamedMonster = 400, kRenamedAs = 382;
constexpr int kQuestionMonsters[] = {337, 338, 339, 340, 490, 491, 492, 493};
constexpr int kDangleMonster = 177;

// A null text is skipped before the colour is touched, so callers can pass the result of a failed
// name lookup straight in.
void Text(GameClass& game, QelGraphics3D* g, const char* text, int x, int y, int anchor, uint32_t colour) {
    if (text == nullptr) return;
    game.SetColor(g, static_cast<int>(colour));
    game.DrawString(g, text, x, y, anchor);
}

void Value(GameClass& game, QelGraphics3D* g, int value, int x, int y, int anchor, uint32_t colour) {
    game.SetColor(g, static_cast<int>(colour));
    game.DrawValueString(value, x, y, anchor);
}

struct IconRect {
    int x = 0, y = 0, w = 0, h = 0;
};
// The rectangle starts as zeros, so a value the lookup does not write stays 0.
IconRect IconOf(GameClass& game, int icon) {
    IconRect r;
    game.GetIconRect(icon, r.x, r.y, r.w, r.h);
    return r;
}

// Shared by GaugeFillWidth and ChargeBarWidth so that they agree: while it holds, the time gauge
// counts as full and the charge bar is drawn over it.
bool GaugeHeld(const BTLACT& actor) {
    return actor.resultBits.Has(Result::Charging | Result::InCommandQueue) || actor.Has(Status::Singing);
}

// What the skill information window shows for the entry under the open list's cursor.
struct EntryInfo {
    const char* name = nullptr;
    const char* description = nullptr;
    MGC_DATA* magic = nullptr;
};

}  // namespace

uint32_t btl::PartyNameColour(StatusExes statusEx) {
    return statusEx.Has(StatusEx::Removed) ? kDrawGrey : kDrawWhite;
}

// The order of the tests is the priority. A member that is both Defeated and Critical is red, and
// Removed turns the number grey whatever the other statuses say.
uint32_t btl::PartyHpColour(Statuses status, StatusExes statusEx) {
    if (statusEx.Has(StatusEx::Removed)) return kDrawGrey;
    if (status.Has(Status::Defeated)) return kDrawRed;
    if (status.Has(Status::Thrall)) return kDrawGrey;
    if (status.Has(Status::Critical)) return kDrawYellow;
    return kDrawWhite;
}

// A gauge without a sensible maximum shows full.
int btl::GaugeFillWidth(const BTLACT& actor, int fullWidth) {
    // Written as a negated comparison so that a maximum that is not a number also counts as
    // unusable, along with 0 and negative ones.
    if (GaugeHeld(actor) || !(actor.atbMax > 0.0f)) return fullWidth;
    // With a full width of 50, a value of 30 and a maximum of 100 this gives 15.
    const float part = static_cast<float>(fullWidth) * actor.atbValue / actor.atbMax;
    if (!std::isfinite(part)) return fullWidth;
    // Converting a float outside the range of int is undefined, so the value is clamped before the
    // cast. A negative value still gives a negative width, and the party window draws a fill only
    // when the width is above 0.
    return std::min(fullWidth, static_cast<int>(std::clamp(part, -1.0e6f, 1.0e6f)));
}

// A full gauge is not enough for the ready icon; the result bits must match too. Otherwise the
// speed statuses choose the icon, Haste before Slow.
int btl::GaugeFillIcon(const BTLACT& actor) {
    if (actor.atbValue >= actor.atbMax &&
        actor.resultBits.Has(Result::AwaitingMenu | Result::Charging | Result::InCommandQueue))
        return BattleIcon::GaugeReady;
    if (actor.Has(Status::Haste)) return BattleIcon::GaugeHaste;
    if (actor.Has(Status::Slow)) return BattleIcon::GaugeSlow;
    return BattleIcon::GaugeNormal;
}

// Gives 0, meaning no bar, unless GaugeHeld is true. Singing or a maximum that is not positive
// fills the bar; otherwise 1 of 4 charged at a full width of 60 gives 15.
int btl::ChargeBarWidth(const BTLACT& actor, int fullWidth) {
    if (!GaugeHeld(actor)) return 0;
    if (!(actor.chargeMax > 0.0f) || actor.Has(Status::Singing)) return fullWidth;
    const float part = static_cast<float>(fullWidth) * actor.chargeValue / actor.chargeMax;
    if (!std::isfinite(part)) return fullWidth;
    return std::min(fullWidth, static_cast<int>(std::clamp(part, -1.0e6f, 1.0e6f)));
}

// Splits a circle of 256 into 20 steps, with neighbouring slots 3 steps apart: slot 1 at tick 0
// has phase 3 and angle 38. The remainder of a negative number is negative in C++, so 20 is added
// to keep the angle between 0 and 243.
int btl::FloatAngle(int slot, int battleTick) {
    const int phase = (slot * 3 + battleTick) % 20;
    return (phase < 0 ? phase + 20 : phase) * 256 / 20;
}

// The swing h is an eighth of the height, at most 6. A height of 40 gives h = 5, so a sine of 256
// yields -3 and one of -256 yields -13: the offset stays negative over the whole swing. A height
// of 0 leaves a constant -3.
int btl::FloatOffset(float objectHeight, int sine) {
    const int h = std::min(6, static_cast<int>(objectHeight * 0.125f));
    return ((h * sine) >> 8) - h - 3;
}

// Monster 400 borrows the name of entry 382; other ids pass through unchanged.
int btl::NamedMonster(int id) {
    return id == kRenamedMonster ? kRenamedAs : id;
}

// Rows are 26 pixels apart. The maximum hp values wait for a second loop, so the smaller font is
// set once instead of being switched in each row.
void BattleClass::DrawPlayerParamWindow(QelGraphics3D* g) {
    GameClass& game = Game();
    DrawBattleWindow(g, 236, 275, 404, 109, false);
    QelTexture* icons = GetTexture(kIconTexture);
    const IconRect frame = IconOf(game, BattleIcon::GaugeFrame), area = IconOf(game, BattleIcon::GaugeArea);
    for (int i = 0; i < kPartySlots; ++i) {
        const BTLACT& actor = act[i];
        const int y = 280 + 26 * i;
        // Drawn before the check for an empty slot, so the lines stay in place with fewer members.
        // The last row has no line below it.
        if (i < kPartySlots - 1) {
            game.SetColor(g, static_cast<int>(kSeparatorColour));
            game.FillRect(242, 301 + 26 * i, 392, 2);
        }
        if (actor.inUse == 0) continue;
        const char* name = actor.member != nullptr ? actor.member->name : "";
        // The member whose menu is open has the name drawn twice, black first and then yellow one
        // pixel up and to the left, which leaves a shadow. This replaces the PartyNameColour
        // choice.
        if (commandMenu.menuOpen != 0 && commandMenu.menuActor == &actor) {
            Text(game, g, name, 248, y, DrawAnchor::Left, kDrawBlack);
            Text(game, g, name, 247, y - 1, DrawAnchor::Left, kDrawNameYellow);
        } else {
            Text(game, g, name, 248, y, DrawAnchor::Left, PartyNameColour(actor.statusEx));
        }
        // A member under Thrall shows 0 here although the stored hp is left as it is.
        Value(game, g, actor.Has(Status::Thrall) ? 0 : actor.hp, 396, y, DrawAnchor::Right,
              PartyHpColour(actor.status, actor.statusEx));
        Text(game, g, "/", 400, y, DrawAnchor::Left, kDrawWhite);
        Value(game, g, actor.mp, 500, y, DrawAnchor::Right, kDrawWhite);

        // While a target is being chosen, status icons take the place of the gauge, and the
        // continue below skips the gauge code. An icon keeps its own column, so entry 2 sits at x
        // 548 even when entries 0 and 1 are not shown.
        if (targetWindow.targetSelecting != 0) {
            for (int k = 0; k < static_cast<int>(std::size(kPartyStatusIcons)); ++k) {
                if (actor.Has(kPartyStatusIcons[k].bit))
                    game.DrawIcon(g, kPartyStatusIcons[k].icon, static_cast<float>(516 + 16 * k), static_cast<float>(y),
                                  DrawAnchor::Left, 0, 255, static_cast<int>(kDrawWhite));
            }
            continue;
        }
        game.DrawIcon(g, BattleIcon::GaugeFrame, 538.0f, static_cast<float>(284 + 26 * i), DrawAnchor::Left, 0, 255,
                      static_cast<int>(kDrawWhite));
        // Both rectangles lie in the icon texture, so the difference of their corners is the
        // offset of the fill area inside the frame. With the frame at x 100 and the area at x 104,
        // the fill starts at 542.
        const int fillX = 538 + area.x - frame.x, fillY = 283 + 26 * i + area.y - frame.y;
        if (const int width = GaugeFillWidth(actor, area.w); width > 0) {
            const IconRect fill = IconOf(game, GaugeFillIcon(actor));
            game.DrawImage(g, icons, fillX, fillY, fill.x, fill.y, width, area.h, 0, 255);
        }
        // Drawn after the time gauge at the same spot, so the charge covers it from the left.
        if (const int width = ChargeBarWidth(actor, area.w); width > 0) {
            const IconRect charge = IconOf(game, BattleIcon::GaugeCharge);
            game.DrawImage(g, icons, fillX, fillY, charge.x, charge.y, width, area.h, 0, 255);
        }
    }
    g->SetFontSize(12.0f);
    for (int i = 0; i < kPartySlots; ++i) {
        if (act[i].inUse != 0) Value(game, g, act[i].maxHp, 444, 284 + 26 * i, DrawAnchor::Right, kDrawWhite);
    }
    g->SetFontSize(static_cast<float>(kNormalFontSize));
}

// The groups are recounted before drawing, also when DarkEnemies then leaves the window empty.
// That return comes before the font change, so there is no size to put back.
void BattleClass::DrawEnemyParamWindow(QelGraphics3D* g) {
    GameClass& game = Game();
    CalcEnemyGroup();
    DrawBattleWindow(g, 84, 275, 152, 109, false);
    if (flow.battleFlags.Has(BattleFlag::DarkEnemies)) return;
    g->SetFontSize(14.0f);
    for (int k = 0; k < static_cast<int>(std::size(targets.enemyGroups)); ++k) {
        const auto& group = targets.enemyGroups[k];
        // A negative id marks an unused group. Its row stays blank, because y follows the index k
        // and not the number of groups drawn.
        if (group.enemyId < 0) continue;
        const int y = 280 + 21 * k;
        Text(game, g, GetMonsterName(group.enemyId), 90, y, DrawAnchor::Left, kDrawWhite);
        if (group.count > 1) Value(game, g, group.count, 230, y, DrawAnchor::Right, kDrawWhite);
    }
    g->SetFontSize(static_cast<float>(kNormalFontSize));
}

// Draws a title strip with the actor and the cost, then the description box. Commands that take
// two entries get a further line with both names.
void BattleClass::DrawSkillInfoWindow(QelGraphics3D* g) {
    GameClass& game = Game();
    BTLACT* actor = commandMenu.menuActor;
    DrawBattleWindow(g, 0, 275, 640, 25, false);
    if (actor != nullptr) {
        Text(game, g, actor->member != nullptr ? actor->member->name : "", 28, 287, DrawAnchor::LeftMiddle, kDrawWhite);
        Text(game, g, game.GetSystemMessage(BattleSystemMessage::MpLabel), 226, 287, DrawAnchor::LeftMiddle,
             kDrawWhite);
        Value(game, g, actor->mp, 298, 287, DrawAnchor::RightMiddle, kDrawWhite);
    }

    const MenuState state = commandMenu.menuState;
    const bool equipping = state == MenuState::EquipFirst || state == MenuState::EquipSecond;
    // The equipment change has a level of its own; the other lists follow the command slot through
    // selCount. A level out of range gives a null list, which makes the cursor -1 and the lookups
    // below come back empty.
    const int level = equipping ? kMenuEquipLevel : kMenuListLevel + (actor != nullptr ? actor->selCount : 0);
    const JobsMenuListControl* list = level >= 0 && level < kMenuLevels ? commandMenu.menuLists[level] : nullptr;
    // The id of list cell `index` (behind the header row, a whole row of cells, when the list has one); -1 outside
    // the list.
    const bool headerRow = list != nullptr && list->isHeaderRow;
    auto idAt = [&](int index) {
        // With a header row of 2 columns, list index 5 is entry 3, while index 1 becomes -1 and so
        // has no id.
        if (headerRow) index -= list->columnCount;
        return index >= 0 && index < commandMenu.menuListSize && index < kMenuListMax ? commandMenu.menuListIds[index]
                                                                                      : -1;
    };
    auto itemName = [&](int id) -> const char* {
        const ITEM_DATA* item = id > 0 ? game.GetItemData(id) : nullptr;
        return item != nullptr ? item->name : nullptr;
    };
    auto magicName = [&](int id) -> const char* {
        const MGC_DATA* magic = id > 0 ? game.GetMgcData(id) : nullptr;
        return magic != nullptr ? magic->name : nullptr;
    };
    const int cursor = list != nullptr ? list->selectIndex : -1;
    EntryInfo info;
    if (state == MenuState::Skills) {
        // Keeping the magic pointer is what makes the cost appear further down; items leave it
        // null.
        if (MGC_DATA* magic = idAt(cursor) > 0 ? game.GetMgcData(idAt(cursor)) : nullptr) {
            info = {magic->name, magic->description, magic};
        }
    } else if (state == MenuState::Items) {
        // A header cell has no id behind it, so it shows the hint and no name.
        if (headerRow && cursor >= 0 && cursor < list->columnCount) {
            info.description = game.GetSystemMessage(BattleSystemMessage::EquipHint);
        } else if (const ITEM_DATA* item = idAt(cursor) > 0 ? game.GetItemData(idAt(cursor)) : nullptr) {
            info = {item->name, item->description, nullptr};
        }
    } else if (equipping) {
        int id = -1;
        // While the list shows its cursor, the entry under it is described. Otherwise the item in
        // the selected hand is, once the hand index is checked against 0 to 2 before it indexes
        // the equipment.
        if (list != nullptr && list->isCursorVisible) {
            id = idAt(cursor);
        } else if (const JobsMenuEquipList* hands = commandMenu.equipList; hands != nullptr && actor != nullptr &&
                                                                           actor->member != nullptr &&
                                                                           hands->hand >= 0 && hands->hand <= 2) {
            id = actor->member->equipment[hands->hand];
        }
        if (const ITEM_DATA* item = id > 0 ? game.GetItemData(id) : nullptr) info = {item->name, item->description};
    }
    if (info.magic != nullptr && actor != nullptr) {
        Text(game, g, game.GetSystemMessage(BattleSystemMessage::MpCost), 372, 287, DrawAnchor::LeftMiddle, kDrawWhite);
        Value(game, g, GetMagicUseLostValue(*actor, *info.magic), 486, 287, DrawAnchor::RightMiddle, kDrawWhite);
    }

    DrawBattleWindow(g, 0, 300, 640, 84, false);
    const COMMANDABILITY_DATA* command =
        commandMenu.menuCommand >= 0 ? game.GetCommandAbilityData(commandMenu.menuCommand) : nullptr;
    const bool pair = command != nullptr && (command->flags & static_cast<uint16_t>(CommandFlag::TwoOfThem)) != 0;
    Text(game, g, info.name, 28, 308, DrawAnchor::Left, kDrawWhite);
    if (info.description != nullptr) {
        game.SetColor(g, static_cast<int>(kDrawWhite));
        // For a pair the description moves up by 10 pixels, which leaves space for the names at
        // the bottom edge.
        game.DrawStringMultiLine(g, info.description, 28, pair ? 326 : 336, DrawAnchor::Left, -1);
    }
    if (!pair || actor == nullptr) return;

    auto nameOf = [&](int id) { return state == MenuState::Skills ? magicName(id) : itemName(id); };
    const char* underCursor = nameOf(idAt(cursor));
    const bool blinkOn = game.tickCounter % kBlinkPeriod <= kBlinkShown;
    const int counter = actor->selItemCount;
    const int slot = std::clamp(actor->selCount, 0, kCommandSlots - 1);
    g->SetFontSize(14.0f);
    // Before the first pick the entry under the cursor blinks on the left. After it the picked
    // name stands still on the left and the candidate blinks on the right of the plus sign.
    if (counter > 0) {
        Text(game, g, nameOf(actor->selId[slot]), 408, 380, DrawAnchor::RightBottom, kDrawWhite);
    } else if (blinkOn) {
        Text(game, g, underCursor, 408, 380, DrawAnchor::RightBottom, kDrawWhite);
    }
    Text(game, g, "+", 420, 376, DrawAnchor::CentreBottom, kDrawWhite);
    if (counter > 0 && blinkOn) Text(game, g, underCursor, 432, 380, DrawAnchor::LeftBottom, kDrawWhite);
    g->SetFontSize(static_cast<float>(kNormalFontSize));
}

void BattleClass::DrawEnemyParam(QelGraphics3D* /*g*/) {}

// The ids with a hidden name are tested before any data is read. A missing entry or name gives an
// empty string and never null, so the result can be drawn or measured directly.
const char* BattleClass::GetMonsterName(int id) {
    if (IsQuestionNameMonster(id)) return kQuestionName;
    const MONSTER_DATA* monster = Game().GetEnemyData(NamedMonster(id));
    return monster != nullptr && monster->name != nullptr ? monster->name : "";
}

bool BattleClass::IsQuestionNameMonster(int id) {
    return std::find(std::begin(kQuestionMonsters), std::end(kQuestionMonsters), id) != std::end(kQuestionMonsters);
}

bool BattleClass::IsDangleMonster(int id) {
    return id == kDangleMonster;
}

// Left of x = 120 the answer is true on odd battle ticks alone, which makes an icon there flicker.
bool BattleClass::IsMagicStatusIconDraw(float x) {
    return x >= 120.0f || (flow.battleTick & 1) != 0;
}

// Party members bob with a period of 20 updates, each slot a little out of step; the actor keeps the phase.
int BattleClass::GetFloatPos(BTLACT& actor) {
    // Actors outside the party get no offset, and their floatPhase is not written.
    if (!actor.IsParty()) return 0;
    const int sine = Game().GetSin(FloatAngle(actor.slot, flow.battleTick));
    // The division is done in integers before the cast, so the phase moves in whole steps: a sine
    // of -256 gives 0, 0 gives 2 and 256 gives 4.
    actor.floatPhase = static_cast<float>((sine + 256) / 128);
    return FloatOffset(actor.objCtrl != nullptr ? actor.objCtrl->height : 0.0f, sine);
}
