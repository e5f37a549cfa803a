// The JNI function table: what the library uses is answered, every other entry reports itself as misuse.

#include "host/EnvState.h"
#include "host/JniEntries.h"
#include "host/ModifiedUtf8.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace host {
namespace {

using Rule = EnvState::Rule;

EnvState& State(JNIEnv* env) {
    return EnvState::Of(env);
}

// ---- traps -----------------------------------------------------------------------------------------------------

#define VYN_ENTRY_INDEX(name) k##name,
// Gives each entry its position in the list: kGetVersion is 0, kDefineClass is 1, and kEntryCount,
// after the last, is their number.
enum EntryIndex { VYN_JNI_ENTRIES(VYN_ENTRY_INDEX) kEntryCount };
#define VYN_ENTRY_NAME(name) #name,
// Built from the same list in the same order, so an EntryIndex picks its own name:
// kEntryNames[kFindClass] is "FindClass".
constexpr const char* kEntryNames[] = {VYN_JNI_ENTRIES(VYN_ENTRY_NAME)};
// The list must name every entry, so that none is left empty; the four reserved slots come first.
static_assert(sizeof(JNINativeInterface_) == (kEntryCount + 4) * sizeof(void*));

// Throws no Java exception; the violation is the only trace, and the trap then returns to the
// library.
void ReportUnoffered(JNIEnv* env, int index) {
    State(env).Report(std::string(kEntryNames[index]) + " called, which this host does not offer");
}

// A JNI function is not told which slot it was called through. Making Index a template argument
// gives each slot a function of its own that knows its name, while Entry supplies the exact
// signature to match.
template <typename Entry, int Index>
struct Trap;

template <typename R, typename... A, int Index>
struct Trap<R (*)(JNIEnv*, A...), Index> {
    static R Function(JNIEnv* env, A...) {
        ReportUnoffered(env, Index);
        // R{} is zero, null or JNI_FALSE, depending on the entry's type.
        if constexpr (!std::is_void_v<R>) return R{};
    }
};

// Entries such as CallObjectMethod end in a C ellipsis. That makes theirs a different function
// type, which the specialization above does not match.
template <typename R, typename... A, int Index>
struct Trap<R (*)(JNIEnv*, A..., ...), Index> {
    static R Function(JNIEnv* env, A..., ...) {
        ReportUnoffered(env, Index);
        if constexpr (!std::is_void_v<R>) return R{};
    }
};

// ---- classes, references, frames, exceptions ------------------------------------------------------------------

jint GetVersion(JNIEnv* env) {
    // The result of Enter is not needed, as the version is answered either way.
    State(env).Enter("GetVersion");
    return JNI_VERSION_1_6;
}

jclass FindClass(JNIEnv* env, const char* name) {
    EnvState& s = State(env);
    // Enter comes before any other work. When it answers false, the function gives up with an
    // empty result and creates no reference.
    if (!s.Enter("FindClass")) return nullptr;
    // A match gives a new local reference on each lookup, so looking up the same class twice
    // leaves two references to delete.
    if (name != nullptr && std::strcmp(name, kActivityClassName) == 0)
        return static_cast<jclass>(s.NewLocal(s.activityClass));
    if (name != nullptr && std::strcmp(name, kPadInputClassName) == 0)
        return static_cast<jclass>(s.NewLocal(s.padInputClass));
    const std::string shown = name == nullptr ? "(null)" : name;
    s.Report("FindClass looked for unknown class " + shown);
    // The violation is for the tests and the exception is for the library, which sees a failed
    // lookup as it would on a JVM.
    s.Throw("java/lang/NoClassDefFoundError", shown);
    return nullptr;
}

jthrowable ExceptionOccurred(JNIEnv* env) {
    EnvState& s = State(env);
    // The exception stays pending after this; the caller only gets a local reference to it and
    // still has to call ExceptionClear.
    if (!s.Enter("ExceptionOccurred", Rule::ChecksException) || s.pendingException == 0) return nullptr;
    return static_cast<jthrowable>(s.NewLocal(s.pendingException));
}

void ExceptionDescribe(JNIEnv* env) {
    EnvState& s = State(env);
    if (!s.Enter("ExceptionDescribe", Rule::ChecksException) || s.pendingException == 0) return;
    std::fprintf(stderr, "Exception: %s\n", s.objects.at(s.pendingException).text.c_str());
    // Describing an exception also clears it, as JNI specifies, so an ExceptionCheck after this
    // finds nothing pending.
    s.ClearException();
}

void ExceptionClear(JNIEnv* env) {
    EnvState& s = State(env);
    if (s.Enter("ExceptionClear", Rule::ChecksException)) s.ClearException();
}

jboolean ExceptionCheck(JNIEnv* env) {
    EnvState& s = State(env);
    if (!s.Enter("ExceptionCheck", Rule::ChecksException)) return JNI_FALSE;
    return s.pendingException != 0 ? JNI_TRUE : JNI_FALSE;
}

// Ends the process, so no frame is unwound and no violation is collected after it.
void FatalError(JNIEnv*, const char* message) {
    std::fprintf(stderr, "JNI FatalError: %s\n", message == nullptr ? "" : message);
    std::abort();
}

jint PushLocalFrame(JNIEnv* env, jint capacity) {
    EnvState& s = State(env);
    if (!s.Enter("PushLocalFrame", Rule::ExceptionAllowed)) return JNI_ERR;
    // Must come before the cast to size_t, where -1 would turn into an enormous capacity.
    if (capacity < 0) {
        s.Report("PushLocalFrame given a negative capacity");
        return JNI_ERR;
    }
    // The false tells this frame apart from the one HostEnv::EnterNative opens with true.
    // TopFrameIsPushed relies on that difference.
    s.PushFrame("a local frame", static_cast<std::size_t>(capacity), false);
    return JNI_OK;
}

jobject PopLocalFrame(JNIEnv* env, jobject result) {
    EnvState& s = State(env);
    if (!s.Enter("PopLocalFrame", Rule::ExceptionAllowed)) return nullptr;
    uint64_t kept = 0;
    // A result that does not resolve is treated as null: the frame is still popped, and null is
    // returned.
    if (result != nullptr && s.Resolve(result, "PopLocalFrame", &kept) == nullptr) kept = 0;
    // Without this check a surplus pop would remove the native call's own frame, which
    // HostEnv::LeaveNative expects to pop itself.
    if (!s.TopFrameIsPushed()) {
        s.Report("PopLocalFrame called without a matching PushLocalFrame");
        return nullptr;
    }
    // The result often has its only reference in the frame about to go. Hold keeps the object
    // alive across PopFrame, NewLocal then gives it a reference in the frame below, and Drop gives
    // back the hold. Popping before holding could destroy the object.
    if (kept != 0) s.Hold(kept);
    s.PopFrame();
    if (kept == 0) return nullptr;
    jobject moved = s.NewLocal(kept);
    s.Drop(kept);
    return moved;
}

jobject NewGlobalRef(JNIEnv* env, jobject reference) {
    EnvState& s = State(env);
    uint64_t object = 0;
    // The reference is resolved to its object's id first, so the new global reference stands on
    // its own and outlives the one passed in. Null gives null without a lookup.
    if (!s.Enter("NewGlobalRef") || reference == nullptr || s.Resolve(reference, "NewGlobalRef", &object) == nullptr)
        return nullptr;
    return s.NewGlobal(object);
}

void DeleteGlobalRef(JNIEnv* env, jobject reference) {
    EnvState& s = State(env);
    // Deleting references is among the calls JNI permits while an exception is pending, hence the
    // rule. The same holds for DeleteLocalRef and the release functions below.
    if (s.Enter("DeleteGlobalRef", Rule::ExceptionAllowed))
        s.DeleteReference(reference, RefKind::Global, "DeleteGlobalRef");
}

void DeleteLocalRef(JNIEnv* env, jobject reference) {
    EnvState& s = State(env);
    if (s.Enter("DeleteLocalRef", Rule::ExceptionAllowed))
        s.DeleteReference(reference, RefKind::Local, "DeleteLocalRef");
}

jobject NewLocalRef(JNIEnv* env, jobject reference) {
    EnvState& s = State(env);
    uint64_t object = 0;
    if (!s.Enter("NewLocalRef") || reference == nullptr || s.Resolve(reference, "NewLocalRef", &object) == nullptr)
        return nullptr;
    return s.NewLocal(object);
}

jboolean IsSameObject(JNIEnv* env, jobject a, jobject b) {
    EnvState& s = State(env);
    if (!s.Enter("IsSameObject")) return JNI_FALSE;
    // Object ids are compared, not reference values, so a local and a global reference to one
    // object are the same. Null keeps the id 0, which makes null equal to null.
    uint64_t first = 0;
    uint64_t second = 0;
    if (a != nullptr) s.Resolve(a, "IsSameObject", &first);
    if (b != nullptr) s.Resolve(b, "IsSameObject", &second);
    return first == second ? JNI_TRUE : JNI_FALSE;
}

jint EnsureLocalCapacity(JNIEnv* env, jint capacity) {
    EnvState& s = State(env);
    if (!s.Enter("EnsureLocalCapacity")) return JNI_ERR;
    if (capacity < 0) {
        s.Report("EnsureLocalCapacity given a negative capacity");
        return JNI_ERR;
    }
    s.EnsureCapacity(static_cast<std::size_t>(capacity));
    return JNI_OK;
}

jclass GetObjectClass(JNIEnv* env, jobject object) {
    EnvState& s = State(env);
    if (!s.Enter("GetObjectClass")) return nullptr;
    // The activity is the only kind of object accepted here; strings and arrays give null.
    return s.ResolveKind(object, ObjectKind::Activity, "GetObjectClass") == nullptr
               ? nullptr
               : static_cast<jclass>(s.NewLocal(s.activityClass));
}

jobjectRefType GetObjectRefType(JNIEnv* env, jobject reference) {
    EnvState& s = State(env);
    // Liveness is tested without Resolve because a dead reference is a valid question here, with
    // JNIInvalidRefType as its answer.
    if (!s.Enter("GetObjectRefType") || !s.IsLive(reference)) return JNIInvalidRefType;
    return s.KindOf(reference) == RefKind::Local ? JNILocalRefType : JNIGlobalRefType;
}

// ---- the activity's static methods ----------------------------------------------------------------------------

jmethodID GetStaticMethodID(JNIEnv* env, jclass clazz, const char* name, const char* signature) {
    EnvState& s = State(env);
    if (!s.Enter("GetStaticMethodID")) return nullptr;
    uint64_t classId = 0;
    const JavaObject* owner = s.ResolveKind(clazz, ObjectKind::Class, "GetStaticMethodID", &classId);
    if (owner == nullptr) return nullptr;
    const std::string shownName = name == nullptr ? "(null)" : name;
    const std::string shownSignature = signature == nullptr ? "(null)" : signature;
    // Methods are looked up for the activity class alone. The pad-input class resolves as a class,
    // but each name asked of it ends as not found.
    const HostMethod* method = classId == s.activityClass ? Activity::Find(shownName) : nullptr;
    if (method == nullptr) {
        s.Report("GetStaticMethodID: " + owner->text + " has no static method " + shownName + " " + shownSignature);
    } else if (shownSignature != method->signature) {
        // Signatures are compared as exact text. A known name with another signature gets its own
        // message showing both, and is then treated as not found.
        s.Report("GetStaticMethodID: " + shownName + " looked up as " + shownSignature + ", but it is " +
                 method->signature);
        method = nullptr;
    }
    // Both kinds of failure meet here, so the library sees the same NoSuchMethodError for a wrong
    // name and a wrong signature.
    if (method == nullptr) {
        s.Throw("java/lang/NoSuchMethodError", shownName);
        return nullptr;
    }
    // The method ID is the address of the activity's HostMethod entry. MethodOf finds it again by
    // that address, so the entries must not move while the library keeps IDs.
    return reinterpret_cast<jmethodID>(const_cast<HostMethod*>(method));
}

template <typename R>
struct CallType;
// Defines what CallStatic needs for one return type: the signature letter and the reported names,
// indexed by CallForm. Adjacent literals join, so "Int" gives "CallStaticIntMethod" and
// "CallStaticIntMethodA". A return type without an entry does not compile.
#define VYN_CALL_TYPE(Type, Name, Kind)                                                                   \
    template <>                                                                                           \
    struct CallType<Type> {                                                                               \
        static constexpr char kKind = Kind;                                                               \
        static constexpr const char* kNames[3] = {"CallStatic" Name "Method", "CallStatic" Name "Method", \
                                                  "CallStatic" Name "MethodA"};                           \
    };
VYN_CALL_TYPE(jobject, "Object", 'L')
VYN_CALL_TYPE(jboolean, "Boolean", 'Z')
VYN_CALL_TYPE(jbyte, "Byte", 'B')
VYN_CALL_TYPE(jchar, "Char", 'C')
VYN_CALL_TYPE(jshort, "Short", 'S')
VYN_CALL_TYPE(jint, "Int", 'I')
VYN_CALL_TYPE(jlong, "Long", 'J')
VYN_CALL_TYPE(jfloat, "Float", 'F')
VYN_CALL_TYPE(jdouble, "Double", 'D')
VYN_CALL_TYPE(void, "Void", 'V')

// The C++ methods of JNIEnv reach the V forms; reports name the form the library wrote.
enum CallForm { kVarargs = 0, kVaList = 1, kArray = 2 };

// Compares the ID with the address of each known entry and never follows it, so a stray value
// gives null instead of a bad read.
const HostMethod* MethodOf(jmethodID id) {
    for (const HostMethod& method : Activity::Methods()) {
        if (reinterpret_cast<jmethodID>(const_cast<HostMethod*>(&method)) == id) return &method;
    }
    return nullptr;
}

// Arrays are objects to JNI, so a method that returns "[B" is called through the Object form.
// Primitive kinds must match exactly: 'I' accepts only 'I'.
bool ReturnMatches(char kind, char returnType) {
    return kind == 'L' ? returnType == 'L' || returnType == '[' : kind == returnType;
}

// Turns the raw arguments into what the method reads; object arguments must be of the declared type.
std::vector<HostArg> Arguments(EnvState& s, const char* function, const std::vector<std::string>& parameters,
                               const std::vector<jvalue>& raw) {
    // Expects raw to hold one value for each parameter. isNull is cleared only when an object
    // resolves to the declared kind.
    std::vector<HostArg> args(parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        args[i].value = raw[i];
        const std::string& type = parameters[i];
        // Other types need no conversion; the method reads them straight from the raw value.
        if (type != "Ljava/lang/String;" && type != "[B") continue;
        // Null is a legal argument, so it is passed on as null rather than given to ResolveKind.
        if (raw[i].l == nullptr) continue;
        if (type == "[B") {
            if (const JavaObject* array = s.ResolveKind(raw[i].l, ObjectKind::ByteArray, function)) {
                args[i].bytes.assign(array->bytes.begin(), array->bytes.end());
                args[i].isNull = false;
            }
        } else if (const JavaObject* string = s.ResolveKind(raw[i].l, ObjectKind::String, function)) {
            args[i].text = FromModifiedUtf8(string->text);
            args[i].isNull = false;
        }
    }
    return args;
}

// The shared path of all three call forms. read is invoked only after the method ID and return
// type have been accepted, because the raw arguments can be interpreted only with the method's own
// parameter list.
template <typename R, typename ReadArgs>
R CallStatic(JNIEnv* env, CallForm form, jclass clazz, jmethodID id, ReadArgs&& read) {
    EnvState& s = State(env);
    const char* function = CallType<R>::kNames[form];
    // R() is also valid for void, so the early returns need no separate case.
    if (!s.Enter(function)) return R();
    uint64_t classId = 0;
    if (s.ResolveKind(clazz, ObjectKind::Class, function, &classId) == nullptr) return R();
    const HostMethod* method = MethodOf(id);
    if (method == nullptr) {
        s.Report(std::string(function) + " given a method ID that GetStaticMethodID did not give");
        return R();
    }
    // The call still goes ahead after this report, since the ID alone decides which method runs.
    if (classId != s.activityClass) s.Report(std::string(function) + " given another class than the activity");
    // Stops before the activity is asked, so a call through the wrong form has no effect on its
    // state or record.
    if (!ReturnMatches(CallType<R>::kKind, method->ReturnType())) {
        s.Report(std::string(function) + " used for " + method->name + ", whose signature is " + method->signature);
        return R();
    }
    const std::vector<std::string> parameters = method->Parameters();
    const std::vector<jvalue> raw = read(parameters);
    HostAnswer answer = s.activity.Call(*method, Arguments(s, function, parameters, raw));
    // Set only once the activity has answered; the early returns above leave it alone because no
    // method ran.
    s.uncheckedCall = function;
    if constexpr (std::is_same_v<R, jobject>) {
        // An answer with content becomes a new object with a local reference the library must
        // delete. Text is converted first because string objects hold modified UTF-8. Other answer
        // kinds, including none at all, give null.
        switch (answer.kind) {
            case HostAnswer::Kind::String:
                return s.NewObject({ObjectKind::String, ToModifiedUtf8(answer.text), {}, {}, 0, false});
            case HostAnswer::Kind::Bytes:
                return s.NewObject(
                    {ObjectKind::ByteArray, {}, {answer.bytes.begin(), answer.bytes.end()}, {}, 0, false});
            case HostAnswer::Kind::Ints:
                return s.NewObject({ObjectKind::IntArray, {}, {}, std::move(answer.ints), 0, false});
            default: return nullptr;
        }
    } else if constexpr (!std::is_void_v<R>) {
        // Primitive results of each type arrive in the one number field and are converted to the
        // type the library asked for.
        return static_cast<R>(answer.number);
    }
}

template <typename R>
R CallStaticV(JNIEnv* env, CallForm form, jclass clazz, jmethodID id, va_list args) {
    // Reading is put off into this lambda because the types on the argument list are known only
    // from the method's signature.
    return CallStatic<R>(env, form, clazz, id, [&](const std::vector<std::string>& parameters) {
        std::vector<jvalue> raw(parameters.size());
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            // C promotes small arguments passed through an ellipsis: boolean, byte, char and short
            // arrive as int, and float as double. Reading them by their own type would be
            // undefined. Parameters "I", "F" and "Ljava/lang/String;" are therefore read as jint,
            // double and jobject, in that order.
            switch (parameters[i][0]) {
                case 'Z': raw[i].z = static_cast<jboolean>(va_arg(args, int)); break;
                case 'B': raw[i].b = static_cast<jbyte>(va_arg(args, int)); break;
                case 'C': raw[i].c = static_cast<jchar>(va_arg(args, int)); break;
                case 'S': raw[i].s = static_cast<jshort>(va_arg(args, int)); break;
                case 'I': raw[i].i = va_arg(args, jint); break;
                case 'J': raw[i].j = va_arg(args, jlong); break;
                case 'F': raw[i].f = static_cast<jfloat>(va_arg(args, double)); break;
                case 'D': raw[i].d = va_arg(args, double); break;
                // Covers both 'L' and '[', as objects and arrays are passed as references.
                default: raw[i].l = va_arg(args, jobject); break;
            }
        }
        return raw;
    });
}

