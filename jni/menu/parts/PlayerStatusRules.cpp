// Which member stands at a party position, of the running game or a save slot's preview, and whether it is dead or
// weakened.

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/parts/PlayerImage.h"

namespace menu::parts {

namespace {

constexpr int32_t kDeadCondition = 0x80;
constexpr int32_t kWeakeningConditions = 0x2803245;
// At most this share of the maximum hit points counts as weakened.
constexpr int kWeakDivisor = 8;

}  // namespace

int getStatus(MEMBER_STATUS& out, int position, int slot) {
    if (position < 0 || position >= kPartySize) return 0;
    GameClass& game = Game();
    if (slot == kRunningGame) {
        const MEMBER_STATUS* member = game.GetPartyMemberData(position);
        if (member == nullptr) return 0;
        out = *member;
        return 1;
    }
    if (slot < 0 || slot >= kSlotTableSize) return 0;
    const SAVE_SLOT_PREVIEW& preview = game.slotTable.previews[slot];
    if (preview.party[position] < 0) return 0;
    out = preview.members[position];
    return 1;
}

bool isPlayerDead(int position, int slot) {
    MEMBER_STATUS member;
    if (getStatus(member, position, slot) == 0) return false;
    return (member.status & kDeadCondition) != 0 || member.hp <= 0;
}

bool isPlayerDown(int position, int slot) {
    MEMBER_STATUS member;
    if (getStatus(member, position, slot) == 0) return false;
    return (member.status & kWeakeningConditions) != 0 || member.hp <= member.Total(MemberTotal::MaxHp) / kWeakDivisor;
}

}  // namespace menu::parts
