#pragma once

#include <GLES/gl.h>

#include <cstdint>

#include "qelFramework/math/Color.h"
#include "qelFramework/memory/ByteArray.h"

class QelFileManager;
class QelTextureManager;

// One OpenGL ES texture with a CPU copy of its pixels, from which palette changes are uploaded and the texture is
// rebuilt after the host loses the GL context. RGBA or paletted (8-bit indices into 256 RGBA entries). GL thread only.
// Pixel copies are blocks of the texture memory list.

inline constexpr int kPaletteEntries = 256;
inline constexpr int kPaletteBytes = kPaletteEntries * 4;
// The paletted pixel copy: a head, the working palette, then the indices.
inline constexpr int kPalettedHeadBytes = 4;

class QelTexture {
public:
    enum TEXTURE_ENV_MODE : GLint { kEnvModulate = GL_MODULATE, kEnvBlend = GL_BLEND };
    enum INTERPOLATE_FILTER : GLint { kFilterLinear = GL_LINEAR, kFilterNearest = GL_NEAREST };
    enum WRAP_MODE : GLint { kWrapClamp = GL_CLAMP_TO_EDGE, kWrapRepeat = GL_REPEAT };
    enum Kind : int32_t { kRgba = 0, kPaletted = 2 };
    enum PaletteMode : int32_t { kPaletteOriginal = 0, kPaletteTinted = 1, kPaletteMono = 2 };

    // Life (Texture.cpp). Release nulls the owner; the registry's Get restores it.
    void Initialize();
    void Release();
    void InitReferenceWork();
    bool Gen();
    void Bind() const;
    bool CreateTexture();
    bool HasName() const { return name != 0; }

    // Creation, 1 or 0 (Texture.cpp). New textures store linear filters and clamp in both directions.
    int CreateTexture(int w, int h);
    int CreateFrameBufferTexture(int w, int h);
    // Takes over a block of w x h RGBA pixels (powers of two) and keeps no copy.
    int CreateTexture(char* pixels, int w, int h);
    int CreateTexture(const QelTexture* src);
    int LoadTextureFromPNGBuffer(const bytearray& data);
    int LoadTextureFromICPBuffer(const bytearray& data, bool keepPalette);
    int LoadTextureFromPNGFile(const char* fileName, QelFileManager* files);
    int LoadTextureFromICPFile(const char* fileName, QelFileManager* files, bool keepPalette);
    void SetFileName(const char* fileName);

    // Updates (Texture.cpp).
    void SetImage2D(const char* src, int dstX, int dstY, int w, int h, int srcX, int srcY, int srcWidth, int srcHeight);
    void SetTextureImageFromPNG(const bytearray& data, int x, int y);
    void Flush();
    // On the texture currently bound.
    void SetInterpolateFilter(INTERPOLATE_FILTER min, INTERPOLATE_FILTER mag);
    void SetDefaultInterpolateFilter();
    void SetInterpolateFilterDebug(INTERPOLATE_FILTER min, INTERPOLATE_FILTER mag);
    void SetWrapMode(WRAP_MODE s, WRAP_MODE t);
    // Rebuilds from the pixel copy after a context loss; 1 also when there is nothing to rebuild.
    int ReCreate();

    // Palette of paletted textures loaded with keepPalette; entries first .. end - 1, alpha untouched. The colour's
    // low byte is the strength 0 .. 255 (TexturePalette.cpp).
    void SetPaletteChange(ColorWord colour, int first, int end);
    void SetPaletteChangeForDst(ColorWord colour, int first, int end);
    void SetPaletteChangeMono(ColorWord colour, int first, int end);
    void ResetPaletteChange();
    void SetNowPaletteOriginal();
    void FlushPalette();

    GLuint name;
    GLuint renderbuffer;
    GLuint framebuffer;
    Kind kind;
    TEXTURE_ENV_MODE envMode;
    // Multiplied with the texture when drawn.
    color4f color;
    // The polygon colour in blend mode.
    color4f color2;
    int32_t width, height;
    // Powers of two (for ICP files as stored).
    int32_t texWidth, texHeight;
    bool paletteDirty;
    PaletteMode paletteMode;
    ColorWord paletteColor;
    // 1024 bytes, the reference tints are computed from.
    uint8_t* basePalette;
    uint8_t* pixels;
    char* fileName;
    // Slot number in the registry.
    int32_t index;
    int32_t referenceID;
    int32_t referenceCount;
    // Bit 0 of the image file's flag byte: the field switches such textures to nearest filtering.
    bool filterFlag;
    INTERPOLATE_FILTER minFilter, magFilter;
    QelTextureManager* owner;

private:
    void UploadPixels() const;
};
