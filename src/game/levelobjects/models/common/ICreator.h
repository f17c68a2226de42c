#pragma once

#include "host/core/Fwd.h"

#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Common {

// An object that makes objects from templates during play; the level's render warm-up makes each of them
// once at the start, so the first making in play costs nothing extra.
class ICreator {
public:
    virtual ~ICreator() = default;

    // A new list of the templates, unset ones included.
    virtual std::vector<Host::SceneObject*> Templates() = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
