// Learned magic (party-wide and per member), linked magic, the magic a member may use now, and the mixing and
// combination tables.

#include <algorithm>
#include <bitset>
#include <cstring>

#include "game/GameClass.h"
#include "game/state/RuleRecords.h"

namespace {

// The bit sets of magic hold kMagicBits bits and TestBit and SetBit check no range, so a number
// has to pass here before it indexes one of them.
bool IsMagicNumber(int n) {
    return n >= 0 && n < kMagicBits;
}

// The linked-magic table: a 16-bit count, then pairs (magic, the magic through which it counts as known). Pairs may
// form cycles, so the search keeps the magic it has already asked about.
using Visited = std::bitset<kMagicBits>;
// Asks `known` about the partner in each pair of n until one answers true; a single known partner
// is enough. `visited` is shared by the whole recursion and n is marked before the scan, which
// ends cycles. With the pairs (5, 9) and (9, 5) and neither learned, asking for 5 marks 5, goes on
// to 9, finds 5 already marked and answers false. The callers have checked n, since bitset::set
// throws when it is out of range.
template <typename Known>
bool KnownThroughLink(const GameClass& game, int n, Visited& visited, Known known) {
    const uint8_t* table = game.master.linkedMagic;
    if (table == nullptr) return false;
    visited.set(n);
    const int pairs = rules::BigInt16(table);
    for (int i = 0; i < pairs; ++i) {
        // Pair i starts at byte 2 + 4 * i: pair 3 has its magic in bytes 14 and 15 and the partner
        // in bytes 16 and 17.
        const uint8_t* pair = table + 2 + i * 4;
        const int linked = rules::BigInt16(pair + 2);
        // The range check on `linked` has to stand before visited.test, which throws for a
        // position outside the set.
        if (rules::BigInt16(pair) != n || !IsMagicNumber(linked) || visited.test(linked)) continue;
        if (known(linked, visited)) return true;
    }
    return false;
}

int TypeOf(const GameClass& game, int n) {
    const MGC_DATA* magic = rules::Magic(game, n);
    return magic != nullptr ? magic->type : -1;
}

// The party's own bit decides first; only without it does the type open another way. Linked magic
// asks again for its partner, while the two mastery types depend on a job and not on the link
// table.
bool IsLearnedGlobally(GameClass& game, int n, Visited& visited) {
    if (!IsMagicNumber(n)) return false;
    if (TestBit(game.state.learnedMagic, n)) return true;
    switch (TypeOf(game, n)) {
        case static_cast<int>(eMagicType::Linked):
            return KnownThroughLink(game, n, visited,
                                    [&](int linked, Visited& seen) { return IsLearnedGlobally(game, linked, seen); });
        case static_cast<int>(eMagicType::MasteryKnownFirst):
        case static_cast<int>(eMagicType::MasteryKnownSecond): return game.IsLearnJob(kMagicMasteryJob);
        default: return false;
    }
}

bool IsKnownByMember(GameClass& game, const MEMBER_STATUS& member, int n, Visited& visited) {
    if (!IsMagicNumber(n)) return false;
    // The party-wide search needs a set of its own. If 5 links to 9 and only this member has
    // learned 9, that search marks both and fails; with a shared set the member's search would
    // then skip 9 and miss it.
    Visited globalSeen;
    if (IsLearnedGlobally(game, n, globalSeen)) return true;
    if (TestBit(member.learnedMagic, n)) return true;
    const int type = TypeOf(game, n);
    if (type < static_cast<int>(eMagicType::Linked) || type > static_cast<int>(eMagicType::LastLinkedForMember)) {
        return false;
    }
    return KnownThroughLink(game, n, visited,
                            [&](int linked, Visited& seen) { return IsKnownByMember(game, member, linked, seen); });
}

// The order of a and b does not matter: a row (3, 8) also answers for 8 and 3. The first matching
// row wins, and -1 means no table or no such pair.
int MixingResult(const MIXING_DATA* table, int count, int a, int b) {
    if (table == nullptr) return -1;
    for (int i = 0; i < count; ++i) {
        if ((table[i].first == a && table[i].second == b) || (table[i].first == b && table[i].second == a)) {
            return table[i].result;
        }
    }
    return -1;
}

}  // namespace

