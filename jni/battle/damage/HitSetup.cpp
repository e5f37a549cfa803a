// What an action strikes with: the current-action values taken from a weapon or a magic, the loops that apply a hit
// to every target, magic reflection, covering, the back-row rule, dispel and the two steals. Game thread.

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

using namespace btl;

namespace {

// Loads a BTLACT with the power, hit, element and program of its current strike, then applies that
// strike to the actors in the shared target buffers. The SetUse methods come first, because the
// two attack loops and IsAtkRangeBack read what they leave on the actor. For magic, SetMagicHit
// must run before SetTargetMagicDamage: it records a substitute for each target that reflects, and
// the damage loop swaps it in by the same index. Cover and steal results go into the shared damage
// record as well as being returned.
constexpr int kItemLongReach = 0x20;
constexpr int kItemCastsBound = 0x80;

// A hand slot (0 right, 1 left) holds a weapon when the actor's hands were set up with one there.
bool HoldsWeapon(const BTLACT& actor, int slot) {
    return actor.weaponKinds[slot] != 0 && actor.handItems[slot] > 0;
}

// Resets the status part of a strike so that values left by an earlier magic don't ride on a
// weapon blow. The chance goes back to kAlwaysInflict, not to 0.
void ClearInflict(BTLACT& actor) {
    actor.inflictStatus = 0;
    actor.inflictTime = 0;
    actor.inflictChance = kAlwaysInflict;
}

}  // namespace

