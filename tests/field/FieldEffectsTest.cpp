#include <GLES/gl.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "battle/BattleClass.h"
#include "content/EffectWriter.h"
#include "content/MapPackWriter.h"
#include "field/FieldClass2.h"
#include "field/scene/FieldModes.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/animation/Particle.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "tests/game/services/GameObjectFixture.h"
#include "tests/support/GlContext.h"
#include "tests/support/Pools.h"

namespace {

constexpr int kSet = 6;
constexpr int kLength = 5;
constexpr int kScrollX = 100, kScrollY = 50;

using vyn::test::DropPool;
using vyn::test::MakePool;

// The field's effects on the battle's pools, with effect set 6 holding one effect of five frames: an 8 x 8 white
// square at its first end. A 10 x 10 map of one layer, scrolled to (100, 50); the 2D view of 640 x 384.
class FieldEffectsTest : public GameObjectTest {
protected:
    FieldEffectsTest() : layers_(1), scroll_(1) {
        game.textureManager.Create(kTextureSlots);
        MakePool(game.anmPool, 16);
        MakePool(game.objPool, 32);
        MakePool(game.efcPool, 16);
        MakePool(game.particlePool, 4);
        content::EffectWriter square(kLength);
        square.Layer(kEfcRect)
            .Track(kTrackContent)
            .Key(0, content::RectContent{.w = 8, .h = 8})
            .Track(kTrackAnchor)
            .Key(0, content::Anchor{.xMode = 1, .xAlign = 1, .yMode = 1, .yAlign = 1});
        content::EffectWriter showsEnd(kLength);
        showsEnd.Layer(kEfcAnimation, false, 0, 0);  // the first end's own object
        std::vector<std::vector<content::Bytes>> sets(kSet + 1);
        sets[kSet] = {square.Build(), showsEnd.Build()};
        effects_ = content::BuildSpecialAnimations(sets);
        game.sharedFiles.battleSpecialEffect = bytearray{effects_.data(), static_cast<int32_t>(effects_.size()), 0};
        for (int slot = 0; slot < kFieldCharaSlots; ++slot) {
            field.charas[slot].eventId = -1;
            field.charas[slot].slot = static_cast<int16_t>(slot);
        }
        FieldMapInfo& map = field.mapState.info;
        map.width = map.height = 10;
        map.layerCount = 1;
        map.layers = layers_.data();
        scroll_[0].currentX = kScrollX;
        scroll_[0].currentY = kScrollY;
        field.view.scroll = scroll_.data();
        field.view.frame.width = 640;
        field.view.frame.height = 384;
        field.view.frame.scale = fVector3{1, 1, 1};
        field.view.frame.centreOffset = fVector3{320, 192, 0};
        field.InitEffect();
    }

    ~FieldEffectsTest() override {
        field.ReleaseEffect();
        field.mapState.info.layers = nullptr;
        field.mapState.info.layerCount = 0;
        field.view.scroll = nullptr;
        DropPool(game.anmPool);
        DropPool(game.objPool);
        DropPool(game.efcPool);
        DropPool(game.particlePool);
        game.sharedFiles.battleSpecialEffect = {};
        game.textureManager.Release();
    }

    EffectInfo* Add(int flags, int x1, int y1, int observe = 0) {
        return field.AddEffect(kSet, 0, flags, -1, 0, x1, y1, 0, 0, observe);
    }

    int EffectEnds() const {
        int n = 0;
        for (int i = 0; i < field.triggers.count; ++i) n += field.triggers.records[i].type == kTriggerEffectEnd;
        return n;
    }

    QelObjCtrl& End(const EffectInfo& info, int k) { return *game.battle.act[info.actors[k]].objCtrl; }

