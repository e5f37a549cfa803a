/*
 * Models the state behind a JNI environment and writes down how the library misuses it. An entry
 * point first calls Enter, then turns reference words into objects through Resolve; a reference
 * leads to an object id, and holder counts decide how long the object lives. Native calls and
 * pushed local frames form a stack, and PopFrame releases what belongs to the top one. Only the
 * list of violations is guarded by a lock; the rest relies on being used by the owning thread
 * alone.
 */
#include "host/EnvState.h"

#include "host/ModifiedUtf8.h"

#include <algorithm>
#include <cstddef>

namespace host {
namespace {

// References are numbers in the upper bits of a pointer-sized word, never reused, so a released one stays known.
constexpr int kReferenceShift = 4;
// Limits the memory spent on old references. One released longer ago is still reported as stale,
// but without saying what it pointed to.
constexpr std::size_t kReleasedRemembered = 4096;

uint64_t IdOf(jobject reference) {
    return reinterpret_cast<uintptr_t>(reference) >> kReferenceShift;
}
// IdOf shifts the low four bits away, so without this test the word 0x53 would pass for reference
// 5, whose word is 0x50.
bool IsWellFormed(jobject reference) {
    return (reinterpret_cast<uintptr_t>(reference) & ((uintptr_t{1} << kReferenceShift) - 1)) == 0;
}
// Ids start at 1, so the result is never null.
jobject ReferenceOf(uint64_t id) {
    return reinterpret_cast<jobject>(static_cast<uintptr_t>(id) << kReferenceShift);
}

const char* NameOf(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::String: return "String";
        case ObjectKind::ByteArray: return "byte[]";
        case ObjectKind::IntArray: return "int[]";
        case ObjectKind::Class: return "class";
        case ObjectKind::Activity: return "the activity";
        case ObjectKind::Throwable: return "throwable";
    }
    return "object";
}

}  // namespace

std::string JavaObject::Describe() const {
    switch (kind) {
        // The limit of 40 counts bytes of modified UTF-8, not characters, and keeps reports short.
        case ObjectKind::String: return "String \"" + FromModifiedUtf8(text.substr(0, 40)) + "\"";
        case ObjectKind::ByteArray: return "byte[" + std::to_string(bytes.size()) + "]";
        case ObjectKind::IntArray: return "int[" + std::to_string(ints.size()) + "]";
        case ObjectKind::Class: return "class " + text;
        case ObjectKind::Activity: return "the activity";
        case ObjectKind::Throwable: return text;
    }
    return "object";
}

EnvState::EnvState(ActivityConfig config) : activity(std::move(config)), owner_(std::this_thread::get_id()) {
    block_.env.functions = &JniFunctions();
    block_.state = this;
    // The bottom frame holds the host's own references. It must exist before the first NewLocal,
    // which works on the top frame, and its capacity is never exceeded.
    frames_.push_back({"the host", false, SIZE_MAX});
    // These objects start without holders, and `permanent` stops Drop from erasing them when the
    // last reference goes, so the three stored ids stay valid.
    auto permanent = [this](ObjectKind kind, std::string text) {
        JavaObject object{kind, std::move(text), {}, {}, 0, true};
        return AddObject(std::move(object));
    };
    activityClass = permanent(ObjectKind::Class, kActivityClassName);
    padInputClass = permanent(ObjectKind::Class, kPadInputClassName);
    activityInstance = permanent(ObjectKind::Activity, kActivityClassName);
    hostActivityClass = static_cast<jclass>(NewLocal(activityClass));
    hostPadInputClass = static_cast<jclass>(NewLocal(padInputClass));
    hostActivity = NewLocal(activityInstance);
}

// A pointer to the first member of a Block is also a pointer to the Block, which is why env must
// stay at offset 0. It works only for a JNIEnv that came from Env().
EnvState& EnvState::Of(JNIEnv* env) {
    static_assert(offsetof(Block, env) == 0);
    return *reinterpret_cast<Block*>(env)->state;
}

