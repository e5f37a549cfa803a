// Encounters: the map's areas and the weighted pick of an encounter, the meter that walking fills and the ratio curve
// drawn from it, the battle background under the player, the encounter command, and the battle pause that plays the
// entry effect, hands over to the battle and reloads the map when it is over.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/math/QelMath.h"

namespace {

// An encounter passes from walking to battle through the shared encounter and encountEffect
// members. AddEncountMeter turns distance into a meter, CalcNowEncountRatio turns the meter into a
// chance, and CalcEncountID draws from the areas under the player by weight. ScriptEncount writes
// a scripted battle straight into the battle's record and resets the meter. SetEncountEffect must
// choose the entry effect before ModeBattlePause starts, as the pause reads its duration and
// flags. The pause then steps through its modes, while DrawModeBattlePause draws the picture that
// belongs to the current one.
constexpr int kVehicleCountsAsWalking = 4;   // the one ride kind that meets encounters as if on foot
constexpr int kNoRideEncounterScenario = 1;  // on this scenario's map 1 that vehicle meets none
constexpr int kSpecialMap = 1;
constexpr int kRatioScale = 256;  // k = 256 / ratio cells; the ratio now is capped here
constexpr int kCellsBeforeEncounters = 5;
constexpr float kRaiseFloor = 160.0f;   // pixels the raising ability adds, and the lowering one takes
constexpr int kPaletteOfCategory = 15;  // a chip palette that defers to the map's per-category one
constexpr int kEntryEffectSet = kEncountBattleEffectSet;
constexpr int kEncountSoundTrack2 = kEncountSound;
constexpr uint16_t kPlayerVisibility = chara_flag::kVisible | chara_flag::kPresent;
constexpr int kFlashAlpha = 128;

bool AreaMatches(const EncountArea& area, int category, int x, int y) {
    if (area.category != category) return false;
    // An area without width or height covers the whole map for its category. Otherwise the far
    // edge is excluded: x 10 with width 5 takes cells 10 to 14.
    if (area.width == 0 || area.height == 0) return true;
    return x >= area.x && x - area.x < area.width && y >= area.y && y - area.y < area.height;
}

// A float of pixels as whole cells, kept inside int.
int WholeCells(float pixels) {
    // The clamp comes before the cast because a float beyond the int range has no defined
    // conversion. The cast cuts towards zero, so half a cell back counts as 0.
    return static_cast<int>(std::clamp(pixels / kCellPixels, -1.0e9f, 1.0e9f));
}

}  // namespace

// Sums the weights of the groups whose area matches, so overlapping areas add up. The sum is
// 64-bit and clamped at the end, and the pair count is held to the array's size in case the data
// claims more.
int FieldClass2::CalcEncountRateMax(int category, int x, int y) const {
    GameClass& game = Game();
    int64_t total = 0;
    for (int i = 0; i < encounter.areaCount && encounter.areas != nullptr; ++i) {
        const EncountArea& area = encounter.areas[i];
        if (!AreaMatches(area, category, x, y)) continue;
        const ENCOUNT_GROUP_DATA* group = game.GetEncountGroupData(area.group);
        if (group == nullptr) continue;
        const int count = std::clamp(group->count, 0, kEncounterPairs);
        for (int e = 0; e < count; ++e) total += group->pairs[e].weight;
    }
    return static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
}

int FieldClass2::CalcEncountRateMax() const {
    const FieldCharaData* chara = player.player;
    if (chara == nullptr) return 0;
    return CalcEncountRateMax(GetPlayerPointChipCategory(), chara->cellX, chara->cellY);
}

int FieldClass2::CalcEncountID(int category, int x, int y) const {
    GameClass& game = Game();
    // A total above 0 also proves that encounter.areas is not null, which is why the loop below
    // does not test it again.
    const int total = CalcEncountRateMax(category, x, y);
    if (total <= 0) return -1;
    // d runs over 0 .. total; the first entry also takes d = 0.
    const int64_t range = std::min<int64_t>(static_cast<int64_t>(total) * 100 + 100, INT_MAX);
    int64_t d = game.Rand(static_cast<int>(range)) / 100;
    // Must visit areas and pairs in the same way as CalcEncountRateMax, or the draw would not fit
    // the total. With weights 10, 20 and 30 and d = 25, the first pair fails and leaves 15, and
    // the second takes it.
    for (int i = 0; i < encounter.areaCount; ++i) {
        const EncountArea& area = encounter.areas[i];
        if (!AreaMatches(area, category, x, y)) continue;
        const ENCOUNT_GROUP_DATA* group = game.GetEncountGroupData(area.group);
        if (group == nullptr) continue;
        const int count = std::clamp(group->count, 0, kEncounterPairs);
        for (int e = 0; e < count; ++e) {
            if (group->pairs[e].weight >= d) return group->pairs[e].monster;
            d -= group->pairs[e].weight;
        }
    }
    return -1;
}

