#pragma once

#include <cstdint>

#include "game/data/MasterRecords.h"
#include "qelFramework/memory/ByteArray.h"
#include "qelFramework/text/LocalString.h"

// The master tables in memory (MasterData.cpp) and the message tables (Messages.cpp). Items are a fixed array of the
// game object; the other tables are blocks of memory list 2, the message tables of list 3 and the story table of
// list 1.
struct MasterTables {
    bool loaded;
    ITEM_DATA items[kItemCount];
    int32_t magicCount;
    MGC_DATA* magic;
    int32_t magicTypeCounts[kMagicTypeCount];
    int32_t jobCount;
    JOB_DATA* jobs;
    int32_t commandCount;
    COMMANDABILITY_DATA* commands;
    int32_t* menuCommands;      // the menu command list, one per command
    uint8_t* menuCommandFlags;  // set when the command comes from a slot or innate ability
    int32_t menuCommandCount;
    int32_t passiveCount;
    PASSIVEABILITY_DATA* passives;
    int32_t monsterCount;
    MONSTER_DATA* monsters;
    int32_t damageProgramCount;
    DAMAGE_PROGRAM_DATA* damagePrograms;
    int32_t encounterGroupCount;
    ENCOUNT_GROUP_DATA* encounterGroups;
    int32_t mixingCount;
    MIXING_DATA* mixing;
    int32_t combinationCount;
    MIXING_DATA* combination;
    int32_t achievementCount;
    ACHIEVEMENT_DATA* achievements;
    uint8_t* levelTable;       // raw entry 6
    uint8_t* linkedMagic;      // raw entry 8
    uint8_t* fieldConstants;   // raw entry 11
    uint8_t* terrainMagic;     // raw entry 19
    uint8_t* learnTable;       // raw entry 20
    uint8_t* predictionTable;  // raw entry 21
    uint8_t* treasureBoxes;    // raw entry 23
    int32_t rewardRates[3];    // experience, money, ability points in percent; 100

    // The sizes of raw entries 11, 19, 20 and 21, so that their readers stop at their ends.
    int32_t fieldConstantsBytes;
    int32_t terrainMagicBytes, learnTableBytes, predictionTableBytes;
};

// The shared files loaded with the master data, kept for the whole run.
struct SharedFiles {
    bytearray fieldConstant;
    bytearray fieldAnimation;
    bytearray fieldEffectAnimation;
    bytearray fieldEffect;
    bytearray battleSpecialAnimation;
    bytearray battleSpecialEffect;
};

struct MessageTables {
    MyLocalStringArray system;
    MyLocalStringArray help;
    MyLocalStringArray battle;
    MyLocalStringArray memberNames;
    MyLocalStringArray commandAbilities;
    MyLocalStringArray items;
    MyLocalStringArray jobs;
    MyLocalStringArray magic;
    MyLocalStringArray passiveAbilities;
    MyLocalStringArray mapNames;
    MyLocalStringArray scenarioNames;
    MyLocalStringArray monsterNames;
    MyLocalStringArray soundTestTitles;
    MyLocalStringArray field;
    int16_t* helpRanges;  // count pairs of (first, last)
    int32_t helpRangeCount;
    MyLocalStringArray story;  // memory list 1
    const char** storyFirst;   // handed to the field
    const char** storySecond;
};
