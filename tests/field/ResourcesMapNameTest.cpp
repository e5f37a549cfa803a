#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "game/scenes/MainMode.h"
#include "tests/scenarios/MenuRun.h"

namespace {

// Near-white pixels of the band where the map name's text stands.
int WhitePixelsOfTheNameBand(MenuRun& m) {
    int n = 0;
    for (int y = 14; y < 38; ++y) {
        for (int x = 200; x < 440; ++x) {
            const uint32_t c = m.run().PixelAt(x, y);
            if ((c >> 16 & 0xFF) > 220 && (c >> 8 & 0xFF) > 220 && (c & 0xFF) > 220) ++n;
        }
    }
    return n;
}

// In the town of the sample game: the map name's window and its text stand at the top of the screen, and the
// confirm key sends them away.
TEST(ResourcesMapName, TheNameShowsInItsWindowAndGoesOnAKey) {
    MenuRun m;
    ASSERT_TRUE(m.AtTitle());
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
    ASSERT_TRUE(m.Until(
        [&m] {
            return m.mode() == static_cast<int>(MainMode::Field) && m.game().field.mapValues.loaded &&
                   !m.game().IsWipeActive();
        },
        600));
    MapNameWindow& window = m.game().field.mapNameWindow;
    window.shown = 0;
    m.Updates(4);
    const int without = WhitePixelsOfTheNameBand(m);
    window.shown = 1;
    window.nameId = 1;
    std::strcpy(window.name, "Saltmarsh Quay");
    m.Updates(4);
    m.Screenshot("field-map-name");
    EXPECT_GT(WhitePixelsOfTheNameBand(m), without + 40);
    const uint32_t frame = m.run().PixelAt(30, 25);
    window.shown = 0;
    m.Updates(2);
    EXPECT_NE(m.run().PixelAt(30, 25), frame);
    window.shown = 1;
    m.Key(MenuRun::kConfirm);
    EXPECT_EQ(window.shown, 0);
}

}  // namespace
