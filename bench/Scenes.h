#pragma once

#include <cstdint>
#include <string>

#include "bench/HeadlessGame.h"
#include "bench/SwitchedGl.h"

namespace vyn::bench {

// The places of the sample game that the scene benchmarks measure.
enum class Scene { Town, World, Battle, Items };

// The surface of every scene benchmark, in pixels.
inline constexpr int kSceneWidth = 1280;
inline constexpr int kSceneHeight = 768;

// Boots the sample game from `storageDirectory` with GL in `mode` and plays to the scene by the player's own means
// where that is quick, setting up party, bag and formation directly where the sample has none to match. An empty
// result means the scene is ready; otherwise it says what went wrong.
std::string PlayToScene(HeadlessGame& game, Scene scene);

// Keeps the scene as it was set up between measured frames: the battle keeps its party standing and its enemies
// whole, and has a member cast a spell on all of them whenever the command menu opens. An empty result means the
// scene goes on; otherwise it says why it ended.
std::string KeepScene(HeadlessGame& game, Scene scene);

// Of the battle kept so far: the spells cast on all enemies, and the enemies found hurt (and made whole again).
struct SpellCount {
    uint64_t casts = 0;
    uint64_t enemiesHurt = 0;
};
SpellCount& BattleSpells();

const char* SceneName(Scene scene);

}  // namespace vyn::bench
