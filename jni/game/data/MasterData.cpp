// "boot_data_ad.dat": the boot pack of master tables, the shared files loaded with it, and the record getters.
//
// Every table is read through the game object's bounded cursor. A table whose count promises more than its entry
// holds, or whose entry lies outside the pack, fails its load and stays empty; the boot mode then shows the error.

#include <cstring>

#include "game/GameClass.h"
#include "game/data/BootPack.h"
#include "game/services/MonsterBook.h"
#include "game/services/SoundPlayer.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

// The 16-bit record count in front of a table's records.
constexpr int kRecordCountBytes = 2;
constexpr int kSkippedNameBytes = 2;  // the least a skipped byte-length name takes: length and terminator
// One row is a 32-bit experience value followed by 16-bit hit point and magic point bases, as
// GetLvParam reads them.
constexpr int kLevelRowBytes = 8;
constexpr int kPairBytes = 4;
constexpr int kMagicNamedAfter = 335;  // magic 562 shows the name of magic 335
constexpr int kMagicTakingName = 562;
constexpr int kRewardRatePercent = 100;
constexpr const char* kEmptyText = "";

// Entry k of a boot pack: from its offset up to the next entry's; empty when either lies outside the pack or the
// next comes first.
ByteView BootPackEntry(ByteView pack, int k) {
    // The offset words start at byte 4, so entry 2 runs from the word at 12 to the word at 16. The
    // last entry therefore needs one more offset behind its own.
    if (k < 0) return ByteView();
    const int64_t start = pack.U32Le(4 + 4 * int64_t{k});
    const int64_t end = pack.U32Le(8 + 4 * int64_t{k});
    // Testing the later word is enough: when it lies inside the pack, so does the one before it.
    if (!pack.Contains(8 + 4 * int64_t{k}, 4) || end < start) return ByteView();
    return pack.Slice(start, end - start);
}

ByteView BootPackEntry(const bytearray& pack, BootEntry entry) {
    return BootPackEntry(pack.View(), static_cast<int>(entry));
}

// The cursor's readers under the names of the file widths.
struct Rom {
    // Holds a reference to the game object, so all copies of a Rom share the one cursor, and one
    // failed read makes the following ones fail too.
    GameClass& game;
    int32_t s8() { return game.RomReadByte(); }
    int32_t u8() { return game.RomReadUByte(); }
    int32_t i16() { return game.RomReadShortBig(); }
    // The big-endian reader sign-extends; the cast undoes that. A stored 0x8000 arrives as -32768
    // and leaves as 32768, with no stray upper bits in a mask.
    int32_t u16() { return static_cast<uint16_t>(game.RomReadShortBig()); }  // flags and masks
    int32_t i32() { return game.RomReadIntBig(); }
    void skipName() { game.RomSkipString(); }
};

// Reads a table of `Record`s from a boot-pack entry: a 16-bit count, then the records. A count that cannot fit the
// entry at `minimumRecordBytes` each, or a read past its end, fails the load and leaves the table empty. The block is
// made in the current memory list.
template <typename Record, typename ReadRecord>
int LoadTable(GameClass& game, ByteView entry, int minimumRecordBytes, Record*& table, int32_t& count,
              ReadRecord readRecord) {
    // Cleared before anything can fail, so no caller is left with the pointer of an earlier load.
    table = nullptr;
    count = 0;
    game.SetRomRead(entry.data(), 0, static_cast<int>(entry.size()));
    const int n = game.RomReadShortBig();
    // Stops a damaged count before it sizes the allocation. 100 records of at least 6 bytes need
    // an entry of 602 bytes, count word included. The minimum only bounds the count; records with
    // longer names are caught by the overrun test after reading.
    const bool fits =
        !game.RomReadFailed() && n >= 0 && int64_t{n} * minimumRecordBytes <= entry.size() - kRecordCountBytes;
    // An empty table allocates nothing: it succeeds with a null pointer and count 0.
    auto* records = fits && n > 0 ? static_cast<Record*>(_MALLOC(n * static_cast<int>(sizeof(Record)))) : nullptr;
    if (records != nullptr) {
        Rom rom{game};
        // Stops at the first overrun; the record being read then is only partly filled, which is
        // why the whole block is dropped below.
        for (int i = 0; i < n && !game.RomReadFailed(); ++i) readRecord(rom, records[i]);
    }
    const bool ok = fits && (n == 0 || records != nullptr) && !game.RomReadFailed();
    game.CloseRomRead();
    if (!ok) {
        _FREE(records);
        return 0;
    }
    // Published only after the last record was read completely, so table and count always match.
    table = records;
    count = n;
    return 1;
}

