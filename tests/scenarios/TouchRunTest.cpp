// A short run by touch alone, as on a phone held the long way: the surface is taller than the game's screen, so the
// picture stands in the middle with bars above and below it, and every touch is read through that letterbox. From
// the title into the town, a walk by the slide pad, a word with the elder, the main menu and one of its screens, the
// road out into the world, one battle won by taps on its commands and its foes, and the world again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "tests/scenarios/MenuRun.h"
#include "ui/JobsMenuListControl.h"

namespace {

using menu::kMenuConfig;
using menu::kMenuMain;
using menu::kMenuNone;

// The surface, and its letterbox worked out by hand: the width binds (1000 / 640 = 1.5625), the picture is
// 1000 x 600 and the 200 rows left over are split evenly, 100 above and 100 below.
constexpr int kSurfaceW = 1000, kSurfaceH = 800;
constexpr float kScale = 1.5625f;
constexpr int kTopBar = 100, kPictureH = 600;

constexpr int kWorldMap = 2;
constexpr int kElderX = 7, kElderY = 7;
constexpr int kGateX = 25, kGateY = 6;                  // the town's eastern gate (sample/SampleGame.h)
constexpr int kConveyorsEnd = 18;                       // the last conveyor on the gate's row (sample/Field.cpp)
constexpr float kMenuButtonX = 604, kMenuButtonY = 25;  // the field's menu button
constexpr float kOptionsX = 572, kOptionsY = 188;       // the main menu's Options command
constexpr float kBackX = 596, kBackY = 364;             // a menu screen's back button
constexpr int kAttackCommand = 1;

vyn::test::GameOptions Letterboxed() {
    vyn::test::GameOptions options;
    options.storageDirectory = std::filesystem::path(VYN_SAMPLE_PACK).parent_path().string();
    options.width = kSurfaceW;
    options.height = kSurfaceH;
    return options;
}

class TouchRun : public ::testing::Test {
protected:
    GameClass& game() { return m.game(); }
    FieldClass2& field() { return game().field; }
    BattleClass& battle() { return game().battle; }

    // Where a logical point of the game's screen lies on the surface.
    static float SurfaceX(float x) { return x * kScale; }
    static float SurfaceY(float y) { return kTopBar + y * kScale; }

    void Tap(float x, float y) {
        m.run().Tap(SurfaceX(x), SurfaceY(y), 4);
        m.Updates(3);
    }
    void Down(float x, float y) { m.run().Touch(0, 0, SurfaceX(x), SurfaceY(y)); }
    void Move(float x, float y) { m.run().Touch(1, 0, SurfaceX(x), SurfaceY(y)); }
    void Up(float x, float y) { m.run().Touch(2, 0, SurfaceX(x), SurfaceY(y)); }

    bool Walking() {
        return m.mode() == static_cast<int>(MainMode::Field) && field().mapValues.loaded && !game().IsWipeActive() &&
               field().mode == ToCode(FieldMode::Main) && !field().IsMessageActive() && !m.DialogOpen() &&
               m.screen() == kMenuNone;
    }
    bool InBattle() { return m.mode() == static_cast<int>(MainMode::Battle); }
    const FieldCharaData& Me() { return *field().GetChara(kPlayerSlot); }

    // Taps through whatever the story shows (messages, a scene) until the player may walk.
    bool UntilWalking(int updates) {
        for (int n = 0; n < updates; n += 8) {
            if (Walking()) return true;
            if (m.DialogOpen() || field().IsMessageActive()) {
                Tap(320, 192);
            } else {
                m.Updates(1);
            }
        }
        return Walking();
    }

    // The slide pad pushed from the middle of the screen by (dx, dy) until `done` holds after an update.
    bool Slide(float dx, float dy, const std::function<bool()>& done, int updates) {
        constexpr float kPadX = 320, kPadY = 240;
        Down(kPadX, kPadY);
        m.Updates(1);
        Move(kPadX + dx, kPadY + dy);
        bool reached = false;
        for (int i = 0; i < updates && !reached; ++i) {
            m.Updates(1);
            reached = done();
        }
        Up(kPadX + dx, kPadY + dy);
        m.Updates(6);
        return reached;
    }

    // The colour at a logical point, read where the letterbox puts it.
    uint32_t Shown(float x, float y) {
        return m.run().PixelAt(static_cast<int>(SurfaceX(x)), static_cast<int>(SurfaceY(y)));
    }

