/*
 * Sets up party members with chosen HP, MP and status bits, calls one of the field's change
 * functions and checks what is left. The tables run row by row on the same member, so each row
 * writes its whole starting state first. Together they pin the limits: HP of a living member stays
 * between 1 and the maximum, MP between 0 and the maximum, and the level index between 0 and 98.
 */
#include "tests/field/CommandFixture.h"

namespace {

constexpr int kPoison = 0x04;
constexpr int kKnockedOut = 0x80;
// Joins the knocked-out bit 0x80 with 0x40, the bit that blocks HP changes in the table below.
constexpr int kOutOfAction = 0xC0;

class MemberChangesTest : public CommandFixture {
protected:
    // Writes the fields directly, past the functions under test, so no clamping touches the
    // starting values. MP and its maximum are 0 unless given.
    MEMBER_STATUS& Set(int id, int hp, int maxHp, int status, int mp = 0, int maxMp = 0) {
        MEMBER_STATUS& m = Member(id);
        m.hp = hp;
        m.Total(MemberTotal::MaxHp) = maxHp;
        m.status = status;
        m.mp = mp;
        m.Total(MemberTotal::MaxMp) = maxMp;
        return m;
    }
};

TEST_F(MemberChangesTest, HpChangesClampAndReviveWhereAllowed) {
    const struct {
        const char* name;
        int hp, status, value;
        bool absolute;
        int wantHp, wantStatus;
    } cases[] = {
        {"relative loss stops at 1", 50, 0, -9999, false, 1, 0},
        {"absolute zero keeps a living member at 1", 50, 0, 0, true, 1, 0},
        {"gain stops at the maximum", 50, 0, 500, false, 200, 0},
        {"knocked out stays at 0", 0, kKnockedOut, 0, true, 0, kKnockedOut},
        {"knocked out revived by a gain", 0, kKnockedOut, 30, false, 30, 0},
        {"blocked by 0x40", 50, 0x40, 30, false, 50, 0x40},
        {"blocked by 0x02", 50, 0x02, -30, false, 50, 0x02},
        {"poisoned still changes", 50, kPoison, -10, false, 40, kPoison},
    };
    for (const auto& c : cases) {
        // The maximum is 200 in every row, so 50 + 500 ends at 200. A gain of 30 on a knocked-out
        // member gives 30 HP and takes the 0x80 bit away.
        MEMBER_STATUS& m = Set(0, c.hp, 200, c.status);
        field.SetMemberHp(&m, c.value, c.absolute);
        EXPECT_EQ(m.hp, c.wantHp) << c.name;
        EXPECT_EQ(m.status, c.wantStatus) << c.name;
    }
    // A null member must be accepted; there is nothing to compare, the call only has to return.
    field.SetMemberHp(nullptr, 5, false);
}

TEST_F(MemberChangesTest, MpChangesClampAndSkipMembersOutOfAction) {
    MEMBER_STATUS& m = Set(1, 10, 10, 0, 5, 20);
    // 5 - 9 ends at 0: unlike HP, MP has no floor of 1.
    field.SetMemberMp(&m, -9, false);
    EXPECT_EQ(m.mp, 0);
    field.SetMemberMp(&m, 99, true);
    EXPECT_EQ(m.mp, 20);
    m.status = kKnockedOut;
    field.SetMemberMp(&m, 3, true);
    EXPECT_EQ(m.mp, 20);
}

TEST_F(MemberChangesTest, ConditionChangesNormaliseHp) {
    const struct {
        const char* name;
        int hp, status, bits;
        bool set, normalise;
        int wantHp, wantStatus;
    } cases[] = {
        {"0 HP without knock-out gets 1", 0, 0, kPoison, true, true, 1, kPoison},
        {"knocked out: conditions cleared, HP 0", 30, kPoison | 0x200, kKnockedOut, true, true, 0, kKnockedOut},
        {"not normalised", 0, 0, kPoison, true, false, 0, kPoison},
        {"cleared", 30, kPoison | 0x08, kPoison, false, true, 30, 0x08},
    };
    for (const auto& c : cases) {
        MEMBER_STATUS& m = Set(0, c.hp, 100, c.status);
        // Setting 0x80 on status 0x204 leaves 0x80 alone and HP 0. Clearing 0x04 from 0x0C leaves
        // 0x08 and the HP as it was.
        field.SetMemberCondition(&m, c.bits, c.set, c.normalise);
        EXPECT_EQ(m.hp, c.wantHp) << c.name;
        EXPECT_EQ(m.status, c.wantStatus) << c.name;
    }
    // Member 0 still has 0x08 from the last row. The mask 0x0C shares just that bit with it, so
    // one common bit is enough.
    EXPECT_TRUE(FieldClass2::IsMemberCondition(&Member(0), 0x0C));
    EXPECT_FALSE(FieldClass2::IsMemberCondition(nullptr, -1));
}

TEST_F(MemberChangesTest, LevelsAreSetOrAddedWithinOneTo99) {
    const struct {
        int start, level;
        bool absolute;
        int wantIndex;
    } cases[] = {
        {4, 3, false, 7}, {4, 20, true, 19}, {4, -50, false, 0}, {90, 50, false, 98}, {4, 0, true, 0},
    };
    for (const auto& c : cases) {
        // SetLV counts levels from 1 while the member's level field counts from 0. Start 4 plus 3
        // gives index 7, absolute level 20 gives index 19, and 90 + 50 stops at 98, which is level
        // 99.
        game.SetLV(2, c.start + 1);
        field.SetMemberLevel(2, c.level, c.absolute);
        EXPECT_EQ(Member(2).level, c.wantIndex) << c.start << " " << c.level;
    }
    field.SetMemberLevel(6, 10, true);  // no such member: nothing happens
}

TEST_F(MemberChangesTest, PoisonHurtsEveryPoisonedMemberStillInAction) {
    Set(0, 5, 10, kPoison);
    Set(1, 500, 640, kPoison);
    Set(2, 1, 100, kPoison);
    Set(3, 0, 100, kPoison | kKnockedOut);
    EXPECT_TRUE(field.IsDamagedPoison());
    // Member 2 would lose 100 / 64 + 1 = 2 of its 1 HP and is held at 1, so poison does not knock
    // anyone out.
    field.DamagedPoison();
    EXPECT_EQ(Member(0).hp, 4);    // 10 / 64 + 1
    EXPECT_EQ(Member(1).hp, 489);  // 640 / 64 + 1
    EXPECT_EQ(Member(2).hp, 1);
    EXPECT_EQ(Member(3).hp, 0);

    // Member 3 stays poisoned and knocked out here, which shows that such a member alone does not
    // count as taking damage.
    for (int id = 0; id < 3; ++id) Member(id).status = 0;
    EXPECT_FALSE(field.IsDamagedPoison());
    Member(0).status = kPoison | kOutOfAction;
    EXPECT_FALSE(field.IsDamagedPoison());
}

}  // namespace
