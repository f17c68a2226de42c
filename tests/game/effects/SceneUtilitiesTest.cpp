/*
 * Steps an engine frame by frame and checks small scene helpers against positions, distances and
 * times worked out by hand. Time passes through the frame length a test sets and the number of
 * frames it then runs, so an expected value is the frame count times the frame length, put through
 * the helper's own rule. Where a helper acts as soon as it becomes active, its object is kept
 * inactive until its fields are set. Results are read from transforms, from weak references to
 * removed objects, or from a list that event handlers fill.
 */
#include "EffectsFixture.h"

#include "game/effects/SceneUtilities.h"
#include "host/core/Quaternion.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/time/Time.h"
#include "host/ui/BoxCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EffectsTests {
namespace {

using namespace Assets::Scripts::Effects;

// Compares component by component, so a failure names the axis that is off; the tolerance absorbs
// rounding from rotations and summed frame times.
void ExpectAt(const Host::Vector3& actual, const Host::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class SceneUtilitiesTest : public EffectsTest {
protected:
    // Points at (0, 0, 0), (3, 0, 0), (3, 4, 0), turned 0, 90 and 180 degrees about z; a repeated point
    // makes a segment of length 0 after the second.
    Line& MakeLine(bool repeatedPoint = false) {
        // The object stays inactive until its points are its children, so the line first becomes
        // active with the complete set.
        Host::SceneObject* object = Host::SceneObject::Create("Line");
        object->SetActive(false);
        Line* line = object->AddComponent<Line>();
        std::vector<std::pair<Host::Vector3, float>> points{{{0, 0, 0}, 0.0f}, {{3, 0, 0}, 90.0f}, {{3, 4, 0}, 180.0f}};
        // Inserting a copy of the second point gives segments of 3, 0 and 4. Length and poses must
        // stay the same, which would fail if the empty segment were divided by its own length.
        if (repeatedPoint) points.insert(points.begin() + 2, {{3, 0, 0}, 90.0f});
        for (const auto& [at, angle] : points) {
            Host::SceneObject* point = Host::SceneObject::Create("Point", &object->transform());
            point->transform().SetPosition(at);
            point->transform().SetRotation(Host::Quaternion::Euler(0.0f, 0.0f, angle));
            point->AddComponent<LinePoint>();
        }
        object->SetActive(true);
        return *line;
    }
};

TEST_F(SceneUtilitiesTest, ALineMeasuresItsPointsAndGivesThePoseAtADistance) {
    for (const bool repeated : {false, true}) {
        SCOPED_TRACE(repeated ? "with a segment of length 0" : "plain");
        Line& line = MakeLine(repeated);
        // 3 along x plus 4 along y.
        EXPECT_FLOAT_EQ(line.CalculatedLength(), 7.0f);
        Host::Vector3 position;
        Host::Quaternion rotation;
        // Distance 5 uses up the first segment of 3 and leaves 2 of the next 4, so the pose is
        // half way: y is 2 and the angle is 90 + 0.5 * 90 = 135 degrees.
        line.GetPose(5.0f, position, rotation);
        ExpectAt(position, {3.0f, 2.0f, 0.0f});
        EXPECT_NEAR(Host::Quaternion::Angle(rotation, Host::Quaternion::Euler(0.0f, 0.0f, 135.0f)), 0.0f, 0.05f);
        // Past the end, 9 against a length of 7, the pose is that of the last point.
        line.GetPose(9.0f, position, rotation);
        ExpectAt(position, {3.0f, 4.0f, 0.0f});
        EXPECT_NEAR(Host::Quaternion::Angle(rotation, Host::Quaternion::Euler(0.0f, 0.0f, 180.0f)), 0.0f, 0.05f);
        // The start is not clamped as the end is: a negative distance runs backwards along the
        // first segment, so -1 gives x = -1.
        line.GetPose(-1.0f, position, rotation);
        ExpectAt(position, {-1.0f, 0.0f, 0.0f});
    }

    // With an empty list of points there is no pose to give, and the position passed in must keep
    // its value.
    Host::Vector3 untouched{9.0f, 9.0f, 9.0f};
    Host::Quaternion rotation = Host::Quaternion::identity();
    Line::MoveByLine({}, 2.0f, untouched, rotation);
    ExpectAt(untouched, {9.0f, 9.0f, 9.0f});
}

TEST_F(SceneUtilitiesTest, AMoverReachesTheLinesEndAndStaysThere) {
    engine.loop().SetFrameLength(0.25f);
    Line& line = MakeLine();
    Host::SceneObject* carried = Host::SceneObject::Create("Carried");
    Host::SceneObject* object = Host::SceneObject::Create("Mover");
    object->SetActive(false);
    auto* mover = object->AddComponent<MoverByLine>();
    mover->Line = &line;
    mover->Target = carried;
    mover->Speed = 2.0f;
    object->SetActive(true);

    // Speed 2 in frames of 0.25 s is 0.5 a frame, so 13 frames give 6.5: the first segment's 3,
    // then 3.5 up the second.
    RunFrames(13);
    EXPECT_FLOAT_EQ(mover->Distance(), 6.5f);
    ExpectAt(carried->transform().position(), {3.0f, 3.5f, 0.0f});
    // The 14th frame lands exactly on the length of 7, and the four after it must not add to the
    // distance.
    RunFrames(1);
    EXPECT_FLOAT_EQ(mover->Distance(), 7.0f);
    RunFrames(4);
    EXPECT_FLOAT_EQ(mover->Distance(), 7.0f);
    ExpectAt(carried->transform().position(), {3.0f, 4.0f, 0.0f});

    // The speed becomes length over time, 7 / 2 = 3.5, and the time is stored as well.
    mover->CalculateSpeedFromLengthAndMovingTime(2.0f);
    EXPECT_FLOAT_EQ(mover->Speed, 3.5f);
    EXPECT_FLOAT_EQ(mover->Time, 2.0f);

    MoverByLine& timed = *Host::SceneObject::Create("Timed")->AddComponent<MoverByLine>();
    timed.Target = Host::SceneObject::Create("Other");
    timed.Speed = 1.0f;
    timed.CalculateSpeedFromLengthAndMovingTime(3.0f);
    EXPECT_FLOAT_EQ(timed.Speed, 1.0f) << "without a line nothing changes";
    timed.Line = &line;
    // No frame runs between this call and the checks, so the call itself has to set the distance
    // and move the target. A time of 0 cannot serve as a divisor and is handled as an arrival.
    timed.CalculateSpeedFromLengthAndMovingTime(0.0f);
    EXPECT_FLOAT_EQ(timed.Distance(), 7.0f) << "no time: at the end at once";
    ExpectAt(timed.Target->transform().position(), {3.0f, 4.0f, 0.0f});
}

TEST_F(SceneUtilitiesTest, ATemporaryMoveEndsAfterItsTimeOrAtOnceWithoutOne) {
    engine.loop().SetFrameLength(0.25f);
    // One frame of 0.25 s is half of 0.5 s, hence the midpoint (2, 1, 0). With a time of 0 or less
    // the same frame already ends the move.
    for (const float time : {0.5f, 0.0f, -1.0f}) {
        SCOPED_TRACE(time);
        Host::SceneObject* object = Host::SceneObject::Create("Move");
        object->SetActive(false);
        auto* move = object->AddComponent<TempEffectMove>();
        move->StartPosition = {0.0f, 0.0f, 0.0f};
        move->EndPosition = {4.0f, 2.0f, 0.0f};
        move->Time = time;
        object->SetActive(true);
        RunFrames(1);
        ExpectAt(object->transform().position(), time > 0.0f ? Host::Vector3(2.0f, 1.0f, 0.0f) : Host::Vector3(4.0f, 2.0f, 0.0f));
        // Further frames must not carry the object beyond its end position.
        RunFrames(3);
        ExpectAt(object->transform().position(), {4.0f, 2.0f, 0.0f});
    }
}

TEST_F(SceneUtilitiesTest, RemovalAndEmissionStopWaitTheirTime) {
    engine.loop().SetFrameLength(0.25f);
    Host::SceneObject* doomed = Host::SceneObject::Create("Doomed");
    doomed->AddComponent<AutoDestroy>()->WaitBeforeTime = 0.5f;
    // The reference reads null once the object is destroyed, so the removal can be checked without
    // touching a dead pointer.
    const Host::Ref<Host::SceneObject> watch(doomed);

    Host::SceneObject* emitter = Host::SceneObject::Create("Emitter");
    auto* system = emitter->AddComponent<Host::ParticleSystem>();
    auto* child = Host::SceneObject::Create("Sparks", &emitter->transform())->AddComponent<Host::ParticleSystem>();
    // The child system is started along with its parent, so the stop has to reach it too.
    system->Play(true);
    auto* stop = emitter->AddComponent<TempEffectStopEmit>();
    stop->Target = system;
    // The removal is due after two frames of 0.25 s and the stop after three, which lets one run
    // of frames tell the two waits apart.
    stop->WaitBeforeTime = 0.75f;

    RunFrames(1);
    EXPECT_NE(watch.get(), nullptr);
    EXPECT_TRUE(system->isPlaying());
    RunFrames(1);
    EXPECT_EQ(watch.get(), nullptr);
    EXPECT_TRUE(child->isPlaying());
    RunFrames(1);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(SceneUtilitiesTest, PoseCopiesFollowTheirTarget) {
    Host::SceneObject* target = Host::SceneObject::Create("Target");
    target->transform().SetPosition({1.0f, 2.0f, 3.0f});
    target->transform().SetRotation(Host::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    auto* listener = Host::SceneObject::Create("Listener")->AddComponent<PoseListener>();
    listener->Target = &target->transform();
    // Only the position is switched on; the target is turned by 90 degrees, so a listener that
    // copied rotation regardless would show it.
    listener->UpdatePosition = true;
    Host::SceneObject* observed = Host::SceneObject::Create("Observer");
    observed->SetActive(false);
    observed->AddComponent<TransformObserver>()->Target = &target->transform();
    observed->SetActive(true);
    // No frame has run yet: the observer takes over the pose on activation.
    ExpectAt(observed->transform().position(), {1.0f, 2.0f, 3.0f});

    target->transform().SetPosition({4.0f, 5.0f, 6.0f});
    RunFrames(1);
    ExpectAt(listener->transform().position(), {4.0f, 5.0f, 6.0f});
    EXPECT_EQ(listener->transform().rotation(), Host::Quaternion::identity()) << "the rotation is not asked for";
    ExpectAt(observed->transform().position(), {4.0f, 5.0f, 6.0f});
    EXPECT_NEAR(Host::Quaternion::Angle(observed->transform().rotation(), target->transform().rotation()), 0.0f, 0.01f);
}

TEST_F(SceneUtilitiesTest, RelaysRaiseContactsAndClicksUnlessInputIsLocked) {
    engine.loop().SetFrameLength(0.02f);
    Host::SceneObject* object = Host::SceneObject::Create("Relay");
    auto* box = object->AddComponent<Host::BoxCollider>();
    box->isTrigger = true;
    auto* triggers = object->AddComponent<ProxyTriggerEvents>();
    auto* clicks = object->AddComponent<ProxyColliderEvents>();
    // Declared before the subscriptions, so it is destroyed after them and the handlers' reference
    // to it stays valid.
    std::vector<std::string> heard;
    const auto enter = triggers->OnEnter.Subscribe(
        [&](ProxyTriggerEvents* relay, Host::BoxCollider* other) {
            // A wrong sender adds a question mark to the entry, which makes the final comparison
            // fail.
            heard.push_back((relay == triggers ? "enter " : "enter? ") + other->sceneObject().name());
        });
    const auto exit = triggers->OnExit.Subscribe(
        [&](ProxyTriggerEvents*, Host::BoxCollider* other) { heard.push_back("exit " + other->sceneObject().name()); });
    const auto click = clicks->OnMouseUpAsButtonHandler.Subscribe(
        [&](ProxyColliderEvents* relay) { heard.push_back(relay == clicks ? "click" : "click?"); });

    Host::SceneObject* visitor = Host::SceneObject::Create("Visitor");
    // The visitor starts well away from the relay, so the enter event can only come from the move
    // towards it.
    visitor->transform().SetPosition({5.0f, 0.0f, 0.0f});
    visitor->AddComponent<Host::BoxCollider>();
    RunFrames(3);
    visitor->transform().SetPosition({0.5f, 0.0f, 0.0f});
    RunFrames(3);
    visitor->transform().SetPosition({5.0f, 0.0f, 0.0f});
    RunFrames(3);

    Host::IColliderPointerHandler& pointer = *clicks;
    pointer.OnMouseUpAsButton();
    // The second click comes while input is locked and must leave no entry, hence a single "click"
    // at the end.
    clicks->LockInput = true;
    pointer.OnMouseUpAsButton();
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Visitor", "exit Visitor", "click"}));
}

} // namespace
} // namespace EffectsTests