int FieldClass2::CalcEncountID() const {
    const FieldCharaData* chara = player.player;
    // Without a player the result is 0, whereas the overload returns -1 when nothing can be met
    // here.
    if (chara == nullptr) return 0;
    return CalcEncountID(GetPlayerPointChipCategory(), chara->cellX, chara->cellY);
}

const FieldChipAttributeInfo* FieldClass2::GetPlayerChipAttribute() const {
    const FieldCharaData* chara = player.player;
    if (chara == nullptr) return nullptr;
    return GetChipAttributeInfoOfPosition(chara->layer, chara->cellX, chara->cellY);
}

int FieldClass2::GetPlayerPointChipCategory() const {
    const FieldChipAttributeInfo* info = GetPlayerChipAttribute();
    return info != nullptr ? info->category : 0;
}

int FieldClass2::GetBattleBgID(int category) const {
    return category >= 0 && category < kChipCategories ? encounter.backgrounds[category] : 0;
}

int FieldClass2::GetBattleBgPaletteID(int category) const {
    return category >= 0 && category < kChipCategories ? encounter.palettes[category] : 0;
}

// Picks the background in order of precedence: the vehicle that counts as walking takes the map's
// entry for the last category, then comes the chip's own background, then the map's entry for the
// chip's category.
int FieldClass2::GetBattleBgID() const {
    if (player.rideKind == kVehicleCountsAsWalking) return GetBattleBgID(kChipCategories - 1);
    const FieldChipAttributeInfo* info = GetPlayerChipAttribute();
    if (info == nullptr) return GetBattleBgID(0);
    // The chip's own background needs a nonzero number and a palette other than the deferring one;
    // failing either, the map's choice for the category is used.
    if (info->battlePalette != kPaletteOfCategory && info->battleBackground != 0) return info->battleBackground;
    return GetBattleBgID(info->category);
}

int FieldClass2::GetBattleBgPaletteID() const {
    const FieldChipAttributeInfo* info = GetPlayerChipAttribute();
    if (info == nullptr) return GetBattleBgPaletteID(0);
    // The palette value alone decides here. A chip with palette 3 and background 0 takes its
    // background from the map's category and still keeps palette 3.
    if (info->battlePalette != kPaletteOfCategory) return info->battlePalette;
    return GetBattleBgPaletteID(info->category);
}

int FieldClass2::GetAbilityValue(int value) const {
    if (value < 0 || value >= kMemberValueCount) return 0;
    GameClass& game = Game();
    int best = 0;
    bool any = false;
    for (int position = 0; position < kPartySize; ++position) {
        const MEMBER_STATUS* member = game.GetMember(game.GetPartyMemberID(position));
        if (member == nullptr) continue;
        // The first member found sets the value outright instead of being compared with 0, so a
        // party holding -5 and -3 gives -3. An empty party gives 0.
        best = any ? std::max(best, member->memberValues[value]) : member->memberValues[value];
        any = true;
    }
    return best;
}

bool FieldClass2::AbilityFlagEnable(int bits) const {
    GameClass& game = Game();
    for (int position = 0; position < kPartySize; ++position) {
        // One member holding one of the asked bits is enough.
        const MEMBER_STATUS* member = game.GetMember(game.GetPartyMemberID(position));
        if (member != nullptr && (member->abilityFlags & bits) != 0) return true;
    }
    return false;
}

