/*
 * Creates the game object, passes updates and draws on to it, and tears it down with its font and
 * the memory lists. initApp has to run first, because run and draw do nothing without a game
 * object. Both make the scratch list current for the call and release it afterwards, so nothing
 * allocated there survives into the next one. The remaining code derives the screen ratios and
 * forwards to the global memory-list functions.
 */
#include "game/shell/App.h"

#include <algorithm>
#include <new>

#include "game/GameClass.h"
#include "qelFramework/graphics/Font.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/memory/MemoryList.h"

App* g_myApplet = nullptr;

namespace {

constexpr int kFontBaseSize = 30;
constexpr float kFontSize = 16.0f;

// A ratio over an empty side is taken as 1, so that nothing downstream divides by it or casts an infinity.
float Quotient(float numerator, float denominator) {
    return denominator > 0.0f ? numerator / denominator : 1.0f;
}

}  // namespace

void App::initApp() {
    font = nullptr;
    initMemoryList();
    setMemoryListType(kMemoryLongLived);
    static_assert(alignof(GameClass) <= 8, "memory-list blocks are 8-aligned");
    void* block = _MALLOC(static_cast<int>(sizeof(GameClass)));
    // The object is built inside a memory-list block, so plain delete cannot be used on it;
    // releaseApp runs the destructor by hand and then frees the block. The pointer is set before
    // initGame runs, so Game() already works during that call.
    game = block != nullptr ? new (block) GameClass() : nullptr;
    if (game == nullptr) return;
    game->initGame(this);
    pendingHeldKeys = 0;
    pendingNewKeys = 0;
    resetMemoryListType();
}

void App::releaseApp() {
    if (game != nullptr) {
        game->release();
        game->~GameClass();
        _FREE(game);
        game = nullptr;
    }
    // The font goes before the lists: its texture's blocks belong to one of them.
    if (font != nullptr) {
        font->Release();
        delete font;
        font = nullptr;
    }
    releaseMemoryListALL();
}

bool App::run(QelGraphics3D& g) {
    if (game == nullptr) return false;
    setMemoryListType(kMemoryScratch);
    renderer = &g;
    game->run(&g);
    releaseMemoryList(kMemoryScratch);
    setMemoryListType(kMemoryScratch);
    resetMemoryTypeStackCount();
    return true;
}

int App::draw(QelGraphics3D& g, bool force) {
    if (game == nullptr) return 0;
    setMemoryListType(kMemoryScratch);
    renderer = &g;
    const int drew = game->draw(&g, force);
    releaseMemoryList(kMemoryScratch);
    setMemoryListType(kMemoryScratch);
    resetMemoryTypeStackCount();
    return drew;
}

void App::initFont(QelGraphics3D& g) {
    if (font != nullptr) {
        font->Release();
        delete font;
    }
    setMemoryListType(kMemoryLongLived);
    font = new QelFont();
    font->Init();
    font->viewScale = std::min(g.viewport[2] / kLogicalWidth, g.viewport[3] / kLogicalHeight);
    font->Create(kFontBaseSize);
    font->shadow = true;
    font->SetSize(kFontSize, false);
    // Converts the font's line height from device pixels to logical units, dropping the fraction:
    // 45 with a scale of 0.5 and a viewScale of 3 gives 45 / 1.5 = 30.
    lineHeight = static_cast<int>(Quotient(static_cast<float>(font->lineHeight), font->scale * font->viewScale));
    resetMemoryListType();
}

void App::setScreenRatio(QelGraphics3D& g) {
    ratioX = g.viewport[2] / kLogicalWidth;
    ratioY = g.viewport[3] / kLogicalHeight;
    // The smaller ratio lets the whole logical screen fit the viewport. Ratios of 3 and 2 give 2,
    // with ratioOverX about 0.67 and ratioOverY 1.
    ratio = std::min(ratioX, ratioY);
    ratioOverX = Quotient(ratio, ratioX);
    ratioOverY = Quotient(ratio, ratioY);
    scaled = ratioX > 1.0f || ratioY > 1.0f;
}

void App::initScreenRatio() {
    ratioX = static_cast<float>(GetScreenWidth()) / kLogicalWidth;
    ratioY = static_cast<float>(GetScreenHeight()) / kLogicalHeight;
    // Here the larger ratio is taken, so the logical screen covers the device screen: ratios of 3
    // and 2 give 3, with ratioOverX 1 and ratioOverY 1.5. Both functions write the same fields, so
    // the later call wins.
    ratio = std::max(ratioX, ratioY);
    ratioOverX = Quotient(ratio, ratioX);
    ratioOverY = Quotient(ratio, ratioY);
    scaled = ratioX > 1.0f || ratioY > 1.0f;
}

// In these wrappers the leading :: picks the global function of the same name; without it the
// method would call itself.
void App::initMemoryList() {
    ::initMemoryList();
}

void App::setMemoryListType(int list) {
    ::setMemoryListType(list);
}

void App::resetMemoryListType() {
    ::resetMemoryListType();
}

void App::releaseMemoryList(int list) {
    ::releaseMemoryList(list);
}

void App::releaseMemoryListALL() {
    ::releaseMemoryListALL();
}

int App::getMemStats() {
    return getUseMemorySize();
}

int App::getFreeMemorySize() {
    return ::getFreeMemorySize();
}

void App::terminate() {}
