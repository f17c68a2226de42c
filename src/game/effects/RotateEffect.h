#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Transform.h"

#include <cstdint>

namespace Assets::Scripts::Effects {

// A steady turn about one axis of the object's own frame or of the world's, in degrees per second of the
// scaled clock, or of the application's clamped real time with IgnorePause. Objects placed a cell apart start
// a quarter turn apart, so rows of blades do not turn in step.
class RotateEffect : public Host::SceneComponent {
public:
    static constexpr std::int32_t AxisX = 1;
    static constexpr std::int32_t AxisY = 2;
    static constexpr std::int32_t AxisZ = 4;

    float speed = 0.0f;
    Host::Space space = Host::Space::Self;
    std::int32_t RotationAxis = AxisY;
    bool IgnorePause = false;

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Assets::Scripts::Effects
