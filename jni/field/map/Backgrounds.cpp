// What lies behind and over the map: the far background with its parallax layers, the background-layer animation
// tiled under the map, and the screen filter drawn on top.

#include <cstdint>
#include <new>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/math/Color.h"
#include "qelFramework/math/QelMath.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

// Runs the scrolling, animation and drawing of the far layers and the tiled background layer, and
// draws the filter from its stored kind, colour and strength. Loading fetches a resource image
// first, then copies the animation into a control and gives it that image's texture; the reverse
// order would bind the previous texture or none. The move steps advance wrapped offsets and the
// draw steps turn them into positions. Image slots are kept as slot + 1, so that 0 means none. A
// control that is null or holds no data is skipped when moving and drawing.
constexpr int kMaxTileColumns = 256;

// A remainder that is never negative, which C++'s % does not give: Wrap(-5, 640) is 635. A period
// of zero or less gives 0 instead of dividing by zero.
int64_t Wrap(int64_t v, int64_t m) {
    if (m <= 0) return 0;
    const int64_t r = v % m;
    return r < 0 ? r + m : r;
}

// The control is built in place in a block from the long-lived list, so it must be given back
// through DeleteControl, not with delete. A failed allocation gives null, which the users of the
// control check for.
QelAnmCtrl* NewControl() {
    const ScopedMemoryList list(kMemoryLongLived);
    void* block = _MALLOC(static_cast<int>(sizeof(QelAnmCtrl)));
    if (block == nullptr) return nullptr;
    auto* control = new (block) QelAnmCtrl();
    control->Initialize();
    return control;
}

void DeleteControl(QelAnmCtrl*& control) {
    if (control == nullptr) return;
    control->Release();
    control->~QelAnmCtrl();
    _FREE(control);
    // The caller's pointer is cleared through the reference, so a second call does nothing.
    control = nullptr;
}

bool HasData(const QelAnmCtrl* control) {
    return control != nullptr && control->data.HasBlob();
}

}  // namespace

// ---- far background ----------------------------------------------------------------------------------------------

void FieldClass2::InitFar() {
    FarBackground& far = view.far;
    // Controls that already exist are emptied and used again; only missing ones are allocated, so
    // this may be called repeatedly without leaking them.
    for (QelAnmCtrl*& control : far.controls) {
        if (control == nullptr)
            control = NewControl();
        else
            control->Release();
    }
    far.rect = Rectf{};
    far.scrollX = far.scrollY = 0;
    for (int i = 0; i < kFarLayers; ++i) far.offsetX[i] = far.offsetY[i] = 0;
    far.layerCount = 0;
}

void FieldClass2::ReleaseFar() {
    FarBackground& far = view.far;
    // The controls go first, because they were given the texture of the image released after them.
    for (QelAnmCtrl*& control : far.controls) DeleteControl(control);
    if (far.resourceEntry > 0) ReleaseResourceImage(far.resourceEntry - 1);
    far.resourceEntry = 0;
    far.layerCount = 0;
}

QelAnmCtrl* FieldClass2::GetFarAnime(int layer) {
    if (layer < 0 || layer >= kFarLayers) return nullptr;
    return view.far.controls[layer];
}

int FieldClass2::GetFarAnimeLayerCount() const {
    return view.far.layerCount;
}

void FieldClass2::LoadFarImage(int image, int palette) {
    if (view.far.resourceEntry > 0) ReleaseResourceImage(view.far.resourceEntry - 1);
    const int entry = LoadResourceImage(image, palette);
    // Slot 0 is stored as 1, and a failed load as 0, so later code neither binds nor releases a
    // texture for it.
    view.far.resourceEntry = entry >= 0 ? entry + 1 : 0;
}

