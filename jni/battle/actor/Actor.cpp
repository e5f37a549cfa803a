// Party actors: the reset of an actor record, the party's set-up from the members' records and equipment, the
// member's command abilities, the hands, and the party sprites. Game thread.

#include <algorithm>
#include <cstdint>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/ObjCtrl.h"

using namespace btl;

namespace {

// Turns member records into party actors that the battle can use. InitBtlPlayerParam resets the
// party slots, takes the members from one of three sources and passes them to SetBtlPlayerParam,
// which copies figures, then abilities, carried statuses, sprite, hands and automatic statuses.
// That order matters: the sprite depends on the status word, and the equipment checks need the
// side and member pointer to be set first. The actor holds copies, so SetMemberStatus can rebuild
// its figures from the record and lay the battle's own changes over them again.
constexpr int kPartyBaseY = 92;
constexpr int kPartyRowSpacing = 52;
constexpr int kEndingBaseY = 196;
constexpr int kPartySpriteFirstSlot = 8;  // image slot 8 + actor slot
constexpr float kPartySpriteWidth = 32.0f, kPartySpriteHeight = 48.0f, kPartySpriteScale = 1.2f;
constexpr int kSpriteImageFormA = 1, kSpriteImageFormB = 2;
constexpr int kPercent = 100;

// The member's flag word (`abilityFlags`), as the battle reads it.
constexpr int32_t kMemberStartsBerserk = 0x2000;
constexpr int32_t kMemberUndead = 0x8000;
// Item flag: gear that keeps an undead member from sapping and gives it regeneration.
constexpr int kItemUndeadWard = 0x2000;

constexpr Statuses kBerserkStart = Status::Berserk | Status::AutoAttack;
constexpr uint32_t kMemberStatusByte = 0xff;
constexpr Statuses kFormStatuses = Status::FormA | Status::FormB;
constexpr Statuses kNotFromAutoStatus = Status::Defeated | Status::Stop;

// Packs a look into one comparable number: animation set in bits 24 to 31, variant in 16 to 23,
// image in 0 to 15. Set 2, variant 3, image 5 gives 0x02030005. The shifts are unsigned so that a
// set of 128 or more does not overflow a signed int.
int SpriteKey(int animSet, int variant, int image) {
    return static_cast<int>(static_cast<uint32_t>(animSet) << 24 | static_cast<uint32_t>(variant & 0xff) << 16 |
                            static_cast<uint32_t>(image & 0xffff));
}

// A true result also proves that the item has data; SetBtlEquipParam relies on this when it reads
// the kind without a null check.
bool IsWeaponItem(int id) {
    if (id <= 0) return false;
    const ITEM_DATA* item = Game().GetItemData(id);
    return item != nullptr && item->IsWeapon();
}

}  // namespace

// Overwrites the whole record except the slot number, which is the actor's place in the table. The
// animation controls are released before the overwrite and initialised again after it. Fields
// whose idle value is not zero must be set below the assignment, or it would wipe them.
void BTLACT::Init() {
    const int32_t keptSlot = slot;
    for (QelAnmCtrl& control : anmCtrl) control.Release();
    *this = BTLACT{};
    slot = keptSlot;
    scriptNo = -1;
    for (int32_t& id : abilityIds) id = -1;
    stealPct = defensePct = magicDefensePct = kPercent;
    attackPct = multiplierPct = multiplierPct2 = kPercent;
    usedHand = -1;
    for (int32_t& hand : selHand) hand = -1;
    currentMagic = -1;
    savedTargetMode = savedMagic = savedAbility = savedDepth = -1;
    controlledSlot = -1;
    linkedSlot = -1;
    reactionItem = -1;
    actDepth = -1;
    movesToAct = returnsAfterAct = restartsGauge = 1;
    statusDisplay.on = 1;
    statusDisplay.mark = -1;
    statusDisplay.floatShown = 1;
    for (QelAnmCtrl& control : anmCtrl) control.Initialize();
}

