// The field's part of a saved game: the flag and variable block of a game record (big-endian words), the resume
// block of the suspend record (the character records and command lists as the device keeps them) and the reset of
// the remembered vehicles for a new game.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/save/SystemRecord.h"
#include "game/shell/App.h"

namespace {

namespace resume_block {
constexpr int kRecords = 0;
constexpr int kCommandLists = kRecords + kFieldCharaSlots * static_cast<int>(sizeof(FieldCharaData));
constexpr int kLookSlot = kCommandLists + kFieldCharaSlots * static_cast<int>(sizeof(FieldCharaCommands));
constexpr int kRideKind = kLookSlot + 1;
constexpr int kSize = kRideKind + 1;
}  // namespace resume_block
static_assert(resume_block::kCommandLists == 10944 && resume_block::kLookSlot == 20160 && resume_block::kSize == 20162);

void PutBig32(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value >> 24);
    at[1] = static_cast<uint8_t>(value >> 16);
    at[2] = static_cast<uint8_t>(value >> 8);
    at[3] = static_cast<uint8_t>(value);
}

uint32_t GetBig32(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 | static_cast<uint32_t>(at[2]) << 8 |
           static_cast<uint32_t>(at[3]);
}

bool InRange(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

// Positions, heights and move steps become cells and whole pixels. A record keeps its cells in 16 bits, so no
// usable value lies beyond that many cells' pixels.
constexpr float kPixelLimit = 32768.0f * kCellPixels;

bool IsUsablePixels(float value) {
    return std::isfinite(value) && std::fabs(value) <= kPixelLimit;
}

bool HasUsablePixels(const FieldCharaData& chara) {
    if (!IsUsablePixels(chara.posX) || !IsUsablePixels(chara.posY) || !IsUsablePixels(chara.height)) return false;
    for (int axis = 0; axis < 3; ++axis) {
        if (!IsUsablePixels(chara.moveStart[axis]) || !IsUsablePixels(chara.moveStep[axis])) return false;
    }
    return true;
}

// A record that the field could use without reading outside its tables or casting a float that no integer holds.
// Free slots keep only their slot number.
bool IsUsableRecord(const FieldCharaData& chara) {
    if (!InRange(chara.slot, 0, kFieldCharaSlots - 1)) return false;
    if (chara.eventId == -1) return true;
    return InRange(chara.moveDir, kMoveUp, kMoveDownRight) && InRange(chara.moveFacing, kFaceUp, kFaceRight) &&
           InRange(chara.lookDir, kFaceUp, kFaceRight) && InRange(chara.lastLookDir, kFaceUp, kFaceRight) &&
           InRange(chara.savedLookDir, -1, kFaceRight) && InRange(chara.savedMoveDir, -1, kMoveDownRight) &&
           InRange(chara.commandCount, 0, kFieldCharaCommands) && InRange(chara.commandIndex, 0, kFieldCharaCommands) &&
           HasUsablePixels(chara);
}

}  // namespace

void FieldClass2::SaveData(uint8_t* buffer, int offset) {
    uint8_t* at = buffer + offset;
    for (const int kind : s_SaveFlagTypes) {
        for (int word = 0; word < s_FlagSizes[kind]; ++word, at += 4) PutBig32(at, flagsVariables.flags[kind][word]);
    }
    for (const int kind : s_SaveVariableTypes) {
        for (int n = 0; n < s_VariableSizes[kind]; ++n, at += 4)
            PutBig32(at, static_cast<uint32_t>(flagsVariables.variables[kind][n]));
    }
    *at++ = screen.timer.flags;
    PutBig32(at, static_cast<uint32_t>(screen.timer.count));
}

void FieldClass2::LoadData(const uint8_t* buffer, int offset) {
    GameClass& game = Game();
    if (scenario != game.story.loadedScenario) {
        game.state.scenario = scenario;
        game.LoadStoryGameData();
    }
    game.state.highestScenario = std::max({game.state.highestScenario, game.state.scenario, scenario});

    const uint8_t* at = buffer + offset;
    for (const int kind : s_SaveFlagTypes) {
        for (int word = 0; word < s_FlagSizes[kind]; ++word, at += 4) flagsVariables.flags[kind][word] = GetBig32(at);
    }
    for (const int kind : s_SaveVariableTypes) {
        for (int n = 0; n < s_VariableSizes[kind]; ++n, at += 4)
            flagsVariables.variables[kind][n] = static_cast<int32_t>(GetBig32(at));
    }
    screen.timer.flags = *at++;
    screen.timer.count = static_cast<int32_t>(GetBig32(at));

    constexpr int kMarkerFlag = fixed_slot::kLocalFlagStatusMarker;
    const bool marked = (flagsVariables.flags[kFlagLocal][IndexToOffset(kMarkerFlag)] & IndexToBit(kMarkerFlag)) != 0;
    if (marked && static_cast<int32_t>(game.systemSave.Word(system_record::kLoadMarker)) <= 0)
        game.systemSave.SetWord(system_record::kLoadMarker, 1);
}

void FieldClass2::SaveResumeData(uint8_t* buffer, int offset) {
    uint8_t* block = buffer + offset;
    std::memcpy(block + resume_block::kRecords, charas, sizeof charas);
    std::memcpy(block + resume_block::kCommandLists, commandLists, sizeof commandLists);
    block[resume_block::kLookSlot] = static_cast<uint8_t>(player.lookSlot);
    block[resume_block::kRideKind] = static_cast<uint8_t>(player.rideKind);
}

// The records are used as they are stored, their numbers as indices; nothing sums them, so they are checked here.
bool FieldClass2::IsResumeDataValid(const uint8_t* buffer, int offset) const {
    if (buffer == nullptr || offset < 0) return false;
    const uint8_t* block = buffer + offset;
    if (block[resume_block::kLookSlot] >= kFieldCharaSlots || block[resume_block::kRideKind] >= kRideKinds)
        return false;
    for (int slot = 0; slot < kFieldCharaSlots; ++slot) {
        FieldCharaData chara;
        std::memcpy(&chara, block + resume_block::kRecords + slot * static_cast<int>(sizeof chara), sizeof chara);
        if (!IsUsableRecord(chara)) return false;
    }
    return true;
}

void FieldClass2::LoadResumeData(const uint8_t* buffer, int offset) {
    if (!IsResumeDataValid(buffer, offset)) return;
    const uint8_t* block = buffer + offset;
    std::memcpy(charas, block + resume_block::kRecords, sizeof charas);
    std::memcpy(commandLists, block + resume_block::kCommandLists, sizeof commandLists);
    player.lookSlot = block[resume_block::kLookSlot];
    player.rideKind = block[resume_block::kRideKind];
}

void FieldClass2::InitGameData() {
    for (int kind = 0; kind < kVehicleKinds; ++kind) {
        vehicleMemory.vehicles[kind] = nullptr;
        vehicleMemory.records[kind] = FieldCharaData{};
        vehicleMemory.mapIds[kind] = -1;
        vehicleMemory.scenarios[kind] = -1;
    }
}