// The calls must keep the order and widths of the file, as in all the record readers here: a field
// added, dropped or widened shifts everything behind it. LoadItemData's minimum size has to follow
// such a change.
void ReadItem(Rom& rom, ITEM_DATA& item) {
    rom.skipName();
    item.kind = rom.s8();
    item.price = rom.i32();
    item.useValue = rom.s8();
    item.passiveAbility = rom.u8();
    item.fieldEvent = rom.i16();
    item.useMagic = rom.i16();
    item.targetBits = rom.u8();
    item.useSound = rom.s8();
    item.useFlags = rom.u16();
    item.partMask = rom.u8();
    item.flags = rom.u16();
    // Twenty-two signed words lie next to each other in the file. The order of this list, not that
    // of the struct, decides which field gets which word.
    int32_t* const parameters[] = {&item.attack,           &item.magicPower,    &item.hit,
                                   &item.criticalRate,     &item.defense,       &item.evade,
                                   &item.magicDefense,     &item.magicEvade,    &item.weight,
                                   &item.statBonus[0],     &item.statBonus[1],  &item.statBonus[2],
                                   &item.statBonus[3],     &item.damageProgram, &item.castMagic,
                                   &item.secondCastMagic,  &item.extraMagic,    &item.extraMagicChance,
                                   &item.mpBonusPower,     &item.mpCost,        &item.memberValueIndex,
                                   &item.memberValueAmount};
    // Catches a field lost from or added to the list, which would shift the rest of the record; it
    // cannot catch two swapped ones.
    static_assert(std::size(parameters) == 22);
    for (int32_t* parameter : parameters) *parameter = rom.i16();
    item.actionBits = rom.u8();
    for (int32_t& mask : item.elements) mask = rom.u8();
    item.raceBits = rom.u8();
    item.statusImmune = rom.i32();
    item.autoStatus = rom.i32();
    item.pictureImage = rom.i16();
    item.pictureVariant = rom.i16();
    item.swingEffect = rom.i16();
    item.effectVariation = rom.i16();
    item.hitEffect = rom.i16();
    item.throwEffect = rom.i16();
    item.equipType = rom.u8();
}

void ReadMagic(Rom& rom, MGC_DATA& magic) {
    rom.skipName();
    magic.type = rom.u8();
    magic.level = rom.u8();
    magic.price = rom.i32();
    magic.mpCost = rom.u8();
    magic.startEffect = rom.u8();
    magic.flags = rom.u16();
    magic.useFlags = rom.u8();
    magic.targetBits = rom.u8();
    magic.power = rom.i16();
    magic.secondPower = rom.i16();
    magic.hit = rom.i16();
    magic.specialKind = rom.i16();
    magic.damageProgram = rom.i16();
    magic.script = rom.i16();
    magic.fieldEvent = rom.i16();
    magic.element = rom.u8();
    magic.raceBits = rom.u8();
    magic.actionBits = rom.u8();
    magic.fieldEffectKind = rom.u8();
    magic.statusBits = rom.i32();
    magic.statusTime = rom.i16();
    magic.statusChance = rom.i16();
    magic.displayFlags = rom.u16();
    MAGIC_EFFECT* const effects[] = {&magic.singleEffect, &magic.allPartyEffect, &magic.allEnemyEffect,
                                     &magic.extraEffect};
    // Each effect takes 3 bytes, a signed word and an unsigned byte, 12 for the four.
    for (MAGIC_EFFECT* effect : effects) {
        effect->number = rom.i16();
        effect->variation = rom.u8();
    }
    magic.paletteColor = rom.u8();
    magic.screenColor = rom.s8();
    magic.screenMode = rom.s8();
    magic.screenFrames = rom.s8();
    magic.battleMessage = rom.i16();
    magic.songBits = rom.u16();
    // The one value not taken from the file as it stands: a roulette magic gets its target bit
    // added here, so code that tests targetBits needs no special case.
    if (magic.specialKind == static_cast<int>(RestoreKind::Roulette)) magic.targetBits |= kRouletteTargetBit;
}

// Reads the counts of stats, abilities and level steps from the array sizes in JOB_DATA, so
// resizing one of those arrays changes the file layout this expects.
void ReadJob(Rom& rom, JOB_DATA& job) {
    rom.skipName();
    job.modelImage = rom.u8();
    job.modelAnimation = rom.u8();
    job.equipTypeMask = rom.i32();
    job.unused1 = rom.u8();
    job.unused2 = rom.u8();
    for (int32_t& stat : job.baseStats) stat = rom.u8();
    for (int32_t& ability : job.fixedAbilities) ability = rom.u8();
    for (int32_t& ability : job.innateAbilities) ability = rom.u8();
    job.masteryLevel = rom.u8();
    for (JOB_LEVEL_STEP& step : job.levels) {
        step.points = rom.i16();
        step.ability = rom.i16();
    }
    job.flags = rom.u8();
}

