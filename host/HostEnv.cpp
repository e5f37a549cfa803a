/*
 * Passes the host's public calls on to one EnvState, which holds the activity, the Java-side
 * objects, the references to them and the violations found. Strings and arrays go in as new
 * JavaObject values and come back out as copies, so callers never hold on to the stored data.
 * EnterNative and LeaveNative bracket one call into the library with a frame of its own and must
 * stay paired.
 */
#include "host/HostEnv.h"

#include "host/EnvState.h"
#include "host/ModifiedUtf8.h"

namespace host {

HostEnv::HostEnv(ActivityConfig config) : state_(std::make_unique<EnvState>(std::move(config))) {}
// Defined here, where EnvState is a complete type, because unique_ptr needs that to destroy it.
HostEnv::~HostEnv() = default;

JNIEnv* HostEnv::Env() {
    return state_->Env();
}
ActivityConfig& HostEnv::Config() {
    return state_->activity.config;
}
const ActivityRecord& HostEnv::Record() const {
    return state_->activity.record;
}

void HostEnv::PushKeyEvent(int event) {
    state_->activity.keyEvents.push_back(event);
}
const TextEntry& HostEnv::Entry() const {
    return state_->activity.entry;
}
void HostEnv::TypeText(std::string_view utf8) {
    TextEntry& entry = state_->activity.entry;
    entry.text = CutToCharacters(utf8, entry.maxLength);
}
void HostEnv::FinishTextEntry() {
    // Only the flag changes; the typed text stays readable through Entry().
    state_->activity.entry.open = false;
}
bool HostEnv::StopRequested() const {
    return state_->activity.stopRequested;
}

jclass HostEnv::ActivityClass() {
    return state_->hostActivityClass;
}
jobject HostEnv::Activity() {
    return state_->hostActivity;
}
jclass HostEnv::PadInputClass() {
    return state_->hostPadInputClass;
}

jstring HostEnv::NewString(std::string_view utf8) {
    // String objects hold modified UTF-8, so the text is converted here and converted back in
    // Text().
    return static_cast<jstring>(state_->NewObject({ObjectKind::String, ToModifiedUtf8(utf8), {}, {}, 0, false}));
}

jbyteArray HostEnv::NewByteArray(std::span<const uint8_t> bytes) {
    return static_cast<jbyteArray>(
        state_->NewObject({ObjectKind::ByteArray, {}, {bytes.begin(), bytes.end()}, {}, 0, false}));
}

jintArray HostEnv::NewIntArray(std::span<const int32_t> values) {
    return static_cast<jintArray>(
        state_->NewObject({ObjectKind::IntArray, {}, {}, {values.begin(), values.end()}, 0, false}));
}

std::vector<uint8_t> HostEnv::Bytes(jbyteArray array) const {
    const JavaObject* object = state_->Peek(array);
    if (object == nullptr || object->kind != ObjectKind::ByteArray) return {};
    return {object->bytes.begin(), object->bytes.end()};
}

std::vector<int32_t> HostEnv::Ints(jintArray array) const {
    const JavaObject* object = state_->Peek(array);
    if (object == nullptr || object->kind != ObjectKind::IntArray) return {};
    return object->ints;
}

std::string HostEnv::Text(jstring string) const {
    const JavaObject* object = state_->Peek(string);
    if (object == nullptr || object->kind != ObjectKind::String) return {};
    return FromModifiedUtf8(object->text);
}

void HostEnv::Release(jobject reference) {
    // A reference that is no longer live is passed over. Otherwise its own kind is handed on, so
    // local and global references can both be released.
    if (!state_->IsLive(reference)) return;
    state_->DeleteReference(reference, state_->KindOf(reference), "HostEnv::Release");
}

void HostEnv::EnterNative(std::string_view name) {
    state_->PushFrame(std::string(name), kNativeFrameCapacity, true);
}

void HostEnv::LeaveNative() {
    // Frames the library left open lie above the native call's own frame and must go first. With
    // two left open, this reports and pops twice, and the last PopFrame removes the native frame.
    while (state_->TopFrameIsPushed()) {
        state_->Report("a local frame pushed by PushLocalFrame was not popped");
        state_->PopFrame();
    }
    state_->PopFrame();
}

const std::vector<std::string>& HostEnv::Violations() const {
    return state_->violations;
}

std::vector<std::string> HostEnv::TakeViolations() {
    const std::lock_guard lock(state_->violationsLock);
    // The returned list is complete before the lock is released, and the stored one is left empty.
    return std::exchange(state_->violations, {});
}

void HostEnv::SetReportRefsLeftOnReturn(bool report) {
    state_->reportRefsLeftOnReturn = report;
}

}  // namespace host
