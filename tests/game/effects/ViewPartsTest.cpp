/*
 * Checks how views drive animations and materials: clips played at a chosen speed, clip events
 * passed on to a subscriber, and shader values and keywords handed to renderers. The clip tests
 * share one animation holding two clips; a speed goes through a cache into the animation's state,
 * an event through a listener to its handler. The property block tests set values, run frames and
 * count the renderer's block writes to tell an immediate write from one that waits for the render.
 * Keywords live on a material, floats in a block the caller applies, so each is checked in its own
 * place.
 */
#include "EffectsFixture.h"

#include "game/effects/AnimationClipCache.h"
#include "game/effects/AnimationEventListener.h"
#include "game/effects/CommonMaterialPropertyBlock.h"
#include "game/effects/VexShaderDefines.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationState.h"
#include "host/core/Lifecycle.h"
#include "host/render/Material.h"
#include "host/render/MaterialPropertyBlock.h"
#include "host/render/MeshRenderer.h"

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace EffectsTests {
namespace {

namespace Effects = Assets::Scripts::Effects;
using Effects::AnimationClipCache;
using Effects::VexShaderDefines;

// Gives each test an animation on an object called "Door", a name the expected log messages
// repeat. Open lasts 1 and Close 3, so the lengths alone tell the two apart.
class ClipCacheTest : public EffectsTest {
protected:
    ClipCacheTest() {
        // The tuples hold the addresses of the clips, so naming and sizing through them changes
        // the fixture's own members.
        for (auto& [clip, name, length] :
             {std::tuple{&open, "Open", 1.0f}, std::tuple{&close, "Close", 3.0f}}) {
            clip->SetName(name);
            clip->length = length;
        }
        animation = Host::SceneObject::Create("Door")->AddComponent<Host::Animation>();
        animation->clips = {&open, &close};
    }

    // `foreign` stays out of the animation's clips and gets no name here; a test that needs a clip
    // the animation lacks fills it in itself.
    Host::AnimationClip open, close, foreign;
    Host::Animation* animation = nullptr;
};

// The whole clip plays in the time asked for, from the speed the state had when the cache was made; the
// scale is absolute.
TEST_F(ClipCacheTest, TheDesiredTimeScalesTheSpeedTheStateHadWhenTheCacheWasMade) {
    // The expected speed is length / time * initialSpeed. Close in 1.5 from speed 1 gives 3 / 1.5
    // * 1 = 2; in 3 from speed -2 it gives 3 / 3 * -2 = -2, so a clip running backwards keeps its
    // direction.
    struct Case {
        Host::AnimationClip* clip;
        float initialSpeed;
        float time;
        float speed;
    };
    const Case cases[] = {{&open, 1.0f, 2.0f, 0.5f},
                          {&open, 1.0f, 0.25f, 4.0f},
                          {&close, 1.0f, 1.5f, 2.0f},
                          {&close, -2.0f, 3.0f, -2.0f}};
    for (const Case& c : cases) {
        // Must come before the cache is made, which takes this speed as its base.
        animation->GetState(c.clip->name())->speed = c.initialSpeed;
        AnimationClipCache cache(animation, c.clip);
        // A later change of the state's speed must not count: were 7 the base, Close in 1.5 would
        // come out at 14 instead of 2.
        animation->GetState(c.clip->name())->speed = 7.0f;
        cache.SetSpeedScaleUseDesiredTime(c.time);
        EXPECT_FLOAT_EQ(cache.NormalizeSpeed(), c.speed) << c.clip->name() << " in " << c.time;
        EXPECT_EQ(cache.Length(), c.clip->length);
    }
    // The loop has left Open at a speed other than 1, so reading exactly -1 after
    // SetSpeedScale(-1) shows that the scale replaces the speed and is not multiplied by the one
    // found.
    AnimationClipCache cache(animation, &open);
    cache.SetSpeedScale(-1.0f);
    EXPECT_EQ(animation->Speed("Open"), -1.0f);
    ASSERT_TRUE(animation->Play(cache.Name()));
    cache.SetNormalizedTime(0.5f);
    EXPECT_EQ(animation->normalizedTime(), 0.5f);
    EXPECT_EQ(cache.NormalizedTime(), 0.5f);
    EXPECT_EQ(cache.State(), animation->GetState("Open"));
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty());
}

// A clip the animation does not hold gives a cache without a state, logged once when it is made; its calls
// change nothing. A cache whose animation is gone has no state either.
TEST_F(ClipCacheTest, ACacheWithoutAStateChangesNothingAndIsLoggedOnce) {
    // Takes the name of a clip the animation does hold. The cache must therefore go by the clip
    // itself; a lookup by name alone would find the state of `open` and log nothing.
    foreign.SetName("Open");
    foreign.length = 5.0f;
    for (auto& [player, message] : {std::pair<Host::Animation*, std::string>{
                                        animation, "The animation of 'Door' does not hold the clip 'Open'."},
                                    std::pair<Host::Animation*, std::string>{
                                        nullptr, "The clip 'Open' has no animation to play it."}}) {
        // Each pass counts its own errors, so those of the pass before have to go first.
        ClearLogs();
        AnimationClipCache cache(player, &foreign);
        // The calls from here on find no state. Only one error is counted after all of them, so
        // none of them logs again.
        cache.SetSpeedScale(3.0f);
        cache.SetSpeedScaleUseDesiredTime(0.5f);
        cache.SetNormalizedTime(0.75f);
        EXPECT_FALSE(cache.Play());
        EXPECT_EQ(cache.State(), nullptr);
        // Name and length come from the clip and hold without a state, while the speed reads 0.
        EXPECT_EQ(cache.Name(), "Open");
        EXPECT_EQ(cache.Length(), 5.0f);
        EXPECT_EQ(cache.NormalizeSpeed(), 0.0f);
        const auto errors = Logs(Host::LogKind::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].message, message);
    }
    // The state of the real Open still has its initial speed and time, although the caches of the
    // same name were given a scale of 3 and a time of 0.75.
    EXPECT_EQ(animation->Speed("Open"), 1.0f);
    EXPECT_EQ(animation->NormalizedTime("Open"), 0.0f);
    EXPECT_FALSE(animation->isPlaying());

    // This cache starts with a valid state, unlike those above, and loses it when the object
    // carrying the animation is destroyed.
    AnimationClipCache held(animation, &close);
    ASSERT_NE(held.State(), nullptr);
    // Takes effect within the call, so no frame has to run before the checks. `animation` must not
    // be used after this line.
    Host::DestroyImmediate(&animation->sceneObject());
    EXPECT_EQ(held.State(), nullptr);
    held.SetSpeedScale(2.0f);
    EXPECT_FALSE(held.Play());
}

