/*
 * Hands encoded bytes to the Java host over JNI and repacks the returned ints into a newly
 * allocated byte block. HostImage makes the call and checks the answer in its constructor, so
 * Valid has to be asked before Pixels is used. LoadImageBuffer turns the pixels into RGBA inside a
 * power-of-two texture, while LoadICPDataBuffer passes their raw bytes to SetICPData. Output
 * parameters are written only once the block has been allocated.
 */
#include "qelFramework/graphics/ImageDecode.h"

#include <jni.h>

#include "qelFramework/host/HostBridge.h"
#include "qelFramework/math/QelMath.h"
#include "qelFramework/memory/MemoryList.h"

// The host's loadTexture answers an encoded image with [width, height, pixels 0xAARRGGBB row by row]. Its answer is
// outside input: sizes that are not positive or that the array does not hold fail the decode.

namespace {

// The elements of one host answer, released with every local reference when it goes.
class HostImage {
public:
    // An early return leaves width_ at 0, so Valid answers false, and the destructor releases
    // whatever was obtained up to then.
    explicit HostImage(const bytearray& encoded) : env_(GetJNIEnv()) {
        if (env_ == nullptr || g_JNIActivity == nullptr || encoded.empty()) return;
        argument_ = env_->NewByteArray(encoded.length);
        if (ClearedException() || argument_ == nullptr) return;
        env_->SetByteArrayRegion(argument_, 0, encoded.length, reinterpret_cast<const jbyte*>(encoded.data));
        const jmethodID method = env_->GetStaticMethodID(g_JNIActivity, "loadTexture", "([B)[I");
        if (ClearedException() || method == nullptr) return;
        result_ = static_cast<jintArray>(env_->CallStaticObjectMethod(g_JNIActivity, method, argument_));
        if (ClearedException() || result_ == nullptr) return;
        const jsize count = env_->GetArrayLength(result_);
        if (count < 2) return;
        elements_ = env_->GetIntArrayElements(result_, nullptr);
        if (elements_ == nullptr) return;
        const int64_t w = elements_[0], h = elements_[1];
        // The sizes are widened to 64 bits so that the product cannot wrap. An image of 4 by 3
        // needs at least 14 ints: two sizes and 12 pixels.
        if (w <= 0 || h <= 0 || w * h > count - 2) return;
        width_ = static_cast<int>(w);
        height_ = static_cast<int>(h);
    }

    ~HostImage() {
        if (env_ == nullptr) return;
        // The elements were only read, so JNI_ABORT frees them without copying back. This has to
        // happen before the reference to their array is deleted.
        if (elements_ != nullptr) env_->ReleaseIntArrayElements(result_, elements_, JNI_ABORT);
        if (result_ != nullptr) env_->DeleteLocalRef(result_);
        if (argument_ != nullptr) env_->DeleteLocalRef(argument_);
    }

    HostImage(const HostImage&) = delete;
    HostImage& operator=(const HostImage&) = delete;

    bool Valid() const { return width_ > 0; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Skips the two sizes. The pointer lasts only as long as this object.
    const jint* Pixels() const { return elements_ + 2; }

private:
    // A pending exception has to be cleared before further JNI calls such as GetStaticMethodID may
    // be made.
    bool ClearedException() {
        if (env_->ExceptionCheck() == JNI_FALSE) return false;
        env_->ExceptionClear();
        return true;
    }

    // Bound to the thread that obtained it, so the object has to be created and destroyed on the
    // same thread.
    JNIEnv* env_;
    jbyteArray argument_ = nullptr;
    jintArray result_ = nullptr;
    jint* elements_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

uint8_t* AllocTextureBlock(int64_t size) {
    if (size <= 0 || size > INT32_MAX) return nullptr;
    // Puts the allocation in the texture list for the length of this scope.
    const ScopedMemoryList list(kMemoryTextures);
    return static_cast<uint8_t*>(_MALLOC(static_cast<int>(size)));
}

// The largest side whose power of two an int holds.
constexpr int kMaxImageSide = 1 << 30;

}  // namespace

uint8_t* LoadImageBuffer(const bytearray& data, int& width, int& height, int& texWidth, int& texHeight) {
    const HostImage image(data);
    if (!image.Valid() || image.Width() > kMaxImageSide || image.Height() > kMaxImageSide) return nullptr;
    const int w = image.Width(), h = image.Height();
    const int tw = calcUpper2Pow(w), th = calcUpper2Pow(h);
    // An image of 100 by 60 takes 128 by 64 texels, 32768 bytes. The 64-bit product lets
    // AllocTextureBlock refuse sizes beyond an int.
    uint8_t* block = AllocTextureBlock(static_cast<int64_t>(tw) * th * 4);
    if (block == nullptr) return nullptr;
    const jint* pixels = image.Pixels();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto argb = static_cast<uint32_t>(pixels[static_cast<int64_t>(y) * w + x]);
            // Source rows are w pixels apart and texture rows tw texels, so the two offsets
            // differ. Texels beyond the image are not written here.
            uint8_t* texel = block + (static_cast<int64_t>(y) * tw + x) * 4;
            // Moves alpha from first to last: 0x80FF4020 becomes FF, 40, 20, 80.
            texel[0] = static_cast<uint8_t>(argb >> 16);
            texel[1] = static_cast<uint8_t>(argb >> 8);
            texel[2] = static_cast<uint8_t>(argb);
            texel[3] = static_cast<uint8_t>(argb >> 24);
        }
    }
    width = w;
    height = h;
    texWidth = tw;
    texHeight = th;
    return block;
}

uint8_t* LoadICPDataBuffer(const bytearray& body, int& length) {
    const HostImage image(body);
    if (!image.Valid()) return nullptr;
    const int64_t bytes = static_cast<int64_t>(image.Width()) * image.Height() * 4;
    uint8_t* block = AllocTextureBlock(bytes);
    if (block == nullptr) return nullptr;
    // Counts four bytes a pixel although the stream fills three: 2 by 2 pixels give a length of 16
    // and 12 stream bytes.
    length = static_cast<int>(bytes);
    SetICPData(block, reinterpret_cast<const uint8_t*>(image.Pixels()), length);
    return block;
}

// The key pixel names, in its bytes, which byte position carries stream component 0, 1 and 2.
void SetICPData(uint8_t* dst, const uint8_t* src, int length) {
    if (length < 4) return;
    int position[3] = {0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        // Key bytes 2, 1, 0, FF give positions 2, 1, 0, so each pixel is read back to front. Bytes
        // above 2 are ignored, and of two equal bytes the later one counts.
        if (src[i] <= 2) position[src[i]] = i;
    }
    // Starts at the key pixel itself, whose bytes come out as 0, 1, 2 when the key names all
    // three. A tail shorter than four bytes is left out.
    for (int pixel = 0; pixel + 4 <= length; pixel += 4) {
        for (int component = 0; component < 3; ++component) *dst++ = src[pixel + position[component]];
    }
}
