#pragma once

#include "menu/parts/MenuPartsBase.h"

namespace menu::parts {

class Button;
class PlayerImage;
class Window;

struct PlayerInformationWindowCreateParam {
    int position;  // party position
    int windowID;
    int leftID;   // previous-member arrow; 0 or less for none
    int rightID;  // next-member arrow; 0 or less for none
};

// The member header of the party screens: figure, status text and the previous and next arrows. It is the part that
// the member swipe moves. The ability, equipment and status headers derive from it. (PlayerInformationWindow.cpp;
// the status text in PlayerStatusText.cpp)
class PlayerInformationWindow : public MenuPartsBase {
public:
    explicit PlayerInformationWindow(MenuWidget* owner);
    ~PlayerInformationWindow() override;

    // 0 when the header already shows a member; else builds it and answers 1.
    virtual int create(const PlayerInformationWindowCreateParam& param);
    // Shows the member at another party position.
    virtual void update(int position);
    // Called first by create; nothing here.
    virtual void setup();
    int member() const { return member_; }

    void release() override;
    void setPosition(float x, float y) override;
    void setPosition(const fVector2& position) override;
    void drawBack(QelGraphics3D* g) override;

protected:
    void createWindow(int windowID);
    void createImage();
    void createLCursor(int id);
    void createRCursor(int id);
    // The arrows show only with more than one member.
    void setShowCursor();
    void loadImage();

    int member_ = -1;  // party position
    PlayerImage* image_ = nullptr;
    fVector2 imageOffset_{194, 40};
    Window* frame_ = nullptr;
    Button* leftCursor_ = nullptr;
    Button* rightCursor_ = nullptr;
};

}  // namespace menu::parts
