#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "content/FieldMapWriter.h"
#include "field/FieldClass2.h"
#include "tests/game/state/RulesFixture.h"

// A zero-filled game whose field has the character constants below and one anime type, and a map of 10 x 10 cells
// whose layer 0 wraps in x and y while layer 1 wraps in neither. The map has no grids: only its size and wrapping
// are used. Characters are set up with InitChara.
class CharaFixture : public RulesFixture {
protected:
    static constexpr int kFrequencyFrames = 3;  // every frequency index
    static constexpr int kSpeedFrames = 5;      // speed index 1, the default; index i takes 4 + i frames
    static constexpr int kHighestFrequency = 2;
    static constexpr int kHighestSpeed = 3;

    CharaFixture() {
        content::FieldConstantWriter writer;
        writer.Byte(49, 0).Byte(50, kHighestSpeed + 1).Byte(51, 6).Byte(52, 1).Byte(53, 2);
        for (int i = 0; i < 6; ++i) writer.Byte(54 + i, 4 + i);
        writer.Byte(62, 0).Byte(63, kHighestFrequency + 1).Byte(64, 1);
        for (int i = 0; i < 4; ++i) writer.Byte(65 + i, kFrequencyFrames);
        writer.Byte(72, 2).Byte(73 + 2, 8).Byte(80, 1);
        writer.Byte(86, 1).Byte(87, 5).Byte(88, 3).Byte(89, 12).Byte(90, 16);
        for (int i = 0; i < 16; ++i) writer.Byte(285 + i, 10 + i);
        constants_ = writer.Build();
        // Type 0: tops 0, 0, 20, 40, 60 by kind; offsets 0, 1, 2, 3 by facing.
        animeTypes_ = {0, 1, 0, 0, 20, 40, 60, 0, 1, 2, 3};
        field.constants.Set(ByteView(constants_), ByteView(animeTypes_));

        layers_[0].wrapsX = layers_[0].wrapsY = 1;
        FieldMapInfo& info = field.mapState.info;
        info.width = 10;
        info.height = 10;
        info.layerCount = 2;
        info.layers = layers_;
        game.state.characterAnimationSpeed = 6;
        field.InitChara();
    }
    ~CharaFixture() override { field.mapState.info = FieldMapInfo{}; }

    // Slot n as an event's character, shown and standing in state auto on the given cell of layer 1.
    FieldCharaData& Npc(int slot, int eventId, int cellX, int cellY) {
        FieldCharaData& chara = *field.GetChara(slot);
        chara.eventId = static_cast<int16_t>(eventId);
        field.SetCharaPosition(&chara, 1, cellX, cellY, kMoveDown, 0, 0);
        field.SetCharaFlags(&chara, chara_flag::kShown, true);
        return chara;
    }

    bool HasTrigger(int type, int param) const {
        for (int i = 0; i < field.triggers.count; ++i) {
            if (field.triggers.records[i].type == type && field.triggers.records[i].param == param) return true;
        }
        return false;
    }

    FieldClass2& field = game.field;
    std::vector<uint8_t> constants_;
    std::vector<uint8_t> animeTypes_;
    FieldLayer layers_[2] = {};
};
