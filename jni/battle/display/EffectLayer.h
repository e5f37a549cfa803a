#pragma once

#include <cstdint>

namespace btl {

// The battle's front end to the framework's effects (display/Effect*.cpp): the effect sets of "btlefc_sp.dat" and
// "btlanm_sp.dat", the keys of shared effect images, the full-screen colour layers and the shakes. Field, title,
// bestiary and sound test play their effects through the same operations, so nothing here needs a running battle.
// Pools and effect data belong to the game object and live as long as the game.

// Effect sets of "btlefc_sp.dat".
enum class EffectSet : int32_t {
    System = 0,
    Action = 1,
    WeaponSwing = 2,
    MagicStart = 3,
    Magic = 4,
    Script5 = 5,
    Script6 = 6,  // also the schedule's, the field's and the sound test's one-off effects
    Title = 7,
    Background = 8,
};

// Animation sets of "btlanm_sp.dat" that a layer's set number names.
enum class LayerAnimSet : int32_t { Base = 0, Target = 1, Weapon = 2, EnemyImages = 5, BackgroundImages = 8 };

// Layer types of an effect record's layer references.
enum class EffectLayerRef : int16_t { Image = 1, Animation = 2, AnimationToo = 3, Nested = 4 };

// System effects (set 0), action effects (set 1) and others the battle names.
namespace SystemEffect {
inline constexpr int Number = 0;
inline constexpr int Miss = 1;
inline constexpr int Appear = 7;
inline constexpr int StepAside = 8;
}  // namespace SystemEffect
namespace ActionEffect {
inline constexpr int PartyHurt = 0;
inline constexpr int EnemyHurt = 1;
inline constexpr int Airborne = 2;
}  // namespace ActionEffect
inline constexpr int kBossDeathEffect = 49;     // set 6
inline constexpr int kRestartEffect = 407;      // set 4
inline constexpr int kParalyseHitEffect = 227;  // set 4
inline constexpr int kSentenceMagic = 544;      // its effect kind 0 marks a deferred target
inline constexpr int kBackAttackBackground = 34;
inline constexpr int kBackAttackBackgroundSet = 17;
inline constexpr int kClosingEffect = 40;  // set 6; 41 for the languages below
inline constexpr int kClosingEffectLanguages[4] = {2, 5, 6, 7};

// Keys of shared image slots.
constexpr int32_t EffectImageKey(int set, int image, int variant) {
    return image | variant << 16 | (set + 1) << 24;
}
constexpr int32_t WeaponImageKey(int image, int variant) {
    return image | 0x1000000 | variant << 16;
}
constexpr int32_t EnemyImageKey(int image) {
    return image | 0x5000000;
}
inline constexpr int kImageWorkLast = 512;
inline constexpr int kBackgroundImageSlot = 7;

enum ScreenLayerFlag : int32_t {
    kLayerFadeRunning = 0x1,
    kLayerFadeShown = 0x2,
    kLayerFadeLoops = 0x4,
    kLayerFadeBackwards = 0x8,
    kLayerFlashOn = 0x10,
    kLayerFlashRunning = 0x20,
};

// A full-screen colour layer (eleven ints, in this order; colours 0xRRGGBBxx, alphas 0-255).
struct ScreenLayer {
    int32_t flags;
    int32_t fromColour, toColour;
    int32_t fromAlpha, toAlpha;
    int32_t fadeCounter, fadeLength;
    int32_t flashColour, flashCounter, flashInterval, flashRepeats;
};
static_assert(sizeof(ScreenLayer) == 11 * 4);

enum ShakeFlag : int32_t { kShakeOn = 0x1, kShakeNegative = 0x2 };

// A shake (seven ints): its offsets are read by the drawing.
struct Shake {
    int32_t flags;
    int32_t x, y;
    int32_t xRange, yRange;
    int32_t counter, interval;
};
static_assert(sizeof(Shake) == 7 * 4);

// The battle object's layers and shakes. A is over the background, B over the scene, C over everything; scripts
// call A layer 0 and C layer 1.
struct ScreenEffects {
    ScreenLayer layerA, layerB, layerC;
    Shake screenShake, actorShake;
    int32_t imageWorkFirst;  // first texture slot of the image reference table
};

// The background and its two extra effects (display/Background.cpp).
struct BackgroundState {
    class QelEfcCtrl* subEffect[2];
    int32_t backgroundNo;  // the effect number it was started with, 0 none
    class QelEfcCtrl* bgEffect;
    int32_t backgroundSet;  // the encounter's set, also the terrain number
};

}  // namespace btl
