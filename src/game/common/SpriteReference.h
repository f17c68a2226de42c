#pragma once

#include "game/common/AssetReference.h"

#include <string>

namespace Host {
class Sprite;
}

namespace Assets::Scripts::Common {

// A sprite by its text key.
class SpriteReference : public AssetReference<Host::Sprite*, std::string> {};

} // namespace Assets::Scripts::Common
