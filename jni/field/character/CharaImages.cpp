// The character image cache (one texture per image and palette, shared by reference count), the binding of each
// character's animation controller and shadow, and the party as the field sees it: who stands in which position
// and which member's sprite the player shows. Game thread.

#include <cstdint>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/scenes/MainMode.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Texture.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

constexpr int32_t kAwayConditions = 0xC0;  // incapacitated or knocked out
// A table byte of 16 is therefore normal speed 1.0, and 8 is half speed.
constexpr float kAnimeRateUnit = 0.0625f;  // the rate table counts sixteenths
// Used when a character's own animation index is outside the file's table; SetCharaAnimeControl
// still checks that this entry exists.
constexpr int kFallbackAnimeEntry = 1;

// Also serves as the test for having an image at all, since -1 in a character's imageEntry means
// none.
bool IsEntry(int entry) {
    return entry >= 0 && entry < kCharaImageEntries;
}

bool IsPartyPosition(int position) {
    return position >= 0 && position < kPartySize;
}

// An entry needs both an image and at least one reference to count as used; otherwise the lookup
// skips it and the search for an empty entry may hand it out again.
bool IsInUse(const CharaImageEntry& entry) {
    return entry.imageId != kEmptyImage && entry.references > 0;
}

constexpr CharaImageEntry kEmptyEntry{kEmptyImage, 0, 0};

}  // namespace

// ---- the image cache ----------------------------------------------------------------------------------------------

const CharaImageEntry* FieldClass2::GetCharaImageInfo(int entry) const {
    return IsEntry(entry) ? &charaImages.entries[entry] : nullptr;
}

// Image and palette together form the key, so the same image in two palettes takes up two entries
// and two textures.
int FieldClass2::GetCharaImageInfoID(int image, int palette) const {
    for (int e = 0; e < kCharaImageEntries; ++e) {
        const CharaImageEntry& entry = charaImages.entries[e];
        if (IsInUse(entry) && entry.imageId == image && entry.paletteId == palette) return e;
    }
    return -1;
}

int FieldClass2::GetEmptyCharaImageInfoID() const {
    for (int e = 0; e < kCharaImageEntries; ++e) {
        if (!IsInUse(charaImages.entries[e])) return e;
    }
    return -1;
}

// A negative image leaves the character without one.
void FieldClass2::LoadCharaImage(FieldCharaData* chara, int image, int palette) {
    if (chara == nullptr) return;
    // A negative image skips the search and falls through to the release below, which is how a
    // character loses its image.
    const int found = image < 0 ? -1 : GetCharaImageInfoID(image, palette);
    // The character already holds this entry. Returning here keeps the count right, as it must go
    // up once per holder and not once per call.
    if (found >= 0 && found == chara->imageEntry) return;
    if (found >= 0) {
        ++charaImages.entries[found].references;
        RemoveCharaImageInfo(chara);
        chara->imageEntry = static_cast<int16_t>(found);
        return;
    }
    // The old image is released before an empty entry is searched for, so the entry it frees can
    // be taken again. With a full cache and a character that is the sole holder of its entry, the
    // new image still finds room there.
    RemoveCharaImageInfo(chara);
    chara->imageEntry = -1;
    const int empty = image < 0 ? -1 : GetEmptyCharaImageInfoID();
    // If the cache is full, the character ends up without an image, because the old one has
    // already been given back.
    if (empty < 0) return;
    charaImages.entries[empty] = {image, palette, 1};
    chara->imageEntry = static_cast<int16_t>(empty);
    LoadCharaImage(empty, image, palette);
}

// Cache entry e corresponds to texture slot kCharaTextureFirst + e, and releasing relies on the
// same mapping. If the texture is missing, has no name or does not have its filter flag set, the
// filter setup is skipped, but the cache entry stays registered.
void FieldClass2::LoadCharaImage(int entry, int image, int palette) {
    if (!IsEntry(entry)) return;
    GameClass& game = Game();
    const int slot = kCharaTextureFirst + entry;
    game.LoadCharaImage(slot, image, palette, false, false);
    QelTexture* texture = GetTexture(slot);
    if (texture == nullptr || !texture->HasName() || !texture->filterFlag) return;
    texture->Bind();
    texture->SetInterpolateFilter(QelTexture::kFilterNearest, QelTexture::kFilterNearest);
    game.SetDbgTextureFilter(texture);
}

