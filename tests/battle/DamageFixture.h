#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "battle/BattleClass.h"
#include "tests/battle/ActorFixture.h"

// The actors of ActorTest with damage programs and magic records built by the test, and the random numbers the
// rules will draw after a seed.
class DamageTest : public ActorTest {
protected:
    ~DamageTest() override;

    // Damage program n (the table grows as needed).
    DAMAGE_PROGRAM_DATA& Program(int n, int attack, int multiplier, int hit, int defence, int avoid, uint32_t flags);
    MGC_DATA& Magic(int n);

    // A party actor and an enemy, in use, with plain values (level 20, everything else 0, percentages 100).
    BTLACT& Member(int slot, int level = 20);
    BTLACT& Enemy(int slot, int level = 20);

    // Seeds the generator behind `GameClass::Rand`; `Rolls` gives what it will draw for the bounds in order.
    void Seed(long seed);
    static std::vector<int> Rolls(long seed, std::initializer_list<int> bounds);

    MEMBER_STATUS members_[btl::kPartySlots] = {};

private:
    std::vector<DAMAGE_PROGRAM_DATA> programs_;
    std::vector<MGC_DATA> magic_;
};
