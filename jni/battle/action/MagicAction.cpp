// Magic, items and the mix of two items (action 2), the magic's use that picks targets and computes the hits
// (actions 101 and 108) and the show of its effects (action 102). Game thread.

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/ObjCtrl.h"

using namespace btl;

namespace {

// Runs a magic or item use as step machines: a handler reads entry.step, does a piece of work,
// stores the next step and returns, so that waits and pushed actions can run in between. The first
// handler turns an item or a pair of items into a magic id in actor.currentMagic, checks bans and
// takes the cost, then pushes the calculation. That one fills the shared target lists, computes
// hits and damage and pushes the effect show, which reads the same lists and the same
// currentMagic. Afterwards control comes back to the first handler, which starts the damage
// display and resets the action. The next step has to be right before a handler returns, since it
// is where the entry resumes.
constexpr int kMagicSplit = 1000;
// Word 0 is left out because it counts the repeats of kind 55 in the same action.
constexpr int kKeptMagic = 1;  // work words of the split magic
constexpr int kKeptHp = 2;
constexpr int kFullShare = 100;
// Digit 0 gives 10 percent of the multiplier and digit 9 gives 100. The same step also lowers the
// chance of the row's first magic, from a threshold of 100 at digit 0 to 10 at digit 9.
constexpr int kPowerStep = 10;  // percent of the multiplier per step of the kept HP's last digit

// Gives an index into runTarget and runTargetKind. A slot that is negative or past kCommandSlots
// falls back to 0, so callers can index without a check of their own.
int Repeat(const BTLACT& actor) {
    return actor.runSlot >= 0 && actor.runSlot < kCommandSlots ? actor.runSlot : 0;
}

// Does nothing for an actor without an object or for a negative id, which the lookup functions use
// for "no animation".
void SetObjectAnimation(BTLACT& actor, int id) {
    if (actor.objCtrl != nullptr && id >= 0) actor.objCtrl->anime.SetAnimeID(id);
}

// Stricter than the `still` flag in ChrActionMagic, which looks at the status alone and not at
// isAnimated.
bool Moves(const BTLACT& actor) {
    return actor.isAnimated && !actor.HasEx(StatusEx::NoAnimation);
}

// The test for a positive id keeps 0 or a negative value in an empty hand from matching an equally
// empty item id.
bool HeldInHand(const BTLACT& actor, int item) {
    return item > 0 && (actor.handItems[0] == item || actor.handItems[1] == item);
}

}  // namespace

// Tests the bans in a fixed order. IgnoreMagicBans lifts just the battle-wide ones; Muted and
// FormA are still applied after it. In FormA the answer is bit 0x40 alone, so a magic with use
// flags 0x60 passes there unless the actor is Muted, which refuses it earlier through 0x20.
bool BattleClass::IsMagicUse(BTLACT& actor, int magicId) {
    const MGC_DATA* magic = Game().GetMgcData(magicId);
    if (magic == nullptr) return false;
    const int use = magic->useFlags;
    if (!actor.actionFlags.Has(ActionFlag::IgnoreMagicBans)) {
        if (flow.battleState.Has(BattleStateBit::AbilityBan) && (use & 0x10) != 0) return false;
        if (flow.battleState.Has(BattleStateBit::MagicBarrier | BattleStateBit::AbilityBan) && (use & 0x20) != 0) {
            return false;
        }
    }
    if (actor.Has(Status::Muted) && (use & 0x20) != 0) return false;
    if (actor.Has(Status::FormA)) return (use & 0x40) != 0;
    return true;
}

// The casting pose and start effect of a magic's kind, for a moving animated actor.
void BattleClass::PlayCastStart(BTLACT& actor, const MGC_DATA& magic) {
    if (!Moves(actor)) return;
    const int anim = CastAnimationForKind(magic.type);
    // Pose and start effect are looked up separately, and a negative result from either one skips
    // just that part.
    if (anim >= 0) SetObjectAnimation(actor, anim);
    const int start = StartEffectForKind(magic.type);
    if (start >= 0) {
        EffectPlay(static_cast<int>(EffectSet::MagicStart), start, &actor, &actor, 0);
        // Set here and not outside the branch, so that a kind without a start effect adds no wait.
        flow.waitFlags |= WaitFlag::EffectsPlaying;
    }
}

