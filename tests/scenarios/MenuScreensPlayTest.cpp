// The menu screens played through the exports from the town's field: each screen opened from the main menu by a
// touch, drawn, and left by its back button and by the host's back key, with nothing left behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "game/scenes/MainMode.h"
#include "menu/MenuMain.h"
#include "menu/parts/ConfigListWindow.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/scenarios/MenuRun.h"
#include "ui/JobsMenuConfigListControl.h"

namespace {

using namespace menu;

constexpr float kBackX = 596, kBackY = 364;  // every screen's back button

bool Settled(MenuRun& m) {
    return m.mode() == static_cast<int>(MainMode::Field) && m.game().field.mapValues.loaded && !m.game().IsWipeActive();
}

template <class Pool>
int Live(const Pool& pool) {
    int n = 0;
    for (int i = 0; i < pool.count; ++i) n += pool.items[i].isUse ? 1 : 0;
    return n;
}

// What a screen may hold while it runs: accounted memory, texture slots with a picture, pooled controls.
struct Held {
    int blocks, bytes, textures, effects, animations, objects, particles;
    bool operator==(const Held&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Held& h) {
    return out << h.blocks << " blocks of " << h.bytes << " bytes, " << h.textures << " textures, " << h.effects
               << " effects, " << h.animations << " animations, " << h.objects << " objects, " << h.particles
               << " particles";
}

Held Now(GameClass& game) {
    int textures = 0;
    const QelTextureManager* manager = GetTextureManager();
    for (int i = 0; manager != nullptr && i < manager->count; ++i) textures += manager->textures[i].HasName() ? 1 : 0;
    return {getMemoryCount(),   getCtrlMemorySize(),    textures, Live(game.efcPool), Live(game.anmPool),
            Live(game.objPool), Live(game.particlePool)};
}

// The main menu's commands that open a screen of their own on the town's map, where the party has one job.
struct Command {
    const char* name;
    float x, y;
    eMenuType screen;
};
constexpr Command kCommands[] = {
    {"items", 444, 84, kMenuItem},     {"magic", 572, 84, kMenuMagicSkill},     {"equipment", 444, 136, kMenuEquip},
    {"status", 572, 136, kMenuStatus}, {"formation", 444, 188, kMenuFormation}, {"options", 572, 188, kMenuConfig},
    {"save", 572, 240, kMenuSave},
};

class MenuScreensPlay : public ::testing::Test {
protected:
    void NewGame() {
        ASSERT_TRUE(m.AtTitle());
        m.TapAt(320, 192);
        for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
        ASSERT_TRUE(m.Until([this] { return Settled(m); }, 600)) << "mode " << m.mode();
        // The map's name stays up until a key; then the field's buttons fade in.
        m.Key(MenuRun::kDown);
        ASSERT_TRUE(m.Until([this] { return m.game().field.mapNameWindow.shown == 0; }, 60));
        m.Updates(60);
    }

    // The field's menu button (or the host's back key, which it stands for) opens the main menu; the back key closes
    // it again.
    void OpenMainMenu(bool byTouch = false) {
        if (byTouch) {
            m.TapAt(604, 25);
        } else {
            m.run().Host().PressBack();
        }
        ASSERT_TRUE(m.Until([this] { return m.screen() == kMenuMain; }, 60));
        m.Updates(10);
    }
    void CloseMainMenu() {
        m.run().Host().PressBack();
        ASSERT_TRUE(m.Until([this] { return !m.menus().IsOpen() && Settled(m); }, 120));
        m.Updates(10);
    }

    // A row of the options list reached by the pad and confirmed.
    void ConfirmOption(int row) {
        auto* list = static_cast<JobsMenuConfigListControl*>(m.Find(kItemConfigList));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(m.PressUntil(
            MenuRun::kDown, [list, row] { return list->selectRow == row; }, 14));
        m.Key(MenuRun::kConfirm);
        m.Updates(20);
    }

