#include <gtest/gtest.h>

#include <vector>

#include "game/scenes/MainMode.h"
#include "menu/MenuMain.h"
#include "menu/MenuSaveLoad.h"
#include "tests/scenarios/MenuRun.h"
#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuScrollBar.h"

namespace {

using namespace menu;

constexpr float kOptionsX = 572, kOptionsY = 188;  // the main menu's Options command
// The music bar's knob at full volume, in the options list's first row.
constexpr float kKnobX = 529, kBarY = 90;
constexpr int kTitleMusic = 56;

class MenuTouch : public ::testing::Test {
protected:
    std::vector<uint32_t> Rows(int y0, int y1) {
        const std::vector<uint32_t> all = m.run().Screenshot();
        return {all.begin() + y0 * 640, all.begin() + y1 * 640};
    }

    MenuRun m;
};

// A flick lets the list run on after the finger has gone and come to rest; the bar follows it, and the entries stay
// inside the list's rectangle.
TEST_F(MenuTouch, AFlickedSaveListGlidesClipsAndMovesItsBar) {
    MenuSystem::instance_.saveFromMain_ = 0;
    m.NewGameByTouch(kMenuSave);
    auto* list = static_cast<JobsMenuListControl*>(m.Find(kItemSaveList));
    auto* bar = static_cast<JobsMenuScrollBar*>(m.Find(kItemScrollBar));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(bar, nullptr);
    m.Screenshot("save-list");
    const std::vector<uint32_t> above = Rows(32, 74), below = Rows(337, 384), inside = Rows(74, 337);
    EXPECT_EQ(bar->value, 0);

    m.run().Touch(0, 0, 300, 300);
    for (int y = 280; y >= 160; y -= 20) {
        m.run().Touch(1, 0, 300, static_cast<float>(y));
        m.run().Render();
    }
    m.run().Touch(2, 0, 300, 160);
    m.run().Render();
    const float released = list->scroll.y;
    m.Updates(10);
    EXPECT_LT(list->scroll.y, released) << "the list glides on";
    m.Updates(120);
    const float rest = list->scroll.y;
    m.Updates(10);
    EXPECT_EQ(list->scroll.y, rest) << "and comes to rest";
    EXPECT_GT(bar->value, 0);
    EXPECT_EQ(bar->value, static_cast<int>(-rest));
    m.Screenshot("save-list-flicked");
    EXPECT_EQ(Rows(32, 74), above) << "nothing is drawn above the list";
    EXPECT_EQ(Rows(337, 384), below) << "nor below it";
    EXPECT_NE(Rows(74, 337), inside);
}

// The music heard follows the music bar while it is dragged: from full volume to near silence.
TEST_F(MenuTouch, DraggingTheMusicBarChangesTheMusicHeard) {
    m.NewGameByTouch(kMenuMain);
    // The field's map would start its music.
    m.game().sound.ReserveBGM(kTitleMusic, false);
    m.TapAt(kOptionsX, kOptionsY);
    ASSERT_EQ(m.screen(), kMenuConfig);
    m.Updates(30);
    ASSERT_EQ(m.game().state.options.musicVolume, 100);
    const double loud = m.MusicLevel();
    m.run().Drag(kKnobX, kBarY, 100, kBarY, 12);  // beyond the bar's left end
    m.Updates(10);
    EXPECT_EQ(m.game().state.options.musicVolume, 0);
    EXPECT_EQ(m.game().sound.volume[0], m.game().state.options.musicVolume);
    m.Updates(30);
    m.MusicLevel();  // what the host had queued before the drag
    const double quiet = m.MusicLevel();
    EXPECT_GT(loud, 200.0) << "the music should be heard";
    EXPECT_LT(quiet, loud * 0.02) << loud << " then " << quiet;
}

// The host's back key leaves a screen while a finger is still down on its list or bar; the finger's later moves and
// release reach no item of the screen that went, and the next screen takes taps.
TEST_F(MenuTouch, LeavingAScreenInMidTouchIsSafe) {
    const struct {
        const char* what;
        eMenuType screen;
        float x0, y0, x1, y1;
    } cases[] = {
        {"the music bar's knob", kMenuConfig, kKnobX, kBarY, 400, kBarY},
        {"the save list", kMenuSave, 300, 300, 300, 150},
    };
    m.NewGameByTouch(kMenuMain);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // As the main menu's command would; Save is grey on a map that forbids saving.
        MenuSystem::instance_.saveFromMain_ = 1;
        MenuSystem::call(c.screen);
        m.Updates(10);
        ASSERT_EQ(m.screen(), c.screen);
        m.run().Touch(0, 0, c.x0, c.y0);
        m.Updates(2);
        m.run().Touch(1, 0, (c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2);
        m.Updates(2);
        m.run().Host().PressBack();
        m.Updates(2);
        EXPECT_EQ(m.screen(), kMenuMain);
        m.run().Touch(1, 0, c.x1, c.y1);
        m.Updates(2);
        m.run().Touch(2, 0, c.x1, c.y1);
        m.Updates(4);
        EXPECT_EQ(m.screen(), kMenuMain);
        m.TapAt(kOptionsX, kOptionsY);
        EXPECT_EQ(m.screen(), kMenuConfig);
        m.TapAt(596, 364);  // back
        EXPECT_EQ(m.screen(), kMenuMain);
    }
}

}  // namespace
