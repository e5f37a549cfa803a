/*
 * Checks how numbered character commands are decoded and carried out, both one at a time and as
 * lists run by the field frame by frame. The single-command tests call the decoding functions
 * directly or put one command on a character with SetCharaCommand, then read its action, facing,
 * counters and animation. The list tests write commands into the storage of slot 1, start them
 * through SetCharaEventActionStart and advance the field with MoveChara, comparing one letter per
 * frame with the expected run of actions. Expected numbers rest on cells and height levels of 32
 * pixels and on the frame counts named by the fixture.
 */
#include <string>

#include "qelFramework/memory/MemoryList.h"
#include "tests/field/CharaFixture.h"

namespace {

using CharaCommandsTest = CharaFixture;

TEST_F(CharaCommandsTest, CommandsDecodeIntoAnActionAndADirection) {
    field.InitPlayer(1, 5, 5, kMoveDown, 0, 0);
    // With the player in row 5 and this character in row 8 of the same column, towards the player
    // is up and away from it is down. Commands 8 and 28 must therefore give up, 9 and 29 down.
    FieldCharaData& c = Npc(1, 7, 5, 8);  // below the player
    const struct {
        int command, lookDir, action, direction;
    } rows[] = {
        {3, kFaceUp, kActionWalk, kMoveRight},      {6, kFaceUp, kActionWalk, kMoveUpRight},
        {8, kFaceLeft, kActionWalk, kFaceUp},       {9, kFaceLeft, kActionWalk, kFaceDown},
        {10, kFaceLeft, kActionWalk, kFaceLeft},    {11, kFaceLeft, kActionStop, kFaceLeft},
        {12, kFaceRight, kActionFlyUp, kFaceRight}, {18, kFaceUp, kActionWait, kFaceLeft},
        {20, kFaceUp, kActionWait, kFaceLeft},      {21, kFaceUp, kActionWait, kFaceRight},
        {23, kFaceLeft, kActionWait, kFaceUp},      {24, kFaceDown, kActionWait, kFaceRight},
        {28, kFaceLeft, kActionWait, kFaceUp},      {29, kFaceLeft, kActionWait, kFaceDown},
        {48, kFaceDown, kActionJump, kFaceDown},    {49, kFaceDown, kActionNone, kFaceDown},
        {66, kFaceRight, kActionPose, kFaceUp},     {69, kFaceRight, kActionSteppingStop, kFaceRight},
        {144, kFaceRight, kActionWait, kFaceRight}, {145, kFaceLeft, kActionVanish, kFaceLeft},
        {14, kFaceRight, kActionNone, kFaceUp},     {200, kFaceRight, kActionNone, kFaceUp},
    };
    // The facing is set anew for each row because some commands turn relative to it: 23 turns left
    // into up, a quarter clockwise, and 24 turns down into right, a quarter the other way.
    // Commands without a direction of their own, such as 11, hand the facing back.
    for (const auto& r : rows) {
        c.lookDir = static_cast<int16_t>(r.lookDir);
        EXPECT_EQ(FieldClass2::CommandToAction(kActionStop, r.command), r.action) << r.command;
        EXPECT_EQ(field.CommandToMoveDirOfLook(&c, r.command), r.direction) << r.command;
    }
    // The pose is the command less 64, so 66 gives 2. A command that is no pose gives 0 and does
    // not keep the 3 passed in.
    EXPECT_EQ(FieldClass2::CommandToPose(3, 66), 2);
    EXPECT_EQ(FieldClass2::CommandToPose(3, 11), 0);

    // 26 and 27 turn to a random side: never the same facing, 26 never the reverse.
    c.lookDir = kFaceUp;
    // The side is random, so one draw proves little; fifty make a wrong side very likely to show.
    for (int i = 0; i < 50; ++i) {
        const int quarter = field.CommandToMoveDirOfLook(&c, 26);
        EXPECT_TRUE(quarter == kFaceLeft || quarter == kFaceRight) << quarter;
        EXPECT_NE(field.CommandToMoveDirOfLook(&c, 27), kFaceUp);
    }
}

TEST_F(CharaCommandsTest, ParameterChangesStayWithinTheirLimits) {
    const struct {
        int command, from, expected;
    } frequencies[] = {{32, 1, 2}, {32, 2, 2}, {33, 1, 0}, {33, 0, 0}, {34, 0, 2}, {35, 2, 0}, {36, 2, 7}, {11, 1, 1}};
    // 32 and 33 move by one and stop at 2 and 0, 34 and 35 jump to those ends, and 36 takes the
    // second argument, here 7, without holding it to the top of 2. Any other command, such as 11,
    // leaves the value alone.
    for (const auto& f : frequencies) {
        EXPECT_EQ(field.CommandToFrequency(f.from, 7, f.command), f.expected) << f.command << " from " << f.from;
    }
    const struct {
        int command, from, expected;
    } speeds[] = {{37, 2, 3}, {37, 3, 3}, {38, 0, 0}, {39, 0, 3}, {40, 3, 0}, {41, 3, 9}};
    for (const auto& s : speeds) EXPECT_EQ(field.CommandToSpeed(s.from, 9, s.command), s.expected) << s.command;
    const struct {
        int command, from, expected;
    } alphas[] = {{42, 4, 5}, {42, 5, 5}, {43, 2, 1}, {43, 1, 1}, {44, 1, 5}, {45, 5, 1}, {16, 3, 3}};
    for (const auto& a : alphas) EXPECT_EQ(field.CommandToAlpha(a.from, a.command), a.expected) << a.command;

    const int targets[7] = {0x0100, 0x0040, 0x0002, 0x0200, 0x0400, 0x0008, 0x0010};
    // Even commands from 128 set a bit and the odd one after each clears the same bit. For i = 1,
    // 130 turns 0x8001 into 0x8041 and 131 turns 0xFFFF into 0xFFBF; the other bits must survive.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(FieldClass2::CommandToFlags(0x8001, 128 + 2 * i), 0x8001 | targets[i]) << 128 + 2 * i;
        EXPECT_EQ(FieldClass2::CommandToFlags(0xFFFF, 129 + 2 * i), 0xFFFF & ~targets[i]) << 129 + 2 * i;
    }
    EXPECT_EQ(FieldClass2::CommandToFlags(0x0041, 11), 0x0041);