// Turns the meter into the current chance without changing the meter; the abilities act on a local
// copy. With ratio 8, k is 32 and h is 16: s = 0 gives 2.4, the climb reaches 8 at s = 16, stays
// there up to s = 32, and s = 33 jumps to 16 + 2 = 18. Before the first free cells are walked s is
// negative, and with a high ratio the result can be below 0.
float FieldClass2::CalcNowEncountRatio() const {
    const int ratio = encounter.ratio;
    if (ratio <= 0 || encounter.areaCount <= 0) return 0.0f;
    if (player.rideKind != kOnFoot && player.rideKind != kVehicleCountsAsWalking) return 0.0f;
    const GameClass& game = Game();
    if (player.rideKind == kVehicleCountsAsWalking && game.state.scenario == kNoRideEncounterScenario &&
        currentMapId == kSpecialMap)
        return 0.0f;

    float meter = encounter.meter;
    const int raise = GetAbilityValue(party_ability::kValueRaiseRate);
    // The percentage comes first, then the fixed amount: a meter of 320 with a value of 50 becomes
    // 320 + 160 + 160 = 640.
    if (raise > 0) meter = meter + meter * static_cast<float>(raise) / 100.0f + kRaiseFloor;
    const int lower = GetAbilityValue(party_ability::kValueLowerRate);
    // Lowering works on the already raised meter and stops at 0. With both values at 50, 320 rises
    // to 640, halves to 320 and ends at 160.
    if (lower > 0) {
        meter = std::max(0.0f, meter - meter * static_cast<float>(lower) / 100.0f);
        meter = std::max(0.0f, meter - kRaiseFloor);
    }

    const int s = WholeCells(meter) - kCellsBeforeEncounters;
    const int k = kRatioScale / ratio;
    const int h = k / 2;
    const float r = static_cast<float>(ratio);
    if (s <= h) {
        // Above a ratio of 128 the climb has no length: the full ratio from the start.
        if (h == 0) return r;
        return 0.3f * r + 0.7f * r * static_cast<float>(s) / static_cast<float>(h);
    }
    if (s <= k) return r;
    return 2.0f * r + 2.0f * static_cast<float>(static_cast<int64_t>(s) - k);
}

// The whole-number chance, 0 where no encounter can happen and at most kRatioScale.
int FieldClass2::GetRandomEncountNowRatio() const {
    if (encounter.ratio <= 0 || encounter.areaCount <= 0) return 0;
    if (player.rideKind != kOnFoot && player.rideKind != kVehicleCountsAsWalking) return 0;
    // Counts from the meter at map load, so at least 6 whole cells of meter must be gained before
    // an encounter is possible, even when the meter was high on arrival.
    if (WholeCells(encounter.meter - encounter.meterAtLoad) <= kCellsBeforeEncounters) return 0;
    const float now = std::min(CalcNowEncountRatio(), static_cast<float>(kRatioScale));
    // The climb can start far below zero, so the lower bound keeps the cast to int defined; the
    // upper one was applied above.
    return static_cast<int>(std::max(now, -1.0e9f));
}

int FieldClass2::GetRandomEncountWalkCount() const {
    return WholeCells(encounter.meter);
}

void FieldClass2::AddEncountMeter(float moved) {
    // The distance walked is counted before the early returns, so it grows even on maps without a
    // ratio and while riding.
    encounter.walked += moved;
    const int ratio = encounter.ratio;
    if (ratio <= 0) return;
    if (CalcEncountRateMax() <= 0) {
        // No encounters here: the meter creeps at half speed up to the point of the full ratio.
        const int64_t cap = static_cast<int64_t>(kRatioScale / ratio) * kCellPixels;
        // Whole pixels are kept: a meter of 100 and a move of 4 give 102. This branch comes before
        // the ride test, so it applies in vehicles too.
        const double grown = std::trunc(static_cast<double>(encounter.meter) + moved * 0.5);
        encounter.meter = static_cast<float>(std::min<double>(grown, static_cast<double>(cap)));
        return;
    }
    if (player.rideKind != kOnFoot && player.rideKind != kVehicleCountsAsWalking) return;
    const int category = GetPlayerPointChipCategory();
    // A category outside the table counts distance at the plain rate of 1.
    const float rate = category >= 0 && category < kChipCategories ? kMeterRateByCategory[category] : 1.0f;
    encounter.meter += moved * rate;
}

