// The three end phases: victory with its rewards and messages, defeat, and the escape.

#include <algorithm>
#include <cstdio>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/ObjCtrl.h"

using namespace btl;
using Scene = btl::SceneState;

namespace {

constexpr int kMessageKeyMinimum = 6;
constexpr int kListKeyMinimum = 8;
constexpr int kDefeatKeyMinimum = 60;
constexpr int kVictoryMusic = 37;
constexpr int kDefeatMusic = 9;
constexpr int kEscapeSound = 16;
constexpr int kEscapeX = 688;
constexpr int kMoveFrames = 15;
constexpr int kRunFrames = 30;
constexpr int kTitleMode = static_cast<int>(MainMode::Title);

namespace WinStep {
// The values only label the cases of BattleScaduleWin, and their order is not the running order.
// Walk, Settle and Route run once. Then each member goes round Experience, AbilityPoints and
// NextMember, with the level and ability messages as detours, until MemberMagic, LearnList, Fade
// and Leave close the phase. Walk has to stay 0 if the phase is entered with a cleared step
// counter, as the defeat and escape phases also begin at 0.
constexpr int Walk = 0, Settle = 1, Route = 2, Experience = 3, AfterLevel = 4, NextMember = 5;
constexpr int AbilityPoints = 100, GiveAbilityPoints = 101, NewAbilities = 102, AfterAbilities = 103;
constexpr int MemberMagic = 150, LearnList = 151, Fade = 200, Leave = 201;
}  // namespace WinStep

// Members who take part in the victory: in use, standing up, not hidden, up in the air, away or removed.
bool Celebrates(const BTLACT& actor) {
    return actor.inUse != 0 && !ActorDown(actor) &&
           !actor.HasEx(StatusEx::Hidden | StatusEx::Airborne | StatusEx::OutOfReach | StatusEx::Removed);
}

// Members who share the experience and gain ability points.
bool Shares(const BTLACT& actor) {
    // Wider than Celebrates: a member who is up in the air or out of reach takes no pose but still
    // counts as a sharer and gains experience and ability points.
    return actor.inUse != 0 && !ActorDown(actor) && !actor.HasEx(StatusEx::Hidden | StatusEx::Removed);
}

}  // namespace

