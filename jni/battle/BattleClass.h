/*
 * Declares the operations of a battle and holds its state. The actors lie by value in one array,
 * and a record for each topic lies beside it; operations mostly pass results to each other through
 * these records, not through return values. Steps that advance the battle and steps that draw are
 * separate, with the graphics object handed to the drawing ones. Commands lead to actions, actions
 * to handlers that share one signature, and the battle script has its own handlers, which share
 * another. Code that changes a record must therefore consider the other topics that read it.
 */
#pragma once

#include <cstdint>

#include "battle/action/ActionEngine.h"
#include "battle/actor/ActorBits.h"
#include "battle/actor/BTLACT.h"
#include "battle/damage/DamageRules.h"
#include "battle/display/BattleMessages.h"
#include "battle/display/EffectLayer.h"
#include "battle/menu/CommandMenu.h"
#include "battle/scene/BattleFlow.h"
#include "battle/script/BattleScript.h"

// These types are used here, where they are used at all, only through pointers and references, so
// naming them is enough. Holding one by value would need its full definition included.
class QelAnmCtrl;
class QelEfcCtrl;
class QelGraphics3D;
class QelObjCtrl;
class QelParticle;
struct QelEfcEventCtrl;
struct fMatrix44;
struct COMMANDABILITY_DATA;
struct MGC_DATA;

// The roulette of a magic that picks its target by chance (action 205).
struct RouletteState {
    // After zero-filling the roulette is off, both pointers are null and no frames are counted.
    // The cursor and the chosen actor are separate, so moving one does not change the other.
    uint8_t rouletteOn;
    BTLACT* rouletteActor;  // where the cursor is
    BTLACT* chosen;
    int32_t frames;
};

// The whole battle: one plain object held by value in the game object, zero-filled and value-initialised there, with
// no virtual operations. It lives for the whole game; `init` runs once at start-up and every battle is set up again.
// Its state is grouped in the records below, each owned by the topic that names it; the operations are listed by
// topic with the file that defines them (README.md has the map). Everything runs on the game thread.
class BattleClass {
public:
    // ---- Scene hooks, states and flow (scene/BattleScene.cpp) ----
    void init();
    // The scene operations take no actor and no battle number, so what they work on must already
    // be in the state records when they are called.
    void BattleSceneInit();
    void BattleScene();
    // The graphics object is passed on each call and down to the drawing operations below. Game
    // state is best advanced in BattleScene's part and not here, so that the pace of the battle
    // does not depend on drawing.
    void BattleSceneDraw(QelGraphics3D* g);  // display/BattleDraw.cpp
    void BattleSceneEnd();
    void Suspend();
    void Resume();
    // Being const, this may answer from the state but not change it, so it can be asked at any
    // moment without moving the battle on.
    bool IsBackKeyEnable() const;  // true in battle: the game takes the back key
    void BattleMain();
    void EnterPause();
    void RunSceneState();
    void RunFieldTimer();
    void BattleMainSecondHalf();
    void RunBackgroundMotion();

    // ---- Start, end, restart, result, waits, phases (scene/BattleFlow.cpp) ----
    void InitBtl();
    // EndBattle and ReturnBattle also take no arguments. Which battle is meant follows from the
    // state, so the order of calls matters more than at operations that are handed an actor.
    void EndBattle();
    void ReturnBattle();
    void BattleResult();
    // The two snapshot operations work on the battleSnapshot record held in this object. A
    // snapshot has to be taken before it can be restored; after zero-filling there is only an
    // empty record.
    void TakeSnapshot();
    void RestoreSnapshot();
    // That range is 505 slots, counting both ends. Slots 0 to 6 lie outside it, so an image that
    // must outlive the battle cannot be kept in slot 7 or above.
    void ReleaseBattleImages();  // image slots 7-511
    void BattleScadule();
    // The phase is a plain int, so the compiler will not object to a number that is no phase. The
    // operations around it named after a phase hold that phase's work.
    void BattleScaduleChange(int phase);
    void BattleScaduleOpening();
    void BattleScaduleEnd();
    void BattleScaduelTelepo();
    // The setters return nothing; whether a wait is still on is learned from IsBtlWait. The key
    // wait takes a mask and a minimum, and two ints swapped by mistake would still compile.
    void SetWaitKeyPress(int mask, int minimum);
    void SetWaitTime(int frames);
    bool IsBtlWait();
    // The range includes its first number and excludes its end. If the first were 500 and the
    // count 3, formations 500, 501 and 502 would give true and 499 and 503 false. It is static, so
    // it can be asked without a battle object.
    static bool IsEndingBattle(int formation) {
        return formation >= btl::kEndingFirstFormation &&
               formation < btl::kEndingFirstFormation + btl::kEndingFormationCount;
    }
    void InitBtlAct();
    // The second argument is a placeholder that keeps the position of the third, so the kind must
    // not be passed second. Dropping the parameter means changing each call.
    int GetCharacterParam(BTLACT* actor, int unused, int kind);
    void ShuffleGaugeOrder();

    // ---- Ending chain (scene/Ending.cpp) ----
    void BattleScaduleEnding();
    void EmitEndingParticles();

    // ---- System buttons and touch summary (scene/SystemWidget.cpp) ----
    void CreateSystemWidget();
    void UpdateSystemWidget();
    void DeleteSystemWidget();

    // ---- Outcome: end check, rewards, escape, end phases (scene/Outcome.cpp, scene/Victory.cpp) ----
    int GetBtlEndType();
    // This answers yes or no, while GetBtlEndType returns a number that can tell one kind of end
    // from another.
    bool CheckBattleEnd();
    bool IsEscapeOK();
    bool CheckEscape();
    void InitDropData();
    // Experience, money and ability points are added as amounts, but AddDropItem takes an item
    // number. All four are ints, so an amount passed as an item would compile.
    void AddDropExp(int n);
    void AddDropMoney(int n);
    void AddDropAP(int n);
    void AddDropItem(int id);
    void CalcDropAddPer();
    // The enemy comes as a reference, so the caller must have a real actor. A pointer from a
    // search has to be tested before it is turned into one.
    void AddEnemyDropData(BTLACT& enemy);
    void BattleScaduleWin();  // scene/Victory.cpp
    void ShowLearntMagic(int message, int magic);
    void BattleScaduleLose();
    void BattleScaduleEscape();