void FieldClass2::ScriptEncount(const ScriptLine& line) {
    enum Operand { kFormation, kBackgroundSet, kBackgroundNo, kEntryType, kMusic, kFieldMusic, kOptions, kOperands };
    int operand[kOperands];
    // Each operand takes three bytes after the first byte of the line: one that tells
    // GetReferenceIndex how to take the value, then the 16-bit value. The seventh thus lies at
    // bytes 19 to 21.
    for (int i = 0; i < kOperands; ++i) operand[i] = GetReferenceIndex(line.B(1 + 3 * i) != 0, line.W(2 + 3 * i));
    // Tested after all reads but before any encounter or battle state is written, so a line cut
    // short leaves both as they were.
    if (line.Short()) return;

    encounter.meter = 0.0f;
    encounter.meterFloor = 0.0f;
    BattleClass& battle = Game().battle;
    battle.InitDropData();
    btl::EncounterRecord& record = battle.encounter;
    // Both flag sets are emptied first, because the lines below only add bits and those of the
    // last battle would otherwise remain.
    record.encounterFlags = {};
    battle.flow.battleFlags = {};
    record.backgroundSet = operand[kBackgroundSet];
    record.backgroundNo = operand[kBackgroundNo];
    record.music = operand[kMusic];

    constexpr int kEscapePossible = 0x1;
    constexpr int kMayLose = 0x2;
    // This option is inverted, unlike the next: options 0 forbid escape and losing, while options
    // 3 allow both.
    if ((operand[kOptions] & kEscapePossible) == 0) battle.flow.battleFlags |= btl::BattleFlag::NoEscape;
    if ((operand[kOptions] & kMayLose) != 0) record.encounterFlags |= btl::EncounterFlag::MayLose;
    // Equal music numbers mark the battle as playing the field's music.
    if (operand[kMusic] == operand[kFieldMusic]) record.encounterFlags |= btl::EncounterFlag::FieldMusic;
    if (GetReferenceBattle(0, 0, 2) == 1) {
        battle.flow.battleFlags |= btl::BattleFlag::PlacedMembers;
        record.encounterFlags |= btl::EncounterFlag::PlacedMembers;
    }

    constexpr int kEntryPreemptive = 1;
    constexpr int kEntryBackAttack = 3;
    record.formation = operand[kFormation];
    // Entry types other than these two add no flag and leave a normal start.
    if (operand[kEntryType] == kEntryPreemptive) battle.flow.battleFlags |= btl::BattleFlag::Preemptive;
    if (operand[kEntryType] == kEntryBackAttack) battle.flow.battleFlags |= btl::BattleFlag::BackAttack;
    battle.InitAppearEnemy();
    battle.LoadFormation(operand[kFormation]);
}

void FieldClass2::InitEncountEffectInfo() {
    encountEffect.effect = kEncountWhite;
    encountEffect.counter = 0;
    encountEffect.duration = s_EncountEffectTimes[kEncountWhite];
    encountEffect.fadeStart = s_EncountEffectFadeStarts[kEncountWhite];
    encountEffect.flags = s_EncountEffectFlags[kEncountWhite];
    encountEffect.spare = 0;
}

// Sets the effect from the tables, with an unknown number falling back to white. The duration is
// stretched by half, so a table time of 40 becomes 60, while fadeStart is taken unstretched, which
// leaves more frames for the flash after it.
void FieldClass2::SetEncountEffect(int effect, int /*unused*/) {
    if (effect < 0 || effect >= kEncountEffects) effect = kEncountWhite;
    InitEncountEffectInfo();
    encountEffect.effect = effect;
    encountEffect.duration = s_EncountEffectTimes[effect] * 3 / 2;
    encountEffect.fadeStart = s_EncountEffectFadeStarts[effect];
    encountEffect.flags = s_EncountEffectFlags[effect];
}

void FieldClass2::SetEncountEffect(int effect) {
    const int known = effect >= 0 && effect < kEncountEffects ? effect : kEncountWhite;
    SetEncountEffect(known, s_EncountEffectTimes[known]);
}

void FieldClass2::InitEncountEffectStart() {
    encountEffect.counter = 0;
}

void FieldClass2::MoveEncountEffect() {
    ++encountEffect.counter;
}

bool FieldClass2::IsEncountEffectActive() const {
    return encountEffect.counter < encountEffect.duration;
}

