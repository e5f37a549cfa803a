#pragma once

#include <cstdint>

#include "game/data/MasterRecords.h"
#include "menu/parts/MenuPartsBase.h"

class JobsMenuButton;
class JobsMenuListControl;
class JobsMenuScrollBar;

namespace menu::parts {
class Button;
class PlayerImage;
}  // namespace menu::parts

namespace menu::parts::item {

// Item flag bits that only the comment bar reads: each shows the description of a label item (ItemFlag of the
// game core names the others).
enum eLabelFlag : int32_t {
    kFlagShowsNote289 = 0x20,
    kFlagShowsWideNote290 = 0x40,  // its label takes the whole line
    kFlagShowsNote291 = 0x80,
};
// The attribute labels of the comment bar, in the order they are taken: the flag, the item whose description is the
// label, and the label's width in halves of the line.
struct AttributeLabel {
    int32_t flag;
    int labelItem;
    int width;
};
inline constexpr AttributeLabel kAttributeLabels[] = {
    {kFlagShowsWideNote290, 290, 2}, {static_cast<int32_t>(ItemFlag::TwoHanded), 292, 1},
    {kFlagShowsNote289, 289, 1},     {static_cast<int32_t>(ItemFlag::BothHandsGrip), 288, 1},
    {kFlagShowsNote291, 291, 1},
};

// The bag in its stored order, two to a row, empty slots kept as gaps and key items skipped; the shop's sell list
// derives from it. (ItemListWindow.cpp)
class ListWindow : public MenuPartsBase {
public:
    static constexpr int kRows = 300;  // addressable rows
    static constexpr int kMinCells = 14;

    explicit ListWindow(MenuWidget* owner);

    JobsMenuListControl* create(int listID);
    // 0 for rows outside 0-299.
    int getItemID(int row) const;
    int getItemIndex(int row) const;
    void setFirstSelect(int row);
    void showDummyCursor(bool show);
    void setDummyCursorShowID(int row);
    // A cell: half the width less the bar and margins, a seventh of the height less 8, so seven rows show.
    fVector2 getListSize() const;
    // The text inside a cell.
    fVector2 getDrawPosition() const;
    JobsMenuListControl* list() const { return list_; }

    virtual void createList(int listID);
    virtual void updateItemInfo();

    void release() override;
    void setSize(float w, float h) override;
    void setSize(const fVector2& size) override;
    void setPosition(float x, float y) override;
    void setPosition(const fVector2& position) override;
    void setShow(bool show) override;

protected:
    struct Row {
        int itemID = 0;
        int slot = 0;  // bag slot
    };
    // Fills the rows from the bag; `enabled` decides a filled row's enable flag.
    void fillRows(bool (*enabled)(int item));
    void createScrollBar();

    JobsMenuListControl* list_ = nullptr;     // in the owner widget
    JobsMenuScrollBar* scrollBar_ = nullptr;  // in the owner widget
    Row rows_[kRows];
};

// The key items, without gaps. (ItemListWindow.cpp)
class CollectListWindow : public ListWindow {
public:
    explicit CollectListWindow(MenuWidget* owner) : ListWindow(owner) {}

    void createList(int listID) override;
    void updateItemInfo() override;
};

struct SelectButtonParam {
    int ids[3];
};

// The three tabs of the item screens. (ItemParts.cpp)
class SelectButtons : public MenuPartsBase {
public:
    enum eButton : int32_t {
        kUse = 0,
        kDiscard = 1,
        kKeyItems = 2,
        kButtonCount = 3,
    };
    static constexpr int kLabels[kButtonCount] = {121, 123, 124};

    explicit SelectButtons(MenuWidget* owner) : MenuPartsBase(owner) {}

    void create(const SelectButtonParam& param);
    // Unchecks all three, then checks the one.
    void check(eButton button, bool on);
    Button* button(eButton index) const { return buttons_[index]; }

    void release() override;

private:
    Button* buttons_[kButtonCount] = {};
};

// Which jobs may wear a piece of equipment, over the darkened screen. (ItemParts.cpp)
class EquipDialogWindow : public MenuPartsBase {
public:
    static constexpr int kMessageJobs = 117;

    explicit EquipDialogWindow(MenuWidget* owner);

    void setItemID(int item) { itemID_ = item; }

    void drawFront(QelGraphics3D* g) override;

private:
    int itemID_ = 0;
};

}  // namespace menu::parts::item

namespace menu::parts::itemuse {

// The item being used: icon, name, description and count in a frame. (ItemUseParts.cpp)
class InformationWindow : public MenuPartsBase {
public:
    explicit InformationWindow(MenuWidget* owner);

    void create(int id);
    void setItemID(int item) { itemID_ = item; }

    void release() override;
    void drawFront(QelGraphics3D* g) override;

private:
    JobsMenuButton* frame_ = nullptr;  // in the owner widget
    int itemID_ = 0;
};

// The four members as targets of an item or a spell; in whole-party mode a blinking cursor on every row.
// (ItemUseParts.cpp)
class PlayerInformationWindow : public MenuPartsBase {
public:
    static constexpr int kRows = 4;

    explicit PlayerInformationWindow(MenuWidget* owner) : MenuPartsBase(owner) {}

    JobsMenuListControl* create(int listID);
    // Reloads the four figures with their state's animation.
    void createPlayerImage();
    void setTargetAll(bool all);
    JobsMenuListControl* list() const { return list_; }

    void release() override;
    void drawFront(QelGraphics3D* g) override;

private:
    JobsMenuListControl* list_ = nullptr;  // in the owner widget
    PlayerImage* images_[kRows] = {};
    bool targetAll_ = false;
    int blinkCounter_ = 0;
};

}  // namespace menu::parts::itemuse
