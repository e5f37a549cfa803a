// The per-layer scroll that follows the looked-at character, the scripted camera adjustment, the two view modes,
// the tilt and zoom transitions of the 3D view and the cameras of both views.

#include <cmath>
#include <cstdint>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/graphics/Texture.h"
#include "qelFramework/math/QelMath.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

// The view is built in stages that share the view and mapState members. UpdateViewSize sets the
// visible size, MoveScroll turns the looked-at character's position into a scroll per layer, and
// Set2DMode or Set3DMode loads the matrices that SetFieldInvertMatrix then inverts. Camera
// adjustment, tilt and zoom are counters: a Set call starts them and a Move call advances them by
// one step. A view mode is requested first and applied later by UpdateViewMode. InitScroll needs
// the map info, the view size and the looked-at slot in place, because it computes a first scroll
// at once.
constexpr float kDegToRad = 0.017453292f;
constexpr float kTan22_5 = 0.41421356f;
const fVector3 kRollAxis{0.0f, 0.0f, -1.0f};

// The distance at which the 45-degree perspective shows the view's width W at its height H.
float ViewDistance(float w, float h) {
    // Callers divide by the result, so an empty view gives 1 instead of 0.
    if (w <= 0.0f || h <= 0.0f) return 1.0f;
    // The width cancels out, which leaves h / 2 / tan(22.5 degrees): a height of 384 gives 192 /
    // 0.4142, about 463.5, whatever the width.
    return (w / 2.0f) / kTan22_5 / (w / h);
}

// A non-negative remainder; m must be positive.
int64_t Modulo(int64_t v, int64_t m) {
    // In C++ the remainder takes the sign of v, so -5 % 32 is -5 and needs the correction to 27.
    const int64_t r = v % m;
    return r < 0 ? r + m : r;
}

// One step of a transition that ends exactly on its target.
void StepTransition(ViewTransition& t) {
    if (t.counter >= t.frames || t.frames <= 0) return;
    const int c = t.counter;
    ++t.counter;
    const int64_t delta = static_cast<int64_t>(t.target) - t.start;
    const int64_t before = static_cast<int64_t>(c < 0 ? 0 : (c > t.frames - 1 ? t.frames - 1 : c));
    t.current =
        static_cast<int32_t>(t.current + (static_cast<int64_t>(c) + 1) * delta / t.frames - before * delta / t.frames);
}

void StartTransition(ViewTransition& t, int target, int frames) {
    // Starting from the current value lets a new transition take over from a running one without a
    // jump.
    t.start = t.current;
    t.counter = 0;
    t.target = target;
    if (frames <= 0) {
        t.current = target;
        // With frames and counter both 0 the transition counts as finished at once, so the Move
        // functions return early and raise no end trigger for an immediate change.
        t.frames = 0;
    } else {
        t.frames = frames;
    }
}

}  // namespace

// ---- scroll ---------------------------------------------------------------------------------------------------

void FieldClass2::InitScrollInfo() {
    if (view.scroll == nullptr) return;
    for (int layer = 0; layer < mapState.info.layerCount; ++layer) view.scroll[layer] = LayerScroll{};
}

void FieldClass2::InitScroll() {
    const int layers = mapState.info.layerCount;
    view.scroll = nullptr;
    if (layers <= 0) return;
    {
        // The array is taken from the map data list, which is selected for this block alone;
        // view.scroll merely points into it.
        const ScopedMemoryList list(kMemoryMapData);
        view.scroll = static_cast<LayerScroll*>(_MALLOC(layers * static_cast<int>(sizeof(LayerScroll))));
    }
    if (view.scroll == nullptr) return;
    MoveScroll();
    // MoveScroll has just shifted the array's earlier contents into the previous values. Copying
    // the current ones over them makes the first frame show no movement.
    for (int layer = 0; layer < layers; ++layer) {
        view.scroll[layer].previousX = view.scroll[layer].currentX;
        view.scroll[layer].previousY = view.scroll[layer].currentY;
    }
}

