#pragma once

#include <jni.h>

#include <cstdint>

#include "qelFramework/memory/ByteArray.h"

// Free functions through which the library reaches the platform: the host activity's static methods over JNI, the
// save and storage directories and their files, the clock, random numbers and device queries. Render thread only,
// with the environment stored by the host entry; the sound thread may call GetCurrentTimeMillis.

inline constexpr int kPathSize = 256;

inline constexpr const char* kActivityClassName = "com/korvath/android_googleplay/VYN_GP/MainActivity";

// Set by the host entry on init, quit and render.
extern JNIEnv* g_JNIEnv;
// The activity class; every host method is a static method of it.
extern jclass g_JNIActivity;
extern char g_SaveDirectory[kPathSize];
// The storage directory: pack file and other plain files.
extern char g_WorkingDirectory[kPathSize];
extern bool g_IsSetWorkDirectory;
extern bool g_IsRandInit;

// Host methods (HostCalls.cpp). Each looks its method up on the activity class at the call, except the battery
// wrappers, which keep the method found at their first call until the environment changes.
JNIEnv* GetJNIEnv();
// 0 .. 11; 1 for anything else.
int GetLanguageType();
int SetSaveDirectory();
int SetStorageDirectory();
void StartDownload();
void OpenURL(const char* url);
void ShowPrivacyPolicy();
bool GetPrivacyPolicyAlive();
void StartCloud();
bool GetCloudAlive();
void StopApp();
bool IsDeviceAndroidTV();
void SetDeviceAndroidTV(int value);
int GetDeviceAndroidTV();
int GetBatteryState();
// At most 100.
int GetBatteryLevel();
void playSound(int id, const char* name, bool loop);
void stopSound(int id);
// Copies the bytes of a "()[B" host method into out with a terminator; 0 when the host returned null or the bytes do
// not fit.
int GetHostBytes(const char* method, char* out, int outSize);
// Calls a static method of the activity class by name and signature; the JNI forms the game core needs.
jint CallHostInt(const char* method, const char* signature);
jboolean CallHostBoolean(const char* method, const char* signature);
void CallHostVoid(const char* method, const char* signature);
void CallHostVoidInt(const char* method, const char* signature, jint value);
void CallHostVoidString(const char* method, const char* signature, const char* text);

// One call of a static method of the activity, for the wrappers here and in the font, image and game code. It finds
// the class and the method on g_JNIEnv, and releases the class when it goes. The Call forms clear any exception the
// host raised and then give 0 or null. A method that cannot be found raises nothing further: ok() is false.
class HostCall {
public:
    HostCall(const char* method, const char* signature);
    // A method ID kept from an earlier lookup on the same environment.
    HostCall(jmethodID method);
    ~HostCall();
    HostCall(const HostCall&) = delete;
    HostCall& operator=(const HostCall&) = delete;

    bool ok() const { return method_ != nullptr; }
    JNIEnv* env() const { return env_; }
    jmethodID method() const { return method_; }

    template <typename... Args>
    jint Int(Args... args) {
        if (!ok()) return 0;
        const jint value = env_->CallStaticIntMethod(activity_, method_, args...);
        return ClearedException() ? 0 : value;
    }
    template <typename... Args>
    bool Boolean(Args... args) {
        if (!ok()) return false;
        const jboolean value = env_->CallStaticBooleanMethod(activity_, method_, args...);
        return !ClearedException() && value != JNI_FALSE;
    }
    template <typename... Args>
    void Void(Args... args) {
        if (!ok()) return;
        env_->CallStaticVoidMethod(activity_, method_, args...);
        ClearedException();
    }
    // A new local reference that the caller deletes, or null.
    template <typename... Args>
    jobject Object(Args... args) {
        if (!ok()) return nullptr;
        const jobject value = env_->CallStaticObjectMethod(activity_, method_, args...);
        if (!ClearedException()) return value;
        if (value != nullptr) env_->DeleteLocalRef(value);
        return nullptr;
    }

private:
    void FindActivity();
    // True when an exception was pending; it is cleared.
    bool ClearedException();

