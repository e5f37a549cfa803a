/*
 * Builds the game object, renderer and system animation table that the drawing tests share, and
 * offers helpers to fill textures, set animations, clear and compare pixels. The constructor links
 * the objects to each other and to the global applet, and SetUp then prepares GL state and the
 * game's tables. Tests add textures and animations after that, and TearDown releases them while
 * the GL context still exists.
 */
#include "tests/game/services/Drawing2DFixture.h"

#include <GLES/gl.h>

#include <cstdlib>
#include <new>

namespace vyn::test {

namespace {

// Sizes both vectors and the count given to the game, so an index passed to SetSystemAnimation
// must be below it.
constexpr int kSystemAnimationCount = 8;

}  // namespace

// The game object as the shell makes it: one zero-filled block, value-initialised in place.
GameClass& DrawingFixture::NewGame(void*& block) {
    block = std::calloc(1, sizeof(GameClass));
    return *new (block) GameClass();
}

DrawingFixture::DrawingFixture(int width, int height, int logicalWidth, int logicalHeight)
    : gl(width, height),
      game(NewGame(block_)),
      logicalWidth_(logicalWidth),
      logicalHeight_(logicalHeight),
      data_(kSystemAnimationCount),
      controls_(kSystemAnimationCount) {
    view.width = width;
    view.height = height;
    g.currentView = &view;
    app_.game = &game;
    app_.renderer = &g;
    g_myApplet = &app_;
    game.app = &app_;
    game.renderer = &g;
}

DrawingFixture::~DrawingFixture() {
    // The global goes first, so nothing can reach the game through it during destruction.
    // Placement new needs the explicit destructor call, and the block from calloc needs free, not
    // delete.
    g_myApplet = nullptr;
    game.~GameClass();
    std::free(block_);
}

void DrawingFixture::SetUp() {
    ASSERT_TRUE(gl.IsValid());
    g.SetViewPort(0, 0, gl.width(), gl.height());
    // Logical units per device pixel: 640 units on a surface 160 wide give 4.
    g.SetScreenRatio(static_cast<float>(logicalWidth_) / static_cast<float>(gl.width()),
                     static_cast<float>(logicalHeight_) / static_cast<float>(gl.height()));
    g.Set2DModeMatrix(static_cast<float>(logicalWidth_), static_cast<float>(logicalHeight_));
    // The stored modes are made unknown before SetBlendMode, so the request for opaque does not
    // meet an older stored value.
    g.blendMode = kBlendUnknown;
    g.texEnvModeCache = -1;
    g.SetBlendMode(kBlendOpaque);
    glDisable(GL_DEPTH_TEST);
    game.textureManager.Create(kTextureSlots);
    game.elementPrimitive.Init(2, GL_TRIANGLES, static_cast<int>(VertexAttr::TexCoord), 128);
    for (QelAnmData& data : data_) data.Initialize();
    for (QelAnmCtrl& control : controls_) control.Initialize();
    game.systemAnimations.count = kSystemAnimationCount;
    // The game gets raw pointers into these vectors, which must therefore keep their size until
    // TearDown.
    game.systemAnimations.data = data_.data();
    game.systemAnimations.controls = controls_.data();
}

void DrawingFixture::TearDown() {
    // Read before the releases, so that an error raised by the test's drawing is what gets
    // reported.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    for (QelAnmCtrl& control : controls_) control.Release();
    game.systemAnimations = {};
    game.elementPrimitive.Release();
    game.textureManager.Release();
}

void DrawingFixture::MakeSlotTexture(int slot, int width, int height, const std::vector<uint32_t>& texels) {
    QelTexture& texture = *game.textureManager.Get(slot);
    texture.Initialize();
    ASSERT_EQ(texture.CreateTexture(width, height), 1);
    std::vector<char> bytes(texels.size() * 4);
    for (size_t i = 0; i < texels.size(); ++i) {
        // Shifting writes the bytes in R, G, B, A order on any machine: 0x12345678 becomes 12, 34,
        // 56, 78.
        for (int c = 0; c < 4; ++c) bytes[i * 4 + c] = static_cast<char>(texels[i] >> (24 - 8 * c));
    }
    texture.SetImage2D(bytes.data(), 0, 0, width, height, 0, 0, width, height);
    texture.Bind();
    texture.SetInterpolateFilter(QelTexture::kFilterNearest, QelTexture::kFilterNearest);
}

void DrawingFixture::MakeSolidTexture(int slot, int width, int height, uint32_t rgba) {
    MakeSlotTexture(slot, width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, rgba));
}

void DrawingFixture::SetSystemAnimation(int index, const content::AnimationWriter& writer) {
    // Each blob has its own heap object, so a view of it stays valid when blobs_ grows or the same
    // index is set again.
    blobs_.push_back(std::make_unique<content::Bytes>(writer.Build()));
    QelAnmData& data = data_[index];
    data.Initialize();
    ASSERT_TRUE(data.SetData(ByteView(*blobs_.back()), 0));
    QelAnmCtrl& control = controls_[index];
    control.SetAnimeData(&data);
    for (int image = 0; image < data.imageCount; ++image) {
        control.SetImageList(image, game.textureManager.Get(data.GetImageRef(image).index));
    }
}

void DrawingFixture::Clear(uint32_t rgba) {
    g.clearColor = rgba;
    g.ClearView();
}

void DrawingFixture::ExpectRgb(int x, int y, uint32_t rgb, int tolerance) const {
    const uint32_t argb = gl.PixelAt(x, y);
    for (int shift : {16, 8, 0}) {
        // Signed values let the difference go below zero. Each channel is judged alone, so one
        // wrong pixel can report three failures.
        const int got = static_cast<int>((argb >> shift) & 0xFF), want = static_cast<int>((rgb >> shift) & 0xFF);
        EXPECT_LE(std::abs(got - want), tolerance)
            << "pixel (" << x << ", " << y << ") is " << std::hex << (argb & 0xFFFFFF) << ", not " << rgb;
    }
}

}  // namespace vyn::test
