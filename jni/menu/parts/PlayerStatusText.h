#pragma once

#include <cstdint>

#include "qelFramework/math/Vector.h"

class QelGraphics3D;
struct MEMBER_STATUS;

namespace menu::parts {

// Where the status text of a member goes, as offsets from a part's position: the status row and the member header
// draw the same elements at different places. Names and numbers at font size 12, the job line at 10.
struct StatusTextLayout {
    fVector2 name;
    fVector2 levelLabel;  // system message kLevelLabel
    fVector2 level;
    fVector2 hpLabel;  // system message kHpLabel
    fVector2 mpLabel;  // system message kMpLabel
    fVector2 hp;       // also the separator (system message kSeparator)
    float hpMaxX;
    fVector2 mp;
    float mpMaxX;
    fVector2 jobIcon;
    fVector2 jobName;
    fVector2 jobLevelLabel;
    fVector2 jobLevel;
    fVector2 abilityPoints;  // also the separator
    float nextPointsX;
    fVector2 mastered;        // system message kMasteredLabel
    fVector2 conditionRight;  // right edge of the condition icons
    bool conditionYOnScreen;  // the icons' y is a screen place, not an offset
};

enum eStatusTextMessage : int32_t {
    kSeparator = 3,
    kLevelLabel = 80,
    kHpLabel = 83,
    kMpLabel = 84,
    kMasteredLabel = 105,
};
inline constexpr int kJobIcon = 201;

inline constexpr StatusTextLayout kStatusRowLayout{{108, 16}, {108, 64}, {152, 64}, {208, 50}, {208, 64}, {276, 50},
                                                   336,       {276, 64}, 336,       {100, 34}, {108, 36}, {223, 36},
                                                   {260, 36}, {298, 36}, 338,       {274, 36}, {336, 16}, false};
inline constexpr StatusTextLayout kInformationHeaderLayout{
    {237, 7},  {237, 55}, {281, 55}, {337, 41}, {337, 55}, {405, 41}, 465,       {405, 55}, 465,
    {232, 24}, {237, 27}, {352, 27}, {389, 27}, {437, 27}, 467,       {413, 27}, {465, 39}, true};

// Hit points in red as "0" when dead or down to nothing, yellow when weakened, else white (0xRRGGBBAA).
uint32_t hitPointColor(const MEMBER_STATUS& member);
// Draws the status text of `member` at `origin` + the layout's offsets. (PlayerStatusText.cpp)
void drawMemberStatus(QelGraphics3D* g, const MEMBER_STATUS& member, const fVector2& origin,
                      const StatusTextLayout& layout);

}  // namespace menu::parts
