// Battles that show the actions one by one: a rod that casts a spark where it strikes, a guardian's ability that
// steps in front of a weak friend, a bramble imp that lashes back at whoever hits it, and a meadow battle that a keen
// eye may catch unawares.

#include <map>

#include "battle/damage/DamageRules.h"
#include "battle/script/BattleScript.h"
#include "content/BattleScript.h"
#include "content/FormationWriter.h"
#include "content/MasterDataWriter.h"
#include "game/data/MasterRecords.h"
#include "game/state/MemberStatus.h"
#include "sample/SampleGame.h"

namespace sample {

namespace {

constexpr int kAttackCommand = 1;
constexpr int kWeaponProgram = 3;
constexpr int kRandomPartyMember = static_cast<int>(btl::TargetMode::RandomParty);
constexpr int kSparkProgram = 24, kSparkMagic = 61, kSparkRod = 24;
constexpr int kThornLashCommand = 72, kBrambleImp = 40;
constexpr int kGuardianAbility = 80;
constexpr int kLashMessage = 158;
constexpr int kKeenEyeFormation = 31, kBrambleFormation = 32;
constexpr int kKeenEyeGroup = 31, kBrambleGroup = 32;

void AddSparkRod(content::MasterDataWriter& boot) {
    // The spark: a little fire that never misses, as strong as the rod's spell power.
    DAMAGE_PROGRAM_DATA& program = boot.DamageProgram(kSparkProgram);
    program = {.attackKind = 12, .multiplierKind = 12, .hitKind = 4, .defenseKind = 4, .avoidKind = 0, .flags = 0x12};
    MGC_DATA& spark = boot.Magic(kSparkMagic);
    spark.type = 2;
    spark.level = 1;
    spark.power = 18;
    spark.hit = 100;
    spark.damageProgram = kSparkProgram;
    spark.targetBits = 0x84;  // one enemy
    ITEM_DATA& rod = boot.Item(kSparkRod);
    rod.kind = 5;  // a staff
    rod.price = 400;
    rod.attack = 6;
    rod.hit = 95;
    rod.equipType = 7;
    rod.partMask = 0x3;
    rod.damageProgram = kWeaponProgram;
    rod.secondCastMagic = kSparkMagic;
}

void AddBrambleImp(content::MasterDataWriter& boot) {
    // Its lash is a plain blow that steps forward.
    COMMANDABILITY_DATA& lash = boot.Command(kThornLashCommand);
    lash.action = 1;
    lash.targetBits = 0x84;
    lash.flags = 0x1;
    MONSTER_DATA& imp = boot.Monster(kBrambleImp);
    imp.level = 3;
    imp.maxHp = 4000;  // it outlasts a long exchange of blows
    imp.experience = 20;
    imp.money = 15;
    imp.attack = 16;
    imp.attackMultiplier = 1;
    imp.defense = 2;
    imp.agility = 12;
    imp.image = 3;
    imp.animationSet = 1;
}

}  // namespace

void AddBattleActionTables(content::MasterDataWriter& boot) {
    AddSparkRod(boot);
    AddBrambleImp(boot);
    // Whoever has it steps in front of a friend who is close to falling.
    PASSIVEABILITY_DATA& guardian = boot.Passive(kGuardianAbility);
    guardian.memberValueIndex = static_cast<int>(MemberValue::CoverChance);
    guardian.memberValueAmount = 100;
    for (const auto& [group, formation] :
         {std::pair{kKeenEyeGroup, kKeenEyeFormation}, std::pair{kBrambleGroup, kBrambleFormation}}) {
        ENCOUNT_GROUP_DATA& g = boot.EncounterGroup(group);
        g.count = 1;
        g.pairs[0] = {formation, 1};
    }
}

void AddBattleActionFormations(std::map<int, content::Formation>& formations) {
    // A lone rat that flees in a moment if the party wants.
    formations[kKeenEyeFormation] = {.escapeChance = 100, .enemies = {{.enemy = 1, .x = 140, .y = 160}}, .members = {}};
    formations[kBrambleFormation] = {
        .flags = 2, .enemies = {{.enemy = kBrambleImp, .x = 130, .y = 140}}, .members = {}};
}

void AddBattleActionScripts(std::map<int, content::Bytes>& monsters) {
    content::BattleScript imp;
    imp.On(btl::ScriptTrigger::Counter, "counter")
        .Target(kRandomPartyMember)
        .Action(btl::BscActionType::Command, kAttackCommand)
        .End()
        .Label("counter")
        .Op(btl::BscOp::TopMessage, {content::Word(kLashMessage), content::Byte(0)})
        .Op(btl::BscOp::TopMessageWait)
        .Target(btl::BscTargetCode::LastAttacker)
        .Action(btl::BscActionType::Command, kThornLashCommand)
        .End();
    monsters[kBrambleImp] = imp.Build();
}

}  // namespace sample
