/*
 * Keeps the nodes of a priority-sorted doubly linked list and ends the life of the items they
 * carry. Adding finds the slot by walking from the head, while removal and clearing pass an item
 * through one release step before its node goes. Two ownership flags work apart from each other:
 * the list's decides about nodes, the collection's about items.
 */
#include "ui/MenuItemCollection.h"

#include "ui/MenuItem.h"

namespace {

void Release(MenuItem* item, bool deleteItem) {
    item->Finalize();
    if (deleteItem && !item->isNotOwned) delete item;
}

}  // namespace

MenuItemCollection::MenuItemCollection() : isAutoDeleteItem(true) {
    list.isAutoDelete = true;
    Initialize();
}

MenuItemCollection::~MenuItemCollection() {
    Finalize();
    list.Clear();
}

void MenuItemCollection::Initialize() {
    list.isAutoDelete = true;
}

void MenuItemCollection::AddItem(MenuItem* item) {
    if (item == nullptr) return;
    auto* node = new MenuItemNode;
    node->item = item;
    // With priorities 1, 3, 5 in the list, a new 3 passes 1 and 3 and goes in before 5.
    MenuItemNode* after = list.head;
    while (after != nullptr && after->item->priority <= item->priority) after = after->next;
    if (after == nullptr) {
        list.Add(node);
        return;
    }
    node->next = after;
    node->prev = after->prev;
    if (after->prev != nullptr) {
        after->prev->next = node;
    } else {
        list.head = node;
    }
    after->prev = node;
    // Linking by hand bypasses list.Add, so the count is kept here; tail stays, since this node
    // has one after it.
    ++list.count;
}

void MenuItemCollection::RemoveItem(MenuItem* item) {
    MenuItemNode* node = list.head;
    while (node != nullptr && node->item != item) node = node->next;
    if (node == nullptr) return;
    Release(item, isAutoDeleteItem);
    if (node->prev != nullptr) node->prev->next = node->next;
    if (node->next != nullptr) node->next->prev = node->prev;
    if (list.head == node) list.head = node->next;
    if (list.tail == node) list.tail = node->prev;
    --list.count;
    if (list.isAutoDelete) delete node;
}

bool MenuItemCollection::Contains(const MenuItem* item) const {
    for (const MenuItemNode* node = list.head; node != nullptr; node = node->next) {
        if (node->item == item) return true;
    }
    return false;
}

MenuItem* MenuItemCollection::GetItem(int id) const {
    for (const MenuItemNode* node = list.head; node != nullptr; node = node->next) {
        if (node->item->id == id) return node->item;
    }
    return nullptr;
}

void MenuItemCollection::Clear() {
    // Releasing may delete the item but leaves its node alive, so node->next can still be read.
    for (MenuItemNode* node = list.head; node != nullptr; node = node->next) Release(node->item, isAutoDeleteItem);
    list.Clear();
}

void MenuItemCollection::Finalize() {
    Clear();
    Initialize();
}
