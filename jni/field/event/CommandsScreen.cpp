// Script commands of the screen, the map and the view: effects, palettes, fades, flashes, shakes, scrolls, map
// cells and flags, the 3D view, filters and layer switches.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "field/FieldClass2.h"
#include "field/event/CommandSupport.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"

using script_command::Bit;
using script_command::ReadColour;
using script_command::WaitInMain;

namespace {

// Turns decoded script lines into changes of what the player sees. A command with operands reads
// them at fixed byte offsets, then asks line.Short() whether the line was long enough and, if not,
// returns before it changes state. The accepted values go into shared state such as view, screen,
// mapState and mapValues, or to a method that is often given a frame count as well. Commands that
// can hold their event call WaitInMain last, after the change has been started, because the wait
// often depends on what was started.
constexpr int32_t kOpaque = 0xFF;
// Moves the signed zoom byte, -128 to 127, up to 0 to 255 before it is scaled.
constexpr int kZoomBias = 128;
constexpr int kZoomUnit = 16;
// The high operand byte lands at bit 12 and the low one at bit 4, so a high byte of 1 with a low
// byte of 0x80 makes 0x1000 | 0x800 = 0x1800.
constexpr int kScrollSpeedHigh = 12;
constexpr int kScrollSpeedLow = 4;
constexpr float kFilterStrengthMax = 2.0f;

// MAP_FLAGS_CHANGE: the scroll factors (sixteenths) that the layer flags give, set and clear.
constexpr int kFollowFactor = 16;
constexpr int kHalfFactor = 8;

// Compared with the second column of kMapWriteGrids, whose first column is the layer index.
enum class MapGridKind : int { Chips = 0, Attributes = 1 };

// Does nothing for a layer the map lacks. The index is tested against the upper end alone; the
// callers here pass 0 or 1.
void SetLayerFactors(FieldMapInfo& map, int layer, int factor) {
    if (map.layers == nullptr || layer >= map.layerCount) return;
    map.layers[layer].scrollFactorX = factor;
    map.layers[layer].scrollFactorY = factor;
}

}  // namespace

// Each end of the effect is either a position or a character. The line holds two words for it in
// both cases: for a position they are x and y, for a character the first is the event ID and the
// second is ignored.
void FieldClass2::ScriptEffect(const ScriptLine& line, Registry& registry) {
    const int set = line.B(1);
    const int number = line.B(2);
    const int first = line.B(3);
    const int second = line.B(4);
    const int observe = line.B(5);
    const bool fromPosition = line.B(6) != 0;
    const int source[2] = {line.W(7), line.W(9)};
    const bool toPosition = line.SB(11) != 0;
    const int target[2] = {line.W(12), line.W(14)};
    const int extra = line.SB(16);
    if (line.Short()) return;
    // Half of what the frame has beyond the logical size, cut toward zero: 41 extra gives 20. It
    // is added to positions, not to characters.
    const int shiftX = static_cast<int>((view.frame.width - kLogicalWidth) / 2.0f);
    const int shiftY = static_cast<int>((view.frame.height - kLogicalHeight) / 2.0f);
    const int flags = extra | (fromPosition ? effect_flag::kFirstInCells : effect_flag::kFirstFollows) |
                      (toPosition ? effect_flag::kSecondInCells : effect_flag::kSecondFollows);
    FieldCharaData* from = fromPosition ? nullptr : GetCharaOfEventID(source[0]);
    FieldCharaData* to = toPosition ? nullptr : GetCharaOfEventID(target[0]);
    // A character end whose event has no character drops the command, so the AddEffect calls below
    // that take a pointer get one that is not null.
    if ((!fromPosition && from == nullptr) || (!toPosition && to == nullptr)) return;
    const int x1 = source[0] + shiftX, y1 = source[1] + shiftY;
    const int x2 = target[0] + shiftX, y2 = target[1] + shiftY;
    EffectInfo* info = nullptr;
    if (!fromPosition && !toPosition) {
        info = AddEffect(set, number, flags, first, second, from, to, observe);
    } else if (!fromPosition) {
        info = AddEffect(set, number, flags, first, second, from, x2, y2, observe);
    } else if (!toPosition) {
        info = AddEffect(set, number, flags, first, second, x1, y1, to, observe);
    } else {
        info = AddEffect(set, number, flags, first, second, x1, y1, x2, y2, observe);
    }
    // The wait stores the effect's index in effects.infos, found by pointer subtraction, so
    // AddEffect has to return an element of that array. A null result leaves the event running.
    if (info != nullptr && (info->flags & effect_flag::kWaited) != 0) {
        WaitInMain(registry, kWaitEffect, static_cast<int>(info - effects.infos));
    }
}