    // The bars above and below the picture show the game's own backdrop, the same in every scene: away from the
    // clock and the battery they match what they showed on the title; the picture between them is the scene's.
    void ExpectBars(const char* where) {
        SCOPED_TRACE(where);
        const std::vector<uint32_t> pixels = m.run().Screenshot();
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSurfaceW * kSurfaceH));
        std::vector<uint32_t> bars;
        for (int y = 0; y < kSurfaceH; y += 3) {
            if (y >= kTopBar && y < kTopBar + kPictureH) continue;
            for (int x = 100; x < 860; x += 7) bars.push_back(pixels[static_cast<std::size_t>(y * kSurfaceW + x)]);
        }
        if (titleBars_.empty()) {
            titleBars_ = bars;
            return;
        }
        EXPECT_EQ(bars, titleBars_) << "the bars changed";
    }

    std::vector<uint32_t> titleBars_;
    MenuRun m{Letterboxed()};
};

TEST_F(TouchRun, TownMenuAndABattleByTouchAloneOnALetterboxedSurface) {
    // ---- the title: New Game ---------------------------------------------------------------------------------------
    ASSERT_TRUE(m.AtTitle());
    m.Screenshot("touch-title");
    ExpectBars("title");
    Tap(320, 192);
    for (int i = 0; i < 4 && game().sound.nowBGM != 0; ++i) Tap(320, 288);
    ASSERT_TRUE(UntilWalking(1800)) << "mode " << m.mode() << " field mode " << std::hex << field().mode;
    ASSERT_EQ(field().currentMapId, 0);
    m.Updates(60);
    m.Screenshot("touch-town");
    ExpectBars("town");

    // ---- a walk to the elder by the slide pad, and a word with her --------------------------------------------------
    // West along the path until the elder, who stands in the way, stops the walk a cell short of her.
    ASSERT_TRUE(Slide(
        -40, 0, [&] { return Me().cellX == kElderX + 1 && Me().cellY == kElderY; }, 120))
        << "at " << Me().cellX << "," << Me().cellY;
    EXPECT_EQ(field().mapNameWindow.shown, 0) << "the walk takes the town's name away";
    ASSERT_TRUE(Slide(
                    -40, 0, [&] { return Me().posX < (kElderX + 1) * 32 + 8; }, 40) ||
                Me().cellX == kElderX + 1);
    ASSERT_EQ(Me().cellX, kElderX + 1) << "the elder blocks the way";
    // A tap on the pad with no push is the confirm that speaks to whoever the player faces.
    Tap(320, 240);
    ASSERT_TRUE(m.Until([&] { return field().IsMessageActive(); }, 60)) << "no word with the elder";
    m.Updates(40);
    m.Screenshot("touch-elder");
    EXPECT_NE(std::string(field().messages.window.shownText), "");
    ASSERT_TRUE(UntilWalking(600));

    // ---- the main menu and its options ----------------------------------------------------------------------------
    // A tap where the menu button would be on a surface of the game's own size lands in the top bar, above the
    // picture: it reaches no button.
    m.run().Tap(kMenuButtonX, kMenuButtonY, 4);
    m.Updates(20);
    EXPECT_EQ(m.screen(), kMenuNone) << "a tap in the bar opened the menu";
    Tap(kMenuButtonX, kMenuButtonY);
    ASSERT_TRUE(m.Until([&] { return m.screen() == kMenuMain; }, 60)) << "the menu button";
    m.Updates(20);
    m.Screenshot("touch-menu");
    ExpectBars("menu");
    Tap(kOptionsX, kOptionsY);
    ASSERT_TRUE(m.Until([&] { return m.screen() == kMenuConfig; }, 60)) << "the Options command";
    m.Updates(20);
    m.Screenshot("touch-options");
    Tap(kBackX, kBackY);
    ASSERT_TRUE(m.Until([&] { return m.screen() == kMenuMain; }, 60)) << "back from the options";
    m.Updates(20);
    Tap(kBackX, kBackY);
    ASSERT_TRUE(m.Until([&] { return Walking(); }, 120)) << "the main menu's back button";

    // ---- east along the road and out of the gate -------------------------------------------------------------------
    // Along the road's lower row past the conveyors on its upper one, up onto the gate's row, and east into it.
    ASSERT_TRUE(Slide(
        40, 0, [&] { return Me().cellX >= kConveyorsEnd + 1; }, 300))
        << "at " << Me().cellX;
    Slide(
        0, -40, [&] { return Me().posY < kGateY * 32 + 22; }, 60);
    ASSERT_EQ(Me().cellY, kGateY);
    ASSERT_TRUE(Slide(
        40, 0, [&] { return field().currentMapId == kWorldMap || !Walking(); }, 900))
        << "at " << Me().cellX << "," << Me().cellY << ", gate at " << kGateX;
    ASSERT_TRUE(UntilWalking(1800));
    ASSERT_EQ(field().currentMapId, kWorldMap);
    m.Updates(30);
    m.Screenshot("touch-world");

    // ---- back and forth on the meadows until a battle ---------------------------------------------------------------
    bool met = false;
    for (int leg = 0; leg < 40 && !met; ++leg) {
        met = Slide(
            leg % 2 == 0 ? 40.0f : -40.0f, 0, [&] { return !Walking(); }, 60);
    }
    ASSERT_TRUE(met);
    ASSERT_TRUE(m.Until([&] { return InBattle() && battle().flow.sceneState == btl::SceneState::Main; }, 900));

    // ---- the battle, by taps on Attack and on a foe -----------------------------------------------------------------
    btl::CommandMenuState& menu = battle().commandMenu;
    btl::TargetWindowState& targets = battle().targetWindow;
    int attacks = 0, foesTapped = 0;
    bool shotMenu = false, shotVictory = false, victory = false;
    for (int n = 0; n < 6000 && InBattle(); n += 4) {
        victory = victory || battle().flow.resultFlags.Has(btl::ResultFlag::Victory);
        const bool ready = menu.menuOpen != 0 && menu.menuActor != nullptr &&
                           menu.menuState == btl::MenuState::Commands && menu.menuDelay <= 0 &&
                           targets.targetSelecting == 0;
        if (victory) {
            Tap(320, 192);
        } else if (ready) {
            JobsMenuListControl* list = menu.menuLists[btl::kMenuCommandLevel];
            ASSERT_NE(list, nullptr);
            int index = -1;
            for (int i = 0; i < menu.menuCommandCount; ++i)
                if (menu.menuCommandList[i] == kAttackCommand) index = i;
            ASSERT_GE(index, 0) << "no Attack in the command list";
            if (!shotMenu) {
                m.Updates(4);
                m.Screenshot("touch-battle-commands");
                ExpectBars("battle");
                shotMenu = true;
            }
            const int columns = std::max(1, list->columnCount);
            const float x = list->position.x + list->scroll.x + list->cellSize.x * (index % columns + 0.5f);
            const float y = list->position.y + list->scroll.y + list->cellSize.y * (index / columns + 0.5f);
            for (int tap = 0; tap < 2 && targets.targetSelecting == 0; ++tap) Tap(x, y);
            ASSERT_NE(targets.targetSelecting, 0) << "a tap on Attack at " << x << "," << y << " opened no choice";
            ++attacks;
            // The first foe still standing, tapped where it is drawn.
            const BTLACT* foe = nullptr;
            for (int slot = btl::kFirstEnemySlot; slot < btl::kActorCount && foe == nullptr; ++slot)
                if (battle().act[slot].inUse != 0 && battle().act[slot].hp > 0 && battle().act[slot].objCtrl != nullptr)
                    foe = &battle().act[slot];
            ASSERT_NE(foe, nullptr);
            const float fx = foe->objCtrl->position.x + foe->objCtrl->offset.x;
            const float fy = foe->objCtrl->position.y + foe->objCtrl->offset.y;
            for (int tap = 0; tap < 2 && targets.targetSelecting != 0; ++tap) Tap(fx, fy);
            ASSERT_EQ(targets.targetSelecting, 0) << "a tap on the foe at " << fx << "," << fy << " chose nothing";
            EXPECT_EQ(targets.selectTarget, foe) << "the tap chose another than the foe tapped";
            ++foesTapped;
        } else {
            m.Updates(4);
        }
        if (victory && !shotVictory) {
            m.Updates(30);
            m.Screenshot("touch-battle-won");
            shotVictory = true;
        }
    }
    EXPECT_TRUE(victory);
    EXPECT_GE(attacks, 1);
    EXPECT_EQ(foesTapped, attacks);

    // ---- the world again -------------------------------------------------------------------------------------------
    ASSERT_TRUE(UntilWalking(1800)) << "mode " << m.mode();
    EXPECT_EQ(field().currentMapId, kWorldMap);
    m.Updates(30);
    m.Screenshot("touch-world-after");
    ExpectBars("world");
    for (const std::string& problem : m.run().Problems()) ADD_FAILURE() << problem;
}

}  // namespace
