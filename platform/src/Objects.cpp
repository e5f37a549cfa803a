// The object interface shared by engine, output mix and players, and the interface IDs.
#include "Objects.h"

#include <SLES/OpenSLES_Android.h>

#include <cstring>

namespace vyn::audio {
namespace {

// Our own UUIDs; the library only ever compares them.
constexpr SLInterfaceID_ kIds[] = {
    {0x7a4e0000, 0x51c3, 0x4b0a, 0x9d10, {0x56, 0x59, 0x4e, 0x00, 0x00, 0x00}},
    {0x7a4e0001, 0x51c3, 0x4b0a, 0x9d10, {0x56, 0x59, 0x4e, 0x00, 0x00, 0x01}},
    {0x7a4e0002, 0x51c3, 0x4b0a, 0x9d10, {0x56, 0x59, 0x4e, 0x00, 0x00, 0x02}},
    {0x7a4e0003, 0x51c3, 0x4b0a, 0x9d10, {0x56, 0x59, 0x4e, 0x00, 0x00, 0x03}},
    {0x7a4e0004, 0x51c3, 0x4b0a, 0x9d10, {0x56, 0x59, 0x4e, 0x00, 0x00, 0x04}},
    {0x7a4e0005, 0x51c3, 0x4b0a, 0x9d10, {0x56, 0x59, 0x4e, 0x00, 0x00, 0x05}},
    {0x7a4e0006, 0x51c3, 0x4b0a, 0x9d10, {0x56, 0x59, 0x4e, 0x00, 0x00, 0x06}},
    {0x7a4e0007, 0x51c3, 0x4b0a, 0x9d10, {0x56, 0x59, 0x4e, 0x00, 0x00, 0x07}},
    {0x7a4e0008, 0x51c3, 0x4b0a, 0x9d10, {0x56, 0x59, 0x4e, 0x00, 0x00, 0x08}},
};

// An interface handle is the address of the slot's first member, so casting it back to the slot
// type yields the owner. A null handle gives null, which the table functions below check before
// they take the lock.
Object* Owner(SLObjectItf self) {
    return OwnerOf<SLObjectItf_>(self);
}

SLresult Realize(SLObjectItf self, SLboolean) {
    Object* object = Owner(self);
    if (!object) return SL_RESULT_PARAMETER_INVALID;
    std::lock_guard lock(SoundLock());
    return object->Realize();
}

SLresult Resume(SLObjectItf self, SLboolean) {
    Object* object = Owner(self);
    if (!object) return SL_RESULT_PARAMETER_INVALID;
    std::lock_guard lock(SoundLock());
    // Object::Realize() is the one place that changes the state, and it never sets suspended, so a
    // valid handle ends in the precondition error here.
    return object->State() == SL_OBJECT_STATE_SUSPENDED ? SL_RESULT_SUCCESS : SL_RESULT_PRECONDITIONS_VIOLATED;
}

SLresult GetState(SLObjectItf self, SLuint32* state) {
    Object* object = Owner(self);
    if (!object || !state) return SL_RESULT_PARAMETER_INVALID;
    std::lock_guard lock(SoundLock());
    *state = object->State();
    return SL_RESULT_SUCCESS;
}

SLresult GetInterface(SLObjectItf self, const SLInterfaceID iid, void* out) {
    Object* object = Owner(self);
    if (!object || !iid || !out) return SL_RESULT_PARAMETER_INVALID;
    std::lock_guard lock(SoundLock());
    if (!object->IsRealized()) return SL_RESULT_PRECONDITIONS_VIOLATED;
    // Answered here for every kind of object, so a FindInterface override need not handle this ID.
    if (SameId(iid, SL_IID_OBJECT)) {
        *static_cast<SLObjectItf*>(out) = self;
        return SL_RESULT_SUCCESS;
    }
    return object->FindInterface(iid, out);
}

SLresult RegisterCallback(SLObjectItf self, slObjectCallback, void*) {
    // Realizing is always synchronous, so there is nothing to report.
    return Owner(self) ? SL_RESULT_SUCCESS : SL_RESULT_PARAMETER_INVALID;
}

void AbortAsyncOperation(SLObjectItf) {}

// Takes no lock itself: SoundLock() is not recursive, and an override of Object::Destroy() may
// need to take it. A null handle is ignored.
void Destroy(SLObjectItf self) {
    if (Object* object = Owner(self)) object->Destroy();
}

// The entries are positional and must keep the member order of SLObjectItf_. All objects share
// this table; the owner in the slot tells them apart.
constexpr SLObjectItf_ kObjectTable = {Realize, Resume, GetState, GetInterface, RegisterCallback, AbortAsyncOperation,
                                       Destroy};

}  // namespace

// Built on first use, which C++ makes thread-safe. Code that holds it must not call the table
// functions that lock it, or the thread deadlocks.
std::mutex& SoundLock() {
    static std::mutex lock;
    return lock;
}

// Two nulls match; a null and a real ID do not.
bool SameId(SLInterfaceID a, SLInterfaceID b) {
    if (a == b) return true;
    return a && b && std::memcmp(a, b, sizeof(SLInterfaceID_)) == 0;
}

// The slot stores this object's own address, so a copied or moved object would have handles that
// lead to the wrong owner.
Object::Object() : objectSlot_{&kObjectTable, this} {}

SLresult Object::Realize() {
    if (state_ != SL_OBJECT_STATE_UNREALIZED) return SL_RESULT_PRECONDITIONS_VIOLATED;
    state_ = SL_OBJECT_STATE_REALIZED;
    return SL_RESULT_SUCCESS;
}

// The object must come from new, and all its handles dangle afterwards.
void Object::Destroy() {
    delete this;
}

// An ID that is not supported fails only if its flag is set: with one such ID, required {false}
// succeeds and {true} returns SL_RESULT_FEATURE_UNSUPPORTED. A null `required` makes everything
// optional.
SLresult CheckRequested(SLuint32 count, const SLInterfaceID* ids, const SLboolean* required,
                        std::initializer_list<SLInterfaceID> supported) {
    if (count > 0 && !ids) return SL_RESULT_PARAMETER_INVALID;
    for (SLuint32 i = 0; i < count; ++i) {
        if (!ids[i]) return SL_RESULT_PARAMETER_INVALID;
        bool found = SameId(ids[i], SL_IID_OBJECT);
        for (SLInterfaceID id : supported) found = found || SameId(ids[i], id);
        if (!found && required && required[i]) return SL_RESULT_FEATURE_UNSUPPORTED;
    }
    return SL_RESULT_SUCCESS;
}

}  // namespace vyn::audio

extern "C" {
// Each ID is the address of its own kIds entry, a constant expression, so the IDs are set before
// any dynamic initializer runs.
const SLInterfaceID SL_IID_NULL = &vyn::audio::kIds[0];
const SLInterfaceID SL_IID_OBJECT = &vyn::audio::kIds[1];
const SLInterfaceID SL_IID_ENGINE = &vyn::audio::kIds[2];
const SLInterfaceID SL_IID_PLAY = &vyn::audio::kIds[3];
const SLInterfaceID SL_IID_VOLUME = &vyn::audio::kIds[4];
const SLInterfaceID SL_IID_BUFFERQUEUE = &vyn::audio::kIds[5];
const SLInterfaceID SL_IID_ANDROIDSIMPLEBUFFERQUEUE = &vyn::audio::kIds[6];
const SLInterfaceID SL_IID_ENVIRONMENTALREVERB = &vyn::audio::kIds[7];
const SLInterfaceID SL_IID_OUTPUTMIX = &vyn::audio::kIds[8];
}