    // A command outside the table acts as descriptor 0: one higher each and the facing fixed.
    FieldCharaData& c = Npc(2, 9, 1, 1);
    // Frequency and alpha start below their tops, so that a raise by one can be seen and is not
    // swallowed by the limit.
    c.frequency = 0;
    c.alpha = 2;
    c.flags = chara_flag::kShown;
    field.SetCharaCommand(&c, 77, false, false, false);
    EXPECT_EQ(c.action, kActionNone);
    EXPECT_EQ(c.frequency, 1);
    EXPECT_EQ(c.alpha, 3);
    EXPECT_EQ(c.flags, chara_flag::kShown | chara_flag::kFacingFixed);
    EXPECT_EQ(c.moveDir, kMoveUp);
    EXPECT_EQ(c.lookDir, kFaceDown) << "the facing is fixed before the turn";

    EXPECT_EQ(FieldClass2::GetCommandTurnCount(22), -2);
    EXPECT_EQ(FieldClass2::GetCommandTurnCount(25), 4);
    EXPECT_EQ(FieldClass2::GetCommandTurnCount(26), 0);
}

TEST_F(CharaCommandsTest, SpeedAndDurationsComeFromTheirTables) {
    const struct {
        int speed;
        float frames;
    } speeds[] = {{-1, 6}, {0, 4}, {3, 7}, {-5, 4}, {40, 9}, {0x80, 10}, {0x8F, 25}, {0x93, 13}};
    // Speeds below 0 other than -1 act as 0, and 40 ends at 9. With bit 0x80 set, the low four
    // bits count up from 10: 0x8F gives 10 + 15 = 25, and 0x93 gives 10 + 3 = 13.
    for (const auto& s : speeds) EXPECT_EQ(field.CalcCharaAnimeSpeed(s.speed), s.frames) << s.speed;

    FieldCharaData& c = Npc(1, 7, 2, 2);
    const struct {
        int command, frames;
    } durations[] = {{11, kFrequencyFrames},
                     {64, kFrequencyFrames},
                     {69, kFrequencyFrames},
                     {12, kSpeedFrames},
                     {50, kSpeedFrames},
                     {16, 0},
                     {145, 0},
                     {33, 0}};
    // Stops and poses last as long as the frequency says, moves as long as the speed says, and
    // commands that act at once have 0 frames.
    for (const auto& d : durations) {
        field.SetCharaCommand(&c, d.command, false, false, false);
        EXPECT_EQ(c.actionFrames, d.frames) << d.command;
    }

    // A walk of the list goes one cell in speed frames; an auto step is an eighth of a cell.
    field.SetCharaCommand(&c, 3, false, false, false);
    EXPECT_EQ(c.action, kActionWalk);
    EXPECT_EQ(c.actionFrames, kSpeedFrames);
    EXPECT_FLOAT_EQ(c.moveStep[0], 32.0f / kSpeedFrames);
    EXPECT_EQ(c.moveStart[0], c.posX);
    EXPECT_EQ(c.lookDir, kFaceRight);
    EXPECT_EQ(c.eighthSteps, 0);
    field.SetCharaCommand(&c, 0, false, false, true);
    // The last argument marks an auto step: 32 / 8 = 4 pixels, negative for up. Two of them bring
    // the count of eighths to 2, while the list walk above left it at 0.
    field.SetCharaCommand(&c, 0, false, false, true);
    EXPECT_FLOAT_EQ(c.moveStep[1], -4.0f / kSpeedFrames);
    EXPECT_EQ(c.eighthSteps, 2);
    EXPECT_EQ(c.lookDir, kFaceUp);
    // A diagonal walk plays in place and keeps the facing.
    field.SetCharaCommand(&c, 7, false, false, false);
    EXPECT_EQ(c.moveStep[0], 0.0f);
    EXPECT_EQ(c.moveStep[1], 0.0f);
    EXPECT_EQ(c.lookDir, kFaceUp);
}

