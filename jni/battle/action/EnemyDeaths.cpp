// How enemies leave the battle: the dissolve into strips, the boss's crumble and its slow peel, the cut into thirds
// and the shrink; each makes particles of the monster's own picture before the monster is removed. Game thread.

#include <algorithm>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/animation/Particle.h"

using namespace btl;

namespace {

// The palette and colour constants are plain ints. Colours whose top byte is 0x80 or more don't
// fit a signed int as literals, so they are written unsigned and cast, while kBlack and kDeadEnv
// need no cast.
constexpr int kOneShot = static_cast<int>(PaletteEvent::OneShot);
constexpr int kPingPong = static_cast<int>(PaletteEvent::PingPong);
constexpr int kBlack = 0x000000FF;
constexpr int kRed = static_cast<int>(0xFF0000FFu);
constexpr int kDarkRed = static_cast<int>(0x800000FFu);
constexpr int kDeadTint = static_cast<int>(0xFF40FFFFu), kDeadEnv = 0x402040FF;
constexpr int kDeadFade = static_cast<int>(0xFF00FFFFu);
constexpr int kSoundDead = 14, kSoundDeadSlow = 16, kSoundBossPeel = 15;
constexpr int kBossEffectSet = static_cast<int>(EffectSet::Script6), kBossEffect = 49;
constexpr int kCrumbleRow = 4, kCrumblePiece = 4, kCrumbleLife = 20;
constexpr int kPeelColumn = 2, kPeelLife = 90;
constexpr float kBossEffectLead = 120.0f;  // frames of the script's boss effect that play before the peel
constexpr int kSliceFrames = 60;
constexpr int kStepAfter = 100;

// Each actor owns two neighbouring palette slots from 4 up, and the low bit of anmIndex picks the
// one in use. Slot 3 with anmIndex 5 gives 4 + 6 + 1 = 11.
int LookSlot(const BTLACT& actor) {
    return 4 + 2 * actor.slot + (actor.anmIndex & 1);
}

// The look's own rectangle stays whole while a crumble or peel cuts the object's copy, which is
// why RestorePicture can take it as the reference.
Rectf LookRect(const BTLACT& actor) {
    return actor.anmCtrl[actor.anmIndex & 1].imageRect;
}

// True when the actor has a single picture that can be cut up. Piece uses objCtrl and imageList[0]
// without checking them, so this must hold before Piece is called; otherwise the deaths run their
// timing without particles.
bool Still(const BTLACT& actor) {
    const QelObjCtrl* object = actor.objCtrl;
    return object != nullptr && actor.isAnimated == 0 && object->anime.imageList != nullptr &&
           object->anime.imageList[0] != nullptr;
}

// The palettes of the actor and of the actor it is linked to.
template <typename Call>
void ForPalettes(BattleClass& battle, const BTLACT& actor, Call&& call) {
    call(LookSlot(actor));
    // The range test comes before the link is used as an index into act. An actor linked to itself
    // is passed over so that its palette isn't set twice.
    if (actor.linkedSlot >= kFirstEnemySlot && actor.linkedSlot < kActorCount && actor.linkedSlot != actor.slot)
        call(LookSlot(battle.act[actor.linkedSlot]));
}

// A particle showing the part (u, v, w, h) of the actor's picture at the place it has on screen.
QelParticle* Piece(BattleClass& battle, const BTLACT& actor, float u, float v, float w, float h, int life) {
    // Null means no particle was to be had. Callers then make do with fewer pieces, and the death
    // still runs to its end.
    QelParticle* particle = battle.AllocParticleCtrl();
    if (particle == nullptr) return nullptr;
    const QelObjCtrl& object = *actor.objCtrl;
    // This is the live rectangle, so a caller that cuts the picture must make its pieces before it
    // moves the edges. With x 10 and width 32, a part at u 26 of width 16 lies at 16 + 8 - 16 = 8
    // right of the object's centre.
    const Rectf& shown = object.anime.imageRect;
    // The picture is drawn centred on the object, so a part lies at its offset from the shown rectangle's centre.
    const float x = object.position.x + object.offset.x + (u - shown.x) + w / 2.0f - shown.width / 2.0f;
    const float y = object.position.y + object.offset.y + (v - shown.y) + h / 2.0f - shown.height / 2.0f;
    particle->drawType = QelParticle::kDrawImage;
    particle->texture = object.anime.imageList[0];
    particle->flip = object.flip & 1;
    particle->SetSize(w, h);
    particle->SetTextureUV(u, v, w, h);
    particle->SetPosition(x, y, 0.0f);
    particle->SetScale(1.0f, 1.0f, 1.0f);
    particle->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    particle->life = life;
    return particle;
}

void Sound(int id) {
    Game().sound.ReserveSE2(id);
}

// The script's last effect is still in its lead: in use, playing forward and short of its first 120 frames.
bool BossEffectLeading(const QelEfcCtrl* effect) {
    // A missing, stopped or reversed effect counts as not leading, so the peel that waits on this
    // can't be held up by an effect that will never reach frame 120.
    return effect != nullptr && effect->isUse && effect->playing && effect->speed > 0.0f &&
           effect->frameCounter < kBossEffectLead;
}

void Hide(BTLACT& actor) {
    if (actor.objCtrl == nullptr) return;
    actor.objCtrl->playing = false;
    actor.objCtrl->anime.visible = false;
}

// Puts the picture back as the look holds it, undoing what a crumble or a peel took away.
void RestorePicture(BTLACT& actor) {
    QelObjCtrl* object = actor.objCtrl;
    // Still refuses animated actors, so nothing was cut from them and there is nothing to put
    // back.
    if (object == nullptr || actor.isAnimated) return;
    const Rectf rect = LookRect(actor);
    const Rectf& now = object->anime.imageRect;
    // Each cut moved the offset by half of what it took from the left or top edge, so half the
    // edge's total travel undoes them all. A picture 64 high crumbled down to y 64 gained 32, and
    // 32 comes off here. It must happen before imageRect is overwritten, since now refers to that
    // same rectangle.
    object->offset.x -= (now.x - rect.x) / 2.0f;
    object->offset.y -= (now.y - rect.y) / 2.0f;
    object->rectAnimating = false;
    object->anime.imageRect = rect;
}

}  // namespace

