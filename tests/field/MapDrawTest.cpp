#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "field/FieldClass2.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/graphics/Primitive.h"
#include "qelFramework/graphics/Texture.h"
#include "tests/game/state/RulesFixture.h"
#include "tests/support/GlContext.h"

namespace {

constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF, kWhite = 0xFFFFFFFF;
constexpr uint32_t kMagenta = 0xFF00FFFF, kGrey = 0x202020FF;

// A 4 x 4 map of one layer drawn on the real driver into 64 x 64 pixels, one logical unit a pixel. Chip set 0 shows
// chip 1 red, 2 green, 3 blue, 4 white (chip 0 is empty); water image cell 1 is blue, shadow image cell 1 black.
class MapDrawTest : public RulesFixture {
protected:
    static constexpr int kSize = 64;

    MapDrawTest() : chips_(16), attributes_(kChipsPerSet), layers_(1), scroll_(1) {
        game.textureManager.Create(kTextureSlots);
        const uint32_t chipColours[5] = {0, kRed, kGreen, kBlue, kWhite};
        Texture(field_texture::kChipSet0, [&](int column) { return column < 5 ? chipColours[column] : 0u; });
        Texture(field_texture::kChipSet1, [&](int column) { return column < 5 ? chipColours[column] : 0u; });
        Texture(field_texture::kWater, [](int column) { return column == 1 ? kBlue : 0u; });
        Texture(field_texture::kShadow, [](int column) { return column == 1 ? 0x000000FFu : 0u; });
        FieldMapInfo& map = field.mapState.info;
        map.width = map.height = 4;
        map.layerCount = 1;
        map.layers = layers_.data();
        map.attributes[0] = attributes_.data();
        map.backgroundColour = static_cast<int32_t>(kMagenta);
        FieldLayer& layer = layers_[0];
        layer.hasChips = layer.drawn = layer.shadowsDrawn = layer.depthTested = 1;
        layer.chips = chips_.data();
        field.view.scroll = scroll_.data();
        field.view.frame.width = field.view.frame.height = kSize;
        field.view.view3D.zoom.current = 4096;
        field.screen.shake.envelope = -1;
        field.CreateMapDrawBuffers();
        g.SetViewPort(0, 0, kSize, kSize);
        g.SetScreenRatio(1.0f, 1.0f);
        g.blendMode = kBlendUnknown;
        g.texEnvModeCache = -1;
        glDisable(GL_DEPTH_TEST);
    }

    ~MapDrawTest() override {
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        field.ReleaseMapDrawBuffers();
        game.textureManager.Release();
    }

    void Texture(int slot, const std::function<uint32_t(int)>& colourOfColumn) {
        QelTexture& t = *game.textureManager.Get(slot);
        ASSERT_EQ(t.CreateTexture(512, 32), 1);
        std::vector<char> bytes(512 * 32 * 4);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 512; ++x) {
                const uint32_t c = colourOfColumn(x / 32);
                for (int k = 0; k < 4; ++k) bytes[(y * 512 + x) * 4 + k] = static_cast<char>(c >> (24 - 8 * k));
            }
        }
        t.SetImage2D(bytes.data(), 0, 0, 512, 32, 0, 0, 512, 32);
    }

    void Chip(int x, int y, int id) { chips_[y * 4 + x] = static_cast<int16_t>(id); }

    void Clear(uint32_t rgba) {
        g.clearColor = rgba;
        g.ClearView();
    }

    // The 2D camera over the layer scrolled to (sx, sy), then the layer drawn.
    void Draw2D(int sx, int sy) {
        field.Set2DMode(&g);
        field.DrawMapChips(&g, 0, sx, sy);
    }

    bool Near(int x, int y, uint32_t rgba, int tolerance = 3) const {
        const uint32_t argb = gl.PixelAt(x, y);
        for (int shift : {24, 16, 8}) {
            const int got = static_cast<int>((argb >> (shift - 8)) & 0xFF);
            const int want = static_cast<int>((rgba >> shift) & 0xFF);
            if (std::abs(got - want) > tolerance) return false;
        }
        return true;
    }

    void ExpectPixel(int x, int y, uint32_t rgba, int tolerance = 3) const {
        EXPECT_TRUE(Near(x, y, rgba, tolerance)) << "pixel " << x << "," << y << " is " << std::hex
                                                 << (gl.PixelAt(x, y) & 0xFFFFFF) << ", not " << (rgba >> 8);
    }

    QelElementPrimitive& Chips() { return *field.view.buffers.chips; }

    vyn::test::GlContext gl{kSize, kSize};
    QelGraphics3D g;
    FieldClass2& field = game.field;
    std::vector<int16_t> chips_;
    std::vector<FieldChipAttributeInfo> attributes_;
    std::vector<FieldLayer> layers_;
    std::vector<LayerScroll> scroll_;
};