// Misuse on the owning thread is reported but the call still proceeds; only a foreign thread gets
// false.
bool EnvState::Enter(const char* function, Rule rule) {
    if (std::this_thread::get_id() != owner_) {
        // The frames belong to the owning thread, so this line cannot say which native call is running.
        const std::lock_guard lock(violationsLock);
        violations.push_back(std::string(function) + " called on a thread that does not own this JNIEnv");
        return false;
    }
    // Checking satisfies the duty left by the earlier call, but a pending exception stays pending
    // until it is cleared.
    if (rule == Rule::ChecksException) {
        uncheckedCall = nullptr;
        return true;
    }
    if (rule == Rule::ExceptionAllowed) return true;
    // Reset after the report, so one forgotten check is reported once. A pending exception, in
    // contrast, is reported at each normal call until it is cleared.
    if (uncheckedCall != nullptr) {
        Report(std::string(function) + " called after " + uncheckedCall + " without checking for an exception");
        uncheckedCall = nullptr;
    }
    if (pendingException != 0) {
        Report(std::string(function) + " called with an exception pending: " + objects.at(pendingException).text);
    }
    return true;
}

// Must run on the owning thread, because CurrentCall walks the frames, and without violationsLock
// held, because a std::mutex cannot be locked twice by the same thread.
void EnvState::Report(std::string description) {
    const std::string where = CurrentCall();
    const std::lock_guard lock(violationsLock);
    violations.push_back(where.empty() ? std::move(description) : "in " + where + ": " + description);
}

// Takes the innermost native frame and passes over pushed local frames, so a report names the
// native call. Empty when only the host is running.
std::string EnvState::CurrentCall() const {
    for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame) {
        if (frame->native) return frame->name;
    }
    return {};
}

uint64_t EnvState::AddObject(JavaObject object) {
    const uint64_t id = nextObject_++;
    objects.emplace(id, std::move(object));
    return id;
}

// The object must exist, or `at` throws; Drop, in contrast, ignores an unknown id.
void EnvState::Hold(uint64_t object) {
    ++objects.at(object).holders;
}

void EnvState::Drop(uint64_t object) {
    auto found = objects.find(object);
    if (found == objects.end()) return;
    if (--found->second.holders <= 0 && !found->second.permanent) objects.erase(found);
}

// The reference stores the index of its frame, by which PopFrame later finds it.
jobject EnvState::NewLocal(uint64_t object) {
    const uint64_t id = nextReference_++;
    LocalFrame& frame = frames_.back();
    references_.emplace(id, Reference{object, RefKind::Local, frames_.size() - 1});
    Hold(object);
    // With a capacity of 16 the 17th live reference is reported, once per frame. The reference is
    // handed out all the same.
    if (++frame.live > frame.capacity && !frame.overflowReported) {
        frame.overflowReported = true;
        Report("more than " + std::to_string(frame.capacity) + " local references live at once (the latest to " +
               objects.at(object).Describe() + ")");
    }
    return ReferenceOf(id);
}

jobject EnvState::NewObject(JavaObject object) {
    return NewLocal(AddObject(std::move(object)));
}

// The frame index means nothing for a global reference; PopFrame selects local ones only, so this
// one lasts until it is deleted.
jobject EnvState::NewGlobal(uint64_t object) {
    const uint64_t id = nextReference_++;
    references_.emplace(id, Reference{object, RefKind::Global, 0});
    Hold(object);
    return ReferenceOf(id);
}

// The object returned stays in place while others are added, as an unordered_map does not move its
// elements, but it is gone after its last Drop.
JavaObject* EnvState::Resolve(jobject reference, const char* use, uint64_t* id) {
    if (reference == nullptr) {
        Report(std::string(use) + " given a null reference");
        return nullptr;
    }
    const uint64_t number = IdOf(reference);
    const auto found = references_.find(number);
    if (IsWellFormed(reference) && found != references_.end()) {
        if (id != nullptr) *id = found->second.object;
        return &objects.at(found->second.object);
    }
    // Ids are handed out in rising order, so a missing id below the next one was once valid. If
    // the next id is 10, the word 0x70 (7) is stale, while 0xC0 (12) was never a reference.
    if (IsWellFormed(reference) && number < nextReference_) {
        const auto released = released_.find(number);
        Report(std::string(use) + " given a stale reference" +
               (released == released_.end() ? std::string() : " (" + released->second + ")"));
    } else {
        Report(std::string(use) + " given something that is no reference");
    }
    return nullptr;
}

