/*
 * Carries the layer and transparency a body is created with; both members are const, so a value
 * cannot be assigned to after construction.
 */
#pragma once

#include "nodus/physics/PxLayer.h"

namespace Nodus::Physics {

// Creation settings of a body.
struct PxSettings {
    const PxLayer Layer = PxLayer::None;
    const PxTransparent Transparent = PxTransparent::None;

    constexpr PxSettings() = default;
    constexpr explicit PxSettings(PxLayer layer, PxTransparent transparent = PxTransparent::None)
        : Layer(layer), Transparent(transparent) {}

    static const PxSettings None;
};

// Defined after the struct because PxSettings is still incomplete inside its own body.
inline constexpr PxSettings PxSettings::None{};

} // namespace Nodus::Physics
