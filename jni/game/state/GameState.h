#pragma once

#include <cstdint>

#include "game/data/MasterRecords.h"
#include "game/state/MemberStatus.h"

// The state of one game: what a game record stores and a new game resets (Party.cpp, Items.cpp, NewGame.cpp). It
// lives by value in the game object.

// The player's options, each a 32-bit value; the game record stores all but the two spare words.
struct GameOptions {
    int32_t musicVolume;   // 0 .. 100
    int32_t effectVolume;  // 0 .. 100
    int32_t screenFix;
    int32_t obliqueMovement;
    int32_t padType;  // 1 for the Asian languages at a new game
    int32_t battleMode;
    int32_t battleSpeed;
    int32_t battleMessageSpeed;
    int32_t cursorMemory;
    int32_t miniMap;
    int32_t reEquip;
    int32_t spare[2];
};

struct NewGameOptions {
    static constexpr int32_t kVolume = 100;
    static constexpr int32_t kBattleSpeed = 2;
    static constexpr int32_t kBattleMessageSpeed = 2;
    static constexpr int32_t kCursorMemory = 1;
    static constexpr int32_t kMiniMap = 1;
    static constexpr int32_t kReEquip = 1;
};

// The one item bag: a count per item number and the display order (0 is a free place).
inline constexpr int kMaxHeld = 99;  // bag and equipment of all six members together
inline constexpr int32_t kMaxMoney = 99999999;
struct ItemBag {
    int32_t counts[kItemCount];
    int32_t order[kItemCount];
};

// Counters that battle and saving raise.
struct GameCounters {
    int32_t monstersDefeated;
    int32_t battlesWon;
    int32_t escapes;
    int32_t saves;
};

// The dungeon return point: only stored in and read from the game record.
struct DungeonReturn {
    int32_t map;  // -1 none; read back unsigned from its 16 bits
    int32_t second;
    int32_t third;
    int32_t fourth;
};

// A count and up to 301 entries: equipment candidates, the items or magic behind a battle command, newly learned
// abilities. Written by the core, read by battle and the menus.
inline constexpr int kWorkListMax = 301;
struct WorkList {
    int32_t count;
    int32_t entries[kWorkListMax];
};

// The member being edited: its selectable abilities.
struct AbilityList {
    int32_t count;
    int32_t entries[kAbilityBits];
};

// The shop the field's shop command opened.
inline constexpr int kShopStock = 64;
struct ShopRecord {
    int32_t items[kShopStock];
    int32_t priceRate;     // percent
    int32_t kind;          // 0 items, 1 magic
    int32_t count;         // stock entries in use, up to kShopStock
    int32_t titleMessage;  // system message of the title; 0 chosen by the screen
    int32_t spareValue;    // carried from the command, read by nothing
    int32_t flags;         // bit 1: a purchase closes the whole menu
};

// Play time is kept to 999:59 and shown to 99:59.
inline constexpr int64_t kMaxPlayTimeMs = 3599940999;
inline constexpr int64_t kPlayTimeCapMs = 3599940000;

struct GameState {
    int32_t party[kPartySize];            // member ids, kNoMember for an empty position
    MEMBER_STATUS members[kMemberCount];  // by member id
    ItemBag bag;
    int32_t* bagCounts;  // the bag operations use these; SetUseItemBagNo points them at `bag`
    int32_t* bagOrder;
    int32_t itemSortMode;  // 0, 1 or 2
    int32_t money;
    uint32_t learnedJobs;                        // bit j = job j
    uint8_t learnedMagic[kMagicBits / 8];        // party-wide
    uint8_t learnedAbilities[kAbilityBits / 8];  // party-wide
    GameOptions options;
    int32_t scenario;  // the current scenario number
    int32_t highestScenario;
    uint16_t stateWord;          // kept as it is
    uint16_t savedScenarioMask;  // bit s: saved in scenario s
    uint16_t fieldFlagWord;      // bit FieldFlagWord::GameCleared marks a cleared game
    GameCounters counters;
    DungeonReturn dungeon;
    int64_t playTimeMs;
    int32_t characterAnimationSpeed;  // read by the field; 6 at a new game
    ShopRecord shop;
    int32_t helpTopic;      // the help topic the help screens open on; the field's help command sets it
    int32_t itemTab;        // the item screens' tab: 0 use, 1 discard, 2 key items; 0 whenever the item screen opens
    uint8_t quickSaveMark;  // not saved: 1 while the cloud advice follows a quick save, 0 after a save to a slot
};

// Bits of the field flag word that the core reads.
enum class FieldFlagWord : uint16_t { GameCleared = 0x4 };
