/*
 * Checks that the renderer's cached state and the real GL state stay in step. Tests change state
 * through the renderer g, then read it back from the renderer's own fields, from GL with glGet
 * calls and glIsEnabled, or from both. Some break the agreement on purpose by changing GL
 * directly, so that a later result tells whether a call reached GL or stopped at the cache. The
 * RendererState tests take g from their shared fixture, while the plain TEST cases build their own
 * object or call static functions.
 */
#include <gtest/gtest.h>

#include <GLES/gl.h>

#include "tests/qelFramework/graphics/RendererFixture.h"

namespace vyn::test {
namespace {

using RendererState = RendererTest;

// Reads GL's own copy, which can differ from g.GetMatrix. It takes a query name such as
// GL_MODELVIEW_MATRIX, not a matrix mode.
fMatrix44 GlMatrix(GLenum which) {
    fMatrix44 m;
    glGetFloatv(which, m.m);
    return m;
}

// Compares exactly, with no tolerance, which suits matrices that are copied or restored rather
// than recomputed.
bool SameMatrix(const fMatrix44& a, const fMatrix44& b) {
    for (int i = 0; i < 16; ++i) {
        if (a.m[i] != b.m[i]) return false;
    }
    return true;
}

TEST(RendererStart, ConstructionLeavesTheDocumentedDefaults) {
    const QelGraphics3D g;
    EXPECT_EQ(g.texEnvModeCache, -1);
    EXPECT_EQ(g.blendMode, kBlendOpaque);
    EXPECT_EQ(g.screenRatio[0], 1.0f);
    EXPECT_EQ(g.envBlock.envColorMode, kEnvColorNone);
    EXPECT_EQ(g.envBlock.envColor[3], 1.0f);
    EXPECT_EQ(g.envBlock.envAddColor.a, 1.0f);
    EXPECT_EQ(g.envBlock.envAddColor.r, 0.0f);
    EXPECT_EQ(g.viewport[2], 0.0f);
    EXPECT_EQ(g.font, nullptr);
    EXPECT_EQ(g.GetDestinationWidth(), 0);
}

// GL is only called when the mode changes: blending switched off behind the renderer's back stays off.
TEST_F(RendererState, BlendModeReachesGlOnlyWhenItChanges) {
    g.SetBlendMode(kBlendAlpha);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    glDisable(GL_BLEND);
    g.SetBlendMode(kBlendAlpha);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    // Forgetting the cached mode makes the same request count as a change, so GL gets it again.
    g.blendMode = kBlendUnknown;
    g.SetBlendMode(kBlendAlpha);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));

    // 9 is stored as the current mode, yet blending stays on and the source factor is still
    // GL_SRC_ALPHA.
    g.SetBlendMode(9);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(g.blendMode, 9);
    GLint source = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    EXPECT_EQ(source, GL_SRC_ALPHA);
}

// Eight levels hold both matrices; the ninth push is counted only.
TEST_F(RendererState, NinePushesRestoreEightLevels) {
    g.SetMatrixMode(kModelView);
    g.LoadIdentity();
    for (int level = 0; level < 9; ++level) {
        g.Translate(1.0f, 0.0f, 0.0f);
        g.PushMatrix();
    }
    // The model-view matrix now moves by 9; level n holds a move by n + 1.
    g.Translate(100.0f, 0.0f, 0.0f);
    g.PopMatrix();
    EXPECT_EQ(g.GetMatrix(kModelView).m[12], 109.0f) << "the ninth pop restores nothing";
    // The next eight pops read the saved levels backwards: level 7 gives 8, level 0 gives 1.
    for (int level = 7; level >= 0; --level) {
        g.PopMatrix();
        EXPECT_EQ(g.GetMatrix(kModelView).m[12], static_cast<float>(level + 1));
    }
    EXPECT_EQ(g.matrixStackDepth, 0);
    const fMatrix44 before = g.GetMatrix(kModelView);
    g.PopMatrix();
    EXPECT_TRUE(SameMatrix(g.GetMatrix(kModelView), before));
    // Reading the error also clears it, so it does not linger for later GL checks.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_STACK_UNDERFLOW)) << "the pop at depth 0 still reaches GL";
}

TEST_F(RendererState, PopInProjectionModeRestoresBothAndStaysThere) {
    g.SetMatrixMode(kModelView);
    g.LoadIdentity();
    g.SetMatrixMode(kProjection);
    g.LoadIdentity();
    // One push saves both matrices whatever mode is active, so a single pop undoes both changes
    // below.
    g.PushMatrix();
    g.Scale(2.0f, 2.0f, 2.0f, 1.0f);
    g.SetMatrixMode(kModelView);
    g.Translate(5.0f, 6.0f, 0.0f);
    g.SetMatrixMode(kProjection);
    g.PopMatrix();
    EXPECT_EQ(g.matrixMode, kProjection);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_PROJECTION);
    fMatrix44 identity;
    identity.Identity();
    EXPECT_TRUE(SameMatrix(g.GetMatrix(kProjection), identity));
    EXPECT_TRUE(SameMatrix(g.GetMatrix(kModelView), identity));
    // GL is asked as well, because the pop has to load the model-view matrix there while
    // projection is the active mode.
    EXPECT_TRUE(SameMatrix(GlMatrix(GL_MODELVIEW_MATRIX), identity));
}

