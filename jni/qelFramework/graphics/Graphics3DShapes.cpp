/*
 * Turns each shape into a small array of x, y, z floats and submits it with glDrawArrays,
 * texturing switched off. Fixed shapes build their array on the stack, while circles and ellipses
 * take one from AllocFloats and free it after the draw, which works because glDrawArrays reads
 * client arrays before it returns. Submission goes through DrawPlain, or through DrawColouredFan
 * when centre and rim have their own colours. Both leave GL_TEXTURE_2D disabled and the vertex
 * pointer on an array that soon dies, so later drawing has to set its own pointer and enable
 * texturing again if it needs it.
 */
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/math/QelMath.h"
#include "qelFramework/memory/MemoryList.h"

// Untextured points, lines, triangles, rectangles, circles and ellipses in the draw colour or in per-vertex colours.

namespace {

constexpr float kDegreeToRadian = 0.0174533f;
// The coloured circle always steps a sixteenth of a turn.
constexpr float kSixteenthTurn = 0.3926991f;

// Writes red, green, blue, alpha in memory order whatever the machine's byte order, as
// GL_UNSIGNED_BYTE colours need: 0xFF8040C0 becomes FF, 80, 40, C0.
void ColorBytes(ColorWord word, uint8_t* out) {
    out[0] = static_cast<uint8_t>(word >> 24);
    out[1] = static_cast<uint8_t>(word >> 16);
    out[2] = static_cast<uint8_t>(word >> 8);
    out[3] = static_cast<uint8_t>(word);
}

// Positions of 3 floats; colours, when given, 4 bytes a vertex.
void DrawPlain(QelGraphics3D& g, GLenum mode, const float* positions, int count, const uint8_t* colours = nullptr) {
    glDisable(GL_TEXTURE_2D);
    glVertexPointer(3, GL_FLOAT, 0, positions);
    glEnableClientState(GL_VERTEX_ARRAY);
    if (colours != nullptr) {
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours);
        glEnableClientState(GL_COLOR_ARRAY);
    } else {
        // A coloured draw leaves the colour array enabled, so a plain draw has to disable it or GL
        // would read colours through an old pointer. The current colour is undefined after a draw
        // with a colour array, hence it is loaded again here.
        glDisableClientState(GL_COLOR_ARRAY);
        g.SetMaterialColor();
    }
    glDrawArrays(mode, 0, count);
}

// In the current list; null when the size does not fit an int.
float* AllocFloats(int64_t count) {
    // The product is taken in 64 bits so that a huge count is refused instead of wrapping to a
    // small block. The largest count accepted is 536870911 floats.
    const int64_t bytes = count * static_cast<int64_t>(sizeof(float));
    if (count <= 0 || bytes > INT32_MAX) return nullptr;
    return static_cast<float*>(_MALLOC(static_cast<int>(bytes)));
}

// A fan of the centre, the rim and the first rim vertex again, the centre and rim in their colours.
void DrawColouredFan(float* positions, int rim, ColorWord centreColour, ColorWord rimColour) {
    // The positions must already hold rim + 2 vertices and stay the caller's to free. The addition
    // cannot overflow, because the callers have allocated that many vertices first.
    const int count = rim + 2;
    float* colours = AllocFloats(static_cast<int64_t>(count) * 4);
    // Without room for the colours the shape is not drawn; the caller still frees its positions.
    if (colours == nullptr) return;
    color4f centre, edge;
    centre.FromRGBA(centreColour);
    edge.FromRGBA(rimColour);
    for (int i = 0; i < count; ++i) {
        // Only vertex 0 has the centre colour, so GL blends from it out to the rim across each
        // triangle.
        const color4f& c = i == 0 ? centre : edge;
        colours[i * 4] = c.r;
        colours[i * 4 + 1] = c.g;
        colours[i * 4 + 2] = c.b;
        colours[i * 4 + 3] = c.a;
    }
    glDisable(GL_TEXTURE_2D);
    glVertexPointer(3, GL_FLOAT, 0, positions);
    glEnableClientState(GL_VERTEX_ARRAY);
    glColorPointer(4, GL_FLOAT, 0, colours);
    glEnableClientState(GL_COLOR_ARRAY);
    glDrawArrays(GL_TRIANGLE_FAN, 0, count);
    // Disabled here because the pointer refers to the block freed on the next line.
    glDisableClientState(GL_COLOR_ARRAY);
    _FREE(colours);
}

void SetVertex(float* p, float x, float y) {
    p[0] = x;
    p[1] = y;
    p[2] = 0.0f;
}

}  // namespace

void QelGraphics3D::DrawPoint(float x, float y, float z) {
    const float p[3] = {x, y, z};
    DrawPlain(*this, GL_POINTS, p, 1);
}

