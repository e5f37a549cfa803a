// The field's draw order of effects, map layers and characters, the drawing of one character with its shadow,
// wrap-around placement and partial hiding, the see-through circle and the icon above a selectable event. Drawing
// only: nothing here changes what the next update sees. Game thread.

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/graphics/Texture.h"

namespace {

constexpr int32_t kKeyLayerStep = 65536;  // the high part of a key is the layer band
// In 2D an effect takes the last key of the band its priority names: priority 7 gives 7 * 65536 +
// 65535 = 524287, above the characters of layer 2 (band 7) and one below band 8.
constexpr int32_t kKey2DEffectRaise = 65535;
constexpr float kDepthSteps = 4096.0f;
constexpr float kSubmergedAlpha = 0.8f;
constexpr int kHideAll = 32;  // the whole sprite at 80 %
constexpr int kHideLow = 16;  // the lowest 16 pixels at 80 %
constexpr int kHideCell = 4;  // below the cell's top edge at 80 %, at most 16 pixels
constexpr int kHideLowPixels = 16;
constexpr int kLowHeight = 16;  // a character this much above the floor is not hidden
constexpr int kIconRaise = 6;
constexpr int kMaskSegmentsLeast = 24;
constexpr int kMaskSegmentDivisor = 4;
constexpr int kScissorWidth = 8192;
constexpr ColorWord kWhite = 0xFFFFFF00u;

// Truncates toward zero. A NaN or infinity becomes 0, and the clamp keeps the cast defined, since
// converting a float outside the range of int is undefined behaviour.
int ToInt(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f));
}

// Alpha is the low byte of the colour word, which kWhite leaves at 0, so alpha 128 gives
// 0xFFFFFF80. Without the clamp a larger value would spill into the colour bytes.
ColorWord White(int alpha) {
    return kWhite | static_cast<ColorWord>(std::clamp(alpha, 0, 255));
}

// The screen row (logical units from the top) of a point in the current camera.
int ScreenRowOf(const QelGraphics3D& g, float x, float y, float z) {
    // The subtraction turns a row counted from the bottom of the viewport into one counted from
    // the top; the ratio then converts it to logical units. A ratio that is not positive counts as
    // 1.
    const fVector3 p = g.UnProject(fVector3{x, y, z});
    const float ratio = g.screenRatio[1] > 0.0f ? g.screenRatio[1] : 1.0f;
    return ToInt((g.viewport[3] - p.y) * ratio);
}

}  // namespace

// ---- draw order ---------------------------------------------------------------------------------------------------

