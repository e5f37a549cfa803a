#pragma once

#include <cstdint>

#include "qelFramework/math/Vector.h"

class MenuWidget;
class QelGraphics3D;
struct MEMBER_STATUS;

namespace menu::parts {

// The save slot argument of the parts that show members or a summary: the running game instead of a slot.
inline constexpr int kRunningGame = -1;

// The two drawing passes of the menu: the back group before the screen's widget, the front group after it.
enum eDrawGroup : int32_t {
    kDrawFront = 0,
    kDrawBack = 1,
};

// Base of every menu part: a building block that puts its items into the screen's widget and draws decorations
// around them. Parts are created with new by MenuSystem::createParts on the screen's widget (which they do not
// own), given their items by their own create, and released and deleted by MenuSystem::deleteParts. Parts that own
// sub-parts create and delete them through the menu system too. (MenuPartsBase.cpp)
class MenuPartsBase {
public:
    // Which side appear and dipappear move toward.
    enum eAppearType : int32_t {
        kAppearLeft = 0,
        kAppearRight = 1,
    };
    // What slide reports.
    enum eSlideResult : int32_t {
        kSlideIdle = 0,
        kSlideBegan = 1,
        kSlideReleased = 2,  // the finger lifted or left the screen
        kSlideDragging = 3,
    };

    static constexpr uint8_t kShown = 0x01;  // showFlags_
    // Horizontal distance a finger travels before the part follows it.
    static constexpr float kSlideDeadZone = 60.0f;

    explicit MenuPartsBase(MenuWidget* owner) : owner_(owner) {}
    MenuPartsBase(const MenuPartsBase&) = delete;
    MenuPartsBase& operator=(const MenuPartsBase&) = delete;
    virtual ~MenuPartsBase();

    // Removes the part's items from the owner widget and deletes its sub-parts; nothing in the base.
    virtual void release();
    virtual void setSize(float w, float h);
    virtual void setSize(const fVector2& size);
    virtual fVector2 getSize() const;
    virtual void setPosition(float x, float y);
    virtual void setPosition(const fVector2& position);
    virtual fVector2 getPosition() const;
    virtual void setShow(bool show);
    // One update of the sideways slide gesture (eSlideResult).
    virtual int slide();
    virtual void drawFront(QelGraphics3D* g);
    virtual void drawBack(QelGraphics3D* g);

    bool isShow() const { return (showFlags_ & kShown) != 0; }
    // Nothing while hidden; kDrawFront draws drawFront, kDrawBack drawBack.
    void draw(QelGraphics3D* g, eDrawGroup group);
    void setBasePosition(float x, float y);
    void setBasePosition(fVector2 position);
    fVector2& getBasePosition() { return basePosition_; }
    // Moves toward the base x by `speed`; true on the call that reaches it.
    bool appear(eAppearType type, float speed);
    // Moves out by the part's own width; true on the call that finishes.
    bool dipappear(eAppearType type, float speed);
    // The member's lasting-condition icons, right to left from x.
    void drawConditionIcon(QelGraphics3D* g, const MEMBER_STATUS* member, int x, int y);

    MenuWidget* owner() const { return owner_; }

protected:
    // Sub-parts go through the menu system's slots like any part: created on the same widget into `part` when it is
    // still null (it stays null when the slots are full), and deleted with the pointer nulled.
    template <class Part>
    Part* makeSubPart(Part*& part, int kind) {
        if (part == nullptr) part = static_cast<Part*>(makePartOfKind(kind));
        return part;
    }
    template <class Part>
    void dropSubPart(Part*& part) {
        dropPartOfKind(part);
        part = nullptr;
    }

    MenuWidget* owner_;  // the screen's widget; not owned
    fVector2 size_{0, 0};
    fVector2 position_{0, 0};      // top-left corner
    fVector2 basePosition_{0, 0};  // home of the slide, appear and dipappear
    uint8_t showFlags_ = kShown;
    uint8_t sliding_ = 0;        // 1 while a slide gesture is tracked
    fVector2 slideStart_{0, 0};  // where the gesture's touch began

private:
    MenuPartsBase* makePartOfKind(int kind);
    void dropPartOfKind(MenuPartsBase* part);
};

}  // namespace menu::parts
