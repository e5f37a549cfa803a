// Achievements: the conditions tested every tick in the field and in battle, the reports to the platform's game
// service through the host activity, and the flags they keep in the system record. Game thread only.

#include <algorithm>
#include <cstring>

#include "game/GameClass.h"
#include "game/data/BootPack.h"
#include "game/services/Achievements.h"
#include "game/services/Managers.h"
#include "game/services/MonsterBook.h"
#include "game/state/RuleRecords.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/memory/MemoryList.h"

// ---- the host's game service -------------------------------------------------------------------------------------

namespace {

// A method found at the first call on an environment and kept for later calls on it.
struct KeptMethod {
    JNIEnv* env = nullptr;
    jmethodID id = nullptr;
};

// The lookup is repeated when the environment has changed or when the last one gave no id, so a
// failed lookup is tried again at the next call. The slot does not compare names: once filled, it
// returns its id whatever method is asked for.
jmethodID Kept(KeptMethod& kept, const char* method, const char* signature) {
    if (kept.env != g_JNIEnv || kept.id == nullptr) {
        const HostCall lookup(method, signature);
        kept.env = g_JNIEnv;
        kept.id = lookup.method();
    }
    return kept.id;
}

}  // namespace

void SignInGoogle() {
    CallHostVoid("signIn", "()V");
}

void SignOutGoogle() {
    CallHostVoid("signOut", "()V");
}

bool IsAllOKAchievement() {
    // This slot belongs to this one method. Sharing it with another call would hand that call the
    // id of isOKAchievement, whose signature may differ.
    static KeptMethod kept;
    HostCall call(Kept(kept, "isOKAchievement", "()Z"));
    return call.Boolean();
}

void ShowAchievements() {
    if (!IsAllOKAchievement()) return;
    static KeptMethod kept;
    HostCall call(Kept(kept, "showAchievements", "()V"));
    call.Void();
}

// True means that the host method was called, not that the service accepted the unlock. The
// percentage is ignored: any report unlocks the achievement outright. On false, SyncAchievement
// leaves the flag pending and tries again at its next call.
bool ReportAchievement(const char* id, float /*percent*/) {
    if (!IsAllOKAchievement()) return false;
    static KeptMethod kept;
    HostCall call(Kept(kept, "unlockAchievement", "(Ljava/lang/String;)V"));
    if (!call.ok()) return false;
    const jstring text = NewHostString(call.env(), id);
    if (text == nullptr) return false;
    call.Void(text);
    // Java frees local references by itself only when the native call returns to it.
    // SyncAchievement can report many records within one such call, so each string is released
    // here to keep the reference table from filling up.
    call.env()->DeleteLocalRef(text);
    return true;
}

int IsFinishAchievement(const char* /*id*/) {
    return 0;
}

float GetAchievementPercent(const char* /*id*/) {
    return 0.0f;
}

void ResetAchievement() {}

void SetAchievementCB(enAchievementCBTypes /*type*/, AchievementCallback /*callback*/, void* /*context*/) {}

// ---- the conditions ----------------------------------------------------------------------------------------------

