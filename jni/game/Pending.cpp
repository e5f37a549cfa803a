// Weak stand-ins for bodies of the widget toolkit that the game core and the toolkit's own finished parts call, so
// that the library links while those files are still being written. Each is replaced by the strong definition of its
// own file (named beside it) and this file goes away once they are all in.

#include "ui/JobsMenuConfigListControl.h"

#define PENDING [[gnu::weak]]

// ui/JobsMenuConfigListControl.cpp
PENDING void JobsMenuConfigListControl::SetViewEnableItemID(int /*n*/) {}