// Runs one step per call. The step and both counters are references into flow, so they outlast the
// call, and a step that asks for a key press or a fade just sets the wait and leaves the next step
// to a later call. m is the party slot and k the position in whichever list is being read, so both
// must be reset before a new list is walked.
void BattleClass::BattleScaduleWin() {
    GameClass& game = Game();
    int& step = flow.phaseStep;
    int& m = flow.phaseCounter[0];
    int& k = flow.phaseCounter[1];
    switch (step) {
        case WinStep::Walk:
            EndBottomMessage();
            // Without a shown victory the music, the walk and the pose are skipped, but the step
            // still moves on, so the rewards are paid either way.
            if (rewards.victoryShown != 0) {
                // Either flag alone is enough to leave the current music playing.
                if (!encounter.encounterFlags.Has(EncounterFlag::FieldMusic) &&
                    !flow.battleFlags.Has(BattleFlag::KeepMusic))
                    game.sound.ReserveBGM(kVictoryMusic, false);
                for (int slot = 0; slot < kPartySlots; ++slot) {
                    BTLACT& actor = act[slot];
                    if (Celebrates(actor)) MovePos(actor, actor.baseX, actor.baseY, kMoveFrames, -1);
                }
                flow.waitFlags |= WaitFlag::ObjectsMoving;
                SetWaitTime(10);
            }
            step = WinStep::Settle;
            break;
        // Must run once per battle: the money and experience totals are overwritten with their
        // final values here, so a second pass would add the bonus and split the experience again.
        case WinStep::Settle: {
            if (rewards.victoryShown != 0) {
                for (int slot = 0; slot < kPartySlots; ++slot) {
                    BTLACT& actor = act[slot];
                    if (!Celebrates(actor) || actor.objCtrl == nullptr) continue;
                    actor.objCtrl->flip = 0;
                    actor.faceFlipped = 0;
                    game.SetBattleAnimeData(&actor.objCtrl->anime, 0, ActorAnim::Victory);
                }
            }
            CalcDropAddPer();
            // The 64-bit product cannot overflow before the division, which drops the fraction: 50
            // percent of 25 points gives 12.
            rewards.abilityPoints = static_cast<int>(int64_t{kRewardPercent} * formation.formationAP / 100);
            if (rewards.money > 0) {
                // The bonus is a percentage on top of the base, rounded down: 250 with a bonus of
                // 15 gives 250 + 37 = 287. Working in 64 bits lets the clamp catch a total too
                // large for an int, or one a negative bonus took below zero.
                const int64_t money = int64_t{rewards.money} + int64_t{rewards.money} * rewards.moneyBonus / 100;
                rewards.money = static_cast<int>(std::clamp<int64_t>(money, 0, INT32_MAX));
                game.AddMoney(rewards.money);
            } else {
                rewards.money = 0;
            }
            int sharers = 0;
            bool apTaker = false;
            for (int slot = 0; slot < kPartySlots; ++slot) {
                const BTLACT& actor = act[slot];
                if (!Shares(actor)) continue;
                ++sharers;
                // One member able to take ability points is enough to keep the reward; with none
                // it is zeroed below, which makes the later steps pass over it.
                if (actor.member != nullptr && game.IsMemberAddApEnable(*actor.member)) apTaker = true;
            }
            // From here on rewards.experience is one member's share and no longer the battle's
            // total. Ability points are not divided: each member who can take them gets the full
            // amount.
            rewards.experience = ShareExperience(rewards.experience, sharers);
            if (!apTaker || rewards.abilityPoints <= 0) rewards.abilityPoints = 0;
            step = WinStep::Route;
            break;
        }
        case WinStep::Route:
            m = 0;
            if (rewards.experience > 0) {
                step = WinStep::Experience;
            } else if (rewards.abilityPoints > 0) {
                // With no experience to give, slot 0 starts directly at the ability points. The
                // slots after it still come through Experience, with a share of zero.
                step = WinStep::AbilityPoints;
            } else {
                SetWaitKeyPress(kProceedKeys, kListKeyMinimum);
                m = k = 0;
                step = WinStep::MemberMagic;
            }
            break;
        case WinStep::Experience: {
            // Slots 0 to 3 have been handled. Both counters go back to zero because MemberMagic
            // walks the party again from the start.
            if (m > 3) {
                SetWaitKeyPress(kProceedKeys, kListKeyMinimum);
                m = k = 0;
                step = WinStep::MemberMagic;
                break;
            }
            BTLACT& actor = act[m];
            if (!Shares(actor) || actor.member == nullptr) {
                step = WinStep::NextMember;
                break;
            }
            // The bonus belongs to the single member, so it is applied to a copy of the share and
            // rewards.experience stays the same for the next slot.
            const int bonus = actor.member->memberValues[static_cast<int>(MemberValue::ExperienceBonus)];
            game.AddExp(m, MemberExperience(rewards.experience, bonus));
            if (game.LevelUp(m) != 0) {
                script.btlLocalValue[0] = actor.member->id;
                StartTopMessage(game.GetSystemMessage(BattleSystemMessage::LevelUp), kTopMessageStays);
                SetWaitKeyPress(kProceedKeys, kMessageKeyMinimum);
                step = WinStep::AfterLevel;
            } else {
                step = WinStep::AbilityPoints;
            }
            break;
        }
        case WinStep::AfterLevel: step = WinStep::AbilityPoints; break;
        case WinStep::AbilityPoints:
            step = rewards.abilityPoints > 0 ? WinStep::GiveAbilityPoints : WinStep::NextMember;
            break;
        case WinStep::GiveAbilityPoints: {
            BTLACT& actor = act[std::clamp(m, 0, kPartySlots - 1)];
            // Set first so that the early break below moves on to the next member; only newly
            // gained abilities replace it.
            step = WinStep::NextMember;
            if (!Shares(actor) || actor.member == nullptr || !game.IsMemberAddApEnable(*actor.member)) break;
            game.AddAp(m, rewards.abilityPoints);
            // The work list is read straight after AddAp and again by index over the following
            // calls, so nothing may refill it until NewAbilities has reached its end.
            if (game.workList.count > 0) {
                StartTopMessage(game.GetSystemMessage(BattleSystemMessage::NewAbilities), kTopMessageStays);
                k = 0;
                step = WinStep::NewAbilities;
            }
            break;
        }
        case WinStep::NewAbilities: {
            // One ability per call, each with its own key wait. An empty or finished list leads on
            // to the next member.
            if (k >= game.workList.count) {
                step = WinStep::AfterAbilities;
                break;
            }
            const PASSIVEABILITY_DATA* ability = game.GetPassiveAbilityData(game.workList.entries[k]);
            ++k;
            // k has already moved on, so an unknown ability is dropped without a message and the
            // next call reads the following entry.
            if (ability == nullptr) break;
            auto text = [&](int n) {
                const char* s = game.GetSystemMessage(n);
                // Passing a null pointer for "%s" is undefined, so a missing text becomes an empty
                // one.
                return s != nullptr ? s : "";
            };
            const char* name = ability->name != nullptr ? ability->name : "";
            char line[kTopMessageBytes];
            // The grade follows the level word without a space: an ability named Guard with grade
            // 2 reads as the new-ability text, "Guard", the level word joined to "2", then the
            // learnt text. snprintf cuts a line that is too long for the buffer.
            if ((ability->abilityFlags & static_cast<int>(AbilityFlag::HasLevel)) != 0)
                std::snprintf(line, sizeof line, "%s %s %s%d %s", text(BattleSystemMessage::NewAbility), name,
                              text(BattleSystemMessage::Level), ability->grade, text(BattleSystemMessage::Learnt));
            else
                std::snprintf(line, sizeof line, "%s %s %s", text(BattleSystemMessage::NewAbility), name,
                              text(BattleSystemMessage::Learnt));
            StartTopMessage(line, kTopMessageStays);
            SetWaitKeyPress(kProceedKeys, kMessageKeyMinimum);
            break;
        }
        case WinStep::NextMember:
        case WinStep::AfterAbilities:
            ++m;
            step = WinStep::Experience;
            break;
        case WinStep::MemberMagic: {
            // One message per update: m is the member, k the entry of its learnt list.
            while (m < kPartySlots) {
                BTLACT& actor = act[m];
                // Being down does not matter here, unlike for experience: a fallen member's learnt
                // magic is still announced. The test on k also keeps the read below inside the
                // list.
                if (actor.inUse == 0 || actor.HasEx(StatusEx::Hidden | StatusEx::Removed) || k >= kLearnListSize) {
                    ++m;
                    k = 0;
                    continue;
                }
                // k advances before the checks, so every entry is consumed once. With 12, 0, 15 in
                // the list and neither magic known yet, one call shows 12 and returns, and the
                // next skips the 0 and shows 15.
                const int magic = actor.learnList[k++];
                if (magic <= 0 || game.IsLearnMagicGlobal(magic)) continue;
                ShowLearntMagic(BattleMessage::LearntMagic, magic);
                return;
            }
            m = k = 0;
            step = WinStep::LearnList;
            break;
        }
        case WinStep::LearnList:
            // The smaller of the two bounds keeps the index inside the array even if the count is
            // larger than it.
            while (k < std::min(rewards.learnCount, kLearnListSize)) {
                const int magic = rewards.learnIds[k++];
                if (magic <= 0 || game.IsLearnMagicGlobal(magic)) continue;
                ShowLearntMagic(BattleMessage::LearntFromEnemy, magic);
                return;
            }
            step = WinStep::Fade;
            break;
        case WinStep::Fade:
            // Without drops the screen goes fully black, since the battle ends next. With drops it
            // is only dimmed to 128 and the message closed first, because the result scene
            // follows. Leave repeats the same test, so dropKinds must not change in between.
            if (rewards.dropKinds <= 0) {
                if (!flow.resultFlags.Has(ResultFlag::NoEndFade)) {
                    StartScreenEffectFade(screen.layerC, kFadeBlack, 0, 255, 16, false);
                    // The wait is requested only together with the fade it belongs to.
                    flow.waitFlags |= WaitFlag::FadeC;
                }
            } else {
                topMessage.topMessageOpen = 0;
                if (!flow.resultFlags.Has(ResultFlag::NoEndFade)) {
                    StartScreenEffectFade(screen.layerC, kFadeBlack, 0, 128, 8, false);
                    flow.waitFlags |= WaitFlag::FadeC;
                }
            }
            step = WinStep::Leave;
            break;
        case WinStep::Leave:
            topMessage.topMessageOpen = 0;
            flow.nextSceneState = rewards.dropKinds <= 0 ? Scene::End : Scene::Result;
            break;
        default: break;
    }
}