// Gives back one reference, and on the last one empties the entry and disposes of its texture. The
// character's imageEntry is left as it was, so the caller must overwrite it; a second call with
// the old index would lower a count that the character no longer holds.
void FieldClass2::RemoveCharaImageInfo(FieldCharaData* chara) {
    if (chara == nullptr || !IsEntry(chara->imageEntry)) return;
    CharaImageEntry& entry = charaImages.entries[chara->imageEntry];
    if (--entry.references > 0) return;
    entry = kEmptyEntry;
    Game().palette.DisposeImage(kCharaTextureFirst + chara->imageEntry);
}

// Takes a reference that belongs to no character, loading the texture if the pair is new. A
// character given the same image and palette later then shares the entry, and the image survives
// when that character releases it. A full cache or a negative image that is not found changes
// nothing.
void FieldClass2::AddCharaImageInfo(int image, int palette) {
    const int found = GetCharaImageInfoID(image, palette);
    if (found >= 0) {
        ++charaImages.entries[found].references;
        return;
    }
    const int empty = image < 0 ? -1 : GetEmptyCharaImageInfoID();
    if (empty < 0) return;
    charaImages.entries[empty] = {image, palette, 1};
    LoadCharaImage(empty, image, palette);
}

// Empties the cache regardless of the reference counts, including references taken by
// AddCharaImageInfo. The imageEntry values are reset along with it, since a stale index would make
// a later RemoveCharaImageInfo lower the count of whatever image was loaded there next.
void FieldClass2::ReleaseCharaImage() {
    for (int e = 0; e < kCharaImageEntries; ++e) {
        Game().palette.DisposeImage(kCharaTextureFirst + e);
        charaImages.entries[e] = kEmptyEntry;
        charas[e].imageEntry = -1;
        SetCharaFlagsDisabled(&charas[e], chara_flag::kImageChanged);
    }
}

// ---- animation controllers ----------------------------------------------------------------------------------------

// "field_anm.dat": a little-endian count n, then n little-endian offsets of the animation entries in the same file.
void FieldClass2::SetCharaAnimeControl(FieldCharaData* chara) {
    // The slot selects the controller in charaAnimes, so it must be in range before anything else
    // is done.
    if (chara == nullptr || chara->slot < 0 || chara->slot >= kFieldCharaSlots) return;
    const ByteView file = Game().sharedFiles.fieldAnimation.View();
    const int count = file.S32Le(0);
    const int entry = chara->animeData >= 0 && chara->animeData < count ? chara->animeData : kFallbackAnimeEntry;
    // The fallback can fail as well: in a file with a count of 0 or 1, entry 1 does not exist and
    // the controller stays as it was. The offset of entry 3 is read from bytes 16-19, after the
    // four-byte count and three offsets.
    if (entry >= count || !file.Contains(4 + 4 * int64_t{entry}, 4)) return;
    // Kept in 64 bits so that a large unsigned offset stays positive and is caught by the size
    // check below instead of turning negative.
    const int64_t offset = file.U32Le(4 + 4 * int64_t{entry});
    if (offset <= 0 || offset >= file.size()) return;
    QelAnmCtrl& control = charaAnimes[chara->slot];
    const ScopedMemoryList list(kMemoryLongLived);
    control.SetAnimeData(file, static_cast<int>(offset));
    // The controller is given the texture of the entry held at this moment, so the image has to be
    // loaded before this method is called; SetControlMember follows that order.
    if (IsEntry(chara->imageEntry)) control.SetImageList(0, GetTexture(kCharaTextureFirst + chara->imageEntry));
    control.SetAnimeID(chara->animeId);
    control.speed =
        static_cast<float>(constants.U8(field_constant::kAnimeSpeedTable + chara->animeSpeed)) * kAnimeRateUnit;
}

