/*
 * Collects vertices one call at a time and sends them to GL in a single glDrawArrays. SetAttr
 * comes before Begin, because Begin decides from the bits which attribute arrays exist; the
 * per-vertex calls then append, and End draws. A second path skips the collecting: the caller
 * hands over its own arrays through the pointer methods and calls DrawArrays, which consults the
 * same bits. Those bits persist across both paths until SetAttr or ResetAttr changes them.
 */
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/graphics/Primitive.h"
#include "qelFramework/memory/MemoryList.h"

// Immediate mode: arrays filled between Begin and End, in the current memory list, and freed by End. Begin does not
// free arrays of a Begin without End: their list may have been released whole since.

namespace {

template <typename T>
T* AllocArray(int capacity, int perVertex) {
    // The size is worked out in 64 bits so that it can't wrap: 200,000,000 vertices of three
    // floats need 2,400,000,000 bytes, more than INT32_MAX, and yield null. The per-vertex calls
    // ignore a null array.
    const int64_t bytes = static_cast<int64_t>(capacity) * perVertex * static_cast<int64_t>(sizeof(T));
    if (capacity <= 0 || bytes > INT32_MAX) return nullptr;
    return static_cast<T*>(_MALLOC(static_cast<int>(bytes)));
}

}  // namespace

// Replaces the whole set of bits, so attributes to be combined must be passed together.
void QelGraphics3D::SetAttr(int bits) {
    attributeBits = bits;
}

void QelGraphics3D::ResetAttr() {
    attributeBits = 0;
}

void QelGraphics3D::Begin(int type, int capacity) {
    immediateType = static_cast<GLenum>(type);
    // A negative capacity becomes 0 here, and AllocArray returns null for it, so the vertices that
    // follow are dropped.
    immediateCapacity = capacity > 0 ? capacity : 0;
    immediatePositions = AllocArray<float>(capacity, 3);
    immediateColors =
        (attributeBits & static_cast<int>(VertexAttr::Color)) != 0 ? AllocArray<uint8_t>(capacity, 4) : nullptr;
    immediateTexCoords =
        (attributeBits & static_cast<int>(VertexAttr::TexCoord)) != 0 ? AllocArray<float>(capacity, 2) : nullptr;
    immediateNormals =
        (attributeBits & static_cast<int>(VertexAttr::Normal)) != 0 ? AllocArray<float>(capacity, 3) : nullptr;
    // Each array has its own counter; entries are matched by position, the nth colour belonging to
    // the nth vertex.
    immediateVertexCount = immediateTexCoordCount = immediateColorCount = immediateNormalCount = 0;
}

void QelGraphics3D::Vertex3f(float x, float y, float z) {
    // Vertices beyond the capacity given to Begin are dropped silently; the arrays never grow.
    if (immediatePositions == nullptr || immediateVertexCount >= immediateCapacity) return;
    float* p = immediatePositions + immediateVertexCount * 3;
    p[0] = x;
    p[1] = y;
    p[2] = z;
    ++immediateVertexCount;
}

void QelGraphics3D::Vertex3f(const fVector3& v) {
    Vertex3f(v.x, v.y, v.z);
}

void QelGraphics3D::TexCoord2f(float u, float v) {
    // Ignored when the attribute was not requested at Begin. Unlike GL's own immediate mode, a
    // value does not carry over to later vertices, so each vertex needs its own call.
    if (immediateTexCoords == nullptr || immediateTexCoordCount >= immediateCapacity) return;
    immediateTexCoords[immediateTexCoordCount * 2] = u;
    immediateTexCoords[immediateTexCoordCount * 2 + 1] = v;
    ++immediateTexCoordCount;
}

