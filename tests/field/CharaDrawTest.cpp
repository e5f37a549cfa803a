#include <GLES/gl.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "content/AnimationWriter.h"
#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/graphics/Texture.h"
#include "qelFramework/io/ByteView.h"
#include "tests/game/state/RulesFixture.h"
#include "tests/support/GlContext.h"

namespace {

constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kGrey = 0x202020FF;
constexpr int kW = 640, kH = 384;

// A game whose 72 character slots are free, with a "field_anm.dat" of two entries that both show one 16 x 32 cell
// of image 0 standing on its foot point.
class CharaDrawTest : public RulesFixture {
protected:
    CharaDrawTest() {
        for (int slot = 0; slot < kFieldCharaSlots; ++slot) {
            field.charas[slot].eventId = -1;
            field.charas[slot].slot = static_cast<int16_t>(slot);
            field.charas[slot].imageEntry = -1;
        }
        field.ReleaseCharaImage();
        field.player.player = &field.charas[0];
        field.player.selectedEvent = -1;
        content::AnimationWriter anim;
        anim.Image(0, 0);
        const int cell = anim.Cell(0, 0, 0, 16, 32);
        anim.Animation().Frame(1).Part(cell, -8, -32);
        const content::Bytes blob = anim.Build();
        animations_ = {2, 0, 0, 0, 12, 0, 0, 0, 12, 0, 0, 0};
        animations_.insert(animations_.end(), blob.begin(), blob.end());
        game.sharedFiles.fieldAnimation = bytearray{animations_.data(), static_cast<int32_t>(animations_.size()), 0};
        constants_.assign(320, 0);
        constants_[field_constant::kAlphaHighest] = 8;
        field.constants.Set(ByteView(constants_), ByteView());
    }

    ~CharaDrawTest() override { game.sharedFiles.fieldAnimation = {}; }

    FieldCharaData& Chara(int slot, int eventId) {
        FieldCharaData& c = field.charas[slot];
        c.eventId = static_cast<int16_t>(eventId);
        c.flags = chara_flag::kShown;
        c.alpha = 8;
        return c;
    }

