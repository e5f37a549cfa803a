// What scripts read and write: typed values, actor parameters, other and item values, flags of every scope, status
// words and the character searches.

#include <algorithm>
#include <cstdint>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

using namespace btl;

namespace {

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647. Callers compute in 64 bits
// first, so the exact result reaches this clamp.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The bit of flag kinds 1 and 5: 0 for bit numbers from 32 up.
uint32_t FlagMask(int id) {
    // The low 12 bits are the bit number, and callers use the top four of the 16 to pick a word.
    // An id ending in 005 gives mask 0x20. Shifting a 32-bit value by 32 or more is undefined,
    // hence the zero mask, which reads as 0 and writes nothing.
    const int b = id & 0xfff;
    return b < 32 ? 1u << b : 0u;
}

int GetBit(uint32_t word, uint32_t mask) {
    return (word & mask) != 0 ? 1 : 0;
}

// Goes through the plain word because the flag sets are separate types. With a zero mask the set
// is stored back unchanged.
template <typename Set>
void SetBit(Set& set, uint32_t mask, bool on) {
    const uint32_t word = set.ToWord();
    set = Set::FromWord(on ? word | mask : word & ~mask);
}

bool IsEnemy(const BTLACT& actor) {
    return actor.side == ActorSide::Enemy;
}

}  // namespace

// Routes a typed script operand to its storage. Unknown kinds, a missing character and indexes
// outside the local arrays read as 0, so a script can't tell these from a stored zero.
int BattleClass::BSC_GetValue(int kind, int id) {
    switch (static_cast<BscValue>(kind)) {
        case BscValue::Immediate: return id;
        case BscValue::ActorValue: {
            const BTLACT* character = GetBscCharacter();
            return character != nullptr && id >= 0 && id < kActorValueCount ? character->actorValue[id] : 0;
        }
        case BscValue::Param: {
            BTLACT* character = GetBscCharacter();
            return character != nullptr ? BSC_GetParamValue(character, id) : 0;
        }
        case BscValue::Local: return id >= 0 && id < kBattleLocals ? script.btlLocalValue[id] : 0;
        // One operand packs two numbers: the item in the upper 16 bits and the sub-value in the
        // lower 16. 0x00050001 asks for sub-value 1 of item 5. The unsigned cast keeps the shifted
        // item number from being sign-extended.
        case BscValue::ItemParam: return BSC_GetItemParam(static_cast<uint32_t>(id) >> 16, id & 0xffff);
        case BscValue::Random: {
            // The bounds are packed the same way, low one first. 0x00030008 gives low 3 and high
            // 8, so Rand(6) is called and 3 is added. If high is below low, the result is low and
            // no random number is drawn.
            const int low = static_cast<int>(static_cast<uint32_t>(id) >> 16);
            const int high = id & 0xffff;
            return high < low ? low : low + Game().Rand(high - low + 1);
        }
        case BscValue::Other: return BSC_GetOtherValue(id);
        // The first argument selects the variable scope, 1 for local and 4 for global, and must
        // match the one used in BSC_SetValue.
        case BscValue::FieldLocal: return Game().field.GetVariable(1, id);
        case BscValue::FieldGlobal: return Game().field.GetVariable(4, id);
    }
    return 0;
}

// Mirrors BSC_GetValue for the kinds that have storage. Writes to an immediate or random operand
// end in the default and are dropped.
void BattleClass::BSC_SetValue(int kind, int id, int value) {
    switch (static_cast<BscValue>(kind)) {
        case BscValue::ActorValue:
            if (BTLACT* character = GetBscCharacter(); character != nullptr && id >= 0 && id < kActorValueCount)
                character->actorValue[id] = value;
            return;
        case BscValue::Param: BSC_SetParamValue(id, value); return;
        case BscValue::Local: SetBtlLocalValue(id, value); return;
        case BscValue::ItemParam: BSC_SetItemParam(static_cast<uint32_t>(id) >> 16, id & 0xffff, value); return;
        case BscValue::Other: BSC_SetOtherValue(id, value); return;
        case BscValue::FieldLocal: Game().field.SetVariable(1, id, value); return;
        case BscValue::FieldGlobal: Game().field.SetVariable(4, id, value); return;
        default: return;
    }
}

