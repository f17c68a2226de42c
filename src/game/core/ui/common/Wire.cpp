/*
 * Recomputes a bar's length and angle from its target's position in every Update, so the bar
 * follows when the target or the parent moves. Awake looks up the rectangle once, and without it
 * Update does nothing.
 */
#include "game/core/ui/common/Wire.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace Assets::Scripts::Core::UI {

void Wire::Awake() {
    mRectTransform = sceneObject().GetComponent<Host::RectTransform>();
}

void Wire::Update() {
    if (Target == nullptr || mRectTransform == nullptr) return;
    const Host::Transform* parent = transform().parent();
    if (parent == nullptr) return;
    // The parent's own point of the target is the direction from the parent to it, in the parent's units.
    const Host::Vector3 d = parent->InverseTransformPoint(Target->transform().position());
    // Depth is ignored: a target at (30, 40) gives a width of 50 and, below, an angle of about 53
    // degrees.
    mRectTransform->SetSizeWithCurrentAnchors(Host::RectTransform::Axis::Horizontal, std::hypot(d.x, d.y));
    const float degrees = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
    transform().SetRotation(Host::Quaternion::Euler(0.0f, 0.0f, degrees));
}

void Wire::Declare(ClassTable& table) {
    table.Class<Wire>("Wire").Field("Target", &Wire::Target);
}

} // namespace Assets::Scripts::Core::UI