// COMMANDABILITY_DATA keeps its fields in the file's narrow widths, hence the casts. They cut off
// only the sign or zero extension the reader added; the stored bits remain.
void ReadCommand(Rom& rom, COMMANDABILITY_DATA& command) {
    rom.skipName();
    command.icon = static_cast<int16_t>(rom.i16());
    command.chargeTime = static_cast<int16_t>(rom.i16());
    command.idleAnimation = static_cast<uint8_t>(rom.u8());
    command.motion = static_cast<uint8_t>(rom.u8());
    command.forbidStatus = static_cast<int16_t>(rom.i16());
    command.targetBits = static_cast<uint8_t>(rom.u8());
    command.listFlags = static_cast<uint16_t>(rom.u16());
    command.typeMask = static_cast<uint32_t>(rom.i32());
    command.flags = static_cast<uint16_t>(rom.u16());
    command.action = static_cast<uint8_t>(rom.u8());
    command.fixedId = static_cast<int16_t>(rom.i16());
    command.script = static_cast<int16_t>(rom.i16());
    command.menuSortKey = static_cast<uint8_t>(rom.u8());
    command.menuFlags = static_cast<uint8_t>(rom.u8());
    command.selectFlags = static_cast<uint8_t>(rom.u8());
}

void ReadPassive(Rom& rom, PASSIVEABILITY_DATA& passive) {
    rom.skipName();
    passive.hpPercent = rom.u8();
    passive.mpPercent = rom.u8();
    for (int32_t& minimum : passive.statMinimum) minimum = rom.u8();
    passive.division = rom.u8();
    passive.grade = rom.u8();
    passive.command = rom.u8();
    passive.magicLevelMask = rom.u16();
    // A mask read as signed: all 32 bits arrive, but with the top one set the value is negative,
    // so test bits instead of comparing sizes.
    passive.equipTypeMask = rom.i32();
    passive.abilityFlags = rom.u16();
    passive.abilityFlags2 = rom.u8();
    passive.memberValueIndex = rom.u8();
    passive.memberValueAmount = rom.u8();
    passive.sortKey = rom.s8();
    passive.sortFlags = rom.s8();
}

void ReadMonster(Rom& rom, MONSTER_DATA& monster) {
    rom.skipName();
    monster.level = rom.s8();
    // The braced list fixes the file order of the four 32-bit values; the byte values after them
    // follow the same scheme.
    for (int32_t* value : {&monster.maxHp, &monster.maxMp, &monster.experience, &monster.money}) *value = rom.i32();
    for (int32_t* value :
         {&monster.attack, &monster.attackMultiplier, &monster.defense, &monster.evade, &monster.magicDefense,
          &monster.magicEvade, &monster.agility, &monster.magic, &monster.flags}) {
        *value = rom.u8();
    }
    monster.raceBits = rom.u8();
    // The file stores no masks below Weak for a monster, so those elements are not set here; an
    // item record reads the whole array.
    for (int mask = static_cast<int>(ElementMask::Weak); mask < kElementMaskCount; ++mask) {
        monster.elements[mask] = rom.u8();
    }
    monster.sureHitBits = rom.u8();
    monster.statusImmune = rom.i32();
    monster.autoStatus = rom.i32();
    monster.attackFlags = rom.u8();
    monster.attackMagic = rom.i16();
    monster.summonMagic = rom.i16();
    for (int32_t& skill : monster.skills) skill = rom.i16();
    for (int32_t* value :
         {&monster.dropItem, &monster.sureDropItem, &monster.stealItem, &monster.rareStealItem, &monster.image}) {
        *value = rom.i16();
    }
    monster.imageVariant = rom.s8();
    monster.animationSet = rom.s8();
    monster.weapon = rom.i16();
}

void ReadDamageProgram(Rom& rom, DAMAGE_PROGRAM_DATA& program) {
    for (int32_t* value :
         {&program.attackKind, &program.multiplierKind, &program.hitKind, &program.defenseKind, &program.avoidKind}) {
        *value = rom.i16();
    }
    program.flags = rom.i32();
}

// A group of more than four pairs keeps the first four and leaves the rest unread, as the stored files expect.
void ReadEncounterGroup(Rom& rom, ENCOUNT_GROUP_DATA& group) {
    // Pairs follow directly, 4 bytes each, and the limit keeps them inside the fixed array. A
    // negative count gives a group without pairs.
    const int n = rom.i16();
    group.count = n < 0 ? 0 : n > kEncounterPairs ? kEncounterPairs : n;
    for (int i = 0; i < group.count; ++i) {
        group.pairs[i].monster = rom.i16();
        group.pairs[i].weight = rom.i16();
    }
}

