/*
 * Checks the glyph images that drawFont returns, by measuring where the visible pixels lie instead
 * of comparing them with stored pictures. Draw() fetches one glyph through JNI, Glyph reads the
 * header words and pixels out of the returned array, and InkOf() reduces the pixels to a bounding
 * box. The expectations are ranges or comparisons between glyphs, which leaves room for small
 * differences in rasterising.
 */
#include "host/GlyphRasterizer.h"
#include "host/HostEnv.h"
#include "tests/host/HostCalls.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace host::testing;

constexpr const char* kDrawFont = "(Ljava/lang/String;IFI)[I";

// The words are a header followed by cell x cell pixels, row by row from the top. The cell size is
// kept beside them because it is needed to find a row.
struct Glyph {
    int cell = 0;
    std::vector<int32_t> words;
    int Advance() const { return words[host::kGlyphAdvance]; }
    int Coverage(int x, int y) const {
        // Coverage is the top byte of the pixel word. The cast to unsigned comes before the shift,
        // since a signed word with coverage of 128 or more would shift to a negative number;
        // 0xC0FFFFFF gives 192. x and y must lie in 0 .. cell - 1.
        return static_cast<int>(static_cast<uint32_t>(words[host::kGlyphWordCount + y * cell + x]) >> 24);
    }
};

// The box of the pixels a glyph covers at least by a quarter; empty when it covers none.
struct Ink {
    // The start values lie outside any cell, so the first inked pixel replaces all four. right
    // stays -1 when there is none, and then Width() and Height() mean nothing: ask Empty() first.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

Ink InkOf(const Glyph& glyph) {
    Ink ink;
    for (int y = 0; y < glyph.cell; ++y) {
        for (int x = 0; x < glyph.cell; ++x) {
            // 64 of 255 is about a quarter; fainter edge pixels from smoothing do not widen the
            // box.
            if (glyph.Coverage(x, y) < 64) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

// drawFont called as the font calls it.
Glyph Draw(host::HostEnv& host, const char* text, int cell, float pixels) {
    JNIEnv* env = host.Env();
    jstring character = env->NewStringUTF(text);
    // The nullptr is the isNull argument of CallInts; the values after it are the Java arguments
    // and must follow the order of the signature: string, int, float, int.
    Glyph glyph{cell, CallInts(env, "drawFont", kDrawFont, nullptr, character, cell, pixels, 0)};
    env->DeleteLocalRef(character);
    EXPECT_TRUE(host.Violations().empty()) << host.Violations().front();
    return glyph;
}

TEST(Glyphs, LatinCapitalSitsInsideItsCellAndAdvance) {
    host::HostEnv host;
    const Glyph a = Draw(host, "A", 31, 16.0f);
    // Six header words and 31 x 31 = 961 pixels, 967 in all. It is an assertion because the lines
    // below index into the words.
    ASSERT_EQ(a.words.size(), 6u + 31 * 31);
    EXPECT_GE(a.Advance(), 8);
    EXPECT_LE(a.Advance(), 13);
    EXPECT_EQ(a.words[host::kGlyphTopOffset] + a.words[host::kGlyphTopExtra], 0);  // the cell's top is the line's
    const Ink ink = InkOf(a);
    ASSERT_FALSE(ink.Empty());
    EXPECT_LT(ink.right, a.Advance());
    // Integer arithmetic: an advance of 11 asks for at least 22 / 3 = 7 columns of ink.
    EXPECT_GE(ink.Width(), a.Advance() * 2 / 3);
    EXPECT_GE(ink.Height(), 10);  // a capital of a 16-pixel face
    EXPECT_LE(ink.Height(), 13);
    EXPECT_LE(ink.bottom, 17);  // on a baseline a line's height down, with the cell's rest below it
    EXPECT_EQ(a.Coverage(0, 30), 0);

    // Glyphs drawn one by one share the baseline, whichever face draws them.
    for (const char* other : {"H", "Ж", "漢", "한"})
        EXPECT_NEAR(InkOf(Draw(host, other, 31, 16.0f)).bottom, ink.bottom, 2) << other;
}

TEST(Glyphs, AdvanceIsCappedAtTheCellAndBlanksHaveNoInk) {
    host::HostEnv host;
    // At 16 pixels a W is wider than six, so the cell size becomes its advance.
    EXPECT_EQ(Draw(host, "W", 6, 16.0f).Advance(), 6);
    const Glyph space = Draw(host, " ", 31, 16.0f);
    // A space moves the pen without ink; the control characters below do not move it either.
    EXPECT_GT(space.Advance(), 0);
    EXPECT_TRUE(InkOf(space).Empty());
    for (const char* control : {"\n", "\t", "\x7F"}) {
        const Glyph blank = Draw(host, control, 31, 16.0f);
        EXPECT_EQ(blank.Advance(), 0);
        EXPECT_TRUE(InkOf(blank).Empty());
    }
    // A cell of 0 has no pixels, which leaves the six header words.
    EXPECT_EQ(Draw(host, "A", 0, 16.0f).words.size(), 6u);
}

TEST(Glyphs, ThaiMarksStackOnTheirConsonantWithoutWidth) {
    host::HostEnv host;
    const Glyph consonant = Draw(host, "\xE0\xB8\x81", 31, 16.0f);                        // ko kai
    const Glyph cluster = Draw(host, "\xE0\xB8\x81\xE0\xB8\xB5\xE0\xB9\x88", 31, 16.0f);  // with sara ii, mai ek
    ASSERT_FALSE(InkOf(consonant).Empty());
    EXPECT_EQ(cluster.Advance(), consonant.Advance());
    // The marks must reach at least four rows above the bare consonant, while the unchanged bottom
    // shows that the consonant was not pushed down to make room.
    EXPECT_LT(InkOf(cluster).top, InkOf(consonant).top - 3);
    EXPECT_EQ(InkOf(cluster).bottom, InkOf(consonant).bottom);
}

TEST(Glyphs, EveryScriptOfTheGameRasterises) {
    host::HostEnv host;
    const struct {
        const char* text;
        int minimumAdvance;
    } cases[] = {{"é", 6}, {"Щ", 9}, {"あ", 14}, {"漢", 14}, {"한", 14}, {"\xE0\xB8\x94", 7}};
    for (const auto& c : cases) {
        const Glyph glyph = Draw(host, c.text, 31, 16.0f);
        EXPECT_GE(glyph.Advance(), c.minimumAdvance) << c.text;
        const Ink ink = InkOf(glyph);
        EXPECT_GE(ink.Height(), 7) << c.text;
        // Allows ink in the column at the advance itself, one more than the Latin test permits.
        EXPECT_LT(ink.right, glyph.Advance() + 1) << c.text;
    }
}

}  // namespace
