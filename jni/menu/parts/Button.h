#pragma once

#include "menu/parts/MenuPartsBase.h"
#include "ui/JobsMenuButton.h"

namespace menu::parts {

// One JobsMenuButton item in the screen's widget, kept in step with the part's place and size. Id 1 makes it the
// back button: an icon at the lower right that the host's back key fires too. (Button.cpp)
class Button : public MenuPartsBase {
public:
    explicit Button(MenuWidget* owner) : MenuPartsBase(owner) {}

    void create(int id, JobsMenuButton::BUTTON_TYPE type, int priority);
    // The item's id, -1 without an item.
    int getID() const;
    void setMessage(int messageID);
    void setMessage(const char* text);
    void setFontColor(int color);
    void setFontSize(int size);
    void setShowCursor(bool show);
    // Whether the item takes part in touch and pad input.
    void setEnable(bool enable);
    // Whether the item toggles on each tap.
    void enableCheck(bool toggles);
    void check(bool checked);
    void setSE(int se);
    // Fires on touch-down instead of release.
    void setQuickTrigger(bool quick);
    JobsMenuButton* item() const { return button_; }

    void release() override;
    void setSize(float w, float h) override;
    void setSize(const fVector2& size) override;
    void setPosition(float x, float y) override;
    void setPosition(const fVector2& position) override;
    void setShow(bool show) override;

private:
    JobsMenuButton* button_ = nullptr;  // in the owner widget, which deletes it
};

}  // namespace menu::parts
