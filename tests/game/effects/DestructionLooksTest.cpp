/*
 * Runs the looks a destroyed object can take on, dissolving, melting, popping and throwing shards,
 * and checks what they write to their renderers and when they end. Starting a dissolve or a melt
 * fills each renderer's property block and sets shader keywords; each frame then advances the
 * timer and the size held in the block's parameter vector. Ending one switches the effect off and,
 * for a dissolve, removes its control object. The last test loads its objects from scene data
 * instead, because there the links between components are part of what is tested.
 */
#include "EffectsFixture.h"

#include "game/effects/AudioSourceExtended.h"
#include "game/effects/DestructionCompanions.h"
#include "game/effects/DissolveDestructionEffect.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/effects/MeltingDestructionEffect.h"
#include "game/effects/VexShaderDefines.h"
#include "host/audio/AudioClip.h"
#include "host/core/Ref.h"
#include "host/core/Scene.h"
#include "host/core/Transform.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace EffectsTests {
namespace {

namespace Effects = Assets::Scripts::Effects;
using Effects::VexShaderDefines;

// A figure at (1, 2) with two renderers sharing a material, and the effect on a child of its own.
class DestructionLooksTest : public EffectsTest {
protected:
    // Both renderers start on the one shared material, so a keyword set on it directly would show
    // up in the other renderer too. The effects' object is a child of the figure and moves along
    // with it.
    DestructionLooksTest() {
        figure = Host::SceneObject::Create("Figure");
        figure->transform().SetPosition({1.0f, 2.0f, 0.0f});
        for (const char* name : {"Body", "Eyes"}) {
            auto* renderer = Host::SceneObject::Create(name, &figure->transform())->AddComponent<Host::MeshRenderer>();
            renderer->sharedMaterials = {&shared};
            renderers.push_back(renderer);
        }
        effects = Host::SceneObject::Create("Effects", &figure->transform());
    }

    // The renderers are handed over after the component is made, so the tests call ManagedOnEnable
    // or ManualAwake only once this has returned. All effects added in a test work on the same two
    // renderers.
    template <class T> T& Add() {
        T* effect = effects->AddComponent<T>();
        effect->Renderers = renderers;
        return *effect;
    }

    void Frame() { engine.loop().RunFrame(Step); }

