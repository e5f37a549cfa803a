/*
 * Runs single script lines through the fixture and checks what each one leaves behind: a flow
 * request in the registry, or values written to the field and game records. Run resets the
 * registry before every line, so the flow expectations describe one line alone. Field and game
 * state are not reset between Run calls, so later steps of a test build on earlier ones. Two tests
 * call static helpers of FieldClass2 directly and run no line.
 */
#include <cstring>
#include <string>

#include "tests/field/CommandFixture.h"

namespace {

using CommandFlowTest = CommandFixture;

// Mode value requested by the waits for frames, a key, a sound, a message and the bgm fade; the
// yes-or-no and choice lines ask for 0x20101 instead.
constexpr int kMainWait = 0x20100;

// What a line asks of the interpreter, as the registry records it.
struct Flow {
    // A JumpKind as an int. Run presets Next, so Next here means that the line asked for no jump.
    int jumpKind;
    // Target line, read high byte first: 0x00, 0x0C gives 12. It stays 0 when there is no jump to
    // a line.
    int jumpLine;
    int waitType;  // 0: no wait
    // Meaning depends on waitType: a frame count for kWaitFrame and kWaitBgmFade, the four operand
    // bytes joined for kWaitKey (0x02000310), otherwise 0 in this table.
    int waitParam;
    int mode;  // 0: no mode change
    // In the table the waits for frames, a key and the bgm fade leave this 0; the other waits set
    // it, and so does the quit to the title.
    int compulsory;
};

// Lines that cannot be carried out must ask for nothing, so that the script goes on. The choice
// with count 3 needs 3 x 4 = 12 bytes of entries but carries 8, and it must not start a wait for
// an answer.
TEST_F(CommandFlowTest, LinesRecordTheirFlowRequests) {
    const int next = static_cast<int>(JumpKind::Next);
    const struct {
        const char* name;
        std::vector<uint8_t> line;
        Flow flow;
    } cases[] = {
        {"goto", {63, 0x00, 0x0C}, {1, 12, 0, 0, 0, 0}},
        {"goto random of one", {64, 1, 0x00, 0x21}, {1, 33, 0, 0, 0, 0}},
        {"goto random of none", {64, 0}, {next, 0, 0, 0, 0, 0}},
        {"exit", {87}, {4, 0, 0, 0, 0, 0}},
        {"wait 30 frames", {50, 0x00, 0x1E}, {next, 0, kWaitFrame, 30, kMainWait, 0}},
        {"key input", {103, 0x02, 0x00, 0x03, 0x10}, {next, 0, kWaitKey, 0x02000310, kMainWait, 0}},
        {"sound wait", {119, 0}, {next, 0, kWaitSound, 0, kMainWait, 1}},
        {"sound wait in the scene pause", {119, 1}, {next, 0, kWaitScenePause, 0, 0x60000, 1}},
        {"message waited for",
         {0, 0x00, 0x05, 0, 0x00, 0x00, 0x40, 0, 0, 0x00, 0x00},
         {next, 0, kWaitMessage, 0, kMainWait, 1}},
        {"message not waited for", {0, 0x00, 0x05, 0, 0x00, 0x00, 0x00, 0, 0, 0x00, 0x00}, {next, 0, 0, 0, 0, 0}},
        {"yes or no", {59, 0x00, 0x07, 0x00, 0x00, 0x14}, {next, 0, kWaitYesNo, 0, 0x20101, 1}},
        {"choice of two",
         {60, 0, 2, 0x00, 0x08, 0x00, 0x10, 0x00, 0x09, 0x00, 0x11},
         {next, 0, kWaitSelect, 0, 0x20101, 1}},
        {"choice longer than its line",
         {60, 0, 3, 0x00, 0x08, 0x00, 0x10, 0x00, 0x09, 0x00, 0x11},
         {next, 0, 0, 0, 0, 0}},
        {"name input", {108, 0x00, 0x00, 0x00, 0x03, 4, 1}, {next, 0, kWaitMenuPause, 0, 0x30003, 1}},
        {"shop", {79, 0, 0x00, 0x00, 0, 0, 0, 0, 0x00, 0x64, 0, 0}, {next, 0, kWaitMenuPause, 0, 0x30002, 1}},
        {"save", {81}, {next, 0, kWaitMenuPause, 0, 0x30005, 1}},
        {"encounter", {80}, {next, 0, kWaitBattle, 0, 0x40000, 1}},
        {"quit to the title", {84}, {next, 0, 0, 0, 0x100000, 1}},
        {"statistics", {251}, {next, 0, kWaitStatistics, 0, 0x70000, 1}},
        {"bgm fade waited for", {52, 1, 1, 0x00, 0x3C}, {next, 0, kWaitBgmFade, 60, kMainWait, 0}},
        {"call of an unknown event goes on", {102, 0, 0, 0x03, 0xE7, 0x00, 0x00}, {next, 0, 0, 0, 0, 0}},
        {"code without a command", {5, 1, 2, 3}, {next, 0, 0, 0, 0, 0}},
        {"comment", {86, 'h', 'i'}, {next, 0, 0, 0, 0, 0}},
        {"empty line", {}, {next, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Run(c.line);
        EXPECT_EQ(registry.jumpKind, c.flow.jumpKind) << c.name;
        EXPECT_EQ(registry.jumpLine, c.flow.jumpLine) << c.name;
        // Derived from waitType, so a type recorded without its request, or a request without a
        // type, fails the row.
        EXPECT_EQ(registry.waitRequested, c.flow.waitType != 0 ? 1 : 0) << c.name;
        EXPECT_EQ(registry.waitType, c.flow.waitType) << c.name;
        EXPECT_EQ(registry.waitParam, c.flow.waitParam) << c.name;
        EXPECT_EQ(registry.modeChange, c.flow.mode) << c.name;
        EXPECT_EQ(registry.compulsory, c.flow.compulsory) << c.name;
        EXPECT_EQ(registry.callRequested, 0) << c.name;
    }
}

// After the variable kind and the count, each pair takes six bytes: a 2-byte index and a 4-byte
// signed value.
TEST_F(CommandFlowTest, VariableListStoresEveryPairOrNone) {
    Run({107, kVariableLocal, 2, 0x00, 0x03, 0x00, 0x00, 0x00, 0x09, 0x00, 0x04, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(field.GetVariable(kVariableLocal, 3), 9);
    EXPECT_EQ(field.GetVariable(kVariableLocal, 4), -1);
    // The first pair is complete and would set variable 3 to 1; the second stops after one of its
    // four value bytes. The old 9 must survive, so the length has to be known good before the
    // first store.
    Run({107, kVariableLocal, 2, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x04, 0xFF});
    EXPECT_EQ(field.GetVariable(kVariableLocal, 3), 9) << "a truncated list stores nothing";
}

TEST_F(CommandFlowTest, TimerStartsWithAnOpeningUnlessHidden) {
    const TimerState& timer = field.screen.timer;
    Run({6, 0, 1, 1, 0, 0x00, 0x02, 0x00, 0x05});  // 2:05, shown, counting up
    // The count runs at 30 per second and 1800 per minute: 3600 + 150 = 3750.
    EXPECT_EQ(timer.count, 2 * 1800 + 5 * 30);
    EXPECT_EQ(timer.flags, timer_flag::kExists | timer_flag::kOpening | timer_flag::kShown | timer_flag::kCountsUp);
    // A first operand of 1 removes the timer: even kExists is cleared.
    Run({6, 1, 0, 0, 0, 0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ(timer.flags, 0);
    Run({6, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x01});  // hidden: no opening, running at once
    EXPECT_EQ(timer.count, 30);
    EXPECT_EQ(timer.flags, timer_flag::kExists | timer_flag::kRunning);
}

// Codes without a name answer "empty", both inside the byte range (253) and beyond it (300).
TEST_F(CommandFlowTest, NamesOfCodes) {
    EXPECT_STREQ(FieldClass2::GetScriptCodeName(0), "MESSAGE");
    EXPECT_STREQ(FieldClass2::GetScriptCodeName(106), "LABEL");
    EXPECT_STREQ(FieldClass2::GetScriptCodeName(183), "SCRIPT_CHARA_POSITION_CHANGE_FIX_POSITION");
    EXPECT_STREQ(FieldClass2::GetScriptCodeName(253), "empty");
    EXPECT_STREQ(FieldClass2::GetScriptCodeName(300), "empty");
}

// At most 46 bytes are kept, and a UTF-8 character is kept whole or not at all: 45 + 2 = 47 drops
// the last character and leaves 45, while 43 + 3 = 46 keeps it.
TEST_F(CommandFlowTest, MemberNamesAreCutAtACharacterBoundary) {
    const struct {
        std::string text;
        size_t kept;
    } cases[] = {
        {std::string(46, 'a'), 46},
        {std::string(50, 'b'), 46},
        {std::string(45, 'c') + "\xC3\xA9", 45},      // a 2-byte character across the cut
        {std::string(44, 'd') + "\xE3\x81\x82", 44},  // a 3-byte character across the cut
        {std::string(43, 'e') + "\xE3\x81\x82", 46},  // a 3-byte character that just fits
    };
    for (const auto& c : cases) {
        char name[kMemberNameBytes];
        // Filling the buffer first makes the comparison depend on CopyMemberName writing its own
        // terminator.
        std::memset(name, 'x', sizeof name);
        FieldClass2::CopyMemberName(name, c.text.c_str());
        EXPECT_EQ(std::string(name), c.text.substr(0, c.kept)) << c.text;
    }
}

// The line carries a third item, 11, behind a count of 2; it must not reach the record.
TEST_F(CommandFlowTest, ShopFillsTheShopRecord) {
    Run({79, 1, 0x00, 0x0C, 0x12, 0x34, 0x00, 0x07, 0x00, 0x32, 2, 2, 0x00, 0x05, 0x00, 0x09, 0x00, 0x0B});
    const ShopRecord& shop = game.state.shop;
    EXPECT_EQ(shop.kind, 1);
    EXPECT_EQ(shop.titleMessage, 12);
    EXPECT_EQ(shop.spareValue, 7);
    EXPECT_EQ(shop.priceRate, 50);
    EXPECT_EQ(shop.flags, 2);
    EXPECT_EQ(shop.count, 2);
    EXPECT_EQ(shop.items[0], 5);
    EXPECT_EQ(shop.items[1], 9);
    EXPECT_EQ(shop.items[2], 0) << "entries past the count are 0";

    // A count above the record's 64 entries is cut to 64, so that no reader walks past the stock.
    std::vector<uint8_t> full = {79, 0, 0x00, 0x00, 0, 0, 0, 0, 0x00, 0x64, 0, 200};
    // Item i + 1 sits at index i, so the last entry kept, index 63, holds 64, which equals
    // kShopStock.
    for (int i = 0; i < 200; ++i) full.insert(full.end(), {0x00, static_cast<uint8_t>(i + 1)});
    Run(full);
    EXPECT_EQ(shop.count, kShopStock);
    EXPECT_EQ(shop.items[kShopStock - 1], kShopStock);
}

// HELP: the list opens on the first topic; a single page opens on the topic of +2.
TEST_F(CommandFlowTest, HelpChoosesTheListOrOneTopic) {
    Run({118, 0, 5});
    EXPECT_EQ(field.pause.helpVariant, 0);
    EXPECT_EQ(game.state.helpTopic, 5);
    EXPECT_EQ(registry.modeChange, 0x30004);
    // The line before left helpTopic at 5, so the 0 below shows that the list form resets the
    // topic and ignores its own operand 5.
    Run({118, 1, 5});
    EXPECT_EQ(field.pause.helpVariant, 1);
    EXPECT_EQ(game.state.helpTopic, 0);
}

}  // namespace
