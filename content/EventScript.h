#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/ByteWriter.h"
#include "field/event/ScriptCodes.h"

namespace content {

// One operand of a script line: a big-endian value of its width, or the line number of a label (a signed 16-bit
// word, resolved when the script is built).
struct Operand {
    enum class Kind { Byte, SignedByte, Word, Long, Float, LabelLine };
    Kind kind;
    int64_t value = 0;
    float real = 0.0f;
    std::string label;
};

inline Operand Byte(int64_t value) {
    return {Operand::Kind::Byte, value, 0.0f, {}};
}
inline Operand SignedByte(int64_t value) {
    return {Operand::Kind::SignedByte, value, 0.0f, {}};
}
inline Operand Word(int64_t value) {
    return {Operand::Kind::Word, value, 0.0f, {}};
}
inline Operand Long(int64_t value) {
    return {Operand::Kind::Long, value, 0.0f, {}};
}
inline Operand Float(float value) {
    return {Operand::Kind::Float, 0, value, {}};
}
inline Operand LineOf(std::string label) {
    return {Operand::Kind::LabelLine, 0, 0.0f, std::move(label)};
}

// A script reference of IF and VARIABLE: what is read (ReferenceType), then its type, index and target.
struct Reference {
    ReferenceType reference = ReferenceType::Operator;
    int type = 0;
    int index = 0;
    int target = 0;
};

// MESSAGE's operands; `options` holds the command's option bits (story table, top, keep open, wait, ...).
struct MessageLine {
    int number = 0;
    int speedStyle = 0;
    int displayFrames = 0;
    int options = 0;
    int textPosition = 0;
    int faceSelector = 0;
    int minimumFrames = 0;
};

struct Choice {
    int message;
    std::string label;
};

// An event script written as a scene: each line a command named as the field names its codes, with its operands
// named, and labels for the lines that jumps go to, before or after the jump.
//
//     EventScript s;
//     s.Label("again").Message({.number = 4, .options = 0x40}).YesNo(5, 0, "refused").Goto("again")
//      .Label("refused").Exit();
//     Bytes block = s.Build();
class EventScript {
public:
    // Names the line that the next command will be (the end of the script when none follows).
    EventScript& Label(const std::string& name);
    EventScript& Command(ScriptCode code, std::initializer_list<Operand> operands = {});

    EventScript& Message(const MessageLine& message);
    EventScript& Variable(int kind, int index, CalcOperator op, const Reference& value, int indirect = 0);
    EventScript& Flag(int kind, int number, int control, int indirect = 0);
    EventScript& If(const Reference& left, CompareOperator op, const Reference& right, const std::string& elseLabel,
                    int indirect = 0);
    EventScript& Goto(const std::string& label);
    EventScript& GotoRandom(std::initializer_list<std::string> labels);
    EventScript& Call(int eventId, int line = 0, int indirect = 0);
    EventScript& Exit();
    EventScript& Wait(int frames);
    EventScript& KeyInput(int keyBits, int variableKind, int variableIndex);
    EventScript& YesNo(int message, int options, const std::string& noLabel);
    EventScript& Diverge(int options, std::initializer_list<Choice> choices);

    int LineCount() const { return static_cast<int>(lines_.size()); }
    // Each line's bytes, its code first. An unknown label, a label named twice or a line of more than 255 bytes
    // throws std::invalid_argument.
    std::vector<Bytes> BuildLines() const;
    // The script as an event record holds it: the line count (s16), then each line's length byte and bytes.
    Bytes Build() const;

private:
    struct Line {
        ScriptCode code;
        std::vector<Operand> operands;
    };
    struct LabelMark {
        std::string name;
        int line;
    };

    EventScript& Add(ScriptCode code, std::vector<Operand> operands);
    int LineOfLabel(const std::string& name) const;

    std::vector<Line> lines_;
    std::vector<LabelMark> labels_;
};

// An appear condition block of the event header; a block is enabled when `enabled` is set.
struct AppearFlag {
    bool enabled = false;
    int kind = 0;
    int number = 0;
    bool set = false;
};
struct AppearVariable {
    bool enabled = false;
    int kind = 0;
    int index = 0;
    int value = 0;
    CompareOperator op = CompareOperator::Equal;
};
struct AppearNumber {  // item (held in the bag) or member (in the party)
    bool enabled = false;
    int number = 0;
};
struct AppearTimer {
    bool enabled = false;
    int value = 0;
    int test = 0;
};

// The 70-byte header of an event record, field by field.
struct EventHeader {
    int id = 0;
    int cellX = 0;
    int cellY = 0;
    int width = 1;
    int height = 1;
    int offsetX = 0;
    int offsetY = 0;
    int options = 0;
    int kind = 1;  // 0 a character event, else an area event
    int boot = 0;  // the boot condition 0-9
    AppearFlag flags[2];
    AppearVariable variable;
    AppearNumber item;
    AppearNumber member;
    AppearTimer timer;
    int animeData = 0;
    int standType = 0;
    int vanishAnime = 0;
    int image = 0;
    int palette = 0;
    int layer = 0;
    int miniMapMark = 0;
    int nameId = 0;   // the map screen's name of the place: a map-name text
    int sortKey = 0;  // the map screen's order of places: the high byte of a word whose low byte is vehicleKind
    int vehicleKind = 0;
    int rideStateMask = 1;  // on foot
    int rangeOptions = 0;
    int sizeClass = 0;
    int animeSpeed = 0;
    int autoPattern = 0;
    int moveDir = 1;
    int charaFlags = 0;
    int speed = 0;
    int columnOffset = 0;
    int rowOffset = 0;
    int frequency = 0;
    int animeType = 0;
    int rangeLimit = 0;
    int blockBox = 0;
};

Bytes WriteEventHeader(const EventHeader& header);

struct Event {
    EventHeader header;
    EventScript script;
};

// The event section of a map entry: the event count (a byte), then each header and script.
Bytes WriteEventSection(const std::vector<Event>& events);

}  // namespace content