TEST_F(RendererState, IdentityOperationsLeaveGlAlone) {
    g.SetMatrixMode(kModelView);
    g.LoadIdentity();
    // A matrix that only GL holds shows whether the renderer loaded its copy again.
    const GLfloat marker[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 7, 7, 7, 1};
    glLoadMatrixf(marker);
    g.Translate(0.0f, 0.0f, 0.0f);
    g.Scale(1.0f, 1.0f, 1.0f, 1.0f);
    g.RotateRad(fVector3{0.0f, 0.0f, 1.0f}, 0.0f);
    g.Flip(0);
    EXPECT_EQ(GlMatrix(GL_MODELVIEW_MATRIX).m[12], 7.0f);
    // A fourth factor of 2 is no identity, so the renderer's matrix is loaded over the marker: the
    // move by 7 is gone and m[15] is 2.
    g.Scale(1.0f, 1.0f, 1.0f, 2.0f);
    EXPECT_EQ(GlMatrix(GL_MODELVIEW_MATRIX).m[12], 0.0f);
    EXPECT_EQ(GlMatrix(GL_MODELVIEW_MATRIX).m[15], 2.0f);
}

TEST_F(RendererState, ScissorMapsLogicalUnitsToDevicePixels) {
    const struct {
        float ratio;
        int viewport[4];
        int rect[4];
        GLint expected[4];
    } cases[] = {
        {0.5f, {10, 20, 1280, 768}, {0, 0, 640, 384}, {10, 20, 1280, 768}},
        {1.0f, {0, 0, 64, 64}, {8, 4, 16, 10}, {8, 50, 16, 10}},
        {2.0f, {3, 0, 32, 32}, {9, 9, 9, 9}, {7, 23, 4, 4}},
    };
    // Logical units are divided by the ratio and y is flipped to GL's bottom origin: in the second
    // case 64 - (4 + 10) = 50. The third cuts 9 / 2 to 4 for the offset and the size, but its y is
    // 32 - (9 + 9) / 2 = 23, not the 24 that cutting each part first would give.
    for (const auto& c : cases) {
        g.SetViewPort(c.viewport[0], c.viewport[1], c.viewport[2], c.viewport[3]);
        g.SetScreenRatio(c.ratio, c.ratio);
        g.SetScissor(c.rect[0], c.rect[1], c.rect[2], c.rect[3]);
        GLint box[4] = {};
        glGetIntegerv(GL_SCISSOR_BOX, box);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(box[i], c.expected[i]) << "ratio " << c.ratio << ", value " << i;
        EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    }
    g.ResetScissor();
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_FALSE(g.scissorOn);
}

TEST_F(RendererState, WideLinesScaleWithTheScreen) {
    g.screenScale[2] = 1.5f;
    // Width 1 is left unscaled, while 2 becomes 2 * 1.5 = 3.
    g.SetLineWidth(1.0f);
    GLfloat width = 0.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 1.0f);
    g.SetLineWidth(2.0f);
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 3.0f);
}

TEST(RendererColours, ChannelsPackIntoOneWord) {
    EXPECT_EQ(QelGraphics3D::CalcRGBAColor(0x12, 0x34, 0x56, 0x78), 0x12345678u);
    // Excess bits must not spill into the neighbouring channel.
    EXPECT_EQ(QelGraphics3D::CalcRGBAColor(0x1FF, 0x1FF, 0x1FF, 0x1FF), 0xFFFFFFFFu);
    // 0.5 * 255 = 127.5 is cut down to 0x7F, not rounded up.
    EXPECT_EQ(QelGraphics3D::CalcRGBAColorf(1.0f, 0.5f, 0.0f, 1.0f), 0xFF7F00FFu);
}

// The inverse rotation: transposed, translation dropped.
TEST(RendererMatrices, TransposeDropsTheTranslation) {
    QelGraphics3D g;
    // Counting from 1 makes every entry recognisable after the move: 2 goes from m[1] to m[4], and
    // the translation 13, 14, 15 gives way to zeros.
    for (int i = 0; i < 16; ++i) g.matrices[kModelView].m[i] = static_cast<float>(i + 1);
    const fMatrix44 t = g.CalcTransposeMatrix();
    const float expected[16] = {1, 5, 9, 0, 2, 6, 10, 0, 3, 7, 11, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(t.m[i], expected[i]) << i;
}

TEST_F(RendererState, UnProjectGivesViewportPixelsCountedFromTheBottom) {
    g.SetViewPort(0, 0, 64, 64);
    g.Set2DModeMatrix(640.0f, 384.0f);
    // x is 320 / 640 * 64 = 32; y lies 96 / 384 * 64 = 16 pixels below the top, which is 64 - 16 =
    // 48 from the bottom.
    const fVector3 p = g.UnProject(fVector3{320.0f, 96.0f, 0.0f});
    EXPECT_FLOAT_EQ(p.x, 32.0f);
    EXPECT_FLOAT_EQ(p.y, 48.0f);
}

}  // namespace
}  // namespace vyn::test