template <typename R>
R CallStaticMethod(JNIEnv* env, jclass clazz, jmethodID id, ...) {
    va_list args;
    va_start(args, id);
    // A void result cannot be kept in a variable, yet va_end has to run after the arguments are
    // read and before returning, so the two cases are written apart.
    if constexpr (std::is_void_v<R>) {
        CallStaticV<R>(env, kVarargs, clazz, id, args);
        va_end(args);
    } else {
        const R result = CallStaticV<R>(env, kVarargs, clazz, id, args);
        va_end(args);
        return result;
    }
}

template <typename R>
R CallStaticMethodV(JNIEnv* env, jclass clazz, jmethodID id, va_list args) {
    va_list copy;
    // Reading moves a va_list forward, and this one belongs to the caller. Working on a copy
    // leaves the caller's list where it was.
    va_copy(copy, args);
    if constexpr (std::is_void_v<R>) {
        CallStaticV<R>(env, kVaList, clazz, id, copy);
        va_end(copy);
    } else {
        const R result = CallStaticV<R>(env, kVaList, clazz, id, copy);
        va_end(copy);
        return result;
    }
}

template <typename R>
R CallStaticMethodA(JNIEnv* env, jclass clazz, jmethodID id, const jvalue* args) {
    return CallStatic<R>(env, kArray, clazz, id, [&](const std::vector<std::string>& parameters) {
        // A method without parameters may be called with a null array. If there are parameters
        // after all, they read as zero or null.
        if (args == nullptr) return std::vector<jvalue>(parameters.size());
        // The signature decides how many values are read; the array carries no length, so it must
        // hold at least that many.
        return std::vector<jvalue>(args, args + parameters.size());
    });
}

