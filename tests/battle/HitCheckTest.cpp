/*
 * Checks the battle's decision whether a blow lands, how a member turns it aside, and when it is
 * critical. Check sets up a standard duel, lets a case change it through a Scene, runs the hit
 * check and returns an Outcome. The tables use percentages that settle the result without luck;
 * the boundary and critical tests predict the draws with Rolls and replay them with the same seed.
 * IsAttackHitForParam covers the hit and evasion alone, IsAttackHit adds the reactions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "battle/action/ActionEngine.h"
#include "game/state/MemberStatus.h"
#include "tests/battle/DamageFixture.h"

using namespace btl;

namespace {

// The program entry that Check fills afresh for every case.
constexpr int kProgram = 7;
// Item numbers, not kinds: each test gives these entries the data it needs, and the critical test
// uses both as weapons.
constexpr int kShield = 20, kParryBlade = 21;
constexpr uint32_t kPhysical = static_cast<uint32_t>(ProgramFlag::Physical);
constexpr uint32_t kMagical = static_cast<uint32_t>(ProgramFlag::Magical);
constexpr uint32_t kHp = static_cast<uint32_t>(ProgramFlag::ChangesHp);
constexpr uint32_t kHeals = static_cast<uint32_t>(ProgramFlag::Heals);

// Every roll of these cases is decided whatever the generator draws: a hit percentage of 100 always passes the
// roll, an evasion of 100 always evades, a reaction chance of 100 always fires.
class HitCheckTest : public DamageTest {
public:
    using ActorTest::battle;
    using ActorTest::Item;
    using ActorTest::Monster;
    using DamageTest::Member;
    using DamageTest::Seed;

    // The attacker is a reference and stays the same actor, while the target is a pointer that a
    // set-up may replace. The test itself is included so that set-ups can reach its items,
    // monsters and seed.
    struct Scene {
        BTLACT& attacker;
        BTLACT* target;  // a set-up may aim at another actor
        DAMAGE_PROGRAM_DATA& program;
        HitCheckTest& test;
    };
    // With reactions, sure stays false whatever happens, because IsAttackHit does not report it.
    struct Outcome {
        bool hit, sure;
        int evadeKind;
    };

    // A member (hit 100) strikes an enemy with program 7: plain hit percentage, plain evasion.
    Outcome Check(const std::function<void(Scene&)>& setup, bool withReactions = false) {
        // Actors, members and battle state are cleared so that no status or chance leaks into the
        // next case. Item and monster data are not cleared here, so what a case writes there can
        // still be seen by later ones.
        for (BTLACT& actor : battle.act) actor.Init();
        // Reaction chances live in the member and not in the actor, so clearing the actors alone
        // would keep them.
        for (MEMBER_STATUS& member : members_) member = MEMBER_STATUS{};
        battle.flow.battleState = {};
        BTLACT& attacker = Member(0);
        BTLACT& target = Enemy(4);
        attacker.hitPercent = 100;
        DAMAGE_PROGRAM_DATA& program = Program(kProgram, 19, 12, 1, 1, 1, kPhysical | kHp);
        Scene scene{attacker, &target, program, *this};
        // Runs after the defaults, so a set-up can override any of them, the target included.
        setup(scene);
        // Read only now, since the set-up may have pointed the scene at another actor.
        BTLACT& victim = *scene.target;
        Outcome outcome{};
        outcome.hit = withReactions ? battle.IsAttackHit(scene.attacker, victim, kProgram, false)
                                    : battle.IsAttackHitForParam(scene.attacker, victim, kProgram, false, outcome.sure);
        outcome.evadeKind = victim.evadeKind;
        return outcome;
    }

    // The target becomes a member, struck by an enemy.
    BTLACT& PartyTarget(Scene& s, int slot = 1) {
        // The attacker is still actor 0 with its hit of 100; only its side changes. Without that,
        // attacker and target would be allies, and the heal rules would treat them so.
        s.target = &Member(slot);
        s.attacker.side = ActorSide::Enemy;
        return *s.target;
    }
};

TEST_F(HitCheckTest, HitsMissesAndSureHits) {
    // Replaces the whole flag word: a case that still needs ChangesHp or Physical has to name it
    // again.
    const auto flags = [](Scene& s, uint32_t f) { s.program.flags = static_cast<int32_t>(f); };
    const struct {
        const char* what;
        std::function<void(Scene&)> setup;
        // In the order hit, sure, evadeKind. The kind is 0 for a plain miss, 1 for an evasion and
        // 4 for a shield block.
        Outcome expected;
    } cases[] = {
        {"a plain hit", [](Scene&) {}, {true, false, 0}},
        {"no program", [](Scene& s) { s.program = DAMAGE_PROGRAM_DATA{}; }, {false, false, 0}},
        {"the magic barrier stops flag 0x4",
         [&](Scene& s) {
             flags(s, kPhysical | static_cast<uint32_t>(ProgramFlag::CancelledByBarrier));
             s.test.battle.flow.battleState = BattleStateBit::MagicBarrier;
         },
         {false, false, 0}},
        {"the magic barrier stops parameter bit 0x4",
         [](Scene& s) {
             s.attacker.actionParamBits = 0x4;
             s.test.battle.flow.battleState = BattleStateBit::MagicBarrier;
         },
         {false, false, 0}},
        {"parameter bit 0x4 without the barrier", [](Scene& s) { s.attacker.actionParamBits = 0x4; }, {true, false, 0}},
        {"misses an elusive race",
         [](Scene& s) {
             s.attacker.actionFlags = ActionFlag::MissesRace20;
             s.target->raceBits = kRaceElusive;
         },
         {false, false, 0}},
        {"misses the floating",
         [](Scene& s) {
             s.attacker.actionFlags = ActionFlag::MissesFloat;
             s.target->status = Status::Float;
         },
         {false, false, 0}},
        {"needs the race",
         [&](Scene& s) {
             flags(s, kPhysical | static_cast<uint32_t>(ProgramFlag::NeedsRace));
             // 0x4 and 0x8 share no bit, so the blow misses; the next case uses 0x8 on both sides
             // and hits.
             s.attacker.raceKiller = 0x4;
             s.target->raceBits = 0x8;
         },
         {false, false, 0}},
        {"has the race",
         [&](Scene& s) {
             flags(s, kPhysical | static_cast<uint32_t>(ProgramFlag::NeedsRace));
             s.attacker.raceKiller = 0x8;
             s.target->raceBits = 0x8;
         },
         {true, false, 0}},
        {"sure on the living, hit 0",
         [&](Scene& s) {
             flags(s, kPhysical | static_cast<uint32_t>(ProgramFlag::SureOnLiving));
             // At 0 the roll can never pass, so a hit can only come from the rule under test.
             s.attacker.hitPercent = 0;
         },
         {true, true, 0}},
        {"sure on the living, not on the undead",
         [&](Scene& s) {
             flags(s, kPhysical | static_cast<uint32_t>(ProgramFlag::SureOnLiving));
             s.attacker.hitPercent = 0;
             // The undead race takes away the sureness, and the blow falls back to the hit
             // percentage of 0.
             s.target->raceBits = kRaceUndead;
         },
         {false, false, 0}},
        {"sure on the undead flag",
         [&](Scene& s) {
             flags(s, kPhysical | static_cast<uint32_t>(ProgramFlag::SureOnUndead));
             s.attacker.hitPercent = 0;
             // The mark is enough for the undead rule; this set-up gives the target no race.
             s.target->markedMember = 1;
         },
         {true, true, 0}},
        {"ignores evasion",
         [](Scene& s) {
             s.attacker.statusEx = StatusEx::IgnoreEvasion;
             // An evasion of 100 would turn any blow that is not sure, so the hit proves that
             // evasion was skipped.
             s.target->evade = 100;
         },
         {true, true, 0}},
        {"sure-hit bits",
         [](Scene& s) {
             s.attacker.actionParamBits = 0x100;
             // The same bit 0x100 has to be on the attacker's parameter and on the target.
             s.target->sureHitBits = 0x100;
             s.target->evade = 100;
         },
         {true, true, 0}},
        {"an enemy's own sure blow",
         [](Scene& s) {
             // The blow lands at hit 0 but is not reported as sure, unlike the cases above. The
             // flag is found through the attacker's enemyId, so both numbers have to be 3.
             s.test.Monster(3).attackFlags = EnemyAttack::Piercing;
             s.attacker.side = ActorSide::Enemy;
             s.attacker.enemyId = 3;
             s.attacker.actionFlags = ActionFlag::EnemyAttackMagic;
             s.attacker.hitPercent = 0;
         },
         {true, false, 0}},
        {"the magic barrier comes before a sure hit",
         [&](Scene& s) {
             // This case and the next two set a stopping rule against a sure or evasion-ignoring
             // one, which fixes the order of the checks: the stopping rule wins.
             flags(s, kPhysical | static_cast<uint32_t>(ProgramFlag::CancelledByBarrier) |
                          static_cast<uint32_t>(ProgramFlag::SureOnLiving));
             s.test.battle.flow.battleState = BattleStateBit::MagicBarrier;
         },
         {false, false, 0}},
        {"a missing race comes before a sure hit",
         [&](Scene& s) {
             flags(s, kPhysical | static_cast<uint32_t>(ProgramFlag::NeedsRace) |
                          static_cast<uint32_t>(ProgramFlag::SureOnLiving));
             s.attacker.raceKiller = 0x4;
         },
         {false, false, 0}},
        {"missing the floating comes before ignoring evasion",
         [](Scene& s) {
             s.attacker.actionFlags = ActionFlag::MissesFloat;
             s.attacker.statusEx = StatusEx::IgnoreEvasion;
             s.target->status = Status::Float;
         },
         {false, false, 0}},
        {"a target that cannot evade is still missed by a hit percentage of 0",
         [](Scene& s) {
             s.attacker.hitPercent = 0;
             // Stop removes the target's evasion, not the attacker's own hit roll.
             s.target->status = Status::Stop;
         },
         {false, false, 0}},
        {"hit percentage 0", [](Scene& s) { s.attacker.hitPercent = 0; }, {false, false, 0}},
        {"a sure hit percentage",
         [](Scene& s) {
             // 100 always passes the roll but can still be evaded; 200 is sure and skips the
             // evasion.
             s.attacker.hitPercent = 200;
             s.target->evade = 100;
         },
         {true, true, 0}},
        {"evaded", [](Scene& s) { s.target->evade = 100; }, {false, false, 1}},
        {"a stopped target cannot evade",
         [](Scene& s) {
             s.target->evade = 100;
             s.target->status = Status::Stop;
         },
         {true, false, 0}},
        {"a confused target cannot evade",
         [](Scene& s) {
             s.target->evade = 100;
             s.target->status = Status::Confused;
         },
         {true, false, 0}},
        {"a shield blocks",
         [](Scene& s) {
             s.test.Item(kShield).kind = static_cast<int>(ItemKind::Shield);
             s.test.Item(kShield).evade = 10;
             BTLACT& t = s.test.PartyTarget(s);
             t.handItems[1] = kShield;
             // The evasion of 100 decides that the blow is avoided; the shield changes the
             // reported kind from 1 to 4.
             t.evade = 100;
         },
         {false, false, 4}},
        {"a shield without a magic block value does not block magic",
         [&](Scene& s) {
             s.test.Item(kShield).kind = static_cast<int>(ItemKind::Shield);
             // Only the physical value is set, so the magic is avoided by plain evasion, kind 1.
             // This case has to run before the next one, which leaves a magic value on the same
             // item.
             s.test.Item(kShield).evade = 10;
             BTLACT& t = s.test.PartyTarget(s);
             flags(s, kMagical | kHp);
             // Makes the program test magicEvade instead of evade.
             s.program.avoidKind = static_cast<int>(AvoidKind::MagicEvasion);
             t.handItems[0] = kShield;
             t.magicEvade = 100;
         },
         {false, false, 1}},
        {"a shield with a magic block value blocks magic",
         [&](Scene& s) {
             s.test.Item(kShield).kind = static_cast<int>(ItemKind::Shield);
             s.test.Item(kShield).magicEvade = 10;
             BTLACT& t = s.test.PartyTarget(s);
             flags(s, kMagical | kHp);
             s.program.avoidKind = static_cast<int>(AvoidKind::MagicEvasion);
             t.handItems[0] = kShield;
             t.magicEvade = 100;
         },
         {false, false, 4}},
        {"a heal on one's own side is never evaded",
         [&](Scene& s) {
             flags(s, kMagical | kHp | kHeals);
             // Taken from Member and not from PartyTarget, which would turn the attacker into an
             // enemy and end the exemption.
             s.target = &s.test.Member(1);
             s.target->evade = 100;
         },
         {true, false, 0}},
        {"unless the healer is confused",
         [&](Scene& s) {
             flags(s, kMagical | kHp | kHeals);
             // A confused healer loses the exemption although both actors are on the same side.
             s.attacker.status = Status::Confused;
             s.target = &s.test.Member(1);
             s.target->evade = 100;
         },
         {false, false, 1}},
        {"a heal on the other side may be evaded",
         [&](Scene& s) {
             flags(s, kMagical | kHp | kHeals);
             s.target->evade = 100;
         },
         {false, false, 1}},
    };
    for (const auto& c : cases) {
        const Outcome got = Check(c.setup);
        EXPECT_EQ(got.hit, c.expected.hit) << c.what;
        EXPECT_EQ(got.sure, c.expected.sure) << c.what;
        EXPECT_EQ(got.evadeKind, c.expected.evadeKind) << c.what;
    }
}

// 1 halved in whole numbers is 0, and no roll lies below 0.
TEST_F(HitCheckTest, AHalvedHitPercentageOf1NeverHits) {
    bool sure = false;
    // Called only for its set-up: it leaves actors 0 and 4 ready for the direct call, whose fourth
    // argument asks for the halving.
    Check([](Scene& s) { s.attacker.hitPercent = 1; });
    EXPECT_FALSE(battle.IsAttackHitForParam(battle.act[0], battle.act[4], kProgram, true, sure));
}

TEST_F(HitCheckTest, ReactionsOfMembersAfterALandedHit) {
    const auto flags = [](Scene& s, uint32_t f) { s.program.flags = static_cast<int32_t>(f); };
    const auto chance = [](BTLACT& t, MemberValue value, int c) {
        // Goes through the actor's member, so the target has to be a party member.
        t.member->memberValues[static_cast<int>(value)] = c;
    };
    // The reaction item is the hand item credited with the reaction, or -1 when there is none.
    const struct {
        const char* what;
        std::function<void(Scene&)> setup;
        bool hit;
        int evadeKind, reactionItem;
    } cases[] = {
        {"no reaction chance", [&](Scene& s) { s.test.PartyTarget(s); }, true, 0, -1},
        {"block", [&](Scene& s) { chance(s.test.PartyTarget(s), MemberValue::BlockChance, 100); }, false, 6, -1},
        {"parry with a blade of reaction type 12",
         [&](Scene& s) {
             // The blade is recognised by the member value it raises, not by its kind. Without one
             // the parry still works, but the reaction item stays -1.
             s.test.Item(kParryBlade).memberValueIndex = static_cast<int>(MemberValue::ParryChance);
             s.test.Item(kParryBlade).memberValueAmount = 30;
             BTLACT& t = s.test.PartyTarget(s);
             t.handItems[0] = kParryBlade;
             chance(t, MemberValue::ParryChance, 100);
         },
         false, 2, kParryBlade},
        {"parry without such a blade still turns the hit",
         [&](Scene& s) { chance(s.test.PartyTarget(s), MemberValue::ParryChance, 100); }, false, 2, -1},
        {"the second parry",
         [&](Scene& s) {
             // Turns the same item into a second-parry blade, now in the other hand; the kind
             // becomes 3 instead of 2.
             s.test.Item(kParryBlade).memberValueIndex = static_cast<int>(MemberValue::SecondParryChance);
             s.test.Item(kParryBlade).memberValueAmount = 30;
             BTLACT& t = s.test.PartyTarget(s);
             t.handItems[1] = kParryBlade;
             chance(t, MemberValue::SecondParryChance, 100);
         },
         false, 3, kParryBlade},
        {"dodge", [&](Scene& s) { chance(s.test.PartyTarget(s), MemberValue::DodgeChance, 100); }, false, 5, -1},
        {"block comes before dodge",
         [&](Scene& s) {
             BTLACT& t = s.test.PartyTarget(s);
             // Both chances are 100, so the result shows which reaction is asked first: kind 6 and
             // not 5.
             chance(t, MemberValue::DodgeChance, 100);
             chance(t, MemberValue::BlockChance, 100);
         },
         false, 6, -1},
        {"no physical reaction to magic",
         [&](Scene& s) {
             flags(s, kMagical | kHp);
             chance(s.test.PartyTarget(s), MemberValue::BlockChance, 100);
         },
         true, 0, -1},
        {"magic block against an enemy's magic",
         [&](Scene& s) {
             flags(s, kMagical | kHp);
             // Reports kind 4, the same as a shield that blocks magic.
             chance(s.test.PartyTarget(s), MemberValue::MagicBlockChance, 100);
         },
         false, 4, -1},
        {"no magic block against an ally's heal",
         [&](Scene& s) {
             flags(s, kMagical | kHp | kHeals);
             BTLACT& t = s.test.PartyTarget(s);
             // Undoes the change of side made by PartyTarget, so that the healer is an ally again.
             s.attacker.side = ActorSide::Party;
             chance(t, MemberValue::MagicBlockChance, 100);
         },
         true, 0, -1},
        {"magic block against a confused ally's heal",
         [&](Scene& s) {
             flags(s, kMagical | kHp | kHeals);
             BTLACT& t = s.test.PartyTarget(s);
             s.attacker.side = ActorSide::Party;
             s.attacker.status = Status::Confused;
             chance(t, MemberValue::MagicBlockChance, 100);
         },
         false, 4, -1},
        {"none for a program that changes nothing",
         [&](Scene& s) {
             // Drops ChangesHp while the blow stays physical; without an effect to avert, the
             // block is not tried.
             flags(s, kPhysical);
             chance(s.test.PartyTarget(s), MemberValue::BlockChance, 100);
         },
         true, 0, -1},
        {"none on a sure hit",
         [&](Scene& s) {
             s.attacker.hitPercent = 200;
             // A sure hit goes past a block chance of 100 just as it goes past evasion.
             chance(s.test.PartyTarget(s), MemberValue::BlockChance, 100);
         },
         true, 0, -1},
        {"none when the target cannot evade",
         [&](Scene& s) {
             BTLACT& t = s.test.PartyTarget(s);
             t.status = Status::Paralysed;
             chance(t, MemberValue::BlockChance, 100);
         },
         true, 0, -1},
        {"an image takes the blow",
         [](Scene& s) {
             s.target->status = Status::Images;
             // The number of images is kept as a float among the condition timers. The target is
             // still the enemy, so images need no member, and the blow they take reports kind 0.
             s.target->conditionTimer[static_cast<int>(Condition::ImageCount)] = 2.0f;
         },
         false, 0, -1},
        {"images do not take magic",
         [&](Scene& s) {
             flags(s, kMagical | kHp);
             s.target->status = Status::Images;
             s.target->conditionTimer[static_cast<int>(Condition::ImageCount)] = 2.0f;
         },
         true, 0, -1},
    };
    for (const auto& c : cases) {
        const Outcome got = Check(c.setup, true);
        // Party targets are placed in slot 1 and the default enemy in slot 4. This choice relies
        // on Check having put slot 1 out of use before each case.
        const BTLACT& target = battle.act[1].inUse != 0 ? battle.act[1] : battle.act[4];
        EXPECT_EQ(got.hit, c.hit) << c.what;
        EXPECT_EQ(got.evadeKind, c.evadeKind) << c.what;
        EXPECT_EQ(target.reactionItem, c.reactionItem) << c.what;
    }
}

// The rolls' own boundaries, which data is balanced on: a hit needs the roll below H, an evasion needs V below the
// second roll, a reaction fires when its roll is at most the chance.
TEST_F(HitCheckTest, RollsDecideByTheirOwnBoundaries) {
    // Several seeds, so that the boundaries are tried at different rolls instead of at one lucky
    // value.
    for (const long seed : {21L, 22L, 23L, 24L}) {
        SCOPED_TRACE(seed);
        // The two draws that a blow will make, worked out beforehand: the first for the hit, the
        // second for the evasion or, when that is 0, for the block.
        const std::vector<int> rolls = Rolls(seed, {25500, 25500});
        const int first = BattleRollFrom(rolls[0], 100), second = BattleRollFrom(rolls[1], 100);
        const auto check = [&](int hit, int evade, int block) {
            return Check(
                [&](Scene& s) {
                    s.attacker.hitPercent = hit;
                    // The target becomes a member only when a block is wanted, so a chance of 0
                    // tests the plain enemy.
                    if (block > 0) {
                        BTLACT& t = s.test.PartyTarget(s);
                        t.member->memberValues[static_cast<int>(MemberValue::BlockChance)] = block;
                    }
                    s.target->evade = evade;
                    // Seeded last, so that the first draw after the set-up is the hit roll.
                    s.test.Seed(seed);
                },
                true);
        };
        // With a first roll of 40, a hit percentage of 40 misses and 41 lands.
        EXPECT_FALSE(check(first, 0, 0).hit) << "a roll equal to H misses";
        EXPECT_TRUE(check(first + 1, 0, 0).hit);
        // With a second roll of 30, an evasion of 30 evades and 29 does not. A roll of 0 is left
        // out because one below it would be negative.
        if (second > 0) {
            EXPECT_EQ(check(first + 1, second, 0).evadeKind, static_cast<int>(EvadeKind::Evaded));
            EXPECT_TRUE(check(first + 1, second - 1, 0).hit) << "an evasion below the roll is beaten";
        }
        EXPECT_EQ(check(first + 1, 0, second + 1).evadeKind, static_cast<int>(EvadeKind::Blocked));
        EXPECT_EQ(check(first + 1, 0, std::max(1, second)).hit, second == 0) << "a chance equal to the roll fires";
        // Starts at 2, since one below a roll of 1 is 0, which sets no block chance at all.
        if (second > 1) {
            EXPECT_TRUE(check(first + 1, 0, second - 1).hit);
        }
    }
}

TEST_F(HitCheckTest, TheLastImageGoesWithItsStatus) {
    Check(
        [](Scene& s) {
            s.target->status = Status::Images;
            // One image left: the blow uses it up, and the status has to go with the count, or the
            // target would show images it no longer has.
            s.target->conditionTimer[static_cast<int>(Condition::ImageCount)] = 1.0f;
        },
        true);
    EXPECT_FALSE(battle.act[4].Has(Status::Images));
    EXPECT_EQ(battle.act[4].conditionTimer[static_cast<int>(Condition::ImageCount)], 0.0f);
}

TEST_F(HitCheckTest, CriticalChanceBySideAndWeapons) {
    // p percent of 10000 rolls below 100 p: 3 bare-handed, 5 armed or enemy, 8 with a two-handed weapon.
    Item(kParryBlade).kind = 1;
    // In this test the number stands for a weapon of kind 2, made two-handed by its flag.
    Item(kShield).kind = 2;
    Item(kShield).flags = static_cast<int>(ItemFlag::TwoHanded);
    const struct {
        const char* what;
        ActorSide side;
        int hand;
        int percent;
    } cases[] = {{"bare hands", ActorSide::Party, 0, 3},
                 {"a weapon", ActorSide::Party, kParryBlade, 5},
                 {"a two-handed weapon", ActorSide::Party, kShield, 8},
                 {"an enemy", ActorSide::Enemy, 0, 5}};
    for (const auto& c : cases) {
        BTLACT& actor = c.side == ActorSide::Party ? Member(0) : Enemy(4);
        actor.handItems[0] = c.hand;
        actor.actionFlags = ActionFlag::CriticalAllowed;
        // Depends on the percentage, so the three chances are tried on different draws: seeds 80,
        // 82 and 85.
        const long seed = 77 + c.percent;
        // The expectation comes from the predicted draw, so the test holds whether or not the roll
        // is critical. For bare hands a draw of 299 is critical and 300 is not.
        const bool expected = Rolls(seed, {10000})[0] < 100 * c.percent;
        // Starts the sequence again after the prediction, so that CheckClitical gets the same
        // draw.
        Seed(seed);
        EXPECT_EQ(battle.CheckClitical(actor), expected) << c.what;
        // CriticalAllowed is still set, so the refusal comes from the form alone. No new seed is
        // needed: these two calls must fail whatever is drawn.
        actor.status = Status::FormA;
        EXPECT_FALSE(battle.CheckClitical(actor)) << c.what << " in a form";
        // Taken off again, so that the last check fails only for the missing flag.
        actor.status = {};
        actor.actionFlags = {};
        EXPECT_FALSE(battle.CheckClitical(actor)) << c.what << " without the command's leave";
    }
}

}  // namespace