void ReadMixing(Rom& rom, MIXING_DATA& mixing) {
    mixing.result = rom.i16();
    mixing.first = rom.i16();
    mixing.second = rom.i16();
}

// A raw table of a 16-bit count and 4-byte pairs: true when its count is not negative and its pairs lie in it.
bool PairTableFits(ByteView entry) {
    // Three pairs need 2 + 12 = 14 bytes. The raw tables are later read through a pointer without
    // a length, so this check at load time is what lets the count alone bound an index.
    const int count = entry.S16Be(0);
    return entry.Contains(0, kRecordCountBytes) && count >= 0 &&
           int64_t{count} * kPairBytes <= entry.size() - kRecordCountBytes;
}

// Never returns null, so names can be used as text without a test. The result points into the
// message table and is no copy.
const char* RowText(const MyLocalStringArray& table, int index) {
    if (table.Entries() == nullptr || index < 0 || index >= table.Count()) return kEmptyText;
    const char* text = table.Entries()[index];
    return text != nullptr ? text : kEmptyText;
}

}  // namespace

// ---- the boot-pack tables ------------------------------------------------------------------------------------------

uint8_t* GameClass::CreateBootPackBuffer(const bytearray& pack, int entry) {
    const ByteView bytes = BootPackEntry(pack.View(), entry);
    if (bytes.empty()) return nullptr;
    auto* copy = static_cast<uint8_t*>(_MALLOC(static_cast<int>(bytes.size())));
    if (copy != nullptr) std::memcpy(copy, bytes.data(), static_cast<size_t>(bytes.size()));
    return copy;
}

int GameClass::ReadLevelData(const bytearray& pack) {
    master.levelTable = nullptr;
    // Demands all kLevelRows rows up front, so GetLvParam needs to check only the level, not the
    // size of the table.
    if (BootPackEntry(pack, BootEntry::Levels).size() < kRecordCountBytes + kLevelRows * kLevelRowBytes) return 0;
    master.levelTable = CreateBootPackBuffer(pack, static_cast<int>(BootEntry::Levels));
    return master.levelTable != nullptr ? 1 : 0;
}

int GameClass::LoadItemData(const bytearray& pack) {
    // The array is reset before the load, so after a failure, and for numbers beyond the file's
    // count, every item has kind None and none keeps data of an earlier load.
    for (ITEM_DATA& item : master.items) {
        item = ITEM_DATA{};
        item.kind = static_cast<int32_t>(ItemKind::None);
    }
    ITEM_DATA* table = nullptr;
    int32_t count = 0;
    // The least a record can take: 2 bytes for an empty name and 91 for the fixed fields that
    // ReadItem reads.
    constexpr int kMinimumItemBytes = kSkippedNameBytes + 91;
    if (LoadTable(*this, BootPackEntry(pack, BootEntry::Items), kMinimumItemBytes, table, count, ReadItem) == 0) {
        return 0;
    }
    const bool fits = count <= kItemCount;  // the fixed array holds no more
    // LoadTable builds a temporary block that is copied into the fixed array and then freed. Names
    // and descriptions are not set yet; SettingMessageData adds them.
    if (fits) std::memcpy(master.items, table, static_cast<size_t>(count) * sizeof(ITEM_DATA));
    _FREE(table);
    return fits ? 1 : 0;
}

int GameClass::LoadMagicData(const bytearray& pack) {
    // Cleared before the load, so a failure leaves all counts at 0 along with the empty table.
    std::memset(master.magicTypeCounts, 0, sizeof master.magicTypeCounts);
    constexpr int kMinimumMagicBytes = kSkippedNameBytes + 60;
    if (LoadTable(*this, BootPackEntry(pack, BootEntry::Magic), kMinimumMagicBytes, master.magic, master.magicCount,
                  ReadMagic) == 0) {
        return 0;
    }
    for (int i = 0; i < master.magicCount; ++i) {
        const int type = master.magic[i].type;
        // A type outside the array is left out of the counts, but its magic stays in the table.
        if (type >= 0 && type < kMagicTypeCount) ++master.magicTypeCounts[type];
    }
    return 1;
}

int GameClass::LoadJobData(const bytearray& pack) {
    constexpr int kMinimumJobBytes = kSkippedNameBytes + 50;
    return LoadTable(*this, BootPackEntry(pack, BootEntry::Jobs), kMinimumJobBytes, master.jobs, master.jobCount,
                     ReadJob);
}