// ---- strings --------------------------------------------------------------------------------------------------

jstring NewStringUTF(JNIEnv* env, const char* bytes) {
    EnvState& s = State(env);
    if (!s.Enter("NewStringUTF")) return nullptr;
    // Has to come before the string_view, which would read through the pointer to measure the
    // text.
    if (bytes == nullptr) {
        s.Report("NewStringUTF given a null pointer");
        return nullptr;
    }
    const std::string_view text(bytes);
    // Wrong bytes are reported, but the string is still made from them unchanged. A typical case
    // is a character above U+FFFF in four-byte UTF-8, which modified UTF-8 writes as two
    // three-byte surrogates.
    if (!IsModifiedUtf8(text)) s.Report("NewStringUTF given bytes that are not modified UTF-8");
    return static_cast<jstring>(s.NewObject({ObjectKind::String, std::string(text), {}, {}, 0, false}));
}

jsize GetStringUTFLength(JNIEnv* env, jstring string) {
    EnvState& s = State(env);
    if (!s.Enter("GetStringUTFLength")) return 0;
    const JavaObject* object = s.ResolveKind(string, ObjectKind::String, "GetStringUTFLength");
    // Counts bytes of modified UTF-8 without a terminator. For "é" this gives 2, while
    // GetStringLength gives 1.
    return object == nullptr ? 0 : static_cast<jsize>(object->text.size());
}

