#pragma once

#include "host/core/Fwd.h"
#include "host/core/Routine.h"

#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::Static {

enum class PreviewCameraMode : std::int32_t { None = 0, Sector45 = 1 };

// What the three-dimensional preview of an object offers the object shown in it: its camera.
class IPreviewScene {
public:
    virtual ~IPreviewScene() = default;
    virtual void SetCameraRotationMode(PreviewCameraMode mode) = 0;
    virtual void SetCustomCameraPose(float verticalOffset, float horizontalOffset, float lookAngle) = 0;
    virtual void SetCustomCameraDepth(float depth) = 0;
};

// An object that animates itself while it is shown in the preview.
class IPreviewModelMode {
public:
    virtual ~IPreviewModelMode() = default;
    // A frame-stepped routine; the scene outlives it.
    virtual Host::Routine Preview(IPreviewScene& scene) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