void BattleClass::InitBtlPlayerParam() {
    GameClass& game = Game();
    formation.placedCount = 0;
    for (int slot = 0; slot < kPartySlots; ++slot) act[slot].Init();

    // A formation's own party table comes first, then the ending battle, then the ordinary party.
    // The early returns keep the sources from mixing.
    if (formation.hasPartyTable != 0) {
        bool used[kPartySlots] = {};
        // First pass: members already in the party keep their own positions. It must finish before
        // newcomers are seated, or a newcomer could take a position that a later row needs.
        for (int row = 0; row < kPartySlots; ++row) {
            const FormationPartyRow& entry = formation.partyTable[row];
            if (entry.member < 0) continue;  // an empty row: the member lookup would find an empty position
            const int position = game.GetMemberNo(entry.member);
            if (position < 0 || position >= kPartySlots) continue;
            PlaceMember(act[position], entry, used[row]);
        }
        // Second pass: rows still unused name members without a party position. With rows {5, 2}
        // and member 2 at position 0, the first pass fills actor 0 from row 1; row 0 then finds
        // actor 0 in use and searches for a free one.
        for (int row = 0; row < kPartySlots; ++row) {
            const FormationPartyRow& entry = formation.partyTable[row];
            if (used[row] || entry.member < 0 || game.GetMember(entry.member) == nullptr) continue;
            BTLACT* actor = act[row].inUse == 0 ? &act[row] : SearchFreeAct(0);
            // The slot becomes a party position on the next line, so a result outside the party
            // range is refused.
            if (actor == nullptr || actor->slot < 0 || actor->slot >= kPartySlots) continue;
            game.field.SetPartyMember(actor->slot, entry.member);
            PlaceMember(*actor, entry, used[row]);
        }
        return;
    }
    if (ending.endingBattle != 0) {
        // An index outside the table is pulled to its nearest end: -1 uses the first formation.
        const int index = std::clamp(ending.endingIndex, 0, kEndingFormationCount - 1);
        for (int slot = 0; slot < kPartySlots; ++slot) SetBtlPlayerParam(act[slot], kEndingMembers[index][slot]);
        return;
    }
    for (int slot = 0; slot < kPartySlots; ++slot) SetBtlPlayerParam(act[slot], game.GetPartyMemberID(slot));
}

// Setting `used` marks the table row, not the actor, so that the second pass skips it.
void BattleClass::PlaceMember(BTLACT& actor, const FormationPartyRow& entry, bool& used) {
    SetBtlPlayerParam(actor, entry.member);
    actor.scriptNo = entry.script;
    used = true;
    flow.battleFlags |= BattleFlag::PlacedMembers;
    ++formation.placedCount;
}