// One step of the pause per call, chosen by mode: start the effect, reserve the sound, run the
// fade, hand over to the battle, wait for its end, reload the map. SetNextMode names the step that
// follows.
void FieldClass2::ModeBattlePause() {
    GameClass& game = Game();
    BattleClass& battle = game.battle;
    switch (static_cast<FieldMode>(mode)) {
        case FieldMode::BattlePauseInit: {
            InitEncountEffectStart();
            // Clearing this makes DrawModeBattlePause take a new picture for this entry.
            encountEffect.captured = 0;
            SetNextMode(ToCode(FieldMode::BattlePauseInit2));
            game.sceneTicked = true;
            const int effect = encountEffect.effect;
            if (effect == kEncountThunder || effect == kEncountBlur) {
                QelEfcCtrl* played =
                    battle.EffectPlay(kEntryEffectSet, effect == kEncountThunder ? 1 : 0, nullptr, nullptr, -1);
                // If the effect cannot be played, the duration from the table stays and the entry
                // runs without it.
                if (played != nullptr) {
                    encountEffect.duration = played->data.length;
                    // keep is set for as long as the pointer is held here, and is cleared again
                    // before FreeEfcCtrl.
                    played->keep = true;
                    encountEffect.battleEffect = played;
                }
            }
            break;
        }
        case FieldMode::BattlePauseInit2:
            // An effect with no duration skips both the sound and the fade and goes straight to
            // the battle.
            if (IsEncountEffectActive()) {
                if (!BattleClass::IsEndingBattle(battle.encounter.formation))
                    game.sound.ReserveSE2(kEncountSoundTrack2);
                SetNextMode(ToCode(FieldMode::BattlePauseFade));
            } else {
                SetNextMode(ToCode(FieldMode::BattlePauseToBattle));
            }
            break;
        case FieldMode::BattlePauseFade:
            MoveEncountEffect();
            // The battle effect moves in step with the counter, and since the duration was set to
            // its length, both finish together.
            if (encountEffect.battleEffect != nullptr) encountEffect.battleEffect->Exec();
            if (encountEffect.counter >= encountEffect.duration) SetNextMode(ToCode(FieldMode::BattlePauseToBattle));
            break;
        case FieldMode::BattlePauseToBattle:
            if (encountEffect.battleEffect != nullptr) {
                encountEffect.battleEffect->keep = false;
                battle.FreeEfcCtrl(*encountEffect.battleEffect);
                // Must be cleared once freed, because the fade and DrawEncountEffect use the
                // pointer whenever it is not null.
                encountEffect.battleEffect = nullptr;
            }
            game.modes.returnMode = static_cast<int32_t>(MainMode::Field);
            game.SetWipe(static_cast<int>(MainMode::Battle), 3, 3);
            // Remembered now and used in BattlePauseEnd, so the return leads to the map the battle
            // began on even if currentMapId has changed by then.
            encounter.battleReturnMap = currentMapId;
            SetNextMode(ToCode(FieldMode::BattlePauseMain));
            break;
        case FieldMode::BattlePauseMain:
            if (IsBattleEnd()) SetNextMode(ToCode(FieldMode::BattlePauseEnd));
            break;
        case FieldMode::BattlePauseEnd:
            SetMapChangeReload(encounter.battleReturnMap);
            AddTrigger(kTriggerBattleEnd, 0);
            break;
        default: break;
    }
}

void FieldClass2::DrawModeBattlePause(QelGraphics3D* g) {
    switch (static_cast<FieldMode>(mode)) {
        case FieldMode::BattlePauseInit:
        case FieldMode::BattlePauseInit2:
            // The picture is taken once, at the first draw of the entry, however many draws the frames get.
            if (encountEffect.captured == 0) {
                CreateEncountEffectScreen(g);
                // Set even when CreateEncountEffectScreen returned early because the effect needs
                // no picture, so the question is settled once per entry.
                encountEffect.captured = 1;
            }
            Game().sceneTicked = true;
            DrawMainProcess(g);
            break;
        case FieldMode::BattlePauseFade: DrawEncountEffect(g); break;
        default: break;
    }
}