    // A quarter of a second is exact in binary, so eight frames add up to exactly 2 s and the test
    // can tell "at the duration" from "past it".
    static constexpr float Step = 0.25f;
    Host::Material shared;
    Host::SceneObject* figure = nullptr;
    Host::SceneObject* effects = nullptr;
    std::vector<Host::Renderer*> renderers;
};

// In the vectors read here x and y are the spot and z is the size grown so far, which is what
// changes from frame to frame.
Host::Vector4 Params(const Host::Renderer& renderer, const char* name) {
    return renderer.propertyBlock().GetVector(name);
}

// Each kind starts in its own colour with a block per renderer, the spot moving with the object; it runs
// while the timer is 2 and stops after, removing its control object. A second start restarts the timer and
// grows the drop on from where the first left it; its control object, gone, is skipped.
TEST_F(DestructionLooksTest, ADissolveGrowsOnAcrossStartsAndEndsStrictlyAfterItsDuration) {
    struct Case {
        const char* name;
        Effects::DissolveDestructionEffect* effect;
        Host::Color color;
    };
    // The three effects share one object and the same renderers, so the loop below runs each to
    // its end before it starts the next, whose start overwrites the blocks.
    const Case cases[] = {
        {"acid", &Add<Effects::AcidDestructionEffect>(), {0.015686275f, 1.0f, 0.078431375f, 1.0f}},
        {"radiation", &Add<Effects::RadiationDestructionEffect>(), {0.99607843f, 0.9647059f, 0.11372549f, 1.0f}},
        {"rust", &Add<Effects::RustDestructionEffect>(), {0.5372549f, 0.3764706f, 0.0f, 1.0f}},
    };
    // All are enabled before any is activated; enabling must leave them switched off, which the
    // loop checks first.
    for (const Case& c : cases) c.effect->ManagedOnEnable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Effects::DissolveDestructionEffect& effect = *c.effect;
        Host::SceneObject* control = Host::SceneObject::Create("Control");
        effect.ControlObject = control;
        EXPECT_FALSE(effect.enabled()) << "idle until activated";
        // The previous case left the figure at x = 2, and the spot is given in world coordinates,
        // so the figure goes back before each start.
        figure->transform().SetPosition({1.0f, 2.0f, 0.0f});
        effect.Activate({1.5f, 2.5f});
        ASSERT_EQ(effect.Blocks().size(), 2u);
        for (Host::Renderer* renderer : renderers) {
            const Host::MaterialPropertyBlock& block = renderer->propertyBlock();
            EXPECT_EQ(block.GetFloat("_AlphaClip"), 1.0f);
            EXPECT_EQ(block.GetFloat("_Cutoff"), 1.0f);
            EXPECT_EQ(block.GetFloat(VexShaderDefines::DissolveEffectParamName), 1.0f);
            EXPECT_EQ(block.GetFloat(VexShaderDefines::MeltingEffectParamName), 0.0f);
            EXPECT_EQ(block.GetColor("_DissolveEffectColor"), c.color);
            EXPECT_EQ(Params(*renderer, "_DissolveEffectParams"), Host::Vector4(1.5f, 2.5f, 0.05f, 0.2f));
            // Keywords are read from the renderer's own material, which must be separate from the
            // shared one for the check after this loop to hold.
            EXPECT_TRUE(renderer->material()->IsKeywordEnabled("_ALPHATEST_ON"));
            EXPECT_TRUE(renderer->material()->IsKeywordEnabled("_DISSOLVEEFFECT"));
        }
        EXPECT_FALSE(shared.IsKeywordEnabled("_ALPHATEST_ON")) << "the shared material is left as it is";
        // The spot keeps its offset from the object: it was 0.5 to the right of x = 1, so with the
        // figure at x = 2 it belongs at 2.5.
        figure->transform().SetPosition({2.0f, 2.0f, 0.0f});
        Frame();
        const Host::Vector4 moved = Params(*renderers[1], "_DissolveEffectParams");
        EXPECT_EQ(moved.x, 2.5f);
        EXPECT_EQ(moved.y, 2.5f);
        EXPECT_FLOAT_EQ(moved.z, 0.05f + Step);
        // Together with the frame above these make eight, 8 x 0.25 = 2 s. The effect ends only
        // when the timer is greater than its duration, so it takes the ninth frame, at 2.25 s.
        for (int frame = 2; frame <= 8; ++frame) Frame();
        EXPECT_FLOAT_EQ(effect.Timer(), 2.0f);
        EXPECT_TRUE(effect.IsActive()) << "still on at exactly the duration";
        Frame();
        EXPECT_FALSE(effect.IsActive());
        EXPECT_FALSE(effect.enabled());
        // The control object is looked at one frame after the end, by when its removal has taken
        // effect.
        Frame();
        EXPECT_EQ(effect.ControlObject.get(), nullptr) << "the control object went";
        // The ninth frame still grows the drop although it also ends the effect: 0.05 + 9 x 0.25 =
        // 2.3. The extra frames after it add nothing.
        const float grown = 0.05f + 9 * Step;
        EXPECT_FLOAT_EQ(effect.DropSize(), grown);
        Frame();
        EXPECT_FLOAT_EQ(effect.DropSize(), grown) << "no growth while off";

        // Unlike the timer, the drop size is not reset, so the block starts at 2.3 and not at
        // 0.05. ControlObject is already null here, and this run has to end without it.
        effect.Activate({2.0f, 2.0f});
        EXPECT_EQ(effect.Timer(), 0.0f);
        EXPECT_EQ(effect.Blocks().size(), 2u) << "the blocks are made anew, not added to";
        EXPECT_FLOAT_EQ(Params(*renderers[0], "_DissolveEffectParams").z, grown);
        for (int frame = 1; frame <= 9; ++frame) Frame();
        EXPECT_FALSE(effect.IsActive());
        EXPECT_EQ(effect.Activations(), 2);
    }
    // An end that stumbled over the missing control object would have left an entry in one of
    // these logs.
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty());
    EXPECT_TRUE(Logs(Host::LogKind::Exception).empty());
}