// Steps 0 to 2 lead in: special kinds and flash, then resolving and paying, then launching the
// calculation. Steps 100 and 101 show the damage and end the action. Steps 400, 500 and 1000 are
// detours for an unpaid cost, an unusable item and the used-up message, and they all lead back to
// 100 or 101.
void BattleClass::ChrActionMagic(BTLACT& actor, ActionEntry& entry) {
    GameClass& game = Game();
    const bool still = actor.HasEx(StatusEx::NoAnimation);
    const COMMANDABILITY_DATA* ability = game.GetCommandAbilityData(actor.runSubCommand);
    const uint32_t commandFlags = ability != nullptr ? ability->flags : 0;
    // A linkedSlot out of range means no partner. A valid partner shares the flash and the palette
    // reset with the actor.
    BTLACT* linked = actor.linkedSlot >= 0 && actor.linkedSlot < kActorCount ? &act[actor.linkedSlot] : nullptr;
    switch (entry.step) {
        case 0: {
            // With no magic chosen the action still passes through 100 and 101, so it ends in the
            // normal way.
            if (actor.currentMagic < 0) {
                entry.step = 100;
                return;
            }
            const MGC_DATA* magic = game.GetMgcData(actor.currentMagic);
            // For item uses currentMagic still holds an item id at this step, so the record found
            // under it would belong to an unrelated magic. The useKind test keeps that record from
            // choosing a special kind.
            if (actor.useKind == UseKind::Magic && magic != nullptr) {
                switch (magic->specialKind) {
                    case 36:
                        actor.actionFlags |= ActionFlag::ReturnFromHiding;
                        ResetAction(actor);
                        return;
                    case 39:
                        SetDeadTarget(&actor, actor.IsParty() ? 0 : 1, 0);
                        for (int i = 0; i < targets.atkTargetBuf.count && i < kActorCount; ++i) {
                            BTLACT* t = targets.atkTargetBuf.actors[i];
                            // A target is moved while its count is 14 or less, so this code pulls
                            // it at most 15 times counting from 0.
                            if (t == nullptr || t->pullCount > 14) continue;
                            ++t->pullCount;
                            if (t->IsParty()) SetPlayerBasePos(*t);
                            MoveBasePos(*t, 15, false);
                        }
                        ResetAction(actor);
                        flow.waitFlags |= WaitFlag::ObjectsMoving;
                        return;
                    // Kinds 41 and 43 leave the step at 0, so their actions must not simply hand
                    // control back to this entry, or the same push would happen again.
                    case 41: SetPlayAction(actor, static_cast<int>(ActionId::SandWorm)); return;
                    case 43: SetPlayAction(actor, static_cast<int>(ActionId::AllDead)); return;
                    // The enemy actions of these kinds only pop themselves: the magic must go on past them.
                    case 44:
                        entry.step = 100;
                        SetPlayAction(actor, static_cast<int>(ActionId::TransformFlicker));
                        return;
                    case 49:
                        if (magic->name != nullptr && magic->name[0] != '\0' && (magic->displayFlags & 0x10) == 0) {
                            StartTopMessageIcon(magic->name, 0, magic->type);
                        }
                        entry.step = 100;
                        SetPlayAction(actor, static_cast<int>(ActionId::BarrierChange));
                        return;
                    default: break;
                }
            }
            // Stored before the optional flash, so that after the wait of 5 the entry resumes at
            // step 1 and does not flash twice.
            entry.step = 1;
            // Display flag 0x100 turns the flash off for a real magic. Item uses ignore it,
            // because the record looked up with an item id says nothing about them.
            const bool flashes =
                actor.useKind != UseKind::Magic || magic == nullptr || (magic->displayFlags & 0x100) == 0;
            if (!actor.isAnimated && !actor.HasEx(StatusEx::NoFlash) && flashes) {
                if (linked != nullptr) StartFlushPalette(*linked);
                StartFlushPalette(actor);
                SetWaitTime(5);
            }
            return;
        }
        case 1: {
            // Puts the status palette back after the flash of step 0. It also runs when no flash
            // took place, which merely sets the same palette.
            if (!actor.isAnimated) {
                if (linked != nullptr) SetStatusPal(*linked);
                SetStatusPal(actor);
            }
            const MGC_DATA* magic = game.GetMgcData(actor.currentMagic);
            if (actor.useKind == UseKind::Magic && magic != nullptr && magic->specialKind == 42) {
                SetPlayAction(actor, static_cast<int>(ActionId::Stalker));
                return;
            }
            // The ability's motion is one-based: 5 selects animation 4. A missing ability or a
            // motion of 0 selects animation 0, the same as motion 1.
            if (!still) SetObjectAnimation(actor, ability != nullptr && ability->motion > 0 ? ability->motion - 1 : 0);
            // Each of the three helpers stores the next step itself: 2 to go on, 100 or 500 to
            // give up, or 400 when the cost cannot be paid.
            if (actor.useKind == UseKind::Item || actor.useKind == UseKind::HeldItem) {
                UseItemStep(actor, entry);
            } else if (actor.useKind == UseKind::TwoItems) {
                MixItemsStep(actor, entry, commandFlags);
            } else {
                UseMagicStep(actor, entry);
            }
            return;
        }
        case 2: {
            // Looked up afresh because step 1 may have replaced an item id with the id of the
            // magic it casts.
            const MGC_DATA* magic = game.GetMgcData(actor.currentMagic);
            // A kind without a casting pose would otherwise keep the animation set in step 1.
            if (!still && magic != nullptr && CastAnimationForKind(magic->type) < 0) SetChrWaitAnim(actor);
            if (magic != nullptr && !still && magic->specialKind == 30) {
                // For kinds 30 and 31 the pushed action takes the place of MagicUse, and the entry
                // resumes directly at the damage display.
                entry.step = 100;
                SetPlayAction(actor, static_cast<int>(ActionId::Sentence));
                return;
            }
            if (magic != nullptr && !still && magic->specialKind == 31) {
                entry.step = 100;
                SetPlayAction(actor, static_cast<int>(ActionId::Prediction));
                return;
            }
            // Set ahead of both branches, since the calculation and the battle script alike come
            // back to the damage display. A script below 1 means the magic has none and goes
            // through MagicUse.
            entry.step = 100;
            if (magic == nullptr || magic->script < 1) {
                SetPlayAction(actor, static_cast<int>(ActionId::MagicUse));
                actions.rerunSlot = 1;
            } else {
                StartBattleScript(1, actor, 4, magic->script);
            }
            // 0x1000 is bit 12, the one MixItemsStep reads as `combining`. The effect is played
            // here with startEffect moved up by 10, and the rerunSlot set above is cleared again
            // so that the effect wait comes in.
            if ((commandFlags & 0x1000) != 0 && magic != nullptr) {
                EffectPlay(static_cast<int>(EffectSet::MagicStart), magic->startEffect + 10, &actor, &actor, 0);
                flow.waitFlags |= WaitFlag::EffectsPlaying;
                actions.rerunSlot = 0;
            }
            return;
        }
        case 100:
            StartDamageAction(true);
            StartReflectionDamage(true);
            flow.waitFlags |= WaitFlag::EffectsPlaying;
            // A held item takes one more step, 1000, to report that it was used up before the
            // action ends.
            entry.step = actor.useKind == UseKind::HeldItem ? 1000 : 101;
            return;
        case 101:
            SetAllWaitAnime();
            ResetAction(actor);
            if (flow.battleState.Has(BattleStateBit::EndCheck)) topMessage.topMessageOpen = 0;
            return;
        // Reached from UseMagicStep when the cost could not be paid. It shows the message and
        // continues at 100 without having pushed a calculation.
        case 400:
            SetObjectAnimation(actor, ActorAnim::Item);
            StartTopMessageWait(game.GetSystemMessage(269));
            entry.step = 100;
            return;
        // Reached when an item is unknown, missing or refused. No MagicUse is pushed on this path.
        case 500: entry.step = 100; return;
        case 1000: {
            // UseItemStep moved the item id to currentId2, as currentMagic holds the magic by now.
            const ITEM_DATA* item = game.GetItemData(actor.currentId2);
            if (actor.IsParty() && item != nullptr && item->UseFlags().Has(ItemUse::UsedUp)) {
                ShowNamedMessage(BattleMessage::UsedUp, item->name);
            }
            entry.step = 101;
            return;
        }
        default: entry.step = 100; return;
    }
}