int GameClass::LoadCommandAbility(const bytearray& pack) {
    // The two menu arrays belong to the command table. They are dropped first, so a failed load
    // cannot leave them sized for an earlier one.
    master.menuCommands = nullptr;
    master.menuCommandFlags = nullptr;
    master.menuCommandCount = 0;
    constexpr int kMinimumCommandBytes = kSkippedNameBytes + 25;
    if (LoadTable(*this, BootPackEntry(pack, BootEntry::CommandAbilities), kMinimumCommandBytes, master.commands,
                  master.commandCount, ReadCommand) == 0) {
        return 0;
    }
    // Room for every command once, and at least one element, so that an empty command table does
    // not ask for blocks of no bytes.
    const int n = master.commandCount > 0 ? master.commandCount : 1;
    master.menuCommands = static_cast<int32_t*>(_MALLOC(n * static_cast<int>(sizeof(int32_t))));
    master.menuCommandFlags = static_cast<uint8_t*>(_MALLOC(n));
    return master.menuCommands != nullptr && master.menuCommandFlags != nullptr ? 1 : 0;
}

int GameClass::LoadPassiveAbility(const bytearray& pack) {
    constexpr int kMinimumPassiveBytes = kSkippedNameBytes + 22;
    return LoadTable(*this, BootPackEntry(pack, BootEntry::PassiveAbilities), kMinimumPassiveBytes, master.passives,
                     master.passiveCount, ReadPassive);
}

int GameClass::LoadMixingData(const bytearray& pack) {
    constexpr int kMixingBytes = 6;
    // The combination table is read only when the mixing table succeeded. If the second fails, the
    // first stays loaded although the result is 0.
    return LoadTable(*this, BootPackEntry(pack, BootEntry::Mixing), kMixingBytes, master.mixing, master.mixingCount,
                     ReadMixing) != 0 &&
                   LoadTable(*this, BootPackEntry(pack, BootEntry::Combination), kMixingBytes, master.combination,
                             master.combinationCount, ReadMixing) != 0
               ? 1
               : 0;
}

int GameClass::LoadScenarioData(const bytearray& pack) {
    // The file's names are only stepped over; what counts is how many there are, which sizes the
    // pointer array. SettingMessageData fills it, so the names must not be used before that.
    if (LoadTable(*this, BootPackEntry(pack, BootEntry::Scenarios), kSkippedNameBytes, story.scenarioNames,
                  story.scenarioCount, [](Rom& rom, const char*&) { rom.skipName(); }) == 0) {
        return 0;
    }
    // Loading the boot pack puts the game back to scenario 0. LoadBootData copies the old number
    // to the field beforehand and reads the story data afterwards, so that data is scenario 0's.
    state.scenario = 0;
    story.loadedScenario = 0;
    return 1;
}

int GameClass::LoadMonsterData(const bytearray& pack) {
    constexpr int kMinimumMonsterBytes = kSkippedNameBytes + 67;
    return LoadTable(*this, BootPackEntry(pack, BootEntry::Monsters), kMinimumMonsterBytes, master.monsters,
                     master.monsterCount, ReadMonster);
}

int GameClass::LoadDamageProgramData(const bytearray& pack) {
    constexpr int kDamageProgramBytes = 14;
    return LoadTable(*this, BootPackEntry(pack, BootEntry::DamagePrograms), kDamageProgramBytes, master.damagePrograms,
                     master.damageProgramCount, ReadDamageProgram);
}

int GameClass::LoadEncountGroupData(const bytearray& pack) {
    // A group may hold no pairs, so its count word alone is the minimum size; the true length
    // shows only while reading.
    return LoadTable(*this, BootPackEntry(pack, BootEntry::EncounterGroups), kRecordCountBytes, master.encounterGroups,
                     master.encounterGroupCount, ReadEncounterGroup);
}

int GameClass::LoadAchievementData(const bytearray& pack) {
    // 6 bytes for condition and value, then three texts of at least 3 bytes each: a 16-bit length
    // and a terminator.
    constexpr int kMinimumAchievementBytes = 6 + 3 * 3;
    const auto readAchievement = [](Rom& rom, ACHIEVEMENT_DATA& achievement) {
        achievement.condition = rom.i16();
        achievement.value = rom.i32();
        // The id is copied into the current memory list, so it has to live as long as the table
        // that points to it.
        achievement.id = rom.game.RomReadString2();
        // Two more texts follow the id and are skipped without a copy. Three letters take 2 + 3 +
        // 1 = 6 bytes; the extra one is the terminator, which the length does not count.
        for (int dropped = 0; dropped < 2; ++dropped) {
            const int length = static_cast<uint16_t>(rom.i16());
            rom.game.RomReadSkip(length + 1);
        }
    };
    if (LoadTable(*this, BootPackEntry(pack, BootEntry::Achievements), kMinimumAchievementBytes, master.achievements,
                  master.achievementCount, readAchievement) == 0) {
        return 0;
    }
    // More achievements than the limit fail the load as a whole; the table is not cut to size.
    if (master.achievementCount <= kMaxAchievements) return 1;
    master.achievements = nullptr;  // the block stays in its list, which is released whole
    master.achievementCount = 0;
    return 0;
}

