// Message tables: "system_message.dat" with the system texts, names and help, and the story table. Every text of
// the twelve languages is in the file; only the current language's is kept.

#include <cstdio>
#include <cstring>

#include "game/GameClass.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

// The least a row of one language and column takes: an empty word-length string.
constexpr int kEmptyStringBytes = 3;

// Describes one table of the system message file: its section on ordinary devices, its section on
// Android TV, its strings per row and language, and the MessageTables member it fills. The member
// pointer lets LoadMessageData reset and load all such tables with the same two loops.
struct SystemTable {
    MessageSection section;
    MessageSection tvSection;
    int columns;
    MyLocalStringArray MessageTables::*table;
};

// An entry added here is both reset and loaded by LoadMessageData. The column count must match the
// file, because the reader steps through rows times languages times columns and a wrong number
// would assign strings to the wrong entries. Only the help table has a separate TV section.
constexpr SystemTable kSystemTables[] = {
    {MessageSection::System, MessageSection::System, 1, &MessageTables::system},
    {MessageSection::Help, MessageSection::HelpTv, 1, &MessageTables::help},
    {MessageSection::Battle, MessageSection::Battle, 1, &MessageTables::battle},
    {MessageSection::MemberNames, MessageSection::MemberNames, 1, &MessageTables::memberNames},
    {MessageSection::CommandAbilities, MessageSection::CommandAbilities, 2, &MessageTables::commandAbilities},
    {MessageSection::Items, MessageSection::Items, 2, &MessageTables::items},
    {MessageSection::Jobs, MessageSection::Jobs, 2, &MessageTables::jobs},
    {MessageSection::Magic, MessageSection::Magic, 2, &MessageTables::magic},
    {MessageSection::PassiveAbilities, MessageSection::PassiveAbilities, 2, &MessageTables::passiveAbilities},
    {MessageSection::MapNames, MessageSection::MapNames, 1, &MessageTables::mapNames},
    {MessageSection::ScenarioNames, MessageSection::ScenarioNames, 1, &MessageTables::scenarioNames},
    {MessageSection::MonsterNames, MessageSection::MonsterNames, 1, &MessageTables::monsterNames},
    {MessageSection::SoundTestTitles, MessageSection::SoundTestTitles, 1, &MessageTables::soundTestTitles},
    {MessageSection::Field, MessageSection::Field, 1, &MessageTables::field},
};

// The offset of section k, little-endian at byte 4 k; -1 when the file has no such word.
int SectionOffset(const bytearray& file, MessageSection section) {
    const int64_t at = 4 * int64_t{static_cast<int>(section)};
    const ByteView view = file.View();
    if (!view.Contains(at, 4)) return -1;
    const uint32_t offset = view.U32Le(at);
    // A larger offset would turn negative as an int, so it is reported as -1, which the loaders
    // refuse.
    return offset <= static_cast<uint32_t>(INT32_MAX) ? static_cast<int>(offset) : -1;
}

// The help ranges: a 16-bit count, then (first, last) pairs; a count that does not fit gives none.
void LoadHelpRanges(MessageTables& messages, const bytearray& file, int offset) {
    // Cleared first, so that each early return leaves no ranges behind.
    messages.helpRanges = nullptr;
    messages.helpRangeCount = 0;
    const ByteView section = offset >= 0 ? file.View().From(offset) : ByteView();
    const int count = section.S16Be(0);
    // The two bytes of the count are not available for pairs. A section of 10 bytes can hold two
    // pairs, and a count of 3 would need 12 of the remaining 8 bytes.
    if (count <= 0 || int64_t{count} * 4 > section.size() - 2) return;
    auto* ranges = static_cast<int16_t*>(_MALLOC(count * 2 * static_cast<int>(sizeof(int16_t))));
    if (ranges == nullptr) return;
    // The pairs are stored flat: range r has its first line at index 2 r and its last at 2 r + 1.
    for (int i = 0; i < 2 * count; ++i) ranges[i] = section.S16Be(2 + 2 * int64_t{i});
    messages.helpRanges = ranges;
    messages.helpRangeCount = count;
}

}  // namespace

