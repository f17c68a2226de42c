#pragma once
#include "game/core/gameplay/Level.h"
#include "host/core/Object.h"
#include "nodus/physics/Body.h"
