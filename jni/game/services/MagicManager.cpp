// The menus' questions about magic, the magic shop, and casting outside battle: healing, restoring, status changes
// and cures on party members.

#include <algorithm>
#include <climits>

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "game/state/RuleRecords.h"

namespace {

// Added through AddHp, which stops at the member's maximum.
constexpr int kFullHeal = 9999;
constexpr int kReviveRange = 9;  // revival leaves 1 .. 9 hit points

bool Has(const MEMBER_STATUS& member, MemberStatuses bits) {
    return member.Statuses().Has(bits);
}
bool HpShort(const MEMBER_STATUS& member) {
    return member.hp < member.Total(MemberTotal::MaxHp);
}
bool MpShort(const MEMBER_STATUS& member) {
    return member.mp < member.Total(MemberTotal::MaxMp);
}
// Relies on Heal and Cure being the lowest and highest kinds. Both statusCheck and Cast ask this
// before they convert the number to the enum, and a kind outside the range counts as no field
// effect.
bool IsFieldEffect(int kind) {
    return kind >= static_cast<int>(FieldEffectKind::Heal) && kind <= static_cast<int>(FieldEffectKind::Cure);
}

// Bits in kToggledStatusBits flip, the others are only switched on. If that mask were 3, status 1
// with bits 5 would give 4: bit 0 flips off and bit 2 is set.
int32_t ChangedStatus(int32_t status, int32_t bits) {
    return (status ^ (bits & kToggledStatusBits)) | (bits & ~kToggledStatusBits);
}

void AddHp(MEMBER_STATUS& member, int64_t n) {
    // The sum is formed in 64 bits, and the inner max keeps the upper bound from falling below 0
    // when the total is negative.
    member.hp = rules::Clamp64(member.hp + n, 0, std::max(0, member.Total(MemberTotal::MaxHp)));
}
void AddMp(MEMBER_STATUS& member, int64_t n) {
    member.mp = rules::Clamp64(member.mp + n, 0, std::max(0, member.Total(MemberTotal::MaxMp)));
}

void PlayEffect(SoundEffect effect) {
    Game().sound.ReserveSE(static_cast<int>(effect));
}

// One cast on one member. `split` halves the amount healed when a cast on the whole party benefits several members.
bool Cast(int caster, int magic, int target, bool item, bool split) {
    GameClass& game = Game();
    MEMBER_STATUS* member = game.GetPartyMemberData(target);
    const MGC_DATA* record = rules::Magic(game, magic);
    if (member == nullptr || record == nullptr || magic < 1 || magic >= kMagicBits) return false;
    // Nothing has been changed up to here, so false means that the member is untouched and the
    // callers charge neither item nor magic points.
    if (!MagicManager::statusCheck(target, magic)) return false;
    const bool blocked = Has(*member, kBlocksHealing);
    const int32_t maxHp = member->Total(MemberTotal::MaxHp);
    const int32_t maxMp = member->Total(MemberTotal::MaxMp);
    // First of two independent effects: after this restore the code goes on to the field effect,
    // so one record can carry both.
    switch (record->specialKind) {
        case static_cast<int>(RestoreKind::MagicPoints):
            if (blocked) break;
            member->mp = maxMp;
            PlayEffect(SoundEffect::Success);
            break;
        case static_cast<int>(RestoreKind::Both):
            if (blocked) break;
            member->hp = maxHp;
            member->mp = maxMp;
            PlayEffect(SoundEffect::Success);
            break;
        case static_cast<int>(RestoreKind::HitPoints):
            if (blocked) break;
            member->hp = maxHp;
            // The knock-out bit only picks the sound here; this branch does not clear the status.
            PlayEffect((record->statusBits & static_cast<int32_t>(MemberStatus::KnockedOut)) != 0
                           ? SoundEffect::Revive
                           : SoundEffect::Success);
            break;
        default: break;
    }
    // A record without a field effect ends here and still counts as a successful cast.
    if (!IsFieldEffect(record->fieldEffectKind)) return true;
    // Kept as a lambda so that the value, which may draw a random number, is worked out only by a
    // branch that needs it. Halving rounds down: 25 becomes 12.
    const auto healed = [&] {
        int value = MagicManager::calcHealValue(game.GetPartyMemberData(caster), magic, item);
        return split ? value / 2 : value;
    };
    switch (static_cast<FieldEffectKind>(record->fieldEffectKind)) {
        case FieldEffectKind::RestoreMagic:
            if (blocked) break;
            AddMp(*member, healed());
            PlayEffect(SoundEffect::Success);
            break;
        case FieldEffectKind::ChangeStatus:
            if (Has(*member, kBlocksStatusChange)) break;
            member->status = ChangedStatus(member->status, record->statusBits);
            game.sound.ReserveSE2(static_cast<int>(
                (record->statusBits & static_cast<int32_t>(MemberStatus::ChangeCue)) != 0 ? SoundEffect::StatusChangeCue
                                                                                          : SoundEffect::StatusChange));
            break;
        case FieldEffectKind::Cure: {
            // Revival and the knock-out cure act only on a member that had the status they cure.
            const int32_t had = member->status & record->statusBits;
            // The bits were copied to `had` first, because after this line the status no longer
            // shows what was cured.
            member->status &= ~record->statusBits;
            if ((had & static_cast<int32_t>(MemberStatus::Revivable)) != 0) {
                // The smaller of the two is taken so that a member whose maximum is, say, 5 is not
                // revived with 8.
                member->hp = std::min(game.Rand(kReviveRange) + 1, maxHp);
            }
            if ((had & static_cast<int32_t>(MemberStatus::KnockedOut)) != 0) {
                // Power counts sixteenths of the maximum, at least one: power 4 with a maximum of
                // 800 adds 200. It is added to the current hit points, including those just set by
                // a revival.
                AddHp(*member, int64_t{std::max(1, record->power)} * maxHp / 16);
                PlayEffect(SoundEffect::Revive);
            } else {
                PlayEffect(SoundEffect::Success);
            }
            break;
        }
        case FieldEffectKind::Heal:
        case FieldEffectKind::HealAll: {
            if (blocked) break;
            const DAMAGE_PROGRAM_DATA* program = rules::DamageProgram(game, record->damageProgram);
            // The full heal applies to casts, not to items. It bypasses healed(), so neither the
            // formula nor the split reduces it.
            const bool full = !item && program != nullptr && (program->flags & kDamageProgramFullHeal) != 0;
            AddHp(*member, full ? kFullHeal : healed());
            PlayEffect(SoundEffect::Success);
            break;
        }
    }
    return true;
}

void PayCost(int caster, int magic) {
    MEMBER_STATUS* member = Game().GetPartyMemberData(caster);
    const MGC_DATA* record = rules::Magic(Game(), magic);
    // Stops at 0 and does not report a shortage; isUseMagic is where the cost is compared with the
    // points held.
    if (member != nullptr && record != nullptr) member->mp = std::max(0, member->mp - record->mpCost);
}

int Beneficiaries(int magic) {
    int count = 0;
    // The bool adds as 0 or 1; a position without a member gives false and is not counted.
    for (int position = 0; position < kPartySize; ++position) count += MagicManager::statusCheck(position, magic);
    return count;
}

}  // namespace

