#include "game/core/Game.h"
#include "host/core/Scene.h"
#include "nodus/variant/Tree.h"
