#include <cmath>
#include <vector>

#include "tests/field/CommandFixture.h"

namespace {

constexpr int kMainWait = 0x20100;

// A loaded map of 4 x 3 cells with two layers; layer 0 has chips and attributes, layer 1 chips only.
class CommandMapTest : public CommandFixture {
protected:
    static constexpr int kWidth = 4, kHeight = 3;

    CommandMapTest() : chips0_(kWidth * kHeight), chips1_(kWidth * kHeight), attributes0_(kWidth * kHeight) {
        FieldMapInfo& map = field.mapState.info;
        map.width = kWidth;
        map.height = kHeight;
        map.layerCount = 2;
        map.layers = layers_;
        layers_[0].chips = chips0_.data();
        layers_[0].attributes = attributes0_.data();
        layers_[1].chips = chips1_.data();
        field.view.scroll = scroll_;
    }

    std::vector<int16_t> chips0_, chips1_;
    std::vector<uint8_t> attributes0_;
    FieldLayer layers_[2] = {};
    LayerScroll scroll_[2] = {};
};

// FLASH: the colour is opaque and the count is doubled; a flash of no blinks raises no end, so nothing waits for it.
TEST_F(CommandMapTest, FlashWaitsOnlyForBlinks) {
    Run({43, 0xFF, 0x00, 0x00, 0});
    EXPECT_EQ(static_cast<uint32_t>(field.screen.fade.flashColour), 0xFF0000FFu);
    EXPECT_EQ(field.screen.fade.flashCounter, 0);
    EXPECT_EQ(registry.waitRequested, 0);
    Run({43, 0x00, 0x00, 0xFF, 3});
    EXPECT_EQ(field.screen.fade.flashCounter, 6);
    EXPECT_EQ(registry.waitType, kWaitFlash);
    EXPECT_EQ(registry.modeChange, kMainWait);
}

TEST_F(CommandMapTest, MapWriteIsClippedToTheMap) {
    // grid 0 (layer 0 chips): 3 x 2 from (2, 2) reaches past the right and bottom edges
    Run({47, 3, 2, 0, 0, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x01, 0x05});
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            EXPECT_EQ(chips0_[y * kWidth + x], (y == 2 && x >= 2) ? 0x105 : 0) << x << "," << y;
        }
    }
    // grid 3 (layer 0 attributes): 2 x 1 from (-1, 0) writes cell (0, 0) only, as a byte
    Run({47, 2, 1, 0, 0, 0x00, 0x03, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x21});
    EXPECT_EQ(attributes0_[0], 0x21);
    EXPECT_EQ(attributes0_[1], 0);
    // grid 4 (layer 1 attributes) is absent, grid 2 names layer 2 which the map lacks: nothing
    Run({47, 4, 3, 0, 0, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07});
    Run({47, 4, 3, 0, 0, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07});
    EXPECT_EQ(chips1_[0], 0);
}

