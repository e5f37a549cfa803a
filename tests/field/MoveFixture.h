#pragma once

#include <vector>

#include "tests/field/EventFixture.h"

// An 8 x 6 map of two layers built in place for the movement tests. Chip set 0 holds:
//   0 open ground: every quarter open in every set;
//   1 water: closed on foot, open in the normal sets of every ride kind, closed in the fine sets;
//   2 a diagonal: quarters 1 and 2 of shape 2 (open towards the top left), quarter 3 closed, quarter 0 open;
//   3 open ground whose pass bits lack the left side (0xB); 4 the same lacking the right side (0x7).
// Cell codes give the floor bits (1 wall, 2 free, 3 to layer 1, 8 counter, 11 player only, 23 conveyor right,
// 32 no lines). The player stands in slot 0 and is solid; slot 1 is a solid character without an event. The game
// walks 6 frames per cell by default, as at a new game.
class MoveFixture : public EventFixture {
protected:
    static constexpr int kWidth = 8;
    static constexpr int kHeight = 6;
    enum Chip { kOpen = 0, kWater = 1, kDiagonal = 2, kNoLeftSide = 3, kNoRightSide = 4 };
    enum Code {
        kWallCode = 1,
        kFreeCode = 2,
        kToLayer1Code = 3,
        kCounterCode = 8,
        kPlayerOnlyCode = 11,
        kConveyorRightCode = 23,
        kNoLinesCode = 32
    };

    MoveFixture()
        : chips(kWidth * kHeight, kOpen),
          codes(kWidth * kHeight, 0),
          records(kChipsPerSet),
          cache(kWidth * kHeight, 0u) {
        for (FieldLayer& layer : layers) {
            layer.hasChips = layer.hasAttributes = 1;
            layer.chips = chips.data();
            layer.attributes = codes.data();
        }
        FieldMapInfo& info = field.mapState.info;
        info.width = kWidth;
        info.height = kHeight;
        info.layerCount = 2;
        info.layers = layers;
        info.attributes[0] = records.data();
        for (int i = 0; i < 5; ++i) Open(records[i]);
        Close(records[kWater].walkValues);
        for (auto& values : records[kWater].fineValues) Close(values);
        records[kDiagonal].walkValues[3] = 0;
        records[kDiagonal].walkShapes[1] = records[kDiagonal].walkShapes[2] = 2;
        records[kNoLeftSide].passBits = 0xB;
        records[kNoRightSide].passBits = 0x7;
        field.passCache.cells[0] = cache.data();
        game.state.characterAnimationSpeed = 6;

        me.flags = chara_flag::kPlayerSolid;
        me.eventIndex = -1;
        Place(me, 80.0f, 80.0f);
        other.eventId = 7;
        other.eventIndex = -1;
        other.flags = chara_flag::kOtherSolid;
        Place(other, 400.0f, 400.0f);
    }
    ~MoveFixture() override {
        field.mapState.info = FieldMapInfo{};
        field.mapState.ride = FieldMapInfo{};
        field.passCache.cells[0] = nullptr;
    }

    static void Open(FieldChipAttributeInfo& record) {
        record.passBits = 0xF;
        Open(record.walkValues);
        for (auto& values : record.normalValues) Open(values);
        for (auto& values : record.fineValues) Open(values);
    }
    static void Open(int32_t (&values)[4]) {
        for (int32_t& v : values) v = 0xF;
    }
    static void Close(int32_t (&values)[4]) {
        for (int32_t& v : values) v = 0;
    }

    void Set(int x, int y, int chip, int code = 0) {
        chips[y * kWidth + x] = static_cast<int16_t>(chip);
        codes[y * kWidth + x] = static_cast<uint8_t>(code);
    }
    void WrapX() { layers[0].wrapsX = 1; }
    static void Place(FieldCharaData& chara, float x, float y) {
        chara.layer = 0;
        chara.posX = x;
        chara.posY = y;
        chara.cellX = static_cast<int16_t>(x / 32.0f);
        chara.cellY = static_cast<int16_t>(y / 32.0f);
    }
    // `frames` walking frames of the character with the given step per frame.
    void Walk(FieldCharaData& chara, float dx, float dy, int frames) {
        for (int i = 0; i < frames; ++i) {
            chara.moveStep[0] = dx;
            chara.moveStep[1] = dy;
            field.MoveCharaActionOfWalk(&chara);
            field.MoveCharaActionAfter(&chara);
        }
    }
    bool Raised(int type, int param) const { return field.CheckTrigger(type, param); }

    FieldCharaData& me = field.charas[kPlayerSlot];
    FieldCharaData& other = field.charas[1];
    FieldLayer layers[2] = {};
    std::vector<int16_t> chips;
    std::vector<uint8_t> codes;
    std::vector<FieldChipAttributeInfo> records;
    std::vector<uint32_t> cache;
};
