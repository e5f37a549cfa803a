#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/AnimationWriter.h"
#include "content/EffectWriter.h"
#include "content/ImageWriter.h"
#include "host/HostEnv.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/host/HostBridge.h"
#include "tests/battle/EffectFixture.h"
#include "tests/support/GlContext.h"

using namespace btl;

namespace {

namespace fs = std::filesystem;

constexpr int kLength = 3;
constexpr int kLogo = 6;        // "efcimg0_6_0.dat", 3 x 2 texels
constexpr int kSpark = 4;       // "efcimg2_4_0.dat", 5 x 1 texels
constexpr int kMissing = 1;     // no "efcimg0_1_0.dat"
constexpr int kDamaged = 7;     // "efcimg0_7_0.dat" is not an image
constexpr int kWeaponSet = 2;   // animation set of weapon layers
constexpr int kSwingEntry = 0;  // its entry with three images

content::Bytes Picture(int width, int height) {
    content::PalettedImage image;
    image.width = width;
    image.height = height;
    image.palette[1] = 0xFF8000FF;
    image.indices.assign(static_cast<size_t>(width) * height, 1);
    return content::WriteIcp(image);
}

// Effect images read from files of the working folder into textures of a real context, which the host decodes.
class EffectImagesTest : public EffectLayerTest {
protected:
    EffectImagesTest() {
        std::string pattern = (fs::temp_directory_path() / "vyn-effect-images-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
        std::snprintf(g_WorkingDirectory, kPathSize, "%s", folder_.c_str());
        Write("efcimg0_6_0.dat", Picture(3, 2));
        Write("efcimg2_4_0.dat", Picture(5, 1));
        Write("efcimg0_7_0.dat", {'I', 'C', 'P', 1, 2, 3});
        g_JNIEnv = host_.Env();
        g_JNIActivity = host_.ActivityClass();
    }

    void SetUp() override { ASSERT_TRUE(gl_.IsValid()); }

    // Textures go while their context lives.
    void TearDown() override {
        AsHost([&] {
            battle.ReleaseEffectWork();
            battle.InitImgWork(kImageWorkFirst);
        });
        EXPECT_TRUE(host_.Violations().empty()) << host_.Violations().front();
        g_JNIEnv = nullptr;
        g_JNIActivity = nullptr;
        g_WorkingDirectory[0] = '\0';
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    void Write(const char* name, const content::Bytes& bytes) {
        std::ofstream(fs::path(folder_) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void Remove(const char* name) { fs::remove(fs::path(folder_) / name); }

    template <typename Call>
    void AsHost(Call&& call) {
        host_.CallNative("render", [&](JNIEnv*) { call(); });
    }

    const QelTexture& Texture(int slot) const { return game.textureManager.textures[slot]; }

private:
    vyn::test::GlContext gl_{8, 8};
    host::HostEnv host_;
    std::string folder_;
};

// Two effects that show the same effect image share its slot: the file is read by the first and may be gone by the
// second. A weapon picture is an effect image of set 0 and so shares the slot too.
TEST_F(EffectImagesTest, AnEffectImageIsReadOncePerKeyAndKeptUntilItsLastHolderEnds) {
    content::EffectWriter logo(kLength), spark(kLength);
    logo.Layer(kEfcImage, false, 0, kLogo);
    spark.Layer(kEfcImage, false, 2, kSpark);
    SetEffects({{logo.Build(), spark.Build()}});

    AsHost([&] {
        QelEfcCtrl* first = battle.EffectPlay(0, 0, nullptr, nullptr, -1, 0, -1, false, nullptr);
        ASSERT_NE(first, nullptr);
        const int slot = kImageWorkFirst;
        EXPECT_EQ(first->refs[0].texture, &Texture(slot));
        ASSERT_TRUE(Texture(slot).HasName());
        EXPECT_EQ(Texture(slot).width, 3);
        EXPECT_EQ(Texture(slot).referenceID, EffectImageKey(0, kLogo, 0));
        const unsigned name = Texture(slot).name;

        Remove("efcimg0_6_0.dat");
        QelEfcCtrl* second = battle.EffectPlay(0, 0, nullptr, nullptr, -1, 0, -1, false, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->refs[0].texture, &Texture(slot));
        EXPECT_EQ(Texture(slot).name, name) << "read again";
        EXPECT_EQ(battle.ReadWeaponImage(kLogo, 0), slot);
        EXPECT_EQ(battle.GetImgWorkReferenceCount(slot), 3);

        // Another set or variant is another image.
        QelEfcCtrl* other = battle.EffectPlay(0, 1, nullptr, nullptr, -1, 0, -1, false, nullptr);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->refs[0].texture, &Texture(slot + 1));
        EXPECT_EQ(Texture(slot + 1).width, 5);

        battle.FreeEfcCtrl(*first);
        battle.FreeImgWork(slot);
        EXPECT_TRUE(Texture(slot).HasName());
        battle.FreeEfcCtrl(*second);
        EXPECT_EQ(battle.GetImgWorkReferenceCount(slot), 0);
        EXPECT_FALSE(Texture(slot).HasName());
        battle.FreeEfcCtrl(*other);
        EXPECT_EQ(battle.GetImgWorkReferenceCount(slot + 1), 0);
    });
}

// A file that is missing or gives no texture, a variant that the key cannot hold (256 would share the key of variant
// 0 and show its picture) and a full table all give -1, and the table keeps no slot for them.
TEST_F(EffectImagesTest, AnImageThatCannotBeReadGivesMinusOneAndHoldsNoSlot) {
    AsHost([&] {
        ASSERT_EQ(battle.ReadPackBufferImage(0, kLogo, 0), kImageWorkFirst);
        const struct { int set, image, variant; } cases[] = {{0, kMissing, 0}, {0, kDamaged, 0}, {0, kLogo, 256}};
        for (const auto& c : cases) {
            EXPECT_EQ(battle.ReadPackBufferImage(c.set, c.image, c.variant), -1)
                << c.set << " " << c.image << " " << c.variant;
            EXPECT_EQ(battle.GetImgWorkReferenceCount(kImageWorkFirst + 1), 0);
        }
        EXPECT_EQ(battle.ReadWeaponImage(kMissing, 0), -1);
        EXPECT_EQ(battle.GetImgWorkReferenceCount(kImageWorkFirst), 1);

        // Slots 501 .. 511 taken by other keys: nothing is left for a new image.
        for (int key = 1; key <= 11; ++key) ASSERT_GE(battle.AllocImgWork(EffectImageKey(5, key, 0)), 0);
        EXPECT_EQ(battle.ReadPackBufferImage(2, kSpark, 0), -1);
        EXPECT_EQ(battle.ReadPackBufferImage(0, kLogo, 0), kImageWorkFirst);  // a held image needs no free slot
    });
}

// A weapon layer's every image shows the one picture; the control holds one reference per image it shows, so that
// ending its effect gives back exactly what it took and another holder keeps the picture.
TEST_F(EffectImagesTest, OneImageFillsEveryImageOfAnAnimationAndGoesBackWithItsEffect) {
    content::AnimationWriter swing, bare;
    swing.Image(0, 0).Image(0, 1).Image(0, 2);
    swing.Animation().Frame(1).Part(swing.Cell(0, 0, 0, 2, 2), 0, 0).Frame(1).Part(swing.Cell(2, 0, 0, 2, 2), 0, 0);
    bare.Animation().Frame(1);
    std::vector<std::vector<content::Bytes>> animations(kWeaponSet + 1);
    animations[kWeaponSet] = {swing.Build(), bare.Build()};
    SetAnimations(animations);
    content::EffectWriter withSwing(kLength), withBare(kLength);
    withSwing.Layer(kEfcAnimation, false, kWeaponSet, kSwingEntry);
    withBare.Layer(kEfcAnimation, false, kWeaponSet, 1);
    SetEffects({{withSwing.Build(), withBare.Build()}});

    const struct { int effect, shown; } cases[] = {{0, 3}, {1, 0}};
    AsHost([&] {
        const int slot = kImageWorkFirst;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.effect);
            ASSERT_EQ(battle.ReadWeaponImage(kLogo, 0), slot);  // another holder
            QelEfcCtrl* effect = battle.EffectPlay(0, c.effect, nullptr, nullptr, -1, 0, -1, false, nullptr);
            ASSERT_NE(effect, nullptr);
            QelAnmCtrl* weapon = effect->refs[0].anime;
            ASSERT_NE(weapon, nullptr);
            battle.SetAnmOneImage(*weapon, battle.ReadWeaponImage(kLogo, 0));
            ASSERT_EQ(weapon->imageListCount, c.shown);
            for (int j = 0; j < c.shown; ++j) EXPECT_EQ(weapon->imageList[j], &Texture(slot)) << j;
            EXPECT_EQ(battle.GetImgWorkReferenceCount(slot), 1 + c.shown);

            battle.FreeEfcCtrl(*effect);
            EXPECT_EQ(battle.GetImgWorkReferenceCount(slot), 1);
            EXPECT_TRUE(Texture(slot).HasName());
            battle.FreeImgWork(slot);
        }

        // A control without animation data shows the picture once.
        QelAnmCtrl* still = game.anmPool.Alloc();
        ASSERT_NE(still, nullptr);
        battle.SetAnmOneImage(*still, battle.ReadWeaponImage(kLogo, 0));
        ASSERT_EQ(still->imageListCount, 1);
        EXPECT_EQ(still->imageList[0], &Texture(slot));
        EXPECT_EQ(battle.GetImgWorkReferenceCount(slot), 1);
        battle.FreeImgWork(slot);
        game.anmPool.Free(still);
    });
}

}  // namespace
