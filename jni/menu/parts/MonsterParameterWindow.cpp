// The three parameter pages of a bestiary monster: numbers and items, elements, races and condition resistances.

#include <algorithm>

#include "game/GameClass.h"
#include "game/services/MonsterBook.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/parts/MonsterBookParts.h"
#include "menu/parts/Window.h"
#include "qelFramework/graphics/Graphics3D.h"

namespace menu::parts::monbook {

namespace {

constexpr int kFontSize = 12;
constexpr int kDefaultFontSize = 16;
constexpr int kLeftTop = kAnchorLeftTop;
constexpr int kRightTop = static_cast<int>(Anchor::Right) | static_cast<int>(Anchor::Top);
constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);
// Offsets from the window's left edge. Values are right-aligned at 276, which leaves 12 units
// before the edge of the 288 wide window.
constexpr float kLabelX = 14, kHeadingX = 21, kSubHeadingX = 36, kValueX = 276;
constexpr float kListX = 48, kListSecondX = 140;
constexpr float kFirstLine = 16, kLine = 16;
constexpr int kNoneMessage = 0;
constexpr int kIconGap = 2;
// Race bit removed before the list is drawn, so a monster with this bit alone reads as having no
// race.
constexpr uint32_t kRaceNotShown = 0x20;

// Page 0, lines 2 to 11: label and enemy value (line 1 is the kill count; a gap of one line before money).
struct NumberLine {
    int label;
    int value;
};
// Each pair is a system message number and a word number for EnemyValue: {83, 2} sets message 83
// beside maxHp. The array order is the order on the page.
constexpr NumberLine kNumberLines[] = {
    {80, 1}, {83, 2}, {84, 3}, {97, 6}, {100, 8}, {99, 9}, {95, 13}, {101, 10}, {116, 5}, {86, 4},
};
constexpr int kKillLabel = 584;
constexpr int kItemPairLabel = 594;
constexpr int kSingleItemLabel = 595;
constexpr int kElementHeading = 596;
constexpr int kElementLabels[3] = {597, 598, 599};
constexpr int kRaceHeading = 608;
constexpr int kConditionHeading = 609;
// Must stay the word number that EnemyValue answers with maxHp, since page 0 uses it to find the
// line that may be hidden.
constexpr int kHitPointsValue = 2;

// Word `n` of the enemy master record, in record order; 0 for words the pages never read.
int EnemyValue(const MONSTER_DATA& m, int n) {
    switch (n) {
        case 1: return m.level;
        case 2: return m.maxHp;
        case 3: return m.maxMp;
        case 4: return m.experience;
        case 5: return m.money;
        case 6: return m.attack;
        case 7: return m.attackMultiplier;
        case 8: return m.defense;
        case 9: return m.evade;
        case 10: return m.magicDefense;
        case 11: return m.magicEvade;
        case 12: return m.agility;
        case 13: return m.magic;
        case 14: return m.flags;
        case 15: return m.raceBits;
        // Six words in a row map onto the elements array: word 16 is elements[0] and word 21 is
        // elements[5]. Page 1 relies on this run when it adds its list number to the first word.
        case 16:
        case 17:
        case 18:
        case 19:
        case 20:
        case 21: return m.elements[n - 16];
        case 22: return m.sureHitBits;
        case 23: return m.statusImmune;
        case 24: return m.autoStatus;
        case 32: return m.dropItem;
        case 33: return m.sureDropItem;
        case 34: return m.stealItem;
        case 35: return m.rareStealItem;
        default: return 0;
    }
}

const char* Text(int message) {
    return Game().GetSystemMessage(message);
}

}  // namespace

MonsterParameterWindow::MonsterParameterWindow(MenuWidget* owner) : MenuPartsBase(owner) {
    size_ = fVector2{288, 264};
    position_ = fVector2{352, 72};
}

void MonsterParameterWindow::create(int windowID, int dataID, int monsterID) {
    // The ids are stored before the frame is made, and the pages draw from the ids alone, so their
    // text does not depend on the frame.
    setMonster(dataID, monsterID);
    if (makeSubPart(frame_, kPartsWindow) == nullptr) return;
    frame_->setSize(size_);
    frame_->setPosition(position_);
    frame_->create(windowID, JobsMenuButton::kTypeFrame, 0);
}

int MonsterParameterWindow::nextPage() {
    // Steps 0, 1, 2 and back to 0, and answers the new page. setMonster leaves the page alone, so
    // going to another monster keeps the page being read.
    page_ = (page_ + 1) % 3;
    return page_;
}