void BattleClass::SetUseWeaponParamForHand(BTLACT& actor, int hand) {
    GameClass& game = Game();
    // Bits 0x400 and 0x20000 are the pair a successful critical roll sets further down, so
    // clearing them here keeps one strike's critical from reaching the next.
    actor.actionFlags.Clear(ActionFlags::FromWord(0x20u | 0x400u | 0x20000u | 0x40000u | 0x80000u | 0x200000u));
    actor.usedHand = hand;
    actor.magicSwordOn = 0;
    actor.mpWeapon = 0;
    actor.actionParamBits = 0;
    // The hand that strikes first is the weapon's one: the right hand when it holds a weapon or none does, else the
    // left.
    const int first = (actor.handBits + 1) % 2;
    int slot = first;
    if (hand == 0 || hand == 1) {
        // Hand 0 is the first strike and hand 1 the second, not right and left. With handBits 3,
        // first is 0 and hand 1 uses slot 1; with handBits 2, first is 1 and hand 1 uses slot 0.
        // Another hand value takes the first slot, or the other one if the first holds no weapon.
        slot = (hand + first) % 2;
    } else if (!HoldsWeapon(actor, first)) {
        slot = 1 - first;
    }
    // IsAtkRangeBack reads this slot later to check the reach of the weapon that strikes.
    actor.usedHandSlot = slot;
    actor.weaponItem = HoldsWeapon(actor, slot) ? actor.handItems[slot] : 0;
    // Actors outside the party take element and weapon from their monster record, or 0 if there is
    // none, and return before the critical and StatusBlow rolls. Their attack value is left as it
    // was.
    if (!actor.IsParty()) {
        const MONSTER_DATA* record = game.GetEnemyData(actor.enemyId);
        actor.damageProgramId = kProgramEnemy;
        actor.attackElement = record != nullptr ? record->elements[0] : 0;
        actor.weaponItem = record != nullptr ? record->weapon : 0;
        actor.magicPower = 0;
        actor.raceKiller = 0;
        actor.hitPercent = 100;
        ClearInflict(actor);
        actor.actionParamBits = 0x100;
        return;
    }
    MEMBER_STATUS* member = actor.member;
    if (member != nullptr) {
        // A negative hand means one blow with both hands: attacks add up and the element, race and
        // action bits are merged, but the hit rate comes from the first hand alone. Attacks of 30
        // and 20 give 50, while hit rates of 90 and 70 with first 0 give 90, not an average.
        if (hand < 0) {
            actor.attack = member->hands[0].attack + member->hands[1].attack;
            actor.hitPercent = member->hands[first].hit;
            actor.attackElement = member->hands[0].element | member->hands[1].element;
            actor.raceKiller = member->hands[0].raceKiller | member->hands[1].raceKiller;
            actor.actionParamBits = member->hands[0].actionBits | member->hands[1].actionBits;
        } else {
            const HAND_STATUS& h = member->hands[slot];
            actor.attack = h.attack;
            actor.hitPercent = h.hit;
            actor.attackElement = h.element;
            actor.raceKiller = h.raceKiller;
            actor.actionParamBits = h.actionBits;
        }
    }
    actor.magicPower = 0;
    ClearInflict(actor);
    const ITEM_DATA* item = actor.weaponItem > 0 ? game.GetItemData(actor.weaponItem) : nullptr;
    if (item == nullptr) {
        // Without an item record the strike is bare-handed. Ability bit 0x1 picks the stronger
        // program, and the hit rate taken from the hand above is replaced by 100.
        actor.damageProgramId =
            member != nullptr && (member->abilityFlags & 0x1) != 0 ? kProgramBareHandsStrong : kProgramBareHands;
        actor.hitPercent = 100;
        // The test accepts the eight values 0 to 7.
        if (actor.actionFlags.Has(ActionFlag::CriticalAllowed) && CalcBtlRand(100) <= 7) {
            actor.actionFlags |= ActionFlags::FromWord(0x20400u);
        }
    } else {
        actor.damageProgramId = item->damageProgram;
        actor.magicPower = item->magicPower;
        // The magic bound to the sword takes effect only if the item flag, the program's 0x1000000
        // bit and both records are present. Its element and race bits then replace those of the
        // hand, while attack and hit rate stay the weapon's.
        if (actor.magicSwordId > 0 && (item->flags & kItemCastsBound) != 0) {
            const DAMAGE_PROGRAM_DATA* program = game.GetDamageProgramData(item->damageProgram);
            const MGC_DATA* bound = game.GetMgcData(actor.magicSwordId);
            if (program != nullptr && bound != nullptr && (program->flags & 0x1000000) != 0) {
                actor.magicSwordOn = 1;
                actor.attackElement = bound->element;
                actor.raceKiller = bound->raceBits;
            }
        }
        // The weapon counts as an MP weapon even when the actor can't pay; only the flash depends
        // on having enough MP. Nothing is deducted here.
        if (item->mpBonusPower > 0) {
            actor.mpWeapon = 1;
            if (item->mpCost <= actor.mp) actor.actionFlags |= ActionFlag::ScreenFlash;
        }
        if ((item->flags & 0x40) != 0 && actor.HasEx(StatusEx::Airborne)) {
            actor.actionFlags |= ActionFlag::DoubleMultiplier;
        }
        if ((item->flags & 0x200) != 0 && !actor.actionFlags.Has(ActionFlag::NoSecondHit)) {
            actor.actionFlags |= ActionFlag::SecondHit;
        }
        // This must stay below the bound-magic block, since a strike with magicSwordOn set makes
        // no critical roll. A criticalRate of 5 accepts the values 0 to 4.
        if (!actor.magicSwordOn && actor.actionFlags.Has(ActionFlag::CriticalAllowed) && item->criticalRate > 0 &&
            CalcBtlRand(100) < item->criticalRate) {
            actor.actionFlags |= ActionFlags::FromWord(0x20400u);
        }
    }
    if (actor.actionFlags.Has(ActionFlag::StatusBlow) && CalcBtlRand(100) < 50) {
        actor.actionFlags |= ActionFlag::HalfAndParalyse;
    }
    // The bit is added, not assigned, so the action bits taken from the hands survive.
    actor.actionParamBits |= 0x100;
}