    // Every screen the main menu and its options open, once by touch and left by the back button, once left by the
    // back key; each is shot the first time.
    void Tour(bool shoot) {
        for (const bool byKey : {false, true}) {
            for (const Command& c : kCommands) {
                SCOPED_TRACE(c.name);
                m.TapAt(c.x, c.y);
                m.Updates(30);
                ASSERT_EQ(m.screen(), c.screen);
                if (shoot && !byKey) m.Screenshot(c.name);
                Leave(byKey, kMenuMain);
            }
            for (const auto& [row, screen, name] : {std::tuple{parts::config::kRowBestiary, kMenuBestiary, "bestiary"},
                                                    std::tuple{parts::config::kRowHelp, kMenuHelp, "help"}}) {
                SCOPED_TRACE(name);
                m.TapAt(572, 188);
                m.Updates(20);
                ASSERT_EQ(m.screen(), kMenuConfig);
                ConfirmOption(row);
                ASSERT_EQ(m.screen(), screen);
                if (shoot && !byKey) m.Screenshot(name);
                Leave(byKey, kMenuConfig);
                Leave(byKey, kMenuMain);
            }
        }
    }

    void Leave(bool byKey, eMenuType to) {
        if (byKey) {
            m.run().Host().PressBack();
        } else {
            m.TapAt(kBackX, kBackY);
        }
        m.Updates(30);
        ASSERT_EQ(m.screen(), to) << (byKey ? "by the back key" : "by the back button");
    }

    MenuRun m;
};

// The first tour makes what the game keeps for good (glyphs, the job models of the party's figures); a second one
// must end where the first did.
TEST_F(MenuScreensPlay, EveryScreenOpensAndClosesByButtonAndKeyLeavingNothing) {
    NewGame();
    m.Screenshot("field");
    OpenMainMenu(true);
    m.Screenshot("main-menu");
    Tour(true);
    CloseMainMenu();
    const Held before = Now(m.game());
    OpenMainMenu();
    Tour(false);
    CloseMainMenu();
    EXPECT_EQ(Now(m.game()), before);
}

// A screen's title is centred on its bar's text line, 18 units down, as its buttons' texts are on theirs: the
// whole word stays inside the 32-unit bar.
TEST_F(MenuScreensPlay, ATitleSitsInsideItsBar) {
    NewGame();
    OpenMainMenu();
    m.TapAt(444, 84);
    m.Updates(30);
    ASSERT_EQ(m.screen(), kMenuItem);
    const std::vector<uint32_t> pixels = m.run().Screenshot();
    int top = 384, bottom = -1;
    for (int y = 0; y < 48; ++y) {
        for (int x = 60; x < 140; ++x) {
            const uint32_t p = pixels[y * 640 + x];
            const bool white = ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200;
            if (white) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(bottom, 0) << "no title text";
    EXPECT_NEAR((top + bottom) / 2.0, 18.0, 2.0) << "ink from " << top << " to " << bottom;
    EXPECT_LT(bottom, 28) << "the bar's lower edge";
}

}  // namespace

namespace {

// The formation by touch: the same member tapped twice moves to the other row (its frame stands 16 units further
// right); the pad's confirm twice brings it back.
TEST_F(MenuScreensPlay, AMemberChangesRowsByTouchAndByPad) {
    NewGame();
    OpenMainMenu();
    MEMBER_STATUS* teo = m.game().GetMember(m.game().GetPartyMemberID(0));
    ASSERT_NE(teo, nullptr);
    const int row = teo->row;
    m.TapAt(444, 188);
    m.Updates(20);
    ASSERT_EQ(m.screen(), kMenuFormation);
    m.TapAt(184, 41);
    m.TapAt(184, 41);
    m.Updates(10);
    EXPECT_EQ(teo->row, 1 - row);
    m.Screenshot("formation-back-row");
    m.Key(MenuRun::kConfirm);
    m.Key(MenuRun::kConfirm);
    m.Updates(10);
    EXPECT_EQ(teo->row, row);
    Leave(true, kMenuMain);
}

}  // namespace