// Advances the scroll of each layer by one frame. The order inside the loop matters: the old
// values are saved first, then followX and autoX are renewed, and last the current values are
// computed, because GetCurrentScrollX and GetCurrentScrollY read the fields just written.
void FieldClass2::MoveScroll() {
    if (view.scroll == nullptr || mapState.info.layers == nullptr) return;
    // The auto scroll counts in parts of a pixel, kScrollFixed to the pixel, so the wrap length is
    // scaled likewise. On a map 20 cells wide it is 640 * kScrollFixed, and a speed of -1 starting
    // at 0 wraps to one part below that.
    const int64_t wide = static_cast<int64_t>(mapState.info.width) * 32 * kScrollFixed;
    const int64_t high = static_cast<int64_t>(mapState.info.height) * 32 * kScrollFixed;
    for (int layer = 0; layer < mapState.info.layerCount; ++layer) {
        LayerScroll& s = view.scroll[layer];
        s.previousFollowX = s.followX;
        s.previousFollowY = s.followY;
        s.followX = GetScrollPosX(layer);
        s.followY = GetScrollPosY(layer);
        if (IsAddScroll(layer)) {
            if (wide > 0) s.autoX = static_cast<int32_t>(Modulo(static_cast<int64_t>(s.autoSpeedX) + s.autoX, wide));
            if (high > 0) s.autoY = static_cast<int32_t>(Modulo(static_cast<int64_t>(s.autoSpeedY) + s.autoY, high));
        }
        s.previousX = s.currentX;
        s.previousY = s.currentY;
        s.currentX = GetCurrentScrollX(layer);
        s.currentY = GetCurrentScrollY(layer);
    }
}

// Gives the scroll of one axis in pixels, where factor is in sixteenths: 16 follows the character
// fully, 8 at half the pace. With range 640, pos 500 and half 320, v is 180, and a factor of 8
// yields 90. Factor 0 ignores the character and rests in the middle of the range.
int FieldClass2::GetScrollPosition(int factor, int /*unused*/, int range, int pos, int half) const {
    if (factor == 0) return range / 2;
    int v = pos - half;
    if (mapValues.scrollClamp != 0) {
        // A map smaller than the view has a negative range. Half of it centres the map: 10 cells
        // in a view of 20 give a range of -320 and a scroll of -160 at full factor.
        if (range <= 0)
            v = range / 2;
        else
            v = v < 0 ? 0 : (v > range ? range : v);
    }
    return static_cast<int>(static_cast<int64_t>(factor) * v / 16);
}

int FieldClass2::GetScrollPosX(int layer) const {
    if (mapState.info.layers == nullptr || layer < 0 || layer >= mapState.info.layerCount) return 0;
    // The farthest scroll that still fills the view, counted in whole cells: a view of 640 pixels
    // is 20 cells, so a map of 30 cells can scroll by 320 pixels.
    const int range = (mapState.info.width - static_cast<int>(view.frame.width / 32.0f)) * 32;
    const int half = static_cast<int>(view.frame.width / 2.0f);
    // Without a valid looked-at slot the position stays 0, which under clamping puts the view at
    // the map's start.
    int pos = 0;
    if (player.lookSlot >= 0 && player.lookSlot < kFieldCharaSlots) {
        const FieldCharaData& chara = charas[player.lookSlot];
        pos = static_cast<int>(chara.posX);
        if ((mapValues.mapFlags & map_flag::kOffsetSwitch) != 0) pos += chara.drawOffsetX;
    }
    return GetScrollPosition(mapState.info.layers[layer].scrollFactorX, 0, range, pos, half);
}

int FieldClass2::GetScrollPosY(int layer) const {
    if (mapState.info.layers == nullptr || layer < 0 || layer >= mapState.info.layerCount) return 0;
    const int range = (mapState.info.height - static_cast<int>(view.frame.height / 32.0f)) * 32;
    const int half = static_cast<int>(view.frame.height / 2.0f);
    int pos = 0;
    if (player.lookSlot >= 0 && player.lookSlot < kFieldCharaSlots) {
        const FieldCharaData& chara = charas[player.lookSlot];
        pos = static_cast<int>(chara.posY);
        if ((mapValues.mapFlags & map_flag::kOffsetSwitch) != 0) pos += chara.drawOffsetY;
    }
    return GetScrollPosition(mapState.info.layers[layer].scrollFactorY, 0, range, pos, half);
}

