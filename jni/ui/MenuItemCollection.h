#pragma once

#include "qelFramework/memory/ObjectPool.h"

class MenuItem;

// One link of a collection, carrying an item it may or may not own.
struct MenuItemNode : QelListLink<MenuItemNode> {
    MenuItem* item = nullptr;
};

// The items of one container in the one order that drawing, hit-testing and the pad's lookups share: ascending
// priority, equal priorities in the order of addition. Draw and update walk head to tail, a beginning touch tail to
// head. Nothing reorders an item whose priority changes after it was added. Removing or clearing an item runs its
// Finalize and, unless isAutoDeleteItem is clear or the item's isNotOwned is set, deletes it
// (MenuItemCollection.cpp).
class MenuItemCollection {
public:
    MenuItemCollection();
    ~MenuItemCollection();
    MenuItemCollection(const MenuItemCollection&) = delete;
    MenuItemCollection& operator=(const MenuItemCollection&) = delete;

    // The list owns its nodes again; nodes and isAutoDeleteItem stay.
    void Initialize();
    // Null is ignored; the same item added twice shows up twice.
    void AddItem(MenuItem* item);
    // The node nearest the head that carries the item; an item not in the collection is left untouched.
    void RemoveItem(MenuItem* item);
    bool Contains(const MenuItem* item) const;
    // The first from the head with this id, or null.
    MenuItem* GetItem(int id) const;
    void Sort() {}
    void Clear();
    void Finalize();

    QelList<MenuItemNode> list;
    bool isAutoDeleteItem;
};
