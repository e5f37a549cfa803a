/*
 * Turns image rectangles and vertex arrays into fixed-function GL draws. An image call computes
 * four corner positions and four texture coordinates, binds the texture with its tint, draws a
 * triangle strip and puts the texture environment back to modulate. The same corner arithmetic
 * serves the Calc methods, which only fill caller arrays, and the method that appends an image to
 * an element primitive. Element primitives are drawn in three steps, begin, any number of parts,
 * then end, while the other draws are complete in one call. GL state is shared by all of them, so
 * each path switches off the attribute arrays it used.
 */
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/graphics/Primitive.h"
#include "qelFramework/math/QelMath.h"

// Images (textured rectangles with flips, anchors and tints), texture binding and vertex-array primitives.

namespace {

// How a flip number places the destination: the base point moves by (w or h in x, w or h in y), and corner (s, t)
// lies at base + (a w s + c h t, b w s + d h t).
struct FlipPlacement {
    float moveXByW, moveXByH, moveYByW, moveYByH;
    float a, b, c, d;
};

// Indexed by flip number. Each row moves the base just enough that the turned or mirrored box
// still has its upper left corner at (x, y), so a flip never shifts the area covered before the
// anchor is applied.
constexpr FlipPlacement kFlipPlacements[8] = {
    {0, 0, 0, 0, 1, 0, 0, 1},    // none
    {1, 0, 0, 0, -1, 0, 0, 1},   // mirrored left-right
    {0, 0, 0, 1, 1, 0, 0, -1},   // mirrored top-bottom
    {1, 0, 0, 1, -1, 0, 0, -1},  // half turn
    {0, 0, 1, 0, 0, -1, 1, 0},   // quarter turn; 4 to 7 exchange width and height
    {0, 0, 0, 0, 0, 1, 1, 0},    // mirrored across the diagonal
    {0, 1, 1, 0, 0, -1, -1, 0},  // mirrored across the other diagonal
    {0, 1, 0, 0, 0, 1, -1, 0},   // quarter turn the other way
};

// Flips 4 to 7 lay the source width along y, so anchors have to measure the box with its sides
// exchanged.
bool SwapsSides(int flip) {
    return flip >= 4 && flip <= 7;
}

// Four corners top-left, top-right, bottom-left, bottom-right.
void PlaceCorners(float* out, float x, float y, float w, float h, int flip, int flags) {
    // Anchor offsets use whole pixels: a width of 41 centred gives -(41 / 2) = -20. The corners
    // themselves keep the fractional w and h.
    int iw = static_cast<int>(w), ih = static_cast<int>(h);
    if (SwapsSides(flip)) {
        const int swapped = iw;
        iw = ih;
        ih = swapped;
    }
    int ox = 0, oy = 0;
    // The centre bit wins when both it and the far-edge bit are set; with neither, the box hangs
    // from its left or top edge.
    if ((flags & static_cast<int>(Anchor::HCenter)) != 0) {
        ox = -(iw / 2);
    } else if ((flags & static_cast<int>(Anchor::Right)) != 0) {
        ox = -iw;
    }
    if ((flags & static_cast<int>(Anchor::VCenter)) != 0) {
        oy = -(ih / 2);
    } else if ((flags & static_cast<int>(Anchor::Bottom)) != 0) {
        oy = -ih;
    }
    // A number outside 0 to 7 is drawn unflipped, which agrees with SwapsSides returning false for
    // it.
    const FlipPlacement& p = kFlipPlacements[flip >= 1 && flip <= 7 ? flip : 0];
    // Example: flip 4 at (100, 50), w 40, h 10, no anchor offset. The base is (100, 90) and the
    // corners come out as (100, 90), (100, 50), (110, 90), (110, 50), a box 10 wide and 40 high.
    const float baseX = x + p.moveXByW * w + p.moveXByH * h + static_cast<float>(ox);
    const float baseY = y + p.moveYByW * w + p.moveYByH * h + static_cast<float>(oy);
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of the corner number selects right over left and bit 1 bottom over top;
        // PlaceTexCoords writes its pairs in this same order.
        const auto s = static_cast<float>(corner & 1), t = static_cast<float>(corner >> 1);
        out[corner * 2] = baseX + p.a * w * s + p.c * h * t;
        out[corner * 2 + 1] = baseY + p.b * w * s + p.d * h * t;
    }
}

