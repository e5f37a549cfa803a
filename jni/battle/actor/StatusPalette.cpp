// Status colours on an actor's palettes and the status mark over an idle actor. Colours are 0xRRGGBBAA. Game
// thread.

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

using namespace btl;

namespace {

// Colours an actor's image slots from its statuses and picks the mark shown while it idles.
// SetChrStatusDisp ties the parts together: it calls SetStatusPal while paletteApplied is 0, then
// works out the mark afresh on each call. SetStatusPal sets paletteApplied and ResetStatusPal
// clears it, so a status that changes in between alters the mark at once, but the colours only
// when SetStatusPal runs again. Within one pass the tint or fade comes first, then either the
// petrified or stopped look or a pulse.
constexpr uint32_t kGreen = 0x00FF00FF;
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kMagenta = 0xFF00FFFF;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr int kNoRedTintClass = 8;

// The image slots whose palettes carry an actor's colours: a member's sprite, an enemy's two looks.
int ActorPalettes(const BTLACT& actor, int (&slots)[2]) {
    if (actor.IsParty()) {
        // A slot of 1 gives image 9 for a member, but images 6 and 7 for an enemy. Only slots[0]
        // is written here, so callers must loop up to the returned count and leave slots[1] alone.
        slots[0] = 8 + actor.slot;
        return 1;
    }
    slots[0] = 4 + 2 * actor.slot;
    slots[1] = 5 + 2 * actor.slot;
    return 2;
}

// The tint of an animated actor; 0 none.
uint32_t AnimatedTint(const BTLACT& actor) {
    if (actor.Has(Status::Thrall)) return kGreen;
    // The order of the tests is the priority. Berserk together with AutoAttack fails here, so
    // Poison or Aging can still win before the last test looks at AutoAttack.
    if (actor.Has(Status::Berserk) && !actor.Has(Status::AutoAttack)) return kRed;
    if (actor.Has(Status::Poison)) return kMagenta;
    if (actor.Has(Status::Aging)) return kWhite;
    // AutoAttack on an actor without a member record gives no tint.
    if (actor.Has(Status::AutoAttack) && actor.member != nullptr && actor.member->job != kNoRedTintClass) return kRed;
    return 0;
}

// The fade of a still enemy, by the statuses it does not have for good; 0 none.
uint32_t StillTint(const BTLACT& actor) {
    const Statuses passing = actor.status.Without(Statuses::FromWord(static_cast<uint32_t>(actor.autoStatus)));
    if (actor.status.Without(Status::Float | Status::FormB | Status::FormA).None()) return 0;
    struct Tint {
        Status bit;
        uint32_t colour;
    };
    // The first match wins, so the order matters: an enemy both paralysed and poisoned fades to
    // 0x804000FF. If its paralysis is in autoStatus, that entry is passed over and the poison
    // colour is used.
    static constexpr Tint kTints[] = {{Status::Paralysed, 0x804000FF}, {Status::Dormant, 0x008080FF},
                                      {Status::Berserk, 0xFF0000FF},   {Status::Muted, 0x808000FF},
                                      {Status::Blind, 0x000000FF},     {Status::Poison, 0x008000FF}};
    for (const Tint& tint : kTints)
        if (passing.Has(tint.bit)) return tint.colour;
    return 0;
}

// The mark over an idle actor: the first set of paralysed, dormant, muted, blind, confused; -1 none.
int StatusMarkFor(const BTLACT& actor) {
    if (actor.Has(Status::Defeated | Status::DeathSentence)) return -1;
    // The mark numbers don't follow the priority, so sorting these tests by number would change
    // the result: paralysed and blind together must give 4. Since 0 is a real mark, callers have
    // to test for >= 0.
    if (actor.Has(Status::Paralysed)) return 4;
    if (actor.Has(Status::Dormant)) return 2;
    if (actor.Has(Status::Muted)) return 1;
    if (actor.Has(Status::Blind)) return 0;
    if (actor.Has(Status::Confused)) return 3;
    return -1;
}

}  // namespace