    FieldClass2& field = game.field;
    content::Bytes effects_;
    std::vector<FieldLayer> layers_;
    std::vector<LayerScroll> scroll_;
};

// Each effect takes two of the 13 actors, so six play at once.
TEST_F(FieldEffectsTest, SixEffectsPlayAtOnceAndASeventhIsRefused) {
    EffectInfo* infos[6] = {};
    for (EffectInfo*& info : infos) {
        info = Add(effect_flag::kWaited, 0, 0);
        ASSERT_NE(info, nullptr);
    }
    EXPECT_EQ(infos[5]->actors[0], 10);
    EXPECT_EQ(infos[5]->actors[1], 11);
    EXPECT_EQ(Add(effect_flag::kWaited, 0, 0), nullptr);
    field.RemoveEffect(*infos[2]);
    EXPECT_EQ(game.battle.act[4].inUse, 0);
    EXPECT_NE(Add(effect_flag::kWaited, 0, 0), nullptr);
    // An unknown effect keeps its info and actors but plays nothing.
    field.RemoveEffect(*infos[0]);
    EffectInfo* unknown = field.AddEffect(kSet, 9, effect_flag::kWaited, -1, 0, 0, 0, 0, 0, 0);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(field.effects.controls[unknown->index], nullptr);
}

// Positions: cells become cell centres, then the screen position of layer 0 unless given on screen. Flags naming
// neither end bound become exactly 0x1, so a cell position stays as given.
TEST_F(FieldEffectsTest, FlagsAndPositionsFollowTheirConversions) {
    const struct {
        int flags, wantFlags, x, y;
    } cases[] = {
        {effect_flag::kFirstInCells, effect_flag::kWaited, 2 - kScrollX, 3 - kScrollY},
        {effect_flag::kFirstInCells | effect_flag::kFirstBound, effect_flag::kFirstInCells | effect_flag::kFirstBound,
         80 - kScrollX, 112 - kScrollY},
        {effect_flag::kFirstInCells | effect_flag::kFirstOnScreen | effect_flag::kFirstBound,
         effect_flag::kFirstInCells | effect_flag::kFirstOnScreen | effect_flag::kFirstBound, 80, 112},
    };
    for (const auto& c : cases) {
        EffectInfo* info = Add(c.flags, 2, 3, 7);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->flags, c.wantFlags);
        EXPECT_EQ(info->positions[0][0], c.x) << c.flags;
        EXPECT_EQ(info->positions[0][1], c.y) << c.flags;
        EXPECT_EQ(info->observeId, 7);
        field.RemoveEffect(*info);
    }
    EffectInfo* pooled = Add(effect_flag::kPoolOwned | effect_flag::kFirstBound, 0, 0, 7);
    ASSERT_NE(pooled, nullptr);
    EXPECT_EQ(pooled->observeId, 0);
}

// effect_end comes once, on the first update; a pool-owned effect goes when its control is given back, another stays
// findable by its observe ID until it is stopped.
TEST_F(FieldEffectsTest, EffectEndComesOnceAndTheInfoGoesWithItsControls) {
    EffectInfo* pooled = Add(effect_flag::kPoolOwned | effect_flag::kFirstBound, 0, 0);
    EffectInfo* kept = Add(effect_flag::kFirstBound, 0, 0, 9);
    ASSERT_NE(pooled, nullptr);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(field.GetEffectInfoOfObserveID(9), kept);
    EXPECT_EQ(field.GetEffectInfoOfObserveID(0), nullptr);
    field.MoveEffect();
    EXPECT_EQ(EffectEnds(), 2);
    EXPECT_EQ(field.effects.drawCount, 2);
    for (int update = 0; update < kLength + 2; ++update) field.MoveEffect();
    EXPECT_EQ(EffectEnds(), 2);
    EXPECT_EQ(pooled->state, 0);
    EXPECT_EQ(game.battle.act[0].inUse, 0);
    EXPECT_NE(kept->state, 0);
    EXPECT_EQ(field.effects.drawCount, 1);
    EXPECT_EQ(field.GetEffectInfoOfObserveID(9), kept);
    field.RemoveEffect(*kept);
    EXPECT_EQ(field.GetEffectInfoOfObserveID(9), nullptr);
    field.MoveEffect();
    EXPECT_EQ(field.effects.drawCount, 0);
    EXPECT_EQ(EffectEnds(), 2);
}