// Sets up a party strike from a given item id, reading the item's own record instead of the
// member's hand values. Other actors ignore the id and use their monster record through
// SetUseWeaponParamForHand.
void BattleClass::SetUseWeaponParam(BTLACT& actor, int hand, int itemId) {
    if (!actor.IsParty()) {
        SetUseWeaponParamForHand(actor, hand);
        return;
    }
    GameClass& game = Game();
    actor.usedHand = hand;
    actor.weaponItem = itemId;
    // These starting values matter when no item is found: attack stays 3, and the bare-hand branch
    // raises the hit rate to 100. An item overwrites both.
    actor.attack = 3;
    actor.hitPercent = 0;
    actor.magicPower = 0;
    ClearInflict(actor);
    const ITEM_DATA* item = itemId > 0 ? game.GetItemData(itemId) : nullptr;
    if (item == nullptr) {
        actor.damageProgramId = kProgramBareHands;
        actor.hitPercent = 100;
        if (actor.actionFlags.Has(ActionFlag::CriticalAllowed) && CalcBtlRand(100) <= 7) {
            actor.actionFlags |= ActionFlags::FromWord(0x20400u);
        }
    } else {
        actor.attack = item->attack;
        actor.hitPercent = item->hit;
        actor.attackElement = item->elements[0];
        actor.raceKiller = item->raceBits;
        actor.actionParamBits = item->actionBits;
        actor.magicPower = item->magicPower;
        actor.damageProgramId = item->damageProgram;
    }
    if (actor.actionFlags.Has(ActionFlag::StatusBlow) && CalcBtlRand(100) < 50) {
        actor.actionFlags |= ActionFlag::HalfAndParalyse;
    }
    actor.actionParamBits |= 0x100;
}

void BattleClass::SetUseMagicParam(BTLACT& actor, int magicId) {
    actor.magicSwordOn = 0;
    actor.mpWeapon = 0;
    actor.actionFlags.Clear(ActionFlags::FromWord(0x40000u | 0x80000u | 0x200000u));
    const MGC_DATA* magic = Game().GetMgcData(magicId);
    // An unknown magic id returns with the weapon marks already cleared and the remaining values,
    // such as power and element, unchanged.
    if (magic == nullptr) return;
    actor.magicPower = magic->power;
    actor.magicPower2 = magic->secondPower;
    // Bit 0x80 marks a hit that can't be read as a percentage: 90 (0x5a) is used as it is, while
    // 0x80 or more in the low byte becomes kSureHit.
    actor.hitPercent = (magic->hit & 0x80) != 0 ? kSureHit : magic->hit;
    actor.attackElement = magic->element;
    actor.raceKiller = magic->raceBits;
    actor.actionParamBits = magic->actionBits;
    actor.inflictStatus = magic->statusBits;
    actor.inflictTime = magic->statusTime;
    actor.inflictChance = magic->statusChance;
    actor.damageProgramId = magic->damageProgram;
    // A party caster's attack is replaced by the magic's power; an enemy keeps its own attack and
    // gets no element boost.
    if (actor.IsParty()) {
        actor.attack = magic->power;
        actor.elementBoost = actor.member != nullptr ? actor.member->elements[1] : 0;
    } else {
        actor.elementBoost = 0;
    }
    // For these two kinds bit 0x40000000 pushes out the other statuses, so 0x40000010 becomes
    // 0x40000000.
    if ((static_cast<uint32_t>(actor.inflictStatus) & 0x40000000u) != 0 &&
        (magic->specialKind == 25 || magic->specialKind == 27)) {
        actor.inflictStatus = 0x40000000;
    }
    const int flags = magic->flags;
    // These marks go on the caster, not on the target, and are only added here.
    if (flags & 0x4) actor.statusEx |= StatusEx::IgnoreEvasion;
    if (flags & 0x10) actor.statusEx |= StatusEx::IgnoreDefence;
    if (flags & 0x800) actor.statusEx |= StatusEx::LevelTime;
    if (flags & 0x1000) actor.statusEx |= StatusEx::IgnoreImmunity;
    if (magic->useFlags & 0x8) actor.actionFlags |= ActionFlag::MissesRace20;
    if ((flags & 0x4000) && actor.IsParty() && actor.member != nullptr && (actor.member->abilityFlags & 0x80)) {
        actor.actionFlags |= ActionFlag::DoubleAttack;
    }
    if (flags & 0x8) actor.actionFlags |= ActionFlag::MissesFloat;
    if (flags & 0x2000) actor.actionFlags |= ActionFlag::HealUndead;
    if (magic->type == 6 || magic->type == 8) actor.actionFlags |= ActionFlag::HitDisplay8;
    // Enemies get bit 0x200 for any magic that has a record; a party member needs UseKind::Magic
    // and at least one of the action bits in 0xf8.
    if (!actor.IsParty() || (actor.useKind == UseKind::Magic && (magic->actionBits & 0xf8) != 0)) {
        actor.actionParamBits |= 0x200;
    }
}