TEST_F(MapDrawTest, BuffersHoldEightBatchesOfTriangles) {
    ASSERT_NE(field.view.buffers.chips, nullptr);
    EXPECT_EQ(Chips().partCount, kChipBatches);
    EXPECT_EQ(Chips().capacity, 65535);
    EXPECT_EQ(Chips().type, static_cast<GLenum>(GL_TRIANGLES));
    EXPECT_TRUE(Chips().attributes.Has(VertexAttr::TexCoord));
    field.ReleaseMapDrawBuffers();
    field.ReleaseMapDrawBuffers();  // twice, as scene end and init both release
    EXPECT_EQ(field.view.buffers.chips, nullptr);
}

TEST_F(MapDrawTest, ChipsLandInTheirCellsAndChipZeroStaysEmpty) {
    Chip(0, 0, 1);
    Chip(1, 0, 2);
    Chip(0, 1, 3);
    Chip(2, 1, 4);
    Clear(kGrey);
    Draw2D(0, 0);
    ExpectPixel(16, 16, kRed);
    ExpectPixel(48, 16, kGreen);
    ExpectPixel(16, 48, kBlue);
    ExpectPixel(48, 48, kGrey);
    Clear(kGrey);
    Draw2D(32, 16);  // one cell left, half a cell up
    ExpectPixel(16, 8, kGreen);
    ExpectPixel(48, 40, kWhite);
    ExpectPixel(16, 40, kGrey);
}

// The adjustment's roll turns the 2D picture and its z zooms it out.
TEST_F(MapDrawTest, TwoDViewTurnsByTheRollAndZoomsByTheAdjustment) {
    Chip(0, 0, 1);
    Chip(1, 1, 3);
    field.SetAdjCameraMove(fVector3{0, 0, 0}, 0, 180);
    Clear(kGrey);
    Draw2D(0, 0);
    ExpectPixel(48, 48, kRed);
    ExpectPixel(16, 16, kBlue);
    // z of one camera distance doubles the view: the 2 x 2 cells fill a quarter, centred.
    const float distance = (kSize / 2.0f) / std::tan(22.5f * 0.017453292f);
    field.SetAdjCameraMove(fVector3{0, 0, distance}, 0, 0);
    Clear(kGrey);
    Draw2D(-32, -32);
    ExpectPixel(24, 24, kRed);
    ExpectPixel(40, 40, kBlue);
    ExpectPixel(8, 8, kGrey);
}

