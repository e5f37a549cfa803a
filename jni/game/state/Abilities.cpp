// Learned abilities, the four ability slots, the passive abilities in effect and what they add to a member, the
// selectable ability list and its orders, the member's menu commands and the lists behind a command.

#include <algorithm>
#include <tuple>
#include <vector>

#include "game/GameClass.h"
#include "game/state/RuleRecords.h"

namespace {

constexpr int kInnateAbilities = 4;
// Added last in SetMemberPassiveAbility, whatever the job, slots or equipment.
constexpr int kAlwaysInEffect[] = {static_cast<int>(SpecialAbility::AlwaysFirst),
                                   static_cast<int>(SpecialAbility::AlwaysSecond)};
// Offered in the selectable list without having been learned, unless the job already fixes them or
// the caller asks for no basics.
constexpr int kOfferedBasics[] = {static_cast<int>(SpecialAbility::OfferedFirst),
                                  static_cast<int>(SpecialAbility::OfferedSecond)};

bool IsValidSlot(int slot) {
    return slot >= 0 && slot < kAbilitySlotCount;
}

// A missing job record fixes nothing, so callers may pass the result of a failed lookup.
bool JobFixes(const JOB_DATA* job, int ability) {
    return job != nullptr && std::find(std::begin(job->fixedAbilities), std::end(job->fixedAbilities), ability) !=
                                 std::end(job->fixedAbilities);
}

// The command and magic level mask through which a passive ability opens magic types. Command 49 borrows both from
// passive ability 74.
struct MagicGrant {
    // Null when the ability grants no known command; OpenMagicTypes then opens nothing.
    const COMMANDABILITY_DATA* command;
    int levelMask;
};
// If the record of the lending ability is missing, the passive falls back to its own command and
// level mask.
MagicGrant GrantOf(const GameClass& game, const PASSIVEABILITY_DATA& passive) {
    if (passive.command == kAliasedCommand) {
        if (const PASSIVEABILITY_DATA* alias = rules::Passive(game, kAliasedCommandAbility)) {
            return {rules::Command(game, alias->command), alias->magicLevelMask};
        }
    }
    return {rules::Command(game, passive.command), passive.magicLevelMask};
}

// Bit t of the command's type mask stands for magic type t: a type mask of 6 with a level mask of
// 3 adds 3 to types 1 and 2. Type 0 is left out. Masks are only ever widened here, so
// SetMemberPassiveAbility clears them before the first call.
void OpenMagicTypes(MEMBER_STATUS& member, const MagicGrant& grant) {
    if (grant.command == nullptr) return;
    for (int type = 1; type < kMagicTypeCount; ++type) {
        if ((grant.command->typeMask >> type & 1) != 0) member.magicLevelMasks[type] |= grant.levelMask;
    }
}

}  // namespace

bool GameClass::IsLearnAbilityGlobal(int n) const {
    return n >= 0 && n < kAbilityBits && TestBit(state.learnedAbilities, n);
}

// The global bits count for every member in IsAbilityLearn, so all members are recomputed and not
// just one. A number out of range changes nothing and skips that work.
void GameClass::LearnAbilityGlobal(int n) {
    if (n < 0 || n >= kAbilityBits) return;
    SetBit(state.learnedAbilities, n, true);
    SetAllMemberJobStatus();
}

// A member who holds the ability in its own bits still counts as having learned it afterwards.
void GameClass::ForgetAbilityGlobal(int n) {
    if (n < 0 || n >= kAbilityBits) return;
    SetBit(state.learnedAbilities, n, false);
    SetAllMemberJobStatus();
}

// Either source is enough, the party-wide bits or the member's own. The range test comes first
// because both bit arrays are read with n.
bool GameClass::IsAbilityLearn(const MEMBER_STATUS& member, int n) const {
    return n >= 0 && n < kAbilityBits && (TestBit(state.learnedAbilities, n) || TestBit(member.learnedAbilities, n));
}

// The id is tested before it indexes the member table; an unknown member has learned nothing.
bool GameClass::IsAbilityLearn(int id, int n) const {
    return id >= 0 && id < kMemberCount && IsAbilityLearn(state.members[id], n);
}

