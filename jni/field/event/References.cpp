// Script references: the four-int descriptions of a value that conditions and calculations evaluate, one operation per
// reference type; and the answers that run a common event. A combination without a value gives 0.

#include <algorithm>
#include <climits>
#include <cstdint>

#include "battle/BattleClass.h"
#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

namespace {

// Groups of the chara reference (its index operand).
enum CharaGroup : int32_t {
    kCharaIdentity = 0,
    kCharaJob = 1,
    kCharaParameters = 2,
    kCharaAbilitySlots = 3,
    kCharaEquipment = 4,
    kCharaAbilityLearnt = 5,
    kCharaParty = 6,
};
// Values of the chara parameters group, in target order from 5 to 12.
constexpr MemberTotal kCharaTotals[] = {MemberTotal::Attack,   MemberTotal::Hit,          MemberTotal::Defense,
                                        MemberTotal::Evade,    MemberTotal::MagicDefense, MemberTotal::MagicEvade,
                                        MemberTotal::Strength, MemberTotal::Stamina};
constexpr int kCharaLevel = 0;
constexpr int kCharaMaxHp = 1;
constexpr int kCharaMaxMp = 2;
constexpr int kCharaHp = 3;
constexpr int kCharaMp = 4;
// Targets from here on index kCharaTotals by their distance, so the order of that table is fixed
// by the scripts' numbering.
constexpr int kCharaFirstTotal = 5;
constexpr int kCharaMagic = 13;
// Targets 13 and 14 give the same value.
constexpr int kCharaMagicAgain = 14;
constexpr int kCharaAgility = 15;
constexpr int kCharaCondition = 16;
constexpr int kCharaBattleKept = 17;

// Map values: group 0 codes are their targets, group 1 codes follow from kMapFlagCodes.
constexpr int kMapFlagCodes = 100;
// Values the etc reference looks for in a member's battle-kept word.
constexpr int kCarriedValueA = 96;
constexpr int kCarriedValueB = 278;

// Fixed answers for targets 8 and 9 of the etc reference's group 3; they do not follow the real
// screen size.
constexpr int kLogicalWidth = 640;
constexpr int kLogicalHeight = 384;

constexpr int kTimerFramesPerSecond = 30;
// Thirty frames a second for sixty seconds: a timer of 4530 reads as 2 minutes and 31 seconds.
constexpr int kTimerFramesPerMinute = 1800;
constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr int64_t kMsPerHour = 60 * kMsPerMinute;

// The passable directions of a cell: pass bits less those whose blocking bit (four above) is set.
int PassableDirections(int passFlags) {
    // With flags 0x5F all four directions are passable but bits 0 and 2 are blocked, which leaves
    // 0xA.
    return passFlags & 0xF & ~(passFlags >> 4 & 0xF);
}

}  // namespace

// The operands arrive here with their indirection already resolved by the caller. What type, index
// and target mean depends on the reference type, and an unknown type gives 0.
int FieldClass2::GetReference(int referenceType, int type, int index, int target) const {
    switch (static_cast<ReferenceType>(referenceType)) {
        case ReferenceType::Operator: return GetReferenceOperator(type, index, target);
        case ReferenceType::Flag: return GetReferenceFlag(type, index, target);
        case ReferenceType::FlagState: return GetReferenceFlagState(type, index, target);
        case ReferenceType::Variable: return GetReferenceVariable(type, index, target);
        case ReferenceType::Chara: return GetReferenceChara(type, index, target);
        case ReferenceType::Party: return GetReferenceParty(type, index, target);
        case ReferenceType::Event: return GetReferenceEvent(type, index, target);
        case ReferenceType::Item: return GetReferenceItem(type, index, target);
        case ReferenceType::Battle: return GetReferenceBattle(type, index, target);
        case ReferenceType::Constant: return GetReferenceConstant(type, index, target);
        case ReferenceType::Input: return GetReferenceInput(type, index, target);
        case ReferenceType::Etc: return GetReferenceEtc(type, index, target);
        case ReferenceType::MapPosition: return GetReferenceMapPosition(type, index, target);
        case ReferenceType::Random: return GetReferenceRandom(type, index, target);
        case ReferenceType::Position: return GetReferencePosition(type, index, target);
        case ReferenceType::Map: return GetReferenceMap(type, index, target);
    }
    return 0;
}

