/*
 * Caches characters drawn by the Java host as cells of one GL texture, keyed by character and
 * size. CheckStringGlyphEnable looks up a string's characters and reserves the missing ones; Sync
 * turns reservations into glyphs through CreateUniCharGlyph, which asks the host for pixels and
 * metrics and uploads the cell. Create must have built the glyph table and texture before that.
 * Glyphs sit either in the free list or in a use list ordered by last use. Suspend stops uploads
 * while the GL context may be changing, and Resume empties the cache and rebuilds the texture.
 */
#include "qelFramework/graphics/Font.h"

#include <jni.h>

#include <cmath>
#include <cstring>

#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/math/QelMath.h"

// The glyph cache of the host-rasterised font: the texture of 209 cells, the use and free lists, the characters
// reserved while measuring, and the host's drawFont that rasterises them.

namespace {

constexpr const char* kDrawFontMethod = "drawFont";
// Takes a string, an int, a float and an int and returns an int array; the args array in
// RasteriseOnHost must keep this order and these types.
constexpr const char* kDrawFontSignature = "(Ljava/lang/String;IFI)[I";
// Resume asks GL this often for a texture name before the font goes without one.
constexpr int kTextureNameAttempts = 16;

// Glyph metrics from drawFont; the pixels follow them in the same array.
struct HostGlyph {
    int32_t words[kGlyphPixels];
    // Tells a real answer whose metrics are all 0 from no answer at all.
    bool hasWords;
};

// Appends the code point as Java's modified UTF-8: characters above U+FFFF as two encoded surrogates.
int PutModifiedUtf8(uint32_t cp, char* out) {
    auto put3 = [out](uint32_t unit, int at) {
        out[at] = static_cast<char>(0xE0 | (unit >> 12));
        out[at + 1] = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
        out[at + 2] = static_cast<char>(0x80 | (unit & 0x3F));
    };
    // Two bytes for U+0000, because a plain zero byte would end the C string early.
    if (cp == 0) {
        out[0] = static_cast<char>(0xC0);
        out[1] = static_cast<char>(0x80);
        return 2;
    }
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        put3(cp, 0);
        return 3;
    }
    // U+1F600 gives v = 0xF600, split into the surrogates D83D and DE00 and written as ED A0 BD ED
    // B8 80.
    const uint32_t v = cp - 0x10000;
    put3(0xD800 | (v >> 10), 0);
    put3(0xDC00 | (v & 0x3FF), 3);
    return 6;
}

