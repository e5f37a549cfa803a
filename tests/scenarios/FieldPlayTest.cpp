// The field played through the exports: the player's swept walk by the key pad and by the slide pad in town and in
// the world's airship, the fairground's characters in every slot, and the field's screen shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "field/character/Player.h"
#include "field/display/ScreenEffects.h"
#include "game/scenes/MainMode.h"
#include "tests/scenarios/MenuRun.h"
#include "tests/support/AllocationCount.h"
#include "ui/JobsMenuButton.h"

namespace {

bool Settled(MenuRun& m) {
    return m.mode() == static_cast<int>(MainMode::Field) && m.game().field.mapValues.loaded && !m.game().IsWipeActive();
}

void NewGame(MenuRun& m) {
    ASSERT_TRUE(m.AtTitle());
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
    ASSERT_TRUE(m.Until([&m] { return Settled(m); }, 600)) << "mode " << m.mode();
}

// Each walk starts on its own cell, reached by the map change that a gate's script makes: walking there from the
// town's start would cross the other cases.
void Enter(MenuRun& m, int map, int x, int y, int direction) {
    m.game().field.SetMapChangeSelect(map, 0, x, y, direction, 0, 0);
    m.Updates(2);
    ASSERT_TRUE(m.Until([&m] { return Settled(m); }, 600)) << "map " << map;
    m.Updates(20);
}

// Pixels of the screen's rectangle that are near white.
int WhitePixels(MenuRun& m, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint32_t c = m.run().PixelAt(x, y);
            if ((c >> 16 & 0xFF) > 200 && (c >> 8 & 0xFF) > 200 && (c & 0xFF) > 200) ++n;
        }
    }
    return n;
}

const FieldCharaData& Me(MenuRun& m) {
    return *m.game().field.GetChara(kPlayerSlot);
}

// Key bits and the slide pad's drag for each way.
struct Way {
    int keys;
    float dx, dy;
};
constexpr Way kLeftWay{MenuRun::kLeft, -40, 0}, kRightWay{MenuRun::kRight, 40, 0}, kUpWay{MenuRun::kUp, 0, -40},
    kDownWay{MenuRun::kDown, 0, 40};

// Pushes one way for `updates` updates by the keys or by the slide pad, calling `seen` after every update.
void Push(MenuRun& m, bool pad, const Way& way, int updates, const std::function<void()>& seen) {
    constexpr float kPadX = 320, kPadY = 300;
    if (pad) {
        m.run().Touch(0, 0, kPadX, kPadY);
        m.Updates(1);
        m.run().Touch(1, 0, kPadX + way.dx, kPadY + way.dy);
    } else {
        m.run().Hold(way.keys);
    }
    for (int i = 0; i < updates; ++i) {
        m.Updates(1);
        seen();
    }
    if (pad) {
        m.run().Touch(2, 0, kPadX + way.dx, kPadY + way.dy);
    } else {
        m.run().Release(way.keys);
    }
    m.Updates(12);
}

