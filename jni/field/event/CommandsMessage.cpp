// Script commands of the message window, the choices, sentences, the ending message, names and the map name.
#include <cstring>

#include "field/FieldClass2.h"
#include "field/event/CommandSupport.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/text/Utf8.h"

using script_command::Bit;
using script_command::WaitInMain;
using script_command::WaitInMode;

namespace {

// Bits of a MESSAGE line's options byte.
namespace message_option {
constexpr int kFlagsMask = 0x3;   // message flags 1 and 2
constexpr int kContinueBit = 2;   // the text follows the previous message's
constexpr int kTopBit = 3;        // the window stands at the top
constexpr int kStoryBit = 4;      // the story table, else the system table
constexpr int kExtraFlagBit = 5;  // message flag 4
constexpr int kWaitBit = 6;       // the event waits for the message
}  // namespace message_option

constexpr int kTextPositions = 9;  // 3 x 3: row = position / 3, column = position mod 3
constexpr int kYesMessage = 1;
constexpr int kNoMessage = 2;
constexpr int kCancelMessage = -1;
constexpr int kYesNoChoices = 3;  // yes, no, and the cancel entry that goes where no goes

struct MessageOperands {
    int message;
    int speed;
    int displayFrames;
    int options;
    int position;
    int face;
    int minimumFrames;
};

// A position outside the 3 x 3 grid would shift past the word: it stands at the first place.
int TextPositionBits(int position) {
    if (position < 0 || position >= kTextPositions) position = 0;
    return 1 << (position / 3) | (1 << (position % 3)) << 4;
}

void OpenMessage(FieldClass2& field, const MessageOperands& m, Registry& registry) {
    const int flags = (m.options & message_option::kFlagsMask) |
                      (Bit(m.options, message_option::kExtraFlagBit) ? message_flag::kExtra : 0);
    const bool defaultStyle = m.speed == 0;
    field.SetMessage(!Bit(m.options, message_option::kStoryBit), m.message,
                     Bit(m.options, message_option::kTopBit) ? 0 : 1, m.displayFrames, defaultStyle ? 2 : m.speed - 1,
                     TextPositionBits(m.position), flags, defaultStyle, Bit(m.options, message_option::kContinueBit),
                     m.face, m.minimumFrames);
    if (Bit(m.options, message_option::kWaitBit)) WaitInMain(registry, kWaitMessage, 0, true);
}

// The choice list waits in main_select, also for an asynchronous event; the keys pressed so far are dropped so that
// the press that closed the message does not choose at once.
void StartChoices(FieldClass2& field, Registry& registry, int waitType) {
    field.StartMessageSelect();
    Game().DelTrigger(-1);
    WaitInMode(registry, waitType, FieldMode::MainSelect);
}

}  // namespace

void FieldClass2::ScriptMessage(const ScriptLine& line, Registry& registry) {
    const MessageOperands m{line.W(1), line.B(3), line.W(4), line.B(6), line.B(7), line.B(8), line.W(9)};
    if (line.Short()) return;
    OpenMessage(*this, m, registry);
}

void FieldClass2::ScriptMessageFromVariable(const ScriptLine& line, Registry& registry) {
    const MessageOperands m{GetVariable(kVariableTemporary, fixed_slot::kTemporaryMessage),
                            line.B(3),
                            line.W(4),
                            line.B(6),
                            line.B(7),
                            0,
                            0};
    if (line.Short()) return;
    OpenMessage(*this, m, registry);
}

void FieldClass2::ScriptSentenceCommand(const ScriptLine& line, Registry& registry) {
    constexpr int kWaitOffset = 18;
    constexpr int kLastColourByte = 24;
    const bool waited = line.SB(kWaitOffset) != 0;
    line.B(kLastColourByte);  // read only so that a line too short to hold it counts as Short()
    if (line.Short()) return;
    if (ScriptSentence(line) && waited) WaitInMain(registry, kWaitSentence);
}

