#pragma once

#include <GLES/gl.h>

#include <cstdint>

#include "qelFramework/Flags.h"
#include "qelFramework/math/Color.h"
#include "qelFramework/math/Vector.h"

class QelTexture;

// CPU vertex buffers filled once a frame and drawn with client-side arrays. Rectangles and quads are written as two
// triangles (corners 0, 1, 3 and 1, 2, 3), so they are drawn as GL_TRIANGLES. Blocks of the vertex memory list.
// Writes that do not fit are dropped. GL thread.

// Which arrays a primitive has besides positions.
enum class VertexAttr : int32_t { TexCoord = 1, Color = 2, Normal = 4 };
DECLARE_FLAGS(VertexAttrs, VertexAttr);

// One interleaved block and several index lists ("parts") of 16-bit indices (ElementPrimitive.cpp).
class QelElementPrimitive {
public:
    QelElementPrimitive();
    void Init(int parts, GLenum type, int attributes, int capacity);
    void Resize(int parts, int capacity);
    void Release();
    void InitPrimitiveCount();
    void AddElementsIndex(int part);
    void Vertex3f(int part, float x, float y, float z);
    void Vertex3f(int part, const fVector3& v);
    void TexCoord2f(float u, float v);
    // Stored as r / 255 and so on.
    void Color4d(int r, int g, int b, int a);
    void Normal3f(float x, float y, float z);
    void Normal3f(const fVector3& n);
    void VertexRect2f(int part, float x0, float y0, float x1, float y1, float z);
    void TexCoordRect2f(float s0, float t0, float s1, float t1);
    void VertexTriangle2f(int part, float x0, float y0, float x1, float y1, float x2, float y2, float z);
    void TexCoordTriangle2f(float s0, float t0, float s1, float t1, float s2, float t2);
    void VertexQuad2f(int part, float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                      float z);
    void TexCoordQuad2f(float s0, float t0, float s1, float t1, float s2, float t2, float s3, float t3);
    void SetBufferData();
    void ResetBindBuffer();
    // Points the client arrays; the smallest count of the enabled arrays.
    int BindBuffer();
    int IndexCount(int part) const;
    const uint16_t* Indices(int part) const;

    int32_t partCount;
    int32_t* indexCounts;
    uint16_t** indexLists;
    GLenum type;
    VertexAttrs attributes;
    int32_t vertexCount, texCoordCount, colorCount, normalCount;
    float* block;
    int32_t blockSize;
    float* positions;
    float* normals;
    float* texCoords;
    float* colors;
    int32_t capacity;
    // The tint the owner binds a texture with.
    color4f color;
};

// The non-indexed sibling with a texture and colour of its own; bytes for colours (Primitive.cpp).
class QelPrimitive {
public:
    QelPrimitive();
    void Init(GLenum type, int attributes, int capacity);
    void Resize(int capacity);
    void Release();
    void InitPrimitiveCount();
    void Vertex3f(float x, float y, float z);
    void Vertex3f(const fVector3& v);
    void TexCoord2f(float u, float v);
    void Color4d(int r, int g, int b, int a);
    void Normal3f(float x, float y, float z);
    void Normal3f(const fVector3& n);
    void VertexRect2f(float x0, float y0, float x1, float y1, float z);
    void TexCoordRect2f(float s0, float t0, float s1, float t1);
    void VertexQuad2f(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, float z);
    void TexCoordQuad2f(float s0, float t0, float s1, float t1, float s2, float t2, float s3, float t3);

    QelTexture* texture;
    GLenum type;
    int32_t reserved;
    VertexAttrs attributes;
    int32_t vertexCount, texCoordCount, colorCount, normalCount;
    float* positions;
    float* normals;
    float* texCoords;
    uint8_t* colors;
    int32_t capacity;
    color4f color;
};
