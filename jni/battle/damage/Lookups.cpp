// Small lookups of the damage rules: the target mode a magic picks by itself, the terrain's magic, the magic a
// learning member can take from an observed action, the prediction table's entry, and whether a hit left a change
// worth its message. Game thread.

#include <cstdint>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/io/ByteView.h"

using namespace btl;

namespace {

// Magic target bits, as the default target reads them.
constexpr int kTargetAll = 0x40;
constexpr int kTargetGiven = 0x20;
constexpr int kTargetEnemyFirst = 0x80;  // the magic is aimed at enemies first
constexpr int kTargetLowByte = 0xff;
struct TargetChoice {
    int bit;
    TargetMode mode;
};
constexpr TargetChoice kTargetChoices[] = {{0x4, TargetMode::GivenEnemy},
                                           {0x8, TargetMode::AllEnemies},
                                           {0x1, TargetMode::GivenParty},
                                           {0x2, TargetMode::AllParty}};
constexpr int kFirstPartyChoice = 2;

// The terrain magic table: a 16-bit count, then per terrain four 16-bit magic ids by roll column.
constexpr int kTableHeader = 2;
constexpr int kTerrainRowBytes = 8;
constexpr int kTerrainColumns[] = {10, 20, 50};  // a roll of 0 .. 99 at most this falls in column 0, 1, 2; else 3
constexpr int kTerrainRoll = 10000;

// The learn table: a 16-bit count, then 14-byte rows of a magic id and six observed action ids.
constexpr int kLearnRowBytes = 14;
constexpr int kLearnActions = 6;
constexpr int kLearningJob = 22;

// The prediction table: 10-byte rows counted from the entry's start (the count overlaps the first row); byte 4 is
// the key, byte 2 the value; a split magic's row has its percentage at byte 5 and its three magics at 6, 8 and 10
// (the last overlaps the next row's first two bytes, which no row uses).
constexpr int kPredictionRowBytes = 10;
constexpr int kPredictionKey = 4;
constexpr int kPredictionValue = 2;
constexpr int kPredictionSplit = 5;
constexpr int kPredictionMagics[] = {6, 8, 10};

constexpr int kNone = -1;

ByteView Table(const uint8_t* data, int32_t bytes) {
    return data != nullptr && bytes > 0 ? ByteView(data, bytes) : ByteView();
}

}  // namespace

int btl::MagicDefaultTarget(int targetBits) {
    const int t = targetBits & kTargetLowByte;
    if ((t & kTargetAll) != 0) return static_cast<int>(TargetMode::Everybody);
    if ((t & kTargetGiven) != 0) return static_cast<int>(TargetMode::Given);
    const int aim = t & ~kTargetEnemyFirst;
    for (const TargetChoice& choice : kTargetChoices) {
        if (aim == choice.bit) return static_cast<int>(choice.mode);
    }
    const bool enemyFirst = (t & kTargetEnemyFirst) != 0;
    const int first = enemyFirst ? 0 : kFirstPartyChoice;
    constexpr int kChoices = static_cast<int>(std::size(kTargetChoices));
    for (int i = 0; i < kChoices; ++i) {
        const TargetChoice& choice = kTargetChoices[(first + i) % kChoices];
        if ((t & choice.bit) != 0) return static_cast<int>(choice.mode);
    }
    return static_cast<int>(enemyFirst ? TargetMode::RandomEnemy : TargetMode::RandomParty);
}

int BattleClass::CalcMagicDefaultTarget(BTLACT& /*actor*/, int magic) {
    const MGC_DATA* data = Game().GetMgcData(magic);
    return MagicDefaultTarget(data != nullptr ? data->targetBits : 0);
}

int BattleClass::CalcComLandMgcID() {
    GameClass& game = Game();
    const int roll = game.Rand(kTerrainRoll) / 100;
    int column = static_cast<int>(std::size(kTerrainColumns));
    for (int i = 0; i < static_cast<int>(std::size(kTerrainColumns)); ++i) {
        if (roll <= kTerrainColumns[i]) {
            column = i;
            break;
        }
    }
    const int terrain = background.backgroundSet;
    const ByteView table = Table(game.master.terrainMagic, game.master.terrainMagicBytes);
    const int64_t offset = kTableHeader + int64_t{kTerrainRowBytes} * terrain + 2 * column;
    if (terrain < 0 || !table.Contains(offset, 2)) return 0;
    return table.S16Be(offset);
}

int BattleClass::CalcLearnDarkIndex(BTLACT& actor, int actionId) {
    GameClass& game = Game();
    if (!actor.IsParty() || actor.member == nullptr || actor.member->job != kLearningJob || actionId == 0) return kNone;
    const ByteView table = Table(game.master.learnTable, game.master.learnTableBytes);
    const int count = table.S16Be(0);
    for (int row = 0; row < count; ++row) {
        const int64_t at = kTableHeader + int64_t{kLearnRowBytes} * row;
        if (!table.Contains(at, kLearnRowBytes)) break;
        const int magic = table.S16Be(at);
        if (game.IsLearnMagicGlobal(magic)) continue;
        for (int i = 0; i < kLearnActions; ++i) {
            if (table.S16Be(at + 2 + 2 * i) == actionId) return magic;
        }
    }
    return kNone;
}

int BattleClass::CalcUsePredictionIndex(BTLACT& actor) {
    GameClass& game = Game();
    const ByteView table = Table(game.master.predictionTable, game.master.predictionTableBytes);
    const int count = table.S16Be(0);
    const int key = GetActorMP(actor) % 10;
    for (int row = 0; row < count; ++row) {
        const int64_t at = int64_t{kPredictionRowBytes} * row;
        if (!table.Contains(at + kPredictionKey, 1)) break;
        if (table.U8(at + kPredictionKey) == key) return table.S16Be(at + kPredictionValue);
    }
    return kNone;
}

bool BattleClass::FindSplitMagicRow(int magic, SplitMagicRow& row) {
    GameClass& game = Game();
    const ByteView table = Table(game.master.predictionTable, game.master.predictionTableBytes);
    const int count = magic > 0 ? table.S16Be(0) : 0;
    for (int r = 0; r < count; ++r) {
        const int64_t at = int64_t{kPredictionRowBytes} * r;
        if (!table.Contains(at + kPredictionValue, 2)) break;
        if (table.S16Be(at + kPredictionValue) != magic) continue;
        row.split = table.U8(at + kPredictionSplit);
        row.firstMagic = table.S16Be(at + kPredictionMagics[0]);
        row.secondMagic = table.S16Be(at + kPredictionMagics[1]);
        row.thirdMagic = table.S16Be(at + kPredictionMagics[2]);
        return true;
    }
    return false;
}

bool BattleClass::IsAddStatusEnable(BTLACT& actor) {
    if (actor.inUse == 0 || !actor.resultBits.Has(Result::Affected)) return false;
    if (actor.resultBits.Has(Result::MpChange) && actor.mpDelta != 0) return true;
    if (actor.resultBits.Has(Result::StatusRemoved) && actor.statusToRemove.Any()) return true;
    if (!actor.resultBits.Has(Result::StatusAdded | Result::StatusToggled) || actor.statusToAdd.None()) return false;
    if (actor.statusToAdd.Without(Status::MagicChange).Any()) return true;
    const MGC_DATA* magic = Game().GetMgcData(GetActorHitMagicId(actor));
    if (magic != nullptr && magic->specialKind != static_cast<int>(MagicEffectKind::ThrallAtZero)) return true;
    return int64_t{GetActorHP(actor)} + actor.hpDelta <= 0;
}
