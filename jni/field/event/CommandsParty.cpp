// Script commands of money, items, equipment, jobs, abilities, magic and the party members.
#include <algorithm>
#include <cstdint>

#include "field/FieldClass2.h"
#include "field/event/CommandSupport.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

using script_command::Bit;

namespace {

constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 99;
constexpr int32_t kRecoverClears = 0x2FF;
constexpr int kRecoverHp = 9999;
constexpr int kRecoverMp = 999;
constexpr int kWholeParty = -1;

// Bits of the options byte of the HP, MP, condition and level commands.
namespace member_option {
constexpr int kAllBit = 0;       // every party position, else one member
constexpr int kAbsoluteBit = 1;  // HP, MP and level: the value is absolute, else added
}  // namespace member_option

bool IsHand(int part) {
    return part == static_cast<int>(EquipPart::RightHand) || part == static_cast<int>(EquipPart::LeftHand);
}

bool IsTwoHanded(GameClass& game, int item) {
    return item > 0 && item < kItemCount && game.master.items[item].Flags().Has(ItemFlag::TwoHanded);
}

bool IsPartyPosition(int position) {
    return position >= 0 && position < kPartySize;
}

// The member records a member command works on: each party position, or the position of one member.
template <typename Apply>
void ForMembers(bool wholeParty, int member, Apply apply) {
    GameClass& game = Game();
    if (wholeParty) {
        for (int position = 0; position < kPartySize; ++position) {
            if (MEMBER_STATUS* record = game.GetPartyMemberData(position)) apply(record);
        }
        return;
    }
    const int position = game.GetMemberNo(member);
    if (!IsPartyPosition(position)) return;
    if (MEMBER_STATUS* record = game.GetPartyMemberData(position)) apply(record);
}

int ControlMemberStatus() {
    const MEMBER_STATUS* member = Game().GetPartyMemberData(Game().GetControlMemberPos());
    return member != nullptr ? member->status : 0;
}

// The player's sprite follows the control member's visual conditions (0x10, 0x20) unless a script set its image.
void RefreshPlayerAfterConditions(FieldClass2& field, int statusBefore) {
    if (((statusBefore ^ ControlMemberStatus()) & kToggledStatusBits) == 0) return;
    FieldCharaData* player = field.GetChara(kPlayerSlot);
    player->flags = static_cast<uint16_t>(player->flags & ~chara_flag::kImageChanged);
    field.InitControlMember();
}

}  // namespace

void FieldClass2::ScriptMoneyAdd(const ScriptLine& line, Registry& /*registry*/) {
    const int indirect = line.B(1);
    const int amount = GetReferenceIndex(Bit(indirect, 0), line.L(2));
    if (line.Short()) return;
    Game().AddMoney(amount);
}

void FieldClass2::ScriptItemAdd(const ScriptLine& line, Registry& /*registry*/) {
    int32_t operands[2];  // item, count
    ReadIndirectWords(line, 1, operands);
    if (line.Short()) return;
    Game().AddItem(operands[0], operands[1]);
}

// The direct switch forces a change that the bag refused (Equip and UnEquip answer false): the piece is put on or
// taken off even so. After every change the member's totals are recomputed.
void FieldClass2::ScriptEquip(const ScriptLine& line, Registry& /*registry*/) {
    const bool direct = line.SB(1) != 0;
    const int part = line.B(2);
    int32_t operands[2];  // member, item
    ReadIndirectWords(line, 3, operands);
    if (line.Short()) return;
    const int member = operands[0];
    const int item = operands[1];
    GameClass& game = Game();
    MEMBER_STATUS* record = game.GetMember(member);
    if (record == nullptr) {
        game._sprintf("MoveScript() error equip. member-_id=%d", member);
        return;
    }
    if (part >= kEquipPartCount) return;
    if (item == 0) {
        if (!game.UnEquip(part, member) && direct) record->equipment[part] = 0;
    } else if (!game.Equip(item, part, member) && direct && item > 0 && item < kItemCount) {
        game.AddItem(item, -1);
        record->equipment[part] = item;
        if (IsHand(part)) {
            const int other = 1 - part;
            if (IsTwoHanded(game, item) || IsTwoHanded(game, record->equipment[other])) {
                if (!game.UnEquip(other, member)) record->equipment[other] = 0;
            }
        }
    }
    game.SetMemberEquipStatus(*record);
}