// Takes the actor as an argument, unlike BSC_SetParamValue, so that CalcAverageParam can read
// actors other than the script's character. Parameters that match no case or range give 0.
int BattleClass::BSC_GetParamValue(BTLACT* actor, int p) {
    if (actor == nullptr) return 0;
    BTLACT& a = *actor;
    // True only when the member record exists too, so the member reads below need no null test of
    // their own.
    const bool party = a.IsParty() && a.member != nullptr;
    switch (p) {
        case BscParam::TurnCount: return a.turnCount;
        case BscParam::Counter: return a.scriptCounter;
        // The level is obtained through GetActorLV, whereas the setter writes the level field
        // directly.
        case BscParam::Level: return GetActorLV(a);
        case BscParam::MaxHp: return a.maxHp;
        case BscParam::MaxMp: return a.maxMp;
        case BscParam::Hp: return a.hp;
        case BscParam::Mp: return a.mp;
        // The subtraction is done in 64 bits, so extreme values saturate rather than overflow.
        case BscParam::HpLost: return Clamp32(int64_t{a.maxHp} - a.hp);
        case BscParam::MpLost: return Clamp32(int64_t{a.maxMp} - a.mp);
        // The product is formed in 64 bits before dividing, and the fraction is dropped: 250 of
        // 300 hp gives 83, and 1 of 300 gives 0 although the actor still has hp. A maximum of zero
        // gives 0 instead of a division by zero.
        case BscParam::HpPercent: return a.maxHp == 0 ? 0 : Clamp32(int64_t{a.hp} * 100 / a.maxHp);
        case BscParam::MpPercent: return a.maxMp == 0 ? 0 : Clamp32(int64_t{a.mp} * 100 / a.maxMp);
        case BscParam::Attack: return a.attack;
        case BscParam::Hit: return a.hit;
        case BscParam::Defense: return a.defense;
        case BscParam::Evade: return a.evade;
        case BscParam::MagicDefense: return a.magicDefense;
        case BscParam::MagicEvade: return a.magicEvade;
        case BscParam::Strength: return a.strength;
        case BscParam::Vitality: return a.vitality;
        case BscParam::Magic: return a.magic;
        case BscParam::Agility: return a.agility;
        case BscParam::StealPct: return a.stealPct;
        case BscParam::DefensePct: return a.defensePct;
        case BscParam::MagicDefensePct: return a.magicDefensePct;
        case BscParam::Row: return a.row;
        case BscParam::Side: return static_cast<int>(a.side);
        // Actors without a member record answer with the used hand instead.
        case BscParam::MemberWord: return party ? a.member->characterValue : a.usedHand;
        case BscParam::UsedHand: return a.usedHand;
        case BscParam::Slot: return a.slot;
        case BscParam::CharId: return party ? a.member->id : a.charId;
        case BscParam::HpDelta: return a.hpDelta;
        case BscParam::MpDelta: return a.mpDelta;
        case BscParam::HpStored: return a.hpStored;
        case BscParam::HpStoredOn: return a.hpStoredOn;
        // Reads attack from the enemy's data record, so a script that has changed the actor's own
        // attack value still gets the record's number here.
        case BscParam::EnemyWord5: {
            if (!IsEnemy(a)) return 0;
            const MONSTER_DATA* record = Game().GetEnemyData(a.enemyId);
            return record != nullptr ? record->attack : 0;
        }
        default: break;
    }
    // Timers are a contiguous range of parameter numbers mapped onto the array. Fractions are cut
    // on reading, so 2.9 reads as 2.
    if (p >= BscParam::FirstTimer && p <= BscParam::LastTimer)
        return Clamp32(static_cast<int64_t>(a.conditionTimer[p - BscParam::FirstTimer]));
    // Member words can be read but not written: BSC_SetParamValue has no branch for this range.
    if (p >= BscParam::FirstMemberWord && p <= BscParam::LastMemberWord)
        return party ? a.member->memberValues[p - BscParam::FirstMemberWord] : 0;
    return 0;
}