// Uses the damage program already stored on the actor, so a SetUse method must have run. The
// second argument has no effect.
void BattleClass::SetTargetNormalPhysicAttack(BTLACT& actor, bool /*negate*/) {
    SetTargetBuf_Last(&actor);
    for (int i = 0; i < targets.atkTargetBuf.count && i < kActorCount; ++i) {
        BTLACT* target = targets.atkTargetBuf.actors[i];
        if (target != nullptr) SetAttackDamage(actor, *target, actor.damageProgramId, true, false);
    }
}

void BattleClass::SetActionMagicAttack(BTLACT& actor) {
    SetTargetBuf_Last(&actor);
    // Split is decided once, from the buffer's count, so all targets are treated alike; entries
    // that turn out null are still counted.
    const bool split = targets.atkTargetBuf.count > 1;
    for (int i = 0; i < targets.atkTargetBuf.count && i < kActorCount; ++i) {
        BTLACT* target = targets.atkTargetBuf.actors[i];
        if (target != nullptr) SetAttackDamage(actor, *target, actor.damageProgramId, true, split);
    }
}

void BattleClass::SetTargetMagicDamage(BTLACT& caster) {
    GameClass& game = Game();
    const MGC_DATA* magic = game.GetMgcData(caster.currentMagic);
    if (magic == nullptr) return;
    const int kind = magic->specialKind;
    // Damage is split only if the magic has a target bit from each pair and there is more than one
    // target. Bits 0x3 with two targets split; bits 0x5 don't, as they have nothing in 0xa.
    const bool split = (magic->targetBits & 0x5) != 0 && (magic->targetBits & 0xa) != 0 && targets.targetBuf.count > 1;
    BTLACT* last = nullptr;
    for (int i = 0; i < targets.targetBuf.count && i < kActorCount; ++i) {
        BTLACT* target = targets.targetBuf.actors[i];
        if (target == nullptr) continue;
        // From here on the substitute stands in for the original target, including for learning
        // and for lastTarget.
        if (target->resultBits.Has(Result::Reflected) && targets.reflectTargetBuf.actors[i] != nullptr) {
            target = targets.reflectTargetBuf.actors[i];
        }
        last = target;
        const bool undead = (target->raceBits & 0x1) != 0 || target->markedMember;
        switch (kind) {
            case 1:
            case 48:
                // Race bit 0x20 changes both kinds for undead targets: kind 48 falls through to
                // the full HP and MP amounts, while kind 1 still adds Critical but leaves out the
                // 0x89 results.
                if (undead && !(kind == 48 && (target->raceBits & 0x20) != 0)) {
                    target->statusToAdd |= Status::Critical;
                    if (kind == 1 && (target->raceBits & 0x20) == 0) target->resultBits |= Results::FromWord(0x89u);
                    if (kind == 48) target->resultBits |= Results::FromWord(0x81u);
                } else {
                    AddDamageHP(*target, target->maxHp);
                    if (kind == 48) AddDamageMP(*target, target->maxMp);
                }
                target->resultBits |= Result::NoNumber;
                break;
            case 2:
                AddDamageMP(*target, target->maxMp);
                target->resultBits |= Result::NoNumber;
                break;
            case 3:
                AddDamageHP(*target, target->maxHp);
                AddDamageMP(*target, target->maxMp);
                target->resultBits |= Result::NoNumber;
                break;
            case 34:
                AddDamageHP(*target, target->maxHp / 2);
                AddDamageMP(*target, target->maxMp / 2);
                target->resultBits |= Result::NoNumber;
                break;
            default: SetAttackDamage(caster, *target, magic->damageProgram, true, split); break;
        }
        if (magic->displayFlags & 0x4000) target->resultBits |= Results::FromWord(0x20000800u);
        const bool learnable = !caster.IsParty() && (magic->flags & 0x200) != 0 && caster.useKind == UseKind::Magic;
        // Tested after the switch so that it sees the results of this hit. Only an affected party
        // member with ability bit 0x1000 can learn, and only a magic not yet learned globally.
        if (learnable && target->IsParty() && target->resultBits.Has(Result::Affected) && target->member != nullptr &&
            (target->member->abilityFlags & 0x1000) != 0 && !game.IsLearnMagicGlobal(caster.currentMagic)) {
            int freeSlot = -1;
            bool known = false;
            // The whole list is searched even after a free slot turns up, because the magic may
            // stand further on. With 5, 0, 7 and magic 7, slot 1 is free but nothing is written. A
            // full list drops the magic.
            for (int k = 0; k < kLearnListSize; ++k) {
                if (target->learnList[k] == caster.currentMagic) known = true;
                if (target->learnList[k] == 0 && freeSlot < 0) freeSlot = k;
            }
            if (!known && freeSlot >= 0) target->learnList[freeSlot] = caster.currentMagic;
        }
    }
    // The caster pays after the loop, once, however many targets there were.
    if (kind == 48 || kind == 56) {
        caster.statusToAdd |= Status::Defeated;
        caster.resultBits |= Results::FromWord(0x20000081u);
    }
    if (kind == 54) caster.lastTarget = last;
    SetTargetBuf_Last(&caster);
}

