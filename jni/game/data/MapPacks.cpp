// The map directory of a scenario and its map packs, character images, and the choice of a member's model.

#include <cstdio>
#include <cstring>

#include "game/GameClass.h"
#include "game/data/BootPack.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/graphics/Texture.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

// Skipped unread at the front of the file; the three field sizes and the pack count follow it.
constexpr int kDirectoryHeaderBytes = 4;
constexpr int kFileNameBytes = 64;
// The two shared character images that the status bits MemberStatus::SpriteImage1 and SpriteImage2 show.
constexpr int kStatusImage1 = 1;
// Both status images are drawn with animation 0 and the member's default variant, see
// CalcPlayerJobModelPattern.
constexpr int kStatusImage2 = 2;
constexpr int kOwnModelFlag = 0x80;  // with useJob: the member's own model even when the job has one

// These are the widths RomReadBigOfSize can read. For any other size it returns 0 without moving
// the cursor, so a bad size has to be rejected before the first count is read.
bool IsFieldSize(int size) {
    return size == 1 || size == 2 || size == 4;
}

// Takes a directory in any state of completion: without packs it only resets the fields, and a
// pack without maps has null entries. The reset at the end makes a second call harmless.
void FreeDirectory(MapDirectory& directory) {
    for (int p = 0; directory.packs != nullptr && p < directory.packCount; ++p) _FREE(directory.packs[p].entries);
    _FREE(directory.packs);
    directory = MapDirectory{};
}

}  // namespace

// Returns 0 when the file cannot be loaded, before the directory in memory is touched, and also
// when InitMapDataInfo rejects what it read. A directory with no packs at all still counts as
// loaded.
int GameClass::LoadMapHeader() {
    char name[kFileNameBytes];
    std::snprintf(name, sizeof name, kMapDirectoryPattern, state.scenario);
    bytearray file = CreateDataBuffer(name);
    if (file.data == nullptr) return 0;
    InitMapDataInfo(file, 0);
    // The directory holds only numbers taken from the file, no pointers into it, so the bytes can
    // go at once.
    file.free();
    mapPack.Init();
    // A rejected directory has all its field sizes 0, which is how the failure shows here.
    return IsFieldSize(mapDirectory.countFieldSize) ? 1 : 0;
}

