// The battle background: its image in slot 7 and its effect of set 8, two extra effects over it, the background
// shake and screen layer A, its palette fade and the loader of effect images. The bestiary shows backgrounds through
// the same operations outside a battle. Game thread.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/BattleClass.h"
#include "battle/display/BattleDraw.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/graphics/Graphics3D.h"

using namespace btl;

namespace {

constexpr int kScreenW = 640, kScreenH = 384;
constexpr int kBackgroundFadeEvent = 1;
constexpr int kFirstEffectFrame = 0;

float Degrees(float d) {
    return d * 3.14159265f / 180.0f;
}

// The background's effects are run and drawn by the battle itself and stay until it lets them go.
void HoldByBattle(QelEfcCtrl& effect) {
    effect.isActive = false;
    effect.keep = true;
}

}  // namespace

int btl::BackgroundEffectNumber(int set, bool backAttack, bool inBattleMode) {
    return set == kBackAttackBackgroundSet && backAttack && inBattleMode ? kBackAttackBackground : set;
}

BackgroundTint btl::WanderingTint(int t) {
    const float f = static_cast<float>(t);
    return {0.5f * std::fabs(std::sin(Degrees(3.0f * f))) + 0.5f, 0.6f * std::fabs(std::cos(Degrees(2.0f * f))) + 0.4f,
            0.7f * std::fabs(std::sin(Degrees(4.0f * f))) + 0.3f};
}

BackgroundShift btl::WanderingShift(int t, int randomX, int randomY) {
    const float x = std::cos(Degrees(static_cast<float>(8 * t % 360))) *
                    (128.0f + static_cast<float>(static_cast<double>(randomX) / 10.0));
    const float y = std::fabs(std::sin(Degrees(static_cast<float>(6 * t % 360)))) *
                    (32.0f + static_cast<float>(static_cast<double>(randomY) / 10.0));
    return {x, -y};
}

// Keeps the running background when its effect number is asked for again, even for another image number.
int BattleClass::LoadBtlBg(int set, int number) {
    GameClass& game = Game();
    const int effectNo = BackgroundEffectNumber(set, flow.battleFlags.Has(BattleFlag::BackAttack),
                                                game.modes.current == static_cast<int>(MainMode::Battle));
    char name[48];
    std::snprintf(name, sizeof name, "btlbg%d_%d.dat", set, number);
    if (background.bgEffect != nullptr) {
        if (background.backgroundNo == effectNo) return 1;
        ReleaseBtlBg();
    }
    if (!game.isFileExist(name)) return 0;
    game.palette.ReadResourceImageForICP(name, kBackgroundImageSlot, false);
    QelEfcCtrl* effect = EffectPlay(static_cast<int>(EffectSet::Background), effectNo, static_cast<BTLACT*>(nullptr),
                                    static_cast<BTLACT*>(nullptr), 0);
    if (effect != nullptr) {
        HoldByBattle(*effect);
        background.bgEffect = effect;
        background.backgroundNo = effectNo;
        background.backgroundSet = set;
    }
    return 1;
}

void BattleClass::ReleaseBtlBg() {
    if (QelEfcCtrl* effect = background.bgEffect) {
        effect->keep = false;
        for (int i = 0; effect->refs != nullptr && i < effect->data.layerCount; ++i) {
            QelEfcLayer layer;
            if (!effect->data.GetLayer(i, layer)) continue;
            if (layer.type != kEfcAnimationHidden && layer.type != kEfcAnimation) continue;
            // Its animation controls are not the pool's while it runs; given back with it, they go home.
            if (QelAnmCtrl* control = effect->refs[i].anime) control->isAutoRelease = true;
        }
        if (effect->isUse) FreeEfcCtrl(*effect);
    }
    background.bgEffect = nullptr;
    background.backgroundNo = 0;
}

// Shake A and layer A; the busy byte of a background fade lasts while its palette event runs.
void BattleClass::BtlBgExec() {
    ShakeExec(screen.screenShake);
    ScreenEffectExec(screen.layerA);
    if (flow.busy != 0 && !Game().palette.IsPaletteEventExec(kBackgroundImageSlot)) flow.busy = 0;
}

void BattleClass::BtlBgExec_OutBattle() {
    AnmCtrlWorkExec();
    ObjCtrlWorkExec();
    QelEfcEventCtrl report{};
    EfcCtrlWorkExec(&report);
    if (QelEfcCtrl* effect = background.bgEffect) {
        effect->frameCounter = std::max(effect->frameCounter, static_cast<float>(kFirstEffectFrame));
        effect->Exec();
    }
}

