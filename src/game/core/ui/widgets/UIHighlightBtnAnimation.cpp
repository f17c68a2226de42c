/*
 * Turns and pulses the component's own transform a little in each frame. Enabling restarts the
 * pulse from its middle size, while the turn goes on from the angle already reached.
 */
#include "game/core/ui/widgets/UIHighlightBtnAnimation.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Transform.h"
#include "host/time/Time.h"

#include <cmath>
#include <numbers>

namespace Assets::Scripts::Core::UI {

void UIHighlightBtnAnimation::OnEnable() {
    mTime = 0.0f;
}

void UIHighlightBtnAnimation::Update() {
    const float dt = Host::Engine::Current().time().unscaledDeltaTime();
    mTime += dt;
    Host::Transform& own = transform();
    Host::Vector3 angles = own.localEulerAngles();
    angles.z += RotationSpeed * dt;
    own.SetLocalEulerAngles(angles);
    // With the defaults the sine runs through one full cycle per second: the scale is 1.2 at 0 s,
    // 1.3 at 0.25 s and 1.1 at 0.75 s.
    const float scale = ScaleAnchor + Scale * std::sin(mTime * ScaleFrequenceScale * std::numbers::pi_v<float>);
    // Replaces the transform's scale outright, so a scale set elsewhere lasts only until the next
    // update.
    own.SetLocalScale({scale, scale, 1.0f});
}

void UIHighlightBtnAnimation::Declare(ClassTable& table) {
    table.Class<UIHighlightBtnAnimation>("UIHighlightBtnAnimation")
        .Field("RotationSpeed", &UIHighlightBtnAnimation::RotationSpeed)
        .Field("ScaleAnchor", &UIHighlightBtnAnimation::ScaleAnchor)
        .Field("Scale", &UIHighlightBtnAnimation::Scale)
        .Field("ScaleFrequenceScale", &UIHighlightBtnAnimation::ScaleFrequenceScale);
}

} // namespace Assets::Scripts::Core::UI
