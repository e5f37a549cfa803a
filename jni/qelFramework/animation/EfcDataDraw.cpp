/*
 * Draws an evaluated effect frame by walking its layers in table order, composing a matrix, blend
 * mode and colour for each and passing them to the routine for its content type. Layer state comes
 * from the KeyFrameParam array and the textures and controls from the EfcRefObj array, both
 * indexed by layer, so evaluation has to come first. A child layer builds on the transform and
 * colour of the latest preceding kEfcLayerDrawn layer whose child field is 0. The content routines
 * draw around the origin of the matrix prepared for them.
 */
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/EfcData.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/math/QelMath.h"

using Offset = ByteView::Offset;

namespace {

constexpr fVector3 kZAxis = {0.0f, 0.0f, 1.0f};

color4f Times(const color4f& a, const color4f& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

ColorWord WithAlphaFactor(color4f c, float factor) {
    c.a *= factor;
    return c.ToRGBA();
}

// Environment colour record index into the renderer's tint block.
void ApplyEnvColour(QelGraphics3D& g, ByteView record) {
    QelEnvColorBlock& e = g.envBlock;
    e.envColorMode = record.S32Le(0);
    for (int i = 0; i < 4; ++i) e.envColor[i] = record.F32Le(4 + i * 4);
    e.envAddColor = {record.F32Le(20), record.F32Le(24), record.F32Le(28), record.F32Le(32)};
}

// Holds references into the caller's arrays for one DrawContent call, so it must not be kept.
// colour is already the full product for the layer.
struct LayerDraw {
    QelGraphics3D& g;
    const QelEfcData::EfcRefObj& ref;
    const QelEfcData::KeyFrameParam& p;
    color4f colour;
    bool nested;
};

// Advances start by the effect frames passed since the content key, times speed: start 10, key
// frame 20, folded frame 26 and speed 0.5 give 13. Any other timing holds the content at start.
float ContentFrame(const QelEfcData::KeyFrameParam& p, float start, int timing, float speed) {
    if (timing != kContentTimingWithEffect) return start;
    return start + (p.foldedFrame - p.contentKeyFrame) * speed;
}

void DrawImageLayer(const LayerDraw& d) {
    if (d.ref.texture == nullptr) return;
    const ByteView c = d.p.Content();
    const float w = c.F32Le(EfcImageContent::kW);
    const float h = c.F32Le(EfcImageContent::kH);
    // w and h serve as both drawn and source size, so only the matrix scales the image; the
    // negative halves centre it on the layer's origin.
    d.g.DrawImageEx(*d.ref.texture, -w * 0.5f, -h * 0.5f, w, h, c.F32Le(EfcImageContent::kU),
                    c.F32Le(EfcImageContent::kV), w, h, c.S32Le(EfcImageContent::kFlip), d.colour.ToRGBA(),
                    kAnchorLeftTop);
}

// The effect overwrites the animation control's frame, animation, position, flip and colour at every draw.
void DrawAnimationLayer(const LayerDraw& d) {
    QelAnmCtrl* anime = d.ref.anime;
    if (anime == nullptr) return;
    const ByteView c = d.p.Content();
    anime->frameCounter = ContentFrame(d.p, c.S16Le(EfcAnimationContent::kStartFrame),
                                       c.S16Le(EfcAnimationContent::kTiming), c.F32Le(EfcAnimationContent::kSpeed));
    anime->animationID = c.S16Le(EfcAnimationContent::kAnimation);
    // The matrix already places the layer; a position left in the control would shift the
    // animation a second time.
    anime->position = fVector3{0.0f, 0.0f, 0.0f};
    anime->flip = c.S16Le(EfcAnimationContent::kFlip);
    anime->colour = d.colour.ToRGBA();
    anime->Draw(d.g);
}

// The nested effect's counter is set before its Exec, so running it here repeats the same evaluation.
void DrawNestedLayer(const LayerDraw& d) {
    QelEfcCtrl* effect = d.ref.effect;
    // Effect layers of a run marked nested draw nothing, which limits the recursion.
    if (d.nested || effect == nullptr) return;
    const ByteView c = d.p.Content();
    effect->position = fVector3{0.0f, 0.0f, 0.0f};
    effect->frameCounter = ContentFrame(d.p, static_cast<float>(c.S32Le(EfcEffectContent::kStartFrame)),
                                        c.S16Le(EfcEffectContent::kTiming), c.F32Le(EfcEffectContent::kSpeed));
    effect->flip = c.S16Le(EfcEffectContent::kFlip);
    effect->colour = d.colour.ToRGBA();
    effect->Exec();
    effect->Draw(d.g, nullptr);
}

void DrawRectLayer(const LayerDraw& d) {
    const ByteView c = d.p.Content();
    const float w = c.F32Le(EfcRectContent::kW);
    const float h = c.F32Le(EfcRectContent::kH);
    d.g.materialColor = d.colour.ToRGBA();
    const int x = TruncateToInt(-w * 0.5f), y = TruncateToInt(-h * 0.5f);
    if (c.S32Le(EfcRectContent::kFilled) != 0) {
        d.g.FillRect(x, y, TruncateToInt(w), TruncateToInt(h));
    } else {
        d.g.DrawRect(x, y, TruncateToInt(w), TruncateToInt(h));
    }
}

void DrawCircleLayer(const LayerDraw& d) {
    const ByteView c = d.p.Content();
    const float radius = c.F32Le(EfcCircleContent::kRadius);
    const int segments = c.S32Le(EfcCircleContent::kSegments);
    if (c.S32Le(EfcCircleContent::kFilled) != 0) {
        // A layer alpha of 0.5 with factors 1 and 0 fades from 0.5 at the centre to 0 at the rim.
        // The outline ignores both factors.
        d.g.FillCircle(0, 0, radius, WithAlphaFactor(d.colour, c.F32Le(EfcCircleContent::kCentreAlpha)),
                       WithAlphaFactor(d.colour, c.F32Le(EfcCircleContent::kRimAlpha)), segments);
    } else {
        d.g.materialColor = d.colour.ToRGBA();
        d.g.DrawCircle(0, 0, radius, segments);
    }
}

void DrawContent(int layerType, const LayerDraw& d) {
    switch (layerType) {
        case kEfcImage: DrawImageLayer(d); break;
        case kEfcAnimation: DrawAnimationLayer(d); break;
        case kEfcNestedEffect: DrawNestedLayer(d); break;
        case kEfcRect: DrawRectLayer(d); break;
        case kEfcCircle: DrawCircleLayer(d); break;
        // Hidden animations and kEfcNothing end up here; such a layer can still serve as a parent.
        default: break;
    }
}

}  // namespace

void QelEfcData::Draw(QelGraphics3D& g, const EfcRefObj* refs, const KeyFrameParam* params, const fVector3& position,
                      const fMatrix44* matrix, int flip, ColorWord colour, bool nested, int envIndex) const {
    if (refs == nullptr || params == nullptr) return;
    color4f start;
    start.FromRGBA(colour);
    fVector3 origin = position;
    if (!nested) {
        origin.x += static_cast<float>(viewWidth / 2);
        origin.y += static_cast<float>(viewHeight / 2);
    }
    g.PushMatrix();
    g.Translate(origin);
    const ByteView envRecord =
        nested || envIndex < 0 || envIndex >= envColorCount
            ? ByteView()
            : blob.Slice(tables[kEfcEnvColors] + 4 + Offset{envIndex} * kEfcEnvColorSize, kEfcEnvColorSize);
    KeyFrameParam parent;
    parent.Initialize();
    for (int i = 0; i < layerCount; ++i) {
        QelEfcLayer layer;
        // Leaves the loop instead of the method, so the PopMatrix at the end still balances the
        // push above.
        if (!GetLayer(i, layer)) break;
        if (layer.kind != kEfcLayerDrawn) continue;
        const KeyFrameParam& p = params[i];
        // Children follow their parent only from layer index 2 on.
        const bool followsParent = layer.child != 0 && i >= 2;
        if (!envRecord.empty()) ApplyEnvColour(g, envRecord);
        g.PushMatrix();
        g.SetBlendMode(p.blendMode);
        // A parent's anchor replaces the child's own, which counts only if the parent has none. It
        // goes in before the flip, so that the offsets that follow are mirrored around it.
        if (followsParent && parent.anchored) {
            g.Translate(parent.anchorPosition);
        } else if (p.anchored) {
            g.Translate(p.anchorPosition);
        }
        g.Flip(flip);
        color4f c = start;
        if (followsParent) {
            g.Translate(parent.finalPosition);
            g.RotateRad(kZAxis, parent.rotation * kDegreesToRadians);
            g.Scale(parent.scale.x, parent.scale.y, parent.scale.z, 1.0f);
            c = Times(c, parent.colour);
        }
        if (matrix != nullptr) {
            g.SetTransposeMatrix(p.finalPosition.x, p.finalPosition.y, p.finalPosition.z, *matrix);
        } else {
            g.Translate(p.finalPosition);
        }
        g.RotateRad(kZAxis, p.rotation * kDegreesToRadians);
        g.Scale(p.scale.x, p.scale.y, p.scale.z, 1.0f);
        // The factors multiply: effect alpha 1, parent alpha 0.5 and layer alpha 0.5 give 0.25.
        c = Times(c, p.colour);
        if (p.Content().S32Le(kContentVisible) == 1 && c.a > 0.0f) {
            DrawContent(layer.type, {g, refs[i], p, c, nested});
        }
        g.PopMatrix();
        // Also reached by invisible and fully transparent layers, so these still carry their
        // children.
        if (layer.child == 0) parent = p;
        if (!envRecord.empty()) g.ResetEnvColorMode();
    }
    g.SetBlendMode(kBlendAlpha);
    g.PopMatrix();
}
