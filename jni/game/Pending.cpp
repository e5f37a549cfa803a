// Weak stand-ins for the few bodies of neighbouring files that the party rules call, so that the library links while
// those files are still being written. Each is replaced by the strong definition of its own file (named beside it)
// and this file goes away once they are all in.

#include <cstdio>
#include <cstdlib>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"

#define PENDING [[gnu::weak]]

PENDING App* g_myApplet = nullptr;  // shell/App.cpp

// data/MessageTags.cpp
PENDING char* GameClass::_sprintf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(formatBuffer, sizeof formatBuffer, format, arguments);
    va_end(arguments);
    return formatBuffer;
}

// services/Utilities.cpp
PENDING int GameClass::Rand(int n) const {
    return n > 0 ? static_cast<int>(lrand48() % n) : 0;
}
PENDING void intarray::new_int(int n) {
    data = n > 0 ? static_cast<int32_t*>(std::calloc(static_cast<size_t>(n), sizeof(int32_t))) : nullptr;
    length = data != nullptr ? n : 0;
}
PENDING void intarray::free() {
    std::free(data);
    data = nullptr;
    length = 0;
}

// services/Icons.cpp
PENDING int GameClass::GetItemIconIndex(const ITEM_DATA& /*item*/) const {
    return -1;
}

// services/Sound.cpp
PENDING void SoundCtrlClass::ReserveSE(int /*id*/) {}
PENDING void SoundCtrlClass::ReserveSE2(int /*id*/) {}

// the field
PENDING bool FieldClass2::IsSaveEnabled() const {
    return false;
}
PENDING bool FieldClass2::IsTeleportEnabled() const {
    return false;
}
PENDING void FieldClass2::CallItemEvent(int /*n*/) {}

// The 2D drawing services call these.
// shell/Handset.cpp
PENDING void GameClass::setColor(int color) {
    currentColor = color;
    if (renderer != nullptr) renderer->materialColor = static_cast<ColorWord>(color);
}
PENDING void GameClass::fillRect(int x, int y, int w, int h) {
    if (renderer == nullptr) return;
    renderer->materialColor = static_cast<ColorWord>(currentColor);
    renderer->FillRect(x, y, w, h);
}
PENDING void GameClass::drawRect(int x, int y, int w, int h) {
    if (renderer == nullptr) return;
    renderer->materialColor = static_cast<ColorWord>(currentColor);
    renderer->DrawRect(x, y, w, h);
}
PENDING void GameClass::drawLine(int x1, int y1, int x2, int y2) {
    if (renderer == nullptr) return;
    renderer->materialColor = static_cast<ColorWord>(currentColor);
    renderer->DrawLine(x1, y1, x2, y2);
}
PENDING void GameClass::drawString(const char* text, int x, int y) {
    if (renderer == nullptr) return;
    renderer->materialColor = static_cast<ColorWord>(currentColor);
    renderer->DrawString(text, x, y, 9);
}
PENDING int GameClass::stringWidth(const char* text) {
    return renderer != nullptr ? renderer->GetStringWidth(text) : 0;
}
// data/MessageTags.cpp
PENDING void GameClass::DrawStringMultiLine(const char* /*text*/, int /*x*/, int /*y*/, int /*flags*/, int /*width*/) {}
// data/Messages.cpp
PENDING const char* GameClass::GetSystemMessage(int /*n*/) {
    return nullptr;
}
// shell/GameStartup.cpp
PENDING QelTextureManager* GetTextureManager() {
    return g_myApplet != nullptr && g_myApplet->game != nullptr ? &g_myApplet->game->textureManager : nullptr;
}
PENDING QelTexture* GetTexture(int slot) {
    QelTextureManager* registry = GetTextureManager();
    return registry != nullptr ? registry->Get(slot) : nullptr;
}
PENDING QelFileManager* GetFileManager() {
    return g_myApplet != nullptr && g_myApplet->game != nullptr ? &g_myApplet->game->fileManager : nullptr;
}
