#include <gtest/gtest.h>

#include <algorithm>

#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/animation/Particle.h"
#include "qelFramework/graphics/Texture.h"
#include "tests/battle/ScriptFixture.h"

using namespace btl;

namespace {

constexpr uint32_t kFormHidden = 0x7;

// Enemies with still pictures of their own in slots 4-11, a particle pool, and a battle in its main phase whose
// schedule runs each action to its end.
class EnemyActionTest : public ScriptTest {
protected:
    EnemyActionTest() {
        game.particlePool.items = new QelParticle[kParticles];
        game.particlePool.count = kParticles;
        game.particlePool.Initialize();
        battle.flow.phase = Phase::Main;
        battle.flow.messageSpeed = 16;
        battle.schedule.startScriptsDone = 1;
        for (int i = 0; i < kActorCount; ++i) battle.schedule.gaugeOrder[i] = i;
        hero.hp = ally.hp = 100;
        hero.maxHp = ally.maxHp = 100;
        for (int slot = 0; slot < kActorCount; ++slot) battle.act[slot].actDepth = -1;
        Form(4, 64, 64);
    }
    ~EnemyActionTest() override {
        game.particlePool.Initialize();
        delete[] game.particlePool.items;
        game.particlePool.items = nullptr;
        game.particlePool.count = 0;
    }

    // An enemy standing at its base with a still picture w x h (two looks when `looks` is 2).
    BTLACT& Form(int slot, int w, int h, int hp = 100, int looks = 1) {
        BTLACT& e = Use(slot, ActorSide::Enemy, float(w), float(h));
        e.hp = hp;
        e.maxHp = 300;
        e.baseX = 100 + 40 * slot;
        e.baseY = 200;
        for (int look = 0; look < looks; ++look) {
            QelAnmCtrl& control = e.anmCtrl[look];
            control.mode = QelAnmCtrl::kModeImage;
            control.SetImageList(0, &pictures_[look]);
            control.imageRect = Rectf{0.0f, 0.0f, float(w), float(h)};
        }
        QelObjCtrl& object = *e.objCtrl;
        object.anime.CopyAnimeData(&e.anmCtrl[0]);
        object.position = fVector3{float(e.baseX), float(e.baseY), 0.0f};
        object.playing = true;
        object.anime.visible = true;
        if (hp <= 0) {
            battle.KillEnemy(e);
        } else {
            ++battle.formation.livingEnemyCount;
        }
        return e;
    }

    bool Shown(const BTLACT& e) const { return e.objCtrl->playing && e.objCtrl->anime.visible; }

    void ShowFormForTest(BTLACT& e) {
        e.statusEx.Clear(StatusExes::FromWord(kFormHidden));
        e.objCtrl->playing = true;
        e.objCtrl->anime.visible = true;
    }

    // One update of the battle's main step: objects and particles move, the schedule goes on when nothing waits.
    void Update() {
        for (BTLACT& a : battle.act)
            if (a.objCtrl != nullptr) a.objCtrl->Exec();
        battle.ParticleCtrlWorkExec();
        if (!battle.IsBtlWait()) battle.BattleScadule();
    }

    bool Busy() const {
        if (battle.damage.damageDisplayOn || battle.damage.reflectionPending || battle.flow.waitFlags.ToWord() != 0)
            return true;
        for (const BTLACT& a : battle.act)
            if (a.actDepth >= 0 || a.isActing) return true;
        return false;
    }

    // Starts action `id` on `actor` and runs until every stack is empty; the updates it took. `each` sees every
    // update.
    template <typename Each>
    int RunAction(BTLACT& actor, ActionId id, Each&& each) {
        battle.SetStartAction(actor, static_cast<int>(id));
        int updates = 0;
        for (; updates < 2000 && Busy(); ++updates) {
            Update();
            each();
        }
        EXPECT_LT(updates, 2000) << "the action never ended";
        EXPECT_FALSE(Busy());
        EXPECT_EQ(battle.actions.actionSetCount, 0);
        return updates;
    }
    int RunAction(BTLACT& actor, ActionId id) {
        return RunAction(actor, id, [] {});
    }

    int LiveParticles() const {
        int n = 0;
        for (int i = 0; i < game.particlePool.count; ++i)
            if (game.particlePool.items[i].isUse && game.particlePool.items[i].life > 0) ++n;
        return n;
    }

