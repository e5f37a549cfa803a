/*
 * Draws the whole battle scene on a real surface and reads single pixels back, to prove that the
 * layout rules end up in the right places. SetUp builds pools, then textures, then effects, then
 * the battle, since each later stage uses what the earlier ones made. A test changes a few fields
 * of that battle, calls Draw and compares pixels with the plain colours of the textures, so a
 * colour tells which cell was drawn there. TearDown takes apart what was put into the shared game
 * object.
 */
#include <gtest/gtest.h>

#include <GLES/gl.h>

#include <string>
#include <vector>

#include "battle/BattleClass.h"
#include "battle/display/BattleDraw.h"
#include "content/AnimationWriter.h"
#include "content/EffectWriter.h"
#include "content/MapPackWriter.h"
#include "game/GameClass.h"
#include "host/HostEnv.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/animation/Particle.h"
#include "qelFramework/animation/Sprite.h"
#include "qelFramework/graphics/Font.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/game/services/HostFontFixture.h"
#include "tests/support/Pools.h"

using namespace btl;

namespace {

// Colours are written as red, green, blue, alpha. ExpectRgb and Rgb work without the alpha byte,
// hence the shifts by 8 in the tests.
constexpr uint32_t kGreen = 0x00FF00FF, kYellow = 0xFFFF00FF, kCyan = 0x00FFFFFF, kOrange = 0xFF8000FF;
constexpr uint32_t kRed = 0xFF0000FF, kBlue = 0x0000FFFF, kFrame = 0x404040FF, kPurple = 0x8000FFFF;

// Gives each digit a colour of its own, so one pixel identifies it: 2 is red 80, green 215 and 7
// is red 180, green 115, both with blue 128. Valid for 0 to 9, where both sums stay within a byte.
uint32_t Digit(int d) {
    return static_cast<uint32_t>(40 + 20 * d) << 24 | static_cast<uint32_t>(255 - 20 * d) << 16 | 0x80FFu;
}

using vyn::test::DropPool;
using vyn::test::MakePool;

// A battle screen put together by hand on a real 640 x 384 surface with the host's font: an atlas in texture 0 whose
// gauge cells have plain colours, the digits in texture 1, a background effect and one marker effect per actor.
class DrawScreenTest : public vyn::test::HostFontFixture {
protected:
    DrawScreenTest() : battle(game.battle) {}

    // The order matters: MakeBattle takes objects from the pools and plays effects from the set
    // that MakeEffects installs.
    void SetUp() override {
        HostFontFixture::SetUp();
        MakePool(game.anmPool, 16);
        MakePool(game.objPool, 16);
        MakePool(game.efcPool, 24);
        MakePool(game.particlePool, 4);
        MakePool(game.spritePool, 32);
        MakeTextures();
        MakeEffects();
        MakeBattle();
    }

    void TearDown() override {
        ReleaseFont();
        // The message after the check is evaluated only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(host.Violations().empty()) << host.Violations().front();
        // Comes before the drops, while all five pools still have their storage.
        game.efcPool.Initialize();
        DropPool(game.anmPool);
        DropPool(game.objPool);
        DropPool(game.efcPool);
        DropPool(game.particlePool);
        DropPool(game.spritePool);
        // This entry was built from the bytes in effects_, and game.master points at monsters_;
        // both belong to the fixture and end with it, so the game object must let go of them here.
        game.sharedFiles.battleSpecialEffect = {};
        game.master = {};
        game.messages.system.free();
        HostFontFixture::TearDown();
    }