void FieldClass2::ScriptJobChange(const ScriptLine& line, Registry& /*registry*/) {
    int32_t operands[2];  // member, job
    ReadIndirectWords(line, 1, operands);
    if (line.Short()) return;
    GameClass& game = Game();
    MEMBER_STATUS* record = game.GetMember(operands[0]);
    if (record == nullptr) {
        game._sprintf("MoveScript() error job-change. member-_id=%d", operands[0]);
    } else if (!game.IsLearnJob(operands[1])) {
        game._sprintf("MoveScript() error job-change. job-_id=%d", operands[1]);
    } else {
        game.ChangeJob(*record, operands[1]);
    }
}

void FieldClass2::ScriptAbilityControl(const ScriptLine& line, Registry& /*registry*/) {
    const int member = line.B(1);
    const int ability = line.B(2);
    const int options = line.B(3);
    if (line.Short()) return;
    GameClass& game = Game();
    const bool learn = Bit(options, 0);
    if (Bit(options, 1)) {
        learn ? game.LearnAbilityGlobal(ability) : game.ForgetAbilityGlobal(ability);
    } else {
        learn ? game.LearnAbility(member, ability) : game.ForgetAbility(member, ability);
    }
}

void FieldClass2::ScriptMagicControl(const ScriptLine& line, Registry& /*registry*/) {
    const int member = line.B(1);
    const int magic = line.W(2);
    const int options = line.B(4);
    if (line.Short()) return;
    GameClass& game = Game();
    const bool learn = Bit(options, 0);
    if (Bit(options, 1)) {
        learn ? game.LearnMagicGlobal(magic) : game.ForgetMagicGlobal(magic);
    } else {
        learn ? game.LearnMagic(member, magic) : game.ForgetMagic(member, magic);
    }
}

void FieldClass2::ScriptJobControl(const ScriptLine& line, Registry& /*registry*/) {
    const int job = line.B(2);
    const int options = line.B(3);
    if (line.Short()) return;
    Bit(options, 0) ? Game().LearnJob(job) : Game().ForgetJob(job);
}

// Options: bit 0 every party position, bit 1 absolute, bit 2 the member is indirect, bit 3 the value is indirect. A
// member outside the party changes nothing.
void FieldClass2::ScriptMemberHpControl(const ScriptLine& line, Registry& /*registry*/) {
    const int options = line.B(1);
    const int member = GetReferenceIndex(Bit(options, 2), line.B(2));
    const int value = GetReferenceIndex(Bit(options, 3), line.W(3));
    if (line.Short()) return;
    const bool absolute = Bit(options, member_option::kAbsoluteBit);
    ForMembers(Bit(options, member_option::kAllBit), member,
               [&](MEMBER_STATUS* record) { SetMemberHp(record, value, absolute); });
}

void FieldClass2::ScriptMemberMpControl(const ScriptLine& line, Registry& /*registry*/) {
    const int options = line.B(1);
    const int member = GetReferenceIndex(Bit(options, 2), line.B(2));
    const int value = GetReferenceIndex(Bit(options, 3), line.W(3));
    if (line.Short()) return;
    const bool absolute = Bit(options, member_option::kAbsoluteBit);
    ForMembers(Bit(options, member_option::kAllBit), member,
               [&](MEMBER_STATUS* record) { SetMemberMp(record, value, absolute); });
}

// Options: bit 0 every party position, bit 1 the member is indirect, bit 2 set (else clear), bit 3 normalise.
void FieldClass2::ScriptMemberConditionChange(const ScriptLine& line, Registry& /*registry*/) {
    const int options = line.B(1);
    const int member = GetReferenceIndex(Bit(options, 1), line.B(2));
    const int bits = line.W(3);
    if (line.Short()) return;
    const int before = ControlMemberStatus();
    ForMembers(Bit(options, 0), member,
               [&](MEMBER_STATUS* record) { SetMemberCondition(record, bits, Bit(options, 2), Bit(options, 3)); });
    RefreshPlayerAfterConditions(*this, before);
}

void FieldClass2::ScriptRecover(const ScriptLine& line, Registry& /*registry*/) {
    const int member = line.SB(1);
    if (line.Short()) return;
    const int before = ControlMemberStatus();
    auto recover = [this](MEMBER_STATUS* record) {
        if (record == nullptr) return;
        SetMemberCondition(record, kRecoverClears, false);
        SetMemberHp(record, kRecoverHp, true);
        SetMemberMp(record, kRecoverMp, true);
    };
    if (member == kWholeParty) {
        for (int position = 0; position < kPartySize; ++position) recover(Game().GetPartyMemberData(position));
    } else {
        recover(Game().GetMember(member));
    }
    RefreshPlayerAfterConditions(*this, before);
}