    FieldClass2& field = game.field;
    std::vector<uint8_t> animations_;
    std::vector<uint8_t> constants_;
};

TEST_F(CharaDrawTest, CharactersWithOneImageShareAnEntryAndTheLastReferenceFreesIt) {
    FieldCharaData& a = Chara(1, 10);
    FieldCharaData& b = Chara(2, 11);
    field.LoadCharaImage(&a, 5, 1);
    field.LoadCharaImage(&b, 5, 1);
    ASSERT_EQ(a.imageEntry, 0);
    EXPECT_EQ(b.imageEntry, 0);
    EXPECT_EQ(field.GetCharaImageInfo(0)->references, 2);
    field.LoadCharaImage(&b, 5, 1);  // its own image again: nothing changes
    EXPECT_EQ(field.GetCharaImageInfo(0)->references, 2);
    field.LoadCharaImage(&b, 6, 0);
    EXPECT_EQ(b.imageEntry, 1);
    EXPECT_EQ(field.GetCharaImageInfo(0)->references, 1);
    EXPECT_EQ(field.GetCharaImageInfo(0)->imageId, 5);
    field.LoadCharaImage(&a, 6, 0);
    EXPECT_EQ(a.imageEntry, 1);
    EXPECT_EQ(field.GetCharaImageInfo(1)->references, 2);
    EXPECT_EQ(field.GetCharaImageInfo(0)->imageId, kEmptyImage);
    EXPECT_EQ(field.GetEmptyCharaImageInfoID(), 0);
    // A zero-filled entry holds no image: image 0 palette 0 takes a fresh entry with a count of 1.
    field.charaImages.entries[0] = {0, 0, 0};
    FieldCharaData& c = Chara(3, 12);
    field.LoadCharaImage(&c, 0, 0);
    EXPECT_EQ(c.imageEntry, 0);
    EXPECT_EQ(field.GetCharaImageInfo(0)->references, 1);
}

// Party edits through the field: positions outside 0-3 (a full party reaches here as -1) change nothing.
TEST_F(CharaDrawTest, PartyEditsRefusePositionsOutsideTheFourAndMembersAlreadyIn) {
    for (int p = 0; p < kPartySize; ++p) game.state.party[p] = kNoMember;
    game.state.party[0] = 0;
    Member(0).row = 1;
    const struct {
        int slot, member, formation, wantParty1, wantRow;
    } cases[] = {
        {-1, 2, 1, kNoMember, 0}, {4, 2, 1, kNoMember, 0}, {1, 0, 0, kNoMember, 0}, {1, 2, 1, 2, 1}, {1, -1, 0, -1, 0}};
    for (const auto& c : cases) {
        Member(2).row = 0;
        field.SetPartyMember(c.slot, c.member, c.formation);
        EXPECT_EQ(game.state.party[1], c.wantParty1) << c.slot << "," << c.member;
        EXPECT_EQ(game.state.party[0], 0);
        EXPECT_EQ(Member(0).row, 1);
        EXPECT_EQ(Member(2).row, c.wantRow);
    }
    // The two-argument form gives the newcomer the row of the member it replaces.
    game.state.party[1] = 2;
    Member(2).row = 1;
    Member(3).row = 0;
    field.SetPartyMember(1, 3);
    EXPECT_EQ(game.state.party[1], 3);
    EXPECT_EQ(Member(3).row, 1);
    field.SetPartyMember(2, 2, 1);
    EXPECT_EQ(field.GetPartyEmptyPosition(), 3);
    EXPECT_EQ(field.GetMemberPosition(2), 2);
    EXPECT_EQ(field.GetMemberPosition(-1), -1);
}

TEST_F(CharaDrawTest, SwapEmptiesBothPositionsSoBothMembersComeBackInTheFrontRow) {
    for (int p = 0; p < kPartySize; ++p) game.state.party[p] = p;
    for (int m = 0; m < 4; ++m) Member(m).row = 1;
    field.SwapPartyMember(0, 1);
    EXPECT_EQ(game.state.party[0], 1);
    EXPECT_EQ(game.state.party[1], 0);
    EXPECT_EQ(Member(0).row, 0);
    EXPECT_EQ(Member(1).row, 0);
    EXPECT_EQ(Member(2).row, 1);
    for (const int bad : {-1, 4}) {
        field.SwapPartyMember(bad, 2);
        field.SwapPartyMember(2, bad);
    }
    EXPECT_EQ(game.state.party[2], 2);
    EXPECT_EQ(game.state.party[3], 3);
    EXPECT_EQ(Member(2).row, 1);
}

// One member knocked out brings the whole party back.
TEST_F(CharaDrawTest, AnyMemberAwayClearsAwayConditionsOfEveryMember) {
    for (int p = 0; p < kPartySize; ++p) game.state.party[p] = p;
    Member(1).status = 0x40;
    Member(2).status = 0x80 | 0x04;
    Member(3).status = 0x04;
    field.PartyMemberAway();
    EXPECT_EQ(Member(1).status, 0);
    EXPECT_EQ(Member(2).status, 0x04);
    EXPECT_EQ(Member(3).status, 0x04);
    EXPECT_EQ(Member(1).hp, 1);
}

TEST_F(CharaDrawTest, ConditionSpritesTakeImagesOneAndTwoWithTheSecondPalette) {
    MEMBER_STATUS& m = Member(0);
    m.ownModel.image = 7;
    m.ownModel.variant = 3;
    m.ownModel.defaultVariant = 9;
    const struct { int status, image, palette; } cases[] = {{0, 7, 3}, {0x10, 2, 9}, {0x20, 1, 9}, {0x30, 1, 9}};
    for (const auto& c : cases) {
        m.status = c.status;
        int image = -5, palette = -5;
        FieldClass2::CalcCharacterImageData(&m, image, palette);
        EXPECT_EQ(image, c.image) << c.status;
        EXPECT_EQ(palette, c.palette) << c.status;
    }
}

// The player follows the control member's sprite only in the field mode and while no script set its image.
TEST_F(CharaDrawTest, PlayerTakesTheControlMembersSpriteUnlessAScriptSetItsImage) {
    for (int p = 0; p < kPartySize; ++p) game.state.party[p] = kNoMember;
    game.state.party[1] = 2;
    Member(2).ownModel = {4, 1, 0, 1, 0, 0};
    FieldCharaData& player = Chara(0, kPlayerEventId);
    game.modes.current = static_cast<int32_t>(MainMode::Title);
    field.InitControlMember();
    EXPECT_EQ(player.imageEntry, -1);
    game.modes.current = static_cast<int32_t>(MainMode::Field);
    field.SetCharaFlagsEnabled(&player, chara_flag::kImageChanged);
    field.InitControlMember();
    EXPECT_EQ(player.imageEntry, -1);
    field.SetCharaFlagsDisabled(&player, chara_flag::kImageChanged);
    field.InitControlMember();
    ASSERT_GE(player.imageEntry, 0);
    EXPECT_EQ(field.GetCharaImageInfo(player.imageEntry)->imageId, 4);
    EXPECT_EQ(player.animeData, 1);
    EXPECT_TRUE(field.GetCharaAnimeControl(&player)->data.HasBlob());
    field.UpdateCharaAnimeChanged(&player);
    EXPECT_FALSE(field.IsCharaFlags(&player, chara_flag::kImageChanged));
    field.LoadCharaImage(&player, 8, 0);
    field.UpdateCharaAnimeChanged(&player);
    EXPECT_TRUE(field.IsCharaFlags(&player, chara_flag::kImageChanged));
}

// Two layers (layer 1 above the sort value 0), an effect on draw layer 1 and characters on both layers.
TEST_F(CharaDrawTest, DrawOrderPutsCharactersBetweenTheirLayersAndEffectsByTheirLayer) {
    std::vector<FieldLayer> layers(2);
    for (FieldLayer& l : layers) l.hasChips = 1;
    field.mapState.info.layers = layers.data();
    field.mapState.info.layerCount = 2;
    field.mapValues.charaSortValue = 0;
    QelEfcCtrl effect{};
    effect.priority = 1;
    field.effects.drawList[0] = &effect;
    field.effects.drawCount = 1;
    Chara(5, 20).posY = 100.0f;
    Chara(6, 21).posY = 40.0f;
    FieldCharaData& upper = Chara(7, 22);
    upper.layer = 1;
    upper.posY = 10.0f;
    Chara(8, 23).flags = chara_flag::kPresent;  // not visible: not listed
    const int n = field.SortIndexOfChara(nullptr);
    EXPECT_EQ(n, 6);
    const int32_t want[] = {draw_code::kLayer | 0, draw_code::kChara | 6, draw_code::kChara | 5, draw_code::kEffect | 0,
                            draw_code::kLayer | 1, draw_code::kChara | 7, kDrawListEnd};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(field.drawList.codes[i], want[i]) << i;
    EXPECT_EQ(field.drawList.keys[0], -2);
    EXPECT_EQ(field.drawList.keys[3], 65536 + 65535);
    EXPECT_EQ(field.drawList.keys[4], 3 * 65536 - 1);
    EXPECT_EQ(field.drawList.keys[5], 4 * 65536 + 10);
    field.mapState.info.layers = nullptr;
    field.mapState.info.layerCount = 0;
    field.effects.drawCount = 0;
}

// An effect whose draw layer puts its key past the unused entries' key (4096 * 65536 > 0x0FFFFFFF) still sorts among
// the filled entries only: it comes last, and the end code does not cut the list short of the characters.
TEST_F(CharaDrawTest, AnEffectOnAVeryHighLayerIsDrawnLastAndHidesNothing) {
    std::vector<FieldLayer> layers(1);
    layers[0].hasChips = 1;
    field.mapState.info.layers = layers.data();
    field.mapState.info.layerCount = 1;
    field.mapValues.charaSortValue = 0;
    QelEfcCtrl effect{};
    effect.priority = 5000;
    field.effects.drawList[0] = &effect;
    field.effects.drawCount = 1;
    Chara(5, 20).posY = 100.0f;
    const int n = field.SortIndexOfChara(nullptr);
    EXPECT_EQ(n, 3);
    const int32_t want[] = {draw_code::kLayer | 0, draw_code::kChara | 5, draw_code::kEffect | 0, kDrawListEnd};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(field.drawList.codes[i], want[i]) << i;
    field.mapState.info.layers = nullptr;
    field.mapState.info.layerCount = 0;
    field.effects.drawCount = 0;
}

// The map and characters on the real driver, 640 x 384 logical units, one unit a pixel: a 4 x 4 map whose upper
// layer covers cell (1, 1) in red; a green character stands in that cell on layer 0.
class CharaDrawPixelsTest : public CharaDrawTest {
protected:
    CharaDrawPixelsTest() : chips_(2, std::vector<int16_t>(16, 0)), attributes_(kChipsPerSet), layers_(2), scroll_(2) {
        game.textureManager.Create(kTextureSlots);
        FillTexture(field_texture::kChipSet0, 512, 32, [](int x) { return x / 32 == 1 ? kRed : 0u; });
        FieldMapInfo& map = field.mapState.info;
        map.width = map.height = 4;
        map.layerCount = 2;
        map.layers = layers_.data();
        map.attributes[0] = attributes_.data();
        for (int l = 0; l < 2; ++l) {
            FieldLayer& layer = layers_[l];
            layer.hasChips = layer.drawn = layer.shadowsDrawn = layer.depthTested = 1;
            layer.chips = chips_[l].data();
        }
        chips_[1][1 * 4 + 1] = 1;
        field.mapValues.charaSortValue = 0;
        field.view.scroll = scroll_.data();
        field.view.frame.width = kW;
        field.view.frame.height = kH;
        field.view.view3D.zoom.current = 4096;
        field.screen.shake.envelope = -1;
        field.CreateMapDrawBuffers();
        g.SetViewPort(0, 0, kW, kH);
        g.SetScreenRatio(1.0f, 1.0f);
        g.blendMode = kBlendUnknown;
        g.texEnvModeCache = -1;
        glDisable(GL_DEPTH_TEST);
        walker_ = &Chara(1, 30);
        walker_->posX = 48.0f;
        walker_->posY = 60.0f;
        walker_->cellX = 1;
        walker_->cellY = 1;
        walker_->imageEntry = 0;
        field.charaImages.entries[0] = {3, 0, 1};
        FillTexture(kCharaTextureFirst, 16, 32, [](int) { return kGreen; });
        field.SetCharaAnimeControl(walker_);
    }