// Walks the strings of every language, because their lengths vary and the wanted ones can only be
// found by stepping over the others. The table is emptied first and is empty again after a
// failure. `wanted` is the zero-based language block within a row.
bool GameClass::LoadMessageData_UTF8(MyLocalStringArray& table, const bytearray& file, int offset, int wanted,
                                     int columns, int languages) {
    table.free();
    if (file.data == nullptr || offset < 0 || columns <= 0 || wanted < 0 || wanted >= languages) return false;
    SetRomRead(file.data, offset, file.length);
    const int rows = RomReadShortBig();
    const int64_t strings = int64_t{rows} * languages * columns;
    // Checks the row count against the bytes left before allocating. Ten rows of two columns in
    // twelve languages are 240 strings and need at least 720 bytes. The 64-bit product cannot
    // overflow here.
    if (RomReadFailed() || rows < 0 || strings * kEmptyStringBytes > int64_t{file.length} - GetRomPoint()) {
        CloseRomRead();
        return false;
    }
    table.new_array(rows * columns);
    for (int row = 0; row < rows && !RomReadFailed(); ++row) {
        for (int g = 0; g < languages; ++g) {
            for (int column = 0; column < columns; ++column) {
                const int start = GetRomPoint();
                // The cast keeps lengths above 32767 positive.
                const int length = static_cast<uint16_t>(RomReadShortBig());
                RomReadSkip(length + 1);
                // The stored slice starts at the length word and leaves out the one byte after the
                // text, which the skip above passes. With two columns, row 3 and column 1 go to
                // entry 7.
                if (g == wanted) table.set(row * columns + column, file.View().Slice(start, length + 2));
            }
        }
    }
    // The failure state is read before the reader is closed. The count comparison catches an array
    // that did not get its full size.
    const bool ok = !RomReadFailed() && (rows == 0 || table.Count() == rows * columns);
    CloseRomRead();
    if (!ok) {
        table.free();
        return false;
    }
    // Runs while the file is still loaded, as LoadMessageData and ReadStoryMessageData free it
    // soon after this returns.
    table.create();
    return true;
}

bool GameClass::LoadMessageData_UTF8_Original(MyLocalStringArray& table, const bytearray& file, int offset, int wanted,
                                              int columns, int languages) {
    if (!LoadMessageData_UTF8(table, file, offset, wanted, columns, languages)) return false;
    table.create_original();
    return true;
}

void GameClass::LoadMessageData() {
    // The tables of list 3 go with the list: forget them without freeing.
    for (const SystemTable& entry : kSystemTables) (messages.*entry.table).init();
    messages.helpRanges = nullptr;
    messages.helpRangeCount = 0;
    InitHelpInfo();
    // The old pointers are dropped before this, so none is left pointing into the released list.
    // The scope that follows directs the new tables into the same list.
    releaseMemoryList(kMemorySystemText);
    ScopedMemoryList list(kMemorySystemText);

    bytearray file = CreateDataBuffer(kSystemMessageFile);
    if (file.data == nullptr) return;  // every table stays empty
    const bool tv = IsDeviceAndroidTV();
    for (const SystemTable& entry : kSystemTables) {
        // A section without a usable offset gives -1, so only its own table stays empty and the
        // loop goes on with the others.
        const int offset = SectionOffset(file, tv ? entry.tvSection : entry.section);
        LoadMessageData_UTF8(messages.*entry.table, file, offset, language, entry.columns, kLanguageCount);
    }
    // The ranges number lines of the help table, so they must come from the same device variant as
    // that table.
    LoadHelpRanges(messages, file, SectionOffset(file, tv ? MessageSection::HelpRangesTv : MessageSection::HelpRanges));
    file.free();
}