// Source rectangles snap to whole texels.
void PlaceTexCoords(float* out, const QelTexture& tex, float u, float v, float uw, float vh) {
    const auto tw = static_cast<float>(tex.texWidth), th = static_cast<float>(tex.texHeight);
    const float left = static_cast<float>(static_cast<int>(u)) / tw;
    // The sum is truncated, not the width: u 10.6 with uw 5.6 runs from texel 10 to texel 16, six
    // texels. On a texture 64 wide that is 0.15625 to 0.25.
    const float right = static_cast<float>(static_cast<int>(u + uw)) / tw;
    const float top = static_cast<float>(static_cast<int>(v)) / th;
    const float bottom = static_cast<float>(static_cast<int>(v + vh)) / th;
    const float coords[8] = {left, top, right, top, left, bottom, right, bottom};
    for (int i = 0; i < 8; ++i) out[i] = coords[i];
}

// Shifts give red, green, blue, alpha order on any byte order, as glColorPointer expects:
// 0xFF8000C0 becomes FF, 80, 00, C0.
void ColorBytes(ColorWord word, uint8_t* out) {
    out[0] = static_cast<uint8_t>(word >> 24);
    out[1] = static_cast<uint8_t>(word >> 16);
    out[2] = static_cast<uint8_t>(word >> 8);
    out[3] = static_cast<uint8_t>(word);
}

}  // namespace

// The caller's array must hold eight floats. Returns 1 when it was filled, 0 when it is null.
int QelGraphics3D::CalcImageDrawPosition(float* out, float x, float y, float w, float h, int flip, int flags) const {
    if (out == nullptr) return 0;
    PlaceCorners(out, x, y, w, h, flip, flags);
    return 1;
}

// Flips act on the corner positions alone, so the coordinates are the same for each flip. On a
// return of 0 the array is left untouched.
int QelGraphics3D::CalcImageDrawUV(float* out, const QelTexture& tex, float u, float v, float uw, float vh, int) const {
    if (out == nullptr || !tex.HasName()) return 0;
    PlaceTexCoords(out, tex, u, v, uw, vh);
    return 1;
}

namespace {

// One image quad; colours, when given, are four corner colours as bytes.
void DrawImageQuad(QelGraphics3D& g, QelTexture& tex, float x, float y, float w, float h, float u, float v, float uw,
                   float vh, int flip, int flags, ColorWord colour, const uint8_t* colours) {
    if (!tex.HasName()) return;
    color4f tint;
    tint.FromRGBA(colour);
    // GL reads these local arrays during glDrawArrays, so they need not live longer. The pointers
    // count as memory addresses only while no vertex buffer is bound; otherwise GL takes them as
    // offsets.
    float positions[8], texCoords[8];
    PlaceCorners(positions, x, y, w, h, flip, flags);
    PlaceTexCoords(texCoords, tex, u, v, uw, vh);
    glEnable(GL_TEXTURE_2D);
    g.BindTexture(tex, tint);
    glVertexPointer(2, GL_FLOAT, 0, positions);
    glEnableClientState(GL_VERTEX_ARRAY);
    // With the colour array enabled, GL takes each corner's colour from it instead of the current
    // colour. Without colours it must be off, or a pointer left by an earlier draw would be read.
    if (colours != nullptr) {
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours);
        glEnableClientState(GL_COLOR_ARRAY);
    } else {
        glDisableClientState(GL_COLOR_ARRAY);
    }
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // The strip forms triangles from corners 0, 1, 2 and 1, 2, 3, which is why the corners run row
    // by row and not around the edge.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    if (colours != nullptr) glDisableClientState(GL_COLOR_ARRAY);
    glDisable(GL_TEXTURE_2D);
    g.ResetBindTexture();
}

}  // namespace

