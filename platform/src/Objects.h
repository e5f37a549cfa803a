// How objects and interfaces of the sound API are laid out. An interface handle points at the table pointer of an
// InterfaceSlot inside its object, so the object is found again from the handle. Every object's state is guarded
// by SoundLock(); the tables' functions take it.
#ifndef VYN_PLATFORM_OBJECTS_H
#define VYN_PLATFORM_OBJECTS_H

#include <SLES/OpenSLES.h>

#include <mutex>
#include <type_traits>

namespace vyn::audio {

class Object;

template <class Table>
struct InterfaceSlot {
    const Table* table;
    Object* owner;

    const Table* const* Handle() const { return &table; }
};

template <class Table>
Object* OwnerOf(const Table* const* handle) {
    static_assert(std::is_standard_layout_v<InterfaceSlot<Table>>);
    return handle ? reinterpret_cast<const InterfaceSlot<Table>*>(handle)->owner : nullptr;
}

// The one lock of the sound API: objects, players and the mixer.
std::mutex& SoundLock();

// Compares by pointer, then by value, so that a copied ID still matches.
bool SameId(SLInterfaceID a, SLInterfaceID b);

class Object {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    SLObjectItf Handle() const { return objectSlot_.Handle(); }
    bool IsRealized() const { return state_ == SL_OBJECT_STATE_REALIZED; }

    // Called with SoundLock() held.
    virtual SLresult Realize();
    virtual bool IsOutputMix() const { return false; }
    SLuint32 State() const { return state_; }
    // Writes the interface asked for to `out`; called realized, with SoundLock() held.
    virtual SLresult FindInterface(SLInterfaceID iid, void* out) = 0;
    // Called without the lock; deletes the object.
    virtual void Destroy();

private:
    InterfaceSlot<SLObjectItf_> objectSlot_;
    SLuint32 state_ = SL_OBJECT_STATE_UNREALIZED;
};

// Checks the interfaces asked for at creation against those an object has: a required one it lacks fails.
SLresult CheckRequested(SLuint32 count, const SLInterfaceID* ids, const SLboolean* required,
                        std::initializer_list<SLInterfaceID> supported);

}  // namespace vyn::audio

#endif