void QelGraphics3D::Color4d(int r, int g, int b, int a) {
    if (immediateColors == nullptr || immediateColorCount >= immediateCapacity) return;
    uint8_t* c = immediateColors + immediateColorCount * 4;
    // The casts keep the low eight bits and do not clamp: 256 becomes 0 and -1 becomes 255. Pass 0
    // to 255.
    c[0] = static_cast<uint8_t>(r);
    c[1] = static_cast<uint8_t>(g);
    c[2] = static_cast<uint8_t>(b);
    c[3] = static_cast<uint8_t>(a);
    ++immediateColorCount;
}

void QelGraphics3D::Normal3f(float x, float y, float z) {
    if (immediateNormals == nullptr || immediateNormalCount >= immediateCapacity) return;
    float* n = immediateNormals + immediateNormalCount * 3;
    n[0] = x;
    n[1] = y;
    n[2] = z;
    ++immediateNormalCount;
}

void QelGraphics3D::Normal3f(const fVector3& n) {
    Normal3f(n.x, n.y, n.z);
}

void QelGraphics3D::End() {
    int count = immediateVertexCount;
    // Draws only vertices for which each allocated array has an entry: 6 vertices with 4 colours
    // draw 4. An attribute requested but never supplied brings the count to 0, and nothing is
    // drawn.
    const auto limit = [&](const void* array, int arrayCount) {
        if (array != nullptr && arrayCount < count) count = arrayCount;
    };
    limit(immediateColors, immediateColorCount);
    limit(immediateTexCoords, immediateTexCoordCount);
    limit(immediateNormals, immediateNormalCount);
    if (immediatePositions != nullptr) VertexPointer(immediatePositions);
    if (immediateColors != nullptr) ColorPointer(immediateColors);
    if (immediateTexCoords != nullptr) TexCoordPointer(immediateTexCoords);
    if (immediateNormals != nullptr) NormalPointer(immediateNormals);
    if (count > 0) {
        glEnableClientState(GL_VERTEX_ARRAY);
        if (immediateColors != nullptr) glEnableClientState(GL_COLOR_ARRAY);
        if (immediateTexCoords != nullptr) glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        if (immediateNormals != nullptr) glEnableClientState(GL_NORMAL_ARRAY);
        glDrawArrays(immediateType, 0, count);
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    // Freeing is possible only after glDrawArrays, which has finished reading client arrays when
    // it returns.
    _FREE(immediatePositions);
    _FREE(immediateColors);
    _FREE(immediateTexCoords);
    _FREE(immediateNormals);
    // Null pointers make the per-vertex calls do nothing until the next Begin.
    immediatePositions = nullptr;
    immediateColors = nullptr;
    immediateTexCoords = nullptr;
    immediateNormals = nullptr;
}

// The data is tightly packed, three floats per vertex, and GL keeps only the address, so the array
// must stay alive until the draw.
void QelGraphics3D::VertexPointer(const float* p) {
    glVertexPointer(3, GL_FLOAT, 0, p);
}

void QelGraphics3D::ColorPointer(const uint8_t* p) {
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, p);
}

void QelGraphics3D::TexCoordPointer(const float* p) {
    glTexCoordPointer(2, GL_FLOAT, 0, p);
}

void QelGraphics3D::NormalPointer(const float* p) {
    glNormalPointer(GL_FLOAT, 0, p);
}

// Enables the arrays the attribute bits name; the pointers were set before.
void QelGraphics3D::DrawArrays(int type, int count) {
    glEnableClientState(GL_VERTEX_ARRAY);
    const auto use = [&](VertexAttr bit, GLenum array) {
        if ((attributeBits & static_cast<int>(bit)) != 0) {
            glEnableClientState(array);
        } else {
            glDisableClientState(array);
        }
    };
    use(VertexAttr::Color, GL_COLOR_ARRAY);
    use(VertexAttr::TexCoord, GL_TEXTURE_COORD_ARRAY);
    use(VertexAttr::Normal, GL_NORMAL_ARRAY);
    if (count > 0) glDrawArrays(static_cast<GLenum>(type), 0, count);
}