// Sets the member's own bit and leaves the global ones alone. ResetFixAbility follows even when
// the bit was already set.
void GameClass::LearnAbility(MEMBER_STATUS& member, int n) {
    if (n < 0 || n >= kAbilityBits) return;
    SetBit(member.learnedAbilities, n, true);
    ResetFixAbility(member);
}

void GameClass::LearnAbility(int id, int n) {
    if (MEMBER_STATUS* member = GetMember(id)) LearnAbility(*member, n);
}

void GameClass::ForgetAbility(int id, int n) {
    MEMBER_STATUS* member = GetMember(id);
    if (member == nullptr || n < 0 || n >= kAbilityBits) return;
    SetBit(member->learnedAbilities, n, false);
    ResetFixAbility(*member);
}

// Without clear, abilities in free slots survive while the job's fixed ones overwrite theirs:
// slots 9, 7, 0, 0 under fixed abilities 5, 0, 0, 0 become 5, 7, 0, 0. With clear they become 5,
// 0, 0, 0. If the job has no record, a requested clear has still been done.
void GameClass::InitMemberAbilitySlot(MEMBER_STATUS& member, bool clear) {
    if (clear) std::fill(std::begin(member.abilitySlots), std::end(member.abilitySlots), 0);
    const JOB_DATA* job = rules::Job(*this, member.job);
    if (job == nullptr) return;
    for (int slot = 0; slot < kAbilitySlotCount; ++slot) {
        if (job->fixedAbilities[slot] != 0) member.abilitySlots[slot] = job->fixedAbilities[slot];
    }
}

// True when the player's choice may go into the slot: the number is valid and the job fixes
// nothing there. A job without a record locks no slot.
bool GameClass::IsSetMemberSlotAbility(const MEMBER_STATUS& member, int slot) {
    if (!IsValidSlot(slot)) return false;
    const JOB_DATA* job = rules::Job(*this, member.job);
    return job == nullptr || job->fixedAbilities[slot] == 0;
}

// Empties the slot alone. The passive list, commands and totals built from it stay as they were
// until SetMemberEquipStatus runs, and the same holds for SetMemberSlotAbility.
bool GameClass::ReleaseMemberSlotAbility(MEMBER_STATUS& member, int slot) {
    if (!IsSetMemberSlotAbility(member, slot)) return false;
    member.abilitySlots[slot] = 0;
    return true;
}

// Zero is refused here, so a slot is emptied through ReleaseMemberSlotAbility. A refused call
// leaves the slot as it was.
bool GameClass::SetMemberSlotAbility(MEMBER_STATUS& member, int slot, int n) {
    if (n <= 0 || n >= kAbilityBits || !IsSetMemberSlotAbility(member, slot)) return false;
    member.abilitySlots[slot] = n;
    return true;
}

// An empty slot holds 0 and gives false without a lookup.
bool GameClass::IsEquipChangeAbility(int n) {
    const PASSIVEABILITY_DATA* passive = n > 0 ? rules::Passive(*this, n) : nullptr;
    return passive != nullptr && AbilityFlags::FromWord(passive->abilityFlags).Has(AbilityFlag::ChangesEquipment);
}

// Asks about the ability now in the slot, not about a new one. The slot test has to come first,
// since it also rejects numbers that would index outside abilitySlots.
bool GameClass::CheckRemoveAbilityEquipChange(MEMBER_STATUS& member, int slot, int /*n*/) {
    return IsSetMemberSlotAbility(member, slot) && IsEquipChangeAbility(member.abilitySlots[slot]);
}

