// The one modal dialog of the game core (a message closed by any input, or two or three choices answered by keys or
// by tapping the buttons) and the numeric input dialog. While a dialog is open it owns the tick. Game thread only.

#include <cstring>

#include "game/GameClass.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 384;
constexpr int kWhite = static_cast<int>(0xFFFFFFFF);
constexpr int kDimColor = 0x00000080;
constexpr int kDialogWrapWidth = 617;
constexpr int kAnchorCentre = 0x12;

// The title window.
constexpr int kTitleX = 96;
// The title window ends at 80 + 32 = 112, where the message window begins, so the two touch.
constexpr int kTitleY = 80;
constexpr int kTitleW = 448;
constexpr int kTitleH = 32;

constexpr int kWindowX = 96;
constexpr int kWindowY = 112;
constexpr int kWindowW = 448;
constexpr int kWindowH = 160;
constexpr int kMessageX = 320;
constexpr int kMessageWrap = 432;
// The middle of the window, 112 + 160 / 2. With choices the message moves up to 160, clear of the
// buttons that start at 220.
constexpr int kMessageYAlone = 192;
constexpr int kMessageYWithChoices = 160;

// The choice buttons: x ranges include their start and exclude their end, as does the shared y range.
struct ChoiceButton {
    int choice;
    int x;
    int label;  // system text
    int labelX;
};
constexpr int kButtonW = 152;
constexpr int kButtonH = 40;
constexpr int kButtonY = 220;
constexpr int kButtonLabelY = 240;
constexpr int kCursorY = 228;
// The label is centred on its button: 128 + 152 / 2 = 204, and 360 + 76 = 436 for the other one.
// Moving a button means moving its label too.
constexpr ChoiceButton kNoButton{kDialogNo, 128, static_cast<int>(SystemText::DialogNo), 204};
constexpr ChoiceButton kYesButton{kDialogYes, 360, static_cast<int>(SystemText::DialogYes), 436};

constexpr int kContinueIcon = 170;
constexpr int kContinueIconX = 491;
constexpr int kContinueIconY = 240;
constexpr int kContinueIconBob = 2;
constexpr int kContinueBlinkBit = 0x8;

// Soft-key pairs by key mode.
constexpr int kSoftNone[2] = {0, 0};
constexpr int kSoftBackConfirms[2] = {0, 2};
constexpr int kSoftBackCancels[2] = {0, 1};

constexpr uint32_t kKeyCancel = static_cast<uint32_t>(Key::Cancel);
constexpr uint32_t kKeyBack = static_cast<uint32_t>(Key::Back);
constexpr uint32_t kKeySoft = static_cast<uint32_t>(Key::SoftKey);

bool Inside(const ChoiceButton& button, const fVector2& p) {
    return p.x >= button.x && p.x < button.x + kButtonW && p.y >= kButtonY && p.y < kButtonY + kButtonH;
}

bool HasChoices(int type) {
    return type == static_cast<int>(DialogType::TwoChoices) || type == static_cast<int>(DialogType::ThreeChoices);
}

// The copy belongs to the dialog, which frees it at the next start. A null text stays null, and
// DialogDraw then leaves that part out.
char* CopyText(const char* text) {
    if (text == nullptr) return nullptr;
    ScopedMemoryList list(kMemoryLongLived);
    return _STRDUP(text);
}

// Type 1 swaps yes and no; type 2 steps through the three choices, left backwards.
int NextChoice(int type, int choice, bool left) {
    if (type == static_cast<int>(DialogType::TwoChoices)) return choice == kDialogYes ? kDialogNo : kDialogYes;
    // Counts from kDialogYes, so the three choices have to be consecutive values from there.
    // Adding 2 modulo 3 steps back without going negative: left from index 0 gives 2, right from 2
    // gives 0.
    const int index = choice - kDialogYes;
    return kDialogYes + (index + (left ? 2 : 1)) % 3;
}

}  // namespace

