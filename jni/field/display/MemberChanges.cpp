// Changes of the party members' HP, MP, conditions and levels that scripts and the field make, and the damage of
// poison and harmful floors taken while walking.

#include <algorithm>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

namespace {

// Applies HP, MP, condition and level changes to member records, then uses the same setters for
// damage taken on foot. Two question-and-action pairs work over the party positions:
// IsDamagedPoison with DamagedPoison, and IsDamagedFloor with DamagedFloor. The questions change
// nothing; the actions change HP or status and reserve a sound. Both damage paths go through
// SetMemberHp, which keeps a standing member with a positive maximum at 1 HP or more.
constexpr int kPoisoned = 0x04;
constexpr int kKnockedOut = 0x80;
constexpr int kOutOfAction = 0xC0;
constexpr int kBlocksHpChange = 0x42;
// Holds neither 0x40 nor 0x80, so clearing these bits keeps the state that took the member out.
constexpr int kClearedWhenOut = 0x23F;
constexpr int kSparedByFloor = 0xC8;

constexpr int kFloorPoison = 4;
constexpr int kFloorLight = 8;
constexpr int kFloorHeavy = 16;
constexpr int kFloorLightDamage = 50;
constexpr int kFloorHeavyDamage = 100;

constexpr int kFloorSafeAbility = 1024;  // a party ability that spares the party every floor
constexpr int kDamageSound = 4;

constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 99;
constexpr int kLastMember = 5;

}  // namespace

bool FieldClass2::IsMemberCondition(const MEMBER_STATUS* member, int bits) {
    return member != nullptr && (member->status & bits) != 0;
}

void FieldClass2::SetMemberHp(MEMBER_STATUS* member, int value, bool absolute) {
    if (member == nullptr || IsMemberCondition(member, kBlocksHpChange)) return;
    const bool out = IsMemberCondition(member, kKnockedOut);
    // Summed in 64 bits so that a large change cannot overflow before the clamp.
    const int64_t wanted = absolute ? value : static_cast<int64_t>(member->hp) + value;
    const int maximum = std::max(0, member->Total(MemberTotal::MaxHp));
    // A standing member with 30 HP and a change of -50 gets -20, clamped to 1. The inner min keeps
    // the lower bound from passing the upper one when the maximum is 0.
    member->hp = static_cast<int>(std::clamp<int64_t>(wanted, out ? 0 : std::min(1, maximum), maximum));
    // Any HP gained by a knocked-out member also ends the knockout, so the two fields agree.
    if (out && member->hp > 0) member->status &= ~kKnockedOut;
}

void FieldClass2::SetMemberMp(MEMBER_STATUS* member, int value, bool absolute) {
    if (member == nullptr || IsMemberCondition(member, kOutOfAction)) return;
    const int64_t wanted = absolute ? value : static_cast<int64_t>(member->mp) + value;
    member->mp = static_cast<int>(std::clamp<int64_t>(wanted, 0, std::max(0, member->Total(MemberTotal::MaxMp))));
}

void FieldClass2::SetMemberCondition(MEMBER_STATUS* member, int bits, bool set, bool normalise) {
    if (member == nullptr) return;
    member->status = set ? member->status | bits : member->status & ~bits;
    if (!normalise) return;
    // Status 0x04 with 0x80 added becomes 0x84, then 0x80 after the clearing, and HP drops to 0.
    // With 0x40 alone the HP stays.
    if (IsMemberCondition(member, kOutOfAction)) {
        member->status &= ~kClearedWhenOut;
        if (IsMemberCondition(member, kKnockedOut)) member->hp = 0;
    } else if (member->hp == 0) {
        // A member no longer out of action must not stay at 0 HP.
        member->hp = 1;
    }
}

void FieldClass2::SetMemberLevel(int member, int level, bool absolute) {
    if (member < 0 || member > kLastMember) return;
    GameClass& game = Game();
    const MEMBER_STATUS* record = game.GetMember(member);
    if (record == nullptr) return;
    // The relative form counts from the stored level plus one: stored 4 with a change of 2 asks
    // for 7.
    const int64_t wanted = absolute ? level : static_cast<int64_t>(record->level) + 1 + level;
    game.SetLV(member, static_cast<int>(std::clamp<int64_t>(wanted, kLowestLevel, kHighestLevel)));
}

bool FieldClass2::IsDamagedPoison() const {
    GameClass& game = Game();
    for (int position = 0; position < kPartySize; ++position) {
        const MEMBER_STATUS* member = game.GetMember(game.GetPartyMemberID(position));
        if (member != nullptr && !IsMemberCondition(member, kOutOfAction) && IsMemberCondition(member, kPoisoned)) {
            return true;
        }
    }
    return false;
}

void FieldClass2::DamagedPoison() {
    GameClass& game = Game();
    for (int position = 0; position < kPartySize; ++position) {
        MEMBER_STATUS* member = game.GetMember(game.GetPartyMemberID(position));
        if (member == nullptr || IsMemberCondition(member, kOutOfAction) || !IsMemberCondition(member, kPoisoned)) {
            continue;
        }
        // A maximum of 200 costs 200 / 64 + 1 = 4 HP.
        SetMemberHp(member, -std::max(1, member->Total(MemberTotal::MaxHp) / 64 + 1), false);
        game.sound.ReserveSE(kDamageSound);
    }
}

bool FieldClass2::IsDamagedFloor() const {
    // The ability and the solid flag are tested here only; DamagedFloor does not repeat them.
    if (AbilityFlagEnable(kFloorSafeAbility)) return false;
    const FieldCharaData* chara = player.player;
    // A player who passes through characters passes over harmful floors unhurt too.
    if (chara == nullptr || !IsCharaFlags(chara, chara_flag::kSolid)) return false;
    const FieldChipAttributeInfo* floor = GetPlayerChipAttribute();
    if (floor == nullptr || !IsAttributeEffect(floor->floorBits, kFloorPoison | kFloorLight | kFloorHeavy)) {
        return false;
    }
    GameClass& game = Game();
    for (int position = 0; position < kPartySize; ++position) {
        const MEMBER_STATUS* member = game.GetMember(game.GetPartyMemberID(position));
        if (member != nullptr && !IsMemberCondition(member, kSparedByFloor)) return true;
    }
    return false;
}

void FieldClass2::DamagedFloor() {
    const FieldChipAttributeInfo* floor = GetPlayerChipAttribute();
    if (floor == nullptr) return;
    const int bits = floor->floorBits;
    // Heavy wins when both damage bits are set, so the amounts do not add up.
    const int damage = IsAttributeEffect(bits, kFloorHeavy)   ? kFloorHeavyDamage
                       : IsAttributeEffect(bits, kFloorLight) ? kFloorLightDamage
                                                              : 0;
    GameClass& game = Game();
    for (int position = 0; position < kPartySize; ++position) {
        MEMBER_STATUS* member = game.GetMember(game.GetPartyMemberID(position));
        if (member == nullptr || IsMemberCondition(member, kSparedByFloor)) continue;
        game.sound.ReserveSE2(kDamageSound);
        if (damage != 0) SetMemberHp(member, -damage, false);
        if (IsAttributeEffect(bits, kFloorPoison) && (member->statusImmune & kPoisoned) == 0) {
            // Not normalised, so poisoning changes the status bits and leaves HP alone.
            SetMemberCondition(member, kPoisoned, true, false);
        }
    }
}