jsize GetStringLength(JNIEnv* env, jstring string) {
    EnvState& s = State(env);
    if (!s.Enter("GetStringLength")) return 0;
    const JavaObject* object = s.ResolveKind(string, ObjectKind::String, "GetStringLength");
    return object == nullptr ? 0 : static_cast<jsize>(Utf16Length(object->text));
}

const char* GetStringUTFChars(JNIEnv* env, jstring string, jboolean* isCopy) {
    EnvState& s = State(env);
    if (!s.Enter("GetStringUTFChars")) return nullptr;
    uint64_t id = 0;
    const JavaObject* object = s.ResolveKind(string, ObjectKind::String, "GetStringUTFChars", &id);
    if (object == nullptr) return nullptr;
    std::vector<uint8_t> chars(object->text.begin(), object->text.end());
    // The stored text carries no terminator, but callers read the result as a C string. A U+0000
    // inside modified UTF-8 is written as two non-zero bytes, so it does not end the string early.
    chars.push_back(0);
    if (isCopy != nullptr) *isCopy = JNI_TRUE;
    // The library gets the pin's buffer, not the string's own storage. It stays usable until
    // ReleaseStringUTFChars drops the pin.
    return static_cast<const char*>(s.AddPin(id, "GetStringUTFChars", std::move(chars)));
}