// Coordinates taken from variables may be of any size: the commands keep them on the map without overflowing.
TEST_F(CommandMapTest, CoordinatesFromVariablesOfAnySize) {
    field.SetVariable(kVariableTemporary, 1, INT32_MAX);
    field.SetVariable(kVariableTemporary, 2, INT32_MIN);
    // MAP_WRITE of 4 x 3 from (temporary 1, temporary 2) on grid 0: nothing of it lies on the map
    Run({47, 4, 3, 0, 0x06, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x09});
    for (int16_t chip : chips0_) EXPECT_EQ(chip, 0);
    // SCRIPT_CHARA_MOVE to cell (temporary 1, temporary 2): the target is clamped and the move still starts
    FieldCharaData& c = Chara(1, 9);
    Run({30, 3, 0x06, 9, 1, 2, 0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ(c.moveEvent, kRunningEvent);
    EXPECT_EQ(registry.waitType, kWaitCharaMove);
    // CHARA_POSITION_CHANGE and its pixel form with the height levels from temporary 1
    Run({32, 0x10, 0x20, 9, 0, 0, 0, 0, 1, 0, 0});
    Run({183, 0x10, 0x20, 0x00, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01});
}

TEST_F(CommandMapTest, MapFlagsChangeSetsTheWordAndItsSwitches) {
    // select bits 0 (4), 1 (16), 4 (2048), 5 (256); values 16 | 2048 | 256
    Run({100, 0x00, 0x33, 0x09, 0x10});
    EXPECT_EQ(field.mapValues.mapFlags, 16 | 2048 | 256);
    EXPECT_EQ(layers_[0].scrollFactorX, 16);
    EXPECT_EQ(layers_[0].scrollFactorY, 16);
    EXPECT_EQ(field.mapValues.saveForbidden, 1);
    EXPECT_EQ(field.mapValues.teleportAllowed, 1);
    // select bit 3 (32) set, bit 1 (16) cleared; the others stay
    Run({100, 0x00, 0x0A, 0x00, 0x20});
    EXPECT_EQ(field.mapValues.mapFlags, 32 | 2048 | 256);
    EXPECT_EQ(layers_[0].scrollFactorX, 8);
}

TEST_F(CommandMapTest, ScrollSpeedsAndLayerSwitches) {
    Run({46, 1, 0xFF, 0x10, 0x01, 0x00});
    EXPECT_EQ(scroll_[1].autoSpeedX, -4096 + 0x100);
    EXPECT_EQ(scroll_[1].autoSpeedY, 4096);
    layers_[1].drawn = 1;
    Run({190, 0x03, 0x0E, 0, 0});  // layer 0 drawn only; layer 1's byte lacks bit 0
    EXPECT_EQ(layers_[0].drawn, 1);
    EXPECT_EQ(layers_[0].shadowsDrawn, 0);
    EXPECT_EQ(layers_[1].drawn, 1);
    EXPECT_EQ(layers_[1].depthTested, 0);
}

TEST_F(CommandMapTest, ScreenFilterAndLayerMask) {
    // kind 2, colour 0x11223344, strength NaN (0x7FC00000), then five values that are not used
    Run({150, 2, 0x11, 0x22, 0x33, 0x44, 0x7F, 0xC0, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(field.view.filter.kind, 2);
    EXPECT_EQ(field.view.filter.colour, 0x11223344);
    EXPECT_EQ(field.view.filter.strength, 0.0f);
    Run({187, 1, 0, 0x00, 0x01, 0x00, 0x64, 0x00, 0x50, 0x00, 0x30});
    EXPECT_EQ(field.view.filter.mask.on, 1);
    EXPECT_EQ(field.view.filter.mask.firstLayer, 1);
    EXPECT_EQ(field.view.filter.mask.centreX, 100);
    EXPECT_EQ(field.view.filter.mask.centreY, 80);
    EXPECT_EQ(field.view.filter.mask.radius, 48);
}

// CHARA_ACTION: a line may carry up to 250 command bytes, but a list holds 32; the rest are dropped.
TEST_F(CommandMapTest, CharaActionStoresAtMostOneList) {
    Chara(3, 7);
    for (int32_t& command : field.commandLists[4].commands) command = 99;
    std::vector<uint8_t> line = {104, 7, 0, 0, 40};
    for (int k = 0; k < 40; ++k) line.push_back(static_cast<uint8_t>(k + 1));
    Run(line);
    for (int k = 0; k < kFieldCharaCommands; ++k) EXPECT_EQ(field.commandLists[3].commands[k], k + 1) << k;
    for (int32_t command : field.commandLists[4].commands) EXPECT_EQ(command, 99);
}

TEST_F(CommandMapTest, CharaFlagsOffsetsAndParameters) {
    FieldCharaData& c = Chara(2, 9);
    Run({33, 9, 1});
    Run({36, 9, 1});
    EXPECT_EQ(c.flags, chara_flag::kVisible | chara_flag::kSolid);
    Run({36, 9, 0});
    EXPECT_EQ(c.flags, chara_flag::kVisible);
    Run({34, 9, 0xFF, 0xF0});
    Run({35, 9, 0x00, 0x08});
    Run({180, 9, 0x00, 0x20});
    EXPECT_EQ(c.drawOffsetX, -16);
    EXPECT_EQ(c.drawOffsetY, 8);
    EXPECT_EQ(c.height, 32.0f);
    // selection: change flag 0x4 to set (bits 10, 21), then speed (bit 1) = 5 and transparency (bit 7) = 2
    c.actionFrames = 12;
    Run({122, 0, 9, 0x00, 0x20, 0x04, 0x82, 5, 2});
    EXPECT_EQ(c.flags, chara_flag::kVisible | 0x4);
    EXPECT_EQ(c.speed, 5);
    EXPECT_EQ(c.alpha, 2);
    EXPECT_EQ(c.actionFrame, 12) << "the current action is ended";
    Run({33, 8, 1});  // no such character
    Run({182, 4});
    EXPECT_EQ(field.player.rideKind, 4);
    Run({182, 7});  // not a ride kind
    EXPECT_EQ(field.player.rideKind, 4);
}

TEST_F(CommandMapTest, EncounterAndSoundValues) {
    EncountArea areas[2] = {};
    field.encounter.areas = areas;
    field.encounter.areaCount = 2;
    Run({184, 0x00, 0x01, 0x00, 0x2A});
    Run({184, 0x00, 0x02, 0x00, 0x2B});  // no area 2
    EXPECT_EQ(areas[1].group, 42);
    Run({191, 3, 17});
    Run({191, 4, 18});
    EXPECT_EQ(field.encounter.backgrounds[3], 17);
    Run({57, 12});
    Run({58, 30});
    EXPECT_EQ(field.encounter.battleMusic, 12);
    EXPECT_EQ(field.encounter.ratio, 30);
    field.mapValues.currentMusic = 3;
    Run({53, 0, 0x00, 0x64});  // music 100 is refused
    EXPECT_EQ(field.mapValues.currentMusic, 3);
    Run({55});
    EXPECT_EQ(field.mapValues.currentMusic, 0);
}

TEST_F(CommandMapTest, MapChangeAndWindows) {
    field.currentMapId = 12;
    field.player.rideKind = 1;
    field.pause.perFrameByte = 1;
    Run({65, 0, 0x00, 0x0C, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0});  // to the current map on vehicle state 1
    EXPECT_EQ(field.pause.perFrameByte, 1);
    Run({65, 0, 0x00, 0x0D, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(field.pause.perFrameByte, 0);
    EXPECT_EQ(field.pause.perFrameByteCopy, 1);
    Run({85, 0, 0x00, 0x21, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(field.currentMapId, 33);
    EXPECT_EQ(registry.modeChange, 0x30006);
    Run({48, 1});
    EXPECT_EQ(field.screen.moneyShown, 1);
    field.mapNameWindow.shown = 1;
    Run({49});
    EXPECT_EQ(field.screen.moneyShown, 0);
    EXPECT_EQ(field.mapNameWindow.shown, 0);
    Run({247, 0xFF});
    EXPECT_EQ(field.pause.particles, 1);
    Run({250});
    EXPECT_EQ(field.mapValues.plainChips, 1);
}

}  // namespace