int FieldClass2::SortIndexOfChara(QelGraphics3D* g) {
    // Codes and keys are filled in parallel and sorted together. The code names the kind of entry
    // and its index, the key its place. Both arrays are reset first so that nothing of the
    // previous frame stays behind the new entries.
    std::fill(std::begin(drawList.codes), std::end(drawList.codes), kDrawListEnd);
    std::fill(std::begin(drawList.keys), std::end(drawList.keys), kDrawKeyUnused);
    const bool view3D = IsViewMode3D();
    int n = 0;
    // An effect's code holds its index in effects.drawList, so the result is valid until
    // MoveEffect rebuilds that list.
    const int effectCount = std::clamp(effects.drawCount, 0, kEffectDrawCapacity);
    for (int i = 0; i < effectCount && n < kDrawListEntries; ++i) {
        const QelEfcCtrl* effect = effects.drawList[i];
        // Worked out in 64 bits because priority * 65536 can pass the 32-bit range: 40000 would
        // give 2621440000. The clamp further down then pins the key to the limit instead of
        // letting it wrap.
        const int64_t layer = effect != nullptr ? effect->priority : 0;
        const int64_t key = layer * kKeyLayerStep + (view3D ? 0 : kKey2DEffectRaise);
        drawList.codes[n] = draw_code::kEffect | i;
        drawList.keys[n++] = static_cast<int32_t>(std::clamp<int64_t>(key, INT32_MIN, INT32_MAX));
    }
    const FieldMapInfo& map = mapState.info;
    for (int l = 0; map.layers != nullptr && l < map.layerCount && n < kDrawListEntries; ++l) {
        const FieldLayer& layer = map.layers[l];
        if (layer.hasChips == 0 && layer.hasShadows == 0) continue;
        // Layers up to charaSortValue share band 0, below the characters of layer 0 in band 1. A
        // higher layer l gets band 3 * l, just under its own characters in band 3 * l + 1. The low
        // part l - layerCount is negative and keeps layers of one band in order: with 4 layers,
        // layers 0 and 1 get -4 and -3.
        const int band = l > mapValues.charaSortValue ? 3 * l : 0;
        drawList.codes[n] = draw_code::kLayer | l;
        drawList.keys[n++] = band * kKeyLayerStep + (l - map.layerCount);
    }
    for (int slot = 0; slot < kFieldCharaSlots && n < kDrawListEntries; ++slot) {
        const FieldCharaData& chara = charas[slot];
        if (!IsCharaShow(&chara)) continue;
        // The table value shifts the character within its band as if it stood that many steps
        // further on, which settles the order of characters at nearly the same place.
        const int size = constants.S8(field_constant::kSizeClassTable + chara.sizeClass);
        const int band = (3 * chara.layer + 1) * kKeyLayerStep;
        int key = 0;
        if (view3D) {
            if (g == nullptr) continue;
            const fVector3 s = view.frame.scale;
            const float x =
                static_cast<float>(ToScreenX(chara.layer, GetCharaAnimePositionX(&chara), view.frame.centreOffset.x)) *
                s.x;
            const float y =
                static_cast<float>(ToScreenY(chara.layer, GetCharaAnimePositionY(&chara), view.frame.centreOffset.y) +
                                   chara.drawOffsetY) *
                s.y;
            // The depth of the feet replaces the map row in 3D: r = 0.25 gives (1 - 0.25) * 4096 =
            // 3072, so nearer characters get larger keys. The test below is written negated so
            // that a NaN depth is skipped too, along with points outside the depth range.
            const float r = g->UnProject(fVector3{x, y, -chara.height}).z;
            if (!(r >= 0.0f && r <= 1.0f)) continue;
            key = ToInt((1.0f - r) * kDepthSteps) + size + chara.layer + band;
        } else {
            // In 2D the map row decides: a character on layer 1 at y 300 with size value 0 gets 4
            // * 65536 + 300 = 262444. Row plus size has to stay below 65536, or the key reaches
            // into the next band.
            key = GetCharaAnimePositionY(&chara) + size + band;
        }
        drawList.codes[n] = draw_code::kChara | slot;
        drawList.keys[n++] = key;
    }
    // Only the filled entries: the rest hold the unused key and the end code, and stay behind them.
    Game().IndexSort(intarray{drawList.keys, n}, intarray{drawList.codes, n}, true);
    return n;
}

// ---- one character --------------------------------------------------------------------------------------------

