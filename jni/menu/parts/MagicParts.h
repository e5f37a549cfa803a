#pragma once

#include <cstdint>

#include "menu/parts/MenuPartsBase.h"

class JobsMenuButton;
class JobsMenuListControl;
class JobsMenuScrollBar;
enum class eMagicType : int32_t;

namespace menu::parts {
class Fade;
}

namespace menu::parts::magic {

// Fills one spell cell of spell `magic` (none past `last`) for the member at `position`: a learned spell named and
// enabled while usable, else an empty disabled cell. (MagicParts.cpp)
void fillSpellCell(JobsMenuListControl& list, int cell, int position, int magic, int last);

// The member's magic categories; the icon marks the ones the member can use. (MagicParts.cpp)
class MagicCategorySelectWindow : public MenuPartsBase {
public:
    static constexpr int kUsableIcon = 240;
    static constexpr int kUnusableIcon = 1;

    explicit MagicCategorySelectWindow(MenuWidget* owner) : MenuPartsBase(owner) {}

    JobsMenuListControl* create(int listID, int position);
    void setListItem(int position);
    // The list's first selection, the scroll bar reset.
    void setFirstSelect(int row);
    void setShowCursor(bool show);
    // 7 rows, or 8 while the last category's job is learned.
    static int rowCount();

    void release() override;

private:
    void createWindow(int listID);

    int listID_ = -1;
    JobsMenuListControl* list_ = nullptr;     // in the owner widget
    JobsMenuScrollBar* scrollBar_ = nullptr;  // in the owner widget
};

// Twelve display-only cells with the member's spells of one kind, under a fade. (MagicParts.cpp)
class MagicViewWindow : public MenuPartsBase {
public:
    static constexpr int kCells = 12;

    explicit MagicViewWindow(MenuWidget* owner);

    void create(int listID);
    void setMessage(int position, eMagicType type);

    void release() override;

private:
    JobsMenuListControl* list_ = nullptr;  // in the owner widget
    Fade* fade_ = nullptr;
};

// Every spell of one kind, three to a row; a cell's value is its spell id, -1 when empty. (MagicSelectWindow.cpp)
class MagicSelectWindow : public MenuPartsBase {
public:
    static constexpr int kMaxRows = 512;
    static constexpr int kMinRows = 4;

    explicit MagicSelectWindow(MenuWidget* owner) : MenuPartsBase(owner) {}

    JobsMenuListControl* create(int listID, int position, eMagicType type);
    // 0 for rows outside 0-511.
    int getTouchMagicID(int row) const;
    void setShowCursor(bool show);
    JobsMenuListControl* list() const { return list_; }

    void release() override;

private:
    void createWindow(int listID);
    // Fills the cells like the overview: a learned spell named, enabled while usable.
    void setItemMessage();

    JobsMenuListControl* list_ = nullptr;     // in the owner widget
    JobsMenuScrollBar* scrollBar_ = nullptr;  // in the owner widget
    int position_ = 0;
    int type_ = 0;  // eMagicType
};

}  // namespace menu::parts::magic

namespace menu::parts::magicuse {

// The spell being cast: icon, name, description and cost in a frame. (MagicParts.cpp)
class InformationWindow : public MenuPartsBase {
public:
    explicit InformationWindow(MenuWidget* owner);

    void create(int id);
    void setMagicID(int magic) { magicID_ = magic; }

    void release() override;
    void drawFront(QelGraphics3D* g) override;

private:
    JobsMenuButton* frame_ = nullptr;  // in the owner widget
    int magicID_ = 0;
};

}  // namespace menu::parts::magicuse
