// Flags and variables of the event scripts, their resets, the two operator tables and the operand rule. Bad kinds,
// numbers and operators give 0 or false and change nothing; play goes on.

#include <cstdint>
#include <iterator>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/input/TouchPanel.h"

// Keeps the script flags and variables, addressed by kind and number, and applies the script
// operators to them. Single-flag calls work on 32-bit words through GetFlagValue and SetFlagValue,
// which send kFlagGame to the game object and the field kinds to `flagsVariables`. Variables are
// plain array slots, except for kVariableSpecial, whose numbers select individual game or field
// values. The resets and the SetReference methods go through these same accessors, so the range
// checks there cover them too.
QelTouchPanel* GetTouchInfo();

namespace {

// Passing this test makes `kind` usable as an index into the size tables, the flag arrays and the
// name list; kFlagGame lies outside the range and needs its own branch.
bool IsFieldFlagKind(int kind) {
    return kind >= kFlagSystem && kind <= kFlagGlobal;
}
bool IsFieldVariableKind(int kind) {
    return kind >= kVariableSystem && kind <= kVariableGlobal;
}

}  // namespace

// The size counts words, not flags: it bounds `word`, while s_FlagMaxies bounds flag numbers.
int FieldClass2::GetFlagSize(int kind) {
    return kind >= 0 && kind < kFlagKinds ? s_FlagSizes[kind] : 0;
}

int FieldClass2::GetVariableSize(int kind) {
    return kind >= 0 && kind < kVariableKinds ? s_VariableSizes[kind] : 0;
}

uint32_t FieldClass2::GetFlagValue(int kind, int word) const {
    // The game kind has a single word, so `word` is not looked at.
    if (kind == kFlagGame) return Game().state.fieldFlagWord;
    if (!IsFieldFlagKind(kind) || word < 0 || word >= s_FlagSizes[kind]) return 0;
    return flagsVariables.flags[kind][word];
}

void FieldClass2::SetFlagValue(int kind, int word, uint32_t value) {
    // The game object keeps 16 bits of this word; the upper flags of kind 5 do not stick.
    if (kind == kFlagGame) {
        Game().state.fieldFlagWord = static_cast<uint16_t>(value);
        return;
    }
    if (!IsFieldFlagKind(kind) || word < 0 || word >= s_FlagSizes[kind]) return;
    flagsVariables.flags[kind][word] = value;
}

bool FieldClass2::IsFlagEnabled(int group, int n) const {
    if (n < 0) return false;
    // The kind test must come before the s_FlagMaxies lookup, which it keeps in bounds. The game
    // kind skips both and has no upper limit here.
    if (group != kFlagGame && (!IsFieldFlagKind(group) || n >= s_FlagMaxies[group])) return false;
    return (GetFlagValue(group, IndexToOffset(n)) & IndexToBit(n)) != 0;
}

void FieldClass2::SetFlag(int group, int n, bool on) {
    if (group < 0 || group >= kFlagKinds || n < 0) return;
    if (group != kFlagGame && n >= s_FlagMaxies[group]) return;
    const int word = IndexToOffset(n);
    const uint32_t value = GetFlagValue(group, word);
    // The whole word is rewritten with one bit changed, so its other flags survive: with 0x5
    // stored, setting bit 0x2 gives 0x7 and clearing bit 0x4 gives 0x1.
    SetFlagValue(group, word, on ? value | IndexToBit(n) : value & ~IndexToBit(n));
}

int FieldClass2::GetVariable(int group, int n) const {
    if (IsFieldVariableKind(group)) {
        return n >= 0 && n < s_VariableSizes[group] ? flagsVariables.variables[group][n] : 0;
    }
    if (group != kVariableSpecial) return 0;
    const GameClass& game = Game();
    switch (n) {
        case kSpecialScenario: return game.state.scenario;
        case kSpecialHighestScenario: return game.state.highestScenario;
        // This is the field's own `scenario` member, separate from the game state's scenario read
        // by kSpecialScenario.
        case kSpecialNextScenario: return scenario;
        case kSpecialLanguage: return game.language;
        case kSpecialPlayerLock: return flagsVariables.playerLock;
        case kSpecialSaveRestriction: return flagsVariables.saveRestriction;
        default: return 0;  // kSpecialNone and indices above 6
    }
}