void FieldClass2::ScriptPartySet(const ScriptLine& line, Registry& /*registry*/) {
    int members[kPartySize];
    int rows[kPartySize];
    for (int k = 0; k < kPartySize; ++k) {
        members[k] = line.SB(1 + 2 * k);
        rows[k] = line.B(2 + 2 * k);
    }
    if (line.Short()) return;
    for (int k = 0; k < kPartySize; ++k) SetPartyMember(k, kNoMember, 0);
    for (int k = 0; k < kPartySize; ++k) SetPartyMember(k, members[k], rows[k]);
    PartyMemberAway();
}

// Options: bit 0 the row is given (else the member's own), bit 1 the position is given, bit 2 a given position is
// taken even when occupied. A position that is not 0-3 (a full party, an absent member) changes no member.
void FieldClass2::ScriptMemberEntry(const ScriptLine& line, Registry& /*registry*/) {
    const int options = line.B(1);
    int32_t operands[4];  // member, join, row, position
    ReadScriptVariableParamsOfByte(line, 2, 4, operands);
    if (line.Short()) return;
    GameClass& game = Game();
    const int member = operands[0];
    const MEMBER_STATUS* record = game.GetMember(member);
    if (record == nullptr) return;
    const int ownPosition = game.GetMemberNo(member);
    if (operands[1] == 0) {
        if (!IsPartyPosition(ownPosition)) return;
        RemovePartyMember(ownPosition);
        PartyMemberAway();
        return;
    }
    const int row = Bit(options, 0) ? operands[2] : record->row;
    int position = ownPosition >= 0 ? ownPosition : GetPartyEmptyPosition();
    if (Bit(options, 1)) {
        position = operands[3];
        if (!Bit(options, 2) && IsPartyPosition(position) && game.GetPartyMemberID(position) != kNoMember) {
            position = GetPartyEmptyPosition();
        }
    }
    if (!IsPartyPosition(position)) return;
    SetPartyMember(position, member, row);
    PartyMemberAway();
}

void FieldClass2::ScriptMemberAnimeChange(const ScriptLine& line, Registry& /*registry*/) {
    int32_t operands[3];  // member, animation data, image
    ReadIndirectWords(line, 1, operands);
    if (line.Short()) return;
    GameClass& game = Game();
    MEMBER_STATUS* record = game.GetMember(operands[0]);
    if (record == nullptr) return;
    record->ownModel.animation = static_cast<int8_t>(operands[1]);
    record->ownModel.image = static_cast<int8_t>(operands[2]);
    const int control = game.GetControlMemberPos();
    if (IsPartyPosition(control) && game.GetPartyMemberID(control) == operands[0]) InitControlMember();
}

// Options: bit 0 every party position, bit 1 absolute, bit 2 the member is indirect, bit 3 the level is indirect.
// The resulting level stays within 1-99 however large the step.
void FieldClass2::ScriptMemberLevelControl(const ScriptLine& line, Registry& /*registry*/) {
    const int options = line.B(1);
    const int member = GetReferenceIndex(Bit(options, 2), line.B(2));
    const int level = GetReferenceIndex(Bit(options, 3), line.W(3));
    if (line.Short()) return;
    const bool absolute = Bit(options, member_option::kAbsoluteBit);
    auto apply = [&](const MEMBER_STATUS* record) {
        if (record == nullptr) return;
        const int64_t target = absolute ? int64_t{level} : int64_t{record->level} + 1 + level;
        SetMemberLevel(static_cast<int>(record - Game().state.members),
                       static_cast<int>(std::clamp<int64_t>(target, kLowestLevel, kHighestLevel)), true);
    };
    if (Bit(options, member_option::kAllBit)) {
        for (int position = 0; position < kPartySize; ++position) apply(Game().GetPartyMemberData(position));
    } else {
        apply(Game().GetMember(member));
    }
}

void FieldClass2::ScriptInheritPartyParam(const ScriptLine& line, Registry& /*registry*/) {
    const int heir = line.B(1);
    const int giver = line.B(2);
    if (line.Short()) return;
    Game().InheritPartyParam(heir, giver);
}

// The value the battle keeps in a member record (the chara reference gives it minus 1) is cleared for every party
// member that holds the given one.
void FieldClass2::ScriptClearKeptValue(int value) {
    for (int position = 0; position < kPartySize; ++position) {
        MEMBER_STATUS* record = Game().GetPartyMemberData(position);
        if (record != nullptr && record->caughtMonster == value) record->caughtMonster = -1;
    }
}

void FieldClass2::ScriptTeleport(const ScriptLine& line, Registry& /*registry*/) {
    int32_t operands[4];
    ReadIndirectWords(line, 1, operands);
    if (line.Short()) return;
    Game().DegeonReset(operands[0], operands[2], operands[3], operands[1]);
}
