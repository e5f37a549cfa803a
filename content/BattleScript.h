#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "battle/script/BattleScript.h"
#include "content/ByteWriter.h"
#include "content/EventScript.h"

namespace content {

// In a battle script a label operand is the signed 16-bit distance from the operand itself to the label's first
// byte, as jumps, skips and handler slots hold it.
inline Operand To(std::string label) {
    return {Operand::Kind::LabelLine, 0, 0.0f, std::move(label)};
}

// One entry of the weighted choice: a target code, a weight, an action type and its id.
struct WeightedEntry {
    int target;
    int weight;
    int type;
    int id;
};

// A battle script written as instructions, each named as the battle names its codes, with labels for the places
// that jumps, conditions and trigger handlers go to, before or after them. Instructions without a method of their
// own are written with `Op` and their operands in order.
//
//     BattleScript s;
//     s.On(btl::ScriptTrigger::Counter, "counter")
//      .IfFlag(2, 5, 0, 0, "plain").Action(1, 30).Label("plain").Action(0, 1).End()
//      .Label("counter").Target(0xfa).Action(0, 1).End();
//     Bytes script = s.Build();
class BattleScript {
public:
    // Names the place where the next instruction will be (the end of the script when none follows).
    BattleScript& Label(const std::string& name);
    // Trigger 0-3's handler starts at the label; without one the slot holds -1 (no handler).
    BattleScript& On(btl::ScriptTrigger trigger, const std::string& label);
    BattleScript& Op(btl::BscOp op, std::initializer_list<Operand> operands = {});
    // Bytes as they stand, for codes the battle does not know and for damaged scripts.
    BattleScript& Raw(std::initializer_list<int> bytes);

    BattleScript& Jump(const std::string& label);
    BattleScript& Wait(int frames);
    BattleScript& Flag(int kind, int id, int mode);
    BattleScript& Calc(int k1, int32_t id1, btl::BscCalcOp op, int k2, int32_t id2);
    // Conditions: the next instruction when true, the label when false.
    BattleScript& IfFlag(int flagKind, int id, int test, int clear, const std::string& elseLabel);
    BattleScript& IfValue(int k1, int32_t id1, btl::BscCompare compare, int k2, int32_t id2,
                          const std::string& elseLabel);
    BattleScript& IfStatus(int who, uint32_t mask, int mode, int clear, const std::string& elseLabel);
    BattleScript& IfLastAttack(int mode, int value, const std::string& elseLabel);
    BattleScript& IfPresent(int searchKind, int indirect, int id, const std::string& elseLabel);
    BattleScript& IfLearnt(int what, int id, const std::string& elseLabel);
    BattleScript& If(std::initializer_list<Operand> condition, const std::string& elseLabel);
    BattleScript& Target(int code);
    BattleScript& Character(int kind, int id, int indirect = 0);
    BattleScript& Action(int type, int id);
    BattleScript& Action(btl::BscActionType type, int id) { return Action(static_cast<int>(type), id); }
    BattleScript& Weighted(std::initializer_list<WeightedEntry> entries);
    BattleScript& End();

    // The script: four handler slots, then the code. An unknown label, a label named twice or a distance beyond
    // 16 bits throws std::invalid_argument.
    Bytes Build() const;

private:
    struct Item {
        bool hasCode;
        uint8_t code;
        std::vector<Operand> operands;
    };
    struct LabelMark {
        std::string name;
        int item;
    };

    BattleScript& Add(bool hasCode, uint8_t code, std::vector<Operand> operands);
    int ItemOfLabel(const std::string& name) const;

    std::vector<Item> items_;
    std::vector<LabelMark> labels_;
    std::string handlers_[btl::kScriptHandlerSlots];
};

// "bsc.dat": the four unread bytes, the two little-endian table offsets, the two tables of big-endian offsets (from
// the table) and the scripts. Numbers below the highest that a group leaves out point to an empty script.
Bytes BuildBattleScriptFile(const std::map<int, Bytes>& actorScripts, const std::map<int, Bytes>& actionScripts);

}  // namespace content
