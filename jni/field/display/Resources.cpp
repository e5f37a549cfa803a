// The field's resources: cell animations of "feanm.dat", effect controls of "feefc.dat" and up to 16 shared images
// "feimg%d_%d.dat"; the shadows made from them; palette changes of chosen textures; the step-damage tint; the map
// name on arrival; the chip wave; and the disposal of every field texture. Game thread.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <new>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/graphics/Texture.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

// Loads the shared animations, effects and images, and keeps the images in a reference-counted
// table whose index also fixes the texture slot. Shadows take their animation from the loaded
// controls, so LoadResource has to run before LoadShadow. Palette changes first turn a kind and
// value into a bit set of textures and then apply one operation to each chosen slot. Step damage,
// the map name and the chip wave follow one split: the update changes state kept in the field, and
// drawing only reads it.
constexpr const char* kResourceImagePattern = "feimg%d_%d.dat";  // image, palette
constexpr int kNameBytes = 64;
constexpr int kShadowAnimation = 1;

// Palette-change targets: t stands for texture slot 91 + t.
constexpr int kTargetChipSet0 = 72;
// Target 73 is texture slot 91 + 73 = 164.
constexpr int kTargetChipSet1 = 73;
constexpr int kTargetResourceFirst = 80;
// This and the next constant are texture slots, not targets; slot 182 is target 91.
constexpr int kBattleImageFirst = 182;
constexpr int kLastTextureSlot = 511;
constexpr int kTargetKindCharacter = 1;
constexpr int kTargetKindGroups = 0;
// The group values are bits and can be combined: 3 selects chip sets and characters.
constexpr int kGroupChipSets = 0x1;
constexpr int kGroupCharacters = 0x2;
constexpr int kGroupResources = 0x4;
constexpr int kPaletteUpdatePause = 0;
constexpr int kPaletteUpdateKeep = 1;
constexpr int kPaletteUpdateReset = 2;

constexpr int32_t kPoisonTint = 0x00800040;
// The literal is above the largest int32_t, hence the explicit cast.
constexpr int32_t kDamageFloorTint = static_cast<int32_t>(0xFF000040u);
enum DamageTint : uint8_t { kTintNone = 0, kTintPoison = 1, kTintFloor = 2 };

constexpr int kMapNameFont = 18;
constexpr int kNormalFont = 16;
constexpr int kMapNameX = 16, kMapNameY = 8, kMapNameW = 608, kMapNameH = 36;
constexpr int kMapNameAlpha = 216;
// The middle of the window above: 16 + 608 / 2 = 320 and 8 + 36 / 2 = 26. Moving or resizing the
// window means changing these too.
constexpr int kMapNameTextX = 320, kMapNameTextY = 26;
constexpr int kMapNameAnchor = 18;  // centred both ways

// "feanm.dat" and "feefc.dat": a little-endian count n, then n + 1 offsets; entry i runs from offset i to offset
// i + 1. A zero offset or an empty entry gives no data. A count larger than the file could list is cut to what it
// can, so a damaged file cannot ask for more controls than it has bytes.
struct ResourceTable {
    ByteView file;
    int Count() const {
        // n entries need 4 bytes of count and n + 1 offsets, or 8 + 4n bytes, so a 12-byte file
        // can list one entry. A negative count becomes 0.
        const int64_t listable = std::max<int64_t>(0, (file.size() - 8) / 4);
        return static_cast<int>(std::clamp<int64_t>(file.S32Le(0), 0, listable));
    }
    int Offset(int i) const {
        // Testing the later offset is enough, as entry i's own offset lies right before it.
        if (!file.Contains(4 + 4 * (int64_t{i} + 1), 4)) return 0;
        const int64_t at = file.U32Le(4 + 4 * (int64_t{i}));
        const int64_t next = file.U32Le(4 + 4 * (int64_t{i} + 1));
        // The offsets are held in 64 bits, so large unsigned values stay positive and fail the
        // size test. 0 can mean "no data" because the count occupies the start of the file.
        if (at <= 0 || next <= at || at >= file.size()) return 0;
        return static_cast<int>(at);
    }
};

// A view of the game's shared file, which is therefore not freed here.
ResourceTable AnimationTable() {
    return {Game().sharedFiles.fieldEffectAnimation.View()};
}

ResourceTable EffectTable() {
    return {Game().sharedFiles.fieldEffect.View()};
}

}  // namespace

// ---- resources ------------------------------------------------------------------------------------------------------

