#pragma once

#include <cstdint>

// Cells of the system atlas (animation 0 of "sysanm.dat") that the 2D drawing helpers use. A window style is the
// first of eight consecutive cells: corners TL, TR, BL, BR, edges T, B, L, R, and for image windows the centre.
namespace atlas {
inline constexpr int kCursor = 0;
inline constexpr int kScrollUpDim = 17, kScrollUpLit = 18, kScrollDownDim = 19, kScrollDownLit = 20;
inline constexpr int kScrollTrack = 21, kKnobTop = 22, kKnobMiddle = 23, kKnobBottom = 24;
inline constexpr int kGradientFrame = 25;
inline constexpr int kBorderFrame = 33, kBorderFrameBright = 159, kBorderFrameStrong = 174;
inline constexpr int kButtonFrame = 41, kButtonFramePressed = 49;
inline constexpr int kFieldMessageFrame = 193;
inline constexpr int kTitleBorderLeft = 202, kTitleBorderEdge = 206, kTitleBorderRight = 203;
inline constexpr int kWindowShadow = 221;
inline constexpr int kConfigButtonPressed = 222, kConfigButton = 230;
inline constexpr int kBattleWindowLit = 261, kBattleWindow = 270;
inline constexpr int kContinueIcon = 170;
enum class FramePiece : int { TopLeft, TopRight, BottomLeft, BottomRight, Top, Bottom, Left, Right, Centre };
}  // namespace atlas

// Cells and animations of the clock data (animation 5 of "sysanm.dat").
namespace clock_cells {
inline constexpr int kFirstDigit = 0;  // cells 0 .. 9
inline constexpr int kTopBar = 33, kBottomBar = 34, kLeftBar = 35, kRightBar = 36;
inline constexpr int kBatteryHorizontal = 2, kChime = 3, kClockHorizontal = 4, kClockVertical = 5, kBatteryVertical = 7;
enum class ClockFrame : int { HourTens, Hours, Separator, MinuteTens, Minutes, Picture };
inline constexpr int kNoBattery = -1;
}  // namespace clock_cells

// The battery frame for the host's state and level: state 2 gives 0 .. 2 by level, 3 and 4 their own frames, any
// other state none (clock_cells::kNoBattery).
int CalcBatteryIcon(int state, int level);

// Play time as shown: hours and minutes, held to 99:59 (a longer time is kept but not shown).
struct PlayTimeShown {
    int hours, minutes;
};
PlayTimeShown CalcPlayTimeShown(int seconds);

// The 27 standard colours, 0xRRGGBBAA.
inline constexpr uint32_t kColorTable[27] = {
    0xFFFFFFFF, 0x000000FF, 0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFF00FF, 0xFF00FFFF, 0x00FFFFFF, 0x808080FF,
    0xFF8080FF, 0x80FF80FF, 0x8080FFFF, 0xFFFF80FF, 0xFF80FFFF, 0x80FFFFFF, 0x800000FF, 0x008000FF, 0x000080FF,
    0x808000FF, 0x800080FF, 0x008080FF, 0xF18B8CFF, 0x00FF80FF, 0xFF8000FF, 0x804000FF, 0x965042FF, 0x1C222AFF,
};

// Anchor flags of images and text: the renderer's Anchor (qelFramework/graphics/Graphics3D.h).
inline constexpr int kAnchorTopLeft = 9;
inline constexpr int kAnchorCentre = 0x12;

class QelAnmData;
class QelTexture;
struct SystemAnimations;

// One animation data of "sysanm.dat" with the texture list of its control, or nothing when the file did not give
// that index (a missing or damaged file counts as empty). Drawing from an empty view draws nothing.
struct SystemAnimationView {
    QelAnmData* data = nullptr;
    QelTexture* const* textures = nullptr;

    explicit operator bool() const { return data != nullptr; }
    // The texture of image number `image` of the data; null when there is none.
    QelTexture* Texture(int image) const;
};
SystemAnimationView GetSystemAnimation(const SystemAnimations& animations, int index);

// Rules of the 2D drawing helpers (Drawing2D.cpp), free of any renderer.
struct DrawRect {
    int x, y, w, h;
};

// Where the pieces of a window frame go, indexed by atlas::FramePiece (corners at their own size, edges stretched
// between them, never to a negative length). `cells` holds the pieces' own sizes in the same order.
void LayoutWindowFrame(const DrawRect (&cells)[8], int x, int y, int w, int h, DrawRect (&out)[8]);

// The scroll bar: track length between the arrows, knob travel and length, and the knob's offset for `pos`. A list
// with no rows (range + visible of 0 or less) has no travel. With fitKnob, travel shrinks so the knob stays on the
// track.
struct ScrollBarLayout {
    int track, travel, knob, offset;
};
ScrollBarLayout CalcScrollBarLayout(int pos, int range, int visible, int height, int upHeight, int downHeight,
                                    int knobEndsHeight, bool fitKnob);

// Moves a text origin for the anchor flags: 2 centres and 4 right-aligns on x, 0x10 centres and 0x20 bottom-aligns on
// y; other bits do nothing.
void AlignTextOrigin(int flags, int textWidth, int fontSize, int& x, int& y);

// How far a wipe has covered the screen, as `covered` out of `total` (total > 0). A wipe of no length counts as
// finished; steps outside 0 .. total are held inside it.
struct WipeProgress {
    int covered, total;
};
WipeProgress CalcWipeProgress(int step, int total, bool closing);
