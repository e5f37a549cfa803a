// Script commands of sound, map changes, battles, shops, the menu pauses and the script buttons.
#include <algorithm>
#include <cstdint>

#include "field/FieldClass2.h"
#include "field/event/CommandSupport.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

using script_command::Bit;
using script_command::WaitInMain;
using script_command::WaitInMode;

namespace {

// Starts what goes beyond the field's own picture: music and sounds, battles, map changes and the
// menus that pause the field. Sound commands reserve a number with the sound control instead of
// playing it here. Commands for a menu with parameters first write them into shared state, such as
// Game().state.shop or pause.helpVariant, and then call WaitInMode, which takes both the wait and
// the field mode to enter. The button commands pass their values to the list of script buttons and
// let the event run on.
constexpr int kHighestScriptMusic = 99;
constexpr int kRideStateNoReturn = 1;  // on this vehicle state a change to the current map is refused

}  // namespace

// One handler serves several codes: BgmPlay, SePlay and, by default, any other, which is reserved
// as a jingle.
void FieldClass2::ScriptSoundPlay(const ScriptLine& line, Registry& /*registry*/) {
    const int indirect = line.B(1);
    // Bit 0 of the first byte goes to GetReferenceIndex with the word, so the music range test
    // below applies to its result and not to the word in the line.
    const int sound = GetReferenceIndex(Bit(indirect, 0), line.W(2));
    if (line.Short()) return;
    SoundCtrlClass& control = Game().sound;
    switch (line.Code()) {
        case ScriptCode::BgmPlay:
            // A number outside 0 to 99 leaves both the music and mapValues.currentMusic as they
            // were.
            if (sound < 0 || sound > kHighestScriptMusic) return;
            control.ReserveBGM(sound, false);
            mapValues.currentMusic = sound;
            break;
        case ScriptCode::SePlay: control.ReserveSE(sound); break;
        default: control.ReserveJINGLE(sound); break;
    }
}

// Stopping means reserving number 0. For music, currentMusic is cleared as well, so that it does
// not go on naming a tune that was stopped.
void FieldClass2::ScriptSoundStop(const ScriptLine& line, Registry& /*registry*/) {
    SoundCtrlClass& control = Game().sound;
    if (line.Code() == ScriptCode::BgmStop) {
        mapValues.currentMusic = 0;
        control.ReserveBGM(0, false);
    } else {
        control.ReserveSE(0);
    }
}

void FieldClass2::ScriptBgmFade(const ScriptLine& line, Registry& registry) {
    const int type = line.B(1);
    const bool waited = line.B(2) != 0;
    const int frames = line.W(3);
    if (line.Short()) return;
    Game().sound.BGMFadeSet(type, frames);
    // The wait is given the fade's own frame count.
    if (waited) WaitInMain(registry, kWaitBgmFade, frames);
}

void FieldClass2::ScriptEncountBgmChange(const ScriptLine& line, Registry& /*registry*/) {
    const int music = line.B(1);
    if (line.Short()) return;
    encounter.battleMusic = music;
}

void FieldClass2::ScriptEncountRatioChange(const ScriptLine& line, Registry& /*registry*/) {
    const int ratio = line.B(1);
    if (line.Short()) return;
    encounter.ratio = ratio;
}

void FieldClass2::ScriptMapChange(const ScriptLine& line, Registry& /*registry*/) {
    int32_t operands[7];  // map, layer, cell x, cell y, direction, offset x, offset y
    ReadIndirectWords(line, 1, operands);
    if (line.Short()) return;
    // A change to another map goes through in any vehicle state; just the same map together with
    // state 1 is refused.
    if (operands[0] == currentMapId && player.rideKind == kRideStateNoReturn) return;
    // The two offsets keep their low byte alone, read as signed: 255 becomes -1.
    SetMapChangeSelect(operands[0], operands[1], operands[2], operands[3], operands[4],
                       static_cast<int8_t>(operands[5]), static_cast<int8_t>(operands[6]));
    // Saved before it is cleared; the other order would store 0.
    pause.perFrameByteCopy = pause.perFrameByte;
    pause.perFrameByte = 0;
}

// ScriptEncount gets the line first; the event then waits for the battle in the mode requested
// here.
void FieldClass2::ScriptEncountCommand(const ScriptLine& line, Registry& registry) {
    ScriptEncount(line);
    WaitInMode(registry, kWaitBattle, FieldMode::BattlePauseInit);
}

void FieldClass2::ScriptEncountEffect(const ScriptLine& line, Registry& /*registry*/) {
    const int effect = line.B(1);
    const int unused = line.W(2);
    if (line.Short()) return;
    SetEncountEffect(effect, unused);
}

void FieldClass2::ScriptEncountAreaGroup(const ScriptLine& line, Registry& /*registry*/) {
    const int area = line.W(1);
    const int group = line.W(3);
    // The area is a signed word from the script, so both ends are checked. The group is stored
    // without a check.
    if (line.Short() || encounter.areas == nullptr || area < 0 || area >= encounter.areaCount) return;
    encounter.areas[area].group = group;
}

