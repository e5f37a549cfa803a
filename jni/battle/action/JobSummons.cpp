// The scan of a target (actions 104 full, 105 short), the monster that a release or a random summon calls into slot
// 12 (200, 201) and the roulette of a magic that picks its target by chance (205). These actions run on the member
// who used the command; the summoned monster casts from its own stack. Game thread.

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/services/SoundCtrlClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/memory/MemoryList.h"

using namespace btl;

namespace {

constexpr int kUnscannable = 0x8;                // monster flag byte
constexpr int kDrains = 0x800;                   // damage program flag
constexpr int kAttackNameShown = 0x80;           // magic display flag: a released monster names its attack
// Added to the summoned monster's extended status when it appears; the reset of the slot in the
// last step takes it off again.
constexpr uint32_t kSummonedBits = 0x20020800u;  // status word 1: summoned, away, out of reach
constexpr int kSummonX = 376, kSummonY = 143;
// The point from which half the monster's width is subtracted. The result serves as the smallest x
// for a monster that does not face the party.
constexpr float kSummonRightmost = 496.0f;
constexpr int kRouletteFilter = 7;
// The shortest spin. The cursor keeps turning past it until it stands on the target that was
// drawn.
constexpr int kRouletteSpinFrames = 30;

namespace ScanStep {
inline constexpr int Check = 0, Level = 1, HitPoints = 2, Weaknesses = 3, Statuses = 4;
}
// Positions in the element and status tables. They live in the entry because the scan returns
// after each message, and they must be 0 when the action starts for the lists to be read from the
// top.
enum ScanWork { kNextElement = 0, kNextStatus = 1 };

namespace SummonStep {
inline constexpr int StepAside = 0, Appear = 1, Name = 10, Cast = 11, Leave = 50, Free = 51;
}

namespace RouletteStep {
inline constexpr int List = 0, Spin = 1, Choose = 10;
}

// Falls back to slot 0 when the running slot is out of range, so that the run arrays are not
// indexed past their ends.
int Repeat(const BTLACT& actor) {
    return actor.runSlot >= 0 && actor.runSlot < kCommandSlots ? actor.runSlot : 0;
}

void CloseAndPop(BattleClass& battle, BTLACT& actor) {
    battle.topMessage.topMessageOpen = 0;
    battle.ResetAction(actor);
}

// A battle message whose value tags (battle script locals) are filled in, shown with wait.
void ShowWithValues(BattleClass& battle, int message) {
    // The values must be set with SetBtlLocalValue before this call. The filled text is a separate
    // buffer that belongs to this function, which releases it after handing it to the message.
    char* filled = Game().StrParseMessageOneLine(battle.GetBattleMessage(message));
    battle.StartTopMessageWait(filled);
    _FREE(filled);
}

void ShowWaited(BattleClass& battle, const char* text) {
    battle.StartTopMessageWait(text);
}

// The target mode a summon's magic takes by itself: a given target becomes a random one.
int SummonTargetMode(BattleClass& battle, BTLACT& monster, int magic) {
    // Nobody chooses a target for the monster, so a mode that expects a given one would have
    // nothing to work with. The other modes pass through unchanged.
    int mode = battle.CalcMagicDefaultTarget(monster, magic);
    if (mode == static_cast<int>(TargetMode::GivenParty)) mode = static_cast<int>(TargetMode::RandomParty);
    if (mode == static_cast<int>(TargetMode::GivenEnemy)) mode = static_cast<int>(TargetMode::RandomEnemy);
    return mode;
}

}  // namespace

