// The ending chain: four closing battles (formations 437 down to 434), each showing one member and the roll of its
// abilities, and after the last the whole party, the particles and the closing effect.

#include <algorithm>
#include <cmath>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/animation/Particle.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"

using namespace btl;
using Scene = btl::SceneState;

namespace {

constexpr int kBlack = 0x000000FF;
constexpr int kClosingEffectSet = 6;
constexpr int kClosingMusic = 56;
constexpr int kConfirmKey = static_cast<int>(Key::Confirm);
constexpr int kRollEnd = 384;
constexpr int kBattleMode = static_cast<int>(MainMode::Battle);
constexpr int kNoWipe = static_cast<int>(WipeKind::None);

struct Point {
    float x, y;
};
// Where members 1-3 come from, and where the four stand at the close.
constexpr Point kClosingStarts[kPartySlots] = {{320, 192}, {0, 576}, {640, 576}, {320, 768}};
constexpr Point kClosingPlaces[kPartySlots] = {{320, 96}, {160, 192}, {480, 192}, {320, 288}};

// The closing effect's number: languages that read the other roll get their own.
int ClosingEffect(int language) {
    return language == 2 || language == 5 || language == 6 || language == 7 ? 41 : 40;
}

void SetScale(BTLACT& actor, float s) {
    if (actor.objCtrl != nullptr) actor.objCtrl->scale = fVector3{s, s, 1.0f};
}

}  // namespace

void BattleClass::BattleScaduleEnding() {
    GameClass& game = Game();
    // Steps count in `phaseStep`, the roll's scroll in the first phase counter and its way out in the second: the
    // drawing reads all three (display/BattleDraw.cpp).
    int& n = flow.phaseStep;
    int& scroll = flow.phaseCounter[0];
    int& out = flow.phaseCounter[1];
    int& step = ending.endingStep;
    auto next = [&](int to) {
        step = to;
        n = scroll = out = 0;
    };
    if (step >= static_cast<int>(EndingStep::FadeBackground)) EmitEndingParticles();
    switch (static_cast<EndingStep>(step)) {
        case EndingStep::Pause:
            if (++n >= 30) next(static_cast<int>(EndingStep::HideEnemies));
            break;
        case EndingStep::HideEnemies:
            for (int slot = kFirstEnemySlot; slot < kActorCount; ++slot) {
                if (act[slot].inUse != 0) BSC_SetDrawFlag(act[slot], false);
            }
            next(static_cast<int>(EndingStep::Approach));
            break;
        case EndingStep::Approach:
            // The member grows while it walks to the centre: nothing waits for the walk.
            if (act[0].objCtrl != nullptr) act[0].objCtrl->SetMove(320.0f, 192.0f, 0.0f, 60, -1);
            next(static_cast<int>(EndingStep::Grow));
            break;
        case EndingStep::Grow:
            SetScale(act[0], 1.0f + 3.0f * static_cast<float>(n) / 60.0f);
            if (++n > 60) next(static_cast<int>(EndingStep::Hold));
            break;
        case EndingStep::Hold:
            if (++n >= 30) next(static_cast<int>(EndingStep::BuildList));
            break;
        case EndingStep::BuildList:
            if (++n >= 30) {
                if (act[0].member != nullptr) game.CreateMemberSelectAbilityList(*act[0].member, false, true);
                next(static_cast<int>(EndingStep::RollIn));
            }
            break;
        case EndingStep::RollIn:
            n += 3;
            if (n > kRollEnd) step = static_cast<int>(EndingStep::Scroll);
            break;
        case EndingStep::Scroll: {
            const int length = game.abilityList.count * 22 + 826;
            scroll += std::max(1, length / 600);
            if (scroll >= length) step = static_cast<int>(EndingStep::RollOut);
            break;
        }
        case EndingStep::RollOut:
            out += 2;
            if (out > kRollEnd) {
                if (ending.endingIndex > 0) {
                    StartScreenEffectFade(screen.layerC, kBlack, 0, 255, 30, false);
                    flow.waitFlags |= WaitFlag::FadeC;
                    next(static_cast<int>(EndingStep::NextBattle));
                } else {
                    next(static_cast<int>(EndingStep::FadeBackground));
                }
            }
            break;
        case EndingStep::NextBattle:
            if (++n < 30) break;
            // The next closing battle starts from scratch in the same main mode.
            flow.battleFlags |= BattleFlag::EndingNext;
            ReleaseBattleImages();
            flow.sceneState = flow.nextSceneState = Scene::Start;
            formation.formationNo = kEndingFirstFormation + ending.endingIndex - 1;
            EndBottomMessage();
            g_myApplet->releaseMemoryList(kBattleMemoryList);
            LoadFormation(formation.formationNo);
            game.SetWipe(kBattleMode, kNoWipe, kNoWipe);
            next(static_cast<int>(EndingStep::Pause));
            break;
        case EndingStep::FadeBackground:
            if (n < 120) {
                const int alpha = std::min(255, (119 - n) * 255 / 120);
                if (background.bgEffect != nullptr)
                    background.bgEffect->colour = static_cast<ColorWord>(0xFFFFFF00u | static_cast<uint32_t>(alpha));
                ++n;
                break;
            }
            for (int slot = 0; slot < kPartySlots; ++slot) {
                BTLACT& actor = act[slot];
                if (actor.inUse == 0 || actor.objCtrl == nullptr) continue;
                SetScale(actor, 4.0f);
                if (slot > 0) actor.objCtrl->position = fVector3{kClosingStarts[slot].x, kClosingStarts[slot].y, 0.0f};
                BSC_SetDrawFlag(actor, true);
                actor.objCtrl->SetMove(kClosingPlaces[slot].x, kClosingPlaces[slot].y, 0.0f, 120, -1);
            }
            next(static_cast<int>(EndingStep::Shrink));
            break;
        case EndingStep::Shrink:
            for (int slot = 0; slot < kPartySlots; ++slot) {
                if (act[slot].inUse != 0)
                    SetScale(act[slot], 1.0f + 3.0f * static_cast<float>(std::max(0, 120 - n)) / 120.0f);
            }
            if (++n >= 120) next(static_cast<int>(EndingStep::FadeParty));
            break;
        case EndingStep::FadeParty:
            if (n < 90) {
                const float fade = static_cast<float>(std::max(0, 90 - n)) / 90.0f;
                for (int slot = 0; slot < kPartySlots; ++slot) {
                    if (act[slot].inUse != 0 && act[slot].objCtrl != nullptr) act[slot].objCtrl->colour.a = fade;
                }
                ++n;
                break;
            }
            for (int slot = 0; slot < kPartySlots; ++slot) {
                if (act[slot].inUse != 0) BSC_SetDrawFlag(act[slot], false);
            }
            ending.effect = EffectPlay(kClosingEffectSet, ClosingEffect(game.language), static_cast<BTLACT*>(nullptr),
                                       static_cast<BTLACT*>(nullptr), 0);
            // Kept by the pool after its end, so that the pointer stays good until the battle releases the pools.
            if (ending.effect != nullptr) {
                ending.effect->keep = true;
                ending.effect->frameCounter = -60.0f;
            }
            next(static_cast<int>(EndingStep::Closing));
            break;
        case EndingStep::Closing: {
            // The kept effect goes on advancing past its last frame; its end is its frame count.
            const QelEfcCtrl* effect = ending.effect;
            if (effect != nullptr && effect->frameCounter < static_cast<float>(effect->data.length)) break;
            ++n;
            int& silent = flow.phaseCounter[1];  // updates without music
            if (game.sound.IsPlayTrack(static_cast<int>(SoundTrack::Music))) {
                silent = 0;
            } else if (++silent > 150) {
                game.sound.ReserveBGM(kClosingMusic, false);
                silent = 0;
            }
            const QelTouchPanel* touch = GetTouchInfo();
            if (n > 180 && ((touch != nullptr && touch->trigger[0]) || game.KeyTrigger(kConfirmKey))) EndBattle();
            break;
        }
    }
}