int FieldClass2::GetReferenceOperator(int /*type*/, int /*index*/, int target) const {
    // The operand is a position in the operator table, not the operator itself; a position outside
    // the table gives 0.
    return target >= 0 && target < static_cast<int>(std::size(s_Operators)) ? s_Operators[target] : 0;
}

int FieldClass2::GetReferenceFlag(int /*type*/, int index, int target) const {
    // Index is the flag kind and target the flag number.
    return IsFlagEnabled(index, target) ? 1 : 0;
}

int FieldClass2::GetReferenceFlagState(int /*type*/, int /*index*/, int target) const {
    // This is the literal a flag is compared with. It is reduced to 0 or 1, so a target of 5 still
    // matches a set flag, which GetReferenceFlag reports as 1.
    return target != 0 ? 1 : 0;
}

int FieldClass2::GetReferenceVariable(int /*type*/, int index, int target) const {
    return GetVariable(index, target);
}

int FieldClass2::GetReferenceChara(int type, int index, int target) const {
    // The operands are member, group and the slot within the group.
    return GetCharaData(type, index, target);
}

int FieldClass2::GetCharaData(int member, int code) const {
    // The short form reads slot 0 of the group.
    return GetCharaData(member, code, 0);
}

int FieldClass2::GetCharaData(int member, int code, int slot) const {
    GameClass& game = Game();
    const MEMBER_STATUS* record = game.GetMember(member);
    // A missing member gives 0 in every group, which a script cannot tell from a real 0.
    if (record == nullptr) return 0;
    // The job number indexes jobLevels and jobPoints, so it is checked first; slot 1 of the job
    // group still gives the raw number.
    const bool jobKnown = IsJobNumber(record->job);
    switch (code) {
        case kCharaIdentity:
            if (slot == 0) return record->characterValue;
            return 0;
        case kCharaJob:
            if (slot == 0) return jobKnown ? record->jobLevels[record->job] : 0;
            if (slot == 1) return record->job;
            if (slot == 2) return jobKnown ? record->jobPoints[record->job] : 0;
            return 0;
        case kCharaParameters:
            switch (slot) {
                // Levels are stored from 0, so a stored 0 is reported as level 1.
                case kCharaLevel: return record->level + 1;
                case kCharaMaxHp: return record->Total(MemberTotal::MaxHp);
                case kCharaMaxMp: return record->Total(MemberTotal::MaxMp);
                case kCharaHp: return record->hp;
                case kCharaMp: return record->mp;
                case kCharaMagic:
                case kCharaMagicAgain: return record->Total(MemberTotal::Magic);
                case kCharaAgility: return record->Total(MemberTotal::Agility);
                case kCharaCondition: return record->status;
                // The stored word is given less one, so 0 reads as -1. GetReferenceEtc adds the
                // one back before it compares.
                case kCharaBattleKept: return record->caughtMonster - 1;
                default:
                    if (slot >= kCharaFirstTotal && slot < kCharaFirstTotal + static_cast<int>(std::size(kCharaTotals)))
                        return record->Total(kCharaTotals[slot - kCharaFirstTotal]);
                    return 0;
            }
        // The slot comes from script data, so it is bounded before the array is read; the
        // equipment group does the same.
        case kCharaAbilitySlots: return slot >= 0 && slot < kAbilitySlotCount ? record->abilitySlots[slot] : 0;
        case kCharaEquipment: return slot >= 0 && slot < kEquipPartCount ? record->equipment[slot] : 0;
        // The slot is an ability number here, not a position.
        case kCharaAbilityLearnt: return game.IsAbilityLearn(*record, slot) ? 1 : 0;
        case kCharaParty:
            if (slot == 0) return game.GetMemberNo(member);
            if (slot == 1) return record->row;
            return 0;
        default: return 0;
    }
}

