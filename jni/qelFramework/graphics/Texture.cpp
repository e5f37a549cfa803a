/*
 * Creates GL textures from blank memory, raw pixels or image files, and keeps the uploaded block
 * in pixels so that it can be edited, uploaded again or used for a rebuild. The creation paths go
 * through Release first, which resets the fields, so sizes, kind, flags and file name are set only
 * after it. Filters, wrap modes and uploads act on the bound texture, hence the Bind before them.
 * A block belongs to the texture from the moment it is stored in pixels; until then the loader
 * that got it must free it on failure.
 */
#include "qelFramework/graphics/Texture.h"

#include <EGL/egl.h>
#include <GLES/gl.h>
#include <GLES/glext.h>

#include <cstring>
#include <string_view>

#include "qelFramework/graphics/ImageDecode.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/io/FileManager.h"
#include "qelFramework/math/QelMath.h"
#include "qelFramework/memory/MemoryList.h"

// Texture life, creation from pixels and image files, updates of the pixel copy, and the rebuild after a context loss.

namespace {

// Fetched from EGL: not every ES 1.1 library exports the OES framebuffer functions.
void DeleteFramebuffer(GLuint name) {
    // The address is looked up once, at the first call, and kept for later ones.
    static const auto deleteFramebuffers =
        reinterpret_cast<PFNGLDELETEFRAMEBUFFERSOESPROC>(eglGetProcAddress("glDeleteFramebuffersOES"));
    if (deleteFramebuffers != nullptr) deleteFramebuffers(1, &name);
}

void DeleteRenderbuffer(GLuint name) {
    static const auto deleteRenderbuffers =
        reinterpret_cast<PFNGLDELETERENDERBUFFERSOESPROC>(eglGetProcAddress("glDeleteRenderbuffersOES"));
    if (deleteRenderbuffers != nullptr) deleteRenderbuffers(1, &name);
}

uint8_t* AllocTextureMemory(int64_t size) {
    // The size comes in as 64 bits so that the product cannot wrap before this test: 32768 x 32768
    // x 4 is 4294967296 and is refused.
    if (size <= 0 || size > INT32_MAX) return nullptr;
    const ScopedMemoryList list(kMemoryTextures);
    return static_cast<uint8_t*>(_MALLOC(static_cast<int>(size)));
}

// Bytes GL takes from a paletted pixel copy (behind its head): the palette and the indices.
int PalettedUploadBytes(int texWidth, int texHeight) {
    // For 64 x 32 texels: 2048 index bytes + 1024 palette bytes = 3072.
    return texWidth * texHeight + kPaletteBytes;
}

void UploadRgba(int texWidth, int texHeight, const void* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texWidth, texHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

bool StartsWith(const bytearray& data, std::string_view magic) {
    const auto length = static_cast<int>(magic.size());
    return data.data != nullptr && data.length >= length && std::memcmp(data.data, magic.data(), magic.size()) == 0;
}

bytearray ReadImageFile(const char* fileName, QelFileManager* files) {
    if (fileName == nullptr) return bytearray{};
    return files != nullptr ? files->LoadFile(fileName) : loadFile(fileName);
}

IcpHeader ReadIcpHeader(ByteView file) {
    // The sizes are read as signed 16-bit values, so a stored size above 32767 turns negative and
    // fails the caller's test for positive sizes. The caller also checks the length before this
    // reads.
    return IcpHeader{file.U8(3), file.S16Le(4), file.S16Le(6), file.S16Le(8), file.S16Le(10)};
}

// Bounds the draining loop in ReCreate, as glGetError may keep reporting errors when no context is
// current.
constexpr int kGlErrorDrainLimit = 64;

}  // namespace

// Overwrites the fields without freeing anything, so on a live texture it may only run after the
// blocks and GL names are gone, as in Release. The slot index, the reference fields and the stored
// filters are left alone.
void QelTexture::Initialize() {
    name = 0;
    renderbuffer = 0;
    framebuffer = 0;
    kind = kRgba;
    envMode = kEnvModulate;
    color = {1.0f, 1.0f, 1.0f, 1.0f};
    color2 = {0.0f, 0.0f, 0.0f, 1.0f};
    width = height = texWidth = texHeight = 0;
    paletteDirty = false;
    paletteMode = kPaletteOriginal;
    paletteColor = 0;
    basePalette = nullptr;
    pixels = nullptr;
    fileName = nullptr;
    filterFlag = false;
    owner = nullptr;
}

// Needs the GL context that owns the names. The slot index and the reference count survive; the
// registry clears the count separately with InitReferenceWork.
void QelTexture::Release() {
    if (framebuffer != 0) DeleteFramebuffer(framebuffer);
    if (renderbuffer != 0) DeleteRenderbuffer(renderbuffer);
    if (name != 0) glDeleteTextures(1, &name);
    _FREE(basePalette);
    _FREE(pixels);
    _FREE(fileName);
    Initialize();
}

void QelTexture::InitReferenceWork() {
    referenceID = 0;
    referenceCount = 0;
}

bool QelTexture::Gen() {
    glGenTextures(1, &name);
    return name != 0;
}

void QelTexture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, name);
}

