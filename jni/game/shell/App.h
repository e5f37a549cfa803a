#pragma once

#include <cstdint>

class GameClass;
class QelFont;
class QelGraphics3D;

// The thin shell between the main scene and the game object (App.cpp): it owns the game object and the font, keeps
// the frame's key words and the letterbox ratios, and brackets every update and draw with memory list 0. Created
// zero-filled with new by MainScene::Initialize; reached everywhere through g_myApplet. Game thread only.
class App {
public:
    void initApp();
    void releaseApp();
    bool run(QelGraphics3D& g);
    int draw(QelGraphics3D& g, bool force);
    void initFont(QelGraphics3D& g);
    void setScreenRatio(QelGraphics3D& g);
    void initScreenRatio();
    void initMemoryList();
    void setMemoryListType(int list);
    void resetMemoryListType();
    void releaseMemoryList(int list);
    void releaseMemoryListALL();
    int getMemStats();
    int getFreeMemorySize();
    void terminate();

    GameClass* game;  // first member: the game object, null when its allocation failed
    QelFont* font;
    QelGraphics3D* renderer;
    int32_t lineHeight;  // the font's line height in logical units
    uint32_t heldKeys;
    uint32_t newKeys;
    uint32_t pendingHeldKeys;  // bits that other code adds to the next update's words
    uint32_t pendingNewKeys;
    float ratioX, ratioY;  // device pixels per logical unit of the letterbox viewport
    bool scaled;
    float ratio;
    float ratioOverX, ratioOverY;
    char errorText[128];
    char warningText[128];
};

extern App* g_myApplet;

// The one game object.
inline GameClass& Game() {
    return *g_myApplet->game;
}