// A battle message with a name put in for its "%s"; the pack's text is never a format.
void BattleClass::ShowNamedMessage(int message, const char* name) {
    char text[kTopMessageBytes];
    // When the names cannot be filled in, nothing is shown and the buffer is not read.
    if (FillMessageNames(text, sizeof text, GetBattleMessage(message), &name, 1)) StartTopMessageWait(text);
}

// Serves both bag items and held items. It swaps the ids first: an item 34 that casts magic 12
// leaves currentId2 at 34 and currentMagic at 12, and later steps rely on that. An unknown item
// gives -1 and step 500.
void BattleClass::UseItemStep(BTLACT& actor, ActionEntry& entry) {
    GameClass& game = Game();
    const int itemId = actor.currentMagic;
    const ITEM_DATA* item = game.GetItemData(itemId);
    actor.currentId2 = itemId;
    actor.currentMagic = item != nullptr ? item->useMagic : -1;
    if (item != nullptr) StartTopMessageIcon(item->name, 0, item->kind);
    if (item == nullptr) {
        entry.step = 500;
        return;
    }
    // An error end skips the checks, the consumption and the pose but still goes on to step 2,
    // unlike MixItemsStep, which gives up at 500.
    if (!CheckActionErrorEnd(actor)) {
        // Stock is checked and taken just for a party member acting outside a battle script, and
        // not while the battle is ending. Other users cast the item's magic without owning it.
        const bool checked = !CheckBattleScriptState() && actor.IsParty() && !actor.HasEx(StatusEx::NoAnimation) &&
                             !actor.HasEx(StatusEx::NoConsumption) && !ending.endingBattle;
        if (checked && actor.useKind == UseKind::Item) {
            // An item counts as available when it is in a hand even if the bag holds none.
            if (game.GetItemHaveCount(itemId) <= 0 && !HeldInHand(actor, itemId)) {
                entry.step = 500;
                return;
            }
            if (item->UseFlags().Has(ItemUse::UsedUp)) game.AddItem(itemId, -1);
        } else if (checked) {
            // The mask keeps the index at 0 or 1, the two entries of handItems.
            const int hand = actor.heldHandSlot & 1;
            // The hand may hold something else by the time the command runs, in which case the use
            // is dropped before anything is unequipped.
            if (actor.handItems[hand] != itemId) {
                entry.step = 500;
                return;
            }
            if (item->UseFlags().Has(ItemUse::UsedUp) && actor.member != nullptr) {
                // Status, abilities and equipment parameters are derived from the gear, so they
                // are rebuilt after the unequip and not before it.
                game.UnEquip(hand, actor.member->id);
                SetMemberStatus(actor, actor.member->id, false);
                SetBtlPlayerAbility(actor);
                SetBtlEquipParam(actor);
            }
        }
        if (Moves(actor)) {
            SetObjectAnimation(actor, ActorAnim::Item);
            SetWaitTime(10);
        }
    }
    entry.step = 2;
}