void BattleClass::SetMagicHit(BTLACT& caster) {
    for (int i = 0; i < targets.targetBuf.count && i < kActorCount; ++i) {
        if (targets.targetBuf.actors[i] != nullptr) CheckRefrec(caster, *targets.targetBuf.actors[i]);
    }
}

void BattleClass::CheckRefrec(BTLACT& caster, BTLACT& target) {
    if (caster.HasEx(StatusEx::PierceReflect)) return;
    const MGC_DATA* magic = Game().GetMgcData(caster.currentMagic);
    if (magic == nullptr || (magic->flags & 0x1) == 0) return;
    // Reflect doesn't work while the target has either status in 0xc0.
    if (!target.Has(Status::Reflect) || target.Has(Statuses::FromWord(0xc0u))) return;
    int filter = 0;
    // Translates the statuses the magic carries into filter bits for the random pick; 0xc0, for
    // example, gives 0x6.
    const uint32_t cures = static_cast<uint32_t>(magic->statusBits);
    if (cures & 0x40) filter |= 0x2;
    if (cures & 0x80) filter |= 0x4;
    if (cures & 0x20) filter |= 0x100;
    if (cures & 0x10) filter |= 0x200;
    // SetRandomTarget puts its choice into the same buffers that SetMagicHit is walking, so they
    // are saved and restored around the call. The copy includes substitutes recorded for earlier
    // targets. The picked pointer survives because it refers to the actor, not to the buffer.
    const TargetBuffers saved = targets;
    const int side = target.IsParty() ? 1 : 0;
    BTLACT* picked = nullptr;
    if (SetRandomTarget(&caster, side, filter) && targets.targetBuf.count > 0) picked = targets.targetBuf.actors[0];
    targets = saved;
    // With nobody to bounce to, the target isn't marked Reflected and takes the magic itself.
    if (picked == nullptr) return;
    target.resultBits |= Result::Reflected;
    for (int i = 0; i < targets.targetBuf.count && i < kActorCount; ++i) {
        if (targets.targetBuf.actors[i] == &target) targets.reflectTargetBuf.actors[i] = picked;
    }
}

