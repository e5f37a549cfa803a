/*
 * Assembles battle scripts from chained calls and packs finished ones into a file. Each call
 * appends an item, an optional code byte with operands, and labels mark places between items.
 * Operands name labels rather than offsets, so a jump may lead forward; Build first works out
 * where every item starts, then writes big-endian bytes with the distances filled in.
 * BuildBattleScriptFile puts the scripts for actors and for actions into two numbered groups
 * behind a 12-byte header.
 */
#include "content/BattleScript.h"

#include <stdexcept>
#include <utility>

namespace content {

namespace {

// Must agree with the widths that Build writes for each kind: if the two differ, every label after
// such an operand resolves to the wrong place.
int64_t Size(const Operand& o) {
    switch (o.kind) {
        case Operand::Kind::Byte:
        case Operand::Kind::SignedByte: return 1;
        case Operand::Kind::Word:
        case Operand::Kind::LabelLine: return 2;
        case Operand::Kind::Long:
        case Operand::Kind::Float: return 4;
    }
    return 0;
}

// Signed, so a jump back is negative: from 100 to 40 gives -60. Throws where a cast alone would
// wrap and send the script elsewhere.
int16_t Distance(int64_t from, int64_t to) {
    const int64_t d = to - from;
    if (d < INT16_MIN || d > INT16_MAX) throw std::invalid_argument("battle script distance beyond 16 bits");
    return static_cast<int16_t>(d);
}

uint8_t Code(btl::BscOp op) {
    return static_cast<uint8_t>(op);
}

}  // namespace

BattleScript& BattleScript::Label(const std::string& name) {
    for (const LabelMark& mark : labels_) {
        if (mark.name == name) throw std::invalid_argument("label named twice: " + name);
    }
    // A label keeps the index of the next item to be added, not a byte offset, as offsets are
    // known only in Build. One placed after the last item resolves to the end of the script.
    labels_.push_back({name, static_cast<int>(items_.size())});
    return *this;
}

// The label may be defined later, since it is looked up in Build. A second call for the same
// trigger replaces the first.
BattleScript& BattleScript::On(btl::ScriptTrigger trigger, const std::string& label) {
    const int t = static_cast<int>(trigger);
    if (t < 0 || t >= btl::kScriptHandlerSlots) throw std::invalid_argument("only triggers 0-3 have handler slots");
    handlers_[t] = label;
    return *this;
}

BattleScript& BattleScript::Add(bool hasCode, uint8_t code, std::vector<Operand> operands) {
    items_.push_back({hasCode, code, std::move(operands)});
    return *this;
}

BattleScript& BattleScript::Op(btl::BscOp op, std::initializer_list<Operand> operands) {
    return Add(true, Code(op), std::vector<Operand>(operands));
}

// The bytes form one item without a code byte, so their size still counts and labels after them
// stay right.
BattleScript& BattleScript::Raw(std::initializer_list<int> bytes) {
    std::vector<Operand> operands;
    for (int b : bytes) operands.push_back(Byte(b));
    return Add(false, 0, std::move(operands));
}

BattleScript& BattleScript::Jump(const std::string& label) {
    return Add(true, Code(btl::BscOp::Jump), {To(label)});
}

BattleScript& BattleScript::Wait(int frames) {
    return Add(true, Code(btl::BscOp::Wait), {Byte(frames)});
}

BattleScript& BattleScript::Flag(int kind, int id, int mode) {
    return Add(true, Code(btl::BscOp::Flag), {Byte(kind), Word(id), Byte(mode)});
}

BattleScript& BattleScript::Calc(int k1, int32_t id1, btl::BscCalcOp op, int k2, int32_t id2) {
    return Add(true, Code(btl::BscOp::Calc), {Byte(k1), Long(id1), Byte(static_cast<int>(op)), Byte(k2), Long(id2)});
}

// The else label is always the last operand, after the condition. The first byte of the condition
// tells which test it is, and with that the layout of the rest; the helpers below use 0 to 5.
BattleScript& BattleScript::If(std::initializer_list<Operand> condition, const std::string& elseLabel) {
    std::vector<Operand> operands(condition);
    operands.push_back(To(elseLabel));
    return Add(true, Code(btl::BscOp::If), std::move(operands));
}

BattleScript& BattleScript::IfFlag(int flagKind, int id, int test, int clear, const std::string& elseLabel) {
    return If({Byte(0), Byte(flagKind), Word(id), Byte(test), Byte(clear)}, elseLabel);
}

BattleScript& BattleScript::IfValue(int k1, int32_t id1, btl::BscCompare compare, int k2, int32_t id2,
                                    const std::string& elseLabel) {
    return If({Byte(1), Byte(k1), Long(id1), Byte(static_cast<int>(compare)), Byte(k2), Long(id2)}, elseLabel);
}

BattleScript& BattleScript::IfStatus(int who, uint32_t mask, int mode, int clear, const std::string& elseLabel) {
    // The cast keeps all 32 bits: a mask with the top bit set only becomes negative on its way to
    // the writer.
    return If({Byte(2), Byte(who), Long(static_cast<int32_t>(mask)), Byte(mode), Byte(clear)}, elseLabel);
}

BattleScript& BattleScript::IfLastAttack(int mode, int value, const std::string& elseLabel) {
    return If({Byte(3), Byte(mode), Word(value)}, elseLabel);
}

BattleScript& BattleScript::IfPresent(int searchKind, int indirect, int id, const std::string& elseLabel) {
    return If({Byte(4), Byte(searchKind), Byte(indirect), Word(id)}, elseLabel);
}

BattleScript& BattleScript::IfLearnt(int what, int id, const std::string& elseLabel) {
    return If({Byte(5), Byte(what), Word(id)}, elseLabel);
}

BattleScript& BattleScript::Target(int code) {
    return Add(true, Code(btl::BscOp::Target), {Byte(code)});
}

// The bytes do not follow the order of the parameters: `indirect` is written before `id`, so
// Character(1, 300, 0) gives 1, 0 and then the word 300.
BattleScript& BattleScript::Character(int kind, int id, int indirect) {
    return Add(true, Code(btl::BscOp::Character), {Byte(kind), Byte(indirect), Word(id)});
}

BattleScript& BattleScript::Action(int type, int id) {
    return Add(true, Code(btl::BscOp::Action), {Byte(type), Word(id)});
}

BattleScript& BattleScript::Weighted(std::initializer_list<WeightedEntry> entries) {
    // The number of entries comes first, in one byte, then five bytes for each entry. Two entries
    // make 12 bytes with the code.
    std::vector<Operand> operands{Byte(static_cast<int64_t>(entries.size()))};
    for (const WeightedEntry& e : entries) {
        operands.push_back(Byte(e.target));
        operands.push_back(Byte(e.weight));
        operands.push_back(Byte(e.type));
        operands.push_back(Word(e.id));
    }
    return Add(true, Code(btl::BscOp::WeightedAction), std::move(operands));
}

BattleScript& BattleScript::End() {
    return Add(true, Code(btl::BscOp::End), {});
}

// Called while building, so a misspelt label throws from Build and not from the call that named
// it.
int BattleScript::ItemOfLabel(const std::string& name) const {
    for (const LabelMark& mark : labels_) {
        if (mark.name == name) return mark.item;
    }
    throw std::invalid_argument("unknown label: " + name);
}

Bytes BattleScript::Build() const {
    // Where each instruction starts; one more entry for the end of the script.
    std::vector<int64_t> start{btl::kScriptMainOffset};
    // First pass, sizes only. In a script that starts at 8, items of 2 and 3 bytes start at 8 and
    // 10, and the script ends at 13.
    for (const Item& item : items_) {
        int64_t size = item.hasCode ? 1 : 0;
        for (const Operand& o : item.operands) size += Size(o);
        start.push_back(start.back() + size);
    }
    const auto at = [&](const std::string& label) { return start[ItemOfLabel(label)]; };

    ByteWriter w(ByteOrder::Big);
    // Each slot holds the distance from itself to its handler, or -1 for a trigger without one:
    // slot 2 lies at byte 4, so a handler at 20 is stored as 16. The slots must fill exactly the
    // bytes before kScriptMainOffset, as the first pass starts counting there.
    for (int t = 0; t < btl::kScriptHandlerSlots; ++t)
        w.Int16(handlers_[t].empty() ? -1 : Distance(2 * t, at(handlers_[t])));
    for (const Item& item : items_) {
        if (item.hasCode) w.Int8(item.code);
        for (const Operand& o : item.operands) {
            switch (o.kind) {
                case Operand::Kind::Byte:
                case Operand::Kind::SignedByte: w.Int8(o.value); break;
                case Operand::Kind::Word: w.Int16(o.value); break;
                case Operand::Kind::Long: w.Int32(o.value); break;
                case Operand::Kind::Float: w.Float(o.real); break;
                // The distance counts from the operand itself, not from the code byte before it: a
                // jump at 20 has its operand at 21, so a label at 30 is stored as 9.
                case Operand::Kind::LabelLine: w.Int16(Distance(static_cast<int64_t>(w.size()), at(o.label))); break;
            }
        }
    }
    return w.bytes();
}

namespace {

// A table of offsets from its own start, followed by the scripts it points to.
void WriteGroup(ByteWriter& w, const std::map<int, Bytes>& scripts, const Bytes& empty) {
    // The table runs from 0 to the highest number, gaps included: scripts 0 and 3 make four
    // entries. With no scripts there is still one entry, which points to the empty script.
    const int count = scripts.empty() ? 1 : scripts.rbegin()->first + 1;
    // The map is sorted, so checking its first key covers them all.
    if (!scripts.empty() && scripts.begin()->first < 0) throw std::invalid_argument("negative script number");
    const size_t table = w.size();
    w.Zeros(4 * static_cast<size_t>(count));
    const size_t emptyAt = w.size();
    // Written once and shared by every number that has no script, so each entry leads to something
    // that can run.
    w.Append(empty);
    for (int n = 0; n < count; ++n) {
        const auto found = scripts.find(n);
        size_t at = emptyAt;
        if (found != scripts.end()) {
            at = w.size();
            w.Append(found->second);
        }
        // Offsets count from the table, so a group does not depend on where it lies in the file.
        // With four entries, the empty script is at 16.
        w.PatchInt32(table + 4 * static_cast<size_t>(n), static_cast<int64_t>(at - table));
    }
}

// Lowest byte first: 0x1234 becomes 34 12 00 00. It overwrites four bytes that must already be
// there.
void PutLittle(Bytes& bytes, size_t offset, size_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

Bytes BuildBattleScriptFile(const std::map<int, Bytes>& actorScripts, const std::map<int, Bytes>& actionScripts) {
    // Its handler slots are all -1 and its only instruction is End.
    const Bytes empty = BattleScript().End().Build();
    ByteWriter w(ByteOrder::Big);
    // The header is reserved first, because the start of the second group is known only once the
    // first is written. Bytes 0 to 3 stay zero.
    w.Zeros(12);
    const size_t actors = w.size();
    WriteGroup(w, actorScripts, empty);
    const size_t actions = w.size();
    WriteGroup(w, actionScripts, empty);
    // The header's offsets are little-endian while the groups are big-endian, so they are put into
    // a copy of the bytes and not patched through the big-endian writer.
    Bytes file = w.bytes();
    PutLittle(file, 4, actors);
    PutLittle(file, 8, actions);
    return file;
}

}  // namespace content