// Compares the image the character should show with the one it holds in the cache and records the
// difference in the kImageChanged flag; nothing is loaded here. The player's image comes from the
// controlled party member, that of other characters from their event data. If that source is
// missing, the flag keeps its previous value.
void FieldClass2::UpdateCharaAnimeChanged(FieldCharaData* chara) {
    if (chara == nullptr) return;
    int image = kEmptyImage;
    int palette = 0;
    if (chara->eventId == kPlayerEventId) {
        GameClass& game = Game();
        const MEMBER_STATUS* member = game.GetPartyMemberData(game.GetControlMemberPos());
        if (member == nullptr) return;
        CalcCharacterImageData(member, image, palette);
    } else {
        const FieldEventHeader header = GetEventData(chara->eventIndex);
        if (header.IsNull()) return;
        image = header.Word(event_header::kImage);
        palette = header.Byte(event_header::kPalette);
    }
    const CharaImageEntry* own = GetCharaImageInfo(chara->imageEntry);
    // A character without a cache entry counts as different, so its flag is set.
    const bool same = own != nullptr && own->imageId == image && own->paletteId == palette;
    SetCharaFlags(chara, chara_flag::kImageChanged, !same);
}

// ---- shadows --------------------------------------------------------------------------------------------------------

void FieldClass2::InitShadow() {
    const ScopedMemoryList list(kMemoryLongLived);
    for (QelAnmCtrl& shadow : shadowAnimes) shadow.Initialize();
}

// The image lists are given back before the controllers start afresh.
void FieldClass2::ReleaseShadow() {
    for (QelAnmCtrl& shadow : shadowAnimes) shadow.Release();
}

// ---- the party ------------------------------------------------------------------------------------------------------

int FieldClass2::GetMemberPosition(int member) const {
    // kNoMember marks an empty position rather than a member, so it is answered with -1 without a
    // search.
    return member == kNoMember ? -1 : Game().GetMemberNo(member);
}

// Tells whether the member stands in the party. A member can have a record in the game and still
// give false here.
bool FieldClass2::IsMemberExist(int member) const {
    return GetMemberPosition(member) >= 0;
}

// Returns the lowest empty position, or -1 for a full party, which SetPartyMember then turns away.
int FieldClass2::GetPartyEmptyPosition() const {
    const GameClass& game = Game();
    for (int position = 0; position < kPartySize; ++position) {
        if (game.GetPartyMemberID(position) == kNoMember) return position;
    }
    return -1;
}

// An empty position reports formation 0, which is also what a member placed there by the
// two-argument SetPartyMember receives.
int FieldClass2::GetPartyMemberFormation(int slot) const {
    if (!IsPartyPosition(slot)) return 0;
    const MEMBER_STATUS* member = Game().GetPartyMemberData(slot);
    return member != nullptr ? member->row : 0;
}

// A position outside 0-3 (a full party or an absent member reach here as -1) or a member that does not exist
// changes nothing.
void FieldClass2::SetPartyMember(int slot, int member, int formation) {
    GameClass& game = Game();
    if (!IsPartyPosition(slot)) return;
    // kNoMember passes because it empties the position. A member already in the party is refused,
    // even for the position it holds, so nobody can stand in two places and a member must be
    // removed before being moved.
    if (member != kNoMember && (game.GetMember(member) == nullptr || IsMemberExist(member))) return;
    game.SetPartyMemberID(slot, member);
    if (MEMBER_STATUS* record = game.GetMember(member)) record->row = formation;
    // A change at or before the control position can affect who is shown as the player, so the
    // sprite is set up again. With control position 1, changes to positions 0 and 1 do this and a
    // change to position 2 does not.
    if (game.GetControlMemberPos() >= slot) InitControlMember();
}