void QelGraphics3D::DrawLine(int x0, int y0, int x1, int y1) {
    DrawLine(static_cast<float>(x0), static_cast<float>(y0), 0.0f, static_cast<float>(x1), static_cast<float>(y1),
             0.0f);
}

void QelGraphics3D::DrawLine(float x0, float y0, float z0, float x1, float y1, float z1) {
    const float p[6] = {x0, y0, z0, x1, y1, z1};
    DrawPlain(*this, GL_LINES, p, 2);
}

void QelGraphics3D::DrawLine(const fVector3& a, const fVector3& b) {
    DrawLine(a.x, a.y, a.z, b.x, b.y, b.z);
}

void QelGraphics3D::DrawLine(const fVector3& a, const fVector3& b, ColorWord colourA, ColorWord colourB) {
    const float p[6] = {a.x, a.y, a.z, b.x, b.y, b.z};
    uint8_t colours[8];
    ColorBytes(colourA, colours);
    ColorBytes(colourB, colours + 4);
    DrawPlain(*this, GL_LINES, p, 2, colours);
}

void QelGraphics3D::FillTriangle(const fVector3& a, const fVector3& b, const fVector3& c) {
    const float p[9] = {a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z};
    DrawPlain(*this, GL_TRIANGLE_STRIP, p, 3);
}

void QelGraphics3D::FillRect(int x, int y, int w, int h) {
    const auto l = static_cast<float>(x), t = static_cast<float>(y), r = static_cast<float>(x + w),
               b = static_cast<float>(y + h);
    // Strip order, not perimeter order: the two triangles share the edge from (x + w, y) to (x, y
    // + h). A call with 10, 20, 30, 40 gives (10, 20), (40, 20), (10, 60), (40, 60).
    const float p[12] = {l, t, 0, r, t, 0, l, b, 0, r, b, 0};
    DrawPlain(*this, GL_TRIANGLE_STRIP, p, 4);
}

// The colours follow the strip: c0 at (x, y), c1 at (x + w, y), c2 at (x, y + h) and c3 at (x + w,
// y + h).
void QelGraphics3D::FillRect(int x, int y, int w, int h, ColorWord c0, ColorWord c1, ColorWord c2, ColorWord c3) {
    const auto l = static_cast<float>(x), t = static_cast<float>(y), r = static_cast<float>(x + w),
               b = static_cast<float>(y + h);
    const float p[12] = {l, t, 0, r, t, 0, l, b, 0, r, b, 0};
    uint8_t colours[16];
    ColorBytes(c0, colours);
    ColorBytes(c1, colours + 4);
    ColorBytes(c2, colours + 8);
    ColorBytes(c3, colours + 12);
    DrawPlain(*this, GL_TRIANGLE_STRIP, p, 4, colours);
}

// The outline runs a quarter unit inside the box so that every edge covers its pixels.
void QelGraphics3D::DrawRect(int x, int y, int w, int h) {
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y), fw = static_cast<float>(w),
               fh = static_cast<float>(h);
    // A line loop needs the corners in order round the box, unlike the strip in FillRect. With x
    // 10 and w 30 the sides lie at 10.25 and 39.75.
    const float p[12] = {fx + 0.25f,      fy + 0.25f,      0, fx - 0.25f + fw, fy + 0.25f,      0,
                         fx - 0.25f + fw, fy - 0.25f + fh, 0, fx + 0.25f,      fy - 0.25f + fh, 0};
    DrawPlain(*this, GL_LINE_LOOP, p, 4);
}

// A filled diamond touching the middle of each side of the box. With 0, 0, 10, 6 the strip is (5,
// 0), (10, 3), (0, 3), (5, 6); odd sizes lose half a unit in the integer division.
void QelGraphics3D::DrawObliqueRect(int x, int y, int w, int h) {
    float p[12];
    SetVertex(p, static_cast<float>(x + w / 2), static_cast<float>(y));
    SetVertex(p + 3, static_cast<float>(x + w), static_cast<float>(y + h / 2));
    SetVertex(p + 6, static_cast<float>(x), static_cast<float>(y + h / 2));
    SetVertex(p + 9, static_cast<float>(x + w / 2), static_cast<float>(y + h));
    DrawPlain(*this, GL_TRIANGLE_STRIP, p, 4);
}

// The same filled diamond, but x and y are its centre: 0, 0, 10, 6 gives (0, -3), (5, 0), (-5, 0),
// (0, 3).
void QelGraphics3D::DrawObliqueRect2(int x, int y, int w, int h) {
    float p[12];
    SetVertex(p, static_cast<float>(x), static_cast<float>(y - h / 2));
    SetVertex(p + 3, static_cast<float>(x + w / 2), static_cast<float>(y));
    SetVertex(p + 6, static_cast<float>(x - w / 2), static_cast<float>(y));
    SetVertex(p + 9, static_cast<float>(x), static_cast<float>(y + h / 2));
    DrawPlain(*this, GL_TRIANGLE_STRIP, p, 4);
}