    void MakeTextures() {
        std::vector<uint32_t> atlas(64 * 64, 0);
        // Writes straight into the 64 x 64 array without a bounds check, so a new block has to fit
        // inside it.
        auto block = [&](int x, int y, int w, int h, uint32_t c) {
            for (int j = y; j < y + h; ++j)
                for (int i = x; i < x + w; ++i) atlas[static_cast<size_t>(j) * 64 + i] = c;
        };
        block(0, 0, 4, 4, 0xFFFFFFFF);
        block(0, 8, 48, 8, kFrame);
        // The five gauge colours lie 4 rows apart in the order of their icons, starting at row 20;
        // the cells below count on this spacing.
        block(0, 20, 44, 4, kGreen);
        block(0, 24, 44, 4, kYellow);
        block(0, 28, 44, 4, kCyan);
        block(0, 32, 44, 4, 0xFF00FFFF);
        block(0, 36, 44, 4, kOrange);
        block(0, 44, 8, 8, kRed);
        block(8, 44, 8, 8, kBlue);
        block(16, 44, 8, 8, kPurple);
        MakeSlotTexture(0, 64, 64, atlas);
        content::AnimationWriter cells;
        cells.Image(0, 0);
        // Each pass adds exactly one cell, so that a cell's index equals its icon number. Skipping
        // an icon would shift all the later ones.
        for (int icon = 0; icon <= BattleIcon::GaugeCharge; ++icon) {
            if (icon == BattleIcon::GaugeFrame) {
                cells.Cell(0, 0, 8, 48, 8);
            } else if (icon == BattleIcon::GaugeArea) {
                // Lies 2 units inside the frame's cell and has the same 44 x 4 size as the fills,
                // so the frame's grey shows wherever a gauge is not filled.
                cells.Cell(0, 2, 10, 44, 4);
            } else if (icon >= BattleIcon::GaugeNormal) {
                // Two icons after GaugeNormal gives row 20 + 4 x 2 = 28, the cyan block.
                cells.Cell(0, 0, 20 + 4 * (icon - BattleIcon::GaugeNormal), 44, 4);
            } else if (icon == 5 || icon == 6) {
                cells.Cell(0, 8 * (icon - 5), 44, 8, 8);
            } else if (icon >= 57 && icon <= 63) {
                // All these status icons share the purple cell, so a test tells them apart by
                // position and not by colour.
                cells.Cell(0, 16, 44, 8, 8);
            } else {
                cells.Cell(0, 0, 0, 4, 4);
            }
        }
        cells.Animation().Frame(1);
        SetSystemAnimation(0, cells);

        std::vector<uint32_t> digits(160 * 16, 0);
        // Each digit fills 15 x 15 of its 16 x 16 cell; the last column and row stay transparent.
        // A digit drawn at 150 therefore colours 150 to 164.
        for (int d = 0; d < 10; ++d)
            for (int y = 0; y < 15; ++y)
                for (int x = 0; x < 15; ++x) digits[static_cast<size_t>(y) * 160 + 16 * d + x] = Digit(d);
        MakeSlotTexture(1, 160, 16, digits);
    }

    // Set 0: 0 the background (a sky over a floor), 1 a figure standing on its base object.
    void MakeEffects() {
        // Key adds to the latest Track and Track to the latest Layer, so the order of the chained
        // calls is the structure of the effect. In the ground the floor comes after the sky to be
        // drawn over it.
        content::EffectWriter ground(60), figure(60);
        ground.Layer(kEfcRect)
            .Track(kTrackContent)
            .Key(0, content::RectContent{.w = 640, .h = 384})
            .Track(kTrackAnchor)
            .Key(0, content::Anchor{})
            .Track(kTrackColor)
            .Key(0, content::Colour{0.15f, 0.2f, 0.45f, 1.0f})
            .Layer(kEfcRect)
            .Track(kTrackContent)
            .Key(0, content::RectContent{.w = 640, .h = 150})
            .Track(kTrackAnchor)
            .Key(0, content::Anchor{})
            .Track(kTrackPosition)
            .Key(0, content::Position{0, 117, 0})
            .Track(kTrackColor)
            .Key(0, content::Colour{0.3f, 0.45f, 0.25f, 1.0f});
        // The rectangle has the 28 x 44 size that MakeBattle gives the members.
        figure.Layer(kEfcRect)
            .Track(kTrackContent)
            .Key(0, content::RectContent{.w = 28, .h = 44})
            .Track(kTrackAnchor)
            .Key(0, content::Anchor{1, 1, 1, 1})
            .Track(kTrackColor)
            .Key(0, content::Colour{0.9f, 0.75f, 0.55f, 1.0f});
        // One set with two effects, in the order ground, figure: these are the numbers 0 and 1
        // passed to EffectPlay. The bytes are kept in a member because the game's entry is made
        // from their address.
        effects_ = content::BuildSpecialAnimations({{ground.Build(), figure.Build()}});
        game.sharedFiles.battleSpecialEffect = bytearray{effects_.data(), static_cast<int32_t>(effects_.size()), 0};
    }