    JNIEnv* env_;
    jclass activity_;
    jmethodID method_;
};

// A Java string of the text, or null. The library's UTF-8 may hold anything; the string is made from valid modified
// UTF-8 only (characters beyond U+FFFF as surrogate pairs, bytes that are not UTF-8 as U+FFFD).
jstring NewHostString(JNIEnv* env, const char* utf8);
// A _MALLOC copy of a Java string in standard UTF-8 in the current memory list: "" for an empty string, null for a
// null string or when the allocation failed.
char* CopyHostString(JNIEnv* env, jstring string);

// Directories and paths (HostFiles.cpp). A joined path that does not fit its 256 bytes is refused: the output is
// left empty and the functions return false.
void SetWorkingDirectory(char* ignored);
const char* GetWorkingDirectory();
bool CreateSaveWorkPath(char* out, const char* name);
bool CreateAppWorkPath(char* out, const char* name);
bool CreateAppFilePath(char* out, const char* name);
bool CreateResourceFilePath(char* out, const char* name);

// Files of the save directory (HostFiles.cpp). Writes go to a copy beside the file that replaces it only when every
// byte is stored, so a failed write leaves the old file whole and reports 0.
bool isSaveFileExist(const char* name);
int getSaveFileSize(const char* name);
// 1 when the file has exactly size bytes or was made so: a missing file is created with zeros, a file of another
// size keeps its bytes and is padded with zeros or cut.
int makeSaveFile(const char* name, int size);
bytearray loadSaveFile(const char* name);
// Bytes read, or -1.
int loadSaveFile(const char* name, void* buffer, int offset, int size);
// Takes ownership of data (array new) and deletes it in every case.
int saveFile(const char* name, char* data, int size, const char* dir);
int saveFile(const char* name, const char* data, int offset, int size, const char* dir);

// Files of the storage directory (HostFiles.cpp). The dir arguments are not used.
bool isFileExist(const char* name);
bytearray loadFile(const char* name, const char* dir = nullptr);
// Exactly size bytes from offset, or empty when the file is shorter.
bytearray loadFile(const char* name, int offset, int size, const char* dir = nullptr);
int loadFile(const char* name, void* buffer, int offset, int size, const char* dir = nullptr);

// Clock, random numbers and device (HostClock.cpp).
struct QelDate {
    int32_t hour, minute, second;
};

// Real-time clock in milliseconds; 0 when it cannot be read. Any thread.
int64_t GetCurrentTimeMillis();
QelDate GetQelLocalDate();
// The platform's 48-bit generator, seeded from the clock at the first call.
long GetRand();
// 0 .. n - 1; 0 for n = 0.
int GetRand(int n);
// A _MALLOC copy; no conversion is done on this platform.
char* ChangeFormatCStringToUTF8NS(const char* text);
int getFreeMemorySize();
int getUseMemorySize();
void SetFixScreen(bool fix);

// A request to the host's HTTP connection; nothing in the game creates one (HttpConnection.cpp).
class QelHttpConnection {
public:
    enum REQUEST_TYPE : int { kRequestGet = 0, kRequestPost = 1 };

    void Initialize();
    void Finalize();
    void SetHost(const char* host);
    void SetPath(const char* path);
    void SetRequestData(const char* data, int length);
    void SetRequestMethod(REQUEST_TYPE method);
    void StartConnect();
    void UpdateConnect();
    bool IsConnectEnd() const;
    void CancelConnect();
    int GetLength() const;
    const char* GetResponsData() const;

private:
    char* host;
    char* path;
    char* requestData;
    int32_t requestLength;
    REQUEST_TYPE method;
    char* response;
    int32_t responseLength;
    bool connecting;
};
