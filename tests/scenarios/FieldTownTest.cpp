#include <gtest/gtest.h>

#include <cstdint>

#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "tests/scenarios/MenuRun.h"

namespace {

// The colour at a logical point as 0xRRGGBB.
uint32_t Rgb(MenuRun& m, int x, int y) {
    return m.run().PixelAt(x, y) & 0xFFFFFFu;
}

int Red(uint32_t rgb) {
    return static_cast<int>(rgb >> 16 & 0xFF);
}
int Green(uint32_t rgb) {
    return static_cast<int>(rgb >> 8 & 0xFF);
}
int Blue(uint32_t rgb) {
    return static_cast<int>(rgb & 0xFF);
}

bool InField(MenuRun& m, int mapId) {
    return m.mode() == static_cast<int>(MainMode::Field) && m.game().field.mapValues.loaded &&
           !m.game().IsWipeActive() && m.game().field.currentMapId == mapId;
}

// Holds the key until the player stands on another map; false after `updates`.
bool WalkUntilMapChanges(MenuRun& m, int key, int updates) {
    const int from = m.game().field.currentMapId;
    m.run().Hold(key);
    const bool changed = m.Until([&] { return m.game().field.currentMapId != from; }, updates);
    m.run().Release(key);
    return changed;
}

// New Game from the title by taps: the field loads the town, map 0, its arrival event starts the town's music, and
// the screen shows the town's chips: grass, the path, roofs and the pond.
TEST(FieldTown, NewGameLeadsIntoTheTownWithItsMusic) {
    MenuRun m;
    ASSERT_TRUE(m.AtTitle());
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
    ASSERT_TRUE(m.Until(
        [&m] {
            return m.mode() == static_cast<int>(MainMode::Field) && m.game().field.mapValues.loaded &&
                   !m.game().IsWipeActive();
        },
        600))
        << "mode " << m.mode();
    EXPECT_EQ(m.game().field.currentMapId, 0);
    EXPECT_EQ(m.game().field.mapState.info.layerCount, 2);
    ASSERT_TRUE(m.Until([&m] { return m.game().sound.nowBGM == 2; }, 120)) << "music " << m.game().sound.nowBGM;
    m.Updates(30);
    // The town's name stands over the roofs on arrival; the colours counted below are the map's own.
    m.game().field.mapNameWindow.shown = 0;
    m.Updates(2);
    m.Screenshot("field-town");
    // The common events load from their own entry: the one asked whether saving is allowed answers yes.
    EXPECT_TRUE(m.game().field.IsSaveEnabled());

    // Count the screen's colours by kind: the town is mostly grass, crossed by a sandy path, with red and blue
    // roofs and water.
    int grass = 0, path = 0, red = 0, blue = 0, black = 0;
    for (int y = 4; y < 384; y += 8) {
        for (int x = 4; x < 640; x += 8) {
            const uint32_t c = Rgb(m, x, y);
            const int r = Red(c), g = Green(c), b = Blue(c);
            if (r + g + b < 30) ++black;
            if (g > r + 30 && g > b + 30) ++grass;
            if (r > 200 && g > 170 && b < 140) ++path;
            if (r > 180 && g < 110 && b < 100) ++red;
            if (b > 180 && r < 140) ++blue;
        }
    }
    const int samples = 80 * 48;
    EXPECT_GT(grass, samples / 5);
    EXPECT_GT(path, samples / 40);
    EXPECT_GT(red, samples / 100);
    EXPECT_GT(blue, samples / 100);
    EXPECT_LT(black, samples / 10);
}

// By the keys alone: the town's road runs east from the plaza to its gate, and walking onto the gate leads out
// onto the world beside the town's mark; walking back onto the mark leads into the town at its eastern road.
TEST(FieldTown, TheEasternGateLeadsOutIntoTheWorldAndTheMarkBackIn) {
    MenuRun m;
    ASSERT_TRUE(m.AtTitle());
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
    ASSERT_TRUE(m.Until([&m] { return InField(m, 0); }, 600)) << "mode " << m.mode();
    m.Updates(30);
    // From the start on the road, east to the gate.
    ASSERT_TRUE(WalkUntilMapChanges(m, MenuRun::kRight, 900))
        << "cell " << m.game().field.GetChara(0)->cellX << "," << m.game().field.GetChara(0)->cellY;
    ASSERT_TRUE(m.Until([&m] { return InField(m, 2); }, 600)) << "map " << m.game().field.currentMapId;
    const FieldCharaData* player = m.game().field.GetChara(0);
    EXPECT_EQ(player->cellX, 22);
    EXPECT_EQ(player->cellY, 16);
    m.Updates(30);
    m.Screenshot("field-out-of-the-gate");

    // One step west is the town's mark.
    ASSERT_TRUE(WalkUntilMapChanges(m, MenuRun::kLeft, 300)) << "cell " << player->cellX << "," << player->cellY;
    ASSERT_TRUE(m.Until([&m] { return InField(m, 0); }, 600)) << "map " << m.game().field.currentMapId;
    player = m.game().field.GetChara(0);
    EXPECT_EQ(player->cellX, 24);
    EXPECT_EQ(player->cellY, 6);
}

}  // namespace