class CharaListTest : public CharaFixture {
protected:
    // Slot 1 is given a list by event 7.
    void Give(std::initializer_list<int> commands, int frequency) {
        // The list goes straight into the slot's own storage, which holds 32 commands (128 bytes
        // of int32_t), and nothing here checks the length. Starting it already carries out the
        // first command, before any call of MoveChara.
        FieldCharaData& c = Npc(1, 7, 4, 4);
        field.SetCharaMoveDir(&c, kMoveLeft);
        int32_t* list = field.GetCharaCommands(&c);
        int n = 0;
        for (const int command : commands) list[n++] = command;
        field.SetCharaEventActionStart(&c, 7, frequency, 0, n);
    }
    // Runs the field until slot 1 reports the end of its list or the limit is reached, and returns
    // one letter per frame. The letter is added before the trigger is looked for, so the string
    // includes the ending frame; endFrame stays -1 if no end came.
    std::string Letters(int limit, int* endFrame) {
        // Indexed by the action's value, so the letters must stand in the order of the action
        // constants.
        static const char kLetters[] = "-twsjpSudv";
        std::string actions;
        *endFrame = -1;
        for (int frame = 1; frame <= limit && *endFrame < 0; ++frame) {
            // Emptied before each frame, so that a trigger found below belongs to this frame and
            // not to an earlier one.
            field.triggers.count = 0;
            field.MoveChara();
            actions += kLetters[field.GetChara(1)->action];
            if (HasTrigger(kTriggerActorMoveEnd, 1)) *endFrame = frame;
        }
        return actions;
    }
};

TEST_F(CharaListTest, BelowTheHighestFrequencyACharacterStopsBetweenMovesAndChangesTakeNoFrame) {
    Give({12, 33, 13, 65}, 1);
    FieldCharaData& c = *field.GetChara(1);
    EXPECT_EQ(c.state, kCharaStateEvent);
    EXPECT_EQ(c.commandEvent, 7);
    int end = 0;
    // Fly up 5 frames, stop 3, (frequency lower, no frame) fly down 5, stop 3, pose 3.
    EXPECT_EQ(Letters(40, &end), "uuuuusssdddddsssppp");
    EXPECT_EQ(end, 19);
    EXPECT_EQ(c.frequency, 0);
    EXPECT_EQ(c.height, 0.0f) << "up and down again";
    EXPECT_EQ(c.pose, 1);
    EXPECT_EQ(c.lookDir, kFaceUp) << "a pose turns the character up";
    // The end trigger comes while the character is still in the event state; it takes one more
    // update to hand it back.
    field.MoveChara();
    EXPECT_EQ(c.state, kCharaStateAuto) << "the list is done: back to its owner";
    EXPECT_EQ(c.commandEvent, -1);
    EXPECT_EQ(c.commandCount, 0);
}

