#pragma once

// What stands behind the JNI environment: the objects, the references to them in local frames, pinned elements, the
// pending exception, the activity, and the misuse seen.

#include "host/Activity.h"
#include "host/HostEnv.h"

#include <jni.h>

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace host {

enum class ObjectKind { String, ByteArray, IntArray, Class, Activity, Throwable };

struct JavaObject {
    ObjectKind kind = ObjectKind::String;
    std::string text;  // a string's modified UTF-8, a class name, or a throwable's class and message
    std::vector<int8_t> bytes;
    std::vector<int32_t> ints;
    int holders = 0;  // references and pins; the object goes with the last
    bool permanent = false;

    std::string Describe() const;
};

enum class RefKind { Local, Global };

struct Reference {
    uint64_t object;
    RefKind kind;
    std::size_t frame;  // locals only
};

struct LocalFrame {
    std::string name;
    bool native;  // made by a call into the library, not by PushLocalFrame
    std::size_t capacity;
    std::size_t live = 0;
    bool overflowReported = false;
};

// Elements handed out by Get*ArrayElements, Get*Critical or GetStringUTFChars, until they are released.
struct Pin {
    uint64_t object;
    std::string getter;
    std::size_t frame;
    std::vector<uint8_t> buffer;
};

// The guaranteed capacity of a native method's frame.
inline constexpr std::size_t kNativeFrameCapacity = 16;

class EnvState {
public:
    explicit EnvState(ActivityConfig config);

    // What every JNI entry does first: checks the thread and the exception state. False when the call must not
    // proceed (a foreign thread); the entry then answers a zero value.
    enum class Rule { Normal, ExceptionAllowed, ChecksException };
    bool Enter(const char* function, Rule rule = Rule::Normal);

    void Report(std::string description);

    // References.
    jobject NewLocal(uint64_t object);
    jobject NewObject(JavaObject object);  // as a new local reference
    jobject NewGlobal(uint64_t object);
    // The object behind a reference; null with a report for a null, stale or unknown one (`use` names the caller).
    JavaObject* Resolve(jobject reference, const char* use, uint64_t* id = nullptr);
    JavaObject* ResolveKind(jobject reference, ObjectKind kind, const char* use, uint64_t* id = nullptr);
    void DeleteReference(jobject reference, RefKind kind, const char* use);
    bool IsLive(jobject reference) const;
    const JavaObject* Peek(jobject reference) const;  // as Resolve, without reporting
    RefKind KindOf(jobject reference) const;

    // Frames.
    void PushFrame(std::string name, std::size_t capacity, bool native);
    uint64_t PopFrame();  // releases its locals and pins; reports pushed frames left when a native frame ends
    void EnsureCapacity(std::size_t extra);
    std::size_t NativeDepth() const;
    bool TopFrameIsPushed() const { return !frames_.back().native && frames_.size() > 1; }
    std::string CurrentCall() const;

    // An object stays while something holds it; the last Drop removes it.
    void Hold(uint64_t object);
    void Drop(uint64_t object);

    // Pins.
    void* AddPin(uint64_t object, const char* getter, std::vector<uint8_t> buffer);
    // The pin of `elements`, checked against the reference it is released with; null with a report.
    Pin* FindPin(const void* elements, uint64_t object, const char* releaser);
    void DropPin(const void* elements);

    // Exceptions.
    void Throw(const char* className, const std::string& message);
    void ClearException();
    uint64_t pendingException = 0;
    const char* uncheckedCall = nullptr;  // a call that may have thrown and was not checked yet

    JNIEnv* Env() { return &block_.env; }
    static EnvState& Of(JNIEnv* env);

    Activity activity;
    uint64_t activityClass = 0;
    uint64_t padInputClass = 0;
    uint64_t activityInstance = 0;
    jclass hostActivityClass = nullptr;  // the host frame's own references
    jclass hostPadInputClass = nullptr;
    jobject hostActivity = nullptr;
    bool reportRefsLeftOnReturn = true;

    mutable std::mutex violationsLock;
    std::vector<std::string> violations;

    std::unordered_map<uint64_t, JavaObject> objects;

private:
    struct Block {
        JNIEnv env;
        EnvState* state;
    };

    uint64_t AddObject(JavaObject object);
    void ForgetReference(uint64_t id, std::string why);
    void LeaveNativeFrame(const LocalFrame& frame);

    Block block_;
    std::thread::id owner_;
    uint64_t nextObject_ = 1;
    uint64_t nextReference_ = 1;
    std::unordered_map<uint64_t, Reference> references_;
    // What recently released references pointed to, for naming them when they are used again.
    std::unordered_map<uint64_t, std::string> released_;
    std::deque<uint64_t> releasedOrder_;
    std::vector<LocalFrame> frames_;
    std::unordered_map<const void*, Pin> pins_;
};

// The table of functions behind every environment.
const JNINativeInterface_& JniFunctions();

}  // namespace host
