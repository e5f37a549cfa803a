#pragma once

#include "menu/parts/ListWindow.h"

namespace menu::parts::help {

// The help topic list: one entry per topic, its title as the text. (HelpListWindow.cpp)
class ListWindow : public parts::ListWindow {
public:
    explicit ListWindow(MenuWidget* owner) : parts::ListWindow(owner) {}
    using parts::ListWindow::create;

    // Size, place and one entry per topic; an entry's text is kept in memory list 1 and re-made when it changed.
    void create(int id);
    // -1 without a list or selection, else the selected entry; `confirmed` is set (and the touch reset) when the
    // selection was confirmed. The screen reads the widget result instead.
    int execute(bool& confirmed);
};

}  // namespace menu::parts::help
