// Decoding a character's command words: each command looks up one descriptor, whose fields give the action, the
// direction and the changes of pose, frequency, speed, transparency and flags.

#include <cstdlib>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

namespace {

namespace fc = field_constant;

// One row of the lookup table. GetCommandFlags matches the command number and hands out the
// descriptor, and each CommandTo... method then extracts the one field it needs, so a single
// command can change several parameters at once.
struct CommandEntry {
    int32_t command;
    uint32_t descriptor;
};

// The no-change codes differ by field: 18 for the direction, 5 for the frequency and speed steps,
// 4 for the alpha. They are held as plain unsigned values because Desc shifts them into place.
constexpr uint32_t kNoDirection = static_cast<uint32_t>(CommandDirection::Unchanged);
constexpr uint32_t kNoStep = static_cast<uint32_t>(CommandStepChange::Unchanged);
constexpr uint32_t kNoAlpha = static_cast<uint32_t>(CommandAlphaChange::Unchanged);

// A descriptor; the fields a command does not name keep their no-change codes.
constexpr uint32_t Desc(uint32_t action, uint32_t direction = kNoDirection, uint32_t pose = kCommandPoseUnchanged,
                        uint32_t frequency = kNoStep, uint32_t speed = kNoStep, uint32_t alpha = kNoAlpha,
                        uint32_t flag = kCommandFlagUnchanged) {
    // Nothing is masked here, so a value wider than its field would spill into the next one.
    // Command 32 names just a frequency change of 0 (Higher). Its other fields become direction
    // 0x12, pose 5, speed 5, alpha 4 and flag 14, which gives 0xE450512x with the action in the
    // last digit.
    return action | direction << 4 | pose << 12 | frequency << 16 | speed << 20 | alpha << 24 | flag << 28;
}

// Flag change k of commands 128-141: bits 29-31 pick the flag, bit 28 clears it.
constexpr uint32_t FlagDesc(uint32_t target, bool clear) {
    // The target goes into the upper three bits of the four-bit flag field. Command 131 is target
    // 1 with clear, so the field is 3 and flag 0x0040 is cleared. Setting target 7 cannot be
    // expressed this way, since 7 << 1 is 14, the no-change code.
    return Desc(kActionNone, kNoDirection, kCommandPoseUnchanged, kNoStep, kNoStep, kNoAlpha,
                target << 1 | (clear ? 1u : 0u));
}

constexpr uint32_t kCcw = static_cast<uint32_t>(CommandDirection::TurnCounterClockwise);
constexpr uint32_t kCw = static_cast<uint32_t>(CommandDirection::TurnClockwise);
constexpr uint32_t kFacing = static_cast<uint32_t>(CommandDirection::Facing);

// Rows are found by number, not by position, so gaps such as 14-15 and 30-31 need no filler. The
// turns 20-25 alternate between just two descriptors; how far each one turns comes from
// GetCommandTurnCount. The pose rows 64-68 name direction 0 as well, so CommandToMoveDir returns 0
// for them.
constexpr CommandEntry kCommandTable[] = {
    {0, Desc(kActionWalk, 0)},
    {1, Desc(kActionWalk, 1)},
    {2, Desc(kActionWalk, 2)},
    {3, Desc(kActionWalk, 3)},
    {4, Desc(kActionWalk, 4)},
    {5, Desc(kActionWalk, 5)},
    {6, Desc(kActionWalk, 6)},
    {7, Desc(kActionWalk, 7)},
    {8, Desc(kActionWalk, static_cast<uint32_t>(CommandDirection::TowardsPlayer))},
    {9, Desc(kActionWalk, static_cast<uint32_t>(CommandDirection::AwayFromPlayer))},
    {10, Desc(kActionWalk, kFacing)},
    {11, Desc(kActionStop)},
    {12, Desc(kActionFlyUp)},
    {13, Desc(kActionFlyDown)},
    {16, Desc(kActionWait, 0)},
    {17, Desc(kActionWait, 1)},
    {18, Desc(kActionWait, 2)},
    {19, Desc(kActionWait, 3)},
    {20, Desc(kActionWait, kCcw)},
    {21, Desc(kActionWait, kCw)},
    {22, Desc(kActionWait, kCcw)},
    {23, Desc(kActionWait, kCw)},
    {24, Desc(kActionWait, kCcw)},
    {25, Desc(kActionWait, kCw)},
    {26, Desc(kActionWait, static_cast<uint32_t>(CommandDirection::RandomQuarterTurn))},
    {27, Desc(kActionWait, static_cast<uint32_t>(CommandDirection::RandomOther))},
    {28, Desc(kActionWait, static_cast<uint32_t>(CommandDirection::TowardsPlayer))},
    {29, Desc(kActionWait, static_cast<uint32_t>(CommandDirection::AwayFromPlayer))},
    {32, Desc(kActionNone, kNoDirection, kCommandPoseUnchanged, 0)},
    {33, Desc(kActionNone, kNoDirection, kCommandPoseUnchanged, 1)},
    {34, Desc(kActionNone, kNoDirection, kCommandPoseUnchanged, 2)},
    {35, Desc(kActionNone, kNoDirection, kCommandPoseUnchanged, 3)},
    {36, Desc(kActionNone, kNoDirection, kCommandPoseUnchanged, 4)},
    {37, Desc(kActionNone, kNoDirection, kCommandPoseUnchanged, 5, 0)},
    {38, Desc(kActionNone, kNoDirection, kCommandPoseUnchanged, 5, 1)},
    {39, Desc(kActionNone, kNoDirection, kCommandPoseUnchanged, 5, 2)},
    {40, Desc(kActionNone, kNoDirection, kCommandPoseUnchanged, 5, 3)},
    {41, Desc(kActionNone, kNoDirection, kCommandPoseUnchanged, 5, 4)},
    {42, Desc(kActionNone, kNoDirection, kCommandPoseUnchanged, 5, 5, 0)},
    {43, Desc(kActionNone, kNoDirection, kCommandPoseUnchanged, 5, 5, 1)},
    {44, Desc(kActionNone, kNoDirection, kCommandPoseUnchanged, 5, 5, 2)},
    {45, Desc(kActionNone, kNoDirection, kCommandPoseUnchanged, 5, 5, 3)},
    {48, Desc(kActionJump)},
    {49, Desc(kActionNone)},
    {50, Desc(kActionJump)},
    {51, Desc(kActionNone)},
    {64, Desc(kActionPose, 0, 0)},
    {65, Desc(kActionPose, 0, 1)},
    {66, Desc(kActionPose, 0, 2)},
    {67, Desc(kActionPose, 0, 3)},
    {68, Desc(kActionPose, 0, 4)},
    {69, Desc(kActionSteppingStop)},
    {128, FlagDesc(0, false)},
    {129, FlagDesc(0, true)},
    {130, FlagDesc(1, false)},
    {131, FlagDesc(1, true)},
    {132, FlagDesc(2, false)},
    {133, FlagDesc(2, true)},
    {134, FlagDesc(3, false)},
    {135, FlagDesc(3, true)},
    {136, FlagDesc(4, false)},
    {137, FlagDesc(4, true)},
    {138, FlagDesc(5, false)},
    {139, FlagDesc(5, true)},
    {140, FlagDesc(6, false)},
    {141, FlagDesc(6, true)},
    {144, Desc(kActionWait)},
    {145, Desc(kActionVanish)},
};
// Adding or removing a row requires changing this count too, otherwise the build stops.
static_assert(sizeof(kCommandTable) / sizeof(kCommandTable[0]) == 68);

// One step of a frequency or speed index between its limits.
int StepChange(uint32_t code, int value, int lowest, int highest, int fallback) {
    // The limits stop a step but do not clamp: a value already above the highest stays as it is on
    // Higher, and the fallback is returned unchecked. With limits 1 and 5, Higher turns 4 into 5
    // and leaves 5 alone. Codes from 5 up keep the value.
    switch (static_cast<CommandStepChange>(code)) {
        case CommandStepChange::Higher: return value < highest ? value + 1 : value;
        case CommandStepChange::Lower: return value > lowest ? value - 1 : value;
        case CommandStepChange::Highest: return highest;
        case CommandStepChange::Lowest: return lowest;
        case CommandStepChange::Default: return fallback;
        default: return value;
    }
}

// Reduces a move direction to one of the four facings, so that the result can index the turn
// tables. Directions 4 and 6 become 0, 5 and 7 become 1, and anything outside 0-7 counts as facing
// up.
int FacingOf(int moveDir) {
    return moveDir >= 0 && moveDir < 8 ? kMoveDirToFacing[moveDir] : int{kFaceUp};
}

}  // namespace