void FieldClass2::InitResourceInfo() {
    ReleaseResource();
    // Slot numbers must equal the array index, since they choose the texture. Zeroing the counts
    // disposes of no texture, and ReleaseResourceImages goes by those counts, so images still in
    // use have to be released before this.
    for (int s = 0; s < kResourceImages; ++s) effects.images[s] = {s, 0, 0, 0};
}

void FieldClass2::LoadResource() {
    // Frees the previous controls first, as the pointers to them are overwritten below.
    ReleaseResource();
    // Makes the long-lived list current for the allocations until the method returns.
    const ScopedMemoryList list(kMemoryLongLived);
    const ResourceTable animations = AnimationTable();
    const int n = animations.Count();
    if (n > 0) {
        void* block = _MALLOC(n * static_cast<int>(sizeof(QelAnmCtrl)));
        if (block != nullptr) {
            effects.resourceAnimes = static_cast<QelAnmCtrl*>(block);
            for (int i = 0; i < n; ++i) {
                // _MALLOC gives raw memory, so each control is constructed in place.
                QelAnmCtrl* control = new (effects.resourceAnimes + i) QelAnmCtrl();
                control->Initialize();
                // An entry without data still gets an initialized control, which keeps control
                // numbers equal to entry numbers in the file.
                if (const int at = animations.Offset(i)) control->SetAnimeData(animations.file, at);
            }
            effects.resourceAnimeCount = n;
        }
    }
    const ResourceTable effectFile = EffectTable();
    const int m = effectFile.Count();
    // A missing effect file ends the load here, but the animations loaded above stay usable.
    if (m <= 0) return;
    // NOLINTNEXTLINE(bugprone-sizeof-expression): the table holds pointers to the effects, so its cell is a pointer.
    auto** made = static_cast<QelEfcCtrl**>(_MALLOC(m * static_cast<int>(sizeof(QelEfcCtrl*))));
    if (made == nullptr) return;
    effects.resourceEffects = made;
    effects.resourceEffectCount = m;
    for (int i = 0; i < m; ++i) {
        void* block = _MALLOC(static_cast<int>(sizeof(QelEfcCtrl)));
        if (block == nullptr) continue;
        QelEfcCtrl* control = new (block) QelEfcCtrl();
        control->Initialize();
        if (const int at = effectFile.Offset(i)) control->SetEffectData(effectFile.file, at);
        made[i] = control;
    }
}

// The animations share one block, so they are released one by one and freed once, while each
// effect has a block of its own besides the pointer table. Clearing the pointers and counts lets
// LoadResource and InitResourceInfo call this when nothing is loaded.
void FieldClass2::ReleaseResource() {
    for (int i = 0; effects.resourceAnimes != nullptr && i < effects.resourceAnimeCount; ++i) {
        effects.resourceAnimes[i].Release();
    }
    _FREE(effects.resourceAnimes);
    effects.resourceAnimes = nullptr;
    effects.resourceAnimeCount = 0;
    for (int i = 0; effects.resourceEffects != nullptr && i < effects.resourceEffectCount; ++i) {
        if (QelEfcCtrl* control = effects.resourceEffects[i]) {
            control->Release();
            _FREE(control);
        }
    }
    _FREE(effects.resourceEffects);
    effects.resourceEffects = nullptr;
    effects.resourceEffectCount = 0;
}

// ---- resource images ------------------------------------------------------------------------------------------

int FieldClass2::GetEmptyResourceImageInfo() const {
    // Only the count tells whether an entry is free; its ids are left over from the last use.
    for (int s = 0; s < kResourceImages; ++s) {
        if (effects.images[s].references <= 0) return s;
    }
    return -1;
}

int FieldClass2::GetResourceImageInfo(int image, int palette) const {
    for (int s = 0; s < kResourceImages; ++s) {
        const ResourceImage& entry = effects.images[s];
        // The count is tested too because a released entry keeps its old ids and would otherwise
        // match a texture already disposed of.
        if (entry.references > 0 && entry.imageId == image && entry.paletteId == palette) return s;
    }
    return -1;
}

bool FieldClass2::IsResourceImageLoaded(int image, int palette) const {
    return GetResourceImageInfo(image, palette) >= 0;
}

// Returns the table index for the image and palette pair, or -1 when the table is full. Loading
// the same pair twice gives the same index with a count of 2, so each successful load needs its
// own release.
int FieldClass2::LoadResourceImage(int image, int palette) {
    GameClass& game = Game();
    const int found = GetResourceImageInfo(image, palette);
    if (found >= 0) {
        ResourceImage& entry = effects.images[found];
        ++entry.references;
        game._sprintf("LoadResourceImage() index=%d imageID=%d paletteID=%d ref-count=%d", found, image, palette,
                      entry.references);
        return found;
    }
    const int empty = GetEmptyResourceImageInfo();
    if (empty < 0) {
        game._sprintf("LoadResourceImage() null pointer. imageID=%d paletteID=%d", image, palette);
        return -1;
    }
    ResourceImage& entry = effects.images[empty];
    // The entry is taken with a count of 1 before the file is read, and the caller gets the index
    // whatever the reading did.
    entry = {empty, image, palette, 1};
    LoadResourceImage(entry);
    return empty;
}

