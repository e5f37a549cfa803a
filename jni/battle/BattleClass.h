#pragma once

#include <cstdint>

#include "qelFramework/text/LocalString.h"

class QelEfcCtrl;
class QelGraphics3D;
struct MEMBER_STATUS;

// A battle actor; declared with what the game core and the toolkit read.
struct BTLACT {
    MEMBER_STATUS* member;  // the member the actor stands for, null for a monster
    int32_t handItems[2];   // right hand, left hand; present when above 0
};

// The battle object, held by value in the game object. Declared here with what the game core calls and touches; the
// battle's own code extends it.
class BattleClass {
public:
    void init();
    void BattleSceneInit();
    void BattleScene();
    void BattleSceneDraw(QelGraphics3D* g);
    void BattleSceneEnd();
    void Suspend();
    void Resume();
    void InitEffectWork(int slots);
    QelEfcCtrl* EffectPlay(int effect, int variant, BTLACT* from, BTLACT* to, int option);
    void ReleaseEffectWork();
    int BSC_GetValue(int kind, int n);
    void DrawBattleWindow(QelGraphics3D* g, int x, int y, int w, int h, bool lit);
    bool IsBackKeyEnable() const;

    MyLocalStringArray messages;  // section 4 of the system message file
    uint8_t battleFlag;           // 0 at a new game
};