int GameClass::LoadTreasureBoxCheckData(const bytearray& pack) {
    master.treasureBoxes = nullptr;
    // Checked before the copy is made, so IsTreasureBoxGet can index the pairs by the stored count
    // alone.
    if (!PairTableFits(BootPackEntry(pack, BootEntry::TreasureBoxes))) return 0;
    master.treasureBoxes = CreateBootPackBuffer(pack, static_cast<int>(BootEntry::TreasureBoxes));
    return master.treasureBoxes != nullptr ? 1 : 0;
}

// ---- the whole boot load -------------------------------------------------------------------------------------------

namespace {

// The tables of the boot pack in load order, each stopping the chain when it fails.
bool LoadBootPackTables(GameClass& game, const bytearray& pack) {
    MasterTables& master = game.master;
    if (pack.data == nullptr) return false;
    // The || chain stops at the first loader that returns 0; tables later in the chain are then
    // left as ForgetMasterData cleared them.
    if (game.ReadLevelData(pack) == 0 || game.LoadItemData(pack) == 0 || game.LoadMagicData(pack) == 0 ||
        game.LoadJobData(pack) == 0 || game.LoadCommandAbility(pack) == 0 || game.LoadPassiveAbility(pack) == 0 ||
        game.LoadMixingData(pack) == 0 || game.LoadScenarioData(pack) == 0 || game.LoadMonsterData(pack) == 0 ||
        game.LoadDamageProgramData(pack) == 0 || game.LoadEncountGroupData(pack) == 0) {
        return false;
    }
    if (MonsterBook::getInstance()->loadData(pack) == 0 || SoundPlayer::getInstance()->loadData(pack) == 0) {
        return false;
    }
    // Checks the linked magic for a count and pairs that fit. No length is kept for this table
    // below, so its count is the only bound its readers have.
    if (!PairTableFits(BootPackEntry(pack, BootEntry::LinkedMagic))) return false;
    const struct {
        BootEntry entry;
        uint8_t*& table;
    } raw[] = {{BootEntry::LinkedMagic, master.linkedMagic},
               {BootEntry::TerrainMagic, master.terrainMagic},
               {BootEntry::LearnTable, master.learnTable},
               {BootEntry::PredictionTable, master.predictionTable},
               {BootEntry::FieldConstants, master.fieldConstants}};
    // `table` is a reference to the field in master, so the assignment reaches the field although
    // the array is const. An empty entry gives null and fails the load.
    for (const auto& [entry, table] : raw) {
        table = game.CreateBootPackBuffer(pack, static_cast<int>(entry));
        if (table == nullptr) return false;
    }
    // These copies carry no length of their own. Their sizes are noted here because the pack, the
    // only other place to learn them, is freed soon after.
    master.fieldConstantsBytes = static_cast<int32_t>(BootPackEntry(pack, BootEntry::FieldConstants).size());
    master.terrainMagicBytes = static_cast<int32_t>(BootPackEntry(pack, BootEntry::TerrainMagic).size());
    master.learnTableBytes = static_cast<int32_t>(BootPackEntry(pack, BootEntry::LearnTable).size());
    master.predictionTableBytes = static_cast<int32_t>(BootPackEntry(pack, BootEntry::PredictionTable).size());
    return true;
}

bool LoadSharedFiles(GameClass& game) {
    SharedFiles& files = game.sharedFiles;
    const struct {
        const char* name;
        bytearray& file;
    } shared[] = {{kFieldConstantFile, files.fieldConstant},
                  {kFieldAnimationFile, files.fieldAnimation},
                  {kFieldEffectAnimationFile, files.fieldEffectAnimation},
                  {kFieldEffectFile, files.fieldEffect},
                  {kBattleSpecialAnimationFile, files.battleSpecialAnimation},
                  {kBattleSpecialEffectFile, files.battleSpecialEffect}};
    // Stops at the first missing file. Files already loaded are not freed here; they go when their
    // memory list is released.
    for (const auto& [name, file] : shared) {
        file = game.CreateDataBuffer(name);
        if (file.data == nullptr) return false;
    }
    return true;
}

// Everything of memory list 2 is about to be released: forget the pointers into it. The achievement and treasure-box
// tables are kept: they were read at start-up into the long-lived list (Achievements.cpp).
void ForgetMasterData(GameClass& game) {
    const int32_t achievementCount = game.master.achievementCount;
    ACHIEVEMENT_DATA* achievements = game.master.achievements;
    uint8_t* treasureBoxes = game.master.treasureBoxes;
    // Also clears master.loaded, so a load that fails later is tried again by the next
    // LoadBootData call even without `force`.
    std::memset(static_cast<void*>(&game.master), 0, sizeof game.master);
    game.master.achievementCount = achievementCount;
    game.master.achievements = achievements;
    game.master.treasureBoxes = treasureBoxes;
    // Zeroed memory is not taken to mean None, so the kind is written out for each item.
    for (ITEM_DATA& item : game.master.items) item.kind = static_cast<int32_t>(ItemKind::None);
    game.sharedFiles = SharedFiles{};
    // Emptied without freeing. Left in place, its pointers would be passed to _FREE by the next
    // InitMapDataInfo, after the list had already released them.
    game.mapDirectory = MapDirectory{};
    game.story.scenarioNames = nullptr;
    game.story.scenarioCount = 0;
}

// The scene boots only when the start data could be read, but the field images are disposed on
// failure as well.
bool PrepareFirstGame(GameClass& game) {
    game.InitGameData();
    const bool started = game.ReadStartData() != 0;
    const bool booted = started && game.field.FieldSceneBoot() != 0;
    game.field.FieldImageDispose();
    return booted;
}

}  // namespace