// Writes a parameter of the script's current character. Parameters without a case here, such as
// Side, Slot and CharId, are silently ignored.
void BattleClass::BSC_SetParamValue(int p, int value) {
    BTLACT* character = GetBscCharacter();
    if (character == nullptr) return;
    BTLACT& a = *character;
    // Applied before the switch, so for parameters numbered below 100 no case sees a negative
    // value; writing -5 to one of them acts like writing 0.
    if (p < 100 && value < 0) value = 0;
    switch (p) {
        case BscParam::TurnCount: a.turnCount = value; return;
        case BscParam::Counter: a.scriptCounter = value; return;
        case BscParam::Level: a.level = value; return;
        case BscParam::MaxHp: a.maxHp = value; return;
        case BscParam::MaxMp: a.maxMp = value; return;
        case BscParam::Hp:
            // The value is stored before CheckHP looks at the actor, and the waiting animation is
            // chosen again only if that check returns true. The HpLost and HpPercent cases store
            // hp without this step.
            a.hp = value;
            if (CheckHP(a)) SetChrWaitAnim(a);
            return;
        case BscParam::Mp: a.mp = value; return;
        // The inverse of the read: with maxHp 500, a loss of 120 leaves 380 hp, and a loss of 600
        // is stopped at 0.
        case BscParam::HpLost: a.hp = std::max(0, Clamp32(int64_t{a.maxHp} - value)); return;
        case BscParam::MpLost: a.mp = std::max(0, Clamp32(int64_t{a.maxMp} - value)); return;
        // Rounds down and sets no upper limit: with maxHp 250, a value of 33 gives 82 and a value
        // of 200 gives 500.
        case BscParam::HpPercent: a.hp = std::max(0, Clamp32(int64_t{a.maxHp} * value / 100)); return;
        case BscParam::MpPercent: a.mp = std::max(0, Clamp32(int64_t{a.maxMp} * value / 100)); return;
        case BscParam::Attack: a.attack = value; return;
        case BscParam::Hit: a.hit = value; return;
        case BscParam::Defense: a.defense = value; return;
        case BscParam::Evade: a.evade = value; return;
        case BscParam::MagicDefense: a.magicDefense = value; return;
        case BscParam::MagicEvade: a.magicEvade = value; return;
        case BscParam::Strength: a.strength = value; return;
        case BscParam::Vitality: a.vitality = value; return;
        case BscParam::Magic: a.magic = value; return;
        case BscParam::Agility: a.agility = value; return;
        case BscParam::StealPct: a.stealPct = value; return;
        case BscParam::DefensePct: a.defensePct = value; return;
        case BscParam::MagicDefensePct: a.magicDefensePct = value; return;
        case BscParam::Row:
            // Only the lowest bit counts, so 3 selects row 1. The base position is set again
            // afterwards because the row has just been written.
            a.row = value & 1;
            SetPlayerBasePos(a);
            return;
        case BscParam::UsedHand: a.usedHand = value; return;
        case BscParam::HpDelta: a.hpDelta = value; return;
        case BscParam::MpDelta: a.mpDelta = value; return;
        case BscParam::HpStored: a.hpStored = value; return;
        case BscParam::HpStoredOn: a.hpStoredOn = value; return;
        default: break;
    }
    if (p >= BscParam::FirstTimer && p <= BscParam::LastTimer)
        a.conditionTimer[p - BscParam::FirstTimer] = static_cast<float>(value);
}

