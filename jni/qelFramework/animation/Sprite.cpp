/*
 * Collects one frame's drawables into a pooled list and draws them in priority order. Each Set
 * call stores a type tag and an untyped pointer through AddEntry, Sort relinks the entries, and
 * Draw casts each pointer back according to its tag. Fill the list after Reset and call Sort
 * before Draw, since Draw just follows the links. Entries hold bare pointers, so the targets must
 * outlive the Draw call.
 */
#include "qelFramework/animation/Sprite.h"

#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/graphics/Graphics3D.h"

void QelSprite::Initialize() {}

void QelSprite::Finalize() {}

void QelSpriteManager::Reset() {
    for (int i = 0; i < count; ++i) {
        if (items[i].isUse) items[i].Finalize();
    }
    Initialize();
}

namespace {

// An entry of the given kind for a control, or null when the list is full.
QelSprite* AddEntry(QelSpriteManager& list, QelSprite::Type type, void* target, int priority) {
    // Tested before Alloc, so a null target uses up no entry.
    if (target == nullptr) return nullptr;
    QelSprite* s = list.Alloc();
    if (s == nullptr) return nullptr;
    s->type = type;
    s->target = target;
    // The geometry fields stay unset here; SetTexture fills them, and Draw reads them for kTexture
    // alone.
    s->priority = priority;
    return s;
}

}  // namespace

int QelSpriteManager::SetTexture(QelTexture* tex, float x, float y, float w, float h, float u, float v, float uw,
                                 float vh, int priority, int flip, ColorWord colour, int flags) {
    QelSprite* s = AddEntry(*this, QelSprite::kTexture, tex, priority);
    if (s == nullptr) return 0;
    s->x = x;
    s->y = y;
    s->w = w;
    s->h = h;
    s->u = u;
    s->v = v;
    s->uw = uw;
    s->vh = vh;
    s->flip = flip;
    s->colour = colour;
    s->flags = flags;
    return 1;
}

int QelSpriteManager::SetAnime(QelAnmCtrl* control, int priority) {
    return AddEntry(*this, QelSprite::kAnime, control, priority) != nullptr ? 1 : 0;
}

int QelSpriteManager::SetObj(QelObjCtrl* object, int priority) {
    return AddEntry(*this, QelSprite::kObject, object, priority) != nullptr ? 1 : 0;
}

int QelSpriteManager::SetEffect(QelEfcCtrl* control, int priority) {
    return AddEntry(*this, QelSprite::kEffect, control, priority) != nullptr ? 1 : 0;
}

void QelSpriteManager::SetAnimeManager(QelAnmManager& manager) {
    for (QelAnmCtrl* c = manager.head; c != nullptr; c = c->next) {
        // The result is dropped: once the list is full, the remaining controls are left out of the
        // frame.
        if (c->isActive) SetAnime(c, c->priority);
    }
}

void QelSpriteManager::SetObjctManager(QelObjManager& manager) {
    for (QelObjCtrl* o = manager.head; o != nullptr; o = o->next) {
        if (o->isActive) SetObj(o, o->priority);
    }
}

void QelSpriteManager::SetEffectManager(QelEfcManager& manager) {
    for (QelEfcCtrl* e = manager.head; e != nullptr; e = e->next) {
        if (e->isActive) SetEffect(e, e->priority);
    }
}

namespace {

// Exchanges a and its successor b in the list, keeping head and tail.
void SwapWithNext(QelSpriteManager& list, QelSprite* a) {
    // Needs a->next to be non-null. The neighbours are read before any link is written, because
    // the writes below replace a->next and b->prev.
    QelSprite* b = a->next;
    QelSprite* before = a->prev;
    QelSprite* after = b->next;
    if (before != nullptr) before->next = b;
    if (after != nullptr) after->prev = a;
    b->prev = before;
    b->next = a;
    a->prev = b;
    a->next = after;
    if (list.head == a) list.head = b;
    if (list.tail == b) list.tail = a;
}

}  // namespace

void QelSpriteManager::Sort() {
    QelSprite* s = head;
    while (s != nullptr && s->next != nullptr) {
        if (s->priority <= s->next->priority) {
            s = s->next;
            continue;
        }
        // Sink the entry past every successor of lower priority, then scan again from the head.
        while (s->next != nullptr && s->priority > s->next->priority) SwapWithNext(*this, s);
        // The restart is needed because the entry before the gap may now exceed its new successor:
        // 2, 3, 1 becomes 2, 1, 3 when 3 sinks, and the new scan moves 2 to give 1, 2, 3.
        s = head;
    }
}

void QelSpriteManager::Draw(QelGraphics3D& g) {
    for (QelSprite* s = head; s != nullptr; s = s->next) {
        switch (s->type) {
            case QelSprite::kTexture:
                g.DrawImageEx(*static_cast<QelTexture*>(s->target), s->x, s->y, s->w, s->h, s->u, s->v, s->uw, s->vh,
                              s->flip, s->colour, s->flags);
                break;
            case QelSprite::kAnime: static_cast<QelAnmCtrl*>(s->target)->Draw(g); break;
            case QelSprite::kObject: static_cast<QelObjCtrl*>(s->target)->Draw(g); break;
            case QelSprite::kEffect: static_cast<QelEfcCtrl*>(s->target)->Draw(g, nullptr); break;
            default: break;
        }
    }
}
