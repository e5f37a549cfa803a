/*
 * Fills vertex batches by hand and compares the arrays, counts and index lists they leave behind,
 * without drawing anything. Init fixes the capacity and the optional arrays, vertex and attribute
 * calls append to them, and Release drops the storage. The indexed primitive also records which
 * part each vertex belongs to, while the plain one has no parts.
 */
#include "qelFramework/graphics/Primitive.h"

#include <gtest/gtest.h>

#include <vector>

namespace vyn::test {
namespace {

std::vector<int> Indices(const QelElementPrimitive& prim, int part) {
    const uint16_t* list = prim.Indices(part);
    return std::vector<int>(list, list + prim.IndexCount(part));
}

// A batch goes in only while count + 6 stays below the capacity.
TEST(ElementPrimitive, BatchesNeedRoomBelowTheCapacity) {
    QelElementPrimitive prim;
    prim.Init(1, GL_TRIANGLES, static_cast<int>(VertexAttr::TexCoord), 12);
    prim.VertexRect2f(0, 1, 2, 3, 4, 5);
    prim.TexCoordRect2f(0.0f, 0.25f, 0.5f, 1.0f);
    EXPECT_EQ(prim.vertexCount, 6);
    // With 6 of 12 vertices used, 6 + 6 is not below 12, so this batch and its texture coordinates
    // are dropped whole.
    prim.VertexRect2f(0, 1, 2, 3, 4, 5);
    prim.TexCoordRect2f(0, 0, 1, 1);
    EXPECT_EQ(prim.vertexCount, 6);
    EXPECT_EQ(prim.texCoordCount, 6);
    // The arguments are edges, not sizes: left 1, top 2, right 3, bottom 4, depth 5. The two
    // triangles run top left, top right, bottom left, then top right, bottom right, bottom left.
    // Texture coordinates must follow the same order.
    const float positions[18] = {1, 2, 5, 3, 2, 5, 1, 4, 5, 3, 2, 5, 3, 4, 5, 1, 4, 5};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(prim.positions[i], positions[i]) << i;
    const float coords[12] = {0, 0.25f, 0.5f, 0.25f, 0, 1, 0.5f, 0.25f, 0.5f, 1, 0, 1};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(prim.texCoords[i], coords[i]) << i;
    // Single vertices still fit up to the capacity.
    for (int i = 0; i < 10; ++i) prim.Vertex3f(0, 9, 9, 9);
    // Six of the ten single vertices fill the array; the last four are ignored.
    EXPECT_EQ(prim.vertexCount, 12);
    prim.Release();
    EXPECT_EQ(prim.positions, nullptr);
    EXPECT_EQ(prim.capacity, 0);
}

TEST(ElementPrimitive, PartsIndexTheVerticesInTheOrderTheyWereWritten) {
    QelElementPrimitive prim;
    prim.Init(2, GL_TRIANGLES, 0, 64);
    prim.VertexQuad2f(0, 0, 0, 1, 0, 1, 1, 0, 1, 0);
    prim.VertexQuad2f(1, 0, 0, 1, 0, 1, 1, 0, 1, 0);
    prim.VertexQuad2f(0, 0, 0, 1, 0, 1, 1, 0, 1, 0);
    // Both parts share one vertex array, so part 0 resumes at 12 after part 1 has taken 6 to 11.
    EXPECT_EQ(Indices(prim, 0), (std::vector<int>{0, 1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(Indices(prim, 1), (std::vector<int>{6, 7, 8, 9, 10, 11}));
    // Quad corners 0, 1, 3 and 1, 2, 3.
    EXPECT_EQ(prim.positions[6], 0.0f);
    EXPECT_EQ(prim.positions[7], 1.0f);

    float* block = prim.block;
    // Resetting the counts keeps the allocated block, and numbering starts again at 0.
    prim.InitPrimitiveCount();
    EXPECT_EQ(prim.IndexCount(0), 0);
    prim.VertexTriangle2f(1, 0, 0, 1, 0, 0, 1, 0);
    EXPECT_EQ(Indices(prim, 1), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(prim.block, block);
    // Arrays the attributes did not ask for take nothing; a part that does not exist takes no index.
    prim.TexCoord2f(1, 1);
    prim.Color4d(1, 1, 1, 1);
    EXPECT_EQ(prim.texCoordCount, 0);
    EXPECT_EQ(prim.colorCount, 0);
    prim.Vertex3f(5, 0, 0, 0);
    EXPECT_EQ(prim.IndexCount(5), 0);
    prim.Release();
}

TEST(ElementPrimitive, ColoursAreStoredAsFractions) {
    QelElementPrimitive prim;
    prim.Init(1, GL_TRIANGLES, (VertexAttr::Color | VertexAttr::Normal).ToWord(), 8);
    prim.Color4d(255, 128, 0, 255);
    EXPECT_FLOAT_EQ(prim.colors[0], 1.0f);
    EXPECT_NEAR(prim.colors[1], 0.50196f, 1e-5);
    EXPECT_EQ(prim.colors[2], 0.0f);
    EXPECT_EQ(prim.colors[3], 1.0f);
    // The arrays share one block: 8 positions of 3 floats, then 8 normals of 3, so colours begin
    // at float 48.
    EXPECT_EQ(prim.normals, prim.block + 8 * 3);
    EXPECT_EQ(prim.colors, prim.block + 8 * 6);
    prim.Release();
}

TEST(Primitive, KeepsTheSameBoundsWithoutParts) {
    QelPrimitive prim;
    prim.Init(GL_TRIANGLES, static_cast<int>(VertexAttr::Color), 6);
    prim.VertexRect2f(0, 0, 1, 1, 0);
    EXPECT_EQ(prim.vertexCount, 0) << "0 + 6 is not below 6";
    prim.Resize(12);
    prim.VertexRect2f(0, 0, 1, 1, 0);
    EXPECT_EQ(prim.vertexCount, 6);
    prim.Color4d(255, 128, 0, 300);
    // Unlike the indexed primitive, which stores 128 / 255, this one keeps 128 as given.
    EXPECT_EQ(prim.colors[1], 128);
    EXPECT_EQ(prim.texCoords, nullptr);
    prim.Release();
}

}  // namespace
}  // namespace vyn::test