// Reads battle-wide values that belong to no single actor. Some are stored fields, while others
// are counted or averaged at the moment of the call. An unknown id gives 0.
int BattleClass::BSC_GetOtherValue(int id) {
    GameClass& game = Game();
    switch (id) {
        case BscOther::Money: return game.GetMoney();
        case BscOther::Experience: return rewards.experience;
        case BscOther::RewardMoney: return rewards.money;
        case BscOther::AbilityPoints: return rewards.abilityPoints;
        case BscOther::StolenItem: return damage.stolenItem;
        case BscOther::StolenMoney: return damage.stolenMoney;
        // The factor is a fraction cut to a whole number, so 1.5 reads as 1 and 0.5 as 0.
        case BscOther::SpeedFactor: return static_cast<int>(flow.speedFactor);
        case BscOther::Updates: return schedule.mainFrame;
        case BscOther::ScaledUpdates:
            // Divides the update count by the speed factor: 90 updates at factor 1.5 read as 60.
            // The zero test avoids a division by zero.
            return flow.speedFactor == 0.0f ? 0 : Clamp32(static_cast<int64_t>(schedule.mainFrame / flow.speedFactor));
        case BscOther::FormationValue: return formation.extraValue;
        // This is the stored count, null entries included, so it can be higher than the
        // LivingTargets result for the same list.
        case BscOther::TargetCount: return targets.targetBuf.count;
        // The upper slot is exclusive in CalcAverageParam, so both calls pass one past the last
        // slot they want.
        case BscOther::PartyLevel: return CalcAverageParam(BscParam::Level, 0, kPartySlots);
        case BscOther::EnemyLevel: return CalcAverageParam(BscParam::Level, kFirstEnemySlot, kActorCount);
        case BscOther::PartyCount: return formation.partyCount;
        case BscOther::EnemyCount: return formation.enemyCount;
        case BscOther::StandingEnemies: {
            int n = 0;
            // Here the last slot is included, and the walk ends at the formation's last slot
            // instead of running on to kActorCount.
            for (int slot = kFirstEnemySlot; slot <= kLastFormSlot; ++slot) {
                const BTLACT& e = act[slot];
                if (e.inUse != 0 && !e.Has(kBscNotStanding) && !e.HasEx(kBscNotStandingEx)) ++n;
            }
            return n;
        }
        // Both ids walk the same target list and differ in the test. LivingTargets leaves out
        // actors with a pending death script or a kBscNotLiving flag, while RaceTargets counts
        // race bit 0x20 without asking whether the actor is alive.
        case BscOther::LivingTargets:
        case BscOther::RaceTargets: {
            int n = 0;
            const TargetList& list = targets.targetBuf;
            for (int i = 0; i < list.count && i < kActorCount; ++i) {
                const BTLACT* t = list.actors[i];
                if (t == nullptr) continue;
                if (id == BscOther::LivingTargets) {
                    if (!t->resultBits.Has(Result::DeathScriptPending) && !t->actionFlags.Has(kBscNotLiving)) ++n;
                } else if ((t->raceBits & 0x20) != 0) {
                    ++n;
                }
            }
            return n;
        }
        default: return 0;
    }
}

// Covers the ids that have a stored value behind them; counts, average levels and the speed factor
// can't be written. Setting Updates also moves ScaledUpdates, which is derived from the same
// counter.
void BattleClass::BSC_SetOtherValue(int id, int value) {
    switch (id) {
        case BscOther::Money: Game().SetMoney(value); return;
        case BscOther::Experience: rewards.experience = value; return;
        case BscOther::RewardMoney: rewards.money = value; return;
        case BscOther::AbilityPoints: rewards.abilityPoints = value; return;
        case BscOther::StolenItem: damage.stolenItem = value; return;
        case BscOther::StolenMoney: damage.stolenMoney = value; return;
        case BscOther::Updates: schedule.mainFrame = value; return;
        case BscOther::FormationValue: formation.extraValue = value; return;
        default: return;
    }
}

// Averages a parameter over slots from `from` up to but not including `to`. The sum is kept in 64
// bits and the division drops the fraction: levels 10, 11 and 13 give 34 / 3 = 11. When no actor
// qualifies the result is 0.
int BattleClass::CalcAverageParam(int p, int from, int to) {
    int64_t sum = 0;
    int n = 0;
    for (int slot = std::max(from, 0); slot < to && slot < kActorCount; ++slot) {
        BTLACT& actor = act[slot];
        // Skipped actors add to neither the sum nor the divisor, so empty slots don't pull the
        // average down.
        if (actor.inUse == 0 || actor.Has(kBscNotAveraged)) continue;
        sum += BSC_GetParamValue(&actor, p);
        ++n;
    }
    return n == 0 ? 0 : Clamp32(sum / n);
}

