// Learned jobs, levels from experience, a member's base totals from job and level, job change, ability points and
// job levels, and handing one member's progress to another.

#include <algorithm>
#include <cstring>

#include "game/GameClass.h"
#include "game/state/RuleRecords.h"

namespace {

// The learned jobs are one 32-bit mask, and shifting by 32 or more is undefined, so each method
// that touches the mask checks this limit besides the job count.
constexpr int kJobBits = 32;

// The experience the last level asks for, which AddExp uses as its upper limit.
int MaxExperience(const GameClass& game) {
    return rules::LevelValue(game, kMaxLevelIndex, LevelParam::Experience);
}

// Numbers outside 1 .. kAbilityBits - 1 are ignored, so a job step whose ability is 0 teaches
// nothing.
void SetAbilityBit(MEMBER_STATUS& member, int n) {
    if (n > 0 && n < kAbilityBits) SetBit(member.learnedAbilities, n, true);
}

}  // namespace

bool GameClass::IsLearnJob(int job) const {
    if (job < 0 || job >= rules::JobCount(*this) || job >= kJobBits) return false;
    return (state.learnedJobs >> job & 1) != 0;
}

void GameClass::LearnJob(int job) {
    if (job >= 0 && job < rules::JobCount(*this) && job < kJobBits) state.learnedJobs |= 1u << job;
}

void GameClass::ForgetJob(int job) {
    if (job >= 0 && job < rules::JobCount(*this) && job < kJobBits) state.learnedJobs &= ~(1u << job);
}

// The result counts from 0 and is the number of thresholds reached from index 1 on. With
// thresholds 10, 30 and 60, an experience of 35 gives 2. The loop does not stop at the first miss,
// so the count is the highest level reached only while the table ascends.
int GameClass::GetLevel(const MEMBER_STATUS& member) {
    int level = 0;
    for (int index = 1; index <= kMaxLevelIndex; ++index) {
        if (member.experience >= rules::LevelValue(*this, index, LevelParam::Experience)) ++level;
    }
    return level;
}

int GameClass::GetLevel(int id) {
    const MEMBER_STATUS* member = GetMember(id);
    return member != nullptr ? GetLevel(*member) : 0;
}

// Only the experience changes here. The stored level stays behind until LevelUp or another path
// through SetJobStatus brings it up to date. A negative n takes experience away, down to 0.
void GameClass::AddExp(int position, int64_t n) {
    MEMBER_STATUS* member = GetPartyMemberData(position);
    if (member == nullptr) return;
    member->experience = rules::Clamp64(int64_t{member->experience} + n, 0, MaxExperience(*this));
}

// Compares the level the experience gives with the stored one, so one call covers several levels
// at once and still returns 1. The work list is emptied even when nobody rises.
int GameClass::LevelUp(int position) {
    workList.count = 0;
    MEMBER_STATUS* member = GetPartyMemberData(position);
    if (member == nullptr || GetLevel(*member) <= member->level) return 0;
    SetPartyMemberJobStatus(position);
    return 1;
}

void GameClass::SetLV(int id, int level) {
    MEMBER_STATUS* member = GetMember(id);
    if (member == nullptr) return;
    // The argument counts from 1 and the stored level from 0: 10 is stored as 9. A member already
    // at that level keeps the experience gathered towards the next one.
    if (member->level + 1 != level) {
        member->level = std::clamp(level - 1, 0, kMaxLevelIndex);
        // SetJobStatus derives the level from the experience again, so changing the level alone
        // would be undone.
        member->experience = rules::LevelValue(*this, member->level, LevelParam::Experience);
    }
    SetJobStatus(*member, false);
    // The new maximums may be lower than before; current values are cut to them but not raised.
    member->hp = std::min(member->hp, member->Total(MemberTotal::MaxHp));
    member->mp = std::min(member->mp, member->Total(MemberTotal::MaxMp));
}

