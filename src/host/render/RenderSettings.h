#pragma once

#include "host/core/Color.h"
#include "host/core/Ref.h"
#include "host/render/Cubemap.h"
#include "host/render/Light.h"
#include "host/render/Material.h"

#include <cstdint>

namespace Host {

enum class DefaultReflectionMode : std::int32_t { Skybox = 0, Custom = 1 };

enum class AmbientMode : std::int32_t { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

// The scene lighting the renderer is asked for: where reflections come from and the ambient light.
// Headless, it only keeps what was set. One exists for the process; it belongs to the main thread.
class RenderSettings {
public:
    static RenderSettings& Current();
    // Back to the renderer's defaults.
    static void Reset();

    DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
    // Used in Custom mode. Watched: it goes with the content that loaded it.
    Ref<Cubemap> customReflection;
    AmbientMode ambientMode = AmbientMode::Skybox;
    // The ambient light of Flat mode.
    Color ambientLight = {0.212f, 0.227f, 0.259f, 1.0f};
    // How strongly the reflection source shows, 0..1.
    float reflectionIntensity = 1.0f;
    // The directional light the sky follows; none: the brightest one. Watched like the reflection.
    Ref<Light> sun;
    // The material the sky is drawn with; none: no sky.
    Ref<Material> skybox;
};

} // namespace Host
