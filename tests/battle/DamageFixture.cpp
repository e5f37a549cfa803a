/*
 * Builds the damage programs, magic records and actors a test asks for, points the game's master
 * data at them, and works out the random numbers that follow a seed.
 */
#include "tests/battle/DamageFixture.h"

#include <cstdlib>

DamageTest::~DamageTest() {
    // The tables belong to this fixture, so the game must let go of them before the vectors are
    // destroyed.
    game.master.damagePrograms = nullptr;
    game.master.damageProgramCount = 0;
    game.master.magic = nullptr;
    game.master.magicCount = 0;
}

DAMAGE_PROGRAM_DATA& DamageTest::Program(int n, int attack, int multiplier, int hit, int defence, int avoid,
                                         uint32_t flags) {
    // Growing can move the table, so pointer and count are set again on each call, and a reference
    // from an earlier call must not be kept.
    if (static_cast<int>(programs_.size()) <= n) programs_.resize(n + 1, DAMAGE_PROGRAM_DATA{});
    game.master.damagePrograms = programs_.data();
    game.master.damageProgramCount = static_cast<int>(programs_.size());
    programs_[n] = {attack, multiplier, hit, defence, avoid, static_cast<int32_t>(flags)};
    return programs_[n];
}

MGC_DATA& DamageTest::Magic(int n) {
    if (static_cast<int>(magic_.size()) <= n) magic_.resize(n + 1, MGC_DATA{});
    game.master.magic = magic_.data();
    game.master.magicCount = static_cast<int>(magic_.size());
    return magic_[n];
}

BTLACT& DamageTest::Member(int slot, int level) {
    BTLACT& actor = Use(slot, btl::ActorSide::Party);
    actor.member = &members_[slot];
    actor.level = level;
    return actor;
}

BTLACT& DamageTest::Enemy(int slot, int level) {
    BTLACT& actor = Use(slot, btl::ActorSide::Enemy);
    actor.level = level;
    return actor;
}

void DamageTest::Seed(long seed) {
    game.Rand(1);  // the generator seeds itself from the clock on first use; this seed comes after
    srand48(seed);
}

std::vector<int> DamageTest::Rolls(long seed, std::initializer_list<int> bounds) {
    // This reseeds and uses up the shared generator, so call Seed afterwards, before the code
    // under test draws.
    srand48(seed);
    std::vector<int> rolls;
    for (const int n : bounds) rolls.push_back(static_cast<int>((lrand48() & 0x7FFFFFFF) % n));
    return rolls;
}
