#include <string>

#include "tests/field/CharaFixture.h"

namespace {

// Characters walking the fixture's map through their states, commands and collision together. Corridors are one
// cell high between wall cells, so that a wanderer has one way open at a time: a full cell towards a wall 16
// pixels away moves less than a tenth of the way, which counts as not at all.
class CharaWalk : public CharaFixture {
protected:
    // Walls everywhere but the given cells of one row.
    void Corridor(int row, std::initializer_list<int> open) {
        for (int y = 0; y < kMapSize; ++y) {
            for (int x = 0; x < kMapSize; ++x) {
                bool inside = false;
                for (const int o : open) inside = inside || (y == row && x == o);
                if (!inside) Wall(x, y);
            }
        }
    }
    // A wanderer of event 20 in slot 1, standing at the centre of the cell, its stop just over.
    FieldCharaData& Wanderer(int layer, int cellX, int cellY, int frequency) {
        FieldCharaData& c = *field.GetChara(1);
        c.eventId = 20;
        field.SetCharaPosition(&c, layer, cellX, cellY, kMoveDown, 0, 0);
        field.SetCharaFlags(&c, chara_flag::kShown, true);
        c.autoPattern = kAutoWander;
        c.frequency = static_cast<int16_t>(frequency);
        c.state = kCharaStateAuto;
        field.SetCharaCommand(&c, 11, false, false, false);
        c.actionFrame = c.actionFrames;
        return c;
    }
};

TEST_F(CharaWalk, AWandererStepsAnEighthOfACellAFrameStopsAfterEachCellAndTurnsBackAtAWall) {
    Corridor(4, {1, 2, 3, 4, 5});
    FieldCharaData& c = Wanderer(1, 1, 4, 1);
    // Only right is open. A step of 4 pixels takes one frame at 5 frames per cell; a cell of eight steps ends in a
    // stop of the frequency's 3 frames.
    std::string actions;
    for (int frame = 1; frame <= 11; ++frame) {
        field.MoveChara();
        actions += c.action == kActionWalk ? 'w' : c.action == kActionStop ? 's' : '?';
        if (frame <= 8) {
            EXPECT_EQ(c.posX, 48.0f + 4.0f * frame) << frame;
            EXPECT_EQ(c.moveStep[0], 4.0f) << frame;
        }
    }
    EXPECT_EQ(actions, "wwwwwwwwsss");
    EXPECT_EQ(c.posX, 80.0f);
    EXPECT_EQ(c.cellX, 2);
    EXPECT_EQ(c.lookDir, kFaceRight);

    // At the highest frequency it keeps its way from cell to cell up to the far wall, 16 pixels short of it, and
    // turns back there.
    Wanderer(1, 1, 4, kHighestFrequency);
    for (int frame = 1; frame <= 32; ++frame) {
        field.MoveChara();
        ASSERT_EQ(c.posX, 48.0f + 4.0f * frame) << frame;
    }
    EXPECT_EQ(c.posX, 176.0f);
    EXPECT_EQ(c.cellX, 5);
    field.MoveChara();
    EXPECT_EQ(c.posX, 172.0f);
    EXPECT_EQ(c.lookDir, kFaceLeft);
    for (int frame = 0; frame < 100; ++frame) {
        field.MoveChara();
        ASSERT_GE(c.posX, 48.0f) << frame;
        ASSERT_LE(c.posX, 176.0f) << frame;
        ASSERT_EQ(c.posY, 4 * 32 + 16.0f) << frame;
    }
}

TEST_F(CharaWalk, AWandererStepsOverTheWrapSeamTheShortWay) {
    Corridor(3, {9, 0, 1, 2, 3});  // on the wrapping layer, walled at columns 8 and 4
    FieldCharaData& c = Wanderer(0, 9, 3, kHighestFrequency);
    const float expected[] = {308, 312, 316, 0, 4, 8};
    for (const float x : expected) {
        field.MoveChara();
        EXPECT_EQ(c.moveStep[0], 4.0f) << "four pixels on, not a whole map back";
        EXPECT_EQ(c.posX, x);
    }
    EXPECT_EQ(c.cellX, 0);
    // On to the wall beyond column 3, then back over the seam.
    for (int frame = 0; frame < 26; ++frame) field.MoveChara();
    EXPECT_EQ(c.posX, 112.0f);
    for (int frame = 0; frame < 28; ++frame) field.MoveChara();
    EXPECT_EQ(c.posX, 0.0f);
    field.MoveChara();
    EXPECT_EQ(c.posX, 316.0f);
    EXPECT_EQ(c.cellX, 9);
}

TEST_F(CharaWalk, AJumpWhosePathCrossesTheSeamFliesTheShortWay) {
    FieldCharaData& c = *field.GetChara(2);
    c.eventId = 8;
    field.SetCharaPosition(&c, 0, 9, 3, kMoveRight, 0, 0);
    field.SetCharaFlags(&c, chara_flag::kShown, true);
    int32_t* list = field.GetCharaCommands(&c);
    const int path[] = {48, 3, 3, 49};
    for (int i = 0; i < 4; ++i) list[i] = path[i];
    field.SetCharaEventActionStart(&c, 8, kHighestFrequency, 0, 4);
    ASSERT_EQ(c.action, kActionJump);
    EXPECT_EQ(c.jumpCellsX, 2);
    EXPECT_EQ(c.jumpCellsY, 0);
    const CompressedPosition claimed = field.GetAfterPosition(&c);
    EXPECT_EQ(FieldClass2::CompressToCellX(claimed), 1);
    // 64 pixels in five frames, cut to whole pixels: 12, 25, 38, 51, 64 on from 304, over the seam at 320.
    const float expected[] = {316, 9, 22, 35, 48};
    for (const float x : expected) {
        field.MoveChara();
        EXPECT_EQ(c.posX, x);
    }
    EXPECT_EQ(c.cellX, 1);
    EXPECT_EQ(c.height, 0.0f);
}

}  // namespace
