#pragma once

#include <initializer_list>
#include <string>

#include "menu/MenuSystem.h"
#include "tests/menu/MenuScreenFixture.h"

// The sample's new game with three members in positions 0 to 2 (position 3 empty), four learned jobs and a few
// learned abilities, for the party screens.
class PartyScreenFixture : public MenuScreenFixture {
protected:
    static constexpr float kBackX = 596, kBackY = 364;

    PartyScreenFixture() {
        GameClass& g = game();
        g.state.party[0] = 0;
        g.state.party[1] = 1;
        g.state.party[2] = 2;
        g.state.party[3] = kNoMember;
        for (const int job : {1, 2, 3, 26}) g.LearnJob(job);
        for (const int id : {0, 1, 2}) {
            for (const int ability : {5, 6, 20}) g.LearnAbility(id, ability);
        }
        menus().selectMember_ = 0;
        menus().setJobChange(false);
    }
    // The party button of position p across the top.
    void TapPartyButton(int p) { TapAt(304.0f + 96.0f * static_cast<float>(p), 16.0f); }
    // A finger along the member header from x0 to x1, an update per step, then the header's way home.
    void SwipeHeader(float x0, float x1) {
        run_.Touch(0, 0, x0, 70);
        Updates(2);
        for (int i = 1; i <= 5; ++i) {
            run_.Touch(1, 0, x0 + (x1 - x0) * static_cast<float>(i) / 5.0f, 70);
            Updates(1);
        }
        run_.Touch(2, 0, x1, 70);
        Updates(20);
    }
    void Shot(const std::string& name) {
        Updates(2);
        run_.Gl().SaveScreenshot(name);
    }
    MEMBER_STATUS& Member(int position) { return *game().GetPartyMemberData(position); }
};
