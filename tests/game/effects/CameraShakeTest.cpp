#include "AllocCounter.h"
#include "support/LevelFixture.h"

#include "game/core/GameContext.h"
#include "game/devtools/EffectsReport.h"
#include "game/core/camera/CameraController.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/effects/CameraShakeReceiver.h"
#include "game/effects/CameraShakeSource.h"
#include "host/core/Lifecycle.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace CameraShakeTests {
namespace {

namespace Effects = Assets::Scripts::Effects;
namespace Core = Assets::Scripts::Core;

constexpr float Frame = 0.25f;

// A level's camera part on a controller whose camera looks at the origin, with its receiver hearing the game,
// and shake sources placed in the level at will.
class CameraShakeTest : public GameplayTests::LevelTest {
protected:
    CameraShakeTest() {
        engine.loop().SetFrameLength(Frame);
        Host::SceneObject* rig = Host::SceneObject::Create("Rig");
        controller = rig->AddComponent<Core::CameraController>();
        controller->TargetAnchor = &Host::SceneObject::Create("Target", &rig->transform())->transform();
        controller->CameraAnchor = &Host::SceneObject::Create("Anchor", controller->TargetAnchor)->transform();
        receiver = MakeReceiver("LevelCamera");
    }

    Effects::CameraShakeReceiver* MakeReceiver(const std::string& name) {
        Host::SceneObject* object = Host::SceneObject::Create(name);
        auto* part = object->AddComponent<Core::CameraLevelPart>();
        part->Controller = controller;
        part->Target = level;
        auto* made = object->AddComponent<Effects::CameraShakeReceiver>();
        made->Owner = part;
        part->ShakeReceiver = made;
        part->ManualEnable();
        return made;
    }

    Effects::CameraShakeSource* Source(const std::string& name, float x) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &root->transform());
        object->transform().SetPosition({x, 0.0f, 0.0f});
        auto* source = object->AddComponent<Effects::CameraShakeSource>();
        source->ManagedEnable(object->transform());
        return source;
    }

    // The turn the camera anchor was last given, never more than the amount felt.
    void ExpectTurnWithin(float amount) {
        const Host::Vector3 turn = receiver->AnchorTurn();
        EXPECT_LE(std::sqrt(turn.x * turn.x + turn.y * turn.y + turn.z * turn.z), amount + 1e-6f);
    }

    Core::CameraController* controller = nullptr;
    Effects::CameraShakeReceiver* receiver = nullptr;
};

// The felt amount falls linearly with the distance to the camera's target point over the source's reach;
// the first frame has already taken one frame's attenuation.
TEST_F(CameraShakeTest, ABlowIsFeltLessWithDistanceAndNotAtItsReach) {
    struct Case {
        float x;
        float felt;
    };
    const float first = 0.4f - 0.4f * Frame;
    const Case cases[] = {{0.0f, first}, {2.5f, first * 0.5f}, {-2.5f, first * 0.5f}, {5.0f, 0.0f}, {7.0f, 0.0f}};
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Effects::CameraShakeSource* source = Source("Press" + std::to_string(made++), c.x);
        source->Activate();
        RunFrames(1);
        EXPECT_NEAR(receiver->Strongest(), c.felt, 1e-6f);
        if (c.felt > 0.0f) ExpectTurnWithin(c.felt);
        // Out of the way for the next case.
        Host::Destroy(&source->sceneObject());
        RunFrames(8);
        EXPECT_EQ(receiver->Running(), 0);
    }
}

// At the target point: at most 0.4 degrees, nothing left after 1 s, the record kept until its 1.5 s have
// passed and dropped the frame after; the camera keeps its last turn once nothing is felt.
TEST_F(CameraShakeTest, AShakeRunsDownInASecondAndIsDroppedAfterItsDuration) {
    Effects::CameraShakeSource* source = Source("Press", 0.0f);
    source->Activate();
    float strongest[8] = {};
    int running[8] = {};
    for (int frame = 0; frame < 8; ++frame) {
        RunFrames(1);
        strongest[frame] = receiver->Strongest();
        running[frame] = receiver->Running();
        EXPECT_LE(strongest[frame], 0.4f);
    }
    EXPECT_NEAR(strongest[0], 0.3f, 1e-6f);
    EXPECT_NEAR(strongest[2], 0.1f, 1e-6f);
    EXPECT_NEAR(strongest[3], 0.0f, 1e-6f) << "1 s";
    EXPECT_EQ(strongest[5], 0.0f);
    EXPECT_EQ(running[6], 1) << "1.75 s: the timer had not passed 1.5 s when last updated";
    EXPECT_EQ(running[7], 0);
    const Host::Quaternion kept = controller->CameraAnchor->localRotation();
    RunFrames(2);
    EXPECT_EQ(controller->CameraAnchor->localRotation(), kept);
    EXPECT_EQ(receiver->Blows(), 1);
}