void FieldClass2::SetVariable(int group, int n, int value) {
    if (IsFieldVariableKind(group)) {
        if (n >= 0 && n < s_VariableSizes[group]) flagsVariables.variables[group][n] = value;
        return;
    }
    if (group != kVariableSpecial) return;
    switch (n) {
        // Only the current scenario changes; the highest scenario is not raised along with it.
        case kSpecialScenario: Game().state.scenario = value; break;
        case kSpecialNextScenario: scenario = value; break;
        case kSpecialPlayerLock:
            // A lock that starts after one that ran out drops a touch still held from before.
            if (value > 0 && flagsVariables.playerLock < 0) {
                if (QelTouchPanel* touch = GetTouchInfo()) touch->Clear();
            }
            flagsVariables.playerLock = value;
            break;
        // Stored as 0 or 1, so a script that writes 5 reads back 1.
        case kSpecialSaveRestriction: flagsVariables.saveRestriction = value != 0 ? 1 : 0; break;
        default: break;  // read-only or no value
    }
}

void FieldClass2::InitFlags(int kind) {
    for (int word = 0; word < GetFlagSize(kind); ++word) SetFlagValue(kind, word, 0);
}

void FieldClass2::InitVariables(int kind) {
    // s_VariableSizes is indexed directly in the loop, so other kinds, kVariableSpecial among
    // them, must leave here.
    if (!IsFieldVariableKind(kind)) return;
    for (int i = 0; i < s_VariableSizes[kind]; ++i) SetVariable(kind, i, 0);
}

// Stops at kFlagGlobal, so the game object's flag word is left as it is.
void FieldClass2::InitFlags() {
    for (int kind = kFlagSystem; kind <= kFlagGlobal; ++kind) InitFlags(kind);
}

void FieldClass2::InitVariables() {
    for (int kind = kVariableSystem; kind <= kVariableGlobal; ++kind) InitVariables(kind);
}

void FieldClass2::InitFlagAndVariableOfStart() {
    InitFlags();
    InitVariables();
}

// System, local, treasure and global flags stay, as do system, local and global variables.
void FieldClass2::InitFlagAndVariableOfSelect() {
    InitFlags(kFlagMapLocal);
    InitVariables(kVariableMapLocal);
    InitVariables(kVariableTemporary);
}

// Unlike the select reset, this keeps the map-local flags and variables and clears the system
// ones.
void FieldClass2::InitFlagAndVariableOfLoad() {
    InitFlags(kFlagSystem);
    InitVariables(kVariableSystem);
    InitVariables(kVariableTemporary);
}

void FieldClass2::InitFlagAndVariableOfContinue() {
    InitFlagAndVariableOfLoad();
}

// No flag is touched; only the temporary variables start again from 0.
void FieldClass2::InitFlagAndVariableOfReload() {
    InitVariables(kVariableTemporary);
}

const char* FieldClass2::GetFlagName(int kind) {
    static constexpr const char* kNames[] = {"system", "local", "map_local", "treasure", "global"};
    return IsFieldFlagKind(kind) ? kNames[kind] : "empty";
}

const char* FieldClass2::GetVariableName(int kind) {
    static constexpr const char* kNames[] = {"system", "local", "temporary", "map_local", "global"};
    return IsFieldVariableKind(kind) ? kNames[kind] : "empty";
}

const char* FieldClass2::GetOperatorName(int op) {
    static constexpr const char* kNames[] = {"==", "!=", ">", "<", ">=", "<=", "&=", "|=", "^=", "!="};
    return op >= 0 && op < static_cast<int>(std::size(kNames)) ? kNames[op] : "empty";
}