TEST(FieldPlay, ThePlayerSlidesStopsRidesAndClimbsInTown) {
    MenuRun m;
    NewGame(m);
    // Hand-worked stops: a wall keeps the centre the line radius (14) off, another character twice the character
    // radius (10) off; the sweep comes 0.9 of the way each frame, so a tolerance of half a pixel.
    const float slantFace = 800.0f - 14.0f * std::sqrt(2.0f);  // x + y on the face of the slant at (23, 1)
    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "slide pad" : "keys");

        // Right along row 1 into the slant: up its face at 45 degrees, round its top corner at (768, 32), along
        // the tops of the slant and the post to the map's eastern edge.
        Enter(m, 0, 22, 1, 3);
        int onFace = 0;
        Push(m, pad, kRightWay, 50, [&] {
            const FieldCharaData& p = Me(m);
            if (p.posX > 740.0f && p.posX < 760.0f) {
                ++onFace;
                EXPECT_NEAR(p.posX + p.posY, slantFace, 0.5f) << p.posX << "," << p.posY;
            }
        });
        EXPECT_GT(onFace, 0);
        EXPECT_NEAR(Me(m).posX, 26 * 32 - 14.0f, 0.5f);
        EXPECT_NEAR(Me(m).posY, 32 - 14.0f, 0.5f);  // clear of the corners' tops by the line radius

        // Down from (24, 0) onto the face of the slant at (24, 1): carried down and left along it into the notch
        // that the face makes with the upright back of the slant at (23, 1), it rests touching the face and that
        // back's top corner (768, 32), both by the line radius.
        Enter(m, 0, 24, 0, 1);
        Push(m, pad, kDownWay, 20, [] {});
        EXPECT_NEAR(Me(m).posX + Me(m).posY, 832.0f - 14.0f * std::sqrt(2.0f), 0.5f);
        EXPECT_NEAR(Me(m).posX, 781.9f, 0.5f);
        EXPECT_NEAR(Me(m).posY, 30.3f, 0.5f);

        // Up against the post in the lower right quarter of (25, 1): its bottom at y 64.
        Enter(m, 0, 25, 3, 0);
        Push(m, pad, kUpWay, 30, [] {});
        EXPECT_NEAR(Me(m).posX, 816.0f, 0.01f);
        EXPECT_NEAR(Me(m).posY, 64 + 14.0f, 0.5f);

        // Left along the road into the elder standing at (7, 7): a stop, not a slide round him.
        Enter(m, 0, 10, 7, 2);
        Push(m, pad, kLeftWay, 30, [] {});
        EXPECT_NEAR(Me(m).posX, 7 * 32 + 16 + 20.0f, 0.5f);
        EXPECT_NEAR(Me(m).posY, 240.0f, 0.01f);

        // A step up onto the eastward conveyor at (18, 6): it carries the player to the centre of (19, 6).
        Enter(m, 0, 18, 7, 0);
        Push(m, pad, kUpWay, 4, [] {});
        m.Updates(20);
        EXPECT_FLOAT_EQ(Me(m).posX, 19 * 32 + 16.0f);
        EXPECT_FLOAT_EQ(Me(m).posY, 6 * 32 + 16.0f);

        // East over the footbridge: the stairs at (12, 11) lift the player onto the upper layer over the pond, the
        // planks' end at (20, 11) sets it down.
        Enter(m, 0, 10, 11, 3);
        std::vector<int> layers(26, -1);
        Push(m, pad, kRightWay, 60, [&] {
            const FieldCharaData& p = Me(m);
            EXPECT_FLOAT_EQ(p.posY, 11 * 32 + 16.0f);
            layers[p.cellX] = p.layer;
        });
        EXPECT_EQ(layers[11], 0);
        for (int x = 12; x <= 19; ++x) EXPECT_EQ(layers[x], 1) << "cell " << x;
        EXPECT_EQ(layers[20], 0);
        EXPECT_EQ(Me(m).cellX, 20);
    }

    // The menu button in the top right corner, over the roofs there, carries no hand cursor.
    ASSERT_TRUE(m.Until([&] { return m.game().field.controls.buttons[kButtonMenu]->isVisible; }, 60));
    m.Screenshot("field-town-buttons");
    EXPECT_EQ(WhitePixels(m, 572, 4, 636, 46), 0);
}

