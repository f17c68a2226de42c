#include "../../effects/EffectsFixture.h"

#include "game/devtools/EffectsReport.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/DissolveDestructionEffect.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/effects/HeatingEffect.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/mobs/CleanerModel.h"
#include "game/levelobjects/views/CleanerViews.h"
#include "host/animation/Animation.h"
#include "host/audio/AudioSource.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace CleanerViewsTests {
namespace {

namespace Views = Assets::Scripts::LevelObjects::Views;
namespace Common = Assets::Scripts::LevelObjects::Models::Common;

// A cleaner's view with its brush on a clip of 1 s, its bubbles, its work sound at volume 0.5, a heating glow,
// an acid look and fragments, over a cleaner that is not in a level; frames of 0.05 s.
class CleanerViewsTest : public EffectsTests::EffectsTest {
protected:
    CleanerViewsTest() {
        engine.loop().SetFrameLength(0.05f);
        Write("clips/Brush.asset", R"({"type": "AnimationClip", "fields": {"length": 1.0}})");
        Write("clips/Work.asset", R"({"type": "AudioClip", "fields": {"length": 60.0}})");
        view = &Load<Views::CleanerView>(R"([
          {"name": "Cleaner", "components": [
            {"type": "BoundsRect", "fields": {"mMinX": -0.4, "mMaxX": 0.4, "mMinY": -0.45, "mMaxY": 0.45}},
            {"type": "CleanerModel", "fields": {"Rect": {"object": "Cleaner", "component": "BoundsRect"}}},
            {"type": "CleanerView", "fields": {
              "Model": {"object": "Cleaner", "component": "CleanerModel"},
              "BrushRotationEffect": {"object": "Cleaner/Brush", "component": "CleanerBrushRotation"},
              "BubblesEffect": {"object": "Cleaner/Bubbles", "component": "CleanerBubblesInWorking"},
              "WorkSound": {"object": "Cleaner/Sound", "component": "AudioSourceExtended"},
              "HeatingEffect": {"object": "Cleaner", "component": "CommonHeatingEffect"},
              "AcidDestruction": {"object": "Cleaner", "component": "AcidDestructionEffect"},
              "DestructionEffect": {"object": "Cleaner", "component": "FragmentsFromExplosionEffect"}}},
            {"type": "CommonHeatingEffect"},
            {"type": "AcidDestructionEffect"},
            {"type": "FragmentsFromExplosionEffect"}],
           "children": [
            {"name": "Brush", "components": [
              {"type": "Animation", "fields": {"clips": [{"asset": "clips/Brush"}], "playAutomatically": false}},
              {"type": "CleanerBrushRotation", "fields": {
                "Animation": {"object": "Cleaner/Brush", "component": "Animation"}, "Clip": {"asset": "clips/Brush"}}}]},
            {"name": "Bubbles", "components": [
              {"type": "ParticleSystem", "fields": {"playOnAwake": false}},
              {"type": "CleanerBubblesInWorking", "fields": {
                "Particles": {"object": "Cleaner/Bubbles", "component": "ParticleSystem"}}}]},
            {"name": "Sound", "components": [
              {"type": "AudioSource", "fields": {"clip": {"asset": "clips/Work"}, "loop": true, "volume": 0.5}},
              {"type": "AudioSourceExtended"}]}]}
        ])");
        view->OnManagedEnable();
    }

    void Seconds(float seconds) { RunFrames(static_cast<int>(seconds / 0.05f + 0.5f)); }
    float BrushSpeed() const { return view->BrushRotationEffect->ClipCache().NormalizeSpeed(); }
    const Host::AudioSource& Source() const { return *view->WorkSound->Source(); }

    Views::CleanerView* view = nullptr;
};