TEST_F(CharaListTest, AtTheHighestFrequencyMovesFollowBackToBack) {
    Give({12, 13}, kHighestFrequency);
    int end = 0;
    EXPECT_EQ(Letters(40, &end), "uuuuuddddd");
    EXPECT_EQ(end, 10);
    EXPECT_EQ(field.GetChara(1)->height, 0.0f);
}

TEST_F(CharaListTest, FlyingUpLowersTheHeightByOneLevelOverItsFrames) {
    Give({12}, kHighestFrequency);
    FieldCharaData& c = *field.GetChara(1);
    // One level of 32 over 5 frames, cut to whole pixels: 6.4, 12.8, 19.2, 25.6 and 32 become 6,
    // 12, 19, 25 and 32. The sixth call finds the list finished and must not move the height on.
    const float expected[] = {-6, -12, -19, -25, -32, -32};
    for (const float h : expected) {
        field.MoveChara();
        EXPECT_EQ(c.height, h);
    }
}

TEST_F(CharaListTest, AJumpSkipsItsPathAndTheListGoesOnAfterTheEnd) {
    Give({48, 3, 3, 21, 49, 19}, kHighestFrequency);
    FieldCharaData& c = *field.GetChara(1);
    EXPECT_EQ(c.action, kActionJump);
    EXPECT_EQ(c.commandIndex, 1) << "the path is read, not carried out";
    EXPECT_EQ(c.jumpArc, 12);
    int end = 0;
    // Jump 5 frames; the path is skipped, its end takes no frame, then the facing command.
    EXPECT_EQ(Letters(40, &end), "jjjjjt");
    EXPECT_EQ(end, 6);
    EXPECT_EQ(c.lookDir, kFaceRight);
    // Equal to the length of the list: the three path commands and the end mark count as consumed
    // although they had no frame of their own.
    EXPECT_EQ(c.commandIndex, 6);
}

TEST_F(CharaListTest, ABlockedWalkTurnsTowardsItAndIsRetriedOrDropped) {
    field.InitPlayer(1, 4, 4, kMoveDown, 0, 0);
    // Standing on the player's cell, a walk towards the player cannot be carried out.
    Give({8, 16}, 1);
    FieldCharaData& c = *field.GetChara(1);
    EXPECT_EQ(c.lookDir, kFaceDown) << "turned towards the walk";
    EXPECT_EQ(c.action, kActionStop);
    EXPECT_EQ(c.commandIndex, 0) << "kept, to be tried after the stop";
    // Three frames use up the stop; the fourth tries the walk again, is blocked again and falls
    // back into a stop with the index still 0.
    for (int i = 0; i < 3; ++i) field.MoveChara();
    field.MoveChara();
    EXPECT_EQ(c.commandIndex, 0);
    EXPECT_EQ(c.action, kActionStop);

    field.InitChara();
    field.InitPlayer(1, 4, 4, kMoveDown, 0, 0);
    FieldCharaData& d = Npc(1, 7, 4, 4);
    field.SetCharaMoveDir(&d, kMoveLeft);
    // Written by hand because Give passes no flags, and this run needs kSkipBlockedCommands.
    field.GetCharaCommands(&d)[0] = 8;
    field.GetCharaCommands(&d)[1] = 16;
    field.SetCharaEventActionStart(&d, 7, 1, chara_flag::kSkipBlockedCommands, 2);
    EXPECT_EQ(d.commandIndex, 1) << "dropped";
    EXPECT_EQ(d.action, kActionStop) << "the turn counts as a move: a stop follows";
    // Three frames of stop, then the fourth carries out command 16, which turns the character up
    // and ends the list.
    for (int i = 0; i < 4; ++i) field.MoveChara();
    EXPECT_EQ(d.lookDir, kFaceUp);
    EXPECT_EQ(d.commandIndex, 2);
}