// Replaces whatever dialog is open; there is no queue. The remain flag, the key mode and the
// select sound are all set here, so SetRemainDialog, SetDialogCustomSoft and SetDialogSelectSE
// take effect only when called after it. The custom answers are not reset.
int GameClass::StartDialog(int type, const char* heading, const char* message, int choice, int keyMode, bool dim) {
    // Copies first: a caller may pass the texts of the dialog being restarted.
    char* titleCopy = CopyText(heading);
    char* messageCopy = CopyText(message);
    _FREE(dialog.title);
    _FREE(dialog.message);
    dialog.title = titleCopy;
    dialog.message = messageCopy;
    dialog.open = true;
    dialog.remain = false;
    dialog.type = type;
    dialog.step = static_cast<int32_t>(DialogStep::Opening);
    // Only a starting value. The answer is in place once the dialog has reached its Closing step.
    dialog.result = kDialogYes;
    dialog.choice = choice;
    dialog.keyMode = keyMode;
    dialog.dim = dim;
    dialog.selectSound = -1;
    return 1;
}

int GameClass::StartDialog(int type, const char* heading, const char* message, int choice) {
    return StartDialog(type, heading, message, choice, static_cast<int>(DialogKeyMode::BackCancels), false);
}

int GameClass::StartDialog(int type, const char* heading, const char* message, int choice, int keyMode) {
    return StartDialog(type, heading, message, choice, keyMode, false);
}

// Leaves the result and the texts as they are: the result can still be read after closing, and the
// texts are held until the next start.
void GameClass::EndDialog() {
    dialog.open = false;
}

void GameClass::SetRemainDialog(bool remain) {
    dialog.remain = remain;
}

// Heard only when Yes is confirmed outside the custom key mode, and only for a number above 0.
void GameClass::SetDialogSelectSE(int se) {
    dialog.selectSound = se;
}

// The first answer belongs to the soft key and to the choices other than No, the second to the
// back key and No. A 0 means that there is no answer of the caller's own.
void GameClass::SetDialogCustomSoft(int first, int second) {
    dialog.keyMode = static_cast<int32_t>(DialogKeyMode::Custom);
    dialog.customAnswers[0] = first;
    dialog.customAnswers[1] = second;
}

