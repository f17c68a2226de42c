/*
 * Intersects rays with a box in its object's own frame, finds the world bounds of that box, and
 * keeps the collider on the engine's list between OnEnable and OnDisable. Both geometric methods
 * take the absolute value of size, so a negative extent describes the same box as a positive one.
 * Neither result is cached: each call reads the transform and the fields afresh.
 */
#include "host/ui/BoxCollider.h"

#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Host {

// The slab test in the object's frame: the ray's parameter survives the object's transform, so the distance
// found is the world one.
std::optional<float> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    const Transform& frame = transform();
    const Vector3 origin = frame.InverseTransformPoint(ray.origin);
    // The direction is left unnormalised on purpose. On an object scaled by 2, a unit ray becomes
    // 0.5 long here, so a face 3 local units ahead gives 3 / 0.5 = 6, the world distance.
    const Vector3 direction = frame.InverseTransformPoint(ray.origin + ray.direction) - origin;
    const float from[3] = {origin.x, origin.y, origin.z};
    const float along[3] = {direction.x, direction.y, direction.z};
    const float low[3] = {center.x - std::abs(size.x) * 0.5f, center.y - std::abs(size.y) * 0.5f,
                          center.z - std::abs(size.z) * 0.5f};
    const float high[3] = {center.x + std::abs(size.x) * 0.5f, center.y + std::abs(size.y) * 0.5f,
                           center.z + std::abs(size.z) * 0.5f};
    float enter = 0.0f;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces meets neither, and dividing by zero could give NaN.
        // It misses when it starts outside them; otherwise the other axes decide.
        if (along[axis] == 0.0f) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return std::nullopt;
            continue;
        }
        float near = (low[axis] - from[axis]) / along[axis];
        float far = (high[axis] - from[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        // The spans of the axes are intersected. Because enter starts at 0, a box wholly behind
        // the origin has a negative leave and fails here.
        if (!(enter <= leave)) return std::nullopt;
    }
    return enter;
}

void BoxCollider::WorldBounds(Vector3& min, Vector3& max) const {
    const Transform& frame = transform();
    const Vector3 half{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f, std::abs(size.z) * 0.5f};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner pick the signs: 5 is binary 101, so +x, -y, +z.
        const Vector3 local{center.x + ((corner & 1) ? half.x : -half.x), center.y + ((corner & 2) ? half.y : -half.y),
                            center.z + ((corner & 4) ? half.z : -half.z)};
        const Vector3 world = frame.TransformPoint(local);
        // The first corner seeds both results, so whatever the caller left in them has no
        // influence.
        if (corner == 0) {
            min = world;
            max = world;
            continue;
        }
        min = {std::min(min.x, world.x), std::min(min.y, world.y), std::min(min.z, world.z)};
        max = {std::max(max.x, world.x), std::max(max.y, world.y), std::max(max.z, world.z)};
    }
}

void BoxCollider::OnEnable() {
    if (Engine* engine = Engine::TryCurrent()) engine->AddCollider(*this);
}

void BoxCollider::OnDisable() {
    if (Engine* engine = Engine::TryCurrent()) engine->RemoveCollider(*this);
}

void BoxCollider::Declare(ClassTable& table) {
    table.Class<BoxCollider>("BoxCollider")
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size)
        .Field("isTrigger", &BoxCollider::isTrigger);
}

} // namespace Host