namespace {

constexpr int kFieldFlagGroup = 4;
constexpr int kFirstMasteredJob = 2;
constexpr int kPercent = 100;

// The clamp keeps every loop below inside the flags of the system record, whatever count the data
// announces. Without a table the count is 0, so those loops do nothing and never touch the null
// pointer.
int AchievementCount(const GameClass& game) {
    return game.master.achievements != nullptr ? std::clamp(game.master.achievementCount, 0, kMaxAchievements) : 0;
}

// Mastered by members 0, 1 and 3, and by member 2 or member 4.
bool CheackJobMaster(GameClass& game, int job) {
    const JOB_DATA* record = rules::Job(game, job);
    // A job without a record counts as not mastered, which also fails the condition for all jobs.
    if (record == nullptr) return false;
    const auto mastered = [&](int id) { return rules::HasMastered(game.state.members[id], job, *record); };
    return mastered(0) && mastered(1) && mastered(3) && (mastered(2) || mastered(4));
}

// GetLevel counts from 0 and the thresholds from 1: a threshold of 10 is met once GetLevel gives
// 9.
int ShownLevel(GameClass& game, int id) {
    return game.GetLevel(id) + 1;
}

int AchievementsSet(GameClass& game) {
    int set = 0;
    for (int n = 0; n < AchievementCount(game); ++n) {
        // A reserved achievement counts before it is done, and one with both flags set still
        // counts once.
        set += game.systemSave.doneFlag(n) != 0 || game.systemSave.reserveFlag(n) != 0 ? 1 : 0;
    }
    return set;
}

// Counts the learned magics of the type and compares the result with the number the master data
// holds for it. The range test comes first because the type is an achievement's value, taken from
// data, and indexes that table.
bool MagicTypeKnown(GameClass& game, int type) {
    if (type < 0 || type >= kMagicTypeCount) return false;
    int known = 0;
    for (int n = 0; n < kMagicBits; ++n) {
        known += MagicManager::isMagicType(n, type) && game.IsLearnMagicGlobal(n) ? 1 : 0;
    }
    return known == game.master.magicTypeCounts[type];
}

bool TreasureShare(GameClass& game, int value) {
    const int boxes = game.GetTreasureBoxCheckDataCount();
    if (boxes <= 0) return false;
    // The division rounds down, so 199 of 200 boxes give 99 and a threshold of 100 needs every
    // box. The product is taken in 64 bits so that it cannot overflow.
    return int64_t{game.CalcTreasureBoxGetCount()} * kPercent / boxes >= value;
}

// Tests one record: its condition picks the question, and its value is a threshold, a flag number,
// a job or a magic type depending on that. An unknown condition gives false, so such a record is
// never reserved by CheckAchievement.
bool IsMet(GameClass& game, const ACHIEVEMENT_DATA& achievement) {
    const int value = achievement.value;
    const int kind = achievement.condition;
    using Condition = AchievementCondition;
    const auto is = [kind](Condition condition) { return kind == static_cast<int>(condition); };
    const auto within = [kind](Condition first, Condition last) {
        return kind >= static_cast<int>(first) && kind <= static_cast<int>(last);
    };
    MonsterBook& book = *MonsterBook::getInstance();
    if (is(Condition::Money)) return game.GetMoney() >= value;
    if (is(Condition::TotalDefeats)) return book.getKillMonsterCount() >= value;
    if (is(Condition::BestiaryPercent)) return book.getKillMonsterPersent() >= value;
    // CheckAchievement sets flags while it walks the records, so those reserved earlier in the
    // same pass already count here. The record being tested has no flag yet and does not count
    // itself.
    if (is(Condition::AchievementsMet)) return AchievementsSet(game) >= value;
    if (is(Condition::FieldFlag)) return game.field.IsFlagEnabled(kFieldFlagGroup, value);
    if (is(Condition::AllJobsMastered)) {
        for (int job = kFirstMasteredJob; job < kJobCount; ++job) {
            if (!CheackJobMaster(game, job)) return false;
        }
        return true;
    }
    // The condition only has to lie in the range; the job tested comes from the value, not from
    // the position in the range.
    if (within(Condition::FirstJobMastered, Condition::LastJobMastered)) return CheackJobMaster(game, value);
    if (is(Condition::Member0Level)) return ShownLevel(game, 0) >= value;
    if (is(Condition::Member1Level)) return ShownLevel(game, 1) >= value;
    if (is(Condition::Member2Or4Level)) return ShownLevel(game, 2) >= value || ShownLevel(game, 4) >= value;
    if (is(Condition::Member3Level)) return ShownLevel(game, 3) >= value;
    if (within(Condition::FirstMagicTypeKnown, Condition::LastMagicTypeKnown)) return MagicTypeKnown(game, value);
    if (is(Condition::TreasurePercent)) return TreasureShare(game, value);
    return false;
}

}  // namespace

// ---- the game object's side --------------------------------------------------------------------------------------

void GameClass::SetGameCenterCB() {
    {
        // Long-lived: the records stay for the whole run, past every reload of the master data.
        ScopedMemoryList list(kMemoryLongLived);
        bytearray pack = CreateDataBuffer(kBootPackName);
        // A missing or damaged pack leaves both tables empty: no achievements, no boxes.
        if (pack.empty() || LoadAchievementData(pack) == 0) {
            // Pointer and count are cleared together. The box table is loaded and judged
            // separately, so a failure in one leaves the other usable.
            master.achievements = nullptr;
            master.achievementCount = 0;
        }
        if (pack.empty() || LoadTreasureBoxCheckData(pack) == 0) master.treasureBoxes = nullptr;
        pack.free();
    }
    SetAchievementCB(kAchievementAuthenticatedCB, AuthenticatedGameCenterCB, nullptr);
    SetAchievementCB(kAchievementReportCB, ReportAchievementCB, nullptr);
    SetAchievementCB(kAchievementReportErrorCB, ReportAchievementErrorCB, nullptr);
    SetAchievementCB(kAchievementLoadCB, LoadAchievementCB, nullptr);
}