// A brush asked to go from 0 to 0 does not start its clip; woken after 0.5 s it ramps to 1 over 0.4 s and
// sleeps again.
TEST_F(CleanerViewsTest, TheBrushRampsAfterItsDelayAndAChangeToNothingStartsNoClip) {
    Views::CleanerBrushRotation& brush = *view->BrushRotationEffect;
    brush.Change(0.0f, 0.2f, 0.0f, 0.0f);
    EXPECT_FALSE(brush.Animation->isPlaying());
    brush.Activate(0.5f, 0.4f);
    EXPECT_TRUE(brush.Animation->isPlaying());
    EXPECT_EQ(brush.CurrentState(), Views::CleanerBrushRotation::State::ChangeWithDelay);
    Seconds(0.5f);
    EXPECT_EQ(brush.CurrentState(), Views::CleanerBrushRotation::State::Changing);
    Seconds(0.2f);
    EXPECT_NEAR(BrushSpeed(), 0.5f, 1e-4f);
    Seconds(0.2f);
    EXPECT_NEAR(BrushSpeed(), 1.0f, 1e-4f);
    EXPECT_EQ(brush.CurrentState(), Views::CleanerBrushRotation::State::Sleeping);
    EXPECT_FALSE(brush.enabled()) << "its per-frame work is off while it sleeps";
}

// During an attack the brush runs at 1.5 and the sound at 1.5 times its volume and 1.1 times its pitch; at
// the end of the attack the brush is back at 1 after 0.2 s and the sound at its own volume and pitch after
// 0.3 s.
TEST_F(CleanerViewsTest, AfterAnAttackBrushAndSoundReturnToTheirOwnPace) {
    view->BrushRotationEffect->Activate(0.0f, 0.0f);
    view->WorkSound->Play(0.0f, 0.0f);
    Seconds(0.1f);
    view->OnStartAttack(nullptr);
    Seconds(0.3f);
    EXPECT_NEAR(BrushSpeed(), 1.5f, 1e-4f);
    EXPECT_NEAR(Source().volume(), 0.75f, 1e-4f);
    EXPECT_NEAR(Source().pitch, 1.1f, 1e-4f);
    view->OnEndOfAttack();
    Seconds(0.1f);
    EXPECT_NEAR(BrushSpeed(), 1.25f, 1e-4f);
    EXPECT_GT(Source().volume(), 0.5f + 1e-3f) << "the sound takes longer";
    Seconds(0.1f);
    EXPECT_NEAR(BrushSpeed(), 1.0f, 1e-4f);
    Seconds(0.1f);
    EXPECT_NEAR(Source().volume(), 0.5f, 1e-4f);
    EXPECT_NEAR(Source().pitch, 1.0f, 1e-4f);
    std::string className, values;
    ASSERT_TRUE(Assets::Scripts::DevTools::ViewRecords::Describe(*view, className, values));
    EXPECT_EQ(className + ": " + values, "CleanerView: brush speed 1.000, attacks 1, glow 0.000, destruction none");
}

// Bubbles asked to start in 0.5 s start then; stopped before, they never start.
TEST_F(CleanerViewsTest, BubblesStartAfterTheirDelayUnlessStoppedBefore) {
    Views::CleanerBubblesInWorking& bubbles = *view->BubblesEffect;
    bubbles.Activate(0.5f);
    Seconds(0.45f);
    EXPECT_FALSE(bubbles.Particles->isPlaying());
    Seconds(0.05f);
    EXPECT_TRUE(bubbles.Particles->isPlaying());
    bubbles.Deactivate();
    EXPECT_FALSE(bubbles.Particles->isPlaying());
    bubbles.Activate(0.5f);
    Seconds(0.2f);
    bubbles.Deactivate();
    Seconds(1.0f);
    EXPECT_FALSE(bubbles.Particles->isPlaying());
    EXPECT_EQ(bubbles.CurrentState(), Views::CleanerBubblesInWorking::State::Stopped);
}