void FieldClass2::ScriptEffectStop(const ScriptLine& line, Registry& /*registry*/) {
    const int observe = line.B(1);
    if (line.Short()) return;
    // An observe number that no effect carries is ignored.
    if (EffectInfo* info = GetEffectInfoOfObserveID(observe)) RemoveEffect(*info);
}

void FieldClass2::ScriptPalette(const ScriptLine& line, Registry& registry) {
    const int modeIndex = line.B(1);
    const int colour = ReadColour(line, 2);
    const int target = line.W(6);
    const int waitFrames = line.SB(8);
    const int kind = line.B(9);
    const int value = line.B(10);
    const bool waited = line.SB(11) != 0;
    // The mode byte cannot be negative, so the upper bound alone keeps the table lookup in range.
    if (line.Short() || modeIndex >= static_cast<int>(std::size(s_PalatteModes))) return;
    const int slot = SetPaletteChange(s_PalatteModes[modeIndex], colour, target, waitFrames, kind, value);
    // The event waits on the slot that took the change. Zero frames or a negative slot means there
    // is nothing to wait for.
    if (waitFrames != 0 && waited && slot >= 0) WaitInMain(registry, kWaitPalette, slot);
}

// Differs from ScriptPaletteSet just in the false passed to UpdatePaletteChange; both hand on kind
// and value unchanged.
void FieldClass2::ScriptPaletteStop(const ScriptLine& line, Registry& /*registry*/) {
    const int kind = line.B(1);
    const int value = line.B(2);
    if (line.Short()) return;
    UpdatePaletteChange(false, kind, value);
}

void FieldClass2::ScriptPaletteSet(const ScriptLine& line, Registry& /*registry*/) {
    const int kind = line.B(1);
    const int value = line.B(2);
    if (line.Short()) return;
    UpdatePaletteChange(true, kind, value);
}

void FieldClass2::ScriptFade(const ScriptLine& line, Registry& registry) {
    const int kind = line.B(1);
    const int wipe = line.B(2);
    const int colour = ReadColour(line, 3);
    const int frames = line.W(7);
    const bool waited = line.SB(9) != 0;
    if (line.Short()) return;
    SetFade(kind, wipe, colour, frames);
    if (waited) WaitInMain(registry, kWaitFade);
}

// A flash of no blinks raises no flash_end, so the event does not wait for one.
void FieldClass2::ScriptFlash(const ScriptLine& line, Registry& registry) {
    const int red = line.B(1);
    const int green = line.B(2);
    const int blue = line.B(3);
    const int blinks = line.B(4);
    if (line.Short()) return;
    // Packs red, green and blue from the top byte down with kOpaque in the lowest: 255, 128, 0
    // gives 0xFF8000FF. The shifts are unsigned because a red of 128 or more reaches the sign bit.
    screen.fade.flashColour =
        static_cast<int32_t>(static_cast<uint32_t>(red) << 24 | static_cast<uint32_t>(green) << 16 |
                             static_cast<uint32_t>(blue) << 8 | kOpaque);
    // Two counts per blink, so 3 blinks store 6.
    screen.fade.flashCounter = blinks * 2;
    if (blinks != 0) WaitInMain(registry, kWaitFlash);
}

void FieldClass2::ScriptShakeCommand(const ScriptLine& line, Registry& registry) {
    constexpr int kWaitOffset = 11;
    // Read for its effect on Short() alone: a line that ends before byte 11 is rejected before
    // ScriptShake is given it.
    line.SB(kWaitOffset);
    if (line.Short()) return;
    ScriptShake(line);
    // Looked at after ScriptShake has had the line; before that the field could still belong to an
    // earlier shake.
    if (screen.shake.waited != 0) WaitInMain(registry, kWaitShake);
}

void FieldClass2::ScriptMapScroll(const ScriptLine& line, Registry& /*registry*/) {
    const int layer = line.B(1);
    // The signed high byte is widened before the shift, so -1 with a low byte of 0 gives
    // 0xFFFFF000, which is -4096. Going through uint32_t avoids shifting a negative value.
    const int32_t speedX = static_cast<int32_t>(static_cast<uint32_t>(line.SB(2)) << kScrollSpeedHigh |
                                                static_cast<uint32_t>(line.B(3)) << kScrollSpeedLow);
    const int32_t speedY = static_cast<int32_t>(static_cast<uint32_t>(line.B(4)) << kScrollSpeedHigh |
                                                static_cast<uint32_t>(line.B(5)) << kScrollSpeedLow);
    if (line.Short() || view.scroll == nullptr || layer >= mapState.info.layerCount) return;
    view.scroll[layer].autoSpeedX = speedX;
    view.scroll[layer].autoSpeedY = speedY;
}

