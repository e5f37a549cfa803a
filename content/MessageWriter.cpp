/*
 * Gathers texts and line ranges in memory and serialises them either as one string table or as a
 * file of numbered sections. Each Build only reads what has been added so far, so it can be called
 * again after more rows. Table contents are big-endian while the section file's own header is
 * little-endian, which is why the two go through separate writers.
 */
#include "content/MessageWriter.h"

#include <stdexcept>

namespace content {

Texts AllLanguages(std::string_view text) {
    Texts texts;
    texts.fill(std::string(text));
    return texts;
}

MessageTable& MessageTable::Add(const Texts& text) {
    if (columns_ != 1) throw std::invalid_argument("this table has two columns");
    rows_.push_back({text});
    return *this;
}

MessageTable& MessageTable::Add(const Texts& first, const Texts& second) {
    if (columns_ != 2) throw std::invalid_argument("this table has one column");
    rows_.push_back({first, second});
    return *this;
}

Bytes MessageTable::Build() const {
    ByteWriter out(ByteOrder::Big);
    out.Int16(Rows());
    for (const std::vector<Texts>& row : rows_) {
        for (int language = 0; language < kLanguageCount; ++language) {
            for (const Texts& column : row) {
                const std::string& text = column[static_cast<size_t>(language)];
                if (text.size() > 0xFFFF) throw std::out_of_range("a message holds at most 65535 bytes");
                // The length counts the text's bytes without the terminator: "abc" is stored as 3,
                // then four bytes.
                out.Int16(static_cast<int64_t>(text.size())).Text(text).Int8(0);
            }
        }
    }
    return out.bytes();
}

// Once the section exists, `columns` is ignored and the table comes back as it stands. Map nodes
// do not move, so the reference stays good while other sections are added.
MessageTable& MessageFileWriter::Section(MessageSection section, int columns) {
    return tables_.try_emplace(static_cast<int>(section), columns).first->second;
}

MessageFileWriter& MessageFileWriter::HelpRanges(MessageSection section, std::vector<std::pair<int, int>> ranges) {
    ranges_[static_cast<int>(section)] = std::move(ranges);
    return *this;
}

Bytes MessageFileWriter::Build() const {
    // Slot 0 is a filler so that section numbers index directly; the two zero bytes are a row
    // count of 0.
    std::vector<Bytes> sections(kMessageSections + 1, Bytes{0, 0});
    for (const auto& [section, table] : tables_) sections.at(static_cast<size_t>(section)) = table.Build();
    // Runs after the tables, so ranges replace a table given for the same section.
    for (const auto& [section, ranges] : ranges_) {
        ByteWriter out(ByteOrder::Big);
        out.Int16(static_cast<int64_t>(ranges.size()));
        for (const auto& [first, last] : ranges) out.Int16(first).Int16(last);
        sections.at(static_cast<size_t>(section)) = out.bytes();
    }
    ByteWriter file(ByteOrder::Little);
    file.Int32(kMessageSections);
    // The count word and twenty offsets take 84 bytes, so section 1 starts at byte 84.
    size_t offset = 4 * (kMessageSections + 1);
    for (int k = 1; k <= kMessageSections; ++k) {
        file.Int32(static_cast<int64_t>(offset));
        offset += sections[static_cast<size_t>(k)].size();
    }
    for (int k = 1; k <= kMessageSections; ++k) file.Append(sections[static_cast<size_t>(k)]);
    return file.bytes();
}

}  // namespace content