    ~CharaDrawPixelsTest() override {
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        field.ReleaseShadow();
        for (QelAnmCtrl& c : field.charaAnimes) c.Release();
        field.ReleaseMapDrawBuffers();
        field.mapState.info.layers = nullptr;
        field.mapState.info.layerCount = 0;
        field.view.scroll = nullptr;
        game.textureManager.Release();
    }

    template <typename F>
    void FillTexture(int slot, int w, int h, F colourAt) {
        QelTexture& t = *game.textureManager.Get(slot);
        ASSERT_EQ(t.CreateTexture(w, h), 1);
        std::vector<char> bytes(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const uint32_t c = colourAt(x);
                for (int k = 0; k < 4; ++k) bytes[(y * w + x) * 4 + k] = static_cast<char>(c >> (24 - 8 * k));
            }
        }
        t.SetImage2D(bytes.data(), 0, 0, w, h, 0, 0, w, h);
    }

    void Draw() {
        g.clearColor = kGrey;
        g.ClearView();
        field.Set2DMode(&g);
        field.DrawMapAll(&g, nullptr);
    }

    bool Near(int x, int y, uint32_t rgba, int tolerance = 6) const {
        const uint32_t argb = gl.PixelAt(x, y);
        for (int shift : {24, 16, 8}) {
            const int got = static_cast<int>((argb >> (shift - 8)) & 0xFF);
            const int want = static_cast<int>((rgba >> shift) & 0xFF);
            if (std::abs(got - want) > tolerance) return false;
        }
        return true;
    }