TEST_F(CharaCommandsTest, AJumpTravelsItsCellsAndLevelsAndTurnsOverTheSeam) {
    FieldCharaData& c = *field.GetChara(2);
    c.eventId = 8;
    field.SetCharaPosition(&c, 0, 9, 3, kMoveDown, 0, 0);
    field.SetCharaCommand(&c, 48, false, false, false);
    ASSERT_EQ(c.action, kActionJump);
    ASSERT_EQ(c.actionFrames, kSpeedFrames);
    // The path is filled in by hand, since no list supplies one here. Column 9 + 2 = 11 wraps to 1
    // on 10 columns, whose centre is 1 x 32 + 16 = 48.
    c.jumpCellsX = 2;  // from column 9 of a 10-wide wrapping layer
    c.jumpLevels = 1;
    c.jumpTurns = 1;
    for (int frame = 1; frame <= kSpeedFrames; ++frame) {
        field.MoveCharaAction(&c);
        // The last frame is left out because the arc is back at 0 there and the height is exactly
        // the 32 of the level climbed.
        if (frame < kSpeedFrames) {
            EXPECT_GT(c.height, 32.0f * frame / kSpeedFrames) << "the arc lifts it";
        }
    }
    EXPECT_EQ(c.posX, 1 * 32 + 16.0f) << "over the seam onto column 1";
    EXPECT_EQ(c.posY, 3 * 32 + 16.0f);
    EXPECT_EQ(c.height, 32.0f);
    EXPECT_EQ(c.lookDir, kFaceLeft) << "one quarter clockwise from down";
    field.MoveCharaAction(&c);
    EXPECT_EQ(c.posX, 48.0f) << "landed: no further step";
    EXPECT_EQ(c.height, 32.0f);

    // A jump of no frames lands at once.
    field.SetCharaCommand(&c, 50, false, false, false);
    // With no frames to spread the jump over, a single call must apply all of it: column 1 - 1 = 0
    // has its centre at 16, and the height goes from 32 to 0.
    c.actionFrames = 0;
    c.jumpCellsX = -1;
    c.jumpLevels = -1;
    c.jumpTurns = 0;
    field.MoveCharaAction(&c);
    EXPECT_EQ(c.posX, 16.0f);
    EXPECT_EQ(c.height, 0.0f);
}

TEST_F(CharaCommandsTest, WrappingAxesGiveTheShortDifferenceAndOthersTheWholeOne) {
    const struct {
        int layer, from, to, delta;
    } cells[] = {{0, 9, 0, 1},  {0, 0, 9, -1}, {0, 2, 5, 3}, {0, 8, 3, -5},
                 {0, 1, 8, -3}, {1, 9, 0, -9}, {1, 0, 9, 9}, {3, 9, 0, -9}};
    // On layer 0, 1 to 8 is 7 cells directly but 3 across the seam, hence -3. From 8 to 3 both
    // ways are 5 cells, and the direct one wins. Layers 1 and 3 do not wrap and keep the plain
    // difference.
    for (const auto& c : cells) {
        EXPECT_EQ(field.ShortestCellDelta(c.layer, c.from, c.to, true), c.delta) << c.layer << ": " << c.from;
        EXPECT_EQ(field.ShortestCellDelta(c.layer, c.from, c.to, false), c.delta) << c.layer << ": " << c.from;
    }
    // 4 - 316 = -312, and one map width of 320 added gives 8.
    EXPECT_EQ(field.ShortestPixelDelta(0, 316.0f, 4.0f, true), 8.0f);
    EXPECT_EQ(field.ShortestPixelDelta(0, 4.0f, 316.0f, false), -8.0f);
    EXPECT_EQ(field.ShortestPixelDelta(1, 316.0f, 4.0f, true), -312.0f);
}

TEST_F(CharaCommandsTest, AJumpStartsFromTheTrueLevelAndReadsItsRowUnsigned) {
    FieldCharaData& c = *field.GetChara(2);
    field.mapState.info.height = 240;
    // Row 200 is too large for a signed byte, where it would read as -56 and turn an empty path
    // into a long one. The height of 64 is two levels, which must not be counted as levels to
    // jump.
    field.SetCharaPosition(&c, 1, 6, 200, kMoveDown, 64.0f, 0.0f, 0.0f);
    field.SetCharaCommand(&c, 48, false, false, false);
    EXPECT_EQ(FieldClass2::CompressToCellY(c.PackedCell()), 200);
    EXPECT_EQ(c.jumpCellsY, 0);
    EXPECT_EQ(c.jumpLevels, 0) << "an empty path ends where it starts";
}

