/*
 * Draws two textured rectangles into a small test context and reads pixels back to check position,
 * colour and texture coordinates. It then checks which GL state the draw call leaves behind.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include "qelFramework/math/QelMath.h"
#include "tests/support/GlContext.h"

namespace {

TEST(QuadTexture, EachCallDrawsItsOwnRectangleColourAndCoordinates) {
    vyn::test::GlContext gl(16, 8);
    ASSERT_TRUE(gl.IsValid());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit equals one pixel, with y = 0 at the top.
    glOrthof(0, 16, 8, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    // Two texels: white on the left, red on the right.
    const GLubyte texels[] = {255, 255, 255, 255, 255, 0, 0, 255};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter needs mipmaps, which this texture lacks. Nearest sampling also
    // keeps the two texels from blending.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);

    // The colour modulates the texel: white tinted green, then untinted red.
    drawQuadTexture(0, 0, 8, 8, texture, 0.0f, 0.0f, 0.5f, 1.0f, static_cast<int>(0x00FF00FFu));
    drawQuadTexture(8, 0, 16, 4, texture, 0.5f, 0.0f, 1.0f, 1.0f, static_cast<int>(0xFFFFFFFFu));

    EXPECT_EQ(gl.PixelAt(1, 1), 0xFF00FF00u);
    EXPECT_EQ(gl.PixelAt(6, 7), 0xFF00FF00u);
    EXPECT_EQ(gl.PixelAt(9, 0), 0xFFFF0000u);
    EXPECT_EQ(gl.PixelAt(15, 3), 0xFFFF0000u);
    // The second rectangle ends at y = 4, so this pixel keeps the clear colour.
    EXPECT_EQ(gl.PixelAt(12, 6), 0xFF000000u);

    // Only the vertex array is left enabled.
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glDeleteTextures(1, &texture);
}

}  // namespace
