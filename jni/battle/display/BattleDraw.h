#pragma once

#include <cstdint>

#include "battle/actor/BTLACT.h"

namespace btl {

// The layout and rules of the battle's drawing (display/BattleDraw.cpp, ParamWindows.cpp, Background.cpp) that need
// no object. Coordinates are units of the 640 x 384 screen; colours are 0xRRGGBBAA.

inline constexpr uint32_t kDrawWhite = 0xFFFFFFFFu;
inline constexpr uint32_t kDrawBlack = 0x000000FFu;
inline constexpr uint32_t kDrawGrey = 0x808080FFu;
inline constexpr uint32_t kDrawRed = 0xFF0000FFu;
inline constexpr uint32_t kDrawYellow = 0xFFF000FFu;
inline constexpr uint32_t kDrawNameYellow = 0xF8F800FFu;
inline constexpr int kBattleWindowColour = -72;  // white at alpha 184
inline constexpr int kBattleWindowStyle = 270;
inline constexpr int kBattleWindowStyleSecond = 261;

// Text anchors of the battle's drawing.
namespace DrawAnchor {
inline constexpr int Left = 9;
inline constexpr int CentreTop = 10;
inline constexpr int Right = 12;
inline constexpr int LeftMiddle = 17;
inline constexpr int Centre = 18;
inline constexpr int RightMiddle = 20;
inline constexpr int LeftBottom = 33;
inline constexpr int CentreBottom = 34;
inline constexpr int RightBottom = 36;
}  // namespace DrawAnchor

// Interface icons of texture 0 that the battle draws.
namespace BattleIcon {
inline constexpr int PauseFirst = 5;     // 5 and 6 take turns on the pause screen
inline constexpr int PauseButton = 303;  // the pause button; 304 while pressed
inline constexpr int GaugeFrame = 157;
inline constexpr int GaugeArea = 158;
inline constexpr int GaugeNormal = 281;
inline constexpr int GaugeReady = 282;
inline constexpr int GaugeHaste = 283;
inline constexpr int GaugeSlow = 284;
inline constexpr int GaugeCharge = 285;
}  // namespace BattleIcon

// The party window's status icons while a target is chosen, in drawing order.
struct StatusIcon {
    Status bit;
    int icon;
};
inline constexpr StatusIcon kPartyStatusIcons[7] = {{Status::Blind, 62},    {Status::Thrall, 61}, {Status::Poison, 60},
                                                    {Status::Float, 63},    {Status::FormB, 59},  {Status::FormA, 58},
                                                    {Status::Petrified, 57}};

// Alpha of the white (or black) cover over the scene while it fades in.
int FadeInCoverAlpha(int sceneFrame);
// The pause screen's icon for the game's update counter.
int PauseIcon(int updateCounter);

// The spotlight of the ending's first steps: its centre and radius.
struct Spotlight {
    float x, y;
    int radius;
};
Spotlight SpotlightAt(int endingStep, int phaseStep);

// The number over an actor: its death-sentence count or its countdown magic's number; -1 none.
int CountdownNumber(const BTLACT& actor);
// Where the two digits of an actor's number go (x of each, y), the units digit right of the tens, or left of it in a
// back attack, where the scene is mirrored.
struct DigitPlaces {
    int tensX, unitsX, y;
};
DigitPlaces CountdownPlaces(bool party, float x, float y, float offsetY, float width, float height, bool backAttack);

// The party window's colours of a member's name and HP.
uint32_t PartyNameColour(StatusExes statusEx);
uint32_t PartyHpColour(Statuses status, StatusExes statusEx);
// The width of the gauge's fill out of its full width, the icon it is cut from (0 nothing drawn) and the width of
// the charge bar over it (0 none).
int GaugeFillWidth(const BTLACT& actor, int fullWidth);
int GaugeFillIcon(const BTLACT& actor);
int ChargeBarWidth(const BTLACT& actor, int fullWidth);

// Rows of the victory window's totals: y of row k.
int RewardRowY(bool withAbilityPoints, int row);

// A floating member's bob: the sine angle (of 256) for the slot at the tick, and the offset for that sine.
int FloatAngle(int slot, int battleTick);
int FloatOffset(float objectHeight, int sine);

// The effect number of background set `set`, and the monster whose name a monster shows.
int BackgroundEffectNumber(int set, bool backAttack, bool inBattleMode);
int NamedMonster(int id);

// The wandering background of result flags 0x8000 and 0x40000 at frame t: its colour and, without 0x40000, how far it
// moves for the two random draws (0 .. 599 and 0 .. 99).
struct BackgroundTint {
    float r, g, b;
};
BackgroundTint WanderingTint(int t);
struct BackgroundShift {
    float x, y;
};
BackgroundShift WanderingShift(int t, int randomX, int randomY);

}  // namespace btl
