#include <gtest/gtest.h>

#include "menu/MemberSwipe.h"
#include "tests/menu/MenuFixture.h"

namespace {

using PartyRules = MenuFixture;

// Party positions as a string: a digit is the member id there, '-' an empty position.
void SetParty(GameClass& game, const char* layout) {
    for (int p = 0; p < kPartySize; ++p) game.state.party[p] = layout[p] == '-' ? kNoMember : layout[p] - '0';
}

TEST_F(PartyRules, ButtonsAcceptOnlyAnotherPositionHoldingAMember) {
    SetParty(game, "01-3");
    const struct {
        int current, position;
        bool selectable;
    } cases[] = {
        {0, 1, true}, {0, 3, true},  {0, 0, false},  {0, 2, false},
        {1, 0, true}, {3, 3, false}, {0, -1, false}, {0, 4, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(menu::party::isSelectable(c.current, c.position), c.selectable) << c.current << " -> " << c.position;
    }
}

TEST_F(PartyRules, SteppingWrapsOverEmptyPositionsAndStaysWhenAlone) {
    const struct {
        const char* party;
        int current;
        bool next;
        int expected;
    } cases[] = {
        {"0123", 3, true, 0},  {"0123", 0, false, 3}, {"01-3", 1, true, 3},
        {"01-3", 3, false, 1}, {"-1--", 1, true, 1},  {"-1--", 1, false, 1},
        {"0--3", 3, true, 0},  {"0--3", 0, false, 3}, {"--2-", 0, true, 2},
    };
    for (const auto& c : cases) {
        SetParty(game, c.party);
        EXPECT_EQ(menu::party::stepPosition(c.current, c.next), c.expected)
            << c.party << " from " << c.current << (c.next ? " forwards" : " backwards");
    }
}

}  // namespace