int FieldClass2::GetReferenceParty(int type, int index, int target) const {
    GameClass& game = Game();
    switch (index) {
        case 0: return target == 0 ? type : 0;
        case 1: {
            const FieldCharaData* chara = player.player;
            // The map is known even without a player character, so this target is answered before
            // the null check.
            if (target == 5) return currentMapId;
            if (chara == nullptr) return 0;
            switch (target) {
                case 0: return CompressPosition(chara->layer, chara->cellX, chara->cellY);
                case 1: return chara->cellX;
                case 2: return chara->cellY;
                case 3: return chara->layer;
                case 4: return chara->lookDir;
                // The distance from the point 16 pixels into the cell, cut toward zero: negative
                // to the left of it, and 0 when the character is less than a pixel away.
                case 6: return static_cast<int>(chara->posX - static_cast<float>(chara->cellX * kCellPixels + 16));
                case 7: return static_cast<int>(chara->posY - static_cast<float>(chara->cellY * kCellPixels + 16));
                case 8: return static_cast<int>(chara->posX);
                case 9: return static_cast<int>(chara->posY);
                default: return 0;
            }
        }
        case 2: {
            // Position 4, and the control position -1 of an empty party, have no member.
            if (target >= 0 && target < kPartySize) return game.GetPartyMemberID(target);
            if (target == 4) return kNoMember;
            if (target == 5) {
                const int position = game.GetControlMemberPos();
                // The control position is turned into a member number, so targets 0 to 3 and 5
                // answer in the same terms.
                return position >= 0 && position < kPartySize ? game.GetPartyMemberID(position) : kNoMember;
            }
            if (target == 6) return game.GetMemberNum();
            return 0;
        }
        // Money has no sub-values, so the target is ignored.
        case 3: return game.GetMoney();
        case 4:
            switch (target) {
                case 0: return game.state.dungeon.map;
                case 1: return game.state.dungeon.second;
                case 2: return game.state.dungeon.third;
                case 3: return game.state.dungeon.fourth;
                default: return 0;
            }
        // The target is the job number here, and the magic number in the next group.
        case 5: return game.IsLearnJob(target) ? 1 : 0;
        case 6: return game.IsLearnMagicGlobal(target) ? 1 : 0;
        default: return 0;
    }
}

