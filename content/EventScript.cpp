/*
 * Turns events into the big-endian bytes of a map's event section. Each EventScript command only
 * stores a code with typed operands, and Label notes the index of the line that comes next.
 * BuildLines later resolves label operands and checks widths and line lengths, which lets a jump
 * name a label defined after it. Build frames those lines with a count and length bytes, and
 * WriteEventSection joins each script to its fixed-size header.
 */
#include "content/EventScript.h"

#include <stdexcept>

#include "field/event/FieldEvent.h"

namespace content {

namespace {

// Build stores a line's length in one byte, so 255 is the most it can express. The command code
// counts toward it.
constexpr int kLongestLine = 255;

// Takes 9 bytes in a line: 1 for the reference, 2 each for type and index, 4 for the target.
std::vector<Operand> ReferenceOperands(const Reference& r) {
    return {Byte(static_cast<int>(r.reference)), Word(r.type), Word(r.index), Long(r.target)};
}

}  // namespace

EventScript& EventScript::Label(const std::string& name) {
    for (const LabelMark& mark : labels_) {
        // A duplicate throws at once, not at build time. Different names may share a line.
        if (mark.name == name) throw std::invalid_argument("label named twice: " + name);
    }
    // After three commands the label gets 3, the zero-based index of the fourth. With no further
    // command it stays one past the last line.
    labels_.push_back({name, LineCount()});
    return *this;
}

EventScript& EventScript::Command(ScriptCode code, std::initializer_list<Operand> operands) {
    return Add(code, std::vector<Operand>(operands));
}

// Operands are not checked here: Byte(300) is accepted and throws std::out_of_range once
// BuildLines writes it.
EventScript& EventScript::Add(ScriptCode code, std::vector<Operand> operands) {
    lines_.push_back({code, std::move(operands)});
    return *this;
}

EventScript& EventScript::Message(const MessageLine& m) {
    return Add(ScriptCode::Message, {Word(m.number), Byte(m.speedStyle), Word(m.displayFrames), Byte(m.options),
                                     Byte(m.textPosition), Byte(m.faceSelector), Word(m.minimumFrames)});
}

EventScript& EventScript::Variable(int kind, int index, CalcOperator op, const Reference& value, int indirect) {
    // The reference is split in this layout: its first byte opens the line and its other fields
    // close it, so ReferenceOperands cannot be used.
    return Add(ScriptCode::Variable,
               {Byte(static_cast<int>(value.reference)), Byte(indirect), Word(kind), Word(index),
                Word(static_cast<int>(op)), Word(value.type), Word(value.index), Long(value.target)});
}

EventScript& EventScript::Flag(int kind, int number, int control, int indirect) {
    return Add(ScriptCode::Flag, {Byte(indirect), Word(kind), Word(number), Word(control)});
}

EventScript& EventScript::If(const Reference& left, CompareOperator op, const Reference& right,
                             const std::string& elseLabel, int indirect) {
    // The line is 26 bytes with its code: two leading bytes, 9 for the left side, a zero byte, 9
    // for the right side, then the operator and the else line as words. The fixed zeros hold their
    // places in the layout; dropping one would shift all that follows.
    std::vector<Operand> operands{Byte(indirect), Byte(0)};
    for (Operand& o : ReferenceOperands(left)) operands.push_back(std::move(o));
    operands.push_back(Byte(0));
    for (Operand& o : ReferenceOperands(right)) operands.push_back(std::move(o));
    operands.push_back(Word(static_cast<int>(op)));
    operands.push_back(LineOf(elseLabel));
    return Add(ScriptCode::If, std::move(operands));
}

EventScript& EventScript::Goto(const std::string& label) {
    return Add(ScriptCode::Goto, {LineOf(label)});
}

EventScript& EventScript::GotoRandom(std::initializer_list<std::string> labels) {
    // The count byte must match the number of words after it. With the code and the count, 126
    // labels make 254 bytes; 127 would make 256 and fail in BuildLines.
    std::vector<Operand> operands{Byte(static_cast<int64_t>(labels.size()))};
    for (const std::string& label : labels) operands.push_back(LineOf(label));
    return Add(ScriptCode::GotoRandom, std::move(operands));
}

EventScript& EventScript::Call(int eventId, int line, int indirect) {
    // The line is a plain number, not a label, because labels resolve only within the script that
    // defines them.
    return Add(ScriptCode::Call, {Byte(0), Byte(indirect), Word(eventId), Word(line)});
}

EventScript& EventScript::Exit() {
    return Add(ScriptCode::Exit, {});
}

EventScript& EventScript::Wait(int frames) {
    return Add(ScriptCode::Wait, {Word(frames)});
}

EventScript& EventScript::KeyInput(int keyBits, int variableKind, int variableIndex) {
    // Packs the kind into the top byte, the index into the middle 16 bits and the keys into the
    // low byte: kind 2, index 0x123 and keys 0x10 give 0x02012310. Higher bits of each argument
    // are dropped silently. Shifting as unsigned keeps a kind of 128 or more from turning the
    // value negative.
    const int64_t param = static_cast<int64_t>(static_cast<uint32_t>(variableKind) << 24 |
                                               static_cast<uint32_t>(variableIndex & 0xFFFF) << 8 |
                                               static_cast<uint32_t>(keyBits & 0xFF));
    return Add(ScriptCode::KeyInput, {Long(param)});
}

EventScript& EventScript::YesNo(int message, int options, const std::string& noLabel) {
    return Add(ScriptCode::YesNo, {Word(message), Byte(options), LineOf(noLabel)});
}

EventScript& EventScript::Diverge(int options, std::initializer_list<Choice> choices) {
    // Each choice adds 4 bytes to the 3 for code, options and count, so 63 choices fill a line to
    // exactly 255.
    std::vector<Operand> operands{Byte(options), Byte(static_cast<int64_t>(choices.size()))};
    for (const Choice& choice : choices) {
        operands.push_back(Word(choice.message));
        operands.push_back(LineOf(choice.label));
    }
    return Add(ScriptCode::Diverge, std::move(operands));
}

int EventScript::LineOfLabel(const std::string& name) const {
    for (const LabelMark& mark : labels_) {
        if (mark.name == name) return mark.line;
    }
    // Reached only while building, so a misspelt jump target goes unnoticed until BuildLines or
    // Build runs.
    throw std::invalid_argument("unknown label: " + name);
}

std::vector<Bytes> EventScript::BuildLines() const {
    std::vector<Bytes> out;
    out.reserve(lines_.size());
    for (const Line& line : lines_) {
        ByteWriter w(ByteOrder::Big);
        w.Int8(static_cast<uint8_t>(line.code));
        for (const Operand& o : line.operands) {
            switch (o.kind) {
                case Operand::Kind::Byte:
                case Operand::Kind::SignedByte: w.Int8(o.value); break;
                case Operand::Kind::Word: w.Int16(o.value); break;
                case Operand::Kind::Long: w.Int32(o.value); break;
                case Operand::Kind::Float: w.Float(o.real); break;
                // Labels become absolute line indices, not distances, so inserting a command moves
                // the targets after it without touching the jumps.
                case Operand::Kind::LabelLine: w.Int16(LineOfLabel(o.label)); break;
            }
        }
        if (w.size() > kLongestLine) throw std::invalid_argument("script line longer than 255 bytes");
        out.push_back(w.bytes());
    }
    return out;
}

Bytes EventScript::Build() const {
    ByteWriter w(ByteOrder::Big);
    w.Int16(LineCount());
    for (const Bytes& line : BuildLines()) {
        // The length leaves out its own byte: a script with a single one-byte line builds to 4
        // bytes, the two-byte count, the length 1 and the code.
        w.Int8(static_cast<int64_t>(line.size()));
        w.Append(line);
    }
    return w.bytes();
}

Bytes WriteEventHeader(const EventHeader& h) {
    namespace at = event_header;
    // Starting from zeros means that any header byte not written below stays 0.
    Bytes bytes(kEventHeaderBytes, 0);
    auto put8 = [&bytes](int offset, int64_t value) {
        if (value < -128 || value > 255) throw std::out_of_range("event header byte out of range");
        bytes[offset] = static_cast<uint8_t>(value);
    };
    auto put16 = [&](int offset, int64_t value) {
        if (value < -32768 || value > 65535) throw std::out_of_range("event header word out of range");
        // Masking each half keeps it within put8's range: -2 is written as 0xFF, 0xFE.
        put8(offset, (value >> 8) & 0xFF);
        put8(offset + 1, value & 0xFF);
    };
    auto put32 = [&](int offset, int64_t value) {
        // There is no range check as in put8 and put16; the callers pass int values, whose 32 bits
        // are kept as they are.
        const auto v = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) put8(offset + i, (v >> (24 - 8 * i)) & 0xFF);
    };
    put16(at::kId, h.id);
    put8(at::kCellX, h.cellX);
    put8(at::kCellY, h.cellY);
    put8(at::kWidth, h.width);
    put8(at::kHeight, h.height);
    put8(at::kOffsetX, h.offsetX);
    put8(at::kOffsetY, h.offsetY);
    put8(at::kOptions, h.options);
    put8(at::kKind, h.kind);
    put8(at::kBootCondition, h.boot);
    // The condition blocks have no offsets of their own; the cursor walks them in a fixed order.
    // Relative to the first, the flags lie at 0 and 5, the variable at 10, item and member at 19
    // and 22, and the timer at 25. Changing one block's size moves all later ones.
    int block = at::kAppearFirst;
    for (const AppearFlag& flag : h.flags) {
        // A disabled block still writes its other fields and takes its full size, so the positions
        // do not depend on which conditions are in use.
        put8(block, flag.enabled ? 1 : 0);
        put8(block + 1, flag.kind);
        put16(block + 2, flag.number);
        put8(block + 4, flag.set ? 1 : 0);
        block += 5;
    }
    put8(block, h.variable.enabled ? 1 : 0);
    put8(block + 1, h.variable.kind);
    put16(block + 2, h.variable.index);
    put32(block + 4, h.variable.value);
    put8(block + 8, static_cast<int>(h.variable.op));
    block += 9;
    for (const AppearNumber* number : {&h.item, &h.member}) {
        put8(block, number->enabled ? 1 : 0);
        put16(block + 1, number->number);
        block += 3;
    }
    put8(block, h.timer.enabled ? 1 : 0);
    put32(block + 1, h.timer.value);
    put8(block + 5, h.timer.test);
    put8(at::kAnimeData, h.animeData);
    put8(at::kStandType, h.standType);
    put8(at::kVanishAnime, h.vanishAnime);
    put16(at::kImage, h.image);
    put8(at::kPalette, h.palette);
    put8(at::kLayer, h.layer);
    put8(at::kMiniMapMark, h.miniMapMark);
    put16(at::kNameId, h.nameId);
    put8(at::kSortKey, h.sortKey);
    put8(at::kVehicleKind, h.vehicleKind);
    put8(at::kRideStateMask, h.rideStateMask);
    put8(at::kRangeOptions, h.rangeOptions);
    put8(at::kSizeClass, h.sizeClass);
    put8(at::kAnimeSpeed, h.animeSpeed);
    put8(at::kAutoPattern, h.autoPattern);
    put8(at::kMoveDir, h.moveDir);
    put8(at::kCharaFlags, h.charaFlags);
    put8(at::kSpeed, h.speed);
    put8(at::kColumnOffset, h.columnOffset);
    put8(at::kRowOffset, h.rowOffset);
    put8(at::kFrequency, h.frequency);
    put8(at::kAnimeType, h.animeType);
    put8(at::kRangeLimit, h.rangeLimit);
    put8(at::kBlockBox, h.blockBox);
    return bytes;
}

Bytes WriteEventSection(const std::vector<Event>& events) {
    // The count is a single byte, so the limit is checked before anything is written. An empty
    // list gives one zero byte.
    if (events.size() > kMaxMapEvents) throw std::invalid_argument("more than 255 events");
    ByteWriter w(ByteOrder::Big);
    w.Int8(static_cast<int64_t>(events.size()));
    for (const Event& event : events) {
        // No offsets or separators are written: the header has a fixed size and the script carries
        // its own line count and lengths, so a reader finds the next event by walking through this
        // one.
        w.Append(WriteEventHeader(event.header));
        w.Append(event.script.Build());
    }
    return w.bytes();
}

}  // namespace content