// Rebuilds the passive list and the magic level masks from nothing. The equipment type mask,
// ability flags and member values are merely added to, so SetMemberEquipStatus resets those before
// calling this. The order of sources matters when the list fills up: slots come first, then the
// job, mastered jobs, worn items and the two fixed abilities.
void GameClass::SetMemberPassiveAbility(MEMBER_STATUS& member) {
    member.passiveCount = 0;
    std::fill(std::begin(member.magicLevelMasks), std::end(member.magicLevelMasks), 0);
    for (int ability : member.abilitySlots) AddPassiveAbility(member, ability);
    const JOB_DATA* job = rules::Job(*this, member.job);
    if (job != nullptr) {
        for (int ability : job->innateAbilities) AddPassiveAbility(member, ability);
    }
    // Such a job also draws on other jobs the member has mastered, both their innate abilities and
    // those taught level by level, but takes just the ones flagged as carried over.
    if (job != nullptr && job->Flags().Has(JobFlag::TakesMasteredBest)) {
        const auto addCarried = [&](int ability) {
            const PASSIVEABILITY_DATA* passive = rules::Passive(*this, ability);
            if (passive != nullptr && (passive->abilityFlags2 & static_cast<int>(AbilityFlag2::CarriedFromMastered)))
                AddPassiveAbility(member, ability);
        };
        for (int other = kFirstMasteredJob; other < rules::JobCount(*this); ++other) {
            const JOB_DATA& mastered = master.jobs[other];
            if (!rules::HasMastered(member, other, mastered)) continue;
            for (int ability : mastered.innateAbilities) addCarried(ability);
            for (int step = 0; step < rules::JobLevelSteps(mastered); ++step) addCarried(mastered.levels[step].ability);
        }
    }
    for (int part = 0; part < kEquipPartCount; ++part) {
        if (const ITEM_DATA* item = rules::HeldItem(*this, member.equipment[part])) {
            AddPassiveAbility(member, item->passiveAbility);
        }
    }
    for (int ability : kAlwaysInEffect) AddPassiveAbility(member, ability);
}

// An ability granting a command keeps one entry per command (the larger magic level mask wins) and per division (the
// higher grade wins); abilities that grant no command are simply appended. What n adds is applied in every case.
void GameClass::AddPassiveAbility(MEMBER_STATUS& member, int n) {
    // Number 0 marks an empty slot or an item without an ability, and ends here like an unknown
    // number.
    const PASSIVEABILITY_DATA* passive = n >= 1 ? rules::Passive(*this, n) : nullptr;
    if (passive == nullptr) return;
    int32_t* const list = member.passives;
    // The end stays valid through both searches because they replace entries in place and do not
    // change the count.
    int32_t* const end = list + member.passiveCount;
    bool placed = false;
    if (passive->command > 0) {
        // An ability still in the list has already given its flags, values and magic types, so a
        // second source for it adds nothing.
        if (std::find(list, end, n) != end) return;
        for (int32_t* entry = list; entry != end && !placed; ++entry) {
            const PASSIVEABILITY_DATA* other = rules::Passive(*this, *entry);
            if (other == nullptr || other->command != passive->command) continue;
            // With a mask of 3 listed for the command, a newcomer with 7 takes the entry and one
            // with 1 leaves it. Either way it counts as placed, so the division search is skipped
            // and nothing is appended.
            if (other->magicLevelMask < passive->magicLevelMask) *entry = n;
            placed = true;
        }
        // Reached with work to do when no listed ability grants the same command. A division of 0
        // or less belongs to no group and replaces nothing.
        for (int32_t* entry = list; entry != end && !placed; ++entry) {
            const PASSIVEABILITY_DATA* other = rules::Passive(*this, *entry);
            if (other == nullptr || passive->division <= 0 || other->division != passive->division ||
                other->grade >= passive->grade) {
                continue;
            }
            *entry = n;
            placed = true;
        }
    }
    // A full list drops the entry itself, yet the flags, values and magic types below still take
    // effect.
    if (!placed && member.passiveCount < kPassiveListMax) member.passives[member.passiveCount++] = n;

    member.equipTypeMask |= passive->equipTypeMask;
    member.abilityFlags |= passive->abilityFlags;
    member.abilityFlags2 |= passive->abilityFlags2;
    // Index 0 means the ability has no member value. The largest amount counts and not the sum, so
    // sources of 10 and 20 give 20.
    if (passive->memberValueIndex > 0 && passive->memberValueIndex < kMemberValueCount) {
        int32_t& value = member.memberValues[passive->memberValueIndex];
        value = std::max(value, passive->memberValueAmount);
    }
    if (passive->command <= 0) return;
    OpenMagicTypes(member, GrantOf(*this, *passive));
    // Learned abilities for the same command widen the magic as well, though they do not enter the
    // passive list. With a level mask of 1 in effect and another of 2 learned, the shared type
    // ends at 3.
    for (int other = kFirstLearnableAbility; other < rules::PassiveCount(*this); ++other) {
        const PASSIVEABILITY_DATA& known = master.passives[other];
        if (other != n && known.command == passive->command && IsAbilityLearn(member, other)) {
            OpenMagicTypes(member, GrantOf(*this, known));
        }
    }
}

