#pragma once

#include <cstdint>

#include "ui/MenuItem.h"

// The virtual direction pad (kind 9): the offset of the finger from the pad's centre becomes one of four direction
// bits, an optional diagonal, a strength and a move vector. In the floating modes the pad appears where the finger
// lands; a tap without a direction reports (1, id, 0). Graphics: animation set 2 of the system animation data, from
// texture slot 2 (JobsMenuSlidePad.cpp).
class JobsMenuSlidePad : public MenuItem {
public:
    enum eMode : int32_t {
        kModeFloating = 0,       // shown from the first touch on
        kModeFloatingTouch = 1,  // shown only while touched
        kModeFixed = 2,          // at rest in the lower-left corner
        kModeFloatingToo = 3,    // as kModeFloating
    };
    // CalcDir bits.
    enum eDirection : int32_t { kDirUp = 1, kDirDown = 2, kDirLeft = 4, kDirRight = 8 };
    // CalcSubDir results.
    static constexpr int32_t kDiagonalDownRight = kDirDown | kDirRight;
    static constexpr int32_t kDiagonalUpRight = kDirUp | kDirRight;
    static constexpr int32_t kDiagonalUpLeft = kDirUp | kDirLeft;
    static constexpr int32_t kDiagonalDownLeft = kDirDown | kDirLeft;
    // The system animation set, its animations and texture slot.
    static constexpr int kAnimationSet = 2;
    static constexpr int kBaseAnimation = 0;
    static constexpr int kKnobAnimation = 1;
    static constexpr int kTextureSlot = 2;
    static constexpr uint32_t kRestingKnobColor = 0xC8C8C8A0;

    JobsMenuSlidePad(int mode, int x, int y, int w, int h);
    void Initialize() override;
    void TouchDown(fVector2& p) override;
    void TouchMove(fVector2& p) override;
    void TouchUp(fVector2& p) override;
    void TouchEnter(fVector2& p) override;
    void TouchLeave(fVector2& p) override;
    void Update() override;
    void Draw(QelGraphics3D& g) override;

    float GetPadSize();
    fVector2 CalcMove() const;
    float CalcLength() const;
    int CalcAngle() const;
    int CalcDir(float* strength);
    int CalcSubDir() const;
    fVector2 CalcMoveDir(float threshold);

    bool isPadVisible;  // read by the field
    bool isShown;       // a touch is on the pad
    bool isMoved;       // the current touch produced a direction
    int32_t shownFrames;
    fVector2 origin;  // the pad's centre, item-local; read by the field
    float idleTime;
    int32_t mode;         // eMode
    int32_t touchFrames;  // the caller's pacing of cursor steps
    int32_t stepCount;
};