    void Place(BTLACT& actor, float x, float y, float w, float h) {
        actor.objCtrl = game.objPool.Alloc();
        // A failed ASSERT leaves only this function; the callers carry on, and the test body is
        // skipped once SetUp ends.
        ASSERT_NE(actor.objCtrl, nullptr);
        actor.objCtrl->position = actor.objCtrl->referencePoint = fVector3{x, y, 0.0f};
        actor.objCtrl->width = w;
        actor.objCtrl->height = h;
        actor.objCtrl->anime.visible = true;
        actor.inUse = 1;
        // Played only after the object has its position and size, since the effect is given the
        // actor.
        QelEfcCtrl* marker = battle.EffectPlay(0, 1, &actor, nullptr, 3);
        ASSERT_NE(marker, nullptr);
        marker->keep = true;
    }

    void MakeBattle() {
        texts_ = {"", "", "", "", "", ":"};
        // resize keeps the first six entries and fills the rest with empty strings, so the label's
        // index below must be under 600.
        texts_.resize(600, "");
        texts_[BattleSystemMessage::MpLabel] = "MP";
        std::vector<std::vector<uint8_t>> records;
        for (const std::string& text : texts_) {
            // A record is a two-byte length, high byte first, and then the text: "MP" becomes 0,
            // 2, M, P.
            std::vector<uint8_t> record{static_cast<uint8_t>(text.size() >> 8), static_cast<uint8_t>(text.size())};
            record.insert(record.end(), text.begin(), text.end());
            records.push_back(std::move(record));
        }
        {
            // Draw releases the scratch list after each pass; building the messages on the
            // long-lived list keeps them through that. The views point into records, which is
            // complete before the first one is taken.
            const ScopedMemoryList longLived(kMemoryLongLived);
            game.messages.system.new_array(static_cast<int>(texts_.size()));
            for (size_t i = 0; i < records.size(); ++i)
                game.messages.system.set(static_cast<int>(i), ByteView(records[i]));
            game.messages.system.create();
        }
        monsters_[3].name = "Bramble Imp";
        monsters_[7].name = "Dune Wyrm";
        game.master.monsters = monsters_;
        game.master.monsterCount = 8;

        // Gives every actor its index in the array, including the ones this battle leaves unused.
        for (BTLACT& actor : battle.act) actor.slot = static_cast<int>(&actor - battle.act);
        battle.flow.sceneState = battle.flow.nextSceneState = btl::SceneState::Main;
        battle.flow.phase = Phase::Main;
        battle.commandMenu.menuAllowed = 1;
        battle.background.bgEffect = battle.EffectPlay(0, 0, static_cast<BTLACT*>(nullptr), nullptr, 0);
        ASSERT_NE(battle.background.bgEffect, nullptr);
        // An inactive effect is passed over by the loop at the end of this method, which is why
        // the background is run there by itself.
        battle.background.bgEffect->isActive = false;
        battle.background.bgEffect->keep = true;

        const char* names[4] = {"Ardo", "Belis", "Cyra", "Dovan"};
        for (int i = 0; i < kPartySlots; ++i) {
            BTLACT& member = battle.act[i];
            member.side = ActorSide::Party;
            member.member = &game.state.members[i];
            std::snprintf(member.member->name, sizeof member.member->name, "%s", names[i]);
            // HP come to 300, 230 and 160; the fourth member's 90 is replaced by 20 below, to go
            // with its critical status.
            member.hp = 300 - 70 * i;
            member.maxHp = 320;
            member.mp = 40 + i;
            member.atbMax = 480.0f;
            // The members stand at (480, 100), (492, 146), (504, 192) and (516, 238), a slanting
            // line; the digit positions in the tests follow from these.
            Place(member, 480.0f + 12.0f * i, 100.0f + 46.0f * i, 28.0f, 44.0f);
        }
        battle.act[0].atbValue = 240.0f;
        battle.act[1].atbValue = 120.0f;
        battle.act[1].status = Status::DeathSentence;
        // 420 / 60 = 7.
        battle.act[1].conditionTimer[static_cast<int>(Condition::DeathSentence)] = 420.0f;  // shows 7
        battle.act[2].atbValue = 480.0f;
        battle.act[2].status = Status::Haste;
        battle.act[2].resultBits = Result::AwaitingMenu;
        battle.act[3].atbValue = 60.0f;
        battle.act[3].hp = 20;
        battle.act[3].status = Status::Critical;
        // Charging shows the gauge full although its value is only 60 of 480, with the charge bar
        // at half, 60 of 120.
        battle.act[3].resultBits = Result::Charging;
        battle.act[3].chargeValue = 60.0f;
        battle.act[3].chargeMax = 120.0f;

        for (int slot : {4, 5, 6}) {
            BTLACT& enemy = battle.act[slot];
            enemy.side = ActorSide::Enemy;
            // Slots 4 and 5 share monster 3 and slot 6 is monster 7, the two records that were
            // given names.
            enemy.enemyId = slot == 6 ? 7 : 3;
            enemy.hp = enemy.maxHp = 100;
        }
        Place(battle.act[4], 150.0f, 150.0f, 64.0f, 64.0f);
        Place(battle.act[5], 130.0f, 230.0f, 64.0f, 64.0f);
        Place(battle.act[6], 250.0f, 190.0f, 64.0f, 64.0f);
        battle.act[4].prediction.predictionPending = 1;
        battle.act[4].prediction.shownNumber = 123;  // shows 23

        // Effects work out their layers when they run: run each once.
        battle.background.bgEffect->Exec();
        for (QelEfcCtrl* e = game.efcPool.head; e != nullptr; e = e->next) {
            if (e->isActive) e->Exec();
        }

        game.field.screen.timer.flags = timer_flag::kExists | timer_flag::kRunning | timer_flag::kShown;
        game.field.screen.timer.count = 2 * 1800 + 5 * 30;
    }