void FieldClass2::DrawChara(QelGraphics3D* g, FieldCharaData* chara, fMatrix44* matrix) {
    // Works out place, visibility, alpha and hiding, then hands over to the other DrawChara. The
    // slot is checked because it indexes charaAnimes.
    if (g == nullptr || chara == nullptr || chara->slot < 0 || chara->slot >= kFieldCharaSlots) return;
    const QelAnmCtrl& control = charaAnimes[chara->slot];
    if (!control.data.HasBlob()) return;
    const int layer = chara->layer;
    const bool view3D = IsViewMode3D();
    const int offsetX = ToInt(view.frame.centreOffset.x);
    const int offsetY = ToInt(view.frame.centreOffset.y);
    const int viewW = ToInt(view.frame.width);
    const int viewH = ToInt(view.frame.height);
    const int drawX = GetCharaAnimePositionX(chara);
    const int drawY = GetCharaAnimePositionY(chara);
    // Negative is up: height 20 and drawExtra 4 give -24. In 2D this goes into y here; in 3D y
    // stays on the ground and the overload uses it as z.
    const int raise = ToInt(-chara->height - static_cast<float>(chara->drawExtra));
    int x = ToScreenX(layer, drawX, view.frame.centreOffset.x);
    int y = ToScreenY(layer, drawY, view.frame.centreOffset.y) + chara->drawOffsetY + (view3D ? 0 : raise);

    const Rectf rect = control.data.GetAnimeRect(control.animationID);
    const float halfW = rect.width * 0.5f;
    const float halfH = rect.height * 0.5f;
    const bool hasLayer = view.scroll != nullptr && layer >= 0 && layer < mapState.info.layerCount;
    // A sprite whose right (lower) edge lies past the wrap seam is placed by that edge, one map further back.
    if (IsLayerLoopXEnable(layer) && static_cast<float>(x) - halfW > static_cast<float>(-viewW)) {
        const int scroll = hasLayer ? view.scroll[layer].currentX : 0;
        // The point converted is one pixel past the right edge, and the same distance is taken off
        // again below: with drawX 100 and halfW 24, column 125 is converted and 25 subtracted from
        // the result.
        const int edge = ToScreenPositionX(ToInt(static_cast<float>(drawX) + halfW + 1.0f), scroll, offsetX,
                                           mapState.info.width * kCellPixels, viewW, true);
        x = ToInt(static_cast<float>(edge) - halfW - 1.0f);
    }
    if (IsLayerLoopYEnable(layer) && static_cast<float>(y) - halfH > static_cast<float>(-viewH)) {
        const int scroll = hasLayer ? view.scroll[layer].currentY : 0;
        const int edge = ToScreenPositionY(ToInt(static_cast<float>(drawY) + halfH + 1.0f), scroll, offsetY,
                                           mapState.info.height * kCellPixels, viewH, true);
        // This y is rebuilt from the bare map position, so drawOffsetY and the 2D raise, which the
        // old y already held, have to be added again.
        y = ToInt(static_cast<float>(edge) - halfH - 1.0f) + chara->drawOffsetY + (view3D ? 0 : raise);
    }

    const float left = static_cast<float>(x) + rect.x;
    const float top = static_cast<float>(y) + rect.y;
    // In 3D the raise is not part of y, and the upper limit lies twice as far out: with viewH 320
    // a sprite is dropped above -640 instead of -320.
    const float lowest = view3D ? -2.0f * static_cast<float>(viewH) : -static_cast<float>(viewH);
    if (left + rect.width < static_cast<float>(-viewW) || left > static_cast<float>(viewW) ||
        top + rect.height < lowest || top > static_cast<float>(viewH)) {
        return;
    }

    // Scales the character's alpha to 0..255; with a highest value of 100, alpha 50 gives 127. The
    // max avoids a division by zero.
    const int alpha = chara->alpha * 255 / std::max(1, constants.U8(field_constant::kAlphaHighest));
    int hide = 0;
    // kHideAll wins over kHideLow and ignores height. For kHideLow the cell above decides: if it
    // hides too, the full 16 pixels are dimmed, otherwise the dimming must not rise past the top
    // edge of the character's own cell.
    const int floor = GetFloorAttributeOfChara(chara);
    if ((floor & floor_bit::kHideAll) != 0) {
        hide = kHideAll;
    } else if ((floor & floor_bit::kHideLow) != 0 &&
               chara->height + static_cast<float>(chara->drawExtra) < kLowHeight) {
        const int above = GetFloorAttributeOfPosition(layer, chara->cellX, ToMoveCellY(layer, chara->cellY, -1));
        hide = (above & floor_bit::kHideLow) != 0 ? kHideLow : kHideCell;
    }
    DrawChara(g, chara, x, y, raise, alpha, hide, matrix);
}

