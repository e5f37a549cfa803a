#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "field/FieldClass2.h"
#include "tests/game/state/RulesFixture.h"

// A zero-filled game with the small rule records of RulesFixture, whose field runs one script line at a time. Lines
// are written as literal bytes; every character slot starts free. The running line is line 10 of event ID 5.
class CommandFixture : public RulesFixture {
protected:
    static constexpr int kRunningLine = 10;
    static constexpr int kRunningEvent = 5;

    CommandFixture() {
        for (int slot = 0; slot < kFieldCharaSlots; ++slot) {
            field.charas[slot].eventId = -1;
            field.charas[slot].slot = static_cast<int16_t>(slot);
        }
    }

    // Runs one line with a fresh registry (next line, no wait, no call, no mode change).
    void Run(const std::vector<uint8_t>& bytes) {
        registry = {};
        registry.eventIndex = 0;
        registry.root = 0;
        registry.eventId = kRunningEvent;
        registry.line = kRunningLine;
        registry.jumpKind = static_cast<int32_t>(JumpKind::Next);
        field.MoveScript(ScriptLine(bytes.data(), static_cast<int>(bytes.size())), registry);
    }

    FieldCharaData& Chara(int slot, int eventId) {
        field.charas[slot].eventId = static_cast<int16_t>(eventId);
        return field.charas[slot];
    }

    FieldClass2& field = game.field;
    Registry registry{};
};
