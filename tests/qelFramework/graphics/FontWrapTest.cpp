#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qelFramework/graphics/FontBase.h"

namespace {

// The words CalcWordEnd cuts the text into, in order.
std::vector<std::string> Words(const char* text, int language) {
    std::vector<std::string> words;
    const char* start = text;
    for (const char* end = QelFontBase::CalcWordEnd(start, language); end != nullptr && end != start;
         end = QelFontBase::CalcWordEnd(start, language)) {
        words.emplace_back(start, end);
        start = end;
    }
    return words;
}

using Texts = std::vector<std::string>;

TEST(WordEnd, FollowsEachLanguagesRule) {
    const struct {
        int language;
        const char* text;
        Texts words;
    } cases[] = {
        {0, "ABC", {"A", "B", "C"}},
        {0, "\xE3\x81\x82\xE3\x81\x84", {"\xE3\x81\x82", "\xE3\x81\x84"}},
        {6, "ab c", {"a", "b", " ", "c"}},
        {7, "ab", {"a", "b"}},
        {8, "ab", {"a", "b"}},
        {1, "AB CD", {"AB", " ", "CD"}},
        {1, "well-known", {"well-", "known"}},
        {1, "a\nb", {"a", "\n", "b"}},
        {1, "Oui !", {"Oui", " ", "!"}},
        {2, "Oui !", {"Oui !"}},
        {2, "\xC2\xAB Non \xC2\xBB", {"\xC2\xAB Non \xC2\xBB"}},
        {2, "mot ; fin % x", {"mot ;", " ", "fin %", " ", "x"}},
        {2, "Oui non", {"Oui", " ", "non"}},
        {5, "Oui !", {"Oui", " ", "!"}},
        // A Thai consonant with a vowel above and a tone mark is one character; words still end at spaces.
        {11,
         "\xE0\xB8\x81\xE0\xB8\xB4\xE0\xB9\x88\xE0\xB8\x87 \xE0\xB8\x81",
         {"\xE0\xB8\x81\xE0\xB8\xB4\xE0\xB9\x88\xE0\xB8\x87", " ", "\xE0\xB8\x81"}},
        // Outside the table words are separated by spaces.
        {12, "AB CD", {"AB", " ", "CD"}},
        {-1, "AB CD", {"AB", " ", "CD"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Words(c.text, c.language), c.words) << c.language << " " << c.text;
}

TEST(WordEnd, StopsAtBytesThatAreNoCharacter) {
    const char text[] =
        "ab\xFF"
        "cd";
    EXPECT_EQ(QelFontBase::CalcWordEnd(text, 1), text + 2);
    EXPECT_EQ(QelFontBase::CalcWordEnd(text + 2, 1), text + 2);
    EXPECT_EQ(QelFontBase::CalcWordEnd(text + 2, 0), text + 2);
    EXPECT_EQ(QelFontBase::CalcWordEnd(nullptr, 1), nullptr);
    EXPECT_EQ(QelFontBase::CalcWordEnd("", 1), nullptr);
}

TEST(WordEnd, LanguageTablesAndCharactersWithoutGlyphs) {
    const int expected[] = {0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1};
    for (int language = 0; language < kLanguageCount; ++language) {
        EXPECT_EQ(QelFontBase::IsSpaceCheck(language), expected[language]) << language;
    }
    EXPECT_EQ(QelFontBase::IsSpaceCheck(12), 1);
    for (const CharCode code : {1, 10, 13}) EXPECT_TRUE(QelFontBase::IsNonDrawChar(code)) << code;
    for (const CharCode code : {0, 9, 32, 65}) EXPECT_FALSE(QelFontBase::IsNonDrawChar(code)) << code;
}

// Every byte is 10 units wide.
class RecordedLines final : public QelLineSink {
public:
    int MeasureLine(const char* begin, const char* end) override {
        ++measured;
        return static_cast<int>(end - begin) * 10;
    }
    void EmitLine(const char* begin, const char* end) override { lines.emplace_back(begin, end); }

    Texts lines;
    int measured = 0;
};

Texts Lines(const char* text, int language, int wrapWidth) {
    RecordedLines sink;
    QelFontBase::BreakLines(text, language, wrapWidth, sink);
    return sink.lines;
}

TEST(WrappedLines, BreakAtLineFeedsAndBeforeTheWordThatDoesNotFit) {
    const struct {
        int language;
        int wrapWidth;
        const char* text;
        Texts lines;
    } cases[] = {
        {1, 0, "a\n\nb", {"a", "", "b"}},
        {1, 0, "aaa bbb ccc", {"aaa bbb ccc"}},
        {1, 0, "ab\n", {"ab"}},
        // Fits "aaa" but not "aaa ": the space is dropped at the start of the next line.
        {1, 30, "aaa bbb", {"aaa", "bbb"}},
        // Fits "aaa " but not "aaa bbb": the space stays at the end of the first line.
        {1, 45, "aaa bbb", {"aaa ", "bbb"}},
        {1, 70, "aaa bbb", {"aaa bbb"}},
        {1, 60, "aa bb cc dd", {"aa bb ", "cc dd"}},
        {1, 0, "   ab", {"ab"}},
        {1, 0, "   ", {}},
        {1, 0, "", {}},
        // A word wider than the line stands alone on it.
        {1, 30, "abcdefgh ij", {"abcdefgh", "ij"}},
        {1, 50, "well-known", {"well-", "known"}},
        {0, 30, "abcdefg", {"abc", "def", "g"}},
        {0, 30, "ab\ncdef", {"ab", "cde", "f"}},
        // French keeps a closing mark with its word; other languages may put it on the next line.
        {2, 40, "Oui ! Non", {"Oui !", "Non"}},
        {1, 40, "Oui ! Non", {"Oui ", "! ", "Non"}},
        {1, 0, "ab \ncd", {"ab ", "cd"}},
        {1,
         0,
         "ab\xFF"
         "cd",
         {"ab"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Lines(c.text, c.language, c.wrapWidth), c.lines) << c.language << " " << c.wrapWidth << " " << c.text;
    }
}

TEST(WrappedLines, MeasureOnlyWithAWrapWidth) {
    RecordedLines sink;
    QelFontBase::BreakLines("aa bb cc", 1, 0, sink);
    EXPECT_EQ(sink.measured, 0);
    QelFontBase::BreakLines("aa bb cc", 1, 100, sink);
    EXPECT_GT(sink.measured, 0);
    QelFontBase::BreakLines(nullptr, 1, 100, sink);
    EXPECT_EQ(sink.lines, (Texts{"aa bb cc", "aa bb cc"}));
}

}  // namespace