namespace {

// One tick of a running dialog in key mode 10: the answers are the caller's.
void RunCustomDialog(GameClass& game, bool tapped) {
    DialogState& d = game.dialog;
    const int first = d.customAnswers[0], second = d.customAnswers[1];
    const auto answer = [&](int result) {
        game.sound.ReserveSE(static_cast<int>(SoundEffect::Select));
        d.result = result;
        d.step = static_cast<int32_t>(DialogStep::Closing);
    };
    const bool decide = game.KeyTrigger(static_cast<int>(kKeyDecide));
    if (d.type == static_cast<int>(DialogType::Message)) {
        // A message takes the first answer that is not 0: {0, 7} gives 7. With both at 0 the
        // decide key does not close it. A tap never does in this mode, as only dialogs with
        // choices set tapped.
        const int result = first != 0 ? first : second;
        if (decide && result != 0) answer(result);
    } else if (decide || tapped) {
        const int custom = d.choice == kDialogNo ? second : first;
        // Without an answer of the caller's for this side, the choice itself is the result.
        answer(custom != 0 ? custom : d.choice);
    } else if (game.KeyRepeat(static_cast<int>(kKeyLeftRight))) {
        game.sound.ReserveSE(static_cast<int>(SoundEffect::Select));
        d.choice = NextChoice(d.type, d.choice, game.KeyRepeat(static_cast<int>(kKeyLeft)));
    }
    // An answer given above stands; the soft and back keys are looked at only if there is none
    // yet. They accept positive answers only, so a negative one can be given by the decide key or
    // a tap but not by them.
    if (d.step != static_cast<int32_t>(DialogStep::Closing)) {
        if (game.KeyTrigger(static_cast<int>(kKeySoft)) && first > 0) {
            answer(first);
        } else if (game.KeyTrigger(static_cast<int>(kKeyBack)) && second > 0) {
            answer(second);
        }
    }
    if (d.step == static_cast<int32_t>(DialogStep::Closing) && d.result == kDialogTerminateAnswer) game.Terminate();
}

// Handles one tick in the key modes other than Custom. Here tapped means a release on a button,
// while released is a release anywhere, which is enough to close a plain message.
void RunDialog(GameClass& game, bool tapped, bool released) {
    DialogState& d = game.dialog;
    const auto close = [&](int result, int sound) {
        game.sound.ReserveSE(sound);
        d.result = result;
        d.step = static_cast<int32_t>(DialogStep::Closing);
    };
    constexpr int select = static_cast<int>(SoundEffect::Select);
    if (d.type == static_cast<int>(DialogType::Message)) {
        if (game.keys.trigger != 0 || released) close(kDialogYes, select);
        return;
    }
    if (game.KeyRepeat(static_cast<int>(kKeyLeftRight))) {
        game.sound.ReserveSE(select);
        // The move happens before the confirm test below, so a confirm in the same tick takes the
        // new choice.
        d.choice = NextChoice(d.type, d.choice, game.KeyRepeat(static_cast<int>(kKeyLeft)));
    } else if (game.KeyTrigger(static_cast<int>(kKeyBack | kKeyCancel))) {
        close(kDialogCancel, select);
    }
    // In this mode the back key has already closed with kDialogCancel above. The second close at
    // the end replaces that result with the current choice, so the order of the two matters.
    const bool backConfirms = d.keyMode == static_cast<int>(DialogKeyMode::BackConfirms);
    const bool confirm = game.KeyTrigger(static_cast<int>(kKeyDecide)) || tapped ||
                         (backConfirms && game.KeyTrigger(static_cast<int>(kKeyBack)));
    if (!confirm) {
        // Catches a back key that came in the same tick as a left or right repeat, which took the
        // first branch above.
        if (d.keyMode == static_cast<int>(DialogKeyMode::BackCancels) && game.KeyTrigger(static_cast<int>(kKeyBack))) {
            close(kDialogCancel, select);
        }
        return;
    }
    close(d.choice, d.selectSound > 0 && d.choice == kDialogYes ? d.selectSound : select);
}

}  // namespace

// Advances the open dialog by one tick: it reserves the soft keys, turns a release on a button
// into a choice, then acts on the step. An answer moves the step to Closing, and the tick after
// that clears the open flag.
void GameClass::DialogExec() {
    const int* soft = kSoftNone;
    switch (static_cast<DialogKeyMode>(dialog.keyMode)) {
        case DialogKeyMode::BackCancels: soft = kSoftBackCancels; break;
        // The caller's two answers also serve as the pair handed to ReserveSoft.
        case DialogKeyMode::Custom: soft = dialog.customAnswers; break;
        case DialogKeyMode::BackConfirms: soft = kSoftBackConfirms; break;
        default: break;
    }
    ReserveSoft(soft[0], soft[1]);

    const QelTouchPanel* touch = GetTouchInfo();
    const bool released = touch != nullptr && touch->release[0];
    bool tapped = false;
    if (released && HasChoices(dialog.type)) {
        const fVector2 p = touch->GetPosition(0);
        // The buttons cover x 128 .. 279 and 360 .. 511, so one position can match only one of
        // them.
        for (const ChoiceButton& button : {kNoButton, kYesButton}) {
            if (!Inside(button, p)) continue;
            dialog.choice = button.choice;
            tapped = true;
        }
    }

    // The opening tick takes no answer; otherwise the key press or release that brought the dialog
    // up could also answer it.
    if (dialog.step == static_cast<int32_t>(DialogStep::Opening)) {
        dialog.step = static_cast<int32_t>(DialogStep::Running);
        return;
    }
    if (dialog.step == static_cast<int32_t>(DialogStep::Closing)) {
        EndDialog();
        return;
    }
    if (dialog.keyMode == static_cast<int>(DialogKeyMode::Custom)) {
        RunCustomDialog(*this, tapped);
    } else {
        RunDialog(*this, tapped, released);
    }
}