// Takes x and y in unscaled view pixels, with the 2D raise already in y. raise itself is used for
// z in 3D and to shift the cell edge in 2D. No visibility test is made here.
void FieldClass2::DrawChara(QelGraphics3D* g, FieldCharaData* chara, int x, int y, int raise, int alpha, int hide,
                            fMatrix44* matrix) {
    if (g == nullptr || chara == nullptr || chara->slot < 0 || chara->slot >= kFieldCharaSlots) return;
    if (chara->imageEntry < 0 || chara->imageEntry >= kCharaImageEntries) return;
    QelAnmCtrl& control = charaAnimes[chara->slot];
    const bool view3D = IsViewMode3D();
    const fVector3 s = view.frame.scale;
    const float px = static_cast<float>(x) * s.x;
    const float py = static_cast<float>(y) * s.y;
    const float pz = view3D ? static_cast<float>(raise) : 0.0f;
    const bool unscaled = IsCharaFlags(chara, chara_flag::kUnscaled);
    // Cancels the view scale for the sprite's size, while px and py keep it for the position: a
    // scale of 2 is met with 0.5. Characters flagged kUnscaled skip this step, as does a scale
    // with a zero axis, which would divide by zero.
    const auto inverseScale = [&] {
        if (!unscaled && s.x != 0.0f && s.y != 0.0f && s.z != 0.0f) g->Scale(1.0f / s.x, 1.0f / s.y, 1.0f / s.z, 1.0f);
    };

    // Drawn before the sprite so that it lies beneath, at half its alpha. In 3D it stays at z 0
    // while the sprite is drawn at pz.
    if (IsCharaFlags(chara, chara_flag::kShadow)) {
        g->PushMatrix();
        g->Translate(px, py, 0.0f);
        inverseScale();
        DrawCharaShadow(g, chara, 0, 0, alpha / 2);
        g->PopMatrix();
    }

    // Where the lower part of a submerged sprite begins, as a screen row.
    int cutRow = 0;
    if (hide == kHideLow || hide == kHideCell) {
        // Smaller y is higher up. With y 100 the cut starts at 84; for kHideCell a cell top at 90
        // moves it to 90, leaving 10 dimmed pixels, while a cell top at 70 leaves it at 84.
        float cut = static_cast<float>(y - kHideLowPixels);
        if (hide == kHideCell) {
            const int cellTop =
                ToScreenY(chara->layer, chara->cellY * kCellPixels, view.frame.centreOffset.y) + (view3D ? 0 : raise);
            cut = std::max(static_cast<float>(cellTop), cut);
        }
        // Taken before the Translate below, because the point is given in the camera's coordinates
        // and not relative to the sprite.
        cutRow = ScreenRowOf(*g, px, cut * s.y, pz);
    }

    // The matrix alone places the sprite, so position and offset left in the control are zeroed.
    control.offset = fVector3{0.0f, 0.0f, 0.0f};
    control.position = fVector3{0.0f, 0.0f, 0.0f};
    for (int i = 0; control.imageList != nullptr && i < control.imageListCount; ++i) {
        SetTextureFileter(g, control.imageList[i]);
    }
    g->PushMatrix();
    if (matrix != nullptr) {
        g->SetTransposeMatrix(px, py, pz, *matrix);
    } else {
        g->Translate(px, py, pz);
    }
    inverseScale();
    // Alpha 200 becomes 160.
    const int dimmed = std::max(0, ToInt(static_cast<float>(alpha) * kSubmergedAlpha));
    control.colour = White(hide == 0 ? alpha : dimmed);
    control.Draw(*g);
    // The pass above drew the whole sprite dimmed. This one draws it again at full alpha, clipped
    // to the rows above cutRow, so the part below keeps the dimmed look. A cutRow of 0 or less
    // leaves no row to repaint.
    if ((hide == kHideLow || hide == kHideCell) && cutRow > 0) {
        const bool scissorWasOn = g->scissorOn;
        g->PushScissor();
        g->SetScissor(0, 0, kScissorWidth, cutRow);
        control.colour = White(alpha);
        control.Draw(*g);
        g->PopScissor();
        // The state was read before SetScissor changed it. The earlier rectangle is set again, or
        // the scissor reset if it was off, so that later drawing is not clipped at cutRow.
        if (scissorWasOn) {
            const float* r = g->scissorRects[g->scissorSlot];
            g->SetScissor(ToInt(r[0]), ToInt(r[1]), ToInt(r[2]), ToInt(r[3]));
        } else {
            g->ResetScissor();
        }
    }
    g->PopMatrix();
}

