// The game's texts, read from the plain text files of sample/text/ and written as the system message file and the
// story tables.
//
// A file holds tables, each opened by "[name]" on a line of its own. A row is "number code: text", one line per
// language; codes name the twelve language columns in the game's order. A row given only in English shows the
// English text in every language. Texts of two-column tables part name and description with " | "; "\n" in a text
// is a line break and "\s" a space (for a text that ends in one). Lines starting with "#" are comments. The help
// ranges are "[help-ranges]" rows of "first last".

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/MessageWriter.h"
#include "sample/SampleGame.h"

namespace sample {
namespace {

constexpr const char* kLanguageCodes[kLanguageCount] = {"ja", "en", "fr", "zh-hans", "zh-hant", "it",
                                                        "de", "es", "ko", "pt",      "ru",      "th"};
constexpr int kEnglish = 1;

struct TableInfo {
    const char* name;
    int section;  // 0: a story table
    int columns;
};
constexpr TableInfo kTables[] = {
    {"system", static_cast<int>(MessageSection::System), 1},
    {"help", static_cast<int>(MessageSection::Help), 1},
    {"help-tv", static_cast<int>(MessageSection::HelpTv), 1},
    {"battle", static_cast<int>(MessageSection::Battle), 1},
    {"members", static_cast<int>(MessageSection::MemberNames), 1},
    {"commands", static_cast<int>(MessageSection::CommandAbilities), 2},
    {"items", static_cast<int>(MessageSection::Items), 2},
    {"jobs", static_cast<int>(MessageSection::Jobs), 2},
    {"magic", static_cast<int>(MessageSection::Magic), 2},
    {"passives", static_cast<int>(MessageSection::PassiveAbilities), 2},
    {"maps", static_cast<int>(MessageSection::MapNames), 1},
    {"scenarios", static_cast<int>(MessageSection::ScenarioNames), 1},
    {"monsters", static_cast<int>(MessageSection::MonsterNames), 1},
    {"sound-test", static_cast<int>(MessageSection::SoundTestTitles), 1},
    {"field", static_cast<int>(MessageSection::Field), 1},
    {"story", 0, 2},
    {"story-tv", -1, 2},
};

// Rows by number, each with its texts by language (empty: not given).
using Rows = std::map<int, std::array<std::string, kLanguageCount>>;

struct TextFile {
    std::map<std::string, Rows> tables;
    std::vector<std::pair<int, int>> helpRanges;
};

std::string Unescape(std::string text) {
    for (const auto& [escape, meaning] : {std::pair{"\\n", "\n"}, std::pair{"\\s", " "}}) {
        for (size_t at = text.find(escape); at != std::string::npos; at = text.find(escape, at + 1)) {
            text.replace(at, 2, meaning);
        }
    }
    return text;
}

[[noreturn]] void Fail(const std::filesystem::path& file, int line, const std::string& what) {
    throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what);
}

void ReadTextFile(const std::filesystem::path& path, TextFile& out) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::string table;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[') {
            if (line.back() != ']') Fail(path, number, "unclosed table name");
            table = line.substr(1, line.size() - 2);
            continue;
        }
        if (table.empty()) Fail(path, number, "a row before any table");
        std::istringstream fields(line);
        int row = 0;
        if (!(fields >> row)) Fail(path, number, "a row needs its number");
        if (table == "help-ranges") {
            int last = 0;
            if (!(fields >> last)) Fail(path, number, "a help range needs its last line");
            out.helpRanges.emplace_back(row, last);
            continue;
        }
        std::string code;
        fields >> code;
        if (code.empty() || code.back() != ':') Fail(path, number, "a row needs a language code and ':'");
        code.pop_back();
        int language = -1;
        for (int k = 0; k < kLanguageCount; ++k) {
            if (code == kLanguageCodes[k]) language = k;
        }
        if (language < 0) Fail(path, number, "unknown language code " + code);
        std::string text;
        std::getline(fields, text);
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        std::string& slot = out.tables[table][row][language];
        if (!slot.empty()) Fail(path, number, "a second text for one row and language");
        slot = Unescape(text);
    }
}

// The texts of one row as a table stores them: English stands in for a language not given.
std::vector<content::Texts> RowTexts(const std::array<std::string, kLanguageCount>& given, int columns) {
    std::vector<content::Texts> texts(columns);
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::string& text = given[language].empty() ? given[kEnglish] : given[language];
        if (columns == 1) {
            texts[0][language] = text;
            continue;
        }
        const size_t bar = text.find(" | ");
        texts[0][language] = text.substr(0, bar);
        texts[1][language] = bar == std::string::npos ? std::string() : text.substr(bar + 3);
    }
    return texts;
}

void Fill(content::MessageTable& table, const Rows& rows, int columns) {
    if (rows.empty()) return;
    const std::array<std::string, kLanguageCount> none{};
    for (int row = 0; row <= rows.rbegin()->first; ++row) {
        const auto found = rows.find(row);
        const std::vector<content::Texts> texts = RowTexts(found != rows.end() ? found->second : none, columns);
        if (columns == 1) {
            table.Add(texts[0]);
        } else {
            table.Add(texts[0], texts[1]);
        }
    }
}

}  // namespace

void AddTexts(content::PackWriter& pack, const std::filesystem::path& textFolder) {
    TextFile file;
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(textFolder)) {
        if (entry.path().extension() == ".txt") paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) ReadTextFile(path, file);

    content::MessageFileWriter messages;
    for (const auto& [name, rows] : file.tables) {
        const TableInfo* info = nullptr;
        for (const TableInfo& t : kTables) {
            if (name == t.name) info = &t;
        }
        if (info == nullptr) throw std::runtime_error("unknown table [" + name + "]");
        if (info->section > 0) {
            Fill(messages.Section(static_cast<MessageSection>(info->section), info->columns), rows, info->columns);
            continue;
        }
        content::MessageTable story(2);
        Fill(story, rows, 2);
        pack.Add(info->section == 0 ? "msg0.dat" : "msg_tv0.dat", story.Build());
    }
    messages.HelpRanges(MessageSection::HelpRanges, file.helpRanges);
    messages.HelpRanges(MessageSection::HelpRangesTv, file.helpRanges);
    pack.Add("system_message.dat", messages.Build());
}

}  // namespace sample
