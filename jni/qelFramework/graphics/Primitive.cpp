/*
 * Collects vertices in CPU memory, with positions, normals, texture coordinates and colours in
 * separate arrays. Init picks the arrays from the attribute bits and fixes the capacity; the write
 * calls then append, each kind advancing its own counter, so a vertex is complete only once every
 * enabled array has an entry for it. InitPrimitiveCount starts the next batch in the same memory,
 * while Release gives the memory back. An array that was not asked for is null, and writes to it
 * are ignored.
 */
#include "qelFramework/graphics/Primitive.h"
#include "qelFramework/memory/MemoryList.h"

// The non-indexed vertex buffer: one block per array, colours as bytes. Same bounds and vertex order as the indexed
// one.

namespace {

// Corners run round the outline, so both triangles share the diagonal 1-3 and a quad costs six
// vertices.
constexpr int kRectCorners[6] = {0, 1, 3, 1, 2, 3};

template <typename T>
T* AllocArray(int elements) {
    return static_cast<T*>(_MALLOC(elements * static_cast<int>(sizeof(T))));
}

}  // namespace

QelPrimitive::QelPrimitive()
    : texture(nullptr),
      type(0),
      reserved(0),
      vertexCount(0),
      texCoordCount(0),
      colorCount(0),
      normalCount(0),
      positions(nullptr),
      normals(nullptr),
      texCoords(nullptr),
      colors(nullptr),
      capacity(0),
      color{1.0f, 1.0f, 1.0f, 1.0f} {}

void QelPrimitive::Init(GLenum primitiveType, int attributeBits, int vertices) {
    Release();
    // With capacity 0 every later write is refused, since 0 >= 0.
    if (vertices < 0) vertices = 0;
    color = {1.0f, 1.0f, 1.0f, 1.0f};
    type = primitiveType;
    attributes = VertexAttrs::FromWord(attributeBits);
    capacity = vertices;
    const ScopedMemoryList list(kMemoryVertices);
    positions = AllocArray<float>(vertices * 3);
    if (attributes.Has(VertexAttr::Normal)) normals = AllocArray<float>(vertices * 3);
    if (attributes.Has(VertexAttr::TexCoord)) texCoords = AllocArray<float>(vertices * 2);
    if (attributes.Has(VertexAttr::Color)) colors = AllocArray<uint8_t>(vertices * 4);
}

void QelPrimitive::Resize(int vertices) {
    // The type and the attribute word are passed by value, so they survive the Release inside
    // Init, which clears both members. Stored vertices are lost and the colour returns to white.
    Init(type, attributes.ToWord(), vertices);
}

void QelPrimitive::Release() {
    _FREE(positions);
    _FREE(normals);
    _FREE(texCoords);
    _FREE(colors);
    // Null pointers and zero counts make later writes drop out until the next Init; texture keeps
    // its value.
    positions = normals = texCoords = nullptr;
    colors = nullptr;
    type = 0;
    attributes = {};
    vertexCount = texCoordCount = colorCount = normalCount = 0;
    capacity = 0;
}

void QelPrimitive::InitPrimitiveCount() {
    vertexCount = texCoordCount = colorCount = normalCount = 0;
}

void QelPrimitive::Vertex3f(float x, float y, float z) {
    if (positions == nullptr || vertexCount >= capacity) return;
    float* p = positions + vertexCount * 3;
    p[0] = x;
    p[1] = y;
    p[2] = z;
    ++vertexCount;
}

void QelPrimitive::Vertex3f(const fVector3& v) {
    Vertex3f(v.x, v.y, v.z);
}

void QelPrimitive::TexCoord2f(float u, float v) {
    if (texCoords == nullptr || texCoordCount >= capacity) return;
    texCoords[texCoordCount * 2] = u;
    texCoords[texCoordCount * 2 + 1] = v;
    ++texCoordCount;
}

void QelPrimitive::Color4d(int r, int g, int b, int a) {
    if (colors == nullptr || colorCount >= capacity) return;
    uint8_t* c = colors + colorCount * 4;
    // The cast keeps the low 8 bits: 256 becomes 0 and -1 becomes 255, so callers pass 0 to 255.
    c[0] = static_cast<uint8_t>(r);
    c[1] = static_cast<uint8_t>(g);
    c[2] = static_cast<uint8_t>(b);
    c[3] = static_cast<uint8_t>(a);
    ++colorCount;
}

void QelPrimitive::Normal3f(float x, float y, float z) {
    if (normals == nullptr || normalCount >= capacity) return;
    float* n = normals + normalCount * 3;
    n[0] = x;
    n[1] = y;
    n[2] = z;
    ++normalCount;
}

void QelPrimitive::Normal3f(const fVector3& n) {
    Normal3f(n.x, n.y, n.z);
}

void QelPrimitive::VertexRect2f(float x0, float y0, float x1, float y1, float z) {
    // Corners go round from (x0, y0): for 0, 0, 10, 20 they are (0, 0), (10, 0), (10, 20), (0,
    // 20).
    VertexQuad2f(x0, y0, x1, y0, x1, y1, x0, y1, z);
}

void QelPrimitive::TexCoordRect2f(float s0, float t0, float s1, float t1) {
    TexCoordQuad2f(s0, t0, s1, t0, s1, t1, s0, t1);
}

void QelPrimitive::VertexQuad2f(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                                float z) {
    if (positions == nullptr || vertexCount + 6 >= capacity) return;
    const float corners[4][2] = {{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}};
    for (int corner : kRectCorners) Vertex3f(corners[corner][0], corners[corner][1], z);
}

void QelPrimitive::TexCoordQuad2f(float s0, float t0, float s1, float t1, float s2, float t2, float s3, float t3) {
    if (texCoords == nullptr || texCoordCount + 6 >= capacity) return;
    const float corners[4][2] = {{s0, t0}, {s1, t1}, {s2, t2}, {s3, t3}};
    for (int corner : kRectCorners) TexCoord2f(corners[corner][0], corners[corner][1]);
}