    // ---- Actors: reset, party and enemy set-up, looks (actor/Actor.cpp, actor/Enemy.cpp) ----
    void InitBtlPlayerParam();
    // Here member says which party member fills the actor. The actor's place in the act array is a
    // separate matter, and one number should not be used for the other.
    void SetBtlPlayerParam(BTLACT& actor, int member);
    // The row is const and stays as it is, while used is a reference to the caller's own flag. The
    // caller has to set it before the call and read it again afterwards.
    void PlaceMember(BTLACT& actor, const btl::FormationPartyRow& row, bool& used);  // a formation's placed member
    // The member number and the initial flag are of types that convert to each other, so a swapped
    // pair would compile. The actor that receives the values is passed by reference.
    void SetMemberStatus(BTLACT& actor, int member, bool initial);
    void SetBtlPlayerAbility(BTLACT& actor);
    void SetBtlEquipParam(BTLACT& actor);
    bool CheckEquipFlag(BTLACT& actor, int mask);
    int CalcEquipSpParamDown(BTLACT& actor, int value, int index);
    int CalcEquipSpParamUp(BTLACT& actor, int value, int index);
    // Three ints are followed by two bools, which convert into each other silently. A value in the
    // wrong place compiles, so check the order at each call.
    bool ReadPlayerModel(int slot, int image, int variant, bool keepPalette, bool second);
    // This works from a member's record and an animation control and takes no BTLACT, so it can be
    // called where no battle actor exists. The int result has to be kept by the caller if it is
    // needed, since no parameter is plainly meant to receive it.
    int ReadBtlPlayerModel(MEMBER_STATUS& member, QelAnmCtrl& control, int slot, int oldKey, bool jobSprite,
                           bool deadSprite, btl::Statuses status);
    void SetBtlPlayerModel(BTLACT& actor);
    void SetPlayerTransform(BTLACT& actor);
    void InitBtlEnemyParam();  // actor/Enemy.cpp
    // The last four parameters stand in the same order as those of AddAppearEnemy: enemy, x, y and
    // flags. Keeping both lists alike lets an entry be handed on without rearranging it.
    void SetBtlEnemyParam(BTLACT& actor, int enemy, int x, int y, int flags);
    void SetEnemyBaseParam(BTLACT& actor, int enemy);
    bool ReadEnemyImage(int slot, int image, int variant);
    // Image and variant come in the same order as in ReadEnemyImage and SetEnemyTransform, so the
    // same pair can be passed to all three.
    void SetBtlEnemyModel(BTLACT& actor, int image, int variant, bool alternate);
    void SetEnemyTransform(BTLACT& actor, int image, int variant, bool quick);
    // Unlike SetEnemyTransform, this takes no image or variant, so the looks to use must come from
    // the actor or the battle state.
    void SetEnemyTransformStatus(BTLACT& actor, bool quick);
    int GetActPriority(BTLACT& actor);
    void ReleaseBtlEnemyParam();

    // ---- Formation and entry (actor/Formation.cpp, actor/Entry.cpp) ----
    void InitAppearEnemy();
    // This takes no actor: it names an enemy with its place and flags, and filling an actor is the
    // job of SetBtlEnemyParam.
    void AddAppearEnemy(int enemy, int x, int y, int flags);
    void LoadFormation(int n);
    void SetPlayerBasePos(BTLACT& actor);  // actor/Entry.cpp
    void AppearBtlCharacter();
    void InitBtlStatus();

    // ---- Targets (damage/Targets.cpp) ----
    void ClearTarget();
    void ClearAtkTarget();
    void ClearRefrecTarget();
    // The target lists are shared by the whole battle, so aiming anew overwrites what an action
    // still under way relies on. PushTarget before and PopTarget after such work bracket it; a
    // return between the two must not skip the second.
    void PushTarget();
    void PopTarget();
    // User and target are pointers here, unlike in most operations on actors, so null can be
    // expressed. A caller that holds a reference passes its address.
    bool SetTarget(BTLACT* user, BTLACT* target, int flags);
    void SetAtkTargetBuf(int mode, BTLACT* user, BTLACT* given, int flags);
    // The operations of this family share the parameters user, side and flags. The bool is all
    // they hand back, so the actors they pick have to be read from the shared target state.
    bool SetRandomTarget(BTLACT* user, int side, int flags);
    bool SetDeadTarget(BTLACT* user, int side, int flags);
    bool SetWormHoleTarget(BTLACT* user, int side, int flags);
    // No side or flags are taken, so the choice is bound to the enemies by the operation itself.
    bool SetEnemy4or5DeadTarget(BTLACT* user);
    bool SetJumpTarget(BTLACT* user, int side, int flags);
    void SetTargetBuf_Atk();
    void SetTargetBuf_Refrec();
    void SetTargetBuf_Last(BTLACT* user);
    int CalcYuukouTarget();
    // The first argument is a placeholder, so value and count go second and third. A count of zero
    // has no sensible share, and callers should know how many targets there are before asking.
    int CalcTargetDivDamage(int unused, int value, int count);
    void CheckEnemyPosition();
    void CalcEnemyGroup();
    void SetAtkTarget(BTLACT& actor);    // attack's targets: the run slot's kind and target, flags 0
    void SetMagicTarget(BTLACT& actor);  // magic's targets: flags from the magic's cure bits
    // The parameters match SetAtkTargetBuf, but the mode is already a btl::TargetMode. A plain int
    // does not convert to it by itself, so a raw mode number has to be cast before it gets here.
    void FillTargetMode(btl::TargetMode mode, BTLACT* user, BTLACT* given, int flags);
    void FillGivenEnemy(BTLACT* user, BTLACT* given, int flags);
    // Only the declaration is here. A template's body must be visible where it is instantiated, so
    // calls belong in the source file that defines it; a call from elsewhere would compile but not
    // link. Wanted can be any callable, such as a lambda, and is passed by value.
    template <typename Wanted>
    void OfferSlots(BTLACT* user, int first, int last, int flags, Wanted wanted);
    void KeepOneTarget();  // one of several, chosen by chance

    // ---- Gauges and queues (scene/Schedule.cpp) ----
    void SetBattleSpeed(int value);
    float CalcBaseATBSpeed();
    // Both the operation and the actor are const, so the changed speed comes back as the result
    // and is stored nowhere. The caller has to use the return value, or the call has no effect.
    float CalcConditionATBSpeed(const BTLACT& actor, float speed) const;
    // This takes an actor that may be changed and no speed, unlike CalcConditionATBSpeed, which is
    // handed a speed to adjust.
    float CalcMyATBSpeed(BTLACT& actor);
    void InitATBWait(BTLACT& actor);
    bool IsActActionEnable(const BTLACT& actor) const;
    bool IsActActionUseEnable(const BTLACT& actor) const;
    void SetStartATB();
    void SetNowTimeCommandAct(BTLACT& actor);
    // There are two queues, one for menus and one for commands, each with its own add, get, reset
    // and query. Removing an actor from one says nothing about the other, so code that takes an
    // actor out of play has to think of both.
    void AddMenuQueue(BTLACT& actor);
    void SetTopMenuQueue(BTLACT& actor);
    // The getters return pointers while the other queue operations take references. Test the
    // result for null before dereferencing it to pass it on.
    BTLACT* GetMenuQueue();
    BTLACT* GetTopMenuQueue();
    bool IsMenuQueueSetting(BTLACT& actor);
    void ResetMenuQueue(BTLACT& actor);
    void AddCommandQueue(BTLACT& actor);
    BTLACT* GetCommandQueue();
    void ResetCommandQueue(BTLACT& actor);
    bool IsCommandQueueSetting(BTLACT& actor);
    void BattleScaduleMain();
    bool RunExtraTurn();
    // This needs a reference, so a pointer from GetCommandQueue must be tested first.
    void StartQueuedCommand(BTLACT& actor);
    void FillGauges();

