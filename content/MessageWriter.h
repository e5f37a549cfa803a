#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/ByteWriter.h"
#include "game/data/MessageTables.h"

namespace content {

// One text in each of the twelve languages, in the game's language order.
using Texts = std::array<std::string, kLanguageCount>;
// The same text in every language.
Texts AllLanguages(std::string_view text);

// A string table: rows of `columns` texts, each in twelve languages.
//
//     MessageTable items(2);
//     items.Add(AllLanguages("Copper Lance"), AllLanguages("A lance of red metal."));
class MessageTable {
public:
    explicit MessageTable(int columns = 1) : columns_(columns) {}

    // One row; the number of texts must be the table's column count, or std::invalid_argument is thrown.
    MessageTable& Add(const Texts& text);
    MessageTable& Add(const Texts& first, const Texts& second);
    int Rows() const { return static_cast<int>(rows_.size()); }
    int Columns() const { return columns_; }

    // The table as stored: a big-endian row count, then per row and language the column texts as word-length
    // strings. It is the story file "msg%d.dat" as it stands.
    Bytes Build() const;

private:
    int columns_;
    std::vector<std::vector<Texts>> rows_;
};

// "system_message.dat": sections 1 .. 20, each found through the little-endian offset at byte 4 k. A section not
// given holds an empty table.
class MessageFileWriter {
public:
    // The table of a section, made with `columns` on first use.
    MessageTable& Section(MessageSection section, int columns = 1);
    // A help-range section: a count, then (first line, last line) pairs.
    MessageFileWriter& HelpRanges(MessageSection section, std::vector<std::pair<int, int>> ranges);

    Bytes Build() const;

private:
    std::map<int, MessageTable> tables_;
    std::map<int, std::vector<std::pair<int, int>>> ranges_;
};

inline constexpr int kMessageSections = 20;

}  // namespace content