int ListedObjects(const QelObjManager& pool) {
    int n = 0;
    for (const QelObjCtrl* o = pool.head; o != nullptr && n <= pool.count; o = o->next) ++n;
    return n;
}

// A removed effect that still shows an end's object keeps it until the effect is given back; then it returns to the
// pool, so that stopped effects do not use the pool up.
TEST_F(FieldEffectsTest, AnObjectShownByARemovedEffectReturnsWhenTheEffectIsGone) {
    EffectInfo* info = field.AddEffect(kSet, 1, effect_flag::kFirstBound, -1, 0, 0, 0, 0, 0, 3);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(field.effects.controls[info->index], nullptr);
    EXPECT_EQ(ListedObjects(game.objPool), 2);
    field.MoveEffect();
    field.RemoveEffect(*info);
    EXPECT_EQ(ListedObjects(game.objPool), 1);  // the second end's goes at once
    for (int update = 0; update < kLength + 2; ++update) field.MoveEffect();
    EXPECT_EQ(game.efcPool.head, nullptr);
    EXPECT_EQ(ListedObjects(game.objPool), 0);
}

// The infos reset by a map change give their ends and controls back: nothing of the old map stays on screen, and the
// actors serve the new map's effects, however many maps are crossed.
TEST_F(FieldEffectsTest, ResettingTheInfosEndsTheirEffects) {
    for (int map = 0; map < 8; ++map) {
        EffectInfo* info = Add(effect_flag::kWaited, 0, 0);
        ASSERT_NE(info, nullptr) << map;
        for (int update = 0; update < kLength + 2; ++update) field.MoveEffect();
        EXPECT_EQ(field.effects.drawCount, 1);  // a kept effect stays after it has played
        field.InitEffectInfos();
        field.MoveEffect();
        EXPECT_EQ(field.effects.drawCount, 0) << map;
        EXPECT_EQ(game.battle.act[0].inUse, 0) << map;
        EXPECT_EQ(ListedObjects(game.objPool), 0) << map;
    }
}

// An end bound to a character and following it takes the character's screen place, 16 above its feet, each frame;
// the other end keeps the place it was added at.
TEST_F(FieldEffectsTest, AFollowingEndMovesWithItsWalker) {
    FieldCharaData& walker = field.charas[4];
    walker.eventId = 40;
    walker.posX = 200;
    walker.posY = 150;
    EffectInfo* info =
        field.AddEffect(kSet, 0, effect_flag::kFirstBound | effect_flag::kFirstFollows, -1, 0, &walker, 400, 300, 0);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->charaSlots[0], 4);
    EXPECT_EQ(info->positions[0][1], 150 - 24 - kScrollY);
    field.MoveEffect();
    EXPECT_FLOAT_EQ(End(*info, 0).position.x, 200 - kScrollX - 320);
    EXPECT_FLOAT_EQ(End(*info, 0).position.y, 150 - kScrollY - 192 - 16);
    EXPECT_FLOAT_EQ(End(*info, 1).position.x, 400 - kScrollX - 320);
    walker.posX = 260;
    walker.height = 8;
    field.MoveEffect();
    EXPECT_FLOAT_EQ(End(*info, 0).position.x, 260 - kScrollX - 320);
    EXPECT_FLOAT_EQ(End(*info, 0).position.y, 150 - kScrollY - 192 - 16 - 8);
    EXPECT_FLOAT_EQ(End(*info, 1).position.x, 400 - kScrollX - 320);
}