// The glow of a limited life: none with 3 s or more left, then 1 - left / 3; never for an unlimited one.
TEST_F(CleanerViewsTest, OnlyALimitedLifeGlowsInItsLastThreeSeconds) {
    struct Case {
        float lifetime;
        float glow;
        bool glowing;
    };
    // Unbound, the cleaner's lifetime left is its initial one; the cases that do not glow come first, so the
    // glow they read is the unset one.
    const Case cases[] = {{-1.0f, 0.0f, false}, {3.0f, 0.0f, false}, {2.97f, 0.01f, true},
                          {1.5f, 0.5f, true},   {0.0001f, 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lifetime);
        view->Model->mInitLifeTime = c.lifetime;
        view->ManagedUpdate();
        EXPECT_NEAR(view->Glow(), c.glow, 1e-4f);
        EXPECT_EQ(view->HeatingEffect->Glowing(), c.glowing);
    }
}

// Killed by acid the cleaner dissolves and throws no fragments; by any other kind it throws them and no acid
// look starts.
TEST_F(CleanerViewsTest, AcidDissolvesTheCleanerOtherKindsThrowFragments) {
    struct Case {
        Common::DamageType kind;
        Views::CleanerView::Destruction look;
        int acid;
        int fragments;
    };
    const Case cases[] = {{Common::DamageType::Acid, Views::CleanerView::Destruction::Acid, 1, 0},
                          {Common::DamageType::Fire, Views::CleanerView::Destruction::Fragments, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto& acid = *view->AcidDestruction;
        auto& fragments = *view->DestructionEffect;
        const int acidBefore = acid.Activations();
        const int fragmentsBefore = fragments.Activations();
        const Common::DamageSourceInfo hit(c.kind, 1.0f, nullptr);
        view->OnDyingStart(&hit);
        EXPECT_EQ(view->DestructionLook(), c.look);
        EXPECT_EQ(acid.Activations() - acidBefore, c.acid);
        EXPECT_EQ(fragments.Activations() - fragmentsBefore, c.fragments);
    }
}

// An attack effect of 0.5 s whose particles live 1 and 2 s rises by its displacement in 0.5 s, stops its
// particles then and removes itself 3.5 s after it started.
TEST_F(CleanerViewsTest, TheAttackEffectRisesStopsAndRemovesItself) {
    auto& effect = Load<Views::CleanerAttackEffect>(R"([
      {"name": "Attack", "position": [1, 2, -0.5], "components": [
        {"type": "CleanerAttackEffect", "fields": {
          "Target": {"object": "Attack/Target", "component": "ParticleSystem"},
          "SubTarget": {"object": "Attack/Sub", "component": "ParticleSystem"},
          "EffectTime": 0.5, "Displacement": [0, 1.5, 0]}}],
       "children": [
        {"name": "Target", "components": [{"type": "ParticleSystem", "fields": {"startLifetime": 1.0}}]},
        {"name": "Sub", "components": [{"type": "ParticleSystem", "fields": {"startLifetime": 2.0}}]}]}
    ])");
    Host::Ref<Host::SceneObject> object(&effect.sceneObject());
    engine.loop().SetFrameLength(0.25f);
    effect.Width(0.8f);
    EXPECT_FLOAT_EQ(effect.Target->shapeRadius, 0.4f);
    RunFrames(1);
    EXPECT_NEAR(effect.transform().position().y, 2.75f, 1e-4f);
    EXPECT_TRUE(effect.Target->isPlaying());
    RunFrames(1);
    EXPECT_NEAR(effect.transform().position().y, 3.5f, 1e-4f);
    EXPECT_FALSE(effect.Target->isPlaying());
    EXPECT_FLOAT_EQ(effect.DestroyTime(), 3.5f);
    RunFrames(11);
    ASSERT_NE(object.get(), nullptr) << "not before 3.5 s";
    RunFrames(1);
    EXPECT_EQ(object.get(), nullptr);
}

} // namespace
} // namespace CleanerViewsTests