void BattleClass::SetStatusPal(BTLACT& actor) {
    PaletteCtrlClass& palette = Game().palette;
    int slots[2];
    const int count = ActorPalettes(actor, slots);
    const bool frozen = actor.Has(Status::Petrified | Status::Stop);
    for (int i = 0; i < count; ++i) {
        const int p = slots[i];
        palette.ResetPaletteEvent(p);
        palette.SetOriginalPalette(p);
        // The untinted branch below skips its reset for a frozen actor, so the old texture palette
        // has to go here, before the petrified or stopped look is laid on.
        if (frozen) palette.ResetTexturePalette(p);
        if (actor.IsParty() || actor.isAnimated) {
            // A tint that no status calls for any more goes, so a cured actor shows its own colours again.
            if (const uint32_t tint = AnimatedTint(actor))
                palette.SetTexturePalette(p, static_cast<int>((tint & 0xFFFFFF00u) | 0x80u), 3, 16);
            else if (!frozen)
                palette.ResetTexturePalette(p);
        } else if (const uint32_t tint = StillTint(actor)) {
            palette.CreatePaletteFade(p, 0, static_cast<int>(tint), 64);
        }
        // Petrified wins over Stop, and either one rules out a pulse, even with Haste or Reflect
        // set.
        if (actor.Has(Status::Petrified)) {
            palette.SetTexturePaletteMono(p, static_cast<int>(0x80808040u), 3, 256);
        } else if (actor.Has(Status::Stop)) {
            palette.SetTexturePaletteForDst(p, -192, 3, 256);
        } else {
            // Reflect, Sap and a member's Regen pulse at 96, the rest at 160. Regen on an enemy
            // falls through, so an enemy with Regen and Haste pulses for Haste at 160.
            uint32_t pulse = 0;
            int speed = 96;
            if (actor.Has(Status::Reflect))
                pulse = 0x00FF00FF;
            else if (actor.Has(Status::Sap))
                pulse = 0x008000FF;
            else if (actor.Has(Status::Regen) && actor.IsParty())
                pulse = 0xFF0000FF;
            else {
                speed = 160;
                if (actor.Has(Status::Haste))
                    pulse = 0xFF0000FF;
                else if (actor.Has(Status::Slow))
                    pulse = kWhite;
                else if (actor.Has(Status::PhysicalWard))
                    pulse = 0x00FF80FF;
                else if (actor.Has(Status::MagicWard))
                    pulse = 0xFFFF00FF;
            }
            if (pulse != 0) palette.SetPaletteEvent(p, 2, static_cast<int>(pulse), speed, 6, false, 0);
        }
    }
    palette.FlushPalette();
    actor.statusDisplay.paletteApplied = 1;
}

void BattleClass::ResetStatusPal(BTLACT& actor) {
    PaletteCtrlClass& palette = Game().palette;
    int slots[2];
    const int count = ActorPalettes(actor, slots);
    for (int i = 0; i < count; ++i) {
        palette.ResetPaletteEvent(slots[i]);
        palette.SetOriginalPalette(slots[i]);
        palette.ResetTexturePalette(slots[i]);
    }
    palette.FlushPalette();
    actor.statusDisplay.paletteApplied = 0;
}

void BattleClass::SetChrStatusDisp(BTLACT& actor) {
    StatusDisplay& display = actor.statusDisplay;
    if (!display.paletteApplied) SetStatusPal(actor);
    const int mark = actor.IsParty() || actor.isAnimated ? StatusMarkFor(actor) : -1;
    display.mark = mark;
    // A hidden display keeps its mark number and is merely switched off.
    display.on = mark >= 0 && !display.hidden ? 1 : 0;
    display.floatShown = 1;
}

void BattleClass::SetChrStatusNoDisp(BTLACT& actor) {
    // The mark and paletteApplied stay as they are, so the status colours remain on the actor.
    actor.statusDisplay.on = 0;
    FreeChrWaitMotion(actor);
    actor.statusDisplay.floatShown = 0;
}

void BattleClass::ClsWaitEffect(BTLACT& actor) {
    FreeChrWaitMotion(actor);
    actor.waitEffectSet = 0;
    actor.waitEffectNo = 0;
    actor.waitEffectParam = 0;
}