// Reads the passive list, so it must run after SetMemberPassiveAbility. The commands keep the
// order of the passives, and since AddPassiveAbility holds one entry per command, none appears
// twice. Commands beyond kCommandListMax are dropped.
void GameClass::SetMemberCommandAbility(MEMBER_STATUS& member) {
    member.commandCount = 0;
    for (int i = 0; i < member.passiveCount && member.commandCount < kCommandListMax; ++i) {
        const PASSIVEABILITY_DATA* passive = rules::Passive(*this, member.passives[i]);
        if (passive != nullptr && passive->command > 0) member.commands[member.commandCount++] = passive->command;
    }
}

// Fills the shared abilityList, so each call discards the previous result, including one made for
// another member. The return value is its new length.
int GameClass::CreateMemberSelectAbilityList(MEMBER_STATUS& member, bool commandsOnly, bool noBasics) {
    AbilityList& list = abilityList;
    list.count = 0;
    const JOB_DATA* job = rules::Job(*this, member.job);
    if (!noBasics) {
        for (int basic : kOfferedBasics) {
            if (!JobFixes(job, basic)) list.entries[list.count++] = basic;
        }
    }
    for (int n = kFirstLearnableAbility; n < rules::PassiveCount(*this); ++n) {
        if (!IsAbilityLearn(member, n)) continue;
        const PASSIVEABILITY_DATA& passive = master.passives[n];
        int32_t* const end = list.entries + list.count;
        // Stays at the end unless an entry is found to give way; the comparison further down
        // relies on that.
        int32_t* replaced = end;
        if (passive.division > 0) {
            // An ability takes the place of a listed one with the same division and a lower grade,
            // so the better version appears where the weaker one stood. Finding n itself keeps a
            // basic ability that was also learned from being listed twice.
            replaced = std::find_if(list.entries, end, [&](int32_t entry) {
                const PASSIVEABILITY_DATA* other = rules::Passive(*this, entry);
                return entry == n ||
                       (other != nullptr && other->division == passive.division && other->grade < passive.grade);
            });
        }
        if (replaced != end) {
            *replaced = n;
        } else if ((!commandsOnly || passive.command > 0) && list.count < kAbilityBits) {
            list.entries[list.count++] = n;
        }
    }
    return list.count;
}

// Mode 0 orders by the job and job level that teach an ability, modes 1 and 2 by kind and sort key; the number
// breaks ties. The parts are compared as a tuple, so a negative sort key cannot spill into its neighbours.
void GameClass::SortMemberSelectAbilityList(MEMBER_STATUS& /*member*/, int mode) {
    constexpr int kByTeachingJob = 0x10, kByNumber = 0x08, kBySortKey = 0x04, kByKind = 0x02;
    // Mode 2 also carries bit 0, which no part of the key reads, so it orders as mode 1 does.
    constexpr int kModeFlags[] = {kByTeachingJob | kByNumber, kByNumber | kBySortKey | kByKind,
                                  kByNumber | kBySortKey | kByKind};
    // An unknown mode leaves the list in its present order.
    if (mode < 0 || mode >= static_cast<int>(std::size(kModeFlags))) return;
    const int flags = kModeFlags[mode];
    using SortKey = std::tuple<int, int, int, int, int>;
    std::vector<SortKey> order;
    for (int i = 0; i < abilityList.count; ++i) {
        const int n = abilityList.entries[i];
        const PASSIVEABILITY_DATA* passive = rules::Passive(*this, n);
        // A part the mode does not use stays equal for all entries and so has no say in the order.
        int kind = 0, sortKey = 0, teacher = 0;
        if (passive != nullptr && (flags & kBySortKey) != 0) sortKey = passive->sortKey + 1;
        // Abilities with the lowest sort flag set come before the others; a number without a
        // record keeps 0 and comes before both.
        if (passive != nullptr && (flags & kByKind) != 0) kind = (passive->sortFlags & 1) != 0 ? 1 : 2;
        if ((flags & kByTeachingJob) != 0) {
            // An ability that no job teaches keeps 1 and lands at the front.
            teacher = 1;
            for (int job = 0; job < rules::JobCount(*this); ++job) {
                const int level =
                    GetPassiveAbilityLearnJobLvFromDivision(job, n, passive != nullptr ? passive->division : 0);
                if (level < 0) continue;
                // Job 2 teaching at level index 3 gives 2 * 8 + 3 + 1 = 20. Eight numbers per job
                // keep the jobs apart as long as level indexes stay below 8. The first job in the
                // table that teaches the ability decides.
                teacher = job * 8 + level + 1;
                break;
            }
        }
        // The ability number stands last so that it can be read back after sorting; the final loop
        // fetches it by that position.
        order.emplace_back(kind, sortKey, teacher, (flags & kByNumber) != 0 ? n + 1 : 0, n);
    }
    std::stable_sort(order.begin(), order.end());
    for (int i = 0; i < abilityList.count; ++i) abilityList.entries[i] = std::get<4>(order[i]);
}

