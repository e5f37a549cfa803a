// A new game: the whole game state back to its defaults, and the six members from the start data "chara_set.dat".

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "game/GameClass.h"
#include "game/data/BootPack.h"
#include "game/state/RuleRecords.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/io/ByteView.h"

namespace {

inline constexpr int kNewGameAnimationSpeed = 6;

// "chara_set.dat": a little-endian word at byte 4 gives the offset of the member table, which is big-endian: a
// 16-bit count, then per member a name with a length byte (skipped; names come from the message tables), the
// character value, job, start level, six base values, five equipment items and the own model.
inline constexpr int kTableOffsetWord = 4;
// Three single bytes, six base values, five 16-bit items and six model bytes: 3 + 6 + 10 + 6 = 25.
// The offsets in ReadStartTable follow this layout, with the items from byte 9 and the model from
// byte 19.
inline constexpr int kMemberFixedBytes = 25;  // a member's bytes after its name

// One decoded table entry. Entries are gathered here first, so a table that breaks off half way
// leaves the member records without a partial set of start values.
struct StartMember {
    int characterValue;
    int job;
    int startLevel;
    int baseValues[kBaseValueCount];
    int equipment[kEquipPartCount];
    MEMBER_MODEL model;
};

// The members of the table, or false when the table does not fit the file.
bool ReadStartTable(ByteView file, StartMember (&members)[kMemberCount], int& count) {
    // Held in 64 bits so that a large offset stays positive and the additions below cannot wrap
    // before Contains has judged them.
    const int64_t table = file.U32Le(kTableOffsetWord);
    if (!file.Contains(table, 2)) return false;
    // A count of 9 reads the first six entries, and a negative one reads none. A count of 0 is
    // still a successful read.
    count = std::clamp<int>(file.S16Be(table), 0, kMemberCount);
    int64_t at = table + 2;
    for (int i = 0; i < count; ++i) {
        // The length byte is checked before it is used, then the fixed bytes behind the name. A
        // 5-byte name moves `at` on by 6.
        if (!file.Contains(at, 1)) return false;
        at += 1 + file.U8(at);
        if (!file.Contains(at, kMemberFixedBytes)) return false;
        StartMember& m = members[i];
        m.characterValue = file.S8(at);
        // Read as signed, so a byte of 0xFF becomes -1, which IsJobNumber turns down later. The
        // start level is unsigned.
        m.job = file.S8(at + 1);
        m.startLevel = file.U8(at + 2);
        for (int k = 0; k < kBaseValueCount; ++k) m.baseValues[k] = file.U8(at + 3 + k);
        for (int k = 0; k < kEquipPartCount; ++k) m.equipment[k] = file.S16Be(at + 9 + 2 * k);
        m.model.image = file.U8(at + 19);
        m.model.variant = file.S8(at + 20);
        m.model.modelValue = file.S8(at + 21);
        m.model.animation = file.S8(at + 22);
        m.model.defaultVariant = file.S8(at + 23);
        m.model.secondModelValue = file.U8(at + 24);
        at += kMemberFixedBytes;
    }
    return true;
}

// MEMBER_STATUS::Init leaves slotIds and secondIds at 0, while an empty entry is -1 here, so this
// has to run after Init. The slot count, the hand fields and the window entries are not touched.
void ResetBattleMemory(MEMBER_STATUS& member) {
    MEMBER_BATTLE_MEMORY& memory = member.battleMemory;
    memory.lastCommand = -1;
    memory.lastUseKind = -1;
    std::fill(std::begin(memory.slotIds), std::end(memory.slotIds), -1);
    std::fill(std::begin(memory.slotEnabled), std::end(memory.slotEnabled), uint8_t{1});
    std::fill(std::begin(memory.secondIds), std::end(memory.secondIds), -1);
    std::fill(std::begin(memory.targetKinds), std::end(memory.targetKinds), -1);
    std::fill(std::begin(memory.targetSlots), std::end(memory.targetSlots), -1);
    member.caughtMonster = -1;
}

}  // namespace

