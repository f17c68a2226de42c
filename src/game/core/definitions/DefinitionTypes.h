#pragma once

#include "host/core/Fwd.h"

namespace Assets::Scripts::Core::DefinitionTypes {

// Forgets the loaded single instances and their load tasks.
void ResetInstances();

} // namespace Assets::Scripts::Core::DefinitionTypes
