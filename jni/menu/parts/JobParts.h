#pragma once

#include "menu/parts/MenuPartsBase.h"

class JobsMenuJobListControl;
class JobsMenuScrollBar;

namespace menu::parts {
class Window;
}

namespace menu::parts::job {

// The learned jobs as animated models of one member, 6 and 7 to a row. (JobSelectList.cpp)
class JobSelectList : public MenuPartsBase {
public:
    static constexpr int kFirstModelTextureSlot = 19;  // row k's model in slot 19 + k
    static constexpr int kRowJobsEven = 6;
    static constexpr int kRowJobsOdd = 7;
    static constexpr int kMinRows = 2;

    explicit JobSelectList(MenuWidget* owner) : MenuPartsBase(owner) {}

    // Null without a widget.
    JobsMenuJobListControl* create(int listID);
    // The member's model for every learned job, made on a copy of its record.
    void loadImage(int position);
    JobsMenuJobListControl* list() const { return list_; }

    void release() override;

private:
    void createList(int listID);
    void createScrollBar();

    JobsMenuJobListControl* list_ = nullptr;  // in the owner widget
    JobsMenuScrollBar* scrollBar_ = nullptr;  // in the owner widget
};

// The job under the cursor: level, points, wearable kinds and the description. (JobInformationWindow.cpp)
class JobInformationWindow : public MenuPartsBase {
public:
    explicit JobInformationWindow(MenuWidget* owner);

    void create(int windowID);
    void setJobID(int job) { jobID_ = job; }
    void setPartyIndex(int position) { position_ = position; }

    void release() override;
    void drawFront(QelGraphics3D* g) override;

private:
    Window* frame_ = nullptr;
    int jobID_ = 0;
    int position_ = 0;
};

}  // namespace menu::parts::job
