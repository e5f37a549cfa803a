/*
 * Carries calls from native code to static methods of one Java class, and turns text between
 * standard UTF-8 and the modified form JNI strings use. A HostCall finds the class and the method
 * through the g_JNIEnv of the moment, small wrappers run one call each, and its destructor gives
 * the class reference back. Text going out passes through NewHostString, a jstring coming in
 * through CopyHostString, and a byte array through GetHostBytes. g_JNIEnv has to be set first;
 * while it is null, a HostCall finds no method.
 */
#include <cstring>
#include <string>

#include "qelFramework/host/HostBridge.h"
#include "qelFramework/memory/MemoryList.h"

// A JNIEnv belongs to one thread, so calls through it must come from the thread it was obtained
// on. HostCall copies the pointer when it is built.
JNIEnv* g_JNIEnv = nullptr;
jclass g_JNIActivity = nullptr;

namespace {

constexpr int kLanguageCount = 12;
constexpr int kDefaultLanguage = 1;
constexpr int kFullBattery = 100;
constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsContinuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// The character at p of standard UTF-8; moves p past it. A malformed sequence gives U+FFFD and moves one byte.
char32_t DecodeUtf8(const uint8_t*& p) {
    const uint8_t lead = *p;
    if (lead < 0x80) {
        ++p;
        return lead;
    }
    // least is the smallest code that needs this length, so the check after the loop can refuse
    // overlong forms. C0 80 decodes to 0, below 0x80, and is refused; C3 A9 gives 3 << 6 | 0x29 =
    // 0xE9 and passes.
    int length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        ++p;
        return kReplacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        // The terminator is no continuation byte, so this never reads past it.
        if (!IsContinuation(p[i])) {
            // Only the lead is skipped, so the byte that broke the sequence is decoded again as a
            // possible start: E2 41 gives U+FFFD and then 'A'.
            ++p;
            return kReplacementCharacter;
        }
        code = code << 6 | (p[i] & 0x3F);
    }
    // Surrogate codes are refused here, so the only ones AppendModifiedUtf8 meets are those it
    // makes itself.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++p;
        return kReplacementCharacter;
    }
    p += length;
    return code;
}

// Java's form: at most three bytes per unit, characters beyond U+FFFF as two surrogates.
void AppendModifiedUtf8(std::string& out, char32_t code) {
    if (code >= 0x10000) {
        // U+1F600 gives the offset 0xF600, hence D83D and DE00. Both halves lie below 0x10000, so
        // the nested calls take the three-byte branch and go no deeper.
        const char32_t offset = code - 0x10000;
        AppendModifiedUtf8(out, 0xD800 + (offset >> 10));
        AppendModifiedUtf8(out, 0xDC00 + (offset & 0x3FF));
    } else if (code >= 0x800) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code >= 0x80) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(code);
    }
}

// Stops at the terminator, so a zero code never reaches AppendModifiedUtf8 and the result holds no
// zero byte. NewHostString relies on this when it passes c_str().
std::string ToModifiedUtf8(const char* utf8) {
    std::string out;
    for (auto* p = reinterpret_cast<const uint8_t*>(utf8); *p != 0;) AppendModifiedUtf8(out, DecodeUtf8(p));
    return out;
}

// Back from Java's form: a surrogate pair becomes one four-byte character; an encoded NUL (C0 80) is dropped, as the
// library's text cannot hold it.
std::string FromModifiedUtf8(const char* modified, size_t size) {
    std::string out;
    const auto* p = reinterpret_cast<const uint8_t*>(modified);
    const uint8_t* const end = p + size;
    while (p < end) {
        // After ED, a byte from A0 to AF marks a high surrogate and one from B0 to BF a low one.
        // ED A0 BD ED B8 80 gives high 0x3D and low 0x200, so code 0x1F600, written as F0 9F 98
        // 80. The length test comes first so that nothing past end is read.
        if (p + 6 <= end && p[0] == 0xED && (p[1] & 0xF0) == 0xA0 && p[3] == 0xED && (p[4] & 0xF0) == 0xB0) {
            const char32_t high = (p[1] & 0x0F) << 6 | (p[2] & 0x3F);
            const char32_t low = (p[4] & 0x0F) << 6 | (p[5] & 0x3F);
            const char32_t code = 0x10000 + (high << 10 | low);
            out += static_cast<char>(0xF0 | code >> 18);
            out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
            p += 6;
        } else if (p + 2 <= end && p[0] == 0xC0 && p[1] == 0x80) {
            p += 2;
        } else {
            // Other characters have the same bytes in both forms and go over one byte at a time; a
            // surrogate without its partner keeps its three bytes too.
            out += static_cast<char>(*p++);
        }
    }
    return out;
}