namespace {

// A one-column, one-language table of length-prefixed strings, packed by `create`.
template <typename Create>
StringArray LoadStringArray(GameClass& game, const bytearray& file, int offset, int prefixBytes, Create create) {
    StringArray strings{};
    game.SetRomRead(file.data, offset, file.length);
    const int count = game.RomReadShortBig();
    // Each string takes at least its prefix and one more byte, so 100 strings with one-byte
    // prefixes need 200 bytes.
    if (game.RomReadFailed() || count <= 0 || int64_t{count} * (prefixBytes + 1) > file.length - game.GetRomPoint()) {
        game.CloseRomRead();
        return strings;
    }
    strings.new_array(count);
    for (int i = 0; i < strings.count && !game.RomReadFailed(); ++i) {
        // Taken before the length is read, so the stored pointer addresses the prefix and `create`
        // can find the length there.
        auto* record = const_cast<uint8_t*>(game.GetRomBuffer());
        const int length = prefixBytes == 1 ? game.RomReadUByte() : static_cast<uint16_t>(game.RomReadShortBig());
        game.RomReadSkip(length + 1);
        strings.set(i, reinterpret_cast<char*>(record));
    }
    const bool ok = !game.RomReadFailed();
    game.CloseRomRead();
    if (!ok) {
        strings.free();
        return strings;
    }
    // Until this call the entries point into the file's bytes with their prefixes, so `create` has
    // to match prefixBytes.
    create(strings);
    return strings;
}

}  // namespace

// Reads one-byte lengths, so a string has at most 255 bytes. Bad data gives an array without
// strings.
StringArray GameClass::LoadMessageData(const bytearray& file, int offset) {
    return LoadStringArray(*this, file, offset, 1, [](StringArray& strings) { strings.create(); });
}

// Reads two-byte lengths and therefore needs the packing function for that prefix size.
StringArray GameClass::LoadMessageData2(const bytearray& file, int offset) {
    return LoadStringArray(*this, file, offset, 2, [](StringArray& strings) { strings.create_len2byte(); });
}

// Builds the new table and both pointer arrays completely before touching the old ones, so a
// failure returns 0 and leaves the current story texts in use. Success returns 1.
int GameClass::ReadStoryMessageData() {
    char name[32];
    std::snprintf(name, sizeof name, IsDeviceAndroidTV() ? kStoryMessageTvPattern : kStoryMessagePattern,
                  kStoryFileNumber);
    ScopedMemoryList list(kMemoryLongLived);
    bytearray file = CreateDataBuffer(name);
    if (file.data == nullptr) return 0;
    constexpr int kStoryColumns = 2;
    MyLocalStringArray table{};
    table.init();
    // The story file has no section offsets; its table begins at byte 0.
    const bool loaded = LoadMessageData_UTF8(table, file, 0, language, kStoryColumns, kLanguageCount);
    file.free();
    const int rows = table.Count() / kStoryColumns;
    // The extra entry keeps the request above zero bytes when the table has no rows.
    auto** first = static_cast<const char**>(_MALLOC((rows + 1) * static_cast<int>(sizeof(char*))));
    auto** second = static_cast<const char**>(_MALLOC((rows + 1) * static_cast<int>(sizeof(char*))));
    if (!loaded || first == nullptr || second == nullptr) {
        table.free();
        _FREE(first);
        _FREE(second);
        return 0;
    }
    for (int row = 0; row < rows; ++row) {
        // Splits the two columns into separate arrays: row 3 takes entries 6 and 7. The arrays
        // hold pointers to the table's texts, so table and arrays must be kept and replaced
        // together.
        first[row] = table.Entries()[kStoryColumns * row];
        second[row] = table.Entries()[kStoryColumns * row + 1];
    }
    messages.story.free();
    _FREE(messages.storyFirst);
    _FREE(messages.storySecond);
    messages.story = table;
    messages.storyFirst = first;
    messages.storySecond = second;
    // The field still has the arrays freed above until this call hands it the new ones.
    field.SetMessageList(first, second);
    return 1;
}

// A missing table or a number out of range gives an empty text. Tags are expanded on each call, so
// the result shows the values of that moment and must not be kept beyond the current update or
// draw.
const char* GameClass::GetSystemMessage(int n) {
    const MyLocalStringArray& table = messages.system;
    if (table.Entries() == nullptr || n < 0 || n >= table.Count()) return "";
    ScopedMemoryList list(kMemoryScratch);  // a temporary text, whatever list is selected
    return StrParseMessageOneLine(table.Entries()[n]);
}
