#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "host/HostEnv.h"
#include "qelFramework/graphics/Font.h"
#include "qelFramework/host/HostBridge.h"
#include "tests/qelFramework/graphics/RendererFixture.h"

namespace vyn::test {
namespace {

// The box of the pixels that are not black.
struct Ink {
    int left = 1 << 16, top = 1 << 16, right = -1, bottom = -1;
    bool operator==(const Ink&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Ink& ink) {
    return out << "(" << ink.left << ", " << ink.top << ") .. (" << ink.right << ", " << ink.bottom << ")";
}

// Text through the renderer with the activity drawing the glyphs; one logical unit is one pixel unless a test scales.
class RendererText : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        g_JNIEnv = host.Env();
        g_JNIActivity = host.ActivityClass();
        font = std::make_unique<QelFont>();
        font->Init();
        font->viewScale = 1.0f;
        font->shadow = false;
        AsHost([&] {
            font->Create(16);
            font->SetSize(16, false);
        });
        g.SetFont(font.get());
        g.SetBlendMode(kBlendAlpha);
        g.materialColor = 0xFFFFFFFF;
        // Glyphs made in one frame are drawn from the next.
        AsHost([&] { g.DrawString(kText, 0, 0, kAnchorLeftTop); });
        font->Sync(true);
    }

    void TearDown() override {
        AsHost([&] { font->Release(); });
        EXPECT_TRUE(host.Violations().empty()) << host.Violations().front();
        g_JNIEnv = nullptr;
        g_JNIActivity = nullptr;
        RendererTest::TearDown();
    }

    template <typename Call>
    void AsHost(Call&& call) {
        host.CallNative("render", [&](JNIEnv*) { call(); });
    }

    Ink Draw(int x, int y, int flags) {
        Clear(0x000000FF);
        AsHost([&] { g.DrawString(kText, x, y, flags); });
        Ink ink;
        const auto picture = gl.ReadPixels();
        for (int py = 0; py < kSize; ++py) {
            for (int px = 0; px < kSize; ++px) {
                if ((picture[py * kSize + px] & 0xFFFFFF) == 0) continue;
                ink.left = std::min(ink.left, px);
                ink.right = std::max(ink.right, px);
                ink.top = std::min(ink.top, py);
                ink.bottom = std::max(ink.bottom, py);
            }
        }
        return ink;
    }

    static constexpr const char* kText = "HH";
    host::HostEnv host;
    std::unique_ptr<QelFont> font;
};

// The anchor moves the point by the measured width and by the size; the glyphs land on the same pixels.
TEST_F(RendererText, AnchorsMoveTheTextByItsWidthAndSize) {
    int width = 0;
    AsHost([&] { width = g.GetStringWidth(kText); });
    ASSERT_GT(width, 8);
    EXPECT_EQ(g.GetFontSize(), 16);
    const Ink placed = Draw(10, 20, kAnchorLeftTop);
    ASSERT_GE(placed.right, placed.left);
    EXPECT_GE(placed.left, 10);
    EXPECT_LE(placed.right, 10 + width);
    EXPECT_GE(placed.top, 20);
    EXPECT_LE(placed.bottom, 20 + 16 + 4);

    const int height = static_cast<int>(static_cast<float>(font->lineHeight) / font->scale);
    EXPECT_EQ(Draw(10 + width, 20, 0x04 | 0x08), placed) << "right-aligned text ends at x";
    EXPECT_EQ(Draw(10 + width / 2, 20, 0x02 | 0x08), placed);
    EXPECT_EQ(Draw(10, 20 + height, 0x01 | 0x20), placed) << "bottom-aligned text moves up by its height";
    EXPECT_EQ(Draw(10, 20 + height / 2, 0x01 | 0x10), placed);
}

// The matrices place the point, but glyphs are drawn one texel a device pixel.
TEST_F(RendererText, MatricesMoveTheTextButDoNotScaleIt) {
    const Ink placed = Draw(10, 20, kAnchorLeftTop);
    g.Set2DModeMatrix(32, 32);
    const Ink scaled = Draw(5, 10, kAnchorLeftTop);
    EXPECT_EQ(scaled, placed);
    g.Translate(3, 1, 0);
    const Ink moved = Draw(5, 10, kAnchorLeftTop);
    EXPECT_EQ(moved.left, placed.left + 6);
    EXPECT_EQ(moved.top, placed.top + 2);
    EXPECT_EQ(moved.right - moved.left, placed.right - placed.left);
}

TEST_F(RendererText, WithoutAFontNothingIsDrawnOrMeasured) {
    g.font = nullptr;
    EXPECT_EQ(g.GetStringWidth(kText), 0);
    EXPECT_EQ(g.GetFontSize(), 0);
    EXPECT_EQ(Draw(10, 20, kAnchorLeftTop), Ink{});
}

}  // namespace
}  // namespace vyn::test
