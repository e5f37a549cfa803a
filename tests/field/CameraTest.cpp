#include <GLES/gl.h>

#include <cmath>
#include <vector>

#include "field/FieldClass2.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "tests/game/state/RulesFixture.h"
#include "tests/support/GlContext.h"

namespace {

// A field over the rules fixture's game: a map of 8 x 6 cells with one layer, the camera on slot 0.
class CameraTest : public RulesFixture {
protected:
    CameraTest() : constants_(301), layers_(2) {
        constants_[field_constant::kObliqueLowest] = 0;
        constants_[field_constant::kObliqueHighest] = 60;
        constants_[field_constant::kObliqueStart] = 40;
        constants_[field_constant::kZoomLowest + 1] = 0x00;  // 2048 .. 8192, 4096 at the start
        constants_[field_constant::kZoomLowest] = 0x08;
        constants_[field_constant::kZoomHighest] = 0x20;
        constants_[field_constant::kZoomStart] = 0x10;
        constants_[field_constant::kFarDivisor] = 0;  // a divisor that the far layers must not take as 0
        field.constants.Set(ByteView(constants_), ByteView());
        FieldMapInfo& map = field.mapState.info;
        map.width = 8;
        map.height = 6;
        map.layerCount = 2;
        map.layers = layers_.data();
        layers_[0].scrollFactorX = layers_[0].scrollFactorY = 16;
        layers_[1].scrollFactorX = 8;
        layers_[1].scrollFactorY = 0;
        field.view.frame.width = 128;
        field.view.frame.height = 96;
        field.player.lookSlot = 0;
        field.screen.shake.envelope = -1;
        field.InitScroll();
    }

    ~CameraTest() override { field.view.scroll = nullptr; }

    FieldClass2& field = game.field;
    std::vector<uint8_t> constants_;
    std::vector<FieldLayer> layers_;
};

TEST_F(CameraTest, FollowScrollByFactorAndClamp) {
    struct Case {
        int factor, range, pos, half;
        bool clamp;
        int result;
    };
    const Case cases[] = {
        {0, 100, 500, 10, false, 50},                               // a layer of factor 0 stays centred
        {16, 100, 70, 20, false, 50},                               // factor 16 follows exactly
        {8, 100, 70, 20, false, 25},                                // half speed: parallax
        {16, 100, 5, 20, false, -15},                               // no clamp: the view may leave the map
        {16, 100, 5, 20, true, 0},                                  // clamped at the left edge
        {16, 100, 300, 20, true, 100},                              // and at the right edge
        {16, -64, 300, 20, true, -32},                              // narrower than the view: range / 2
        {8, -64, 300, 20, true, -16},  {5, 100, 27, 20, false, 2},  // 5 x 7 / 16 truncates
    };
    for (const Case& c : cases) {
        field.mapValues.scrollClamp = c.clamp ? 1 : 0;
        EXPECT_EQ(field.GetScrollPosition(c.factor, 0, c.range, c.pos, c.half), c.result)
            << c.factor << " " << c.range << " " << c.pos << " " << c.clamp;
    }
}

TEST_F(CameraTest, LayersFollowTheLookedAtCharacterWithOffsetSwitchAndShake) {
    FieldCharaData& chara = field.charas[0];
    chara.posX = 200.7f;
    chara.posY = 100.0f;
    chara.drawOffsetX = 10;
    field.MoveScroll();
    // range x = (8 - 4) x 32 = 128, half 64: 200 - 64 = 136; layer 1 at factor 8 gives 68.
    EXPECT_EQ(field.view.scroll[0].currentX, 136);
    EXPECT_EQ(field.view.scroll[1].currentX, 68);
    EXPECT_EQ(field.view.scroll[0].currentY, 52);
    EXPECT_EQ(field.view.scroll[1].currentY, (6 - 3) * 32 / 2);  // factor 0: the middle of the range
    field.mapValues.mapFlags = map_flag::kOffsetSwitch;
    field.screen.shake.envelope = 1;
    field.screen.shake.offsetX = 3;
    field.MoveScroll();
    EXPECT_EQ(field.view.scroll[0].currentX, 146 - 3);
    EXPECT_EQ(field.view.scroll[0].previousX, 136);
    EXPECT_EQ(field.GetScrollDistanceX(0), 10);  // follow 146 against the previous current 136
}

TEST_F(CameraTest, AutomaticScrollRunsWhileStillAndWrapsAroundTheLayer) {
    LayerScroll& s = field.view.scroll[1];
    s.autoSpeedX = 100 * kScrollFixed;
    s.autoSpeedY = -kScrollFixed / 2;
    field.charas[0].posX = 64;  // follow 0 on both layers' x
    std::vector<int> xs;
    for (int i = 0; i < 4; ++i) {
        field.MoveScroll();
        xs.push_back(s.currentX);
    }
    EXPECT_EQ(xs, (std::vector<int>{100, 200, 44, 144}));  // modulo 8 x 32 = 256
    EXPECT_TRUE(field.IsAddScroll(1));
    EXPECT_FALSE(field.IsAddScroll(0));
    // Half a pixel upwards per update: the accumulator wraps below 0 to the bottom of the layer.
    EXPECT_EQ(s.autoY, 6 * 32 * kScrollFixed - 4 * kScrollFixed / 2);
}

TEST_F(CameraTest, ScrollDistanceAcrossTheWrap) {
    struct Case {
        int size, cell, now, before, result;
    };
    const Case cases[] = {
        {8, 32, 40, 30, 10},   {8, 32, 30, 40, -10},   {8, 32, 250, 10, -16}, {8, 32, 10, 250, 16},
        {8, 32, -10, 230, 16}, {8, 32, 230, -10, -16}, {8, 32, 224, 0, 224},  // exactly 7 cells is no wrap
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FieldClass2::GetScrollDistance(c.size, c.cell, c.now, c.before), c.result)
            << c.now << " " << c.before;
    }
}