TEST_F(CharaCommandsTest, PassFlagsPickAWalkOrATurnTowardsAnOpenSide) {
    const struct {
        int flags;
        bool walk;
        int command;
    } rows[] = {{0, true, 11},           {0x4, true, 2}, {0x4 | 0x40, true, 18}, {0x4, false, 18},
                {0x40 | 0x80, true, 11}, {0x8, true, 3}, {0x1 | 0x10, false, 16}};
    // The low four bits are sides open for a step and give the walk commands 0 to 3. The same
    // side's bit shifted up by four asks for a turn instead: 0x4 gives walk 2, but 0x4 with 0x40
    // gives turn 18, as does 0x4 when walking is not allowed. Without a low bit the result is the
    // stop, 11.
    for (const auto& r : rows) EXPECT_EQ(FieldClass2::PassFlagsToCharaCommand(r.flags, r.walk), r.command) << r.flags;
    for (int i = 0; i < 40; ++i) {
        const int command = FieldClass2::PassFlagsToCharaCommand(0x1 | 0x8, true);
        EXPECT_TRUE(command == 0 || command == 3) << command;
    }
    EXPECT_EQ(FieldClass2::PatternToWaitCommandOfAuto(kAutoStepInPlace), 69);
    EXPECT_EQ(FieldClass2::PatternToWaitCommandOfAuto(kAutoWander), 11);
}

TEST_F(CharaCommandsTest, AWandererStopsAfterAWholeCellUnlessItsFrequencyIsTheHighest) {
    FieldCharaData& c = Npc(5, 12, 3, 3);
    c.autoPattern = kAutoWanderInRect;
    field.SetCharaState(&c, kCharaStateAuto);
    EXPECT_EQ(c.action, kActionStop);
    EXPECT_GE(c.actionFrame, 0);
    EXPECT_LT(c.actionFrame, kFrequencyFrames) << "idle characters start out of step";

    // Eight auto steps of an eighth make one whole cell; the frame count is then set to its end so
    // that the next update chooses a new command.
    for (int step = 0; step < 8; ++step) field.SetCharaCommand(&c, 1, false, false, true);
    c.actionFrame = c.actionFrames;
    EXPECT_EQ(c.eighthSteps, 8);
    // A full cell closes all sides, and flags of 0 decode to command 11, which is the stop seen
    // after MoveCharaAuto.
    EXPECT_EQ(field.GetPassFlagsOfAuto(&c), 0);
    field.MoveCharaAuto(&c);
    EXPECT_EQ(c.action, kActionStop);
    EXPECT_EQ(c.eighthSteps, 0);

    c.autoPattern = kAutoStepInPlace;
    c.actionFrame = c.actionFrames;
    field.MoveCharaAuto(&c);
    EXPECT_EQ(c.action, kActionSteppingStop);

    c.autoPattern = kAutoStand;
    c.restoreFacing = 1;
    c.savedLookDir = kFaceRight;
    c.savedMoveDir = kMoveRight;
    c.actionFrame = c.actionFrames;
    field.MoveCharaAuto(&c);
    EXPECT_EQ(c.lookDir, kFaceRight) << "the facing from before the conversation";
    EXPECT_EQ(c.restoreFacing, 0);
    EXPECT_EQ(c.savedLookDir, -1);
}

