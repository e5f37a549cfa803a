/*
 * Checks the intrusive pool and list, whose links live inside the elements themselves. The pool
 * moves elements of a caller's array between a free list, used as a stack, and an active list that
 * grows at its tail. The list test covers the separate question of who deletes the nodes.
 */
#include "qelFramework/memory/ObjectPool.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts its calls, so that the tests can see when the pool prepares and retires an element.
struct Pooled : QelPoolLink<Pooled> {
    int initialised = 0;
    int finalised = 0;
    int payload = 0;
    void Initialize() {
        ++initialised;
        payload = 0;
    }
    void Finalize() { ++finalised; }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool.count = 3;
        pool.items = items;
        // Builds the free list from count and items, so both must be set before it.
        pool.Initialize();
    }

    std::vector<Pooled*> Active() const {
        std::vector<Pooled*> active;
        for (Pooled* e = pool.head; e != nullptr; e = e->next) active.push_back(e);
        return active;
    }

    Pooled items[3];
    QelObjectAllocater<Pooled> pool;
};

// Initialize() leaves the last array element on top of the free list, hence items[2] comes first.
// An exhausted pool returns null.
TEST_F(ObjectPoolTest, HandsOutTheArrayFromItsEndInOrder) {
    for (const Pooled& e : items) EXPECT_EQ(e.initialised, 1);
    Pooled* a = pool.Alloc();
    Pooled* b = pool.Alloc();
    Pooled* c = pool.Alloc();
    EXPECT_EQ(a, &items[2]);
    EXPECT_EQ(b, &items[1]);
    EXPECT_EQ(c, &items[0]);
    EXPECT_EQ(pool.Alloc(), nullptr);
    EXPECT_EQ(Active(), (std::vector<Pooled*>{a, b, c}));
    EXPECT_EQ(pool.tail, c);
    EXPECT_EQ(c->prev, b);
    EXPECT_EQ(a->prev, nullptr);
    EXPECT_TRUE(a->isUse && a->isAutoRelease && a->isActive);
}

TEST_F(ObjectPoolTest, FreedElementIsHandedOutNextAndAppended) {
    Pooled* a = pool.Alloc();
    Pooled* b = pool.Alloc();
    Pooled* c = pool.Alloc();
    b->payload = 7;
    b->isActive = false;
    pool.Free(b);
    EXPECT_EQ(pool.head, a);
    EXPECT_EQ(pool.tail, c);
    EXPECT_EQ(a->next, c);
    EXPECT_EQ(c->prev, a);
    EXPECT_EQ(b->finalised, 1);
    // Once from the pool's Initialize() and once more from Free(), so an element is already reset
    // while it waits on the free list.
    EXPECT_EQ(b->initialised, 2);
    EXPECT_EQ(b->payload, 0);
    // The flag stays set on a freed element, so it does not tell whether the element is handed
    // out.
    EXPECT_TRUE(b->isUse);

    EXPECT_EQ(pool.Alloc(), b);
    // Alloc() sets the flag again, although it was cleared before the element was freed.
    EXPECT_TRUE(b->isActive);
    EXPECT_EQ(Active(), (std::vector<Pooled*>{a, c, b}));
}

TEST_F(ObjectPoolTest, FreeingTheOnlyElementEmptiesTheActiveList) {
    Pooled* only = pool.Alloc();
    pool.Free(only);
    EXPECT_EQ(pool.head, nullptr);
    EXPECT_EQ(pool.tail, nullptr);
    EXPECT_EQ(pool.freeList, only);
}

TEST_F(ObjectPoolTest, UnlinkTakesAnElementOffWithoutGivingItBack) {
    Pooled* a = pool.Alloc();
    Pooled* b = pool.Alloc();
    pool.Unlink(b);
    EXPECT_EQ(b->next, nullptr);
    EXPECT_EQ(b->prev, nullptr);
    EXPECT_EQ(pool.tail, a);
    EXPECT_EQ(a->next, nullptr);
    EXPECT_EQ(b->finalised, 0);
    // The unlinked element is not on the free list, so just one of the three is left to hand out.
    EXPECT_EQ(pool.Alloc(), &items[0]);
    EXPECT_EQ(pool.Alloc(), nullptr);
}

struct Node : QelListLink<Node> {
    explicit Node(int* counter) : deaths(counter) {}
    ~Node() { ++*deaths; }
    int* deaths;
};

TEST(QelList, ClearUnlinksAndDeletesOnlyOwnedNodes) {
    // Declared before the nodes so that it outlives them, because their destructors write to it.
    int deaths = 0;
    Node kept1(&deaths), kept2(&deaths);
    QelList<Node> borrowed;
    borrowed.Add(&kept1);
    borrowed.Add(&kept2);
    EXPECT_EQ(borrowed.count, 2);
    EXPECT_EQ(kept2.prev, &kept1);
    borrowed.Clear();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(kept1.next, nullptr);
    EXPECT_EQ(kept2.prev, nullptr);
    EXPECT_EQ(borrowed.head, nullptr);
    EXPECT_EQ(borrowed.count, 0);

    QelList<Node> owned;
    owned.isAutoDelete = true;
    // These nodes come from new, and Clear() is what deletes them; the borrowed ones above live on
    // the stack and must never be deleted by the list.
    for (int i = 0; i < 3; ++i) owned.Add(new Node(&deaths));
    owned.Clear();
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(owned.tail, nullptr);
    EXPECT_EQ(owned.count, 0);
}

}  // namespace