    // ---- Commands and automatic actions (action/Commands.cpp) ----
    void SetCommand(BTLACT& actor, int command);
    void ResetSelectCommand(BTLACT& actor);
    void ResetCommand(BTLACT& actor);
    void ClearCommand(BTLACT& actor);
    // The magic is taken by a reference that is not const here and in the next two operations, so
    // a const MGC_DATA, such as the one PlayCastStart accepts, cannot be passed on to them.
    int GetMagicUseLostValue(BTLACT& actor, MGC_DATA& magic);
    bool IsMagicUseByLostValue(BTLACT& actor, MGC_DATA& magic);
    bool CalcMagicUseLostValue(BTLACT& actor, MGC_DATA& magic);
    bool IsCanUseCommand(BTLACT& actor, int ability);
    // This expects a magic number, whereas IsCanUseCommand expects an ability number. Both are
    // ints, and the compiler cannot tell them apart.
    bool IsCanUseMagic(BTLACT& actor, int magic);
    bool CheckPlayerAutoCommand(BTLACT& actor);
    bool SetAutoModeCommand(BTLACT& actor);
    bool CheckEnemyAutoAction(BTLACT& enemy);
    bool CheckCounter();
    void ClsSong(BTLACT& actor);
    bool IsControlParentEnable(BTLACT& actor);
    void ClsActionCounter(BTLACT& actor);
    void SetBtlPlayerCommand();

    // ---- Conditions over time (actor/Conditions.cpp) ----
    bool CheckHP(BTLACT& actor);
    bool CheckChrStatusInterval();
    void SetFirstCondition(BTLACT& actor);
    void StatusDispExec();
    void CalcBattleFieldParam();

    // ---- Colours and status marks (actor/StatusPalette.cpp) ----
    void SetStatusPal(BTLACT& actor);
    void ResetStatusPal(BTLACT& actor);
    void SetChrStatusDisp(BTLACT& actor);
    void SetChrStatusNoDisp(BTLACT& actor);
    void ClsWaitEffect(BTLACT& actor);

    // ---- Falls and revivals (actor/Falls.cpp) ----
    void ClsChrGuard(BTLACT& actor);
    // The parameter names show the two ends of one link: the parent is cleared by way of the party
    // member, the child by way of the enemy.
    void ClsControlParent(BTLACT& member);
    void ClsControlChild(BTLACT& enemy);
    void ClsDeadChrStatus(BTLACT& actor);
    // The flag is explicit, so each caller decides whether the return comes with an action.
    // ReturnEnemy offers no such choice.
    void ReturnBtlCharacter(BTLACT& actor, bool withAction);
    void ReturnEnemy(BTLACT& enemy);
    void KillEnemy(BTLACT& enemy);
    bool RecallHideEnemy();
    // This takes a pointer where its neighbours take references. The two flags, first the script
    // check and then the drops, are both bools, so swapping them compiles and changes what a fall
    // does.
    void DeadBtlCharacter(BTLACT* actor, bool checkScript, bool drops);
    bool CheckDeadScript();

    // ---- Action engine (action/ActionEngine.cpp) ----
    void InitActionActWork();
    // A call with two arguments is the same as passing false last. Changing the default would
    // alter each of those calls without an error anywhere.
    void SetStartAction(BTLACT& actor, int id, bool keepStatusDisplay = false);
    void SetPlayAction(BTLACT& actor, int id);
    void ChangeAction(BTLACT& actor, int id);
    void ResetChrAction(BTLACT& actor);
    void ResetAction(BTLACT& actor);
    void SetWaitAct(BTLACT& actor);
    int GetActionActSetNum(BTLACT& actor);
    bool IsChrAction();
    bool ChrActionExec();
    // Being true while anything runs, it can be used as a reason to hold the battle back; false
    // means the actions have come to rest.
    bool UpdateActionSerial();                                   // the serial rule; true when anything still runs
    // The step handlers below share the parameters actor and entry and return nothing. What a step
    // must remember until its next call therefore has to be kept in the entry, the actor or this
    // object, as locals are gone by then. A new handler should keep that signature.
    void RunActionStep(BTLACT& actor, btl::ActionEntry& entry);  // the dispatcher's table
    int CalcBtlRand(int n);
    // Three move operations share a frame count and a bool result, but only this one is given x
    // and y. The other two must find their destination in the actor or the state.
    bool MovePos(BTLACT& actor, int x, int y, int frames, int animId);  // action/ActorMoves.cpp
    bool MoveBasePos(BTLACT& actor, int frames, bool keepFacing);
    bool MoveActionPos(BTLACT& actor, int frames);
    void SetChrWaitAnim(BTLACT& actor);
    bool SetChrWaitMotion(BTLACT& actor);
    void FreeChrWaitMotion(BTLACT& actor);
    void SetAllWaitAnime();
    // The length is fixed here, unlike in StartTopMessage, which takes a frame count. At 60 frames
    // a second 45 frames are three quarters of a second.
    void StartTopMessageWait(const char* text);  // top message with wait (45 frames, flag 0x100)