// The rectangle is clipped to the map (its corner may come from a variable of any size); a layer without the chosen
// grid is left alone.
void FieldClass2::ScriptMapWrite(const ScriptLine& line, Registry& /*registry*/) {
    const int width = line.B(1);
    const int height = line.B(2);
    int32_t operands[4];  // grid, x, y, value
    ReadIndirectWords(line, 4, operands);
    if (line.Short()) return;
    const int grid = operands[0];
    const FieldMapInfo& map = mapState.info;
    // kMapWriteGrids turns the script's grid number into a layer and a grid kind; numbers outside
    // the table are ignored.
    if (grid < 0 || grid >= static_cast<int>(std::size(kMapWriteGrids)) || map.layers == nullptr) return;
    const int layer = kMapWriteGrids[grid][0];
    if (layer >= map.layerCount) return;
    FieldLayer& target = map.layers[layer];
    const bool chips = kMapWriteGrids[grid][1] == static_cast<int>(MapGridKind::Chips);
    if (chips ? target.chips == nullptr : target.attributes == nullptr) return;
    // Clipping moves the corner but not the far edge: x = -2 with width 5 writes columns 0 to 2.
    const int x0 = std::max(operands[1], 0);
    const int y0 = std::max(operands[2], 0);
    // Added in 64 bits, since a corner near the int32_t limit plus a width would overflow. If the
    // rectangle lies outside the map, the end is not above the start and nothing is written.
    const int x1 = static_cast<int>(std::min<int64_t>(int64_t{operands[1]} + width, map.width));
    const int y1 = static_cast<int>(std::min<int64_t>(int64_t{operands[2]} + height, map.height));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int cell = y * map.width + x;
            if (chips) {
                target.chips[cell] = static_cast<int16_t>(operands[3]);
            } else {
                // Keeps the low byte alone, so a value of 300 is stored as 44; chips keep the low
                // 16 bits.
                target.attributes[cell] = static_cast<uint8_t>(operands[3]);
            }
        }
    }
}

// Bit k of the first word picks entry k of kMapFlagsBySelectBit. The new state is taken from the
// second word at the flag's own bit, not at bit k. Flags that are not picked keep their state.
void FieldClass2::ScriptMapFlagsChange(const ScriptLine& line, Registry& /*registry*/) {
    const int select = line.W(1);
    const int values = line.W(3);
    if (line.Short()) return;
    FieldMapInfo& map = mapState.info;
    for (int k = 0; k < static_cast<int>(std::size(kMapFlagsBySelectBit)); ++k) {
        if (!Bit(select, k)) continue;
        const int32_t flag = kMapFlagsBySelectBit[k];
        const bool on = (values & flag) != 0;
        // The flag word is updated for each picked flag; the switch then carries the state to the
        // fields that hold it separately.
        mapValues.mapFlags = on ? mapValues.mapFlags | flag : mapValues.mapFlags & ~flag;
        switch (flag) {
            case map_flag::kLayer0Follow: SetLayerFactors(map, 0, on ? kFollowFactor : 0); break;
            // Clearing the half flag returns layer 0 to the full factor 16, not to 0. Both layer 0
            // flags write the same two fields, so when both are picked the later entry in the
            // table decides.
            case map_flag::kLayer0Half: SetLayerFactors(map, 0, on ? kHalfFactor : kFollowFactor); break;
            case map_flag::kLayer1Follow: SetLayerFactors(map, 1, on ? kFollowFactor : 0); break;
            case map_flag::kScrollClamp: mapValues.scrollClamp = on ? 1 : 0; break;
            case map_flag::kTeleport: mapValues.teleportAllowed = on ? 1 : 0; break;
            case map_flag::kMiniMapShown: miniMap.hideThisFrame = on ? 1 : 0; break;  // the one-frame skip follows
            case map_flag::kSaveForbidden: mapValues.saveForbidden = on ? 1 : 0; break;
            default: break;  // the offset switch, the event-start block and 4 live in the word alone
        }
    }
}

void FieldClass2::ScriptViewModeChange(const ScriptLine& /*line*/, Registry& /*registry*/) {
    ChangeViewMode();
}

void FieldClass2::ScriptOblique(const ScriptLine& line, Registry& registry) {
    const int angle = line.B(1);
    const int frames = line.W(2);
    const bool waited = line.B(4) != 0;
    if (line.Short()) return;
    SetOblique(angle, frames);
    // Asked after SetOblique: if no change is running by then, the event goes on without waiting.
    if (waited && IsObliqueActive()) WaitInMain(registry, kWaitOblique);
}