TEST_F(CameraTest, TiltAndZoomEndExactlyOnTheirClampedTargets) {
    field.InitObliqueInfo();
    field.InitMapZoomInfo();
    EXPECT_EQ(field.view.view3D.oblique.current, 40);
    EXPECT_EQ(field.view.view3D.zoom.current, 4096);
    field.SetOblique(50, 3);
    std::vector<int> angles;
    while (field.IsObliqueActive()) {
        field.MoveOblique();
        angles.push_back(field.view.view3D.oblique.current);
    }
    EXPECT_EQ(angles, (std::vector<int>{43, 46, 50}));  // 40 + 10/3, + 20/3 - 10/3, + 30/3 - 20/3
    EXPECT_EQ(field.GetSceneEffectActive() & 0x60, 0);
    field.SetOblique(99, 0);  // clamped to 60, taken at once
    EXPECT_EQ(field.view.view3D.oblique.current, 60);
    EXPECT_FALSE(field.IsObliqueActive());
    field.SetMapZoom(100, 2);  // clamped to 2048
    EXPECT_EQ(field.GetSceneEffectActive() & 0x40, 0x40);
    field.MoveMapZoom();
    EXPECT_EQ(field.view.view3D.zoom.current, 3072);
    field.MoveMapZoom();
    field.MoveMapZoom();
    EXPECT_EQ(field.view.view3D.zoom.current, 2048);
    EXPECT_FALSE(field.IsMapZoomActive());
}

TEST_F(CameraTest, SceneEffectBitsSayWhatStillRuns) {
    EXPECT_EQ(field.GetSceneEffectActive(), 0);
    field.messages.window.state = static_cast<int32_t>(MessageState::Typing);
    EXPECT_EQ(field.GetSceneEffectActive(), 0x1);
    field.messages.window.flags = message_flag::kChoiceFollows;
    field.messages.sentences.inUse = 1;
    field.screen.fade.state = static_cast<int32_t>(FadeState::Running);
    field.screen.shake.envelope = 0;
    EXPECT_EQ(field.GetSceneEffectActive(), 0x1F);
    field.messages.window.state = static_cast<int32_t>(MessageState::Closed);
    EXPECT_EQ(field.GetSceneEffectActive(), 0x1C);
}