// Both items are paid before the resulting magic is worked out, so they are gone even when the mix
// yields no magic. Every failure happens before the first AddItem, so a refused mix takes neither
// item.
void BattleClass::MixItemsStep(BTLACT& actor, ActionEntry& entry, uint32_t commandFlags) {
    GameClass& game = Game();
    const int a = actor.currentMagic, b = actor.currentId2;
    const ITEM_DATA* first = game.GetItemData(a);
    const ITEM_DATA* second = game.GetItemData(b);
    if (first == nullptr || second == nullptr || CheckActionErrorEnd(actor)) {
        entry.step = 500;
        return;
    }
    if (!actor.HasEx(StatusEx::NoConsumption) && !ending.endingBattle) {
        // The same item twice needs two in stock, because both AddItem calls below draw on one
        // count. With a single one left, testing each id for at least 1 would pass wrongly.
        const bool enough =
            a == b ? game.GetItemHaveCount(a) >= 2 : game.GetItemHaveCount(a) >= 1 && game.GetItemHaveCount(b) >= 1;
        if (!enough) {
            entry.step = 500;
            return;
        }
        game.AddItem(a, -1);
        game.AddItem(b, -1);
    }
    // Bits 11 and 12 (0x800 and 0x1000) choose the rule. If both are set, mixing decides the magic
    // while combining still decides the pose below. With neither, the magic is -1, meaning none.
    const bool mixing = (commandFlags >> 11 & 1u) != 0;
    const bool combining = (commandFlags >> 12 & 1u) != 0;
    actor.currentMagic = mixing ? game.CalcMixingMagic(a, b) : combining ? game.CalcCombineMagic(a, b) : -1;
    const MGC_DATA* magic = game.GetMgcData(actor.currentMagic);
    if (magic != nullptr) StartTopMessage(magic->name, 0);
    if (Moves(actor)) {
        if (!combining) {
            SetObjectAnimation(actor, ActorAnim::Item);
            SetWaitTime(10);
        } else if (magic != nullptr) {
            PlayCastStart(actor, *magic);
        }
    }
    entry.step = 2;
}

// The name goes up before the checks, so a magic that is then refused has still been announced.
// Under NoAnimation, at the battle's end or with HideMagicName, the bans, the cost and the pose
// are all skipped and the magic goes straight to step 2.
void BattleClass::UseMagicStep(BTLACT& actor, ActionEntry& entry) {
    GameClass& game = Game();
    const MGC_DATA* magic = game.GetMgcData(actor.currentMagic);
    if (magic == nullptr) {
        entry.step = 100;
        return;
    }
    const bool hideName = actor.actionFlags.Has(ActionFlag::HideMagicName);
    if (magic->name != nullptr && magic->name[0] != '\0' && (magic->displayFlags & 0x10) == 0 && !hideName) {
        StartTopMessageIcon(magic->name, 0, magic->type);
    }
    if (!actor.HasEx(StatusEx::NoAnimation) && !ending.endingBattle && !hideName) {
        // Inside a battle script a refusal is silent and no cost is taken.
        if (CheckBattleScriptState()) {
            if (!IsMagicUse(actor, actor.currentMagic)) {
                entry.step = 100;
                return;
            }
        } else {
            // Repeats the 0x20 tests of IsMagicUse so that this kind of refusal can show message
            // 53; the other refusals below have no message.
            const bool silenced = (magic->useFlags & 0x20) != 0 &&
                                  (actor.Has(Status::Muted) ||
                                   flow.battleState.Has(BattleStateBit::MagicBarrier | BattleStateBit::AbilityBan));
            if (!actor.actionFlags.Has(ActionFlag::IgnoreMagicBans) && silenced) {
                StartTopMessageWait(GetBattleMessage(53));
                entry.step = 100;
                return;
            }
            // Under NoConsumption neither IsMagicUse nor the cost is consulted, so the silence
            // test above is the one bar left.
            if (!actor.HasEx(StatusEx::NoConsumption)) {
                if (!IsMagicUse(actor, actor.currentMagic)) {
                    entry.step = 100;
                    return;
                }
                // The pointer can be dereferenced here because IsMagicUse has just returned true,
                // which it does not do for an unknown id.
                MGC_DATA& record = *game.GetMgcData(actor.currentMagic);
                if (!actor.actionFlags.Has(ActionFlag::NoMpCost) && !CalcMagicUseLostValue(actor, record)) {
                    SetWaitTime(30);
                    entry.step = 400;
                    return;
                }
            }
        }
        // Comes after the payment, so a magic that is refused or cannot be paid plays no casting
        // pose.
        PlayCastStart(actor, *magic);
    }
    entry.step = 2;
}

