#pragma once

#include <map>
#include <vector>

#include "content/ByteWriter.h"

namespace content {

// "form.bin": the formations of the battles, each with its enemies and the members it places.
//
//     Formation wolves;
//     wolves.escapeChance = 50;
//     wolves.enemies = {{.enemy = 3, .x = 40, .y = 120}, {.enemy = 3, .x = 120, .y = 150}};
//     const Bytes file = BuildFormationFile({{7, wolves}});

struct FormationEnemy {
    int enemy = 0;
    int x = 0;  // top-left corner of its image on the 640 x 384 screen
    int y = 0;
    int flags = 0;  // 1: starts defeated (or, for an enemy that waits hidden, hidden)
};

struct PlacedMember {
    int row = 0;  // party slot 0-3
    int member = 0;
    int script = 0;
};

struct Formation {
    int flags = 0;  // 1 auto battle starts off, 2 no escape, 4 back attack, 8 and 0x10 further battle flags
    int script = 0;
    int abilityPoints = 0;
    int escapeChance = 0;  // percent
    int entryStyle = 0;    // 0 slide in, 1 rise, 2 stand still
    std::vector<FormationEnemy> enemies;
    std::vector<PlacedMember> members;
};

// Formations by number; numbers without an entry get no record. Counts and values that do not fit their fields, and
// a file too large for its 16-bit record offsets, throw std::out_of_range.
Bytes BuildFormationFile(const std::map<int, Formation>& formations);

}  // namespace content