void FieldClass2::ScriptMapZoom(const ScriptLine& line, Registry& registry) {
    const int zoom = line.SB(1);
    const int frames = line.W(2);
    const bool waited = line.B(4) != 0;
    if (line.Short()) return;
    // A byte of 0 gives (0 + 128) * 16 = 2048; -128 gives 0 and 127 gives 4080.
    SetMapZoom((zoom + kZoomBias) * kZoomUnit, frames);
    if (waited && IsMapZoomActive()) WaitInMain(registry, kWaitMapZoom);
}

// Kind, colour and strength; the other five values of the line are not used.
void FieldClass2::ScriptScreenFilter(const ScriptLine& line, Registry& /*registry*/) {
    constexpr int kLastByte = 21;
    const int kind = line.B(1);
    const int colour = line.L(2);
    float strength = line.F(6);
    // Touches a later byte so that Short() covers the unused values of the line too.
    line.B(kLastByte);
    if (line.Short()) return;
    if (!(strength >= 0.0f)) strength = 0.0f;  // also NaN
    view.filter.kind = kind;
    view.filter.colour = colour;
    // std::min would let a NaN through, so it relies on the test above having replaced it. A
    // strength of 3.5 becomes 2.
    view.filter.strength = std::min(strength, kFilterStrengthMax);
}

void FieldClass2::ScriptLayerMask(const ScriptLine& line, Registry& /*registry*/) {
    const bool on = line.SB(1) != 0;
    int32_t operands[4];  // first masked layer, centre x, centre y, radius
    ReadIndirectWords(line, 2, operands);
    if (line.Short()) return;
    // First layer, centre and radius are written even when the mask is being switched off.
    LayerMask& mask = view.filter.mask;
    mask.on = on ? 1 : 0;
    mask.firstLayer = operands[0];
    mask.centreX = operands[1];
    mask.centreY = operands[2];
    mask.radius = operands[3];
}

void FieldClass2::ScriptAdjustCamera(const ScriptLine& line, Registry& /*registry*/) {
    int32_t operands[4];  // x, y, z, frames
    ReadIndirectWords(line, 2, operands);
    // Roll is a plain word of the line, while the other four operands go through
    // ReadIndirectWords.
    const int roll = line.W(11);
    if (line.Short()) return;
    const fVector3 offset{static_cast<float>(operands[0]), static_cast<float>(operands[1]),
                          static_cast<float>(operands[2])};
    SetAdjCameraMove(offset, operands[3], static_cast<float>(roll));
}

// Per layer: bit 0 takes bits 1-3 as the drawn, second-drawn and depth-tested switches.
void FieldClass2::ScriptLayerSwitches(const ScriptLine& line, Registry& /*registry*/) {
    int bytes[kMaxLayers];
    // Reads one byte for each of the kMaxLayers layers, so the line must hold them all even if the
    // map has fewer.
    for (int layer = 0; layer < kMaxLayers; ++layer) bytes[layer] = line.B(1 + layer);
    if (line.Short()) return;
    FieldMapInfo& map = mapState.info;
    if (map.layers == nullptr) return;
    for (int layer = 0; layer < std::min(map.layerCount, kMaxLayers); ++layer) {
        // 0x0B (bits 0, 1 and 3) sets drawn and depthTested and clears shadowsDrawn; 0x0A lacks
        // bit 0 and leaves the layer as it was.
        if (!Bit(bytes[layer], 0)) continue;
        map.layers[layer].drawn = Bit(bytes[layer], 1) ? 1 : 0;
        map.layers[layer].shadowsDrawn = Bit(bytes[layer], 2) ? 1 : 0;
        map.layers[layer].depthTested = Bit(bytes[layer], 3) ? 1 : 0;
    }
}

// Stores a switch in pause.particles and starts nothing itself.
void FieldClass2::ScriptParticleBurst(const ScriptLine& line, Registry& /*registry*/) {
    const bool on = line.SB(1) != 0;
    if (line.Short()) return;
    pause.particles = on ? 1 : 0;
}

// Takes no operand and stores 1, so this command cannot clear the switch again.
void FieldClass2::ScriptPlainChips(const ScriptLine& /*line*/, Registry& /*registry*/) {
    mapValues.plainChips = 1;
}

// The four words are read unsigned, so each can reach 65535. They go to SetChipWaveEffect
// unchanged, and the event does not wait.
void FieldClass2::ScriptChipWave(const ScriptLine& line, Registry& /*registry*/) {
    const int kind = line.UW(1);
    const int start = line.UW(3);
    const int end = line.UW(5);
    const int frames = line.UW(7);
    if (line.Short()) return;
    SetChipWaveEffect(kind, start, end, frames);
}
