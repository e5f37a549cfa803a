#include "menu/parts/DialogWindow.h"

#include "game/GameClass.h"
#include "game/shell/App.h"

namespace menu::parts {

namespace {

// Opens the game's dialog with the choice cursor on "no" and keeps it drawn after it closes. The dialog copies the
// texts, so temporary system messages may be passed.
void Open(const char* title, const char* text, DialogWindow::eType type, int softKeys) {
    GameClass& game = Game();
    game.StartDialog(type, title, text, DialogWindow::kResultNo, softKeys, true);
    game.SetRemainDialog(true);
}

}  // namespace

void DialogWindow::create(const char* text, eType type, int softKeys) {
    Open(nullptr, text, type, softKeys);
}

void DialogWindow::create(int messageID, eType type, int softKeys) {
    Open(nullptr, Game().GetSystemMessage(messageID), type, softKeys);
}

void DialogWindow::create(const char* title, const char* text, eType type, int softKeys) {
    Open(title, text, type, softKeys);
}

void DialogWindow::create(int titleID, int textID, eType type, int softKeys) {
    GameClass& game = Game();
    Open(game.GetSystemMessage(titleID), game.GetSystemMessage(textID), type, softKeys);
}

int DialogWindow::result() {
    return Game().GetDialogResult();
}

bool DialogWindow::answered() {
    if (Game().IsDialogExec()) return false;
    const int answer = result();
    return answer >= kResultYes && answer <= kResultCancel;
}

void DialogWindow::release() {
    Game().SetRemainDialog(false);
}

}  // namespace menu::parts
