#pragma once

#include "game/common/AssetReference.h"
#include "host/core/Fwd.h"

#include <string>

namespace Assets::Scripts::Common {

// A level-object template (the root object of a host template) by its text key.
class TemplateReference : public AssetReference<Host::SceneObject*, std::string> {};

} // namespace Assets::Scripts::Common
