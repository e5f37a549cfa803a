/*
 * Checks the damage that battle.CalcAttackDamage works out from an attacker, a target and a
 * program record, and the order in which its modifiers apply. The modifier tests go through
 * Damage, which builds one standard blow, lets a set-up change the scene and then runs the
 * calculation. Several cases use odd numbers, so that integer division gives another result if two
 * steps change places. Other tests cover whom the back-row rule weakens, what the calculation
 * writes besides its result, and the limits on HP and MP changes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/battle/DamageFixture.h"

using namespace btl;

namespace {

constexpr int kProgram = 7;
constexpr int kWeapon = 10;
constexpr int kBoundMagic = 30;
constexpr uint32_t kPhysical = static_cast<uint32_t>(ProgramFlag::Physical);
constexpr uint32_t kMagical = static_cast<uint32_t>(ProgramFlag::Magical);
constexpr uint32_t kBackRow = static_cast<uint32_t>(ProgramFlag::BackRowRule);

// Attack value A (kind 19), multiplier the attack count (kind 11), defence the plain defence (kind 1).
class DamageModifiersTest : public DamageTest {
protected:
    // Hands a set-up what it may change before the calculation. The members are references, so a
    // write goes straight to the actor or program record that CalcAttackDamage reads afterwards.
    struct Scene {
        BTLACT& attacker;
        BTLACT& target;
        DAMAGE_PROGRAM_DATA& program;
        DamageModifiersTest& test;
    };

    // A = 100, multiplier 4, defence 20: (100 - 20) x 4 = 320 before any modifier.
    int Damage(const std::function<void(Scene&)>& setup) {
        // The actors are cleared first, so nothing a former case put on them carries over. Item,
        // monster and magic records are not reset here; a case that relies on one writes it in its
        // own set-up.
        for (BTLACT& actor : battle.act) actor.Init();
        BTLACT& attacker = Member(0);
        BTLACT& target = Enemy(4);
        attacker.attack = 100;
        attacker.attackMultiplier = 4;
        attacker.magic = 64;
        target.defense = 20;
        // After the record number come the kinds for attack, multiplier, hit and defence. The
        // record is rewritten on each call, so flags changed by one case do not reach the next.
        DAMAGE_PROGRAM_DATA& program = Program(kProgram, 19, 11, 4, 1, 0, kPhysical);
        Scene scene{attacker, target, program, *this};
        setup(scene);
        return battle.CalcAttackDamage(attacker, target, kProgram);
    }

public:
    // What the scene's set-ups reach through their test.
    using ActorTest::Item;
    using ActorTest::Monster;
    // Puts a bound magic on the attacker. Its power selects the effect: in the cases below 1 and 2
    // raise the factor on a weak element, 3 cuts defence and adds attack, and 5 switches the
    // program.
    void Bind(Scene& s, int power) {
        Magic(kBoundMagic).power = power;
        s.attacker.magicSwordOn = 1;
        s.attacker.magicSwordId = kBoundMagic;
    }
};

// The early rows change the standard blow by one modifier at a time; the later ones mostly combine
// two whose order shows in the result.
TEST_F(DamageModifiersTest, EachModifierInItsOrder) {
    // Replaces the whole flag word, so a case that still wants a physical blow has to name
    // kPhysical again.
    const auto flags = [](Scene& s, uint32_t f) { s.program.flags = static_cast<int32_t>(f); };
    const struct {
        const char* what;
        std::function<void(Scene&)> setup;
        int expected;
    } cases[] = {
        {"plain", [](Scene&) {}, 320},
        {"form attack: berserk adds half",
         [&](Scene& s) {
             // 100 + 50 = 150, then (150 - 20) x 4 = 520. The half goes to the attack before
             // defence is taken off; added to the result it would give 480.
             flags(s, kPhysical | static_cast<uint32_t>(ProgramFlag::FormAttack));
             s.attacker.status = Status::Berserk;
         },
         520},
        {"form attack: a form strikes with 3, berserk makes it 4",
         [&](Scene& s) {
             // The form replaces the attack of 100 with 3 and berserk adds 3 / 2 = 1, so 4 x 4 =
             // 16. The usual defence of 20 would swallow so small an attack.
             flags(s, kPhysical | static_cast<uint32_t>(ProgramFlag::FormAttack));
             s.attacker.status = Status::FormA | Status::Berserk;
             s.target.defense = 0;
         },
         16},
        {"a form without the program flag strikes as usual", [](Scene& s) { s.attacker.status = Status::FormA; }, 320},
        {"MP weapon above its cost: bonus power and L x Mind / 128",
         [](Scene& s) {
             // The attack becomes 150 and the multiplier 4 + 10 = 14, so 130 x 14 = 1820.
             s.test.Item(kWeapon).mpCost = 5;
             s.test.Item(kWeapon).mpBonusPower = 50;
             s.attacker.weaponItem = kWeapon;
             s.attacker.mpWeapon = 1;
             s.attacker.mp = 10;
         },
         (150 - 20) * (4 + 20 * 64 / 128)},
        {"MP weapon at its cost: nothing",
         [](Scene& s) {
             // The bonus needs strictly more MP than the cost, so 5 against 5 leaves the blow at
             // 320.
             s.test.Item(kWeapon).mpCost = 5;
             s.test.Item(kWeapon).mpBonusPower = 50;
             s.attacker.weaponItem = kWeapon;
             s.attacker.mpWeapon = 1;
             s.attacker.mp = 5;
         },
         320},
        {"critical: double multiplier, no defence", [](Scene& s) { s.attacker.actionFlags = ActionFlag::CriticalHit; },
         800},
        {"ignore defence", [](Scene& s) { s.attacker.statusEx = StatusEx::IgnoreDefence; }, 400},
        {"bound magic 3: a quarter defence, attack + 100", [](Scene& s) { s.test.Bind(s, 3); }, 195 * 4},
        {"attack percent", [](Scene& s) { s.attacker.attackPct = 50; }, 120},
        {"multiplier percent", [](Scene& s) { s.attacker.multiplierPct = 50; }, 160},
        {"a multiplier cut below 1 keeps 1", [](Scene& s) { s.attacker.multiplierPct = 10; }, 80},
        {"a multiplier of 0 stays 0",
         [](Scene& s) {
             // The floor of 1 is for a multiplier that was above 0 before the cut: 4 x 10% = 0 is
             // raised to 1, but a multiplier of 0 gets no such lift.
             s.attacker.attackMultiplier = 0;
             s.attacker.multiplierPct = 10;
         },
         0},
        {"second multiplier percent on a physical program", [](Scene& s) { s.attacker.multiplierPct2 = 50; }, 160},
        {"second multiplier percent not on magic",
         [&](Scene& s) {
             flags(s, kMagical);
             s.attacker.multiplierPct2 = 50;
         },
         320},
        {"double attack", [](Scene& s) { s.attacker.actionFlags = ActionFlag::DoubleAttack; }, 720},
        {"double multiplier", [](Scene& s) { s.attacker.actionFlags = ActionFlag::DoubleMultiplier; }, 640},
        {"physical ward halves the multiplier", [](Scene& s) { s.target.status = Status::PhysicalWard; }, 160},
        {"guarding halves the attack", [](Scene& s) { s.target.statusEx = StatusEx::Guarding; }, 120},
        {"counter guard stops it", [](Scene& s) { s.target.statusEx = StatusEx::CounterGuard; }, 0},
        {"magic ward halves magic",
         [&](Scene& s) {
             // 160 shows that the ward halves the multiplier, 80 x 2. Halving the attack would
             // give (50 - 20) x 4 = 120, as guarding does.
             flags(s, kMagical);
             s.target.status = Status::MagicWard;
         },
         160},
        {"magic ward spares healing",
         [&](Scene& s) {
             flags(s, kMagical | static_cast<uint32_t>(ProgramFlag::Heals));
             s.target.status = Status::MagicWard;
         },
         320},
        {"magic ward spares physical blows", [](Scene& s) { s.target.status = Status::MagicWard; }, 320},
        {"an enemy's stronger blow",
         [](Scene& s) {
             // The record's flags count through side, enemyId and the EnemyAttackMagic action flag
             // together. The attack grows to 150, so 130 x 4 = 520.
             s.test.Monster(3).attackFlags = EnemyAttack::Stronger;
             s.attacker.side = ActorSide::Enemy;
             s.attacker.enemyId = 3;
             s.attacker.actionFlags = ActionFlag::EnemyAttackMagic;
         },
         520},
        {"an enemy's piercing blow",
         [](Scene& s) {
             s.test.Monster(3).attackFlags = EnemyAttack::Piercing;
             s.attacker.side = ActorSide::Enemy;
             s.attacker.enemyId = 3;
             s.attacker.actionFlags = ActionFlag::EnemyAttackMagic;
         },
         400},
        {"an enemy's flags only with its own attack",
         [](Scene& s) {
             s.test.Monster(3).attackFlags = EnemyAttack::Piercing;
             s.attacker.side = ActorSide::Enemy;
             s.attacker.enemyId = 3;
         },
         320},
        {"element boost",
         [&](Scene& s) {
             flags(s, kPhysical | static_cast<uint32_t>(ProgramFlag::ElementBoost));
             s.attacker.attackElement = 0x4;
             s.attacker.elementBoost = 0x4;
         },
         520},
        {"the boost needs the program flag",
         [](Scene& s) {
             s.attacker.attackElement = 0x4;
             s.attacker.elementBoost = 0x4;
         },
         320},
        {"absorbed: no defence, negative",
         [](Scene& s) {
             s.attacker.attackElement = 0x4;
             s.target.elementAbsorb = 0x4;
         },
         -400},
        {"absorb before weakness",
         [](Scene& s) {
             // extraElement counts like attackElement. If the weak element were looked at first,
             // this would be +800.
             s.attacker.extraElement = 0x4;
             s.target.elementAbsorb = 0x4;
             s.target.elementWeak = 0x4;
         },
         -400},
        {"nulled",
         [](Scene& s) {
             s.attacker.attackElement = 0x4;
             s.target.elementNull = 0x4;
         },
         0},
        {"halved",
         [](Scene& s) {
             // The attack is halved, not the result: (100 / 2 - 20) x 4 = 120, against 320 / 2 =
             // 160.
             s.attacker.attackElement = 0x4;
             s.target.elementHalf = 0x4;
         },
         120},
        {"weak: double, no defence",
         [](Scene& s) {
             s.attacker.attackElement = 0x4;
             s.target.elementWeak = 0x4;
         },
         800},
        {"weak to bound magic 1: triple",
         [](Scene& s) {
             // Power 1 raises the factor for a weak element from 2 to 3, so 100 x 3 x 4 = 1200
             // without defence.
             s.test.Bind(s, 1);
             s.attacker.attackElement = 0x4;
             s.target.elementWeak = 0x4;
         },
         1200},
        {"weak to bound magic 2: four times",
         [](Scene& s) {
             s.test.Bind(s, 2);
             s.attacker.attackElement = 0x4;
             s.target.elementWeak = 0x4;
         },
         1600},
        {"race killer doubles the multiplier",
         [](Scene& s) {
             s.attacker.raceKiller = 0x8;
             s.target.raceBits = 0x8;
         },
         640},
        {"race killer with flag 0x4000000: attack x 8",
         [&](Scene& s) {
             // extraRaceKiller counts as raceKiller does. The eightfold attack takes the place of
             // the doubled multiplier: (800 - 20) x 4 = 3120.
             flags(s, kPhysical | static_cast<uint32_t>(ProgramFlag::RaceTimesEight));
             s.attacker.extraRaceKiller = 0x8;
             s.target.raceBits = 0x8;
         },
         780 * 4},
        {"race killer with flag 0x20000: no defence",
         [&](Scene& s) {
             flags(s, kPhysical | static_cast<uint32_t>(ProgramFlag::RaceIgnoresDefence));
             s.attacker.raceKiller = 0x8;
             s.target.raceBits = 0x8;
         },
         800},
        {"guard halves before the boost adds half: 103 / 2 = 51, + 25",
         [&](Scene& s) {
             // In the other order 103 + 51 = 154, halved, would give 77.
             flags(s, kPhysical | static_cast<uint32_t>(ProgramFlag::ElementBoost));
             s.attacker.attack = 103;
             s.attacker.attackMultiplier = 1;
             s.attacker.attackElement = s.attacker.elementBoost = 0x4;
             s.target.defense = 0;
             s.target.statusEx = StatusEx::Guarding;
         },
         76},
        {"attack percent before double attack: 101 x 50% = 50, x 2",
         [](Scene& s) {
             // In the other order 101 x 2 x 50% would give 101.
             s.attacker.attack = 101;
             s.attacker.attackMultiplier = 1;
             s.attacker.attackPct = 50;
             s.attacker.actionFlags = ActionFlag::DoubleAttack;
             s.target.defense = 0;
         },
         100},
        {"back row: the attacker's row halves the multiplier",
         [&](Scene& s) {
             flags(s, kPhysical | kBackRow);
             s.attacker.row = 1;
         },
         160},
        {"back row: the target's row halves it too",
         [&](Scene& s) {
             flags(s, kPhysical | kBackRow);
             s.target.row = 1;
         },
         160},
        {"back row: both rows halve it twice",
         [&](Scene& s) {
             // The multiplier goes 4, 2, 1, so 80 x 1 = 80.
             flags(s, kPhysical | kBackRow);
             s.attacker.row = s.target.row = 1;
         },
         80},
        {"back rows count only with the program flag", [](Scene& s) { s.attacker.row = s.target.row = 1; }, 320},
        {"back row: a full-reach attacker is not weakened",
         [&](Scene& s) {
             flags(s, kPhysical | kBackRow);
             s.attacker.row = s.target.row = 1;
             s.attacker.resultBits = Result::FullReach;
         },
         320},
        {"back row: magic is not weakened",
         [&](Scene& s) {
             flags(s, kMagical | kBackRow);
             s.attacker.row = s.target.row = 1;
         },
         320},
        {"a form's 3 before the MP weapon's bonus: 3 + 50",
         [&](Scene& s) {
             // The form sets the attack and the weapon then adds to it: 53 x 14 = 742. If the form
             // came last, the bonus power would be lost, leaving 3 x 14 = 42.
             flags(s, kPhysical | static_cast<uint32_t>(ProgramFlag::FormAttack));
             s.attacker.status = Status::FormB;
             s.test.Item(kWeapon).mpCost = 5;
             s.test.Item(kWeapon).mpBonusPower = 50;
             s.attacker.weaponItem = kWeapon;
             s.attacker.mpWeapon = 1;
             s.attacker.mp = 10;
             s.target.defense = 0;
         },
         53 * (4 + 20 * 64 / 128)},
        {"the MP weapon's multiplier before the critical doubling",
         [](Scene& s) {
             // (4 + 10) x 2 = 28 and 150 x 28 = 4200. Doubling first would give 4 x 2 + 10 = 18,
             // or 2700.
             s.test.Item(kWeapon).mpCost = 5;
             s.test.Item(kWeapon).mpBonusPower = 50;
             s.attacker.weaponItem = kWeapon;
             s.attacker.mpWeapon = 1;
             s.attacker.mp = 10;
             s.attacker.actionFlags = ActionFlag::CriticalHit;
         },
         150 * (4 + 20 * 64 / 128) * 2},
        {"the critical doubling before the multiplier percent: 3 x 2 x 50%",
         [](Scene& s) {
             // 6 x 50% = 3 and 100 x 3 = 300. Cutting first would give 3 x 50% = 1, doubled to 2,
             // or 200.
             s.attacker.attackMultiplier = 3;
             s.attacker.actionFlags = ActionFlag::CriticalHit;
             s.attacker.multiplierPct = 50;
         },
         300},
        {"bound magic 3's attack before the attack percent: (100 + 100) x 50%",
         [](Scene& s) {
             // 200 x 50% = 100, less a quarter of the defence, 20 / 4 = 5, gives 95 x 4 = 380.
             // Taking the percentage first would leave 150 - 5 = 145, or 580.
             s.test.Bind(s, 3);
             s.attacker.attackPct = 50;
         },
         (100 - 5) * 4},
        {"the multiplier percent before double multiplier: 3 x 50% = 1, x 2",
         [](Scene& s) {
             // Unlike the critical doubling, this one comes after the percentage: 80 x 2 = 160.
             // Doubling first would give 6 x 50% = 3, or 240.
             s.attacker.attackMultiplier = 3;
             s.attacker.multiplierPct = 50;
             s.attacker.actionFlags = ActionFlag::DoubleMultiplier;
         },
         160},
        {"double attack before guarding: 101 x 2 / 2",
         [](Scene& s) {
             // Halving first would lose the odd point: 101 / 2 = 50, doubled to 100.
             s.attacker.attack = 101;
             s.attacker.attackMultiplier = 1;
             s.attacker.actionFlags = ActionFlag::DoubleAttack;
             s.target.defense = 0;
             s.target.statusEx = StatusEx::Guarding;
         },
         101},
        {"the physical ward before the race killer: 3 / 2 = 1, x 2",
         [](Scene& s) {
             // 80 x 2 = 160. With the killer first, 3 x 2 / 2 = 3 would give 240.
             s.attacker.attackMultiplier = 3;
             s.target.status = Status::PhysicalWard;
             s.attacker.raceKiller = s.target.raceBits = 0x8;
         },
         160},
        {"an enemy's stronger blow before halving: (103 + 51) / 2",
         [](Scene& s) {
             // Halving first would give 51 + 25 = 76.
             s.test.Monster(3).attackFlags = EnemyAttack::Stronger;
             s.attacker.side = ActorSide::Enemy;
             s.attacker.enemyId = 3;
             s.attacker.actionFlags = ActionFlag::EnemyAttackMagic;
             s.attacker.attack = 103;
             s.attacker.attackMultiplier = 1;
             s.attacker.attackElement = s.target.elementHalf = 0x4;
             s.target.defense = 0;
         },
         77},
        {"the element halving before the race's eight times: 101 / 2 x 8",
         [&](Scene& s) {
             // 50 x 8 = 400. Multiplying first would give 808 / 2 = 404.
             flags(s, kPhysical | static_cast<uint32_t>(ProgramFlag::RaceTimesEight));
             s.attacker.attack = 101;
             s.attacker.attackMultiplier = 1;
             s.attacker.attackElement = s.target.elementHalf = 0x4;
             s.attacker.raceKiller = s.target.raceBits = 0x8;
             s.target.defense = 0;
         },
         400},
        {"no attack, no defence: 0",
         [](Scene& s) {
             s.attacker.attack = 0;
             s.target.defense = 0;
         },
         0},
        {"defence above the attack: 0", [](Scene& s) { s.target.defense = 500; }, 0},
        {"a missing program: 0", [](Scene& s) { s.program = DAMAGE_PROGRAM_DATA{}; }, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Damage(c.setup), c.expected) << c.what;
}

// Who the back-row rule weakens: a member whose blow reaches (a long-reach weapon in the striking hand, in any hand
// when both strike at once, in both when each hand strikes on its own; or its member's reach flag 0x10), a full-reach
// actor and one that ignores rows or is up in a jump are spared.
TEST_F(DamageModifiersTest, TheBackRowRuleSparesWhatReaches) {
    constexpr int kLongReach = 11, kShort = 12;
    // Both are weapons of the same kind and differ in flag 0x20, so reach is what the cases tell
    // apart.
    Item(kLongReach).kind = Item(kShort).kind = 1;
    Item(kLongReach).flags = 0x20;
    const auto hands = [](BTLACT& a, int right, int left) {
        a.handItems[0] = right;
        a.handItems[1] = left;
        a.weaponKinds[0] = right > 0 ? 1 : 0;
        a.weaponKinds[1] = left > 0 ? 1 : 0;
    };
    const struct {
        const char* what;
        std::function<void(BTLACT&)> setup;
        bool weakened;
    } cases[] = {
        {"bare hands", [](BTLACT&) {}, true},
        {"a short weapon", [&](BTLACT& a) { hands(a, kShort, 0); }, true},
        {"a long-reach weapon", [&](BTLACT& a) { hands(a, 0, kLongReach); }, false},
        {"one long-reach weapon of two that strike apart",
         [&](BTLACT& a) {
             // The short weapon in one hand is enough to keep the blow weakened, since each hand
             // has to reach by itself.
             hands(a, kLongReach, kShort);
             a.twoHanded = 1;
         },
         true},
        {"two long-reach weapons that strike apart",
         [&](BTLACT& a) {
             hands(a, kLongReach, kLongReach);
             a.twoHanded = 1;
         },
         false},
        {"the striking hand holds the short one",
         [&](BTLACT& a) {
             hands(a, kLongReach, kShort);
             a.usedHand = 1;
             a.usedHandSlot = 1;
         },
         true},
        {"the striking hand holds the long one",
         [&](BTLACT& a) {
             hands(a, kShort, kLongReach);
             // usedHand is 0 while usedHandSlot is 1, and the long weapon lies in slot 1. The slot
             // therefore picks the item; usedHand says, by not being -1, that a striking hand was
             // chosen.
             a.usedHand = 0;
             a.usedHandSlot = 1;
         },
         false},
        {"a long-reach item that is no weapon in hand",
         [&](BTLACT& a) {
             hands(a, kLongReach, 0);
             a.weaponKinds[0] = 0;
         },
         true},
        {"the member's reach flag", [](BTLACT& a) { a.member->abilityFlags = 0x10; }, false},
        {"full reach", [](BTLACT& a) { a.resultBits = Result::FullReach; }, false},
        {"ignores rows", [](BTLACT& a) { a.statusEx = StatusEx::IgnoreRow; }, false},
        {"up in a jump", [](BTLACT& a) { a.statusEx = StatusEx::Airborne; }, false},
        {"an enemy with a long-reach weapon",
         [&](BTLACT& a) {
             a.side = ActorSide::Enemy;
             hands(a, kLongReach, 0);
         },
         true},
    };
    for (const auto& c : cases) {
        BTLACT& actor = Member(0);
        actor.Init();
        actor.inUse = 1;
        actor.side = ActorSide::Party;
        actor.member = &members_[0];
        // This flag lives in the member record, which outlasts actor.Init(). Left at 0x10 by the
        // reach-flag case, it could spare the member in the cases after it and hide what they
        // check.
        members_[0].abilityFlags = 0;
        actor.usedHand = -1;
        c.setup(actor);
        EXPECT_EQ(battle.IsAtkRangeBack(actor), c.weakened) << c.what;
    }
}

// CalcAttackDamage is more than a query: it writes to both actors while it works out the number,
// so a call has effects even if the result is dropped.
TEST_F(DamageModifiersTest, SideEffectsOfTheModifiers) {
    // The MP weapon takes its cost at once.
    Damage([&](Scene& s) {
        Item(kWeapon).mpCost = 5;
        Item(kWeapon).mpBonusPower = 50;
        s.attacker.weaponItem = kWeapon;
        s.attacker.mpWeapon = 1;
        s.attacker.mp = 12;
    });
    EXPECT_EQ(battle.act[0].mp, 7);

    // A null element marks the target missed; a race hit with flag 0x20000 flashes the screen.
    Damage([](Scene& s) {
        s.attacker.attackElement = 0x2;
        s.target.elementNull = 0x2;
    });
    EXPECT_TRUE(battle.act[4].resultBits.Has(Result::Missed));
    Damage([](Scene& s) {
        s.program.flags = static_cast<int32_t>(kPhysical | static_cast<uint32_t>(ProgramFlag::RaceIgnoresDefence));
        s.attacker.raceKiller = s.target.raceBits = 0x8;
    });
    EXPECT_TRUE(battle.act[0].actionFlags.Has(ActionFlag::ScreenFlash));
}

TEST_F(DamageModifiersTest, BoundMagicFiveStrikesWithProgram48) {
    // Program 48: magic power (kind 12) x 2 (kind 13), no defence (kind 3); the given program is not used.
    Program(kProgramBoundMagic, 12, 13, 4, 3, 0, kMagical);
    const int damage = Damage([](Scene& s) {
        s.test.Bind(s, 5);
        s.attacker.magicPower = 64;
    });
    EXPECT_EQ(damage, 128);
}

// Changes add up in the actor and are kept within 9999 either way, or within 99999 for HP when the
// battle state lifts the limit. Lifted, 12000 becomes 10999, which is 9999 plus half of the 2001
// above it.
TEST_F(DamageModifiersTest, HpAndMpChangesStayWithinTheirLimits) {
    const struct {
        int amount;
        bool lifted;
        int expected;
    } hp[] = {{-500, false, -500},    {12000, false, 9999},  {-12000, false, -9999}, {12000, true, 10999},
              {-12000, true, -10999}, {300000, true, 99999}, {9999, true, 9999}};
    BTLACT& actor = Member(1);
    for (const auto& c : hp) {
        actor.hpDelta = 0;
        actor.resultBits = {};
        battle.flow.battleState = c.lifted ? BattleStates(BattleStateBit::LiftDamageLimit) : BattleStates{};
        battle.AddDamageHP(actor, c.amount);
        EXPECT_EQ(actor.hpDelta, c.expected) << c.amount << (c.lifted ? " lifted" : "");
        // A loss carries bit 0x8 on top of what a gain sets.
        EXPECT_EQ(actor.resultBits.ToWord(), c.amount < 0 ? 0x19u : 0x11u) << c.amount;
    }
    actor.hpDelta = 0;
    // The third argument turns the clamp off. The lift bit is still set from the last row, but the
    // lifted limit would shorten 20000, so it is not what lets the amount through whole.
    battle.AddDamageHP(actor, 20000, false);
    EXPECT_EQ(actor.hpDelta, 20000) << "unclamped";

    actor.resultBits = {};
    // Two losses of 6000 make -12000, cut to -9999: the limit holds for the sum, not for the
    // single call.
    battle.AddDamageMP(actor, -6000);
    battle.AddDamageMP(actor, -6000);
    EXPECT_EQ(actor.mpDelta, -9999);
    EXPECT_EQ(actor.resultBits.ToWord(), 0x29u);
    actor.mpDelta = 0;
    actor.resultBits = {};
    // The battle state still lifts the HP limit here, and MP stops at 9999 all the same.
    battle.AddDamageMP(actor, 12000);
    EXPECT_EQ(actor.mpDelta, 9999);
    EXPECT_EQ(actor.resultBits.ToWord(), 0x21u);
}

}  // namespace