    static constexpr int kParticles = 512;
    QelTexture pictures_[2] = {};
};

// Action 110 runs the chosen action and ends the command: here a guard, after which the enemy idles again.
TEST_F(EnemyActionTest, AnEnemyTurnRunsTheChosenActionAndEndsTheCommand) {
    battle.schedule.enemyAutoAction = static_cast<int>(ActionId::Defend);
    bool guarded = false;
    RunAction(enemy, ActionId::EnemyStart, [&] {
        guarded |= enemy.actDepth == 0 && enemy.actStack[0].actionId == static_cast<int>(ActionId::CommandEnd);
    });
    EXPECT_TRUE(guarded);
    EXPECT_EQ(enemy.actorFlag[1], 1);  // the end of the command ran
}

// The change of look flickers twelve times between the two looks, then keeps the other one.
TEST_F(EnemyActionTest, AChangeOfLookFlickersAndKeepsTheOtherLook) {
    Form(4, 64, 64, 100, 2);
    pictures_[1] = QelTexture{};
    int changes = 0;
    QelTexture* shown = &pictures_[0];
    const int updates = RunAction(enemy, ActionId::EnemyTransform, [&] {
        QelTexture* now = enemy.objCtrl->anime.imageList[0];
        if (now != shown) ++changes;
        shown = now;
    });
    EXPECT_EQ(enemy.anmIndex, 1);
    EXPECT_EQ(shown, &pictures_[1]);
    EXPECT_EQ(changes, 13);  // twelve flickers and the final change
    EXPECT_GE(updates, 12 + 4 * 2 + 4 * 1);
    EXPECT_EQ(game.sound.GetReserveSoundID(2), 45);  // a quick change
}

// A return from hiding rises from half its height below its base with a growing picture.
TEST_F(EnemyActionTest, AReturnFromHidingRisesToItsBase) {
    enemy.actionFlags |= ActionFlag::ReturnFromHiding;
    enemy.status |= Status::Defeated;
    enemy.objCtrl->playing = false;
    float lowest = 0.0f;
    RunAction(enemy, ActionId::EnemyReturn, [&] { lowest = std::max(lowest, enemy.objCtrl->position.y); });
    EXPECT_GT(lowest, 200.0f + 16.0f);
    EXPECT_FLOAT_EQ(enemy.objCtrl->position.y, 200.0f);
    EXPECT_FLOAT_EQ(enemy.objCtrl->anime.imageRect.height, 64.0f);
    EXPECT_TRUE(Shown(enemy));
    EXPECT_FALSE(enemy.Has(Status::Defeated));
    EXPECT_FALSE(enemy.actionFlags.Has(ActionFlag::ReturnFromHiding));
}

// The swap: the living of the actor's group leave, the fallen of the other arrive, the other's living stay.
TEST_F(EnemyActionTest, ASwapChangesGroupsAndKeepsTheOthersLiving) {
    BTLACT& partner = Form(5, 32, 32);
    BTLACT& arriving = Form(6, 32, 32, 0);
    BTLACT& staying = Form(7, 32, 32);
    BTLACT& stillDown = Form(8, 32, 32, 0);  // of the actor's group: stays down
    arriving.resultBits |= Result::SecondGroup;
    staying.resultBits |= Result::SecondGroup;
    battle.SetStartAction(partner, static_cast<int>(ActionId::Defend));
    int toggles = 0;
    bool wasShown = Shown(partner);
    RunAction(enemy, ActionId::Swap, [&] {
        if (Shown(partner) != wasShown) ++toggles;
        wasShown = Shown(partner);
    });
    EXPECT_GE(toggles, 12);
    for (BTLACT* gone : {&enemy, &partner}) {
        EXPECT_TRUE(gone->Has(Status::Defeated));
        EXPECT_EQ(gone->hp, 0);
        EXPECT_FALSE(Shown(*gone));
    }
    EXPECT_FALSE(arriving.Has(Status::Defeated));
    EXPECT_EQ(arriving.hp, 300);
    EXPECT_TRUE(Shown(arriving));
    EXPECT_TRUE(arriving.resultBits.Has(Result::SecondGroup));
    EXPECT_EQ(staying.hp, 100);
    EXPECT_TRUE(Shown(staying));
    EXPECT_TRUE(stillDown.Has(Status::Defeated));
    EXPECT_EQ(battle.formation.livingEnemyCount, 2);

    // Swapped back from the other side, the first group returns.
    RunAction(arriving, ActionId::Swap);
    EXPECT_FALSE(enemy.Has(Status::Defeated));
    EXPECT_FALSE(partner.Has(Status::Defeated));
    EXPECT_FALSE(stillDown.Has(Status::Defeated));
    EXPECT_TRUE(arriving.Has(Status::Defeated));
    EXPECT_TRUE(staying.Has(Status::Defeated));
}

// A swap with nobody fallen in the other group leaves only the other group's living.
TEST_F(EnemyActionTest, ASwapWithNoOneToArriveLeavesTheOtherGroupsLiving) {
    BTLACT& other = Form(5, 32, 32);
    other.resultBits |= Result::SecondGroup;
    RunAction(enemy, ActionId::Swap);
    EXPECT_TRUE(enemy.Has(Status::Defeated));
    EXPECT_FALSE(other.Has(Status::Defeated));
    EXPECT_EQ(battle.formation.livingEnemyCount, 1);
}

// A removed still enemy leaves the screen, whether removed at once, by action 118 or by a fall while it is not
// drawn (which plays no death); a returned one is drawn again.
TEST_F(EnemyActionTest, RemovedStillEnemiesLeaveTheScreenAndReturnedOnesComeBack) {
    battle.KillEnemy(enemy);
    EXPECT_TRUE(enemy.Has(Status::Defeated));
    EXPECT_FALSE(enemy.objCtrl->anime.visible);
    battle.ReturnEnemy(enemy);
    EXPECT_FALSE(enemy.Has(Status::Defeated));
    EXPECT_TRUE(Shown(enemy));

    RunAction(enemy, ActionId::Remove);
    EXPECT_TRUE(enemy.Has(Status::Defeated));
    EXPECT_FALSE(enemy.objCtrl->anime.visible);

    BTLACT& unseen = Form(5, 32, 32);
    BTLACT& seen = Form(6, 32, 32);
    battle.BSC_SetDrawFlag(unseen, false);
    battle.DeadBtlCharacter(&unseen, false, false);
    battle.DeadBtlCharacter(&seen, false, false);
    EXPECT_TRUE(unseen.Has(Status::Defeated));
    EXPECT_LT(unseen.actDepth, 0);
    EXPECT_FALSE(unseen.objCtrl->anime.visible);
    ASSERT_GE(seen.actDepth, 0);
    EXPECT_EQ(seen.actStack[0].actionId, static_cast<int>(ActionId::EnemyDead));
}

// The dissolving deaths: strips of the picture fade as particles, the object is hidden, and all but 131 remove it.
TEST_F(EnemyActionTest, DissolvingDeathsCutThePictureIntoStrips) {
    struct Case {
        ActionId id;
        bool slow;
        int sound;
        bool removed;
        int minFrames;
    };
    for (const Case c :
         {Case{ActionId::EnemyDead, false, 14, true, 20}, Case{ActionId::EnemyDead, true, 16, true, 40},
          Case{ActionId::EnemyDeadSlow, false, 16, true, 20}, Case{ActionId::EnemyDeadKeep, false, 14, false, 20}}) {
        SCOPED_TRACE(static_cast<int>(c.id));
        Form(4, 64, 80);
        enemy.status.Clear(Status::Defeated);
        if (c.slow) enemy.resultBits |= Result::NoReward;
        int strips = 0;
        int sound = -1;
        bool sawStrip = false;
        const int updates = RunAction(enemy, c.id, [&] {
            if (!sawStrip) {
                strips = LiveParticles();
                sound = game.sound.GetReserveSoundID(2);
                sawStrip = strips > 0;
            }
        });
        EXPECT_EQ(strips, 10);  // 80 / 8
        EXPECT_EQ(sound, c.sound);
        EXPECT_GE(updates, c.minFrames);
        EXPECT_FALSE(Shown(enemy));
        EXPECT_EQ(enemy.Has(Status::Defeated), c.removed);
        EXPECT_FALSE(enemy.resultBits.Has(Result::NoReward));
        EXPECT_EQ(game.sound.GetReserveSoundID(2), 0);
        for (int i = 0; i < 60; ++i) Update();
        EXPECT_EQ(LiveParticles(), 0);
    }
}

// The boss crumbles from the top in rows of pieces that fly up, its picture shrinking, and is removed at the end
// with its picture whole again.
TEST_F(EnemyActionTest, ABossCrumblesFromTheTopIntoFlyingPieces) {
    Form(4, 40, 32);
    int most = 0;
    float smallest = 32.0f;
    bool piecesRise = false;
    RunAction(enemy, ActionId::BossDead, [&] {
        most = std::max(most, LiveParticles());
        smallest = std::min(smallest, enemy.objCtrl->anime.imageRect.height);
        for (int i = 0; i < game.particlePool.count; ++i) {
            const QelParticle& p = game.particlePool.items[i];
            if (p.isUse && p.life > 0 && p.life < 20) piecesRise |= p.channels[QelParticle::kPositionY].value < 200.0f;
        }
    });
    EXPECT_GE(most, 8);  // at least two rows of pieces four to seven wide
    EXPECT_TRUE(piecesRise);
    EXPECT_FLOAT_EQ(smallest, 0.0f);
    EXPECT_TRUE(enemy.Has(Status::Defeated));
    EXPECT_FALSE(enemy.objCtrl->playing);
    EXPECT_FLOAT_EQ(enemy.objCtrl->anime.imageRect.height, 32.0f);
    EXPECT_FLOAT_EQ(enemy.objCtrl->offset.y, 0.0f);
    EXPECT_EQ(battle.screen.screenShake.flags, 0);
}

// The last boss peels off in columns from the left while the screen turns white.
TEST_F(EnemyActionTest, TheLastBossPeelsIntoColumns) {
    Form(4, 20, 32);
    int columns = 0;
    RunAction(enemy, ActionId::BossDead2, [&] { columns = std::max(columns, LiveParticles()); });
    EXPECT_EQ(columns, 10);  // 20 units, two a column, all alive at once
    EXPECT_TRUE(enemy.Has(Status::Defeated));
    EXPECT_FLOAT_EQ(enemy.objCtrl->anime.imageRect.width, 20.0f);
    EXPECT_EQ(game.sound.GetReserveSoundID(2), 0);

    // With the script's boss effect still playing, the peel waits until it has played 120 frames.
    Form(4, 20, 32);
    QelEfcCtrl effect;
    effect.Initialize();
    effect.isUse = true;
    battle.script.lastEffect = &effect;
    float playedAtFirstColumn = -1.0f;
    RunAction(enemy, ActionId::BossDead2, [&] {
        if (playedAtFirstColumn < 0.0f && LiveParticles() > 0) playedAtFirstColumn = effect.frameCounter;
        effect.frameCounter += effect.speed;
    });
    EXPECT_GE(playedAtFirstColumn, 120.0f);
    EXPECT_TRUE(enemy.Has(Status::Defeated));
    battle.script.lastEffect = nullptr;
}

// The cut into thirds slides them apart; an elusive enemy comes back from it.
TEST_F(EnemyActionTest, ACutIntoThirdsRemovesTheEnemyUnlessItIsElusive) {
    for (const bool elusive : {false, true}) {
        SCOPED_TRACE(elusive);
        Form(4, 60, 30);
        enemy.raceBits = elusive ? kRaceElusive : 0;
        enemy.status |= Status::Defeated;  // as the fall left it
        battle.formation.livingEnemyCount = 0;
        int thirds = 0;
        RunAction(enemy, ActionId::SliceDead, [&] { thirds = std::max(thirds, LiveParticles()); });
        EXPECT_EQ(thirds, 3);
        EXPECT_EQ(enemy.Has(Status::Defeated), !elusive);
        EXPECT_EQ(Shown(enemy), elusive);
        EXPECT_EQ(battle.formation.livingEnemyCount, elusive ? 1 : 0);
        for (int i = 0; i < 80; ++i) Update();
    }
}

// The shrinks: 124 only ducks; 122 removes the enemy and calls the next hidden form, which rises in its place.
TEST_F(EnemyActionTest, ShrinksDuckOrRemoveAndCallTheNextHiddenForm) {
    RunAction(enemy, ActionId::Duck);
    EXPECT_TRUE(Shown(enemy));
    EXPECT_FALSE(enemy.Has(Status::Defeated));
    EXPECT_FLOAT_EQ(enemy.objCtrl->position.y, 200.0f);
    EXPECT_FLOAT_EQ(enemy.objCtrl->anime.imageRect.height, 64.0f);

    BTLACT& later = Form(6, 32, 32, 0);
    later.resultBits |= Result::SecondGroup;
    RunAction(enemy, ActionId::ShrinkDead);
    EXPECT_TRUE(enemy.Has(Status::Defeated));
    EXPECT_FALSE(later.Has(Status::Defeated));
    EXPECT_FALSE(later.resultBits.Has(Result::SecondGroup));
    EXPECT_FALSE(later.actionFlags.Has(ActionFlag::ReturnFromHiding));  // its return ran and ended
    EXPECT_TRUE(Shown(later));
}

// The form changes of monsters made of several slots.
TEST_F(EnemyActionTest, TheSinkingWormSharesItsHitPointsAndSurfacesAsOneForm) {
    for (int slot = 7; slot <= 9; ++slot) Form(slot, 32, 32, 50 + slot);
    RunAction(battle.act[7], ActionId::SandWorm);
    int shown = 0;
    for (int slot = 7; slot <= 9; ++slot) {
        const BTLACT& e = battle.act[slot];
        EXPECT_EQ(e.hp, 57);
        const bool hidden = (e.statusEx.ToWord() & kFormHidden) == kFormHidden;
        EXPECT_NE(hidden, Shown(e));
        if (!hidden) {
            ++shown;
            EXPECT_FLOAT_EQ(e.objCtrl->position.y, 200.0f);
        }
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(enemy.hp, 57);
}

TEST_F(EnemyActionTest, TheStalkerBringsBackItsCopiesAndOnlyOneTakesDamage) {
    BTLACT& copy = Form(5, 32, 32, 40);
    BTLACT& fallen = Form(6, 32, 32, 0);
    copy.status |= Status::Poison;
    RunAction(enemy, ActionId::Stalker);
    int real = 0;
    for (BTLACT* e : {&enemy, &copy, &fallen}) {
        EXPECT_EQ(e->hp, 40);
        EXPECT_FALSE(e->Has(Status::Defeated));
        if (!e->HasEx(StatusEx::NoDamage)) ++real;
    }
    EXPECT_EQ(real, 1);
    EXPECT_TRUE(Shown(fallen));
    if (copy.HasEx(StatusEx::NoDamage)) {
        EXPECT_FALSE(copy.Has(Status::Poison));
    }
}

TEST_F(EnemyActionTest, AllOtherFormsFallAtOnce) {
    BTLACT& a = Form(5, 32, 32);
    BTLACT& b = Form(9, 32, 32);
    RunAction(enemy, ActionId::AllDead);
    EXPECT_TRUE(a.Has(Status::Defeated));
    EXPECT_TRUE(b.Has(Status::Defeated));
    EXPECT_FALSE(enemy.Has(Status::Defeated));
    EXPECT_EQ(battle.formation.livingEnemyCount, 1);
}

// 128 and 129 hand the stage to another form; without one they end at once and nothing changes.
TEST_F(EnemyActionTest, AFormHandsOverToAnotherOrEndsWithoutOne) {
    for (const ActionId id : {ActionId::TransformFlicker, ActionId::BarrierChange}) {
        SCOPED_TRACE(static_cast<int>(id));
        Form(4, 64, 64);
        enemy.statusEx = {};
        RunAction(enemy, id);
        EXPECT_TRUE(Shown(enemy));
        BTLACT& other = Form(5, 32, 32);
        other.statusEx |= StatusExes::FromWord(kFormHidden);
        other.objCtrl->anime.visible = false;
        int flickers = 0;
        bool was = Shown(enemy);
        RunAction(enemy, id, [&] {
            flickers += Shown(enemy) != was;
            was = Shown(enemy);
        });
        EXPECT_EQ(enemy.statusEx.ToWord() & kFormHidden, kFormHidden);
        EXPECT_FALSE(enemy.objCtrl->anime.visible);
        EXPECT_EQ(other.statusEx.ToWord() & kFormHidden, 0u);
        EXPECT_TRUE(Shown(other));
        if (id == ActionId::TransformFlicker) {
            EXPECT_GE(flickers, 20);
        }
        EXPECT_EQ(game.sound.GetReserveSoundID(2), 0);
        battle.act[5].inUse = 0;
    }
}

// 133 drops the chosen forms from above and hides the rest; a fallen one comes back.
TEST_F(EnemyActionTest, HiddenFormsDropInByTheMask) {
    BTLACT& fallen = Form(5, 32, 32, 0);
    BTLACT& other = Form(6, 32, 32);
    fallen.resultBits |= Result::SecondGroup;
    enemy.enemySlotMask = 0x3 | 0x200;  // slots 4 and 5, with sound
    float highest = 1000.0f;
    RunAction(enemy, ActionId::ChangeHider, [&] { highest = std::min(highest, fallen.objCtrl->position.y); });
    EXPECT_LT(highest, 200.0f - 300.0f);
    EXPECT_FALSE(fallen.Has(Status::Defeated));
    EXPECT_FALSE(fallen.resultBits.Has(Result::SecondGroup));
    EXPECT_TRUE(Shown(fallen));
    EXPECT_FLOAT_EQ(fallen.objCtrl->position.y, 200.0f);
    EXPECT_TRUE(Shown(enemy));
    EXPECT_EQ(other.statusEx.ToWord() & kFormHidden, kFormHidden);
    EXPECT_EQ(game.sound.GetReserveSoundID(2), 180);
}

// 134: the set slots stand, the others fall, and the actor falls too when its own slot is not set.
TEST_F(EnemyActionTest, TheSlotMaskDecidesWhoStands) {
    BTLACT& back = Form(5, 32, 32, 0);
    BTLACT& gone = Form(6, 32, 32);
    enemy.enemySlotMask = 0x2 | 0x800;  // only slot 5
    RunAction(enemy, ActionId::SetEnableChara);
    EXPECT_FALSE(back.Has(Status::Defeated));
    EXPECT_TRUE(Shown(back));
    EXPECT_TRUE(gone.Has(Status::Defeated));
    EXPECT_EQ(gone.statusEx.ToWord() & 0x827u, 0x827u);
    EXPECT_TRUE(enemy.Has(Status::Defeated));

    // With option 0x400 the first set slot becomes everyone's linked actor.
    Form(4, 64, 64);
    enemy.status = {};
    enemy.enemySlotMask = 0x4 | 0x400;
    RunAction(enemy, ActionId::SetEnableChara);
    for (const BTLACT& a : battle.act) EXPECT_EQ(a.linkedSlot, 6);

    // With option 0x100 a fallen set slot stands again at once, drawn without a return of its own; with 0x200 the
    // others stay.
    BTLACT& again = Form(7, 32, 32, 0);
    enemy.enemySlotMask = 0x1 | 0x8 | 0x100 | 0x200;
    RunAction(enemy, ActionId::SetEnableChara);
    EXPECT_FALSE(again.Has(Status::Defeated));
    EXPECT_TRUE(Shown(again));
    EXPECT_FALSE(back.Has(Status::Defeated));
    EXPECT_FALSE(enemy.Has(Status::Defeated));
}

// The chain: each enemy explodes in turn, marked to fall on application, until no living one is left.
TEST_F(EnemyActionTest, TheChainExplosionGoesOnUntilNoCandidateIsLeft) {
    BTLACT& second = Form(5, 32, 32);
    BTLACT& down = Form(6, 32, 32, 0);
    BTLACT& third = Form(7, 32, 32);
    enemy.currentMagic = 3;
    RunAction(enemy, ActionId::ChainExplosion);
    for (BTLACT* e : {&enemy, &second, &third}) {
        EXPECT_TRUE(e->statusToAdd.Has(Status::Defeated));
        EXPECT_TRUE(e->actionFlags.Has(ActionFlag::FallOnApply));
        EXPECT_EQ(e->currentMagic, 3);
        EXPECT_FALSE(e->objCtrl->anime.visible);
    }
    EXPECT_FALSE(down.statusToAdd.Has(Status::Defeated));
    EXPECT_FALSE(hero.statusToAdd.Has(Status::Defeated));
}

// 123 sinks half its height as its picture shrinks and fades over seven frames, and removes the enemy with its
// picture whole again for a later return.
TEST_F(EnemyActionTest, AShrinkingFadeRemovesTheEnemyAfterSevenFrames) {
    float lowest = 0.0f, shortest = 64.0f;
    const int updates = RunAction(enemy, ActionId::ShrinkFade, [&] {
        lowest = std::max(lowest, enemy.objCtrl->position.y);
        shortest = std::min(shortest, enemy.objCtrl->anime.imageRect.height);
    });
    EXPECT_GE(updates, 7);
    EXPECT_LT(updates, 30);
    EXPECT_GT(lowest, 200.0f + 16.0f);
    EXPECT_LT(shortest, 16.0f);
    EXPECT_TRUE(enemy.Has(Status::Defeated));
    EXPECT_FALSE(Shown(enemy));
    EXPECT_FLOAT_EQ(enemy.objCtrl->position.y, 200.0f);
    EXPECT_FLOAT_EQ(enemy.objCtrl->anime.imageRect.height, 64.0f);
}

// A return that is not from hiding shows the model at once; a hidden later form that falls from above (second
// immunity bit 0x8) drops 256 units onto its base.
TEST_F(EnemyActionTest, AReturnedLaterFormDropsOntoItsBase) {
    for (const bool drops : {false, true}) {
        SCOPED_TRACE(drops);
        Form(4, 64, 64);
        battle.KillEnemy(enemy);
        enemy.resultBits = drops ? Results{Result::SecondGroup} : Results{};
        enemy.autoStatus = drops ? 0x8 : 0;
        float highest = 1000.0f;
        RunAction(enemy, ActionId::EnemyReturn, [&] { highest = std::min(highest, enemy.objCtrl->position.y); });
        EXPECT_FALSE(enemy.Has(Status::Defeated));
        EXPECT_TRUE(Shown(enemy));
        EXPECT_FLOAT_EQ(enemy.objCtrl->position.y, 200.0f);
        if (drops) {
            EXPECT_LT(highest, 200.0f - 200.0f);
        } else {
            EXPECT_FLOAT_EQ(highest, 200.0f);
        }
    }
}

// 133 with option 0x800 drops one of the masked forms, chosen at random, and hides the other; with 0x400 a chosen
// form is not shown by the drop (a fallen one still stands again).
TEST_F(EnemyActionTest, HiddenFormsDropInOneAtATimeOrStayHidden) {
    BTLACT& second = Form(5, 32, 32);
    enemy.enemySlotMask = 0x3 | 0x800;
    int firstChosen = 0;
    for (int run = 0; run < 40; ++run) {
        for (BTLACT* e : {&enemy, &second}) ShowFormForTest(*e);
        RunAction(enemy, ActionId::ChangeHider);
        const bool firstShown = Shown(enemy), secondShown = Shown(second);
        EXPECT_NE(firstShown, secondShown);
        EXPECT_EQ((enemy.statusEx.ToWord() & kFormHidden) == kFormHidden, !firstShown);
        EXPECT_EQ((second.statusEx.ToWord() & kFormHidden) == kFormHidden, !secondShown);
        firstChosen += firstShown ? 1 : 0;
    }
    EXPECT_GT(firstChosen, 0);
    EXPECT_LT(firstChosen, 40);

    BTLACT& waiting = Form(6, 32, 32);
    waiting.statusEx |= StatusExes::FromWord(kFormHidden);
    battle.BSC_SetDrawFlag(waiting, false);
    BTLACT& fallen = Form(7, 32, 32, 0);
    fallen.resultBits |= Result::SecondGroup;
    enemy.enemySlotMask = 0x4 | 0x8 | 0x400;
    RunAction(enemy, ActionId::ChangeHider);
    EXPECT_FALSE(fallen.Has(Status::Defeated));
    EXPECT_FALSE(fallen.resultBits.Has(Result::SecondGroup));
    EXPECT_FALSE(Shown(waiting));
    EXPECT_EQ(waiting.statusEx.ToWord() & kFormHidden, kFormHidden);
    EXPECT_EQ(enemy.statusEx.ToWord() & kFormHidden, kFormHidden);
}

// A member's self-destruction marks it to fall when the results are applied but leaves its model drawn; the chain
// on the party's side passes to the next standing member and stops where none is left.
TEST_F(EnemyActionTest, AMembersChainOfSelfDestructionsStaysOnThePartysSide) {
    BTLACT& down = Use(2, ActorSide::Party, 16.0f, 16.0f);
    down.status |= Status::Defeated;
    hero.currentMagic = 3;
    for (BTLACT* member : {&hero, &ally}) member->objCtrl->anime.visible = true;
    RunAction(hero, ActionId::ChainExplosion);
    for (BTLACT* member : {&hero, &ally}) {
        EXPECT_TRUE(member->statusToAdd.Has(Status::Defeated));
        EXPECT_TRUE(member->actionFlags.Has(ActionFlag::FallOnApply));
        EXPECT_EQ(member->currentMagic, 3);
        EXPECT_TRUE(member->objCtrl->anime.visible);
    }
    EXPECT_FALSE(down.statusToAdd.Has(Status::Defeated));
    EXPECT_FALSE(enemy.statusToAdd.Has(Status::Defeated));
}

}  // namespace
