#pragma once

// The desktop stand-in for the Java side of the game: a JNI environment whose only classes are the activity and the
// pad-input class, and whose activity answers the library's static calls from a configuration. It also watches how
// the library uses JNI and collects every misuse as a readable line, so that tests can fail on them.
//
// One HostEnv belongs to the thread that created it; the library may only use its JNIEnv on that thread.

#include <jni.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

inline constexpr const char* kActivityClassName = "com/korvath/android_googleplay/VYN_GP/MainActivity";
inline constexpr const char* kPadInputClassName = "net/dravo/util/PadInput";

// The value getKeyEvent gives when the back key was pressed.
inline constexpr int kBackKeyEvent = 0x2;

// What the activity answers. Fields may be changed between native calls through HostEnv::Config().
struct ActivityConfig {
    std::string saveDirectory;     // getDataPathBytes; empty answers null
    std::string storageDirectory;  // getStoragePathBytes; empty answers null
    std::string packName = "data%d.pak";
    int packCode = 0x5A;
    int language = 1;  // 0..11, passed on unchecked
    bool tvDevice = false;
    int batteryState = 2;
    int batteryLevel = 100;
    // When set, every text entry ends at once with this text; otherwise it stays open until FinishTextEntry().
    std::optional<std::string> textEntryAnswer;
    bool signInSucceeds = true;  // signIn signs in at once when true
    bool signedIn = false;
    bool httpSucceeds = false;  // the answer of isConnectSuccess
    std::string httpResult;     // getConnectResultBuffer when the connection succeeded
    // The face glyphs are drawn from; fontconfig falls back per script. The language tag picks the Han forms.
    std::string fontFamily = "Noto Sans";
    std::string fontLanguage = "en";
};

// The values of a call the library makes once per update. Only the latest kKept are kept, so that a long session
// does not grow without bound; size() still counts every value recorded, which tests use to count updates.
class RecentValues {
public:
    static constexpr std::size_t kKept = 256;

    void push_back(int value);
    std::size_t size() const { return recorded_; }  // every value recorded, also those no longer kept
    bool empty() const { return recorded_ == 0; }
    int back() const { return kept_.back(); }               // the latest; only when not empty
    const std::vector<int>& Kept() const { return kept_; }  // the latest values, oldest first
    operator const std::vector<int>&() const { return kept_; }

private:
    std::vector<int> kept_;
    std::size_t recorded_ = 0;
};

// What the library asked of the activity, in order.
struct ActivityRecord {
    std::map<std::string, int, std::less<>> callCounts;  // how often each host method was called
    std::vector<std::string> openedUrls;
    std::vector<std::string> unlockedAchievements;
    RecentValues backButtonValues;  // the assignBackButton arguments
    struct SoundRequest {
        int id;
        std::string name;
        bool loop;
    };
    std::vector<SoundRequest> soundsPlayed;
    std::vector<int> soundsStopped;
    struct HttpRequest {
        std::string address;
        std::string data;
    };
    std::vector<HttpRequest> httpRequests;

    int TimesCalled(std::string_view method) const;
};

// The host's text editor, opened by createEditText.
struct TextEntry {
    bool open = false;
    std::string text;  // UTF-8, at most maxLength characters
    int maxLength = 0;
};

class EnvState;

class HostEnv {
public:
    explicit HostEnv(ActivityConfig config = {});
    ~HostEnv();
    HostEnv(const HostEnv&) = delete;
    HostEnv& operator=(const HostEnv&) = delete;

    JNIEnv* Env();

    ActivityConfig& Config();
    const ActivityRecord& Record() const;

    // Input the activity hands to the library when it asks.
    void PushKeyEvent(int event);
    void PressBack() { PushKeyEvent(kBackKeyEvent); }
    const TextEntry& Entry() const;
    void TypeText(std::string_view utf8);  // replaces the editor's text, cut to its maximum length
    void FinishTextEntry();
    bool StopRequested() const;  // stopApp was called

    // The objects the exports take, as references of the host's own frame (valid until released or destroyed).
    jclass ActivityClass();
    jobject Activity();
    jclass PadInputClass();
    jstring NewString(std::string_view utf8);
    jbyteArray NewByteArray(std::span<const uint8_t> bytes);
    jintArray NewIntArray(std::span<const int32_t> values);
    std::vector<uint8_t> Bytes(jbyteArray array) const;  // empty for anything that is not a live byte array
    std::vector<int32_t> Ints(jintArray array) const;
    std::string Text(jstring string) const;  // UTF-8
    void Release(jobject reference);

    // Runs one call into the library as the JVM would run a native method: in a local frame of its own. When the
    // call returns, local references still live, elements not released, local frames not popped and a pending
    // exception are reported, and then cleared.
    template <typename Call>
    decltype(auto) CallNative(std::string_view name, Call&& call) {
        struct Frame {
            HostEnv& host;
            ~Frame() { host.LeaveNative(); }
        };
        EnterNative(name);
        const Frame frame{*this};
        return std::forward<Call>(call)(Env());
    }

    // Misuse seen so far, one readable line each.
    const std::vector<std::string>& Violations() const;
    std::vector<std::string> TakeViolations();

    // Local references left when a native call returns count as misuse (on by default). A real JVM frees them, so
    // this is stricter than JNI itself; a frame that holds more live references than its capacity is always misuse.
    void SetReportRefsLeftOnReturn(bool report);

private:
    void EnterNative(std::string_view name);
    void LeaveNative();

    std::unique_ptr<EnvState> state_;
};

}  // namespace host
