#pragma once

#include <cstdint>

#include "menu/parts/ListWindow.h"
#include "menu/parts/MenuPartsBase.h"

struct MonsterBookData;

namespace menu::parts {
class Window;
}

namespace menu::parts::monbook {

// Flag bits of a bestiary record's flag word, as the screens read them.
enum eRecordFlag : int32_t {
    kFlagHiddenValues = 0x1,   // every number and list shows "????"
    kFlagPictureTop = 0x2,     // the picture sits at the top of its area instead of centred
    kFlagBackgroundLow = 0x4,  // the background effect is placed lower and further left
    kFlagWobble = 0x8,         // the picture floats and trembles
};

// The defeated monsters, two per row: "%03d %s" with the entry number and name, the kill count as value and a new
// mark until viewed. create rebuilds MonsterBook's shown-entry table first. (MonsterList.cpp)
class MonsterList : public parts::ListWindow {
public:
    explicit MonsterList(MenuWidget* owner) : parts::ListWindow(owner) {}
    using parts::ListWindow::create;

    void create(int id);
    // The shown entries: the records with a monster and at least one kill, in record order.
    static void rebuildShownEntries();
};

// The three parameter pages of one monster, drawn over a frame window. (MonsterParameterWindow.cpp)
class MonsterParameterWindow : public MenuPartsBase {
public:
    // Element bits 0-7 name these system messages (bits 5 and 6 in this crossed order).
    static constexpr int kElementMessages[8] = {600, 601, 602, 603, 604, 606, 605, 607};
    // Race bits and their system messages; bit 0x20 of the race word is not shown.
    struct BitName {
        uint32_t bit;
        int message;
    };
    static constexpr BitName kRaceNames[] = {{0x1, 610}, {0x4, 611}, {0x8, 612}, {0x10, 613}, {0x40, 614}, {0x80, 615}};
    static constexpr BitName kConditionNames[] = {
        {0x4, 603},  {0x1, 616},   {0x200, 617}, {0x4000, 618}, {0x10, 619},   {0x20, 620},    {0x40, 621},
        {0x80, 622}, {0x400, 623}, {0x800, 624}, {0x2000, 625}, {0x1000, 626}, {0x20000, 627}, {0x80000, 628},
    };
    // Words of the enemy master record that the pages show.
    enum eEnemyValue : int32_t {
        kValueMoney = 5,
        kValueHpHiddenWord = 14,  // bit kHpHiddenBit hides the hit points
        kValueRace = 15,
        kValueElementsFirst = 16,  // 16, 17, 18: the three element lists of page 1
        kValueConditions = 23,
        kValueSingleItem = 32,  // 33 when positive, else 32: the one item of line 13
        kValueSingleItemPreferred = 33,
        kValueItemPairFirst = 34,  // 34 and 35: the items of line 12
        kValueItemPairSecond = 35,
    };
    static constexpr int32_t kHpHiddenBit = 0x8;

    explicit MonsterParameterWindow(MenuWidget* owner);

    void create(int windowID, int dataID, int monsterID);
    void setPage(int page) { page_ = page; }
    // (page + 1) mod 3, stored and returned.
    int nextPage();
    void setMonster(int dataID, int monsterID);

    void release() override;
    void drawFront(QelGraphics3D* g) override;

private:
    void drawPage0(QelGraphics3D* g);
    void drawPage1(QelGraphics3D* g);
    void drawPage2(QelGraphics3D* g);
    // A bit list two names a line; returns the y after it.
    float drawBitList(QelGraphics3D* g, float y, uint32_t mask, const BitName* names, int count);

    int page_ = 0;
    int dataID_ = -1;
    int monsterID_ = 0;
    Window* frame_ = nullptr;
};

// A monster's battle picture, placed in the part by the record's flags. (MonsterImage.cpp)
class MonsterImage : public MenuPartsBase {
public:
    explicit MonsterImage(MenuWidget* owner) : MenuPartsBase(owner) {}

    // Loads the record's picture override, or the enemy's own image, into `texSlot`.
    void create(int texSlot, int dataID, int monsterID, int id);
    // The texture clipped to the part; flag kFlagWobble adds the float and tremble (it draws random numbers).
    void drawImage(QelGraphics3D* g, int texSlot, const fVector2& offset);

    void drawFront(QelGraphics3D* g) override;

private:
    int texSlot_ = 0;
    int monsterID_ = 0;
    int dataID_ = -1;
};

// The record's battle background through the battle's background effect, clipped to the part. (MonsterImage.cpp)
class BGImage : public MenuPartsBase {
public:
    explicit BGImage(MenuWidget* owner) : MenuPartsBase(owner) {}

    void create(int dataID);

    void drawFront(QelGraphics3D* g) override;

private:
    int dataID_ = -1;
};

// The bar under the title with one centred text; the map screen uses it too. (InfoWindow.cpp)
class InfoWindow : public MenuPartsBase {
public:
    static constexpr int kMessageSize = 512;  // message_, with its terminator

    explicit InfoWindow(MenuWidget* owner);

    void create(int windowID);
    // Copies at most 511 bytes, cut at a character boundary.
    void setMessage(const char* text);
    Window* frame() const { return frame_; }

    void release() override;
    void drawBack(QelGraphics3D* g) override;

private:
    char message_[kMessageSize] = {};
    Window* frame_ = nullptr;
};

}  // namespace menu::parts::monbook