// In the world the player boards the airship by the confirm key, flies west over the wrap seam (x comes back from
// the map's eastern end) and lands on the eastern sands, on foot again. The elder's map, asked for in town first,
// shows the mini map with the marks of the gate and the vehicles.
TEST(FieldPlay, TheAirshipCrossesTheWrapSeamAndLands) {
    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "slide pad" : "keys");
        MenuRun m;
        NewGame(m);
        FieldClass2& field = m.game().field;
        Push(m, pad, kLeftWay, 30, [] {});  // up to the elder
        ASSERT_TRUE(m.PressUntil(
            MenuRun::kConfirm, [&] { return m.game().GetItemHaveCount(259) == 1 && !field.IsMessageActive(); }, 60));
        Enter(m, 2, 27, 20, 0);  // below the airship at (27, 19)
        ASSERT_TRUE(field.IsMiniMapVisible());
        if (!pad) m.Screenshot("field-world-arrival");  // the map's name over the world

        ASSERT_EQ(field.player.rideKind, kOnFoot);
        m.run().Press(MenuRun::kConfirm, 4);
        ASSERT_TRUE(m.Until([&] { return field.player.rideKind == 6; }, 120));
        m.Updates(10);
        const float y = Me(m).posY;
        float last = Me(m).posX, crossed = -1;
        Push(m, pad, kLeftWay, 240, [&] {
            const float x = Me(m).posX;
            EXPECT_FLOAT_EQ(Me(m).posY, y);
            EXPECT_GE(x, 0.0f);
            EXPECT_LT(x, 48 * 32.0f);
            if (x > last + 100.0f) crossed = x;  // the step that wrapped
            last = x;
        });
        EXPECT_GT(crossed, 46 * 32.0f) << "no crossing";
        EXPECT_GT(Me(m).cellX, 31);  // on the sands
        EXPECT_LT(Me(m).cellX, 46);
        m.run().Press(MenuRun::kConfirm, 4);
        ASSERT_TRUE(m.Until([&] { return field.player.rideKind == kOnFoot; }, 120));
        m.Updates(30);
        if (!pad) m.Screenshot("field-world-mini-map");
    }
}

const FieldCharaData* CharaOfEvent(FieldClass2& field, int id) {
    for (int slot = 0; slot < kFieldCharaSlots; ++slot) {
        if (field.GetChara(slot)->eventId == id) return field.GetChara(slot);
    }
    return nullptr;
}

// The fairground (map 3) fills all 72 character slots: the player, a crowd of 69 wandering in its pen, the tumbler
// and the showman. Over 60 of the field's steps with every slot in use nothing is allocated. Talked to, the tumbler
// runs his command list: an arced jump two cells north (its arc's top is the constant jump arc, 16), a rise and a fall
// of one level (a rise lowers the height by 32, as scripts were tuned on), two steps back; his script waits for the act
// to end before it sets its flag.
TEST(FieldPlay, TheFairgroundCrowdWandersAndTheTumblerJumpsAndFlies) {
    MenuRun m;
    NewGame(m);
    FieldClass2& field = m.game().field;
    Enter(m, 3, 10, 13, 0);  // facing the tumbler
    int used = 0;
    for (int slot = 0; slot < kFieldCharaSlots; ++slot) used += field.GetChara(slot)->eventId != -1 ? 1 : 0;
    EXPECT_EQ(used, kFieldCharaSlots);

    constexpr int kCrowd = 69;
    int startCells[kCrowd];
    for (int n = 0; n < kCrowd; ++n) {
        const FieldCharaData* c = CharaOfEvent(field, 1 + n);
        ASSERT_NE(c, nullptr) << n;
        startCells[n] = c->cellY * 100 + c->cellX;
    }
    m.Updates(60);
    // The desktop host's stand-in for the Java side allocates on every call the game makes to it, so the field's own
    // step is counted alone: run as the main scene runs it once an update, 60 times, with every slot moving.
    float positions[kCrowd];
    for (int n = 0; n < kCrowd; ++n) positions[n] = CharaOfEvent(field, 1 + n)->posX + CharaOfEvent(field, 1 + n)->posY;
    const uint64_t before = vyn::test::AllocationCount();
    for (int i = 0; i < 60; ++i) field.MoveMainProcess();
    EXPECT_EQ(vyn::test::AllocationCount() - before, 0u) << "allocations in 60 steps";
    int stepped = 0;
    for (int n = 0; n < kCrowd; ++n) {
        stepped += CharaOfEvent(field, 1 + n)->posX + CharaOfEvent(field, 1 + n)->posY != positions[n] ? 1 : 0;
    }
    EXPECT_GT(stepped, kCrowd / 2) << "the steps counted moved the crowd";
    int moved = 0;
    for (int n = 0; n < kCrowd; ++n) {
        const FieldCharaData* c = CharaOfEvent(field, 1 + n);
        EXPECT_LT(c->cellY, 7) << "out of the pen: " << n;
        moved += c->cellY * 100 + c->cellX != startCells[n] ? 1 : 0;
    }
    EXPECT_GT(moved, kCrowd / 2);

    const FieldCharaData* tumbler = CharaOfEvent(field, 100);
    ASSERT_NE(tumbler, nullptr);
    m.Key(MenuRun::kConfirm);
    float highest = 0, lowest = 0;
    int northmost = tumbler->cellY;
    ASSERT_TRUE(m.Until(
        [&] {
            if (tumbler->action == kActionJump) highest = std::max(highest, tumbler->height);
            lowest = std::min(lowest, tumbler->height);
            northmost = std::min<int>(northmost, tumbler->cellY);
            if (!field.IsFlagEnabled(4, 12)) return false;
            // The act is over when the script goes on: the jump north, the flight and the walk back are behind it.
            EXPECT_EQ(northmost, 10);
            EXPECT_FLOAT_EQ(lowest, -32.0f);
            EXPECT_EQ(tumbler->cellY, 12);
            return true;
        },
        400));
    EXPECT_FLOAT_EQ(highest, 16.0f);
    EXPECT_FLOAT_EQ(lowest, -32.0f);
    EXPECT_EQ(northmost, 10);
    EXPECT_NEAR(tumbler->posX, 10 * 32 + 16.0f, 0.01f);
    EXPECT_NEAR(tumbler->posY, 12 * 32 + 16.0f, 0.01f);
    EXPECT_FLOAT_EQ(tumbler->height, 0.0f);
}

