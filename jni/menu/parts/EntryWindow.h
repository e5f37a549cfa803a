/*
 * Shows a framed explanation: create() builds the frame as a sub-part, drawFront() draws the text
 * and release() drops the frame.
 */
#pragma once

#include "menu/parts/MenuPartsBase.h"

namespace menu::parts {
class Window;
}

namespace menu::parts::entry {

// The name entry's framed explanation. (EntryWindow.cpp)
class Window : public MenuPartsBase {
public:
    explicit Window(MenuWidget* owner) : MenuPartsBase(owner) {}

    void create(int windowID);

    void release() override;
    void drawFront(QelGraphics3D* g) override;

private:
    // Null until create() makes it.
    parts::Window* frame_ = nullptr;
};

}  // namespace menu::parts::entry
