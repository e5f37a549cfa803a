// The effect work: the shared image slots counted by key, the game object's four control pools as the battle, field,
// title and menus use them, and the entries of the two effect data files. Game thread.

#include <cstdint>
#include <optional>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/animation/Particle.h"
#include "qelFramework/graphics/TextureManager.h"

using namespace btl;

namespace {

// The texture of an image slot inside the reference range, or null.
QelTexture* ReferenceTexture(int slot) {
    QelTextureManager& textures = Game().textureManager;
    if (textures.textures == nullptr || slot < textures.workFirst || slot > textures.workLast) return nullptr;
    if (slot < 0 || slot >= textures.count) return nullptr;
    return &textures.textures[slot];
}

// Both effect files: the set count, each set's offset from the file's start; a set holds its entry count and each
// entry's offset from the set's start. The offset of entry (set, index) from the file's start, when both exist.
std::optional<int> EntryOffset(ByteView file, int set, int index) {
    if (set < 0 || set >= file.S32Le(0) || !file.Contains(4 + 4 * int64_t{set}, 4)) return std::nullopt;
    const int64_t start = file.U32Le(4 + 4 * int64_t{set});
    const ByteView block = file.From(start);
    if (!block.Contains(0, 4) || index < 0 || index >= block.S32Le(0)) return std::nullopt;
    if (!block.Contains(4 + 4 * int64_t{index}, 4)) return std::nullopt;
    const int64_t at = start + block.U32Le(4 + 4 * int64_t{index});
    if (at >= file.size() || at > INT32_MAX) return std::nullopt;
    return static_cast<int>(at);
}

// A control of the pool's array that is on its active list (a nested effect, taken off the list, is not).
template <typename T>
bool IsListed(const QelObjectAllocater<T>& pool, const T& control) {
    if (pool.items == nullptr || &control < pool.items || &control >= pool.items + pool.count) return false;
    return &control == pool.head || control.prev != nullptr;
}

// Every element still handed out gives back what it holds before the pool starts afresh.
template <typename T>
void ReleasePool(QelObjectAllocater<T>& pool) {
    for (int32_t i = 0; i < pool.count; ++i) {
        if (pool.items[i].isUse) pool.items[i].Finalize();
    }
    pool.Initialize();
}

}  // namespace

void BattleClass::InitEffectWork(int slots) {
    screen.imageWorkFirst = slots;
    InitImgWork(slots);
    InitAnmCtrlWork();
    InitObjCtrlWork();
    InitEfcCtrlWork();
    InitParticleCtrlWork();
}

void BattleClass::ReleaseEffectWork() {
    FreeParticleCtrlWork();
    FreeEfcCtrlWork();
    FreeObjCtrlWork();
}

void BattleClass::InitImgWork(int n) {
    QelTextureManager& textures = Game().textureManager;
    if (textures.textures == nullptr) return;
    textures.InitReferenceWork(n, kImageWorkLast);
}

int BattleClass::AllocImgWork(int key) {
    QelTextureManager& textures = Game().textureManager;
    if (textures.textures == nullptr) return -1;
    QelTexture* texture = textures.GetReferenceWork(key);
    if (texture == nullptr) texture = textures.AllocReferenceWork(key);
    return texture != nullptr ? static_cast<int>(texture - textures.textures) : -1;
}

int BattleClass::GetImgWorkReferenceCount(int slot) {
    const QelTexture* texture = ReferenceTexture(slot);
    return texture != nullptr ? texture->referenceCount : 0;
}

bool BattleClass::IsImgWorkSet(int slot) {
    return GetImgWorkReferenceCount(slot) > 1;
}

// Slots outside the table (a failed allocation's -1 among them) are left alone.
void BattleClass::FreeImgWork(int slot) {
    if (QelTexture* texture = ReferenceTexture(slot)) Game().textureManager.FreeReferenceWork(texture);
}

void BattleClass::InitAnmCtrlWork() {
    Game().anmPool.Initialize();
}

void BattleClass::InitObjCtrlWork() {
    Game().objPool.Initialize();
}

void BattleClass::InitEfcCtrlWork() {
    Game().efcPool.Initialize();
}

void BattleClass::InitParticleCtrlWork() {
    Game().particlePool.Initialize();
}

void BattleClass::FreeObjCtrlWork() {
    ReleasePool(Game().objPool);
}

void BattleClass::FreeEfcCtrlWork() {
    ReleasePool(Game().efcPool);
}

void BattleClass::FreeParticleCtrlWork() {
    ReleasePool(Game().particlePool);
}

QelObjCtrl* BattleClass::AllocObjCtrl() {
    return Game().objPool.Alloc();
}

QelEfcCtrl* BattleClass::AllocEfcCtrl() {
    return Game().efcPool.Alloc();
}

QelParticle* BattleClass::AllocParticleCtrl() {
    return Game().particlePool.Alloc();
}

// A control given back already sits on the free list: freeing it again would tie that list into a loop.
void BattleClass::FreeObjCtrl(QelObjCtrl& control) {
    QelObjManager& pool = Game().objPool;
    if (control.isAutoRelease && IsListed(pool, control)) pool.Free(&control);
}

void BattleClass::FreeEfcCtrl(QelEfcCtrl& control) {
    QelEfcManager& pool = Game().efcPool;
    if (control.isAutoRelease && IsListed(pool, control)) pool.Free(&control);
}

void BattleClass::ObjCtrlWorkExec() {
    Game().objPool.Exec();
}

void BattleClass::AnmCtrlWorkExec() {
    Game().anmPool.Exec();
}

void BattleClass::ParticleCtrlWorkExec() {
    Game().particlePool.Exec();
}

void BattleClass::EfcCtrlWorkExec(QelEfcEventCtrl* events) {
    if (events != nullptr) events->Initialize();
    Game().efcPool.Exec(events);
}

void BattleClass::ObjCtrlWorkDraw(QelGraphics3D* g) {
    if (g != nullptr) Game().objPool.Draw(*g);
}

void BattleClass::AnmCtrlWorkDraw(QelGraphics3D* g) {
    if (g != nullptr) Game().anmPool.Draw(*g);
}

void BattleClass::ParticleCtrlWorkDraw(QelGraphics3D* g) {
    if (g != nullptr) Game().particlePool.Draw(*g);
}

void BattleClass::EfcCtrlWorkDraw(QelGraphics3D* g, fMatrix44* model) {
    if (g != nullptr) Game().efcPool.Draw(*g, model);
}

bool BattleClass::IsObjMove() {
    return Game().objPool.IsObjMoving();
}

bool BattleClass::IsEfcPlay() {
    return Game().efcPool.IsPlaying();
}

void BattleClass::SetAnmData(QelAnmCtrl& control, int set, int index) {
    const ByteView file = Game().sharedFiles.battleSpecialAnimation.View();
    if (const std::optional<int> at = EntryOffset(file, set, index)) control.SetAnimeData(file, *at);
}

bool BattleClass::IsEffectDataEnable(int set, int index) {
    return EntryOffset(Game().sharedFiles.battleSpecialEffect.View(), set, index).has_value();
}

void BattleClass::SetEfcData(QelEfcCtrl& control, int set, int index) {
    const ByteView file = Game().sharedFiles.battleSpecialEffect.View();
    if (const std::optional<int> at = EntryOffset(file, set, index)) control.SetEffectData(file, *at);
}