    // Glyphs made in one pass are drawn from the next: draw once, make them ready, draw again.
    void Draw() {
        for (int pass = 0; pass < 2; ++pass) {
            Clear(0x000000FF);
            // As the frame leaves it for the scenes.
            g.SetClearDepth(1.0f);
            // The depth buffer must be empty for each pass, or the second would be tested against
            // the depths of the first. With GL_LEQUAL, things at equal depth cover each other in
            // drawing order.
            g.ClearDepthBuffer();
            g.SetDepthTest(true);
            g.SetDepthFunc(GL_LEQUAL);
            g.SetDepthMask(true);
            AsHost([&] {
                // The units match the 640 x 384 surface one to one, so layout coordinates can be
                // used directly as pixel positions.
                g.Set2DModeMatrix(640.0f, 384.0f);
                battle.BattleSceneDraw(&g);
                g.Flush();
            });
            // Comes after the scene is flushed, so the glyphs asked for in the first pass are
            // ready in the second.
            font.Sync(true);
            releaseMemoryList(kMemoryScratch);
        }
        glDisable(GL_DEPTH_TEST);
    }

    BattleClass& battle;

private:
    content::Bytes effects_;
    std::vector<std::string> texts_;
    MONSTER_DATA monsters_[8]{};
};

// The gauges: 240 of 480 fills half of the 44 units in the normal colour; a full gauge waiting for its menu is
// yellow; a charging member shows the charge bar. The enemy's 123 shows its last two digits over its head, the
// sentence of 7 one digit over the member's.
TEST_F(DrawScreenTest, TheMainScreenShowsGaugesAndCountdownsWhereTheLayoutPutsThem) {
    Draw();
    gl.SaveScreenshot("battle-main");
    // Gauges start at x 540, one row of the list every 26 units. Half of 44 is 22, so the fill
    // ends at 562: 561 is still green and 563 already shows the frame.
    ExpectRgb(541, 286, kGreen >> 8);
    ExpectRgb(561, 286, kGreen >> 8);
    ExpectRgb(563, 286, kFrame >> 8);
    ExpectRgb(541, 286 + 52, kYellow >> 8);
    ExpectRgb(583, 286 + 52, kYellow >> 8);
    ExpectRgb(546, 286 + 78, kOrange >> 8);  // charge 60 of 120: 22 units over the gauge
    ExpectRgb(565, 286 + 78, kGreen >> 8);   // over the full gauge
    ExpectRgb(540, 285 + 26, kGreen >> 8);   // 120 of 480: 11 units
    ExpectRgb(552, 285 + 26, kFrame >> 8);

    // Enemy 4 at (150, 150), 64 x 64: digits at x 134 and 150, y 102.
    ExpectRgb(140, 108, Digit(2) >> 8);
    // The units cell starts at 150, so 156 lies inside it; the hundreds digit of 123 is dropped.
    ExpectRgb(156, 108, Digit(3) >> 8);
    // Member 1 at (492, 146), 28 x 44: left 478, top 124; one digit at 494, y 116, none at 478.
    ExpectRgb(500, 122, Digit(7) >> 8);
    // A number below 10 has no leading zero, although the digit keeps its place in the units
    // column.
    EXPECT_NE(Rgb(482, 122), Digit(0) >> 8);
}

TEST_F(DrawScreenTest, ABackAttackMirrorsTheSceneAndTheDigitsStillReadLeftToRight) {
    battle.flow.battleFlags = BattleFlag::BackAttack;
    Draw();
    gl.SaveScreenshot("battle-back-attack");
    // x becomes 520 - x: the tens cell [150, 165) lands on (355, 370], the units cell [134, 149) on (371, 386].
    ExpectRgb(362, 108, Digit(2) >> 8);
    // 520 - 378 = 142 lies in the units cell, and 520 - 362 = 158 in the tens cell. The digits
    // swap places before mirroring, so the 2 still ends up left of the 3.
    ExpectRgb(378, 108, Digit(3) >> 8);
    ExpectRgb(541, 286, kGreen >> 8);  // the windows are not mirrored
}

TEST_F(DrawScreenTest, WhileATargetIsChosenThePartyShowsStatusIconsInsteadOfGauges) {
    battle.targetWindow.targetSelecting = 1;
    battle.act[0].status = Status::Blind | Status::Poison;
    Draw();
    // The icons have fixed places 16 apart, 516, 532 and 548, so a missing status leaves a gap and
    // the later ones do not move up. Each sample is taken 4 units into its place.
    ExpectRgb(520, 284, kPurple >> 8);       // blind at 516
    EXPECT_NE(Rgb(536, 284), kPurple >> 8);  // thrall's place is empty
    ExpectRgb(552, 284, kPurple >> 8);       // poison at 548
    EXPECT_NE(Rgb(561, 286), kGreen >> 8);   // no gauge
}

TEST_F(DrawScreenTest, ThePauseIconTakesTurnsAndTheFadeInStartsWhite) {
    battle.flow.sceneState = btl::SceneState::Pause;
    game.logicTickCounter = 0;
    Draw();
    gl.SaveScreenshot("battle-pause");
    // At alpha 184 the window behind adds up to 255 - 184 = 71 to a channel's difference; 72
    // leaves one more for rounding.
    ExpectRgb(393, 209, kRed >> 8, 72);  // at alpha 184 over the window
    // Update 8 is the first to show the other icon, 6, which is the blue cell.
    game.logicTickCounter = 8;
    Draw();
    ExpectRgb(393, 209, kBlue >> 8, 72);

    battle.flow.sceneState = btl::SceneState::FadeIn;
    battle.flow.sceneFrame = 0;
    Draw();
    // Frame 0 has a cover alpha of 255, so the pixel must be exactly white with nothing showing
    // through.
    ExpectRgb(5, 5, 0xFFFFFF);
    battle.flow.battleFlags = BattleFlag::EndingNext;
    battle.flow.sceneState = btl::SceneState::Start;
    Draw();
    // The middle of the screen, where the background would otherwise show, must be black in the
    // start state when the ending comes next.
    ExpectRgb(320, 192, 0x000000);
}

}  // namespace
