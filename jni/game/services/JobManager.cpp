// The menus' questions about jobs: which are learned, changing a member's job, mastery.

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "game/state/RuleRecords.h"

namespace {

constexpr int kMasterOfAll = 1;  // mastered when every job from kFirstMasteredJob on is

}  // namespace

int JobManager::getLearningJobNum() {
    int count = 0;
    for (int job = 0; job < kJobCount; ++job) count += Game().IsLearnJob(job) ? 1 : 0;
    return count;
}

// Job 0 is never listed, but a learned job 0 still counts: the array then ends in a 0.
intarray JobManager::getLearningJobs() {
    intarray jobs{};
    jobs.new_int(getLearningJobNum());
    if (jobs.data == nullptr) return jobs;
    int place = 0;
    for (int job = 1; job < kJobCount && place < jobs.length; ++job) {
        if (Game().IsLearnJob(job)) jobs.data[place++] = job;
    }
    for (; place < jobs.length; ++place) jobs.data[place] = 0;
    return jobs;
}

void JobManager::jobChange(int position, int job) {
    if (MEMBER_STATUS* member = Game().GetPartyMemberData(position)) Game().ChangeJob(*member, job);
}

bool JobManager::isMemberJobMaster(int job, const MEMBER_STATUS& member) {
    GameClass& game = Game();
    const JOB_DATA* record = rules::Job(game, job);
    if (record == nullptr) return false;
    if (job == kMasterOfAll) {
        for (int other = kFirstMasteredJob; other < rules::JobCount(game); ++other) {
            if (!rules::HasMastered(member, other, game.master.jobs[other])) return false;
        }
        return true;
    }
    return record->Flags().Has(JobFlag::GainsAbilityPoints) && rules::HasMastered(member, job, *record);
}

bool JobManager::isMemberJobMaster(int job, int id) {
    const MEMBER_STATUS* member = Game().GetMember(id);
    return member != nullptr && isMemberJobMaster(job, *member);
}

bool JobManager::isJobMaster(int job, int position) {
    const MEMBER_STATUS* member = Game().GetPartyMemberData(position);
    return member != nullptr && isMemberJobMaster(job, *member);
}