// The layer number is also the number of the animation that the layer plays. A missing control,
// animation table or image leaves the layer as it was.
void FieldClass2::SetFarAnime(int layer, int image) {
    QelAnmCtrl* control = GetFarAnime(layer);
    if (control == nullptr || effects.resourceAnimes == nullptr || image < 0 || image >= effects.resourceAnimeCount) {
        return;
    }
    control->CopyAnimeData(&effects.resourceAnimes[image]);
    if (view.far.resourceEntry > 0) {
        // Comes after the copy, so that the control draws with the texture loaded by LoadFarImage.
        control->SetImageList(0, GetTexture(field_texture::kResourceFirst + view.far.resourceEntry - 1));
    }
    control->SetAnimeID(layer);
    control->playing = true;
    // Layer 0's size serves as the repeat size for all the layers, both in scrolling and in
    // drawing.
    if (layer == 0) {
        const Rectf r = control->data.GetAnimeRect(0);
        view.far.rect = r;
    }
}

void FieldClass2::LoadFar(int image, int palette) {
    // Cleared first, so that a bad image number leaves no layers and DrawFar falls back to the
    // plain colour.
    view.far.layerCount = 0;
    LoadFarImage(image, palette);
    if (effects.resourceAnimes == nullptr || image < 0 || image >= effects.resourceAnimeCount) return;
    int layers = effects.resourceAnimes[image].data.animationCount;
    // The animation count comes from the data and is cut to the number of controls that exist.
    layers = layers > kFarLayers ? kFarLayers : layers;
    for (int layer = 0; layer < layers; ++layer) SetFarAnime(layer, image);
    view.far.layerCount = layers < 0 ? 0 : layers;
}

void FieldClass2::MoveFarScroll() {
    FarBackground& far = view.far;
    // A single layer is the fixed back picture, so there is nothing to scroll.
    if (far.layerCount <= 1) return;
    // Widened to 64 bits so that the sum cannot overflow before it is wrapped.
    const int64_t x = static_cast<int64_t>(far.scrollX) + GetScrollDistanceX(0);
    const int64_t y = static_cast<int64_t>(far.scrollY) + GetScrollDistanceY(0);
    const auto w = static_cast<int64_t>(far.rect.width);
    const auto h = static_cast<int64_t>(far.rect.height);
    int64_t k = static_cast<int64_t>(far.layerCount) * constants.U8(field_constant::kFarDivisor);
    for (int i = 0; i < far.layerCount && i < kFarLayers; ++i) {
        // Halving brings k down to 0 after enough layers; a period of 0 would make Wrap return 0
        // and hold the layer still.
        k = k < 1 ? 1 : k;
        if (i >= 1) {
            // The period is a multiple of the picture size, larger than one picture because
            // drawing divides the offset again. With 2 layers and a constant of 4, layer 1 has k =
            // 4 and wraps at 4w; DrawFar divides by 2, so the jump is two whole pictures and does
            // not show. The vertical period is doubled to go with the doubled divisor in
            // DrawFarOfFore.
            far.offsetX[i] = static_cast<int32_t>(Wrap(x, k * w));
            far.offsetY[i] = static_cast<int32_t>(Wrap(y, 2 * k * h));
        }
        k /= 2;
    }
    far.scrollX = static_cast<int32_t>(x);
    far.scrollY = static_cast<int32_t>(y);
}

void FieldClass2::MoveFarAnime() {
    for (int i = 0; i < view.far.layerCount && i < kFarLayers; ++i) {
        if (HasData(view.far.controls[i])) view.far.controls[i]->Exec();
    }
}

void FieldClass2::MoveFar() {
    MoveFarScroll();
    MoveFarAnime();
}

void FieldClass2::DrawFar(QelGraphics3D* g) {
    if (g == nullptr) return;
    const FarBackground& far = view.far;
    const fVector3 centre = view.frame.centreOffset;
    if (far.layerCount <= 0 || !HasData(far.controls[0])) {
        // No far background: the map's background colour over everything the view can show.
        const float w = view.frame.width > 640.0f ? view.frame.width : 640.0f;
        const float h = view.frame.height > 384.0f ? view.frame.height : 384.0f;
        g->SetTextureEnable(false);
        g->SetBlendMode(kBlendAlpha);
        g->materialColor = static_cast<ColorWord>(mapState.info.backgroundColour);
        // Reaches one view size beyond the view on each side: with a centre of 0 and a width of
        // 640 it runs from -640 to 1280.
        g->FillRect(static_cast<int>(-centre.x - w), static_cast<int>(-centre.y - h), static_cast<int>(3 * w),
                    static_cast<int>(3 * h));
        return;
    }
    DrawFarOfBack(g, far.controls[0]);
    int d = far.layerCount * constants.U8(field_constant::kFarDivisor);
    for (int i = 0; i < far.layerCount && i < kFarLayers; ++i) {
        // Halved before use, unlike in MoveFarScroll. With 3 layers and a constant of 4, layer 1
        // gets 3 and layer 2 gets 1, so later layers shift further for the same scroll and look
        // nearer.
        d /= 2;
        if (i >= 1) DrawFarOfFore(g, far.controls[i], far.offsetX[i], far.offsetY[i], d);
    }
}