// Learning and forgetting refresh the usable magic at once, so that a magic just bought can be cast from the menu.
void GameClass::LearnMagicGlobal(int n) {
    if (!IsMagicNumber(n)) return;
    SetBit(state.learnedMagic, n, true);
    // Party-wide magic counts as known for each member, so all six records are rebuilt, including
    // those of members outside the party.
    for (MEMBER_STATUS& member : state.members) SetMemberMgcLearnParam(member);
}

void GameClass::ForgetMagicGlobal(int n) {
    if (!IsMagicNumber(n)) return;
    // Only the party's bit goes. A member who learned the magic personally keeps it, and the
    // refresh below finds it again.
    SetBit(state.learnedMagic, n, false);
    for (MEMBER_STATUS& member : state.members) SetMemberMgcLearnParam(member);
}

bool GameClass::IsLearnMagicGlobal(int n) {
    Visited visited;
    return IsLearnedGlobally(*this, n, visited);
}

void GameClass::LearnMagic(MEMBER_STATUS& member, int n) {
    if (!IsMagicNumber(n)) return;
    SetBit(member.learnedMagic, n, true);
    SetMemberMgcLearnParam(member);
}

void GameClass::LearnMagic(int id, int n) {
    if (MEMBER_STATUS* member = GetMember(id)) LearnMagic(*member, n);
}

void GameClass::ForgetMagic(int id, int n) {
    MEMBER_STATUS* member = GetMember(id);
    if (member == nullptr || !IsMagicNumber(n)) return;
    SetBit(member->learnedMagic, n, false);
    SetMemberMgcLearnParam(*member);
}

bool GameClass::IsMagicLearn(const MEMBER_STATUS& member, int n) {
    Visited visited;
    return IsKnownByMember(*this, member, n, visited);
}

bool GameClass::IsMagicLearn(int id, int n) {
    const MEMBER_STATUS* member = GetMember(id);
    return member != nullptr && IsMagicLearn(*member, n);
}

// Reads the set that SetMemberMgcLearnParam last built. A change to the learned bits or the level
// masks shows here only after another refresh.
bool GameClass::IsUseMagic(const MEMBER_STATUS& member, int n) const {
    return IsMagicNumber(n) && TestBit(member.usableMagic, n);
}

bool GameClass::IsUseMagic(int id, int n) const {
    return id >= 0 && id < kMemberCount && IsUseMagic(state.members[id], n);
}

// Rebuilds usableMagic and magicCounts from nothing. It reads magicLevelMasks, so those must be up
// to date before the call.
void GameClass::SetMemberMgcLearnParam(MEMBER_STATUS& member) {
    std::memset(member.usableMagic, 0, sizeof member.usableMagic);
    std::fill(std::begin(member.magicCounts), std::end(member.magicCounts), 0);
    const int count = master.magic != nullptr ? std::min(master.magicCount, kMagicBits) : 0;
    for (int n = 0; n < count; ++n) {
        const MGC_DATA& magic = master.magic[n];
        // The type indexes magicLevelMasks and magicCounts below, so it is checked before either
        // is touched.
        if (magic.type < 0 || magic.type >= kMagicTypeCount || !IsMagicLearn(member, n)) continue;
        // Level 0 needs no permission. Otherwise level l looks at bit l - 1: a mask of 5 allows
        // levels 1 and 3 but not 2. The limit of 32 keeps the shift inside the word.
        const bool allowed = magic.level == 0 || (magic.level > 0 && magic.level <= 32 &&
                                                  (member.magicLevelMasks[magic.type] >> (magic.level - 1) & 1) != 0);
        if (!allowed) continue;
        SetBit(member.usableMagic, n, true);
        ++member.magicCounts[magic.type];
    }
}

// Takes the first record of the type whether it is learned or not, unlike GetMagicTypeLastIndex,
// which wants magic known to the party. In both, 0 is also the answer when nothing matches.
int GameClass::GetMagicTypeFirstIndex(int type) {
    for (int n = 0; n < master.magicCount && master.magic != nullptr; ++n) {
        if (master.magic[n].type == type) return n;
    }
    return 0;
}

int GameClass::GetMagicTypeLastIndex(int type) {
    for (int n = std::min(master.magicCount, kMagicBits) - 1; n >= 0 && master.magic != nullptr; --n) {
        if (master.magic[n].type == type && IsLearnMagicGlobal(n)) return n;
    }
    return 0;
}

int GameClass::CalcMixingMagic(int a, int b) const {
    return MixingResult(master.mixing, master.mixingCount, a, b);
}

int GameClass::CalcCombineMagic(int a, int b) const {
    return MixingResult(master.combination, master.combinationCount, a, b);
}
