#pragma once

#include "host/core/Fwd.h"

namespace Assets::Scripts::Core::DefinitionTypes {

// Registers every definitions asset type under its class name.
void Register(Host::TypeRegistry& types);
// Forgets the loaded single instances and their load tasks.
void ResetInstances();

} // namespace Assets::Scripts::Core::DefinitionTypes
