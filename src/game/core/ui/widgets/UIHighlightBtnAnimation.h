#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Core::UI {

// Turns a highlighted button about its Z axis and pulses its size, in unscaled time.
class UIHighlightBtnAnimation : public Host::SceneComponent {
public:
    // Degrees per second.
    float RotationSpeed = 100.0f;
    float ScaleAnchor = 1.2f;
    float Scale = 0.1f;
    float ScaleFrequenceScale = 2.0f;

    float Time() const { return mTime; }

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
    void Update() override;

private:
    float mTime = 0.0f;
};

} // namespace Assets::Scripts::Core::UI
