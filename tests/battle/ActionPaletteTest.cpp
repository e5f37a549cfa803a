#include <gtest/gtest.h>

#include "game/GameClass.h"
#include "tests/battle/ActionFixture.h"

using namespace btl;

namespace {

constexpr int kAttack = static_cast<int>(ActionId::Attack);
constexpr int kReferenceSlot = 300;  // a slot no actor uses, to work out what a colour gives
constexpr int kPaletteMagic = 20;

// The actions' palette work on the slots of the actors' looks (8 + slot a member, 4 + 2 x slot and 5 + 2 x slot an
// enemy). The registry's textures are marked as created so that the immediate colours reach them; no GL runs.
class ActionPaletteTest : public ActionTest {
protected:
    ActionPaletteTest() : palette(game.palette) {
        game.textureManager.Create(kTextureSlots);
        for (int slot = 0; slot < kTextureSlots; ++slot) game.textureManager.textures[slot].name = 1;
    }
    ~ActionPaletteTest() override {
        for (int slot = 0; slot < kTextureSlots; ++slot) game.textureManager.textures[slot].name = 0;
        game.textureManager.Release();
    }

    const PaletteCtrlClass::PalChgWork& Work(int slot) const { return palette.work[slot]; }
    const QelTexture& Texture(int slot) const { return game.textureManager.textures[slot]; }

    // What a rotation to `colour` aims at, worked out on a spare slot.
    color4f RotationTarget(int colour) {
        palette.SetPaletteEvent(kReferenceSlot, 2, colour, 255, 8, false, 0);
        const color4f target = Work(kReferenceSlot).targetParam.color;
        palette.ResetPaletteEvent(kReferenceSlot);
        return target;
    }

    void HitList(std::initializer_list<BTLACT*> actors) {
        battle.targets.atkTargetBuf.count = 0;
        for (BTLACT* a : actors) battle.targets.atkTargetBuf.actors[battle.targets.atkTargetBuf.count++] = a;
    }

    PaletteCtrlClass& palette;
};

// A still attacker and the actor linked to it flash white on every look at the start, and take their status colours
// again at the next step.
TEST_F(ActionPaletteTest, AStillAttackerFlashesWithItsLinkedActorUntilItsNextStep) {
    BTLACT& attacker = Actor(5);
    Actor(6);
    attacker.linkedSlot = 6;
    battle.SetStartAction(attacker, kAttack);
    battle.ChrActionExec();
    ASSERT_EQ(attacker.actStack[0].step, 1);
    for (const int slot : {14, 15, 16, 17}) {
        EXPECT_EQ(Work(slot).event, static_cast<int>(PaletteEvent::OneShot)) << slot;
        EXPECT_EQ(Work(slot).targetParam.color.r, 1.0f) << slot;
        EXPECT_EQ(Work(slot).targetParam.color.b, 1.0f) << slot;
    }
    EXPECT_EQ(Work(12).event, 0);  // enemy 4 stays as it is
    battle.ChrActionExec();
    for (const int slot : {14, 15, 16, 17}) EXPECT_EQ(Work(slot).event, 0) << slot;
}

// A magic's palette colour number picks a standard colour; only targets that were hit rotate to it, and the end of
// the show gives the affected ones their status colours back.
TEST_F(ActionPaletteTest, AMagicsPaletteColourRotatesTheTargetsItHitUntilTheShowEnds) {
    constexpr int kCount = static_cast<int>(sizeof(GameClass::_color_tbl) / sizeof(GameClass::_color_tbl[0]));
    BTLACT& caster = Actor(0);
    BTLACT& hit = Actor(4);
    BTLACT& missed = Actor(5);
    const struct {
        int number;
        bool withPalette;
        bool rotates;
    } cases[] = {{3, true, true}, {kCount, true, true}, {3, false, false}, {0, true, false}, {kCount + 1, true, false}};
    for (const auto& c : cases) {
        Magic(kPaletteMagic).paletteColor = c.number;
        hit.resultBits = Result::Affected | Result::HpChange;
        missed.resultBits = Result::Missed;
        hit.paletteChanged = 0;
        HitList({&hit, &missed});
        battle.PlayTargetMagicEffect(kPaletteMagic, caster, c.withPalette);
        const PaletteCtrlClass::PalChgWork& w = Work(12);
        if (!c.rotates) {
            EXPECT_EQ(w.event, 0) << c.number;
            continue;
        }
        ASSERT_EQ(w.event, static_cast<int>(PaletteEvent::PingPong)) << c.number;
        EXPECT_EQ(w.time, 8);
        EXPECT_EQ(w.delay, 0);
        const color4f target = RotationTarget(static_cast<int>(GameClass::_color_tbl[c.number - 1]));
        EXPECT_EQ(w.targetParam.color.r, target.r) << c.number;
        EXPECT_EQ(w.targetParam.color.g, target.g) << c.number;
        EXPECT_EQ(w.targetParam.color.b, target.b) << c.number;
        EXPECT_EQ(Work(13).event, static_cast<int>(PaletteEvent::PingPong));  // the second look too
        EXPECT_EQ(hit.paletteChanged, 1);
        EXPECT_EQ(Work(14).event, 0);  // missed
        battle.SetTargetPalNormal();
        EXPECT_EQ(Work(12).event, 0);
        EXPECT_EQ(Work(13).event, 0);
        EXPECT_EQ(hit.paletteChanged, 0);
    }
}

// A fade shows the colour at half strength on each look of the actor at once; the targets' fade reaches the affected
// ones only, and a rotation of one actor keeps its delay.
TEST_F(ActionPaletteTest, FadesAndRotationsReachEveryLookOfTheirActors) {
    constexpr int kRed = static_cast<int>(0xFF0000FFu);
    palette.CreatePaletteFade(kReferenceSlot, 0, kRed, 128);
    const QelTexture& expected = Texture(kReferenceSlot);
    BTLACT& member = Actor(0);
    BTLACT& affected = Actor(4);
    BTLACT& missed = Actor(5);
    battle.SetPaletteFade(member, kRed);
    EXPECT_EQ(member.paletteChanged, 1);
    affected.resultBits = Result::Affected | Result::HpChange;
    missed.resultBits = Result::Missed;
    HitList({&affected, &missed});
    battle.SetTargetPalFade(kRed);
    for (const int slot : {8, 12, 13}) {
        EXPECT_EQ(Texture(slot).envMode, QelTexture::kEnvBlend) << slot;
        EXPECT_EQ(Texture(slot).color.r, expected.color.r) << slot;
        EXPECT_EQ(Texture(slot).color.g, expected.color.g) << slot;
        EXPECT_GT(Texture(slot).color.g, 0.4f) << slot;
        EXPECT_LT(Texture(slot).color.g, 0.6f) << slot;
    }
    EXPECT_NE(Texture(14).envMode, QelTexture::kEnvBlend);
    EXPECT_EQ(missed.paletteChanged, 0);

    battle.SetPalRotate(missed, kRed, 6);
    EXPECT_EQ(Work(14).event, static_cast<int>(PaletteEvent::PingPong));
    EXPECT_EQ(Work(15).delay, 6);
    EXPECT_EQ(missed.paletteChanged, 1);
}

}  // namespace
