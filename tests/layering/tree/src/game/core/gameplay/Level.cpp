#include "game/core/gameplay/Level.h"
#include "game/core/ui/Panel.h"