// A directory whose sizes are not 1, 2 or 4 bytes, whose counts or sizes are negative or promise more than the file
// holds, is left empty with all its field sizes 0.
void GameClass::InitMapDataInfo(const bytearray& file, int offset) {
    // The old directory goes first, so a failure further down leaves an empty one, not the
    // previous scenario's maps.
    FreeDirectory(mapDirectory);
    ScopedMemoryList list(kMemoryMasterData);
    SetRomRead(file.data, offset, file.length);
    RomReadSkip(kDirectoryHeaderBytes);
    // Everything is gathered in a local copy; the member is set once, at the end, for success and
    // failure alike.
    MapDirectory directory{};
    directory.countFieldSize = RomReadByte();
    directory.mapIdFieldSize = RomReadByte();
    directory.sizeFieldSize = RomReadByte();
    // A signed byte, so at most 127 packs; a value from 128 up reads as negative and is rejected.
    const int packs = RomReadByte();
    bool ok = !RomReadFailed() && IsFieldSize(directory.countFieldSize) && IsFieldSize(directory.mapIdFieldSize) &&
              IsFieldSize(directory.sizeFieldSize) && packs >= 0;
    if (ok && packs > 0) {
        // The block is expected to come zeroed: packs that hold no maps, or that are never reached
        // after an error, must have null entries when FreeDirectory walks them.
        directory.packs = static_cast<MAP_PACK_INFO*>(_MALLOC(packs * static_cast<int>(sizeof(MAP_PACK_INFO))));
        ok = directory.packs != nullptr;
    }
    // Set only once the block exists, because FreeDirectory uses it as the length of the array.
    if (ok) directory.packCount = packs;
    const int entryBytes = directory.mapIdFieldSize + directory.sizeFieldSize;
    for (int p = 0; ok && p < packs; ++p) {
        const int count = RomReadBigOfSize(directory.countFieldSize);
        // The check comes before the allocation, so a wrong count cannot ask for a huge block.
        // With 2-byte map ids and 4-byte sizes an entry takes 6 bytes, and a count of 10 needs 60
        // bytes still unread. The product is 64-bit because a 4-byte count could overflow an int.
        ok = !RomReadFailed() && count >= 0 && int64_t{count} * entryBytes <= int64_t{file.length} - GetRomPoint();
        if (!ok || count == 0) continue;
        auto* entries = static_cast<MAP_DATA_INFO*>(_MALLOC(count * static_cast<int>(sizeof(MAP_DATA_INFO))));
        ok = entries != nullptr;
        if (!ok) break;
        // Hung into the pack before the entries are read, so that a failure in the loop below
        // still frees this block.
        directory.packs[p].entries = entries;
        directory.packs[p].count = count;
        int64_t at = 0;
        for (int i = 0; ok && i < count; ++i) {
            entries[i].pack = p;
            entries[i].mapId = RomReadBigOfSize(directory.mapIdFieldSize);
            entries[i].size = RomReadBigOfSize(directory.sizeFieldSize);
            // Offsets are not stored in the file but summed from the sizes: 100, 50 and 30 give 0,
            // 100 and 150. The maps must therefore lie in the pack in directory order without
            // gaps.
            entries[i].offset = static_cast<int32_t>(at);
            at += entries[i].size;
            // The sum runs in 64 bits and must stay within an int32_t, since the next entry's
            // offset is stored in one.
            ok = entries[i].size >= 0 && at <= INT32_MAX;
        }
    }
    ok = ok && !RomReadFailed();
    CloseRomRead();
    mapDirectory = directory;
    // Goes through the member so that both the blocks and the field sizes are cleared, which
    // LoadMapHeader tests.
    if (!ok) FreeDirectory(mapDirectory);
}

void GameClass::ReleaseMapHeader() {
    FreeDirectory(mapDirectory);
}

// Searches pack by pack and returns the first entry with this id, or null. The pointer leads into
// the directory and dies when another scenario's directory replaces it.
MAP_DATA_INFO* GameClass::GetMapDataInfo(int mapId) {
    for (int p = 0; mapDirectory.packs != nullptr && p < mapDirectory.packCount; ++p) {
        MAP_PACK_INFO& pack = mapDirectory.packs[p];
        for (int i = 0; i < pack.count; ++i) {
            if (pack.entries[i].mapId == mapId) return &pack.entries[i];
        }
    }
    return nullptr;
}

bool GameClass::IsMapDataEnabled(int mapId) {
    return GetMapDataInfo(mapId) != nullptr;
}

namespace {

// The map's bytes inside its pack, loading the pack when another or none is held; empty when the map, its pack or
// its bytes are missing.
ByteView MapBytes(GameClass& game, int mapId) {
    const MAP_DATA_INFO* entry = game.GetMapDataInfo(mapId);
    if (entry == nullptr) return ByteView();
    char name[kFileNameBytes];
    std::snprintf(name, sizeof name, kMapPackPattern, game.state.scenario, entry->pack);
    // The name carries scenario and pack number, so maps of the same pack share one load, while
    // the same pack number in another scenario does not match.
    if (game.mapPack.name == nullptr || std::strcmp(game.mapPack.name, name) != 0) game.mapPack.Set(name);
    // Also reached with an unchanged name, so a pack that failed to load before is tried again.
    if (!game.mapPack.Exist()) game.mapPack.Load();
    if (!game.mapPack.Exist()) return ByteView();
    // The view points into the pack held by mapPack. Use or copy the bytes before asking for a map
    // of another pack.
    return game.mapPack.Get().View().Slice(entry->offset, entry->size);
}

}  // namespace

