// What the battle's command menu offers beyond Attack: Black Magic with a spell for one foe and one for all, the
// Item command with its equipment row, Brew (two items mixed into a spell) and Sway (an enemy made to obey), the
// abilities that grant them, the sparks that the spells show (an image, a glow nested in it and the caster's weapon
// raised high), the party's casting poses, a battle in the training yard whose herald speaks a long message before
// the first blow, and two rodents that come from behind.

#include <map>
#include <vector>

#include "content/AnimationWriter.h"
#include "content/BattleScript.h"
#include "content/EffectWriter.h"
#include "content/FormationWriter.h"
#include "content/MasterDataWriter.h"
#include "content/PackWriter.h"
#include "game/data/MasterRecords.h"
#include "game/state/MemberStatus.h"
#include "qelFramework/animation/EfcData.h"
#include "sample/PixelArt.h"
#include "sample/SampleGame.h"

namespace sample {

namespace {

using content::Bytes;

// Commands: 2 and 4 are the menus' Item and Black Magic; 60 and 61 belong to the battle alone.
constexpr int kItemCommand = 2, kBlackMagicCommand = 4, kBrewCommand = 60, kSwayCommand = 61;
// Abilities that grant them (a test or a job puts them in a member's slots).
constexpr int kItemAbility = 60, kBlackMagicAbility = 61, kBrewAbility = 62, kSwayAbility = 63;
constexpr int kBlackMagicType = 2;
constexpr int kCinder = 6, kBlaze = 7, kInferno = 8, kFrost = 9, kMend = 1;
constexpr int kTonic = 8, kAsh = 6;  // mixed into Blaze
constexpr int kFirstWeapon = 10, kLastWeapon = 18;
constexpr int kBladePicture = 1;  // "efcimg0_1_0.dat", the picture of every weapon raised in a spell
constexpr int kMagicProgram = 4, kHealProgram = 5;
constexpr int kSwayableMonster = 4;
constexpr int kYardFormation = 7, kYardGroup = 4, kYardScript = 50;
constexpr int kAmbushFormation = 8, kAmbushGroup = 5;
constexpr int kHeraldMessage = 1;

// The battle's action numbers and the menu's bits.
constexpr int kMagicAction = 2, kControlAction = 12;
constexpr uint16_t kOpensList = 0x1, kEquipmentRow = 0x2;
constexpr uint16_t kTwoOfThem = 0x40, kMixing = 0x800;
constexpr int kOneEnemy = 0x04 | 0x80, kAllEnemies = 0x08 | 0x80, kOneMember = 0x01;
constexpr int kControllable = 0x10;

// The sets of "btlefc_sp.dat" and "btlanm_sp.dat" that the spells use.
constexpr int kMagicSet = 4, kWeaponAnimSet = 2;
constexpr int kSparkImage = 0;  // "efcimg4_0_0.dat"
constexpr int kSparkEffect = 0, kGlowEffect = 1, kWideGlowEffect = 2;

constexpr char kSpark[] = R"(
.....y.....
....yYy....
...yYwYy...
..oyYwYyo..
.oyYwwwYyo.
yYwwwwwwwYy
.oyYwwwYyo.
..oyYwYyo..
...yYwYy...
....yYy....
.....y.....
)";

constexpr char kBlade[] = R"(
......w
.....wC
....wCg
...wCg.
..wCg..
.wCg...
hCg....
Hh.....
hHh....
)";

void AddCommands(content::MasterDataWriter& boot) {
    COMMANDABILITY_DATA& item = boot.Command(kItemCommand);
    item.action = kMagicAction;
    item.listFlags |= kOpensList | kEquipmentRow | static_cast<uint16_t>(CommandList::ItemCommandItems);

    COMMANDABILITY_DATA& black = boot.Command(kBlackMagicCommand);
    black.action = kMagicAction;
    black.listFlags |= kOpensList;

    COMMANDABILITY_DATA& brew = boot.Command(kBrewCommand);
    brew.icon = -1;
    brew.menuSortKey = kBrewCommand;
    brew.typeMask = kCommandTypeItems;
    brew.action = kMagicAction;
    brew.listFlags = kOpensList | static_cast<uint16_t>(CommandList::Mix);
    brew.flags = kTwoOfThem | kMixing;
    brew.targetBits = kOneEnemy;

    COMMANDABILITY_DATA& sway = boot.Command(kSwayCommand);
    sway.icon = -1;
    sway.menuSortKey = kSwayCommand;
    sway.action = kControlAction;
    sway.targetBits = kOneEnemy;

    const struct {
        int ability, command;
    } grants[] = {{kItemAbility, kItemCommand},
                  {kBlackMagicAbility, kBlackMagicCommand},
                  {kBrewAbility, kBrewCommand},
                  {kSwayAbility, kSwayCommand}};
    for (const auto& g : grants) {
        PASSIVEABILITY_DATA& passive = boot.Passive(g.ability);
        passive.sortKey = g.ability;
        passive.command = g.command;
    }
    boot.Passive(kBlackMagicAbility).magicLevelMask = 0x7;
    // A swayer who never fails: the control chance of 40 plus this is above every roll.
    boot.Passive(kSwayAbility).memberValueIndex = static_cast<int>(MemberValue::ControlBonus);
    boot.Passive(kSwayAbility).memberValueAmount = 60;
}

