#pragma once

// Icons of the system atlas (GameClass::DrawIcon) that the widget toolkit draws. A pair is the resting icon and, one
// higher unless named otherwise, the pressed or lit one.
namespace widget_icon {
inline constexpr int kListArrowDown = 5;    // 5, 6 blinking: more content below
inline constexpr int kListArrowUp = 7;      // 7, 8 blinking: more content above
inline constexpr int kArrowLeft = 9;        // button type 10
inline constexpr int kBookArrowLeft = 11;   // button type 12
inline constexpr int kArrowRight = 13;      // button type 11
inline constexpr int kBookArrowRight = 15;  // button type 13
inline constexpr int kListMark = 156;
inline constexpr int kMainCommand = 190;  // button type 14; 191 pressed
inline constexpr int kMainCommandDisabled = 192;
inline constexpr int kJob = 201;
inline constexpr int kPartyTabToggled = 211;  // button type 15
inline constexpr int kPartyTab = 212;
inline constexpr int kLock = 219;
inline constexpr int kSliderKnob = 220;
inline constexpr int kPlay = 249;         // button type 17
inline constexpr int kStop = 250;         // button type 18
inline constexpr int kRoundButton = 253;  // button type 20; 254 pressed
}  // namespace widget_icon