// Puts together what is drawn for the layer: the follow scroll less the shake, plus whole pixels
// of auto scroll. The wrap into the map applies to auto-scrolled layers alone, so a plain layer
// may go below 0 or past the range while the screen shakes.
int FieldClass2::GetCurrentScrollX(int layer) const {
    if (view.scroll == nullptr || layer < 0 || layer >= mapState.info.layerCount) return 0;
    const LayerScroll& s = view.scroll[layer];
    int64_t v = s.followX;
    if (screen.shake.envelope != static_cast<int32_t>(ShakeEnvelope::Off)) v -= screen.shake.offsetX;
    if (IsAddScroll(layer)) {
        const int64_t size = static_cast<int64_t>(mapState.info.width) * 32;
        v += s.autoX / kScrollFixed;
        if (size > 0) v = Modulo(v, size);
    }
    return static_cast<int>(v);
}

int FieldClass2::GetCurrentScrollY(int layer) const {
    if (view.scroll == nullptr || layer < 0 || layer >= mapState.info.layerCount) return 0;
    const LayerScroll& s = view.scroll[layer];
    int64_t v = s.followY;
    if (screen.shake.envelope != static_cast<int32_t>(ShakeEnvelope::Off)) v -= screen.shake.offsetY;
    if (IsAddScroll(layer)) {
        const int64_t size = static_cast<int64_t>(mapState.info.height) * 32;
        v += s.autoY / kScrollFixed;
        if (size > 0) v = Modulo(v, size);
    }
    return static_cast<int>(v);
}

bool FieldClass2::IsAddScroll(int layer) const {
    if (view.scroll == nullptr || layer < 0 || layer >= mapState.info.layerCount) return false;
    // A speed on one axis is enough to make the layer wrap on both axes.
    return view.scroll[layer].autoSpeedX != 0 || view.scroll[layer].autoSpeedY != 0;
}

// Difference of two scroll positions on a layer that wraps, with size in cells and cell in pixels.
// For 20 cells of 32 the span is 608: going from 10 to 630 is 620, more than the span, and becomes
// 620 - 640 = -20.
int FieldClass2::GetScrollDistance(int size, int cell, int now, int before) {
    const int64_t d = static_cast<int64_t>(now) - before;
    const int64_t span = static_cast<int64_t>(cell) * (static_cast<int64_t>(size) - 1);
    // A move longer than the layer less one cell went the short way round, across the wrap.
    if (d > span) return static_cast<int>(d - static_cast<int64_t>(size) * cell);
    if (d < -span) return static_cast<int>(d + static_cast<int64_t>(size) * cell);
    return static_cast<int>(d);
}

int FieldClass2::GetScrollDistanceX(int layer) const {
    if (view.scroll == nullptr || layer < 0 || layer >= mapState.info.layerCount) return 0;
    return GetScrollDistance(mapState.info.width, 32, view.scroll[layer].followX, view.scroll[layer].previousX);
}

int FieldClass2::GetScrollDistanceY(int layer) const {
    if (view.scroll == nullptr || layer < 0 || layer >= mapState.info.layerCount) return 0;
    return GetScrollDistance(mapState.info.height, 32, view.scroll[layer].followY, view.scroll[layer].previousY);
}

int FieldClass2::GetScrollPosZ() const {
    return view.view3D.lookHeight;
}

// ---- camera adjustment ------------------------------------------------------------------------------------------

void FieldClass2::InitAdjCamera() {
    view.adjust = AdjustCamera{};
}