// A clip event naming Invoke reaches the listener beside the animation with its text; the listener raises
// OnInvoke only while someone follows it.
TEST_F(ClipCacheTest, AClipEventReachesTheListenerWhichRaisesOnlyWithAHandler) {
    auto* listener = animation->sceneObject().AddComponent<Effects::AnimationEventListener>();
    // Open lasts 1, so "wave" falls at its start and "bow" halfway. One frame reaches only the
    // first, leaving the second to come after the handler has gone.
    open.SetEvents({{0.0f, "Invoke", "wave"}, {0.5f, "Invoke", "bow"}});
    // Declared before the subscription, so it is destroyed after it; the handler writes here by
    // reference.
    std::vector<std::pair<Effects::AnimationEventListener*, std::string>> heard;
    Nodus::Subscription follow =
        listener->OnInvoke.Subscribe([&](Effects::AnimationEventListener* from, std::string_view text) {
            // The pair stores a std::string, so the text is copied and stays valid after the view
            // passed to the handler has ended.
            heard.emplace_back(from, text);
        });
    ASSERT_TRUE(animation->Play("Open"));
    RunFrames(1);
    EXPECT_EQ(heard,
              (std::vector<std::pair<Effects::AnimationEventListener*, std::string>>{{listener, "wave"}}));
    // Ends the subscription while the clip is still under way; the count below must stay at 1.
    follow.Reset();
    RunFrames(40);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty()) << "the listener received the event it did not raise";
}

using PropertyBlockTest = EffectsTest;

// Builds the JSON by which a scene text refers to a renderer: "Lamp" gives {"object": "Lamp",
// "component": "MeshRenderer"}. The name goes in as it is, so it must hold no quotes or
// backslashes.
std::string RendererAt(const std::string& name) {
    return R"({"object": ")" + name + R"(", "component": "MeshRenderer"})";
}

