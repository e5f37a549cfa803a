// The help columns: per column its title, its body lines and an empty text that ends it, grouped from the help
// lines of the system message file by the help ranges. Built in memory list 3 and released with it.

#include "game/GameClass.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

// Help line n, or the empty text for a number outside the table.
const char* HelpLine(const MyLocalStringArray& lines, int n) {
    if (lines.Entries() == nullptr || n < 0 || n >= lines.Count()) return "";
    return lines.Entries()[n] != nullptr ? lines.Entries()[n] : "";
}

}  // namespace

void GameClass::InitHelpInfo() {
    help.columnCount = 0;
    help.entryCounts = nullptr;
    help.entries = nullptr;
}

int GameClass::LoadHelp() {
    InitHelpInfo();
    const int columns = messages.helpRangeCount;
    if (columns <= 0 || messages.helpRanges == nullptr) return 1;
    ScopedMemoryList list(kMemorySystemText);
    auto* counts = static_cast<int32_t*>(_MALLOC(columns * static_cast<int>(sizeof(int32_t))));
    auto* entries = static_cast<const char***>(_MALLOC(columns * static_cast<int>(sizeof(const char**))));
    if (counts == nullptr || entries == nullptr) return 1;
    for (int column = 0; column < columns; ++column) {
        const int first = messages.helpRanges[2 * column];
        int last = messages.helpRanges[2 * column + 1];
        while (last >= first && *HelpLine(messages.help, last) == '\0') --last;
        const int n = last - first + 2;
        if (n <= 0) continue;
        auto** columnEntries = static_cast<const char**>(_MALLOC(n * static_cast<int>(sizeof(const char*))));
        auto* terminator = static_cast<char*>(_MALLOC(1));
        if (columnEntries == nullptr || terminator == nullptr) continue;
        for (int i = 0; i < n - 1; ++i) columnEntries[i] = HelpLine(messages.help, first + i);
        columnEntries[n - 1] = terminator;
        entries[column] = columnEntries;
        counts[column] = n;
    }
    help.columnCount = columns;
    help.entryCounts = counts;
    help.entries = entries;
    return 1;
}

int GameClass::GetHelpColumnCount() const {
    return help.columnCount;
}

// A column outside the table counts as one without lines.
int GameClass::GetHelpTotalLineCount(int column) const {
    if (column < 0 || column >= help.columnCount) return 0;
    return help.entryCounts[column] - 1;
}

int GameClass::GetHelpPageCount(int column) const {
    return (GetHelpTotalLineCount(column) + kHelpLinesPerPage - 1) / kHelpLinesPerPage;
}

int GameClass::GetHelpLineCount(int column, int page) const {
    const int lines = GetHelpTotalLineCount(column) - kHelpLinesPerPage * page;
    return lines < 1 ? 1 : lines > kHelpLinesPerPage ? kHelpLinesPerPage : lines;
}

const char* GameClass::GetHelpMessageColumn(int column) const {
    if (column < 0 || column >= help.columnCount || help.entries[column] == nullptr) return nullptr;
    return help.entries[column][0];
}

const char* GameClass::GetHelpMessageLine(int column, int page, int line) const {
    if (column < 0 || column >= help.columnCount || help.entries[column] == nullptr) return nullptr;
    const int64_t index = int64_t{kHelpLinesPerPage} * page + line;
    if (index < 0 || index >= GetHelpTotalLineCount(column)) return nullptr;
    return help.entries[column][index + 1];
}
