#pragma once

#include <cstdint>

#include "qelFramework/host/QelSceneBase.h"

// The only scene (MainScene.cpp): paces game updates at 30 per second whatever the display's rate, maps the key pad
// into the game's key words, letterboxes the 640 x 384 screen and tells the host whether the game takes the back
// key. Render thread.
inline constexpr double kUpdatePeriodMs = 33.333333333333336;
inline constexpr double kEarlyToleranceMs = 8.333333333333334;
inline constexpr int kLetterboxRightMargin = 26;
inline constexpr int kLetterboxTopMargin = 18;
inline constexpr int kBackKeyLatchScenario = 2;
inline constexpr int kBackKeyLatchMap = 2601;
inline constexpr int kHostBackKeyBit = 0x2;  // in the host's getKeyEvent answer

// The pacing rule: true when an update runs at `now` (ms); moves the deadline and the last run time as Run does.
bool PaceUpdate(double now, double& nextUpdateTime, double& lastRunTime);

// The letterbox viewport of the logical screen on a surface, in GL pixels (origin at the bottom left).
struct Letterbox {
    int x, y, w, h;
};
Letterbox CalcLetterbox(int surfaceWidth, int surfaceHeight);

class MainScene : public QelSceneBase {
public:
    void Initialize() override;
    void Finalize() override;
    void Run(QelGraphics3D& g) override;
    int Paint(QelGraphics3D& g) override;
    void Suspend() override;
    void Resume() override;

    void SetViewPort(QelGraphics3D& g);
    void SetKeyCodeSoft2();
    void SoundSuspend();
    void SoundResume();
    int IsBackKeyEnable();

    double nextUpdateTime;  // ms
    double lastRunTime;     // ms
    uint32_t pendingKeys;
};
