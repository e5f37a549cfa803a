#pragma once

#include <cstdint>

// The help columns (Help.cpp): per column its title, body lines and an empty terminator, built in memory list 3 from
// the help lines and ranges of the system message file.
struct HelpTable {
    int32_t columnCount;
    int32_t* entryCounts;
    const char*** entries;
};