// Gives the zero-based level at which the job first teaches n or anything of the same division, or
// -1 for no match or no such job. If levels teach 12, 15 and 18, asking for 15 gives 1, but 0 when
// 12 shares the division passed in. A division of 0 allows an exact match only.
int GameClass::GetPassiveAbilityLearnJobLvFromDivision(int job, int n, int division) {
    const JOB_DATA* record = rules::Job(*this, job);
    if (record == nullptr) return -1;
    for (int level = 0; level < rules::JobLevelSteps(*record); ++level) {
        const int taught = record->levels[level].ability;
        if (taught == n) return level;
        const PASSIVEABILITY_DATA* passive = rules::Passive(*this, taught);
        if (division > 0 && passive != nullptr && passive->division == division) return level;
    }
    return -1;
}

// ---- menu commands and the lists behind a command ---------------------------------------------------------------

void GameClass::CreateMemberMenuCommand(MEMBER_STATUS& member) {
    // A missing command table counts as empty, which keeps the fill and the loop over commands
    // from touching it.
    const int commandCount = master.commands != nullptr ? master.commandCount : 0;
    master.menuCommandCount = 0;
    if (master.menuCommands == nullptr || master.menuCommandFlags == nullptr) return;
    // The flags are indexed by command number and not by position in the finished menu, hence one
    // for each command.
    std::fill(master.menuCommandFlags, master.menuCommandFlags + commandCount, 0);
    const auto typesOf = [this](int ability) -> uint32_t {
        const PASSIVEABILITY_DATA* passive = rules::Passive(*this, ability);
        const COMMANDABILITY_DATA* command = passive != nullptr ? rules::Command(*this, passive->command) : nullptr;
        return command != nullptr && passive->magicLevelMask != 0 ? command->typeMask : 0;
    };
    // Types open through what is set now: the slots and the job's innate abilities, as far as they
    // carry a magic level mask.
    uint32_t slotTypes = 0;
    for (int ability : member.abilitySlots) slotTypes |= typesOf(ability);
    if (const JOB_DATA* job = rules::Job(*this, member.job)) {
        for (int ability : job->innateAbilities) slotTypes |= typesOf(ability);
    }
    // Adds the types of everything learned, set or not. No magic level mask is asked for here.
    uint32_t knownTypes = slotTypes;
    for (int ability = 0; ability < rules::PassiveCount(*this); ++ability) {
        if (!IsAbilityLearn(member, ability)) continue;
        if (const COMMANDABILITY_DATA* command = rules::Command(*this, master.passives[ability].command)) {
            knownTypes |= command->typeMask;
        }
    }
    uint32_t magicTypes = 0;
    for (int magic = 0; magic < std::min(master.magicCount, kMagicBits); ++magic) {
        const int type = master.magic[magic].type;
        // The range test also bounds the shift that turns the type into a bit.
        if (type >= 0 && type < kMagicTypeCount && IsMagicLearn(member, magic)) magicTypes |= 1u << type;
    }
    using SortKey = std::pair<int, int>;
    std::vector<SortKey> listed;
    for (int n = 0; n < commandCount; ++n) {
        const COMMANDABILITY_DATA& command = master.commands[n];
        const CommandMenuFlags menu = command.MenuFlags();
        if (!menu.Has(CommandMenu::InMenu)) continue;
        const bool throughAbilities = menu.Has(CommandMenu::ThroughAbilities) && (command.typeMask & knownTypes) != 0;
        const bool throughMagic = menu.Has(CommandMenu::ThroughMagic) && (command.typeMask & magicTypes) != 0;
        if (!throughAbilities && !throughMagic) continue;
        // Marks commands whose type is open through the slots or the job. One known from a learned
        // but unset ability is still listed, with its flag left at 0.
        if ((command.typeMask & slotTypes) != 0) master.menuCommandFlags[n] = 1;
        listed.emplace_back(command.menuSortKey, n);
    }
    // Equal sort keys keep the table's order.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const SortKey& a, const SortKey& b) { return a.first < b.first; });
    for (const SortKey& entry : listed) master.menuCommands[master.menuCommandCount++] = entry.second;
}

