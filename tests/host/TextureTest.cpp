/*
 * Checks loadTexture by encoding small images with libpng in memory and comparing the decoded
 * words exactly. Encode() writes a PngImage into a byte vector, LoadTexture() sends the bytes
 * through JNI as a Java array, and the answer is the width, the height and then one ARGB word per
 * pixel. Damaged or foreign input must give null instead, which the isNull flag tells apart from
 * an empty array.
 */
#include "host/HostEnv.h"
#include "tests/host/HostCalls.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstring>

namespace {

using namespace host::testing;

// The samples must fill all rows with the same number of bytes and no padding, since Encode()
// derives the row length from their total. palette and paletteAlpha may stay empty, and their
// chunks are then left out.
struct PngImage {
    int width;
    int height;
    int colourType;
    int bitDepth;
    std::vector<uint8_t> samples;  // rows from the top, as the colour type lays them out
    std::vector<png_color> palette = {};
    std::vector<uint8_t> paletteAlpha = {};
};

// libpng calls this for each piece of output; the pointer it hands back is the vector given to
// png_set_write_fn.
void Append(png_structp png, png_bytep data, png_size_t length) {
    auto& out = *static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out.insert(out.end(), data, data + length);
}

std::vector<uint8_t> Encode(const PngImage& image) {
    std::vector<uint8_t> file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, Append, nullptr);
    png_set_IHDR(png, info, image.width, image.height, image.bitDepth, image.colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Palette and transparency have to be set before png_write_info, which writes the chunks that
    // precede the image data.
    if (!image.palette.empty()) png_set_PLTE(png, info, image.palette.data(), static_cast<int>(image.palette.size()));
    if (!image.paletteAlpha.empty())
        png_set_tRNS(png, info, image.paletteAlpha.data(), static_cast<int>(image.paletteAlpha.size()), nullptr);
    // A decoder that applied this gamma would shift the colours, and the exact comparison would
    // fail.
    png_set_gAMA(png, info, 0.8);  // must be ignored
    png_write_info(png, info);
    // For the 3 x 2 RGBA case this is 24 / 2 = 12 bytes a row.
    const std::size_t rowBytes = image.samples.size() / image.height;
    for (int y = 0; y < image.height; ++y) png_write_row(png, image.samples.data() + y * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

std::vector<int32_t> LoadTexture(host::HostEnv& host, const std::vector<uint8_t>& file, bool* isNull) {
    JNIEnv* env = host.Env();
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(file.size()));
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(file.size()), reinterpret_cast<const jbyte*>(file.data()));
    std::vector<int32_t> answer = CallInts(env, "loadTexture", "([B)[I", isNull, bytes);
    env->DeleteLocalRef(bytes);
    return answer;
}

// Lets the expected pixels be written as 0xAARRGGBB. Those with a high alpha do not fit a signed
// int, so they are taken as unsigned and converted with their bits kept.
std::vector<int32_t> Argb(std::initializer_list<uint32_t> pixels) {
    std::vector<int32_t> words;
    for (const uint32_t pixel : pixels) words.push_back(static_cast<int32_t>(pixel));
    return words;
}

// Colours must not be multiplied by alpha: red 255 with alpha 128 stays 0x80FF0000, and green with
// alpha 0 keeps its 0xFF. Images without alpha get 0xFF. In the palette case the one alpha entry,
// 7, belongs to colour 0, so colour 1 is opaque. Grey 77 is 0x4D in all three channels.
TEST(Textures, PngDecodesToExactArgbRowsFromTheTop) {
    const struct {
        const char* name;
        PngImage image;
        std::vector<int32_t> expected;
    } cases[] = {
        {"rgba",
         {3, 2, PNG_COLOR_TYPE_RGB_ALPHA, 8, {255, 0,  0,  128, 0, 255, 0, 0, 0,   0,   255, 1,  //
                                              10,  20, 30, 255, 1, 2,   3, 2, 200, 100, 50,  254}},
         Argb({0x80FF0000, 0x0000FF00, 0x010000FF, 0xFF0A141E, 0x02010203, 0xFEC86432})},
        {"rgb carrier of a key pixel",
         {2, 1, PNG_COLOR_TYPE_RGB, 8, {0, 1, 2, 9, 8, 7}},
         Argb({0xFF000102, 0xFF090807})},
        {"palette with transparency",
         {2, 2, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 1, 0}, {{10, 20, 30}, {40, 50, 60}}, {7}},
         Argb({0x070A141E, 0xFF28323C, 0xFF28323C, 0x070A141E})},
        {"grey and alpha", {1, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {77, 3, 200, 255}}, Argb({0x034D4D4D, 0xFFC8C8C8})},
    };
    host::HostEnv host;
    for (const auto& c : cases) {
        // Starts as true, so the assertion passes only if the call has set it to false.
        bool isNull = true;
        const std::vector<int32_t> answer = LoadTexture(host, Encode(c.image), &isNull);
        ASSERT_FALSE(isNull) << c.name;
        // Two words of size come before the pixels. The lines below index into the answer, so a
        // wrong length stops the test here.
        ASSERT_EQ(answer.size(), 2 + c.expected.size()) << c.name;
        EXPECT_EQ(answer[0], c.image.width) << c.name;
        EXPECT_EQ(answer[1], c.image.height) << c.name;
        EXPECT_EQ(std::vector<int32_t>(answer.begin() + 2, answer.end()), c.expected) << c.name;
    }
    EXPECT_TRUE(host.Violations().empty()) << host.Violations().front();
}

TEST(Textures, ABadFileGivesNull) {
    host::HostEnv host;
    std::vector<uint8_t> truncated = Encode({2, 1, PNG_COLOR_TYPE_RGB, 8, {0, 1, 2, 9, 8, 7}});
    // The closing IEND chunk takes 12 bytes, so cutting 20 also removes the last 8 of the image
    // data chunk, including its 4-byte checksum.
    truncated.resize(truncated.size() - 20);
    std::vector<uint8_t> corrupt = Encode({2, 1, PNG_COLOR_TYPE_RGB, 8, {0, 1, 2, 9, 8, 7}});
    const auto idat = std::search(corrupt.begin(), corrupt.end(), std::begin("IDAT"), std::end("IDAT") - 1);
    ASSERT_NE(idat, corrupt.end());
    // Bytes 0 .. 3 are the letters of the chunk type, so this inverts the third byte of the data.
    idat[6] ^= 0xFF;  // inside the image data: its checksum fails
    const std::vector<uint8_t> notPng = {'I', 'C', 'N', 1, 2, 3, 4, 5, 6, 7};
    for (const std::vector<uint8_t>& file : {truncated, corrupt, notPng, std::vector<uint8_t>{}}) {
        // Starts as false, the opposite of what is expected, so a true below must come from the
        // call.
        bool isNull = false;
        EXPECT_TRUE(LoadTexture(host, file, &isNull).empty());
        EXPECT_TRUE(isNull) << file.size();
    }
}

}  // namespace