    // ---- Command driver and small actions (action/CommandDriver.cpp) ----
    void ChrActionStart(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionEnd(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionMoveBasePos(BTLACT& actor, btl::ActionEntry& entry);
    // One handler covers eleven action numbers: 0, the five from 3 to 7, and five single ones. It
    // has to tell them apart itself, so an action moved to a handler of its own must also be taken
    // out here.
    void ChrActionSmall(BTLACT& actor, btl::ActionEntry& entry);  // actions 0, 3-7, 106, 115, 118, 203, 204
    void EndCommandAction(BTLACT& actor);
    bool CheckActionErrorEnd(BTLACT& actor);
    void SetMimicryCommand(BTLACT& actor);

    // ---- Attack and magic actions (action/Attack.cpp, action/MagicAction.cpp) ----
    void ChrActionAttack(BTLACT& actor, btl::ActionEntry& entry);
    // As one call covers one hand, an attack with two weapons needs a call for each, and the work
    // that belongs to the whole attack should stay outside.
    void AttackTargets(BTLACT& actor, btl::ActionEntry& entry);  // the hit of one hand
    void CastWeaponMagic(BTLACT& actor, int magic, bool swings);
    void AimSavedMagic(BTLACT& actor, int magic);
    void ChrActionMagic(BTLACT& actor, btl::ActionEntry& entry);  // action/MagicAction.cpp
    void ChrActionMagicUse(BTLACT& actor, btl::ActionEntry& entry);
    void RunSplitMagic(BTLACT& actor, btl::ActionEntry& entry);
    // Given is a pointer and so can be null, while the actor has to exist. Magic, mode, power and
    // share are all ints, so their order needs care.
    bool SplitMagicHit(BTLACT& actor, int magic, int mode, BTLACT* given, int power, int share);
    void ChrActionPlayMagicEffect(BTLACT& actor, btl::ActionEntry& entry);
    bool IsMagicUse(BTLACT& actor, int magic);
    void PlayCastStart(BTLACT& actor, const MGC_DATA& magic);
    void UseItemStep(BTLACT& actor, btl::ActionEntry& entry);
    // The command's flags come in as an argument here, unlike in UseItemStep, so the caller has to
    // have them at hand.
    void MixItemsStep(BTLACT& actor, btl::ActionEntry& entry, uint32_t commandFlags);
    void UseMagicStep(BTLACT& actor, btl::ActionEntry& entry);
    // The chosen message must contain one "%s" for the name: "%s falls" with the name Bat would
    // show as "Bat falls". A message that expects two names or a number does not fit this
    // operation.
    void ShowNamedMessage(int message, const char* name);  // a battle message with one name for its "%s"

    // ---- Effects and palettes of actions (action/ActionEffects.cpp) ----
    void PlayTargetMagicEffect(int magic, BTLACT& caster, bool withPalette);
    // The result is a pointer to the effect's control, for callers that want to follow or adjust
    // the effect. It should be tested before use.
    QelEfcCtrl* PlayMagicEffectInMagic(BTLACT& caster, BTLACT* target, int magic, int kind);
    void PlayAttackMotion(BTLACT& actor);
    void PlayAttackEffect(BTLACT& actor, bool all);
    void PlayThrowItemEffect(BTLACT& actor, BTLACT* target);  // action/JobCommands.cpp, with the throw
    void PlayAvoidEffect(BTLACT& actor);
    void SetPaletteFade(BTLACT& actor, int colour);
    void SetPalRotate(BTLACT& actor, int colour, int delay);
    // The operations with Target in their name take no actor and so work on the current targets.
    // Targets must be set first, and must not change between a shake's start and its reset if the
    // same actors are to be calmed.
    void SetTargetPalFade(int colour);
    void SetTargetPalNormal();
    void SetTargetPalRotate(int colour);
    void StartFlushPalette(BTLACT& actor);
    void SetTargetShake();
    void ResetTargetShake();
    int ReadPackBufferImage(int set, int a, int b);
    int ReadWeaponImage(int a, int b);
    void SetAnmOneImage(QelAnmCtrl& anm, int slot);

    // ---- Job commands (action/JobCommands.cpp, action/JobSummons.cpp) ----
    void ChrActionCommandCatch(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionCommandRelease(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionCommandMeiyaku(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionCommandDance(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionCommandControl(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionCommandSteal(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionCommandStealAttack(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionStealExec(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionCommandSummonCall(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionCommandThrow(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionCommandSentence(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionCommandPrediction(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionCommandHissatu(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionCommandMimicry(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionCommandMineuti(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionProtection(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionScan(BTLACT& actor, btl::ActionEntry& entry);  // action/JobSummons.cpp
    void ChrActionSummonEnemy(BTLACT& actor, btl::ActionEntry& entry);
    void ChrActionDeadRouletteExec(BTLACT& actor, btl::ActionEntry& entry);

    // ---- Enemy special actions (action/EnemyActions.cpp, action/EnemyDeaths.cpp) ----
    void EneActionStart(BTLACT& actor, btl::ActionEntry& entry);
    void EneActionTransform(BTLACT& actor, btl::ActionEntry& entry);
    void EneActionReturn(BTLACT& actor, btl::ActionEntry& entry);
    void EneActionSwap(BTLACT& actor, btl::ActionEntry& entry);
    void EneActionSandWorm(BTLACT& actor, btl::ActionEntry& entry);
    void EneActionStalker(BTLACT& actor, btl::ActionEntry& entry);
    void EneActionAllDead(BTLACT& actor, btl::ActionEntry& entry);
    void EneActionTransformFlicker(BTLACT& actor, btl::ActionEntry& entry);
    void EneActionBariaChange(BTLACT& actor, btl::ActionEntry& entry);
    void EneActionChangeHider(BTLACT& actor, btl::ActionEntry& entry);
    void EneActionSetEnableChara(BTLACT& actor, btl::ActionEntry& entry);
    void ActionMyExprosion(BTLACT& actor, btl::ActionEntry& entry);
    void ActionChainExprosion(BTLACT& actor, btl::ActionEntry& entry);
    void EneActionDead(BTLACT& actor, btl::ActionEntry& entry);  // action/EnemyDeaths.cpp
    void EneActionBossDead(BTLACT& actor, btl::ActionEntry& entry);
    void EneActionBossDead2(BTLACT& actor, btl::ActionEntry& entry);
    void EneActionSliceDead(BTLACT& actor, btl::ActionEntry& entry);
    void EneActionShrink(BTLACT& actor, btl::ActionEntry& entry);

    // ---- Weapon and magic set-up, hit loops, cover, reflection (damage/HitSetup.cpp) ----
    void SetUseWeaponParamForHand(BTLACT& actor, int hand);
    // The item is given by the caller, while SetUseWeaponParamForHand takes the hand alone and so
    // has to find the weapon itself.
    void SetUseWeaponParam(BTLACT& actor, int hand, int item);
    void SetUseMagicParam(BTLACT& actor, int magic);
    void SetTargetNormalPhysicAttack(BTLACT& actor, bool negate);
    void SetTargetMagicDamage(BTLACT& caster);
    void SetActionMagicAttack(BTLACT& actor);
    void SetMagicHit(BTLACT& caster);
    // CheckRefrec returns nothing, so what it finds has to be read from the state, while
    // CheckProtect answers directly. In both the acting side comes first and the target second.
    void CheckRefrec(BTLACT& caster, BTLACT& target);
    bool CheckProtect(BTLACT& attacker, BTLACT& target);
    bool IsAtkRangeBack(BTLACT& actor);
    void CalcDispel(BTLACT& actor);
    // Thief comes before enemy, and both are of the same type, so a swapped call compiles and
    // steals the other way.
    int CalcStealMoney(BTLACT& thief, BTLACT& enemy);
    int CalcSteal(BTLACT& thief, BTLACT& enemy);

    // ---- Damage display and application (damage/DamageDisplay.cpp, damage/Application.cpp) ----
    void StartDamageAction(bool wait);
    // A display can be started at once or reserved and started later. The later start takes no
    // wait flag, unlike StartDamageAction, and it should follow a reservation.
    void ReservDamageAction();
    void StartReservDamageAction();
    bool DamageActionExec();
    void FoldPendingResult(BTLACT& actor);
    void PlayDamageEfc(BTLACT& actor, bool hp);
    void PlayMissEfc(BTLACT& actor);
    // The popup versions return the control where PlayDamageEfc and PlayMissEfc return nothing.
    // Null is a normal answer here and must be tested before the control is used.
    QelEfcCtrl* PlayDamagePopup(BTLACT& actor, bool hp);  // null when nothing shows
    QelEfcCtrl* PlayMissPopup(BTLACT& actor);
    void StartReflectionDamage(bool wait);  // damage/Application.cpp
    bool ReflectionDamage();
    bool ReflectionDamageOne(BTLACT& actor);

    // ---- Damage programs and hit checks (damage/DamagePrograms.cpp, damage/HitCheck.cpp, damage/HitOutcome.cpp) ----
    int CalcDmgProgAttack(BTLACT& attacker, BTLACT& target, int program);
    // The operations of this group take attacker, target and program in the same order. Attacker
    // and target have one type, so swapping them compiles and gives the damage of the reversed
    // fight.
    int CalcDmgProgAttackCount(BTLACT& attacker, BTLACT& target, int program);
    int CalcDmgProgHitPer(BTLACT& attacker, BTLACT& target, int program);
    int CalcDmgProgDefence(BTLACT& attacker, BTLACT& target, int program);
    int CalcDmgProgAvoid(BTLACT& attacker, BTLACT& target, int program);
    int CalcAttackDamage(BTLACT& attacker, BTLACT& target, int program);
    // The -1 is a mark and not a power. It must be tested before it enters a calculation, where it
    // would count as a negative value.
    int BoundMagicPower(BTLACT& attacker);  // the power value of the magic bound to its weapon; -1 none
    // Level 50 stays 50, while 120 becomes 99. Formulas that use this value stop growing at 99
    // even if the actor's level is higher.
    int CappedLevel(BTLACT& actor);         // level, at most 99
    int GetActorDefence(BTLACT& actor);
    int GetActorAvoid(BTLACT& actor);
    int GetActorMagicDefence(BTLACT& actor);
    int GetActorMagicAvoid(BTLACT& actor);
    // sureHit is a reference, so the caller passes a bool variable and learns a second answer
    // beside the return value. IsAttackHit has the same parameters without it, for callers that
    // need only hit or miss.
    bool IsAttackHitForParam(BTLACT& attacker, BTLACT& target, int program, bool halve, bool& sureHit);  // HitCheck
    bool IsAttackHit(BTLACT& attacker, BTLACT& target, int program, bool halve);
    bool CheckClitical(BTLACT& actor);
    void SetAttackDamage(BTLACT& attacker, BTLACT& target, int program, bool singleTarget, bool split);  // HitOutcome
    // Hit points are clamped unless false is passed, so a short call gets the clamped behaviour.
    // AddDamageMP has no such switch.
    void AddDamageHP(BTLACT& actor, int amount, bool clamp = true);
    void AddDamageMP(BTLACT& actor, int amount);
    void CheckDamageHPMax(BTLACT& actor);
    int CalcMagicDefaultTarget(BTLACT& actor, int magic);  // damage/Lookups.cpp
    int CalcComLandMgcID();
    int CalcLearnDarkIndex(BTLACT& actor, int actionId);
    int CalcUsePredictionIndex(BTLACT& actor);
    // The row is an output. Use it only when the result is true; after false there is no row for
    // that magic and its content means nothing.
    bool FindSplitMagicRow(int magic, btl::SplitMagicRow& row);  // the row whose value is the magic
    bool IsAddStatusEnable(BTLACT& actor);

    // ---- Statuses and parameters (actor/StatusApply.cpp, actor/ActorParams.cpp) ----
    void SetConditionTime(BTLACT& actor, int index, int time, bool raise);
    // The bits have the type btl::Statuses and not int, which keeps other numbers from being
    // passed by accident. The bool result lets the caller react to what became of the request.
    bool AddStatus(BTLACT& actor, btl::Statuses bits, bool direct);
    void ClsStatus(BTLACT& actor);
    // Test for -1 before using the result to look up a magic, as it is no valid number.
    int GetActorHitMagicId(BTLACT& actor);  // the magic that hit it (its last user's), else its own; -1 none
    int GetActorLV(BTLACT& actor);          // actor/ActorParams.cpp
    // These getters are not const and take an actor that is not const. Const operations such as
    // CalcConditionATBSpeed and IsActActionEnable therefore cannot call them without giving up
    // their own const.
    int GetActorMaxHP(BTLACT& actor);
    int GetActorHP(BTLACT& actor);
    int GetActorMaxMP(BTLACT& actor);
    int GetActorMP(BTLACT& actor);
    int GetActorStr(BTLACT& actor);
    int GetActorPow(BTLACT& actor);
    int GetActorMind(BTLACT& actor);
    int GetActorAgi(BTLACT& actor);
    int GetActorAttack(BTLACT& actor);
    int GetActorMagicPower(BTLACT& actor);
    int GetActorMagicPower2(BTLACT& actor);
    int GetActorAttackCount(BTLACT& actor);
    int CalcSongValue(BTLACT& actor, int n);  // 0 for a side other than party or enemy
    int CalcOldConditionValue(BTLACT& actor);

    // ---- Effect layer: images, pools, effect data, starting effects (display/EffectPools.cpp, display/EffectPlay.cpp)
    void InitEffectWork(int slots);  // image table from `slots`, the four pools
    // This is the counterpart of InitEffectWork. Controls obtained from the pools must not be used
    // after it, so pointers kept elsewhere have to be dropped by then.
    void ReleaseEffectWork();
    void InitImgWork(int n);
    // The key names an image and the result is a slot; the two must not be confused, as the query
    // and free operations expect the slot. Slots carry a reference count, so one image can have
    // several holders.
    int AllocImgWork(int key);
    int GetImgWorkReferenceCount(int slot);
    bool IsImgWorkSet(int slot);
    void FreeImgWork(int slot);
    void InitAnmCtrlWork();
    void InitObjCtrlWork();
    void InitEfcCtrlWork();
    void InitParticleCtrlWork();
    void FreeObjCtrlWork();
    void FreeEfcCtrlWork();
    void FreeParticleCtrlWork();
    // Controls come from pools, so they go back through the matching Free operation and never
    // through delete. A pool can run out, and the pointer should be tested before use.
    QelObjCtrl* AllocObjCtrl();
    QelEfcCtrl* AllocEfcCtrl();
    QelParticle* AllocParticleCtrl();
    void FreeObjCtrl(QelObjCtrl& control);
    void FreeEfcCtrl(QelEfcCtrl& control);
    void ObjCtrlWorkExec();
    void AnmCtrlWorkExec();
    void ParticleCtrlWorkExec();
    void EfcCtrlWorkExec(QelEfcEventCtrl* events);
    void ObjCtrlWorkDraw(QelGraphics3D* g);
    void AnmCtrlWorkDraw(QelGraphics3D* g);
    void ParticleCtrlWorkDraw(QelGraphics3D* g);
    void EfcCtrlWorkDraw(QelGraphics3D* g, fMatrix44* model);
    bool IsObjMove();
    bool IsEfcPlay();
    void SetAnmData(QelAnmCtrl& control, int set, int index);
    bool IsEffectDataEnable(int set, int index);
    void SetEfcData(QelEfcCtrl& control, int set, int index);
    // The three overloads differ in their number of arguments: nine with object controls, six or
    // five with actors. With five, the last one is param; with six, the fifth is variation and
    // param comes sixth. Adding an argument at the end thus changes the meaning of the one before
    // it.
    QelEfcCtrl* EffectPlay(int set, int index, QelObjCtrl* base, QelObjCtrl* target, int variation, int param,
                           int weapon, bool atBase, QelObjCtrl* linked);  // display/EffectPlay.cpp
    QelEfcCtrl* EffectPlay(int set, int index, BTLACT* base, BTLACT* target, int variation, int param);
    QelEfcCtrl* EffectPlay(int set, int index, BTLACT* base, BTLACT* target, int param);
    QelEfcCtrl* PlaySystemEffect(int index, BTLACT* base, BTLACT* target, int param);
    QelEfcCtrl* PlayActionEffect(int index, BTLACT* base, BTLACT* target, int param);
    QelEfcCtrl* PlayWeaponAttackEffect(int index, BTLACT* base, BTLACT* target, int variation, int param);
    // Base and target come first here and the index third, while the neighbouring Play operations
    // begin with the index.
    QelEfcCtrl* PlayMagicEffect(BTLACT* base, BTLACT* target, int index, int variation, int param);
    QelEfcCtrl* PlayWeaponHitEffect(int index, BTLACT* base, BTLACT* target, int variation, int param);

    // ---- Screen layers and shakes (display/ScreenEffects.cpp) ----
    void StartScreenEffectFade(btl::ScreenLayer& layer, int fromColour, int toColour, int fromAlpha, int toAlpha,
                               int frames, bool loop);
    // This form has one colour and six arguments, the one above has two colours and seven. If an
    // argument is left out of the long form, the call can still compile as the short one with each
    // value shifted by a place.
    void StartScreenEffectFade(btl::ScreenLayer& layer, int colour, int fromAlpha, int toAlpha, int frames, bool loop);
    void StartScreenEffectFlush(btl::ScreenLayer& layer, int colour, int interval, int repeats);
    void ReturnScreenEffectFade(btl::ScreenLayer& layer);
    void ResetScreenEffectFade(btl::ScreenLayer& layer);
    void ResetScreenEffectFlush(btl::ScreenLayer& layer);
    void ResetScreenEffect(btl::ScreenLayer& layer);
    // This may change the layer, while ScreenEffectDraw receives it as const. Time passes only
    // here, so drawing a layer twice does not make its fade run faster.
    void ScreenEffectExec(btl::ScreenLayer& layer);
    void ScreenEffectDraw(QelGraphics3D* g, const btl::ScreenLayer& layer, int x, int y, int w, int h);
    // A shake is described by the record passed in, so several can run side by side. Each needs
    // its own ShakeExec calls to move and its own EndShake to stop.
    void StartShake(btl::Shake& shake, int xRange, int yRange, int interval);
    void EndShake(btl::Shake& shake);
    void ShakeExec(btl::Shake& shake);

    // ---- Drawing (display/BattleDraw.cpp, display/ParamWindows.cpp, display/Background.cpp) ----
    void DrawBattleWindow(QelGraphics3D* g, int x, int y, int w, int h, bool second);
    void BattleDraw(QelGraphics3D* g);
    void BattleResultDraw(QelGraphics3D* g);
    void BattleScaduleWinDraw(QelGraphics3D* g);
    void StatusDispDraw(QelGraphics3D* g);
    void DrawSpotlight(QelGraphics3D* g);
    void DrawClosingRoll(QelGraphics3D* g);
    void DrawPauseScreen(QelGraphics3D* g);
    void DrawFieldTimer(QelGraphics3D* g);
    void DrawPlayerParamWindow(QelGraphics3D* g);  // display/ParamWindows.cpp
    void DrawEnemyParamWindow(QelGraphics3D* g);
    void DrawSkillInfoWindow(QelGraphics3D* g);
    void DrawEnemyParam(QelGraphics3D* g);
    const char* GetMonsterName(int id);
    // Static, so it judges by the monster number alone and cannot depend on the running battle.
    static bool IsQuestionNameMonster(int id);
    static bool IsDangleMonster(int id);
    bool IsMagicStatusIconDraw(float x);
    int GetFloatPos(BTLACT& actor);
    int LoadBtlBg(int set, int number);  // display/Background.cpp
    void ReleaseBtlBg();
    void BtlBgExec();
    void BtlBgExec_OutBattle();
    void DrawBtlBg(QelGraphics3D* g);
    void SetBtlBgFadeEvent(int colour, int a, int b, bool flag);
    // The effect is placed by index, and FreeBtlBgEffect takes the same index, not the returned
    // number, to let it go.
    int SetBtlBgEffect(int index, int set, int number, int param);
    void FreeBtlBgEffect(int index);
    void StartBtlAreaFade(int from, int to, int frames, bool flag);
    void ResetBtlAreaFade();
    void StartBtlAreaFlash(int a, int b, int c);
    void LoadBtlEffectImageData(int a, int b, int c, int slot);
    // Both readers are static and work from the bytes passed in, without the battle's state.
    // Positions must lie within the view that is given.
    static int GetPackDataPos(ByteView data, int i, int j);
    static int GetBuffToInt3(ByteView data, int pos);

    // ---- Command menu (menu/CommandMenu.cpp, menu/CommandLists.cpp, menu/EquipChange.cpp) ----
    void StartBattleMenu(BTLACT& actor);
    // No actor is passed, so the menu that ends is the one the state remembers from
    // StartBattleMenu. The flag tells whether the choice is to be kept.
    void EndBattleMenu(bool commit);
    void ResetMenuSelectParam();
    void BattleMenuExec();
    void BattleMenuDraw(QelGraphics3D* g);
    void DrawMenuActCursor(QelGraphics3D* g);
    int CheckBattleMenuStop();
    // The result is an int and not a bool, unlike that of IsCanUseCommand, which leaves room for
    // more answers than yes and no. Look at how the value is used before treating it as a plain
    // truth value.
    int IsAbilityUse(BTLACT& actor, int ability);
    void CheckBattleMenuCommand(BTLACT& actor);
    void SwitchMenuMember();
    void OpenCommandList(BTLACT& actor);
    void RunTargetChoice(BTLACT& actor);
    bool TapMenuMember();
    void ChooseCommand(int index);
    void BattleMenuMain();
    void DrawBattleMenuMain(QelGraphics3D* g);
    void StartSelectCommand(bool keepCursor);
    void StartBattleMenuSkill(bool create, bool keepCursor);  // menu/CommandLists.cpp
    void CheckBattleMenuSkill();
    void BuildListLevel(BTLACT& actor, int columns, bool equipRow);
    void MoveListCursorByPad(MenuWidget& widget, JobsMenuListControl& list, bool headerRow);
    // One operation serves both kinds of list, and the flag says which; a change made for the item
    // list must be checked against the other.
    int UpdateListLevel(bool itemList);
    void BattleMenuSkill();
    void BattleMenuItem();
    // The result is a number, and fromHand separates an item held in the hand from one in the
    // list.
    int SelectItem(BTLACT& actor, int item, bool fromHand);
    void DrawBattleMenuSkill(QelGraphics3D* g);
    void DrawBattleMenuItem(QelGraphics3D* g);
    void StartBattleMenuEquipChange(int hand, bool keepScroll);  // menu/EquipChange.cpp
    void BattleMenuEquipChange();
    void DrawBattleMenuEquipChange(QelGraphics3D* g);

    // ---- Target window (menu/TargetWindow.cpp) ----
    void StartSelectTarget(int targetType);
    int SelectTargetExec();
    void SelectTargetDraw(QelGraphics3D* g);
    void InitTargetCursor(int kind);
    // The caller supplies the array and its length is not passed, so it has to have room for the
    // longest list that the kind can give. The int result is the only other thing handed back.
    int CreateTargetIDList(BTLACT& actor, int* out, int kind, int targetType);
    bool IsSelectTargetEnable(BTLACT& actor);
    void SetSelectTargetList(BTLACT& actor);
    // An entry is a place in the target list, not an actor's number, so the list must have been
    // built for the current actor before this is called.
    int SetSelectTarget(int entry);
    void ChangeTargetOne_or_All();
    int TargetWindowResult(int kind, int id, int param);
    // First and last limit the search to a stretch of slots. The result is a pointer and should be
    // tested, as the stretch may hold nobody suitable.
    BTLACT* NearestTarget(int first, int last);
    int TapTarget(BTLACT* given);
    void FollowTargetCursor();
    void DrawTargetCursor(QelGraphics3D* g, int slot, int alpha);

    // ---- Messages (display/Messages.cpp) ----
    const char* GetBattleMessage(int n);
    void StartTopMessage(const char* text, int frames);
    void StartTopMessageIcon(const char* text, int frames, int icon);
    void TopMessageExec();
    void TopMessageDraw(QelGraphics3D* g);
    void StartBottomMessage(const char* text);
    // A bottom message is started without a frame count, so it has to be closed by this call. Top
    // messages are given their length when they start.
    void EndBottomMessage();
    void BottomMsgExec();
    void BottomMsgDraw(QelGraphics3D* g);

    // ---- Script interpreter (script/ScriptInterpreter.cpp) ----
    int InitBattleScript();
    // Pairs with InitBattleScript, while EndBattleScript belongs to StartBattleScript. The script
    // data and a single run of it have separate lifetimes.
    void FreeBattleScript();
    int IsBattleScriptEnable(int group, int trigger, int script);
    // Group, trigger and script mean the same as in IsBattleScriptEnable, but the actor is placed
    // between group and trigger.
    int StartBattleScript(int group, BTLACT& actor, int trigger, int script);
    void EndBattleScript();
    bool CheckBattleScriptState();
    BTLACT* GetBscCharacter();
    BTLACT* SearchFreeAct(int enemySide);
    // The side is an int here and in SearchFreeAct, and it comes after the id. Both return
    // pointers, which must be tested before they are used as actors.
    BTLACT* SearchCharacter(int id, int enemySide);
    int BattleScriptExec();
    void RunFormationStartScripts();
    bool CheckActionWait();
    // The second argument is a placeholder; the ability is the one that counts.
    void UpdateMenuCommandScript(int ability, int unused);
    // The reader is passed by reference, so what a handler reads is consumed for the whole run. A
    // handler must take exactly its own operands, even when it does nothing with them, or the next
    // instruction would be read from the wrong place. The BscFlow result tells the interpreter how
    // to go on.
    btl::BscFlow RunInstruction(btl::BscReader& code, btl::BattleScriptContext& context);  // only dispatches
    bool TestCondition(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow EndScriptInstruction(btl::BattleScriptContext& context, bool resetTurns);

    // ---- Script instructions: one handler each, by family; `RunInstruction` looks them up by opcode ----
    // script/ScriptFlowOps.cpp
    btl::BscFlow OpJump(btl::BscReader& code, btl::BattleScriptContext& context);
    // The handlers have one common signature so that they can be looked up by opcode and called
    // alike. Keep both parameters even in a handler that needs only one.
    btl::BscFlow OpWait(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpFlag(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpCalc(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpIf(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpTarget(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpCharacter(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpTargetSave(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpTargetLoad(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpEndPhase(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpEndBattle(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpEscapePhase(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpOwnerMenu(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpEndResetTurns(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpEnd(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpIgnored(btl::BscReader& code, btl::BattleScriptContext& context);
    // script/ScriptShowOps.cpp
    btl::BscFlow OpMusic(btl::BscReader& code, btl::BattleScriptContext& context);
    // Stopping has an instruction of its own here, as with the second sound, the messages and the
    // shakes. What a script starts this way lasts beyond the instruction that started it.
    btl::BscFlow OpMusicStop(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpSound2(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpSound2Stop(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpTopMessage(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpTopMessageClose(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpTopMessageWait(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpBottomMessage(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpBottomMessageEnd(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpBottomMessageWait(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpColourEffect(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpPaletteNormal(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpScreenFade(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpScreenFadeReset(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpFadeWait(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpEffect(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpEffectWait(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpEffectActor(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpShake(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpShakeEnd(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpBackground(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpBackgroundEffect(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpHitEffect(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpHitEffectOff(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpSound(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpSoundStop(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpActorShake(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpActorShakeEnd(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpPaletteFade(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpShow(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpHide(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpAutoOff(btl::BscReader& code, btl::BattleScriptContext& context);
    // script/ScriptActorOps.cpp
    btl::BscFlow OpAnimation(btl::BscReader& code, btl::BattleScriptContext& context);
    // Several changes in this family come with a partner that undoes them, such as OpAttackPercent
    // and OpAttackPercentReset. When the meaning of one changes, its partner has to follow.
    btl::BscFlow OpIdleMotion(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpTransform(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpStatus(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpMemberModel(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpEnemyChange(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpSwap(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpMemberJoins(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpMove(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpMoveWait(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpBasePosition(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpAction(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpWeightedAction(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpCommand(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpCommandClear(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpDirectAction(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpAttackPercent(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpAttackPercentReset(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpAttackExtras(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpAttackExtrasReset(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpMultiplierPercent(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpMultiplierPercentReset(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpIdleMotionOff(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpPriority(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpSpecial(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpDamageDisplay(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpApply(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpReserveDisplay(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpEventOn(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpEventOnRestore(btl::BscReader& code, btl::BattleScriptContext& context);
    btl::BscFlow OpEventOff(btl::BscReader& code, btl::BattleScriptContext& context);
    void BscScriptedEffect(btl::BattleScriptContext& context, int mode, bool hitOnly, int set, int id, int param,
                           int hand);
    // This gets the reader but no context, so beyond the battle's own state its choice can depend
    // only on what it reads from the script.
    bool BscWeightedChoice(btl::BscReader& code);
    void BscFixedDamage(btl::BscReader& code, bool negate, bool byTarget, int percent);
    btl::BscFlow RunSpecial(int kind, int value);
    void BscMemberJoins(int member);

    // ---- Script operations (script/ScriptValues.cpp, script/ScriptTargets.cpp) ----
    int BSC_GetValue(int kind, int n);
    // The kind selects a family of values and the id one value within it. Reading and writing have
    // to agree on both, so a kind added here usually needs its counterpart in BSC_GetValue.
    void BSC_SetValue(int kind, int id, int value);
    int BSC_GetParamValue(BTLACT* actor, int p);
    // Reading takes an actor but writing does not, so the actor or actors written to come from the
    // battle's state. The script must have chosen them beforehand.
    void BSC_SetParamValue(int p, int value);
    int BSC_GetOtherValue(int id);
    void BSC_SetOtherValue(int id, int value);
    int CalcAverageParam(int p, int from, int to);
    int BSC_GetItemParam(int item, int sub);
    void BSC_SetItemParam(int item, int sub, int value);
    void SetBtlLocalValue(int index, int value);
    int BSC_GetFlag(int kind, int id);
    void BSC_SetFlag(int kind, int id, bool on);
    int BSC_GetStatus(int who);
    void BSC_SetStatus(int who, int value);
    BTLACT* BSC_SearchCharacter(int kind, int id);
    void BSC_SetCharacter(int kind, int id);
    int BSC_SetTarget(int code);  // script/ScriptTargets.cpp
    void BSC_TargetSave(int n);
    // The number names the saved set and must be the one used with BSC_TargetSave. These sets are
    // the script's and go by number, unlike PushTarget and PopTarget, which take none.
    void BSC_TargetLoad(int n);
    void BSC_SetAttackStatus(BTLACT& actor, int bits);
    void BSC_ClearAttackStatus(BTLACT& actor);
    int BSC_SetAction(int type, int id);
    QelEfcCtrl* BSC_SetEffect(int set, int id, BTLACT& caster, BTLACT& target, int param, int hand);
    void BSC_SetPaletteFade(BTLACT& actor, int colour, int a, int b, bool flag);
    // The two overloads differ in the first parameter: an actor itself, or a number that says who
    // is meant. BSC_SetDrawFlag and BSC_SetEventStartParam are paired in the same way, and each
    // pair should keep one behaviour.
    void BSC_SetPaletteFade(int who, int colour, int a, int b, bool flag);
    void BSC_SetPaletteNormal(int who);
    void BSC_SetDrawFlag(BTLACT& actor, bool show);
    void BSC_SetDrawFlag(int who, bool show);
    void BSC_SetEventStartParam(BTLACT& actor, bool on, bool restore);
    void BSC_SetEventStartParam(int who, bool on, bool restore);

    // ---- State, by owner ----
    BTLACT act[btl::kActorCount];
    // The actors above are held by value in an array of fixed size, so a pointer to one stays
    // valid as long as this object. Its occupant can change with the next battle, however, so a
    // kept pointer may come to mean someone else.
    btl::SceneFlow flow;                   // scene/
    // The field writes this before the battle reads it, so setting up a battle must not clear it
    // before its contents have been used.
    btl::EncounterRecord encounter;        // written by the field's encounter command
    btl::FormationState formation;         // actor/Formation.cpp
    btl::RewardState rewards;              // scene/Outcome.cpp
    btl::EndingState ending;               // scene/Ending.cpp
    btl::BattleSnapshot battleSnapshot;    // scene/BattleFlow.cpp
    btl::ScheduleState schedule;           // scene/Schedule.cpp
    btl::ActionSetState actions;           // action/ActionEngine.cpp
    btl::MimicRecord mimic;                // action/CommandDriver.cpp
    // Of the records here, this is the one whose type is defined in this header; the others come
    // from the included ones.
    RouletteState roulette;                // action/JobSummons.cpp
    // Attacks, magic and scripts all aim through this one record, which is why work that needs
    // other targets for a while has to save and restore it.
    btl::TargetBuffers targets;            // damage/Targets.cpp
    btl::DamageState damage;               // damage/
    btl::ScriptState script;               // script/
    btl::ScreenEffects screen;             // display/ScreenEffects.cpp
    btl::BackgroundState background;       // display/Background.cpp
    btl::TopMessage topMessage;            // display/Messages.cpp
    btl::BottomMessage bottomMessage;      // display/Messages.cpp
    btl::CommandMenuState commandMenu;     // menu/
    btl::TargetWindowState targetWindow;   // menu/TargetWindow.cpp
    btl::SystemWidgetState systemButtons;  // scene/SystemWidget.cpp
};