int FieldClass2::GetReferenceEvent(int type, int index, int target) const {
    // The player has an event id of its own but no entry in the event table, hence no index and no
    // header.
    const bool isPlayer = type == kPlayerEventId;
    const int eventIndex = isPlayer ? -1 : EventIDToIndex(type);
    // An id the map does not have gives 0 in every group, even for target 0, which otherwise
    // returns the id.
    if (!isPlayer && eventIndex < 0) return 0;
    const FieldEventHeader header = isPlayer ? FieldEventHeader() : GetEventData(eventIndex);
    // Null is normal here: area events have no character, and the player's may be missing.
    const FieldCharaData* chara = isPlayer ? player.player : GetEventChara(eventIndex);

    switch (index) {
        case 0:
            if (target == 0) return type;
            if (target == 4) return GetEventActiveState(type);
            if (target == 9) {
                // Live flags win over the header. Without a character they are derived from the
                // header's options, so both ways answer in the same bit layout.
                if (chara != nullptr) return chara->flags;
                return isPlayer ? 0 : EventOptionToCharaFlags(header.Byte(event_header::kOptions));
            }
            if (target == 11) return isPlayer ? 1 : header.Byte(event_header::kMiniMapMark);
            // The targets below need the header or an event index, so the player leaves here.
            if (isPlayer) return 0;
            switch (target) {
                case 1: return header.Byte(event_header::kWidth);
                case 2: return header.Byte(event_header::kHeight);
                case 3: return GetCurrentEventInfoLine(eventIndex);
                case 5: return GetPrevEventInfoID(eventIndex);
                case 6: return GetPrevEventInfoLine(eventIndex);
                case 7: return GetRootEventInfoID(eventIndex);
                case 8: return GetRootEventInfoLine(eventIndex);
                case 10: return GetEventBootCondition(eventIndex);
                case 12: return header.SignedByte(event_header::kVehicleKind);
                default: return 0;
            }
        case 1: {
            // Without a character the player has no header to fall back on either.
            if (isPlayer && chara == nullptr) return 0;
            // A character gives its own place; an area event, or a character event without a character, its header's.
            const int layer = chara != nullptr ? chara->layer : header.Byte(event_header::kLayer);
            const int x = chara != nullptr ? chara->cellX : header.Byte(event_header::kCellX);
            const int y = chara != nullptr ? chara->cellY : header.Byte(event_header::kCellY);
            const int facing = chara != nullptr ? chara->lookDir : 0;
            if (target == 0) return CompressPosition(layer, x, y);
            if (target == 1) return x;
            if (target == 2) return y;
            if (target == 3) return layer;
            if (target == 4) return facing;
            if (target >= 5 && target <= 8) {
                static constexpr int kSideSteps[4][2] = {
                    {-1, 0}, {0, -1}, {1, 0}, {0, 1}};  // left, above, right, below
                // Targets 5 to 8 pick a row: for an event at cell 5, 7, target 6 gives the cell
                // above, 5, 6.
                const auto& step = kSideSteps[target - 5];
                return CompressPosition(layer, x + step[0], y + step[1]);
            }
            if (target >= 9 && target <= 20) {
                // Three blocks of four directions follow one another: 9-12 the packed position,
                // 13-16 its x, 17-20 its y. Target 18 is the y of direction 1.
                const int direction = (target - 9) % 4;
                // The table holds the x steps first and the matching y steps eight entries later.
                const int nx = x + s_MoveDirToMoves[direction];
                const int ny = y + s_MoveDirToMoves[8 + direction];
                if (target <= 12) return CompressPosition(layer, nx, ny);
                return target <= 16 ? nx : ny;
            }
            // The other one of layers 0 and 1; any other layer also gives 0.
            if (target == 21) return layer == 0 ? 1 : 0;
            // Flipping the lowest bit swaps direction 0 with 1 and 2 with 3.
            if (target == 22) return facing ^ 1;
            if (target == 23 || target == 24) {
                if (chara != nullptr) return static_cast<int>(target == 23 ? chara->posX : chara->posY);
                const int cell = target == 23 ? x : y;
                const int size = header.Byte(target == 23 ? event_header::kWidth : event_header::kHeight);
                // The middle of the event's area in pixels, with cells of 32: cell 3 and size 2
                // give 8 * 16 = 128, the border between cells 3 and 4.
                return (2 * cell + size) * 16;
            }
            return 0;
        }
        case 2: return isPlayer ? 0 : header.SignedByte(event_header::kKind);
        case 3: {
            if (chara == nullptr) return 0;
            // The entry may be missing; the image and palette then read 0, while the animation
            // values come from the character itself.
            const CharaImageEntry* image = GetCharaImageInfo(chara->imageEntry);
            switch (target) {
                case 0: return chara->animeTop;
                case 1: return image != nullptr ? image->imageId : 0;
                case 2: return image != nullptr ? image->paletteId : 0;
                case 3: return chara->animeId;
                default: return 0;
            }
        }
        case 4: {
            if (chara == nullptr) return 0;
            // Target 0, and targets above 10, keep the character's own layer and cell.
            int layer = chara->layer;
            int x = chara->cellX;
            int y = chara->cellY;
            if (target == 1 || target == 2) {
                // Targets 1 and 2 ask about the same cell on layer 0 or 1, whichever layer the
                // character stands on.
                layer = target - 1;
            } else if (target >= 3 && target <= 10) {
                // Targets 3-6 are the four neighbours on layer 0, 7-10 those on layer 1. Target 8
                // is direction 1 on layer 1.
                const int direction = (target - 3) % 4;
                layer = (target - 3) / 4;
                x += s_MoveDirToMoves[direction];
                y += s_MoveDirToMoves[8 + direction];
            } else if (target < 0) {
                return 0;
            }
            // The answer is a four-bit mask with a bit set for each direction that is allowed and
            // not blocked.
            return PassableDirections(GetPassFlags(chara, layer, x, y, 0xF));
        }
        default: return 0;
    }
}