// Every slot's position and facing over 2000 of the fairground's steps, folded into one FNV-1a hash, as the crowd's
// wandering gave them before its collision walls were kept for a step: a faster build of the walls must leave every
// walk where it was. A change to the fairground, its crowd or the wanderers' rules changes the hash; the failure
// prints the new one.
TEST(FieldPlay, TheFairgroundCrowdWalksTheSameWaysStepForStep) {
    constexpr uint64_t kTraceHash = 0xb16dffad7c052405u;
    MenuRun m;
    NewGame(m);
    FieldClass2& field = m.game().field;
    Enter(m, 3, 10, 13, 0);
    uint64_t hash = 14695981039346656037u;
    const auto fold = [&hash](const void* bytes, size_t size) {
        for (size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<const uint8_t*>(bytes)[i]) * 1099511628211u;
    };
    for (int step = 0; step < 2000; ++step) {
        field.MoveMainProcess();
        for (int slot = 0; slot < kFieldCharaSlots; ++slot) {
            const FieldCharaData* c = field.GetChara(slot);
            fold(&c->posX, sizeof c->posX);
            fold(&c->posY, sizeof c->posY);
            fold(&c->moveFacing, sizeof c->moveFacing);
            fold(&c->lookDir, sizeof c->lookDir);
        }
    }
    EXPECT_EQ(hash, kTraceHash) << "0x" << std::hex << hash;
}

// One key press of one update: the showman's key waits read held keys, so a longer press would end two of them.
void Next(MenuRun& m) {
    m.run().Press(MenuRun::kConfirm, 2);
    m.Updates(2);
}

