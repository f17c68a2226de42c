#pragma once
#include "game/core/Game.h"