// On the real driver: the square is drawn where the walker stands, and moves with it.
TEST_F(FieldEffectsTest, TheSquareIsDrawnWhereTheWalkerStands) {
    vyn::test::GlContext gl{640, 384};
    QelGraphics3D g;
    g.SetViewPort(0, 0, 640, 384);
    g.SetScreenRatio(1.0f, 1.0f);
    g.blendMode = kBlendUnknown;
    g.texEnvModeCache = -1;
    glDisable(GL_DEPTH_TEST);
    FieldCharaData& walker = field.charas[4];
    walker.eventId = 40;
    walker.posX = 200;
    walker.posY = 150;
    ASSERT_NE(field.AddEffect(kSet, 0, effect_flag::kFirstBound | effect_flag::kFirstFollows, -1, 0, &walker, 0, 0, 0),
              nullptr);
    const auto draw = [&] {
        field.MoveEffect();
        g.clearColor = 0x000000FF;
        g.ClearView();
        field.Set2DMode(&g);
        for (int i = 0; i < field.effects.drawCount; ++i) field.effects.drawList[i]->Draw(g, nullptr);
    };
    const auto white = [&](int x, int y) { return (gl.PixelAt(x, y) & 0xFFFFFF) == 0xFFFFFF; };
    draw();
    gl.SaveScreenshot("field-effect-follows-walker-1");
    EXPECT_TRUE(white(100, 84));  // feet at (100, 100) on screen, the square 16 above
    EXPECT_FALSE(white(140, 84));
    walker.posX = 240;
    draw();
    draw();
    gl.SaveScreenshot("field-effect-follows-walker-2");
    EXPECT_TRUE(white(140, 84));
    EXPECT_FALSE(white(100, 84));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The effect commands run from their lines: EFFECT from the walker to cell (5, 3), its extra flags bound and, in
// the second line, waited for; EFFECT_STOP takes it away by its observe ID.
TEST_F(FieldEffectsTest, TheEffectCommandsAddAndStopAnEffect) {
    FieldCharaData& walker = field.charas[4];
    walker.eventId = 40;
    walker.posX = 200;
    walker.posY = 150;
    const auto run = [&](const std::vector<uint8_t>& bytes) {
        Registry registry{};
        registry.jumpKind = static_cast<int32_t>(JumpKind::Next);
        field.MoveScript(ScriptLine(bytes.data(), static_cast<int>(bytes.size())), registry);
        return registry;
    };
    Registry r = run({37, kSet, 0, 0, 0, 9, 0, 0x00, 40, 0x00, 0x00, 1, 0x00, 0x05, 0x00, 0x03, 0x4});
    EffectInfo* info = field.GetEffectInfoOfObserveID(9);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->flags, effect_flag::kFirstBound | effect_flag::kFirstFollows | effect_flag::kSecondInCells);
    EXPECT_EQ(info->charaSlots[0], 4);
    EXPECT_EQ(info->charaSlots[1], -1);
    EXPECT_EQ(info->positions[0][1], 150 - 24 - kScrollY);
    EXPECT_EQ(info->positions[1][0], 5 * 32 + 16 - kScrollX);
    EXPECT_EQ(info->positions[1][1], 3 * 32 + 16 - kScrollY);
    EXPECT_EQ(r.waitRequested, 0);

    r = run({38, 9});
    EXPECT_EQ(field.GetEffectInfoOfObserveID(9), nullptr);

    r = run({37, kSet, 0, 0, 0, 7, 0, 0x00, 40, 0x00, 0x00, 1, 0x00, 0x05, 0x00, 0x03, 0x5});
    info = field.GetEffectInfoOfObserveID(7);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(r.waitType, kWaitEffect);
    EXPECT_EQ(r.waitParam, info->index);
    EXPECT_EQ(r.modeChange, static_cast<int32_t>(FieldMode::MainWait));
    r = run({38, 8});
    EXPECT_EQ(field.GetEffectInfoOfObserveID(7), info) << "another observe ID stops nothing";
}

}  // namespace
