/*
 * Runs movement and animation components frame by frame and compares their transforms, clip states
 * and parameters with values worked out from the frame length. A frame lasts 1/60 s, so 30 frames
 * are half a second. Hold sets the pressed keys and also runs one frame, which counts in every
 * axis sum below. The two derived fixtures build a bouncing ball and an animated figure, and own
 * the sprites and clips that the components refer to by raw pointer.
 */
#include "TestComponentsFixture.h"

#include "game/devtools/testcomponents/Debug_GetDotRotation.h"
#include "game/devtools/testcomponents/LookAtPlayer.h"
#include "game/devtools/testcomponents/PongCtrl.h"
#include "game/devtools/testcomponents/ctrl.h"
#include "game/devtools/testcomponents/ctrlHero.h"
#include "game/effects/RotateEffect.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationState.h"
#include "host/animation/Animator.h"
#include "host/core/Lifecycle.h"
#include "host/core/Transform.h"
#include "host/render/Sprite.h"
#include "host/render/SpriteRenderer.h"
#include "host/time/Time.h"

#include <cmath>
#include <memory>
#include <set>

namespace DevToolsTests {
namespace {

using Assets::Scripts::DevTools::ctrlHero;
using Assets::Scripts::Effects::RotateEffect;

float AngleBetween(const Host::Vector3& a, const Host::Vector3& b) {
    // Gives degrees. Rounding can push the dot product of two unit vectors just past 1, where acos
    // would return NaN, so it is clamped first.
    return std::acos(std::clamp(Host::Vector3::Dot(a.normalized(), b.normalized()), -1.0f, 1.0f)) * 57.29578f;
}

TEST_F(TestComponentsTest, LookAtPlayerFollowsOnlyWhileThePlayerIsAhead) {
    Host::SceneObject* player = Host::SceneObject::Create("Player");
    player->SetTag("Player");
    Host::SceneObject* looker = Host::SceneObject::Create("Looker");
    auto* look = looker->AddComponent<Assets::Scripts::DevTools::LookAtPlayer>();
    // The rows share one looker and depend on their order: where the player is not ahead, Facing
    // repeats the heading left by an earlier row. LookAt is still updated in those rows, since the
    // direction is stored even when it is not followed.
    const struct {
        Host::Vector3 Player;
        Host::Vector3 Facing;
        Host::Vector3 LookAt;
    } cases[] = {{{0, 0, 5}, {0, 0, 1}, {0, 0, 1}},
                 {{5, 0, 1}, {5, 0, 1}, {5, 0, 1}},
                 // Behind the world's forward half-space: the heading stays.
                 {{0, 0, -5}, {5, 0, 1}, {0, 0, -1}},
                 {{-3, 4, -0.1f}, {5, 0, 1}, {-3, 4, -0.1f}},
                 {{-3, 4, 0.1f}, {-3, 4, 0.1f}, {-3, 4, 0.1f}},
                 // At the looker: no direction, nothing changes.
                 {{0, 0, 0}, {-3, 4, 0.1f}, {0, 0, 0}}};
    for (const auto& c : cases) {
        player->transform().SetPosition(c.Player);
        RunFrames(1);
        EXPECT_LT(AngleBetween(looker->transform().forward(), c.Facing), 0.01f) << c.Player.x << "," << c.Player.z;
        // A zero vector has no direction to normalise, so the row with the player at the looker is
        // compared as it stands.
        const Host::Vector3 want = c.LookAt.magnitude() > 0 ? c.LookAt.normalized() : c.LookAt;
        EXPECT_LT((look->_lookAt - want).magnitude(), 1e-5f) << c.Player.x << "," << c.Player.z;
    }
    EXPECT_EQ(look->_lookAtStart, Host::Vector3::forward());
}

TEST_F(TestComponentsTest, LookAtPlayerWaitsForAPlayerToAppear) {
    Host::SceneObject* looker = Host::SceneObject::Create("Looker");
    looker->AddComponent<Assets::Scripts::DevTools::LookAtPlayer>();
    Host::SceneObject* other = Host::SceneObject::Create("Other");
    other->transform().SetPosition({5, 0, 1});
    // The object is already in place but has no tag yet, so two frames pass without a turn. The
    // lookup must be repeated after the start for the later tag to take effect.
    RunFrames(2);
    EXPECT_EQ(looker->transform().forward(), Host::Vector3::forward());
    other->SetTag("Player");
    RunFrames(1);
    EXPECT_LT(AngleBetween(looker->transform().forward(), {5, 0, 1}), 0.01f);
}

class PongTest : public TestComponentsTest {
protected:
    // Appends to sprites, so a caller that builds a second ball has to empty the vector first. The
    // spin speed of 7 is a marker that the first bounce must overwrite, even when there are no
    // pictures.
    void Make(std::size_t pictures) {
        for (std::size_t i = 0; i < pictures; ++i) sprites.push_back(std::make_unique<Host::Sprite>());
        Host::SceneObject* ball = Host::SceneObject::Create("Ball");
        renderer = ball->AddComponent<Host::SpriteRenderer>();
        renderer->sprite = &start;
        spin = ball->AddComponent<RotateEffect>();
        spin->speed = 7;
        pong = ball->AddComponent<Assets::Scripts::DevTools::PongCtrl>();
        pong->corner0 = {0, -1, -2};
        pong->corner1 = {0, 1, 2};
        pong->speed = 3;
        for (auto& sprite : sprites) pong->steps.push_back(sprite.get());
        pong->spriteRenderer = renderer;
        pong->rotateEffect = spin;
    }
    // Frames until n bounces; each bounce must flip exactly one speed component.
    int Bounces(int frames) {
        // Runs exactly the given number of frames and returns how many bounces it saw. The count
        // starts at 0 and is handed to ObserveStep as the total so far, so the ball must not have
        // bounced before the call.
        int bounces = 0;
        Host::Vector3 before = pong->_speed;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            const Host::Vector3 now = pong->_speed;
            // A bounce shows as a sign change of y or z. At 0.05 units a frame from the centre, y
            // reaches its limit of 1 after about 20 frames and then every 40, z its limit of 2
            // after about 40 and then every 80, so the two do not meet in one frame.
            const int flipped = (now.y != before.y ? 1 : 0) + (now.z != before.z ? 1 : 0);
            EXPECT_LE(flipped, 1) << i;
            EXPECT_EQ(now.x, 0.0f);
            EXPECT_EQ(std::abs(now.y), 3.0f);
            EXPECT_EQ(std::abs(now.z), 3.0f);
            if (flipped == 1) {
                ++bounces;
                ObserveStep(bounces);
            }
            before = now;
        }
        return bounces;
    }
    void ObserveStep(int bounces) {
        const std::size_t count = sprites.size();
        // The picture index wraps with the bounce count: with three pictures, bounces 1, 2, 3 give
        // 1, 2, 0 and spin speeds 100, 200, 0. No pictures means index 0, which also avoids a
        // remainder by zero.
        const int index = count == 0 ? 0 : static_cast<int>(static_cast<std::size_t>(bounces) % count);
        EXPECT_EQ(pong->_stepID, index) << bounces;
        EXPECT_EQ(renderer->sprite, count == 0 ? &start : sprites[static_cast<std::size_t>(index)].get()) << bounces;
        EXPECT_EQ(spin->speed, static_cast<float>(index) * 100.0f) << bounces;
    }

