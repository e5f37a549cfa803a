// The parameter getters through which every battle rule reads an actor: the song bonus of its side and the old-age
// penalty are folded in, and the pending HP and MP changes count. Game thread.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/BattleClass.h"

using namespace btl;

namespace {

constexpr int kParamMin = 1;
constexpr int kParamMax = 255;
constexpr int kPartyHpMax = 9999;
constexpr int kPartyMpMax = 999;

// The four parameters a song raises, in the order of `songBonus`.
enum class SongParam : int { Level = 0, Strength = 1, Agility = 2, Mind = 3 };

int ClampParam(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, kParamMin, kParamMax));
}

// A current value with its accumulated change, never below 0 and for party actors at most `partyMax`.
int WithPending(const BTLACT& actor, int value, int pending, int partyMax) {
    if (pending == 0) return value;
    int64_t sum = std::max<int64_t>(0, int64_t{value} + pending);
    if (actor.IsParty()) sum = std::min<int64_t>(sum, partyMax);
    return static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
}

}  // namespace

int BattleClass::CalcSongValue(BTLACT& actor, int n) {
    // Only the party and the enemies have a row; the summoned monster (side 3) takes no song bonus.
    if (n < 0 || n >= 4) return 0;
    if (actor.side == ActorSide::Party) return schedule.songBonus[0][n];
    if (actor.side == ActorSide::Enemy) return schedule.songBonus[1][n];
    return 0;
}

int BattleClass::CalcOldConditionValue(BTLACT& actor) {
    const float age = actor.conditionTimer[static_cast<int>(Condition::AgeValue)];
    if (!(age > 0.0f)) return 0;
    constexpr float kOldest = 1.0e9f;  // far past every limit; keeps the cut to int defined
    return age >= kOldest ? static_cast<int>(kOldest) : static_cast<int>(std::trunc(age));
}

int BattleClass::GetActorLV(BTLACT& actor) {
    const int old = actor.IsParty() ? 0 : CalcOldConditionValue(actor);
    return ClampParam(int64_t{actor.level} + CalcSongValue(actor, static_cast<int>(SongParam::Level)) - old);
}

int BattleClass::GetActorStr(BTLACT& actor) {
    return ClampParam(int64_t{actor.strength} + CalcSongValue(actor, static_cast<int>(SongParam::Strength)) -
                      CalcOldConditionValue(actor));
}

int BattleClass::GetActorAgi(BTLACT& actor) {
    return ClampParam(int64_t{actor.agility} + CalcSongValue(actor, static_cast<int>(SongParam::Agility)) -
                      CalcOldConditionValue(actor));
}

int BattleClass::GetActorMind(BTLACT& actor) {
    return ClampParam(int64_t{actor.magic} + CalcSongValue(actor, static_cast<int>(SongParam::Mind)) -
                      CalcOldConditionValue(actor));
}

int BattleClass::GetActorPow(BTLACT& actor) {
    return ClampParam(int64_t{actor.vitality} - CalcOldConditionValue(actor));
}

int BattleClass::GetActorAttack(BTLACT& actor) {
    const int64_t attack = int64_t{actor.attack} + actor.attackBonus;
    if (actor.IsParty()) return static_cast<int>(std::clamp<int64_t>(attack, INT32_MIN, INT32_MAX));
    return static_cast<int>(std::clamp<int64_t>(attack - CalcOldConditionValue(actor), 0, INT32_MAX));
}

int BattleClass::GetActorHP(BTLACT& actor) {
    return WithPending(actor, actor.hp, actor.hpAcc, kPartyHpMax);
}

int BattleClass::GetActorMP(BTLACT& actor) {
    return WithPending(actor, actor.mp, actor.mpAcc, kPartyMpMax);
}

int BattleClass::GetActorMaxHP(BTLACT& actor) {
    return actor.maxHp;
}

int BattleClass::GetActorMaxMP(BTLACT& actor) {
    return actor.maxMp;
}

int BattleClass::GetActorMagicPower(BTLACT& actor) {
    return actor.magicPower;
}

int BattleClass::GetActorMagicPower2(BTLACT& actor) {
    return actor.magicPower2;
}

int BattleClass::GetActorAttackCount(BTLACT& actor) {
    return actor.attackMultiplier;
}
