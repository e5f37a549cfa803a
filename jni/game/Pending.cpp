// Weak stand-ins for the few bodies of neighbouring files that the party rules call, so that the library links while
// those files are still being written. Each is replaced by the strong definition of its own file (named beside it)
// and this file goes away once they are all in.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/GameClass.h"
#include "game/save/SaveFile.h"
#include "game/services/MonsterBook.h"
#include "game/services/SoundPlayer.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/JobsMenuConfigListControl.h"

#define PENDING [[gnu::weak]]

// data/MessageTags.cpp

// services/Utilities.cpp

// services/Icons.cpp
PENDING int GameClass::GetItemIconIndex(const ITEM_DATA& /*item*/) const {
    return -1;
}

// services/Sound.cpp
PENDING void SoundCtrlClass::ReserveSE(int /*id*/) {}
PENDING void SoundCtrlClass::ReserveSE2(int /*id*/) {}
PENDING void SoundCtrlClass::SetBGMVolume(int value) {
    volume[0] = value;
}
PENDING void SoundCtrlClass::SetSEVolume(int value) {
    volume[1] = volume[2] = value;
}

// data/DataReader.cpp

// shell/GameStartup.cpp

// the field
PENDING bool FieldClass2::IsSaveEnabled() const {
    return false;
}
PENDING bool FieldClass2::IsTeleportEnabled() const {
    return false;
}
PENDING void FieldClass2::CallItemEvent(int /*n*/) {}

// services/Drawing2D.cpp, for the widget toolkit: nothing is drawn.
PENDING void GameClass::SetColor(QelGraphics3D* /*g*/, int /*color*/) {}
PENDING void GameClass::DrawString(QelGraphics3D* /*g*/, const char* /*text*/, int /*x*/, int /*y*/, int /*flags*/) {}
PENDING void GameClass::DrawWindow(QelGraphics3D* /*g*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/, int /*alpha*/,
                                   bool /*bright*/) {}
PENDING void GameClass::DrawWindowFrame(QelGraphics3D* /*g*/, int /*style*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/,
                                        int /*alpha*/, int /*color*/) {}
PENDING void GameClass::DrawBorderWindow(QelGraphics3D* /*g*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/,
                                         int /*alpha*/, int /*fill*/, int /*frame*/, bool /*pulse*/) {}
PENDING void GameClass::DrawButton(QelGraphics3D* /*g*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/, int /*alpha*/,
                                   bool /*pressed*/, int /*color*/) {}
PENDING void GameClass::DrawConfigButton(QelGraphics3D* /*g*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/,
                                         int /*alpha*/, bool /*pressed*/, int /*color*/) {}

// data/MessageTags.cpp

// services/Icons.cpp: no icon has a size or is drawn.
PENDING void GameClass::GetIconSize(int /*icon*/, int& w, int& h) {
    w = h = 0;
}
PENDING void GameClass::DrawIcon(QelGraphics3D* /*g*/, int /*icon*/, float /*x*/, float /*y*/, int /*flags*/,
                                 int /*flip*/, int /*alpha*/, int /*color*/) {}
PENDING void GameClass::DrawBtlAbilityIcon(QelGraphics3D* /*g*/, int /*icon*/, int /*x*/, int /*y*/, int /*flags*/,
                                           int /*unused*/, int /*alpha*/) {}
PENDING void GameClass::DrawTitleIcon(QelGraphics3D* /*g*/, int /*anim*/, int /*x*/, int /*y*/, int /*unused*/,
                                      int /*flip*/, int /*alpha*/, int /*unused2*/) {}
PENDING void GameClass::DrawCursor(int /*x*/, int /*y*/, int /*flip*/, int /*alpha*/, bool /*bob*/) {}

// the battle, for the battle-style lists
PENDING void BattleClass::DrawBattleWindow(QelGraphics3D* /*g*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/,
                                           bool /*lit*/) {}

// ui/JobsMenuConfigListControl.cpp
PENDING void JobsMenuConfigListControl::SetViewEnableItemID(int /*n*/) {}

// ---- bodies that the road from the exports to the tick calls
// ---------------------------------------------------------

// services/Sound.cpp
PENDING void SoundCtrlClass::Init() {}
PENDING void SoundCtrlClass::BGMFadeInit() {}
PENDING void SoundCtrlClass::StartUpdateThread() {}
PENDING void SoundCtrlClass::EndUpdateThread() {}
PENDING void SoundCtrlClass::Suspend() {}
PENDING void SoundCtrlClass::Resume() {}
PENDING void SoundCtrlClass::SyncUpdate() {}