    void ExpectPixel(int x, int y, uint32_t rgba) const {
        EXPECT_TRUE(Near(x, y, rgba)) << "pixel " << x << "," << y << " is " << std::hex
                                      << (gl.PixelAt(x, y) & 0xFFFFFF) << ", not " << (rgba >> 8);
    }

    vyn::test::GlContext gl{kW, kH};
    QelGraphics3D g;
    std::vector<std::vector<int16_t>> chips_;
    std::vector<FieldChipAttributeInfo> attributes_;
    std::vector<FieldLayer> layers_;
    std::vector<LayerScroll> scroll_;
    FieldCharaData* walker_ = nullptr;
};

// The sprite covers x 40-55, y 28-59: its head shows above the upper layer's cell, its body is behind it, and the
// see-through circle opens the upper layer around it.
TEST_F(CharaDrawPixelsTest, UpperLayerHidesTheCharacterAndTheCircleShowsItThrough) {
    Draw();
    gl.SaveScreenshot("field-chara-behind-upper-layer");
    ExpectPixel(48, 30, kGreen);
    ExpectPixel(48, 50, kRed);
    ExpectPixel(60, 50, kRed);
    ExpectPixel(20, 20, kGrey);

    LayerMask& mask = field.view.filter.mask;
    mask.on = 1;
    mask.firstLayer = 0;
    mask.centreX = 48;
    mask.centreY = 48;
    mask.radius = 10;
    Draw();
    gl.SaveScreenshot("field-see-through-circle");
    ExpectPixel(48, 50, kGreen);
    ExpectPixel(48, 30, kGreen);
    ExpectPixel(62, 62, kRed);  // outside the circle
    ExpectPixel(34, 36, kRed);
}

