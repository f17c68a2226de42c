/*
 * Steps frames of chosen length and checks two components that work once per frame.
 * UIAnimationPlayer moves a clip's state itself, with the animation's own speed at 0, and Wire
 * stretches and turns a bar towards its target. Time() reads the state of the fixture's single
 * clip, so the player's effect shows up as a fraction from 0 to 1.
 */
#include "support/ShellFixture.h"

#include "game/core/ui/common/UIAnimationPlayer.h"
#include "game/core/ui/common/Wire.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationState.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ShellTests {
namespace {

using Core::UI::UIAnimationPlayer;
using Core::UI::Wire;

// A player over an animation of one clip, on a started application whose frames the test runs.
class InterfaceAnimationTest : public ShellTest {
protected:
    InterfaceAnimationTest() : application(StartApplication()) {
        // Time() looks the state up by this name, so the two have to agree.
        clip.SetName("Idle");
        Host::SceneObject* object = Host::SceneObject::Create("Helper");
        animation = object->AddComponent<Host::Animation>();
        animation->clips = {&clip};
        player = object->AddComponent<UIAnimationPlayer>();
        player->Animation = animation;
    }
    float Time() const { return animation->GetState("Idle")->normalizedTime(); }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) engine->loop().RunFrame(seconds);
    }

    ApplicationController& application;
    Host::AnimationClip clip;
    Host::Animation* animation = nullptr;
    UIAnimationPlayer* player = nullptr;
};

TEST_F(InterfaceAnimationTest, ALoopingClipCyclesInUnscaledTimeAndOneThatDoesNotLoopStaysAtItsStart) {
    clip.length = 1.0f;
    clip.wrapMode = Host::WrapMode::Loop;
    Frames(1, 0.25f);
    player->Play(&clip);
    // The end is shown for a frame and the time starts again from 0: the clip's length is one loop.
    std::vector<float> times;
    for (int i = 0; i < 6; ++i) {
        Frames(1, 0.25f);
        times.push_back(Time());
    }
    // The third frame shows 1.0 instead of 0.75 and the fourth 0, so the loop takes four
    // quarter-second frames, exactly the clip's second.
    EXPECT_EQ(times, (std::vector<float>{0.25f, 0.5f, 1.0f, 0.0f, 0.25f, 0.5f}));
    EXPECT_EQ(animation->GetState("Idle")->speed, 0.0f) << "the player, not the animation, moves the clip";
    EXPECT_TRUE(player->Playing());

    clip.wrapMode = Host::WrapMode::Once;
    // The loop left the clip at 0.5, so the 0 expected below also proves that Play rewinds it.
    player->Play(&clip);
    EXPECT_FALSE(player->Playing());
    Frames(3, 0.25f);
    EXPECT_EQ(Time(), 0.0f) << "frozen at its first frame";
}

// A length of 0 leaves no span to measure progress against; the expected result is a plain 1.
TEST_F(InterfaceAnimationTest, ALoopingClipOfNoLengthShowsItsEnd) {
    clip.length = 0.0f;
    clip.wrapMode = Host::WrapMode::Loop;
    player->Play(&clip);
    Frames(2, 0.25f);
    EXPECT_EQ(Time(), 1.0f);
}

TEST_F(InterfaceAnimationTest, AWireReachesItsTargetInItsParentsUnitsAndFacesIt) {
    Host::SceneObject* root = Host::SceneObject::Create("Root");
    root->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    Host::SceneObject* bar = Host::SceneObject::Create("Bar", &root->transform());
    bar->AddComponent<Host::RectTransform>()->sizeDelta = {5, 3};
    Host::SceneObject* target = Host::SceneObject::Create("Target");
    auto* wire = bar->AddComponent<Wire>();
    wire->Target = target;
    auto* rect = bar->GetComponent<Host::RectTransform>();

    struct Case {
        Host::Vector3 at;
        float width;
        float degrees;
    };
    // The root's scale of 2 halves the distances: a target 8 away needs 4 units, and (6, 8), which
    // is 10 away, needs 5 at atan(8/6), or 53.13 degrees. On the target the width is 0 and the
    // earlier turn is undone.
    const Case cases[] = {{{0, 8, 0}, 4.0f, 90.0f}, {{6, 8, 0}, 5.0f, 53.1301f}, {{0, 0, 0}, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        target->transform().SetPosition(c.at);
        Frames(1, 0.1f);
        EXPECT_NEAR(rect->width(), c.width, 1e-4f) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(rect->height(), 3.0f, 1e-4f);
        EXPECT_NEAR(bar->transform().eulerAngles().z, c.degrees, 1e-3f) << c.at.x << ", " << c.at.y;
    }
}

} // namespace
} // namespace ShellTests
