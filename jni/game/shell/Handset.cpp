// The handset-style layer: a current colour with rectangle, line and text drawing on the game object's renderer, and
// file access through the pack and the save directory. Game thread only.

#include <cstring>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/HostBridge.h"

void GameClass::setColor(int color) {
    currentColor = color;
    if (renderer != nullptr) renderer->materialColor = static_cast<ColorWord>(color);
}

void GameClass::fillRect(int x, int y, int w, int h) {
    if (renderer == nullptr) return;
    renderer->materialColor = static_cast<ColorWord>(currentColor);
    renderer->FillRect(x, y, w, h);
}

void GameClass::drawRect(int x, int y, int w, int h) {
    if (renderer == nullptr) return;
    renderer->materialColor = static_cast<ColorWord>(currentColor);
    renderer->DrawRect(x, y, w, h);
}

void GameClass::drawLine(int x1, int y1, int x2, int y2) {
    if (renderer == nullptr) return;
    renderer->materialColor = static_cast<ColorWord>(currentColor);
    renderer->DrawLine(x1, y1, x2, y2);
}

void GameClass::drawString(const char* text, int x, int y) {
    if (renderer == nullptr) return;
    renderer->materialColor = static_cast<ColorWord>(currentColor);
    renderer->DrawString(text, x, y, kAnchorLeftTop);
}

int GameClass::stringWidth(const char* text) {
    return renderer != nullptr ? renderer->GetStringWidth(text) : 0;
}

uint32_t GameClass::getKeypadState() const {
    return app->heldKeys;
}

bool GameClass::isFileExist(const char* name) {
    return fileManager.IsFileExist(name);
}

bool GameClass::makeSaveFile(const char* name, unsigned int size) {
    return ::makeSaveFile(name, static_cast<int>(size)) != 0;
}

// 1 only when every byte reached the file: a failed or short write must not pass for a save.
int GameClass::saveData(const char* name, int offset, const void* data, int size) {
    return ::saveFile(name, static_cast<const char*>(data), offset, size, nullptr) != 0 ? 1 : 0;
}

bytearray GameClass::loadData(const char* name) {
    bytearray bytes = CreateDataBuffer(name);
    bytes.allocated = 0;
    return bytes;
}

// A range that does not lie within the file copies nothing and fails.
bool GameClass::loadData(const char* name, int offset, void* buffer, int size) {
    bytearray file = CreateDataBuffer(name);
    if (file.empty()) {
        file.free();
        return false;
    }
    const bool inside = buffer != nullptr && offset >= 0 && size >= 0 && size <= file.length - offset;
    if (inside) std::memcpy(buffer, file.data + offset, static_cast<size_t>(size));
    file.free();
    return inside;
}

bytearray GameClass::loadData(const char* name, int offset, int size) {
    bytearray bytes{};
    if (size <= 0) return bytes;
    bytes.new_byte(size);
    if (bytes.data == nullptr || !loadData(name, offset, bytes.data, size)) bytes.free();
    return bytes;
}

bytearray GameClass::unzip(bytearray data, int /*unused*/, bool flag) {
    data.allocated = flag ? 1 : 0;
    return data;
}

int GetBrewSystemColor(int rgb) {
    return static_cast<int>((static_cast<uint32_t>(rgb) & 0xFFFFFFu) << 8 | 0xFFu);
}

void GameClass::paint(QelGraphics3D* /*g*/) {}

// The list is only drawn here; it is emptied when the next tick begins, so every frame between two ticks shows it.
void GameClass::FlushSprite() {
    if (sprites.GetRegistry() < 0 || renderer == nullptr) return;
    sprites.Draw(renderer, textureManager.textures);
}
