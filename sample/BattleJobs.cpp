// A job command and a monster's own move: the Pilfer command that a learnt way grants, and a pair of imps of which
// only one stands at a time; on its turn the standing imp trades places with its hidden twin.

#include <map>

#include "battle/damage/DamageRules.h"
#include "content/BattleScript.h"
#include "content/FormationWriter.h"
#include "content/MasterDataWriter.h"
#include "game/data/MasterRecords.h"
#include "game/state/MemberStatus.h"
#include "sample/SampleGame.h"

namespace sample {

namespace {

constexpr int kStealAction = 13, kSwapAction = 121;
constexpr int kOneEnemyFirst = 0x84;
constexpr int kStepsForward = 0x1, kShowsName = 0x2;
constexpr int kAttackCommand = 1;
constexpr int kRandomPartyMember = static_cast<int>(btl::TargetMode::RandomParty);
constexpr int kDryHerb = 6, kMoonstone = 35;
constexpr int kRatImage = 3, kBatImage = 2;
constexpr int kStartsHidden = 1;
constexpr int kSureHands = 60;  // with the base chance of 40, every theft succeeds

}  // namespace

void AddJobTables(content::MasterDataWriter& boot) {
    COMMANDABILITY_DATA& pilfer = boot.Command(kPilferCommand);
    pilfer.action = kStealAction;
    pilfer.targetBits = kOneEnemyFirst;
    pilfer.flags = kStepsForward | kShowsName;
    PASSIVEABILITY_DATA& fingers = boot.Passive(kPilferAbility);
    fingers.command = kPilferCommand;
    fingers.memberValueIndex = static_cast<int>(MemberValue::StealBonus);
    fingers.memberValueAmount = kSureHands;
    boot.Command(kTradePlacesCommand).action = kSwapAction;

    // The standing imp carries something worth taking and never falls to a few blows; its twin is frail.
    const struct {
        int id, hp, agility, image;
    } imps[] = {{kGleamImp, 9000, 1, kRatImage}, {kHollowImp, 30, 12, kBatImage}};
    for (const auto& imp : imps) {
        MONSTER_DATA& monster = boot.Monster(imp.id);
        monster.level = 3;
        monster.maxHp = imp.hp;
        monster.experience = 12;
        monster.money = 20;
        monster.attack = 5;
        monster.attackMultiplier = 1;
        monster.defense = 2;
        monster.agility = imp.agility;
        monster.image = imp.image;
        monster.animationSet = 0;  // a still picture
    }
    boot.Monster(kGleamImp).stealItem = kDryHerb;
    boot.Monster(kGleamImp).rareStealItem = kMoonstone;
    ENCOUNT_GROUP_DATA& group = boot.EncounterGroup(kImpGroup);
    group.count = 1;
    group.pairs[0] = {kImpFormation, 1};
}

void AddJobFormations(std::map<int, content::Formation>& formations) {
    formations[kImpFormation] = {.escapeChance = 50,
                                 .enemies = {{.enemy = kGleamImp, .x = 120, .y = 140},
                                             {.enemy = kHollowImp, .x = 130, .y = 150, .flags = kStartsHidden}},
                                 .members = {}};
}

void AddJobScripts(std::map<int, content::Bytes>& monsters) {
    content::BattleScript trade;
    trade.Action(btl::BscActionType::Command, kTradePlacesCommand).End();
    monsters[kGleamImp] = trade.Build();
    content::BattleScript strike;
    strike.Target(kRandomPartyMember).Action(btl::BscActionType::Command, kAttackCommand).End();
    monsters[kHollowImp] = strike.Build();
}

}  // namespace sample