void FieldClass2::LoadResourceImage(ResourceImage& entry) {
    char name[kNameBytes];
    std::snprintf(name, sizeof name, kResourceImagePattern, entry.imageId, entry.paletteId);
    Game().palette.ReadResourceImageForICP(name, field_texture::kResourceFirst + entry.slot, true);
}

void FieldClass2::ReleaseResourceImage(ResourceImage& entry) {
    // Extra releases are ignored, so the count cannot go negative and the texture is not disposed
    // of twice.
    if (entry.references <= 0) return;
    // A count of 2 drops to 1 and keeps the texture; only the last user's release disposes of it.
    if (--entry.references == 0) Game().palette.DisposeImage(field_texture::kResourceFirst + entry.slot);
}

void FieldClass2::ReleaseResourceImage(int entry) {
    // The range test lets callers pass on the -1 of a failed load.
    if (entry >= 0 && entry < kResourceImages) ReleaseResourceImage(effects.images[entry]);
}

// Disposes of the images whatever their counts, so indices still held elsewhere become invalid.
void FieldClass2::ReleaseResourceImages() {
    for (ResourceImage& entry : effects.images) {
        if (entry.references <= 0) continue;
        Game().palette.DisposeImage(field_texture::kResourceFirst + entry.slot);
        entry.references = 0;
    }
}

void FieldClass2::LoadShadow() {
    // Both images gain a reference on every call, even when the animation turns out to be missing
    // below.
    const int one = LoadResourceImage(constants.U8(field_constant::kShadowImage1), 0);
    const int two = LoadResourceImage(constants.U8(field_constant::kShadowImage2), 0);
    const int anime = constants.U8(field_constant::kShadowAnime);
    if (effects.resourceAnimes == nullptr || anime >= effects.resourceAnimeCount) return;
    const QelAnmCtrl& source = effects.resourceAnimes[anime];
    // An image that could not be entered in the table leaves a null here, and the shadows are
    // still set up with it.
    QelTexture* images[2] = {one >= 0 ? GetTexture(field_texture::kResourceFirst + one) : nullptr,
                             two >= 0 ? GetTexture(field_texture::kResourceFirst + two) : nullptr};
    const ScopedMemoryList list(kMemoryLongLived);
    for (QelAnmCtrl& shadow : shadowAnimes) {
        shadow.SetAnimeData(&source.data);
        shadow.SetImageList(0, images[0]);
        shadow.SetImageList(1, images[1]);
        shadow.SetAnimeID(kShadowAnimation);
    }
}

// Empties the field's texture slots by group. Chip images, characters and resources each have
// their own bookkeeping, which is reset along with the textures so that it does not refer to
// disposed ones. The animation and effect controls are not touched; ReleaseResource frees those.
void FieldClass2::FieldImageDispose() {
    PaletteCtrlClass& palette = Game().palette;
    palette.DisposeImage(field_texture::kChipSet0);
    palette.DisposeImage(field_texture::kChipSet1);
    InitChipImageInfo();
    ReleaseCharaImage();
    ReleaseResourceImages();
    palette.DisposeImage(field_texture::kMiniMap);
}

// ---- palette changes --------------------------------------------------------------------------------------------

void FieldClass2::MovePalette() {
    Game().palette.PaletteExec();
}

void FieldClass2::InitPaletteChangeTarget() {
    std::fill(std::begin(effects.paletteTargets), std::end(effects.paletteTargets), 0u);
}

void FieldClass2::SetPaletteChangeTargetEnabled(int target, bool on) {
    if (target < 0 || target >= kPaletteTargets) return;
    // One bit per target in 32-bit words: target 75 is bit 11 of word 2.
    const uint32_t bit = 1u << (target % 32);
    uint32_t& word = effects.paletteTargets[target / 32];
    word = on ? word | bit : word & ~bit;
}

bool FieldClass2::IsPaletteChangeTargetEnabled(int target) const {
    if (target < 0 || target >= kPaletteTargets) return false;
    return (effects.paletteTargets[target / 32] & (1u << (target % 32))) != 0;
}