bool MagicManager::isMagicType(int magic, int type) {
    const MGC_DATA* record = rules::Magic(Game(), magic);
    return record != nullptr && record->type == type;
}

// Answers whether the magic would change anything for this member. Cast, Beneficiaries and
// ItemManager::isUseItem all rely on it, so a new effect needs its condition here as well as its
// action in Cast.
bool MagicManager::statusCheck(int position, int magic) {
    const MEMBER_STATUS* member = Game().GetPartyMemberData(position);
    const MGC_DATA* record = rules::Magic(Game(), magic);
    if (member == nullptr || record == nullptr) return false;
    const bool blocked = Has(*member, kBlocksHealing);
    // The restore kind can only refuse here. With hit points already full, a HitPoints record
    // fails even if its field effect would still help.
    switch (record->specialKind) {
        case static_cast<int>(RestoreKind::HitPoints):
            if (!HpShort(*member) || blocked) return false;
            break;
        case static_cast<int>(RestoreKind::MagicPoints):
            if (!MpShort(*member) || blocked) return false;
            break;
        case static_cast<int>(RestoreKind::Both):
            if ((!HpShort(*member) && !MpShort(*member)) || blocked) return false;
            break;
        default: break;
    }
    // With no field effect left to judge, the magic is accepted, also when it has no restore kind.
    if (!IsFieldEffect(record->fieldEffectKind)) return true;
    switch (static_cast<FieldEffectKind>(record->fieldEffectKind)) {
        case FieldEffectKind::RestoreMagic: return MpShort(*member) && !blocked;
        case FieldEffectKind::ChangeStatus:
            // Compares the result with the present status: setting a bit that is already set is no
            // change and is refused, while a toggled bit makes a difference each time.
            return !Has(*member, kBlocksStatusChange) &&
                   ChangedStatus(member->status, record->statusBits) != member->status;
        case FieldEffectKind::Cure: return (member->status & record->statusBits) != 0;
        case FieldEffectKind::Heal:
        case FieldEffectKind::HealAll: return HpShort(*member) && !blocked;
    }
    return true;
}

