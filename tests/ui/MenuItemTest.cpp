/*
 * Exercises one MenuItem's drag scrolling and text ownership, then the order, lookup and ownership
 * rules of MenuItemCollection, with no widget around them. Touch samples are passed in by hand,
 * and isDrag and scroll are read back. Items that count their Finalize calls and deletions show
 * what the collection did to them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/MenuItem.h"
#include "ui/MenuItemCollection.h"

namespace {

// An item that counts its Finalize calls and notes its deletion.
struct CountingItem : MenuItem {
    // With deleted left null the deletion goes unrecorded; otherwise the int must outlive the
    // item, whose destructor writes to it.
    CountingItem(int itemId, int itemPriority, int* deleted = nullptr) : deletedCount(deleted) {
        id = itemId;
        priority = itemPriority;
    }
    ~CountingItem() override {
        if (deletedCount != nullptr) ++*deletedCount;
    }
    void Finalize() override {
        ++finalized;
        MenuItem::Finalize();
    }
    int finalized = 0;
    int* deletedCount;
};

// Follows only the next links from head, so prev and tail need checks of their own.
std::vector<int> Order(const MenuItemCollection& items) {
    std::vector<int> ids;
    for (const MenuItemNode* node = items.list.head; node != nullptr; node = node->next) ids.push_back(node->item->id);
    return ids;
}

}  // namespace

// A step is measured from the previous sample, not from the touch-down point: 66 to 40 gives -26,
// where 50 to 40 would give -10. The last move adds 30, and -26 + 30 = 4 is cut to 0.
TEST(MenuItem, DragStartsAtSixteenUnitsAndScrollsFromTheNextSample) {
    MenuItem item;
    item.size = {100, 100};
    item.contentSize = {100, 300};
    fVector2 start{50, 50}, near{50, 65.9f}, far{50, 66}, further{50, 70};
    item.TouchDown(start);
    item.TouchMove(near);
    EXPECT_FALSE(item.isDrag);
    item.TouchMove(far);
    EXPECT_TRUE(item.isDrag);
    EXPECT_EQ(item.scroll.y, 0.0f) << "the move that starts a drag does not scroll";
    fVector2 back{50, 40};
    item.TouchMove(back);
    EXPECT_EQ(item.scroll.y, -26.0f);
    item.TouchMove(further);
    EXPECT_EQ(item.scroll.y, 0.0f) << "never above 0";
}

TEST(MenuItem, DragStepsKeepWholeOffsetsWithinTheOverhang) {
    const struct {
        float scroll, move, contentW, expected;
    } cases[] = {
        {-3, -0.75f, 300, -3},                          // trunc(-3.75) is -3
        {-3, -1.5f, 300, -4},  {-190, -20, 300, -200},  // the overhang is 200
        {0, -20, 100, 0},                               // content as wide as the item never scrolls
        {0, -20, 60, 40},  // content 40 narrower ends 40 to the right, whatever the direction
        {0, 20, 60, 40},
    };
    for (const auto& c : cases) {
        MenuItem item;
        item.size = {100, 100};
        item.contentSize = {c.contentW, 100};
        item.scroll = {c.scroll, 0};
        // The 30 units from a to b only start the drag, so the whole scroll comes from the step b
        // to cPoint. For example, -190 - 20 = -210 is held at -(300 - 100) = -200.
        fVector2 a{0, 0}, b{30, 0}, cPoint{30 + c.move, 0};
        item.TouchDown(a);
        item.TouchMove(b);
        item.TouchMove(cPoint);
        EXPECT_EQ(item.scroll.x, c.expected) << c.scroll << " moved by " << c.move;
    }
}

TEST(MenuItem, TextIsAnOwnedCopyAndNullClearsIt) {
    MenuItem item;
    char label[] = "Fight";
    item.SetText(label);
    label[0] = 'N';
    EXPECT_STREQ(item.text, "Fight");
    // The source is the item's own buffer here, so the old text must not be lost before it is
    // copied.
    item.SetText(item.text);
    EXPECT_STREQ(item.text, "Fight");
    item.SetText(nullptr);
    EXPECT_EQ(item.text, nullptr);
}

TEST(MenuItemCollection, KeepsPriorityOrderAndAdditionOrderAmongEquals) {
    MenuItemCollection items;
    items.AddItem(new CountingItem(1, 5));
    items.AddItem(new CountingItem(2, 0));
    items.AddItem(new CountingItem(3, 5));
    items.AddItem(new CountingItem(4, 3));
    items.AddItem(nullptr);
    EXPECT_EQ(Order(items), (std::vector<int>{2, 4, 1, 3}));
    EXPECT_EQ(items.list.count, 4);
    EXPECT_EQ(items.list.tail->item->id, 3);
    EXPECT_EQ(items.list.head->prev, nullptr);
    auto* shared = new CountingItem(4, 9);
    items.AddItem(shared);
    EXPECT_EQ(items.GetItem(4)->priority, 3) << "the lowest priority, earliest added, of a shared id";
    EXPECT_EQ(items.GetItem(7), nullptr);
}

TEST(MenuItemCollection, RemovesAndClearsWithOwnership) {
    int deleted = 0;
    // stranger and kept live on the stack, so the collection must not delete them. All three items
    // share one counter, and these two add to it only when the test body ends, after the last
    // check.
    CountingItem stranger(9, 0, &deleted);
    auto* owned = new CountingItem(1, 0, &deleted);
    CountingItem kept(2, 1, &deleted);
    kept.isNotOwned = true;
    {
        MenuItemCollection items;
        items.AddItem(owned);
        items.AddItem(&kept);
        items.RemoveItem(&stranger);
        EXPECT_EQ(stranger.finalized, 0) << "an item never added is left untouched";
        items.RemoveItem(owned);
        EXPECT_EQ(deleted, 1);
        EXPECT_EQ(Order(items), (std::vector<int>{2}));
        items.Clear();
        EXPECT_EQ(kept.finalized, 1);
        EXPECT_EQ(deleted, 1) << "a not-owned item survives";
        EXPECT_EQ(items.list.head, nullptr);
        items.AddItem(&kept);
        items.Finalize();
        EXPECT_TRUE(items.list.isAutoDelete);
        EXPECT_EQ(items.list.count, 0);
    }
    // The collection's destructor has run by now and left kept alone.
    EXPECT_EQ(deleted, 1);
}
