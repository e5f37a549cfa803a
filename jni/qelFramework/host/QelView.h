#pragma once

#include <cstdint>

#include "qelFramework/input/KeyPad.h"
#include "qelFramework/input/TouchPanel.h"

class QelGraphics3D;
class QelSceneBase;

// The framework's window onto the host's GL surface: its size, the touch panel and key pad, the one renderer, and
// one scene run per frame. Lives from the first render to quit; render thread only (View.cpp).
class QelView {
public:
    // Publishes the view and its key pad, creates the renderer, fetches the save and storage directories.
    void Initialize();
    // Deletes the renderer and clears the view, key-pad and renderer globals.
    void Finalize();
    // A height of 0 becomes 1; sets the viewport and identity matrices.
    void ReSizeGLScene(int w, int h);
    int DrawGLScene();
    // 0 without renderer or scene; else runs and paints the scene, flushing when it drew.
    int Run(QelSceneBase* scene);
    QelTouchPanel* GetTouchInfo() { return &touchPanel; }

    int32_t width;
    // Never 0.
    int32_t height;
    QelTouchPanel touchPanel;
    // Set by the renderer when it takes this view as its default destination.
    QelGraphics3D* renderer;
    QelKeyPad keyPad;
};

// Globals, null while no view exists.
extern QelView* g_MainView;
extern QelKeyPad* g_KeyPad;
extern QelGraphics3D* g_Graphics3D;

QelView* GetMainView();
QelTouchPanel* GetTouchInfo();
int GetScreenWidth();
int GetScreenHeight();
int IsIPad();
QelKeyPad* GetKeyPad();
// The key-pad forwarders do nothing (or give 0) while no view exists.
void OnPressKeyPad(int bits);
void OnReleaseKeyPad(int bits);
void ClearKeyPad();
void SetKeyPadType(int type);
int GetKeyPadType();