namespace {

// The item of item parameters: 0x1000 is the one the character is using.
int ItemOf(BattleClass& battle, int item) {
    if (item != kBscCurrentItem) return item;
    const BTLACT* character = battle.GetBscCharacter();
    if (character == nullptr) return 0;
    // The same clamp as for starting an action, so this reads the entry that BSC_SetAction filled
    // for a party actor's spell or item.
    const int slot = std::clamp(character->runSlot, 0, kCommandSlots - 1);
    return character->runId[slot];
}

}  // namespace

// Sub-value 0 is the number held and 1 the kind from the item's record. An id without a record
// gives 0 for both.
int BattleClass::BSC_GetItemParam(int item, int sub) {
    GameClass& game = Game();
    // The placeholder has to be resolved before the lookup, or the placeholder number itself would
    // be searched for in the item data.
    item = ItemOf(*this, item);
    const ITEM_DATA* data = game.GetItemData(item);
    if (data == nullptr) return 0;
    if (sub == 0) return game.GetItemHaveCount(item);
    if (sub == 1) return data->kind;
    return 0;
}

// The count is changed through the bag, so the item's place in the list and the held limits follow it.
void BattleClass::BSC_SetItemParam(int item, int sub, int value) {
    GameClass& game = Game();
    item = ItemOf(*this, item);
    // The held count is the one writable sub-value; the kind belongs to the item data.
    if (sub != 0 || game.GetItemData(item) == nullptr) return;
    // AddItem takes a difference, so the wanted total is turned into one: holding 7 and writing 3
    // adds -4. The subtraction is done in 64 bits and then clamped.
    game.AddItem(item, Clamp32(int64_t{value} - game.GetItemHaveCount(item)));
}

// Indexes outside the array are ignored, matching BSC_GetValue, which reads them as 0.
void BattleClass::SetBtlLocalValue(int index, int value) {
    if (index >= 0 && index < kBattleLocals) script.btlLocalValue[index] = value;
}

// Reads one flag from the scope named by `kind`. Array flags use the id as an index, while the two
// bit kinds split it into a group in 0xf000 and a number in 0xfff. Whatever can't be resolved
// reads as 0.
int BattleClass::BSC_GetFlag(int kind, int id) {
    switch (static_cast<BscFlagKind>(kind)) {
        case BscFlagKind::ActorFlag: {
            const BTLACT* character = GetBscCharacter();
            return character != nullptr && id >= 0 && id < kActorFlagCount ? character->actorFlag[id] : 0;
        }
        case BscFlagKind::ActorBits: {
            const BTLACT* c = GetBscCharacter();
            if (c == nullptr) return 0;
            const int group = id & 0xf000;
            const uint32_t mask = FlagMask(id);
            if (group == kBscFlagGroupStatusEx) return GetBit(c->statusEx.ToWord(), mask);
            if (group == kBscFlagGroupResult) return GetBit(c->resultBits.ToWord(), mask);
            if (group == kBscFlagGroupAction) return GetBit(c->actionFlags.ToWord(), mask);
            // Groups below the byte group that matched no word hold nothing. From the byte group
            // up, the low 12 bits are no longer a bit position but select a separate byte-sized
            // field.
            if (group < kBscFlagGroupBytes) return 0;
            switch (id & 0xfff) {
                case 0: return c->immortal;
                case 1: return c->returnsAfterAct;
                case 2: return c->effectMirror;
                // Comes from the member record instead of the battle actor, so an actor without
                // one reads 0.
                case 4: return c->IsParty() && c->member != nullptr ? c->member->status & 1 : 0;
                // A fixed property from the enemy's data record, which BSC_SetFlag gives no way to
                // change.
                case 5: {
                    if (!IsEnemy(*c)) return 0;
                    const MONSTER_DATA* record = Game().GetEnemyData(c->enemyId);
                    return record != nullptr && (record->flags & 0x8) != 0 ? 1 : 0;
                }
                default: return 0;
            }
        }
        case BscFlagKind::BattleFlag: return id >= 0 && id < kBattleFlags ? script.btlFlag[id] : 0;
        // As with field variables, the number selects the scope: 2 for map flags and 4 for global
        // ones. BSC_SetFlag has to use the same numbers.
        case BscFlagKind::MapFlag: return Game().field.IsFlagEnabled(2, id) ? 1 : 0;
        case BscFlagKind::GlobalFlag: return Game().field.IsFlagEnabled(4, id) ? 1 : 0;
        case BscFlagKind::BattleBits: {
            const int group = id & 0xf000;
            const uint32_t mask = FlagMask(id);
            if (group == kBscFlagGroupBattleFlags) return GetBit(flow.battleFlags.ToWord(), mask);
            if (group == kBscFlagGroupResultFlags) return GetBit(flow.resultFlags.ToWord(), mask);
            if (group == kBscFlagGroupState) return GetBit(flow.battleState.ToWord(), mask);
            if (group != kBscFlagGroupBytes) return 0;
            switch (id & 0xfff) {
                case 0: return commandMenu.menuOpen;
                case 1: return rewards.victoryShown;
                case 2: return damage.blockApplication;
                case 3: return damage.damageDisplayWait;
                case 4: return flow.fieldTimerRuns;
                default: return 0;
            }
        }
    }
    return 0;
}