// Two or three sparks a frame fly out from the centre, spread evenly round the circle with a random part of each
// sector, and fade in as they go.
void BattleClass::EmitEndingParticles() {
    GameClass& game = Game();
    const int count = game.Rand(2) + 2;
    for (int i = 0; i < count; ++i) {
        QelParticle* particle = AllocParticleCtrl();
        if (particle == nullptr) return;
        const float sector = 360.0f / static_cast<float>(count);
        const float degrees = sector * (static_cast<float>(i) + static_cast<float>(game.Rand(100)) / 100.0f);
        const float radians = degrees * 3.14159265f / 180.0f;
        const float speed = 4.0f * static_cast<float>(game.Rand(100)) / 100.0f;
        particle->drawType = QelParticle::kDrawImage;
        particle->texture = GetTexture(kEndingParticleSlot);
        particle->SetSize(16.0f, 16.0f);
        particle->SetTextureUV(200.0f, 24.0f, 16.0f, 16.0f);
        particle->SetPosition(320.0f, 192.0f, 512.0f);
        particle->SetPositionVelocity(std::cos(radians) * speed, std::sin(radians) * speed, -8.0f);
        particle->SetScale(1.0f, 1.0f, 1.0f);
        particle->SetColor(1.0f, 1.0f, 1.0f, 0.0f);
        particle->SetColorVelocity(0.0f, 0.0f, 0.0f, 0.005f);
        particle->life = 90;
    }
}
