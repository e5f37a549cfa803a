#include <cstdint>
#include <vector>

#include "field/FieldClass2.h"
#include "qelFramework/graphics/Texture.h"
#include "tests/game/state/RulesFixture.h"
#include "tests/support/GlContext.h"

namespace {

// A field over the rules fixture's game with a one-layer map whose size and wrapping each test sets; the camera
// follows slot 0.
class MiniMapTest : public RulesFixture {
protected:
    MiniMapTest() : layers_(1) {
        field.mapState.info.layerCount = 1;
        field.mapState.info.layers = layers_.data();
        field.player.lookSlot = 0;
        field.InitMiniMap();
    }

    void Map(int w, int h, bool wrapX, bool wrapY) {
        field.mapState.info.width = w;
        field.mapState.info.height = h;
        layers_[0].wrapsX = wrapX ? 1 : 0;
        layers_[0].wrapsY = wrapY ? 1 : 0;
    }

    void LookAt(int x, int y) {
        field.charas[0].cellX = static_cast<int16_t>(x);
        field.charas[0].cellY = static_cast<int16_t>(y);
        field.MoveMiniMap();
    }

    FieldClass2& field = game.field;
    std::vector<FieldLayer> layers_;
};

TEST_F(MiniMapTest, InitSetsAlphaAndClearsWindow) {
    field.miniMap.x0 = 5;
    field.miniMap.texture = 170;
    field.InitMiniMap();
    EXPECT_EQ(field.miniMap.alpha, 62);
    EXPECT_EQ(field.miniMap.x0, 0);
    EXPECT_EQ(field.miniMap.texture, 0);
}

TEST_F(MiniMapTest, WindowAndFacesFollowTheCameraAndCutAtTheEdges) {
    struct Face {
        int x, y, w, h, u, v;
    };
    struct Case {
        int w, h;
        bool wrapX, wrapY;
        int cx, cy;
        int startX, startY, x0, y0, x1, y1;
        Face faces[4];
    };
    const Case cases[] = {
        // A small map: the whole map, centred in the area, whatever the character does.
        {40,
         30,
         false,
         false,
         35,
         2,
         46,
         51,
         0,
         0,
         40,
         30,
         {{0, 0, 40, 30, 0, 0}, {40, 0, 0, 0, 0, 0}, {0, 30, 0, 0, 0, 0}, {40, 30, 0, 0, 0, 0}}},
        // A wrapping world near its top-left corner: the left and top pieces show the far ends.
        {256,
         256,
         true,
         true,
         10,
         20,
         6,
         6,
         -50,
         -40,
         70,
         80,
         {{0, 0, 50, 40, 206, 216}, {50, 0, 70, 40, 0, 216}, {0, 40, 50, 80, 206, 0}, {50, 40, 70, 80, 0, 0}}},
        // A wrapping world across its right seam.
        {256,
         256,
         true,
         true,
         250,
         128,
         6,
         6,
         190,
         68,
         310,
         188,
         {{0, 0, 66, 120, 190, 68}, {66, 0, 54, 120, 0, 68}, {0, 120, 66, 0, 190, 0}, {66, 120, 54, 0, 0, 0}}},
        // A large map that does not wrap: the part left of the map stays empty.
        {200,
         150,
         false,
         false,
         10,
         75,
         6,
         6,
         -50,
         15,
         70,
         135,
         {{0, 0, 0, 0, 150, 15}, {50, 0, 70, 120, 0, 15}, {0, 120, 0, 0, 150, 0}, {50, 120, 70, 0, 0, 0}}},
        // ... and near its right edge the part beyond it.
        {200,
         150,
         false,
         false,
         190,
         75,
         6,
         6,
         130,
         15,
         250,
         135,
         {{0, 0, 70, 120, 130, 15}, {70, 0, 0, 0, 0, 15}, {0, 120, 70, 0, 130, 0}, {70, 120, 0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.cx << "," << c.cy);
        Map(c.w, c.h, c.wrapX, c.wrapY);
        LookAt(c.cx, c.cy);
        EXPECT_EQ(field.GetMiniMapStartX(), c.startX);
        EXPECT_EQ(field.GetMiniMapStartY(), c.startY);
        EXPECT_EQ(field.miniMap.x0, c.x0);
        EXPECT_EQ(field.miniMap.y0, c.y0);
        EXPECT_EQ(field.miniMap.x1, c.x1);
        EXPECT_EQ(field.miniMap.y1, c.y1);
        MiniMapFace faces[4];
        field.GetMiniMapFloorPositions(faces);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const Face& f = c.faces[i];
            EXPECT_EQ(faces[i].x, f.x);
            EXPECT_EQ(faces[i].y, f.y);
            EXPECT_EQ(faces[i].width, f.w);
            EXPECT_EQ(faces[i].height, f.h);
            if (f.w != 0 && f.h != 0) {
                EXPECT_EQ(faces[i].u, f.u);
                EXPECT_EQ(faces[i].v, f.v);
            }
        }
    }
}

TEST_F(MiniMapTest, PositionsInTheWindowAndTheRangeTest) {
    struct Case {
        bool wrap;
        int cx;     // the camera's cell; the map is 256 wide, the window 120
        int cellX;  // a cell of width 1 (or `width`)
        int width;
        int distance;
        bool inRange;
    };
    const Case cases[] = {
        {true, 10, 10, 1, 60, true},     // the camera's own cell sits mid-window
        {true, 10, 250, 1, 44, true},    // across the seam, the short way
        {true, 10, 69, 1, 119, true},    // the last column
        {true, 10, 70, 1, 120, false},   // one past the end
        {true, 10, 200, 1, -6, false},   // far the other way
        {true, 200, 3, 1, 119, true},    // the window runs over the right seam
        {true, 200, 5, 1, -135, false},  // ... and ends before cell 4
        {false, 10, 0, 1, 50, true},     // no wrap: x - x0 even left of the map
        {false, 10, -51, 1, -1, false},  // just left of the window
        {false, 10, -53, 3, -3, false},  // a rectangle ending at the window's edge
        {false, 10, -53, 4, -3, true},   // ... and one reaching into it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wrap << " " << c.cx << " " << c.cellX);
        Map(256, 256, c.wrap, c.wrap);
        LookAt(c.cx, 128);
        EXPECT_EQ(field.GetMiniMapDistanceX(c.cellX), c.distance);
        EXPECT_EQ(field.IsValidMiniMapRange(c.cellX, 128, c.width, 1), c.inRange);
    }
    LookAt(10, 10);
    EXPECT_FALSE(field.IsValidMiniMapRange(10, 200, 1, 1));  // rows are tested too
}

TEST_F(MiniMapTest, ShownByTheMapFlagAndTheGameSwitch) {
    struct Case {
        int32_t mapFlags;
        int32_t option;
        bool visible;
    };
    const Case cases[] = {{map_flag::kMiniMapShown, 1, true},
                          {map_flag::kMiniMapShown | map_flag::kTeleport, 1, true},
                          {0, 1, false},
                          {map_flag::kTeleport, 1, false},
                          {map_flag::kMiniMapShown, 0, false}};
    for (const Case& c : cases) {
        field.mapValues.mapFlags = c.mapFlags;
        game.state.options.miniMap = c.option;
        EXPECT_EQ(field.IsMiniMapVisible(), c.visible) << c.mapFlags << " " << c.option;
    }
}

TEST_F(MiniMapTest, DrawClearsTheOneFrameSkipEvenWhenHidden) {
    field.miniMap.hideThisFrame = 1;
    field.mapValues.mapFlags = 0;
    field.DrawMiniMap(nullptr);
    EXPECT_EQ(field.miniMap.hideThisFrame, 0);
}

// One texel per cell, light for categories 0-2 and dark for 3, the map repeated into the rest of the texture, and
// repeat only along wrapping axes.
TEST_F(MiniMapTest, TextureColoursCellsByChipCategory) {
    vyn::test::GlContext gl(16, 16);
    ASSERT_TRUE(gl.IsValid());
    game.textureManager.Create(kTextureSlots);
    std::vector<FieldChipAttributeInfo> attributes(kChipsPerSet);
    attributes[1].category = 3;
    attributes[2].category = 2;
    std::vector<int16_t> chips = {0, 1, 2, 1, 1, 0};  // 3 x 2
    Map(3, 2, true, false);
    layers_[0].chips = chips.data();
    field.mapState.info.attributes[0] = attributes.data();
    field.mapState.info.chipImages[0] = 0;
    field.mapState.info.chipImages[1] = -1;
    field.LoadMiniMap();
    ASSERT_EQ(field.miniMap.texture, field_texture::kMiniMap);
    const QelTexture& t = *game.textureManager.Get(field_texture::kMiniMap);
    ASSERT_EQ(t.width, 3);
    ASSERT_EQ(t.height, 2);
    ASSERT_NE(t.pixels, nullptr);
    const int expected[2][3] = {{200, 80, 200}, {80, 80, 200}};
    for (int y = 0; y < t.texHeight; ++y) {
        for (int x = 0; x < t.width; ++x) {
            const uint8_t* p = t.pixels + (y * t.texWidth + x) * 4;
            EXPECT_EQ(p[0], expected[y % 2][x]) << x << "," << y;
            EXPECT_EQ(p[2], expected[y % 2][x]) << x << "," << y;
            EXPECT_EQ(p[3], 255);
        }
    }
    GLint s = 0, tt = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &s);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &tt);
    EXPECT_EQ(s, GL_REPEAT);
    EXPECT_EQ(tt, GL_CLAMP_TO_EDGE);
    field.mapState.info.attributes[0] = nullptr;
    game.textureManager.Release();
}

}  // namespace