// Judges the caster and the situation, not whether someone would benefit; the three-argument
// overload adds that.
bool MagicManager::isUseMagic(int position, int magic) {
    GameClass& game = Game();
    const MEMBER_STATUS* member = game.GetPartyMemberData(position);
    const MGC_DATA* record = rules::Magic(game, magic);
    if (member == nullptr || record == nullptr) return false;
    const MagicFieldUses uses = MagicFieldUses::FromWord(record->useFlags);
    if (!uses.Has(MagicFieldUse::UsableInField) || Has(*member, kBlocksHealing) || member->mp < record->mpCost) {
        return false;
    }
    if (Has(*member, MemberStatus::SpriteImage1) && !uses.Has(MagicFieldUse::UsableWhileStatus20)) return false;
    // Magic that starts a field event needs the field as the current main mode and teleporting
    // enabled.
    if (record->fieldEvent > 0 &&
        (game.modes.current != static_cast<int>(MainMode::Field) || !game.field.IsTeleportEnabled())) {
        return false;
    }
    return game.IsUseMagic(*member, magic);
}

bool MagicManager::isUseMagic(int position, int magic, int /*target*/) {
    // The target is ignored: one member who would benefit is enough, and Cast later checks the
    // chosen target itself.
    return Beneficiaries(magic) > 0 && isUseMagic(position, magic);
}

bool MagicManager::isUseMagicAll(int position, int magic) {
    // The 0 is a filler, since the overload does not read its target.
    return isUseMagic(position, magic, 0);
}

int MagicManager::getMagicIcon(eMagicType type) {
    const int n = static_cast<int>(type);
    return n >= 0 && n < static_cast<int>(std::size(kMagicTypeIcons)) ? kMagicTypeIcons[n] : -1;
}

int MagicManager::calcMoney(int magic, int n) {
    const MGC_DATA* record = rules::Magic(Game(), magic);
    return record != nullptr ? rules::Clamp64(int64_t{n} * record->price, INT_MIN, INT_MAX) : 0;
}

bool MagicManager::isBuy(int magic, int n) {
    // What counts is whether the magic is learned globally, not by a member, so it cannot be
    // bought twice.
    return magic > 0 && rules::Magic(Game(), magic) != nullptr && calcMoney(magic, n) <= Game().GetMoney() &&
           !Game().IsLearnMagicGlobal(magic);
}

bool MagicManager::isSell(int magic, int n) {
    return magic > 0 && calcMoney(magic, n) > 0;
}

void MagicManager::buyMagic(int magic, int n) {
    if (rules::Magic(Game(), magic) == nullptr) return;
    // Widened before the negation because calcMoney may return INT_MIN, whose negative does not
    // fit in an int. The money is not checked here; isBuy must come first.
    Game().AddMoney(-int64_t{calcMoney(magic, n)});
    Game().LearnMagicGlobal(magic);
}

int MagicManager::calcHealValue(MEMBER_STATUS* caster, int magic, bool item) {
    GameClass& game = Game();
    const MGC_DATA* record = rules::Magic(game, magic);
    if (caster == nullptr || record == nullptr) return 0;
    const int power = record->power;
    // These two kinds give the plain power: caster level, chance and the item halving play no
    // part.
    if (record->fieldEffectKind == static_cast<int>(FieldEffectKind::Heal) ||
        record->fieldEffectKind == static_cast<int>(FieldEffectKind::RestoreMagic)) {
        return power;
    }
    const int magicTotal = game.CalcParamLimitAdjust(caster->Total(MemberTotal::Magic));
    // With power 40, a draw of 16, magic 64 and level 15 this is (40 + 2) * (64 * 16 / 256 + 4) =
    // 42 * 8 = 336, or 168 from an item. Each division truncates, so the grouping affects the
    // result.
    const int64_t value =
        (int64_t{power} + game.Rand(std::max(0, power)) / 8) * ((int64_t{magicTotal} * (caster->level + 1)) / 256 + 4);
    return rules::Clamp64(item ? value / 2 : value, INT_MIN, INT_MAX);
}

bool MagicManager::useMagic(int caster, int magic, int target, bool item) {
    // Charges no magic points, which is why items use it; useMagicOne and useMagicAll add the
    // cost.
    return Cast(caster, magic, target, item, false);
}

bool MagicManager::useMagicOne(int caster, int magic, int target, bool item) {
    if (!useMagic(caster, magic, target, item)) return false;
    PayCost(caster, magic);
    return true;
}

int MagicManager::useMagicAll(int caster, int magic, bool halved) {
    // Counted before the loop because each cast changes the members, and a count taken later would
    // miss those already healed.
    const int beneficiaries = Beneficiaries(magic);
    if (beneficiaries == 0) return 0;
    bool any = false;
    for (int position = 0; position < kPartySize; ++position) {
        // The |= runs Cast for each position even after one has succeeded; a short-circuiting ||
        // would stop at the first. With `halved`, a heal of 100 gives 50 each to three
        // beneficiaries but 100 to a single one.
        any |= Cast(caster, magic, position, false, halved && beneficiaries > 1);
    }
    if (!any) return 0;
    // Paid once for the whole party, however many members benefited.
    PayCost(caster, magic);
    return 1;
}
