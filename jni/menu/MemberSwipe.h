#pragma once

#include <cstdint>
#include <initializer_list>

class MenuWidget;
struct PADMENU;
struct PADMENU_CELL;

namespace menu {

namespace parts {
class MenuPartsBase;
class PartySelectButton;
}  // namespace parts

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
    // The sliding state's update of a screen with party buttons (`tapped`: the widget's result): a party button
    // tapped meanwhile is checked back on `position`, the member being paged to, and the widget's selection reset;
    // then step. Answers kStepDone at once, stepping nothing, without a widget or header.
    eStep slideStep(MenuWidget* widget, parts::MenuPartsBase* header, parts::PartySelectButton* buttons, int position,
                    int tapped);

    eDirection direction() const { return direction_; }
    void reset() { direction_ = kNone; }

private:
    eDirection direction_ = kNone;
};

// The party screens' shared controls: party buttons, member header and its arrows carry these ids on every screen
// that pages members (status, job, ability, magic, equipment).
namespace party {
inline constexpr int kButtonIDs[4] = {18, 19, 20, 21};  // party positions 0 to 3
inline constexpr int kHeaderWindowID = 22;
inline constexpr int kPreviousArrowID = 23;
inline constexpr int kNextArrowID = 24;

// The party position of a party button id, -1 for another id.
inline int positionOfButton(int id) {
    return id >= kButtonIDs[0] && id <= kButtonIDs[3] ? id - kButtonIDs[0] : -1;
}
// Whether a party button may switch from `current` to `position`: another position that holds a member.
// (MemberSwipe.cpp)
bool isSelectable(int current, int position);
// The next (or previous) position holding a member, cyclically 3 -> 0 and 0 -> 3; `current` when it is the only
// one. (MemberSwipe.cpp)
int stepPosition(int current, bool next);
// The menu system's chosen party position when it still holds a member, else the first position that does (0 in an
// empty party), which then becomes the chosen one: where a party screen starts. (MemberSwipe.cpp)
int chosenPosition();
// A pad grid of a party screen: `cells` row by row in `cols` columns, with the grid `flags`, the cursor wrapping, the
// cancel key on the back button and the four party buttons as its tabs, each with `tabFlags`. (MemberSwipe.cpp)
PADMENU padGrid(int cols, std::initializer_list<PADMENU_CELL> cells, int32_t flags = 0, int32_t tabFlags = 0);
}  // namespace party

}  // namespace menu