void ReleaseStringUTFChars(JNIEnv* env, jstring string, const char* chars) {
    EnvState& s = State(env);
    if (!s.Enter("ReleaseStringUTFChars", Rule::ExceptionAllowed)) return;
    uint64_t id = 0;
    // Called for the id, which FindPin needs. If the string does not resolve, the id stays 0 and
    // the pointer is still looked up.
    s.ResolveKind(string, ObjectKind::String, "ReleaseStringUTFChars", &id);
    if (s.FindPin(chars, id, "ReleaseStringUTFChars") != nullptr) s.DropPin(chars);
}

// ---- arrays ---------------------------------------------------------------------------------------------------

template <typename T>
struct ArrayType;
// Ties an element type to its object kind, its function names and the vector in JavaObject that
// stores it, so that one template serves both array types.
template <>
struct ArrayType<jbyte> {
    static constexpr ObjectKind kKind = ObjectKind::ByteArray;
    static constexpr const char* kNames[6] = {"NewByteArray",       "GetByteArrayElements", "ReleaseByteArrayElements",
                                              "GetByteArrayRegion", "SetByteArrayRegion",   ""};
    static std::vector<int8_t>& Of(JavaObject& object) { return object.bytes; }
};
template <>
struct ArrayType<jint> {
    static constexpr ObjectKind kKind = ObjectKind::IntArray;
    static constexpr const char* kNames[6] = {"NewIntArray",       "GetIntArrayElements", "ReleaseIntArrayElements",
                                              "GetIntArrayRegion", "SetIntArrayRegion",   ""};
    static std::vector<int32_t>& Of(JavaObject& object) { return object.ints; }
};
// These values index ArrayType's kNames, so the order here and in both name tables has to change
// together.
enum ArrayFunction { kNew, kGetElements, kReleaseElements, kGetRegion, kSetRegion };