// Decodes one UTF-8 sequence at s (n bytes left); 0 bytes taken when it is not a well-formed sequence.
int DecodeUtf8(const unsigned char* s, int n, uint32_t& cp) {
    const unsigned char b = s[0];
    int length = 0;
    uint32_t min = 0;
    if (b < 0x80) {
        cp = b;
        // C0 and C1 are left out of the next range because they could only begin overlong forms of
        // characters below 0x80.
        return 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
        length = 2, cp = b & 0x1F, min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3, cp = b & 0x0F, min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4, cp = b & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which would otherwise read past the n bytes given.
    if (length > n) return 0;
    for (int i = 1; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    // Rejects what the lead byte alone cannot: overlong forms such as E0 80 80, which decodes to 0
    // and is below 0x800, surrogates, and values above U+10FFFF.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

// JNI strings take modified UTF-8; bytes of the text that are no UTF-8 are sent as U+FFFD.
void ToModifiedUtf8(const char* text, int n, char* out) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    int at = 0;
    for (int i = 0; i < n;) {
        uint32_t cp = 0;
        const int taken = DecodeUtf8(s + i, n - i, cp);
        at += PutModifiedUtf8(taken > 0 ? cp : 0xFFFDu, out + at);
        // A bad byte advances by just one, so decoding picks up again at the next valid lead byte.
        i += taken > 0 ? taken : 1;
    }
    out[at] = '\0';
}

jmethodID DrawFontMethod(JNIEnv* env, jclass activity) {
    // Method IDs stay valid while the class is loaded, so one lookup serves the process.
    static jmethodID method = nullptr;
    if (method == nullptr) {
        method = env->GetStaticMethodID(activity, kDrawFontMethod, kDrawFontSignature);
        // A failed lookup leaves a Java exception pending, and it must be cleared before most
        // other JNI calls. The method stays null, so the next glyph tries again.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            method = nullptr;
        }
    }
    return method;
}

// Asks the host for one character; the cell's coverage goes to work as white pixels. An answer that is missing or
// short leaves the glyph blank and hasWords false.
HostGlyph RasteriseOnHost(const char* character, int characterBytes, int cell, float pixelSize, uint8_t* work) {
    HostGlyph glyph{};
    JNIEnv* env = g_JNIEnv;
    jclass activity = g_JNIActivity;
    if (env == nullptr || activity == nullptr) return glyph;
    const jmethodID method = DrawFontMethod(env, activity);
    if (method == nullptr) return glyph;

    // Three output bytes per input byte is the worst case, when a lone bad byte becomes U+FFFD;
    // four-byte characters grow only to six. The extra byte holds the terminator.
    char modified[kGlyphReservationBytes * 3 + 1];
    ToModifiedUtf8(character, characterBytes, modified);
    jstring string = env->NewStringUTF(modified);
    if (string == nullptr) {
        env->ExceptionClear();
        return glyph;
    }
    jvalue args[4];
    args[0].l = string;
    args[1].i = cell;
    args[2].f = pixelSize;
    args[3].i = 0;
    auto answer = static_cast<jintArray>(env->CallStaticObjectMethodA(activity, method, args));
    // Local references are otherwise freed only on return to Java, and one Sync may rasterise many
    // characters, so each is deleted here.
    env->DeleteLocalRef(string);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        if (answer != nullptr) env->DeleteLocalRef(answer);
        return glyph;
    }
    if (answer == nullptr) return glyph;

    // Held in 64 bits so that squaring the cell size cannot overflow.
    const int64_t length = env->GetArrayLength(answer);
    const int64_t pixelCount = static_cast<int64_t>(cell) * cell;
    if (length >= kGlyphPixels) {
        jint* elements = env->GetIntArrayElements(answer, nullptr);
        if (elements != nullptr) {
            for (int i = 0; i < kGlyphPixels; ++i) glyph.words[i] = elements[i];
            glyph.hasWords = true;
            // A second length test: an answer with metrics but too few pixels still yields its
            // metrics, and work stays as the caller cleared it. A cell of 37 needs 1369 pixels
            // after the metrics.
            if (work != nullptr && length >= kGlyphPixels + pixelCount) {
                for (int64_t i = 0; i < pixelCount; ++i) {
                    const auto pixel = static_cast<uint32_t>(elements[kGlyphPixels + i]);
                    uint8_t* out = work + i * 4;
                    out[0] = out[1] = out[2] = 255;
                    // Only the top byte of the host's pixel is used: 0x80123456 becomes white with
                    // alpha 128.
                    out[3] = static_cast<uint8_t>(pixel >> 24);
                }
            }
            // The elements were only read, so JNI_ABORT frees any copy without writing it back.
            env->ReleaseIntArrayElements(answer, elements, JNI_ABORT);
        }
    }
    env->DeleteLocalRef(answer);
    return glyph;
}

// The size the host rasterises at: Thai at nine tenths of the view size, so that stacked marks stay in the cell.
float HostPixelSize(float viewSize, int language) {
    return language == kLanguageThai ? viewSize * 9.0f / 10.0f : viewSize;
}

int32_t ClampToInt(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// The glyph must be in the use list: a null prev is taken to mean that it is the head, and a null
// next that it is the tail.
void UnlinkFromUse(QelGlyph*& head, QelGlyph*& tail, QelGlyph* glyph) {
    if (glyph->prev != nullptr) {
        glyph->prev->next = glyph->next;
    } else {
        head = glyph->next;
    }
    if (glyph->next != nullptr) {
        glyph->next->prev = glyph->prev;
    } else {
        tail = glyph->prev;
    }
    glyph->prev = glyph->next = nullptr;
}

// The glyph must already be out of any list, since its old links are overwritten without mending
// its neighbours.
void PushUseHead(QelGlyph*& head, QelGlyph*& tail, QelGlyph* glyph) {
    glyph->prev = nullptr;
    glyph->next = head;
    if (head != nullptr) head->prev = glyph;
    head = glyph;
    if (tail == nullptr) tail = glyph;
}

void SetUpGlyphTexture(QelTexture& texture, const uint8_t* image, int width, int height) {
    texture.Bind();
    texture.SetInterpolateFilter(QelTexture::kFilterNearest, QelTexture::kFilterNearest);
    texture.SetWrapMode(QelTexture::kWrapClamp, QelTexture::kWrapClamp);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image);
}

}  // namespace

