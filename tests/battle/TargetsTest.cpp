/*
 * Checks how a battle action finds its targets: the filter that accepts or refuses one actor, the
 * numbered modes that fill the attack buffer, and the steps that turn that buffer into the final
 * target list. SetAtkTargetBuf works out the candidates, and a SetTargetBuf function then builds
 * targetBuf from them, swapping in reflect targets where needed. PushTarget and PopTarget put such
 * a set aside and bring it back. Enemy rows, enemy groups and the cure flags of magic, which bear
 * on targeting, are tested at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/state/MemberStatus.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "tests/battle/ActorFixture.h"

using namespace btl;

namespace {

class TargetsTest : public ActorTest {
protected:
    // Turns a list into a set of slots, so comparisons ignore order. An empty entry shows up as -1
    // instead of being skipped. Duplicates vanish in a set, so tests that care about the number
    // also check the count.
    std::set<int> Listed(const TargetList& list) const {
        std::set<int> slots;
        for (int i = 0; i < list.count; ++i) slots.insert(list.actors[i] != nullptr ? list.actors[i]->slot : -1);
        return slots;
    }

    // The scene every mode case runs on.
    //   party 0: front row, kind 0          party 1: defeated, drawn 15 times towards the enemies
    //   party 2: back row, kind 1, floating and reflecting
    //   party 3: up in a jump
    //   enemy 4: kind 10    enemy 5: kind 11, reflecting    enemy 6: kind 10, defeated
    //   enemy 8: kind 12, defeated, waiting as a second form     slot 12: unused
    void BuildScene() {
        for (int slot = 0; slot < kPartySlots; ++slot) {
            // The actors only point at these records, so they live in the fixture and outlast each
            // call.
            Use(slot, ActorSide::Party).member = &members_[slot];
            battle.act[slot].charId = slot;
        }
        // This is the "kind" of a party member; for enemies the scene uses charId instead.
        members_[2].characterValue = 1;
        battle.act[1].status = Status::Defeated;
        battle.act[1].pullCount = 15;
        battle.act[2].row = 1;
        battle.act[2].status = Status::Float | Status::Reflect;
        battle.act[3].statusEx = StatusEx::Airborne;
        Use(4, ActorSide::Enemy).charId = 10;
        Use(5, ActorSide::Enemy).charId = 11;
        battle.act[5].status = Status::Reflect;
        Use(6, ActorSide::Enemy).charId = 10;
        battle.act[6].status = Status::Defeated;
        Use(8, ActorSide::Enemy).charId = 12;
        battle.act[8].status = Status::Defeated;
        // Sets slot 8 apart from the equally defeated slot 6: mode 16 used by an enemy lists only
        // 8.
        battle.act[8].resultBits = Result::SecondGroup;
    }

    // Slot -1 stands for "no actor" in the case tables and becomes a null pointer.
    BTLACT* At(int slot) { return slot >= 0 ? &battle.act[slot] : nullptr; }

    MEMBER_STATUS members_[kPartySlots] = {};
};

// The flags work in two directions. 0x2, 0x4, 0x20, 0x100 and 0x200 let in actors that are
// normally refused: petrified, defeated, airborne, or fallen in form A or B. 0x10, 0x40 and 0x80
// narrow the choice: 0x40 demands reflect, 0x10 refuses kind 0 and 0x80 refuses kind 1. Side
// matters too, for instance a party user cannot open the filter to a defeated enemy with 0x4, but
// an enemy can.
TEST_F(TargetsTest, TheFilterDecidesWhoMayBeATarget) {
    const struct {
        const char* what;
        ActorSide userSide, targetSide;
        Statuses status;
        StatusExes statusEx;
        int flags;
        int kind;
        // Marks the target as open to the other side although it is concealed; it is written to
        // targetableByOthers.
        bool targetable;
        bool accepted;
    } cases[] = {
        {"plain enemy", ActorSide::Party, ActorSide::Enemy, {}, {}, 0, 0, false, true},
        {"hidden", ActorSide::Party, ActorSide::Enemy, {}, StatusEx::Hidden, 0, 0, false, false},
        {"untargetable", ActorSide::Party, ActorSide::Enemy, {}, StatusEx::Untargetable, 0, 0, false, false},
        {"removed", ActorSide::Enemy, ActorSide::Party, {}, StatusEx::Removed, 0, 0, false, false},
        {"concealed from the other side",
         ActorSide::Party,
         ActorSide::Enemy,
         {},
         StatusEx::Concealed,
         0,
         0,
         false,
         false},
        {"concealed, own side", ActorSide::Enemy, ActorSide::Enemy, {}, StatusEx::Concealed, 0, 0, false, true},
        {"concealed but open to others", ActorSide::Party, ActorSide::Enemy, {}, StatusEx::Concealed, 0, 0, true, true},
        {"airborne", ActorSide::Enemy, ActorSide::Party, {}, StatusEx::Airborne, 0, 0, false, false},
        {"airborne with 0x20", ActorSide::Enemy, ActorSide::Party, {}, StatusEx::Airborne, 0x20, 0, false, true},
        {"away", ActorSide::Enemy, ActorSide::Party, {}, StatusEx::Away, 0x20, 0, false, false},
        {"defeated", ActorSide::Party, ActorSide::Party, Status::Defeated, {}, 0, 0, false, false},
        {"defeated member, revive", ActorSide::Party, ActorSide::Party, Status::Defeated, {}, 0x4, 0, false, true},
        {"defeated enemy, party revive",
         ActorSide::Party,
         ActorSide::Enemy,
         Status::Defeated,
         {},
         0x4,
         0,
         false,
         false},
        {"defeated enemy, enemy revive", ActorSide::Enemy, ActorSide::Enemy, Status::Defeated, {}, 0x4, 0, false, true},
        {"petrified", ActorSide::Enemy, ActorSide::Party, Status::Petrified, {}, 0, 0, false, false},
        {"petrified with 0x2", ActorSide::Enemy, ActorSide::Party, Status::Petrified, {}, 0x2, 0, false, true},
        {"stone and fallen, own side",
         ActorSide::Party,
         ActorSide::Party,
         Status::Petrified | Status::Defeated,
         {},
         0x2,
         0,
         false,
         true},
        {"stone and fallen, opposed",
         ActorSide::Party,
         ActorSide::Enemy,
         Status::Petrified | Status::Defeated,
         {},
         0x2,
         0,
         false,
         false},
        {"fallen in form A with 0x100",
         ActorSide::Party,
         ActorSide::Party,
         Status::Defeated | Status::FormA,
         {},
         0x100,
         0,
         false,
         true},
        {"fallen in form B with 0x100",
         ActorSide::Party,
         ActorSide::Party,
         Status::Defeated | Status::FormB,
         {},
         0x100,
         0,
         false,
         false},
        {"fallen in form B with 0x200",
         ActorSide::Party,
         ActorSide::Party,
         Status::Defeated | Status::FormB,
         {},
         0x200,
         0,
         false,
         true},
        {"member out of reach", ActorSide::Enemy, ActorSide::Party, {}, StatusEx::OutOfReach, 0, 0, false, false},
        {"enemy out of reach", ActorSide::Party, ActorSide::Enemy, {}, StatusEx::OutOfReach, 0, 0, false, true},
        {"0x40 without reflect", ActorSide::Enemy, ActorSide::Party, {}, {}, 0x40, 0, false, false},
        {"0x40 with reflect", ActorSide::Enemy, ActorSide::Party, Status::Reflect, {}, 0x40, 0, false, true},
        {"0x10, kind 0", ActorSide::Enemy, ActorSide::Party, {}, {}, 0x10, 0, false, false},
        {"0x10, kind 1", ActorSide::Enemy, ActorSide::Party, {}, {}, 0x10, 1, false, true},
        {"0x80, kind 1", ActorSide::Enemy, ActorSide::Party, {}, {}, 0x80, 1, false, false},
        {"0x10 does not test enemies", ActorSide::Party, ActorSide::Enemy, {}, {}, 0x10, 0, false, true},
    };
    MEMBER_STATUS member{};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the list left by the previous case, or the same target slot would be refused as
        // already listed.
        battle.ClearTarget();
        BTLACT& user = Use(c.userSide == ActorSide::Party ? 0 : 4, c.userSide);
        // User and target use different slots even on the same side, so no case tests an actor
        // aiming at itself.
        BTLACT& target = Use(c.targetSide == ActorSide::Party ? 1 : 5, c.targetSide);
        target.status = c.status;
        target.statusEx = c.statusEx;
        target.targetableByOthers = c.targetable ? 1 : 0;
        member.characterValue = c.kind;
        // Enemies get no member record, so the kind tests for 0x10 and 0x80 have to look at the
        // side before they read it.
        target.member = c.targetSide == ActorSide::Party ? &member : nullptr;

        EXPECT_EQ(battle.SetTarget(&user, &target, c.flags), c.accepted);
        EXPECT_EQ(battle.targets.targetBuf.count, c.accepted ? 1 : 0);
        EXPECT_FALSE(battle.SetTarget(&user, &target, c.flags)) << "never twice";
        // Releases the slots so that no actor of this case is still in use during the next.
        battle.act[0].inUse = battle.act[1].inUse = battle.act[4].inUse = battle.act[5].inUse = 0;
    }
    BTLACT& user = Use(0, ActorSide::Party);
    EXPECT_FALSE(battle.SetTarget(&user, nullptr, 0));
    EXPECT_FALSE(battle.SetTarget(nullptr, &user, 0));
    EXPECT_FALSE(battle.SetTarget(&user, &battle.act[7], 0)) << "a slot not in use";
}

// Most results follow the user's side: mode 5 used by slot 0 lists the standing enemies. A given
// actor is taken if it fits the mode. In mode 4 slot 5 is kept, while party slot 2 leads to a
// random pick among 4 and 5, and flag 0x1 turns that substitute off. Mode 9 has no substitute and
// yields nothing for the defeated slot 1. Modes 30 and -1 list nobody.
TEST_F(TargetsTest, ModesFillTheAttackBufferAsWorkedOut) {
    BuildScene();
    const struct {
        int mode;
        int user, given, flags;
        std::set<int> slots;
        bool oneOf;  // one actor of `slots`
    } cases[] = {
        {0, 0, 2, 0, {2}, false},     {0, 0, 4, 0, {0, 2}, true},         {1, 0, -1, 0, {0, 2}, false},
        {2, 0, -1, 0, {0, 2}, true},  {3, 0, -1, 0, {1}, false},          {4, 0, 5, 0, {5}, false},
        {4, 0, 2, 0, {4, 5}, true},   {4, 0, 2, 0x1, {}, false},          {4, 4, 2, 0, {4, 5}, true},
        {5, 0, -1, 0, {4, 5}, false}, {6, 0, -1, 0, {4, 5}, true},        {7, 0, -1, 0, {}, false},
        {7, 4, -1, 0, {6, 8}, false}, {8, 0, -1, 0, {0, 2, 4, 5}, false}, {9, 0, 4, 0, {4}, false},
        {9, 0, 1, 0, {}, false},      {10, 4, -1, 0, {4, 5}, true},       {11, 0, -1, 0, {2}, false},
        {11, 4, -1, 0, {5}, false},   {12, 0, -1, 0, {2}, false},         {12, 4, -1, 0, {5}, false},
        {13, 4, -1, 0, {2}, false},   {14, 4, -1, 0, {3}, false},         {15, 0, -1, 0, {1}, false},
        {16, 0, -1, 0, {}, false},    {16, 4, -1, 0, {8}, false},         {17, 4, -1, 0, {0}, false},
        {18, 4, -1, 0, {2}, false},   {19, 4, -1, 0, {2}, false},         {20, 0, -1, 0, {5}, false},
        {21, 4, -1, 0, {5}, false},   {21, 0, -1, 0, {4, 5}, false},      {22, 4, -1, 0, {6, 8}, true},
        {23, 4, -1, 0, {1}, false},   {24, 4, -1, 0, {2}, false},         {25, 4, -1, 0, {2}, false},
        {26, 0, -1, 0, {4, 5}, true}, {26, 4, -1, 0, {4, 5, 6, 8}, true}, {27, 0, -1, 0, {5}, false},
        {28, 4, -1, 0, {2}, false},   {29, 0, -1, 0, {5}, false},         {30, 0, 4, 0, {}, false},
        {-1, 0, 4, 0, {}, false},
    };
    // Mode 27 reads this link, which is why it finds slot 5 for this user; the end of the test
    // sets it to -1 and then expects nobody.
    battle.act[0].linkedSlot = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " by " + std::to_string(c.user));
        // A random mode is repeated so that a wrong candidate has many chances to appear; each
        // round must give exactly one allowed slot.
        for (int round = 0; round < (c.oneOf ? 24 : 1); ++round) {
            battle.SetAtkTargetBuf(c.mode, At(c.user), At(c.given), c.flags);
            const std::set<int> got = Listed(battle.targets.atkTargetBuf);
            if (c.oneOf) {
                ASSERT_EQ(got.size(), 1u);
                EXPECT_TRUE(c.slots.count(*got.begin()) == 1) << *got.begin();
            } else {
                EXPECT_EQ(got, c.slots);
            }
            // Only the attack buffer is filled at this stage. The stored flags are those of the
            // caller: mode 3 finds the defeated slot 1 although 0 was passed, and the word must
            // still read 0.
            EXPECT_EQ(battle.targets.targetBuf.count, 0);
            EXPECT_EQ(battle.targets.flags.ToWord(), static_cast<uint32_t>(c.flags));
        }
    }
    battle.act[0].linkedSlot = -1;
    battle.SetAtkTargetBuf(27, At(0), nullptr, 0);
    EXPECT_EQ(battle.targets.atkTargetBuf.count, 0);
}

// The roll runs from 0 to twice the number of candidates less one. With three candidates 0-2 pick
// the first, 3 and 4 the second and 5 the last. A single candidate takes both of its rolls.
TEST_F(TargetsTest, RandomPicksWeighTheFirstCandidateThreeAndTheLastOne) {
    const struct {
        int roll, candidates, index;
    } cases[] = {
        {0, 1, 0}, {1, 1, 0}, {0, 2, 0}, {1, 2, 0}, {2, 2, 0}, {3, 2, 1},
        {0, 3, 0}, {2, 3, 0}, {3, 3, 1}, {4, 3, 1}, {5, 3, 2}, {9, 5, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeightedPickIndex(c.roll, c.candidates), c.index) << c.roll << " of " << 2 * c.candidates;
    }
}

TEST_F(TargetsTest, RestoringASavedSetClearsTheReflectedMark) {
    BuildScene();
    // Flag 0x4 does not bring in the defeated enemies, because the user belongs to the party; it
    // is there to give the flags a value that must come back.
    battle.SetAtkTargetBuf(5, At(0), nullptr, 0x4);
    battle.SetTargetBuf_Atk();
    battle.act[5].resultBits = Result::Reflected;
    battle.PushTarget();
    // Overwrites the attack buffer and the flags and empties targetBuf, so the checks below can
    // only pass if all three were restored.
    battle.SetAtkTargetBuf(1, At(4), nullptr, 0);
    battle.PopTarget();
    EXPECT_EQ(Listed(battle.targets.atkTargetBuf), (std::set<int>{4, 5}));
    EXPECT_EQ(Listed(battle.targets.targetBuf), (std::set<int>{4, 5}));
    EXPECT_EQ(battle.targets.flags.ToWord(), 0x4u);
    EXPECT_FALSE(battle.act[5].resultBits.Has(Result::Reflected));
}

TEST_F(TargetsTest, ReflectedHitsGoToTheirReflectTargetsOnce) {
    BuildScene();
    battle.SetAtkTargetBuf(5, At(0), nullptr, 0);
    ASSERT_EQ(battle.targets.atkTargetBuf.count, 2);
    // The reflect buffer runs parallel to the attack buffer: entry 0 belongs to enemy 4 and entry
    // 1 to enemy 5.
    battle.targets.reflectTargetBuf.actors[0] = At(2);
    battle.targets.reflectTargetBuf.actors[1] = At(0);
    battle.act[4].resultBits = Result::Reflected;

    // Only enemy 4 is marked as reflecting, so its entry, slot 2, is listed and the entry for
    // enemy 5 is ignored.
    battle.SetTargetBuf_Refrec();
    EXPECT_EQ(Listed(battle.targets.targetBuf), (std::set<int>{2}));

    battle.act[0].runCommand = 7;
    battle.act[0].currentMagic = 33;
    // Builds the final list, with slot 2 in place of the reflecting enemy 4 and enemy 5 as itself.
    // It also records the user, command and magic on those it lists, so the run fields have to be
    // set before the call.
    battle.SetTargetBuf_Last(At(0));
    EXPECT_EQ(Listed(battle.targets.targetBuf), (std::set<int>{2, 5}));
    EXPECT_EQ(battle.act[2].lastAttacker, At(0));
    EXPECT_EQ(battle.act[2].lastAttackCommand, 7);
    EXPECT_EQ(battle.act[5].lastAttackMagic, 33);
    EXPECT_EQ(battle.act[5].lastUser, At(0));

    // During a counter the last user is still updated, but the last attacker is not, so slot 0
    // remains there.
    battle.flow.battleState = BattleStateBit::CounterRunning;
    battle.act[4].runSubCommand = 9;
    battle.SetAtkTargetBuf(9, At(4), At(5), 0);
    battle.SetTargetBuf_Last(At(4));
    EXPECT_EQ(battle.act[5].lastAttacker, At(0)) << "a counter leaves the last attacker";
    EXPECT_EQ(battle.act[5].lastUser, At(4));
    EXPECT_EQ(battle.act[5].lastUserCommand, 9) << "an enemy's sub-command";
}

// Places three enemies so that only `rear` has another to its right and high enough. `low` shares
// its x with `rear`, so the differing result comes from baseY alone.
TEST_F(TargetsTest, AnEnemyStandsBehindAnotherFurtherRightAndAboveItsFoot) {
    BTLACT& rear = Use(4, ActorSide::Enemy, 40.0f, 40.0f);
    rear.baseX = 100;
    rear.baseY = 150;
    BTLACT& front = Use(5, ActorSide::Enemy, 40.0f, 40.0f);
    front.baseX = 160;
    front.baseY = 140;
    BTLACT& low = Use(6, ActorSide::Enemy, 40.0f, 40.0f);
    low.baseX = 100;
    low.baseY = 300;
    // Starts in the back row to show that the check also moves an enemy forward again.
    low.row = 1;

    battle.CheckEnemyPosition();
    EXPECT_EQ(rear.row, 1);
    EXPECT_EQ(front.row, 0);
    EXPECT_EQ(low.row, 0) << "the front enemy's centre is below its foot line";

    // A defeated enemy covers nobody, so the row has to be worked out again after a fall.
    front.status = Status::Defeated;
    battle.CheckEnemyPosition();
    EXPECT_EQ(rear.row, 0);
}

TEST_F(TargetsTest, GroupsCountStandingEnemiesByKind) {
    Monster(3);
    Monster(5);
    // Has a record like 3 and 5, so it is the flag alone that keeps it out of the groups.
    Monster(7).flags = EnemyFlag::NotGrouped;
    const int ids[] = {3, 5, 3, 7, 5, 9};
    // Slots 4 to 9 get these ids in order. Kind 3 stands twice, in slots 4 and 6, and kind 5 once
    // after slot 8 falls. Unused groups are marked with id -1.
    for (int i = 0; i < 6; ++i) Use(4 + i, ActorSide::Enemy).enemyId = ids[i];
    battle.act[8].status = Status::Defeated;  // the second 5

    battle.CalcEnemyGroup();
    EXPECT_EQ(battle.targets.enemyGroups[0].enemyId, 3);
    EXPECT_EQ(battle.targets.enemyGroups[0].count, 2);
    EXPECT_EQ(battle.targets.enemyGroups[1].enemyId, 5);
    EXPECT_EQ(battle.targets.enemyGroups[1].count, 1);
    EXPECT_EQ(battle.targets.enemyGroups[2].enemyId, -1) << "no record for 9, 7 is never grouped";
}

// The results are flags for SetTarget: 0x4 admits the defeated, 0x2 the petrified, and 0x100 and
// 0x200 those fallen in form A or B. A status without such a flag adds nothing, as 0x1 shows.
TEST_F(TargetsTest, MagicOpensTheFilterToTheStatusesItCures) {
    EXPECT_EQ(MagicCureTargetFlags(0x80), 0x4);
    EXPECT_EQ(MagicCureTargetFlags(0x40 | 0x20 | 0x10), 0x2 | 0x100 | 0x200);
    EXPECT_EQ(MagicCureTargetFlags(0x1), 0);
}

}  // namespace