// Each name stands once in each list, with its latest value; one name may stand in two lists. Forced, a
// value reaches the renderer at once; unforced, it waits for the end of the next render, which applies the
// block once.
TEST_F(PropertyBlockTest, OneEntryPerNameAndListAndUnforcedValuesWaitForTheNextRender) {
    // The text is joined from three pieces; the last closes the fields, the component, the
    // component list, the object and the scene, in that order.
    auto& block = Load<Effects::CommonMaterialPropertyBlock>(
        R"([{"name": "Lamp", "components": [{"type": "MeshRenderer"}, {"type": "CommonMaterialPropertyBlock",
            "fields": {"Target": )" +
        RendererAt("Lamp") + "}}]}]");
    Host::Renderer& renderer = *block.Target;
    EXPECT_EQ(block.Block(), nullptr) << "no values, no block";
    EXPECT_EQ(renderer.propertyBlockWrites(), 0);

    block.Set("_Glow", 0.25f);
    block.Set("_Tint", Host::Color{1.0f, 0.0f, 0.0f, 1.0f});
    block.Set("_Glow", 0.5f);
    block.Set("_Glow", Host::Color{0.0f, 1.0f, 0.0f, 1.0f});
    block.Set("_Wave", Host::Vector4{1.0f, 2.0f, 3.0f, 4.0f});
    // Five calls, five writes, though only four entries remain: the second float "_Glow" replaced
    // the first, while the colour "_Glow" went into a list of its own.
    EXPECT_EQ(renderer.propertyBlockWrites(), 5);
    ASSERT_EQ(block.FloatParams().size(), 1u);
    EXPECT_EQ(block.FloatParams()[0].Value, 0.5f);
    ASSERT_EQ(block.ColorParams().size(), 2u);
    // Entries stand in the order in which their names were first set.
    EXPECT_EQ(block.ColorParams()[0].Name, "_Tint");
    EXPECT_EQ(block.ColorParams()[1].Name, "_Glow");
    EXPECT_EQ(block.VectorParams().size(), 1u);
    EXPECT_EQ(renderer.propertyBlock().GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(renderer.propertyBlock().GetColor("_Glow"), Host::Color(0.0f, 1.0f, 0.0f, 1.0f));

    // The last argument turns off the immediate write, which the calls above got by default. The
    // list entry changes now, the renderer's block only after the render.
    block.Set("_Glow", 0.75f, false);
    block.Set("_Tint", Host::Color{0.0f, 0.0f, 1.0f, 1.0f}, false);
    EXPECT_TRUE(block.IsDirty());
    EXPECT_EQ(renderer.propertyBlock().GetFloat("_Glow"), 0.5f) << "unchanged until the render";
    RunFrames(1);
    EXPECT_FALSE(block.IsDirty());
    EXPECT_EQ(renderer.propertyBlockWrites(), 6) << "one application for both values";
    EXPECT_EQ(renderer.propertyBlock().GetFloat("_Glow"), 0.75f);
    EXPECT_EQ(renderer.propertyBlock().GetColor("_Tint"), Host::Color(0.0f, 0.0f, 1.0f, 1.0f));
    // With nothing pending, further renders must not write the same block again.
    RunFrames(2);
    EXPECT_EQ(renderer.propertyBlockWrites(), 6);
}

// Authored values are written when the component is made, floats, vectors, colours, each list in order; three
// empty lists make no block. Without a target the values wait, and reach a target given later at the next
// render.
TEST_F(PropertyBlockTest, AuthoredValuesApplyAtCreationAndWaitForATarget) {
    // Three objects for three cases: Floor has a target and one value in each list, Bare a target
    // and empty lists, Loose a value but no target. The reference returned is that of Floor.
    auto& authored = Load<Effects::CommonMaterialPropertyBlock>(
        R"([{"name": "Floor", "components": [{"type": "MeshRenderer"}, {"type": "CommonMaterialPropertyBlock",
            "fields": {"Target": )" +
        RendererAt("Floor") + R"(, "mFloatParams": [{"Name": "_CommonType", "Value": 20}],
            "mVectorParams": [{"Name": "_Wave", "Value": [0, 0, 1, 0.25]}],
            "mColorParams": [{"Name": "_Color", "Value": [0.5, 0.25, 1]}]}}]},
          {"name": "Bare", "components": [{"type": "MeshRenderer"}, {"type": "CommonMaterialPropertyBlock",
            "fields": {"Target": )" +
        RendererAt("Bare") + R"(, "mFloatParams": [], "mVectorParams": [], "mColorParams": []}}]},
          {"name": "Loose", "components": [{"type": "MeshRenderer"}, {"type": "CommonMaterialPropertyBlock",
            "fields": {"mFloatParams": [{"Name": "_Glow", "Value": 1}]}}]}])");
    const Host::Renderer& floor = *authored.Target;
    // Three lists, one write: the values are gathered in the block before it is applied.
    EXPECT_EQ(floor.propertyBlockWrites(), 1);
    EXPECT_EQ(floor.propertyBlock().GetFloat("_CommonType"), 20.0f);
    EXPECT_EQ(floor.propertyBlock().GetVector("_Wave"), Host::Vector4(0.0f, 0.0f, 1.0f, 0.25f));
    // The authored colour has three numbers; the alpha left out becomes 1.
    EXPECT_EQ(floor.propertyBlock().GetColor("_Color"), Host::Color(0.5f, 0.25f, 1.0f, 1.0f));
    EXPECT_FALSE(authored.IsDirty());

    Host::Scene& scene = *engine.GetSceneByName("Test");
    // The indices below rely on the components being found in the order of the scene text: Floor,
    // Bare, Loose.
    const auto blocks = scene.FindComponents<Effects::CommonMaterialPropertyBlock>();
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[1]->Block(), nullptr);
    EXPECT_EQ(blocks[1]->Target->propertyBlockWrites(), 0);

    Effects::CommonMaterialPropertyBlock& loose = *blocks[2];
    EXPECT_TRUE(loose.IsDirty());
    // A render without a target must keep the value pending, or it would be lost before the target
    // arrives.
    RunFrames(1);
    EXPECT_TRUE(loose.IsDirty()) << "still no target";
    loose.Target = loose.sceneObject().GetComponent<Host::MeshRenderer>();
    RunFrames(1);
    EXPECT_FALSE(loose.IsDirty());
    EXPECT_EQ(loose.Target->propertyBlock().GetFloat("_Glow"), 1.0f);
}

