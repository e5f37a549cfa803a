// Bodies of the actors' palette operations that the actions' effects call; until they are written they leave the
// palettes as they are.

#include "battle/BattleClass.h"

void BattleClass::SetTargetPalNormal() {}
void BattleClass::StartFlushPalette(BTLACT& /*actor*/) {}
void BattleClass::SetTargetPalRotate(int /*colour*/) {}

void BattleClass::SetPaletteFade(BTLACT& /*actor*/, int /*colour*/) {}
void BattleClass::SetPalRotate(BTLACT& /*actor*/, int /*colour*/, int /*delay*/) {}
void BattleClass::SetTargetPalFade(int /*colour*/) {}