void AddSpells(content::MasterDataWriter& boot) {
    constexpr int kMagical = 0x2, kChangesHp = 0x10, kHeals = 0x40;
    // Magic power plus a little, times level and mind, less magic defence, always landing.
    boot.DamageProgram(kMagicProgram) = {.attackKind = 14,
                                         .multiplierKind = 6,
                                         .hitKind = 5,
                                         .defenseKind = 4,
                                         .avoidKind = 0,
                                         .flags = kMagical | kChangesHp};
    boot.DamageProgram(kHealProgram) = {.attackKind = 14,
                                        .multiplierKind = 6,
                                        .hitKind = 5,
                                        .defenseKind = 0,
                                        .avoidKind = 0,
                                        .flags = kMagical | kChangesHp | kHeals};
    const struct {
        int magic, targets;
        MAGIC_EFFECT single, allEnemies;
    } spells[] = {
        {kCinder, kOneEnemy, {kSparkEffect + 1, 0}, {0, 0}},
        {kBlaze, kOneEnemy, {kSparkEffect + 1, 0}, {0, 0}},
        {kInferno, kAllEnemies, {0, 0}, {kWideGlowEffect + 1, 0}},
        {kFrost, kOneEnemy, {kGlowEffect + 1, 0}, {0, 0}},
    };
    for (const auto& s : spells) {
        MGC_DATA& magic = boot.Magic(s.magic);
        magic.damageProgram = kMagicProgram;
        magic.targetBits = s.targets;
        magic.singleEffect = s.single;
        magic.allEnemyEffect = s.allEnemies;
    }
    boot.Magic(kInferno).power = 20;  // spread over every foe, no harder on each than a Cinder
    boot.Magic(kMend).damageProgram = kHealProgram;
    boot.Magic(kMend).singleEffect = {kGlowEffect + 1, 0};

    // The tonic heals in battle (and is gone once drunk) and, with ash, goes into Brew's pot.
    ITEM_DATA& tonic = boot.Item(kTonic);
    tonic.kind = static_cast<int>(ItemKind::Consumable);
    tonic.price = 30;
    tonic.useMagic = kMend;
    tonic.useFlags = static_cast<int>(ItemUse::ItemCommand) | static_cast<int>(ItemUse::MixIngredient) |
                     static_cast<int>(ItemUse::UsedUp);
    tonic.targetBits = kOneMember;
    boot.Mixing(kBlaze, kTonic, kAsh);
    for (int weapon = kFirstWeapon; weapon <= kLastWeapon; ++weapon) boot.Item(weapon).pictureImage = kBladePicture;
}

void AddYard(content::MasterDataWriter& boot) {
    MONSTER_DATA& swayable = boot.Monster(kSwayableMonster);
    swayable.flags |= kControllable;
    swayable.maxMp = 40;  // its skills cost what a member's would
    swayable.skills[0] = kFrost;
    swayable.skills[1] = kCinder;
    ENCOUNT_GROUP_DATA& yard = boot.EncounterGroup(kYardGroup);
    yard.count = 1;
    yard.pairs[0] = {kYardFormation, 1};
    ENCOUNT_GROUP_DATA& ambush = boot.EncounterGroup(kAmbushGroup);
    ambush.count = 1;
    ambush.pairs[0] = {kAmbushFormation, 1};
}