// Expects an actor fresh from Init with a valid slot. A negative or unknown member id leaves it
// untouched, with `inUse` still 0, which is how empty party positions stay empty.
void BattleClass::SetBtlPlayerParam(BTLACT& actor, int memberId) {
    GameClass& game = Game();
    MEMBER_STATUS* member = memberId >= 0 ? game.GetMember(memberId) : nullptr;
    if (member == nullptr) return;
    const bool endingBattle = ending.endingBattle != 0;

    actor.objCtrl = AllocObjCtrl();
    if (actor.objCtrl != nullptr) actor.objCtrl->anime.visible = true;
    actor.side = ActorSide::Party;
    actor.inUse = 1;
    actor.charId = memberId;
    // Slot 0 stands at 92 and slot 3 at 92 + 52 * 3 = 248. In the ending battle the whole party
    // shares one height.
    actor.baseY = endingBattle ? kEndingBaseY : kPartyBaseY + kPartyRowSpacing * actor.slot;

    // Runs before SetMemberStatus, so whatever it changes in the record is included in the copy.
    game.SetJobStatus(*member, false);
    SetMemberStatus(actor, memberId, true);

    Statuses statuses{};
    // The ending battle starts with full HP and MP and carries no status over from the record.
    if (endingBattle) {
        actor.hp = actor.maxHp;
        actor.mp = actor.maxMp;
    } else {
        actor.hp = member->hp;
        actor.mp = member->mp;
        // The low byte holds Blind to Defeated, so a record word of 0x104 carries over Poison
        // (0x4) and drops Images (0x100).
        statuses = Statuses::FromWord(static_cast<uint32_t>(member->status) & kMemberStatusByte);
        // The HP decides too: a member at 0 HP enters as defeated even if the record lacks the
        // bit.
        if (actor.hp == 0) statuses |= Status::Defeated;
    }

    actor.stealPct = actor.defensePct = actor.magicDefensePct = kPercent;
    actor.row = member->row;
    actor.caughtMonster = member->caughtMonster;
    if ((member->abilityFlags & kMemberStartsBerserk) != 0) actor.status |= kBerserkStart;

    CheckHP(actor);
    SetBtlPlayerAbility(actor);

    // Critical is left to CheckHP, which derives it from HP. The form statuses are held back and
    // added on their own after the rest: 0x24 adds Poison first, then FormA.
    const Statuses plain = statuses.Without(kFormStatuses | Status::Critical);
    if (plain.Any()) AddStatus(actor, plain, true);
    if ((statuses & kFormStatuses).Any()) AddStatus(actor, statuses & kFormStatuses, true);

    // Comes after the statuses, because FormA and FormB choose the image. The sprite is then up to
    // date, so LookChange is cleared below to spare SetPlayerTransform a second pass.
    SetBtlPlayerModel(actor);
    SetStatusPal(actor);
    actor.resultBits.Clear(Result::LookChange);
    actor.statusDisplay.on = 1;
    actor.statusDisplay.mark = -1;
    SetBtlEquipParam(actor);

    // Equipment cannot start a member defeated or stopped. In the ending battle `autoStatus` is
    // already 0, so nothing is added here.
    Statuses automatic = Statuses::FromWord(static_cast<uint32_t>(actor.autoStatus)).Without(kNotFromAutoStatus);
    if (!endingBattle && actor.markedMember != 0 && CheckEquipFlag(actor, kItemUndeadWard)) automatic |= Status::Regen;
    if (automatic.Any()) AddStatus(actor, automatic, false);
}

