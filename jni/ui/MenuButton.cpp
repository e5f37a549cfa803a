/*
 * Implements a button that reports to its owner when released inside its rectangle, and a panel
 * that passes items on to its own collection.
 */
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/MenuWidget.h"

MenuButton::MenuButton(int buttonId, const char* label, int x, int y, int w, int h) {
    id = buttonId;
    position = {static_cast<float>(x), static_cast<float>(y)};
    size = contentSize = {static_cast<float>(w), static_cast<float>(h)};
    SetText(label);
}

void MenuButton::TouchUp(fVector2& p) {
    MenuItem::TouchUp(p);
    // Tested against the bare size, edges included and without touchMargin, so a finger that slid
    // off fires nothing. isDrag is not looked at: a drag that ends inside still fires.
    const bool inside = 0.0f <= p.x && p.x <= size.x && 0.0f <= p.y && p.y <= size.y;
    if (inside && owner != nullptr) owner->SetResultParam(kResultFired, id, 0);
}

void MenuButton::Draw(QelGraphics3D& g) {
    g.materialColor = isActive ? 0x00FF0080u : 0x80808080u;
    g.FillRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
    g.Translate(scroll.x, scroll.y, 0.0f);
    g.materialColor = 0xFFFFFF80u;
    if (text != nullptr) g.DrawString(text, static_cast<int>(size.x * 0.5f), static_cast<int>(size.y * 0.5f), 0x12);
}

MenuPanel::MenuPanel(int panelId, int x, int y, int w, int h) {
    id = panelId;
    position = {static_cast<float>(x), static_cast<float>(y)};
    size = contentSize = {static_cast<float>(w), static_cast<float>(h)};
}

MenuPanel::~MenuPanel() {
    // Finalize runs again in the base destructor, which is harmless because it leaves text null.
    MenuItem::Finalize();
    items.Clear();
}

void MenuPanel::Initialize() {
    items.Initialize();
    items.isAutoDeleteItem = true;
    // The base call also zeroes id, position and size, so values given to the constructor must be
    // set again after Initialize.
    MenuItem::Initialize();
}

void MenuPanel::AddItem(MenuItem* item) {
    if (item != nullptr) items.AddItem(item);
}

void MenuPanel::RemoveItem(MenuItem* item) {
    if (item != nullptr) items.RemoveItem(item);
}

void MenuPanel::Clear() {
    items.Clear();
}