void MonsterParameterWindow::setMonster(int dataID, int monsterID) {
    dataID_ = dataID;
    monsterID_ = monsterID;
}

void MonsterParameterWindow::release() {
    dropSubPart(frame_);
}

void MonsterParameterWindow::drawFront(QelGraphics3D* g) {
    // The pages dereference the enemy record without a check of their own, so both lookups must
    // succeed here first. Call the page methods only from behind this test.
    if (MonsterBook::getInstance()->getData(dataID_) == nullptr || Game().GetEnemyData(monsterID_) == nullptr) return;
    if (g != nullptr) g->SetFontSize(kFontSize);
    Game().SetColor(kWhite);
    switch (page_) {
        case 0: drawPage0(g); break;
        case 1: drawPage1(g); break;
        default: drawPage2(g); break;
    }
    // Puts back the size that later drawing expects; without it, text drawn after this window
    // would come out in the small size.
    if (g != nullptr) g->SetFontSize(kDefaultFontSize);
}

void MonsterParameterWindow::drawPage0(QelGraphics3D* g) {
    GameClass& game = Game();
    MonsterBook& book = *MonsterBook::getInstance();
    MonsterBookData* record = book.getData(dataID_);
    const MONSTER_DATA& enemy = *game.GetEnemyData(monsterID_);
    const int labelX = static_cast<int>(position_.x + kLabelX);
    const int valueX = static_cast<int>(position_.x + kValueX);
    float y = position_.y + kFirstLine;
    // Captures y by reference and does not advance it, so the caller decides the spacing after
    // each line.
    auto line = [&](int label, const char* value) {
        game.DrawString(g, Text(label), labelX, static_cast<int>(y), kLeftTop);
        game.DrawString(g, value, valueX, static_cast<int>(y), kRightTop);
    };
    // The kill count passes through the same record-based formatting as the enemy's values. It
    // starts at y + 16, and each further line is 16 lower.
    line(kKillLabel, book.GetValueMessage(record, book.calcKillCount(monsterID_)));
    y += kLine;
    for (const NumberLine& number : kNumberLines) {
        if (number.value == kValueMoney) y += kLine;  // money stands apart
        const char* value = book.GetValueMessage(record, EnemyValue(enemy, number.value));
        // A bit in one of the enemy's words hides the hit points of that monster alone. It
        // replaces whatever GetValueMessage answered, so the hit points stay hidden even when the
        // other numbers show.
        if (number.value == kHitPointsValue && (EnemyValue(enemy, kValueHpHiddenWord) & kHpHiddenBit) != 0) {
            value = book.GetHatenaStr();
        }
        line(number.label, value);
        y += kLine;
    }
    // One item a line, its icon just left of its name; "????" or "none" in place of them.
    auto items = [&](int label, const int* ids, int count) {
        game.DrawString(g, Text(label), labelX, static_cast<int>(y), kLeftTop);
        bool any = false;
        // An id of 0 or less means no item, so a list holding only such ids counts as empty.
        for (int i = 0; i < count; ++i) any = any || ids[i] > 0;
        // A hidden status is tested before an empty list, so the page does not give away that a
        // monster has no items. Either answer takes one line.
        if (!book.IsStatusView(record) || !any) {
            const char* value = !book.IsStatusView(record) ? book.GetHatenaStr() : Text(kNoneMessage);
            game.DrawString(g, value, valueX, static_cast<int>(y), kRightTop);
            y += kLine;
            return;
        }
        // y has not moved since the label was drawn, so the first item shares the label's line and
        // later ones go below it. Ids without an item are skipped and take no line.
        for (int i = 0; i < count; ++i) {
            const ITEM_DATA* item = ids[i] > 0 ? game.GetItemData(ids[i]) : nullptr;
            if (item == nullptr) continue;
            const char* name = item->name != nullptr ? item->name : "";
            // Names are right-aligned, so the icon's place depends on the width of the name: with
            // valueX 628 and a name 60 wide, the icon's right edge is at 566, two units left of
            // the name.
            const int width = game.GetStringWidth(name);
            game.DrawIcon(g, game.GetItemIconIndex(*item), static_cast<float>(valueX - width - kIconGap),
                          static_cast<float>(y), kRightTop, 0, 255, kWhite);
            game.DrawString(g, name, valueX, static_cast<int>(y), kRightTop);
            y += kLine;
        }
    };
    int pair[2] = {EnemyValue(enemy, kValueItemPairFirst), EnemyValue(enemy, kValueItemPairSecond)};
    // Clearing the second id is enough, as the list skips zero: {12, 12} becomes {12, 0} and
    // prints one line.
    if (pair[1] == pair[0]) pair[1] = 0;  // the same item twice is shown once
    items(kItemPairLabel, pair, 2);
    y += kLine;
    // The preferred item replaces the other one and is not shown beside it; the second word counts
    // only when the first is 0 or less.
    const int preferred = EnemyValue(enemy, kValueSingleItemPreferred);
    const int single = preferred > 0 ? preferred : EnemyValue(enemy, kValueSingleItem);
    items(kSingleItemLabel, &single, 1);
}

