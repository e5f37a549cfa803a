#pragma once

#include "menu/parts/ListWindow.h"

namespace menu::parts::sound {

// The sound-test catalogue as a list, framed. (SoundTitleList.cpp)
class SoundTitleList : public parts::ListWindow {
public:
    static constexpr int kFrameKind = 193;

    explicit SoundTitleList(MenuWidget* owner) : parts::ListWindow(owner) {}
    using parts::ListWindow::create;

    // One entry per catalogue entry, its title text kept in memory list 1 and re-made when it changed.
    void create(int id);
    // "" for a negative index, else the entry's text.
    const char* getItemMessage(int index) const;
    int currentIndex() const { return currentIndex_; }
    void setCurrentIndex(int index) { currentIndex_ = index; }

    void drawFront(QelGraphics3D* g) override;

private:
    int currentIndex_ = 0;  // the entry last tapped
};

}  // namespace menu::parts::sound