// A learnt magic's message: the pack text with the magic's name for its "%s", never used as a format.
void BattleClass::ShowLearntMagic(int message, int magic) {
    GameClass& game = Game();
    const char* text = GetBattleMessage(message);
    const char* line = text != nullptr ? game.StrParseMessageOneLine(text) : nullptr;
    const MGC_DATA* data = game.GetMgcData(magic);
    const char* names[1] = {data != nullptr ? data->name : ""};
    char filled[kTopMessageBytes];
    if (FillMessageNames(filled, sizeof filled, line, names, 1)) StartTopMessage(filled, kTopMessageStays);
    // The key wait and the learning happen even if the message could not be filled. Recording the
    // magic here is what lets the callers' IsLearnMagicGlobal check pass over it when another list
    // holds it too.
    SetWaitKeyPress(kProceedKeys, kMessageKeyMinimum);
    game.LearnMagicGlobal(magic);
}

// Three steps: message, fade, leave. A battle that may be lost keeps its music and its return
// mode; any other defeat changes both, the latter to the title.
void BattleClass::BattleScaduleLose() {
    GameClass& game = Game();
    const bool mayLose = encounter.encounterFlags.Has(EncounterFlag::MayLose);
    switch (flow.phaseStep) {
        case 0:
            if (!mayLose) game.sound.ReserveBGM(kDefeatMusic, false);
            InitDropData();
            StartTopMessage(GetBattleMessage(BattleMessage::Defeat), kTopMessageStays);
            SetWaitKeyPress(kProceedKeys, kDefeatKeyMinimum);
            flow.phaseStep = 1;
            break;
        case 1:
            if (!flow.resultFlags.Has(ResultFlag::NoEndFade)) {
                StartScreenEffectFade(screen.layerC, kFadeBlack, 0, 255, 30, false);
                flow.waitFlags |= WaitFlag::FadeC;
            }
            flow.phaseStep = 2;
            break;
        default:
            if (!mayLose) flow.returnMode = kTitleMode;
            flow.nextSceneState = Scene::End;
            break;
    }
}