void FieldClass2::SetAdjCameraMove(const fVector3& offset, int frames, float roll) {
    AdjustCamera& a = view.adjust;
    // A timed move starts from the offset and roll in force now, so a second call during a move
    // bends it without a jump. With no frames the values are set at once and active is cleared,
    // which keeps MoveAdjCamera from touching them.
    if (frames > 0) {
        a.start = a.offset;
        a.startRoll = a.roll;
        a.target = offset;
        a.targetRoll = roll;
        a.frames = frames;
        a.counter = 0;
        a.active = 1;
    } else {
        a.offset = offset;
        a.roll = roll;
        a.target = offset;
        a.targetRoll = roll;
        a.frames = 0;
        a.counter = 0;
        a.active = 0;
    }
}

void FieldClass2::MoveAdjCamera() {
    AdjustCamera& a = view.adjust;
    if (a.active == 0) return;
    // Counting before interpolating means the first call already moves and the last lands on the
    // target without float error: 4 frames give 0.25, 0.5, 0.75, then the target itself.
    if (a.counter < a.frames) ++a.counter;
    if (a.counter < a.frames) {
        const float t = static_cast<float>(a.counter) / static_cast<float>(a.frames);
        a.offset = a.start + (a.target - a.start) * t;
        a.roll = a.startRoll + (a.targetRoll - a.startRoll) * t;
    } else {
        // Active stays set after the end, so the target is written again on later calls. A value
        // put directly into offset or roll would be overwritten until InitAdjCamera or an
        // immediate SetAdjCameraMove clears it.
        a.offset = a.target;
        a.roll = a.targetRoll;
    }
}

// ---- view modes ----------------------------------------------------------------------------------------------------

void FieldClass2::InitViewMode() {
    view.view3D.mode = kView2D;
    view.view3D.nextMode = kView2D;
}

void FieldClass2::SetNextViewMode(int viewMode) {
    view.view3D.nextMode = viewMode == kView3D ? kView3D : kView2D;
}

void FieldClass2::ChangeViewMode() {
    // Toggles from the mode in force, not from the requested one, so two calls before an update
    // ask for the same mode and do not cancel out.
    SetNextViewMode(view.view3D.mode == kView3D ? kView2D : kView3D);
}

bool FieldClass2::IsUpdateViewMode() const {
    return view.view3D.mode != view.view3D.nextMode;
}

void FieldClass2::UpdateViewMode() {
    // Requests made between two updates collapse into the last one. Asking for 3D and then for 2D
    // again while in 2D leaves nothing to do, and no mini map is loaded.
    if (!IsUpdateViewMode()) return;
    view.view3D.mode = view.view3D.nextMode;
    if (view.view3D.mode == kView3D)
        LoadMiniMap();
    else
        ReleaseMiniMap();
}

void FieldClass2::SetLookChara(FieldCharaData* chara) {
    if (chara == nullptr || chara->slot < 0 || chara->slot >= kFieldCharaSlots) return;
    // The slot number is kept, not the pointer, so whichever character occupies that slot later is
    // followed. An invalid character leaves the earlier choice in force.
    player.lookSlot = chara->slot;
}

// ---- tilt and zoom ---------------------------------------------------------------------------------------------

void FieldClass2::InitObliqueInfo() {
    view.view3D.oblique = ViewTransition{};
    view.view3D.oblique.current = constants.U8(field_constant::kObliqueStart);
    view.view3D.oblique.start = view.view3D.oblique.target = view.view3D.oblique.current;
}

// The angle is held within the limits from the constants before the transition starts, so no step
// can leave them if the current value lies inside.
void FieldClass2::SetOblique(int angle, int frames) {
    const int low = constants.U8(field_constant::kObliqueLowest);
    const int high = constants.U8(field_constant::kObliqueHighest);
    angle = angle < low ? low : angle;
    angle = angle > high ? high : angle;
    StartTransition(view.view3D.oblique, angle, frames);
}

bool FieldClass2::IsObliqueActive() const {
    return view.view3D.oblique.counter < view.view3D.oblique.frames;
}

void FieldClass2::MoveOblique() {
    if (!IsObliqueActive()) return;
    StepTransition(view.view3D.oblique);
    // The activity test on both sides of the step makes the trigger fire once, on the step that
    // reaches the target.
    if (!IsObliqueActive()) AddTrigger(kTriggerOblique, 0);
}