void FieldClass2::DrawFarOfBack(QelGraphics3D* g, QelAnmCtrl* control) {
    if (g == nullptr || !HasData(control)) return;
    // Takes no scroll offset, only the view's centre, so the back picture does not take part in
    // the parallax.
    control->position = fVector3{-view.frame.centreOffset.x, -view.frame.centreOffset.y, 0.0f};
    control->Draw(*g);
}

void FieldClass2::DrawFarOfFore(QelGraphics3D* g, QelAnmCtrl* control, int offsetX, int offsetY, int divisor) {
    if (g == nullptr || !HasData(control)) return;
    const auto w = static_cast<int64_t>(view.far.rect.width);
    const auto h = static_cast<int64_t>(view.far.rect.height);
    if (w <= 0 || h <= 0) return;
    // The halving in DrawFar can reach 0, which must not be divided by.
    const int64_t d = divisor < 1 ? 1 : divisor;
    // For w = 640, offsetX = 300 and d = 2, x0 is 150 and the columns start at -150, 490 and 1130.
    // A growing offset moves the picture left.
    const int64_t x0 = Wrap(offsetX / d + w, w);
    // Vertical movement is half as strong. For h = 384, offsetY = 400 and d = 2, y0 is 100 - 384 =
    // -284, so the rows start at -284, 100 and 484. A growing offset moves the picture down.
    const int64_t y0 = Wrap(offsetY / (2 * d) + h, h) - h;
    for (int j = 0; j < 3; ++j) {
        for (int k = 0; k < 3; ++k) {
            const int64_t x = -x0 + j * w, y = y0 + k * h;
            // In practice this drops the third column when x0 is 0, as it would start at exactly
            // 2w.
            if (x < -w || x >= 2 * w || y < -h || y >= 2 * h) continue;
            control->position = fVector3{static_cast<float>(x) - view.frame.centreOffset.x,
                                         static_cast<float>(y) - view.frame.centreOffset.y, 0.0f};
            control->Draw(*g);
        }
    }
}

// ---- background layer -----------------------------------------------------------------------------------------

void FieldClass2::InitBGLayerAnime() {
    BGLayerAnime& bg = view.bgLayer;
    if (bg.control == nullptr)
        bg.control = NewControl();
    else
        bg.control->Release();
    bg.rect = Rectf{};
    bg.offsetX = bg.offsetY = 0;
    // The speeds come from the map's extras, so those must be filled in before this call.
    // SetBGLayerAnime reads them again.
    bg.speedX = mapState.extras.bgLayerSpeedX;
    bg.speedY = mapState.extras.bgLayerSpeedY;
}

void FieldClass2::ReleaseBGLayerAnime() {
    DeleteControl(view.bgLayer.control);
    if (view.bgLayer.resourceEntry > 0) ReleaseResourceImage(view.bgLayer.resourceEntry - 1);
    view.bgLayer.resourceEntry = 0;
}

void FieldClass2::LoadBGLayerImage(int image, int palette) {
    if (view.bgLayer.resourceEntry > 0) ReleaseResourceImage(view.bgLayer.resourceEntry - 1);
    const int entry = LoadResourceImage(image, palette);
    view.bgLayer.resourceEntry = entry >= 0 ? entry + 1 : 0;
}

