#pragma once

#include <cstdint>

#include "qelFramework/graphics/FontBase.h"  // kLanguageCount: the twelve languages

// Message files: section k (1 .. 20) starts at the little-endian offset stored at byte 4 k. A string table section
// is a big-endian 16-bit row count, then per row 12 language blocks of C word-length strings each. Only the current
// language's column is kept (`MyLocalStringArray`).
inline constexpr const char* kSystemMessageFile = "system_message.dat";
inline constexpr const char* kStoryMessagePattern = "msg%d.dat";
inline constexpr const char* kStoryMessageTvPattern = "msg_tv%d.dat";
inline constexpr int kStoryFileNumber = 0;  // every scenario reads story file 0

enum class MessageSection : int32_t {
    System = 1,
    Help = 3,
    Battle = 4,
    MemberNames = 5,
    CommandAbilities = 6,  // two columns: name, description
    Items = 7,
    Jobs = 8,
    Magic = 9,
    PassiveAbilities = 10,
    MapNames = 11,
    ScenarioNames = 12,
    MonsterNames = 13,
    HelpRanges = 14,  // count, then (first line, last line) pairs
    SoundTestTitles = 16,
    Field = 17,
    HelpRangesTv = 19,
    HelpTv = 20,
};

// System messages that the game core shows by number.
enum class SystemText : int32_t {
    DialogYes = 1,
    DialogNo = 2,
    TimeSeparator = 4,
    TitleFooter = 37,
    StartBanner = 38,
    MaxLevelReached = 119,
    NewGame = 375,
    LoadGame = 376,
    ContinueGame = 377,
    DamagedSlot = 421,
    StartBannerTv = 702,
};

inline constexpr const char* kBootFailedText = "初期化に失敗しました";
inline constexpr const char* kHiddenValueText = "????";
inline constexpr const char* kNoMoreApText = "----";

// Message tags: "<" + name + number + ">", the number itself possibly a tag. The order is the match order.
enum class MessageTag : int32_t {
    None = -1,
    TemporaryVariable = 0,  // "tmp": temporary variable n of the field
    Member = 1,             // "cha"
    PartyMember = 2,        // "par"
    Item = 3,               // "ite"
    Job = 4,                // "job"
    CommandAbility = 5,     // "abc"
    PassiveAbility = 6,     // "abp"
    Magic = 7,              // "mag"
    BattleValue = 8,        // "blv": battle script value of kind 3
    BattleScriptValue = 9,  // "bsv": battle script value of kind 6
    UserValue = 10,         // "usv"
};
inline constexpr const char* kMessageTagNames[] = {"tmp", "cha", "par", "ite", "job", "abc",
                                                   "abp", "mag", "blv", "bsv", "usv"};
inline constexpr int kUserValueCount = 16;

// Codes of GameClass::GetUserMemberString.
enum class UserMemberText : int32_t { ExperienceToNext = 16, PointsToNextJobLevel = 35 };

// Help pages.
inline constexpr int kHelpLinesPerPage = 17;