void FieldClass2::ScriptYesNo(const ScriptLine& line, Registry& registry) {
    const int message = line.W(1);
    const int options = line.B(3);
    const int noLine = line.W(4);
    if (line.Short()) return;
    SetMessageYesNo(Bit(options, 0), message, Bit(options, 2) ? 1 : 0);
    SetDivergeInfo(0, Bit(options, 1) ? 1 : 0, kYesNoChoices - 1, Bit(options, 3) ? 1 : 0);
    SetDivergeParam(0, kYesMessage, registry.line + 1);
    SetDivergeParam(1, kNoMessage, noLine);
    SetDivergeParam(2, kCancelMessage, noLine);
    StartChoices(*this, registry, kWaitYesNo);
}

void FieldClass2::ScriptDiverge(const ScriptLine& line, Registry& registry) {
    constexpr int kFirstEntry = 3;
    constexpr int kEntryBytes = 4;
    const int options = line.B(1);
    const int count = line.B(2);
    if (line.Short() || count + 1 > kChoiceEntries || !line.Holds(kFirstEntry, count * kEntryBytes)) return;
    SetMessageDiverge(Bit(options, 0) ? 1 : 0);
    SetDivergeInfo(1, 0, count, Bit(options, 1) ? 1 : 0);
    for (int k = 0; k < count; ++k) {
        const int at = kFirstEntry + k * kEntryBytes;
        SetDivergeParam(k, line.W(at), line.W(at + 2));
    }
    SetDivergeParam(count, kCancelMessage, registry.line + 1);
    StartChoices(*this, registry, kWaitSelect);
}

void FieldClass2::ScriptMessageWait(const ScriptLine& line, Registry& registry) {
    const bool underPause = line.B(1) != 0;
    if (line.Short() || !IsMessageActive()) return;
    if (underPause) {
        WaitInMode(registry, kWaitScenePause, FieldMode::ScenePauseMessage);
    } else {
        WaitInMain(registry, kWaitMessage, 0, true);
    }
}

void FieldClass2::ScriptWindowClose(const ScriptLine& /*line*/, Registry& /*registry*/) {
    mapNameWindow.shown = 0;
    screen.moneyShown = 0;
    SetMessageNextMode(static_cast<int>(MessageState::Closed));
}

void FieldClass2::ScriptEndingMessage(const ScriptLine& line, Registry& /*registry*/) {
    const int first = line.UW(1);
    const int last = line.UW(3);
    const int frames = line.UW(5);
    const bool scroll = line.SB(7) != 0;
    if (line.Short()) return;
    SetEndingMessage(first, last, frames, scroll);
}

void FieldClass2::ScriptNameInput(const ScriptLine& line, Registry& registry) {
    const int table = line.W(1);
    const int prompt = line.W(3);
    const int nameMessage = line.B(5);
    const int member = line.B(6);
    if (line.Short()) return;
    SetMenuNameInput(table != 0, prompt, nameMessage, member);
    WaitInMode(registry, kWaitMenuPause, FieldMode::MenuPauseNameInput);
}

void FieldClass2::CopyMemberName(char* out, const char* text) {
    std::memset(out, 0, kMemberNameBytes);
    if (text == nullptr) return;
    size_t length = strnlen(text, kSavedNameBytes + 1);
    if (length > static_cast<size_t>(kSavedNameBytes)) {
        length = kSavedNameBytes;
        length = BackToCharacterStart(text, length);
    }
    std::memcpy(out, text, length);
}

void FieldClass2::ScriptMemberNameChange(const ScriptLine& line, Registry& /*registry*/) {
    const int member = line.B(1);
    const int message = line.W(2);
    if (line.Short()) return;
    MEMBER_STATUS* record = Game().GetMember(member);
    if (record == nullptr) return;
    CopyMemberName(record->name, GetMessageData(false, message));
}

void FieldClass2::ScriptMapName(const ScriptLine& line, Registry& /*registry*/) {
    const int options = line.B(1);
    const int message = line.W(2);
    if (line.Short()) return;
    if (Bit(options, 0)) {
        mapNameWindow.nameId = message;
        GetMapName(message);
    }
    if (!Bit(options, 1)) mapNameWindow.shown = 1;
}

void FieldClass2::ScriptExtraObj(const ScriptLine& line, Registry& /*registry*/) {
    const bool shown = line.B(1) != 0;
    if (line.Short()) return;
    screen.moneyShown = shown ? 1 : 0;
}