TEST_F(CameraTest, CameraAdjustmentMovesToItsTargetAndStaysThere) {
    field.SetAdjCameraMove(fVector3{40, -20, 8}, 4, 90);
    field.MoveAdjCamera();
    EXPECT_FLOAT_EQ(field.view.adjust.offset.x, 10);
    EXPECT_FLOAT_EQ(field.view.adjust.roll, 22.5f);
    for (int i = 0; i < 6; ++i) field.MoveAdjCamera();
    EXPECT_FLOAT_EQ(field.view.adjust.offset.y, -20);
    EXPECT_FLOAT_EQ(field.view.adjust.roll, 90);
    EXPECT_EQ(field.view.adjust.active, 1);
    field.SetAdjCameraMove(fVector3{1, 2, 3}, 0, 5);
    EXPECT_FLOAT_EQ(field.view.adjust.offset.z, 3);
    EXPECT_EQ(field.view.adjust.active, 0);
}

TEST_F(CameraTest, FarLayerOffsetsWithAZeroDivisorConstant) {
    FarBackground& far = field.view.far;
    far.layerCount = 2;
    far.rect.width = 100;
    far.rect.height = 50;
    far.scrollX = 250;
    far.scrollY = 70;
    field.view.scroll[0].followX = 40;
    field.view.scroll[0].previousX = 10;
    field.MoveFarScroll();
    // k = 2 x 0 is taken as 1, then 1 / 2 again as 1: x 280 mod 100, y 70 mod 100.
    EXPECT_EQ(far.offsetX[1], 80);
    EXPECT_EQ(far.offsetY[1], 70);
    EXPECT_EQ(far.scrollX, 280);
}

// The far and background-layer controllers are real objects, with the defaults a constructed controller has.
TEST_F(CameraTest, BackgroundControllersAreConstructed) {
    field.InitFar();
    field.InitBGLayerAnime();
    for (QelAnmCtrl* control : {field.view.far.controls[0], field.view.far.controls[2], field.view.bgLayer.control}) {
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isActive);
        EXPECT_TRUE(control->isAutoRelease);
    }
    field.ReleaseFar();
    field.ReleaseBGLayerAnime();
    EXPECT_EQ(field.view.far.controls[0], nullptr);
    EXPECT_EQ(field.view.bgLayer.control, nullptr);
}

// On the real driver: a tilt of 0 looks straight down, the up vector along the view; the camera must still be sound.
TEST_F(CameraTest, ThreeDCameraWithoutTiltAndItsScale) {
    vyn::test::GlContext gl(64, 64);
    ASSERT_TRUE(gl.IsValid());
    QelGraphics3D g;
    g.SetViewPort(0, 0, 64, 64);
    field.view.view3D.oblique.current = 0;
    field.view.view3D.zoom.current = 2048;
    field.Set3DMode(&g);
    EXPECT_FLOAT_EQ(field.view.frame.scale.x, kFieldFirstScale * 2);
    for (const float v : g.GetMatrix(kModelView).m) EXPECT_TRUE(std::isfinite(v));
    // A point north of the target (smaller y) shows above the centre, one east of it right of the centre.
    const fVector4 north = g.UnProjectRatio1(fVector3{0, -20, 0});
    const fVector4 east = g.UnProjectRatio1(fVector3{20, 0, 0});
    EXPECT_GT(north.y, 0.05f);
    EXPECT_NEAR(north.x, 0, 1e-3f);
    EXPECT_GT(east.x, 0.05f);
    field.Set3DFog(g, true);
    EXPECT_EQ(glIsEnabled(GL_FOG), GL_FALSE);
}

}  // namespace