void BattleClass::EneActionDead(BTLACT& actor, ActionEntry& entry) {
    // Both flags are worked out anew on each call, so NoReward has to stay set until the finishing
    // call has read it. NoReward doubles the time and makes the strips drift; EnemyDeadSlow alone
    // changes only the sound and the closing of the message.
    const bool slow = actor.resultBits.Has(Result::NoReward);
    const bool slowSound = entry.actionId == static_cast<int>(ActionId::EnemyDeadSlow) || slow;
    if (entry.step == 0) {
        const int frames = slow ? 40 : 20;
        if (Still(actor)) {
            PaletteCtrlClass& palette = Game().palette;
            ForPalettes(*this, actor, [&](int slot) {
                palette.SetPaletteColor(slot, static_cast<int>(PaletteChangeType::Blend), kDeadTint, 255, kDeadEnv,
                                        255);
                palette.SetPaletteEvent(slot, kOneShot, kDeadFade, 128, frames, false, 0);
            });
            const Rectf rect = actor.objCtrl->anime.imageRect;
            // Strips are about 8 units high and never fewer than three. A height of 60 gives 7
            // strips of about 8.6, and 16 gives 3 of about 5.3; dividing the height by the count
            // leaves no remainder uncovered.
            const int strips = std::max(3, static_cast<int>(rect.height) / 8);
            const float h = rect.height / static_cast<float>(strips);
            for (int i = 0; i < strips; ++i) {
                QelParticle* strip =
                    Piece(*this, actor, rect.x, rect.y + h * static_cast<float>(i), rect.width, h, frames);
                if (strip == nullptr) break;
                // Alpha falls from 1 to 0 over exactly the strip's life, which is also the wait
                // set below.
                strip->SetColorVelocity(0.0f, 0.0f, 0.0f, -1.0f / static_cast<float>(frames));
                // Lower strips drift faster, so the picture shears as it fades: over 40 frames the
                // top strip moves 4 units and the fifth 20.
                if (slow) strip->SetPositionVelocity(0.1f * static_cast<float>(i + 1), 0.0f, 0.0f);
            }
            // The strips now stand in for the monster, so its own picture must go or it would show
            // behind them.
            Hide(actor);
        }
        Sound(slowSound ? kSoundDeadSlow : kSoundDead);
        SetWaitTime(frames);
        entry.step = kStepAfter;
        return;
    }
    if (slowSound) {
        topMessage.topMessageOpen = 0;
        actor.resultBits.Clear(Result::NoReward);
    }
    Sound(0);
    // Read before ResetAction, so the choice doesn't depend on what the reset leaves in the entry.
    const bool removes = entry.actionId != static_cast<int>(ActionId::EnemyDeadKeep);
    ResetAction(actor);
    if (removes) KillEnemy(actor);
}

