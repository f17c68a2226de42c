#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/static/previews/IPreviewScene.h"
#include "host/animation/AnimationCurve.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"

namespace Host {
class Transform;
}

namespace Assets::Scripts::Core::UI {

// The preview camera's rig: it stands on its target, tilted by AdditionalRotation and set back by Offset,
// and in Sector45 mode it swings about the tilted vertical axis through one cycle of the curve.
class ItemCameraObserver : public Host::SceneComponent {
public:
    using PreviewCameraMode = LevelObjects::Models::Static::PreviewCameraMode;

    static constexpr Host::Vector3 DefaultOffset{0.0f, 0.3f, -1.4f};
    static constexpr Host::Vector3 DefaultAdditionalRotation{13.0f, 0.0f, 0.0f};

    // Template-set: three nested transforms, the outermost following the target.
    Host::Transform* RootTransform = nullptr;
    Host::Transform* RotationTransform = nullptr;
    Host::Transform* OffsetTransform = nullptr;
    Host::Vector3 Offset = DefaultOffset;
    // Degrees.
    Host::Vector3 AdditionalRotation = DefaultAdditionalRotation;
    // From the fraction of a cycle to the swing in degrees.
    Host::AnimationCurve RotationYTimeDependency;
    float CycleTime = 4.0f;
    Host::Transform* Target = nullptr;

    PreviewCameraMode Mode() const { return mMode; }
    void SetMode(PreviewCameraMode mode) { mMode = mode; }
    float Timer() const { return mTimer; }
    // Back to the default pose, applied at once; the swing's clock runs on.
    void ResetToDefault();
    // One frame's pose after frameTime seconds of game time.
    void Advance(float frameTime);

    static void Declare(ClassTable& table);

protected:
    void LateUpdate() override;

private:
    void ApplyOffset();
    void ApplyRotation(float swingDegrees);

    PreviewCameraMode mMode = PreviewCameraMode::None;
    float mTimer = 0.0f;
};

} // namespace Assets::Scripts::Core::UI