// Melting draws both faces without a colour; its emitter starts from nothing at every start, is capped at
// MaxEmitterSize and the effect runs on until its duration has passed.
TEST_F(DestructionLooksTest, MeltingCapsItsEmitterAndRunsUntilItsDuration) {
    auto& melting = Add<Effects::MeltingDestructionEffect>();
    melting.ManualAwake();
    EXPECT_FALSE(melting.enabled());
    EXPECT_FLOAT_EQ(melting.MaxEmitterSize, 0.6f);
    // The second round starts with the emitter at its cap from the first, so the check for 0 shows
    // that Activate resets it, where a dissolve would grow on.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        melting.Activate({0.0f, 1.0f});
        EXPECT_EQ(melting.EmitterSize(), 0.0f);
        for (Host::Renderer* renderer : renderers) {
            const Host::MaterialPropertyBlock& block = renderer->propertyBlock();
            EXPECT_EQ(block.GetFloat("_Cull"), 0.0f);
            // A value of 0 alone might not tell a property that was written from one that is
            // absent, so its presence is checked as well.
            EXPECT_TRUE(block.HasProperty("_Cull"));
            EXPECT_EQ(block.GetFloat("_AlphaClip"), 1.0f);
            EXPECT_EQ(block.GetFloat("_Cutoff"), 1.0f);
            EXPECT_EQ(block.GetFloat(VexShaderDefines::MeltingEffectParamName), 1.0f);
            EXPECT_EQ(block.GetFloat(VexShaderDefines::DissolveEffectParamName), 0.0f);
            EXPECT_FALSE(block.HasProperty("_DissolveEffectColor"));
            EXPECT_EQ(Params(*renderer, "_MeltingEffectParams"), Host::Vector4(0.0f, 1.0f, 0.0f, 0.2f));
            EXPECT_TRUE(renderer->material()->IsKeywordEnabled("_MELTINGEFFECT"));
        }
        // The emitter grows by 0.25 a frame until the third would bring 0.75, which is cut to 0.6.
        // The other five frames show that reaching the cap does not end the effect.
        const float sizes[] = {0.25f, 0.5f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f};
        for (float size : sizes) {
            Frame();
            EXPECT_FLOAT_EQ(melting.EmitterSize(), size);
            EXPECT_FLOAT_EQ(Params(*renderers[0], "_MeltingEffectParams").z, size);
            EXPECT_TRUE(melting.IsActive());
        }
        // The ninth frame takes the timer to 2.25 s, past the duration.
        Frame();
        EXPECT_FALSE(melting.IsActive());
    }
}