void FieldClass2::SetBGLayerAnime(int index, int image) {
    BGLayerAnime& bg = view.bgLayer;
    if (bg.control == nullptr || effects.resourceAnimes == nullptr || image < 0 ||
        image >= effects.resourceAnimeCount) {
        return;
    }
    bg.control->CopyAnimeData(&effects.resourceAnimes[image]);
    if (bg.resourceEntry > 0) {
        bg.control->SetImageList(0, GetTexture(field_texture::kResourceFirst + bg.resourceEntry - 1));
    }
    bg.control->SetAnimeID(index);
    bg.control->playing = true;
    // Here the size is that of the animation chosen by index, and it becomes the tile size in
    // DrawBGLayerAnime.
    const Rectf r = bg.control->data.GetAnimeRect(index);
    bg.rect = r;
    bg.speedX = mapState.extras.bgLayerSpeedX;
    bg.speedY = mapState.extras.bgLayerSpeedY;
}

void FieldClass2::LoadBGLayerAnime(int image, int palette) {
    // The image must come first, since SetBGLayerAnime picks the texture from the slot stored
    // here.
    LoadBGLayerImage(image, palette);
    SetBGLayerAnime(0, image);
}

void FieldClass2::MoveBGLayerAnime() {
    BGLayerAnime& bg = view.bgLayer;
    if (mapState.extras.bgLayerPresent == 0 || !HasData(bg.control)) return;
    const int64_t w = static_cast<int64_t>(mapState.info.width) * 32;
    const int64_t h = static_cast<int64_t>(mapState.info.height) * 32;
    // The offset wraps at the map's size, 32 units to a cell. On a map 20 cells wide, an offset of
    // 0 with a speed of 3 becomes 637. A map size of 0 holds it at 0.
    bg.offsetX = static_cast<int32_t>(Wrap(bg.offsetX + w - bg.speedX, w));
    bg.offsetY = static_cast<int32_t>(Wrap(bg.offsetY + h - bg.speedY, h));
    bg.control->Exec();
}

void FieldClass2::DrawBGLayerAnime(QelGraphics3D* g) {
    BGLayerAnime& bg = view.bgLayer;
    if (g == nullptr || mapState.extras.bgLayerPresent == 0 || !HasData(bg.control)) return;
    const float w = bg.rect.width, h = bg.rect.height;
    // Both sizes are divisors below. Written as a negated comparison, the test also turns away
    // NaN.
    if (!(w >= 1.0f) || !(h >= 1.0f)) return;
    g->SetDepthTest(false);
    const fVector3 s = view.frame.scale;
    const float ox = static_cast<float>(bg.offsetX) + view.frame.centreOffset.x;
    const float oy = static_cast<float>(bg.offsetY) + view.frame.centreOffset.y;
    const float viewW = view.frame.width, viewH = view.frame.height;
    // Covers the view height with one tile to spare at both ends: with oy = 0, a height of 384 and
    // tiles of 64, rows -4 to 3 are tried.
    const int firstRow = static_cast<int>((oy - (viewH / 2 + h)) / h);
    const int endRow = static_cast<int>((oy + viewH / 2 + h) / h);
    const auto destinationHeight = static_cast<float>(g->GetDestinationHeight());
    const View3DState& v3 = view.view3D;
    for (int r = firstRow; r < endRow && r - firstRow < kMaxTileColumns; ++r) {
        const float y = (static_cast<float>(r) * h - oy) * s.y;
        // The result is compared with the destination height, so UnProject leads from the layer to
        // the screen here. Project below takes the inverse matrices and leads back.
        const fVector3 top = g->UnProject(fVector3{0.0f, y, 0.0f});
        const fVector3 bottom = g->UnProject(fVector3{0.0f, y + h * s.y, 0.0f});
        if (top.y < 0.0f || bottom.y > destinationHeight) continue;
        const fVector4 viewport{0.0f, 0.0f, top.z, 1.0f};
        // Takes the left and right screen edges back to the layer at this row's depth. The visible
        // width can differ from row to row in a tilted view, so the columns are worked out for
        // each row.
        const fVector4 a =
            g->Project(fVector2{0.0f, top.y}, viewport, v3.invViewport, v3.invProjection, v3.invModelView);
        const fVector4 b =
            g->Project(fVector2{viewW, top.y}, viewport, v3.invViewport, v3.invProjection, v3.invModelView);
        const float xa = a.w != 0.0f ? a.x / a.w : a.x, xb = b.w != 0.0f ? b.x / b.w : b.x;
        auto column = [&](float value) {
            const float c = value / w;
            // Limited before the cast, because converting a float outside the range of int is
            // undefined.
            return c > 1e6f ? 1000000 : (c < -1e6f ? -1000000 : static_cast<int>(c));
        };
        // The two edges may come back in either order, hence the minimum and maximum. With ox = 0,
        // tiles of 64 and edges at -320 and 320, the columns run from -6 to 6, one spare tile on
        // each side.
        const int first = column(ox + MATH_MINF(xa, xb) - w);
        int last = column(ox + MATH_MAXF(xa, xb) + w);
        // Bounds the work for a row whose edges lie extremely far apart, as they can near the
        // horizon.
        if (last - first > kMaxTileColumns) last = first + kMaxTileColumns;
        for (int c = first; c <= last; ++c) {
            g->PushMatrix();
            g->Translate((static_cast<float>(c) * w - ox) * s.x, y, 0.0f);
            // Each tile is drawn one unit larger than its spacing, so a tile of 64 covers 65 and
            // overlaps its neighbour instead of leaving a seam.
            g->Scale((w + 1.0f) / w * s.x, (h + 1.0f) / h * s.y, 1.0f, 1.0f);
            bg.control->position = fVector3{0.0f, 0.0f, 0.0f};
            bg.control->Draw(*g);
            g->PopMatrix();
        }
    }
}

