/*
 * Puts the field into a known state and turns event records written in code into its current event
 * table. The constructor empties the character slots except the player's; Load writes the records
 * to bytes and hands them to the field's own readers. Tests then bind characters with PlaceChara,
 * which must follow Load because Load unbinds them again.
 */
#include "tests/field/EventFixture.h"

EventFixture::EventFixture() : field(game.field) {
    field.InitEvent();
    for (int slot = 0; slot < kFieldCharaSlots; ++slot) {
        field.charas[slot].eventId = -1;
        field.charas[slot].slot = static_cast<int16_t>(slot);
    }
    field.charas[kPlayerSlot].eventId = kPlayerEventId;
}

bool EventFixture::Load(const std::vector<content::Event>& mapEvents, const std::vector<content::Event>& common) {
    if (!common.empty()) {
        // The bytes go into a member, so they live as long as the fixture; the map's section below
        // is gone when Load returns.
        common_ = content::WriteEventSection(common);
        field.commonEvents.count = static_cast<int>(common.size());
        field.commonEvents.events =
            static_cast<EventRecord*>(_MALLOC(field.commonEvents.count * static_cast<int>(sizeof(EventRecord))));
        field.LoadEventData(ByteView(common_), 1, field.commonEvents.events, field.commonEvents.count,
                            &field.commonEvents.pool);
    }
    const std::vector<uint8_t> section = content::WriteEventSection(mapEvents);
    // Runs after the common events are in place, since the table takes them in behind the map's
    // own.
    const bool whole = field.BuildEventTable(ByteView(section), 0, false);
    // Whatever bound characters to the events, the tests place their own.
    for (int slot = kPlayerSlot + 1; slot < kFieldCharaSlots; ++slot) field.charas[slot].eventId = -1;
    return whole;
}

FieldCharaData& EventFixture::PlaceChara(int slot, int id, float x, float y) {
    FieldCharaData& chara = field.charas[slot];
    chara.eventId = static_cast<int16_t>(id);
    chara.layer = 0;
    chara.posX = x;
    chara.posY = y;
    chara.flags = chara_flag::kAppearedShown;
    return chara;
}

content::EventScript EventFixture::Idle(int lines) {
    content::EventScript script;
    for (int i = 0; i < lines; ++i) script.Command(ScriptCode::Comment);
    return script;
}

content::Event EventFixture::AreaEvent(int id, int boot, int lines) {
    content::Event event;
    event.header.id = id;
    event.header.boot = boot;
    event.script = Idle(lines);
    return event;
}
