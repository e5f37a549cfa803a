#pragma once

#include "menu/parts/MenuPartsBase.h"

class JobsMenuSaveListControl;
class JobsMenuScrollBar;

namespace menu::parts::save {

// The list of the 15 save slots with their previews (the toolkit's save list draws each summary and its member
// sprites) and its scroll bar. (SaveListWindow.cpp)
class ListWindow : public MenuPartsBase {
public:
    static constexpr int kSlots = 15;

    explicit ListWindow(MenuWidget* owner) : MenuPartsBase(owner) {}

    // createListControl, then createScrollBar; answers the list control.
    JobsMenuSaveListControl* create(int id);
    JobsMenuSaveListControl* createListControl(int id);
    void createScrollBar();
    // Selects `slot`, scrolls to it and updates the bar.
    void setFirstSelect(int slot);
    JobsMenuSaveListControl* list() const { return list_; }

    void release() override;

private:
    JobsMenuSaveListControl* list_ = nullptr;  // in the owner widget
    JobsMenuScrollBar* scrollBar_ = nullptr;   // in the owner widget
};

}  // namespace menu::parts::save
