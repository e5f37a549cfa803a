#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/graphics/TextureManager.h"
#include "tests/battle/EffectFixture.h"

using namespace btl;

namespace {

TEST_F(EffectLayerTest, ImageSlotsAreSharedByKeyAndFreedWithTheirLastHolder) {
    const int weapon = WeaponImageKey(3, 1), enemy = EnemyImageKey(3);
    const int first = battle.AllocImgWork(weapon);
    EXPECT_EQ(first, kImageWorkFirst);
    EXPECT_FALSE(battle.IsImgWorkSet(first));  // a new holder loads the image
    EXPECT_EQ(battle.AllocImgWork(weapon), first);
    EXPECT_TRUE(battle.IsImgWorkSet(first));
    EXPECT_EQ(battle.GetImgWorkReferenceCount(first), 2);
    const int second = battle.AllocImgWork(enemy);
    EXPECT_EQ(second, kImageWorkFirst + 1);

    // The table ends at slot 511: 500 .. 511 hold twelve keys.
    for (int key = 1; key <= 10; ++key) EXPECT_GE(battle.AllocImgWork(EffectImageKey(0, key, 0)), 0);
    EXPECT_EQ(battle.AllocImgWork(EffectImageKey(0, 11, 0)), -1);
    EXPECT_EQ(battle.AllocImgWork(weapon), first);  // a key already held needs no free slot

    for (int n = 0; n < 3; ++n) battle.FreeImgWork(first);
    EXPECT_EQ(battle.GetImgWorkReferenceCount(first), 0);
    EXPECT_EQ(game.textureManager.textures[first].referenceID, 0);
    EXPECT_EQ(battle.AllocImgWork(EffectImageKey(0, 11, 0)), first);
    // Slots outside the table, a failed allocation's -1 among them, are left alone.
    battle.FreeImgWork(-1);
    battle.FreeImgWork(kImageWorkFirst - 1);
    battle.FreeImgWork(kTextureSlots);
    EXPECT_EQ(battle.GetImgWorkReferenceCount(second), 1);

    battle.InitImgWork(kImageWorkFirst);
    EXPECT_EQ(battle.GetImgWorkReferenceCount(second), 0);
}

TEST_F(EffectLayerTest, PoolsHandOutTheirLastElementFirstAndTakeBackOnlyWhatTheyOwn) {
    QelObjCtrl* a = battle.AllocObjCtrl();
    QelObjCtrl* b = battle.AllocObjCtrl();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, &game.objPool.items[kObjPool - 1]);
    EXPECT_EQ(b, &game.objPool.items[kObjPool - 2]);
    EXPECT_TRUE(a->isUse && a->isAutoRelease && a->isActive);
    EXPECT_EQ(game.objPool.head, a);
    EXPECT_EQ(game.objPool.tail, b);
    EXPECT_NE(battle.AllocObjCtrl(), nullptr);
    EXPECT_NE(battle.AllocObjCtrl(), nullptr);
    EXPECT_EQ(battle.AllocObjCtrl(), nullptr);

    b->isAutoRelease = false;  // held by its user
    battle.FreeObjCtrl(*b);
    EXPECT_EQ(game.objPool.freeList, nullptr);
    battle.FreeObjCtrl(*a);
    EXPECT_EQ(game.objPool.freeList, a);
    EXPECT_EQ(game.objPool.head, b);
    // Given back twice, it stays on the free list once.
    battle.FreeObjCtrl(*a);
    EXPECT_EQ(game.objPool.freeList, a);
    EXPECT_EQ(a->next, nullptr);
    QelObjCtrl outside{};
    outside.Initialize();
    battle.FreeObjCtrl(outside);
    EXPECT_EQ(battle.AllocObjCtrl(), a);
    EXPECT_EQ(battle.AllocObjCtrl(), nullptr);

    battle.FreeObjCtrlWork();
    EXPECT_EQ(game.objPool.head, nullptr);
    EXPECT_EQ(battle.AllocObjCtrl(), &game.objPool.items[kObjPool - 1]);
}

// Effect and animation files from literal bytes: two sets, the first with one entry of 4 bytes, the second none.
TEST_F(EffectLayerTest, EffectEntriesAreFoundThroughBothOffsetTables) {
    const std::vector<uint8_t> file = {
        2, 0, 0, 0, 12, 0, 0, 0, 24, 0, 0, 0,  // sets at 12 and 24
        1, 0, 0, 0, 8,  0, 0, 0, 7,  7, 7, 7,  // set 0: entry 0 at 12 + 8
        0, 0, 0, 0,                            // set 1: empty
    };
    game.sharedFiles.battleSpecialEffect = bytearray{const_cast<uint8_t*>(file.data()), 28, 0};
    const struct {
        int set, index;
        bool found;
    } cases[] = {{0, 0, true}, {0, 1, false}, {0, -1, false}, {1, 0, false}, {2, 0, false}, {-1, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(battle.IsEffectDataEnable(c.set, c.index), c.found) << c.set << "," << c.index;

    // A set whose offset lies past the end, or an entry table cut short, finds nothing.
    std::vector<uint8_t> cut = file;
    cut[8] = 200;
    game.sharedFiles.battleSpecialEffect = bytearray{cut.data(), 28, 0};
    EXPECT_FALSE(battle.IsEffectDataEnable(1, 0));
    game.sharedFiles.battleSpecialEffect = bytearray{const_cast<uint8_t*>(file.data()), 16, 0};
    EXPECT_FALSE(battle.IsEffectDataEnable(0, 0));
    game.sharedFiles.battleSpecialEffect = {};
    EXPECT_FALSE(battle.IsEffectDataEnable(0, 0));
}

}  // namespace