bool QelTexture::CreateTexture() {
    Release();
    return Gen();
}

// Uploads the pixel copy to the bound texture in the layout of its kind.
void QelTexture::UploadPixels() const {
    if (kind < kPaletted) {
        UploadRgba(texWidth, texHeight, pixels);
    } else if (kind == kPaletted) {
        // The working palette travels with the indices, so a change of one palette entry means
        // uploading the whole block.
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_PALETTE8_RGBA8_OES, texWidth, texHeight, 0,
                               PalettedUploadBytes(texWidth, texHeight), pixels + kPalettedHeadBytes);
    }
}

int QelTexture::CreateTexture(int w, int h) {
    // A bad size returns before the Release in CreateTexture, so the old texture survives it;
    // later failures leave the texture empty.
    if (w <= 0 || h <= 0 || !CreateTexture()) return 0;
    const int tw = calcUpper2Pow(w), th = calcUpper2Pow(h);
    // An image of 100 x 50 gets a 128 x 64 block of 32768 bytes; width and height keep 100 and 50.
    pixels = AllocTextureMemory(static_cast<int64_t>(tw) * th * 4);
    if (pixels == nullptr) {
        Release();
        return 0;
    }
    width = w;
    height = h;
    texWidth = tw;
    texHeight = th;
    Bind();
    SetInterpolateFilter(kFilterLinear, kFilterLinear);
    SetWrapMode(kWrapClamp, kWrapClamp);
    UploadPixels();
    return 1;
}

int QelTexture::CreateFrameBufferTexture(int w, int h) {
    return CreateTexture(w, h);
}

// The block is uploaded but not stored: pixels stays null until the caller sets it, and without it
// ReCreate, Flush and SetImage2D have nothing to work on. The source must not be this texture's
// own copy, which Release frees first.
int QelTexture::CreateTexture(char* source, int w, int h) {
    if (!CreateTexture()) return 0;
    width = texWidth = w;
    height = texHeight = h;
    Bind();
    SetInterpolateFilter(kFilterLinear, kFilterLinear);
    SetWrapMode(kWrapClamp, kWrapClamp);
    UploadRgba(w, h, source);
    return 1;
}

int QelTexture::CreateTexture(const QelTexture* src) {
    // Copying onto itself is refused because the Release on the way would free the source pixels.
    if (src == nullptr || src == this || !src->HasName() || src->pixels == nullptr || src->kind >= kPaletted) return 0;
    const int64_t size = static_cast<int64_t>(src->texWidth) * src->texHeight * 4;
    // The copy is made before this texture is released, so a failed allocation leaves it
    // unchanged.
    uint8_t* copy = AllocTextureMemory(size);
    if (copy == nullptr) return 0;
    std::memcpy(copy, src->pixels, static_cast<size_t>(size));
    if (CreateTexture(reinterpret_cast<char*>(copy), src->texWidth, src->texHeight) == 0) {
        _FREE(copy);
        return 0;
    }
    pixels = copy;
    // The upload set both sizes to the power-of-two size; the image size of the source is put back
    // here.
    width = src->width;
    height = src->height;
    return 1;
}

