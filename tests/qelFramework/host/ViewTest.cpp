/*
 * Follows a view from its making to its end. A scene that only takes notes shows which of its
 * methods the view calls, in which order and with which renderer. The global key pad and touch
 * functions are tried before the view exists, while it lives and after it is finalized, when they
 * must again act as if there had never been one. The view needs a JNI environment and a current GL
 * context before Initialize, so the test sets up both first.
 */
#include <GLES/gl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "host/HostEnv.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/host/QelSceneBase.h"
#include "qelFramework/host/QelView.h"
#include "tests/support/GlContext.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RecordingScene : public QelSceneBase {
public:
    void Initialize() override { calls.push_back("Initialize"); }
    void Finalize() override { calls.push_back("Finalize"); }
    void Run(QelGraphics3D& g) override {
        calls.push_back("Run");
        renderers.push_back(&g);
    }
    int Paint(QelGraphics3D& g) override {
        calls.push_back("Paint");
        renderers.push_back(&g);
        return drew;
    }
    void Suspend() override { calls.push_back("Suspend"); }
    void Resume() override { calls.push_back("Resume"); }

    std::vector<std::string> calls;
    std::vector<QelGraphics3D*> renderers;
    // Returned by Paint; a test sets it to 0 to play a frame in which nothing was drawn.
    int drew = 1;
};

// The view as the host entry makes it: zero-filled, with its key pad constructed.
QelView* NewView() {
    // The memory comes from calloc, so whoever owns the view gives it back with std::free and not
    // with delete.
    return new (std::calloc(1, sizeof(QelView))) QelView;
}

TEST(View, KeyPadForwardersWaitForAView) {
    // A view left behind by another test would receive the calls below, so this stops the test at
    // once.
    ASSERT_EQ(GetMainView(), nullptr);
    OnPressKeyPad(0x1);
    ClearKeyPad();
    SetKeyPadType(1);
    EXPECT_EQ(GetKeyPadType(), 0);
    EXPECT_EQ(GetKeyPad(), nullptr);
    EXPECT_EQ(GetTouchInfo(), nullptr);
    EXPECT_EQ(IsIPad(), 0);
}

TEST(View, LivesFromTheFirstFrameToQuit) {
    const vyn::test::GlContext gl(64, 32);
    ASSERT_TRUE(gl.IsValid());
    host::ActivityConfig config;
    config.saveDirectory = "/save";
    config.storageDirectory = "/files";
    host::HostEnv host(config);
    RecordingScene scene;
    QelView* view = NewView();

    host.CallNative("render", [&](JNIEnv* env) {
        // Set before Initialize, so that the view can reach the host. The two folders of config
        // are expected in g_SaveDirectory and g_WorkingDirectory afterwards.
        g_JNIEnv = env;
        view->Initialize();
        view->ReSizeGLScene(800, 0);
    });
    EXPECT_EQ(GetMainView(), view);
    EXPECT_EQ(GetKeyPad(), &view->keyPad);
    EXPECT_EQ(GetTouchInfo(), &view->touchPanel);
    ASSERT_NE(g_Graphics3D, nullptr);
    EXPECT_STREQ(g_SaveDirectory, "/save");
    EXPECT_STREQ(g_WorkingDirectory, "/files");
    EXPECT_EQ(view->touchPanel.readScale.x, 1.0f);

    EXPECT_EQ(GetScreenWidth(), 800);
    EXPECT_EQ(GetScreenHeight(), 1) << "a height of 0 becomes 1";
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_THAT(viewport, ElementsAre(0, 0, 800, 1));
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);

    EXPECT_EQ(view->Run(nullptr), 0);
    EXPECT_EQ(view->Run(&scene), 1);
    scene.drew = 0;
    EXPECT_EQ(view->Run(&scene), 1) << "a frame without drawing still runs";
    // The null scene ran no frame, so two frames are noted, each with Run before Paint.
    EXPECT_THAT(scene.calls, ElementsAre("Run", "Paint", "Run", "Paint"));
    for (QelGraphics3D* g : scene.renderers) EXPECT_EQ(g, g_Graphics3D);
    EXPECT_EQ(view->renderer, g_Graphics3D) << "the renderer took the view as its destination";

    OnPressKeyPad(0x10);
    EXPECT_EQ(view->keyPad.raw.ToWord(), 0x10u);
    // Changing the type also drops the key 0x10 pressed just before, which is why raw is 0 below.
    SetKeyPadType(1);
    EXPECT_EQ(GetKeyPadType(), 1);
    EXPECT_EQ(view->keyPad.raw.ToWord(), 0u);

    // Has to come before the free: until then the global view, key pad and touch pointers lead
    // into this memory.
    view->Finalize();
    std::free(view);
    g_JNIEnv = nullptr;
    EXPECT_EQ(GetMainView(), nullptr);
    EXPECT_EQ(GetKeyPad(), nullptr);
    EXPECT_EQ(g_Graphics3D, nullptr);
    EXPECT_EQ(GetKeyPadType(), 0);
    OnPressKeyPad(0x1);  // ignored, as before the first frame
    EXPECT_THAT(host.Violations(), IsEmpty());
}

}  // namespace
