#pragma once

#include <gtest/gtest.h>

#include <GLES/gl.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/graphics/Texture.h"
#include "tests/support/GlContext.h"

namespace vyn::test {

// A renderer on a real 64 x 64 context, one logical unit a pixel, origin top left.
class RendererTest : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        ASSERT_TRUE(gl.IsValid());
        Prepare();
    }

    void TearDown() override { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); }

    // What the frame driver sets before drawing; again after a new context.
    void Prepare() {
        g.SetViewPort(0, 0, kSize, kSize);
        g.SetScreenRatio(1.0f, 1.0f);
        g.Set2DModeMatrix(kSize, kSize);
        g.blendMode = kBlendUnknown;
        g.texEnvModeCache = -1;
        g.SetBlendMode(kBlendOpaque);
        glDisable(GL_DEPTH_TEST);
    }

    void Clear(uint32_t rgba) {
        g.clearColor = rgba;
        g.ClearView();
    }

    // An RGBA texture of 0xRRGGBBAA texels, sampled nearest.
    static void MakeTexture(QelTexture& texture, int w, int h, const std::vector<uint32_t>& texels) {
        texture.Initialize();
        ASSERT_EQ(texture.CreateTexture(w, h), 1);
        std::vector<char> bytes(texels.size() * 4);
        for (size_t i = 0; i < texels.size(); ++i) {
            for (int c = 0; c < 4; ++c) bytes[i * 4 + c] = static_cast<char>(texels[i] >> (24 - 8 * c));
        }
        texture.SetImage2D(bytes.data(), 0, 0, w, h, 0, 0, w, h);
        texture.Bind();
        texture.SetInterpolateFilter(QelTexture::kFilterNearest, QelTexture::kFilterNearest);
    }

    // Red, green and blue of the pixel (from the top left) within the tolerance of 0xRRGGBB.
    void ExpectRgb(int x, int y, uint32_t rgb, int tolerance = 0) const {
        const uint32_t argb = gl.PixelAt(x, y);
        for (int shift : {16, 8, 0}) {
            const int got = static_cast<int>((argb >> shift) & 0xFF), want = static_cast<int>((rgb >> shift) & 0xFF);
            EXPECT_LE(std::abs(got - want), tolerance)
                << "pixel (" << x << ", " << y << ") is " << std::hex << (argb & 0xFFFFFF) << ", not " << rgb;
        }
    }

    GlContext gl{kSize, kSize};
    QelGraphics3D g;
};

}  // namespace vyn::test