int QelTexture::LoadTextureFromPNGBuffer(const bytearray& data) {
    Release();
    int w = 0, h = 0, tw = 0, th = 0;
    uint8_t* block = LoadImageBuffer(data, w, h, tw, th);
    if (block == nullptr) return 0;
    if (CreateTexture(reinterpret_cast<char*>(block), tw, th) == 0) {
        _FREE(block);
        return 0;
    }
    // Ownership passes to the texture here; on the failure path above the block had to be freed by
    // hand.
    pixels = block;
    width = w;
    height = h;
    return 1;
}

int QelTexture::LoadTextureFromICPBuffer(const bytearray& data, bool keepPalette) {
    Release();
    if (StartsWith(data, "IN") && data.length >= kIcnHeaderSize) {
        const bytearray body{data.data + kIcnHeaderSize, data.length - kIcnHeaderSize, 0};
        if (LoadTextureFromPNGBuffer(body) == 0) return 0;
        // Set after the inner load, whose Release clears the flag.
        filterFlag = (data.data[3] & kImageFilterFlag) != 0;
        return 1;
    }
    if (!StartsWith(data, "ICP") || data.length < kIcpHeaderSize) return 0;
    const IcpHeader head = ReadIcpHeader(data.View());
    const int w = head.width, h = head.height, tw = head.texWidth, th = head.texHeight;
    if (w <= 0 || h <= 0 || tw <= 0 || th <= 0) return 0;
    const bytearray body{data.data + kIcpHeaderSize, data.length - kIcpHeaderSize, 0};
    int length = 0;
    uint8_t* block = LoadICPDataBuffer(body, length);
    if (block == nullptr) return 0;
    // GL reads the palette and every index from the block.
    if (kPalettedHeadBytes + static_cast<int64_t>(PalettedUploadBytes(tw, th)) > length || !Gen()) {
        // A 64 x 64 image needs a block of at least 4 + 1024 + 4096 = 5124 bytes. The GL name is
        // generated only when the length is enough.
        _FREE(block);
        Release();
        return 0;
    }
    pixels = block;
    // Must be set before UploadPixels, which would otherwise treat the block as RGBA and read four
    // bytes per texel.
    kind = kPaletted;
    width = w;
    height = h;
    texWidth = tw;
    texHeight = th;
    filterFlag = (head.flags & kImageFilterFlag) != 0;
    Bind();
    SetInterpolateFilter(kFilterLinear, kFilterLinear);
    SetWrapMode(kWrapClamp, kWrapClamp);
    UploadPixels();
    if (keepPalette) {
        basePalette = AllocTextureMemory(kPaletteBytes);
        // Without memory for the base palette the load still succeeds, but the palette changes
        // then do nothing.
        if (basePalette != nullptr) std::memcpy(basePalette, pixels + kPalettedHeadBytes, kPaletteBytes);
        paletteDirty = false;
        paletteMode = kPaletteOriginal;
        paletteColor = 0;
    }
    return 1;
}

int QelTexture::LoadTextureFromPNGFile(const char* path, QelFileManager* files) {
    bytearray bytes = ReadImageFile(path, files);
    int result = 0;
    // The first bytes decide the format, not the file name. A file that matches neither test
    // reaches no loader, so the old texture stays.
    if (StartsWith(bytes, std::string_view(reinterpret_cast<const char*>(kPngMagic), sizeof(kPngMagic)))) {
        result = LoadTextureFromPNGBuffer(bytes);
    } else if (StartsWith(bytes, "I")) {
        result = LoadTextureFromICPBuffer(bytes, false);
    }
    // The name is stored after the load because the loader's Release frees the previous one.
    if (result != 0) SetFileName(path);
    bytes.free();
    return result;
}

int QelTexture::LoadTextureFromICPFile(const char* path, QelFileManager* files, bool keepPalette) {
    bytearray bytes = ReadImageFile(path, files);
    // An empty file returns before the loader, so the existing texture is kept.
    if (bytes.empty()) {
        bytes.free();
        return 0;
    }
    const int result = LoadTextureFromICPBuffer(bytes, keepPalette);
    SetFileName(path);
    bytes.free();
    return result;
}

void QelTexture::SetFileName(const char* path) {
    // The path must not point at the stored name, which is freed before the copy is made.
    _FREE(fileName);
    fileName = nullptr;
    if (path == nullptr) return;
    const ScopedMemoryList list(kMemoryTextures);
    fileName = _STRDUP(path);
}

