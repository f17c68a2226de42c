#pragma once

#include "host/core/Fwd.h"

namespace Assets::Scripts::Core {

// Registers every component type of the game that content may name; the start-up calls it once per engine.
void RegisterGameTypes(Host::TypeRegistry& types);

} // namespace Assets::Scripts::Core
