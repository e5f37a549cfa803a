#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/GameClass.h"
#include "game/shell/App.h"

// A game object with a small set of master records built in code, for the party rules and their facades. Every
// record starts empty (items of kind ItemKind::None); a test sets the fields it needs. Members 0 .. 3 stand in
// party positions 0 .. 3, all in job 1, which may equip every type and has the base stats 10, 8, 26, 29; every
// member has the own bases 5, 4, 6, 3. Level index L needs L x 100 experience and has the bases 100 + 10 L and
// 10 + L.
class RulesFixture : public ::testing::Test {
private:
    void* block_;  // first, so that it is set before `game` refers into it

protected:
    static constexpr int kJobs = 27;
    static constexpr int kMagic = 40;
    static constexpr int kPassives = 80;
    static constexpr int kCommands = 60;

    RulesFixture();
    ~RulesFixture() override;

    GameClass& game;

    ITEM_DATA& Item(int n, ItemKind kind, int partMask = 0, int equipType = 0);
    ITEM_DATA& Weapon(int n, int attack, int hit, int partMask = 0x3);
    JOB_DATA& Job(int n) { return jobs_[n]; }
    MGC_DATA& Magic(int n, int type, int level = 0);
    PASSIVEABILITY_DATA& Passive(int n) { return passives_[n]; }
    COMMANDABILITY_DATA& Command(int n) { return commands_[n]; }
    MEMBER_STATUS& Member(int id) { return game.state.members[id]; }
    // Level rows: experience, hit-point base and magic-point base of a level index.
    void LevelRow(int level, int experience, int hpBase, int mpBase);
    void Link(int magic, int through);
    void Mixing(int result, int first, int second);
    DAMAGE_PROGRAM_DATA& Program(int n) { return programs_[n]; }

private:
    App app_;
    std::vector<JOB_DATA> jobs_;
    std::vector<MGC_DATA> magic_;
    std::vector<PASSIVEABILITY_DATA> passives_;
    std::vector<COMMANDABILITY_DATA> commands_;
    std::vector<int32_t> menuCommands_;
    std::vector<uint8_t> menuCommandFlags_;
    std::vector<DAMAGE_PROGRAM_DATA> programs_;
    std::vector<MIXING_DATA> mixing_;
    std::vector<uint8_t> levels_;
    std::vector<uint8_t> links_;
};