// x and y are relative to the current matrix; DrawChara has already moved it to the character and
// passes 0, 0. A slot without shadow data draws nothing, and the sprite still follows.
void FieldClass2::DrawCharaShadow(QelGraphics3D* g, FieldCharaData* chara, int x, int y, int alpha) {
    if (g == nullptr || chara == nullptr || chara->slot < 0 || chara->slot >= kFieldCharaSlots) return;
    QelAnmCtrl& shadow = shadowAnimes[chara->slot];
    if (!shadow.data.HasBlob()) return;
    shadow.position = fVector3{static_cast<float>(x), static_cast<float>(y), 0.0f};
    shadow.offset = fVector3{0.0f, 0.0f, 0.0f};
    shadow.colour = White(alpha);
    shadow.Draw(*g);
}

// ---- the see-through circle ---------------------------------------------------------------------------------------

// The circle writes depth only; the layers drawn after it test for a different depth and so leave it open.
void FieldClass2::SetLayerMask(QelGraphics3D* g) {
    if (g == nullptr) return;
    const LayerMask& mask = view.filter.mask;
    const auto radius = static_cast<float>(mask.radius);
    g->PushMatrix();
    g->Set2DModeMatrix(static_cast<float>(kLogicalWidth), static_cast<float>(kLogicalHeight));
    g->SetClearDepth(1.0f);
    g->ClearDepthBuffer();
    g->SetDepthTest(true);
    g->SetDepthFunc(GL_LEQUAL);
    g->SetDepthMask(true);
    g->SetTextureEnable(false);
    g->SetBlendMode(kBlendAlpha);
    // Alpha 0 under alpha blending leaves the picture unchanged, so the circle marks the depth
    // buffer without showing.
    g->materialColor = 0x00000000u;
    // A radius of 60 uses the least count of 24 segments, a radius of 200 uses 50.
    g->FillCircle(mask.centreX, mask.centreY, radius, std::max(kMaskSegmentsLeast, mask.radius / kMaskSegmentDivisor));
    g->SetDepthMask(false);
    // Left set on return, as are the depth test and the disabled depth writes: PopMatrix restores
    // the matrix alone. Layers must be drawn at the circle's depth, or they would differ from it
    // inside the circle and cover it.
    g->SetDepthFunc(GL_NOTEQUAL);
    g->PopMatrix();
}

// ---- the selection icon ---------------------------------------------------------------------------------------

void FieldClass2::DrawSelectedEventIcon(QelGraphics3D* g, fMatrix44* /*matrix*/) {
    // A negative selectedEvent means nothing is selected. The icon is placed over the player's
    // character, not at the event's position.
    if (g == nullptr || player.selectedEvent < 0 || player.player == nullptr) return;
    const FieldCharaData* chara = player.player;
    if (chara->slot < 0 || chara->slot >= kFieldCharaSlots) return;
    const QelAnmCtrl& control = charaAnimes[chara->slot];
    if (!control.data.HasBlob()) return;
    const Rectf rect = control.data.GetAnimeRect(control.animationID);
    const fVector3 s = view.frame.scale;
    const float x =
        static_cast<float>(ToScreenX(chara->layer, GetCharaAnimePositionX(chara), view.frame.centreOffset.x)) * s.x;
    // Half the sprite's height, unscaled, plus 6 pixels above the character's point. With a scaled
    // y of 100 and a height of 48 this is 70; an icon 16 high then has its top at 54.
    const float y =
        static_cast<float>(ToScreenY(chara->layer, GetCharaAnimePositionY(chara), view.frame.centreOffset.y) +
                           chara->drawOffsetY) *
            s.y -
        (rect.height / 2.0f + kIconRaise);
    GameClass& game = Game();
    int u = 0, v = 0, w = 0, h = 0;
    game.GetIconRect(kSelectedEventIcon, u, v, w, h);
    // The anchor is the top left corner, so half the width and the full height are subtracted to
    // centre the icon above the point.
    game.DrawIcon(g, kSelectedEventIcon, x - static_cast<float>(w) / 2.0f, y - static_cast<float>(h), kAnchorLeftTop, 0,
                  255, static_cast<int>(kWhite));
}
