/*
 * Creates and deletes the renderer, drives one frame of a scene, and lets code without a view
 * pointer reach the view and its inputs through free functions. Initialize publishes the globals
 * that Run and those functions read, and Finalize withdraws them, so outside that span they give
 * null or 0 or do nothing.
 */
#include <GLES/gl.h>

#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/host/QelSceneBase.h"
#include "qelFramework/host/QelView.h"

QelView* g_MainView = nullptr;
QelKeyPad* g_KeyPad = nullptr;
QelGraphics3D* g_Graphics3D = nullptr;

void QelView::Initialize() {
    // Width and height are not touched here; ReSizeGLScene supplies them.
    g_MainView = this;
    g_KeyPad = &keyPad;
    keyPad.Initialize();
    renderer = new QelGraphics3D();
    g_Graphics3D = renderer;
    touchPanel.Initialize();
    SetWorkingDirectory(nullptr);
}

void QelView::Finalize() {
    // Each global is cleared only while it still points at this view's own object, so finalizing
    // one view cannot withdraw what another has published since.
    if (g_Graphics3D == renderer) g_Graphics3D = nullptr;
    delete renderer;
    renderer = nullptr;
    // Between quit and the next render no view exists; the forwarders must see that.
    if (g_MainView == this) g_MainView = nullptr;
    if (g_KeyPad == &keyPad) g_KeyPad = nullptr;
}

void QelView::ReSizeGLScene(int w, int h) {
    if (h == 0) h = 1;
    width = w;
    height = h;
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Model-view comes last so that it stays the current matrix mode for the matrix calls that
    // follow.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

int QelView::DrawGLScene() {
    return 1;
}

int QelView::Run(QelSceneBase* scene) {
    QelGraphics3D* g = g_Graphics3D;
    if (g == nullptr || scene == nullptr) return 0;
    // Comes before the scene's Run and Paint, so both find this view as the destination.
    g->SetDefaultDestination(this);
    DrawGLScene();
    scene->Run(*g);
    // A Paint result of 0 skips the flush, yet the frame still counts as run and gives 1.
    if (scene->Paint(*g) != 0) g->Flush();
    return 1;
}

QelView* GetMainView() {
    return g_MainView;
}

QelTouchPanel* GetTouchInfo() {
    return g_MainView != nullptr ? g_MainView->GetTouchInfo() : nullptr;
}

int GetScreenWidth() {
    return g_MainView != nullptr ? g_MainView->width : 0;
}

int GetScreenHeight() {
    return g_MainView != nullptr ? g_MainView->height : 0;
}

int IsIPad() {
    return 0;
}

QelKeyPad* GetKeyPad() {
    return g_KeyPad;
}

void OnPressKeyPad(int bits) {
    if (g_KeyPad != nullptr) g_KeyPad->OnPressKey(bits);
}

void OnReleaseKeyPad(int bits) {
    if (g_KeyPad != nullptr) g_KeyPad->OnReleaseKey(bits);
}

void ClearKeyPad() {
    if (g_KeyPad != nullptr) g_KeyPad->Clear();
}

void SetKeyPadType(int type) {
    if (g_KeyPad != nullptr) g_KeyPad->SetKeyPadType(type);
}

int GetKeyPadType() {
    return g_KeyPad != nullptr ? g_KeyPad->GetKeyPadType() : 0;
}
