/*
 * Loads paletted, icon and PNG images, changes them, and checks both the pixel copy kept in main
 * memory and what reaches the screen. A load fills pixels, and basePalette when asked to; palette
 * changes rewrite the palette inside pixels and set paletteDirty; FlushPalette clears that flag,
 * and DrawImage then shows the new colours. The retained copy also lets a texture be rebuilt after
 * the GL context is gone. Broken input has to end with a return value of 0 and no GL name.
 */
#include "qelFramework/graphics/Texture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "qelFramework/graphics/TextureManager.h"
#include "tests/qelFramework/graphics/ImageFixture.h"

namespace vyn::test {
namespace {

using TextureImages = ImageTest;

constexpr uint32_t kBackground = 0x202020FF;

// 3 x 2 texels of indices 1 2 3 / 3 2 1 into a palette of (0, 100, 255), red and green, in a 4 x 2 texture.
content::PalettedImage SmallPaletted() {
    content::PalettedImage image;
    image.width = 3;
    image.height = 2;
    image.palette[1] = 0x0064FFFF;
    image.palette[2] = 0xFF0000FF;
    image.palette[3] = 0x00FF00FF;
    image.indices = {1, 2, 3, 3, 2, 1};
    return image;
}

// Points into the working palette that tints rewrite, not into basePalette. Entries are four bytes
// each, in the order red, green, blue, alpha.
const uint8_t* PaletteEntry(const QelTexture& t, int entry) {
    return t.pixels + kPalettedHeadBytes + entry * 4;
}

// Sampling single texels keeps colours exact up to the texel edges, so one pixel can stand for its
// texel. Bind comes first because GL filter settings belong to the bound texture.
void Nearest(QelTexture& t) {
    t.Bind();
    t.SetInterpolateFilter(QelTexture::kFilterNearest, QelTexture::kFilterNearest);
}

// The header from literal bytes; the carrier is drawn by hand with the key red 2, green 1, blue 0, so that it holds
// each stream byte triple in reverse.
TEST_F(TextureImages, PalettedFilesFromLiteralBytesDrawTheirIndices) {
    // The key opens the stream: bytes 0, 1, 2 become red 2, green 1, blue 0 in the first carrier
    // pixel.
    std::vector<uint8_t> stream = {0, 1, 2, 0};
    for (int entry = 0; entry < 256; ++entry) {
        const uint8_t colours[4][4] = {{0, 0, 0, 0}, {0, 0, 255, 255}, {255, 255, 0, 255}, {255, 0, 255, 255}};
        const uint8_t* c = colours[entry < 4 ? entry : 0];
        stream.insert(stream.end(), c, c + 4);
    }
    // Two rows of four; the fourth column only pads the image of width 3 to the texture width.
    const uint8_t indices[8] = {1, 2, 3, 0, 3, 3, 1, 0};
    stream.insert(stream.end(), indices, indices + 8);
    // The stream has 4 + 1024 + 8 = 1036 bytes, which need 346 pixels at three bytes each; 20 x 18
    // gives 360.
    content::RgbaImage carrier = content::RgbaImage::Filled(20, 18, 0x000000FF);
    for (size_t i = 0; i * 3 < stream.size(); ++i) {
        // 1036 is not a multiple of three, so the last triple reads past the end and is filled up
        // with 0.
        const auto at = [&](size_t k) { return k < stream.size() ? uint32_t{stream[k]} : 0u; };
        carrier.pixels[i] = at(i * 3 + 2) << 24 | at(i * 3 + 1) << 16 | at(i * 3) << 8 | 0xFF;
    }
    // After the flag byte 0x01 come width 3, height 2, texture width 4 and texture height 2 as
    // 16-bit values, low byte first.
    std::vector<uint8_t> file = {'I', 'C', 'P', 0x01, 3, 0, 2, 0, 4, 0, 2, 0};
    const auto body = content::WritePng(carrier);
    file.insert(file.end(), body.begin(), body.end());

    QelTexture tex;
    tex.Initialize();
    AsHost([&] { ASSERT_EQ(tex.LoadTextureFromICPBuffer(View(file), true), 1); });
    EXPECT_EQ(tex.kind, QelTexture::kPaletted);
    EXPECT_EQ(tex.width, 3);
    EXPECT_EQ(tex.height, 2);
    EXPECT_EQ(tex.texWidth, 4);
    EXPECT_TRUE(tex.filterFlag);
    ASSERT_NE(tex.basePalette, nullptr);
    EXPECT_EQ(std::memcmp(tex.basePalette, PaletteEntry(tex, 0), kPaletteBytes), 0);

    Nearest(tex);
    Clear(kBackground);
    // Each texel covers 8 x 8 pixels, so x = 4, 12 and 20 hit the middle of columns 0, 1 and 2. x
    // = 28 lies past the drawn width of 24 and must still show the background.
    g.DrawImage(tex, 0, 0, 24, 16, 0, 0, 3, 2, 0, 255);
    ExpectRgb(4, 4, 0x0000FF);
    ExpectRgb(12, 4, 0xFFFF00);
    ExpectRgb(20, 4, 0xFF00FF);
    ExpectRgb(4, 12, 0xFF00FF);
    ExpectRgb(20, 12, 0x0000FF);
    ExpectRgb(28, 4, kBackground >> 8);
    tex.Release();
}

TEST_F(TextureImages, TintsWorkFromTheBasePaletteAndReachTheScreen) {
    auto file = content::WriteIcp(SmallPaletted());
    QelTexture tex;
    tex.Initialize();
    AsHost([&] { ASSERT_EQ(tex.LoadTextureFromICPBuffer(View(file), true), 1); });
    EXPECT_FALSE(tex.filterFlag);

    // Each colour channel moves towards the tint by 128/255 and alpha stays: 0 rises to 128, 100
    // falls by 50 to 50, 255 falls by 128 to 127.
    tex.SetPaletteChange(0xFF000080, 0, 256);
    const uint8_t tinted[4] = {128, 50, 127, 255};
    EXPECT_EQ(std::memcmp(PaletteEntry(tex, 1), tinted, 4), 0);
    EXPECT_TRUE(tex.paletteDirty);
    tex.FlushPalette();
    EXPECT_FALSE(tex.paletteDirty);
    Nearest(tex);
    Clear(kBackground);
    g.DrawImage(tex, 0, 0, 24, 16, 0, 0, 3, 2, 0, 255);
    ExpectRgb(4, 4, 0x80327F);

    // The same colour again does nothing; another one starts from the base palette again.
    tex.SetPaletteChange(0xFF000080, 0, 256);
    EXPECT_FALSE(tex.paletteDirty);
    // With alpha 0 the tint has no weight, so the result equals the base.
    tex.SetPaletteChange(0x00000000, 0, 256);
    const uint8_t original[4] = {0, 100, 255, 255};
    EXPECT_EQ(std::memcmp(PaletteEntry(tex, 1), original, 4), 0);

    // Changes in place build on each other, entries first .. end - 1 only.
    tex.SetPaletteChangeForDst(0xFFFFFFFF, 1, 2);
    // Full alpha replaces the entry, with white first and then black. Entry 2 stays red because
    // the end index is not included.
    tex.SetPaletteChangeForDst(0x000000FF, 1, 2);
    const uint8_t black[4] = {0, 0, 0, 255}, red[4] = {255, 0, 0, 255};
    EXPECT_EQ(std::memcmp(PaletteEntry(tex, 1), black, 4), 0);
    EXPECT_EQ(std::memcmp(PaletteEntry(tex, 2), red, 4), 0);

    // Grey from the tinted base: (0 + 100 + 255) / 3.
    tex.SetPaletteChangeMono(0x00000000, 0, 256);
    // Entry 1 was black just before, so 118 instead of 0 also proves that the change does not
    // start from the current palette.
    const uint8_t grey[4] = {118, 118, 118, 255};
    EXPECT_EQ(std::memcmp(PaletteEntry(tex, 1), grey, 4), 0);
    EXPECT_EQ(tex.paletteMode, QelTexture::kPaletteMono);

    tex.ResetPaletteChange();
    EXPECT_EQ(std::memcmp(PaletteEntry(tex, 1), original, 4), 0);
    EXPECT_EQ(tex.paletteMode, QelTexture::kPaletteOriginal);
    tex.Release();
}

TEST_F(TextureImages, WithoutTheBasePaletteNothingChanges) {
    auto file = content::WriteIcp(SmallPaletted(), 0x01, {2, 0, 1});
    QelTexture tex;
    tex.Initialize();
    // Passing false keeps no base palette, and both tint calls below need one as their source.
    // With it, full-strength red would replace entry 1.
    AsHost([&] { ASSERT_EQ(tex.LoadTextureFromICPBuffer(View(file), false), 1); });
    EXPECT_EQ(tex.basePalette, nullptr);
    tex.SetPaletteChange(0xFF0000FF, 0, 256);
    tex.SetPaletteChangeMono(0xFF0000FF, 0, 256);
    const uint8_t original[4] = {0, 100, 255, 255};
    EXPECT_EQ(std::memcmp(PaletteEntry(tex, 1), original, 4), 0) << "a permuted key still decodes";
    EXPECT_FALSE(tex.paletteDirty);
    tex.Release();
}

// Images that are missing, cut short or that lie about their sizes fail and leave the texture empty.
TEST_F(TextureImages, BrokenImagesFailTheirLoad) {
    content::RgbaImage picture = content::RgbaImage::Filled(5, 3, 0xFFFFFFFF);
    const auto png = content::WritePng(picture);
    const auto icp = content::WriteIcp(SmallPaletted());
    // Swaps the 12-byte header and keeps the valid carrier, so such a file can only fail because
    // of its header.
    const auto withHead = [&](std::vector<uint8_t> head) {
        head.insert(head.end(), icp.begin() + 12, icp.end());
        return head;
    };
    // The bytes 0xFD 0xFF make a width of 65533, or -3 when read as signed; the next header has a
    // texture width of 0. 64 x 64 would need 4096 indices.
    std::vector<std::vector<uint8_t>> iconFiles = {
        {},
        {'I', 'C', 'P', 0, 3, 0, 2, 0, 4, 0, 2, 0},
        std::vector<uint8_t>(icp.begin(), icp.begin() + icp.size() / 2),
        withHead({'I', 'C', 'P', 0, 0xFD, 0xFF, 2, 0, 4, 0, 2, 0}),
        withHead({'I', 'C', 'P', 0, 3, 0, 2, 0, 0, 0, 2, 0}),
        // The carrier holds the palette and 8 indices, not 64 x 64.
        withHead({'I', 'C', 'P', 0, 3, 0, 2, 0, 64, 0, 64, 0}),
        withHead({'I', 'C', 'X', 0, 3, 0, 2, 0, 4, 0, 2, 0}),
        {'I', 'N', 0, 0, 1, 2, 3, 4},
        png,
    };
    // Dropping 20 bytes removes the 12-byte IEND chunk and 8 bytes of the chunk before it.
    std::vector<std::vector<uint8_t>> pngFiles = {
        {}, std::vector<uint8_t>(png.begin(), png.begin() + png.size() - 20), {0x89, 'P', 'N', 'G', 0, 0}};
    AsHost([&] {
        QelTexture tex;
        tex.Initialize();
        // One texture takes all the bad files in turn, so anything a failed load left behind would
        // show in these checks.
        for (size_t i = 0; i < iconFiles.size(); ++i) {
            EXPECT_EQ(tex.LoadTextureFromICPBuffer(View(iconFiles[i]), true), 0) << "icon file " << i;
            EXPECT_EQ(tex.name, 0u);
            EXPECT_EQ(tex.pixels, nullptr);
        }
        for (size_t i = 0; i < pngFiles.size(); ++i) {
            EXPECT_EQ(tex.LoadTextureFromPNGBuffer(View(pngFiles[i])), 0) << "png file " << i;
            EXPECT_EQ(tex.name, 0u);
        }
        EXPECT_EQ(tex.LoadTextureFromPNGFile("no such image.png", nullptr), 0);
        EXPECT_EQ(tex.LoadTextureFromICPFile("no such image.icp", nullptr, true), 0);
        EXPECT_EQ(tex.fileName, nullptr);
    });
}

TEST_F(TextureImages, IconFilesCarryAFilterFlagAndAnRgbaImage) {
    content::RgbaImage picture = content::RgbaImage::Filled(5, 3, 0x00FF00FF);
    auto icn = content::WriteIcn(picture, 0x01);
    QelTexture tex;
    tex.Initialize();
    AsHost([&] { ASSERT_EQ(tex.LoadTextureFromICPBuffer(View(icn), true), 1); });
    EXPECT_EQ(tex.kind, QelTexture::kRgba);
    EXPECT_TRUE(tex.filterFlag);
    EXPECT_EQ(tex.width, 5);
    // 5 x 3 is rounded up to powers of two, 8 x 4.
    EXPECT_EQ(tex.texWidth, 8);
    EXPECT_EQ(tex.texHeight, 4);
    Clear(kBackground);
    g.DrawImage(tex, 0, 0, 10, 6, 0, 0, 5, 3, 0, 255);
    // The picture has one colour and the point lies in its middle, so the padding cannot show
    // through and Nearest is not needed.
    ExpectRgb(5, 3, 0x00FF00, 1);
    tex.Release();
}

// Rectangles reaching past the image stop at the image's width, not at the texture's.
TEST_F(TextureImages, PixelRectanglesAreCutAtTheImageWidth) {
    QelTexture tex;
    tex.Initialize();
    ASSERT_EQ(tex.CreateTexture(3, 2), 1);
    EXPECT_EQ(tex.texWidth, 4);
    const std::vector<char> source(4 * 4 * 2, static_cast<char>(0xFF));
    tex.SetImage2D(source.data(), 1, 1, 4, 4, 0, 0, 4, 2);
    // A row is 4 texels of 4 bytes, padding column included, so row 1 starts at byte 16.
    const uint8_t* row1 = tex.pixels + 4 * 4;
    EXPECT_EQ(row1[0], 0);
    EXPECT_EQ(row1[4], 0xFF);
    EXPECT_EQ(row1[8], 0xFF);
    EXPECT_EQ(row1[12], 0) << "column 3 lies outside the image";
    EXPECT_EQ(tex.pixels[4], 0) << "row 0 stays";
    // A start at column -1 must not shift a source column in: the first texel keeps its 0.
    tex.SetImage2D(source.data(), -1, 0, 2, 2, 0, 0, 4, 2);
    EXPECT_EQ(tex.pixels[0], 0);
    tex.Release();
}

// After the context is lost, the registry rebuilds each texture from its copy, tint included, even with an old GL
// error still pending.
TEST_F(TextureImages, ATintedPalettedSpriteSurvivesAContextLoss) {
    QelTextureManager registry;
    registry.Create(4);
    // Both textures live in the registry's slots, so the references serve before and after the
    // rebuild, and registry.Release ends them.
    QelTexture& sprite = *registry.Get(1);
    QelTexture& plain = *registry.Get(2);
    auto file = content::WriteIcp(SmallPaletted());
    AsHost([&] { ASSERT_EQ(sprite.LoadTextureFromICPBuffer(View(file), true), 1); });
    sprite.SetPaletteChange(0xFF000080, 0, 256);
    sprite.FlushPalette();
    ASSERT_EQ(plain.CreateTexture(2, 2), 1);
    const std::vector<char> white(16, static_cast<char>(0xFF));
    plain.SetImage2D(white.data(), 0, 0, 2, 2, 0, 0, 2, 2);

    const auto drawBoth = [&] {
        Nearest(sprite);
        Nearest(plain);
        Clear(kBackground);
        g.DrawImage(sprite, 0, 0, 24, 16, 0, 0, 3, 2, 0, 255);
        g.DrawImage(plain, 32, 32, 16, 16, 0, 0, 2, 2, 0, 255);
        ExpectRgb(4, 4, 0x80327F);
        // Texel (1, 1) uses palette entry 2, which is red already, so the red tint leaves it as it
        // was.
        ExpectRgb(12, 12, 0xFF0000);
        ExpectRgb(40, 40, 0xFFFFFF);
    };
    drawBoth();

    // GL names die with the old context, so the ones stored in the textures are stale until
    // ReCreate.
    gl.Recreate();
    ASSERT_TRUE(gl.IsValid());
    Prepare();
    // Popping at depth 0 raises GL_STACK_UNDERFLOW, which is the error left pending for ReCreate.
    g.matrixStackDepth = 0;
    g.PopMatrix();
    registry.ReCreate();
    EXPECT_EQ(registry.Get(0)->name, 0u) << "an empty slot stays empty";
    // Rebuilding a slot that holds nothing counts as success.
    EXPECT_EQ(registry.Get(0)->ReCreate(), 1);
    drawBoth();
    registry.Release();
}

}  // namespace
}  // namespace vyn::test
