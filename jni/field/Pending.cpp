// Bodies of field operations that the game core calls and that the field's own files will define; until then they do
// nothing.

#include "field/FieldClass2.h"

void FieldClass2::Suspend() {}
void FieldClass2::FieldSceneInit() {}
void FieldClass2::FieldScene() {}
void FieldClass2::FieldSceneDraw(QelGraphics3D* /*g*/) {}
void FieldClass2::FieldSceneEnd() {}