    Host::Sprite start;
    std::vector<std::unique_ptr<Host::Sprite>> sprites;
    Host::SpriteRenderer* renderer = nullptr;
    RotateEffect* spin = nullptr;
    Assets::Scripts::DevTools::PongCtrl* pong = nullptr;
};

TEST_F(PongTest, EachBounceFlipsOneSpeedAndStepsThePicture) {
    Make(3);
    RunFrames(1);
    EXPECT_EQ(pong->_speed, (Host::Vector3{0, 3, 3}));
    EXPECT_GE(Bounces(240), 5);
    const Host::Vector3 at = pong->transform().position();
    // The ball may pass a corner by one frame's step before it turns: 1 + 3 / 60 = 1.05, plus a
    // little for rounding.
    EXPECT_LE(std::abs(at.y), 1.06f);
    EXPECT_LE(std::abs(at.z), 2.06f);
}

TEST_F(PongTest, OnePictureStaysAtIndexZeroAndNoneKeepsThePictureShown) {
    for (std::size_t pictures : {std::size_t{1}, std::size_t{0}}) {
        sprites.clear();
        Make(pictures);
        RunFrames(1);
        EXPECT_GE(Bounces(120), 2) << pictures;
        EXPECT_EQ(spin->speed, 0.0f);
        // The ball goes before the next round clears the sprites, because its components still
        // hold raw pointers to them.
        Host::DestroyImmediate(&pong->sceneObject());
    }
    EXPECT_TRUE(Problems().empty());
}

class ctrlHeroTest : public TestComponentsTest {
protected:
    ctrlHeroTest() {
        for (const char* name : {"run", "idle", "turnLeft", "turnRight"}) {
            auto clip = std::make_unique<Host::AnimationClip>();
            clip->SetName(name);
            clip->length = 1.0f;
            clips.push_back(std::move(clip));
        }
        Host::SceneObject* figure = Host::SceneObject::Create("Figure");
        animation = figure->AddComponent<Host::Animation>();
        for (auto& clip : clips) animation->clips.push_back(clip.get());
        hero = figure->AddComponent<ctrlHero>();
        hero->speed = 2;
        // A straight curve from 0 to 1 makes the turn's weight equal to its progress, which the
        // turn test relies on.
        hero->turnAnimationWeight = Host::AnimationCurve::Linear01();
    }
    std::vector<std::unique_ptr<Host::AnimationClip>> clips;
    Host::Animation* animation = nullptr;
    ctrlHero* hero = nullptr;
};

TEST_F(ctrlHeroTest, MadeItSpeedsUpRunAndPutsTheTurnsOnLayerOne) {
    RunFrames(1);
    EXPECT_EQ(animation->Speed("run"), 2.0f);
    ASSERT_NE(hero->turnLeftState, nullptr);
    ASSERT_NE(hero->turnRightState, nullptr);
    EXPECT_EQ(hero->turnLeftState->layer, 1);
    EXPECT_EQ(hero->turnRightState->layer, 1);
    EXPECT_EQ(animation->GetState("run")->layer, 0);
}

TEST_F(ctrlHeroTest, ItTurnsOnASignChangeAgainstTheAxisTwoFramesBack) {
    // The axis: 0.05, then back to 0, then -0.05; against the frame before there is no sign change.
    Hold({Host::Key::RightArrow});
    Hold({});
    EXPECT_EQ(hero->axis, 0.0f);
    EXPECT_EQ(hero->state, ctrlHero::HeroState::run);
    Hold({Host::Key::LeftArrow});
    EXPECT_LT(hero->axis, 0.0f);
    EXPECT_EQ(hero->state, ctrlHero::HeroState::turn);
    EXPECT_TRUE(hero->turnToLeft);
    EXPECT_EQ(hero->turnState, hero->turnLeftState);
    EXPECT_TRUE(hero->turnLeftState->enabled);

    // Half way through the turn (1 s) the weight follows the curve and the figure faces between.
    RunFrames(29);
    // The turn began in the frame run by Hold, so 30 of its 60 frames have passed.
    EXPECT_EQ(hero->state, ctrlHero::HeroState::turn);
    const float t = 1.0f - hero->_timer / hero->turnTime;
    EXPECT_NEAR(t, 0.5f, 0.02f);
    EXPECT_NEAR(hero->turnLeftState->weight, t, 1e-5f);
    EXPECT_NEAR(hero->turnLeftState->normalizedTime(), t, 1e-5f);
    // The turn sweeps 180 degrees starting from the right, so the angle from the right is the
    // progress times 180.
    EXPECT_NEAR(AngleBetween(hero->transform().forward(), Host::Vector3::right()), t * 180.0f, 0.5f);
    // Together with the 30 frames before, this makes 70, past the end of the one-second turn.
    RunFrames(40);
    EXPECT_EQ(hero->state, ctrlHero::HeroState::run);
    EXPECT_FALSE(hero->turnLeftState->enabled);
    // Running left, it faces left.
    EXPECT_LT(AngleBetween(hero->transform().forward(), -Host::Vector3::right()), 0.01f);
}

TEST_F(ctrlHeroTest, RunAndIdleCrossFadeOnlyOutsideTheBandBetweenTheirThresholds) {
    RunFrames(1);
    ASSERT_FALSE(animation->IsPlaying("run"));
    Hold({Host::Key::RightArrow});
    // With the frame in Hold that is nine steps of 0.05, so the axis is 0.45: above the lower
    // threshold of 0.4 but not past the upper one of 0.5, so idle goes on.
    RunFrames(8);
    EXPECT_NEAR(hero->axis, 0.45f, 1e-4f);
    EXPECT_FALSE(animation->IsPlaying("run"));
    EXPECT_TRUE(animation->IsPlaying("idle"));
    RunFrames(2);
    EXPECT_GT(hero->axis, 0.5f);
    EXPECT_TRUE(animation->IsPlaying("run"));
    EXPECT_LT(AngleBetween(hero->transform().forward(), Host::Vector3::right()), 0.01f);
    // Twenty-one steps would add up to 1.05; the axis must stop at exactly 1.
    RunFrames(10);
    ASSERT_EQ(hero->axis, 1.0f);
    const float x = hero->transform().position().x;
    RunFrames(20);
    // At full axis the figure covers speed times time: 2 x 20 / 60 = 0.667 units.
    EXPECT_NEAR(hero->transform().position().x - x, 20.0f / 60.0f * 2.0f, 1e-4f);
    // Falling from 1 by 0.05 a frame: 0.45 still runs, 0.35 idles.
    Hold({});
    RunFrames(10);
    EXPECT_NEAR(hero->axis, 0.45f, 1e-4f);
    EXPECT_TRUE(animation->IsPlaying("run"));
    RunFrames(2);
    EXPECT_LT(hero->axis, 0.4f);
    EXPECT_TRUE(animation->IsPlaying("idle"));
    // Idling is not a state of its own: the idle clip plays while the state remains run.
    EXPECT_EQ(hero->state, ctrlHero::HeroState::run);
}

TEST_F(TestComponentsTest, ctrlSetsTheMachinesParametersFromTheKeys) {
    Host::SceneObject* figure = Host::SceneObject::Create("Figure");
    auto* animator = figure->AddComponent<Host::Animator>();
    figure->AddComponent<Assets::Scripts::DevTools::ctrl>()->animCtrl = animator;
    Hold({Host::Key::D, Host::Key::S});
    // One frame moves each axis by 0.05, D upwards and S downwards.
    EXPECT_NEAR(animator->GetFloat("run"), 0.05f, 1e-5f);
    EXPECT_NEAR(animator->GetFloat("seat"), -0.05f, 1e-5f);
    EXPECT_FALSE(animator->GetBool("jump"));
    EXPECT_FALSE(animator->GetBool("attack"));
    Hold({Host::Key::Space, Host::Key::LeftCtrl});
    EXPECT_TRUE(animator->GetBool("jump"));
    EXPECT_TRUE(animator->GetBool("attack"));
    std::set<int> ids;
    // A single frame shows one id only, so several are sampled. The set must then hold both 0 and
    // 1 and nothing else.
    for (int i = 0; i < 20; ++i) {
        RunFrames(1);
        ids.insert(animator->GetInteger("attackID"));
    }
    EXPECT_EQ(ids, (std::set<int>{0, 1}));
    // Nothing lets the flags go.
    Hold({});
    EXPECT_TRUE(animator->GetBool("jump"));
    EXPECT_TRUE(animator->GetBool("attack"));
}

TEST_F(TestComponentsTest, DotRotationShowsTheForwardAxis) {
    Host::SceneObject* object = Host::SceneObject::Create("Turned");
    auto* dot = object->AddComponent<Assets::Scripts::DevTools::Debug_GetDotRotation>();
    object->transform().SetEulerAngles({0, 90, 0});
    RunFrames(1);
    EXPECT_LT((dot->vec - Host::Vector3{1, 0, 0}).magnitude(), 1e-5f);
}

TEST_F(TestComponentsTest, ARotateEffectStartsTurnedByItsCellAndTurnsAtItsSpeed) {
    // The start angle in these rows is -90 degrees times x + y, with the sign flipped for a
    // negative speed: (2, 1) gives -270, and (1, 0) at speed -10 gives 90. A speed of zero counts
    // as positive, so 0.5 gives -45.
    const struct {
        Host::Vector3 At;
        float Speed;
        float StartDegrees;
    } cases[] = {{{2, 1, 0}, 10, -270}, {{1, 0, 0}, -10, 90}, {{0, 0, 0}, 10, 0}, {{0.5f, 0, 0}, 0, -45}};
    for (const auto& c : cases) {
        Host::SceneObject* object = Host::SceneObject::Create("Blade");
        object->transform().SetPosition(c.At);
        // Kept inactive until position and speed are set, because the start angle depends on both.
        // No frame runs before the check, so no turning is mixed in.
        object->SetActive(false);
        auto* effect = object->AddComponent<RotateEffect>();
        effect->speed = c.Speed;
        object->SetActive(true);
        const Host::Quaternion want = Host::Quaternion::AngleAxis(c.StartDegrees, Host::Vector3::up());
        EXPECT_LT(Host::Quaternion::Angle(object->transform().rotation(), want), 0.01f) << c.At.x;
        Host::DestroyImmediate(object);
    }

    Host::SceneObject* object = Host::SceneObject::Create("Shaft");
    object->SetActive(false);
    auto* effect = object->AddComponent<RotateEffect>();
    effect->speed = 90;
    effect->RotationAxis = RotateEffect::AxisZ;
    object->SetActive(true);
    // 90 degrees a second for 30 / 60 s gives 45.
    RunFrames(30);
    EXPECT_NEAR(object->transform().eulerAngles().z, 45.0f, 0.05f);
    engine.time().SetTimeScale(0.0f);
    RunFrames(30);
    EXPECT_NEAR(object->transform().eulerAngles().z, 45.0f, 0.05f);
    // With the time scale still at 0, another 45 degrees can only come from unscaled time.
    effect->IgnorePause = true;
    RunFrames(30);
    EXPECT_NEAR(object->transform().eulerAngles().z, 90.0f, 0.05f);
    // A value that names no axis must stop the turning and leave the angle as it is.
    effect->RotationAxis = 3;
    RunFrames(30);
    EXPECT_NEAR(object->transform().eulerAngles().z, 90.0f, 0.05f);
}

} // namespace
} // namespace DevToolsTests