// Two presses at once: the stronger one is felt, not their sum. A press striking again restarts its own
// record at full amount.
TEST_F(CameraShakeTest, TheStrongestShakeWinsAndARepeatedBlowRestartsItsRecord) {
    Effects::CameraShakeSource* near = Source("Near", 1.0f);
    Effects::CameraShakeSource* far = Source("Far", 2.5f);
    near->Activate();
    far->Activate();
    RunFrames(1);
    EXPECT_EQ(receiver->Running(), 2);
    EXPECT_NEAR(receiver->Strongest(), 0.3f * 0.8f, 1e-6f);

    RunFrames(2);
    near->Activate();
    RunFrames(1);
    EXPECT_EQ(receiver->Running(), 2) << "the same record again";
    EXPECT_NEAR(receiver->Strongest(), 0.3f * 0.8f, 1e-6f);
    EXPECT_EQ(receiver->Blows(), 3);
    std::string className, values;
    ASSERT_TRUE(Assets::Scripts::DevTools::EffectRecords::Describe(*receiver, className, values));
    const Host::Vector3 turn = receiver->AnchorTurn();
    EXPECT_EQ(className + ": " + values,
              fmt::format("CameraShakeReceiver: blows 3, running 2, strongest 0.240, anchor turn ({:.3f}, {:.3f}, {:.3f})",
                          turn.x + 0.0f, turn.y + 0.0f, turn.z + 0.0f));
}

// A receiver hears only the blows struck after it joined; one that left hears none.
TEST_F(CameraShakeTest, AReceiverMadeLaterDoesNotFeelAnEarlierBlow) {
    Effects::CameraShakeSource* source = Source("Press", 0.0f);
    source->Activate();
    Effects::CameraShakeReceiver* later = MakeReceiver("LaterCamera");
    RunFrames(1);
    EXPECT_EQ(later->Running(), 0);
    EXPECT_EQ(later->Strongest(), 0.0f);
    EXPECT_EQ(receiver->Running(), 1);

    auto& game = level->Services().RequireGame();
    EXPECT_EQ(Effects::CameraShakeReceiver::ReceiversOf(game).size(), 2u);
    later->Owner->ManualDisable();
    EXPECT_EQ(Effects::CameraShakeReceiver::ReceiversOf(game).size(), 1u);
    source->Activate();
    EXPECT_EQ(later->Blows(), 0);
    EXPECT_EQ(receiver->Blows(), 2);
}

// A shake without a reach is felt nowhere, not even at its own point, and gives no NaN.
TEST_F(CameraShakeTest, AShakeWithoutReachIsNotFelt) {
    for (float distance : {0.0f, -1.0f}) {
        SCOPED_TRACE(distance);
        Effects::CameraShakeSource* source = Source("Flat", 0.0f);
        source->Distance = distance;
        source->Activate();
        RunFrames(1);
        EXPECT_EQ(receiver->Running(), 1);
        EXPECT_EQ(receiver->Strongest(), 0.0f);
        Host::Destroy(&source->sceneObject());
        RunFrames(8);
    }
    EXPECT_EQ(receiver->AnchorTurn(), Host::Vector3());
}

// The source counts its own time and switches itself off once its shake is over, clearing itself from the
// records, which run out on their own with the last position; a gone source leaves its record running.
TEST_F(CameraShakeTest, TheSourceSwitchesItselfOffAfterItsDuration) {
    Effects::CameraShakeSource* source = Source("Press", 1.0f);
    EXPECT_FALSE(source->enabled()) << "off until the first blow";
    source->Activate();
    EXPECT_TRUE(source->enabled());
    RunFrames(6);
    EXPECT_TRUE(source->enabled()) << "1.5 s is not past 1.5 s";
    EXPECT_EQ(source->Timer(), 1.5f);
    RunFrames(1);
    EXPECT_FALSE(source->enabled());
    ASSERT_EQ(receiver->Running(), 1);
    EXPECT_EQ(receiver->Record(0).Source(), nullptr);
    EXPECT_EQ(receiver->Record(0).Position(), Host::Vector3(1.0f, 0.0f, 0.0f));
    RunFrames(1);
    EXPECT_EQ(receiver->Running(), 0);

    source->Activate();
    RunFrames(1);
    Host::Destroy(&source->sceneObject());
    RunFrames(1);
    EXPECT_EQ(receiver->Running(), 1) << "the record runs out without its source";
    EXPECT_GT(receiver->Strongest(), 0.0f);
}

// Once the records exist, blows and frames of shaking take no memory.
TEST_F(CameraShakeTest, WarmBlowsAllocateNothing) {
    Effects::CameraShakeSource* a = Source("A", 0.0f);
    Effects::CameraShakeSource* b = Source("B", 1.0f);
    for (int round = 0; round < 2; ++round) {
        a->Activate();
        b->Activate();
        RunFrames(9);
    }
    const Bench::AllocationScope scope;
    for (int round = 0; round < 4; ++round) {
        a->Activate();
        RunFrames(2);
        b->Activate();
        RunFrames(9);
    }
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(receiver->Blows(), 12);
}

} // namespace
} // namespace CameraShakeTests