void FieldClass2::CreateEncountEffectScreen(QelGraphics3D* g) {
    if ((encountEffect.flags & encount_flag::kCapture) == 0) return;
    FieldCharaData* chara = player.player;
    const uint16_t kept = chara != nullptr ? chara->flags : 0;
    // The player is hidden for the picture because such effects draw the character separately on
    // top; otherwise it would appear twice.
    if (chara != nullptr && (encountEffect.flags & encount_flag::kPlayerOnTop) != 0) chara->flags &= ~kPlayerVisibility;
    DrawMapField(g, 1.0f, 0.0f);
    // The flush completes the drawing before the screen is copied. The view is cleared afterwards
    // so that the normal scene can be drawn in the same frame.
    g->Flush();
    Game().CaptureScreen(g);
    g->ClearView();
    g->Flush();
    // The whole flag word is put back, not just the hidden bits, so a player who was invisible
    // before stays so.
    if (chara != nullptr) chara->flags = kept;
}

void FieldClass2::DrawEncountEffect(QelGraphics3D* g) {
    DrawEncountEffect(g, encountEffect.effect, encountEffect.counter, encountEffect.duration, encountEffect.flags,
                      encountEffect.fadeStart);
}

void FieldClass2::DrawEncountEffect(QelGraphics3D* g, int /*effect*/, int counter, int duration, int flags,
                                    int fadeStart) {
    // At least 1, because the progress values below divide by it.
    const int frames = std::max(duration, 1);
    g->SetDepthTest(false);
    FieldCharaData* chara = player.player;
    const bool playerOnTop = chara != nullptr && (flags & encount_flag::kPlayerOnTop) != 0;
    const uint16_t kept = chara != nullptr ? chara->flags : 0;
    if (playerOnTop) chara->flags &= ~kPlayerVisibility;

    const float t = static_cast<float>(counter) / static_cast<float>(frames);
    const int degrees = static_cast<int>(static_cast<int64_t>(counter) * 360 / frames);
    const float s = std::fabs(SinToDeg(static_cast<float>(degrees)));
    // The map grows steadily and swells twice on the way, as the absolute sine has two humps in
    // 360 degrees. At frame 15 of 60, t is 0.25 and s is 1, giving 1 + 0.28125 + 0.8625, about
    // 2.14; at frame 30 the sine is 0 and the factor is 1.5625.
    DrawMapField(g, 1.0f + 1.125f * t + s * (0.8f + 0.25f * t), 0.0f);

    if (playerOnTop) {
        // The flags return before IsCharaShow, so that its answer rests on the player's real state
        // and not on the temporary hiding.
        chara->flags = kept;
        if (IsCharaShow(chara)) {
            // The camera is set up again after the zoomed map, so the player is drawn at the
            // normal scale while the map grows behind.
            if (IsViewMode3D()) {
                Set3DMode(g);
            } else {
                Set2DMode(g);
            }
            DrawChara(g, chara, nullptr);
        }
    }
    DrawFade(g, screen.fade);
    if (encountEffect.battleEffect != nullptr) encountEffect.battleEffect->Draw(*g, nullptr);
    if ((flags & encount_flag::kWhiteFlash) != 0 && counter > fadeStart) {
        const int span = std::max(frames - fadeStart, 1);
        // The white rises evenly to kFlashAlpha at the last frame: with fadeStart 40 and 60
        // frames, frame 50 gives 10 * 128 / 20 = 64. A span of at least 1 covers a fadeStart at or
        // past the end.
        DrawFlash(g, static_cast<int>(static_cast<int64_t>(counter - fadeStart) * kFlashAlpha / span));
    }
    // Depth testing was switched off for the whole effect and has to be on again for the drawing
    // that follows.
    g->SetDepthTest(true);
}

void FieldClass2::DrawFlash(QelGraphics3D* g, int alpha) {
    const ColorWord white = QelGraphics3D::CalcRGBAColor(255, 255, 255, std::clamp(alpha, 0, 255));
    g->FillRect(0, 0, 640, 384, white, white, white, white);
}

const char* FieldClass2::GetEncountEffectName(int effect) {
    static constexpr const char* kNames[kEncountEffects] = {"White", "Rotate", "Thunder", "Blur"};
    // Numbers outside the table give "empty" instead of null, so the result can be printed without
    // a test.
    return effect >= 0 && effect < kEncountEffects ? kNames[effect] : "empty";
}
