/*
 * Tests a jumping spring and the trigger probes that tell it whether the way is free. The spring
 * decides its first action on a fixed tick; after that, events on its clips start and stop the
 * movement and ask for the next action. Most tests set the probes' flags by hand and call the
 * event methods directly, so no clip has to play to its end. The last fixture tests a probe alone,
 * with real colliders moved in and out.
 */
#include "TestComponentsFixture.h"

#include "game/devtools/testcomponents/SpringMove.h"
#include "game/devtools/testcomponents/SpringTrigger.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationState.h"
#include "host/core/Transform.h"
#include "host/time/Time.h"
#include "host/ui/BoxCollider.h"

#include <memory>

namespace DevToolsTests {
namespace {

using Assets::Scripts::DevTools::SpringMove;
using Assets::Scripts::DevTools::SpringTrigger;

class SpringTest : public TestComponentsTest {
protected:
    SpringTest() {
        for (const char* name : {"stepA", "stepB", "stepC", "jumpR", "flyR", "landR", "jumpL", "flyL", "landL"}) {
            auto clip = std::make_unique<Host::AnimationClip>();
            clip->SetName(name);
            clip->length = 2.0f;
            clips.push_back(std::move(clip));
        }
        root = Host::SceneObject::Create("Spring");
        Host::SceneObject* body = Host::SceneObject::Create("Body", &root->transform());
        // The body stays inactive until clips, speed and all five probes are in place, so the
        // component does not start half wired.
        body->SetActive(false);
        animation = body->AddComponent<Host::Animation>();
        for (auto& clip : clips) animation->clips.push_back(clip.get());
        move = body->AddComponent<SpringMove>();
        move->speed = 4;
        for (SpringTrigger** probe : {&move->ty, &move->tz, &move->tJump, &move->tLandY, &move->tLandZ})
            *probe = Host::SceneObject::Create("Probe", &root->transform())->AddComponent<SpringTrigger>();
        body->SetActive(true);
    }
    Host::AnimationClip& Clip(const char* name) {
        for (auto& clip : clips)
            if (clip->name() == name) return *clip;
        // A misspelt clip name ends the test with that name instead of handing back a null.
        throw std::logic_error(name);
    }
    // Runs frames until the fixed tick count grows by n.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            // A frame need not contain a fixed tick, so frames run until the fixed clock moves.
            // Comparing doubles exactly is fine here, as the value stays the same between ticks.
            const double before = engine.time().fixedTimeAsDouble();
            while (engine.time().fixedTimeAsDouble() == before) RunFrames(1);
        }
    }

    std::vector<std::unique_ptr<Host::AnimationClip>> clips;
    Host::SceneObject* root = nullptr;
    Host::Animation* animation = nullptr;
    SpringMove* move = nullptr;
};

TEST_F(SpringTest, StartTimesTheClipsAndHangsTheMoveEventsOnThem) {
    Ticks(1);
    // T = 1 / speed = 0.25 s: a clip of 2 s plays at 2 / wanted seconds.
    const struct {
        const char* Name;
        float Speed;
    } speeds[] = {{"stepA", 8}, {"stepB", 4}, {"stepC", 8.0f / 3.0f}, {"jumpR", 8}, {"landL", 8}, {"flyL", 8}};
    for (const auto& s : speeds) EXPECT_NEAR(animation->Speed(s.Name), s.Speed, 1e-5f) << s.Name;
    // Event times are in clip seconds before the speed is applied: 1.0 is the middle of the clip,
    // reached after 0.125 s at speed 8. Comparing whole lists also catches an event that was added
    // twice.
    EXPECT_EQ(Clip("jumpR").events(), (std::vector<Host::AnimationEvent>{{1.0f, "StartMove", ""}, {2.0f, "Action", ""}}));
    EXPECT_EQ(Clip("flyR").events(), (std::vector<Host::AnimationEvent>{{2.0f, "Action", ""}}));
    EXPECT_EQ(Clip("landL").events(), (std::vector<Host::AnimationEvent>{{1.0f, "StopMove", ""}, {2.0f, "LandOverL", ""}}));
    EXPECT_TRUE(Clip("landR").events().empty());
    EXPECT_EQ(move->_root, &root->transform());
}

