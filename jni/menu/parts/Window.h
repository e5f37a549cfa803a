#pragma once

#include "menu/parts/MenuPartsBase.h"
#include "ui/JobsMenuButton.h"

namespace menu::parts {

// A framed text window: a JobsMenuButton item that takes no input and plays no sound. Several screens' windows
// derive from it. (Window.cpp)
class Window : public MenuPartsBase {
public:
    explicit Window(MenuWidget* owner) : MenuPartsBase(owner) {}

    // The item takes the part's rectangle; the frame style comes from `type` (kTypeFrame for the common window).
    void create(int id, JobsMenuButton::BUTTON_TYPE type, int priority);
    virtual void setMessage(const char* text);
    virtual void setMessageID(int messageID);
    virtual void setMessageSize(int size);
    virtual void setMessageColor(int color);
    void setMessageType(JobsMenuButton::eMessageType type);
    void setEnable(bool enable);
    JobsMenuButton* item() const { return window_; }

    void release() override;
    void setSize(float w, float h) override;
    void setSize(const fVector2& size) override;
    void setPosition(float x, float y) override;
    void setPosition(const fVector2& position) override;

protected:
    JobsMenuButton* window_ = nullptr;  // in the owner widget
};

// A translucent fill over the part's rectangle; no item, no touch. (Window.cpp)
class Fade : public MenuPartsBase {
public:
    explicit Fade(MenuWidget* owner) : MenuPartsBase(owner) {}

    void setColor(int color);  // 0xRRGGBBAA
    void setColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    void drawFront(QelGraphics3D* g) override;

private:
    uint32_t color_ = 0xFFFFFFFF;
};

}  // namespace menu::parts