void FieldClass2::InitMapZoomInfo() {
    view.view3D.zoom = ViewTransition{};
    view.view3D.zoom.current = constants.S16(field_constant::kZoomStart);
    view.view3D.zoom.start = view.view3D.zoom.target = view.view3D.zoom.current;
}

void FieldClass2::SetMapZoom(int zoom, int frames) {
    const int low = constants.S16(field_constant::kZoomLowest);
    const int high = constants.S16(field_constant::kZoomHighest);
    zoom = zoom < low ? low : zoom;
    zoom = zoom > high ? high : zoom;
    StartTransition(view.view3D.zoom, zoom, frames);
}

bool FieldClass2::IsMapZoomActive() const {
    return view.view3D.zoom.counter < view.view3D.zoom.frames;
}

void FieldClass2::MoveMapZoom() {
    if (!IsMapZoomActive()) return;
    StepTransition(view.view3D.zoom);
    if (!IsMapZoomActive()) AddTrigger(kTriggerMapZoomEnd, 0);
}

void FieldClass2::Move3DMap() {
    if (player.lookSlot >= 0 && player.lookSlot < kFieldCharaSlots) {
        const float h = charas[player.lookSlot].height;
        // Converting a float outside the int range is undefined in C++, so the height is held to a
        // million either way, and NaN or infinity count as 0. Without a valid slot the last height
        // stays.
        view.view3D.lookHeight = std::isfinite(h) ? static_cast<int32_t>(h < -1e6f ? -1e6f : (h > 1e6f ? 1e6f : h)) : 0;
    }
    MoveOblique();
    MoveMapZoom();
    MoveMiniMap();
}

void FieldClass2::MoveMapProcess() {
    // Tilt and zoom advance in 3D view alone. One started in 2D stays active, with its bit set in
    // GetSceneEffectActive and its trigger pending, until the view is 3D.
    if (IsViewMode3D()) Move3DMap();
}

void FieldClass2::Init3DData() {
    View3DState& v = view.view3D;
    v.cameraDistance = kCameraDistanceReset;
    v.lookHeight = 0;
    v.spare = 0;
    InitFog();
    InitObliqueInfo();
    InitMapZoomInfo();
    InitMiniMap();
}

// Collects what is still running as bits, with 0 meaning nothing is. The choice bit 0x2 appears
// only together with 0x1: an open message with a choice during a shake gives 0x1 + 0x2 + 0x10 =
// 0x13.
int FieldClass2::GetSceneEffectActive() const {
    int bits = 0;
    if (messages.window.state != static_cast<int32_t>(MessageState::Closed)) {
        bits |= 0x1;
        if ((messages.window.flags & message_flag::kChoiceFollows) != 0) bits |= 0x2;
    }
    if (messages.sentences.inUse != 0) bits |= 0x4;
    if (screen.fade.state != static_cast<int32_t>(FadeState::None)) bits |= 0x8;
    if (screen.shake.envelope != static_cast<int32_t>(ShakeEnvelope::Off)) bits |= 0x10;
    if (IsObliqueActive()) bits |= 0x20;
    if (IsMapZoomActive()) bits |= 0x40;
    return bits;
}

// ---- cameras
// ---------------------------------------------------------------------------------------------------------

void FieldClass2::UpdateViewSize() {
    const App* app = g_myApplet;
    float w = 640.0f, h = 384.0f;
    // Sizes are cut to whole pixels after dividing by the common ratio: ratioX 1.5 over ratio 1
    // gives a width of 960. A missing app or a ratio not above 0 keeps 640 by 384.
    if (app != nullptr && app->ratio > 0.0f && app->ratioX > 0.0f && app->ratioY > 0.0f) {
        w = static_cast<float>(static_cast<int>(app->ratioX * 640.0f / app->ratio));
        h = static_cast<float>(static_cast<int>(app->ratioY * 384.0f / app->ratio));
    }
    view.frame.width = w;
    view.frame.height = h;
}

