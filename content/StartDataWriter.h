#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "content/ByteWriter.h"

namespace content {

// One member of the start data: what a new game gives the member before its job is applied. The name is stored but
// the game shows the member names of the message tables instead.
struct StartMember {
    std::string name;
    int characterValue = 0;
    int job = 1;
    int startLevel = 1;               // 1 .. 100
    std::array<int, 6> baseValues{};  // hit-point floor, magic-point floor, strength, agility, stamina, magic
    std::array<int, 5> equipment{};   // right hand, left hand, head, body, accessory
    int image = 0;                    // the member's own model
    int variant = 0;
    int modelValue = 0;
    int animation = 0;
    int defaultVariant = 0;
    int secondModelValue = 0;
};

// "chara_set.dat": two little-endian words (one entry, the table's offset), then the big-endian member table: a
// 16-bit count and each member's record. A value that does not fit its field throws std::out_of_range, a name of
// more than 255 bytes std::invalid_argument.
Bytes WriteStartData(std::span<const StartMember> members);

}  // namespace content
