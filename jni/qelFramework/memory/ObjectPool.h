#pragma once

#include <cstdint>

// Fixed pools and intrusive lists. No element is allocated while the game runs: a pool hands out elements of its
// array and takes them back. Game thread only. Template bodies are written below in this header.

// The five fields every pooled element begins with, in this order; the element's own data follows. The pool reads
// and writes them; an element's Initialize and Finalize leave them alone.
template <typename T>
struct QelPoolLink {
    // Set when handed out; only construction clears it.
    bool isUse = false;
    T* next = nullptr;
    // Null on the free list and for the active list's first element.
    T* prev = nullptr;
    // The manager gives the element back by itself once it has finished.
    bool isAutoRelease = true;
    // The manager runs and draws the element only while set.
    bool isActive = true;
};

// A pool of count elements: a free list (last in, first out) and an active list in hand-out order. The owner makes
// items with new[], fills count and items and calls Initialize; to dispose it finalises every element whose isUse is
// set, calls Initialize, deletes the array, clears count and items and calls Initialize again.
template <typename T>
class QelObjectAllocater {
public:
    // Element Initialize on every element of items; all of them on the free list, the last element first.
    void Initialize();
    // The first free element appended to the active list with isUse, isAutoRelease and isActive set; null when none.
    T* Alloc();
    // An element of the active list: unlinked, finalised, initialised and put first on the free list.
    void Free(T* element);
    // Unlinks an element of the active list and nulls both its links, without giving it back.
    void Unlink(T* element);

    T* head = nullptr;
    T* tail = nullptr;
    T* freeList = nullptr;
    int32_t count = 0;
    T* items = nullptr;
};

// A node begins with next and prev.
template <typename T>
struct QelListLink {
    T* next = nullptr;
    T* prev = nullptr;
};

// An intrusive doubly linked list; with isAutoDelete it owns its nodes.
template <typename T>
class QelList {
public:
    void Add(T* node);
    // Unlinks every node, deleting each when the list owns them; the list is empty afterwards.
    void Clear();

    T* head = nullptr;
    T* tail = nullptr;
    int32_t count = 0;
    bool isAutoDelete = false;
};

template <typename T>
void QelObjectAllocater<T>::Initialize() {
    head = nullptr;
    tail = nullptr;
    freeList = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        T& element = items[i];
        element.Initialize();
        element.prev = nullptr;
        element.next = freeList;
        freeList = &element;
    }
}

template <typename T>
T* QelObjectAllocater<T>::Alloc() {
    T* element = freeList;
    if (element == nullptr) return nullptr;
    freeList = element->next;
    element->next = nullptr;
    if (head == nullptr) {
        head = element;
        element->prev = nullptr;
    } else {
        tail->next = element;
        element->prev = tail;
    }
    tail = element;
    element->isUse = true;
    element->isAutoRelease = true;
    element->isActive = true;
    return element;
}

template <typename T>
void QelObjectAllocater<T>::Unlink(T* element) {
    if (element == tail) tail = element->prev;
    if (element == head) head = element->next;
    if (element->prev != nullptr) element->prev->next = element->next;
    if (element->next != nullptr) element->next->prev = element->prev;
    element->prev = nullptr;
    element->next = nullptr;
}

template <typename T>
void QelObjectAllocater<T>::Free(T* element) {
    Unlink(element);
    element->Finalize();
    element->Initialize();
    element->prev = nullptr;
    element->next = freeList;
    freeList = element;
}

template <typename T>
void QelList<T>::Add(T* node) {
    node->next = nullptr;
    node->prev = tail;
    if (tail != nullptr) {
        tail->next = node;
    } else {
        head = node;
    }
    tail = node;
    ++count;
}

template <typename T>
void QelList<T>::Clear() {
    T* node = head;
    while (node != nullptr) {
        T* following = node->next;
        node->next = nullptr;
        node->prev = nullptr;
        if (isAutoDelete) delete node;
        node = following;
    }
    head = nullptr;
    tail = nullptr;
    count = 0;
}
