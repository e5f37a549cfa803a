#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "content/AnimationWriter.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/QelView.h"
#include "tests/support/GlContext.h"

namespace vyn::test {

// A game object on a real GL context, with the texture registry, the 2D element primitive and a system animation
// file built in the test: every data index that a test sets gets its blob and the textures of its image list.
// The surface is `width` x `height` device pixels; the renderer draws `logicalWidth` x `logicalHeight` units on it.
class DrawingFixture : public ::testing::Test {
private:
    void* block_;  // first, so that it is set before `game` refers into it

protected:
    DrawingFixture(int width, int height, int logicalWidth, int logicalHeight);
    ~DrawingFixture() override;

    void SetUp() override;
    void TearDown() override;

    // An RGBA texture of width x height texels (0xRRGGBBAA, rows from the top) in a registry slot, sampled nearest.
    void MakeSlotTexture(int slot, int width, int height, const std::vector<uint32_t>& texels);
    // One solid colour in every texel.
    void MakeSolidTexture(int slot, int width, int height, uint32_t rgba);
    // Animation data `index` of the system file; its images are the registry slots named by the writer's images.
    void SetSystemAnimation(int index, const content::AnimationWriter& writer);

    void Clear(uint32_t rgba);
    // Red, green and blue of a pixel (from the top left of the picture) within the tolerance.
    void ExpectRgb(int x, int y, uint32_t rgb, int tolerance = 0) const;
    uint32_t Rgb(int x, int y) const { return gl.PixelAt(x, y) & 0xFFFFFFu; }

    GlContext gl;
    QelGraphics3D g;
    QelView view{};
    GameClass& game;

private:
    static GameClass& NewGame(void*& block);

    App app_{};
    int logicalWidth_, logicalHeight_;
    std::vector<std::unique_ptr<content::Bytes>> blobs_;
    std::vector<QelAnmData> data_;
    std::vector<QelAnmCtrl> controls_;
};

}  // namespace vyn::test
