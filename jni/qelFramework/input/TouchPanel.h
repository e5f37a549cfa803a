#pragma once

#include <cstdint>

#include "qelFramework/math/Vector.h"

// Per-update state of two touch points from the host's asynchronous events, in logical screen units, and a list of
// hit regions. The view owns the one panel; render thread only (TouchPanel.cpp).

// Host touch actions as the host entry maps them.
enum class TouchAction : int { Down = 0, Move = 1, Up = 2, Other = 3 };

inline constexpr int kTouchPoints = 2;
inline constexpr int kTouchRegions = 64;

struct QelTouchRegion {
    enum Kind : int32_t { kRectangle = 1, kCircle = 2 };

    int32_t id;
    Kind kind;
    // A circle keeps its centre in x, y and its radius in w and h.
    float x, y, w, h;
};

class QelTouchPanel {
public:
    void Initialize();
    // Flags, counters and raw state cleared; positions, regions and scales stay.
    void Clear();
    // A point other than 0 or 1 is ignored.
    void SetData(int action, float x, float y, int point);
    void Update();

    fVector2 GetPosition(int i) const;
    fVector2 GetBeforePosition(int i) const;
    fVector2 GetStartPosition(int i) const;
    fVector2 CalcMovePosition(int i) const;
    float CalcMoveLength(int i) const;

    void StartTouchRectCheck();
    void SetTouchRect(float x, float y, float w, float h, int id);
    void SetTouchCircle(float x, float y, float r, int id);
    // The id of the last-added region containing the point, or -1.
    int CalcHitTouchListID(float x, float y) const;
    int GetHitTouchRectID(int i) const;
    int GetHitStartTouchRectID(int i) const;

    int32_t count;
    bool trigger[kTouchPoints];
    bool held[kTouchPoints];
    // Counting the update the point went down in as 1.
    int32_t holdTicks[kTouchPoints];
    bool release[kTouchPoints];
    // Set when a point goes down; consumers clear it when they take the press.
    bool pressPending[kTouchPoints];
    int32_t sincePress[kTouchPoints];
    fVector2 position[kTouchPoints];
    fVector2 previous[kTouchPoints];
    fVector2 start[kTouchPoints];
    int32_t rawCount;
    bool rawPressed[kTouchPoints];
    bool rawDown[kTouchPoints];
    fVector2 rawPosition[kTouchPoints];
    int32_t regionCount;
    QelTouchRegion regions[kTouchRegions];
    // Applied to event positions.
    fVector2 inputScale;
    // The position getters give (p - readOffset) x readScale; the main scene sets both for the letterbox.
    fVector2 readScale;
    fVector2 readOffset;
};