QelFont::QelFont() : size(0.0f) {
    Init();
}

QelFont::QelFont(int baseSizeValue) : size(0.0f) {
    Init();
    Create(baseSizeValue);
}

QelFont::~QelFont() {
    Release();
}

// Overwrites the pointers without freeing anything, so it may run only on a new object or after
// Release has deleted the arrays.
void QelFont::Init() {
    baseSize = 0.0f;
    lineHeight = 0;
    cellSize = 0.0f;
    viewSize = 0.0f;
    columns = 0;
    texWidth = texHeight = 0;
    scale = 1.0f;
    glyphCount = kGlyphCount;
    texture.Initialize();
    language = 0;
    glyphs = nullptr;
    useHead = useTail = freeHead = nullptr;
    glyphWork = nullptr;
    textureImage = nullptr;
    renderer = nullptr;
    viewScale = 1.0f;
    shadow = false;
    std::memset(reservations, 0, sizeof(reservations));
    std::memset(reservationSizes, 0, sizeof(reservationSizes));
    reservationCount = 0;
    pending = false;
    suspended = false;
}

void QelFont::Create(int baseSizeValue) {
    delete[] glyphs;
    delete[] glyphWork;
    delete[] textureImage;
    glyphs = nullptr;
    // Written as a negated test so that NaN is replaced as well as zero and negative values.
    if (!(viewScale > 0.0f)) viewScale = 1.0f;

    baseSize = static_cast<float>(baseSizeValue);
    const int pixels = static_cast<int>(baseSize * viewScale);
    scale = 1.0f;
    // One texel more than the glyph size: base size 24 at view scale 1.5 gives 36 pixels and a
    // cell of 37.
    cellSize = std::ceil(static_cast<float>(pixels)) + 1.0f;
    SetSize(baseSize, true);
    glyphCount = kGlyphCount;

    texWidth = calcUpper2Pow(static_cast<int>(cellSize * 15.0f));
    columns = static_cast<int>(static_cast<float>(texWidth) / cellSize);
    // Rounds up so that a partly filled last row counts. With texWidth 1024 and cells of 37, 27
    // columns fit and 209 glyphs need 8 rows, 296 texels before the height is rounded.
    const int rows = (kGlyphCount + columns - 1) / columns;
    texHeight = calcUpper2Pow(static_cast<int>(static_cast<float>(rows) * cellSize));

    useHead = useTail = freeHead = nullptr;
    glyphs = new QelGlyph[kGlyphCount]();
    InitGlyphData();

    const int cell = static_cast<int>(std::ceil(cellSize));
    glyphWork = new uint8_t[static_cast<size_t>(cell) * cell * 4]();
    // Zero-filled, hence fully transparent. Glyphs are uploaded straight to GL and never copied
    // into it, so it stays blank for Resume to use again.
    textureImage = new uint8_t[static_cast<size_t>(texWidth) * texHeight * 4]();

    // Without a texture the font still works for measuring: glyphs get their metrics and
    // CreateUniCharGlyph skips the upload.
    if (texture.CreateTexture()) {
        texture.width = texture.texWidth = texWidth;
        texture.height = texture.texHeight = texHeight;
        SetUpGlyphTexture(texture, textureImage, texWidth, texHeight);
    }
}

void QelFont::Release() {
    // The renderer must never reach a font that is gone: it draws no text until it is given the next one.
    if (renderer != nullptr) {
        if (renderer->font == this) renderer->font = nullptr;
        if (renderer->defaultFont == this) renderer->defaultFont = nullptr;
    }
    texture.Release();
    delete[] textureImage;
    delete[] glyphs;
    delete[] glyphWork;
    // Nulls the pointers just deleted, so a second Release, such as the destructor's, has nothing
    // left to delete.
    Init();
}

