// The party screens' share of the tables: which ability slots each job keeps for its own commands.

#include "content/MasterDataWriter.h"
#include "sample/SampleGame.h"

namespace sample {

namespace {

constexpr int kJobCount = 27;
constexpr int kOpenJob = 1;       // two free slots
constexpr int kWideOpenJob = 26;  // three free slots
constexpr int kFightAbility = 2;  // always in the first slot
constexpr int kGuardAbility = 3;  // always in the last slot
constexpr int kFirstSchoolAbility = 5;
constexpr int kSchoolAbilities = 10;

}  // namespace

void AddPartyScreens(content::MasterDataWriter& boot) {
    for (int n = 1; n < kJobCount; ++n) {
        JOB_DATA& job = boot.Job(n);
        job.fixedAbilities[0] = kFightAbility;
        if (n == kWideOpenJob) continue;
        job.fixedAbilities[3] = kGuardAbility;
        // Every other job brings one school of its own into the second slot.
        if (n != kOpenJob) job.fixedAbilities[1] = kFirstSchoolAbility + n % kSchoolAbilities;
    }
}

}  // namespace sample
