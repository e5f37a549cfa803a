/*
 * Checks the bytes a script builder produces, from chained commands to the finished line table.
 * Labels are names for line numbers and take up no line themselves; a jump may name one before it
 * is placed, and the name becomes a number when the script is built. Build gives the whole block
 * with counts and lengths, BuildLines the bare lines.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "content/EventScript.h"

namespace {

using content::Choice;
using content::EventScript;
using content::Reference;

TEST(EventScript, ResolvesLabelsBeforeAndAfterTheJump) {
    EventScript script;
    // The lines are WAIT 0, IF 1, GOTO 2 and EXIT 3, so "top" becomes 0 and "done" becomes 3.
    script.Label("top")
        .Wait(30)
        .If({ReferenceType::Variable, 1, 3, 0}, CompareOperator::Equal, {ReferenceType::Operator, 0, 0, 7}, "done")
        .Goto("top")
        .Label("done")
        .Exit();
    // Two bytes give the line count, then a length byte that does not count itself leads each
    // line: WAIT has 3, IF has 0x1A, which is 26.
    const std::vector<uint8_t> expected = {
        0x00, 0x04,                                                              // four lines
        0x03, 0x32, 0x00, 0x1E,                                                  // WAIT 30
        0x1A, 0x3D, 0x00, 0x00, 0x03, 0x00, 0x01, 0x00, 0x03, 0x00, 0x00, 0x00,  // IF: variable (1, 3)
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07,        // the literal 7
        0x00, 0x00, 0x00, 0x03,                                                  // equal, else line 3
        0x03, 0x3F, 0x00, 0x00,                                                  // GOTO line 0
        0x01, 0x57,                                                              // EXIT
    };
    EXPECT_EQ(script.Build(), expected);
}

TEST(EventScript, ChoicesAndCallsNameTheirLines) {
    EventScript script;
    script.Message({.number = 0x102, .speedStyle = 1, .options = 0x40})
        .YesNo(9, 2, "no")
        .Diverge(1, {Choice{20, "no"}, Choice{21, "end"}})
        .Label("no")
        .Call(300, 2)
        .GotoRandom({"no", "end"})
        .Label("end");
    // "no" stands before the fourth line and gives 3. "end" follows the last of five lines and
    // gives 5, one past the end, which is a valid target. Numbers are written high byte first: 300
    // is 0x01, 0x2C.
    const std::vector<std::vector<uint8_t>> expected = {
        {0x00, 0x01, 0x02, 0x01, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00},
        {0x3B, 0x00, 0x09, 0x02, 0x00, 0x03},
        {0x3C, 0x01, 0x02, 0x00, 0x14, 0x00, 0x03, 0x00, 0x15, 0x00, 0x05},
        {0x66, 0x00, 0x00, 0x01, 0x2C, 0x00, 0x02},
        {0x40, 0x02, 0x00, 0x03, 0x00, 0x05},
    };
    EXPECT_EQ(script.BuildLines(), expected);
}

TEST(EventScript, RefusesUnknownAndDoubledLabels) {
    EventScript unknown;
    unknown.Goto("nowhere");
    // The error can only come from Build, because until then the label might still be placed. A
    // doubled label is refused as soon as it is added.
    EXPECT_THROW(unknown.Build(), std::invalid_argument);
    EventScript doubled;
    doubled.Label("a");
    EXPECT_THROW(doubled.Label("a"), std::invalid_argument);
}

}  // namespace