// Gives a copy in the current memory list, which stays valid when mapPack moves on to another
// pack.
uint8_t* GameClass::ReadBuffPackAndHeaderMap(int mapId) {
    const ByteView bytes = MapBytes(*this, mapId);
    if (bytes.data() == nullptr) return nullptr;
    return ReadBuffPackAndHeader(bytes.data(), 0, 0, static_cast<int>(bytes.size()));
}

// Hands out the pack's own bytes without a copy, and without their length; null when the map
// cannot be had.
const uint8_t* GameClass::GetBuffPointerPackAndHeaderMap(int mapId) {
    return MapBytes(*this, mapId).data();
}

// Position and offset are simply added. Only a bare pointer is known here, so the caller must have
// checked that the range lies inside its buffer.
uint8_t* GameClass::ReadBuffPackAndHeader(const uint8_t* buffer, int position, int offset, int length) {
    if (buffer == nullptr || length < 0) return nullptr;
    auto* copy = static_cast<uint8_t*>(_MALLOC(length));
    if (copy != nullptr && length > 0) std::memcpy(copy, buffer + position + offset, static_cast<size_t>(length));
    return copy;
}

int GameClass::LoadStoryGameData() {
    const bool directory = LoadMapHeader() != 0;
    // Runs even when the directory failed, so the messages are read in either case. The select and
    // load flags and loadedScenario change only when both succeeded.
    const bool messagesRead = ReadStoryMessageData() != 0;
    if (!directory || !messagesRead) return 0;
    field.InitFlagAndVariableOfSelect();
    field.InitFlagAndVariableOfLoad();
    story.loadedScenario = state.scenario;
    return 1;
}

// ---- character images and models -----------------------------------------------------------------------------------

bool GameClass::LoadCharaImage(int slot, int image, int variant, bool second, bool keep) {
    char name[kFileNameBytes];
    if (second) {
        std::snprintf(name, sizeof name, kCharaSecondImagePattern, image, variant);
    } else {
        std::snprintf(name, sizeof name, kCharaImagePattern, image, variant);
        // A missing variant falls back to variant 0 of the same image; the second image pattern
        // has no such fallback.
        if (!fileManager.IsFileExist(name)) std::snprintf(name, sizeof name, kCharaImagePattern, image, 0);
    }
    palette.ReadResourceImageForICP(name, slot, keep);
    // Every registry slot has a texture object; only a decoded picture gives it a GL name.
    const QelTexture* texture = GetTexture(slot);
    return texture != nullptr && texture->HasName();
}

void GameClass::LoadMapChipImage(int slot, int map, int number) {
    char name[kFileNameBytes];
    std::snprintf(name, sizeof name, kMapChipPattern, map, number);
    // Without a file for this chip number, the map's common chip file is used.
    if (!fileManager.IsFileExist(name)) std::snprintf(name, sizeof name, kMapChipFallbackPattern, map);
    palette.ReadResourceImageForICP(name, slot, false);
}

// "btlanm_sp.dat": little-endian words; the sub-pack count, then each sub-pack's offset; a sub-pack holds its
// animation count and then each animation's offset from the sub-pack's start.
void GameClass::SetBattleAnimeData(QelAnmCtrl* control, int subPack, int animation) {
    if (control == nullptr) return;
    const ByteView file = sharedFiles.battleSpecialAnimation.View();
    const int subPacks = file.S32Le(0);
    // The count comes from the file, so the offset word itself is checked too. Sub-pack 0 has its
    // word at byte 4, sub-pack 1 at byte 8; 64-bit arithmetic keeps a large index from
    // overflowing.
    if (subPack < 0 || subPack >= subPacks || !file.Contains(4 + 4 * int64_t{subPack}, 4)) return;
    const int64_t start = file.U32Le(4 + 4 * int64_t{subPack});
    const ByteView pack = file.From(start);
    const int animations = pack.S32Le(0);
    if (animation < 0 || animation >= animations || !pack.Contains(4 + 4 * int64_t{animation}, 4)) return;
    // The second offset counts from the sub-pack: with a sub-pack at 100, animation 9 has its word
    // at 100 + 4 + 36 = 140, and the value found there is added to 100. The control takes the
    // whole file and this absolute position.
    const int64_t at = start + pack.U32Le(4 + 4 * int64_t{animation});
    if (at > INT32_MAX) return;
    control->SetAnimeData(file, static_cast<int>(at));
}