void QelGraphics3D::DrawImageEx(QelTexture& tex, float x, float y, float w, float h, float u, float v, float uw,
                                float vh, int flip, ColorWord colour, int flags) {
    DrawImageQuad(*this, tex, x, y, w, h, u, v, uw, vh, flip, flags, colour, nullptr);
}

void QelGraphics3D::DrawImage(QelTexture& tex, float x, float y, float w, float h, float u, float v, float uw, float vh,
                              int flip, int alpha) {
    // A white tint leaves the texture's own colour unscaled; only the alpha varies.
    DrawImageEx(tex, x, y, w, h, u, v, uw, vh, flip, WithAlpha(kOpaqueWhite, alpha), kAnchorLeftTop);
}

void QelGraphics3D::DrawImageEx2(QelTexture& tex, float x, float y, float w, float h, float u, float v, float uw,
                                 float vh, int flip, int flags, ColorWord colour, ColorWord c0, ColorWord c1,
                                 ColorWord c2, ColorWord c3) {
    uint8_t colours[16];
    // c0 to c3 follow the corner order: top-left, top-right, bottom-left, bottom-right.
    ColorBytes(c0, colours);
    ColorBytes(c1, colours + 4);
    ColorBytes(c2, colours + 8);
    ColorBytes(c3, colours + 12);
    DrawImageQuad(*this, tex, x, y, w, h, u, v, uw, vh, flip, flags, colour, colours);
}

void QelGraphics3D::SetImagePrimitiveEx(QelElementPrimitive& prim, QelTexture& tex, int part, float x, float y, float w,
                                        float h, float u, float v, float uw, float vh, int flip, int, int flags) {
    if (!tex.HasName()) return;
    float positions[8], texCoords[8];
    PlaceCorners(positions, x, y, w, h, flip, flags);
    PlaceTexCoords(texCoords, tex, u, v, uw, vh);
    // Separate triangles rather than a strip, so several images can be appended to one part: each
    // adds six vertices, with corners 1 and 2 repeated. TexCoord2f takes no part number, so it
    // stays directly after the Vertex3f that names the part.
    for (int corner : {0, 1, 2, 1, 2, 3}) {
        prim.Vertex3f(part, positions[corner * 2], positions[corner * 2 + 1], 0.0f);
        prim.TexCoord2f(texCoords[corner * 2], texCoords[corner * 2 + 1]);
    }
}

// Binds without a tint: the environment is set to modulate whatever tex.envMode says, and the
// polygon colour is left as it was.
void QelGraphics3D::BindTexture(QelTexture& tex) {
    tex.Bind();
    boundTextureName = tex.name;
    SetTextureEnvMode(QelTexture::kEnvModulate);
}

void QelGraphics3D::BindTexture(QelTexture& tex, const color4f& tint) {
    tex.Bind();
    boundTextureName = tex.name;
    // A texture without a name stops here, after boundTextureName is updated but before the
    // environment mode and polygon colour change.
    if (!tex.HasName()) return;
    color4f c{tex.color.r * tint.r, tex.color.g * tint.g, tex.color.b * tint.b, tex.color.a * tint.a};
    color4f c2 = tex.color2;
    c2.Add(envBlock.envAddColor);
    QelTexture::TEXTURE_ENV_MODE mode = tex.envMode;
    const float* e = envBlock.envColor;
    const float f = e[3];
    float* channels[3] = {&c.r, &c.g, &c.b};
    if (envBlock.envColorMode == kEnvColorBlend) {
        // Moves each channel towards the environment colour by its alpha: f 0.25, e 1.0 and a
        // channel of 0.5 give 0.25 + 0.375 = 0.625. The add mode below gives 0.25 + 0.5 = 0.75.
        // Alpha is not altered in either.
        for (int i = 0; i < 3; ++i) *channels[i] = MATH_MINF(1.0f, f * e[i] + (1.0f - f) * *channels[i]);
        mode = QelTexture::kEnvBlend;
    } else if (envBlock.envColorMode == kEnvColorAdd) {
        for (int i = 0; i < 3; ++i) *channels[i] = MATH_MINF(1.0f, e[i] * f + *channels[i]);
        mode = QelTexture::kEnvBlend;
    }
    SetTextureEnvMode(mode);
    if (mode == QelTexture::kEnvBlend) {
        // Dark texels take the polygon colour, bright ones the environment colour.
        c2.a = c.a;
        // GL's blend environment computes polygon * (1 - texel) + environment * texel for colour,
        // but takes alpha from polygon alpha times texel alpha. The tint's alpha therefore has to
        // travel in the polygon colour. With polygon 0.2, environment 0.6 and texel 0.25 the
        // result is 0.15 + 0.15 = 0.3.
        c.a = 1.0f;
        SetTextureEnvColor(c);
        SetPolygonColor(c2);
    } else {
        SetPolygonColor(c);
    }
}