int FieldClass2::GetReferenceItem(int type, int index, int target) const {
    GameClass& game = Game();
    // Null for a number without item data. The groups that read the record then give 0, while
    // group 0 still returns the number itself.
    const ITEM_DATA* item = game.GetItemData(type);
    switch (index) {
        case 0: return target == 0 ? type : 0;
        case 1: return item != nullptr ? item->kind : 0;
        case 2:
            if (item == nullptr) return 0;
            if (target == 0) return item->useValue;
            if (target == 1) return item->price;
            if (target == 2) return item->raceBits;
            return 0;
        case 3:
            // The bag alone: pieces worn by members are not counted here.
            return type >= 0 && type < kItemCount ? game.state.bag.counts[type] : 0;
        case 4: return item != nullptr && target >= 0 && target < 4 ? item->elements[target] : 0;
        default: return 0;  // 5 and 6 have no value
    }
}

int FieldClass2::GetReferenceBattle(int /*type*/, int index, int target) const {
    // The field constants hold the numbers of system variables, not the values, so each read takes
    // two steps. This lets the data choose which variables describe the battle.
    const auto variable = [this](int constant) { return GetVariable(kVariableSystem, constants.U8(constant)); };
    switch (index) {
        case 0:
            if (target == 0) return variable(field_constant::kBattleVariable0);
            if (target == 1) return variable(field_constant::kBattleVariable1);
            if (target == 2) return variable(field_constant::kBattleVariable2);
            return 0;
        case 1:
            if (target == 0) {
                // The layer goes first, then x and y, as in the other uses of CompressPosition.
                return CompressPosition(variable(field_constant::kBattleLayerVariable),
                                        variable(field_constant::kBattleCellXVariable),
                                        variable(field_constant::kBattleCellYVariable));
            }
            if (target == 1) return variable(field_constant::kBattleCellXVariable);
            if (target == 2) return variable(field_constant::kBattleCellYVariable);
            if (target == 3) return variable(field_constant::kBattleLayerVariable);
            return 0;
        // The same value as target 2 of group 0, whatever the target.
        case 2: return variable(field_constant::kBattleVariable2);
        case 3: return GetBattleResult();
        default: return 0;
    }
}

int FieldClass2::GetBattleResult() const {
    const btl::ResultFlags flags = Game().battle.flow.resultFlags;
    // The order decides when several flags are set: an escape outranks a defeat, and a defeat
    // outranks a victory. With none of the three set the result is 2, the same as an escape.
    if (flags.Has(btl::ResultFlag::Escaped)) return 2;
    if (flags.Has(btl::ResultFlag::Defeat)) return 0;
    if (flags.Has(btl::ResultFlag::Victory)) return 1;
    return 2;
}

int FieldClass2::GetReferenceConstant(int /*type*/, int /*index*/, int target) const {
    // The literal itself; type and index play no part.
    return target;
}

int FieldClass2::GetReferenceInput(int /*type*/, int /*index*/, int target) const {
    // A literal key mask, to be compared with the key bits that GetReferenceEtc gives for targets
    // 0 to 2 of group 4.
    return target;
}

// Which is 0 for keys that are down, 1 for keys just triggered and anything else for repeating
// keys.
int FieldClass2::GetObservedKeys(int which) const {
    const GameClass& game = Game();
    int bits = 0;
    for (int i = 0; i < kScriptKeys; ++i) {
        const int word = s_ObservedKeyStates[i];
        // An entry of 0 stands for no key and leaves its bit clear.
        if (word == 0) continue;
        const bool on = which == 0 ? game.KeyState(word) : which == 1 ? game.KeyTrigger(word) : game.KeyRepeat(word);
        if (on) bits |= s_IndexToScriptKeyStates[i];
    }
    return bits;
}

