/*
 * Decodes a PNG held in memory into 0xAARRGGBB pixels with libpng. DecodePng checks the signature,
 * creates the libpng structs and owns the buffers; ReadPixels sets the jump target, has ReadHeader
 * normalise the format, checks the size and reads the rows. A libpng error, including a short read
 * in ReadFromMemory, jumps back into ReadPixels, which returns false so that DecodePng can free
 * the structs and return nothing.
 */
#include "host/PngDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace host {
namespace {

struct Reader {
    std::span<const uint8_t> file;
    std::size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    Reader& reader = *static_cast<Reader*>(png_get_io_ptr(png));
    // `at` does not pass the end, so the subtraction cannot wrap. png_error does not return, which
    // keeps the copy below within the file.
    if (length > reader.file.size() - reader.at) png_error(png, "file ends early");
    std::memcpy(out, reader.file.data() + reader.at, length);
    reader.at += length;
}

void IgnoreWarning(png_structp, png_const_charp) {}
// A bad file is an ordinary answer (null), not worth a line on the console.
void QuietError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

// Sets libpng up to hand out 8-bit RGBA rows; gives the image size. Kept apart from the row reading so that no object
// with a destructor lives across the setjmp.
bool ReadHeader(png_structp png, png_infop info, png_uint_32& width, png_uint_32& height) {
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    const int depth = png_get_bit_depth(png, info);
    const int colour = png_get_color_type(png, info);
    // These requests only register conversions; png_read_update_info applies them to the row
    // layout, so they must come before it.
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Adds an opaque alpha byte after RGB; rows that already carry alpha keep their own.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Confirms four bytes per pixel, the row size ReadPixels allocates for.
    return png_get_rowbytes(png, info) == width * 4;
}

// The vectors belong to the caller, so a jump out of libpng skips no destructor in this frame.
bool ReadPixels(png_structp png, png_infop info, std::vector<uint8_t>& rgba, std::vector<png_bytep>& rows,
                png_uint_32& width, png_uint_32& height) {
    if (setjmp(png_jmpbuf(png))) return false;
    if (!ReadHeader(png, info, width, height)) return false;
    // Both sides and the area are limited before allocating: 16384 by 1024 is exactly
    // kMaxPngPixels and passes, 16384 by 1025 does not.
    if (width == 0 || height == 0 || width > kMaxPngSide || height > kMaxPngSide ||
        uint64_t{width} * height > kMaxPngPixels)
        return false;
    rgba.resize(std::size_t{width} * height * 4);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = rgba.data() + std::size_t{y} * width * 4;
    png_read_image(png, rows.data());
    // Reads on to the end of the file, so damage after the pixel data also rejects the image.
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

std::optional<ArgbImage> DecodePng(std::span<const uint8_t> file) {
    if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, IgnoreWarning);
    if (png == nullptr) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
    // Starts at byte 0, since the signature check above consumed nothing and libpng reads the
    // signature itself.
    Reader reader{file};
    png_set_read_fn(png, &reader, ReadFromMemory);

    std::vector<uint8_t> rgba;
    std::vector<png_bytep> rows;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    const bool read = ReadPixels(png, info, rgba, rows, width, height);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) return std::nullopt;

    ArgbImage image{static_cast<int>(width), static_cast<int>(height), {}};
    image.pixels.resize(std::size_t{width} * height);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const uint8_t* p = &rgba[i * 4];
        // The bytes lie in the order R, G, B, A: 11 22 33 FF becomes 0xFF112233.
        image.pixels[i] = uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
    }
    return image;
}

}  // namespace host
