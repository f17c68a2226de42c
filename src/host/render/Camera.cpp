#include "host/render/Camera.h"

#include "host/content/ClassTableFields.h"
#include "host/core/Transform.h"

#include <cmath>
#include <numbers>

namespace Host {

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform& placement = transform();
    const float halfHeight =
        orthographic ? orthographicSize
                     : viewport.z * std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    const float halfWidth = halfHeight * aspect;
    return placement.position() + placement.forward() * viewport.z +
           placement.right() * ((viewport.x * 2.0f - 1.0f) * halfWidth) +
           placement.up() * ((viewport.y * 2.0f - 1.0f) * halfHeight);
}

void Camera::Declare(ClassTable& table) {
    table.Class<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("aspect", &Camera::aspect)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane);
}

} // namespace Host