// Segment counts may come from effect data: a count that cannot make the shape draws nothing.
void QelGraphics3D::DrawCircle(int x, int y, float r, int segments) {
    if (segments <= 0) return;
    float* p = AllocFloats(static_cast<int64_t>(segments) * 3);
    if (p == nullptr) return;
    // Four segments give steps of about 1.5708 radians. The line loop joins the last vertex to the
    // first, so no closing vertex is stored.
    const float step = 360.0f / static_cast<float>(segments) * kDegreeToRadian;
    for (int i = 0; i < segments; ++i) {
        const float angle = static_cast<float>(i) * step;
        SetVertex(p + i * 3, Cos(angle) * r + static_cast<float>(x), Sin(angle) * r + static_cast<float>(y));
    }
    DrawPlain(*this, GL_LINE_LOOP, p, segments);
    _FREE(p);
}

// The fan holds the centre, the rim vertices and a closing vertex, hence segments + 2. Zero
// segments is accepted and leaves two vertices, which form no triangle.
void QelGraphics3D::FillCircle(int x, int y, float r, int segments) {
    if (segments < 0) return;
    float* p = AllocFloats((static_cast<int64_t>(segments) + 2) * 3);
    if (p == nullptr) return;
    // Keeps zero segments from dividing by zero.
    const float step = 360.0f / static_cast<float>(segments > 1 ? segments : 1) * kDegreeToRadian;
    SetVertex(p, static_cast<float>(x), static_cast<float>(y));
    for (int i = 0; i < segments; ++i) {
        const float angle = static_cast<float>(i) * step;
        SetVertex(p + (i + 1) * 3, Cos(angle) * r + static_cast<float>(x), Sin(angle) * r + static_cast<float>(y));
    }
    // Uses angle 0 itself rather than segments * step, so rounding cannot leave a gap where the
    // circle closes.
    SetVertex(p + (segments + 1) * 3, Cos(0.0f) * r + static_cast<float>(x), Sin(0.0f) * r + static_cast<float>(y));
    DrawPlain(*this, GL_TRIANGLE_FAN, p, segments + 2);
    _FREE(p);
}

// Because the step is fixed, 16 segments go round exactly once: the last rim vertex lies at 15 *
// 0.3926991, about 5.8905 radians, and the closing vertex returns to 0.
void QelGraphics3D::FillCircle(int x, int y, float r, ColorWord centreColour, ColorWord rimColour, int segments) {
    if (segments < 0) return;
    float* p = AllocFloats((static_cast<int64_t>(segments) + 2) * 3);
    if (p == nullptr) return;
    SetVertex(p, static_cast<float>(x), static_cast<float>(y));
    for (int i = 0; i <= segments; ++i) {
        // The last vertex closes the fan on the first rim vertex.
        const float angle = i < segments ? static_cast<float>(i) * kSixteenthTurn : 0.0f;
        SetVertex(p + (i + 1) * 3, Cos(angle) * r + static_cast<float>(x), Sin(angle) * r + static_cast<float>(y));
    }
    DrawColouredFan(p, segments, centreColour, rimColour);
    _FREE(p);
}

void QelGraphics3D::FillEllipse(int x, int y, float rx, int ry, int startDeg, int endDeg, ColorWord centreColour,
                                ColorWord rimColour, int segments) {
    // The angle below divides by segments - 1, so one segment would divide by zero.
    if (segments < 2) return;
    float* p = AllocFloats((static_cast<int64_t>(segments) + 2) * 3);
    if (p == nullptr) return;
    SetVertex(p, static_cast<float>(x), static_cast<float>(y));
    for (int i = 0; i <= segments; ++i) {
        const int step = i < segments ? i : 0;
        // Both ends of the sweep get a rim vertex, and the closing one repeats startDeg. From 0 to
        // 360 with 5 segments the angles are 0, 90, 180, 270, 360, then 0. Multiplying before
        // dividing keeps the error below one degree: with 17 segments the first step is 22 instead
        // of 22.5.
        const int degrees = startDeg + (step * (endDeg - startDeg)) / (segments - 1);
        const float angle = static_cast<float>(degrees) * kDegreeToRadian;
        SetVertex(p + (i + 1) * 3, Cos(angle) * rx + static_cast<float>(x),
                  Sin(angle) * static_cast<float>(ry) + static_cast<float>(y));
    }
    DrawColouredFan(p, segments, centreColour, rimColour);
    _FREE(p);
}

void QelGraphics3D::FillEllipse(int x, int y, float rx, int ry, ColorWord centreColour, ColorWord rimColour,
                                int segments) {
    // A full turn puts the last rim vertex at 360 degrees, on top of the first.
    FillEllipse(x, y, rx, ry, 0, 360, centreColour, rimColour, segments);
}