const char* FieldClass2::GetCalcOperatorName(int op) {
    static constexpr const char* kNames[] = {"=", "+=", "-=", "*=", "/=", "%=", "&", "|", "^", "!", "<<", ">>"};
    return op >= 0 && op < static_cast<int>(std::size(kNames)) ? kNames[op] : "empty";
}

const char* FieldClass2::GetReferenceName(int type) {
    // The position in the list is the reference type, so the two "empty" entries at 12 and 13 must
    // stay to keep "map_position" at 14.
    static constexpr const char* kNames[] = {"operator", "flag",  "flag_state",   "variable", "chara",    "party",
                                             "event",    "item",  "battle",       "constant", "input",    "etc",
                                             "empty",    "empty", "map_position", "random",   "position", "map"};
    return type >= 0 && type < static_cast<int>(std::size(kNames)) ? kNames[type] : "empty";
}

int FieldClass2::CalculateVariable(int left, int op, int right) {
    // Widening comes before the arithmetic because signed 32-bit overflow is undefined: 2147483647
    // + 1 is computed in full, then wrapped to -2147483648.
    const int64_t a = left;
    const int64_t b = right;
    // 64-bit results are cut back to 32 bits, which wraps + - * and turns INT_MIN / -1 back into INT_MIN.
    const auto wrap = [](int64_t value) { return static_cast<int>(static_cast<uint32_t>(value)); };
    switch (static_cast<CalcOperator>(op)) {
        case CalcOperator::Assign: return right;
        case CalcOperator::Add: return wrap(a + b);
        case CalcOperator::Subtract: return wrap(a - b);
        case CalcOperator::Multiply: return wrap(a * b);
        // A zero divisor yields 0 instead of a trap, and SetReferenceVariable then stores that 0.
        // Otherwise division truncates toward zero: -7 / 2 is -3, and the remainder is -1.
        case CalcOperator::Divide: return right == 0 ? 0 : wrap(a / b);
        case CalcOperator::Remainder: return right == 0 ? 0 : wrap(a % b);
        case CalcOperator::And: return left & right;
        case CalcOperator::Or: return left | right;
        case CalcOperator::Xor: return left ^ right;
    }
    return 0;
}

bool FieldClass2::CheckCondition(int left, int op, int right) {
    switch (static_cast<CompareOperator>(op)) {
        case CompareOperator::Equal: return left == right;
        case CompareOperator::NotEqual: return left != right;
        case CompareOperator::Greater: return left > right;
        case CompareOperator::Less: return left < right;
        case CompareOperator::GreaterEqual: return left >= right;
        case CompareOperator::LessEqual: return left <= right;
        // The bit tests ask whether any bit is left, not whether all match: 6 and 3 share bit 2,
        // so true; 4 and 3 share none, so false.
        case CompareOperator::AnyBitsOfAnd: return (left & right) != 0;
        case CompareOperator::AnyBitsOfOr: return (left | right) != 0;
        case CompareOperator::AnyBitsOfXor: return (left ^ right) != 0;
    }
    return false;
}

void FieldClass2::SetReferenceFlag(int kind, int number, int control) {
    switch (control) {
        case 0: SetFlag(kind, number, false); break;
        case 1: SetFlag(kind, number, true); break;
        // For a number out of range IsFlagEnabled reports false, and SetFlag then rejects the
        // resulting write.
        case 2: SetFlag(kind, number, !IsFlagEnabled(kind, number)); break;
        default: break;
    }
}

void FieldClass2::SetReferenceVariable(int kind, int index, int op, int referenceType, int type, int refIndex,
                                       int target) {
    // The right operand is resolved before the current value is read. With 7 stored, Subtract and
    // a reference of 10 store -3.
    const int right = GetReference(referenceType, type, refIndex, target);
    SetVariable(kind, index, CalculateVariable(GetVariable(kind, index), op, right));
}

int FieldClass2::GetReferenceIndex(bool indirect, int value) const {
    // When indirect, `value` is the number of a temporary variable holding the index: if variable
    // 3 holds 12, the result is 12, otherwise 3. A number out of range gives index 0.
    return indirect ? GetVariable(kVariableTemporary, value) : value;
}
