#pragma once

#include <cstddef>
#include <cstdint>

namespace btl {

// The top message (one line with an optional icon) and the bottom message (four-line pages) of the battle
// (display/Messages.cpp). Texts come from the battle message table; a pack text is never a format.

inline constexpr int kTopMessageBytes = 259;  // a longer text is cut at a UTF-8 boundary
inline constexpr int kTopMessageFrames = 45;
inline constexpr int kTopMessageStays = -1;
inline constexpr int kTopMessageTapCloses = -2;
inline constexpr int kBottomLinesPerPage = 4;
inline constexpr int kBottomPageWait = 10;

// Copies `text` into `out` (`size` bytes with the terminator), putting `names` in for its "%s" in order; nothing else
// in the text is interpreted ("%%" is no escape), a missing or null name leaves its "%s" empty, and a long result is
// cut before a UTF-8 sequence that does not fit whole. Gives false, and an empty text, when there is no message.
inline bool FillMessageNames(char* out, size_t size, const char* text, const char* const* names, int count) {
    if (out == nullptr || size == 0) return false;
    size_t n = 0;
    int used = 0;
    auto put = [&](char c) {
        if (n + 1 < size) out[n++] = c;
    };
    for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            const char* name = names != nullptr && used < count ? names[used] : nullptr;
            ++used;
            for (const char* q = name; q != nullptr && *q != '\0'; ++q) put(*q);
            ++p;
            continue;
        }
        put(*p);
    }
    // Do not end in the middle of a character.
    if (n + 1 >= size) {
        size_t end = n;
        while (end > 0 && (static_cast<unsigned char>(out[end - 1]) & 0xC0) == 0x80) --end;
        if (end > 0 && (static_cast<unsigned char>(out[end - 1]) & 0x80) != 0) {
            const unsigned char lead = static_cast<unsigned char>(out[end - 1]);
            const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            if (n - (end - 1) < length) n = end - 1;
        }
    }
    out[n] = '\0';
    return text != nullptr;
}

struct TopMessage {
    uint8_t topMessageOpen;
    char topMessageText[kTopMessageBytes];
    int32_t topMessageTimer;  // > 0 updates left; 0 or -1 stays; -2 a tap closes; below -2 counts up
    int32_t topMessageIcon;   // <= 0 none
};

// The bottom message's lines live in memory list 5 and are owned here; `EndBottomMessage` frees them, and every
// release of list 5 is preceded by it.
struct BottomMessage {
    uint8_t bottomMessageOpen;
    uint8_t bottomMessageDone;  // 1 past the last page, and whenever none runs
    char** bottomLines;
    int32_t bottomLineCount;
    int32_t bottomFirstLine;
    int32_t bottomFrame;
    int32_t bottomWait;
};

// Battle messages the battle itself shows.
namespace BattleMessage {
inline constexpr int Preemptive = 51;
inline constexpr int BackAttack = 52;
inline constexpr int MagicBlocked = 53;
inline constexpr int NoEscape = 56;
inline constexpr int Stolen = 57;  // %s item
inline constexpr int StealFailed = 58;
inline constexpr int Controlled = 60;
inline constexpr int CatchHpHigh = 61;
inline constexpr int Flash = 64;
inline constexpr int Defeat = 66;
inline constexpr int Escaped = 67;
inline constexpr int LearntMagic = 74;  // %s magic
inline constexpr int StealNothing = 99;
inline constexpr int AlreadyControlled = 100;
inline constexpr int NotControllable = 102;
inline constexpr int NotCatchable = 103;
inline constexpr int UsedUp = 104;  // %s item
inline constexpr int PredictionPending = 135;
inline constexpr int CommandFailed = 136;
inline constexpr int LearntFromEnemy = 147;  // %s magic
inline constexpr int Unscannable = 148;
inline constexpr int Countdown = 169;  // %s magic, %s number
inline constexpr int Predicted = 170;  // %s magic
inline constexpr int ScanLevel = 41;
inline constexpr int ScanHp = 42;
}  // namespace BattleMessage

// Scan messages: weakness bit to battle message, status bit to battle message (stop: the scan ends there).
struct ScanEntry {
    uint32_t bit;
    int32_t message;
    bool stops;
};
inline constexpr ScanEntry kScanElements[8] = {{0x1, 50, false},  {0x2, 49, false},  {0x4, 48, false},
                                               {0x8, 47, false},  {0x10, 46, false}, {0x20, 44, false},
                                               {0x40, 45, false}, {0x80, 43, false}};
inline constexpr ScanEntry kScanStatuses[15] = {
    {0x80, 24, true},    {0x40, 26, true},   {0x20, 27, false},  {0x10, 28, false},   {0x8, 29, false},
    {0x4, 30, false},    {0x2, 31, false},   {0x1, 32, false},   {0x4000, 33, false}, {0x2000, 34, false},
    {0x1000, 35, false}, {0x800, 36, false}, {0x400, 37, false}, {0x200, 38, false},  {0x100, 39, false}};

// System messages the battle shows.
namespace BattleSystemMessage {
inline constexpr int Timer = 5;
inline constexpr int MpLabel = 21;
inline constexpr int NewAbility = 24;
inline constexpr int EquipRow = 27;
inline constexpr int Level = 80;
inline constexpr int Experience = 86;
inline constexpr int AbilityPoints = 103;
inline constexpr int AllEverybody = 112;
inline constexpr int Unequip = 113;
inline constexpr int Money = 116;
inline constexpr int MpCost = 139;
inline constexpr int CountdownFirst = 231;
inline constexpr int LevelUp = 259;
inline constexpr int NewAbilities = 261;
inline constexpr int Learnt = 263;
inline constexpr int Items = 264;
inline constexpr int ActionNotice = 268;  // shown by action 106
inline constexpr int NoMp = 269;
inline constexpr int NoWeakness = 271;
inline constexpr int AllTargets = 454;
inline constexpr int Escape = 470;
inline constexpr int Auto = 471;
inline constexpr int NextLevel = 478;
inline constexpr int Name = 480;
inline constexpr int Up = 481;
inline constexpr int EquipHint = 487;
inline constexpr int AbilityTotal = 571;
inline constexpr int MaxHp = 585;
inline constexpr int MaxMp = 586;
inline constexpr int ExperienceTotal = 593;
}  // namespace BattleSystemMessage

}  // namespace btl