// One hit of a split magic: `magic` against the targets of `mode` (and `given`), its multiplier percentage at
// `share` percent of `power`. False when it had no magic or nobody to hit; its targets stay in the target list.
bool BattleClass::SplitMagicHit(BTLACT& actor, int magic, int mode, BTLACT* given, int power, int share) {
    // Empty cells of the prediction row end here, before the actor is touched.
    if (magic <= 0 || Game().GetMgcData(magic) == nullptr) return false;
    const int repeat = Repeat(actor);
    // The target functions take the actor alone, so the magic, mode and given target are written
    // into it first. The caller has to put its own values back afterwards.
    actor.currentMagic = magic;
    actor.runTargetKind[repeat] = mode;
    actor.runTarget[repeat] = given;
    SetUseMagicParam(actor, magic);
    SetMagicTarget(actor);
    if (targets.targetBuf.count <= 0) return false;
    SetMagicHit(actor);
    SetTargetBuf_Atk();
    // Falls between hit and damage, so that this hit's damage uses it. It is taken from `power`
    // and not from the last multiplierPct, so successive hits do not compound: power 70 at share
    // 40 gives 28. The 64-bit product keeps a large power from overflowing.
    actor.multiplierPct = static_cast<int>(int64_t{power} * share / kFullShare);
    SetTargetMagicDamage(actor);
    SetTargetBuf_Atk();
    return true;
}

// The split magic: its hit is shared between the party side (100 - s percent) and the enemy side (s percent) of
// its prediction row, at a power set by the last digit of the caster's HP when it was cast; the row's three magics
// go with it, the first one on each party target by a chance that falls with that digit.
void BattleClass::RunSplitMagic(BTLACT& actor, ActionEntry& entry) {
    // Read from the work word, since the hits below overwrite currentMagic.
    const int kept = entry.work[kKeptMagic];
    SplitMagicRow row{};
    // Without a row the magic takes the ordinary path from step 1 on the next call.
    if (!FindSplitMagicRow(kept, row)) {
        entry.step = 1;
        return;
    }
    // The cap keeps partyShare from falling below 0.
    const int s = std::min(row.split, kFullShare);
    // Negative HP is raised to 0 first, because the remainder of a negative number would give a
    // negative digit.
    const int digit = std::max(0, entry.work[kKeptHp]) % 10;
    const int savedPct = actor.multiplierPct;
    // HP 1234 gives digit 4, so a multiplier of 150 becomes 150 * 5 * 10 / 100 = 75. Digit 9
    // leaves the multiplier unchanged.
    const int power = static_cast<int>(int64_t{savedPct} * (digit + 1) * kPowerStep / kFullShare);
    const int partyShare = kFullShare - s;
    const int allParty = static_cast<int>(TargetMode::AllParty);
    const int allEnemies = static_cast<int>(TargetMode::AllEnemies);

    // The party side's targets, whether or not the kept magic has a share there.
    actor.currentMagic = kept;
    actor.runTargetKind[Repeat(actor)] = allParty;
    actor.runTarget[Repeat(actor)] = nullptr;
    SetMagicTarget(actor);
    if (partyShare > 0) SplitMagicHit(actor, kept, allParty, nullptr, power, partyShare);
    // A copy is needed because every SplitMagicHit in the loop picks targets again and refills
    // targets.targetBuf.
    TargetList partySide = targets.targetBuf;
    for (int i = 0; i < partySide.count && i < kActorCount; ++i) {
        BTLACT* target = partySide.actors[i];
        // The roll must be under the threshold to hit: digit 4 gives 60, digit 0 gives 100. High
        // digits thus mean more power but a rarer first magic.
        if (target == nullptr || CalcBtlRand(100) >= kFullShare - kPowerStep * digit) continue;
        SplitMagicHit(actor, row.firstMagic, static_cast<int>(TargetMode::Given), target, power, partyShare);
    }
    // The row's own magics are not tied to a share above 0 as the kept one is. At share 0 they
    // still go through the hit with a multiplier of 0.
    SplitMagicHit(actor, row.secondMagic, allParty, nullptr, power, partyShare);
    if (s > 0) SplitMagicHit(actor, kept, allEnemies, nullptr, power, s);
    SplitMagicHit(actor, row.thirdMagic, allEnemies, nullptr, power, s);
    // The hits left their scaled percentage here, and later calculations of this actor need the
    // original.
    actor.multiplierPct = savedPct;

    const int repeat = Repeat(actor);
    // Puts the kept magic back and widens the target mode to the sides that had a share, so that
    // the effect show covers them in one go: split 30 selects Everybody, 0 the party, 100 the
    // enemies.
    actor.currentMagic = kept;
    actor.runTargetKind[repeat] = s == 0            ? allParty
                                  : s == kFullShare ? allEnemies
                                                    : static_cast<int>(TargetMode::Everybody);
    actor.runTarget[repeat] = nullptr;
    SetUseMagicParam(actor, kept);
    SetMagicTarget(actor);
    SetPlayAction(actor, static_cast<int>(ActionId::MagicEffect));
    // Continues past steps 1 and 2, so the ordinary hit and the reflection pass do not run for a
    // split magic.
    entry.step = 100;
}