// The pop and the splash sound at once and remove their object after their life time; the splash's playlist,
// out of a level, has no pass to draw from and leaves the source its clip. The girder block's companions hand their own object to their effect as the one
// it removes, the shards throwing theirs at once.
TEST_F(EffectsTest, ThePopsAndTheGirderCompanionsPlayTheirPart) {
    // The clip has to be written before the scene is loaded, since the scene's sources and
    // playlist refer to it by path.
    Write("clips/Burst.asset", R"({"type": "AudioClip", "fields": {"length": 0.3}})");
    auto& bubble = Load<Effects::AcidBubbleDestructionEffect>(R"([
        {"name": "Pop", "components": [
          {"type": "AcidBubbleDestructionEffect", "fields": {"LifeTime": 0.5,
            "BurstSound": {"object": "Pop", "component": "AudioSourceExtended"}}},
          {"type": "AudioSource", "fields": {"clip": {"asset": "clips/Burst"}}},
          {"type": "AudioSourceExtended", "fields": {"SoundSource": {"object": "Pop", "component": "AudioSource"}}}]},
        {"name": "Splash", "components": [
          {"type": "AcidDropDestructionEffect", "fields": {"LifeTime": 0.5,
            "DropSound": {"object": "Splash", "component": "AudioSourceExtended"},
            "DropPlaylist": {"object": "Splash", "component": "SoundPlaylist"}}},
          {"type": "AudioSource", "fields": {"clip": {"asset": "clips/Burst"}}},
          {"type": "AudioSourceExtended", "fields": {"SoundSource": {"object": "Splash", "component": "AudioSource"}}},
          {"type": "SoundPlaylist", "fields": {"Clips": [{"asset": "clips/Burst"}]}}]},
        {"name": "Block", "components": [
          {"type": "AcidDestructionEffect"},
          {"type": "FermaAcidDestructionEffect", "fields": {
            "Effect": {"object": "Block", "component": "AcidDestructionEffect"}}}]},
        {"name": "Shards", "components": [
          {"type": "FragmentsFromExplosionEffect"},
          {"type": "FermaShardsDestructionEffect", "fields": {
            "Effect": {"object": "Shards", "component": "FragmentsFromExplosionEffect"}}}]}])");
    Host::Scene& scene = *bubble.sceneObject().scene();
    const auto splashes = scene.FindComponents<Effects::AcidDropDestructionEffect>();
    const auto blocks = scene.FindComponents<Effects::FermaAcidDestructionEffect>();
    const auto shardsFound = scene.FindComponents<Effects::FermaShardsDestructionEffect>();
    // The scene holds one of each, and the front() calls below need every list to have an entry.
    ASSERT_EQ(splashes.size() + blocks.size() + shardsFound.size(), 3u);
    auto* splash = splashes.front();
    auto* block = blocks.front();
    auto* shards = shardsFound.front();
    // These references turn false once their object is gone. After the last frames only they may
    // be read, because bubble and splash then belong to destroyed objects.
    Host::Ref<Host::SceneObject> pop = &bubble.sceneObject(), drop = &splash->sceneObject();

    // The acid companion has linked itself by the time the scene is loaded, whereas the shards
    // companion does so in ManualAwake, which also starts its effect.
    EXPECT_EQ(block->Effect->ControlObject.get(), &block->sceneObject()) << "set as it was made";
    shards->ManualAwake();
    EXPECT_EQ(shards->Effect->ControlObject.get(), &shards->sceneObject());
    EXPECT_EQ(shards->Effect->CurrentState(), Effects::FragmentsFromExplosionEffect::State::Playing);

    bubble.Activate();
    splash->Activate();
    // No frame has run since the calls, so the sounds must have started inside Activate.
    EXPECT_TRUE(bubble.BurstSound->IsPlaying());
    EXPECT_TRUE(splash->DropSound->IsPlaying());
    ASSERT_NE(splash->DropSound->Clip(), nullptr);
    EXPECT_EQ(splash->DropSound->Clip()->name(), "Burst");
    engine.loop().RunFrame(0.25f);
    EXPECT_TRUE(pop && drop) << "still there within their life time";
    // The first frame reached 0.25 s of the 0.5 s life time; these two bring it to 0.75 s, clearly
    // past it, so the check does not hang on what happens at exactly 0.5 s.
    engine.loop().RunFrame(0.25f);
    engine.loop().RunFrame(0.25f);
    EXPECT_FALSE(pop);
    EXPECT_FALSE(drop);
}

} // namespace
} // namespace EffectsTests
