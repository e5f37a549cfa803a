// The sample game's field as the field reads it after New Game: the town's people, its far sea and foam, and the
// chips of its walls, conveyors and footbridge.

#include <gtest/gtest.h>

#include "field/event/FieldEvent.h"
#include "game/scenes/MainMode.h"
#include "tests/scenarios/MenuRun.h"

namespace {

bool InTown(MenuRun& m) {
    return m.mode() == static_cast<int>(MainMode::Field) && m.game().field.mapValues.loaded && !m.game().IsWipeActive();
}

void NewGame(MenuRun& m) {
    ASSERT_TRUE(m.AtTitle());
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.game().sound.nowBGM != 0; ++i) m.TapAt(320, 288);
    ASSERT_TRUE(m.Until([&m] { return InTown(m); }, 600)) << "mode " << m.mode();
}

TEST(FieldWorld, TheTownHasItsPeopleItsSeaAndItsSpecialChips) {
    MenuRun m;
    NewGame(m);
    FieldClass2& field = m.game().field;
    ASSERT_EQ(field.currentMapId, 0);
    m.Updates(30);
    m.Screenshot("field-town-people");

    // Four townsfolk, each a character event that talks when selected, in an image of its own; no event of the map
    // takes the ID of a common event (the base 0 plus 9, 10, 15, 19, 21).
    const int images[] = {20, 21, 22, 23};
    for (int n = 0; n < 4; ++n) {
        const FieldEventHeader header = field.GetEventData(field.EventIDToIndex(30 + n));
        ASSERT_FALSE(header.IsNull()) << n;
        EXPECT_TRUE(header.IsCharacter()) << n;
        EXPECT_EQ(header.Byte(event_header::kBootCondition), 1) << n;
        EXPECT_EQ(header.Word(event_header::kImage), images[n]) << n;
        EXPECT_EQ(header.Byte(event_header::kAnimeData), 1) << n;
    }
    for (int index = 0; index < field.GetTotalEventCount(); ++index) {
        const int id = field.GetEventData(index).Id();
        for (int other = index + 1; other < field.GetTotalEventCount(); ++other) {
            EXPECT_NE(field.GetEventData(other).Id(), id) << "event " << id << " twice";
        }
    }

    // Beyond the cliff the map is open over the far sea and the drifting foam.
    EXPECT_EQ(field.mapState.extras.farPresent, 1);
    EXPECT_EQ(field.mapState.extras.bgLayerPresent, 1);
    EXPECT_EQ(field.mapState.extras.bgLayerSpeedX, 1);
    EXPECT_EQ(field.GetChipIDOfPosition(0, 5, 14), 0);
    EXPECT_NE(field.GetFloorAttributeOfPosition(0, 5, 13) & 0x1, 0);  // the cliff's edge is a wall

    // Floors: four conveyors on the eastern road, stairs onto the footbridge and its ends back down, tall grass.
    const struct {
        int layer, x, y, bits;
    } floors[] = {{0, 14, 6, 0x10000}, {0, 15, 6, 0x20000}, {0, 17, 6, 0x40000},
                  {0, 18, 6, 0x80000}, {0, 12, 11, 0x2000}, {0, 19, 11, 0x2000},
                  {1, 11, 11, 0x1000}, {1, 20, 11, 0x1000}, {0, 2, 11, 0x80}};
    for (const auto& f : floors) {
        EXPECT_EQ(field.GetFloorAttributeOfPosition(f.layer, f.x, f.y), f.bits) << f.x << "," << f.y;
    }
    EXPECT_EQ(field.GetLayerOfPosition(0, 12, 11), 1);
    EXPECT_EQ(field.GetLayerOfPosition(1, 20, 11), 0);

    // The garden's slanted wall: its lower-right quarter closed, the two beside it cut along the diagonal; the
    // pond's water closed on foot and open to the boats' normal sets.
    const FieldChipAttributeInfo* slant = field.GetChipAttributeInfoOfPosition(0, 23, 1);
    ASSERT_NE(slant, nullptr);
    EXPECT_EQ(slant->walkValues[0], 0xF);
    EXPECT_EQ(slant->walkValues[3], 0);
    EXPECT_EQ(slant->walkShapes[1], 2);
    EXPECT_EQ(slant->walkShapes[2], 2);
    const FieldChipAttributeInfo* water = field.GetChipAttributeInfoOfPosition(0, 15, 11);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->walkValues[0], 0);
    EXPECT_EQ(water->normalValues[4][0], 0xF);
    EXPECT_EQ(water->fineValues[4][0], 0);
    EXPECT_EQ(field.GetChipAttributeInfoOfPosition(1, 15, 11)->walkValues[0], 0xF);  // the planks above it
}

// The road out of the town's eastern gate, as its script takes it: the world wraps both ways, turns to the tilted
// view and shows its mini map on arrival, plays its tune, and has wild encounters, the town's gate and three
// vehicles of kinds 4-6.
TEST(FieldWorld, TheWorldWrapsTiltsAndShowsItsMiniMap) {
    MenuRun m;
    NewGame(m);
    FieldClass2& field = m.game().field;
    // The elder's map in the bag, as she gives it, lets the mini map show.
    m.game().AddItem(259, 1);
    field.SetMapChangeSelect(2, 0, 22, 16, 3, 0, 0);
    ASSERT_TRUE(m.Until([&] { return field.currentMapId == 2 && InTown(m) && field.IsViewMode3D(); }, 600))
        << "map " << field.currentMapId;
    const FieldMapInfo& info = field.mapState.info;
    EXPECT_EQ(info.width, 48);
    EXPECT_EQ(info.height, 32);
    ASSERT_GE(info.layerCount, 1);
    EXPECT_EQ(info.layers[0].wrapsX, 1);
    EXPECT_EQ(info.layers[0].wrapsY, 1);
    EXPECT_NE(field.mapValues.mapFlags & 512, 0);
    EXPECT_TRUE(field.IsMiniMapVisible());
    EXPECT_TRUE(field.IsWorldMapEnable());
    EXPECT_EQ(field.encounter.areaCount, 2);
    ASSERT_TRUE(m.Until([&m] { return m.game().sound.nowBGM == 2; }, 120)) << "music " << m.game().sound.nowBGM;

    // The gate back to the town, and a vehicle of each kind, each with its mark.
    const struct { int id, vehicleKind, mark; } events[] = {{1, 0, 2}, {40, 4, 3}, {41, 5, 4}, {42, 6, 5}};
    for (const auto& e : events) {
        const FieldEventHeader header = field.GetEventData(field.EventIDToIndex(e.id));
        ASSERT_FALSE(header.IsNull()) << e.id;
        EXPECT_EQ(header.SignedByte(event_header::kVehicleKind), e.vehicleKind) << e.id;
        EXPECT_EQ(header.Byte(event_header::kMiniMapMark), e.mark) << e.id;
    }
    // The sea round the continent is closed on foot and open to the ship of kind 5.
    const FieldChipAttributeInfo* sea = field.GetChipAttributeInfoOfPosition(0, 0, 0);
    ASSERT_NE(sea, nullptr);
    EXPECT_EQ(sea->walkValues[0], 0);
    EXPECT_EQ(sea->normalValues[5][0], 0xF);
    m.Updates(30);
    m.Screenshot("field-world");
}

}  // namespace
