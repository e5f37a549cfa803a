// Battles of conditions and odd cases: bands that doom or daze their wearer, a sturdy sentinel that only watches, a
// wisp that turns the battle back to its start once, a far-numbered stray of the bestiary, and the encounter groups
// that lead to a formation the battle file lacks and to a monster whose picture and script the pack lacks.

#include <map>
#include <utility>

#include "battle/actor/ActorBits.h"
#include "battle/damage/DamageRules.h"
#include "battle/script/BattleScript.h"
#include "content/BattleScript.h"
#include "content/FormationWriter.h"
#include "content/MasterDataWriter.h"
#include "game/data/MasterRecords.h"
#include "sample/SampleGame.h"

namespace sample {

namespace {

constexpr int kAttackCommand = 1;
constexpr int kRandomPartyMember = static_cast<int>(btl::TargetMode::RandomParty);
constexpr int kAccessoryKind = 25, kAccessoryPart = 0x10;
constexpr int kTurnBackKind = 47;  // the magic's effect: the battle starts again from its start
constexpr int kFieldGlobal = static_cast<int>(btl::BscValue::FieldGlobal);
constexpr int kImmediate = static_cast<int>(btl::BscValue::Immediate);
constexpr int kOther = static_cast<int>(btl::BscValue::Other);
constexpr int kItemParam = static_cast<int>(btl::BscValue::ItemParam);
constexpr int kWispToll = 50;  // the money the wisp takes before it turns time back
constexpr int kPotion = 1;
// An item value of a script names its item in the high half and what of it in the low: 0 is the count in the bag.
constexpr int kPotionsInBag = kPotion << 16 | 0;
constexpr int kTurnBackTarget = static_cast<int>(btl::TargetMode::Given);
constexpr int kApartMagicType = 20;  // the highest magic type, which no member's school lists

struct Stray {
    int id, level, hp, experience, money, attack, image;
};
constexpr Stray kStrays[] = {
    {kSentinelMonster, 12, 9000, 0, 0, 0, 6},
    {kWispMonster, 3, 40, 10, 15, 5, 2},
    {kFarStrayMonster, 1, 160, 5, 6, 2, 1},
    {kUnseenMonster, 1, 20, 5, 6, 4, kMissingMonsterImage},
};

}  // namespace

void AddStatusTables(content::MasterDataWriter& boot) {
    for (const auto& [item, status] :
         {std::pair{kDoomBand, btl::Status::DeathSentence}, std::pair{kDazeCirclet, btl::Status::Confused}}) {
        ITEM_DATA& band = boot.Item(item);
        band.kind = kAccessoryKind;
        band.equipType = kAccessoryKind;
        band.partMask = kAccessoryPart;
        band.price = 10;
        band.autoStatus = static_cast<int32_t>(status);
    }
    MGC_DATA& turnBack = boot.Magic(kTurnBackMagic);
    turnBack.type = kApartMagicType;
    turnBack.specialKind = kTurnBackKind;
    turnBack.hit = 100;
    for (const Stray& s : kStrays) {
        MONSTER_DATA& monster = boot.Monster(s.id);
        monster.level = s.level;
        monster.maxHp = s.hp;
        monster.experience = s.experience;
        monster.money = s.money;
        monster.attack = s.attack;
        monster.attackMultiplier = 1;
        monster.defense = 2;
        monster.agility = 10 + s.level;
        monster.image = s.image;
        monster.animationSet = 1;
    }
    const std::pair<int, int> groups[] = {
        {kSentinelGroup, kSentinelFormation}, {kWispGroup, kWispFormation},
        {kFarStrayGroup, kFarStrayFormation}, {kMissingFormationGroup, kMissingFormation},
        {kUnseenGroup, kUnseenFormation},     {kEndingGroup, kLastEndingFormation}};
    for (const auto& [group, formation] : groups) {
        ENCOUNT_GROUP_DATA& g = boot.EncounterGroup(group);
        g.count = 1;
        g.pairs[0] = {formation, 1};
    }
}

void AddStatusFormations(std::map<int, content::Formation>& formations) {
    const auto alone = [](int id, int escape) {
        return content::Formation{
            .escapeChance = escape, .enemies = {{.enemy = id, .x = 130, .y = 140}}, .members = {}};
    };
    formations[kSentinelFormation] = alone(kSentinelMonster, 100);
    formations[kWispFormation] = alone(kWispMonster, 100);
    formations[kFarStrayFormation] = alone(kFarStrayMonster, 100);
    formations[kUnseenFormation] = alone(kUnseenMonster, 100);
}

void AddStatusScripts(std::map<int, content::Bytes>& monsters) {
    // The sentinel stands and watches.
    content::BattleScript watch;
    watch.End();
    monsters[kSentinelMonster] = watch.Build();
    // The wisp's first turn of a journey takes a toll of money and a potion and turns the battle back; a global
    // variable, which the turn back leaves alone, remembers it. Later turns strike.
    content::BattleScript wisp;
    wisp.IfValue(kFieldGlobal, kWispVariable, btl::BscCompare::Equal, kImmediate, 0, "strike")
        .Calc(kFieldGlobal, kWispVariable, btl::BscCalcOp::Set, kImmediate, 1)
        .Calc(kOther, btl::BscOther::Money, btl::BscCalcOp::Sub, kImmediate, kWispToll)
        .Calc(kItemParam, kPotionsInBag, btl::BscCalcOp::Sub, kImmediate, 1)
        .Target(kTurnBackTarget)
        .Action(btl::BscActionType::Magic, kTurnBackMagic)
        .End()
        .Label("strike")
        .Target(kRandomPartyMember)
        .Action(btl::BscActionType::Command, kAttackCommand)
        .End();
    monsters[kWispMonster] = wisp.Build();
    content::BattleScript stray;
    stray.Target(kRandomPartyMember).Action(btl::BscActionType::Command, kAttackCommand).End();
    monsters[kFarStrayMonster] = stray.Build();
    // The unseen monster has neither a picture nor a script of its own.
}

}  // namespace sample