// The newcomer takes over the formation of whoever holds the position now, so it is read before
// the member is replaced.
void FieldClass2::SetPartyMember(int position, int id) {
    SetPartyMember(position, id, GetPartyMemberFormation(position));
}

void FieldClass2::RemovePartyMember(int slot) {
    SetPartyMember(slot, kNoMember, 0);
}

// Both positions are emptied before they are refilled crosswise, so both members come back in formation 0.
void FieldClass2::SwapPartyMember(int a, int b) {
    if (!IsPartyPosition(a) || !IsPartyPosition(b)) return;
    const GameClass& game = Game();
    // Both ids are read before the removals, which would otherwise wipe them out. Emptying first
    // is needed because SetPartyMember refuses a member who is still in the party. If a and b are
    // equal, the first refill restores the member and the second is refused.
    const int first = game.GetPartyMemberID(a);
    const int second = game.GetPartyMemberID(b);
    RemovePartyMember(a);
    RemovePartyMember(b);
    SetPartyMember(a, second);
    SetPartyMember(b, first);
}

// Any member out of action brings every member of the party back.
void FieldClass2::PartyMemberAway() {
    GameClass& game = Game();
    bool away = false;
    for (int position = 0; position < kPartySize; ++position) {
        // Once one member is found to be away, the remaining positions are no longer tested.
        away = away || IsMemberCondition(game.GetPartyMemberData(position), kAwayConditions);
    }
    if (!away) return;
    for (int position = 0; position < kPartySize; ++position) {
        SetMemberCondition(game.GetPartyMemberData(position), kAwayConditions, false);
    }
}

void FieldClass2::CalcCharacterImageData(const MEMBER_STATUS* member, int& image, int& palette) {
    // A null member leaves both outputs untouched, so callers preset them to no image and palette
    // 0.
    if (member == nullptr) return;
    const MemberStatuses status = member->Statuses();
    image = member->ownModel.image;
    palette = member->ownModel.variant;
    // The first sprite status wins when both are present. Either one replaces the member's own
    // image with a fixed number and switches to the default variant, while the animation data that
    // SetControlMember uses stays the member's own.
    if (status.Has(MemberStatus::SpriteImage1)) {
        image = 1;
        palette = member->ownModel.defaultVariant;
    } else if (status.Has(MemberStatus::SpriteImage2)) {
        image = 2;
        palette = member->ownModel.defaultVariant;
    }
}

// Despite the comparison its name suggests, this checks whether the member's sprite may be applied
// to the player now: the position is occupied, the player character exists, the animation file is
// loaded, the field is the current mode, and the kImageChanged flag is not set.
bool FieldClass2::IsControlMemberChanged(int slot) const {
    const GameClass& game = Game();
    if (!IsPartyPosition(slot) || game.GetPartyMemberID(slot) == kNoMember) return false;
    if (player.player == nullptr || game.sharedFiles.fieldAnimation.View().empty()) return false;
    if (game.modes.current != static_cast<int32_t>(MainMode::Field)) return false;
    return !IsCharaFlags(player.player, chara_flag::kImageChanged);
}

void FieldClass2::SetControlMember(int slot) {
    if (!IsControlMemberChanged(slot)) return;
    const MEMBER_STATUS* member = Game().GetPartyMemberData(slot);
    if (member == nullptr) return;
    int image = kEmptyImage;
    int palette = 0;
    CalcCharacterImageData(member, image, palette);
    // The image and the animation index must both be in place before the controller is set up,
    // because SetCharaAnimeControl reads imageEntry and animeData from the character. If the image
    // is already the right one, the load returns early and the controller is still set up anew.
    LoadCharaImage(player.player, image, palette);
    player.player->animeData = static_cast<int16_t>(member->ownModel.animation);
    SetCharaAnimeControl(player.player);
}

// Applies the sprite of whoever is at the control position now; SetPartyMember calls it after
// changing the party. It does nothing while the conditions of IsControlMemberChanged are not met.
void FieldClass2::InitControlMember() {
    SetControlMember(Game().GetControlMemberPos());
}
