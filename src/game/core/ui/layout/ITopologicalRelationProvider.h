#pragma once

#include "nodus/base/Event.h"

namespace Assets::Scripts::Core::UI {

// A component of content that orders its object among its siblings by dependency: the child sorter puts the
// objects of a provider's dependents before it. The provider is a scene component; its object is the one
// sorted.
class ITopologicalRelationProvider {
public:
    virtual ~ITopologicalRelationProvider() = default;

    // Whether the other provider is one of its dependents.
    virtual bool IsParent(const ITopologicalRelationProvider& other) const = 0;

    // Raised when its relations changed.
    Nodus::Event<> RelationChanged;
};

} // namespace Assets::Scripts::Core::UI