void GameClass::DialogDraw() {
    QelGraphics3D* g = renderer;
    // Applies to the texts drawn in this method and is set back to kTextWrapWidth at the end, so
    // an early return added in between would leave the wrong width for later screens.
    textWrapWidth = kDialogWrapWidth;
    // Drawn before the windows so that it darkens only what lies behind them.
    if (dialog.dim && g != nullptr) {
        g->SetBlendMode(kBlendAlpha);
        SetColor(kDimColor);
        FillRect(0, 0, kScreenWidth, kScreenHeight);
    }
    DrawWindow(g, kWindowX, kWindowY, kWindowW, kWindowH, 255, false);
    if (dialog.title != nullptr && dialog.title[0] != '\0') {
        DrawDialogTitleWindow(g, kTitleX, kTitleY, kTitleW, kTitleH, 255);
        SetColor(kWhite);
        DrawString(g, dialog.title, kTitleX + kTitleW / 2, kTitleY + kTitleH / 2, kAnchorCentre);
    }
    const bool choices = HasChoices(dialog.type);
    if (dialog.message != nullptr) {
        SetColor(kWhite);
        DrawStringMultiLine(g, dialog.message, kMessageX, choices ? kMessageYWithChoices : kMessageYAlone,
                            kAnchorCentre, kMessageWrap);
    }
    if (choices) {
        const QelTouchPanel* touch = GetTouchInfo();
        for (const ChoiceButton& button : {kNoButton, kYesButton}) {
            // Holding a button only changes its look. The answer comes on release in DialogExec,
            // so sliding off before letting go picks nothing.
            const bool pressed = touch != nullptr && touch->held[0] && Inside(button, touch->GetPosition(0));
            DrawButton(g, button.x, kButtonY, kButtonW, kButtonH, 255, pressed, kWhite);
            SetColor(kWhite);
            DrawString(g, GetSystemMessage(button.label), button.labelX, kButtonLabelY, kAnchorCentre);
        }
        // Two tests rather than an if and else: the third choice has no button of its own and
        // shows the cursor at both.
        if (dialog.choice != kDialogYes) DrawCursor(kNoButton.x, kCursorY, true);
        if (dialog.choice != kDialogNo) DrawCursor(kYesButton.x, kCursorY, true);
    } else if (dialog.keyMode != static_cast<int>(DialogKeyMode::Custom)) {
        // The bit flips every 8 ticks, so the icon stands at y 242 for ticks 0 .. 7 and at 240 for
        // ticks 8 .. 15.
        const int bob = (tickCounter & kContinueBlinkBit) == 0 ? kContinueIconBob : 0;
        DrawIcon(g, kContinueIcon, kContinueIconX, kContinueIconY + bob, kAnchorLeftTop, 0, 255, kWhiteTint);
    }
    textWrapWidth = kTextWrapWidth;
}

// ---- the numeric input dialog ----------------------------------------------------------------------------------

namespace {

constexpr uint32_t kInputConfirmKeys = 0x300000;  // decide or the soft key
constexpr int kInputRestoreKey = static_cast<int>(Key::NextTab);
constexpr int kInputSoftKeys[2] = {2, 1};
constexpr int kInputWindowX = 260;
constexpr int kInputWindowY = 180;
constexpr int kInputWindowW = 120;
constexpr int kInputWindowH = 24;
constexpr int kInputDigitRight = 368;
constexpr int kInputDigitStep = 8;
constexpr int kInputDigitY = 186;
constexpr int kRed = static_cast<int>(0xFF0000FF);

// Stores the digits with the units first and drops the sign: 507 gives 7, 0, 5 and then zeros. The
// whole array is filled, also beyond the digits that are shown.
void SplitDigits(InputDialogState& input) {
    int rest = input.value < 0 ? -input.value : input.value;
    for (int& digit : input.digits) {
        digit = rest % 10;
        rest /= 10;
    }
}

}  // namespace

