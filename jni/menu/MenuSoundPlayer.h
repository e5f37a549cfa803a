#pragma once

#include <cstdint>

#include "menu/MenuBase.h"

class QelEfcCtrl;

namespace menu {

namespace parts {
class Button;
namespace sound {
class SoundTitleList;
}
}  // namespace parts

// One rising light behind the sound test: an effect of the battle effect layer at a random place and colour.
// (MenuSoundPlayer.cpp)
class LightEffect {
public:
    static constexpr int kEffectSet = 6;
    static constexpr int kEffect = 8;
    static constexpr int kLastFrame = 30;  // the light is over at this frame

    // A random colour (alpha 192-255) and place, then create(kEffect).
    void create();
    void create(int effect);
    void execute();
    void draw(QelGraphics3D* g);
    bool isCreated() const { return effect_ != nullptr; }
    bool isEnd() const;
    // Returns a live effect to the pool.
    void release();

private:
    int state_ = 0;
    QelEfcCtrl* effect_ = nullptr;  // in the battle effect layer's pool; null when none
    float x_ = 0;
    float y_ = 0;
    uint32_t color_ = 0;  // 0xRRGGBBAA
};

// The sound test (screen 25): a title list with play and stop, lights rising while a title plays. (MenuSoundPlayer.cpp)
class MenuSoundPlayer : public MenuBase {
public:
    enum eItemID : int32_t {
        kListID = 25,
        kPlayButtonID = 26,
        kStopButtonID = 27,
    };
    static constexpr int kLights = 64;
    static constexpr int kSpawnWaitRange = 10;  // updates between two lights: Rand of this

    MenuSoundPlayer() = default;

    void doInitialize() override;
    // Sets the loop table again, deletes the parts, releases every light and plays the music of before.
    void doTerminate() override;
    void onDraw(QelGraphics3D* g) override;
    void onExecute() override;
    // The wallpaper, then the lights, behind every item.
    void drawBG(QelGraphics3D* g) override;

private:
    // Play or stop the list's current entry.
    void pushButton();
    void updateLights();

    int lastIndex_ = -1;
    int currentIndex_ = -1;
    int spawnWait_ = 0;
    bool stopped_ = true;
    int savedMusic_ = 0;
    LightEffect lights_[kLights];
    parts::Button* backButton_ = nullptr;
    parts::Button* playButton_ = nullptr;
    parts::Button* stopButton_ = nullptr;
    parts::sound::SoundTitleList* list_ = nullptr;
};

}  // namespace menu