// Writes the flags that BSC_GetFlag reads, using the same split of the id. Both methods must
// change together, or a script would set one flag and test another.
void BattleClass::BSC_SetFlag(int kind, int id, bool on) {
    // Byte flags are stored as exactly 0 or 1, because BSC_GetFlag returns the byte itself.
    const uint8_t byte = on ? 1 : 0;
    switch (static_cast<BscFlagKind>(kind)) {
        case BscFlagKind::ActorFlag:
            if (BTLACT* c = GetBscCharacter(); c != nullptr && id >= 0 && id < kActorFlagCount) c->actorFlag[id] = byte;
            return;
        case BscFlagKind::ActorBits: {
            BTLACT* c = GetBscCharacter();
            if (c == nullptr) return;
            const int group = id & 0xf000;
            // A bit number of 32 or more gives a zero mask, so the group writes below leave the
            // word as it was.
            const uint32_t mask = FlagMask(id);
            if (group == kBscFlagGroupStatusEx) SetBit(c->statusEx, mask, on);
            if (group == kBscFlagGroupResult) SetBit(c->resultBits, mask, on);
            if (group == kBscFlagGroupAction) SetBit(c->actionFlags, mask, on);
            if (group < kBscFlagGroupBytes) return;
            // Numbers 4 and 5, which BSC_GetFlag answers from the member and enemy records, have
            // no write here and are ignored.
            if ((id & 0xfff) == 0) c->immortal = byte;
            if ((id & 0xfff) == 1) c->returnsAfterAct = byte;
            if ((id & 0xfff) == 2) c->effectMirror = byte;
            return;
        }
        case BscFlagKind::BattleFlag:
            if (id >= 0 && id < kBattleFlags) script.btlFlag[id] = byte;
            return;
        case BscFlagKind::MapFlag: Game().field.SetFlag(2, id, on); return;
        case BscFlagKind::GlobalFlag: Game().field.SetFlag(4, id, on); return;
        case BscFlagKind::BattleBits: {
            const int group = id & 0xf000;
            const uint32_t mask = FlagMask(id);
            if (group == kBscFlagGroupBattleFlags) SetBit(flow.battleFlags, mask, on);
            if (group == kBscFlagGroupResultFlags) SetBit(flow.resultFlags, mask, on);
            if (group == kBscFlagGroupState) SetBit(flow.battleState, mask, on);
            if (group < kBscFlagGroupBytes) return;
            switch (id & 0xfff) {
                case 0: commandMenu.menuOpen = byte; return;
                case 1: rewards.victoryShown = byte; return;
                case 2: damage.blockApplication = byte; return;
                case 3: damage.damageDisplayWait = byte; return;
                case 4: flow.fieldTimerRuns = byte; return;
                default: return;
            }
        }
    }
}

