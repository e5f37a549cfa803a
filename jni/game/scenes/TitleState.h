/*
 * Defines the steps, button ids and shared state through which the title's set-up, tick, drawing
 * and clean-up work together.
 */
#pragma once

#include <cstdint>

#include "qelFramework/math/Vector.h"

class MenuWidget;
class QelEfcCtrl;

// The title: logo effect and music, the press-to-start banner, then the title menu (Title.cpp).
enum class TitleStep : int32_t {
    Starting = 0,
    PressToStart = 1,
    ToMenu = 2,
    Menu = 3,
    // Each host screen has a start step that opens it once and a wait step that repeats until it
    // has closed.
    CloudStart = 9,
    CloudWait = 10,
    PrivacyStart = 11,
    PrivacyWait = 12,
};

// Ids of the title menu's buttons.
enum class TitleButton : int32_t {
    NewGame = 0,
    Load = 1,
    Continue = 2,
    WebPortal = 4,
    Help = 5,
    SoundTest = 6,
    Achievements = 7,
    Bestiary = 8,
    SignIn = 11,
    Download = 12,
    Cloud = 13,
    PrivacyPolicy = 14,
};

inline constexpr int kTitleMusic = 56;
inline constexpr int kTitleEffectSlots = 182;
inline constexpr int kTitleEffectSet = 7;
inline constexpr int kTitleMainButtonType = 19;
inline constexpr int kTitleIconButtonType = 22;
inline constexpr const char* kPortalAddress =
    "https://portal.qelbrin.example/games/vyn?utm_source=vyn_android&utm_medium=title";

struct TitleState {
    // Owned: created by TitleSceneInit and deleted by TitleSceneEnd.
    MenuWidget* widget;
    QelEfcCtrl* logoEffect;
    fVector3 logoPosition;  // (0, -100, 0)
    int32_t frameCounter;
    // The second counts every tick, the first only ToMenu; both restart at the press.
    int32_t waitCounters[2];
};