// Both battery methods keep the ID found at their first call on an environment.
struct KeptMethod {
    JNIEnv* env = nullptr;
    jmethodID id = nullptr;
};

// Looks the method up by name only if the environment differs from the kept one or no ID is held,
// so a failed lookup is tried again at the next call. Each method needs a KeptMethod of its own,
// since the name is not compared.
jint CallKeptInt(KeptMethod& kept, const char* method) {
    if (kept.env != g_JNIEnv || kept.id == nullptr) {
        const HostCall lookup(method, "()I");
        kept.env = g_JNIEnv;
        // A method ID is no reference, so it stays usable after lookup has deleted its class
        // reference.
        kept.id = lookup.method();
    }
    HostCall call(kept.id);
    return call.Int();
}

}  // namespace

HostCall::HostCall(const char* method, const char* signature) : env_(g_JNIEnv), activity_(nullptr), method_(nullptr) {
    FindActivity();
    if (activity_ == nullptr) return;
    method_ = env_->GetStaticMethodID(activity_, method, signature);
    // A missing method raises a Java exception. It is cleared because most JNI calls must not be
    // made while one is pending.
    if (ClearedException()) method_ = nullptr;
}

// Takes an ID found earlier but still looks up the class, which a static call needs beside the ID.
// A null ID ends here without a lookup.
HostCall::HostCall(jmethodID method) : env_(g_JNIEnv), activity_(nullptr), method_(nullptr) {
    if (method == nullptr) return;
    FindActivity();
    if (activity_ != nullptr) method_ = method;
}

HostCall::~HostCall() {
    // activity_ is set only through a non-null env_, so this one test covers both. Without the
    // delete, native code that stays long in one call from Java would pile up local references.
    if (activity_ != nullptr) env_->DeleteLocalRef(activity_);
}

void HostCall::FindActivity() {
    if (env_ == nullptr) return;
    activity_ = env_->FindClass(kActivityClassName);
    if (ClearedException()) activity_ = nullptr;
}

// Needs a non-null env_; the constructors and FindActivity make sure of it, directly or through
// activity_, before they come here.
bool HostCall::ClearedException() {
    if (env_->ExceptionCheck() == JNI_FALSE) return false;
    env_->ExceptionClear();
    return true;
}

// Null text becomes an empty string; null comes back without an environment or when Java throws.
// The caller owns the local reference and deletes it.
jstring NewHostString(JNIEnv* env, const char* utf8) {
    if (env == nullptr) return nullptr;
    const std::string modified = ToModifiedUtf8(utf8 != nullptr ? utf8 : "");
    const jstring string = env->NewStringUTF(modified.c_str());
    if (env->ExceptionCheck() != JNI_FALSE) {
        env->ExceptionClear();
        return nullptr;
    }
    return string;
}

// Returns a zero-terminated _MALLOC copy that the caller must release, or null.
char* CopyHostString(JNIEnv* env, jstring string) {
    if (env == nullptr || string == nullptr) return nullptr;
    const char* chars = env->GetStringUTFChars(string, nullptr);
    if (chars == nullptr) {
        if (env->ExceptionCheck() != JNI_FALSE) env->ExceptionClear();
        return nullptr;
    }
    // This counts bytes of the modified form, not characters, which is what FromModifiedUtf8
    // needs.
    const auto size = static_cast<size_t>(env->GetStringUTFLength(string));
    const std::string utf8 = FromModifiedUtf8(chars, size);
    // The text is in a std::string by now, so Java's buffer goes back before the allocation, whose
    // failure then needs no cleanup.
    env->ReleaseStringUTFChars(string, chars);
    auto* copy = static_cast<char*>(_MALLOC(static_cast<int>(utf8.size() + 1)));
    if (copy != nullptr) std::memcpy(copy, utf8.c_str(), utf8.size() + 1);
    return copy;
}

JNIEnv* GetJNIEnv() {
    return g_JNIEnv;
}

