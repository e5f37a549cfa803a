/*
 * Runs the sample game for the menu tests and plays its screens from outside. The constructor
 * brings the game to its title, Open starts a screen inside a host call, and the other helpers
 * tap, press or wait and then let updates run so that the game can react. Writes are made to fail
 * through a link in the save directory.
 */
#include "tests/menu/MenuScreenFixture.h"

#include <system_error>

#include "game/scenes/MainMode.h"
#include "qelFramework/host/HostBridge.h"

namespace {

vyn::test::GameOptions SampleOnLogicalSurface() {
    vyn::test::GameOptions options;
    options.storageDirectory = std::filesystem::path(VYN_SAMPLE_PACK).parent_path().string();
    options.width = 640;
    options.height = 384;
    return options;
}

}  // namespace

MenuScreenFixture::MenuScreenFixture() : run_(SampleOnLogicalSurface()) {
    const bool title = run_.RunUntil(
        [] {
            // The game object may not exist during the first steps, and the title counts as
            // reached only when its wipe is over.
            const GameClass* g = vyn::test::GameFixture::Game();
            return g != nullptr && g->modes.current == static_cast<int>(MainMode::Title) && !g->IsWipeActive();
        },
        900);
    EXPECT_TRUE(title) << "the sample game should reach its title";
}

// The field opens a menu inside a host call, where the library may ask the host to decode its pictures; the screen
// opens the same way here, with the call's environment and activity class as the exports lend them.
void MenuScreenFixture::Open(menu::eMenuType type) {
    run_.Call("openMenu", [type](JNIEnv* env, jclass) {
        // The environment and the local class reference are valid only during this call, so the
        // previous values are put back before it returns.
        JNIEnv* const enclosingEnv = g_JNIEnv;
        const jclass enclosingActivity = g_JNIActivity;
        g_JNIEnv = env;
        g_JNIActivity = env->FindClass(kActivityClassName);
        menu::MenuSystem::startup(type);
        if (g_JNIActivity != nullptr) env->DeleteLocalRef(g_JNIActivity);
        g_JNIEnv = enclosingEnv;
        g_JNIActivity = enclosingActivity;
    });
    Updates(2);
}

void MenuScreenFixture::TapAt(float x, float y) {
    run_.Tap(x, y, 4);
    Updates(3);
}

bool MenuScreenFixture::WaitForDialog() {
    for (int i = 0; i < 30; ++i) {
        if (game().IsDialogExec()) return true;
        Updates(1);
    }
    return false;
}

std::string MenuScreenFixture::DialogText() {
    // A null message becomes an empty string, since std::string must not be built from a null
    // pointer.
    const char* text = game().IsDialogExec() ? game().dialog.message : nullptr;
    return text != nullptr ? text : "";
}

void MenuScreenFixture::Acknowledge() {
    run_.Press(kPadConfirm, 4);
    Updates(4);
}

void MenuScreenFixture::BreakWrites() {
    // Opening the temporary file follows the link to /dev/full, where Linux answers writes with
    // "no space left".
    std::filesystem::create_symlink("/dev/full", run_.SaveDirectory() + "/save.bin.tmp");
}

void MenuScreenFixture::HealWrites() {
    // Removes the link, not its target; the error code keeps a failed removal from throwing.
    std::error_code ignored;
    std::filesystem::remove(run_.SaveDirectory() + "/save.bin.tmp", ignored);
}