// With `initial` set, the plain figures are copied; otherwise the battle's additions and
// percentages are applied on top. Each call starts again from the record, so changes do not pile
// up: defence 40 at 50 percent gives 20 on every refresh, not 20 and then 10. The actor's side
// must already be set for the equipment check at the end.
void BattleClass::SetMemberStatus(BTLACT& actor, int memberId, bool initial) {
    GameClass& game = Game();
    MEMBER_STATUS* member = game.GetMember(memberId);
    if (member == nullptr) return;
    actor.member = member;
    // The record counts levels from 0 and the actor from 1.
    actor.level = member->level + 1;
    actor.baseMaxHp = actor.maxHp = member->Total(MemberTotal::MaxHp);
    actor.maxMp = member->Total(MemberTotal::MaxMp);
    // Song bonuses and old age are not stored in these fields; the GetActor getters fold them in
    // at each read.
    actor.strength = game.CalcParamLimitAdjust(member->Total(MemberTotal::Strength));
    actor.agility = game.CalcParamLimitAdjust(member->Total(MemberTotal::Agility));
    actor.vitality = game.CalcParamLimitAdjust(member->Total(MemberTotal::Stamina));
    actor.magic = game.CalcParamLimitAdjust(member->Total(MemberTotal::Magic));
    actor.attack = member->Total(MemberTotal::Attack);
    actor.hit = member->Total(MemberTotal::Hit);
    actor.defense = member->Total(MemberTotal::Defense);
    actor.evade = member->Total(MemberTotal::Evade);
    actor.magicDefense = member->Total(MemberTotal::MagicDefense);
    actor.magicEvade = member->Total(MemberTotal::MagicEvade);
    actor.gaugeWeight = member->weight;

    // The order of this list is shared with `member->elements` and `defenceAdditions`, so moving
    // an entry alone would mix up the masks. The assertion keeps the merge loop below from running
    // past the additions.
    int32_t* words[] = {&actor.baseAttackElement, &actor.elementBoost, &actor.elementWeak,
                        &actor.elementHalf,       &actor.elementNull,  &actor.elementAbsorb,
                        &actor.sureHitBits,       &actor.raceBits,     &actor.raceAddBits};
    static_assert(std::size(words) == sizeof(BTLACT::defenceAdditions) / sizeof(int32_t));
    for (int i = 0; i < kElementMaskCount; ++i) *words[i] = member->elements[i];
    // A member has no sure-hit or race bits of its own; its armour's race bits may add race bit 0x1.
    actor.sureHitBits = 0;
    actor.raceBits = 0;
    actor.raceAddBits = member->armorRaceBits;
    actor.abilityBits = member->statusImmune;

    if (!initial) {
        for (size_t i = 0; i < std::size(words); ++i) *words[i] |= actor.defenceAdditions[i];
        actor.abilityBits |= actor.abilityBitsAddition;
        actor.defense =
            static_cast<int32_t>(std::max<int64_t>(0, int64_t{actor.defensePct} * actor.defense / kPercent));
        // The product is taken in 64 bits and a negative result becomes 0: 80 at 150 percent gives
        // 120.
        actor.magicDefense =
            static_cast<int32_t>(std::max<int64_t>(0, int64_t{actor.magicDefensePct} * actor.magicDefense / kPercent));
    }
    // Tested after the merge, so a race bit added during the battle counts as well as one from
    // armour.
    if ((actor.raceAddBits & 0x1) != 0) actor.raceBits |= 0x1;

    actor.markedMember = (member->abilityFlags & kMemberUndead) != 0 ? 1 : 0;
    actor.songNumber = 0;
    actor.songParamBits = 0;
    if (actor.markedMember != 0) actor.abilityBits |= kEnemyAbilityBit;

    if (ending.endingBattle != 0) {
        actor.autoStatus = 0;
    } else {
        actor.autoStatus = member->autoStatus;
        // The ward takes Sap away here; SetBtlPlayerParam adds the matching Regen at set-up.
        if (actor.markedMember != 0 && CheckEquipFlag(actor, kItemUndeadWard)) {
            actor.autoStatus &= ~static_cast<int32_t>(Status::Sap);
        }
    }
}

// Builds a list without gaps in `abilityIds`, while `abilityEnabled` is indexed by ability id. The
// disable bits follow the original positions: commands {5, 0, 9} with bits 0x4 give the list {5,
// 9}, with 5 enabled and 9 disabled. Disabled abilities stay listed.
void BattleClass::SetBtlPlayerAbility(BTLACT& actor) {
    actor.abilityCount = 0;
    for (int32_t& id : actor.abilityIds) id = -1;
    for (uint8_t& enabled : actor.abilityEnabled) enabled = 0;
    const MEMBER_STATUS* member = actor.member;
    if (member == nullptr) return;
    const int listed = std::clamp(member->commandCount, 0, kCommandListMax);
    for (int position = 0; position < listed; ++position) {
        const int id = member->commands[position];
        if (id < 1 || id >= kActorAbilityMax) continue;
        // Positions beyond the 32 bits of the disable word are never disabled.
        const bool disabled = position < 32 && (static_cast<uint32_t>(member->commandDisableBits) >> position & 1) != 0;
        actor.abilityIds[actor.abilityCount++] = id;
        actor.abilityEnabled[id] = disabled ? 0 : 1;
    }
}