int FieldClass2::GetReferenceEtc(int /*type*/, int index, int target) const {
    GameClass& game = Game();
    switch (index) {
        case 0: {
            const int timer = GetTimeCount();
            // A negative play time counts as 0, so the parts below cannot turn negative.
            const int64_t playMs = std::max<int64_t>(0, game.state.playTimeMs);
            switch (target) {
                case 0: return timer;
                case 1: return timer / kTimerFramesPerMinute;
                case 2: return timer / kTimerFramesPerSecond % 60;
                // Play time is counted in milliseconds.
                case 3: return static_cast<int>(std::min<int64_t>(playMs / kMsPerHour, INT_MAX));
                // Minutes and seconds are the remainders below the next unit: 3725000 ms reads as
                // 1 hour, 2 minutes and 5 seconds.
                case 4: return static_cast<int>(playMs / kMsPerMinute % 60);
                case 5: return static_cast<int>(playMs / kMsPerSecond % 60);
                default: return 0;
            }
        }
        // This group has no values, so it gives 0 for any target.
        case 1: return 0;
        case 2: return GetVariable(kVariableSpecial, kSpecialScenario);
        case 3:
            if (target == 0) return 1;
            if (target == 8) return kLogicalWidth;
            if (target == 9) return kLogicalHeight;
            return 0;
        case 4:
            switch (target) {
                case 0:
                case 1:
                // The target is passed on as the kind of key query.
                case 2: return GetObservedKeys(target);
                case 3: return 1;
                case 4: return GetSceneEffectActive();
                case 5: return GetPushScriptButtonID();
                case 6: return AbilityFlagEnable(party_ability::kScriptTested) ? 1 : 0;
                case 7: return AbilityFlagEnable(party_ability::kNoFloorDamage) ? 1 : 0;
                case 8:
                case 9: {
                    const int wanted = target == 8 ? kCarriedValueA : kCarriedValueB;
                    for (int position = 0; position < kPartySize; ++position) {
                        const int member = game.GetPartyMemberID(position);
                        // The added one undoes the subtraction in GetCharaData, so the stored word
                        // itself is compared with 96 or 278. One matching party member is enough.
                        if (game.GetMember(member) != nullptr &&
                            GetCharaData(member, kCharaParameters, kCharaBattleKept) + 1 == wanted)
                            return 1;
                    }
                    return 0;
                }
                default: return 0;
            }
        default: return 0;
    }
}

int FieldClass2::GetReferenceMapPosition(int /*type*/, int index, int target) const {
    // The target is a packed position, and index chooses what is asked about that cell.
    const int layer = CompressToLayer(target);
    const int x = CompressToCellX(target);
    const int y = CompressToCellY(target);
    if (index == 0) return GetChipIDOfPosition(layer, x, y);
    if (index == 1) {
        const FieldEventHeader header = GetAppearEventDataOfPosition(layer, x, y);
        // A cell without an event gives -1 rather than the 0 used elsewhere for a missing value.
        return header.IsNull() ? -1 : header.Id();
    }
    // The floor attribute has its own lookup, so it is answered before the chip information is
    // fetched and does not depend on it.
    if (index == 3) return GetFloorAttributeOfPosition(layer, x, y);
    // Unknown groups leave before the lookup; 0, 1 and 3 have been answered above.
    if (index < 0 || index > 6) return 0;
    const FieldChipAttributeInfo* info = GetChipAttributeInfoOfPosition(layer, x, y);
    if (info == nullptr) return 0;
    switch (index) {
        case 2: return info->passBits;
        case 4: return info->battleBackground;
        case 5: return info->battlePalette;
        case 6: return info->category;
        default: return 0;
    }
}

int FieldClass2::GetReferenceRandom(int /*type*/, int index, int target) const {
    // The difference is taken in 64 bits, since a large positive target less a negative index may
    // not fit in an int.
    const int64_t span = static_cast<int64_t>(target) - index;
    // An empty or reversed range gives the lower operand without drawing a number.
    if (span <= 0) return index;
    // The draw is made ten times finer and divided again below. For 3 to 8 the span is 5 and the
    // range 50, so a draw of 37 gives 3 + 3 = 6. The cap keeps the range an int, which limits the
    // offset to about 214 million for wider spans.
    const int64_t range = std::min<int64_t>(span * 10, INT_MAX);
    return static_cast<int>(index + Game().Rand(static_cast<int>(range)) / 10);
}