// Every row and column of a wrapping layer shows its own chips across the seam, in both views.
TEST_F(MapDrawTest, WrappingLayerLeavesNoGapAtTheSeam) {
    layers_[0].wrapsX = layers_[0].wrapsY = 1;
    const int rowChip[4] = {1, 2, 3, 4};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) Chip(x, y, rowChip[y]);
    }
    Clear(kGrey);
    Draw2D(112, 112);  // map rows 3, 0, 1 from the top
    for (int x = 0; x < kSize; x += 4) {
        ExpectPixel(x, 8, kWhite);
        ExpectPixel(x, 32, kRed);
        ExpectPixel(x, 56, kGreen);
    }
    // The 3D view, tilted and zoomed, with the seam in the middle; the background colour must show nowhere.
    field.view.view3D.mode = kView3D;
    const struct { int tilt, zoom; } views[] = {{40, 4096}, {60, 8192}, {0, 2048}, {80, 6144}};
    for (const auto& v : views) {
        field.view.view3D.oblique.current = v.tilt;
        field.view.view3D.zoom.current = v.zoom;
        for (const int scroll : {96, 128, 0}) {
            scroll_[0].currentX = scroll_[0].currentY = scroll;
            Clear(kGrey);
            field.DrawMapField(&g, 1.0f, 0.0f);
            int gaps = 0;
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) gaps += Near(x, y, kMagenta, 8) || Near(x, y, kGrey, 8) ? 1 : 0;
            }
            EXPECT_EQ(gaps, 0) << "tilt " << v.tilt << " zoom " << v.zoom << " scroll " << scroll;
            EXPECT_EQ(glIsEnabled(GL_FOG), GL_FALSE);
        }
    }
}

TEST_F(MapDrawTest, WaterAndShadowOverlaysAndThePlainChipsSwitch) {
    Chip(0, 0, 1);
    FieldChipAttributeInfo& red = attributes_[1];
    red.waterColumn = 1;
    red.drawType = 4;
    red.waveAmplitude = 8;
    Clear(kGrey);
    Draw2D(0, 0);
    ExpectPixel(16, 16, 0x800080FF, 4);  // half blue over red
    field.mapValues.plainChips = 1;
    Clear(kGrey);
    Draw2D(0, 0);
    ExpectPixel(16, 16, kRed);  // no water, and the waving chip lies still over its whole cell
    ExpectPixel(1, 1, kRed);
    ExpectPixel(30, 30, kRed);
    std::vector<uint8_t> shadows(16);
    shadows[0] = 1;
    layers_[0].hasShadows = 1;
    layers_[0].shadows = shadows.data();
    field.mapState.info.hasShadows = 1;
    Clear(kGrey);
    Draw2D(0, 0);
    ExpectPixel(16, 16, 0x800000FF, 4);  // half black over red
    layers_[0].shadowsDrawn = 0;
    Clear(kGrey);
    Draw2D(0, 0);
    ExpectPixel(16, 16, kRed);
}

TEST_F(MapDrawTest, CoverShapesRedrawTheirPartOfAWavingChip) {
    Chip(0, 0, 1);
    FieldChipAttributeInfo& chip = attributes_[1];
    field.Set2DMode(&g);
    const struct {
        int drawType, shape, indices;
    } cases[] = {{2, 1, 6},  {2, 4, 6},  {2, 5, 3},  {2, 8, 3},  {2, 9, 0},  {2, 20, 0},
                 {2, 21, 9}, {2, 24, 9}, {2, 25, 3}, {2, 28, 3}, {2, 29, 0}, {0, 5, 0}};
    for (const auto& c : cases) {
        chip.drawType = c.drawType;
        chip.coverLow = c.shape % 16;
        chip.coverHigh = c.shape / 16;
        field.InitMapChipPrimitiveCount();
        field.SetMapChipsPrimitive(&g, 0, 0, 0);
        EXPECT_EQ(Chips().IndexCount(kBatchCoverSet0), c.indices) << "shape " << c.shape;
    }
    // Shape 3, the lower half, drawn over a plain chip of another colour: the lower half shows the chip again.
    chip.drawType = 2;
    chip.waveAmplitude = 0;
    chip.coverLow = 3;
    chip.coverHigh = 0;
    field.mapState.info.attributes[1] = attributes_.data();
    Chip(0, 0, 256 + 1);  // set 1, red
    Clear(kGrey);
    Draw2D(0, 0);
    ExpectPixel(16, 8, kRed);
    ExpectPixel(16, 24, kRed);
    EXPECT_EQ(Chips().IndexCount(kBatchCoverSet1), 6);
    field.mapState.info.attributes[1] = nullptr;
}

