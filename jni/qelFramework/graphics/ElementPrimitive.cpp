/*
 * Gathers vertices and their attributes in client memory and hands them to fixed-function OpenGL
 * ES as arrays with index lists. Init allocates and partitions the memory, InitPrimitiveCount
 * starts a fill, the Vertex, TexCoord, Color and Normal calls append, and BindBuffer sets the GL
 * pointers for a draw that uses Indices and IndexCount. Each attribute has its own counter, so the
 * caller must append one value per vertex in the same order. The triangle, rectangle and quad
 * helpers expand shapes into separate triangles.
 */
#include "qelFramework/graphics/Primitive.h"
#include "qelFramework/memory/MemoryList.h"

// The indexed vertex buffer: one block holding positions, normals, texture coordinates and colours in that order,
// and one index list per part. Batches are written only while count + batch stays below the capacity.

namespace {

// Used for both positions and texture coordinates, so the two streams expand a quad in the same
// corner order and stay matched.
constexpr int kRectCorners[6] = {0, 1, 3, 1, 2, 3};

// Ranges from 3 for positions alone to 12 with every attribute; positions with texture coordinates
// and colours take 9.
int FloatsPerVertex(VertexAttrs attributes) {
    return 3 + (attributes.Has(VertexAttr::Normal) ? 3 : 0) + (attributes.Has(VertexAttr::TexCoord) ? 2 : 0) +
           (attributes.Has(VertexAttr::Color) ? 4 : 0);
}

}  // namespace

QelElementPrimitive::QelElementPrimitive()
    : partCount(0),
      indexCounts(nullptr),
      indexLists(nullptr),
      type(0),
      vertexCount(0),
      texCoordCount(0),
      colorCount(0),
      normalCount(0),
      block(nullptr),
      blockSize(0),
      positions(nullptr),
      normals(nullptr),
      texCoords(nullptr),
      colors(nullptr),
      capacity(0),
      color{1.0f, 1.0f, 1.0f, 1.0f} {}

void QelElementPrimitive::Init(int parts, GLenum primitiveType, int attributeBits, int vertices) {
    Release();
    if (parts < 0) parts = 0;
    if (vertices < 0) vertices = 0;
    const ScopedMemoryList list(kMemoryVertices);
    partCount = parts;
    indexCounts = static_cast<int32_t*>(_MALLOC(parts * static_cast<int>(sizeof(int32_t))));
    indexLists = static_cast<uint16_t**>(_MALLOC(parts * static_cast<int>(sizeof(uint16_t*))));
    if (indexLists != nullptr) {
        for (int part = 0; part < parts; ++part) {
            // Room for one index per vertex of the whole buffer, so a single part can hold them
            // all.
            indexLists[part] = static_cast<uint16_t*>(_MALLOC(vertices * static_cast<int>(sizeof(uint16_t))));
        }
    }
    type = primitiveType;
    attributes = VertexAttrs::FromWord(attributeBits);
    capacity = vertices;
    color = {1.0f, 1.0f, 1.0f, 1.0f};
    blockSize = vertices * FloatsPerVertex(attributes);
    block = static_cast<float*>(_MALLOC(blockSize * static_cast<int>(sizeof(float))));
    // Release has already nulled the channel pointers, so after a failed allocation the append
    // calls return without writing.
    if (block == nullptr) return;
    // Channels that are not requested take no space. With 100 vertices and all attributes, normals
    // start at float 300, texture coordinates at 600 and colours at 800, and the block ends at
    // 1200.
    float* next = block;
    positions = next;
    next += vertices * 3;
    if (attributes.Has(VertexAttr::Normal)) {
        normals = next;
        next += vertices * 3;
    }
    if (attributes.Has(VertexAttr::TexCoord)) {
        texCoords = next;
        next += vertices * 2;
    }
    if (attributes.Has(VertexAttr::Color)) colors = next;
}