int FieldClass2::GetReferencePosition(int type, int index, int target) const {
    // Here type is the layer, index is x and target is y.
    return CompressPosition(type, index, target);
}

int FieldClass2::GetReferenceMap(int /*type*/, int index, int target) const {
    // A target of one group never reaches the codes of the other.
    if (target < 0 || target >= kMapFlagCodes) return 0;
    if (index == 0) return GetMapData(target);
    // Group 1 is shifted past the codes of group 0: target 1 becomes code 101, the teleport
    // answer. The bound above keeps target 100 of group 0 from landing here.
    if (index == 1) return GetMapData(kMapFlagCodes + target);
    return 0;
}

int FieldClass2::GetMapData(int code) const {
    switch (code) {
        // The ratio in force; code 9 gives the map's own. Music and battle music come in the same
        // pairs, 4 with 10 and 5 with 11.
        case 0: return encounter.ratio;
        case 1: return encounter.areaCount;
        case 2: return GetBattleBgID();
        case 3: return GetBattleBgPaletteID();
        case 4: return mapValues.currentMusic;
        case 5: return encounter.battleMusic;
        case 6: return CalcEncountID();
        case 9: return encounter.mapRatio;
        case 10: return mapValues.mapMusic;
        case 11: return encounter.mapBattleMusic;
        // Converting a float outside the range of int is undefined, so the meter is limited first;
        // 2.0e9 still fits.
        case 12: return static_cast<int>(std::clamp(encounter.meter, -2.0e9f, 2.0e9f));
        // The same distance in whole cells.
        case 13: return static_cast<int>(std::clamp(encounter.meter / kCellPixels, -2.0e9f, 2.0e9f));
        case 14: return GetRandomEncountNowRatio();
        case kMapFlagCodes + 0: return mapValues.saveForbidden;
        case kMapFlagCodes + 1: return IsTeleportEnabled() ? 1 : 0;
        default: return 0;
    }
}

// The answer comes from running a common event, not from a stored flag, so the method is not const
// and asking may have the effects of that event.
bool FieldClass2::IsSaveEnabled() {
    if (player.rideKind != kOnFoot) return false;
    return CheckResultCommonEvent(constants.S16(field_constant::kCommonEventBase) + common_event::kMaySave);
}

bool FieldClass2::IsSaveMenuEnabled() {
    if (player.rideKind != kOnFoot) return false;
    // The restriction variable takes effect only on maps that forbid saving; either value alone
    // does not hide the menu. This is settled before the common event is run.
    if (flagsVariables.saveRestriction != 0 && mapValues.saveForbidden != 0) return false;
    return IsSaveEnabled();
}

bool FieldClass2::IsSaveMenuVisible() {
    // The menu also needs a player character that is at rest; the common event runs before that is
    // looked at.
    return IsSaveMenuEnabled() && player.player != nullptr && IsCharaActionWait(player.player);
}

bool FieldClass2::IsDiseaseDamageEnabled() {
    if (player.rideKind != kOnFoot || player.player == nullptr) return false;
    const int stepDamage = constants.S16(field_constant::kCommonEventBase) + common_event::kStepDamage;
    // The remembered floor is compared with the one the character stands on now, to notice the
    // moment of stepping onto a damaging floor.
    const bool wasOnDamage = (encounter.floorUnderPlayer & floor_bit::kDamageAny) != 0;
    const bool isOnDamage = (GetFloorAttributeOfChara(player.player) & floor_bit::kDamageAny) != 0;
    // Entering such a floor asks the common event at once, even if no new cell has been counted.
    if (!wasOnDamage && isOnDamage) return CheckResultCommonEvent(stepDamage);
    // The walked distance in whole cells: after two and a half cells it is 2, and with damageStep
    // 2 the answer stays false until the third is full. This method writes neither value.
    if (static_cast<int>(encounter.walked / kCellPixels) == encounter.damageStep) return false;
    return CheckResultCommonEvent(stepDamage);
}