// Clears the learned jobs and zeroes levels, hit points and totals. ReadStartData fills these in
// again, so it has to run after this method; in the other order its work would be lost.
void GameClass::InitGameData() {
    state.characterAnimationSpeed = kNewGameAnimationSpeed;
    field.scenario = 0;
    field.encounter.ratio = 0;
    field.encounter.meter = 0.0f;
    field.encounter.meterFloor = 0.0f;
    field.encounter.meterAtLoad = 0.0f;
    state.scenario = 0;
    state.highestScenario = 0;

    state.stateWord = 0;
    state.fieldFlagWord = 0;
    state.savedScenarioMask = 0;
    // The positions are emptied with kNoMember and not 0, because 0 is a real member id.
    std::fill(std::begin(state.party), std::end(state.party), kNoMember);
    std::memset(state.learnedMagic, 0, sizeof state.learnedMagic);
    std::memset(state.learnedAbilities, 0, sizeof state.learnedAbilities);
    state.learnedJobs = 0;
    for (MEMBER_STATUS& member : state.members) member.Init();

    GameOptions& options = state.options;
    options.musicVolume = NewGameOptions::kVolume;
    options.effectVolume = NewGameOptions::kVolume;
    // Setting an option only stores a number. The volumes, the pad type and the fixed screen are
    // therefore also passed to their setters, so that the running game matches the stored values.
    sound.SetBGMVolume(options.musicVolume);
    sound.SetSEVolume(options.effectVolume);
    options.screenFix = 0;
    options.obliqueMovement = 0;
    options.padType = isLanguageTypeAsia() ? 1 : 0;
    SetKeyPadType(options.padType);
    SetFixScreen(options.screenFix != 0);
    options.battleMode = 0;
    options.battleSpeed = NewGameOptions::kBattleSpeed;
    options.battleMessageSpeed = NewGameOptions::kBattleMessageSpeed;
    options.cursorMemory = NewGameOptions::kCursorMemory;
    options.miniMap = NewGameOptions::kMiniMap;
    options.reEquip = NewGameOptions::kReEquip;
    std::fill(std::begin(options.spare), std::end(options.spare), 0);
    state.counters = {};

    InitFieldGameData(true);

    state.itemSortMode = 0;
    state.money = 0;
    state.bag = {};
    SetUseItemBagNo(0);
    state.playTimeMs = 0;

    field.SetPartyMember(0, 0);
    // Member 0 stands alone at the first position, so GetMemberNum answers 1 from here on.
    state.party[0] = 0;
    battle.systemButtons.autoBattle = 0;
    for (MEMBER_STATUS& member : state.members) ResetBattleMemory(member);
}

// `start` decides only whether the flags and variables of a new game are set. The map, the music,
// the player's cell and the dungeon record are reset either way.
void GameClass::InitFieldGameData(bool start) {
    field.currentMapId = 0;
    field.InitGameData();
    if (start) field.InitFlagAndVariableOfStart();
    field.mapValues.currentMusic = 0;
    field.encounter.battleMusic = 0;
    FieldCharaData& player = field.charas[kPlayerSlot];
    player.layer = 0;
    player.cellX = 0;
    player.cellY = 0;
    player.moveDir = 0;
    DegeonInit();
}

void GameClass::DegeonInit() {
    DegeonReset(-1, 0, 0, 0);
}

void GameClass::DegeonReset(int map, int second, int third, int fourth) {
    state.dungeon = {map, second, third, fourth};
}

// Job 1 is learned even when the file is missing or damaged, so that the party can still be shown; the boot fails
// on the result.
int GameClass::ReadStartData() {
    bytearray file = CreateDataBuffer(kStartDataFile);
    StartMember members[kMemberCount] = {};
    int count = 0;
    const bool read = !file.empty() && ReadStartTable(file.View(), members, count);
    // The entries are plain copies by now, so the buffer can go before the result is looked at,
    // and one call serves both success and failure.
    file.free();
    LearnJob(kStartJob);
    if (!read) return 0;

    const MyLocalStringArray& names = messages.memberNames;
    for (int i = 0; i < count; ++i) {
        MEMBER_STATUS& member = state.members[i];
        const StartMember& start = members[i];
        // A name list that is absent or too short gives an empty name. snprintf cuts a long one to
        // 47 bytes and always adds the terminator.
        const char* name = i < names.Count() && names.Entries() != nullptr ? names.Entries()[i] : nullptr;
        std::snprintf(member.name, sizeof member.name, "%s", name != nullptr ? name : "");
        member.characterValue = start.characterValue;
        if (IsJobNumber(start.job)) member.job = start.job;
        // The file holds the level as shown and the record holds an index: 5 becomes 4, both 0 and
        // 1 become 0, and a level that is too high stops at the last row of the table.
        member.level = std::min(kLevelRows - 1, std::max(1, start.startLevel) - 1);
        // Experience comes from the row of that level, so the two agree. Init does not clear it,
        // which makes this assignment necessary.
        member.experience = rules::LevelValue(*this, member.level, LevelParam::Experience);
        std::copy(std::begin(start.baseValues), std::end(start.baseValues), member.baseValues);
        ChangeJob(member, start.job, false);
        // Written after ChangeJob, so the start data has the last word on what is worn.
        std::copy(std::begin(start.equipment), std::end(start.equipment), member.equipment);
        member.ownModel = start.model;
        member.startValue = 0;
    }
    // Covers all six members, also those the table did not list. The points are filled after
    // SetJobStatus, from the totals as they stand then.
    for (MEMBER_STATUS& member : state.members) {
        SetJobStatus(member, false);
        member.hp = member.Total(MemberTotal::MaxHp);
        member.mp = member.Total(MemberTotal::MaxMp);
        member.status = 0;
    }
    return 1;
}
