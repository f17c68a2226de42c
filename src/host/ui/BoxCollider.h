#pragma once

#include "host/core/Fwd.h"
#include "host/core/Ray.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"

#include <optional>

namespace Host {

// A box around an object that rays hit: what the pointer finds of objects in the world. While active and
// enabled it also takes part in trigger contacts (TriggerContacts): a trigger box tells the components of
// both objects when another box begins or ends overlapping it.
class BoxCollider : public SceneComponent {
public:
    // In the object's own frame.
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};
    bool isTrigger = false;

    // The box in world space, as the smallest axis-aligned box around its turned corners.
    void WorldBounds(Vector3& min, Vector3& max) const;

    // How far along the ray it enters the box (0 from inside), when that is within maxDistance.
    std::optional<float> Raycast(const Ray& ray, float maxDistance) const;

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// What a component beside a collider hears of the pointer (ColliderPointerEvents).
class IColliderPointerHandler {
public:
    virtual ~IColliderPointerHandler() = default;
    // The pointer went down over the collider.
    virtual void OnMouseDown() {}
    // The pointer went up over the collider it went down over.
    virtual void OnMouseUpAsButton() {}
};

} // namespace Host
