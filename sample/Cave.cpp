// The Ashen Mine (map 4): a tunnel north from its mouth, three chests, a band of ember floor that burns whoever
// walks it, Wynn trapped behind it, a waystone to save at, and the Cinder Warden that keeps the Heart Ember and
// changes its form when it is hurt. Wild soot bats and slag crawlers roam the floor.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/damage/DamageRules.h"
#include "content/BattleScript.h"
#include "content/EventScript.h"
#include "content/FieldMapWriter.h"
#include "content/FormationWriter.h"
#include "content/MasterDataWriter.h"
#include "field/character/FieldCharaData.h"
#include "game/data/MasterRecords.h"
#include "sample/SampleGame.h"

namespace sample {
namespace {

using content::Byte;
using content::Bytes;
using content::Word;

constexpr int kMineW = 11, kMineH = 16;
constexpr int kMineName = 2;  // map name 2 of sample/text
constexpr int kMineMusic = 2;
constexpr int kCaveBackground = 1;  // MenuMonsters.cpp
constexpr int kOpen = 0xF;
constexpr uint8_t kEmberFloorBits = 0x8;  // the lighter of the two burning floors
// The tunnel's rails run up column 5 from the mouth; the ember floor lies across row 10. Monsters roam the loose
// floor only: on the rails and the embers none comes near.
constexpr int kPathX = 5, kMouthY = 15, kArrivalY = 14, kEmberRow = 10;
constexpr int kFirstMineEvent = 30, kWildWatchEvent = 50;
// A story row that the event waits for, and whose window closes when the player has read it.
constexpr int kStoryWaitOptions = 0x10 | 0x40 | 0x2;

// Story rows of sample/text/cave.txt.
constexpr int kChestLines[] = {201, 202, 203};
constexpr int kWynnLine = 204, kWynnJoinsLine = 205, kWaystoneLine = 206, kWardenLine = 207, kWardenFallsLine = 208,
              kEmberTakenLine = 209;

struct Chest {
    int x, y, item;
};
constexpr int kTonic = 1, kStrongTonic = 2, kEmberTea = 4;
constexpr Chest kChests[] = {{4, 14, kTonic}, {6, 12, kStrongTonic}, {4, 8, kEmberTea}};
constexpr int kWynnX = 6, kWynnY = 6, kWaystoneX = 4, kWaystoneY = 4, kWardenX = 5, kWardenY = 2;

content::ChipAttributes Walkable(int category, uint8_t floorBits = 0) {
    content::ChipAttributes chip;
    chip.category = category;
    chip.floorBits = floorBits;
    chip.battleBackground = kCaveBackground;
    chip.walk.values = {kOpen, kOpen, kOpen, kOpen};
    for (auto& ride : chip.normal) ride.values = {kOpen, kOpen, kOpen, kOpen};
    for (auto& ride : chip.fine) ride.values = {kOpen, kOpen, kOpen, kOpen};
    return chip;
}

int MineChipAt(int x, int y) {
    if (x == kPathX && y == kMouthY) return kCaveMouth;
    if (x == 0 || x == kMineW - 1 || y == 0 || y == kMouthY) return kCaveRock;
    if (y == kEmberRow) return kCaveEmber;
    if (x == kPathX && y > 2) return kCaveRails;  // an old cart track up the middle
    // Pillars of rock left standing by the miners.
    if ((x == 2 && y == 11) || (x == 8 && y == 3) || (x == 1 && y == 5)) return kCaveRock;
    return kCaveFloor;
}

content::MapInfo MineMap() {
    content::MapInfo mine;
    mine.width = kMineW;
    mine.height = kMineH;
    mine.nameId = kMineName;
    mine.nameOnArrival = true;
    mine.clearChip = kCaveRock;
    mine.backgroundColour = 0x1B1830FF;
    mine.music = kMineMusic;
    mine.chipImages = {kCaveChipImage, -1};
    mine.startX = kPathX;
    mine.startY = kArrivalY;
    mine.startDirection = 0;
    mine.scrollClamp = true;
    content::MapLayer ground;
    for (int y = 0; y < kMineH; ++y) {
        for (int x = 0; x < kMineW; ++x) ground.chips.push_back(MineChipAt(x, y));
    }
    mine.layers.push_back(ground);
    return mine;
}

content::MapEncounters MineEncounters() {
    content::MapEncounters encounters;
    encounters.ratio = 32;
    encounters.battleMusic = 1;
    encounters.backgrounds = {kCaveBackground, kCaveBackground, kCaveBackground, kCaveBackground};
    encounters.areas.push_back({.category = 0, .group = kMineGroup});  // the floor, not the rails
    return encounters;
}

// A figure that stands where it is and answers the confirm key.
content::Event Figure(int id, int x, int y, int image) {
    content::Event event;
    content::EventHeader& h = event.header;
    h.id = id;
    h.kind = 0;
    h.boot = 1;  // select
    h.cellX = x;
    h.cellY = y;
    h.options = 1;  // solid
    h.image = image;
    h.animeData = kTownsfolkAnimation;
    h.standType = 1;
    h.moveDir = 1;
    h.charaFlags = chara_flag::kAnimated;
    h.speed = 3;
    h.frequency = 3;
    h.animeSpeed = 2;
    return event;
}

content::AppearFlag Global(int flag, bool set) {
    return {.enabled = true, .kind = 4, .number = flag, .set = set};
}

content::Event Arrival() {
    // On every arrival: the mine's tune, and the mark that walking here hurts on the ember floor.
    content::Event arrival;
    arrival.header.id = 0;
    arrival.header.boot = 4;  // auto
    arrival.header.variable = {.enabled = true, .kind = 2, .index = kArrivalVariable, .value = 0};
    arrival.script.Command(ScriptCode::BgmPlay, {Byte(0), Word(kMineMusic)})
        .Flag(4, kInMineFlag, 1)
        .Variable(2, kArrivalVariable, CalcOperator::Assign, {ReferenceType::Constant, 0, 0, 1})
        .Exit();
    return arrival;
}

content::Event Mouth() {
    // Stepping onto the mouth leads back out beside the mine's mark.
    content::Event mouth;
    mouth.header.id = 1;
    mouth.header.kind = 1;
    mouth.header.boot = 6;  // range in: the player steps onto it
    mouth.header.cellX = kPathX;
    mouth.header.cellY = kMouthY;
    mouth.script.Flag(4, kInMineFlag, 0)
        .Command(ScriptCode::MapChange, {Byte(0), Word(kWorldMapId), Word(0), Word(kWorldMineX), Word(kWorldMineY + 1),
                                         Word(1), Word(0), Word(0)})
        .Exit();
    return mouth;
}

// A chest: shut until its treasure flag is set, when an open one stands in its place.
void AddChests(std::vector<content::Event>& events) {
    for (int n = 0; n < 3; ++n) {
        const Chest& c = kChests[n];
        content::Event shut = Figure(kFirstMineEvent + 2 * n, c.x, c.y, kClosedChestImage);
        shut.header.flags[0] = {.enabled = true, .kind = 3, .number = kCaveChestFlags[n], .set = false};
        shut.script.Command(ScriptCode::ItemAdd, {Byte(0), Word(c.item), Word(1)})
            .Flag(3, kCaveChestFlags[n], 1)
            .Message({.number = kChestLines[n], .options = kStoryWaitOptions})
            .Exit();
        events.push_back(std::move(shut));
        content::Event open = Figure(kFirstMineEvent + 2 * n + 1, c.x, c.y, kOpenChestImage);
        open.header.flags[0] = {.enabled = true, .kind = 3, .number = kCaveChestFlags[n], .set = true};
        open.script.Exit();
        events.push_back(std::move(open));
    }
}

content::Event Wynn() {
    content::Event wynn = Figure(kFirstMineEvent + 6, kWynnX, kWynnY, kWynnImage);
    wynn.header.flags[0] = Global(kWynnJoinedFlag, false);
    wynn.script.Message({.number = kWynnLine, .options = kStoryWaitOptions})
        .Command(ScriptCode::MemberEntry, {Byte(0), Byte(0), Byte(kWynnMember), Byte(1), Byte(0), Byte(0)})
        .Flag(4, kWynnJoinedFlag, 1)
        .Message({.number = kWynnJoinsLine, .options = kStoryWaitOptions})
        .Exit();
    return wynn;
}

content::Event Waystone() {
    content::Event stone = Figure(kFirstMineEvent + 7, kWaystoneX, kWaystoneY, kMineWaystoneImage);
    stone.script.Message({.number = kWaystoneLine, .options = kStoryWaitOptions}).Command(ScriptCode::Save).Exit();
    return stone;
}

// The warden: its words, then a battle no one flees, to its own tune. The battle's return reloads the map and
// forgets this script, so the flag set before it tells the reward event that the fight took place; a lost fight
// ends the game, so coming back at all means it was won.
content::Event Warden() {
    content::Event warden = Figure(kFirstMineEvent + 8, kWardenX, kWardenY, kWardenImage);
    warden.header.flags[0] = Global(kEmberBackFlag, false);
    warden.header.flags[1] = Global(kWardenFoughtFlag, false);
    warden.script.Message({.number = kWardenLine, .options = kStoryWaitOptions})
        .Flag(4, kWardenFoughtFlag, 1)
        .Command(ScriptCode::Encount,
                 {Byte(0), Word(kWardenFormation), Byte(0), Word(kCaveBackground), Byte(0), Word(0), Byte(0), Word(0),
                  Byte(0), Word(kWardenMusic), Byte(0), Word(kMineMusic), Byte(0), Word(0)})
        .Exit();
    return warden;
}

content::Event Reward() {
    content::Event reward;
    reward.header.id = kFirstMineEvent + 9;
    reward.header.boot = 4;  // auto
    reward.header.flags[0] = Global(kWardenFoughtFlag, true);
    reward.header.flags[1] = Global(kEmberBackFlag, false);
    reward.script.Message({.number = kWardenFallsLine, .options = kStoryWaitOptions})
        .Command(ScriptCode::ItemAdd, {Byte(0), Word(kHeartEmber), Word(1)})
        .Flag(4, kEmberBackFlag, 1)
        .Message({.number = kEmberTakenLine, .options = kStoryWaitOptions})
        .Exit();
    return reward;
}

// Wild battles, as on the world: once the party has walked far enough, the ratio of the moment (out of 256) is
// the chance that the common battle event starts the battle of the place.
content::Event WildWatch() {
    content::Event wild;
    wild.header.id = kWildWatchEvent;
    wild.header.boot = 5;  // parallel
    wild.script.If({ReferenceType::Map, 0, 0, 14}, CompareOperator::Greater, {ReferenceType::Constant, 0, 0, 0}, "calm")
        .If({ReferenceType::Map, 0, 0, 14}, CompareOperator::Greater, {ReferenceType::Random, 0, 0, 255}, "calm")
        .If({ReferenceType::Map, 0, 0, 6}, CompareOperator::GreaterEqual, {ReferenceType::Constant, 0, 0, 0}, "calm")
        .Call(kWildBattleEvent)
        .Label("calm")
        .Exit();
    return wild;
}

Bytes MineEvents() {
    std::vector<content::Event> events;
    events.push_back(Arrival());
    events.push_back(Mouth());
    AddChests(events);
    events.push_back(Wynn());
    events.push_back(Waystone());
    events.push_back(Warden());
    events.push_back(Reward());
    events.push_back(WildWatch());
    return content::WriteEventSection(events);
}

constexpr int kAttackCommand = 1;
constexpr int kRandomPartyMember = static_cast<int>(btl::TargetMode::RandomParty);
constexpr int kBattleFlag = static_cast<int>(btl::BscFlagKind::BattleFlag);
constexpr int kParam = static_cast<int>(btl::BscValue::Param);
constexpr int kImmediate = static_cast<int>(btl::BscValue::Immediate);
constexpr int kHpPercent = 9;   // the actor's hit points as a percentage of their most
constexpr int kAblazeFlag = 1;  // battle flag: the warden has changed its form
constexpr int kAblazeBelow = 50;

}  // namespace

content::ChipSetAttributes CaveChipAttributes() {
    content::ChipSetAttributes set;
    set.chips.resize(kCaveChips);
    content::ChipAttributes rock;
    rock.floorBits = 0x1;
    set.chips[kCaveRock] = rock;
    set.chips[kCaveFloor] = Walkable(0);
    set.chips[kCaveRails] = Walkable(1);
    set.chips[kCaveMouth] = Walkable(1);
    for (int f = 0; f < 2; ++f) {
        content::ChipAttributes ember = Walkable(1, kEmberFloorBits);
        ember.animated = true;
        ember.animeFrames = 2;
        ember.animeSpeed = 3;
        set.chips[kCaveEmber + f] = ember;
    }
    return set;
}

Bytes CaveMapEntry() {
    return content::BuildMapEntry(MineMap(), MineEvents(), MineEncounters());
}

void AddMineGate(std::vector<content::Event>& events) {
    content::Event gate;
    gate.header.id = kMineGateEvent;
    gate.header.kind = 1;
    gate.header.boot = 6;  // range in: the player steps onto it
    gate.header.cellX = kWorldMineX;
    gate.header.cellY = kWorldMineY;
    gate.script
        .Command(ScriptCode::MapChange,
                 {Byte(0), Word(kCaveMapId), Word(0), Word(kPathX), Word(kArrivalY), Word(0), Word(0), Word(0)})
        .Exit();
    events.push_back(std::move(gate));
}

content::Event CaveStepDamageEvent(int id) {
    content::Event event;
    event.header.id = id;
    event.script.Variable(2, 0, CalcOperator::Assign, {ReferenceType::Constant, 0, 0, 0})
        .If({ReferenceType::Flag, 0, 4, kInMineFlag}, CompareOperator::Equal, {ReferenceType::Constant, 0, 0, 1},
            "safe")
        .Variable(2, 0, CalcOperator::Assign, {ReferenceType::Constant, 0, 0, 1})
        .Label("safe")
        .Exit();
    return event;
}

void AddCaveTables(content::MasterDataWriter& boot) {
    const struct {
        int id, level, hp, experience, money, attack, defense, agility, image, flags;
    } monsters[] = {
        {kWardenMonster, 12, 420, 240, 300, 14, 6, 9, kWardenHoodedPicture, 0x2 | 0x4},
        {kSootBatMonster, 6, 40, 18, 12, 8, 2, 12, kSootBatPicture, 0},
        {kSlagCrawlerMonster, 7, 60, 24, 16, 9, 5, 6, kSlagCrawlerPicture, 0},
    };
    for (const auto& m : monsters) {
        MONSTER_DATA& monster = boot.Monster(m.id);
        monster.level = m.level;
        monster.maxHp = m.hp;
        monster.experience = m.experience;
        monster.money = m.money;
        monster.attack = m.attack;
        monster.attackMultiplier = 1;
        monster.defense = m.defense;
        monster.agility = m.agility;
        monster.image = m.image;
        monster.animationSet = 0;  // still pictures
        monster.flags = m.flags;
    }
    ENCOUNT_GROUP_DATA& group = boot.EncounterGroup(kMineGroup);
    group.count = 2;
    group.pairs[0] = {kBatsFormation, 3};
    group.pairs[1] = {kCrawlerFormation, 2};
    ITEM_DATA& ember = boot.Item(kHeartEmber);
    ember.kind = static_cast<int>(ItemKind::Consumable);
    ember.flags = static_cast<int>(ItemFlag::KeyItem) | static_cast<int>(ItemFlag::SellsForNothing);
}

void AddCaveFormations(std::map<int, content::Formation>& formations) {
    const auto enemy = [](int id, int x, int y) { return content::FormationEnemy{.enemy = id, .x = x, .y = y}; };
    formations[kWardenFormation] = {
        .flags = 2, .escapeChance = 0, .enemies = {enemy(kWardenMonster, 110, 110)}, .members = {}};
    formations[kBatsFormation] = {.escapeChance = 80,
                                  .enemies = {enemy(kSootBatMonster, 110, 120), enemy(kSootBatMonster, 190, 190)},
                                  .members = {}};
    formations[kCrawlerFormation] = {
        .escapeChance = 70, .enemies = {enemy(kSlagCrawlerMonster, 130, 160)}, .members = {}};
}

void AddCaveScripts(std::map<int, Bytes>& monsters) {
    for (const int id : {kSootBatMonster, kSlagCrawlerMonster}) {
        content::BattleScript strike;
        strike.Target(kRandomPartyMember).Action(btl::BscActionType::Command, kAttackCommand).End();
        monsters[id] = strike.Build();
    }
    // The warden strikes; the first time its turn finds it below half its hit points, it burns off its hood and
    // fights on in its blazing form.
    content::BattleScript warden;
    warden.IfFlag(kBattleFlag, kAblazeFlag, 1, 0, "strike")
        .IfValue(kParam, kHpPercent, btl::BscCompare::Less, kImmediate, kAblazeBelow, "strike")
        .Flag(kBattleFlag, kAblazeFlag, 0)
        .Op(btl::BscOp::Transform, {Word(kWardenAblazePicture), Byte(0), Byte(0)})
        .Label("strike")
        .Target(kRandomPartyMember)
        .Action(btl::BscActionType::Command, kAttackCommand)
        .End();
    monsters[kWardenMonster] = warden.Build();
}

}  // namespace sample
