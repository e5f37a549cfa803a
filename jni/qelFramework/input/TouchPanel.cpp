/*
 * Turns touch events into state that holds still between updates, and finds the registered region
 * under a point. SetData records events in the raw fields and the start position; Update then
 * takes the raw state over and derives presses, releases and hold times from it. The getters map
 * positions into the caller's coordinates, and the hit tests use those mapped positions. A new
 * region list begins with StartTouchRectCheck.
 */
#include "qelFramework/input/TouchPanel.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsPoint(int i) {
    return i >= 0 && i < kTouchPoints;
}

// Edges count as inside. The circle compares squares, which saves the root: with radius 5 around
// the origin, (3, 4) gives 25 <= 25 and hits.
bool Contains(const QelTouchRegion& region, float px, float py) {
    if (region.kind == QelTouchRegion::kCircle) {
        const float dx = px - region.x;
        const float dy = py - region.y;
        return dx * dx + dy * dy <= region.w * region.w;
    }
    return region.x <= px && px <= region.x + region.w && region.y <= py && py <= region.y + region.h;
}

}  // namespace

void QelTouchPanel::Initialize() {
    inputScale = {1.0f, 1.0f};
    readScale = {1.0f, 1.0f};
    readOffset = {0.0f, 0.0f};
    Clear();
}

void QelTouchPanel::Clear() {
    count = 0;
    rawCount = 0;
    for (int i = 0; i < kTouchPoints; ++i) {
        trigger[i] = false;
        held[i] = false;
        holdTicks[i] = 0;
        release[i] = false;
        pressPending[i] = false;
        sincePress[i] = 0;
        rawPressed[i] = false;
        rawDown[i] = false;
    }
}

void QelTouchPanel::SetData(int action, float x, float y, int point) {
    if (!IsPoint(point)) return;
    if (action == static_cast<int>(TouchAction::Up)) {
        // The coordinates of an Up are dropped, so the point keeps its last place during the
        // update that reports the release.
        rawDown[point] = false;
        rawCount = std::max(0, rawCount - 1);
        return;
    }
    rawPosition[point] = {x * inputScale.x, y * inputScale.y};
    if (action == static_cast<int>(TouchAction::Down)) {
        rawDown[point] = true;
        rawPressed[point] = true;
        // Taken from the event itself, so moves arriving before the next Update do not shift the
        // start.
        start[point] = rawPosition[point];
        rawCount = std::min(kTouchPoints, rawCount + 1);
    }
}

void QelTouchPanel::Update() {
    for (int i = 0; i < kTouchPoints; ++i) {
        // Several moves between two updates merge into one step from previous to position.
        previous[i] = position[i];
        position[i] = rawPosition[i];
    }
    // A finger joining or leaving restarts the hold time of both points. If point 1 lands after
    // point 0 was held for 30 updates, both read 1 after the loop below.
    if (count != rawCount) {
        count = rawCount;
        for (int32_t& ticks : holdTicks) ticks = 0;
    }
    for (int i = 0; i < kTouchPoints; ++i) {
        trigger[i] = false;
        release[i] = false;
        if (rawDown[i]) {
            // held still has the last update's value here, which is what limits trigger, and
            // release below, to a single update.
            trigger[i] = rawPressed[i] && !held[i];
            held[i] = true;
            ++holdTicks[i];
        } else {
            release[i] = held[i];
            held[i] = false;
            holdTicks[i] = 0;
        }
        if (trigger[i]) {
            pressPending[i] = true;
            sincePress[i] = 0;
        } else if (pressPending[i]) {
            // 0 in the update of the press, 1 in the next; it runs on after the release until a
            // consumer clears pressPending.
            ++sincePress[i];
        }
        rawPressed[i] = false;
    }
}

fVector2 QelTouchPanel::GetPosition(int i) const {
    if (!IsPoint(i)) return {0.0f, 0.0f};
    // With an offset of 10 and a scale of 2, a stored 50 reads as 80.
    return {(position[i].x - readOffset.x) * readScale.x, (position[i].y - readOffset.y) * readScale.y};
}

fVector2 QelTouchPanel::GetBeforePosition(int i) const {
    if (!IsPoint(i)) return {0.0f, 0.0f};
    return {(previous[i].x - readOffset.x) * readScale.x, (previous[i].y - readOffset.y) * readScale.y};
}

fVector2 QelTouchPanel::GetStartPosition(int i) const {
    if (!IsPoint(i)) return {0.0f, 0.0f};
    return {(start[i].x - readOffset.x) * readScale.x, (start[i].y - readOffset.y) * readScale.y};
}

fVector2 QelTouchPanel::CalcMovePosition(int i) const {
    const fVector2 now = GetPosition(i);
    const fVector2 began = GetStartPosition(i);
    // The offset cancels out and the scale remains: from 50 to 60 at scale 2 is a move of 20.
    return {now.x - began.x, now.y - began.y};
}

float QelTouchPanel::CalcMoveLength(int i) const {
    const fVector2 moved = CalcMovePosition(i);
    return std::sqrt(moved.x * moved.x + moved.y * moved.y);
}

void QelTouchPanel::StartTouchRectCheck() {
    regionCount = 0;
}

void QelTouchPanel::SetTouchRect(float x, float y, float w, float h, int id) {
    // When the list is full, further regions are dropped without notice.
    if (regionCount < 0 || regionCount >= kTouchRegions) return;
    regions[regionCount++] = {id, QelTouchRegion::kRectangle, x, y, w, h};
}

void QelTouchPanel::SetTouchCircle(float x, float y, float r, int id) {
    if (regionCount < 0 || regionCount >= kTouchRegions) return;
    regions[regionCount++] = {id, QelTouchRegion::kCircle, x, y, r, r};
}

int QelTouchPanel::CalcHitTouchListID(float x, float y) const {
    // Going from newest to oldest lets a region laid over others win: if ids 5 and then 9 both
    // contain the point, 9 is returned.
    for (int i = std::min(regionCount, kTouchRegions) - 1; i >= 0; --i) {
        if (Contains(regions[i], x, y)) return regions[i].id;
    }
    return -1;
}

int QelTouchPanel::GetHitTouchRectID(int i) const {
    const fVector2 p = GetPosition(i);
    return CalcHitTouchListID(p.x, p.y);
}

int QelTouchPanel::GetHitStartTouchRectID(int i) const {
    const fVector2 p = GetStartPosition(i);
    return CalcHitTouchListID(p.x, p.y);
}
