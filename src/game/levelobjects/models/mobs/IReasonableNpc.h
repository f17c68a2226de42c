#pragma once

#include "game/levelobjects/models/mobs/INpc.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// Marks a robot acting on its own, one the hero can reason with: a fatal hit from one counts as an attack by
// the robots.
class IReasonableNpc : public virtual INpc {};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
