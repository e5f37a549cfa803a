// The menus' questions about abilities: the slots, the passive and command lists, the selectable list and who
// teaches what.

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "game/state/RuleRecords.h"

namespace {

// Null when there is no member data for the position. Every method below tests for that and
// answers false, 0 or nothing.
MEMBER_STATUS* At(int position) {
    return Game().GetPartyMemberData(position);
}

bool IsSlot(int slot) {
    return slot >= 0 && slot < kAbilitySlotCount;
}

}  // namespace

// The ability is not consulted: the answer depends on the member and the slot alone.
bool AbilityManager::isSetSlotAbility(int position, int slot, int /*ability*/) {
    const MEMBER_STATUS* member = At(position);
    return member != nullptr && IsSlot(slot) && Game().IsSetMemberSlotAbility(*member, slot);
}

bool AbilityManager::isRemoveAbilityEquipChange(int position, int slot, int ability) {
    MEMBER_STATUS* member = At(position);
    return member != nullptr && Game().CheckRemoveAbilityEquipChange(*member, slot, ability);
}

// Ability 0 stands for an empty slot, so setting it releases what is there.
bool AbilityManager::setSlotAbility(int position, int slot, int ability) {
    MEMBER_STATUS* member = At(position);
    if (member == nullptr) return false;
    GameClass& game = Game();
    const bool done =
        ability == 0 ? game.ReleaseMemberSlotAbility(*member, slot) : game.SetMemberSlotAbility(*member, slot, ability);
    // The equipment status is refreshed only after a change that succeeded; a refused one leaves
    // the member as it was.
    if (done) game.SetMemberEquipStatus(*member);
    return done;
}

// Returns 0 for a missing member or a slot out of range, the same number that setSlotAbility takes
// as empty.
int AbilityManager::getSlotAbility(int position, int slot) {
    const MEMBER_STATUS* member = At(position);
    return member != nullptr && IsSlot(slot) ? member->abilitySlots[slot] : 0;
}

bool AbilityManager::releaseAbility(int position, int slot) {
    MEMBER_STATUS* member = At(position);
    return member != nullptr && Game().ReleaseMemberSlotAbility(*member, slot);
}

int AbilityManager::getPassiveAbilityNum(int position) {
    const MEMBER_STATUS* member = At(position);
    return member != nullptr ? member->passiveCount : 0;
}

// The index is checked against the list's capacity, not the member's current count, so loops
// should stop at getPassiveAbilityNum.
int AbilityManager::getPassiveAbilityID(int position, int n) {
    const MEMBER_STATUS* member = At(position);
    return member != nullptr && n >= 0 && n < kPassiveListMax ? member->passives[n] : 0;
}

int AbilityManager::getCommandAbilityNum(int position) {
    const MEMBER_STATUS* member = At(position);
    return member != nullptr ? member->commandCount : 0;
}

int AbilityManager::getCommandAbilityID(int position, int n) {
    const MEMBER_STATUS* member = At(position);
    return member != nullptr && n >= 0 && n < kCommandListMax ? member->commands[n] : 0;
}

int AbilityManager::createAbilityList(int position) {
    MEMBER_STATUS* member = At(position);
    return member != nullptr ? Game().CreateMemberSelectAbilityList(*member, false, false) : 0;
}

void AbilityManager::sortAbility(int position, int mode) {
    if (MEMBER_STATUS* member = At(position)) Game().SortMemberSelectAbilityList(*member, mode);
}

bool AbilityManager::isLearningAbility(int position, int ability) {
    const MEMBER_STATUS* member = At(position);
    return member != nullptr && Game().IsAbilityLearn(*member, ability);
}

// Counts over the game's one shared ability list, not a list of the member's own, so the result
// depends on what that list holds at the time of the call.
int AbilityManager::getLearningAbilityNum(int position) {
    const MEMBER_STATUS* member = At(position);
    if (member == nullptr) return 0;
    const AbilityList& list = Game().abilityList;
    int count = 0;
    for (int i = 0; i < list.count; ++i) count += Game().IsAbilityLearn(*member, list.entries[i]) ? 1 : 0;
    return count;
}

// True when the member's mask for the type has at least one bit set.
bool AbilityManager::isEquipAbilityForMagicType(int position, int type) {
    const MEMBER_STATUS* member = At(position);
    return member != nullptr && type >= 0 && type < kMagicTypeCount && member->magicLevelMasks[type] != 0;
}

// The rules lookup serves only as the validity test; the pointer returned is to the writable
// record in the master table, or null.
PASSIVEABILITY_DATA* AbilityManager::getPassiveAbility(int n) {
    GameClass& game = Game();
    return rules::Passive(game, n) != nullptr ? &game.master.passives[n] : nullptr;
}

COMMANDABILITY_DATA* AbilityManager::getCommandAbility(int n) {
    GameClass& game = Game();
    return rules::Command(game, n) != nullptr ? &game.master.commands[n] : nullptr;
}

// Searches jobs in order and each job's steps from 0, and the first match wins. If job 2 teaches
// the ability at step 3 and job 5 at step 0, the result is 2 with level 3. When no job teaches it
// the result is -1 and level keeps its old value.
int AbilityManager::getLearnJobID(int ability, int& level) {
    GameClass& game = Game();
    for (int job = 0; job < rules::JobCount(game); ++job) {
        const JOB_DATA& record = game.master.jobs[job];
        for (int step = 0; step < rules::JobLevelSteps(record); ++step) {
            if (record.levels[step].ability != ability) continue;
            level = step;
            return job;
        }
    }
    return -1;
}
