/*
 * Checks the party places and the members in them. A place holds a member id or kNoMember, so
 * queries by position have to cope with gaps, while member records exist for all six ids whether
 * they are in the party or not. The base fixture puts ids 0 to 3 in the places of the same number,
 * so position and id agree until a test moves someone.
 */
#include "tests/game/state/RulesFixture.h"

namespace {

using PartyTest = RulesFixture;

TEST_F(PartyTest, PositionQueriesSkipEmptyPlaces) {
    const int party[] = {kNoMember, 2, kNoMember, 4};
    for (int position = 0; position < kPartySize; ++position) game.SetPartyMemberID(position, party[position]);
    EXPECT_EQ(game.GetMemberNum(), 2);
    EXPECT_EQ(game.GetControlMemberPos(), 1);
    EXPECT_EQ(game.GetMemberNo(4), 3);
    EXPECT_EQ(game.GetMemberNo(0), -1);
    // The search begins at the given position itself, so the occupied 3 answers 3, while the empty
    // 2 searched backwards gives 1.
    EXPECT_EQ(game.GetNextMemberPos(3, 1), 3);
    EXPECT_EQ(game.GetNextMemberPos(2, -1), 1);
    // In C++ -2 % 4 is -2, so a plain remainder is not enough. The start must become 2, which is
    // empty, and the search goes on to 3.
    EXPECT_EQ(game.GetNextMemberPos(-2, 1), 3);  // taken modulo 4
    EXPECT_EQ(game.GetPartyMemberData(0), nullptr);
    EXPECT_EQ(game.GetPartyMemberData(1), &Member(2));
    EXPECT_EQ(game.GetPartyMemberData(4), nullptr);
}

TEST_F(PartyTest, PointsStayBetweenZeroAndTheMaximum) {
    // The maximums are written straight into the totals; a job status worked out after this would
    // replace them.
    Member(1).Total(MemberTotal::MaxHp) = 300;
    Member(1).Total(MemberTotal::MaxMp) = 40;
    Member(1).hp = 100;
    Member(1).mp = 10;
    game.AddHitPoint(1, -2000000000);
    game.AddMagicPoint(1, 2000000000);
    EXPECT_EQ(Member(1).hp, 0);
    EXPECT_EQ(Member(1).mp, 40);
    game.AddHitPoint(1, 2147483647);
    EXPECT_EQ(Member(1).hp, 300);
    game.SetPartyMemberID(2, kNoMember);
    game.AddHitPoint(2, 50);  // an empty position: nothing happens
    EXPECT_EQ(Member(2).hp, 0);
}

TEST_F(PartyTest, FullRecoveryClearsStatusOfAllSix) {
    for (int id = 0; id < kMemberCount; ++id) {
        // Each member gets different maximums, so points filled from another member's totals would
        // show.
        Member(id).Total(MemberTotal::MaxHp) = 100 + id;
        Member(id).Total(MemberTotal::MaxMp) = 10 + id;
        Member(id).status = static_cast<int>(MemberStatus::Poison);
    }
    game.SetMemberFullRecover();
    for (int id = 0; id < kMemberCount; ++id) {
        EXPECT_EQ(Member(id).hp, 100 + id);
        EXPECT_EQ(Member(id).mp, 10 + id);
        EXPECT_EQ(Member(id).status, 0);
    }
}

TEST_F(PartyTest, OnlyMemberZeroShowsItsOwnName) {
    std::snprintf(Member(0).name, sizeof Member(0).name, "Ilsa");
    std::snprintf(Member(3).name, sizeof Member(3).name, "Renamed");
    EXPECT_STREQ(game.GetMemberName(Member(0)), "Ilsa");
    EXPECT_STREQ(game.GetMemberName(Member(3)), "");  // no name table loaded: the empty text, never the given name
}

TEST_F(PartyTest, InitKeepsIdentityAndZeroesProgress) {
    MEMBER_STATUS& member = Member(2);
    std::snprintf(member.name, sizeof member.name, "Oren");
    member.job = 5;
    member.experience = 777;
    member.level = 9;
    member.equipment[3] = 12;
    member.jobLevels[5] = 3;
    SetBit(member.learnedMagic, 100, true);
    member.Init();
    EXPECT_STREQ(member.name, "Oren");
    EXPECT_EQ(member.id, 2);
    EXPECT_EQ(member.job, 5);
    // Experience is kept but the level is not: 777 would be level index 7 in the fixture's table,
    // yet the level stays 0 until job status is next worked out.
    EXPECT_EQ(member.experience, 777);
    EXPECT_EQ(member.level, 0);
    EXPECT_EQ(member.equipment[3], 0);
    EXPECT_EQ(member.jobLevels[5], 0);
    EXPECT_FALSE(TestBit(member.learnedMagic, 100));
    EXPECT_EQ(member.battleMemory.lastCommand, -1);
}

}  // namespace