// Rebuilds the level and base totals from experience, job and base values, so it has to run after
// any of these change. With `full`, as at a job change, it also sets up the ability slots and
// records job abilities. Without a job record the job's share of each stat is 0.
void GameClass::SetJobStatus(MEMBER_STATUS& member, bool full) {
    member.level = GetLevel(member);
    if (full) InitMemberAbilitySlot(member, true);
    const JOB_DATA* job = rules::Job(*this, member.job);
    int stats[kStatCount] = {};
    if (job != nullptr) {
        std::copy(std::begin(job->baseStats), std::end(job->baseStats), stats);
        // Each stat is compared on its own, so the result can mix several jobs: 5 here against 8
        // and 3 in two mastered jobs gives 8.
        if (job->Flags().Has(JobFlag::TakesMasteredBest)) {
            for (int other = kFirstMasteredJob; other < rules::JobCount(*this); ++other) {
                const JOB_DATA& mastered = master.jobs[other];
                if (!rules::HasMastered(member, other, mastered)) continue;
                for (int stat = 0; stat < kStatCount; ++stat)
                    stats[stat] = std::max(stats[stat], mastered.baseStats[stat]);
            }
        }
    }
    // The maximums come from stamina and magic before these are limited to 255.
    const int firstStat = static_cast<int>(MemberTotal::Strength);
    int statTotals[kStatCount];
    for (int stat = 0; stat < kStatCount; ++stat) statTotals[stat] = stats[stat] + member.baseValues[firstStat + stat];
    const int stamina = statTotals[static_cast<int>(StatIndex::Stamina)];
    const int magic = statTotals[static_cast<int>(StatIndex::Magic)];
    const int hpBase = rules::LevelValue(*this, member.level, LevelParam::HitPointBase);
    const int mpBase = rules::LevelValue(*this, member.level, LevelParam::MagicPointBase);
    // With a base of 320 and stamina 40 this is 320 + 12800 / 32 = 720; a floor of 900 would win
    // over it. Multiplying before dividing keeps the fraction of stamina / 32.
    const int hp =
        std::max(hpBase + hpBase * stamina / 32, member.baseValues[static_cast<int>(BaseValue::HitPointFloor)]);
    const int mp =
        std::max(mpBase + mpBase * magic / 32, member.baseValues[static_cast<int>(BaseValue::MagicPointFloor)]);
    member.baseTotals[static_cast<int>(MemberTotal::MaxHp)] = std::clamp(hp, 1, kMaxHitPoints);
    member.baseTotals[static_cast<int>(MemberTotal::MaxMp)] = std::clamp(mp, 1, kMaxMagicPoints);
    for (int stat = 0; stat < kStatCount; ++stat) {
        member.baseTotals[firstStat + stat] = std::clamp(statTotals[stat], 1, kMaxStat);
    }
    if (full) {
        // What the member reached in every learned job stays learned.
        for (int other = kFirstMasteredJob; other < rules::JobCount(*this); ++other) {
            const JOB_DATA& learned = master.jobs[other];
            if (!IsLearnJob(other) || !learned.Flags().Has(JobFlag::GainsAbilityPoints)) continue;
            // The level counts finished steps, so level 3 grants the abilities of steps 0 to 2.
            // The clamp keeps the index inside the step table.
            const int reached = std::clamp(member.jobLevels[other], 0, kJobLevelSteps);
            for (int step = 0; step < reached; ++step) SetAbilityBit(member, learned.levels[step].ability);
        }
    }
    SetMemberEquipStatus(member);
}

void GameClass::SetPartyMemberJobStatus(int position) {
    if (MEMBER_STATUS* member = GetPartyMemberData(position)) SetJobStatus(*member, false);
}

void GameClass::SetAllMemberJobStatus() {
    for (MEMBER_STATUS& member : state.members) SetJobStatus(member, false);
}