// Returns 1 when the whole array and a terminator fit in out, else 0. With outSize 8, 7 bytes are
// accepted and 8 are refused; a refused length leaves out as it was.
int GetHostBytes(const char* method, char* out, int outSize) {
    HostCall call(method, "()[B");
    const auto array = static_cast<jbyteArray>(call.Object());
    if (array == nullptr) return 0;
    JNIEnv* env = call.env();
    const jsize length = env->GetArrayLength(array);
    int result = 0;
    if (length >= 0 && length < outSize) {
        env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(out));
        if (env->ExceptionCheck() != JNI_FALSE) {
            env->ExceptionClear();
        } else {
            out[length] = '\0';
            result = 1;
        }
    }
    env->DeleteLocalRef(array);
    return result;
}

jint CallHostInt(const char* method, const char* signature) {
    HostCall call(method, signature);
    return call.Int();
}

jboolean CallHostBoolean(const char* method, const char* signature) {
    HostCall call(method, signature);
    return call.Boolean() ? JNI_TRUE : JNI_FALSE;
}

void CallHostVoid(const char* method, const char* signature) {
    HostCall call(method, signature);
    call.Void();
}

void CallHostVoidInt(const char* method, const char* signature, jint value) {
    HostCall call(method, signature);
    call.Void(value);
}

void CallHostVoidString(const char* method, const char* signature, const char* text) {
    HostCall call(method, signature);
    // Tested before call.env() is used to build the string.
    if (!call.ok()) return;
    const jstring string = NewHostString(call.env(), text);
    if (string == nullptr) return;
    call.Void(string);
    call.env()->DeleteLocalRef(string);
}

int GetLanguageType() {
    HostCall call("getLanguage", "()I");
    if (!call.ok()) return kDefaultLanguage;
    const jint language = call.Int();
    // 0 to 11 pass; 12 or -1 gives 1.
    return language >= 0 && language < kLanguageCount ? language : kDefaultLanguage;
}

// Returns 1 when g_SaveDirectory was filled; CreateSaveWorkPath builds its paths on it.
int SetSaveDirectory() {
    return GetHostBytes("getDataPathBytes", g_SaveDirectory, kPathSize);
}

int SetStorageDirectory() {
    return GetHostBytes("getStoragePathBytes", g_WorkingDirectory, kPathSize);
}

void StartDownload() {
    CallHostVoid("startDownload", "()V");
}

void OpenURL(const char* url) {
    CallHostVoidString("webTo", "(Ljava/lang/String;)V", url);
}

void ShowPrivacyPolicy() {
    CallHostVoid("showPrivacyPolicy", "()V");
}

bool GetPrivacyPolicyAlive() {
    return CallHostBoolean("getPrivacyPolicyAlive", "()Z") != JNI_FALSE;
}

void StartCloud() {
    CallHostVoid("startCloud", "()V");
}

bool GetCloudAlive() {
    return CallHostBoolean("getCloudAlive", "()Z") != JNI_FALSE;
}

void StopApp() {
    CallHostVoid("stopApp", "()V");
}

bool IsDeviceAndroidTV() {
    return CallHostBoolean("isDeviceAndroidTV", "()Z") != JNI_FALSE;
}

void SetDeviceAndroidTV(int value) {
    CallHostVoidInt("setDeviceAndroidTV", "(I)V", value);
}

int GetDeviceAndroidTV() {
    return CallHostInt("getDeviceAndroidTV", "()I");
}

int GetBatteryState() {
    static KeptMethod kept;
    return CallKeptInt(kept, "GetBatteryState");
}

int GetBatteryLevel() {
    static KeptMethod kept;
    const jint level = CallKeptInt(kept, "GetBatteryLevel");
    // Only the top is bounded: 130 becomes 100, and lower values pass as they are.
    return level < kFullBattery ? level : kFullBattery;
}

void playSound(int id, const char* name, bool loop) {
    HostCall call("playSound", "(ILjava/lang/String;Z)V");
    if (!call.ok()) return;
    const jstring string = NewHostString(call.env(), name);
    if (string == nullptr) return;
    // The arguments follow the order of the signature: int, string, boolean.
    call.Void(static_cast<jint>(id), string, static_cast<jboolean>(loop ? JNI_TRUE : JNI_FALSE));
    call.env()->DeleteLocalRef(string);
}

void stopSound(int id) {
    CallHostVoidInt("stopSound", "(I)V", id);
}
