#pragma once

#include "host/core/Fwd.h"

#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Common {

// A level object or view that makes objects from templates during play. The render warm-up at a level's
// start shows what those templates can display before any of them appears.
class ICreator {
public:
    virtual ~ICreator() = default;

    // The templates it may instantiate; none when it keeps no list. Entries may be empty.
    virtual const std::vector<Host::SceneObject*>* Templates() const = 0;

protected:
    ICreator() = default;
    ICreator(const ICreator&) = default;
    ICreator& operator=(const ICreator&) = default;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
