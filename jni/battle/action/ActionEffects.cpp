// The effects and palettes that the battle's actions share, and the effect images and weapon pictures that effects
// show on their layers, shared by key through the image reference table. Game thread.

#include <cstdio>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/graphics/TextureManager.h"

using namespace btl;

namespace {

constexpr const char* kEffectImagePattern = "efcimg%d_%d_%d.dat";  // set, image, variant

// What a key can tell apart: image numbers below 0x10000, variants below 0x100 and sets below 0x7f. Numbers beyond
// would share a key with another image and show it.
constexpr bool FitsKey(int set, int image, int variant) {
    return set >= 0 && set < 0x7f && image >= 0 && image <= 0xFFFF && variant >= 0 && variant <= 0xFF;
}

static_assert(EffectImageKey(0, 12, 3) == WeaponImageKey(12, 3), "weapon pictures are effect images of set 0");

}  // namespace

// A slot whose image an earlier holder loaded is shared as it is; a new holder reads the file, and a file that gives
// no texture returns the slot at once.
int BattleClass::ReadPackBufferImage(int set, int a, int b) {
    if (!FitsKey(set, a, b)) return -1;
    const int slot = AllocImgWork(EffectImageKey(set, a, b));
    if (slot < 0 || IsImgWorkSet(slot)) return slot;
    char name[48];
    std::snprintf(name, sizeof name, kEffectImagePattern, set, a, b);
    GameClass& game = Game();
    game.palette.ReadResourceImageForICP(name, slot, false);
    const QelTexture* texture = game.textureManager.Get(slot);
    if (texture != nullptr && texture->HasName()) return slot;
    FreeImgWork(slot);
    return -1;
}

int BattleClass::ReadWeaponImage(int a, int b) {
    return ReadPackBufferImage(0, a, b);
}

// The control takes over the caller's reference to the slot. One that gives its textures back when its effect ends
// frees each entry once, so it holds one reference per entry it shows: none when it shows the image nowhere.
void BattleClass::SetAnmOneImage(QelAnmCtrl& anm, int slot) {
    QelTexture* texture = Game().textureManager.Get(slot);
    if (texture == nullptr) return;
    int shown = 0;
    if (anm.mode == QelAnmCtrl::kModeAnimation) {
        for (int j = 0; j < anm.imageListCount; ++j, ++shown) anm.SetImageList(j, texture);
    } else {
        anm.SetImageList(0, texture);
        shown = anm.imageList != nullptr ? 1 : 0;
    }
    if (!anm.releaseTextures || GetImgWorkReferenceCount(slot) <= 0) return;
    for (int k = 1; k < shown; ++k) AllocImgWork(texture->referenceID);
    if (shown == 0) FreeImgWork(slot);
}