// The full scan goes through level, HP, weaknesses and statuses; the short one shows HP and
// closes. A step that shows a message returns, and one that has nothing to show continues with the
// next step in the same call.
void BattleClass::ChrActionScan(BTLACT& actor, ActionEntry& entry) {
    GameClass& game = Game();
    const bool full = entry.actionId == static_cast<int>(ActionId::ScanFull);
    BTLACT* target = targets.atkTargetBuf.count > 0 ? targets.atkTargetBuf.actors[0] : nullptr;
    // The steps below use the target without a check. The closing step doesn't need it and is let
    // through, so that the top message is still closed if the target is gone.
    if (target == nullptr && entry.step != kStepClose) {
        ResetAction(actor);
        return;
    }
    for (;;) {
        switch (entry.step) {
            case ScanStep::Check:
                if (!target->resultBits.Has(Result::Affected)) {
                    ResetAction(actor);
                    return;
                }
                // Set only when the scan has hit; a miss has already popped above without any
                // message.
                target->resultBits |= Result::NoPopup;
                entry.step = full ? ScanStep::Level : ScanStep::HitPoints;
                continue;
            case ScanStep::Level:
                SetBtlLocalValue(0, GetActorLV(*target));
                ShowWithValues(*this, BattleMessage::ScanLevel);
                entry.step = ScanStep::HitPoints;
                return;
            case ScanStep::HitPoints: {
                const MONSTER_DATA* record = target->IsParty() ? nullptr : game.GetEnemyData(target->enemyId);
                if (record != nullptr && (record->flags & kUnscannable) != 0) {
                    ShowWaited(*this, GetBattleMessage(BattleMessage::Unscannable));
                } else {
                    // A target in Thrall is shown with 0 HP, whatever it really has. Value 0 is
                    // the current HP and value 1 the maximum, in the order the message expects
                    // them.
                    SetBtlLocalValue(0, target->Has(Status::Thrall) ? 0 : GetActorHP(*target));
                    SetBtlLocalValue(1, GetActorMaxHP(*target));
                    ShowWithValues(*this, BattleMessage::ScanHp);
                }
                // Also reached by an unscannable monster: only its HP is withheld, and the full
                // scan still goes on to its weaknesses.
                entry.step = full ? ScanStep::Weaknesses : kStepClose;
                return;
            }
            case ScanStep::Weaknesses: {
                const uint32_t weak = static_cast<uint32_t>(target->elementWeak);
                int& next = entry.work[kNextElement];
                // Tested only before the first element has been shown. Just the low eight bits
                // count as weaknesses here, and without any of them one message replaces the whole
                // list.
                if (next == 0 && (weak & 0xffu) == 0) {
                    ShowWaited(*this, game.GetSystemMessage(BattleSystemMessage::NoWeakness));
                    entry.step = ScanStep::Statuses;
                    return;
                }
                for (; next < static_cast<int>(std::size(kScanElements)); ++next) {
                    if ((weak & kScanElements[next].bit) == 0) continue;
                    ShowWaited(*this, GetBattleMessage(kScanElements[next].message));
                    // Moved on before returning, or the same element would be shown for ever. With
                    // entries 1 and 4 set, the first call shows 1 and keeps 2, the second shows 4
                    // and keeps 5, and the third finds no more and goes on to the statuses.
                    ++next;
                    return;
                }
                entry.step = ScanStep::Statuses;
                continue;
            }
            case ScanStep::Statuses: {
                const uint32_t status = target->status.ToWord();
                int& next = entry.work[kNextStatus];
                for (; next < static_cast<int>(std::size(kScanStatuses)); ++next) {
                    const ScanEntry& scan = kScanStatuses[next];
                    if ((status & scan.bit) == 0) continue;
                    ShowWaited(*this, GetBattleMessage(scan.message));
                    ++next;
                    // Some statuses end the list at once, so their place in the table decides what
                    // can be shown before them.
                    if (scan.stops) entry.step = kStepClose;
                    return;
                }
                entry.step = kStepClose;
                continue;
            }
            default: CloseAndPop(*this, actor); return;
        }
    }
}

