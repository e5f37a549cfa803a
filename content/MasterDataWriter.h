#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "content/ByteWriter.h"
#include "game/data/BootPack.h"
#include "game/data/MasterRecords.h"

namespace content {

// Builds "boot_data_ad.dat": the boot pack of master tables, each record written field by field in file order. The
// records are the library's own, filled by name; name and description pointers are not written (those texts live
// in the message tables).
//
//     MasterDataWriter boot;
//     ITEM_DATA& sword = boot.Item(5);
//     sword.kind = 1;
//     sword.attack = 14;
//     boot.Level(0, 0, 30, 5);
//     Bytes file = boot.Build();
//
// Records are numbered by position: asking for number n makes every record before it (an empty item, kind 31, or a
// zeroed record). A value that does not fit its field throws std::out_of_range.
class MasterDataWriter {
public:
    ITEM_DATA& Item(int n);
    MGC_DATA& Magic(int n);
    JOB_DATA& Job(int n);
    COMMANDABILITY_DATA& Command(int n);
    PASSIVEABILITY_DATA& Passive(int n);
    MONSTER_DATA& Monster(int n);
    DAMAGE_PROGRAM_DATA& DamageProgram(int n);
    ENCOUNT_GROUP_DATA& EncounterGroup(int n);

    MasterDataWriter& Scenario(std::string internalName);
    MasterDataWriter& Mixing(int result, int first, int second);
    MasterDataWriter& Combination(int result, int first, int second);
    MasterDataWriter& Achievement(int condition, int value, std::string id);
    // Level index 0 .. 99: experience needed to reach it, hit-point and magic-point bases. Unset rows are zero.
    MasterDataWriter& Level(int index, int experience, int hpBase, int mpBase);
    MasterDataWriter& LinkedMagic(int magic, int linkedTo);
    MasterDataWriter& TreasureBox(int kind, int flag);
    // An entry whose format another writer owns (bestiary, sound test, field constants, the battle tables), as it is
    // stored. Entries left unset hold an empty table (a count of 0).
    MasterDataWriter& Raw(BootEntry entry, Bytes bytes);

    Bytes Build() const;

private:
    std::vector<ITEM_DATA> items_;
    std::vector<MGC_DATA> magic_;
    std::vector<JOB_DATA> jobs_;
    std::vector<COMMANDABILITY_DATA> commands_;
    std::vector<PASSIVEABILITY_DATA> passives_;
    std::vector<MONSTER_DATA> monsters_;
    std::vector<DAMAGE_PROGRAM_DATA> damagePrograms_;
    std::vector<ENCOUNT_GROUP_DATA> encounterGroups_;
    std::vector<std::string> scenarios_;
    std::vector<MIXING_DATA> mixing_;
    std::vector<MIXING_DATA> combination_;
    struct AchievementEntry {
        int condition;
        int value;
        std::string id;
    };
    std::vector<AchievementEntry> achievements_;
    std::array<std::array<int, 3>, kLevelRows> levels_{};
    std::vector<std::array<int, 2>> linkedMagic_;
    std::vector<std::array<int, 2>> treasureBoxes_;
    std::map<int, Bytes> raw_;
};

// The number of entries of a boot pack; the offset table holds one more, where the last entry ends.
inline constexpr int kBootPackEntries = 24;

}  // namespace content