// Switching one destruction look on switches the other off first, so at most one is on; the keywords go on
// the material every sharer draws with, the floats into the one block given.
TEST_F(PropertyBlockTest, DestructionLooksExcludeEachOtherKeywordsReachEverySharerAndFloatsOneBlock) {
    Host::Material shared;
    auto* burning = Host::SceneObject::Create("Burning")->AddComponent<Host::MeshRenderer>();
    auto* other = Host::SceneObject::Create("Other")->AddComponent<Host::MeshRenderer>();
    burning->sharedMaterials = {&shared};
    other->sharedMaterials = {&shared};
    Host::MaterialPropertyBlock block;
    // `melting` picks the look to call and `active` is its argument; the last two fields are what
    // must be on afterwards.
    struct Step {
        bool melting;
        bool active;
        bool meltingOn;
        bool dissolveOn;
    };
    // The steps build on each other, as material and block are kept throughout. The third turns
    // melting on and so dissolve off; the last turns melting off while dissolve is on, and both
    // end up off: even a call that switches off clears the other look.
    const Step steps[] = {{false, false, false, false},
                          {false, true, false, true},
                          {true, true, true, false},
                          {false, true, false, true},
                          {true, false, false, false}};
    for (const Step& step : steps) {
        if (step.melting)
            VexShaderDefines::SetActiveMeltingEffect(step.active, &shared, block);
        else
            VexShaderDefines::SetActiveDissolveEffect(step.active, &shared, block);
        const auto describe = [&] {
            return std::string(step.melting ? "melting " : "dissolve ") + (step.active ? "on" : "off");
        };
        for (const Host::Renderer* sharer : {burning, other}) {
            EXPECT_EQ(sharer->sharedMaterial()->IsKeywordEnabled("_MELTINGEFFECT"), step.meltingOn)
                << describe();
            EXPECT_EQ(sharer->sharedMaterial()->IsKeywordEnabled("_DISSOLVEEFFECT"), step.dissolveOn)
                << describe();
        }
        // The floats must agree with the keywords after every step, 1 for on and 0 for off.
        EXPECT_EQ(block.GetFloat("_MeltingEffect"), step.meltingOn ? 1.0f : 0.0f) << describe();
        EXPECT_EQ(block.GetFloat("_DissolveEffect"), step.dissolveOn ? 1.0f : 0.0f) << describe();
    }
    EXPECT_FALSE(burning->HasPropertyBlock()) << "the caller applies the block";
    // Applied to one sharer only: `other` has the same keywords through the material, but none of
    // the floats.
    burning->SetPropertyBlock(block);
    EXPECT_FALSE(other->HasPropertyBlock());
}

TEST(VexShaderDefinesTest, EverySurfaceKindButNoneHasItsKeyword) {
    using Effects::VexCommonType;
    // Besides None, a number cast to the enum, 50, must also give null instead of some keyword.
    const std::pair<VexCommonType, const char*> kinds[] = {{VexCommonType::Wall, "_WALL"},
                                                           {VexCommonType::Default, "_DEFAULT"},
                                                           {VexCommonType::DefaultColored, "_DEFAULTCOLORED"},
                                                           {VexCommonType::DefaultMoving, "_DEFAULTMOVING"},
                                                           {VexCommonType::Bonus, "_BONUS"},
                                                           {VexCommonType::Decal, "_DECAL"},
                                                           {VexCommonType::Font, "_FONT"},
                                                           {VexCommonType::None, nullptr},
                                                           {static_cast<VexCommonType>(50), nullptr}};
    for (const auto& [kind, keyword] : kinds) {
        const char* found = VexShaderDefines::GetCommonTypeKeywordName(kind);
        // The two cases need different checks: EXPECT_STREQ compares the text, where EXPECT_EQ on
        // two character pointers would compare addresses.
        if (keyword == nullptr)
            EXPECT_EQ(found, nullptr) << static_cast<int>(kind);
        else
            EXPECT_STREQ(found, keyword) << static_cast<int>(kind);
    }
}

} // namespace
} // namespace EffectsTests