// The parts are emptied before their items go to the bag, so that nothing is lost at 99 held.
int GameClass::ChangeJob(MEMBER_STATUS& member, int job, bool toBag) {
    // Only the low byte counts, read as signed: 0x105 becomes 5 and 0xFF becomes -1. A number
    // without a job record leaves the member untouched.
    const int number = static_cast<int8_t>(job & 0xFF);
    if (rules::Job(*this, number) == nullptr) return 0;
    if (toBag) {
        for (int32_t& item : member.equipment) {
            const int held = item;
            // AddItem counts worn items too. With 98 in the bag and this one worn there is no room
            // left; once the part is empty, 98 are held and the item fits.
            item = 0;
            if (held != 0) AddItem(held, 1);
        }
    }
    member.job = number;
    SetJobStatus(member, true);
    return 1;
}

int GameClass::ChangeJob(MEMBER_STATUS& member, int job) {
    return ChangeJob(member, job, true);
}

// The job record is checked first because the job number then indexes jobLevels. A job with no
// steps left, or whose next step costs nothing, takes no points.
bool GameClass::IsMemberAddApEnable(const MEMBER_STATUS& member) {
    const JOB_DATA* job = rules::Job(*this, member.job);
    if (job == nullptr || !job->Flags().Has(JobFlag::GainsAbilityPoints)) return false;
    const int level = member.jobLevels[member.job];
    return level >= 0 && level < rules::JobLevelSteps(*job) && job->levels[level].points > 0;
}

// Spends the points step by step and lists the newly learned abilities in the work list. With 50
// points and steps of 20, 25 and 40, the job rises two levels and 5 points remain.
int GameClass::AddAp(int position, int n) {
    MEMBER_STATUS* member = GetPartyMemberData(position);
    if (member == nullptr || !IsMemberAddApEnable(*member)) return 0;
    const JOB_DATA& job = master.jobs[member->job];
    int32_t& level = member->jobLevels[member->job];
    int32_t& points = member->jobPoints[member->job];
    workList.count = 0;
    points = rules::Clamp64(int64_t{points} + n, INT32_MIN, INT32_MAX);
    int rose = 0;
    while (true) {
        if (level >= rules::JobLevelSteps(job)) {
            // After the last step there is nothing to save for, so the rest is dropped.
            points = 0;
            break;
        }
        const JOB_LEVEL_STEP& step = job.levels[level];
        if (points < step.points) break;
        // Has to be read before the bit is set, or no ability would count as new. A known ability
        // still raises the job level but is not listed.
        const bool known = IsAbilityLearn(*member, step.ability);
        SetAbilityBit(*member, step.ability);
        if (!known && step.ability > 0 && step.ability < kAbilityBits && workList.count < kWorkListMax) {
            workList.entries[workList.count++] = step.ability;
        }
        ++level;
        points = static_cast<int16_t>(points - step.points);
        // `level` refers into the member, so the slots and totals are rebuilt with the raised job
        // level.
        ResetFixAbility(*member);
        rose = 1;
    }
    return rose;
}

// The heir keeps its own job, equipment and base values, so the totals are rebuilt from these at
// the giver's level instead of being copied.
int GameClass::InheritPartyParam(MEMBER_STATUS& to, const MEMBER_STATUS& from) {
    to.level = from.level;
    to.experience = from.experience;
    std::copy(std::begin(from.jobLevels), std::end(from.jobLevels), to.jobLevels);
    std::copy(std::begin(from.jobPoints), std::end(from.jobPoints), to.jobPoints);
    std::memcpy(to.learnedMagic, from.learnedMagic, sizeof to.learnedMagic);
    std::memcpy(to.learnedAbilities, from.learnedAbilities, sizeof to.learnedAbilities);
    InitMemberAbilitySlot(to, false);
    SetJobStatus(to, false);
    return 1;
}

int GameClass::InheritPartyParam(int to, int from) {
    MEMBER_STATUS* heir = GetMember(to);
    const MEMBER_STATUS* giver = GetMember(from);
    return heir != nullptr && giver != nullptr ? InheritPartyParam(*heir, *giver) : 0;
}

void GameClass::ResetFixAbility(MEMBER_STATUS& member) {
    InitMemberAbilitySlot(member, false);
    SetJobStatus(member, false);
}