// Only RGBA copies take pixel rectangles; rows of the source are srcWidth texels long.
void QelTexture::SetImage2D(const char* src, int dstX, int dstY, int w, int h, int srcX, int srcY, int srcWidth,
                            int srcHeight) {
    if (!HasName() || pixels == nullptr || src == nullptr || kind >= kPaletted) return;
    if (dstX < 0 || dstY < 0 || srcX < 0 || srcY < 0) return;
    // Clips to the image size, not the padded texture size: 64 columns placed at x = 100 of a 128
    // wide image leave min(164, 128) - 100 = 28. A position past the edge gives zero or less and
    // copies nothing.
    const int columns = MATH_MIN(dstX + MATH_MIN(w, srcWidth), width) - dstX;
    const int rows = MATH_MIN(dstY + MATH_MIN(h, srcHeight), height) - dstY;
    for (int row = 0; row < rows; ++row) {
        const char* from = src + (static_cast<int64_t>(srcY + row) * srcWidth + srcX) * 4;
        // Destination rows are texWidth texels apart: row 2, column 3 of a 128 wide texture starts
        // at byte (2 * 128 + 3) * 4 = 1036.
        uint8_t* to = pixels + (static_cast<int64_t>(dstY + row) * texWidth + dstX) * 4;
        if (columns > 0) std::memcpy(to, from, static_cast<size_t>(columns) * 4);
    }
    Bind();
    UploadPixels();
}

void QelTexture::SetTextureImageFromPNG(const bytearray& data, int x, int y) {
    if (!HasName()) return;
    int w = 0, h = 0, tw = 0, th = 0;
    uint8_t* block = LoadImageBuffer(data, w, h, tw, th);
    if (block == nullptr) return;
    // Rows of the decoded block are tw texels long, so the padded size is the source size, while w
    // and h limit the copy to the image.
    SetImage2D(reinterpret_cast<const char*>(block), x, y, w, h, 0, 0, tw, th);
    _FREE(block);
}

void QelTexture::Flush() {
    // Paletted textures are sent by FlushPalette instead.
    if (!HasName() || pixels == nullptr || kind >= kPaletted) return;
    Bind();
    UploadRgba(texWidth, texHeight, pixels);
}

void QelTexture::SetInterpolateFilter(INTERPOLATE_FILTER min, INTERPOLATE_FILTER mag) {
    minFilter = min;
    magFilter = mag;
    // Both filters are stored first, so that ReCreate and FlushPalette can apply them again.
    SetDefaultInterpolateFilter();
}

void QelTexture::SetDefaultInterpolateFilter() {
    SetInterpolateFilterDebug(minFilter, magFilter);
}

// Changes the bound texture without storing the filters; the next SetDefaultInterpolateFilter
// undoes it.
void QelTexture::SetInterpolateFilterDebug(INTERPOLATE_FILTER min, INTERPOLATE_FILTER mag) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
}

void QelTexture::SetWrapMode(WRAP_MODE s, WRAP_MODE t) {
    // The modes are not stored. ReCreate and a palette upload set clamp again, so repeat has to be
    // set anew after them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, s);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, t);
}

// The old name is left alone: after a context loss it may belong to another texture. Errors raised before the
// rebuild are drained first, so that they do not count against it.
int QelTexture::ReCreate() {
    if (name == 0 || pixels == nullptr) return 1;
    for (int i = 0; i < kGlErrorDrainLimit && glGetError() != GL_NO_ERROR; ++i) {
    }
    GLuint fresh = 0;
    glGenTextures(1, &fresh);
    if (glGetError() != GL_NO_ERROR || fresh == 0) return 0;
    glBindTexture(GL_TEXTURE_2D, fresh);
    SetDefaultInterpolateFilter();
    if (glGetError() != GL_NO_ERROR) return 0;
    SetWrapMode(kWrapClamp, kWrapClamp);
    if (glGetError() != GL_NO_ERROR) return 0;
    // The copy holds the working palette, so a tint survives the rebuild.
    UploadPixels();
    if (glGetError() != GL_NO_ERROR) return 0;
    if (glIsTexture(fresh) == GL_FALSE) return 0;
    // Taken over only after every step succeeded; the early returns above keep the old name.
    name = fresh;
    // Binds through name, so it must follow the assignment; it uploads only if a palette change is
    // still pending.
    FlushPalette();
    return 1;
}