// A spark drawn from its picture, a glow nested in it, and the caster's weapon held up over the target.
Bytes SparkEffect() {
    content::EffectWriter effect(40);
    effect.Layer(kEfcNestedEffect, false, kMagicSet, kGlowEffect)
        .Track(kTrackContent)
        .Key(0, content::EffectContent{})
        .Track(kTrackAnchor)
        .Key(0, content::Anchor{.xMode = kAnchorTargetObject, .yMode = kAnchorTargetObject});
    effect.Layer(kEfcAnimation, false, kWeaponAnimSet, 0)
        .Track(kTrackContent)
        .Key(0, content::AnimeContent{})
        .Track(kTrackAnchor)
        .Key(0, content::Anchor{.xMode = kAnchorTargetObject, .yMode = kAnchorTargetObject})
        .Track(kTrackPosition)
        .Key(0, content::Position{-6, -40}, kEfcLinear)
        .Key(20, content::Position{-6, -20});
    effect.Layer(kEfcImage, false, kMagicSet, kSparkImage)
        .Track(kTrackContent)
        .Key(0, content::ImageContent{.w = 11, .h = 11})
        .Track(kTrackAnchor)
        .Key(0, content::Anchor{.xMode = kAnchorTargetObject, .yMode = kAnchorTargetObject})
        .Track(kTrackScale)
        .Key(0, content::Scale{1, 1, 1}, kEfcLinear)
        .Key(30, content::Scale{3, 3, 1})
        .Track(kTrackColor)
        .Key(0, content::Colour{1, 1, 1, 1}, kEfcLinear)
        .Key(40, content::Colour{1, 1, 1, 0});
    return effect.Build();
}

Bytes Glow(float radius, int anchor) {
    content::EffectWriter effect(30);
    effect.Layer(kEfcCircle)
        .Track(kTrackContent)
        .Key(0, content::CircleContent{.radius = radius, .segments = 20, .centreAlpha = 1, .rimAlpha = 0})
        .Track(kTrackAnchor)
        .Key(0, content::Anchor{.xMode = anchor, .yMode = anchor})
        .Track(kTrackColor)
        .Key(0, content::Colour{1, 0.6f, 0.2f, 0.9f}, kEfcLinear)
        .Key(30, content::Colour{1, 0.3f, 0.1f, 0});
    return effect.Build();
}

// The weapon raised in a spell: one cell over the whole picture, which the battle swaps for the weapon's own.
Bytes RaisedWeapon() {
    const Canvas blade = Canvas::FromGrid(kBlade);
    content::AnimationWriter anim;
    anim.Image(0, kBladePicture);
    const int cell = anim.Cell(0, 0, 0, blade.width, blade.height);
    return anim.Animation().Frame(40).Part(cell, -blade.width / 2, -blade.height).Build();
}

}  // namespace

void AddBattleMenuTables(content::MasterDataWriter& boot) {
    AddCommands(boot);
    AddSpells(boot);
    AddYard(boot);
}

void AddBattleMenuFormations(std::map<int, content::Formation>& formations) {
    const auto enemy = [](int id, int x, int y) { return content::FormationEnemy{.enemy = id, .x = x, .y = y}; };
    formations[kYardFormation] = {.flags = 0,
                                  .script = kYardScript,
                                  .escapeChance = 90,
                                  .enemies = {enemy(5, 60, 90), enemy(kSwayableMonster, 170, 200)},
                                  .members = {}};
    // Two rodents from behind.
    formations[kAmbushFormation] = {
        .flags = 4, .escapeChance = 90, .enemies = {enemy(1, 90, 120), enemy(1, 190, 190)}, .members = {}};
}

void AddBattleMenuScripts(std::map<int, Bytes>& actorScripts) {
    // The herald speaks once, at the yard's first turn, and the battle waits until the reader has paged through.
    content::BattleScript herald;
    herald.IfFlag(static_cast<int>(btl::BscFlagKind::BattleFlag), 1, 1, 0, "spoken")
        .Flag(static_cast<int>(btl::BscFlagKind::BattleFlag), 1, 0)
        .Op(btl::BscOp::BottomMessage, {content::Word(kHeraldMessage)})
        .Op(btl::BscOp::BottomMessageWait)
        .Op(btl::BscOp::BottomMessageEnd)
        .Label("spoken")
        .End();
    actorScripts[kYardScript] = herald.Build();
}

void AddBattleMenuEffects(std::vector<std::vector<Bytes>>& effects, std::vector<std::vector<Bytes>>& animations,
                          content::PackWriter& pack) {
    effects.resize(std::max<size_t>(effects.size(), kMagicSet + 1));
    effects[kMagicSet] = {SparkEffect(), Glow(18, kAnchorTargetObject), Glow(90, kAnchorView)};
    animations.resize(std::max<size_t>(animations.size(), kWeaponAnimSet + 1));
    animations[kWeaponAnimSet] = {RaisedWeapon()};
    pack.Add("efcimg4_0_0.dat", content::WriteIcp(ToPaletted(Canvas::FromGrid(kSpark))));
    pack.Add("efcimg0_1_0.dat", content::WriteIcp(ToPaletted(Canvas::FromGrid(kBlade))));
}

}  // namespace sample