// On a wrong kind `id` has already been filled in, so callers must go by the returned pointer.
JavaObject* EnvState::ResolveKind(jobject reference, ObjectKind kind, const char* use, uint64_t* id) {
    JavaObject* object = Resolve(reference, use, id);
    if (object != nullptr && object->kind != kind) {
        Report(std::string(use) + " given " + object->Describe() + " where a " + NameOf(kind) + " belongs");
        return nullptr;
    }
    return object;
}

bool EnvState::IsLive(jobject reference) const {
    return reference != nullptr && IsWellFormed(reference) && references_.count(IdOf(reference)) != 0;
}

const JavaObject* EnvState::Peek(jobject reference) const {
    if (!IsLive(reference)) return nullptr;
    return &objects.at(references_.at(IdOf(reference)).object);
}

// The reference must be live, since `at` throws for an unknown id.
RefKind EnvState::KindOf(jobject reference) const {
    return references_.at(IdOf(reference)).kind;
}

// Copies the entry first, because its object is still needed after the entry is erased. Drop comes
// last and may remove the object, so callers must describe it in `why` beforehand.
void EnvState::ForgetReference(uint64_t id, std::string why) {
    const Reference reference = references_.at(id);
    if (reference.kind == RefKind::Local) --frames_[reference.frame].live;
    released_[id] = std::move(why);
    releasedOrder_.push_back(id);
    if (releasedOrder_.size() > kReleasedRemembered) {
        released_.erase(releasedOrder_.front());
        releasedOrder_.pop_front();
    }
    references_.erase(id);
    Drop(reference.object);
}

void EnvState::DeleteReference(jobject reference, RefKind kind, const char* use) {
    if (reference == nullptr) return;  // allowed by JNI
    if (Resolve(reference, use) == nullptr) return;
    const uint64_t id = IdOf(reference);
    const Reference& entry = references_.at(id);
    // Deleting with the function for the other kind is reported and leaves the reference alive.
    if (entry.kind != kind) {
        Report(std::string(use) + " given a " + (entry.kind == RefKind::Local ? "local" : "global") + " reference");
        return;
    }
    ForgetReference(id, (kind == RefKind::Local ? "local reference to " : "global reference to ") +
                            objects.at(entry.object).Describe() + ", deleted");
}

void EnvState::PushFrame(std::string name, std::size_t capacity, bool native) {
    frames_.push_back({std::move(name), native, capacity});
}

// Counts from the references now live, not from the old capacity. With 10 live and a capacity of
// 16, asking for 4 more changes nothing, and asking for 8 raises it to 18.
void EnvState::EnsureCapacity(std::size_t extra) {
    LocalFrame& frame = frames_.back();
    frame.capacity = std::max(frame.capacity, frame.live + extra);
}

std::size_t EnvState::NativeDepth() const {
    return static_cast<std::size_t>(std::count_if(frames_.begin(), frames_.end(), [](auto& f) { return f.native; }));
}

