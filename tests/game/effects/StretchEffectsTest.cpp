#include "EffectsFixture.h"

#include "game/devtools/EffectsReport.h"
#include "game/effects/StretchEffects.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/strategies/LandingStandardStrategy.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace EffectsTests {
namespace {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace Strategies = Assets::Scripts::LevelObjects::Models::Strategies;
using Assets::Scripts::Effects::StretchEffectWhenFalling;
using Assets::Scripts::Effects::StretchEffectWhenMoving;
using State = StretchEffectWhenFalling::State;

class Lump : public Common::Primary<Common::PhysicalModel> {};

// A strategy whose body falls at the speed the test gives.
class Fall : public Strategies::LandingStandardStrategy {
public:
    using LandingStandardStrategy::LandingStandardStrategy;
    Nodus::Vector2f Speed;
    Nodus::Vector2f BodySpeed() const override { return Speed; }
};

void ExpectScale(const Host::Vector3& scale, float x, float y) {
    EXPECT_NEAR(scale.x, x, 1e-5f);
    EXPECT_NEAR(scale.y, y, 1e-5f);
    EXPECT_NEAR(scale.z, 1.0f, 1e-5f);
}

class StretchTest : public EffectsTest {
protected:
    Host::SceneObject* object = Host::SceneObject::Create("Coil");
    Lump& model = *object->AddComponent<Lump>();
    Fall fall{model};
    StretchEffectWhenFalling& stretch = *object->AddComponent<StretchEffectWhenFalling>();

    StretchTest() {
        stretch.ScaleRoot = &object->transform();
        stretch.SetEnabled(false);
        engine.loop().SetFrameLength(1.0f / 32.0f);
    }
};

// Stretched by the fall speed over 5 (full from 5 on), squashed on landing at half the landing and at rest
// at its end; the landing lasts LandingPartTime times the strength.
TEST_F(StretchTest, AFallStretchesAndItsLandingSquashesByTheFallSpeed) {
    const struct {
        float speed;
        float stretchX, stretchY;
        int framesToSquash;
        float squashX, squashY;
    } cases[] = {{-8.0f, 0.9f, 1.1f, 4, 1.1f, 0.9f}, {-5.0f, 0.9f, 1.1f, 4, 1.1f, 0.9f}, {2.5f, 0.95f, 1.05f, 2, 1.05f, 0.95f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        stretch.ManualAwake(fall);
        fall.Speed = {3.0f, c.speed};
        RunFrames(2);
        EXPECT_EQ(stretch.CurrentState(), State::Falling);
        ExpectScale(object->transform().localScale(), c.stretchX, c.stretchY);
        fall.OnLanded.Raise();
        RunFrames(c.framesToSquash);
        ExpectScale(object->transform().localScale(), c.squashX, c.squashY);
        EXPECT_EQ(stretch.CurrentState(), State::Landing);
        RunFrames(c.framesToSquash - 1);
        EXPECT_EQ(stretch.CurrentState(), State::Landing);
        RunFrames(1);
        ExpectScale(object->transform().localScale(), 1.0f, 1.0f);
        EXPECT_EQ(stretch.CurrentState(), State::None);
        EXPECT_FALSE(stretch.enabled());
        fall.OnStartFalling.Raise();
        EXPECT_TRUE(stretch.enabled());
    }
}

// A landing without speed, or without length in a paused frame, ends in its frame at rest.
TEST_F(StretchTest, ALandingWithoutSpeedOrLengthEndsInItsFrameAtRest) {
    stretch.ManualAwake(fall);
    RunFrames(1);
    fall.OnLanded.Raise();
    RunFrames(1);
    EXPECT_EQ(stretch.CurrentState(), State::None);
    ExpectScale(object->transform().localScale(), 1.0f, 1.0f);

    stretch.LandingPartTime = 0.0f;
    fall.OnStartFalling.Raise();
    fall.Speed = {0.0f, -6.0f};
    RunFrames(1);
    engine.time().SetTimeScale(0.0f);
    fall.OnLanded.Raise();
    RunFrames(1);
    EXPECT_EQ(stretch.CurrentState(), State::None);
    const Host::Vector3 scale = object->transform().localScale();
    ASSERT_TRUE(std::isfinite(scale.x) && std::isfinite(scale.y));
    ExpectScale(scale, 1.0f, 1.0f);
}

// The strategy goes with its model's disabling while the effect lives on: the effect keeps the scale it had
// and no longer reads it, until it is awoken with another.
TEST_F(StretchTest, AStrategyThatGoesIsNoLongerRead) {
    auto going = std::make_unique<Fall>(model);
    stretch.ManualAwake(*going);
    going->Speed = {0.0f, -5.0f};
    RunFrames(1);
    going.reset();
    RunFrames(2);
    EXPECT_FALSE(stretch.Awakened());
    ExpectScale(object->transform().localScale(), 0.9f, 1.1f);
    stretch.ManualAwake(fall);
    fall.Speed = {0.0f, -2.5f};
    RunFrames(1);
    EXPECT_TRUE(stretch.Awakened());
    ExpectScale(object->transform().localScale(), 0.95f, 1.05f);
}

// An object turned a quarter about the view axis still stretches upright on screen.
TEST_F(StretchTest, ATurnedObjectStretchesUpright) {
    object->transform().SetLocalRotation(Host::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    stretch.ManualAwake(fall);
    fall.Speed = {0.0f, -5.0f};
    RunFrames(1);
    ExpectScale(object->transform().localScale(), 1.1f, 0.9f);
    ExpectScale(stretch.ScaleValues(), 0.9f, 1.1f);
    std::string name, values;
    ASSERT_TRUE(Assets::Scripts::DevTools::EffectRecords::Describe(stretch, name, values));
    EXPECT_EQ(name, "StretchEffectWhenFalling");
    EXPECT_EQ(values, "state Falling, scale (1.100, 0.900, 1.000)") << "the scale as the object has it";
}

// The moving stretch grows by the change of speed and fades by Damping; a paused frame changes nothing.
TEST_F(EffectsTest, TheMovingStretchFollowsTheChangeOfSpeedAndAPausedFrameChangesNothing) {
    Host::SceneObject* object = Host::SceneObject::Create("Flyer");
    object->SetActive(false);
    auto* stretch = object->AddComponent<StretchEffectWhenMoving>();
    stretch->Root = &object->transform();
    object->SetActive(true);
    engine.loop().SetFrameLength(0.25f);
    object->transform().SetPosition({1.0f, 0.0f, 0.0f});
    RunFrames(1);
    EXPECT_NEAR(stretch->Accumulated().x, 3.975f, 1e-5f) << "speed 4, less 0.1 x 0.25 of damping";
    EXPECT_NEAR(object->transform().localScale().x, 1.3975f, 1e-5f);
    EXPECT_FLOAT_EQ(object->transform().localScale().y, 1.0f);

    engine.time().SetTimeScale(0.0f);
    object->transform().SetPosition({3.0f, 0.0f, 0.0f});
    RunFrames(1);
    EXPECT_NEAR(object->transform().localScale().x, 1.3975f, 1e-5f);
    EXPECT_NEAR(stretch->Accumulated().x, 3.975f, 1e-5f);
}

} // namespace
} // namespace EffectsTests