// Draws the names of the set bits in two columns and answers the y at which the next heading
// belongs, one blank line below the list. Callers chain that result, so every branch has to return
// it.
float MonsterParameterWindow::drawBitList(QelGraphics3D* g, float y, uint32_t mask, const BitName* names, int count) {
    GameClass& game = Game();
    MonsterBook& book = *MonsterBook::getInstance();
    const int x = static_cast<int>(position_.x + kListX);
    // Hidden comes before none here too, so an unknown monster does not reveal an empty mask.
    if (!book.IsStatusView(book.getData(dataID_))) {
        game.DrawString(g, book.GetHatenaStr(), x, static_cast<int>(y), kLeftTop);
        return y + kLine * 2;
    }
    if (mask == 0) {
        game.DrawString(g, Text(kNoneMessage), x, static_cast<int>(y), kLeftTop);
        return y + kLine * 2;
    }
    // Counts names drawn, not bits tested, so the columns fill without holes. The third name found
    // has shown 2 and goes to the first column of the second row.
    int shown = 0;
    for (int i = 0; i < count; ++i) {
        if ((mask & names[i].bit) == 0) continue;
        const float column = shown % 2 == 0 ? kListX : kListSecondX;
        game.DrawString(g, Text(names[i].message), static_cast<int>(position_.x + column),
                        static_cast<int>(y + kLine * static_cast<float>(shown / 2)), kLeftTop);
        ++shown;
    }
    // Rows used plus a blank line: one or two names give y + 32, three or four give y + 48. If no
    // set bit has a name, -1 / 2 truncates to 0 and the result is y + 32.
    return y + kLine * static_cast<float>((shown - 1) / 2) + kLine * 2;
}

void MonsterParameterWindow::drawPage1(QelGraphics3D* g) {
    GameClass& game = Game();
    const MONSTER_DATA& enemy = *game.GetEnemyData(monsterID_);
    BitName elements[8];
    // Entry n pairs bit n with the nth element message, so the order of kElementMessages must
    // follow the bit order.
    for (int bit = 0; bit < 8; ++bit) elements[bit] = {1u << bit, kElementMessages[bit]};
    float y = position_.y + kFirstLine;
    game.DrawString(g, Text(kElementHeading), static_cast<int>(position_.x + kHeadingX), static_cast<int>(y), kLeftTop);
    y += kLine;
    for (int list = 0; list < 3; ++list) {
        game.DrawString(g, Text(kElementLabels[list]), static_cast<int>(position_.x + kSubHeadingX),
                        static_cast<int>(y), kLeftTop);
        y += kLine;
        // The three lists read consecutive words, so kElementLabels must keep the same order as
        // those words. Only the low 8 bits have names; dropping the rest lets a word with none of
        // them set read as none.
        const auto mask = static_cast<uint32_t>(EnemyValue(enemy, kValueElementsFirst + list)) & 0xFFu;
        y = drawBitList(g, y, mask, elements, 8);
    }
}

void MonsterParameterWindow::drawPage2(QelGraphics3D* g) {
    GameClass& game = Game();
    const MONSTER_DATA& enemy = *game.GetEnemyData(monsterID_);
    float y = position_.y + kFirstLine;
    game.DrawString(g, Text(kRaceHeading), static_cast<int>(position_.x + kHeadingX), static_cast<int>(y), kLeftTop);
    y += kLine;
    const auto race = static_cast<uint32_t>(EnemyValue(enemy, kValueRace)) & ~kRaceNotShown;
    // The condition heading starts where the race list ended, so a monster with more races pushes
    // it down.
    y = drawBitList(g, y, race, kRaceNames, static_cast<int>(std::size(kRaceNames)));
    game.DrawString(g, Text(kConditionHeading), static_cast<int>(position_.x + kHeadingX), static_cast<int>(y),
                    kLeftTop);
    y += kLine;
    // The last list on the page, so the y it returns is not needed.
    drawBitList(g, y, static_cast<uint32_t>(EnemyValue(enemy, kValueConditions)), kConditionNames,
                static_cast<int>(std::size(kConditionNames)));
}

}  // namespace menu::parts::monbook