// Gives the texture slot of the lowest chosen target, or -1 when none is chosen. With targets 72
// and 80 set it returns 163.
int FieldClass2::GetPaletteChangeControlID() const {
    for (int t = 0; t < kPaletteTargets; ++t) {
        if (IsPaletteChangeTargetEnabled(t)) return kCharaTextureFirst + t;
    }
    return -1;
}

void FieldClass2::SetPaletteChangeTarget(int kind, int value) {
    // The selection is replaced, not added to, so an unknown kind or a character that is not
    // present leaves it empty.
    InitPaletteChangeTarget();
    if (kind == kTargetKindCharacter) {
        const FieldCharaData* chara = GetCharaOfEventID(value);
        if (chara != nullptr && IsCharaFlags(chara, chara_flag::kPresent) && chara->imageEntry >= 0) {
            // A character's image entry is itself the target number: entry 5 stands for slot 96.
            SetPaletteChangeTargetEnabled(chara->imageEntry, true);
        }
        return;
    }
    if (kind != kTargetKindGroups) return;
    if ((value & kGroupCharacters) != 0) {
        for (const FieldCharaData& chara : charas) {
            // Unused character slots, marked by event id -1, are passed over, as are characters
            // without an image.
            if (chara.eventId != -1 && IsCharaFlags(&chara, chara_flag::kPresent) && chara.imageEntry >= 0) {
                SetPaletteChangeTargetEnabled(chara.imageEntry, true);
            }
        }
    }
    if ((value & kGroupChipSets) != 0) {
        const auto loaded = [](int slot) {
            const QelTexture* texture = GetTexture(slot);
            return texture != nullptr && texture->HasName();
        };
        // A chip set is chosen only if its texture exists at this moment; one loaded later is not
        // included.
        if (loaded(field_texture::kChipSet0)) SetPaletteChangeTargetEnabled(kTargetChipSet0, true);
        if (loaded(field_texture::kChipSet1)) SetPaletteChangeTargetEnabled(kTargetChipSet1, true);
    }
    if ((value & kGroupResources) != 0) {
        for (int s = 0; s < kResourceImages; ++s) SetPaletteChangeTargetEnabled(kTargetResourceFirst + s, true);
        BattleClass& battle = Game().battle;
        for (int slot = kBattleImageFirst; slot <= kLastTextureSlot; ++slot) {
            // Converts the texture slot to a target number, 511 becoming 420, and chooses it only
            // if the battle has an image there.
            SetPaletteChangeTargetEnabled(slot - kCharaTextureFirst, battle.IsImgWorkSet(slot));
        }
    }
}

// Starts the same change on every chosen texture and returns one slot to stand for them all, the
// lowest, or -1 if nothing was chosen.
int FieldClass2::SetPaletteChange(int a, int b, int c, int d, int kind, int value) {
    SetPaletteChangeTarget(kind, value);
    PaletteCtrlClass& palette = Game().palette;
    for (int t = 0; t < kPaletteTargets; ++t) {
        if (IsPaletteChangeTargetEnabled(t)) palette.SetPaletteChange(kCharaTextureFirst + t, a, b, c, d, true);
    }
    return GetPaletteChangeControlID();
}

void FieldClass2::InitPaletteChange() {
    SetPaletteChange(-1, 255, 0, 1, kTargetKindGroups, kGroupChipSets | kGroupCharacters | kGroupResources);
}

void FieldClass2::UpdatePaletteChange(int type, int kind, int value) {
    // Replaces the stored selection even when type matches no case below.
    SetPaletteChangeTarget(kind, value);
    PaletteCtrlClass& palette = Game().palette;
    for (int t = 0; t < kPaletteTargets; ++t) {
        if (!IsPaletteChangeTargetEnabled(t)) continue;
        const int slot = kCharaTextureFirst + t;
        switch (type) {
            case kPaletteUpdateKeep: palette.ChangeOriginalPalette(slot); break;
            case kPaletteUpdateReset: palette.ResetPaletteChange(slot); break;
            case kPaletteUpdatePause:
                // A toggle decided per texture: those in the middle of a change are paused and the
                // rest restarted, so a mixed selection swaps states instead of ending up alike.
                if (palette.IsPaletteChange(slot)) {
                    palette.PausePaletteChange(slot);
                } else {
                    palette.RestartPaletteChange(slot);
                }
                break;
            default: break;
        }
    }
}

void FieldClass2::SetChipPaletteEffect(int /*a*/, int /*b*/, int /*c*/, int /*d*/) {}

// ---- step damage ----------------------------------------------------------------------------------------------------