template <typename T>
auto NewArray(JNIEnv* env, jsize length) {
    using Array = std::conditional_t<std::is_same_v<T, jbyte>, jbyteArray, jintArray>;
    EnvState& s = State(env);
    const char* function = ArrayType<T>::kNames[kNew];
    if (!s.Enter(function)) return Array{};
    // Checked while the length is still signed; as a size_t, -1 would ask resize for more memory
    // than exists.
    if (length < 0) {
        s.Report(std::string(function) + " given a negative length");
        s.Throw("java/lang/NegativeArraySizeException", std::to_string(length));
        return Array{};
    }
    JavaObject object{ArrayType<T>::kKind, {}, {}, {}, 0, false};
    // resize sets new elements to zero, which is how Java arrays start out.
    ArrayType<T>::Of(object).resize(static_cast<std::size_t>(length));
    return static_cast<Array>(s.NewObject(std::move(object)));
}

jsize GetArrayLength(JNIEnv* env, jarray array) {
    EnvState& s = State(env);
    if (!s.Enter("GetArrayLength")) return 0;
    // Resolve is used instead of ResolveKind because either array type is acceptable; the kind is
    // sorted out below.
    const JavaObject* object = s.Resolve(array, "GetArrayLength");
    if (object == nullptr) return 0;
    if (object->kind == ObjectKind::ByteArray) return static_cast<jsize>(object->bytes.size());
    if (object->kind == ObjectKind::IntArray) return static_cast<jsize>(object->ints.size());
    s.Report("GetArrayLength given " + object->Describe());
    return 0;
}

template <typename T>
T* GetElements(JNIEnv* env, jarray array, jboolean* isCopy) {
    EnvState& s = State(env);
    const char* function = ArrayType<T>::kNames[kGetElements];
    if (!s.Enter(function)) return nullptr;
    uint64_t id = 0;
    JavaObject* object = s.ResolveKind(array, ArrayType<T>::kKind, function, &id);
    if (object == nullptr) return nullptr;
    const auto& elements = ArrayType<T>::Of(*object);
    // Pins hold plain bytes, so the size is scaled by the element: three jints need 12 bytes. The
    // copy is skipped when empty, as an empty vector's data() may be null.
    std::vector<uint8_t> copy(elements.size() * sizeof(T));
    if (!copy.empty()) std::memcpy(copy.data(), elements.data(), copy.size());
    // The library works on a copy, so its changes reach the array only when ReleaseElements writes
    // them back.
    if (isCopy != nullptr) *isCopy = JNI_TRUE;
    return static_cast<T*>(s.AddPin(id, function, std::move(copy)));
}