// First half of the path: a met condition turns into a pending flag here, and SyncAchievement
// later sends it. The result is true when this pass marked at least one.
bool GameClass::CheckAchievement() {
    bool marked = false;
    for (int n = 0; n < AchievementCount(*this); ++n) {
        // While the service is not ready nothing is marked, so a condition that holds now must
        // still hold at a later check to count.
        if (!IsAllOKAchievement()) continue;
        // This test also keeps reported achievements from being sent twice, since
        // SetAchievementReserve would put a reported one back to pending.
        if (systemSave.doneFlag(n) != 0 || systemSave.reserveFlag(n) != 0) continue;
        if (IsMet(*this, master.achievements[n]) && SetAchievementReserve(n)) marked = true;
    }
    return marked;
}

// Second half: sends what is pending and moves it on to reported. The done flag is only read here;
// reporting does not set it.
bool GameClass::SyncAchievement() {
    if (!IsAllOKAchievement()) return false;
    bool reported = false;
    for (int n = 0; n < AchievementCount(*this); ++n) {
        if (systemSave.doneFlag(n) != 0) continue;
        if (systemSave.reserveFlag(n) != static_cast<uint8_t>(AchievementReport::Pending)) continue;
        if (!ReportAchievement(master.achievements[n].id, 100.0f)) continue;
        systemSave.reserveFlag(n) = static_cast<uint8_t>(AchievementReport::Reported);
        reported = true;
    }
    return reported;
}

// The bound is the size of the flag store, not the number of loaded records. A done achievement is
// refused and its flags stay as they are.
bool GameClass::SetAchievementReserve(int n) {
    if (n < 0 || n >= kMaxAchievements || systemSave.doneFlag(n) != 0) return false;
    systemSave.reserveFlag(n) = static_cast<uint8_t>(AchievementReport::Pending);
    return true;
}

// Changes the done flag alone; the reserve flag keeps its state. An index out of range is ignored.
void GameClass::SetAchievement(int n, bool value) {
    if (n >= 0 && n < kMaxAchievements) systemSave.doneFlag(n) = value ? 1 : 0;
}

// Clears the flags of the loaded records only, so with an empty table nothing changes. Afterwards
// CheckAchievement can mark any of them whose condition still holds.
void GameClass::ResetAchievementFlag() {
    for (int n = 0; n < AchievementCount(*this); ++n) {
        systemSave.doneFlag(n) = 0;
        systemSave.reserveFlag(n) = static_cast<uint8_t>(AchievementReport::None);
    }
}

// Writes flags rather than reading them: every loaded achievement becomes pending without its
// condition being tested, and the next SyncAchievement reports them all. Done is cleared because
// SyncAchievement skips done records.
void GameClass::GetAllAchievementFlag() {
    for (int n = 0; n < AchievementCount(*this); ++n) {
        systemSave.doneFlag(n) = 0;
        systemSave.reserveFlag(n) = static_cast<uint8_t>(AchievementReport::Pending);
    }
}

// The records are sorted by id, compared byte by byte.
int GameClass::GetAchievementArrayIndex(const char* id) const {
    if (id == nullptr) return -1;
    int low = 0;
    // An empty table gives -1 here, so the loop is skipped and the id is not found. Among five
    // records, a search for the last one looks at indexes 2, 3 and 4.
    int high = AchievementCount(*this) - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        // A record without an id compares as empty text, which sorts before any other id.
        const char* here = master.achievements[middle].id != nullptr ? master.achievements[middle].id : "";
        const int order = std::strcmp(here, id);
        if (order == 0) return middle;
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return -1;
}

void GameClass::SyncGameCenter() {}

void GameClass::ReportAchievementCB(void* /*a*/, void* /*b*/) {}

void GameClass::ReportAchievementErrorCB(void* /*a*/, void* /*b*/) {}

void GameClass::LoadAchievementCB(void* /*a*/, void* /*b*/) {}

void GameClass::AuthenticatedGameCenterCB(void* /*a*/, void* /*b*/) {}