TEST_F(CharaCommandsTest, AnimationsFollowTheActionAndFacingAndKeepTheirPhaseOnATurn) {
    FieldCharaData& c = Npc(1, 7, 2, 2);
    c.standType = 6;  // group top 5
    c.hideTop = 50;
    QelAnmCtrl& control = *field.GetCharaAnimeControl(&c);
    // Each number is a group's top plus the facing, with up 0, down 1, left 2 and right 3. Row 69
    // names no direction and relies on the right facing left by row 3, so the order of rows
    // matters. For 67 the pose is added instead, and 145 uses hideTop alone.
    const struct { int command, anime; } rows[] = {{17, 5 + 1}, {3, 20 + 3}, {69, 40 + 3}, {67, 60 + 3}, {145, 50}};
    for (const auto& r : rows) {
        field.SetCharaCommand(&c, r.command, false, false, false);
        EXPECT_EQ(c.animeId, r.anime) << r.command;
        EXPECT_EQ(control.animationID, r.anime) << r.command;
        EXPECT_EQ(control.speed, 0.5f) << "eight sixteenths";
    }

    field.SetCharaCommand(&c, 2, false, false, false);  // walking left: 20 + 2
    control.frameCounter = 3.5f;
    c.lookDir = kFaceUp;
    field.UpdateCharaAnimeDir(&c);
    EXPECT_EQ(c.animeId, 20);
    EXPECT_EQ(control.animationID, 20);
    EXPECT_EQ(control.frameCounter, 3.5f) << "a turn keeps the walking cycle";

    // A new action, unlike a turn, starts its animation from the beginning unless kKeepAnimePhase
    // is set.
    field.SetCharaCommand(&c, 11, false, false, false);
    EXPECT_EQ(control.frameCounter, 0.0f);
    FieldClass2::SetCharaFlagsEnabled(&c, chara_flag::kKeepAnimePhase);
    control.frameCounter = 2.0f;
    field.SetCharaCommand(&c, 1, false, false, false);
    EXPECT_EQ(control.frameCounter, 2.0f);
    FieldClass2::SetCharaFlagsEnabled(&c, chara_flag::kAnimeFrozen);
    field.SetCharaCommand(&c, 64, false, false, false);
    // 21 is the downward walk from command 1, 20 + 1; the pose command no longer replaces it.
    EXPECT_EQ(control.animationID, 21) << "frozen";
}

TEST_F(CharaCommandsTest, SeventyTwoCharactersRunInFixedStorageWithoutAllocating) {
    static_assert(sizeof(FieldClass2::charas) == 72 * 152);
    static_assert(sizeof(FieldClass2::commandLists) == 72 * 128);
    field.InitPlayer(1, 0, 0, kMoveDown, 0, 0);
    for (int slot = 1; slot < kFieldCharaSlots; ++slot) {
        FieldCharaData& c = Npc(slot, slot, slot % 10, slot / 10);
        c.autoPattern = static_cast<int16_t>(slot % 7);
        if (slot % 2 == 0) {
            int32_t* list = field.GetCharaCommands(&c);
            // Mixes commands 0 to 69 with a different start per slot, filling each list to its
            // last entry.
            for (int i = 0; i < kFieldCharaCommands; ++i) list[i] = (i * 7 + slot) % 70;
            // Blocked commands must be dropped here: retried without end, they would keep a list
            // from running out, and the check at the bottom expects each to finish.
            field.SetCharaEventActionStart(&c, slot, slot % 3, chara_flag::kSkipBlockedCommands, kFieldCharaCommands);
        } else {
            field.SetCharaState(&c, kCharaStateAuto);
        }
    }
    // Taken after the setup, so that only allocations made while the frames run are counted.
    const int before = g_MemoryMallocCount;
    for (int frame = 0; frame < 600; ++frame) {
        field.triggers.count = 0;
        field.MoveChara();
    }
    EXPECT_EQ(g_MemoryMallocCount, before);
    // Only even slots were given a list; the odd ones were in the auto state from the start.
    for (int slot = 2; slot < kFieldCharaSlots; slot += 2) {
        EXPECT_EQ(field.GetChara(slot)->state, kCharaStateAuto) << "every list ran out: slot " << slot;
    }
}

TEST_F(CharaCommandsTest, TheFrameCountStopsAtItsTopInsteadOfWrapping) {
    FieldCharaData& c = Npc(1, 7, 2, 2);
    field.SetCharaCommand(&c, 145, false, false, false);
    // One more increment would wrap a 16-bit count to -32768, and an action long finished would
    // seem not to have begun.
    c.actionFrame = INT16_MAX;
    EXPECT_FALSE(field.MoveCharaAction(&c));
    EXPECT_EQ(c.actionFrame, INT16_MAX);
}

}  // namespace
