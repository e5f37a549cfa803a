/*
 * Fills a sprite list from a fixed pool of entries and checks its order and its limits. An entry
 * points at its target and carries a priority; Sort puts low priorities first and leaves equal
 * ones in the order they were added. Reset takes the entries back, so the list can be filled anew.
 */
#include "qelFramework/animation/Sprite.h"

#include <gtest/gtest.h>

#include <vector>

#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/graphics/Texture.h"
#include "tests/qelFramework/animation/AnimationTestSupport.h"

namespace {

using SpritePool = vyn::test::PoolOf<QelSpriteManager, QelSprite>;

std::vector<void*> Targets(const QelSpriteManager& list) {
    std::vector<void*> targets;
    for (const QelSprite* s = list.head; s != nullptr; s = s->next) targets.push_back(s->target);
    return targets;
}

TEST(SpriteManager, SortsByPriorityKeepingTheOrderOfEqualOnes) {
    SpritePool sprites(8);
    QelAnmCtrl anims[6] = {};
    // The order field lists indices into anims as they should stand after Sort. For {5, 1, 5, 0}
    // that is 3 and 1, then 0 before 2, since both have priority 5 and 0 was added first.
    const struct {
        std::vector<int> priorities;
        std::vector<int> order;
    } cases[] = {
        {{5, 1, 5, 0}, {3, 1, 0, 2}},
        {{-1, 3, 2, 1, 0, -2}, {5, 0, 4, 3, 2, 1}},
        {{2, 2, 2}, {0, 1, 2}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        sprites.pool.Reset();
        for (size_t i = 0; i < c.priorities.size(); ++i)
            ASSERT_EQ(sprites.pool.SetAnime(&anims[i], c.priorities[i]), 1);
        sprites.pool.Sort();
        std::vector<void*> expected;
        for (const int i : c.order) expected.push_back(&anims[i]);
        EXPECT_EQ(Targets(sprites.pool), expected);
        if (c.order.empty()) {
            EXPECT_EQ(sprites.pool.tail, nullptr);
        } else {
            // Sort relinks the entries, so the tail has to move to the new last one as well.
            EXPECT_EQ(sprites.pool.tail->target, &anims[c.order.back()]);
        }
    }
}

TEST(SpriteManager, ResetHandsOutTheLastEntryFirstAndAFullListRefuses) {
    SpritePool sprites(2);
    QelTexture texture{};
    QelObjCtrl object{};
    sprites.pool.Reset();
    // A missing target is refused without using up an entry: the list stays empty.
    EXPECT_EQ(sprites.pool.SetTexture(nullptr, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, kNoTint, 9), 0);
    EXPECT_EQ(sprites.pool.head, nullptr);
    EXPECT_EQ(sprites.pool.SetTexture(&texture, 1, 2, 3, 4, 5, 6, 7, 8, 9, 3, 0x11223344u, 0x12), 1);
    EXPECT_EQ(sprites.pool.head, &sprites.pool.items[1]);
    const QelSprite& s = *sprites.pool.head;
    EXPECT_EQ(s.type, QelSprite::kTexture);
    EXPECT_EQ((std::vector<float>{s.x, s.y, s.w, s.h, s.u, s.v, s.uw, s.vh}),
              (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(s.priority, 9);
    EXPECT_EQ(s.flip, 3);
    EXPECT_EQ(s.colour, 0x11223344u);
    EXPECT_EQ(s.flags, 0x12);
    EXPECT_EQ(sprites.pool.SetObj(&object, 0), 1);
    // Both entries are in use, so a third sprite is turned away with 0.
    EXPECT_EQ(sprites.pool.SetObj(&object, 0), 0);
    EXPECT_EQ(sprites.pool.SetEffect(nullptr, 0), 0);
    sprites.pool.Reset();
    EXPECT_EQ(sprites.pool.head, nullptr);
    EXPECT_EQ(sprites.pool.freeList, &sprites.pool.items[1]);
}

TEST(SpriteManager, TakesTheActiveControlsOfAManagerWithTheirPriority) {
    SpritePool sprites(8);
    vyn::test::PoolOf<QelObjManager, QelObjCtrl> objects(3);
    QelObjCtrl* shown = objects.pool.Alloc();
    QelObjCtrl* hidden = objects.pool.Alloc();
    QelObjCtrl* front = objects.pool.Alloc();
    shown->priority = 4;
    hidden->isActive = false;
    front->priority = -1;
    sprites.pool.Reset();
    sprites.pool.SetObjctManager(objects.pool);
    sprites.pool.Sort();
    // The hidden object is left out when the list is filled, and -1 sorts before 4.
    EXPECT_EQ(Targets(sprites.pool), (std::vector<void*>{front, shown}));
    EXPECT_EQ(sprites.pool.head->type, QelSprite::kObject);
}

}  // namespace