// The showman's shows, each held until a key: screenshots of the player under the tree tops of the upper layer,
// the see-through circle opening them, the money window with the timer, a shake along x only
// (its y period is 0, so y stays still), a white flash and a fade to red (its colour checked on the pixels); then a
// fade-in of no frames ends at once and a glow rides on a walker of the crowd.
TEST(FieldPlay, TheShowmanPutsOnTheFieldsScreenShows) {
    MenuRun m;
    NewGame(m);
    FieldClass2& field = m.game().field;
    const ScreenEffects& screen = field.screen;
    Enter(m, 3, 5, 12, 0);  // south of the tree tops, the showman beyond them
    m.run().Hold(MenuRun::kUp);
    m.Updates(12);
    m.run().Release(MenuRun::kUp);
    m.Updates(4);
    EXPECT_EQ(Me(m).cellY, 11);  // under the trees, stopped by the showman
    m.Screenshot("field-fair-under-trees");

    Next(m);
    ASSERT_TRUE(m.Until([&] { return field.view.filter.mask.on != 0; }));
    m.Updates(2);
    m.Screenshot("field-fair-see-through");

    Next(m);
    ASSERT_TRUE(m.Until([&] { return screen.moneyShown != 0 && (screen.timer.flags & timer_flag::kShown) != 0; }))
        << int(screen.moneyShown) << " " << int(screen.timer.flags) << " mask " << int(field.view.filter.mask.on);
    EXPECT_EQ(field.view.filter.mask.on, 0);
    m.Updates(20);  // past the timer's opening
    m.Screenshot("field-fair-windows");
    // The running timer at the bottom left: minutes and seconds, and between them the separator, which blinks.
    EXPECT_TRUE(m.Until([&] { return WhitePixels(m, 37, 366, 46, 384) > 0; }, 20)) << "no separator";
    m.Screenshot("field-fair-timer");

    Next(m);
    ASSERT_TRUE(m.Until([&] { return screen.shake.offsetX != 0; }));
    EXPECT_EQ(screen.moneyShown, 0);
    EXPECT_EQ(screen.shake.offsetY, 0);
    m.Screenshot("field-fair-shake");
    ASSERT_TRUE(m.Until([&] { return screen.fade.flashCounter > 0; }, 200));
    // The flash blinks: some frame of it whitens the paving.
    EXPECT_TRUE(m.Until([&] { return (m.run().PixelAt(320, 330) & 0xFFFFFFu) == 0xFFFFFFu; }, 40));
    m.Screenshot("field-fair-flash");
    ASSERT_TRUE(m.Until([&] { return screen.fade.state == static_cast<int>(FadeState::Held); }, 200));
    m.Updates(2);
    m.Screenshot("field-fair-fade");
    EXPECT_EQ(m.run().PixelAt(100, 100) & 0xFFFFFFu, 0xC82828u);
    EXPECT_EQ(m.run().PixelAt(600, 40) & 0xFFFFFFu, 0xC82828u);

    Next(m);
    ASSERT_TRUE(m.Until([&] { return screen.fade.state == static_cast<int>(FadeState::None); }, 10));
    m.Updates(6);
    // The glow's first end follows its bearer: it moves on the screen as the bearer wanders.
    const FieldCharaData* bearer = CharaOfEvent(field, 65);
    ASSERT_NE(bearer, nullptr);
    const EffectInfo* glow = nullptr;
    for (const EffectInfo& info : field.effects.infos) {
        if (info.state != 0 && info.charaSlots[0] == bearer->slot) glow = &info;
    }
    ASSERT_NE(glow, nullptr);
    const auto end = [&] { return field.GetEffectActor(glow->actors[0])->objCtrl->position; };
    const fVector3 glowFrom = end();
    const float fromX = bearer->posX, fromY = bearer->posY;
    m.Screenshot("field-fair-glow-1");
    m.Updates(24);
    m.Screenshot("field-fair-glow-2");
    ASSERT_NE(glow->state, 0);
    EXPECT_TRUE(bearer->posX != fromX || bearer->posY != fromY) << "the bearer stood still";
    EXPECT_NEAR(end().x - glowFrom.x, bearer->posX - fromX, 1.0f);
    EXPECT_NEAR(end().y - glowFrom.y, bearer->posY - fromY, 1.0f);
    Next(m);
    ASSERT_TRUE(m.Until([&] { return (screen.timer.flags & timer_flag::kExists) == 0; }));
}

}  // namespace
