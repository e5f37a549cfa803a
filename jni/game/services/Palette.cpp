/*
 * Blends texture colours over time and applies immediate ones, with one work entry per slot as the
 * shared state. SetPaletteChange arms a run that PaletteSync advances from startParam to
 * targetParam; SetPaletteEvent and SetPaletteEventAll arm an event that PaletteExec advances from
 * nowParam to targetParam. Both mechanisms use the same count, time, reverse and targetParam, so
 * arming one overwrites the progress of the other. Loading or disposing an image resets the entry,
 * so colours have to be set after the load.
 */
#include <algorithm>

#include "game/GameClass.h"
#include "game/services/PaletteCtrlClass.h"
#include "qelFramework/graphics/Texture.h"
#include "qelFramework/memory/MemoryList.h"

// Image slots and their colouring. A slot's colour work entry drives its texture's three colour parameters (mode,
// colour, second colour); nothing here touches pixels except the palette-entry operations.

namespace {

constexpr color4f kWhite = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr color4f kPlainEnv = {0.0f, 0.0f, 0.0f, 1.0f};

// Guards the indexing of work, which has kTextureSlots entries; callers turn a bad slot into a
// no-op or a neutral result.
bool IsSlot(int slot) {
    return slot >= 0 && slot < kTextureSlots;
}

// The slot's texture when it holds a created GL texture.
QelTexture* CreatedTexture(int slot) {
    QelTexture* texture = GetTexture(slot);
    return texture != nullptr && texture->HasName() ? texture : nullptr;
}

void Apply(QelTexture& texture, int32_t mode, const color4f& color, const color4f& envColor) {
    texture.envMode = static_cast<QelTexture::TEXTURE_ENV_MODE>(mode);
    texture.color = color;
    texture.color2 = envColor;
}

color4f FromWord(int word) {
    color4f c;
    c.FromRGBA(static_cast<ColorWord>(word));
    return c;
}

// r, g and b scaled by level / 255; alpha kept.
color4f Leveled(int word, int level) {
    color4f c = FromWord(word);
    // Level 255 keeps the channels and 0 gives black; 51 scales a channel of 1.0 to 0.2. The level
    // is not clamped here.
    const float f = static_cast<float>(level) / 255.0f;
    c.r *= f;
    c.g *= f;
    c.b *= f;
    return c;
}

float Mix(float from, float to, float t) {
    return from + (to - from) * t;
}

color4f Mix(const color4f& from, const color4f& to, float t) {
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

bool Has(const PaletteCtrlClass::PalChgWork& w, PalChgFlag flag) {
    return (w.flags & static_cast<int32_t>(flag)) != 0;
}

}  // namespace

void PaletteCtrlClass::TexColorParam::Init() {
    envMode = kEnvModulate;
    color = kWhite;
    envColor = kPlainEnv;
}

void PaletteCtrlClass::TexColorParam::Copy(const TexColorParam& other) {
    envMode = other.envMode;
    color = other.color;
    envColor = other.envColor;
}

// The game object is zero-filled and entries are reset slot by slot as images come and go.
void PaletteCtrlClass::Init() {}

// ---- image slots --------------------------------------------------------------------------------------------------

void PaletteCtrlClass::ReadResourceImageForPNG(const char* name, int slot) {
    // The old texture is released before the new one is loaded into the same slot.
    DisposeImage(slot);
    {
        // The inner block limits the texture memory list to the load itself.
        const ScopedMemoryList list(kMemoryTextures);
        QelTexture* texture = GetTexture(slot);
        if (texture != nullptr && name != nullptr) texture->LoadTextureFromPNGFile(name, GetFileManager());
    }
    InitPalChgWork(slot);
}

void PaletteCtrlClass::ReadResourceImageForICP(const char* name, int slot, bool keepPalette) {
    DisposeImage(slot);
    {
        const ScopedMemoryList list(kMemoryTextures);
        QelTexture* texture = GetTexture(slot);
        if (texture != nullptr && name != nullptr) {
            texture->LoadTextureFromICPFile(name, GetFileManager(), keepPalette);
        }
    }
    InitPalChgWork(slot);
}

void PaletteCtrlClass::DisposeImage(int slot) {
    if (QelTexture* texture = CreatedTexture(slot)) texture->Release();
    InitPalChgWork(slot);
}

// Stops a timed change and an event alike and puts the three parameter sets back to modulate with
// white, so the next change starts from white. The texture keeps the colours it was last given.
void PaletteCtrlClass::InitPalChgWork(int slot) {
    if (!IsSlot(slot)) return;
    PalChgWork& w = work[slot];
    w.flags = w.event = w.count = w.time = w.legs = w.reverse = w.delay = 0;
    w.startParam.Init();
    w.nowParam.Init();
    w.targetParam.Init();
}

// Hands out a pointer into the entry itself, so writes through it change later steps. An invalid
// slot or an unknown kind gives null.
PaletteCtrlClass::TexColorParam* PaletteCtrlClass::GetPaletteWork(int kind, int slot) {
    if (!IsSlot(slot)) return nullptr;
    switch (static_cast<PaletteSet>(kind)) {
        case PaletteSet::Now: return &work[slot].nowParam;
        case PaletteSet::Target: return &work[slot].targetParam;
        case PaletteSet::Start: return &work[slot].startParam;
    }
    return nullptr;
}

// ---- timed colour changes -----------------------------------------------------------------------------------------

void PaletteCtrlClass::SetPaletteChange(int slot, int type, int color, int time, int legs, bool forward) {
    if (!IsSlot(slot)) return;
    PalChgWork& w = work[slot];
    // A change that interrupts a running one starts from the colour reached so far, which avoids a
    // jump. This has to come before the mix below, which reads startParam. If nothing is running,
    // startParam stays as the last change left it.
    if (Has(w, PalChgFlag::Running)) w.startParam.Copy(w.nowParam);
    // The colour's alpha is its strength against the start colour.
    color4f c = FromWord(color);
    const color4f& start = w.startParam.color;
    // With a start channel of 1.0, a requested channel of 0.2 and an alpha of 0.5, the target
    // channel becomes 0.6. Alpha 0 leaves the start colour; the target's own alpha is set to 1.
    c = {Mix(start.r, c.r, c.a), Mix(start.g, c.g, c.a), Mix(start.b, c.b, c.a), 1.0f};
    TexColorParam& target = w.targetParam;
    switch (type) {
        case static_cast<int>(PaletteChangeType::Plain):
            target.Init();
            // A return to plain colours ignores the caller's direction, since a backward first leg
            // would begin at the target and move away from it.
            forward = true;
            break;
        case 0:
        case 1:
        case 2:
        case 3: target = {kEnvModulate, c, kPlainEnv}; break;
        case static_cast<int>(PaletteChangeType::Blend): target = {kEnvBlend, c, kPlainEnv}; break;
        case static_cast<int>(PaletteChangeType::BlendBoth): target = {kEnvBlend, c, c}; break;
        default: break;  // 5, 6 and unknown types keep the target and only restart the timing
    }
    // Clears Paused along with Running, so a new change never begins paused. The event and delay
    // fields are left alone.
    w.flags = w.count = w.time = w.legs = w.reverse = 0;
    if (time > 0) {
        w.flags = static_cast<int32_t>(PalChgFlag::Running);
        w.time = time;
        w.legs = legs;
        // A backward change begins at the target colour and moves towards the start colour.
        w.reverse = forward ? 0 : 1;
        return;
    }
    // With no duration the target is applied at once, and now and start follow it so that the next
    // change begins from what is displayed. Without a created texture only the target is
    // remembered.
    if (QelTexture* texture = CreatedTexture(slot)) {
        Apply(*texture, target.envMode, target.color, target.envColor);
        w.nowParam.Copy(target);
        w.startParam.Copy(target);
    }
}

void PaletteCtrlClass::PausePaletteChange(int slot) {
    if (IsSlot(slot)) work[slot].flags |= static_cast<int32_t>(PalChgFlag::Paused);
}

void PaletteCtrlClass::RestartPaletteChange(int slot) {
    if (IsSlot(slot)) work[slot].flags &= ~static_cast<int32_t>(PalChgFlag::Paused);
}

// Does not finish the change itself but arranges for the next PaletteSync to do so: with time 20,
// count becomes 19 and the next step reaches 20 on the last leg. Paused has to be cleared because
// PaletteSync skips paused slots. A leg running backwards ends on the start colour.
void PaletteCtrlClass::ResetPaletteChange(int slot) {
    if (!IsSlot(slot)) return;
    PalChgWork& w = work[slot];
    if (!Has(w, PalChgFlag::Running)) return;
    w.flags &= ~static_cast<int32_t>(PalChgFlag::Paused);
    w.legs = 1;
    w.count = w.time - 1;
}

// A paused change reports false here although it is still Running, and PaletteSync relies on that
// to hold its count.
bool PaletteCtrlClass::IsPaletteChange(int slot) const {
    if (!IsSlot(slot)) return false;
    const PalChgWork& w = work[slot];
    return Has(w, PalChgFlag::Running) && !Has(w, PalChgFlag::Paused);
}

void PaletteCtrlClass::PaletteSync() {
    for (int slot = 0; slot < kTextureSlots; ++slot) {
        PalChgWork& w = work[slot];
        if (!IsPaletteChange(slot)) continue;
        QelTexture* texture = CreatedTexture(slot);
        // Without a created texture the change does not advance. The time check also protects the
        // division below.
        if (texture == nullptr || w.time <= 0) continue;
        w.count += 1;
        // With time 4, a forward leg gives fractions 0.25, 0.5, 0.75 and 1; a backward leg gives
        // 0.75, 0.5, 0.25 and 0.
        const int t = w.reverse == 1 ? w.time - w.count : w.count;
        const float f = static_cast<float>(t) / static_cast<float>(w.time);
        w.nowParam.envMode = w.targetParam.envMode;
        w.nowParam.color = Mix(w.startParam.color, w.targetParam.color, f);
        w.nowParam.envColor = Mix(w.startParam.envColor, w.targetParam.envColor, f);
        Apply(*texture, w.targetParam.envMode, w.nowParam.color, w.nowParam.envColor);
        if (w.count < w.time) continue;
        // Reaching the end with one leg left finishes the change. With legs 2, the first end flips
        // the direction and leaves 1, so the second leg runs back and stops at the start colour.
        if (w.legs == 1) {
            w.flags &= ~static_cast<int32_t>(PalChgFlag::Running);
            if (w.reverse == 0) {
                // Writes the exact target instead of the rounded mix and makes it the start of the
                // next change. After a backward leg startParam already holds the final colour, so
                // nothing is copied.
                Apply(*texture, w.targetParam.envMode, w.targetParam.color, w.targetParam.envColor);
                w.nowParam.Copy(w.targetParam);
                w.startParam.Copy(w.targetParam);
            }
        } else {
            w.count = 0;
            w.reverse ^= 1;
            // Zero stays zero, which keeps an endless change from ever reaching the final leg.
            if (w.legs != 0) w.legs -= 1;
        }
    }
}

// Counts one leg more than remain: callers have always waited on this figure.
int PaletteCtrlClass::GetPaletteTime(int slot) const {
    if (!IsSlot(slot)) return 0;
    const PalChgWork& w = work[slot];
    if (!Has(w, PalChgFlag::Running) || w.legs == 0) return 0;
    // With time 30, legs 1 and count 10 this returns 50, while 20 steps remain. Endless changes
    // return 0 above, so 0 does not prove that nothing is running.
    return w.time * w.legs + (w.time - w.count);
}

// Pushes the target colours straight to the texture and leaves the entry as it is, so a running
// change replaces them at its next step.
void PaletteCtrlClass::SyncTextureColor(int slot) {
    if (!IsSlot(slot)) return;
    if (QelTexture* texture = CreatedTexture(slot)) {
        const TexColorParam& target = work[slot].targetParam;
        Apply(*texture, target.envMode, target.color, target.envColor);
    }
}

void PaletteCtrlClass::ChangeOriginalPalette(int /*slot*/) {}

// ---- colour events ------------------------------------------------------------------------------------------------

void PaletteCtrlClass::SetPaletteEvent(int slot, int event, int color, int level, int time, bool reverse, int delay) {
    if (!IsSlot(slot)) return;
    PalChgWork& w = work[slot];
    const color4f c = FromWord(color);
    const float f = static_cast<float>(level) / 255.0f;
    // Maps a channel into the upper half of the range: at level 255, 0 becomes 0.5 and 1 stays 1,
    // while level 0 gives 0.5 for any channel. The second colour below does not depend on the
    // level.
    const auto lifted = [f](float channel) { return std::min(1.0f, (f * channel + 1.0f) / 2.0f); };
    w.targetParam.envMode = kEnvBlend;
    w.targetParam.color = {lifted(c.r), lifted(c.g), lifted(c.b), c.a};
    w.targetParam.envColor = {0.4f * c.r, 0.4f * c.g, 0.4f * c.b, 1.0f};
    w.event = event;
    w.time = time;
    w.reverse = reverse ? 1 : 0;
    w.delay = delay;
    w.count = 0;
}

void PaletteCtrlClass::SetPaletteEventAll(int slot, int event, int color, int level, int envColor, int envLevel,
                                          int time, bool reverse, int delay) {
    if (!IsSlot(slot)) return;
    PalChgWork& w = work[slot];
    w.targetParam.envMode = kEnvBlend;
    w.targetParam.color = Leveled(color, level);
    w.targetParam.envColor = Leveled(envColor, envLevel);
    w.event = event;
    w.count = 0;
    w.time = time;
    w.reverse = reverse ? 1 : 0;
    w.delay = delay;
}

// Leaves nowParam, targetParam and the texture untouched, so the last colours applied stay visible
// until something else sets them.
void PaletteCtrlClass::ResetPaletteEvent(int slot) {
    if (!IsSlot(slot)) return;
    PalChgWork& w = work[slot];
    w.event = w.count = w.time = w.reverse = w.delay = 0;
}

bool PaletteCtrlClass::IsPaletteEventExec(int slot) const {
    return IsSlot(slot) && work[slot].event != 0;
}

void PaletteCtrlClass::PaletteExec() {
    for (int slot = 0; slot < kTextureSlots; ++slot) {
        PalChgWork& w = work[slot];
        if (w.event == 0) continue;
        // During the delay neither the colour nor the count moves, so a delay of 3 skips three
        // calls.
        if (w.delay > 0) {
            w.delay -= 1;
            continue;
        }
        int level = 255;
        if (w.time > 0) {
            // Widened to 64 bits so that the product cannot overflow. With time 10 and count 5 the
            // level is 127, or 128 in reverse.
            level = static_cast<int>(int64_t{w.count} * 255 / w.time);
            if (w.reverse == 1) level = 255 - level;
        }
        const bool colouring =
            w.event == static_cast<int>(PaletteEvent::OneShot) || w.event == static_cast<int>(PaletteEvent::PingPong);
        // Unlike PaletteSync, a missing texture or another event type only skips the colouring;
        // the count below still runs and the event still ends.
        if (QelTexture* texture = colouring ? CreatedTexture(slot) : nullptr) {
            const float f = static_cast<float>(level) / 255.0f;
            Apply(*texture, kEnvBlend, Mix(w.nowParam.color, w.targetParam.color, f),
                  Mix(w.nowParam.envColor, w.targetParam.envColor, f));
        }
        // An event without a duration stays at level 255 and goes on being applied until it is
        // reset or replaced.
        if (w.time <= 0) continue;
        w.count += 1;
        // The count runs from 0 to time inclusive, so a pass takes time + 1 calls and shows both
        // end levels. A ping-pong event shows the level at its turn twice, once per direction.
        if (w.count <= w.time) continue;
        if (w.event == static_cast<int>(PaletteEvent::PingPong)) {
            w.count = 0;
            w.reverse ^= 1;
        } else {
            ResetPaletteEvent(slot);
        }
    }
}

// ---- immediate colours --------------------------------------------------------------------------------------------

void PaletteCtrlClass::CreatePaletteFade(int slot, int /*kind*/, int color, int level) {
    QelTexture* texture = CreatedTexture(slot);
    if (texture == nullptr) return;
    color4f c = FromWord(color);
    const float weakness = 1.0f - static_cast<float>(level) / 255.0f;
    // Moves the channels, alpha included, towards 1 as the level drops: at level 51 a channel of
    // 0.2 becomes 0.84, and level 0 gives white. The work entry is not updated, so a running
    // change or event overwrites the result.
    for (float* channel : {&c.r, &c.g, &c.b, &c.a}) *channel += (1.0f - *channel) * weakness;
    texture->envMode = QelTexture::kEnvBlend;
    texture->color = c;
}

void PaletteCtrlClass::CreatePaletteEnvColor(int slot, int kind, int color, int level) {
    CreatePaletteFade(slot, kind, color, level);
}

void PaletteCtrlClass::SetPaletteColor(int slot, int kind, int color, int level, int envColor, int envLevel) {
    QelTexture* texture = CreatedTexture(slot);
    TexColorParam* set = GetPaletteWork(kind, slot);
    // Both are checked before anything is written, so a slot without a created texture keeps its
    // entry unchanged.
    if (texture == nullptr || set == nullptr) return;
    set->color = Leveled(color, level);
    set->envColor = Leveled(envColor, envLevel);
    // The mode goes into targetParam whichever set was chosen, because PaletteSync and
    // SyncTextureColor take the mode from there.
    work[slot].targetParam.envMode = kEnvBlend;
    Apply(*texture, kEnvBlend, set->color, set->envColor);
}

void PaletteCtrlClass::SetOriginalPalette(int slot) {
    QelTexture* texture = CreatedTexture(slot);
    if (texture == nullptr) return;
    Apply(*texture, kEnvModulate, kWhite, kPlainEnv);
    // Cancels any change or event too; otherwise its next step would colour the texture again.
    InitPalChgWork(slot);
}

void PaletteCtrlClass::CreatePaletteMono() {}
void PaletteCtrlClass::SetPaletteRotate() {}
void PaletteCtrlClass::CreatePaletteChange() {}
void PaletteCtrlClass::FlushPalette() {}

// ---- palette entries ----------------------------------------------------------------------------------------------

void PaletteCtrlClass::ResetTexturePalette(int slot) {
    if (QelTexture* texture = CreatedTexture(slot)) {
        texture->ResetPaletteChange();
        texture->FlushPalette();
    }
}

void PaletteCtrlClass::SetTexturePalette(int slot, int color, int first, int end) {
    if (QelTexture* texture = CreatedTexture(slot)) {
        texture->SetPaletteChange(static_cast<ColorWord>(color), first, end);
        texture->FlushPalette();
    }
}

void PaletteCtrlClass::SetTexturePaletteForDst(int slot, int color, int first, int end) {
    if (QelTexture* texture = CreatedTexture(slot)) {
        texture->SetPaletteChangeForDst(static_cast<ColorWord>(color), first, end);
        texture->FlushPalette();
    }
}

void PaletteCtrlClass::SetTexturePaletteMono(int slot, int color, int first, int end) {
    if (QelTexture* texture = CreatedTexture(slot)) {
        texture->SetPaletteChangeMono(static_cast<ColorWord>(color), first, end);
        texture->FlushPalette();
    }
}
