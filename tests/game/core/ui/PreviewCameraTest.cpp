/*
 * Checks the camera rig that circles a previewed object: the root follows the target, the middle
 * transform tilts and turns, and the inner one sets the camera back. A test sets a mode or a pose
 * on the observer and moves time on with Advance, and ResetToDefault applies the standard pose
 * without waiting for an Advance.
 */
#include "support/ShellFixture.h"

#include "game/core/ui/chipreader/ItemCameraObserver.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"

#include <gtest/gtest.h>

namespace ShellTests {
namespace {

using Core::UI::ItemCameraObserver;
using Mode = ItemCameraObserver::PreviewCameraMode;

// Compares each axis with an absolute tolerance, as the rotations leave small rounding errors.
void ExpectNear(const Host::Vector3& actual, const Host::Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// A rig of three nested transforms over a target standing at (3, 2, 0).
class PreviewCameraTest : public ShellTest {
protected:
    // The application is started in the initialiser list, before the body creates scene objects.
    PreviewCameraTest() : application(StartApplication()) {
        Host::SceneObject* root = Host::SceneObject::Create("Rig");
        Host::SceneObject* rotation = Host::SceneObject::Create("Rotation", &root->transform());
        Host::SceneObject* offset = Host::SceneObject::Create("Offset", &rotation->transform());
        Host::SceneObject* target = Host::SceneObject::Create("Subject");
        target->transform().SetPosition({3.0f, 2.0f, 0.0f});
        observer = root->AddComponent<ItemCameraObserver>();
        observer->RootTransform = &root->transform();
        observer->RotationTransform = &rotation->transform();
        observer->OffsetTransform = &offset->transform();
        // One full turn per cycle.
        observer->RotationYTimeDependency =
            Host::AnimationCurve({{0.0f, 0.0f, 360.0f, 360.0f}, {1.0f, 360.0f, 360.0f, 360.0f}});
        observer->Target = &target->transform();
    }
    // Uses the local rotation, so only the tilt and turn of the middle transform count, not a
    // rotation of the root.
    Host::Vector3 Looking() const { return observer->RotationTransform->localRotation() * Host::Vector3::forward(); }

    ApplicationController& application;
    ItemCameraObserver* observer = nullptr;
};

TEST_F(PreviewCameraTest, Sector45TurnsAboutTheTiltedVerticalAxisByTheCurveOfTheCycleFraction) {
    const Host::Quaternion tilt = Host::Quaternion::Euler(ItemCameraObserver::DefaultAdditionalRotation);
    observer->SetMode(Mode::Sector45);
    // 5 s into cycles of 4 s: a quarter of a turn.
    observer->Advance(5.0f);
    // The timer keeps the whole 5 s and is not wrapped to the cycle. The turn uses the remainder:
    // 5 s is 1 s into the second cycle, 0.25 of it, and the straight curve gives 90 of 360
    // degrees.
    EXPECT_FLOAT_EQ(observer->Timer(), 5.0f);
    const Host::Vector3 expected = tilt * (Host::Quaternion::AngleAxis(90.0f, Host::Vector3::up()) * Host::Vector3::forward());
    ExpectNear(Looking(), expected, "tilt first, then the turn about the tilted axis");
    // The same two rotations in the opposite order. They would agree without a tilt, so the
    // difference shows which axis is used.
    const Host::Vector3 otherOrder = Host::Quaternion::AngleAxis(90.0f, Host::Vector3::up()) * (tilt * Host::Vector3::forward());
    EXPECT_GT((Looking() - otherOrder).magnitude(), 0.1f) << "the turn is not about the scene's vertical axis";
    ExpectNear(observer->RootTransform->position(), {3.0f, 2.0f, 0.0f}, "on the target");
    ExpectNear(observer->OffsetTransform->localPosition(), ItemCameraObserver::DefaultOffset, "set back");

    observer->ResetToDefault();
    EXPECT_EQ(observer->Mode(), Mode::None);
    ExpectNear(Looking(), tilt * Host::Vector3::forward(), "the plain tilt at once");
    observer->Advance(1.0f);
    EXPECT_FLOAT_EQ(observer->Timer(), 5.0f) << "only the swing runs the clock, and a reset keeps it";
    ExpectNear(Looking(), tilt * Host::Vector3::forward(), "no swing without Sector45");
}

TEST_F(PreviewCameraTest, APoseSetByThePreviewedObjectHoldsUntilTheResetAndNothingMovesWithoutATarget) {
    // Writing the fields moves nothing by itself; the next Advance applies them.
    observer->Offset = {0.5f, 1.0f, -3.0f};
    observer->AdditionalRotation = {30.0f, 0.0f, 0.0f};
    observer->Advance(0.1f);
    ExpectNear(observer->OffsetTransform->localPosition(), {0.5f, 1.0f, -3.0f}, "custom offset");
    ExpectNear(Looking(), Host::Quaternion::Euler(30.0f, 0.0f, 0.0f) * Host::Vector3::forward(), "custom tilt");

    observer->ResetToDefault();
    EXPECT_EQ(observer->Offset, ItemCameraObserver::DefaultOffset);
    ExpectNear(observer->OffsetTransform->localPosition(), ItemCameraObserver::DefaultOffset, "applied at once");

    observer->Target = nullptr;
    // Moved away from the target's old place, so an Advance that still followed it would bring the
    // root back to (3, 2, 0).
    observer->RootTransform->SetPosition({9.0f, 9.0f, 9.0f});
    observer->Advance(0.1f);
    ExpectNear(observer->RootTransform->position(), {9.0f, 9.0f, 9.0f}, "without a target it stays");
}

} // namespace
} // namespace ShellTests