void QelFont::SetSize(float value, bool) {
    // Only viewSize and lineHeight are scaled; size keeps the requested value, because cached
    // glyphs are matched by it. A value of 20 at view scale 1.5 and scale 1 gives viewSize 30 and
    // size 20.
    viewSize = value * scale * viewScale;
    lineHeight = static_cast<int>(viewSize);
    size = value;
}

void QelFont::SetLanguageType(int value) {
    // Affects only glyphs rasterised from now on; those already cached keep their pixels.
    language = value;
}

// The host may draw on a new context before the resume reaches the game; Resume forgets every glyph made till then.
void QelFont::Suspend() {
    suspended = true;
}

void QelFont::InitGlyphData() {
    useHead = useTail = freeHead = nullptr;
    if (glyphs != nullptr) {
        for (int i = 0; i < kGlyphCount; ++i) {
            glyphs[i] = QelGlyph{};
            // The slot is fixed by array position and decides the glyph's cell in the texture, so
            // no two glyphs share a cell.
            glyphs[i].slot = i;
            glyphs[i].next = freeHead;
            freeHead = &glyphs[i];
        }
    }
    std::memset(reservations, 0, sizeof(reservations));
    std::memset(reservationSizes, 0, sizeof(reservationSizes));
    reservationCount = 0;
    pending = false;
}

QelGlyph* QelFont::GetUniCharGlyph(CharCode code, const char*) {
    for (QelGlyph* glyph = useHead; glyph != nullptr; glyph = glyph->next) {
        // The size is part of the key, so one character at two sizes takes two cells.
        if (glyph->code == code && static_cast<float>(glyph->size) == size) {
            if (glyph != useHead) {
                // A hit moves to the front, which leaves the least recently used glyph at the
                // tail. Relinking during the walk does no harm because the function returns at
                // once.
                UnlinkFromUse(useHead, useTail, glyph);
                PushUseHead(useHead, useTail, glyph);
            }
            return glyph;
        }
    }
    return nullptr;
}

QelGlyph* QelFont::CreateUniCharGlyph(const char* text, int sizeValue) {
    const CharCode code = GetUTF8Char(text, nullptr);
    if (QelGlyph* cached = GetUniCharGlyph(code, text)) return cached;
    SetSize(static_cast<float>(sizeValue), false);
    const int workCell = static_cast<int>(std::ceil(cellSize));
    // RasteriseOnHost leaves the buffer alone when the host gives no pixels; without this the
    // previous character would be uploaded in its place.
    if (glyphWork != nullptr) std::memset(glyphWork, 0, static_cast<size_t>(workCell) * workCell * 4);

    QelGlyph* glyph = GetFreeGlyph();
    if (glyph == nullptr) return nullptr;
    const int cell = static_cast<int>(cellSize);
    glyph->code = code;
    glyph->size = sizeValue;
    // Provisional advance for when the host does not answer: lineHeight 30 with a cell of 37 gives
    // 30.
    glyph->advance = glyph->cell = static_cast<int>(std::ceil(MATH_MINF(static_cast<float>(lineHeight), cellSize)));

    // Null text counts as 0 bytes, so the host is then asked for an empty string.
    const int characterBytes = text == nullptr ? 0 : MATH_MAX(0, MATH_MIN(GetUTF8Size(text), kMaxCharBytes));
    const HostGlyph answer = RasteriseOnHost(text, characterBytes, cell, HostPixelSize(viewSize, language), glyphWork);
    glyph->cell = cell;
    if (answer.hasWords) {
        // Limited to 0 up to the cell, so a host value can neither move the pen backwards nor
        // beyond the cell's width.
        glyph->advance = MATH_MAX(0, MATH_MIN(answer.words[kGlyphAdvance], cell));
        glyph->leftOffset = answer.words[kGlyphLeftOffset];
        // Added in 64 bits, because two large 32-bit values could overflow before the clamp:
        // 2000000000 twice ends as 2147483647.
        glyph->topOffset = ClampToInt(int64_t{answer.words[kGlyphTopA]} + answer.words[kGlyphTopB]);
        glyph->stackTop = answer.words[kGlyphStackTop];
        glyph->stackStep = answer.words[kGlyphStackStep];
    }

    // When the upload is skipped the glyph is still cached with its metrics; one made during a
    // suspension is dropped by Resume, so its empty cell does not last.
    if (!suspended && texture.HasName() && glyphWork != nullptr && columns > 0) {
        // Slots fill the texture row by row: with 27 columns and cells of 37, slot 30 is column 3
        // of row 1, at texel 111, 37.
        const int column = glyph->slot % columns;
        const int row = glyph->slot / columns;
        glEnable(GL_TEXTURE_2D);
        texture.Bind();
        glTexSubImage2D(GL_TEXTURE_2D, 0, column * cell, row * cell, cell, cell, GL_RGBA, GL_UNSIGNED_BYTE, glyphWork);
        glDisable(GL_TEXTURE_2D);
    }
    // Linked even when the host gave no answer, so a character it cannot draw is not requested
    // again while its glyph stays cached.
    PushUseHead(useHead, useTail, glyph);
    return glyph;
}

