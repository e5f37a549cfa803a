/*
 * Tests text from the glyph cache up to wrapped lines drawn by the renderer, using a GL context
 * and a host that answers drawFont. Measuring or drawing a string asks the host for glyphs not yet
 * cached; they can be drawn after Sync, so the tests measure, sync and then draw. Frame gives back
 * a picture that is searched for ink, and DrawFontCalls tells whether glyphs came from the cache.
 * Native and Frame wrap such calls in a host frame.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "host/HostEnv.h"
#include "qelFramework/graphics/Font.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/support/GlContext.h"

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 128;
// Red is in the top byte and alpha in the lowest, unlike the pictures read back, where red is in
// bits 16 to 23.
constexpr ColorWord kRed = 0xFF0000FFu;

// UTF-8 of one code point.
std::string Utf8(uint32_t cp) {
    // Handles code points up to 0xFFFF, three bytes at most: 0x4E00 becomes E4 B8 80.
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// count different characters from the CJK block, which the host draws as distinct glyphs.
std::string Ideographs(int first, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += Utf8(0x4E00 + first + i);
    return s;
}

int Red(uint32_t argb) {
    return static_cast<int>((argb >> 16) & 0xFF);
}

// The box of the pixels that are not black; empty when there are none.
struct Ink {
    // The starting values lie beyond the opposite edges of the picture, so the first inked pixel
    // replaces all four.
    int left = kWidth, top = kHeight, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};

Ink InkIn(const std::vector<uint32_t>& picture, int top = 0, int bottom = kHeight) {
    Ink ink;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The alpha byte is masked off because Frame clears with alpha 1, so a black pixel is
            // not a zero word.
            if ((picture[y * kWidth + x] & 0xFFFFFF) == 0) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

// A GL context, the host's activity answering drawFont, and fonts made as the application shell makes them.
class FontTest : public ::testing::Test {
protected:
    FontTest() : gl_(kWidth, kHeight) {
        g_JNIEnv = host_.Env();
        g_JNIActivity = host_.ActivityClass();
    }
    ~FontTest() override {
        // The message is built only if the check fails, so front() is not called on an empty list.
        // The GL error is read while gl_ still exists, as members are destroyed after this body.
        EXPECT_TRUE(host_.Violations().empty()) << host_.Violations().front();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        g_JNIEnv = nullptr;
        g_JNIActivity = nullptr;
    }

    static std::unique_ptr<QelFont> MakeFont(float viewScale, int language = 1) {
        auto font = std::make_unique<QelFont>();
        font->Init();
        // The scale has to be set before Create, as cell and texture sizes follow from it. The
        // shadow is turned off below so that ink stands for glyphs alone.
        font->viewScale = viewScale;
        font->Create(30);
        font->shadow = false;
        font->SetSize(16, false);
        font->SetLanguageType(language);
        return font;
    }

    // Each call into the library runs in a native frame of the host, so that references it leaves are seen.
    template <typename Call>
    void Native(Call&& call) {
        host_.CallNative("render", [&](JNIEnv*) { call(); });
    }

    // One frame: black, pixel coordinates with y down, alpha blending, as the renderer leaves them for text.
    template <typename Draw>
    std::vector<uint32_t> Frame(Draw&& draw) {
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrthof(0, kWidth, kHeight, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // This already runs draw inside a host frame, so callers pass plain font calls without a
        // Native of their own.
        Native(draw);
        return gl_.ReadPixels();
    }

    int DrawFontCalls() const { return host_.Record().TimesCalled("drawFont"); }

    vyn::test::GlContext gl_;
    host::HostEnv host_;
};

TEST_F(FontTest, CellsAndTextureFollowTheBaseSizeAndViewScale) {
    // A base size of 30 gives cells of 31 at scale 1; 30 * 2.8125 = 84.375 gives 85. Columns are
    // the whole cells in a texture row: 512 / 31 is 16 and 2048 / 85 is 24. A scale of 0 counts as
    // 1.
    const struct {
        float viewScale;
        float cell;
        int texWidth, texHeight, columns;
    } cases[] = {{1.0f, 31, 512, 512, 16}, {2.8125f, 85, 2048, 1024, 24}, {0.0f, 31, 512, 512, 16}};
    for (const auto& c : cases) {
        const auto font = MakeFont(c.viewScale);
        EXPECT_EQ(font->cellSize, c.cell) << c.viewScale;
        EXPECT_EQ(font->texWidth, c.texWidth) << c.viewScale;
        EXPECT_EQ(font->texHeight, c.texHeight) << c.viewScale;
        EXPECT_EQ(font->columns, c.columns) << c.viewScale;
        EXPECT_TRUE(font->texture.HasName());
    }
}

TEST_F(FontTest, NewTextIsMeasuredAtOnceAndDrawnAfterTheNextUpdate) {
    const auto font = MakeFont(1.0f);
    int width = 0;
    const auto unready = Frame([&] { width = font->DrawString("Hello", 10, 10, kRed, true); });
    EXPECT_GT(width, 20);
    EXPECT_TRUE(InkIn(unready).Empty());
    EXPECT_EQ(DrawFontCalls(), 4);  // H, e, l, o

    Native([&] { font->Sync(true); });
    int again = 0;
    const auto drawn = Frame([&] { again = font->DrawString("Hello", 10, 10, kRed, true); });
    EXPECT_EQ(again, width);
    EXPECT_EQ(DrawFontCalls(), 4);
    const Ink ink = InkIn(drawn);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 10 + width);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, 10 + 31);

    const auto measured = Frame([&] { EXPECT_EQ(font->DrawString("Hello", 10, 10, kRed, false), width); });
    EXPECT_TRUE(InkIn(measured).Empty());
}

TEST_F(FontTest, AFullCacheRecyclesTheLeastRecentlyLookedUpGlyph) {
    const auto font = MakeFont(1.0f);
    std::vector<std::string> characters;
    for (int i = 0; i < kGlyphCount; ++i) characters.push_back(Ideographs(i, 1));
    std::vector<int> slots;
    Native([&] {
        for (const auto& c : characters) slots.push_back(font->CreateUniCharGlyph(c.c_str(), 16)->slot);
    });
    // The oldest glyph, looked up again, is kept; the second oldest goes.
    const CharCode oldest = GetUTF8Char(characters[0].c_str(), nullptr);
    const CharCode second = GetUTF8Char(characters[1].c_str(), nullptr);
    // A lookup alone makes the glyph recently used, so the order of these steps matters: asking
    // for the second one here would save it from being replaced.
    ASSERT_NE(font->GetUniCharGlyph(oldest, nullptr), nullptr);
    const std::string fresh = Ideographs(500, 1);
    QelGlyph* made = nullptr;
    Native([&] { made = font->CreateUniCharGlyph(fresh.c_str(), 16); });
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->slot, slots[1]);
    EXPECT_FALSE(made->ready);
    EXPECT_EQ(font->GetUniCharGlyph(second, nullptr), nullptr);
    EXPECT_NE(font->GetUniCharGlyph(oldest, nullptr), nullptr);
    // One call for each glyph that filled the cache and one for the fresh character; lookups make
    // none.
    EXPECT_EQ(DrawFontCalls(), kGlyphCount + 1);
}

TEST_F(FontTest, GlyphsAreKeptPerWholeSize) {
    const auto font = MakeFont(1.0f);
    Native([&] { font->GetStringWidth("A"); });
    const CharCode a = 'A';
    EXPECT_NE(font->GetUniCharGlyph(a, nullptr), nullptr);
    font->SetSize(16.5f, false);
    // 16.5 is not served by the glyph made at 16, so the new size costs another drawFont call for
    // the same letter.
    EXPECT_EQ(font->GetUniCharGlyph(a, nullptr), nullptr);
    Native([&] { font->GetStringWidth("A"); });
    EXPECT_EQ(DrawFontCalls(), 2);
    font->SetSize(20, false);
    Native([&] { font->GetStringWidth("A"); });
    EXPECT_EQ(DrawFontCalls(), 3);
}

TEST_F(FontTest, ThaiIsRasterisedSmallerInTheSameCells) {
    const auto latin = MakeFont(1.0f, 1);
    const auto thai = MakeFont(1.0f, kLanguageThai);
    latin->SetSize(30, false);
    thai->SetSize(30, false);
    int wide = 0;
    int narrow = 0;
    Native([&] {
        wide = latin->GetStringWidth("WWWW");
        narrow = thai->GetStringWidth("WWWW");
    });
    EXPECT_LT(narrow, wide);
    // The reduction is bounded as well: less than about a fifth of the Latin width may be lost.
    EXPECT_GT(narrow, wide * 8 / 10);
    EXPECT_EQ(thai->cellSize, latin->cellSize);
}

TEST_F(FontTest, TextWithAMissingGlyphIsMeasuredToItAndNotDrawn) {
    const auto font = MakeFont(1.0f);
    const std::string tooMany = Ideographs(0, kGlyphCount + 20);
    // The first text is split after \xFF because C and D are hex digits and would be read as part
    // of the escape; its width ends at AB. The second needs 20 more glyphs than the cache can hold
    // at once.
    const struct {
        const char* text;
        bool partWidth;
    } cases[] = {{"AB\xFF"
                  "CD",
                  true},
                 {tooMany.c_str(), false}};
    for (const auto& c : cases) {
        Native([&] {
            font->GetStringWidth(c.text);
            font->Sync(true);
        });
        int width = 0;
        // This starts at -1 and allReady at true, so the expected results must have been written
        // by the call.
        int quads = -1;
        bool allReady = true;
        const auto picture = Frame([&] {
            width = font->DrawString(c.text, 4, 4, kRed, true);
            font->CalcDrawStringW(nullptr, nullptr, nullptr, &quads, c.text, kRed, allReady);
        });
        EXPECT_EQ(quads, 0);
        EXPECT_FALSE(allReady);
        EXPECT_TRUE(InkIn(picture).Empty());
        if (c.partWidth) {
            int ab = 0;
            Native([&] { ab = font->GetStringWidth("AB"); });
            EXPECT_EQ(width, ab);
        }
    }
}

TEST_F(FontTest, ShadowFallsOnePixelRightAndDownInAFifthOfTheColour) {
    const auto font = MakeFont(1.0f);
    Native([&] {
        font->GetStringWidth("Tx");
        font->Sync(true);
    });
    const auto plain = Frame([&] { font->DrawString("Tx", 20, 20, kRed, true); });
    font->shadow = true;
    const auto shaded = Frame([&] { font->DrawString("Tx", 20, 20, kRed, true); });
    int shadowOnly = 0;
    // Starts at 1 since each shadow pixel is compared with its neighbour up and to the left.
    // Pixels inked in the plain picture are passed over, leaving those that the shadow alone
    // covers.
    for (int y = 1; y < kHeight; ++y) {
        for (int x = 1; x < kWidth; ++x) {
            const uint32_t before = plain[y * kWidth + x];
            if ((before & 0xFFFFFF) != 0) continue;
            const uint32_t after = shaded[y * kWidth + x];
            if ((after & 0xFFFFFF) == 0) continue;
            ++shadowOnly;
            // A fifth of 255 is 51, and 8 tenths of that is 40; one more for rounding makes 41 the
            // limit.
            EXPECT_LE(Red(after), 255 * 2 / 10 * 8 / 10 + 1) << x << "," << y;
            EXPECT_EQ(after & 0xFFFF, 0u) << x << "," << y;
            EXPECT_NE(plain[(y - 1) * kWidth + x - 1] & 0xFFFFFF, 0u) << x << "," << y;
        }
    }
    EXPECT_GT(shadowOnly, 0);
}

TEST_F(FontTest, WrappedLinesAreMeasuredSpacedAndCopied) {
    const auto font = MakeFont(1.0f);
    int width = 0;
    int height = 0;
    int count = 0;
    const char* lines[4] = {};
    int aaa = 0;
    int bbb = 0;
    Native([&] {
        aaa = font->GetStringWidth("aaa");
        bbb = font->GetStringWidth("bbb");
        font->GetStringSizeR("aaa bbb", width, height, aaa, &count, lines);
    });
    EXPECT_EQ(count, 2);
    // Two lines of 16 with a gap of 4 between them.
    EXPECT_EQ(height, 36);
    EXPECT_EQ(width, std::max(aaa, bbb));
    ASSERT_NE(lines[1], nullptr);
    EXPECT_STREQ(lines[0], "aaa");
    EXPECT_STREQ(lines[1], "bbb");
    // The lines are copies owned by the caller, who gives them back with _FREE.
    for (const char* line : lines) _FREE(const_cast<char*>(line));

    // With a wrap width of 0 the line breaks alone split the text, and the empty line between them
    // counts: 3 * 16 + 2 * 4 = 56.
    Native([&] { font->GetStringSizeR("a\n\nb", width, height, 0, &count, nullptr); });
    EXPECT_EQ(count, 3);
    EXPECT_EQ(height, 3 * 16 + 2 * 4);
    Native([&] { font->GetStringSizeR("", width, height, 0, &count, nullptr); });
    EXPECT_EQ(count, 0);
    EXPECT_EQ(height, 0);
}

// The owner's resume: the old font forgets its glyphs on the new context and goes; a new one is built, handed to
// the renderer at once and given the language the old one had.
std::unique_ptr<QelFont> RebuildAfterContextLoss(std::unique_ptr<QelFont> old, QelGraphics3D& renderer) {
    old->Resume();
    // Read before Release and reset, after which the old font can no longer be asked.
    const int language = old->language;
    const float viewScale = old->viewScale;
    old->Release();
    EXPECT_EQ(renderer.font, nullptr);
    EXPECT_EQ(renderer.defaultFont, nullptr);
    old.reset();
    auto font = std::make_unique<QelFont>();
    font->Init();
    font->viewScale = viewScale;
    font->Create(30);
    font->shadow = true;
    font->SetSize(16, false);
    font->SetLanguageType(language);
    renderer.SetupDefaultFont(font.get());
    renderer.SetFont(font.get());
    return font;
}

TEST_F(FontTest, WrappedTextLooksTheSameAfterTheCacheTurnedOverAndTheContextWasRebuilt) {
    constexpr const char* kText = "Over the hill and far away";
    constexpr int kX = 8;
    constexpr int kY = 6;
    constexpr int kWrap = 96;
    auto renderer = std::make_unique<QelGraphics3D>();
    auto font = MakeFont(1.0f);
    font->shadow = true;
    renderer->SetupDefaultFont(font.get());
    renderer->SetFont(font.get());
    // More different glyphs than the cache holds pass through it first.
    Native([&] {
        for (int first = 0; first < 300; first += 50) {
            renderer->GetStringWidth(Ideographs(first, 50).c_str());
            font->Sync(true);
        }
    });
    EXPECT_GE(DrawFontCalls(), 300);

    // A paint as the main scene makes it, the logical screen being the surface here.
    auto paint = [&] {
        // Frame sets GL state past the renderer, and a new context starts from GL's defaults, so
        // the blend mode the renderer remembers may not be the real one. It is forgotten before
        // the wanted mode is asked for.
        renderer->blendMode = kBlendUnknown;
        renderer->SetBlendMode(kBlendAlpha);
        renderer->SetViewPort(0, 0, kWidth, kHeight);
        renderer->Set2DModeMatrix(kWidth, kHeight);
        renderer->materialColor = kRed;
        renderer->DrawStringR(kText, kX, kY, kAnchorLeftTop, kWrap);
    };
    int lineCount = 0;
    auto drawWrapped = [&] {
        int width = 0;
        int height = 0;
        Native([&] { font->GetStringSizeR(kText, width, height, kWrap, &lineCount, nullptr); });
        // This first picture is thrown away, since its glyphs may not be ready yet. After Sync the
        // same paint gives the picture to compare.
        Frame(paint);
        Native([&] { font->Sync(true); });
        return Frame(paint);
    };
    const auto before = drawWrapped();
    // Lines 16 + 4 pixels apart, none wider than the wrap width.
    ASSERT_GE(lineCount, 3);
    for (int line = 0; line < lineCount; ++line) {
        const int top = kY + line * 20;
        const Ink ink = InkIn(before, top, top + 16);
        ASSERT_FALSE(ink.Empty()) << line;
        EXPECT_GE(ink.left, kX) << line;
        EXPECT_LE(ink.right, kX + kWrap + 1) << line;
    }
    // Descenders and the shadow reach a few pixels below a line's 16, never a whole line further.
    EXPECT_TRUE(InkIn(before, kY + (lineCount - 1) * 20 + 16 + 8, kHeight).Empty());
    EXPECT_TRUE(InkIn(before, 0, kY).Empty());

    gl_.Recreate();
    ASSERT_TRUE(gl_.IsValid());
    font = RebuildAfterContextLoss(std::move(font), *renderer);
    const auto after = drawWrapped();
    gl_.SaveScreenshot("font-wrapped-after-rebuild");
    EXPECT_EQ(after, before);
}

TEST_F(FontTest, TheRendererDrawsNoTextThroughAReleasedFont) {
    QelGraphics3D renderer;
    auto font = MakeFont(1.0f);
    renderer.SetupDefaultFont(font.get());
    renderer.SetFont(font.get());
    Native([&] { EXPECT_GT(renderer.GetStringWidth("text"), 0); });
    // Destroying the font detaches it from the renderer, which then measures text as 0 wide
    // instead of following a stale pointer.
    font.reset();
    EXPECT_EQ(renderer.font, nullptr);
    EXPECT_EQ(renderer.defaultFont, nullptr);
    EXPECT_EQ(renderer.GetStringWidth("text"), 0);
}

TEST_F(FontTest, InitLeavesTheLanguageToNoChance) {
    alignas(QelFont) unsigned char storage[sizeof(QelFont)];
    // Each byte is non-zero beforehand, so the zeros read below were written during construction;
    // Init is not called. Placement new is also why the destructor is called by hand at the end.
    std::memset(storage, 0xA5, sizeof(storage));
    auto* font = new (storage) QelFont();
    EXPECT_EQ(font->language, 0);
    EXPECT_EQ(font->size, 0.0f);
    font->~QelFont();
}

}  // namespace
