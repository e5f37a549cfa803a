/*
 * Checks how an animation control advances its frame counter, sizes and owns its image list, and
 * gives that list back. The controls run either alone or in a pool, with memory accounting on, so
 * a list that is leaked or shared by mistake shows up in the block count.
 */
#include "qelFramework/animation/AnmCtrl.h"

#include <gtest/gtest.h>

#include "content/AnimationWriter.h"
#include "qelFramework/graphics/Texture.h"
#include "tests/qelFramework/animation/AnimationTestSupport.h"

namespace {

using AnmPool = vyn::test::PoolOf<QelAnmManager, QelAnmCtrl>;

// The blob is built in the fixture's constructor, before SetUp turns accounting on, and stays in
// place for the whole test body, longer than the controls that are given a view of it.
class AnmCtrlTest : public vyn::test::AccountedMemory {
protected:
    // Two images, one animation.
    const content::Bytes blob = [] {
        content::AnimationWriter anim;
        anim.Image(0, 0).Image(0, 1);
        const int cell = anim.Cell(1, 0, 0, 4, 4);
        anim.Animation().Frame(2).Part(cell, 0, 0);
        return anim.Build();
    }();
};

TEST_F(AnmCtrlTest, SpeedAndPlayingDriveTheFrameCounter) {
    AnmPool anims(2);
    QelAnmCtrl* c = anims.pool.Alloc();
    c->SetAnimeData(ByteView(blob), 0);
    c->SetAnimeID(0);
    c->speed = 0.5f;
    for (const float expected : {0.5f, 1.0f, 1.5f}) {
        anims.pool.Exec();
        EXPECT_EQ(c->frameCounter, expected);
    }
    // A paused control keeps its counter at 1.5. Setting an animation, even the same one, starts
    // again from 0, and an inactive control stays there although it is playing.
    c->playing = false;
    anims.pool.Exec();
    EXPECT_EQ(c->frameCounter, 1.5f);
    c->SetAnimeID(0);
    EXPECT_EQ(c->frameCounter, 0.0f);
    c->playing = true;
    c->isActive = false;
    anims.pool.Exec();
    EXPECT_EQ(c->frameCounter, 0.0f);
}

TEST_F(AnmCtrlTest, ImageListHasOneEntryPerImageInTheAnimationList) {
    QelTexture textures[3] = {};
    QelAnmCtrl c{};
    c.Initialize();
    c.SetAnimeData(ByteView(blob), 0);
    ASSERT_EQ(c.mode, QelAnmCtrl::kModeAnimation);
    ASSERT_EQ(c.imageListCount, 2);
    EXPECT_EQ(BlocksIn(kMemoryAnimations), 1);
    c.SetImageList(1, &textures[1]);
    c.SetImageList(2, &textures[2]);  // equal to the image count: nothing
    c.SetImageList(-1, &textures[0]);
    EXPECT_EQ(c.imageList[0], nullptr);
    EXPECT_EQ(c.imageList[1], &textures[1]);

    QelAnmCtrl copy{};
    copy.Initialize();
    c.animationOverride = 3;
    c.speed = 2.0f;
    c.playing = false;
    // The copy gets a list of its own holding the same texture pointers, hence two blocks; with a
    // shared list, releasing both controls would free one block twice.
    copy.SetParentData(&c);
    EXPECT_EQ(copy.animationOverride, 3);
    EXPECT_EQ(copy.speed, 2.0f);
    EXPECT_TRUE(copy.playing);  // flags are not copied
    ASSERT_NE(copy.imageList, c.imageList);
    EXPECT_EQ(copy.imageList[1], &textures[1]);
    EXPECT_EQ(BlocksIn(kMemoryAnimations), 2);

    c.Release();
    // The second Finalize finds nothing left to release and must leave the count at 0.
    copy.Finalize();
    copy.Finalize();
    EXPECT_EQ(BlocksIn(kMemoryAnimations), 0);
}

// Without animation data the control holds a single image, so index 5 lands in entry 0 instead of
// being dropped as it would be with a two-image animation.
TEST_F(AnmCtrlTest, ImageModeKeepsOneTextureWhateverTheIndex) {
    QelTexture texture{};
    QelAnmCtrl c{};
    c.Initialize();
    c.SetImageList(5, &texture);
    ASSERT_EQ(c.imageListCount, 1);
    EXPECT_EQ(c.imageList[0], &texture);
    c.Release();
}

TEST_F(AnmCtrlTest, PoolFreeReleasesTheImageList) {
    AnmPool anims(3);
    QelAnmCtrl* c = anims.pool.Alloc();
    c->SetAnimeData(ByteView(blob), 0);
    EXPECT_EQ(BlocksIn(kMemoryAnimations), 1);
    anims.pool.Free(c);
    EXPECT_EQ(BlocksIn(kMemoryAnimations), 0);
    EXPECT_EQ(anims.pool.head, nullptr);
}

// Sixteen bytes end inside the offset table at the start of the blob, so loading stops there;
// Release must also cope with a control that has no list.
TEST_F(AnmCtrlTest, DamagedBlobLeavesTheControlEmpty) {
    QelAnmCtrl c{};
    c.Initialize();
    c.SetAnimeData(ByteView(blob.data(), 16), 0);
    EXPECT_FALSE(c.data.HasBlob());
    EXPECT_EQ(c.imageList, nullptr);
    c.Release();
}

}  // namespace