// Damage is taken once per cell walked: the walked cell at which it was last taken is kept, so that the move ends
// within that cell take none.
void FieldClass2::MovePlayerOfTrigger() {
    if (!IsDiseaseDamageEnabled()) return;
    bool hurt = false;
    if (IsDamagedFloor()) {
        DamagedFloor();
        hurt = true;
    }
    // Not an else: a poisoned party on a damaging floor suffers both in one step.
    if (IsDamagedPoison()) {
        DamagedPoison();
        hurt = true;
    }
    if (!hurt) return;
    effects.damageFlash = 1;
    // Stored after both kinds were tried, so that recording the floor damage cannot hold back the
    // poison damage of the same cell. The division turns walked pixels into whole cells.
    encounter.damageStep = static_cast<int>(encounter.walked / kCellPixels);
}

// The tint is decided here, in the update: asking whether step damage is enabled runs a common event.
void FieldClass2::MoveDamageTint() {
    // Reset on every update, so the tint lasts only as long as the conditions below hold.
    effects.damageTint = kTintNone;
    // The damage question comes last because it runs a common event; without a loaded map or an
    // active player move it is not asked.
    if (!IsMapLoaded() || !IsMovePlayerActiveOfTrigger() || !IsDiseaseDamageEnabled()) return;
    // Poison is tested first and hides the floor's tint when both apply.
    if (IsDamagedPoison()) {
        effects.damageTint = kTintPoison;
    } else if (IsDamagedFloor()) {
        effects.damageTint = kTintFloor;
    }
}

// Reads only the tint chosen in the update, so drawing starts no event, and covers the whole
// logical screen with it.
void FieldClass2::DrawMoveTriggerDamage(QelGraphics3D* g) {
    if (g == nullptr || effects.damageTint == kTintNone) return;
    GameClass& game = Game();
    game.SetColor(g, effects.damageTint == kTintPoison ? kPoisonTint : kDamageFloorTint);
    game.FillRect(0, 0, kLogicalWidth, kLogicalHeight);
}

// ---- the map name ---------------------------------------------------------------------------------------------------

void FieldClass2::MoveMapName() {
    if (mapNameWindow.shown == 0) return;
    // Any key in the mask closes the name at once, even while the player is still moving.
    if (Game().KeyTrigger(field_key::kMapNameAny)) {
        mapNameWindow.shown = 0;
        return;
    }
    // The script variable is looked at only once the player's move has ended.
    if (!IsPlayerMoveEnd()) return;
    const int variable = constants.U8(field_constant::kMapNameVariable);
    if (GetReferenceVariable(0, kVariableSystem, variable) == constants.U8(field_constant::kMapNameValue)) {
        mapNameWindow.shown = 0;
    }
}

void FieldClass2::DrawMapName(QelGraphics3D* g) {
    if (g == nullptr || mapNameWindow.shown == 0 || mapNameWindow.nameId <= 0) return;
    GameClass& game = Game();
    g->SetFontSize(kMapNameFont);
    game.DrawWindow(g, kMapNameX, kMapNameY, kMapNameW, kMapNameH, kMapNameAlpha, false);
    game.SetColor(g, GameClass::GetColor(255, 255, 255, 255));
    game.DrawString(g, mapNameWindow.name, kMapNameTextX, kMapNameTextY, kMapNameAnchor);
    // The font size is shared drawing state, so it is set back for the text drawn afterwards.
    g->SetFontSize(kNormalFont);
}

// ---- the chip wave --------------------------------------------------------------------------------------------------

void FieldClass2::SetChipWaveEffect(int kind, int start, int end, int frames) {
    ChipWave& wave = effects.chipWave;
    wave.kind = kind;
    wave.start = start;
    wave.end = end;
    // At least 1, because it is used as a divisor.
    wave.frames = std::max(1, frames);
    wave.counter = 0;
    // With 0 frames the end value applies at once; the single step that remains then computes the
    // same value.
    wave.current = static_cast<float>(frames == 0 ? end : start);
}

void FieldClass2::MoveChipWaveEffect() {
    ChipWave& wave = effects.chipWave;
    // After the last step the wave keeps its end value, as neither kind nor current is cleared.
    if (wave.kind == 0 || wave.counter >= wave.frames) return;
    ++wave.counter;
    // A straight line from start to end, computed from the counter instead of added up, so
    // rounding does not build up. From 0 to 100 in 4 frames it gives 25, 50, 75 and 100.
    wave.current = static_cast<float>(wave.start) + static_cast<float>(wave.end - wave.start) *
                                                        static_cast<float>(wave.counter) /
                                                        static_cast<float>(std::max(1, wave.frames));
}
