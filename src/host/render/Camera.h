#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"

namespace Host {

// A camera of the scene, looking along its object's forward axis with its up axis up. Headless, it draws
// nothing; it keeps its projection so that the game can ask what it shows.
class Camera : public SceneComponent {
public:
    // Vertical angle of view in degrees, for a perspective camera.
    float fieldOfView = 60.0f;
    // Width over height of the view.
    float aspect = 16.0f / 9.0f;
    bool orthographic = false;
    // Half the view's height in units, for an orthographic camera.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The world point at the viewport point (x, y: 0 at the lower left, 1 at the upper right) and the
    // distance z ahead of the camera. A perspective view mirrors for a negative distance.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;

    static void Declare(ClassTable& table);
};

} // namespace Host
