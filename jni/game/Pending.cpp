// Weak stand-ins for bodies of neighbouring files that the game core calls, so that the library links while those
// files are still being written. Each is replaced by the strong definition of its own file (named beside it) and
// this file goes away once they are all in.

#include "game/GameClass.h"
#include "menu/MenuSystem.h"

#define PENDING [[gnu::weak]]

#include "ui/FocusRing.h"
#include "ui/JobsMenuConfigListControl.h"

// shell/MainScene.cpp steps the ring through this; the toolkit's FocusRingStep is the body.
PENDING void GameClass::StepFocusRing() {
    FocusRingStep(*this);
}

// ui/JobsMenuConfigListControl.cpp
PENDING void JobsMenuConfigListControl::SetViewEnableItemID(int /*n*/) {}

// the field
PENDING bool FieldClass2::IsSaveEnabled() const {
    return false;
}
PENDING bool FieldClass2::IsTeleportEnabled() const {
    return false;
}
PENDING void FieldClass2::CallItemEvent(int /*n*/) {}
PENDING void FieldClass2::FieldMapStart(int /*map*/, bool /*select*/) {}

// the battle: no effect plays yet
PENDING void BattleClass::InitEffectWork(int /*slots*/) {}
PENDING QelEfcCtrl* BattleClass::EffectPlay(int /*effect*/, int /*variant*/, BTLACT* /*from*/, BTLACT* /*to*/,
                                            int /*option*/) {
    return nullptr;
}
PENDING void BattleClass::ReleaseEffectWork() {}

// the menus: no screen opens yet
PENDING void menu::MenuSystem::startup(eMenuType /*type*/) {}
PENDING void menu::MenuLoadConfirm::setLoadType(eType /*type*/) {}