void GameClass::StartInputDialog(int value, int minimum, int spare, int digits) {
    InputDialogState& input = inputDialog;
    input.open = true;
    input.done = false;
    input.value = value;
    input.minimum = minimum;
    input.spare = spare;
    // Kept within 1 .. kInputDigitsMax: the cursor is taken modulo this count, which must not be
    // 0, and it indexes the digit array.
    input.digitCount = digits < 1 ? 1 : (digits > kInputDigitsMax ? kInputDigitsMax : digits);
    input.cursor = 0;
    SplitDigits(input);
}

void GameClass::InputDialogExec() {
    InputDialogState& input = inputDialog;
    if (!input.open) return;
    ReserveSoft(kInputSoftKeys[0], kInputSoftKeys[1]);
    if (KeyTrigger(static_cast<int>(kInputConfirmKeys))) {
        // Confirming and backing out both clear open; done tells them apart.
        input.done = true;
        input.open = false;
        return;
    }
    if (KeyTrigger(static_cast<int>(Key::Back))) {
        // Puts the starting digits back, so GetInputDialogValue does not return a half-made edit
        // after backing out.
        SplitDigits(input);
        input.open = false;
        return;
    }
    // Only the direction keys move and count: the pad digits that double as directions elsewhere are input here.
    const int count = input.digitCount;
    // Cursor 0 is the units digit at the right, so left counts up. Adding count - 1 moves right
    // without going negative: with 3 digits, right from 0 wraps to 2.
    if (KeyRepeat(static_cast<int>(Key::Left))) input.cursor = (input.cursor + 1) % count;
    if (KeyRepeat(static_cast<int>(Key::Right))) input.cursor = (input.cursor + count - 1) % count;
    // Taken after the cursor has moved, so up or down in the same tick changes the newly selected
    // digit.
    int& digit = input.digits[input.cursor];
    if (KeyRepeat(static_cast<int>(Key::Up))) digit = (digit + 1) % 10;
    // Adding 9 modulo 10 is one step down, 0 becoming 9. Digits turn independently, with no carry
    // into the next.
    if (KeyRepeat(static_cast<int>(Key::Down))) digit = (digit + 9) % 10;
    if (KeyTrigger(kInputRestoreKey)) SplitDigits(input);
    // A negative value means no digit key. The digit replaces the one at the cursor, which does
    // not advance, and it comes after the restore above, so it wins if both happen.
    if (const int held = GetInputKey(); held >= 0) input.digits[input.cursor] = held;
}

void GameClass::InputDialogDraw(QelGraphics3D* g) {
    const InputDialogState& input = inputDialog;
    DrawWindow(g, kInputWindowX, kInputWindowY, kInputWindowW, kInputWindowH, 255, false);
    char text[2] = {0, 0};
    for (int i = 0; i < input.digitCount; ++i) {
        // Digit 0 is the rightmost, at x 368, and each higher one is 8 further left: digit 2 is at
        // 352.
        const int x = kInputDigitRight - i * kInputDigitStep;
        text[0] = static_cast<char>('0' + input.digits[i]);
        if (i == input.cursor) {
            SetColor(kRed);
            // Red copies one pixel to the left, to the right and below give the selected digit an
            // edge; the white one has to be drawn last to lie on top.
            for (int dx : {-1, 1, 0}) DrawString(g, text, x + dx, kInputDigitY + (dx == 0 ? 1 : 0), kAnchorLeftTop);
        }
        SetColor(kWhite);
        DrawString(g, text, x, kInputDigitY, kAnchorLeftTop);
    }
}

// Reads from the highest digit shown down to the units: 7, 0, 5 with a count of 3 builds 5, 50,
// 507. Digits beyond the count are left out, so a start value of 1234 with 3 digits reads as 234,
// and one of -42 reads as 42.
int GameClass::GetInputDialogValue() const {
    int value = 0;
    for (int i = inputDialog.digitCount - 1; i >= 0; --i) value = value * 10 + inputDialog.digits[i];
    return value;
}

// Does not touch done or the digits, so closing this way does not count as confirming.
void GameClass::EndInputDialog() {
    inputDialog.open = false;
}
