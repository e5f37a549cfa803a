// What a battle of the sample needs besides the monsters' pictures and the backgrounds: the Attack command that the
// Fight ability grants, the monsters' turns in "bsc.dat", and the battles beyond the world's groups.

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "battle/damage/DamageRules.h"
#include "content/BattleScript.h"
#include "content/FormationWriter.h"
#include "content/MasterDataWriter.h"
#include "content/SoundWriter.h"
#include "game/data/BootPack.h"
#include "game/data/MasterRecords.h"
#include "sample/SampleGame.h"

namespace sample {

namespace {

constexpr int kAttackCommand = 1;  // the battle's plain attack: action 1
constexpr int kFightAbility = 2;   // in effect for everyone
constexpr int kAttackAction = 1;
constexpr int kOneEnemyFirst = 0x84;  // the cursor starts on the enemies, one of them
constexpr int kMonsters = 6;          // the monsters of the bestiary, ids 1-6
constexpr int kRandomPartyMember = static_cast<int>(btl::TargetMode::RandomParty);
constexpr int kWeaponProgram = 3, kMonsterProgram = 15;
constexpr int kFirstWeapon = 10, kLastWeapon = 18;
constexpr int kBackAttackFormation = 5, kGolemFormation = 6;
constexpr int kBackAttackGroup = 2, kGolemGroup = 3;

// A short falling chirp with a hard start and a quick fade: the sound of a blow.
content::Bytes Thud(double fromHz, double toHz, double seconds) {
    content::Pcm pcm;
    const int frames = static_cast<int>(pcm.rate * seconds);
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / frames;
        phase += (fromHz + (toHz - fromHz) * t) / pcm.rate;
        const double wave = phase - std::floor(phase) < 0.5 ? 1.0 : -1.0;  // square, for a dull knock
        pcm.samples.push_back(static_cast<int16_t>(wave * (1.0 - t) * (1.0 - t) * 9000.0));
    }
    return content::OggFile(pcm);
}

}  // namespace

void AddBattleTables(content::MasterDataWriter& boot) {
    COMMANDABILITY_DATA& attack = boot.Command(kAttackCommand);
    attack.action = kAttackAction;
    attack.targetBits = kOneEnemyFirst;
    attack.flags = 0x1;  // steps forward to strike
    boot.Passive(kFightAbility).command = kAttackCommand;
    AddGuardCommand(boot);
    // One physical program for weapons and monsters alike: attack plus a little luck, times a level and
    // strength factor, less defence, hit by percent against evasion.
    constexpr int kPhysical = 0x1, kChangesHp = 0x10;
    for (const int program : {kWeaponProgram, kMonsterProgram}) {
        DAMAGE_PROGRAM_DATA& p = boot.DamageProgram(program);
        p = {.attackKind = 1,
             .multiplierKind = 3,
             .hitKind = 1,
             .defenseKind = 1,
             .avoidKind = 1,
             .flags = kPhysical | kChangesHp};
    }
    // Encounter groups that a script may give an area: the lone rodent from behind, and the golem.
    for (const auto& [group, formation] :
         {std::pair{kBackAttackGroup, kBackAttackFormation}, std::pair{kGolemGroup, kGolemFormation}}) {
        ENCOUNT_GROUP_DATA& g = boot.EncounterGroup(group);
        g.count = 1;
        g.pairs[0] = {formation, 1};
    }
    for (int weapon = kFirstWeapon; weapon <= kLastWeapon; ++weapon) boot.Item(weapon).damageProgram = kWeaponProgram;
    AddBattleActionTables(boot);
    AddJobTables(boot);
    AddStatusTables(boot);
    AddBattleMenuTables(boot);
    AddCaveTables(boot);
}

void AddBattleFormations(std::map<int, content::Formation>& formations) {
    const auto enemy = [](int id, int x, int y) { return content::FormationEnemy{.enemy = id, .x = x, .y = y}; };
    // A lone rodent that comes from behind.
    formations[kBackAttackFormation] = {.flags = 4, .escapeChance = 90, .enemies = {enemy(1, 140, 160)}, .members = {}};
    // A golem no one can flee from, too strong for a new party.
    formations[kGolemFormation] = {.flags = 2, .escapeChance = 0, .enemies = {enemy(6, 120, 120)}, .members = {}};
    AddBattleActionFormations(formations);
    AddJobFormations(formations);
    AddStatusFormations(formations);
    AddEndingFormations(formations);
    AddBattleMenuFormations(formations);
    AddCaveFormations(formations);
}

void AddBattle(content::PackWriter& pack) {
    // Every monster strikes a member at random on its turn.
    std::map<int, content::Bytes> monsters;
    for (int id = 1; id <= kMonsters; ++id) {
        content::BattleScript turn;
        turn.Target(kRandomPartyMember).Action(btl::BscActionType::Command, kAttackCommand).End();
        monsters[id] = turn.Build();
    }
    AddBattleActionScripts(monsters);
    AddJobScripts(monsters);
    AddStatusScripts(monsters);
    AddBattleMenuScripts(monsters);
    AddCaveScripts(monsters);
    pack.Add(kBattleScriptFile, content::BuildBattleScriptFile(monsters, {}));
    // The blows' sound effects: a swing that lands and a heavier one.
    pack.Add("snd2_12.dat", Thud(520.0, 180.0, 0.12));
    pack.Add("snd2_13.dat", Thud(300.0, 90.0, 0.18));
    AddBattleSounds(pack);
}

}  // namespace sample