void FieldClass2::Set2DMode(QelGraphics3D* g) {
    if (g == nullptr) return;
    float w = view.frame.width, h = view.frame.height;
    // A flat projection has no depth, so moving the camera back is imitated by widening the
    // visible area. At 640 by 384 an offset.z of 46.35 is a tenth of the distance, and the view
    // grows to 704 by 422.4.
    const float f = 1.0f + view.adjust.offset.z / ViewDistance(w, h);
    w *= f;
    h *= f;
    view.frame.scale = fVector3{1.0f, 1.0f, 1.0f};
    g->SetMatrixMode(kProjection);
    g->LoadIdentity();
    // Bottom is +h / 2 and top is -h / 2, so y grows downwards as in the map's pixels.
    g->Ortho(-w / 2.0f, w / 2.0f, h / 2.0f, -h / 2.0f, 0.0f, 1024.0f);
    g->SetMatrixMode(kModelView);
    g->LoadIdentity();
    g->RotateRad(kRollAxis, view.adjust.roll * kDegToRad);
    // Here w and h already carry the widening, while view.frame.width and height stay as they
    // were.
    view.frame.centreOffset = fVector3{w / 2.0f - view.adjust.offset.x, h / 2.0f - view.adjust.offset.y, 0.0f};
    view.view3D.cameraDistance = 1.0f;
    view.view3D.viewDirection = fVector3{0.0f, 0.0f, 1.0f};
    view.frame.viewMatrix = g->CalcTransposeMatrix();
}

void FieldClass2::Set3DMode(QelGraphics3D* g) {
    if (g == nullptr) return;
    const float w = view.frame.width, h = view.frame.height;
    const float theta = static_cast<float>(view.view3D.oblique.current) * 0.75f;
    const auto height = static_cast<float>(view.view3D.lookHeight);
    // A zoom of 4096 means natural size and larger values shrink the field: 8192 gives a factor of
    // 0.5. A value of 0 or less falls back to 4096, which avoids a division by zero.
    const int zoom = view.view3D.zoom.current > 0 ? view.view3D.zoom.current : 4096;
    const float z = 4096.0f / static_cast<float>(zoom);
    view.frame.scale = fVector3{kFieldFirstScale * z, kFieldFirstScale * z, kFieldFirstScale * z};
    const float d = ViewDistance(w, h);
    view.view3D.cameraDistance = d;
    const fVector3 target{0.0f, 0.0f, -height};
    const float a = (90.0f - theta) * kDegToRad;
    const AdjustCamera& adj = view.adjust;
    // The camera circles the target at distance d, with up along negative z. A tilt value of 40 is
    // 30 degrees, so a is 60 degrees and the eye stands 0.5 d along y and 0.866 d above the
    // target; a tilt of 0 puts it straight overhead. The adjustment moves the eye but not the
    // target.
    const fVector3 eye{adj.offset.x, std::cos(a) * d + adj.offset.y, -std::sin(a) * d - height - adj.offset.z};
    fVector3 up{0.0f, 0.0f, -1.0f};
    fVector3 toTarget = target - eye;
    const float distance = toTarget.Length();
    // Looking straight down along the up vector leaves the look-at without a side: north is up then.
    const fVector3 unit = distance > 0.0f ? toTarget / distance : fVector3{0.0f, 0.0f, 1.0f};
    // The summed parts of the cross product approach 0 when both directions are parallel, as at
    // tilt 0 without an adjustment.
    if (std::fabs(unit.x * up.y - unit.y * up.x) + std::fabs(unit.y * up.z - unit.z * up.y) +
            std::fabs(unit.z * up.x - unit.x * up.z) <
        1e-4f) {
        up = fVector3{0.0f, -1.0f, 0.0f};
    }
    // The length carries information too: it is 1 for an unadjusted camera at height 0 and grows
    // with the looked-at height.
    view.view3D.viewDirection = unit * ((distance + height) / d);
    view.view3D.camera.eye = eye;
    view.view3D.camera.target = target;
    view.view3D.camera.up = up;
    view.frame.centreOffset = fVector3{w / 2.0f, h / 2.0f, 0.0f};
    g->SetMatrixMode(kProjection);
    g->LoadIdentity();
    g->Perspective(45.0f, h > 0.0f ? w / h : 1.0f, 1.0f, 2048.0f);
    g->SetMatrixMode(kModelView);
    g->LoadIdentity();
    g->LookAt(eye, target, up);
    g->RotateRad(kRollAxis, adj.roll * kDegToRad);
    fMatrix44 m = g->CalcTransposeMatrix();
    // The flip goes into the kept copy; the model-view matrix held by g stays as the look-at and
    // the roll left it.
    m.Mul(CalcFlipMatrix(2));
    view.frame.viewMatrix = m;
}

