/*
 * Poses the preview camera once a frame by writing a position to the outermost transform, a
 * rotation to the middle one and an offset to the inner one. LateUpdate hands the frame time to
 * Advance, which works from the public fields, so a change to Offset or AdditionalRotation made
 * elsewhere shows at the next frame. A transform that is null is left out.
 */
#include "game/core/ui/chipreader/ItemCameraObserver.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Quaternion.h"
#include "host/core/Transform.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"

#include <cmath>

namespace Assets::Scripts::Core::UI {

void ItemCameraObserver::ApplyOffset() {
    if (OffsetTransform != nullptr) OffsetTransform->SetLocalPosition(Offset);
}

void ItemCameraObserver::ApplyRotation(float swingDegrees) {
    if (RotationTransform == nullptr) return;
    const Host::Quaternion tilt = Host::Quaternion::Euler(AdditionalRotation);
    // The swing turns about the vertical axis as already tilted.
    RotationTransform->SetLocalRotation(mMode == PreviewCameraMode::Sector45
                                            ? tilt * Host::Quaternion::AngleAxis(swingDegrees, Host::Vector3::up())
                                            : tilt);
}

void ItemCameraObserver::Advance(float frameTime) {
    if (Target == nullptr) return;
    ApplyOffset();
    if (RootTransform != nullptr) RootTransform->SetPosition(Target->position());
    float swing = 0.0f;
    if (mMode == PreviewCameraMode::Sector45) {
        // The clock moves only in Sector45, so leaving that mode freezes the swing's phase and
        // coming back resumes it.
        mTimer += frameTime;
        // A cycle without length stays at its start rather than dividing by zero.
        const float cycles = CycleTime > 0.0f ? mTimer / CycleTime : 0.0f;
        // Only the fraction of a cycle reaches the curve: with CycleTime 4 and mTimer 5, cycles is
        // 1.25 and the curve is read at 0.25.
        swing = RotationYTimeDependency.Evaluate(cycles - std::floor(cycles));
    }
    ApplyRotation(swing);
}

void ItemCameraObserver::LateUpdate() {
    Advance(Host::Engine::Current().time().deltaTime());
}

// Unlike Advance this needs no Target, so the default pose is in place even before there is an
// object to follow.
void ItemCameraObserver::ResetToDefault() {
    mMode = PreviewCameraMode::None;
    Offset = DefaultOffset;
    ApplyOffset();
    AdditionalRotation = DefaultAdditionalRotation;
    ApplyRotation(0.0f);
}

void ItemCameraObserver::Declare(ClassTable& table) {
    table.Class<ItemCameraObserver>("ItemCameraObserver")
        .Field("RootTransform", &ItemCameraObserver::RootTransform)
        .Field("RotationTransform", &ItemCameraObserver::RotationTransform)
        .Field("OffsetTransform", &ItemCameraObserver::OffsetTransform)
        .Field("Offset", &ItemCameraObserver::Offset)
        .Field("AdditionalRotation", &ItemCameraObserver::AdditionalRotation)
        .Field("RotationYTimeDependency", &ItemCameraObserver::RotationYTimeDependency)
        .Field("CycleTime", &ItemCameraObserver::CycleTime)
        .Field("Target", &ItemCameraObserver::Target);
}

} // namespace Assets::Scripts::Core::UI