// A linear search in which the first matching row wins. The 0 for an unlisted command is not a
// no-change word: its fields read as direction 0, pose 0, one step up for frequency, speed and
// alpha, and setting flag 0x0100. Callers that want no effect must not pass such a command.
uint32_t FieldClass2::GetCommandFlags(int command) {
    for (const CommandEntry& entry : kCommandTable) {
        if (entry.command == command) return entry.descriptor;
    }
    return 0;
}

int FieldClass2::CommandToAction(int action, int command) {
    // The keep code is the one value that leaves the current action running; every other decoded
    // action replaces it.
    const auto decoded = static_cast<int>(chara_descriptor::ActionOf(GetCommandFlags(command)));
    return decoded == kActionKeep ? action : decoded;
}

int FieldClass2::CommandToPose(int /*pose*/, int command) {
    const auto decoded = static_cast<int>(chara_descriptor::PoseOf(GetCommandFlags(command)));
    // A command without a pose carries code 5 and yields pose 0, so the result depends on the
    // command alone and the pose is not carried over from the previous command.
    return decoded >= static_cast<int>(kCommandPoseUnchanged) ? 0 : decoded;
}

int FieldClass2::CommandToFrequency(int frequency, int defaultFrequency, int command) const {
    // The limit constant is exclusive, hence the minus one: a limit byte of 6 would allow
    // frequencies up to 5. The default is used by code 4, which is command 36.
    return StepChange(chara_descriptor::FrequencyChangeOf(GetCommandFlags(command)), frequency,
                      constants.U8(fc::kFrequencyLowest), constants.U8(fc::kFrequencyLimit) - 1, defaultFrequency);
}