// Must follow Set2DMode or Set3DMode, because it inverts whatever matrices g holds at that moment.
void FieldClass2::SetFieldInvertMatrix(QelGraphics3D* g) {
    if (g == nullptr) return;
    View3DState& v = view.view3D;
    v.invViewport.ViewPort(0.0f, 0.0f, view.frame.width, view.frame.height);
    v.invViewport.Invert();
    v.invProjection = g->GetMatrix(kProjection);
    v.invProjection.Invert();
    v.invModelView = g->GetMatrix(kModelView);
    v.invModelView.Invert();
}

bool FieldClass2::IsMapChipView(QelGraphics3D* g, const fVector3& point) const {
    if (g == nullptr) return false;
    fVector3 p = point;
    // Pulls the point one cell towards the centre without crossing it, so a chip whose near side
    // is still in view counts: 400 becomes 368, -400 becomes -368 and 20 becomes 0.
    p.x = p.x > 0.0f ? MATH_MAXF(0.0f, p.x - 32.0f) : MATH_MINF(0.0f, p.x + 32.0f);
    p.y = p.y > 0.0f ? MATH_MAXF(0.0f, p.y - 32.0f) : MATH_MINF(0.0f, p.y + 32.0f);
    const fVector4 r = g->UnProjectRatio1(p);
    return std::fabs(r.x) < 1.2f && std::fabs(r.y) < 1.2f;
}

void FieldClass2::InitFog() {
    View3DState& v = view.view3D;
    // Red fills the highest byte and the lowest is a fixed 0xFF, so 255, 128, 0 gives 0xFF8000FF.
    // The shifts are unsigned because a red above 127 would overflow a signed int.
    v.fogColour = static_cast<int32_t>((static_cast<uint32_t>(constants.U8(field_constant::kFogRed)) << 24) |
                                       (static_cast<uint32_t>(constants.U8(field_constant::kFogGreen)) << 16) |
                                       (static_cast<uint32_t>(constants.U8(field_constant::kFogBlue)) << 8) | 0xFFu);
    for (int32_t& word : v.fogWords) word = 0;
}

// The fog distance is kept for the far end of the 3D view, but the field never shows fog.
void FieldClass2::Set3DFog(QelGraphics3D& g, bool /*on*/) {
    const float distance =
        view.view3D.cameraDistance +
        std::sin(static_cast<float>(constants.U8(field_constant::kFogAngle))) * 384.0f * view.frame.scale.y;
    // The bounds of 1e8 fit in 32 bits, which keeps the conversion defined for huge distances.
    view.view3D.fogWords[0] =
        std::isfinite(distance) ? static_cast<int32_t>(MATH_MAXF(MATH_MINF(distance, 1e8f), -1e8f)) : 0;
    g.SetFogEnable(false);
}

void FieldClass2::SetTextureFileter(QelTexture* texture) const {
    if (texture == nullptr) return;
    const QelTexture::INTERPOLATE_FILTER filter =
        texture->filterFlag && IsViewMode3D() ? QelTexture::kFilterNearest : QelTexture::kFilterLinear;
    texture->SetInterpolateFilter(filter, filter);
}

void FieldClass2::SetTextureFileter(QelGraphics3D* g, QelTexture* texture) const {
    if (g == nullptr || texture == nullptr || !texture->HasName()) return;
    g->BindTexture(*texture);
    SetTextureFileter(texture);
}
