// The full-screen colour layers (fades and flashes) and the shakes. Each is a plain record of the battle object; the
// battle's update runs them once per update and its drawing reads them. Game thread.

#include <algorithm>
#include <cstdint>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

using namespace btl;

namespace {

// Keeps colour layers and shakes as counters that are started, advanced once per update and read
// when drawing. Fade and flash share one layer and its flags word but have separate bits and
// counters, so one can run under the other. ScreenEffectExec changes the counters and
// ScreenEffectDraw derives the colour from them without writing to the layer. A shake is a
// separate record whose offsets ShakeExec renews.
constexpr int32_t kFlashBits = kLayerFlashOn | kLayerFlashRunning;
constexpr int kFlashAlpha = 192;

// A colour word 0xRRGGBBxx split into red, green and blue.
struct Rgb {
    int r, g, b;
};
// The shift is done on an unsigned word, since a colour with its top bit set is negative as
// int32_t and would give a negative red. 0xFF804000 splits into 255, 128 and 64; the low byte is
// dropped because alpha is passed separately.
Rgb SplitColour(int32_t colour) {
    const auto word = static_cast<uint32_t>(colour);
    return {static_cast<int>(word >> 24), static_cast<int>((word >> 16) & 0xFF), static_cast<int>((word >> 8) & 0xFF)};
}

// The product is taken in 64 bits so that it cannot overflow. Going from 0 to 255, step 5 of 10
// gives 127. The length must not be 0.
int Mix(int from, int to, int step, int length) {
    return from + static_cast<int>(int64_t{to - from} * step / length);
}

}  // namespace

void BattleClass::StartScreenEffectFade(ScreenLayer& layer, int fromColour, int toColour, int fromAlpha, int toAlpha,
                                        int frames, bool loop) {
    layer.fromColour = fromColour;
    layer.toColour = toColour;
    layer.fromAlpha = fromAlpha;
    layer.toAlpha = toAlpha;
    layer.fadeLength = frames;
    // The counter runs down from the full length, so a draw before the first update shows the
    // starting colour of a forward fade.
    layer.fadeCounter = frames;
    // A looping fade keeps the direction it had.
    if (!loop) layer.flags &= ~(kLayerFadeLoops | kLayerFadeBackwards);
    layer.flags |= kLayerFadeRunning | kLayerFadeShown | (loop ? kLayerFadeLoops : 0);
}

void BattleClass::StartScreenEffectFade(ScreenLayer& layer, int colour, int fromAlpha, int toAlpha, int frames,
                                        bool loop) {
    StartScreenEffectFade(layer, colour, colour, fromAlpha, toAlpha, frames, loop);
}

// With interval 3 and 2 repeats, the flash shows in updates 3 and 7 and ends in update 8. Repeats
// of 0 and 1 both give a single flash, and a negative count goes on until a reset.
void BattleClass::StartScreenEffectFlush(ScreenLayer& layer, int colour, int interval, int repeats) {
    layer.flashColour = colour;
    layer.flashCounter = interval;
    layer.flashInterval = interval;
    layer.flashRepeats = repeats;
    layer.flags |= kFlashBits;
}

// Fades the layer out over its old length, starting from the larger of its two alphas: a fade from
// 0 to 128 becomes one from 128 to 0. A layer that is not shown just has its running bits cleared.
void BattleClass::ReturnScreenEffectFade(ScreenLayer& layer) {
    if ((layer.flags & kLayerFadeShown) == 0) {
        layer.flags &= ~(kLayerFadeRunning | kFlashBits);
        return;
    }
    layer.fromAlpha = std::max(layer.fromAlpha, layer.toAlpha);
    layer.toAlpha = 0;
    layer.fadeCounter = layer.fadeLength;
    layer.flags &= ~(kLayerFadeLoops | kLayerFadeBackwards | kFlashBits);
    layer.flags |= kLayerFadeRunning | kLayerFadeShown;
}

// Leaves the loop and direction bits alone, so a looping fade started later takes up the old
// direction. ResetScreenEffect clears those as well.
void BattleClass::ResetScreenEffectFade(ScreenLayer& layer) {
    layer.flags &= ~(kLayerFadeRunning | kLayerFadeShown | kFlashBits);
}

void BattleClass::ResetScreenEffectFlush(ScreenLayer& layer) {
    layer.flags &= ~kFlashBits;
}

void BattleClass::ResetScreenEffect(ScreenLayer& layer) {
    layer.flags &= ~(kLayerFadeRunning | kLayerFadeShown | kLayerFadeLoops | kLayerFadeBackwards | kFlashBits);
}

