/*
 * Checks a component that hides its renderer to blink and shifts a texture offset to glance, each
 * on its own timer. The object stays inactive until a test switches it on, so both timers start at
 * a known moment. With frames of 0.25 s, the tests count frames to predict every blink and glance.
 */
#include "EffectsFixture.h"

#include "game/effects/HeroEyes.h"
#include "host/core/SceneObject.h"
#include "host/core/Vector4.h"
#include "host/platform/Application.h"
#include "host/render/MaterialPropertyBlock.h"
#include "host/render/MeshRenderer.h"
#include "host/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace EffectsTests {
namespace {

using Assets::Scripts::Effects::HeroEyes;

class HeroEyesTest : public EffectsTest {
protected:
    // The times are set while the object is inactive, because activation starts a blink and a
    // glance at once. Ranges with equal ends take chance out of the schedule: 0.5 s shut and 1 s
    // open repeat every 1.5 s, and a glance comes every 0.75 s.
    HeroEyesTest() {
        engine.loop().SetFrameLength(0.25f);
        object = Host::SceneObject::Create("Eyes");
        object->SetActive(false);
        renderer = object->AddComponent<Host::MeshRenderer>();
        eyes = object->AddComponent<HeroEyes>();
        eyes->blinkTime = {1.0f, 1.0f};
        eyes->moveTime = {0.75f, 0.75f};
        eyes->closeTime = 0.5f;
    }

    Host::SceneObject* object = nullptr;
    Host::MeshRenderer* renderer = nullptr;
    HeroEyes* eyes = nullptr;
};

TEST_F(HeroEyesTest, TheEyesShutAtOnceWhenEnabledAndBlinkAndGlanceWhilePaused) {
    engine.time().SetTimeScale(0.0f);
    object->SetActive(true);
    EXPECT_FALSE(renderer->enabled()) << "shut at once";
    EXPECT_EQ(eyes->Blinks(), 1);
    EXPECT_EQ(eyes->Glances(), 1);
    const Host::Vector4 glance = renderer->propertyBlock().GetVector("_MainTex_ST");
    EXPECT_EQ(glance.x, 1.0f);
    EXPECT_EQ(glance.y, 1.0f);
    EXPECT_LE(std::abs(glance.z), 0.15f);
    EXPECT_LE(std::abs(glance.w), 0.15f);

    RunFrames(2);
    EXPECT_TRUE(renderer->enabled()) << "open after the close time, though the game is paused";
    RunFrames(1);
    EXPECT_EQ(eyes->Glances(), 2);
    // This reaches 1.5 s, when the second blink and the third glance fall in the same frame. That
    // third glance is why enabling again further down makes the fourth.
    RunFrames(3);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_EQ(eyes->Blinks(), 2);

    eyes->SetEnabled(false);
    RunFrames(2);
    EXPECT_FALSE(renderer->enabled()) << "a disabled component leaves the eyes as they were";
    renderer->SetEnabled(true);
    eyes->SetEnabled(true);
    EXPECT_FALSE(renderer->enabled()) << "enabled again: shut at once";
    EXPECT_EQ(eyes->Blinks(), 3);
    EXPECT_EQ(eyes->Glances(), 4);
}

TEST_F(HeroEyesTest, AGlanceKeepsWhatTheLightingPutInTheRenderersBlock) {
    Host::MaterialPropertyBlock lit;
    lit.SetVector("_LightTex_ST", Host::Vector4(0.25f, 0.5f, 12.0f, 2.0f));
    renderer->SetPropertyBlock(lit);
    object->SetActive(true);
    RunFrames(3);
    EXPECT_EQ(eyes->Glances(), 2);
    EXPECT_EQ(renderer->propertyBlock().GetVector("_LightTex_ST"), Host::Vector4(0.25f, 0.5f, 12.0f, 2.0f));
    EXPECT_EQ(renderer->propertyBlock().GetVector("_MainTex_ST").x, 1.0f);
}

TEST_F(HeroEyesTest, BothRoutinesEndOnceTheApplicationQuits) {
    object->SetActive(true);
    engine.application().Quit();
    // Twelve frames are 3 s, room for two more blinks and four more glances if the routines went
    // on. The blink already under way still has to end with the eyes open.
    RunFrames(12);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(eyes->Blinks(), 1);
    EXPECT_EQ(eyes->Glances(), 1);
}

} // namespace
} // namespace EffectsTests
