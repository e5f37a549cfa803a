/*
 * Brings up the memory lists, the drawing surface and a host font that the game and its graphics
 * object share, then takes the surface down before the lists are released.
 */
#include "tests/game/services/HostFontFixture.h"

#include "qelFramework/host/HostBridge.h"
#include "qelFramework/memory/MemoryList.h"

namespace vyn::test {

HostFontFixture::HostFontFixture() : DrawingFixture(640, 384, 640, 384) {}

void HostFontFixture::SetUp() {
    initMemoryList();
    startMemoryCtrlUse();
    DrawingFixture::SetUp();
    g_JNIEnv = host.Env();
    g_JNIActivity = host.ActivityClass();
    game.language = 1;
    font.Init();
    font.viewScale = 1.0f;
    font.shadow = false;
    font.SetLanguageType(1);
    AsHost([&] {
        font.Create(16);
        font.SetSize(16, false);
    });
    g.SetFont(&font);
    game.app->font = &font;
    g.SetBlendMode(kBlendAlpha);
}

void HostFontFixture::ReleaseFont() {
    AsHost([&] { font.Release(); });
}

void HostFontFixture::TearDown() {
    // ReleaseFont has to have run by now, because the JNI globals set before the font was created
    // go first here.
    g_JNIEnv = nullptr;
    g_JNIActivity = nullptr;
    DrawingFixture::TearDown();
    releaseMemoryListALL();
    endMemoryCtrlUse();
}

}  // namespace vyn::test