bool BattleClass::CheckProtect(BTLACT& attacker, BTLACT& target) {
    // Reset first, so that each early return leaves no protector from a previous check.
    damage.protector = nullptr;
    if (!target.Has(Status::Critical) || attacker.IsParty() || attacker.HasEx(StatusEx::Airborne)) return false;
    if (!target.IsParty() || target.Has(Statuses::FromWord(0xc0u)) || target.HasEx(StatusExes::FromWord(0x220c00u))) {
        return false;
    }
    GameClass& game = Game();
    BTLACT* best = nullptr;
    for (int i = 0; i < kPartySlots; ++i) {
        BTLACT& c = act[i];
        if (!c.inUse || &c == &attacker || &c == &target || c.member == nullptr) continue;
        if (c.Has(Statuses::FromWord(0x80083cc2u)) || c.HasEx(StatusExes::FromWord(0x220c00u))) continue;
        const int chance = c.member->memberValues[static_cast<int>(MemberValue::CoverChance)];
        // Each candidate rolls separately against its own CoverChance; a chance of 30 passes on 0
        // to 29.
        if (game.Rand(100) >= chance) continue;
        bool already = false;
        for (int k = 0; k < targets.targetBuf.count && k < kActorCount; ++k)
            already |= targets.targetBuf.actors[k] == &c;
        // A member who is already a target of this action can't cover for another.
        if (already) continue;
        // Among those who pass, the one with the most HP covers. On equal HP the lower slot wins,
        // because the comparison is strict.
        if (best == nullptr || c.hp > best->hp) best = &c;
    }
    damage.protector = best;
    if (best != nullptr) ++damage.protectorCount;
    return best != nullptr;
}

bool BattleClass::IsAtkRangeBack(BTLACT& actor) {
    if (actor.IsParty()) {
        GameClass& game = Game();
        auto longReach = [&](int slot) {
            const ITEM_DATA* item = HoldsWeapon(actor, slot) ? game.GetItemData(actor.handItems[slot]) : nullptr;
            return item != nullptr && (item->flags & kItemLongReach) != 0;
        };
        bool reach;
        if (actor.usedHand < 0) {
            // In a blow with both hands, a two-handed actor needs long reach in both slots, while
            // others need it in one. An empty slot counts as no reach.
            reach = actor.twoHanded ? longReach(0) && longReach(1) : longReach(0) || longReach(1);
        } else {
            reach = longReach(actor.usedHandSlot & 1);
        }
        if (reach || (actor.member != nullptr && (actor.member->abilityFlags & 0x10) != 0)) return false;
    }
    if (actor.resultBits.Has(Result::FullReach)) return false;
    return !actor.HasEx(StatusExes::FromWord(0x8400u));
}

void BattleClass::CalcDispel(BTLACT& actor) {
    // The mask removes the status bits in 0x00768500 and keeps the rest.
    Statuses kept = actor.status & Statuses::FromWord(0xff897affu);
    // AutoAttack brings Berserk with it, so an actor that keeps the first ends up with the second
    // whatever the mask did.
    if (kept.Has(Status::AutoAttack)) kept |= Status::Berserk;
    actor.status = kept;
    actor.conditionTimer[static_cast<int>(Condition::ImageCount)] = 0;
    actor.counterCount = 0;
    actor.scriptCounter = 0;
}

int BattleClass::CalcStealMoney(BTLACT& /*thief*/, BTLACT& enemy) {
    GameClass& game = Game();
    const MONSTER_DATA* record = game.GetEnemyData(enemy.enemyId);
    if (record == nullptr) return -1;
    // A quarter of the record's money, rounded down but at least 1: 103 gives 25, and 3 gives 1. A
    // missing record returns -1 and pays nothing.
    const int money = record->money / 4 > 1 ? record->money / 4 : 1;
    damage.stolenMoney = money;
    game.AddMoney(money);
    return money;
}

int BattleClass::CalcSteal(BTLACT& /*thief*/, BTLACT& enemy) {
    GameClass& game = Game();
    const MONSTER_DATA* record = game.GetEnemyData(enemy.enemyId);
    if (record == nullptr) return -1;
    // Stored even when there is nothing to steal, which replaces the item of an earlier steal. The
    // caller gets -1 for a missing record, otherwise the record's item id; only an id above 0 adds
    // an item.
    damage.stolenItem = record->stealItem;
    if (record->stealItem > 0) game.AddItem(record->stealItem, 1);
    return record->stealItem;
}
