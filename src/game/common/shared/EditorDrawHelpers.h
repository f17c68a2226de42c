#pragma once

#include "host/core/Bounds.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"

namespace Assets::Scripts::Common::Shared {

class EditorDrawHelpers {
public:
    // A wire box in the scene overlay, centred on the box, turned by the transform's world rotation and
    // scaled by its local scale. The overlay keeps the colour; its matrix is restored.
    static void EditorDrawWireCubeArea(const Host::Transform& targetTransform, const Host::Bounds& bounds,
                                       const Host::Color& color);
};

} // namespace Assets::Scripts::Common::Shared
