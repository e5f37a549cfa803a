#pragma once

#include <cstdint>

#include "game/save/GameRecord.h"
#include "game/save/SaveFile.h"
#include "game/state/MemberStatus.h"

// The slot table that the title and the save and load screens show: one entry per game slot and one for the suspend
// record, filled from the records in the file (SlotTable.cpp, GameClass::LoadSaveSlotInfo).
struct SAVE_SLOT_INFO {
    bool exists;   // the record's version is 1
    bool damaged;  // listed as used but its checksum fails: loading it is refused
    int32_t playSeconds;
    int32_t money;
    int32_t mapNumber;
    char mapName[game_record::kMapNameBytes];
    int32_t scenarioShown;  // the larger of scenario and highest scenario, below the scenario count
    int32_t highestScenario;
    int32_t stateWord;
    int32_t savedScenarioMask;
    int32_t fieldFlagWord;
};

// The save list's party of a slot: the member ids and previews rebuilt from the slot's member records.
struct SAVE_SLOT_PREVIEW {
    int32_t party[kPartySize];
    MEMBER_STATUS members[kPartySize];  // by party position
};

struct SaveSlotTable {
    SAVE_SLOT_INFO slots[kSlotTableSize];
    SAVE_SLOT_PREVIEW previews[kSlotTableSize];
    bool flag51Marker;  // a slot's field part had flag 51 of group 1 set
};