// The values at the top are worked out anew on every call from actor.summonMonster, so that field
// must not change until the monster has left. The party is hidden during the cast unless the
// monster faces it, and the summon slot is free again at the end.
void BattleClass::ChrActionSummonEnemy(BTLACT& actor, ActionEntry& entry) {
    GameClass& game = Game();
    BTLACT& monster = act[kSummonSlot];
    const MONSTER_DATA* record = actor.summonMonster > 0 ? game.GetEnemyData(actor.summonMonster) : nullptr;
    const int magicId = record != nullptr ? record->summonMagic : -1;
    const MGC_DATA* magic = game.GetMgcData(magicId);
    const DAMAGE_PROGRAM_DATA* program = magic != nullptr ? game.GetDamageProgramData(magic->damageProgram) : nullptr;
    const bool drains = program != nullptr && (program->flags & kDrains) != 0;
    const int mode = magic != nullptr ? SummonTargetMode(*this, monster, magicId) : -1;
    // The monster turns to the party when its magic is for the party or drains it.
    const bool facesParty = (mode >= 0 && mode <= static_cast<int>(TargetMode::RandomParty)) || drains;
    const bool fromRelease = entry.actionId == static_cast<int>(ActionId::SummonRelease);
    switch (entry.step) {
        case SummonStep::StepAside:
            if (record == nullptr) {
                entry.step = kStepClose;
                return;
            }
            if (!facesParty) {
                for (int slot = 0; slot < kPartySlots; ++slot) {
                    if (act[slot].inUse) PlaySystemEffect(SystemEffect::StepAside, &act[slot], &act[slot], 0);
                }
            }
            SetWaitTime(10);
            entry.step = SummonStep::Appear;
            return;
        case SummonStep::Appear: {
            SetBtlEnemyParam(monster, actor.summonMonster, kSummonX, kSummonY, 0);
            // The slot stays unused if the monster could not be set up. Any object it got is
            // released before the slot is reset, and the action closes without a cast.
            if (!monster.inUse) {
                if (monster.objCtrl != nullptr) FreeObjCtrl(*monster.objCtrl);
                monster.Init();
                entry.step = kStepClose;
                return;
            }
            const float w = monster.objCtrl != nullptr ? monster.objCtrl->width : 0.0f;
            const float h = monster.objCtrl != nullptr ? monster.objCtrl->height : 0.0f;
            // Moves the position from the centre of the picture to its corner: a width of 64
            // shifts it 32 to the left.
            monster.baseX -= static_cast<int>(w / 2.0f);
            monster.baseY -= static_cast<int>(h / 2.0f);
            const int rightmost = static_cast<int>(kSummonRightmost - w / 2.0f);
            // Keeps a monster that faces the enemies from standing too far left. With a width of
            // 64 the bound is 464, and a smaller x is raised to it.
            if (!facesParty && monster.baseX < rightmost) monster.baseX = rightmost;
            if (IsDangleMonster(actor.summonMonster)) monster.baseY = static_cast<int>(h / 2.0f);
            monster.side = ActorSide::Summon;
            monster.statusEx |= StatusExes::FromWord(kSummonedBits);
            if (!facesParty && !drains) monster.actionFlags |= ActionFlag::HoldAnimation;
            if (QelObjCtrl* object = monster.objCtrl) {
                object->position = fVector3{float(monster.baseX), float(monster.baseY), 0.0f};
                object->referencePoint = object->position;
                object->scale = fVector3{1.0f, 1.0f, 1.0f};
                // Starts fully transparent; the Appear effect is played right after it.
                object->colour = color4f{1.0f, 1.0f, 1.0f, 0.0f};
            }
            PlaySystemEffect(SystemEffect::Appear, &monster, &monster, 0);
            // Names the member behind the monster for as long as it is on the field. The last step
            // clears it again.
            damage.summoner = &actor;
            SetChrWaitAnim(monster);
            flow.waitFlags |= WaitFlag::EffectsPlaying;
            entry.step = SummonStep::Name;
            return;
        }
        case SummonStep::Name: {
            if (!facesParty) {
                for (int slot = 0; slot < kPartySlots; ++slot) {
                    BTLACT& member = act[slot];
                    if (!member.inUse || member.HasEx(StatusEx::Hidden)) continue;
                    member.statusEx |= StatusEx::Hidden;
                    if (member.objCtrl != nullptr) member.objCtrl->anime.visible = false;
                }
            }
            monster.currentMagic = magicId;
            monster.useKind = UseKind::Magic;
            // Sets up a single use in slot 0 with no given target; the mode found above, never a
            // "given" one, decides whom it reaches.
            monster.runSlot = 0;
            monster.runCount = 1;
            monster.runId[0] = magicId;
            monster.runTargetKind[0] = mode;
            monster.runTarget[0] = nullptr;
            const MGC_DATA* attack = record != nullptr ? game.GetMgcData(record->attackMagic) : nullptr;
            // Three names are possible. A random summon shows the monster's name. A release shows
            // the name of its attack magic if the display flag is set and that name isn't empty,
            // and otherwise the name of the summon magic with its icon.
            if (!fromRelease) {
                StartTopMessage(GetMonsterName(actor.summonMonster), 0);
            } else if (magic != nullptr && (magic->displayFlags & kAttackNameShown) != 0 && attack != nullptr &&
                       attack->name != nullptr && attack->name[0] != '\0') {
                StartTopMessage(attack->name, 0);
            } else if (magic != nullptr && magic->name != nullptr) {
                StartTopMessageIcon(magic->name, 0, magic->type);
            }
            entry.step = SummonStep::Cast;
            return;
        }
        case SummonStep::Cast:
            // The cast belongs to the monster, while this entry stays with the member who called
            // it and moves on to Leave.
            if (magic != nullptr && magic->script >= 1) {
                StartBattleScript(1, monster, 4, magic->script);
            } else {
                SetPlayAction(monster, static_cast<int>(ActionId::MagicUse));
            }
            entry.step = SummonStep::Leave;
            return;
        case SummonStep::Leave:
            // A monster that its own magic has already made invisible doesn't need to step aside a
            // second time.
            if (monster.objCtrl != nullptr && monster.objCtrl->anime.visible) {
                PlaySystemEffect(SystemEffect::StepAside, &monster, &monster, 0);
            }
            if (!facesParty) {
                for (int slot = 0; slot < kPartySlots; ++slot) {
                    BTLACT& member = act[slot];
                    if (!member.inUse || !member.HasEx(StatusEx::Hidden)) continue;
                    // The flag is cleared before the member is drawn again and its Appear effect
                    // plays, which undoes what the Name step did.
                    member.statusEx.Clear(StatusEx::Hidden);
                    BSC_SetDrawFlag(member, true);
                    PlaySystemEffect(SystemEffect::Appear, &member, &member, 0);
                }
            }
            flow.waitFlags |= WaitFlag::EffectsPlaying;
            entry.step = SummonStep::Free;
            return;
        case SummonStep::Free:
            // The object is released while the slot still points to it, then the slot is reset.
            // Damage and reflected damage are started only after that, with the party back in
            // view.
            if (monster.objCtrl != nullptr) FreeObjCtrl(*monster.objCtrl);
            monster.Init();
            damage.summoner = nullptr;
            StartDamageAction(true);
            StartReflectionDamage(true);
            entry.step = kStepClose;
            return;
        default: CloseAndPop(*this, actor); return;
    }
}

