/*
 * Encodes images as PNG through libpng and wraps them in two container formats. WritePng does the
 * encoding for both: WriteIcn puts a 4-byte head before the picture itself, while WriteIcp first
 * packs key, palette and indices into the colour channels of a carrier image and encodes that.
 */
#include "content/ImageWriter.h"

#include <png.h>

#include <csetjmp>
#include <stdexcept>

namespace content {
namespace {

// Starts at 2, so widths 0 and 1 also give 2; 100 gives 128 and 128 stays 128.
int PowerOfTwo(int n) {
    int p = 2;
    while (p < n) p *= 2;
    return p;
}

// libpng hands over the file in pieces, so each call appends to the Bytes registered in WritePng.
void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
    auto& out = *static_cast<Bytes*>(png_get_io_ptr(png));
    out.insert(out.end(), data, data + length);
}

// Given a null flush function, libpng may fall back to one that treats the io pointer as a FILE.
void FlushNothing(png_structp) {}

// Kept apart from the caller so that no object with a destructor lives across the setjmp.
bool WriteRows(png_structp png, png_infop info, const RgbaImage& image, uint8_t* row) {
    // An error inside libpng jumps back here with a non-zero value, and the caller turns the false
    // into an exception.
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
            // Most significant byte first: 0x11223344 becomes 11 22 33 44, the RGBA order PNG
            // expects.
            for (int c = 0; c < 4; ++c) row[x * 4 + c] = static_cast<uint8_t>(p >> (24 - 8 * c));
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

// Carrier pixels per row.
constexpr int kCarrierWidth = 64;

}  // namespace

RgbaImage RgbaImage::Filled(int width, int height, uint32_t colour) {
    return RgbaImage{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, colour)};
}

Bytes WritePng(const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
        throw std::invalid_argument("image size does not match its pixels");
    }
    Bytes out;
    std::vector<uint8_t> row(static_cast<size_t>(image.width) * 4);
    // With no error handlers given, libpng uses its default, which jumps to the setjmp in
    // WriteRows.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, AppendToBytes, FlushNothing);
    const bool written = WriteRows(png, info, image, row.data());
    // Runs before the throw so that both libpng structures are released on failure too.
    png_destroy_write_struct(&png, &info);
    if (!written) throw std::runtime_error("libpng could not write the image");
    return out;
}

Bytes WriteIcn(const RgbaImage& image, uint8_t flags) {
    ByteWriter out(ByteOrder::Little);
    out.Text("IN").Int8(0).Int8(flags).Append(WritePng(image));
    return out.bytes();
}

Bytes WriteIcp(const PalettedImage& image, uint8_t flags, CarrierOrder order) {
    const int texWidth = image.texWidth > 0 ? image.texWidth : PowerOfTwo(image.width);
    const int texHeight = image.texHeight > 0 ? image.texHeight : PowerOfTwo(image.height);
    // Texture sizes given by the caller need not be powers of two, but must cover the image.
    if (image.indices.size() != static_cast<size_t>(image.width) * image.height || texWidth < image.width ||
        texHeight < image.height) {
        throw std::invalid_argument("paletted image size does not match its indices");
    }
    // The stream: the key (stream bytes 0, 1, 2 name themselves), one spare byte, the palette, the indices.
    ByteWriter stream(ByteOrder::Big);
    stream.Int8(0).Int8(1).Int8(2).Int8(0);
    for (uint32_t colour : image.palette) stream.Int32(static_cast<int64_t>(colour));
    // Rows are copied one by one because the texture's stride can be wider than the image's.
    std::vector<uint8_t> texels(static_cast<size_t>(texWidth) * texHeight, 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            texels[static_cast<size_t>(y) * texWidth + x] = image.indices[static_cast<size_t>(y) * image.width + x];
        }
    }
    stream.Append(texels);
    const Bytes& bytes = stream.bytes();

    // Both divisions round up. A 16 x 16 texture gives 4 + 1024 + 256 = 1284 stream bytes, hence
    // 428 pixels and 7 rows of 64.
    const int pixels = static_cast<int>((bytes.size() + 2) / 3);
    const int rows = (pixels + kCarrierWidth - 1) / kCarrierWidth;
    RgbaImage carrier = RgbaImage::Filled(kCarrierWidth, rows, 0x000000FFu);
    for (int i = 0; i < pixels; ++i) {
        // Alpha stays 0xFF and carries no data.
        uint32_t word = 0xFFu;
        for (int component = 0; component < 3; ++component) {
            const size_t at = static_cast<size_t>(i) * 3 + component;
            const uint32_t value = at < bytes.size() ? bytes[at] : 0;
            // With order {2, 1, 0} the key bytes 0, 1, 2 make the first pixel 0x020100FF; with the
            // default it is 0x000102FF.
            word |= value << (24 - 8 * order[component]);
        }
        carrier.pixels[i] = word;
    }

    ByteWriter out(ByteOrder::Little);
    out.Text("ICP").Int8(flags).Int16(image.width).Int16(image.height).Int16(texWidth).Int16(texHeight);
    out.Append(WritePng(carrier));
    return out.bytes();
}

}  // namespace content