TEST_F(SpringTest, ActionRunsAtTheSecondFixedTickAndJumpsWhileTheWayIsFree) {
    Ticks(1);
    EXPECT_TRUE(LogLines().empty());
    Ticks(1);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Action"}));
    EXPECT_TRUE(animation->IsPlaying("jumpR"));
    EXPECT_TRUE(move->_inAir);
    Ticks(3);
    // The jump clip ends with an Action event of its own after 0.25 s, so the log stays at one
    // line only while these ticks finish before that.
    EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(SpringTest, ABlockedWayOnTheGroundDoesNothing) {
    move->tz->isFree = false;
    Ticks(2);
    // Action still runs and logs; it just starts no clip and leaves the spring on the ground.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Action"}));
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FALSE(move->_inAir);
}

TEST_F(SpringTest, InTheAirItFliesOnOrLandsTurnedOnTheNextFace) {
    Ticks(2);
    ASSERT_TRUE(move->_inAir);
    move->Action();
    EXPECT_TRUE(animation->IsPlaying("flyR"));
    // A blocked landing probe makes the next Action choose the landing clip over another flight,
    // and the root turns by 90 degrees.
    move->tLandZ->isFree = false;
    move->Action();
    EXPECT_TRUE(animation->IsPlaying("landL"));
    EXPECT_NEAR(root->transform().localEulerAngles().x, 90.0f, 0.05f);
}

TEST_F(SpringTest, StartMoveGoesAlongTheDirectionAndLandOverLTurnsToTheNext) {
    Ticks(1);
    // The four diagonals come in order and the fifth entry repeats the first, which proves that
    // the direction index wraps. Five landings from index 0 leave it at 5 mod 4 = 1.
    const Host::Vector3 directions[] = {{0, 1, 1}, {0, 1, -1}, {0, -1, -1}, {0, -1, 1}, {0, 1, 1}};
    for (const Host::Vector3& direction : directions) {
        move->StartMove();
        EXPECT_EQ(move->_speed, direction * 4.0f);
        const Host::Vector3 from = root->transform().position();
        // Six frames are 0.1 s. The direction is not normalised, so the root moves 4 x 0.1 = 0.4
        // units along both y and z.
        RunFrames(6);
        EXPECT_NEAR((root->transform().position() - from - direction * (4.0f * 0.1f)).magnitude(), 0.0f, 1e-4f);
        move->StopMove();
        EXPECT_EQ(move->_speed, Host::Vector3::zero());
        const Host::Quaternion before = root->transform().localRotation();
        move->LandOverL();
        EXPECT_NEAR(Host::Quaternion::Angle(before, root->transform().localRotation()), 180.0f, 0.05f);
        EXPECT_FALSE(move->_inAir);
        // Landing sets the delay again, so the next action is put off to a later tick.
        EXPECT_EQ(move->_delay, 1);
    }
    EXPECT_EQ(move->dirID, 1u);
}

TEST_F(SpringTest, TheHalfAndFullStepsStopTheClipAndAct) {
    Ticks(2);
    move->StartMove();
    move->StepFullOver();
    EXPECT_EQ(move->_speed, Host::Vector3::zero());
    // The first line came from the second tick, this one from the finished step.
    EXPECT_EQ(LogLines().size(), 2u);
    const Host::Quaternion before = root->transform().localRotation();
    move->StepHalfOver();
    EXPECT_NEAR(Host::Quaternion::Angle(before, root->transform().localRotation()), 90.0f, 0.05f);
    EXPECT_EQ(LogLines().size(), 3u);
}

class SpringTriggerTest : public TestComponentsTest {
protected:
    Host::BoxCollider* Box(const std::string& name, const std::string& tag, Host::Vector3 at) {
        Host::SceneObject* object = Host::SceneObject::Create(name);
        object->SetTag(tag);
        object->transform().SetPosition(at);
        return object->AddComponent<Host::BoxCollider>();
    }
    void Tick() {
        // Overlaps are reported in the fixed step, so a moved collider is noticed only once the
        // fixed clock has advanced.
        const double before = engine.time().fixedTimeAsDouble();
        while (engine.time().fixedTimeAsDouble() == before) RunFrames(1);
    }
};

TEST_F(SpringTriggerTest, ItIsFreedOnlyByTheGroundColliderItStored) {
    Host::SceneObject* probeObject = Host::SceneObject::Create("Probe");
    auto* box = probeObject->AddComponent<Host::BoxCollider>();
    box->isTrigger = true;
    auto* probe = probeObject->AddComponent<SpringTrigger>();
    EXPECT_TRUE(probe->isFree);
    Host::BoxCollider* wall = Box("Wall", "wall", {5, 0, 0});
    Host::BoxCollider* first = Box("First", "ground", {5, 0, 0});
    Host::BoxCollider* second = Box("Second", "ground", {5, 0, 0});
    Tick();
    ASSERT_TRUE(probe->isFree);

    // Half a unit away counts as touching, five units does not. The wall touches the probe too,
    // but its tag is not the ground's, so it is ignored.
    wall->transform().SetPosition({0.5f, 0, 0});
    Tick();
    EXPECT_TRUE(probe->isFree);
    first->transform().SetPosition({0.5f, 0, 0});
    Tick();
    EXPECT_FALSE(probe->isFree);
    EXPECT_EQ(probe->_col.get(), first);
    second->transform().SetPosition({-0.5f, 0, 0});
    Tick();
    // The ground that entered last replaces the stored one, although the first still touches the
    // probe.
    EXPECT_EQ(probe->_col.get(), second);
    // The first ground and the wall leave: not the stored one.
    first->transform().SetPosition({5, 0, 0});
    wall->transform().SetPosition({5, 0, 0});
    Tick();
    EXPECT_FALSE(probe->isFree);
    second->transform().SetPosition({5, 0, 0});
    Tick();
    // Only the exit of the stored collider sets the probe free again.
    EXPECT_TRUE(probe->isFree);
}

} // namespace
} // namespace DevToolsTests