// Only reports. It has to run before PopFrame releases anything, while the references and pins
// left behind can still be named.
void EnvState::LeaveNativeFrame(const LocalFrame& frame) {
    const std::size_t index = frames_.size() - 1;
    std::vector<std::string> left;
    for (const auto& [id, reference] : references_) {
        if (reference.kind == RefKind::Local && reference.frame == index)
            left.push_back(objects.at(reference.object).Describe());
    }
    if (reportRefsLeftOnReturn && !left.empty()) {
        // The map's order is unspecified; sorting makes the same leftovers give the same report.
        std::sort(left.begin(), left.end());
        std::string list;
        for (const std::string& item : left) list += (list.empty() ? "" : ", ") + item;
        Report(std::to_string(left.size()) + " local reference(s) left when " + frame.name + " returned: " + list);
    }
    // Popping a pushed frame does not release pins, so a pin taken there keeps the higher index.
    // With the native frame at 1 and a pin from frame 2, the comparison still assigns the pin to
    // this call.
    for (const auto& [elements, pin] : pins_) {
        if (pin.frame >= index)
            Report("elements of " + objects.at(pin.object).Describe() + " from " + pin.getter + " not released");
    }
    if (pendingException != 0) Report("exception left pending: " + objects.at(pendingException).text);
}

// Returns how many local references were released. For a native frame it also ends the pins, the
// pending exception and the unchecked call, so none of them reaches the caller's frame.
uint64_t EnvState::PopFrame() {
    const std::size_t index = frames_.size() - 1;
    const LocalFrame frame = frames_.back();
    if (frame.native) {
        LeaveNativeFrame(frame);
        for (auto pin = pins_.begin(); pin != pins_.end();) {
            if (pin->second.frame < index) {
                ++pin;
                continue;
            }
            const uint64_t object = pin->second.object;
            pin = pins_.erase(pin);
            Drop(object);
        }
        ClearException();
        uncheckedCall = nullptr;
    }
    // The ids are gathered first, because ForgetReference erases from the map this loop walks.
    std::vector<uint64_t> locals;
    for (const auto& [id, reference] : references_) {
        if (reference.kind == RefKind::Local && reference.frame == index) locals.push_back(id);
    }
    for (const uint64_t id : locals) {
        ForgetReference(id, "local reference to " + objects.at(references_.at(id).object).Describe() + " of " +
                                (frame.native ? frame.name + ", which has returned" : "a popped local frame"));
    }
    // The frame goes last, since ForgetReference still lowers its count of live references.
    frames_.pop_back();
    return locals.size();
}

void* EnvState::AddPin(uint64_t object, const char* getter, std::vector<uint8_t> buffer) {
    // An empty array still needs an address that is not null and serves as the key of its pin.
    if (buffer.empty()) buffer.resize(1);
    Hold(object);
    Pin pin{object, getter, frames_.size() - 1, std::move(buffer)};
    // Moving a vector hands over its storage, so the address taken here stays valid inside the
    // map. The pin's hold keeps the object alive even if all its references are deleted.
    void* elements = pin.buffer.data();
    pins_.emplace(elements, std::move(pin));
    return elements;
}

Pin* EnvState::FindPin(const void* elements, uint64_t object, const char* releaser) {
    const auto found = pins_.find(elements);
    if (found == pins_.end()) {
        Report(std::string(releaser) + " given elements that are not held (released twice, or never got)");
        return nullptr;
    }
    // A mismatch is reported, but the pin is still returned so that the release can go through.
    if (found->second.object != object) {
        Report(std::string(releaser) + " given the elements of " + objects.at(found->second.object).Describe() +
               " with another object");
    }
    return &found->second;
}

// The buffer goes with the pin and nothing is copied back here, so changes to the elements must be
// written to the object before this call.
void EnvState::DropPin(const void* elements) {
    const auto found = pins_.find(elements);
    if (found == pins_.end()) return;
    const uint64_t object = found->second.object;
    pins_.erase(found);
    Drop(object);
}

// Replaces an exception already pending. The new object starts with one holder, which stands for
// pendingException itself and is dropped by ClearException.
void EnvState::Throw(const char* className, const std::string& message) {
    ClearException();
    JavaObject thrown{ObjectKind::Throwable, std::string(className) + ": " + message, {}, {}, 1, false};
    pendingException = AddObject(std::move(thrown));
}

void EnvState::ClearException() {
    const uint64_t thrown = pendingException;
    pendingException = 0;
    if (thrown != 0) Drop(thrown);
}

}  // namespace host