// Only the environment mode is reset; the texture stays bound and boundTextureName keeps its
// value.
void QelGraphics3D::ResetBindTexture() {
    SetTextureEnvMode(QelTexture::kEnvModulate);
}

void QelGraphics3D::DrawPrimitive(QelPrimitive& prim) {
    // prim.color is passed on together with a texture; an untextured primitive takes its colour
    // array or the current GL colour.
    if (prim.texture != nullptr) {
        glEnable(GL_TEXTURE_2D);
        BindTexture(*prim.texture, prim.color);
    }
    glVertexPointer(3, GL_FLOAT, 0, prim.positions);
    glEnableClientState(GL_VERTEX_ARRAY);
    int count = prim.vertexCount;
    // Each active array can lower count, so the draw never reads past the shortest one: 12
    // vertices with 12 texture coordinates and 9 colours draw 9. All three calls must come before
    // glDrawArrays for that reason.
    const auto useArray = [&](VertexAttr bit, GLenum array, int arrayCount, auto&& point) {
        if (prim.attributes.Has(bit)) {
            point();
            glEnableClientState(array);
            if (arrayCount < count) count = arrayCount;
        } else {
            glDisableClientState(array);
        }
    };
    useArray(VertexAttr::Color, GL_COLOR_ARRAY, prim.colorCount,
             [&] { glColorPointer(4, GL_UNSIGNED_BYTE, 0, prim.colors); });
    useArray(VertexAttr::TexCoord, GL_TEXTURE_COORD_ARRAY, prim.texCoordCount,
             [&] { glTexCoordPointer(2, GL_FLOAT, 0, prim.texCoords); });
    useArray(VertexAttr::Normal, GL_NORMAL_ARRAY, prim.normalCount,
             [&] { glNormalPointer(GL_FLOAT, 0, prim.normals); });
    if (count > 0) glDrawArrays(prim.type, 0, count);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisable(GL_TEXTURE_2D);
    ResetBindTexture();
}

// Buffer data is set before the bind, and both precede the first DrawElementsPrimitive of this
// primitive.
void QelGraphics3D::BeginElementsPrimitive(QelElementPrimitive& prim) {
    prim.SetBufferData();
    prim.BindBuffer();
}

void QelGraphics3D::DrawElementsPrimitive(QelElementPrimitive& prim, int part) {
    const int count = prim.IndexCount(part);
    if (count < 1) return;
    // Indices are 16 bits wide, so a part can address vertices 0 to 65535.
    glDrawElements(prim.type, count, GL_UNSIGNED_SHORT, prim.Indices(part));
}

void QelGraphics3D::DrawElementsPrimitive(QelElementPrimitive& prim, int, int part) {
    DrawElementsPrimitive(prim, part);
}

// Call this after the last part and before any draw from client arrays, whose pointers GL would
// read as offsets while a vertex buffer is bound.
void QelGraphics3D::EndElementsPrimitive(QelElementPrimitive& prim) {
    prim.ResetBindBuffer();
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
}

// The capture of the screen reads nothing on this platform.
void QelGraphics3D::ReadPixels(QelTexture*) {}