int FieldClass2::CommandToSpeed(int speed, int defaultSpeed, int command) const {
    // Works like the frequency, with its own limits; commands 37-41 carry these codes, and 41
    // returns the character's default speed.
    return StepChange(chara_descriptor::SpeedChangeOf(GetCommandFlags(command)), speed, constants.U8(fc::kSpeedLowest),
                      constants.U8(fc::kSpeedCommandLimit) - 1, defaultSpeed);
}

int FieldClass2::CommandToAlpha(int alpha, int command) const {
    const int lowest = constants.U8(fc::kAlphaLowest);
    const int highest = constants.U8(fc::kAlphaHighest);
    // The alpha codes are not the step codes: 4 means unchanged here, while StepChange reads 4 as
    // a return to the default. That is why this method has its own switch and takes no default
    // value.
    switch (static_cast<CommandAlphaChange>(chara_descriptor::AlphaChangeOf(GetCommandFlags(command)))) {
        case CommandAlphaChange::Higher: return alpha < highest ? alpha + 1 : alpha;
        case CommandAlphaChange::Lower: return alpha > lowest ? alpha - 1 : alpha;
        case CommandAlphaChange::Highest: return highest;
        case CommandAlphaChange::Lowest: return lowest;
        default: return alpha;
    }
}

int FieldClass2::CommandToFlags(int flags, int command) {
    const uint32_t change = chara_descriptor::FlagChangeOf(GetCommandFlags(command));
    // This test must come before the table lookup. Code 14 would otherwise be read as target 7
    // without the clear bit and would set the bits of the last table entry.
    if (change == kCommandFlagUnchanged) return flags;
    // The mask keeps the low 16 bits. It matters for the last target alone, where 0x2FE01FF
    // becomes 0x01FF; the other targets already fit.
    const auto bits = static_cast<int>(kCommandFlagTargets[change >> 1] & 0xFFFF);
    return (change & 1u) != 0 ? flags & ~bits : flags | bits;
}