void BattleClass::EneActionBossDead(BTLACT& actor, ActionEntry& entry) {
    GameClass& game = Game();
    QelObjCtrl* object = actor.objCtrl;
    switch (entry.step) {
        case 0:
            EffectPlay(kBossEffectSet, kBossEffect, &actor, &actor, 0);
            StartShake(screen.screenShake, 4, 4, 1);
            StartShake(screen.actorShake, 2, 2, 1);
            ForPalettes(*this, actor,
                        [&](int slot) { game.palette.SetPaletteEvent(slot, kPingPong, kDarkRed, 192, 8, false, 0); });
            // Without a still picture there is nothing to cut, so the crumble is skipped but the
            // shakes, pauses and removal still follow.
            entry.step = Still(actor) ? 1 : 2;
            return;
        case 1: {
            // One row from the top a frame, cut into pieces of four to seven units that fly up and away.
            Rectf& shown = object->anime.imageRect;
            // The last row takes whatever is left, so a height of 10 goes as 4, 4 and 2, and the
            // next call finds nothing and moves on.
            if (shown.height < 1.0f) {
                entry.step = 2;
                return;
            }
            const float row = std::min(static_cast<float>(kCrumbleRow), shown.height);
            for (float u = shown.x; u < shown.x + shown.width;) {
                // The width is clipped at the right edge, so the last piece of a row may be
                // narrower than four.
                const float w = std::min(static_cast<float>(kCrumblePiece + game.Rand(4)), shown.x + shown.width - u);
                QelParticle* piece = Piece(*this, actor, u, shown.y, w, row, kCrumbleLife);
                // Running out of particles ends only this row's pieces; the row is still cut
                // below, so the crumble takes the same time.
                if (piece == nullptr) break;
                const float vx = -(1.0f + static_cast<float>(game.Rand(200)) / 100.0f);
                const float vy = -(1.0f + static_cast<float>(game.Rand(300)) / 100.0f);
                piece->SetPositionVelocity(vx, vy, 0.0f);
                piece->SetPositionDecelerate(0.01f, 0.01f, 0.0f);
                piece->SetScaleVelocity(-0.02f, -0.02f, 0.0f);
                piece->SetColorVelocity(0.0f, 0.0f, 0.0f, -0.04f);
                u += w;
            }
            shown.y += row;
            shown.height -= row;
            // The picture is drawn centred, so losing 4 units of height would pull its bottom edge
            // up by 2. Moving the offset down by half the row keeps the rest where it stood.
            object->offset.y += row / 2.0f;
            return;
        }
        case 2:
            SetWaitTime(10);
            entry.step = 3;
            return;
        case 3:
            EndShake(screen.screenShake);
            EndShake(screen.actorShake);
            Sound(0);
            SetWaitTime(60);
            entry.step = 4;
            return;
        default:
            // The ping-pong tint is ended here by hand, on the linked actor's palette too.
            ForPalettes(*this, actor, [&](int slot) { game.palette.ResetPaletteEvent(slot); });
            // The picture is restored while the actor still has its object and look, before the
            // calls that reset and remove it.
            RestorePicture(actor);
            ResetAction(actor);
            KillEnemy(actor);
            return;
    }
}

