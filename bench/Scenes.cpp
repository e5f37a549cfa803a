// How each measured scene is reached from a new game of the sample.

#include "bench/Scenes.h"

#include <string>

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/scenes/MainMode.h"
#include "menu/MenuSystem.h"

namespace vyn::bench {

namespace {

// Key-pad bits as the host sends them.
constexpr int kRightKey = 0x10, kLeftKey = 0x20;
// Surface pixels per logical unit at the benchmarks' size.
constexpr float kScale = static_cast<float>(kSceneWidth) / 640.0f;

// sample/Field.cpp: the fairground and the world, and cells where the player stands.
constexpr int kFairground = 3, kWorld = 2;
// Sample enemies (sample/Tables.cpp) for the battle of eight: kinds 3 and 4 (60 and 90 HP) outlast a cast of
// Inferno (about 40 on each), where kinds 1 and 2 (22 and 35 HP) fall to the first one.
constexpr int kBattleEnemies[] = {3, 4, 3, 4, 3, 4, 3, 4};
constexpr int kStandingHp = 9999, kStandingMp = 999;
// sample/BattleMenu.cpp: the black magic command and its spell on every foe.
constexpr int kBlackMagicCommand = 4, kInferno = 8;
constexpr int kBagFull = 99;  // as many of each item as the bag takes

int Mode(HeadlessGame& game) {
    return game.Game().modes.current;
}

bool Walking(HeadlessGame& game) {
    FieldClass2& field = game.Game().field;
    return Mode(game) == static_cast<int>(MainMode::Field) && field.mapValues.loaded && !game.Game().IsWipeActive() &&
           field.mode == ToCode(FieldMode::Main);
}

std::string NewGame(HeadlessGame& game) {
    if (!game.Until([&] { return Mode(game) == static_cast<int>(MainMode::Title) && !game.Game().IsWipeActive(); },
                    900)) {
        return "the title did not come";
    }
    game.Tap(320 * kScale, 192 * kScale);
    for (int i = 0; i < 4 && game.Game().sound.nowBGM != 0; ++i) game.Tap(320 * kScale, 288 * kScale);
    if (!game.Until([&] { return Walking(game); }, 900)) return "the new game did not reach the town";
    return "";
}

std::string Enter(HeadlessGame& game, int map, int x, int y, int direction) {
    FieldClass2& field = game.Game().field;
    field.SetMapChangeSelect(map, 0, x, y, direction, 0, 0);
    game.Updates(2);
    if (!game.Until([&] { return field.currentMapId == map && Walking(game); }, 900)) {
        return "map " + std::to_string(map) + " did not load";
    }
    game.Updates(20);
    return "";
}

// Eight of the sample's enemies in two rows, in place of the formation that the encounter loaded.
void FormEight(BattleClass& battle) {
    battle.InitAppearEnemy();
    for (int i = 0; i < 8; ++i) battle.AddAppearEnemy(kBattleEnemies[i], 24 + 84 * (i % 4), 96 + 112 * (i / 4), 0);
}

std::string WalkIntoBattle(HeadlessGame& game) {
    if (std::string failed = Enter(game, kWorld, 22, 16, 3); !failed.empty()) return failed;
    FieldClass2& field = game.Game().field;
    bool formed = false;
    for (int leg = 0; leg < 40 && !formed; ++leg) {
        const int key = leg % 2 == 0 ? kRightKey : kLeftKey;
        game.Hold(key);
        for (int i = 0; i < 60 && !formed; ++i) {
            game.Updates(1);
            // The encounter has loaded its formation; the battle sets its actors up from it when it starts.
            if (field.mode != ToCode(FieldMode::Main) && Mode(game) == static_cast<int>(MainMode::Field)) {
                FormEight(game.Game().battle);
                formed = true;
            }
        }
        game.Release(key);
    }
    if (!formed) return "no battle started on the world's meadows";
    BattleClass& battle = game.Game().battle;
    if (!game.Until(
            [&] {
                return Mode(game) == static_cast<int>(MainMode::Battle) &&
                       battle.flow.sceneState == btl::SceneState::Main;
            },
            900)) {
        return "the battle did not begin";
    }
    int enemies = 0;
    for (int i = 0; i < 8; ++i) enemies += battle.act[btl::kFirstEnemySlot + i].inUse != 0 ? 1 : 0;
    if (enemies != 8) return "the battle has " + std::to_string(enemies) + " enemies, not 8";
    return KeepScene(game, Scene::Battle);
}

std::string OpenFullBag(HeadlessGame& game) {
    GameClass& g = game.Game();
    for (int item = 1; item < kItemCount; ++item) g.AddItem(item, kBagFull);
    menu::MenuSystem::startup(menu::kMenuItem);
    game.Updates(30);
    if (!menu::MenuSystem::instance_.IsOpen() || menu::MenuSystem::instance_.currentType_ != menu::kMenuItem) {
        return "the item screen did not open";
    }
    return "";
}

// Whenever the command menu opens for a member, Inferno on every enemy is chosen, set as the menu's target window
// commits it, so that a spell on all eight is in play through the measured frames.
void CastOnAll(GameClass& g, BattleClass& battle) {
    btl::CommandMenuState& menu = battle.commandMenu;
    const MGC_DATA* magic = g.GetMgcData(kInferno);
    if (menu.menuOpen == 0 || menu.menuActor == nullptr || magic == nullptr) return;
    BTLACT& caster = *menu.menuActor;
    caster.maxMp = caster.mp = kStandingMp;
    menu.menuCommand = kBlackMagicCommand;
    caster.selCount = 0;
    caster.selId[0] = kInferno;
    caster.selUseKind = btl::UseKind::Magic;
    battle.StartSelectTarget(magic->targetBits);
    battle.SetSelectTarget(btl::kEntryAllEnemies);
    caster.selTargetKind[0] = battle.targetWindow.selectKind;
    caster.selTargetType[0] = battle.targetWindow.selectTargetType;
    caster.selTarget[0] = battle.targetWindow.selectTarget;
    caster.selEntry[0] = btl::kEntryAllEnemies;
    caster.selCount = 1;
    battle.targetWindow.targetSelecting = 0;
    battle.EndBattleMenu(true);
    ++BattleSpells().casts;
}

}  // namespace

SpellCount& BattleSpells() {
    static SpellCount count;
    return count;
}

const char* SceneName(Scene scene) {
    switch (scene) {
        case Scene::Town: return "Town";
        case Scene::World: return "World";
        case Scene::Battle: return "Battle";
        case Scene::Items: return "Items";
    }
    return "";
}

std::string PlayToScene(HeadlessGame& game, Scene scene) {
    if (std::string failed = NewGame(game); !failed.empty()) return failed;
    switch (scene) {
        case Scene::Town: return Enter(game, kFairground, 10, 13, 0);
        case Scene::World: {
            if (std::string failed = Enter(game, kWorld, 22, 16, 3); !failed.empty()) return failed;
            if (!game.Game().field.IsViewMode3D()) return "the world is not in the tilted view";
            return "";
        }
        case Scene::Battle: return WalkIntoBattle(game);
        case Scene::Items: return OpenFullBag(game);
    }
    return "no such scene";
}

std::string KeepScene(HeadlessGame& game, Scene scene) {
    if (scene != Scene::Battle) return "";
    BattleClass& battle = game.Game().battle;
    if (Mode(game) != static_cast<int>(MainMode::Battle) || battle.flow.sceneState != btl::SceneState::Main) {
        return "the battle ended";
    }
    for (int i = 0; i < btl::kPartySlots; ++i) {
        BTLACT& member = battle.act[i];
        if (member.inUse == 0) continue;
        member.maxHp = member.hp = kStandingHp;
    }
    for (int i = 0; i < 8; ++i) {
        BTLACT& enemy = battle.act[btl::kFirstEnemySlot + i];
        // A fallen enemy is out of every later cast, and the scene would no longer be a spell on eight.
        if (enemy.inUse == 0 || enemy.hp <= 0) return "enemy " + std::to_string(i) + " fell";
        if (enemy.hp < enemy.maxHp) ++BattleSpells().enemiesHurt;
        enemy.hp = enemy.maxHp;
    }
    CastOnAll(game.Game(), battle);
    return "";
}

}  // namespace vyn::bench
