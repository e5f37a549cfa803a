/*
 * Builds the small game world that the rule tests run in: a zero-filled game object, master tables
 * backed by the fixture's own vectors, a level table, a start job and six members. The constructor
 * stores raw pointers to the vectors in game.master, so the vectors must outlive their use and a
 * pointer must be stored again whenever its vector grows. Tests then add records through Item,
 * Weapon, Magic, Link and Mixing. The level and link tables are byte arrays with the high byte
 * first, written through PutBig.
 */
#include "tests/game/state/RulesFixture.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "qelFramework/memory/MemoryList.h"

namespace {

// The game object as the shell makes it: one zero-filled block. The framework members it holds by value are not
// started here; the rules touch none of them.
GameClass& ZeroFilledGame(void*& block) {
    // No constructor runs on this block. The address is also handed back through the reference, so
    // that the destructor can free it.
    block = std::calloc(1, sizeof(GameClass));
    return *static_cast<GameClass*>(block);
}

// Writes in place without growing the vector, so the caller makes room first. For value 400 and
// width 2 it writes 0x01, then 0x90.
void PutBig(std::vector<uint8_t>& bytes, size_t at, int value, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * (width - 1 - i)));
}

}  // namespace

RulesFixture::RulesFixture()
    : game(ZeroFilledGame(block_)),
      app_{},
      jobs_(kJobs),
      magic_(kMagic),
      passives_(kPassives),
      commands_(kCommands),
      menuCommands_(kCommands),
      menuCommandFlags_(kCommands),
      programs_(4),
      levels_(2 + kLevelRows * 8),
      links_(2) {
    // Texts made by the rules (_sprintf) go to the scratch list, which the destructor releases as an update would.
    initMemoryList();
    startMemoryCtrlUse();
    app_.game = &game;
    g_myApplet = &app_;
    // Memory lists as the shell keeps them, so that scratch texts are freed with the lists.
    initMemoryList();
    startMemoryCtrlUse();
    MasterTables& master = game.master;
    // The items stay missing until a test defines them through Item or Weapon.
    for (ITEM_DATA& item : master.items) item.kind = static_cast<int>(ItemKind::None);
    master.jobCount = kJobs;
    master.jobs = jobs_.data();
    master.magicCount = kMagic;
    master.magic = magic_.data();
    master.passiveCount = kPassives;
    master.passives = passives_.data();
    master.commandCount = kCommands;
    master.commands = commands_.data();
    master.menuCommands = menuCommands_.data();
    master.menuCommandFlags = menuCommandFlags_.data();
    master.damageProgramCount = static_cast<int>(programs_.size());
    master.damagePrograms = programs_.data();
    master.levelTable = levels_.data();
    master.linkedMagic = links_.data();
    // Members 4 and 5 exist but stay outside the party.
    for (int position = 0; position < kPartySize; ++position) game.state.party[position] = position;
    // Row 4, for example, holds experience 400, HP base 140 and MP base 14, which keeps expected
    // values easy to work out by hand.
    for (int level = 0; level < kLevelRows; ++level) LevelRow(level, level * 100, 100 + 10 * level, 10 + level);
    JOB_DATA& startJob = jobs_[kStartJob];
    startJob.equipTypeMask = -1;
    const int stats[kStatCount] = {10, 8, 26, 29};
    std::copy(std::begin(stats), std::end(stats), startJob.baseStats);
    for (int id = 0; id < kMemberCount; ++id) {
        MEMBER_STATUS& member = game.state.members[id];
        member.id = id;
        member.job = kStartJob;
        // With the start job's stamina 26 and magic 29, the last two values make 32 each. The
        // maximums add base * 32 / 32, so they are exactly twice the row's base.
        const int own[kBaseValueCount] = {0, 0, 5, 4, 6, 3};
        std::copy(std::begin(own), std::end(own), member.baseValues);
    }
    game.SetUseItemBagNo(0);
}

RulesFixture::~RulesFixture() {
    releaseMemoryListALL();
    endMemoryCtrlUse();
    // The applet object is a member of this fixture, so the global pointer must not outlive it.
    g_myApplet = nullptr;
    // The block came from calloc without a constructor, so it is freed without a destructor.
    std::free(block_);
}

// The whole record is cleared first, so defining a number again keeps nothing from before. The
// returned reference lets a test set further fields.
ITEM_DATA& RulesFixture::Item(int n, ItemKind kind, int partMask, int equipType) {
    ITEM_DATA& item = game.master.items[n];
    item = {};
    item.kind = static_cast<int>(kind);
    item.partMask = partMask;
    item.equipType = equipType;
    return item;
}

ITEM_DATA& RulesFixture::Weapon(int n, int attack, int hit, int partMask) {
    ITEM_DATA& item = Item(n, ItemKind::FirstWeapon, partMask, 1);
    item.attack = attack;
    item.hit = hit;
    return item;
}

MGC_DATA& RulesFixture::Magic(int n, int type, int level) {
    MGC_DATA& magic = magic_[n];
    magic.type = type;
    magic.level = level;
    return magic;
}

// Two bytes precede the rows, and a row takes 8: four for experience, two for the HP base and two
// for the MP base. Row 4 thus starts at byte 34.
void RulesFixture::LevelRow(int level, int experience, int hpBase, int mpBase) {
    const size_t row = 2 + static_cast<size_t>(level) * 8;
    PutBig(levels_, row, experience, 4);
    PutBig(levels_, row + 4, hpBase, 2);
    PutBig(levels_, row + 6, mpBase, 2);
}

// The table is a two-byte pair count followed by four bytes a pair. The first pair goes to byte 2
// and the second to byte 6.
void RulesFixture::Link(int magic, int through) {
    const int pairs = links_[0] << 8 | links_[1];
    links_.resize(2 + (pairs + 1) * 4);
    PutBig(links_, 0, pairs + 1, 2);
    PutBig(links_, 2 + pairs * 4, magic, 2);
    PutBig(links_, 4 + pairs * 4, through, 2);
    // Resizing can move the bytes, so the master table needs the new address.
    game.master.linkedMagic = links_.data();
}

void RulesFixture::Mixing(int result, int first, int second) {
    mixing_.push_back({result, first, second});
    // push_back can move the rows too, so pointer and count are stored again together.
    game.master.mixing = mixing_.data();
    game.master.mixingCount = static_cast<int>(mixing_.size());
}
