// The game object's creation, its start-up steps (one per update), its release, the language, and the framework's
// accessors answered from the one object. Game thread only.

#include <cstring>

#include "game/GameClass.h"
#include "game/save/SaveFile.h"
#include "game/save/SystemRecord.h"
#include "game/services/MonsterBook.h"
#include "game/services/SoundPlayer.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "qelFramework/graphics/Font.h"
#include "qelFramework/host/HostBridge.h"

namespace {

// Initialize advances through these values by adding one, so they must stay consecutive and in
// running order. SaveFile and SystemRecord can fail and are then repeated.
enum class StartupStep : int32_t {
    FontAndLanguage = 0,
    SaveFile = 1,
    SystemRecord = 2,
    RecordMagic = 3,
    Sound = 4,
    Boot = 5
};

constexpr int kSoundChannels = 4;
constexpr int kPackNameBytes = 256;
constexpr int kTextureRegistrySlots = 512;
constexpr int kImageSlots = 512;

// The 2D element primitive: two parts of triangles with colour, 128 vertices.
constexpr int kElementParts = 2;
constexpr int kElementType = 4;  // GL_TRIANGLES
constexpr int kElementAttributes = 1;
constexpr int kElementCapacity = 128;

constexpr int kAnmControls = 1024;
constexpr int kObjControls = 32;
constexpr int kEfcControls = 256;
constexpr int kParticles = 512;
constexpr int kSprites = 128;

// These are game language numbers, as stored in language, not the host's codes.
constexpr int kAsiaLanguages[] = {0, 3, 4, 8, 11};
constexpr int kGameLanguageCount = 12;

template <typename T>
void CreatePool(QelObjectAllocater<T>& pool, int count) {
    // new T[] does not zero plain members, so isUse is cleared by hand before the pool is used.
    // The array comes from new, outside the memory lists, and must go back through ReleasePool.
    pool.items = new T[static_cast<size_t>(count)];
    for (int i = 0; i < count; ++i) pool.items[i].isUse = false;
    pool.count = count;
    pool.Initialize();
}

// Finalises what is in use, then gives the array back; releaseElement frees what an element holds beyond that.
template <typename T, typename Release>
void ReleasePool(QelObjectAllocater<T>& pool, Release releaseElement) {
    for (int i = 0; i < pool.count; ++i) {
        if (pool.items[i].isUse) pool.items[i].Finalize();
    }
    pool.Initialize();
    // Runs for unused elements too, since an element may still hold something from an earlier use.
    // It must come before the array is deleted.
    for (int i = 0; i < pool.count; ++i) releaseElement(pool.items[i]);
    delete[] pool.items;
    pool.count = 0;
    pool.items = nullptr;
    pool.Initialize();
}

}  // namespace

void GameClass::initGame(App* owner) {
    app = owner;
    init();
}

void GameClass::releaseGame() {
    release();
}

void GameClass::terminate() {
    app->terminate();
}

void GameClass::init() {
    sound.Init();
    battle.init();
    textWrapWidth = kTextWrapWidth;
    for (int id = 0; id < kMemberCount; ++id) state.members[id].id = id;
    // Party positions start out empty; a zero here would name member 0, as ids equal their index.
    for (int position = 0; position < kPartySize; ++position) state.party[position] = kNoMember;

    fileManager.Initialize();
    char packName[kPackNameBytes] = {};
    const int code = CallHostInt("GetFileCode", "()I");
    GetPackFileName(packName);
    // Only the low eight bits of the host's code are passed on.
    fileManager.SetFileInfo_ModeOnePack(packName, true, code & 0xFF);

    textureManager.Create(kTextureRegistrySlots);
    CreatePool(anmPool, kAnmControls);
    CreatePool(objPool, kObjControls);
    CreatePool(efcPool, kEfcControls);
    CreatePool(particlePool, kParticles);
    CreatePool(spritePool, kSprites);

    soundStarted = false;
    logicTickCounter = 0;
    captureTexture.Initialize();
    menu::MenuSystem::initialize();
    resumePending = false;
    MonsterBook::getInstance()->initialize();
    SoundPlayer::getInstance()->initialize();
    elementPrimitive.Init(kElementParts, kElementType, kElementAttributes, kElementCapacity);
    SetGameCenterCB();
}