// The loop lets a step run on within one call: `continue` goes to the new step at once, while
// `return` lets pushed actions and waits finish first. A step that pushes an action or sets a wait
// therefore has to return. Steps 1 and 2 compute, 100 applies what belongs to special kinds, 200
// shows the results and 201 onwards closes.
void BattleClass::ChrActionMagicUse(BTLACT& actor, ActionEntry& entry) {
    GameClass& game = Game();
    const MGC_DATA* magic = game.GetMgcData(actor.currentMagic);
    if (magic == nullptr) {
        ResetAction(actor);
        return;
    }
    const int kind = magic->specialKind;
    const int repeat = Repeat(actor);
    const bool extra = entry.actionId == static_cast<int>(ActionId::MagicUseExtra);
    for (;;) {
        switch (entry.step) {
            case 0:
                switch (kind) {
                    case 32:
                        // Skips the calculation. Step 100 makes the same test again and then goes
                        // to 201 without raising the barrier.
                        if (flow.battleState.Has(BattleStateBit::Locked)) {
                            entry.step = 100;
                            continue;
                        }
                        break;
                    case 47:
                        SetPlayAction(actor, static_cast<int>(ActionId::RestartBattle));
                        // The entry is written after the push, here and in several steps below, so
                        // SetPlayAction must leave this reference pointing at the same entry.
                        entry.step = 200;
                        return;
                    case 52:
                        SetPlayAction(actor, static_cast<int>(ActionId::DeadRoulette));
                        // Unlike kinds 47 and 11, this one resumes at step 1, so hits are computed
                        // after the pushed action.
                        entry.step = 1;
                        return;
                    case 55: {
                        // Modes 0 and 1 become 2, modes 4 and 5 become 6, and others stay. This is
                        // done once, since the repeats of kind 55 go back to step 1 and not to 0.
                        int& mode = actor.runTargetKind[repeat];
                        if (mode == 0 || mode == 1) mode = 2;
                        if (mode == 4 || mode == 5) mode = 6;
                        break;
                    }
                    case 45:
                        actor.resultBits |= Result::NoReward;
                        // The caster falls first and the magic still goes on to step 1 with it as
                        // the actor.
                        DeadBtlCharacter(&actor, false, true);
                        break;
                    case 11:
                        SetPlayAction(actor, static_cast<int>(ActionId::ChainExplosion));
                        entry.step = 200;
                        return;
                    case 10: actor.resultBits |= Result::Caught; break;
                    case 12:
                        SetWaitTime(10);
                        RecallHideEnemy();
                        entry.step = 200;
                        return;
                    case 13:
                        // The targets are marked directly, and the hit and damage calculation is
                        // passed over.
                        SetMagicTarget(actor);
                        for (int i = 0; i < targets.atkTargetBuf.count && i < kActorCount; ++i) {
                            BTLACT* t = targets.atkTargetBuf.actors[i];
                            if (t == nullptr) continue;
                            t->resultBits |= Result::Affected;
                            t->hitTakenBits |= HitTaken::Hidden;
                        }
                        entry.step = 200;
                        return;
                    default: break;
                }
                entry.work[0] = 0;
                entry.step = 1;
                // A countdown cast stays on the ordinary path even if its magic has a split row.
                // The HP is kept now, before any hit of the split can change the digit taken from
                // it.
                if (!actor.HasEx(StatusEx::CountdownCast)) {
                    SplitMagicRow row{};
                    if (FindSplitMagicRow(actor.currentMagic, row)) {
                        entry.work[kKeptMagic] = actor.currentMagic;
                        entry.work[kKeptHp] = GetActorHP(actor);
                        entry.step = kMagicSplit;
                    }
                }
                continue;
            case kMagicSplit: RunSplitMagic(actor, entry); return;
            case 1:
                SetUseMagicParam(actor, actor.currentMagic);
                SetMagicTarget(actor);
                // With nobody to hit, a short wait replaces the effect, and the closing steps
                // still run.
                if (targets.targetBuf.count <= 0) {
                    SetWaitTime(8);
                    entry.step = 100;
                    return;
                }
                SetMagicHit(actor);
                SetTargetBuf_Atk();
                SetTargetMagicDamage(actor);
                SetTargetBuf_Atk();
                // Raised before the push so that the entry resumes at the reflection pass once the
                // effect show is over.
                ++entry.step;
                // Kind 55 shows its effect on every second repeat, when the counter is 0, 2, 4 and
                // so on; the repeats between them compute damage without a show.
                if (!(kind == 55 && (entry.work[0] & 1) != 0)) {
                    SetPlayAction(actor, static_cast<int>(ActionId::MagicEffect));
                    actions.rerunSlot = 1;
                }
                return;
            case 2:
                SetTargetBuf_Refrec();
                // Reflected targets get an effect show of their own. Without any, step 100 follows
                // in the same call.
                if (targets.reflectTargetBuf.count > 0) {
                    entry.step = 100;
                    if (!(kind == 55 && (entry.work[0] & 1) != 0)) {
                        SetPlayAction(actor, static_cast<int>(ActionId::MagicEffect));
                    }
                    return;
                }
                entry.step = 100;
                continue;
            case 100:
                SetTargetBuf_Last(&actor);
                // Set before the branches, so the scans resume at 200. A locked battle with kind
                // 32 is the one case that overrides it.
                entry.step = 200;
                if (kind == 29 || kind == 6) {
                    SetPlayAction(actor, kind == 29 ? static_cast<int>(ActionId::ScanShort)
                                                    : static_cast<int>(ActionId::ScanFull));
                } else if (kind == 32) {
                    if (flow.battleState.Has(BattleStateBit::Locked)) {
                        entry.step = 201;
                    } else {
                        flow.battleState |= BattleStateBit::MagicBarrier;
                        for (BTLACT& other : act) {
                            // Raising the barrier also ends the song of whoever is Singing, by
                            // marking the status for removal rather than clearing it here.
                            if (!other.inUse || !other.Has(Status::Singing)) continue;
                            other.statusToRemove |= Status::Singing;
                            other.resultBits |= Results::FromWord(0x20000041u);
                        }
                    }
                } else if (kind == 53 && !schedule.extraTurnOpen) {
                    schedule.extraTurnOpen = 1;
                    schedule.extraTurnActor = &actor;
                    schedule.extraTurnCount = 2;
                    if (commandMenu.menuOpen) {
                        // The owner is read before the menu is closed, so that it can be queued
                        // again for a new menu afterwards.
                        BTLACT* owner = commandMenu.menuActor;
                        EndBattleMenu(false);
                        if (owner != nullptr) AddMenuQueue(*owner);
                    }
                }
                return;
            case 200:
                if (kind == 55) {
                    SetWaitTime(20);
                    ++entry.work[0];
                    // For kind 55 the power is the number of repeats. Power 4 runs passes with the
                    // counter at 0 to 3, and the fourth raises it to 4 and ends the series. Power
                    // 0 or 1 still gives one pass.
                    if (entry.work[0] < magic->power) {
                        StartDamageAction(false);
                        entry.step = 1;
                    } else {
                        StartDamageAction(true);
                        if (!extra) StartReflectionDamage(true);
                        entry.step = 201;
                    }
                    return;
                }
                entry.step = 201;
                if (magic->battleMessage > 0) {
                    // One actor in use that passes the status test is enough to show the message.
                    // Step 2000 then leads back to 201.
                    for (BTLACT& other : act) {
                        if (other.inUse && IsAddStatusEnable(other)) {
                            entry.step = 2000;
                            break;
                        }
                    }
                }
                if (actor.slot == kSummonSlot) PlaySystemEffect(SystemEffect::StepAside, &actor, &actor, 0);
                // Hidden party members come back here whatever the magic was, except after kind
                // 55, which has already returned above.
                for (int i = 0; i < kPartySlots; ++i) {
                    if (act[i].inUse && act[i].HasEx(StatusEx::Hidden)) {
                        act[i].statusEx.Clear(StatusEx::Hidden);
                        BSC_SetDrawFlag(act[i], true);
                        PlaySystemEffect(SystemEffect::Appear, &act[i], &act[i], 0);
                    }
                }
                StartDamageAction(true);
                // Reflection damage is started neither for the extra use nor while savedAbility
                // holds something other than -1.
                if (!extra && actor.savedAbility == -1) StartReflectionDamage(true);
                flow.waitFlags |= WaitFlag::EffectsPlaying;
                // These two magics show their message as soon as one target was not missed, even
                // if the status test above found nobody.
                if ((actor.currentMagic == 303 || actor.currentMagic == 301) && magic->battleMessage > 0) {
                    for (int i = 0; i < targets.atkTargetBuf.count && i < kActorCount; ++i) {
                        const BTLACT* t = targets.atkTargetBuf.actors[i];
                        if (t != nullptr && !t->resultBits.Has(Result::Missed)) entry.step = 2000;
                    }
                }
                return;
            case 201:
                // The summon's StepAside effect was started in step 200, so its object is hidden
                // here, a call later.
                if (actor.slot == kSummonSlot) BSC_SetDrawFlag(actor, false);
                flow.waitFlags |= WaitFlag::EffectsPlaying;
                // Step 202 follows in the same call, so the action is reset at once and the effect
                // wait applies to what comes after it.
                entry.step = 202;
                continue;
            case 202:
                SetAllWaitAnime();
                ResetAction(actor);
                topMessage.topMessageOpen = 0;
                return;
            case 2000:
                StartTopMessageWait(GetBattleMessage(magic->battleMessage));
                entry.step = 201;
                return;
            default: entry.step = 202; continue;
        }
    }
}