// A flash shows in the update its counter reaches 0 and restarts in the next, so it comes every interval + 1 updates.
void BattleClass::ScreenEffectExec(ScreenLayer& layer) {
    if ((layer.flags & kLayerFlashRunning) != 0) {
        if (layer.flashCounter > 0) {
            --layer.flashCounter;
        } else if (layer.flashRepeats == 0) {
            layer.flags &= ~kFlashBits;
        } else {
            --layer.flashRepeats;
            layer.flashCounter = layer.flashInterval;
            if (layer.flashRepeats == 0) {
                layer.flags &= ~kFlashBits;
            } else if (layer.flashRepeats < 0) {
                // Below 0 the running bit stays set, and that is the bit the counting and drawing
                // test.
                layer.flags &= ~kLayerFlashOn;
            }
        }
    }
    // Tests the shown bit and not the running bit, because a looping fade goes on after its
    // running bit has been cleared.
    if ((layer.flags & kLayerFadeShown) != 0) {
        if (layer.fadeCounter > 0) {
            --layer.fadeCounter;
        } else if ((layer.flags & kLayerFadeLoops) != 0) {
            layer.fadeCounter = layer.fadeLength;
            // The running bit goes out when the first backward pass ends, which marks one full
            // trip there and back.
            if ((layer.flags & kLayerFadeBackwards) != 0) layer.flags &= ~kLayerFadeRunning;
            layer.flags ^= kLayerFadeBackwards;
        } else {
            // The shown bit stays, so the layer holds its final colour until it is reset or
            // returned.
            layer.flags &= ~kLayerFadeRunning;
        }
    }
}

void BattleClass::ScreenEffectDraw(QelGraphics3D* g, const ScreenLayer& layer, int x, int y, int w, int h) {
    GameClass& game = Game();
    // A flash covers the fade for that update; the return keeps the two from being blended.
    if ((layer.flags & kLayerFlashRunning) != 0 && layer.flashCounter == 0) {
        const Rgb c = SplitColour(layer.flashColour);
        game.SetColor(g, GameClass::GetColor(c.r, c.g, c.b, kFlashAlpha));
        game.FillRect(x, y, w, h);
        return;
    }
    if ((layer.flags & kLayerFadeShown) == 0) return;
    const Rgb from = SplitColour(layer.fromColour);
    int r = from.r, gr = from.g, b = from.b, a = layer.fromAlpha;
    // A fade of no length shows its first colour.
    if (layer.fadeLength > 0) {
        const int left = std::max(layer.fadeCounter, 0);
        // At a turn the counter refills as the direction flips. With length 10 the step is 10 both
        // before and after, so the colour does not jump.
        const int step = (layer.flags & kLayerFadeBackwards) != 0 ? left : layer.fadeLength - left;
        const Rgb to = SplitColour(layer.toColour);
        r = Mix(from.r, to.r, step, layer.fadeLength);
        gr = Mix(from.g, to.g, step, layer.fadeLength);
        b = Mix(from.b, to.b, step, layer.fadeLength);
        a = Mix(layer.fromAlpha, layer.toAlpha, step, layer.fadeLength);
    }
    game.SetColor(g, GameClass::GetColor(r, gr, b, a));
    game.FillRect(x, y, w, h);
}

// Starting from an empty record puts the offsets at 0 and makes the first swing positive.
void BattleClass::StartShake(Shake& shake, int xRange, int yRange, int interval) {
    shake = Shake{};
    shake.flags = kShakeOn;
    shake.xRange = xRange;
    shake.yRange = yRange;
    shake.interval = interval;
}

void BattleClass::EndShake(Shake& shake) {
    shake = Shake{};
}

// The shake turns round every interval updates; an offset that was 0 moves by at least 1.
void BattleClass::ShakeExec(Shake& shake) {
    if ((shake.flags & kShakeOn) == 0) return;
    if (++shake.counter < shake.interval) return;
    const GameClass& game = Game();
    const int sign = (shake.flags & kShakeNegative) != 0 ? -1 : 1;
    // An axis with a range of 0 is skipped and keeps its 0. Both axes use the same sign, which
    // flips once they are done.
    if (shake.xRange > 0) shake.x = sign * (game.Rand(shake.xRange) + (shake.x == 0 ? 1 : 0));
    if (shake.yRange > 0) shake.y = sign * (game.Rand(shake.yRange) + (shake.y == 0 ? 1 : 0));
    shake.flags ^= kShakeNegative;
    shake.counter = 0;
}