// Floors 0x80 and 0x100 dim the sprite to 80 % (alpha 204 over grey): below the cut line only, or all of it. The
// sprite stands on y 40 and covers y 8-39.
TEST_F(CharaDrawPixelsTest, HidingFloorsDimTheLowerPartOrTheWholeSprite) {
    chips_[1][1 * 4 + 1] = 0;
    chips_[0][1 * 4 + 1] = 2;
    chips_[0][0 * 4 + 1] = 3;
    attributes_[2].floorBits = floor_bit::kHideLow;
    attributes_[3].floorBits = floor_bit::kHideLow;
    walker_->posY = 40.0f;
    const uint32_t dimmed = 0x06D206FF;  // green at 204 over grey 0x20
    Draw();
    ExpectPixel(48, 20, kGreen);  // the cut lies 16 pixels above the foot
    ExpectPixel(48, 30, dimmed);
    attributes_[3].floorBits = 0;  // the cell above is dry: the cut is the cell's top edge, y 32
    Draw();
    ExpectPixel(48, 30, kGreen);
    ExpectPixel(48, 36, dimmed);
    walker_->height = 16.0f;  // jumping: drawn in full, 16 pixels higher
    Draw();
    ExpectPixel(48, 20, kGreen);
    ExpectPixel(48, 10, kGreen);
    walker_->height = 0.0f;
    attributes_[2].floorBits = floor_bit::kHideAll;
    Draw();
    ExpectPixel(48, 12, dimmed);
    ExpectPixel(48, 36, dimmed);
}

// On a map that wraps sideways, a sprite whose right edge lies past the seam is drawn by that part at the left.
TEST_F(CharaDrawPixelsTest, SpriteStraddlingTheWrapSeamShowsItsRightPartAtTheLeft) {
    layers_[0].wrapsX = 1;
    chips_[1][1 * 4 + 1] = 0;
    walker_->posX = 126.0f;  // x 118-133 on a map 128 wide
    walker_->cellX = 3;
    Draw();
    ExpectPixel(2, 40, kGreen);
    ExpectPixel(120, 40, kGrey);
    walker_->posX = 100.0f;
    Draw();
    ExpectPixel(99, 40, kGreen);
    ExpectPixel(2, 40, kGrey);
}

}  // namespace