template <typename T>
void ReleaseElements(JNIEnv* env, jarray array, T* elements, jint mode) {
    EnvState& s = State(env);
    const char* function = ArrayType<T>::kNames[kReleaseElements];
    if (!s.Enter(function, Rule::ExceptionAllowed)) return;
    uint64_t id = 0;
    JavaObject* object = s.ResolveKind(array, ArrayType<T>::kKind, function, &id);
    Pin* pin = s.FindPin(elements, id, function);
    // A pointer that matches no pin ends the call here, with nothing copied and nothing freed.
    if (pin == nullptr) return;
    // After the report an unknown mode acts like 0: the elements are copied back and the pin is
    // dropped.
    if (mode != 0 && mode != JNI_COMMIT && mode != JNI_ABORT)
        s.Report(std::string(function) + " given an unknown mode");
    // Writes back only into the array the elements were taken from; a pin of another array must
    // not overwrite this one. JNI_ABORT discards the changes.
    if (object != nullptr && pin->object == id && mode != JNI_ABORT) {
        // An empty array has no storage to copy into (its elements are a one-byte stand-in).
        auto& target = ArrayType<T>::Of(*object);
        if (!target.empty())
            std::memcpy(target.data(), pin->buffer.data(), std::min(target.size() * sizeof(T), pin->buffer.size()));
    }
    // JNI_COMMIT copies back but leaves the buffer in use, so the library has to release it once
    // more with another mode.
    if (mode != JNI_COMMIT) s.DropPin(elements);
}

template <typename T, ArrayFunction Direction>
void Region(JNIEnv* env, jarray array, jsize start, jsize length, T* buffer) {
    EnvState& s = State(env);
    const char* function = ArrayType<T>::kNames[Direction];
    if (!s.Enter(function)) return;
    JavaObject* object = s.ResolveKind(array, ArrayType<T>::kKind, function);
    if (object == nullptr) return;
    auto& elements = ArrayType<T>::Of(*object);
    // The sum is taken in size_t because two large jsize values could overflow. With 8 elements,
    // start 6 and length 4 reach 10 and are refused, while start 8 with length 0 is accepted.
    if (start < 0 || length < 0 ||
        static_cast<std::size_t>(start) + static_cast<std::size_t>(length) > elements.size()) {
        s.Report(std::string(function) + " given " + std::to_string(start) + " + " + std::to_string(length) +
                 " outside " + object->Describe());
        s.Throw("java/lang/ArrayIndexOutOfBoundsException", std::to_string(start));
        return;
    }
    // Returns before memcpy, which requires valid pointers even for zero bytes; the caller's
    // buffer may be null here.
    if (length == 0) return;
    // The direction is fixed at compile time: a get only writes to buffer, and a set only reads
    // from it.
    if constexpr (Direction == kGetRegion) {
        std::memcpy(buffer, elements.data() + start, std::size_t(length) * sizeof(T));
    } else {
        std::memcpy(elements.data() + start, buffer, std::size_t(length) * sizeof(T));
    }
}

void* GetPrimitiveArrayCritical(JNIEnv* env, jarray array, jboolean* isCopy) {
    EnvState& s = State(env);
    if (!s.Enter("GetPrimitiveArrayCritical")) return nullptr;
    uint64_t id = 0;
    JavaObject* object = s.Resolve(array, "GetPrimitiveArrayCritical", &id);
    if (object == nullptr) return nullptr;
    std::vector<uint8_t> copy;
    // This entry is given no element type, so the object's kind decides how its contents become
    // bytes. Anything but the two array kinds is reported and refused.
    if (object->kind == ObjectKind::ByteArray) {
        copy.assign(object->bytes.begin(), object->bytes.end());
    } else if (object->kind == ObjectKind::IntArray) {
        copy.resize(object->ints.size() * sizeof(jint));
        if (!copy.empty()) std::memcpy(copy.data(), object->ints.data(), copy.size());
    } else {
        s.Report("GetPrimitiveArrayCritical given " + object->Describe());
        return nullptr;
    }
    if (isCopy != nullptr) *isCopy = JNI_TRUE;
    return s.AddPin(id, "GetPrimitiveArrayCritical", std::move(copy));
}

void ReleasePrimitiveArrayCritical(JNIEnv* env, jarray array, void* elements, jint mode) {
    EnvState& s = State(env);
    if (!s.Enter("ReleasePrimitiveArrayCritical", Rule::ExceptionAllowed)) return;
    uint64_t id = 0;
    JavaObject* object = s.Resolve(array, "ReleasePrimitiveArrayCritical", &id);
    Pin* pin = s.FindPin(elements, id, "ReleasePrimitiveArrayCritical");
    if (pin == nullptr) return;
    // Follows the same rule as ReleaseElements: copy back only into the array that was pinned, and
    // not for JNI_ABORT.
    if (object != nullptr && pin->object == id && mode != JNI_ABORT) {
        void* target = object->kind == ObjectKind::ByteArray ? static_cast<void*>(object->bytes.data())
                                                             : static_cast<void*>(object->ints.data());
        // Sizes are in bytes for memcpy, so an int array of 3 counts as 12.
        const std::size_t size = object->kind == ObjectKind::ByteArray ? object->bytes.size() : object->ints.size() * 4;
        if (size != 0) std::memcpy(target, pin->buffer.data(), std::min(size, pin->buffer.size()));
    }
    if (mode != JNI_COMMIT) s.DropPin(elements);
}