int GameClass::LoadBootData(bool force) {
    // A repeated call costs nothing once a load has completed; `force` throws everything away and
    // starts again. Pointers handed out by the record getters before that are then no longer
    // valid.
    if (!force && master.loaded) return 1;
    // Has to come before the tables are read, because LoadScenarioData sets state.scenario to 0.
    field.scenario = state.scenario;
    ForgetMasterData(*this);
    releaseMemoryList(kMemoryMasterData);
    // From here to the return, the blocks made by the loaders go into the list just emptied,
    // unless a loader opens one of its own.
    ScopedMemoryList list(kMemoryMasterData);

    if (sound.ReadResourceSound() == 0) return 0;
    bytearray pack = CreateDataBuffer(kBootPackName);
    // A failure is only remembered. The pack is freed on either path, the shared files and the
    // story data are still loaded, and the test after them turns it into the result 0.
    const bool tablesLoaded = LoadBootPackTables(*this, pack);
    pack.free();
    if (!LoadSharedFiles(*this)) return 0;
    // ForgetMasterData zeroed the rates; 100 percent leaves rewards unchanged until something else
    // sets them.
    for (int32_t& rate : master.rewardRates) rate = kRewardRatePercent;
    if (LoadStoryGameData() == 0 || !tablesLoaded) return 0;
    if (!PrepareFirstGame(*this)) return 0;

    // Set last, so that no early return above leaves a half-loaded state marked as done.
    master.loaded = true;
    battleScripts.Set(kBattleScriptFile);
    battleFormations.Set(kBattleFormationFile);
    return 1;
}

// ---- names from the message tables ---------------------------------------------------------------------------------

void GameClass::SettingMessageData() {
    for (int n = 0; n < kItemCount; ++n) {
        // The text rows come in pairs: item 5 has its name in row 10 and its description in row
        // 11. Short tables give empty texts, so all kItemCount items get a valid pointer.
        master.items[n].name = RowText(messages.items, 2 * n);
        master.items[n].description = RowText(messages.items, 2 * n + 1);
    }
    for (int n = 0; n < master.magicCount; ++n) {
        master.magic[n].name = RowText(messages.magic, 2 * n);
        master.magic[n].description = RowText(messages.magic, 2 * n + 1);
    }
    for (int n = 0; n < master.jobCount; ++n) {
        master.jobs[n].name = RowText(messages.jobs, 2 * n);
        master.jobs[n].description = RowText(messages.jobs, 2 * n + 1);
    }
    for (int n = 0; n < master.commandCount; ++n) {
        master.commands[n].name = RowText(messages.commandAbilities, 2 * n);
        master.commands[n].description = RowText(messages.commandAbilities, 2 * n + 1);
    }
    for (int n = 0; n < master.passiveCount; ++n) {
        master.passives[n].name = RowText(messages.passiveAbilities, 2 * n);
        master.passives[n].description = RowText(messages.passiveAbilities, 2 * n + 1);
    }
    // Monsters and scenarios have no description, so their number is the row number itself.
    for (int n = 0; n < master.monsterCount; ++n) master.monsters[n].name = RowText(messages.monsterNames, n);
    for (int n = 0; n < story.scenarioCount; ++n) story.scenarioNames[n] = RowText(messages.scenarioNames, n);
    // One test covers both numbers, as 335 is the smaller. It must follow the magic loop, which
    // has just given 562 the name from its own row.
    if (master.magicCount > kMagicTakingName) {
        master.magic[kMagicTakingName].name = master.magic[kMagicNamedAfter].name;
    }
    // The help columns also point at message lines and are rebuilt for the same reason.
    LoadHelp();
}