void BattleClass::DrawBtlBg(QelGraphics3D* g) {
    if (g == nullptr) return;
    GameClass& game = Game();
    float x = 0.0f, y = 0.0f;
    if ((screen.screenShake.flags & kShakeOn) != 0) {
        x = static_cast<float>(screen.screenShake.x);
        y = static_cast<float>(screen.screenShake.y);
    }
    QelEfcCtrl* effect = background.bgEffect;
    if (flow.resultFlags.Has(ResultFlag::BgMotion | ResultFlag::BgMotionStrong)) {
        const int t = game.tickCounter;
        const BackgroundTint tint = WanderingTint(t);
        if (effect != nullptr) effect->colour = QelGraphics3D::CalcRGBAColorf(tint.r, tint.g, tint.b, 1.0f);
        if (!flow.resultFlags.Has(ResultFlag::BgMotionStrong)) {
            const int randomX = game.Rand(600);
            const int randomY = game.Rand(100);
            const BackgroundShift shift = WanderingShift(t, randomX, randomY);
            x += shift.x;
            y += shift.y;
        }
    }
    if (effect != nullptr) {
        effect->position = fVector3{x, y, 0.0f};
        effect->Draw(*g, nullptr);
    }
    for (QelEfcCtrl* sub : background.subEffect) {
        if (sub != nullptr) sub->Draw(*g, nullptr);
    }
    ScreenEffectDraw(g, screen.layerA, 0, 0, kScreenW, kScreenH);
}

void BattleClass::SetBtlBgFadeEvent(int colour, int a, int b, bool flag) {
    const QelTexture* image = GetTexture(kBackgroundImageSlot);
    if (image != nullptr && image->HasName())
        Game().palette.SetPaletteEvent(kBackgroundImageSlot, kBackgroundFadeEvent, colour, a, b, flag, 0);
    flow.busy = 1;
}

int BattleClass::SetBtlBgEffect(int index, int set, int number, int param) {
    if (index < 0 || index > 1) return 0;
    FreeBtlBgEffect(index);
    QelEfcCtrl* effect = EffectPlay(set, number, static_cast<QelObjCtrl*>(nullptr), nullptr, param, index == 1 ? 7 : 0,
                                    -1, false, nullptr);
    if (effect == nullptr) return 0;
    HoldByBattle(*effect);
    background.subEffect[index] = effect;
    return 1;
}

void BattleClass::FreeBtlBgEffect(int index) {
    if (index < 0 || index > 1) return;
    if (QelEfcCtrl* effect = background.subEffect[index]) {
        effect->keep = false;
        FreeEfcCtrl(*effect);
    }
    background.subEffect[index] = nullptr;
}

void BattleClass::StartBtlAreaFade(int from, int to, int frames, bool flag) {
    const auto top = [](int colour) { return static_cast<int>(static_cast<uint32_t>(colour) >> 24); };
    StartScreenEffectFade(screen.layerA, from & 0xFFFFFF, to & 0xFFFFFF, top(from), top(to), frames, flag);
}

void BattleClass::ResetBtlAreaFade() {
    ResetScreenEffectFade(screen.layerA);
}

void BattleClass::StartBtlAreaFlash(int a, int b, int c) {
    StartScreenEffectFlush(screen.layerA, a, b, c);
}

void BattleClass::LoadBtlEffectImageData(int a, int b, int c, int slot) {
    char name[48];
    std::snprintf(name, sizeof name, "efcimg%d_%d_%d.dat", a, b, c);
    Game().palette.ReadResourceImageForICP(name, slot, false);
}

// A table of big-endian offsets whose first entry is its own size in bytes, so that it holds one entry more than
// items; the offsets of the outer table count from the data's start, those of an inner table from its own start.
int BattleClass::GetPackDataPos(ByteView data, int i, int j) {
    auto entry = [&](int64_t table, int k) -> int64_t {
        if (!data.Contains(table, 4)) return -1;
        const int64_t items = int64_t{data.U32Be(table)} / 4 - 1;
        if (k < 0 || k >= items || !data.Contains(table + 4 * int64_t{k}, 4)) return -1;
        return data.U32Be(table + 4 * int64_t{k});
    };
    const int64_t inner = entry(0, i);
    if (inner < 0) return -1;
    const int64_t offset = entry(inner, j);
    if (offset < 0 || inner + offset > INT32_MAX) return -1;
    return static_cast<int>(inner + offset);
}

int BattleClass::GetBuffToInt3(ByteView data, int pos) {
    return data.U8(pos) << 16 | data.U8(int64_t{pos} + 1) << 8 | data.U8(int64_t{pos} + 2);
}