void FieldClass2::ScriptBattleBackground(const ScriptLine& line, Registry& /*registry*/) {
    const int category = line.B(1);
    const int background = line.B(2);
    // A byte cannot be below 0, hence the single bound.
    if (line.Short() || category >= kChipCategories) return;
    encounter.backgrounds[category] = background;
}

// +1 kind, +2 title message, +4 (dropped), +6 spare value, +8 price rate, +10 flags, +11 stock count, then one word
// per stock entry from +12. Entries at or after the count, or beyond the line, are 0; the record holds 64 entries, so
// a larger count is cut to 64.
void FieldClass2::ScriptShop(const ScriptLine& line) {
    constexpr int kFirstStock = 12;
    const int kind = line.B(1);
    const int title = line.W(2);
    const int spare = line.W(6);
    const int rate = line.W(8);
    const int flags = line.B(10);
    const int count = line.B(11);
    // Tested before the stock words are read, so the line has to hold just the fixed 12 bytes;
    // missing stock becomes 0 and does not cancel the shop.
    if (line.Short()) return;
    ShopRecord& shop = Game().state.shop;
    shop.kind = kind;
    shop.count = std::min(count, kShopStock);
    shop.titleMessage = title;
    shop.spareValue = spare;
    shop.priceRate = rate;
    shop.flags = flags;
    // With a count of 3 the words at 12, 14 and 16 fill entries 0 to 2. The rest are zeroed, which
    // removes the stock of an earlier shop.
    for (int i = 0; i < kShopStock; ++i) shop.items[i] = i < count ? line.W(kFirstStock + 2 * i) : 0;
}

// The shop record is filled before the shop mode is requested.
void FieldClass2::ScriptShopCommand(const ScriptLine& line, Registry& registry) {
    ScriptShop(line);
    WaitInMode(registry, kWaitMenuPause, FieldMode::MenuPauseShop);
}

void FieldClass2::ScriptSave(const ScriptLine& /*line*/, Registry& registry) {
    WaitInMode(registry, kWaitMenuPause, FieldMode::MenuPauseSave);
}

// The help list (+1 non-zero), which opens on the first topic, or the page of topic +2 alone.
void FieldClass2::ScriptHelp(const ScriptLine& line, Registry& registry) {
    const bool list = line.B(1) != 0;
    const int topic = line.B(2);
    if (line.Short()) return;
    pause.helpVariant = list ? 1 : 0;
    // For the list the topic in the line is ignored.
    Game().state.helpTopic = list ? 0 : topic;
    WaitInMode(registry, kWaitMenuPause, FieldMode::MenuPauseHelp);
}

void FieldClass2::ScriptViewWorldMap(const ScriptLine& /*line*/, Registry& registry) {
    WaitInMode(registry, kWaitMenuPause, FieldMode::MenuPauseWorldMap);
}

// Takes the same operands as ScriptMapChange but sets the map number and the player's position
// directly, without SetMapChangeSelect, and then waits in the clear mode.
void FieldClass2::ScriptGameClear(const ScriptLine& line, Registry& registry) {
    int32_t operands[7];  // map, layer, cell x, cell y, direction, offset x, offset y
    ReadIndirectWords(line, 1, operands);
    if (line.Short()) return;
    currentMapId = operands[0];
    SetCharaPosition(GetChara(kPlayerSlot), operands[1], operands[2], operands[3], operands[4],
                     static_cast<int8_t>(operands[5]), static_cast<int8_t>(operands[6]));
    WaitInMode(registry, kWaitMenuPause, FieldMode::MenuPauseClear);
}

// Sets no wait: the registry's mode is forced to EndToTitle.
void FieldClass2::ScriptQuitTitle(const ScriptLine& /*line*/, Registry& registry) {
    SetRegistryModeChangeCompulsion(registry, ToCode(FieldMode::EndToTitle));
}

void FieldClass2::ScriptStatisticsPause(const ScriptLine& /*line*/, Registry& registry) {
    WaitInMode(registry, kWaitStatistics, FieldMode::StatisticsPause);
}

void FieldClass2::ScriptButtonSet(const ScriptLine& line, Registry& /*registry*/) {
    const int id = line.B(1);
    const int kind = line.B(2);
    const int table = line.B(3);
    const int message = line.W(4);
    const int x = line.W(6);
    const int y = line.W(8);
    const int width = line.W(10);
    const int height = line.W(12);
    const bool confirm = line.SB(14) != 0;
    const bool followMenu = line.SB(15) != 0;
    if (line.Short()) return;
    // GetMessageData turns the number into the message before the button is added; any non-zero
    // table byte counts as true.
    AddScriptButton(id, kind, GetMessageData(table != 0, message), x, y, width, height, confirm, followMenu);
}

// Uses the same one-byte id that ScriptButtonSet gave the button.
void FieldClass2::ScriptButtonErase(const ScriptLine& line, Registry& /*registry*/) {
    const int id = line.B(1);
    if (line.Short()) return;
    RemoveScriptButton(id);
}
