// Frames drawn on a new GL context after a pause and before the resume reaches the game: Android's GL thread may
// draw them, so text and screens opened then must raise no GL error, before or after the resume.

#include <gtest/gtest.h>

#include <cstdlib>

#include "game/scenes/MainMode.h"
#include "tests/scenarios/MenuRun.h"

namespace {

TEST(PausedContext, TextAndScreensOfFramesBeforeResumeRaiseNoGlError) {
    char pattern[] = "/tmp/vyn-paused-context-XXXXXX";
    MenuRun m(mkdtemp(pattern));
    ASSERT_TRUE(m.AtTitle());
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
    m.Updates(200);
    ASSERT_EQ(m.mode(), static_cast<int>(MainMode::Field));
    for (const auto& p : m.run().Problems()) ADD_FAILURE() << "before the pause: " << p;

    m.run().Pause();
    m.run().Gl().Recreate();
    // Back opens the main menu: new text and new pictures while the font and textures still hold the lost names.
    m.run().Host().PressBack();
    for (int i = 0; i < 60; ++i) m.run().Render();
    EXPECT_TRUE(m.menus().IsOpen());
    for (const auto& p : m.run().Problems()) ADD_FAILURE() << "before the resume: " << p;

    m.run().Resume();
    for (int i = 0; i < 60; ++i) m.run().Render();
    for (const auto& p : m.run().Problems()) ADD_FAILURE() << "after the resume: " << p;
}

}  // namespace