void QelElementPrimitive::Resize(int parts, int vertices) {
    // The type and attribute word are passed by value, so they survive the Release inside Init
    // that clears both members. The old contents are not carried over.
    Init(parts, type, attributes.ToWord(), vertices);
}

void QelElementPrimitive::Release() {
    if (indexLists != nullptr) {
        // Needs the old partCount, which is why the counts are cleared only after the frees.
        for (int part = 0; part < partCount; ++part) _FREE(indexLists[part]);
    }
    _FREE(indexLists);
    _FREE(indexCounts);
    _FREE(block);
    partCount = 0;
    indexCounts = nullptr;
    indexLists = nullptr;
    type = 0;
    attributes = {};
    vertexCount = texCoordCount = colorCount = normalCount = 0;
    block = nullptr;
    blockSize = 0;
    positions = normals = texCoords = colors = nullptr;
    capacity = 0;
}

// Starts a new fill in the same memory: only the counters go back to 0, and old values stay until
// overwritten.
void QelElementPrimitive::InitPrimitiveCount() {
    for (int part = 0; part < partCount && indexCounts != nullptr; ++part) indexCounts[part] = 0;
    vertexCount = texCoordCount = colorCount = normalCount = 0;
}

void QelElementPrimitive::AddElementsIndex(int part) {
    if (part < 0 || part >= partCount || indexCounts == nullptr || indexLists == nullptr ||
        indexLists[part] == nullptr || indexCounts[part] >= capacity) {
        return;
    }
    // The index is that of the position Vertex3f has just written. Vertices are numbered across
    // parts: three added to part 0 and then three to part 1 give the lists 0, 1, 2 and 3, 4, 5.
    indexLists[part][indexCounts[part]++] = static_cast<uint16_t>(vertexCount);
    ++vertexCount;
}

void QelElementPrimitive::Vertex3f(int part, float x, float y, float z) {
    if (positions == nullptr || vertexCount >= capacity) return;
    float* p = positions + vertexCount * 3;
    p[0] = x;
    p[1] = y;
    p[2] = z;
    // The vertex counts only once this call accepts it. If the part is refused, vertexCount stays
    // put and the next vertex overwrites the position.
    AddElementsIndex(part);
}

void QelElementPrimitive::Vertex3f(int part, const fVector3& v) {
    Vertex3f(part, v.x, v.y, v.z);
}

void QelElementPrimitive::TexCoord2f(float u, float v) {
    if (texCoords == nullptr || texCoordCount >= capacity) return;
    texCoords[texCoordCount * 2] = u;
    texCoords[texCoordCount * 2 + 1] = v;
    ++texCoordCount;
}

void QelElementPrimitive::Color4d(int r, int g, int b, int a) {
    if (colors == nullptr || colorCount >= capacity) return;
    float* c = colors + colorCount * 4;
    // Maps 0 to 255 onto 0.0 to 1.0, so 51 becomes 0.2; values outside that range are not clamped.
    c[0] = static_cast<float>(r) / 255.0f;
    c[1] = static_cast<float>(g) / 255.0f;
    c[2] = static_cast<float>(b) / 255.0f;
    c[3] = static_cast<float>(a) / 255.0f;
    ++colorCount;
}

void QelElementPrimitive::Normal3f(float x, float y, float z) {
    if (normals == nullptr || normalCount >= capacity) return;
    float* n = normals + normalCount * 3;
    n[0] = x;
    n[1] = y;
    n[2] = z;
    ++normalCount;
}

void QelElementPrimitive::Normal3f(const fVector3& n) {
    Normal3f(n.x, n.y, n.z);
}

void QelElementPrimitive::VertexRect2f(int part, float x0, float y0, float x1, float y1, float z) {
    VertexQuad2f(part, x0, y0, x1, y0, x1, y1, x0, y1, z);
}

void QelElementPrimitive::TexCoordRect2f(float s0, float t0, float s1, float t1) {
    TexCoordQuad2f(s0, t0, s1, t0, s1, t1, s0, t1);
}

