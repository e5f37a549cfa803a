#pragma once

#include <cstdint>

class MenuWidget;

namespace menu {

namespace parts {
class MenuPartsBase;
}

// The sideways swipe of a party screen's member header that pages to the previous or next member. The status pages,
// the job, ability and equipment selections and the magic screens all use it; each keeps one MemberSwipe, enters
// its own sliding state when track says so, and refreshes its own parts when step reports a member change.
// (MemberSwipe.cpp)
class MemberSwipe {
public:
    // Where the header is going.
    enum eDirection : int32_t {
        kNone = 0,
        kOutLeft = 1,      // dragged left far enough: leaving to the left, the next member follows
        kInFromLeft = 2,   // the previous member's header coming in from the left
        kOutRight = 3,     // dragged right far enough: leaving to the right, the previous member follows
        kInFromRight = 4,  // the next member's header coming in from the right
    };
    // What step asks of the screen.
    enum eStep : int32_t {
        kStepMoving = 0,    // still moving: call step again next update
        kStepNext = 1,      // change to the next member now (changePartyButton(true)), then keep stepping
        kStepPrevious = 2,  // change to the previous member now (changePartyButton(false)), then keep stepping
        kStepDone = 3,      // home again: the widget's active item is reset; return to the normal state
    };

    // Distance past the base position that turns a drag into a page change.
    static constexpr float kPageDistance = 120.0f;
    // Units per update while the header leaves or comes in.
    static constexpr float kSpeed = 60.0f;

    // Called in the normal state: follows the finger with the header; while it is dragged, a header standing
    // kPageDistance or more from its base picks the direction. Answers true on a release with a direction, when the
    // screen enters its sliding state; a release without one puts the header back on its base at once. Skipped
    // while an item of the widget took the touch, with fewer than two members or without a header.
    bool track(MenuWidget& widget, parts::MenuPartsBase* header);
    // Called in the sliding state, once per update; plays the cursor sound on a member change.
    eStep step(MenuWidget& widget, parts::MenuPartsBase& header);

    eDirection direction() const { return direction_; }
    void reset() { direction_ = kNone; }

private:
    eDirection direction_ = kNone;
};

}  // namespace menu