// Turns a command into a new move direction, starting from the given direction and cell. Codes 0-7
// are absolute and need neither. Turns, reversals and random choices work on the four-way facing,
// so a turn from direction 5 starts at facing 1. The unchanged code returns moveDir untouched,
// even when it is outside 0-7.
int FieldClass2::CommandToMoveDir(int moveDir, int cellX, int cellY, int command) const {
    const uint32_t direction = chara_descriptor::DirectionOf(GetCommandFlags(command));
    if (direction < 8) return static_cast<int>(direction);
    const int facing = FacingOf(moveDir);
    // Towards and away are measured from the given cell to the player's cell at the moment of the
    // call, so repeating the command follows a player who has moved.
    const FieldCharaData& target = charas[kPlayerSlot];
    switch (static_cast<CommandDirection>(direction)) {
        case CommandDirection::TurnCounterClockwise: return kFacingCounterClockwise[facing];
        case CommandDirection::TurnClockwise: return kFacingClockwise[facing];
        case CommandDirection::Reverse:
        case CommandDirection::Reverse2: return kFacingReverse[facing];
        case CommandDirection::Facing:
        // This is not the same as unchanged: walking on from direction 4 gives facing 0, because
        // the direction is first folded to four ways.
        case CommandDirection::Facing2: return facing;
        case CommandDirection::RandomQuarterTurn:
            return Game().Rand(2) == 0 ? kFacingCounterClockwise[facing] : kFacingClockwise[facing];
        case CommandDirection::RandomOther: return GetDirOfRandom(facing);
        case CommandDirection::TowardsPlayer: return GetDirOfRelative(cellX, cellY, target.cellX, target.cellY);
        case CommandDirection::AwayFromPlayer:
            // The reverse table has four entries, so this line relies on GetDirOfRelative
            // returning a facing of 0-3.
            return kFacingReverse[GetDirOfRelative(cellX, cellY, target.cellX, target.cellY)];
        default: return moveDir;
    }
}

// Takes the look direction as the starting point instead of the move direction, so relative
// commands turn from where the character is looking.
int FieldClass2::CommandToMoveDirOfLook(const FieldCharaData* chara, int command) const {
    return CommandToMoveDir(chara->lookDir, chara->cellX, chara->cellY, command);
}

int FieldClass2::CommandToMoveDir(const FieldCharaData* chara, int command) const {
    return CommandToMoveDir(chara->moveDir, chara->cellX, chara->cellY, command);
}

// Gives signed quarter turns, negative for counter-clockwise: command 22 is index 2 and yields -2.
// The signs must agree with the directions of rows 20-25 in the command table. Other commands
// count as no turn.
int FieldClass2::GetCommandTurnCount(int command) {
    static constexpr int kTurns[] = {-1, 1, -2, 2, -4, 4};
    return command >= chara_command::kTurnFirst && command <= chara_command::kTurnLast
               ? kTurns[command - chara_command::kTurnFirst]
               : 0;
}

// Replaces a walk by the command that merely faces the same way. Walk command 5 decodes to
// direction 5, which folds to facing 1, so the result is command 17. The result lies in 16-19 for
// any input, because FacingOf returns a facing.
int FieldClass2::WalkCommandToDirCommand(const FieldCharaData* chara, int command) const {
    return chara_command::kFaceFirst + FacingOf(CommandToMoveDirOfLook(chara, command));
}

int FieldClass2::KeyStateToMoveFlag(int flags) {
    // Flags that are already set take precedence, and the keys are not read. Otherwise the first
    // held key in the order up, down, left, right decides, so two held keys still give a single
    // direction.
    if (flags != 0) return flags;
    static constexpr uint32_t kHeld[4] = {kKeyUp, kKeyDown, kKeyLeft, kKeyRight};  // by facing
    for (int d = 0; d < 4; ++d) {
        if (Game().KeyState(static_cast<int>(kHeld[d]))) return DirToMoveFlag(d);
    }
    return 0;
}

// Picks at random one of the directions whose pass bit is set, then walks there or just turns to
// face it. With directions 1 and 2 open and 2 drawn, the result is walk command 2, or face command
// 18 if that direction also has its hit bit or walk is false.
int FieldClass2::PassFlagsToCharaCommand(int passFlags, bool walk) {
    if (passFlags == 0) return chara_command::kStop;
    int open[4];
    int count = 0;
    for (int d = 0; d < 4; ++d) {
        if ((passFlags & DirToPassFlag(d)) != 0) open[count++] = d;
    }
    if (count == 0) return chara_command::kStop;  // hit bits alone: nowhere to go
    // The stop above guarantees a count of at least 1 here, and the drawn number must be below
    // count because it indexes the filled part of the array.
    const int d = open[Game().Rand(count)];
    const bool hit = (passFlags & DirToHitFlag(d)) != 0;
    return walk && !hit ? chara_command::kWalkFirst + d : chara_command::kFaceFirst + d;
}