void BattleClass::EneActionBossDead2(BTLACT& actor, ActionEntry& entry) {
    GameClass& game = Game();
    QelObjCtrl* object = actor.objCtrl;
    switch (entry.step) {
        case 0:
            // The step stays 0 while the effect leads, so this test is repeated on each call and
            // nothing else starts until it fails.
            if (BossEffectLeading(script.lastEffect)) return;
            ForPalettes(*this, actor,
                        [&](int slot) { game.palette.SetPaletteEvent(slot, kOneShot, kRed, 192, 60, false, 0); });
            Sound(kSoundBossPeel);
            StartScreenEffectFade(screen.layerA, static_cast<int>(0xFFFFFFFFu), 0, 255, 450, false);
            entry.work[0] = 0;
            entry.step = Still(actor) ? 1 : 2;
            return;
        case 1: {
            Rectf& shown = object->anime.imageRect;
            if (shown.width < 1.0f) {
                entry.step = 2;
                return;
            }
            // The counter lets only every second call through, so columns of 2 take away one unit
            // per call on average: a width of 64 needs 32 columns.
            if ((entry.work[0]++ & 1) != 0) return;
            const float w = std::min(static_cast<float>(kPeelColumn), shown.width);
            if (QelParticle* column = Piece(*this, actor, shown.x, shown.y, w, shown.height, kPeelLife)) {
                column->SetPositionVelocity(0.1f, 0.0f, 0.0f);
                // Over 90 frames a column stretches to 5.5 times its width and drifts 9 units
                // while it fades out.
                column->SetScaleVelocity(0.05f, 0.0f, 0.0f);
                column->SetColorVelocity(0.0f, 0.0f, 0.0f, -1.0f / static_cast<float>(kPeelLife));
            }
            shown.x += w;
            shown.width -= w;
            // As in the crumble, half the cut goes into the offset so that the remaining right
            // part doesn't slide.
            object->offset.x += w / 2.0f;
            return;
        }
        case 2:
            // This pause and the next make 145 frames, longer than the 90 that the last column
            // lives, so it has faded before the monster is removed.
            SetWaitTime(45);
            entry.step = 3;
            return;
        case 3:
            SetWaitTime(100);
            entry.step = 4;
            return;
        default:
            Sound(0);
            game.sound.ReserveSE(0);
            RestorePicture(actor);
            ResetAction(actor);
            KillEnemy(actor);
            return;
    }
}

void BattleClass::EneActionSliceDead(BTLACT& actor, ActionEntry& entry) {
    switch (entry.step) {
        case 0: {
            ForPalettes(*this, actor, [&](int slot) {
                Game().palette.SetPaletteEvent(slot, kOneShot, kBlack, 160, kSliceFrames, false, 0);
            });
            if (Still(actor)) {
                const Rectf rect = actor.objCtrl->anime.imageRect;
                const float h = rect.height / 3.0f;
                for (int i = 0; i < 3; ++i) {
                    QelParticle* third =
                        Piece(*this, actor, rect.x, rect.y + h * static_cast<float>(i), rect.width, h, kSliceFrames);
                    if (third == nullptr) break;
                    // Each third travels one full picture width during its life, the outer two to
                    // the left and the middle one to the right. A width of 90 gives 1.5 units a
                    // frame.
                    const float speed = rect.width / static_cast<float>(kSliceFrames);
                    third->SetPositionVelocity(i % 2 == 0 ? -speed : speed, 0.0f, 0.0f);
                    third->SetColorVelocity(0.0f, 0.0f, 0.0f, -1.0f / static_cast<float>(kSliceFrames));
                }
                Hide(actor);
            }
            Sound(kSoundDead);
            SetWaitTime(kSliceFrames);
            entry.step = 1;
            return;
        }
        case 1:
            if ((actor.raceBits & kRaceElusive) != 0) {
                // It stands again: the fall counted it off, so the return counts it back.
                if (actor.Has(Status::Defeated) && actor.slot != kSummonSlot) ++formation.livingEnemyCount;
                // Should this entry run again, it falls to the default case, which only resets the
                // action and neither counts the enemy nor kills it a second time.
                entry.step = 2;
                SetPlayAction(actor, static_cast<int>(ActionId::EnemyReturn));
                actions.rerunSlot = 1;
                return;
            }
            ResetAction(actor);
            KillEnemy(actor);
            return;
        default: ResetAction(actor); return;
    }
}