JNINativeInterface_ BuildTable() {
    JNINativeInterface_ table{};
#define VYN_TRAP(name) table.name = Trap<decltype(table.name), k##name>::Function;
    // Fills each named slot with its trap first; the assignments below then replace those the host
    // answers. In the opposite order the traps would overwrite the real functions. To offer
    // another function, add its assignment after this line.
    VYN_JNI_ENTRIES(VYN_TRAP)
#undef VYN_TRAP
    table.GetVersion = GetVersion;
    table.FindClass = FindClass;
    table.ExceptionOccurred = ExceptionOccurred;
    table.ExceptionDescribe = ExceptionDescribe;
    table.ExceptionClear = ExceptionClear;
    table.ExceptionCheck = ExceptionCheck;
    table.FatalError = FatalError;
    table.PushLocalFrame = PushLocalFrame;
    table.PopLocalFrame = PopLocalFrame;
    table.NewGlobalRef = NewGlobalRef;
    table.DeleteGlobalRef = DeleteGlobalRef;
    table.DeleteLocalRef = DeleteLocalRef;
    table.NewLocalRef = NewLocalRef;
    table.IsSameObject = IsSameObject;
    table.EnsureLocalCapacity = EnsureLocalCapacity;
    table.GetObjectClass = GetObjectClass;
    table.GetObjectRefType = GetObjectRefType;
    table.GetStaticMethodID = GetStaticMethodID;
// Sets the three call forms for one return type. Name completes the table entry and Type selects
// the template, so the two must agree with the entry's declared return type.
#define VYN_CALLS(Name, Type)                                  \
    table.CallStatic##Name##Method = CallStaticMethod<Type>;   \
    table.CallStatic##Name##MethodV = CallStaticMethodV<Type>; \
    table.CallStatic##Name##MethodA = CallStaticMethodA<Type>;
    VYN_CALLS(Object, jobject)
    VYN_CALLS(Boolean, jboolean)
    VYN_CALLS(Byte, jbyte)
    VYN_CALLS(Char, jchar)
    VYN_CALLS(Short, jshort)
    VYN_CALLS(Int, jint)
    VYN_CALLS(Long, jlong)
    VYN_CALLS(Float, jfloat)
    VYN_CALLS(Double, jdouble)
    VYN_CALLS(Void, void)
#undef VYN_CALLS
    table.NewStringUTF = NewStringUTF;
    table.GetStringUTFLength = GetStringUTFLength;
    table.GetStringLength = GetStringLength;
    table.GetStringUTFChars = GetStringUTFChars;
    table.ReleaseStringUTFChars = ReleaseStringUTFChars;
    table.NewByteArray = NewArray<jbyte>;
    table.NewIntArray = NewArray<jint>;
    table.GetArrayLength = GetArrayLength;
    // The table wants jbyteArray or jintArray where the templates take jarray, so small lambdas
    // bridge the types. They must capture nothing, or they would not convert to function pointers.
    table.GetByteArrayElements = [](JNIEnv* env, jbyteArray a, jboolean* c) { return GetElements<jbyte>(env, a, c); };
    table.GetIntArrayElements = [](JNIEnv* env, jintArray a, jboolean* c) { return GetElements<jint>(env, a, c); };
    table.ReleaseByteArrayElements = [](JNIEnv* env, jbyteArray a, jbyte* e, jint m) { ReleaseElements(env, a, e, m); };
    table.ReleaseIntArrayElements = [](JNIEnv* env, jintArray a, jint* e, jint m) { ReleaseElements(env, a, e, m); };
    table.GetByteArrayRegion = [](JNIEnv* env, jbyteArray a, jsize s, jsize n, jbyte* b) {
        Region<jbyte, kGetRegion>(env, a, s, n, b);
    };
    table.GetIntArrayRegion = [](JNIEnv* env, jintArray a, jsize s, jsize n, jint* b) {
        Region<jint, kGetRegion>(env, a, s, n, b);
    };
    table.SetByteArrayRegion = [](JNIEnv* env, jbyteArray a, jsize s, jsize n, const jbyte* b) {
        // Dropping const is sound because the kSetRegion direction never writes to the buffer.
        Region<jbyte, kSetRegion>(env, a, s, n, const_cast<jbyte*>(b));
    };
    table.SetIntArrayRegion = [](JNIEnv* env, jintArray a, jsize s, jsize n, const jint* b) {
        Region<jint, kSetRegion>(env, a, s, n, const_cast<jint*>(b));
    };
    table.GetPrimitiveArrayCritical = GetPrimitiveArrayCritical;
    table.ReleasePrimitiveArrayCritical = ReleasePrimitiveArrayCritical;
    return table;
}

}  // namespace

const JNINativeInterface_& JniFunctions() {
    // Built on the first call and shared from then on. C++ runs this initialization once even when
    // threads race for it. The table holds no per-environment data, as the functions find their
    // state through the JNIEnv they are given.
    static const JNINativeInterface_ table = BuildTable();
    return table;
}

}  // namespace host