// The first match wins: status image 1, status image 2, the member's override, the job's model,
// the member's own model. The results come back through the three reference parameters.
void GameClass::CalcPlayerJobModelPattern(MEMBER_STATUS& member, int& animation, int& image, int& variant, bool useJob,
                                          bool jobModel, int flags, bool special) {
    // Stays in force for the status images and the job's model; the override and the own model
    // bring their own variant.
    variant = member.ownModel.defaultVariant;
    const MemberStatuses status = MemberStatuses::FromWord(flags);
    if (status.Has(MemberStatus::SpriteImage1)) {
        animation = 0;
        image = kStatusImage1;
    } else if (status.Has(MemberStatus::SpriteImage2)) {
        animation = 0;
        image = kStatusImage2;
    } else if (member.modelOverride.enabled != 0) {
        animation = member.modelOverride.animation;
        image = member.modelOverride.image;
        variant = member.modelOverride.variant;
    } else {
        const JOB_DATA* job = GetJobData(member.job);
        animation = job != nullptr ? job->modelAnimation : 0;
        image = job != nullptr ? job->modelImage : 0;
        // An unknown job or one without a picture gives image 0 and so ends here as well. With a
        // job image of 5 and the flag 0x80 set, useJob true picks the own model, while useJob
        // false keeps image 5.
        if (!jobModel || image < 1 || (useJob && (flags & kOwnModelFlag) != 0)) {
            animation = member.ownModel.animation;
            image = member.ownModel.image;
            variant = member.ownModel.variant;
        }
    }
    // Replaces only the animation; image and variant stay as chosen above.
    if (special) animation = kSpecialAnimationOfDeath;
}

bool GameClass::ReadPlayerModel(int slot, int image, int variant, bool special) {
    return LoadCharaImage(slot, image, variant, special, false);
}

// Returns a key for the model now shown, to be passed back as `current` next time so that an
// unchanged picture is not loaded again. -1 means the picture could not be loaded; the slot's old
// picture is gone by then and the control is untouched.
int GameClass::ReadPlayerJobModel(MEMBER_STATUS& member, QelAnmCtrl& control, int slot, int current, bool useJob,
                                  bool jobModel, int flags, bool special) {
    int animation = 0;
    int image = 0;
    int variant = 0;
    CalcPlayerJobModelPattern(member, animation, image, variant, useJob, jobModel, flags, special);
    // Animation 3, variant 1, image 5 give 3072 + 256 + 5 = 3333. The parts stay distinct while
    // the image is below 256 and the variant below 4. A special model adds the flags from bit 16
    // up, so changed flags reload it.
    const uint32_t key = static_cast<uint32_t>(animation) << 10 | static_cast<uint32_t>(variant) << 8 |
                         static_cast<uint32_t>(image) | (special ? static_cast<uint32_t>(flags) << 16 : 0U);
    if (static_cast<int>(key) != current) {
        palette.ResetPaletteEvent(slot);
        palette.DisposeImage(slot);
        if (!ReadPlayerModel(slot, image, variant, special)) return -1;
    }
    // Done for a reused picture too, since the control passed in may not have its animation and
    // image set yet.
    SetBattleAnimeData(&control, 0, animation);
    control.SetImageList(0, GetTexture(slot));
    return static_cast<int>(key);
}