// ---- screen filter ------------------------------------------------------------------------------------------------

void FieldClass2::InitScreenFilter() {
    // The kind alone switches the drawing off; colour and strength keep their values but are not
    // used until a kind is set again.
    view.filter.kind = kFilterOff;
    view.filter.mask.on = 0;
}

void FieldClass2::ReleaseScreenFilter() {
    InitScreenFilter();
}

void FieldClass2::MoveScreenFilter() {}

void FieldClass2::DrawScreenFilter(QelGraphics3D* g) {
    const ScreenFilter& f = view.filter;
    if (g == nullptr || (f.kind != kFilterSideBars && f.kind != kFilterVignette)) return;
    const float strength = f.strength;
    const float a = MATH_MINF(strength, 1.0f);
    // Strength above 1 feeds a second pass over the first: 1.5 gives a = 1 and b = 0.5, a full
    // pass and then one at half the colour's alpha.
    const float b = MATH_MINF(MATH_MAXF(strength - 1.0f, 0.0f), 1.0f);
    const int alpha = AlphaOf(static_cast<ColorWord>(f.colour));
    const ColorWord clear = WithAlpha(static_cast<ColorWord>(f.colour), 0);
    g->SetTextureEnable(false);
    g->SetBlendMode(kBlendAlpha);
    if (f.kind == kFilterSideBars) {
        // For the side bars, strength sets the width and not the alpha. At 0.5, n is 160: the left
        // bar ends at 161 and the right one starts at 479. At 1 they meet in the middle.
        const int n = a > 0.0f ? static_cast<int>(a * 320.0f) : 0;
        auto bars = [&](ColorWord c) {
            g->FillRect(-1, -1, n + 2, 386, c, clear, c, clear);
            g->FillRect(639 - n, -1, n + 2, 386, clear, c, clear, c);
        };
        bars(static_cast<ColorWord>(f.colour));
        if (b > 0.0f)
            bars(WithAlpha(static_cast<ColorWord>(f.colour), static_cast<int>(static_cast<float>(alpha) * b)));
    } else {
        // For the vignette, strength scales the alpha of the rim: an alpha of 128 at strength 0.5
        // gives 64.
        const int rim = a > 0.0f ? static_cast<int>(static_cast<float>(alpha) * a) : 0;
        // The corners of a 640 by 384 area lie about 373.2 from its centre, so this radius reaches
        // past them.
        g->FillCircle(320, 192, 381.18f, clear, WithAlpha(static_cast<ColorWord>(f.colour), rim), 16);
        if (b > 0.0f) {
            g->FillCircle(320, 192, 381.18f, clear,
                          WithAlpha(static_cast<ColorWord>(f.colour), static_cast<int>(static_cast<float>(alpha) * b)),
                          16);
        }
    }
}