// Does one start-up step per call and returns 1 only once the Boot step is done. A 0 means either
// that more steps follow or that this one failed; a failed step returns before the counter moves,
// so the next call tries it again.
int GameClass::Initialize(QelGraphics3D& g) {
    tickStep = kTickStep;
    tickAccumulator = kTickStep;
    switch (static_cast<StartupStep>(startupStep)) {
        case StartupStep::FontAndLanguage:
            tickCounter = 0;
            ReserveSoft(0, 0);
            textWrapWidth = kTextWrapWidth;
            app->initFont(g);
            // Comes after initFont because the language is also handed to the font, and that part
            // is skipped while there is none.
            SetLanguageType(::GetLanguageType());
            break;
        case StartupStep::SaveFile:
            if (!makeSaveFile(kSaveFileName, kSaveFileSize)) return 0;
            break;
        case StartupStep::SystemRecord:
            if (!InitSystemSaveBuffer()) return 0;
            break;
        case StartupStep::RecordMagic:
            // A record without the expected magic is treated as blank: it is zeroed, stamped and
            // written out at once. With the magic in place the stored settings are kept.
            if (systemSave.Magic() != kSystemRecordMagic) {
                std::memset(systemSave.bytes, 0, sizeof systemSave.bytes);
                systemSave.SetWord(system_record::kMagic, kSystemRecordMagic);
                FlushSystemSave();
            }
            break;
        case StartupStep::Sound:
            soundDataManager.Initialize();
            soundDataManager.Create(kSoundDataBuffers);
            soundManager.Initialize(kSoundChannels, kSoundBuffers);
            sound.BGMFadeInit();
            // The thread starts last because its update reaches for both sound managers, which
            // therefore have to be set up before it runs.
            sound.StartUpdateThread();
            soundStarted = true;
            std::memset(focusWidget, 0, sizeof focusWidget);
            std::memset(focusUpdated, 0, sizeof focusUpdated);
            focusIndex = 0;
            focusCount = 0;
            focusStep = 0;
            focusIdle = 0;
            LoadSaveInfo(true);
            break;
        case StartupStep::Boot:
            modes.previous = static_cast<int32_t>(MainMode::None);
            modes.current = static_cast<int32_t>(MainMode::None);
            modes.next = static_cast<int32_t>(MainMode::Boot);
            ChangeMainFunc();
            // This case returns by itself and so misses the shared increment below; it moves the
            // counter on here.
            ++startupStep;
            return 1;
    }
    ++startupStep;
    return 0;
}

void GameClass::release() {
    elementPrimitive.Release();
    SoundPlayer::getInstance()->terminate();
    MonsterBook::getInstance()->terminate();
    menu::MenuSystem::terminate();
    // The sound thread plays through the sound managers, so it has to end before they are released
    // further down.
    sound.EndUpdateThread();
    // Before the last start-up step no scene was ever entered.
    if (started) EndScene(modes.current);
    captureTexture.Release();
    // The players hold the sound data's buffers: they go first.
    soundManager.Release();
    soundDataManager.Release();
    const auto nothingMore = [](auto&) {};
    ReleasePool(particlePool, nothingMore);
    ReleasePool(spritePool, nothingMore);
    ReleasePool(efcPool, nothingMore);
    // The object controls need an extra step: the anime they hold is released whether or not the
    // control is in use.
    ReleasePool(objPool, [](QelObjCtrl& control) { control.anime.Release(); });
    ReleasePool(anmPool, nothingMore);
    textureManager.Release();
    fileManager.Release();
    for (int slot = 0; slot < kImageSlots; ++slot) palette.DisposeImage(slot);
}

// A name that does not fit the buffer with its terminator is refused: the buffer stays empty.
void GameClass::GetPackFileName(char* buffer) {
    // The host writes into a local array first, so a refused name leaves the caller's buffer
    // untouched. On success all 256 bytes are copied, so the buffer must be at least that large.
    char name[kPackNameBytes] = {};
    if (GetHostBytes("getPackFileName", name, kPackNameBytes) != 0) std::memcpy(buffer, name, sizeof name);
}

void GameClass::SetLanguageType(int host) {
    // This stays in force when the host's code is not in the table; the font then keeps the
    // language it had. On a match the game's number is stored, while the font is given the host's
    // code.
    language = 1;
    for (const LanguagePair& pair : kLanguagePairs) {
        if (pair.host != host) continue;
        language = pair.game;
        if (app != nullptr && app->font != nullptr) app->font->SetLanguageType(host);
    }
}

// The opposite lookup, from the game's number to the host's code for the font. An unknown number
// changes nothing, unlike SetLanguageType, which falls back to 1.
void GameClass::SetGameLanguageType(int game) {
    for (const LanguagePair& pair : kLanguagePairs) {
        if (pair.game != game) continue;
        language = game;
        if (app != nullptr && app->font != nullptr) app->font->SetLanguageType(pair.host);
    }
}

int GameClass::GetLanguageType() const {
    return language;
}

bool GameClass::isLanguageTypeAsia() const {
    for (const int asian : kAsiaLanguages) {
        if (language == asian) return true;
    }
    return false;
}

bool GameClass::IsSmallFontUseLanguage() const {
    // Of the numbers 0 to 11 this leaves 1, 2, 5, 6, 7, 9 and 10. The range test keeps numbers
    // outside the known languages from counting as small-font ones.
    return language >= 0 && language < kGameLanguageCount && !isLanguageTypeAsia();
}

// This accessor and those below go through Game(), which does not check for null, so they may be
// called only while the game object exists. The pointers lead into that object and must not be
// kept beyond its life.
QelFileManager* GetFileManager() {
    return &Game().fileManager;
}

QelTextureManager* GetTextureManager() {
    return &Game().textureManager;
}

QelAnmManager* GetAnmManager() {
    return &Game().anmPool;
}

QelObjManager* GetObjManager() {
    return &Game().objPool;
}

QelEfcManager* GetEfcManager() {
    return &Game().efcPool;
}

QelParticleManager* GetParticleManager() {
    return &Game().particlePool;
}

QelSpriteManager* GetSpriteManager() {
    return &Game().spritePool;
}

// Also called from the sound thread, which is why that thread must have ended before the game
// object goes away.
QelSoundManager* GetSoundManager() {
    return &Game().soundManager;
}

QelSoundDataManager* GetSoundDataManager() {
    return &Game().soundDataManager;
}

QelTexture* GetTexture(int slot) {
    return Game().textureManager.Get(slot);
}