// Works out which hands act: bit 0 of `handBits` is the right hand, bit 1 the left. An enemy has
// one weapon at most, held in hand 0.
void BattleClass::SetBtlEquipParam(BTLACT& actor) {
    const MEMBER_STATUS* member = actor.IsParty() ? actor.member : nullptr;
    if (member != nullptr) {
        actor.handItems[0] = member->Equipped(EquipPart::RightHand);
        actor.handItems[1] = member->Equipped(EquipPart::LeftHand);
    } else {
        const MONSTER_DATA* data = Game().GetEnemyData(actor.enemyId);
        actor.handItems[0] = data != nullptr ? data->weapon : 0;
        actor.handItems[1] = 0;
    }
    actor.weaponKinds[0] = actor.weaponKinds[1] = 0;
    actor.handedness = 0;
    actor.twoHanded = 0;
    actor.handBits = 0;

    const bool weapon[2] = {IsWeaponItem(actor.handItems[0]), IsWeaponItem(actor.handItems[1])};
    // Armed hands alone count here: a weapon on the right and a shield on the left give `handBits`
    // 1 and `twoHanded` 0.
    if (weapon[0] || weapon[1]) {
        actor.twoHanded = weapon[0] && weapon[1] ? 1 : 0;
        for (int hand = 0; hand < 2; ++hand) {
            if (!weapon[hand]) continue;
            actor.handBits |= 1 << hand;
            actor.weaponKinds[hand] = Game().GetItemData(actor.handItems[hand])->kind;
        }
        return;
    }
    // Without a weapon, a member with both hands empty uses both (3), and one with just the left
    // empty uses the left (2). Other cases, enemies included, fall back to the right (1).
    const bool rightEmpty = actor.handItems[0] <= 0, leftEmpty = actor.handItems[1] <= 0;
    if (member != nullptr && rightEmpty && leftEmpty) {
        actor.twoHanded = 1;
        actor.handBits = 3;
    } else if (member != nullptr && leftEmpty) {
        actor.handBits = 2;
    } else {
        actor.handBits = 1;
    }
}

// One piece of equipment with one bit of the mask is enough.
bool BattleClass::CheckEquipFlag(BTLACT& actor, int mask) {
    if (!actor.IsParty() || actor.member == nullptr) return false;
    for (const int id : actor.member->equipment) {
        if (id <= 0) continue;
        const ITEM_DATA* item = Game().GetItemData(id);
        if (item != nullptr && (item->flags & mask) != 0) return true;
    }
    return false;
}

// Lowers a value by the member's percentage: 200 with 25 gives 150, and 100 or more gives 0. A
// negative percentage cannot raise it, as the factor stops at 100. An actor without a member, or
// an index out of range, gets the value back unchanged.
int BattleClass::CalcEquipSpParamDown(BTLACT& actor, int value, int index) {
    if (!actor.IsParty() || actor.member == nullptr || index < 0 || index >= kMemberValueCount) return value;
    return EquipSpecialScaled(value, 100 - actor.member->memberValues[index], 100);
}

// The raising counterpart, capped at double: 80 with 50 gives 120, and 250 counts as 100.
int BattleClass::CalcEquipSpParamUp(BTLACT& actor, int value, int index) {
    if (!actor.IsParty() || actor.member == nullptr || index < 0 || index >= kMemberValueCount) return value;
    return EquipSpecialScaled(value, 100 + actor.member->memberValues[index], 200);
}

// Division drops the fraction, so 7 at 75 percent gives 5. A negative value gives 0.
int btl::EquipSpecialScaled(int value, int64_t percent, int limit) {
    const int64_t factor = std::min<int64_t>(limit, std::max<int64_t>(0, percent));
    return static_cast<int>(std::max<int64_t>(0, int64_t{value} * factor / kPercent));
}

bool BattleClass::ReadPlayerModel(int slot, int image, int variant, bool keepPalette, bool second) {
    // LoadCharaImage takes the last two flags in the opposite order to this method.
    return Game().LoadCharaImage(slot, image, variant, second, keepPalette);
}