void BattleClass::ChrActionDeadRouletteExec(BTLACT& actor, ActionEntry& entry) {
    // A view of the shared attack target buffer, not a copy: the list filled in the first step has
    // to stay as it is until the spin ends.
    const TargetList& candidates = targets.atkTargetBuf;
    switch (entry.step) {
        case RouletteStep::List:
            SetAtkTargetBuf(static_cast<int>(TargetMode::Everybody), &actor, nullptr, kRouletteFilter);
            // Nobody to pick: the cursor would turn over an empty list for ever.
            if (candidates.count <= 0) {
                entry.step = kStepClose;
                return;
            }
            // The result is settled before the spin starts; the cursor only shows it. It begins at
            // entry 0, which is why the index in the work word is set to 0 as well.
            roulette.chosen = candidates.actors[Game().Rand(candidates.count)];
            roulette.rouletteActor = candidates.actors[0];
            roulette.rouletteOn = 1;
            roulette.frames = 0;
            entry.work[0] = 0;
            entry.step = RouletteStep::Spin;
            return;
        case RouletteStep::Spin:
            if (candidates.count <= 0) {
                roulette.rouletteOn = 0;
                entry.step = kStepClose;
                return;
            }
            ++roulette.frames;
            if (roulette.frames % 2 == 0) {
                entry.work[0] = (entry.work[0] + 1) % candidates.count;
                roulette.rouletteActor = candidates.actors[entry.work[0]];
                Game().sound.ReserveSE(static_cast<int>(SoundEffect::Select));
            }
            // Stops on the first frame after 30 on which the cursor stands on the drawn target.
            // With five candidates and entry 2 drawn, the cursor is on entry 0 at frame 30, on 1
            // at frame 32, and stops on 2 at frame 34.
            if (roulette.frames > kRouletteSpinFrames && roulette.rouletteActor == roulette.chosen) {
                entry.step = RouletteStep::Choose;
            }
            return;
        case RouletteStep::Choose: {
            BTLACT* chosen = roulette.chosen;
            const int repeat = Repeat(actor);
            // Turns the result into a given target of the matching side, as if the player had
            // chosen it. It has to be stored before SetMagicTarget, which builds the targets of
            // the magic.
            actor.runTargetKind[repeat] = static_cast<int>(
                chosen != nullptr && !chosen->IsParty() ? TargetMode::GivenEnemy : TargetMode::GivenParty);
            actor.runTarget[repeat] = chosen;
            SetMagicTarget(actor);
            roulette.rouletteOn = 0;
            entry.step = kStepClose;
            return;
        }
        default: CloseAndPop(*this, actor); return;
    }
}