// A waving edge moves only where the neighbour waves alike, so that borders never open.
TEST_F(MapDrawTest, WaveEdgesStayStillNextToOtherDrawTypes) {
    std::vector<FieldChipAttributeInfo> second(kChipsPerSet);
    field.mapState.info.attributes[1] = second.data();
    second[1].drawType = 4;
    second[1].waveAmplitude = 8;
    Game().tickCounter = 7;
    Chip(0, 0, 2);        // set 0, plain
    Chip(1, 0, 256 + 1);  // set 1, waving
    field.Set2DMode(&g);
    auto leftmost = [&]() {
        field.InitMapChipPrimitiveCount();
        field.SetMapChipsPrimitive(&g, 0, 0, 0);  // camera space: cell 1 starts at x 0
        float least = 1e9f;
        for (int i = 0; i < Chips().IndexCount(1); ++i) {
            least = std::min(least, Chips().positions[Chips().Indices(1)[i] * 3]);
        }
        return least;
    };
    EXPECT_FLOAT_EQ(leftmost(), 0.0f);
    attributes_[2].drawType = 4;  // the left neighbour now waves alike
    const float moved = 8 * std::sin(7.0f / 10 + 90.0f * 1) - 0.01f;
    EXPECT_NEAR(leftmost(), moved, 1e-4f);
    field.mapState.info.attributes[1] = nullptr;
}

// Under the layer mask a layer without its depth switch is drawn over the see-through circle, and only that layer:
// the layers after it are cut by the mask again.
TEST_F(MapDrawTest, OnlyTheLayerWithoutDepthSwitchCoversTheMask) {
    std::vector<int16_t> second(16), third(16);
    second[0] = 1;  // red at the top left
    third[1] = 2;   // green at the top right
    layers_.resize(3, layers_[0]);
    scroll_.resize(3);
    layers_[1].chips = second.data();
    layers_[2].chips = third.data();
    layers_[1].depthTested = 0;
    FieldMapInfo& map = field.mapState.info;
    map.layers = layers_.data();
    map.layerCount = 3;
    field.view.scroll = scroll_.data();
    field.view.filter.mask.on = 1;
    field.view.filter.mask.firstLayer = 0;
    field.Set2DMode(&g);
    Clear(kGrey);
    // The mask as the see-through circle leaves it over the whole view: the depth the chips are drawn at, not equal.
    glClearDepthf(0.0f);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_NOTEQUAL);
    glDepthMask(GL_FALSE);
    g.SetDepthTest(true);
    field.DrawMapAll(&g, &field.view.frame.viewMatrix);
    glClearDepthf(1.0f);
    ExpectPixel(16, 16, kRed);
    ExpectPixel(48, 16, kGrey);
}

TEST_F(MapDrawTest, WildCameraValuesKeepTheRangeBounded) {
    for (int i = 0; i < 16; ++i) chips_[i] = 1;
    layers_[0].wrapsX = layers_[0].wrapsY = 1;
    field.Set2DMode(&g);
    field.view.view3D.viewDirection = fVector3{1e30f, 1e30f, std::nanf("")};
    field.view.view3D.camera.target = fVector3{3e38f, -3e38f, 3e38f};
    field.InitMapChipPrimitiveCount();
    field.SetMapChipsPrimitive(&g, 0, 0, 0);
    EXPECT_LE(Chips().vertexCount, Chips().capacity);
}

TEST_F(MapDrawTest, SideBarsDarkenTheEdgesOnly) {
    field.view.filter.kind = kFilterSideBars;
    field.view.filter.colour = 0x000000FF;
    field.view.filter.strength = 0.5f;
    g.Set2DModeMatrix(640, 384);
    Clear(kWhite);
    field.DrawScreenFilter(&g);
    ExpectPixel(0, 32, 0x000000FF, 40);  // at the edge nearly the filter colour
    ExpectPixel(32, 32, kWhite);
    ExpectPixel(63, 32, 0x000000FF, 40);
    field.view.filter.kind = kFilterOff;
    Clear(kWhite);
    field.DrawScreenFilter(&g);
    ExpectPixel(0, 32, kWhite);
}

}  // namespace