// Chooses the look by rank: form status, then the member's override, then the job's sprite, then
// its own model. Returns the key of that look, which the caller must keep and pass back as
// `oldKey`.
int BattleClass::ReadBtlPlayerModel(MEMBER_STATUS& member, QelAnmCtrl& control, int slot, int oldKey, bool jobSprite,
                                    bool deadSprite, Statuses status) {
    GameClass& game = Game();
    int animSet = 0, image = 0, variant = member.ownModel.defaultVariant;
    if (status.Has(Status::FormA)) {
        image = kSpriteImageFormA;
    } else if (status.Has(Status::FormB)) {
        image = kSpriteImageFormB;
    } else if (member.modelOverride.enabled != 0) {
        animSet = member.modelOverride.animation;
        image = member.modelOverride.image;
        variant = member.modelOverride.variant;
    } else {
        const JOB_DATA* job = game.GetJobData(member.job);
        animSet = job != nullptr ? job->modelAnimation : 0;
        image = job != nullptr ? job->modelImage : 0;
        // The own model steps in when the job sprite is not wanted, when the job is unknown or has
        // no image, or when a defeated member should show a separate sprite.
        if (!jobSprite || image < 1 || (deadSprite && status.Has(Status::Defeated))) {
            animSet = member.ownModel.animation;
            image = member.ownModel.image;
            variant = member.ownModel.variant;
        }
    }
    const int key = SpriteKey(animSet, variant, image);
    // An unchanged look skips the reload and leaves the slot's palette event running.
    if (key == oldKey) return oldKey;
    // The slot's old palette event and image go before the new image is loaded into it, and the
    // texture is fetched after the load so that the control gets the new one.
    game.palette.ResetPaletteEvent(slot);
    game.palette.DisposeImage(slot);
    ReadPlayerModel(slot, image, variant, true, false);
    game.SetBattleAnimeData(&control, 0, animSet);
    control.SetImageList(0, GetTexture(slot));
    return key;
}

void BattleClass::SetBtlPlayerModel(BTLACT& actor) {
    if (!actor.IsParty() || actor.member == nullptr) return;
    actor.isAnimated = 1;
    QelAnmCtrl& control = actor.anmCtrl[actor.anmIndex & 1];
    // A reset actor has loaded nothing yet.
    const int oldKey = actor.imageNo > 0 ? SpriteKey(actor.animSet, actor.imageVariant, actor.imageNo) : -1;
    const int key = ReadBtlPlayerModel(*actor.member, control, kPartySpriteFirstSlot + actor.slot, oldKey, true, false,
                                       actor.status);
    if (key == oldKey) return;
    // Reverses SpriteKey. The unsigned shift keeps a set of 128 or more from coming back negative.
    actor.animSet = static_cast<int>(static_cast<uint32_t>(key) >> 24);
    actor.imageVariant = key >> 16 & 0xff;
    actor.imageNo = key & 0xffff;
    if (QelObjCtrl* object = actor.objCtrl) {
        object->anime.CopyAnimeData(&control);
        object->priority = GetActPriority(actor);
        object->width = kPartySpriteWidth;
        object->height = kPartySpriteHeight;
        object->scale = fVector3{kPartySpriteScale, kPartySpriteScale, 1.0f};
    }
}

// Reloads on request: LookChange is cleared afterwards, so one request causes one check of the
// look.
void BattleClass::SetPlayerTransform(BTLACT& actor) {
    if (!actor.resultBits.Has(Result::LookChange)) return;
    SetBtlPlayerModel(actor);
    actor.resultBits.Clear(Result::LookChange);
}

// Party slots get 2 and up in slot order; an actor outside them gets 1.
int BattleClass::GetActPriority(BTLACT& actor) {
    return actor.slot >= 0 && actor.slot < kPartySlots ? actor.slot + 2 : 1;
}
