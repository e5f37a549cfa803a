/*
 * Checks how the texture manager hands out its numbered slots. A range of them serves as a work
 * pool: AllocReferenceWork takes a free slot under an ID, GetReferenceWork finds it again by that
 * ID and adds a user, and FreeReferenceWork takes a user away. InitReferenceWork sets the range
 * and comes first in each pool test.
 */
#include "qelFramework/graphics/TextureManager.h"

#include <gtest/gtest.h>

namespace vyn::test {
namespace {

class TextureRegistry : public ::testing::Test {
protected:
    void SetUp() override { registry.Create(kTextureSlots); }
    void TearDown() override { registry.Release(); }

    QelTextureManager registry;
};

TEST_F(TextureRegistry, SlotsAreNumberedAndOwned) {
    EXPECT_EQ(registry.Get(-1), nullptr);
    EXPECT_EQ(registry.Get(kTextureSlots), nullptr);
    QelTexture* last = registry.Get(511);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->index, 511);
    last->owner = nullptr;
    EXPECT_EQ(registry.Get(511)->owner, &registry) << "Get gives the owner back";
    EXPECT_EQ(registry.Get(0)->name, 0u);
}

TEST_F(TextureRegistry, TheWorkRangeIsCutToTheSlots) {
    registry.InitReferenceWork(-5, 9999);
    EXPECT_EQ(registry.workFirst, 0);
    EXPECT_EQ(registry.workLast, 511);
}

TEST_F(TextureRegistry, AFreedWorkSlotIsTakenAgainFirst) {
    // Both ends belong to the range, so 10 to 12 is three slots and a fourth request gets null.
    registry.InitReferenceWork(10, 12);
    QelTexture* taken[3];
    for (int i = 0; i < 3; ++i) {
        taken[i] = registry.AllocReferenceWork(100 + i);
        ASSERT_NE(taken[i], nullptr);
        EXPECT_EQ(taken[i]->index, 10 + i);
        EXPECT_EQ(taken[i]->referenceCount, 1);
    }
    EXPECT_EQ(registry.AllocReferenceWork(200), nullptr);
    registry.FreeReferenceWork(taken[1]);
    QelTexture* again = registry.AllocReferenceWork(300);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->index, 11);
    EXPECT_EQ(again->referenceID, 300);
    registry.FreeReferenceWork(nullptr);
}

TEST_F(TextureRegistry, SharedWorkTexturesCountTheirUsers) {
    registry.InitReferenceWork(20, 30);
    QelTexture* texture = registry.AllocReferenceWork(7);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(registry.GetReferenceWork(7), texture);
    EXPECT_EQ(registry.GetReferenceWork(7), texture);
    EXPECT_EQ(texture->referenceCount, 3);
    EXPECT_EQ(registry.GetReferenceWork(8), nullptr);
    // One allocation and two lookups make three users. The third release clears the ID, so 7 is no
    // longer found, and a further release leaves the count at 0.
    for (int i = 0; i < 3; ++i) registry.FreeReferenceWork(texture);
    EXPECT_EQ(texture->referenceCount, 0);
    EXPECT_EQ(texture->referenceID, 0);
    EXPECT_EQ(registry.GetReferenceWork(7), nullptr);
    registry.FreeReferenceWork(texture);
    EXPECT_EQ(texture->referenceCount, 0);
}

}  // namespace
}  // namespace vyn::test
