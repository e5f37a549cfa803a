/*
 * Paints a small surface blue with a red top row, checks both readers against it, and then checks
 * that a recreated context is usable and free of errors.
 */
#include "tests/support/GlContext.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

namespace {

TEST(GlContext, ReadsBackWhatWasDrawnWithRowsFromTheTop) {
    vyn::test::GlContext gl(8, 4);
    ASSERT_TRUE(gl.IsValid());
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 3, 8, 1);  // GL counts rows from the bottom: this is the top row.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    EXPECT_EQ(gl.PixelAt(5, 0), 0xFFFF0000u);
    EXPECT_EQ(gl.PixelAt(5, 3), 0xFF0000FFu);
    const auto pixels = gl.ReadPixels();
    // With 8 pixels to a row, index 7 ends the top row and 8 starts the second.
    EXPECT_EQ(pixels[7], 0xFFFF0000u);
    EXPECT_EQ(pixels[8], 0xFF0000FFu);
    gl.Recreate();
    ASSERT_TRUE(gl.IsValid());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
