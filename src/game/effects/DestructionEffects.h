#pragma once

#include "game/effects/DissolveDestructionEffect.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/effects/MeltingDestructionEffect.h"
#include "game/effects/SkinEffect.h"