void BattleClass::BattleScaduleEscape() {
    GameClass& game = Game();
    switch (flow.phaseStep) {
        case 0:
            StartTopMessage(GetBattleMessage(BattleMessage::Escaped), kTopMessageStays);
            flow.resultFlags |= ResultFlag::Escaped;
            targetWindow.targetSelecting = 0;
            EndBattleMenu(false);
            for (int slot = 0; slot < kPartySlots; ++slot) {
                BTLACT& actor = act[slot];
                // Fallen, hidden and removed members stay where they are. The object is needed as
                // well, because its current height is read for the run.
                if (!Shares(actor) || actor.objCtrl == nullptr) continue;
                SetChrStatusNoDisp(actor);
                // All runners share one target x and keep their own y, so they leave along level
                // lines.
                MovePos(actor, kEscapeX, static_cast<int>(actor.objCtrl->position.y), kRunFrames, ActorAnim::Run);
            }
            flow.waitFlags |= WaitFlag::ObjectsMoving;
            game.sound.ReserveSE(kEscapeSound);
            flow.phaseStep = 1;
            break;
        case 1:
            if (!flow.resultFlags.Has(ResultFlag::NoEndFade)) {
                StartScreenEffectFade(screen.layerC, kFadeBlack, 0, 255, 15, false);
                flow.waitFlags |= WaitFlag::FadeC;
            }
            flow.phaseStep = 2;
            break;
        default:
            // Every call of this step adds one to the count, and phaseStep does not advance, so
            // the scene change requested below has to end the phase after a single pass.
            ++game.state.counters.escapes;
            topMessage.topMessageOpen = 0;
            flow.nextSceneState = Scene::End;
            break;
    }
}