// ---- getters -------------------------------------------------------------------------------------------------------
// A number outside its table gives null: numbers reach these from scripts and stored games.

ITEM_DATA* GameClass::GetItemData(int n) {
    // The item array has a fixed size, so a number the file did not fill still gives a record,
    // with kind None, and not null.
    if (n < 0 || n >= kItemCount) {
        _sprintf("GetItemData Err!  IndexOver : %d", n);
        return nullptr;
    }
    return &master.items[n];
}

namespace {

// The shared bounds test of the getters below. It also covers a table that was never loaded or
// failed to load, whose pointer is null.
template <typename Record>
Record* RecordAt(Record* table, int count, int n) {
    return table != nullptr && n >= 0 && n < count ? &table[n] : nullptr;
}

}  // namespace

MGC_DATA* GameClass::GetMgcData(int n) {
    return RecordAt(master.magic, master.magicCount, n);
}

JOB_DATA* GameClass::GetJobData(int n) {
    return RecordAt(master.jobs, master.jobCount, n);
}

COMMANDABILITY_DATA* GameClass::GetCommandAbilityData(int n) {
    return RecordAt(master.commands, master.commandCount, n);
}

PASSIVEABILITY_DATA* GameClass::GetPassiveAbilityData(int n) {
    return RecordAt(master.passives, master.passiveCount, n);
}

MONSTER_DATA* GameClass::GetEnemyData(int n) {
    return RecordAt(master.monsters, master.monsterCount, n);
}

DAMAGE_PROGRAM_DATA* GameClass::GetDamageProgramData(int n) {
    return RecordAt(master.damagePrograms, master.damageProgramCount, n);
}

ENCOUNT_GROUP_DATA* GameClass::GetEncountGroupData(int n) {
    return RecordAt(master.encounterGroups, master.encounterGroupCount, n);
}

const char* GameClass::GetMapName(int n) {
    // Row 0 is never given out as a map name: 0 and negative numbers both give the empty text.
    if (n < 1) return kEmptyText;
    return RowText(messages.mapNames, n);
}

int GameClass::GetLvParam(int level, int what) const {
    if (master.levelTable == nullptr || level < 0 || level >= kLevelRows) return 0;
    // The level is the row number from 0. Level 3 starts at 2 + 3 * 8 = 26, with experience at
    // byte 26, hit points at 30 and magic points at 32. ReadLevelData has made sure that all rows
    // exist.
    const ByteView row(master.levelTable + kRecordCountBytes + level * kLevelRowBytes, kLevelRowBytes);
    switch (static_cast<LevelParam>(what)) {
        case LevelParam::HitPointBase: return row.S16Be(4);
        case LevelParam::MagicPointBase: return row.S16Be(6);
        case LevelParam::Experience: return row.S32Be(0);
        default: return 0;
    }
}

// ---- treasure boxes ------------------------------------------------------------------------------------------------

int GameClass::GetTreasureBoxCheckDataCount() const {
    if (master.treasureBoxes == nullptr) return 0;
    // Reads the same leading word that PairTableFits checked at load time, so it is not negative
    // and its pairs all exist.
    return ByteView(master.treasureBoxes, kRecordCountBytes).S16Be(0);
}

namespace {

// The field flag group that a treasure-box kind asks; -1 for an unknown kind.
int TreasureFlagGroup(int kind) {
    switch (static_cast<TreasureBoxKind>(kind)) {
        case TreasureBoxKind::Group0: return 0;
        case TreasureBoxKind::Group1:
        case TreasureBoxKind::Group1Too: return 1;
        case TreasureBoxKind::Group3: return 3;
        case TreasureBoxKind::Group4: return 4;
        case TreasureBoxKind::Group5: return 5;
    }
    return -1;
}

}  // namespace

bool GameClass::IsTreasureBoxGet(int n) {
    if (n < 0 || n >= GetTreasureBoxCheckDataCount()) return false;
    // Each pair is a kind and a flag number, both 16-bit. Box 5 lies at 2 + 5 * 4 = 22, with the
    // kind at byte 22 and the flag at byte 24.
    const ByteView pair(master.treasureBoxes + kRecordCountBytes + n * kPairBytes, kPairBytes);
    const int group = TreasureFlagGroup(pair.S16Be(0));
    // A box of unknown kind counts as not taken, and the field is not asked about it.
    return group >= 0 && field.IsFlagEnabled(group, pair.S16Be(2));
}

// Counts afresh from the field flags on each call, so nothing has to be kept in step when a box is
// opened. Without a table the result is 0.
int GameClass::CalcTreasureBoxGetCount() {
    int found = 0;
    for (int n = 0; n < GetTreasureBoxCheckDataCount(); ++n) found += IsTreasureBoxGet(n) ? 1 : 0;
    return found;
}
