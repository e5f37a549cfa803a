#pragma once

#include <cstdint>
#include <vector>

#include "content/EventScript.h"
#include "field/FieldClass2.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/game/services/GameObjectFixture.h"

// A game object whose field holds an event table built from event records written in code. No character is bound to
// any event until a test places one.
class EventFixture : public GameObjectTest {
protected:
    EventFixture();

    // The map's events (and the common events, when given) as the current table; true when every event was read.
    bool Load(const std::vector<content::Event>& mapEvents, const std::vector<content::Event>& common = {});
    // A character standing for event `id` in `slot`, shown, on layer 0 at the pixel position.
    FieldCharaData& PlaceChara(int slot, int id, float x, float y);
    // A script of `lines` lines that do nothing.
    static content::EventScript Idle(int lines);
    static content::Event AreaEvent(int id, int boot, int lines = 1);

    FieldClass2& field;

private:
    std::vector<uint8_t> common_;
};