void BattleClass::EneActionShrink(BTLACT& actor, ActionEntry& entry) {
    const int id = entry.actionId;
    const int frames = id == static_cast<int>(ActionId::Duck)         ? 30
                       : id == static_cast<int>(ActionId::ShrinkDead) ? 15
                                                                      : 7;
    QelObjCtrl* object = actor.objCtrl;
    if (entry.step == 0) {
        if (Still(actor)) {
            const Rectf rect = object->anime.imageRect;
            // The starting place is kept in the entry because the finish happens in a later call,
            // after the move has changed the position.
            entry.work[1] = static_cast<int>(object->position.x);
            entry.work[2] = static_cast<int>(object->position.y);
            // The centre sinks by half the height while the height goes to zero, so the bottom
            // edge stays put: a picture 60 high sinks 30.
            object->SetMove(object->position.x, object->position.y + rect.height / 2.0f, 0.0f, frames, -1);
            object->SetRectAnime(rect, Rectf{rect.x, rect.y, rect.width, 0.0f}, frames);
            if (id == static_cast<int>(ActionId::ShrinkFade)) {
                ForPalettes(*this, actor, [&](int slot) {
                    PaletteCtrlClass& palette = Game().palette;
                    palette.SetPaletteColor(slot, static_cast<int>(PaletteChangeType::Blend), kDeadTint, 255, kDeadEnv,
                                            255);
                    palette.SetPaletteEvent(slot, kOneShot, kDeadFade, 128, frames, false, 0);
                });
            }
            entry.work[3] = 1;
        }
        SetWaitTime(frames);
        entry.step = 1;
        return;
    }
    if (entry.work[3] != 0 && object != nullptr) {
        // The move is stopped before the old position is written back, so it can't carry the
        // object off again.
        object->moving = false;
        object->position.x = static_cast<float>(entry.work[1]);
        object->position.y = static_cast<float>(entry.work[2]);
        RestorePicture(actor);
    }
    // Ducking is no death: the enemy gets its picture and place back and stays in the battle.
    if (id == static_cast<int>(ActionId::Duck)) {
        BSC_SetDrawFlag(actor, true);
        ResetAction(actor);
        return;
    }
    ResetAction(actor);
    KillEnemy(actor);
    if (id != static_cast<int>(ActionId::ShrinkDead)) return;
    // A finished ShrinkDead brings back at most one waiting enemy: the first in a higher slot that
    // is in use, defeated and marked SecondGroup. Its mark is cleared first, so a later death
    // passes it over and takes the next one.
    for (int slot = actor.slot + 1; slot <= kLastFormSlot; ++slot) {
        BTLACT& next = act[slot];
        if (!next.inUse || !next.Has(Status::Defeated) || !next.resultBits.Has(Result::SecondGroup)) continue;
        next.resultBits.Clear(Result::SecondGroup);
        next.actionFlags |= ActionFlag::ReturnFromHiding;
        ReturnBtlCharacter(next, true);
        break;
    }
}
