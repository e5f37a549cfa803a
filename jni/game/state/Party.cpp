// The party of four positions and the six member records: who stands where, hit and magic points, names.

#include <algorithm>
#include <cstring>

#include "game/GameClass.h"

// Clears the learned and base data and the totals, but not what is derived from them: usableMagic,
// magicCounts, the hands and the passive and command lists keep their contents.
void MEMBER_STATUS::Init() {
    std::fill(std::begin(baseValues), std::end(baseValues), 0);
    std::fill(std::begin(equipment), std::end(equipment), 0);
    std::memset(learnedMagic, 0, sizeof learnedMagic);
    std::memset(learnedAbilities, 0, sizeof learnedAbilities);
    std::fill(std::begin(jobLevels), std::end(jobLevels), 0);
    std::fill(std::begin(jobPoints), std::end(jobPoints), 0);
    level = hp = mp = status = 0;
    equipTypeMask = abilityFlags = abilityFlags2 = 0;
    row = 0;
    std::fill(std::begin(memberValues), std::end(memberValues), 0);
    std::fill(std::begin(baseTotals), std::end(baseTotals), 0);
    std::fill(std::begin(totals), std::end(totals), 0);
    battleMemory.lastCommand = -1;
    battleMemory.lastUseKind = -1;
    std::fill(std::begin(battleMemory.slotIds), std::end(battleMemory.slotIds), 0);
    std::fill(std::begin(battleMemory.secondIds), std::end(battleMemory.secondIds), 0);
}

// The id is stored as given, and kNoMember empties the position. Range checking of ids happens on
// reading, in GetMember.
void GameClass::SetPartyMemberID(int position, int id) {
    if (position >= 0 && position < kPartySize) state.party[position] = id;
}

MEMBER_STATUS* GameClass::GetMember(int id) {
    return id >= 0 && id < kMemberCount ? &state.members[id] : nullptr;
}

// An empty position needs no test of its own: kNoMember is out of range for GetMember, which
// answers null.
MEMBER_STATUS* GameClass::GetPartyMemberData(int position) {
    if (position < 0 || position >= kPartySize) return nullptr;
    return GetMember(state.party[position]);
}

// Asked for kNoMember, this finds the first empty position.
int GameClass::GetMemberNo(int id) const {
    for (int position = 0; position < kPartySize; ++position) {
        if (state.party[position] == id) return position;
    }
    return -1;
}

int GameClass::GetMemberNum() const {
    return static_cast<int>(
        std::count_if(std::begin(state.party), std::end(state.party), [](int32_t id) { return id != kNoMember; }));
}

// The starting position counts too, so a caller who wants the next member passes position + step.
// With the party 0, -1, 2, -1, position 1 leads to 2 with step 1 and to 0 with step -1. In an
// empty party four tries end where they began, so the answer can be an empty position.
int GameClass::GetNextMemberPos(int position, int step) const {
    // % keeps the sign, so -1 % 4 is -1; adding 4 and taking the remainder again gives 3.
    const auto wrap = [](int n) { return (n % kPartySize + kPartySize) % kPartySize; };
    position = wrap(position);
    for (int tries = 0; tries < kPartySize && state.party[position] == kNoMember; ++tries) {
        position = wrap(position + step);
    }
    return position;
}

int GameClass::GetControlMemberPos() const {
    return GetNextMemberPos(0, 1);
}

// The sum is made in 64 bits so that an extreme n cannot overflow. With 120 of 150 points, 50 more
// gives 150 and -200 gives 0. The upper bound is kept at 0 or more because std::clamp needs low <=
// high. The status bits do not change, even at 0.
void GameClass::AddHitPoint(int position, int n) {
    MEMBER_STATUS* member = GetPartyMemberData(position);
    if (member == nullptr) return;
    member->hp = static_cast<int>(
        std::clamp<int64_t>(int64_t{member->hp} + n, 0, std::max(0, member->Total(MemberTotal::MaxHp))));
}

void GameClass::AddMagicPoint(int position, int n) {
    MEMBER_STATUS* member = GetPartyMemberData(position);
    if (member == nullptr) return;
    member->mp = static_cast<int>(
        std::clamp<int64_t>(int64_t{member->mp} + n, 0, std::max(0, member->Total(MemberTotal::MaxMp))));
}

// Works on all six records, in the party or not, and drops every status bit, KnockedOut included.
void GameClass::SetMemberFullRecover() {
    for (MEMBER_STATUS& member : state.members) {
        member.hp = member.Total(MemberTotal::MaxHp);
        member.mp = member.Total(MemberTotal::MaxMp);
        member.status = 0;
    }
}

// Only member 0 shows the name the player gave; the others keep their default names from the message tables.
const char* GameClass::GetMemberName(const MEMBER_STATUS& member) {
    // The answer is never null, and it points into the record or the message table, so the caller
    // must not free it.
    if (member.id == 0) return member.name;
    const MyLocalStringArray& names = messages.memberNames;
    if (member.id < 0 || member.id >= names.Count() || names.Entries() == nullptr) return "";
    const char* name = names.Entries()[member.id];
    return name != nullptr ? name : "";
}
