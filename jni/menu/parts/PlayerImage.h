#pragma once

#include "menu/parts/MenuPartsBase.h"
#include "qelFramework/animation/AnmCtrl.h"

struct MEMBER_STATUS;

namespace menu::parts {

class Window;

// Copies the member at party position `position` of the running game (slot kRunningGame) or of save slot `slot`'s
// preview into `out`; 0 when there is none there. (PlayerStatusRules.cpp)
int getStatus(MEMBER_STATUS& out, int position, int slot);
// Dead: the dead condition or no hit points left; 0 without a member. (PlayerStatusRules.cpp)
bool isPlayerDead(int position, int slot);
// Weakened: a weakening condition or at most an eighth of the maximum hit points; 0 without a member.
// (PlayerStatusRules.cpp)
bool isPlayerDown(int position, int slot);

// How a member's figure stands, by its state.
enum eFigureAnimation : int32_t {
    kFigureNormal = 0,
    kFigureWeak = 3,
    kFigureDead = 9,
};

// A member's animated figure (its job model) made into a menu texture slot and drawn in one of the two groups,
// optionally clipped and darkened. (PlayerImage.cpp)
class PlayerImage : public MenuPartsBase {
public:
    explicit PlayerImage(MenuWidget* owner);

    // 0 for a negative or empty party position; else makes the figure and answers 1.
    int load(int position, int texSlot, bool dead, bool alive, bool flag);
    int load(int position, int texSlot, int slot, bool dead, bool alive, bool flag);
    int loadMemberImage(int memberID, int texSlot, bool dead, bool alive, bool flag);
    void setAnimation(int id);
    int getAnimation() const;
    void updateAnimation();
    void setScissorRect(float x, float y, float w, float h);
    void useScissor(bool on) { useScissor_ = on; }
    void setDrawGroup(eDrawGroup group) { drawGroup_ = group; }
    void setGrey(bool grey) { grey_ = grey; }
    void setPriority(int priority);
    int member() const { return member_; }

    void release() override;
    void setPosition(float x, float y) override;
    void setPosition(const fVector2& position) override;
    void drawFront(QelGraphics3D* g) override;
    void drawBack(QelGraphics3D* g) override;

private:
    void drawFigure(QelGraphics3D* g, bool grey);

    QelAnmCtrl anime_;  // follows the part's position
    int member_ = -1;   // party position
    bool useScissor_ = false;
    float scissorRect_[4] = {};  // x, y, width, height
    eDrawGroup drawGroup_ = kDrawFront;
    bool grey_ = false;  // drawn darkened in the front group
};

// Picks a figure's state from the member's (load with dead / alive, then this animation). (PlayerImage.cpp)
struct FigureState {
    bool dead;
    bool alive;
    eFigureAnimation animation;
};
FigureState figureStateOf(int position, int slot);

// A member's figure in a small framed window, set 16 units right for the back row. (PlayerImageFrame.cpp)
class PlayerImageFrame : public MenuPartsBase {
public:
    explicit PlayerImageFrame(MenuWidget* owner) : MenuPartsBase(owner) {}

    void create(int windowID, int position, int slot);
    void createInFrame(int windowID);
    void setImageOffset(float x, float y);

    void release() override;
    void setPosition(float x, float y) override;
    void setPosition(const fVector2& position) override;
    void drawBack(QelGraphics3D* g) override;

private:
    int member_ = -1;  // party position
    int saveSlot_ = kRunningGame;
    fVector2 imageOffset_{0, 0};
    PlayerImage* image_ = nullptr;
    Window* frame_ = nullptr;
};

}  // namespace menu::parts