// services/Palette.cpp
PENDING void PaletteCtrlClass::PaletteSync() {}
PENDING void PaletteCtrlClass::DisposeImage(int /*slot*/) {}

// services/Sprite.cpp
PENDING void SpriteClass::Draw(QelGraphics3D* /*g*/, QelTexture* /*unused*/) {}
PENDING void SpriteClass::Reset() {
    last = -1;
}

// services/Drawing2D.cpp, services/Clock.cpp
PENDING void GameClass::DrawWipe(QelGraphics3D* /*g*/, int /*type*/, int /*step*/, int /*total*/, bool /*closing*/) {}
PENDING void GameClass::DrawClock(QelGraphics3D* /*g*/) {}

// services/Achievements.cpp
PENDING void GameClass::SetGameCenterCB() {}
PENDING bool GameClass::CheckAchievement() {
    return false;
}
PENDING bool GameClass::SyncAchievement() {
    return false;
}

// services/Bestiary.cpp, services/SoundTest.cpp
PENDING MonsterBook MonsterBook::instance_;
PENDING void MonsterBook::initialize() {}
PENDING void MonsterBook::terminate() {}
PENDING SoundPlayer SoundPlayer::instance_;
PENDING void SoundPlayer::initialize() {}
PENDING void SoundPlayer::terminate() {}

// save/SystemSave.cpp: the record is read whole from the save file and written back when it changed.

// scenes/Boot.cpp, scenes/Title.cpp, scenes/Error.cpp, scenes/Dialog.cpp
PENDING void GameClass::BootSceneInit() {}
PENDING void GameClass::BootScene() {}
PENDING void GameClass::BootSceneDraw(QelGraphics3D* /*g*/) {}
PENDING void GameClass::BootSceneEnd() {}
PENDING void GameClass::TitleSceneInit() {}
PENDING void GameClass::TitleScene() {}
PENDING void GameClass::TitleSceneDraw(QelGraphics3D* /*g*/) {}
PENDING void GameClass::TitleSceneEnd() {}
PENDING void GameClass::ErrorScene() {}
PENDING void GameClass::DialogExec() {}
PENDING void GameClass::DialogDraw() {}

// ui/: the widget focus ring
// The 2D drawing services call these.
// shell/Handset.cpp
PENDING void GameClass::setColor(int color) {
    currentColor = color;
    if (renderer != nullptr) renderer->materialColor = static_cast<ColorWord>(color);
}
PENDING void GameClass::fillRect(int x, int y, int w, int h) {
    if (renderer == nullptr) return;
    renderer->materialColor = static_cast<ColorWord>(currentColor);
    renderer->FillRect(x, y, w, h);
}
PENDING void GameClass::drawRect(int x, int y, int w, int h) {
    if (renderer == nullptr) return;
    renderer->materialColor = static_cast<ColorWord>(currentColor);
    renderer->DrawRect(x, y, w, h);
}
PENDING void GameClass::drawLine(int x1, int y1, int x2, int y2) {
    if (renderer == nullptr) return;
    renderer->materialColor = static_cast<ColorWord>(currentColor);
    renderer->DrawLine(x1, y1, x2, y2);
}
PENDING void GameClass::drawString(const char* text, int x, int y) {
    if (renderer == nullptr) return;
    renderer->materialColor = static_cast<ColorWord>(currentColor);
    renderer->DrawString(text, x, y, 9);
}
PENDING int GameClass::stringWidth(const char* text) {
    return renderer != nullptr ? renderer->GetStringWidth(text) : 0;
}
// data/MessageTags.cpp
PENDING void GameClass::DrawStringMultiLine(const char* /*text*/, int /*x*/, int /*y*/, int /*flags*/, int /*width*/) {}
// data/Messages.cpp
PENDING const char* GameClass::GetSystemMessage(int /*n*/) {
    return nullptr;
}
// shell/GameStartup.cpp
PENDING QelTextureManager* GetTextureManager() {
    return g_myApplet != nullptr && g_myApplet->game != nullptr ? &g_myApplet->game->textureManager : nullptr;
}
PENDING QelTexture* GetTexture(int slot) {
    QelTextureManager* registry = GetTextureManager();
    return registry != nullptr ? registry->Get(slot) : nullptr;
}
PENDING QelFileManager* GetFileManager() {
    return g_myApplet != nullptr && g_myApplet->game != nullptr ? &g_myApplet->game->fileManager : nullptr;
}