// `who` selects a word and not an actor; the actor is the script's current character. Status words
// are returned as signed numbers, so one with its top bit set reads as negative.
int BattleClass::BSC_GetStatus(int who) {
    const BTLACT* c = GetBscCharacter();
    if (c == nullptr) return 0;
    switch (static_cast<BscStatusWord>(who)) {
        case BscStatusWord::Status: return static_cast<int>(c->status.ToWord());
        case BscStatusWord::StatusEx: return static_cast<int>(c->statusEx.ToWord());
        case BscStatusWord::Weak: return c->elementWeak;
        case BscStatusWord::Half: return c->elementHalf;
        case BscStatusWord::Null: return c->elementNull;
        case BscStatusWord::Absorb: return c->elementAbsorb;
        case BscStatusWord::Race: return c->raceBits;
        case BscStatusWord::HitTaken: return c->hitTakenBits;
        case BscStatusWord::ElementsTaken: return c->elementsTaken;
        case BscStatusWord::AbilityBits: return c->abilityBits;
    }
    return 0;
}

// Replaces the whole word, so a script that wants to change one bit must read the word, alter it
// and write it back. Nothing else is refreshed: unlike BSC_SetEventStartParam, this sets no hp,
// model or palette to match a changed status.
void BattleClass::BSC_SetStatus(int who, int value) {
    BTLACT* c = GetBscCharacter();
    if (c == nullptr) return;
    const uint32_t word = static_cast<uint32_t>(value);
    switch (static_cast<BscStatusWord>(who)) {
        case BscStatusWord::Status: c->status = Statuses::FromWord(word); return;
        case BscStatusWord::StatusEx: c->statusEx = StatusExes::FromWord(word); return;
        case BscStatusWord::Weak: c->elementWeak = value; return;
        case BscStatusWord::Half: c->elementHalf = value; return;
        case BscStatusWord::Null: c->elementNull = value; return;
        case BscStatusWord::Absorb: c->elementAbsorb = value; return;
        case BscStatusWord::Race: c->raceBits = value; return;
        case BscStatusWord::HitTaken: c->hitTakenBits = value; return;
        case BscStatusWord::ElementsTaken: c->elementsTaken = value; return;
        case BscStatusWord::AbilityBits: c->abilityBits = value; return;
    }
}

// Resolves a search kind and id to an actor, or to null if nothing matches. The Owner kind ignores
// the id and uses the running context.
BTLACT* BattleClass::BSC_SearchCharacter(int kind, int id) {
    switch (static_cast<BscSearch>(kind)) {
        case BscSearch::Owner: {
            const int depth = script.scriptDepth;
            if (depth < 0 || depth >= kScriptContexts) return nullptr;
            // The owner is kept as a slot number, checked here before it indexes the actor array.
            const int slot = script.scriptContext[depth].ownerSlot;
            return slot >= 0 && slot < kActorCount ? &act[slot] : nullptr;
        }
        // Member and enemy searches share one helper and differ in its second argument, 0 or 1.
        case BscSearch::Member: return SearchCharacter(id, 0);
        case BscSearch::Enemy: return SearchCharacter(id, 1);
        case BscSearch::TargetEntry: {
            const TargetList& list = targets.targetBuf;
            // The id is checked against both the count and the array size. An entry inside the
            // count can still be null, so callers must test the result.
            return id >= 0 && id < list.count && id < kActorCount ? list.actors[id] : nullptr;
        }
    }
    return nullptr;
}

// Makes the found actor the character of the running context. A failed search stores -1 and so
// drops the previous character instead of keeping it. Without a valid context nothing is searched
// or stored.
void BattleClass::BSC_SetCharacter(int kind, int id) {
    const int depth = script.scriptDepth;
    if (depth < 0 || depth >= kScriptContexts) return;
    const BTLACT* found = BSC_SearchCharacter(kind, id);
    script.scriptContext[depth].characterSlot = found != nullptr ? found->slot : -1;
}
