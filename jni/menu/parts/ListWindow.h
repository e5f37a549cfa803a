#pragma once

#include "menu/parts/MenuPartsBase.h"

class JobsMenuListControl;
class JobsMenuScrollBar;
class JobsMenuScrollWindow;

namespace menu::parts {

// A list control with a scroll bar beside it; the help, bestiary, sound-test and map lists derive from it. Set the
// entry size, entry text offset and the part's place before create; the screen then fills the entries.
// (ListWindow.cpp)
class ListWindow : public MenuPartsBase {
public:
    explicit ListWindow(MenuWidget* owner) : MenuPartsBase(owner) {}

    void setItemSize(float w, float h);
    void setItemSize(const fVector2& size);
    void setItemPosition(float x, float y);
    void setItemPosition(const fVector2& position);
    // createWindow, then createScrollBar; `style` is the list's drawing style.
    virtual void create(int id, int rows, int columns, int style);
    void createWindow(int id, int rows, int columns, int style);
    void createScrollBar();
    void setFontSize(int size);
    // Selects entry `index`, scrolls it into view and updates the bar.
    void setFirstSelect(int index);
    JobsMenuListControl* list() const { return list_; }
    JobsMenuScrollBar* scrollBar() const { return scrollBar_; }

    void release() override;
    void setSize(float w, float h) override;
    void setSize(const fVector2& size) override;
    void setPosition(float x, float y) override;
    void setPosition(const fVector2& position) override;
    // Hides or shows the list and its bar; both stay in the widget.
    void setShow(bool show) override;

protected:
    JobsMenuListControl* list_ = nullptr;     // in the owner widget
    JobsMenuScrollBar* scrollBar_ = nullptr;  // in the owner widget
    fVector2 itemSize_{0, 0};                 // one entry
    fVector2 itemPosition_{0, 0};             // text offset inside an entry
};

// Scrolling lines of text with a scroll bar, as on a help page. (ScrollWindow.cpp)
class ScrollWindow : public MenuPartsBase {
public:
    explicit ScrollWindow(MenuWidget* owner) : MenuPartsBase(owner) {}

    void create(const char** lines, int count, const fVector2& textOffset);
    JobsMenuScrollWindow* window() const { return window_; }

    void release() override;

private:
    JobsMenuScrollWindow* window_ = nullptr;
    JobsMenuScrollBar* scrollBar_ = nullptr;
};

}  // namespace menu::parts