void QelFont::ReserveCreateCode(const unsigned char* text) {
    const char* character = reinterpret_cast<const char*>(text);
    const int bytes = GetUTF8Size(character);
    // Fewer than kGlyphReservationBytes bytes, not as many, so that the cleared buffer keeps a
    // zero after the character. Beyond kGlyphCount reservations, further characters are ignored.
    if (reservationCount >= kGlyphCount || bytes < 1 || bytes >= kGlyphReservationBytes) return;
    const CharCode code = GetUTF8Char(character, nullptr);
    for (int i = 0; i < reservationCount; ++i) {
        // A repeated character is reserved once per size: "hello" on an empty cache makes four
        // reservations.
        if (GetUTF8Char(reservations[i], nullptr) == code && static_cast<float>(reservationSizes[i]) == size) return;
    }
    std::memset(reservations[reservationCount], 0, kGlyphReservationBytes);
    std::memcpy(reservations[reservationCount], character, static_cast<size_t>(bytes));
    reservationSizes[reservationCount] = static_cast<int>(size);
    ++reservationCount;
}

// Returns false only when glyphs are missing and syncNow is unset; the caller can try again after
// a Sync. The length is in bytes, and a character that starts before it is taken whole: length 4
// covers two three-byte characters.
bool QelFont::CheckStringGlyphEnable(const char* text, int length, bool syncNow) {
    bool missing = false;
    int passed = 0;
    for (const char* p = text; p != nullptr && *p != '\0' && passed < length;) {
        const int bytes = GetUTF8Size(p);
        if (bytes < 1) break;
        const CharCode code = GetUTF8Char(p, nullptr);
        if (code == kNoChar) break;
        // The lookup also moves each hit to the front of the use list, so the characters of this
        // text become the most recently used.
        if (GetUniCharGlyph(code, p) == nullptr) {
            ReserveCreateCode(reinterpret_cast<const unsigned char*>(p));
            missing = true;
        }
        p += bytes;
        passed += bytes;
    }
    if (!missing) return true;
    if (!syncNow) return false;
    Sync(false);
    return true;
}

// Works in two stages, creating and then releasing for use. Sync(false) makes the reserved glyphs
// and sets pending, and a later Sync(true) marks them ready even if nothing new was reserved;
// Sync(true) with reservations does both in one call.
void QelFont::Sync(bool ready) {
    if (reservationCount > 0) {
        for (int i = 0; i < reservationCount; ++i) CreateUniCharGlyph(reservations[i], reservationSizes[i]);
        std::memset(reservations, 0, sizeof(reservations));
        std::memset(reservationSizes, 0, sizeof(reservationSizes));
        reservationCount = 0;
        pending = true;
    }
    if (pending && ready) {
        for (QelGlyph* glyph = useHead; glyph != nullptr; glyph = glyph->next) glyph->ready = true;
        pending = false;
    }
}

void QelFont::Resume() {
    // The new context's texture holds none of the old cells, so every cached glyph must go, or its
    // lookup would succeed and point at a blank cell.
    InitGlyphData();
    suspended = false;
    if (!texture.HasName()) return;
    // The old name belonged to the lost context and may now be another texture's: it is not deleted.
    bool named = false;
    for (int attempt = 0; attempt < kTextureNameAttempts && !named; ++attempt) named = texture.Gen();
    // Uploading the blank image gives the new name its storage, which glTexSubImage2D needs before
    // it can write cells; characters return as they are next reserved and synced.
    if (named && textureImage != nullptr) SetUpGlyphTexture(texture, textureImage, texWidth, texHeight);
}
