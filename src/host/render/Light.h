#pragma once

#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <cstdint>

namespace Host {

enum class LightType : std::int32_t { Spot = 0, Directional = 1, Point = 2 };

enum class LightShadows : std::int32_t { None = 0, Hard = 1, Soft = 2 };

// A light of the scene. Headless, it keeps what it was asked to be.
class Light : public SceneComponent {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    // Reach of a point or spot light, in units.
    float range = 10.0f;
    LightShadows shadows = LightShadows::None;
    // Which renderers the light reaches, as a bit mask of rendering layers.
    std::uint32_t renderingLayerMask = 1;

    static void Declare(ClassTable& table);
};

} // namespace Host