// Builds the shared work list, items first and then magic type by type, and returns its length.
// Command 0 or an unknown one gives an empty list. Zero entries are gaps in the grid and not
// choices.
int GameClass::MakeListToCommand(MEMBER_STATUS& member, int command, bool all, bool anyUsable, int mode) {
    workList.count = 0;
    const COMMANDABILITY_DATA* record = command != 0 ? rules::Command(*this, command) : nullptr;
    if (record == nullptr) return 0;
    // Entries past the end of the work list are dropped silently, so callers need no check of
    // their own.
    const auto append = [this](int entry) {
        if (workList.count < kWorkListMax) workList.entries[workList.count++] = entry;
    };
    if ((record->typeMask & kCommandTypeItems) != 0) {
        // Follows the order of the bag and skips empty places, invalid numbers and items no longer
        // held.
        for (int item : state.bag.order) {
            if (item <= 0 || item >= kItemCount || state.bag.counts[item] <= 0) continue;
            if (IsItemSelectForCommand(*record, master.items[item], true, mode)) append(item);
        }
    }
    const CommandListFlags listFlags = record->ListFlags();
    const bool hidesUnknown = record->MenuFlags().Has(CommandMenu::HidesUnknownMagic);
    const int columns = listFlags.Has(CommandList::ThreeColumns) ? 3 : 2;
    for (int type = 1; type < kMagicTypeCount; ++type) {
        if ((record->typeMask >> type & 1) == 0) continue;
        const int start = workList.count;
        int end = start;  // just behind the last magic listed for this type
        for (int magic = 0; magic < master.magicCount && master.magic != nullptr; ++magic) {
            if (master.magic[magic].type != type) continue;
            if (!IsMagicLearn(member, magic)) {
                if (all) {
                    append(magic);
                    end = workList.count;
                } else if (!hidesUnknown) {
                    // The gap keeps the known magic behind it in its usual place, unless the
                    // command hides unknown magic.
                    append(0);
                }
                continue;
            }
            // Learned magic that fails this test is left out without a gap, unlike magic not yet
            // learned.
            if (anyUsable || !listFlags.Has(CommandList::OnlyUsableMagic) || IsUseMagic(member, magic)) {
                append(magic);
                end = workList.count;
            }
        }
        // Cuts trailing gaps, then fills the last row. In two columns, known, unknown, known,
        // unknown is cut to three entries and padded to four; a type with nothing to show is cut
        // back to its start and adds no row.
        workList.count = end;
        while ((workList.count - start) % columns != 0 && workList.count < kWorkListMax) append(0);
    }
    return workList.count;
}

bool GameClass::IsItemSelectForCommand(const COMMANDABILITY_DATA& command, const ITEM_DATA& item, bool noEquipment,
                                       int mode) {
    const CommandListFlags wanted = command.ListFlags();
    const ItemUses uses = item.UseFlags();
    // The wish for no equipment applies to this kind of command alone; throwing, drinking and
    // mixing ignore it.
    if (wanted.Has(CommandList::ItemCommandItems) && uses.Has(ItemUse::ItemCommand) &&
        !(noEquipment && item.IsEquipment())) {
        return true;
    }
    if (wanted.Has(CommandList::ThrowCommandItems) && uses.Has(ItemUse::ThrowCommand)) return true;
    if (wanted.Has(CommandList::DrinkCommandItems) && uses.Has(ItemUse::DrinkCommand)) return true;
    if (wanted.Has(CommandList::Mix) && uses.Has(ItemUse::MixIngredient)) return true;
    // Combining picks two items in turn: mode 0 asks for the first, any other mode for the second.
    // It is tested last because it returns its answer either way.
    if (wanted.Has(CommandList::Combine)) {
        return uses.Has(mode == 0 ? ItemUse::CombineFirst : ItemUse::CombineSecond);
    }
    return false;
}
