// The engine object and the output mix. There is one real output (Mixer.h); every output mix stands for it.
#include <SLES/OpenSLES.h>

#include <new>

#include "AudioPlayer.h"
#include "Mixer.h"
#include "Objects.h"

namespace vyn::audio {
namespace {

// Provides the entry point of the sound API and the two objects needed before a player can exist.
// slCreateEngine returns an engine object, which must be realized before its interface will create
// output mixes and players. An output mix has no interfaces or sound state of its own; it serves
// as the sink that CreateAudioPlayer checks through IsRealizedOutputMix.
class OutputMix final : public Object {
public:
    SLresult FindInterface(SLInterfaceID, void*) override { return SL_RESULT_FEATURE_UNSUPPORTED; }
    // Lets IsRealizedOutputMix tell a mix from an engine or a player, since all of them are passed
    // around as the same handle type.
    bool IsOutputMix() const override { return true; }
};

class Engine final : public Object {
public:
    Engine();
    SLresult FindInterface(SLInterfaceID iid, void* out) override {
        if (!SameId(iid, SL_IID_ENGINE)) return SL_RESULT_FEATURE_UNSUPPORTED;
        *static_cast<SLEngineItf*>(out) = engineSlot_.Handle();
        return SL_RESULT_SUCCESS;
    }

private:
    InterfaceSlot<SLEngineItf_> engineSlot_;
};

// The check shared by the engine's methods, made before they look at other arguments. The lock
// covers only the reading of the realized state and is released on return, so CreateAudioPlayer
// can take it afterwards.
SLresult EngineCall(SLEngineItf self) {
    Object* engine = OwnerOf<SLEngineItf_>(self);
    if (!engine) return SL_RESULT_PARAMETER_INVALID;
    std::lock_guard lock(SoundLock());
    return engine->IsRealized() ? SL_RESULT_SUCCESS : SL_RESULT_PRECONDITIONS_VIOLATED;
}

SLresult EngineCreateAudioPlayer(SLEngineItf self, SLObjectItf* player, SLDataSource* source, SLDataSink* sink,
                                 SLuint32 interfaceCount, const SLInterfaceID* ids, const SLboolean* required) {
    if (SLresult result = EngineCall(self); result != SL_RESULT_SUCCESS) return result;
    return CreateAudioPlayer(player, source, sink, interfaceCount, ids, required);
}

// Reverb is not offered: asked for as optional, the mix is made without it.
SLresult EngineCreateOutputMix(SLEngineItf self, SLObjectItf* mix, SLuint32 interfaceCount, const SLInterfaceID* ids,
                               const SLboolean* required) {
    if (SLresult result = EngineCall(self); result != SL_RESULT_SUCCESS) return result;
    if (!mix) return SL_RESULT_PARAMETER_INVALID;
    // The empty list means no interface is supported here.
    if (SLresult result = CheckRequested(interfaceCount, ids, required, {}); result != SL_RESULT_SUCCESS) {
        return result;
    }
    auto* object = new (std::nothrow) OutputMix;
    if (!object) return SL_RESULT_MEMORY_FAILURE;
    *mix = object->Handle();
    return SL_RESULT_SUCCESS;
}

constexpr SLEngineItf_ kEngineTable = {EngineCreateAudioPlayer, EngineCreateOutputMix};

Engine::Engine() : engineSlot_{&kEngineTable, this} {}

}  // namespace

// CreateAudioPlayer calls this with SoundLock() held, and it takes no lock itself. The handle of a
// player or an engine gives false, as does a mix that has not been realized yet.
bool IsRealizedOutputMix(SLObjectItf handle) {
    Object* mix = OwnerOf<SLObjectItf_>(handle);
    return mix && mix->IsOutputMix() && mix->IsRealized();
}

}  // namespace vyn::audio

SL_API SLresult SLAPIENTRY slCreateEngine(SLObjectItf* engine, SLuint32 optionCount, const SLEngineOption* options,
                                          SLuint32 interfaceCount, const SLInterfaceID* ids,
                                          const SLboolean* required) {
    using namespace vyn::audio;
    // A null options pointer is accepted as long as the count is 0.
    if (!engine || (optionCount > 0 && !options)) return SL_RESULT_PARAMETER_INVALID;
    // Options are only checked by kind; their values are neither read nor stored.
    for (SLuint32 i = 0; i < optionCount; ++i) {
        // Every call is thread-safe anyway; loss of control never happens here.
        if (options[i].feature != SL_ENGINEOPTION_THREADSAFE && options[i].feature != SL_ENGINEOPTION_LOSSOFCONTROL) {
            return SL_RESULT_PARAMETER_INVALID;
        }
    }
    if (SLresult result = CheckRequested(interfaceCount, ids, required, {SL_IID_ENGINE}); result != SL_RESULT_SUCCESS) {
        return result;
    }
    auto* object = new (std::nothrow) Engine;
    if (!object) return SL_RESULT_MEMORY_FAILURE;
    // Comes after every check and the allocation, so a call that fails starts no output. An output
    // that is already running, such as Capture chosen by a test, stays in use.
    StartDefaultOutput();
    *engine = object->Handle();
    return SL_RESULT_SUCCESS;
}