void QelElementPrimitive::VertexTriangle2f(int part, float x0, float y0, float x1, float y1, float x2, float y2,
                                           float z) {
    // Checked for the whole triangle, so none is written in part. With capacity 7 two triangles go
    // in, as 0 + 3 and 3 + 3 are below 7.
    if (positions == nullptr || vertexCount + 3 >= capacity) return;
    Vertex3f(part, x0, y0, z);
    Vertex3f(part, x1, y1, z);
    Vertex3f(part, x2, y2, z);
}

void QelElementPrimitive::TexCoordTriangle2f(float s0, float t0, float s1, float t1, float s2, float t2) {
    if (texCoords == nullptr || texCoordCount + 3 >= capacity) return;
    TexCoord2f(s0, t0);
    TexCoord2f(s1, t1);
    TexCoord2f(s2, t2);
}

// Corners top-left, top-right, bottom-right, bottom-left, written as triangles 0, 1, 3 and 1, 2, 3.
void QelElementPrimitive::VertexQuad2f(int part, float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                                       float y3, float z) {
    // A quad costs six vertices, not four, because corners 1 and 3 are stored once for each
    // triangle.
    if (positions == nullptr || vertexCount + 6 >= capacity) return;
    const float corners[4][2] = {{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}};
    for (int corner : kRectCorners) Vertex3f(part, corners[corner][0], corners[corner][1], z);
}

void QelElementPrimitive::TexCoordQuad2f(float s0, float t0, float s1, float t1, float s2, float t2, float s3,
                                         float t3) {
    if (texCoords == nullptr || texCoordCount + 6 >= capacity) return;
    const float corners[4][2] = {{s0, t0}, {s1, t1}, {s2, t2}, {s3, t3}};
    for (int corner : kRectCorners) TexCoord2f(corners[corner][0], corners[corner][1]);
}

// The arrays stay in client memory.
void QelElementPrimitive::SetBufferData() {}

void QelElementPrimitive::ResetBindBuffer() {}

int QelElementPrimitive::BindBuffer() {
    // With no buffer object bound to GL_ARRAY_BUFFER, GL takes this as a memory address and reads
    // it at draw time, so the block must not be released before the draw.
    glVertexPointer(3, GL_FLOAT, 0, positions);
    glEnableClientState(GL_VERTEX_ARRAY);
    int count = vertexCount;
    const auto useArray = [&](VertexAttr bit, GLenum array, int arrayCount, auto&& point) {
        if (attributes.Has(bit)) {
            point();
            glEnableClientState(array);
            // Keeps the draw within the shortest enabled array: 12 vertices with 6 colours return
            // 6.
            if (arrayCount < count) count = arrayCount;
        } else {
            // Client state persists in GL between draws, so an array left enabled by an earlier
            // draw must be switched off here.
            glDisableClientState(array);
        }
    };
    useArray(VertexAttr::Color, GL_COLOR_ARRAY, colorCount, [&] { glColorPointer(4, GL_FLOAT, 0, colors); });
    useArray(VertexAttr::TexCoord, GL_TEXTURE_COORD_ARRAY, texCoordCount,
             [&] { glTexCoordPointer(2, GL_FLOAT, 0, texCoords); });
    useArray(VertexAttr::Normal, GL_NORMAL_ARRAY, normalCount, [&] { glNormalPointer(GL_FLOAT, 0, normals); });
    return count;
}

int QelElementPrimitive::IndexCount(int part) const {
    if (part < 0 || part >= partCount || indexCounts == nullptr) return 0;
    return indexCounts[part];
}

const uint16_t* QelElementPrimitive::Indices(int part) const {
    if (part < 0 || part >= partCount || indexLists == nullptr) return nullptr;
    // The list stays owned by this object, and the pointer is valid until the next Init, Resize or
    // Release.
    return indexLists[part];
}