// Changes the picture in step 0, plays the effects in step 1 and undoes the changes in step 100,
// which reads the same display flags. An early reset for a missing magic or NoEffectShow comes
// before any change, so there is nothing to undo.
void BattleClass::ChrActionPlayMagicEffect(BTLACT& actor, ActionEntry& entry) {
    GameClass& game = Game();
    const MGC_DATA* magic = game.GetMgcData(actor.currentMagic);
    if (magic == nullptr || actor.HasEx(StatusEx::NoEffectShow)) {
        ResetAction(actor);
        return;
    }
    const int display = magic->displayFlags;
    switch (entry.step) {
        case 0: {
            bool waits = false;
            if (display & 0x1) {
                StartScreenEffectFade(screen.layerA, 0, 0, 128, 5, false);
                flow.waitFlags |= WaitFlag::FadeA;
                waits = true;
            }
            if (display & 0x40) {
                for (BTLACT& other : act) {
                    // The loop of step 100 uses the same 0x20400 mask; the two must stay alike, so
                    // that whoever steps aside here also appears again.
                    if (!other.inUse || other.HasEx(StatusExes::FromWord(0x20400u))) continue;
                    PlaySystemEffect(SystemEffect::StepAside, &other, &other, 0);
                }
                flow.waitFlags |= WaitFlag::EffectsPlaying;
                waits = true;
            }
            if (magic->screenColor > 0 && magic->screenMode > 0 && magic->screenFrames > 0) {
                // The colour is one-based and wraps over 27 entries: 1 reads index 0, 27 reads 26
                // and 28 reads 0 again.
                const int colour = static_cast<int>(GameClass::_color_tbl[(magic->screenColor - 1) % 27]);
                const bool kindSix = magic->type == 6;
                StartScreenEffectFade(screen.layerA, colour, kindSix ? 0x68 : 0, kindSix ? 0xc0 : 128,
                                      magic->screenFrames, false);
                // Mode 2 lets the effect start while the screen is still fading; the other
                // positive modes hold step 1 back until the fade is done.
                if (magic->screenMode != 2) {
                    flow.waitFlags |= WaitFlag::FadeA;
                    waits = true;
                }
            }
            // Without targets the show goes to step 100 on the next call, so fades and hidden
            // actors are still put back.
            entry.step = targets.atkTargetBuf.count > 0 ? 1 : 100;
            // If nothing has to be waited for, the effect starts in this same call.
            if (waits || entry.step == 100) return;
            [[fallthrough]];
        }
        case 1:
            // Runs after the wait for the StepAside effects, so actors do not vanish in the middle
            // of them.
            if (display & 0x40) {
                for (BTLACT& other : act) {
                    if (other.inUse) BSC_SetDrawFlag(other, false);
                }
            }
            PlayTargetMagicEffect(actor.currentMagic, actor, true);
            PlayAvoidEffect(actor);
            if (magic->specialKind == 40) {
                const int32_t serial = actions.actionSerial;
                bool pushed = false;
                for (int i = 0; i < targets.atkTargetBuf.count && i < kActorCount; ++i) {
                    BTLACT* t = targets.atkTargetBuf.actors[i];
                    // Picks enemies that carry both bits of 0x81 and are about to get Defeated.
                    // That status is still in statusToAdd, so the Duck action is pushed before it
                    // takes hold.
                    if (t == nullptr || t->IsParty() || !t->resultBits.HasAll(Results::FromWord(0x81u)) ||
                        !t->statusToAdd.Has(Status::Defeated) || t->HasEx(StatusExes::FromWord(0x804u))) {
                        continue;
                    }
                    if (t == &actor) t->returnsAfterAct = 0;
                    SetPlayAction(*t, static_cast<int>(ActionId::Duck));
                    pushed = true;
                }
                if (!pushed) actions.actionSerial = serial;
            }
            // Whatever starts to shake here is stopped in step 100 under the same flag, so a
            // change to one place needs the other.
            if (display & 0x200) {
                StartShake(screen.actorShake, 8, 2, 2);
                StartShake(screen.screenShake, 16, 4, 3);
                SetTargetShake();
            }
            entry.step = 2;
            return;
        case 2:
            // Kind 55 does not wait for its effects, so they may overlap; its pace comes from the
            // wait of 20 in step 200 of the calculation.
            if (magic->specialKind != 55) flow.waitFlags |= WaitFlag::EffectsPlaying;
            entry.step = 100;
            return;
        case 100:
            if (display & 0x40) {
                for (BTLACT& other : act) {
                    if (!other.inUse || other.HasEx(StatusExes::FromWord(0x20400u))) continue;
                    BSC_SetDrawFlag(other, true);
                    PlaySystemEffect(SystemEffect::Appear, &other, &other, 0);
                }
                flow.waitFlags |= WaitFlag::EffectsPlaying;
            }
            // The fade back runs for every magic, also when step 0 changed no colour, so the layer
            // needs no memory of what was started.
            ReturnScreenEffectFade(screen.layerA);
            flow.waitFlags |= WaitFlag::FadeA;
            ResetScreenEffectFlush(screen.layerA);
            if (magic->paletteColor > 0) SetTargetPalNormal();
            if (display & 0x200) {
                EndShake(screen.screenShake);
                EndShake(screen.actorShake);
                ResetTargetShake();
            }
            entry.step = 101;
            return;
        // Normally step 101, reached after the wait for the fade back, so the layer is not reset
        // while it is still fading.
        default:
            ResetScreenEffect(screen.layerA);
            ResetAction(actor);
            return;
    }
}
