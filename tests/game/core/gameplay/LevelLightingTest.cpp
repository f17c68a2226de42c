/*
 * Checks how a scene's lighting component turns its colour group into the renderer's ambient
 * light, reflection and main light. The fixture supplies the colour entries; a test loads a level,
 * adds a lighting, applies it through the level's wake-up or a direct call, and compares the
 * result with the expected entry. The level has to be loaded first, because the lighting gets its
 * colours through it. The render settings are global, so values left by one pass could pass for
 * the result of the next unless they are reset.
 */
#include "support/StartupFixture.h"

#include "game/core/gameplay/LevelGI.h"
#include "game/levelobjects/views/ILamp.h"
#include "host/render/Cubemap.h"
#include "host/render/Light.h"
#include "nodus/base/Exceptions.h"

namespace StartupTests {
namespace {

using Core::Gameplay::EnvironmentColorGroup;
using Core::Gameplay::EnvironmentGroup;
using Core::Gameplay::LampColorGroup;

// A lamp view that counts how often it was told to fetch its colours.
class CountingLamp : public Host::SceneComponent, public Assets::Scripts::LevelObjects::Views::ILamp {
public:
    LampColorGroup Group = LampColorGroup::Green;
    // Holds the group passed with each call, oldest first, so a test sees the number of refreshes
    // and also whether a lamp was given its own group.
    std::vector<LampColorGroup> Fetched;

    LampColorGroup GetColorGroup() const override { return Group; }
    void SetColorGroup(LampColorGroup group) override {
        Group = group;
        Fetched.push_back(group);
    }
};

// The two entries differ in ambient colour, light colour and intensity, so taking the wrong one
// fails on each of them.
const EnvironmentGroup kCold{
    EnvironmentColorGroup::Cold, {0.1f, 0.2f, 0.4f, 1.0f}, {0.6f, 0.7f, 1.0f, 1.0f}, 0.3f};
const EnvironmentGroup kWarm{
    EnvironmentColorGroup::Warm, {0.4f, 0.3f, 0.2f, 1.0f}, {1.0f, 0.8f, 0.5f, 1.0f}, 0.7f};

class LevelLighting : public LevelStartupTest {
protected:
    // The spare Warm entry has intensity 0 against the 0.7 of kWarm, so a search that took the
    // last match would show in the light.
    LevelLighting() : mColours(&UseColours()) {
        // A second Warm entry that must never be taken.
        mColours->EnvironmentGroups = {kCold, kWarm, {EnvironmentColorGroup::Warm, {}, {}, 0.0f}};
    }

    // A lighting component on the level's scene with its main light and reflection.
    Core::Gameplay::LevelGI& AddLighting(EnvironmentColorGroup group) {
        // The group, light and reflection are filled in after the component is added, so the
        // lighting has to be applied later, by the level's wake-up or by Setup.
        Host::SceneObject* lighting = Host::SceneObject::Create("Lighting");
        auto* gi = lighting->AddComponent<Core::Gameplay::LevelGI>();
        gi->SetGroup(group);
        gi->MainLight = Host::SceneObject::Create("Sun", &lighting->transform())->AddComponent<Host::Light>();
        gi->MainLight->type = Host::LightType::Directional;
        gi->Reflection = &mReflection;
        return *gi;
    }

    Core::Gameplay::MiscColorsSettings* mColours;
    Host::Cubemap mReflection;
};

// Colours and intensity are compared without tolerance, and the reflection by address, so an equal
// copy of the cubemap would not do.
void ExpectLit(const Host::Light& light, const EnvironmentGroup& entry, const Host::Cubemap& reflection) {
    const Host::RenderSettings& render = Host::RenderSettings::Current();
    EXPECT_EQ(render.defaultReflectionMode, Host::DefaultReflectionMode::Custom);
    EXPECT_EQ(render.customReflection.get(), &reflection);
    EXPECT_EQ(render.ambientMode, Host::AmbientMode::Flat);
    EXPECT_EQ(render.ambientLight, entry.AmbientColor);
    EXPECT_EQ(light.color, entry.LightColor);
    EXPECT_EQ(light.intensity, entry.LightIntensity);
}

TEST_F(LevelLighting, TheStartUpLightsTheSceneWithTheFirstEntryOfItsGroup) {
    LoadLevel();
    Core::Gameplay::LevelGI& gi = AddLighting(EnvironmentColorGroup::Warm);

    // Setup is not called here, so the lighting has to come from the wake-up itself.
    level->ManualAwake();

    ExpectLit(*gi.MainLight, kWarm, mReflection);
}

TEST_F(LevelLighting, EachGroupGetsTheLightsOfItsOwnEntry) {
    // The lighting reads the definitions handed to the level of its scene.
    LoadLevel();
    for (const EnvironmentGroup& entry : {kWarm, kCold}) {
        SCOPED_TRACE(static_cast<int>(entry.Group));
        // Clears what the pass before wrote, so a Setup that left a setting alone cannot pass on
        // old values.
        Host::RenderSettings::Reset();
        Core::Gameplay::LevelGI& gi = AddLighting(entry.Group);
        Host::Cubemap ownReflection;
        // Replaces the fixture's cubemap after the component was built, so Setup must read the
        // field when it runs.
        gi.Reflection = &ownReflection;

        gi.Setup();

        ExpectLit(*gi.MainLight, entry, ownReflection);
    }
    Core::Gameplay::LevelGI& dark = AddLighting(EnvironmentColorGroup::Dark);
    // Dark has no entry in the settings. A quiet return is caught by ADD_FAILURE, and an exception
    // of another type is not caught here, so gtest fails the test for it.
    try {
        dark.Setup();
        ADD_FAILURE() << "a group without colours was lit";
    } catch (const Nodus::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "The colour settings have no environment group Dark.");
    }
}

TEST_F(LevelLighting, ASceneWithoutLightingKeepsTheRenderersLighting) {
    Host::RenderSettings& render = Host::RenderSettings::Current();
    // Lighting would write Flat and an entry's colour, so a different mode and a colour found in
    // neither entry are planted first to show that the wake-up leaves them alone.
    render.ambientMode = Host::AmbientMode::Trilight;
    render.ambientLight = {0.9f, 0.1f, 0.1f, 1.0f};
    LoadLevel();

    level->ManualAwake();

    EXPECT_EQ(render.defaultReflectionMode, Host::DefaultReflectionMode::Skybox);
    EXPECT_EQ(render.ambientMode, Host::AmbientMode::Trilight);
    EXPECT_EQ(render.ambientLight, Host::Color(0.9f, 0.1f, 0.1f, 1.0f));
}

TEST_F(LevelLighting, MarkGroupDirtyRefreshesTheMainLightAndEveryLampOfTheLevel) {
    LoadLevel();
    Core::Gameplay::LevelGI& gi = AddLighting(EnvironmentColorGroup::Cold);
    // The three lamps probe how far the refresh reaches: one below the level's Root, one on the
    // Ground object, and one on a parentless object that must not be told.
    auto* inside = Host::SceneObject::Create("Lamp", &level->Root->transform())->AddComponent<CountingLamp>();
    auto* outside = Find("Ground").AddComponent<CountingLamp>();
    outside->Group = LampColorGroup::Red;
    auto* elsewhere = Host::SceneObject::Create("Elsewhere")->AddComponent<CountingLamp>();
    level->ManualAwake();
    EnvironmentGroup edited = kCold;
    edited.LightColor = {0.2f, 0.2f, 0.2f, 1.0f};
    edited.LightIntensity = 0.9f;
    // Swapped in at the place of kCold after the wake-up, so only a fresh look at the settings
    // gives the intensity 0.9 instead of 0.3.
    mColours->EnvironmentGroups[0] = edited;

    gi.MarkGroupDirty();

    ExpectLit(*gi.MainLight, edited, mReflection);
    // One entry per lamp means that the wake-up made no such call and the refresh made exactly
    // one. Green and Red show that each lamp gets its own group back and not a common one.
    EXPECT_EQ(inside->Fetched, std::vector<LampColorGroup>{LampColorGroup::Green});
    EXPECT_EQ(outside->Fetched, std::vector<LampColorGroup>{LampColorGroup::Red});
    EXPECT_TRUE(elsewhere->Fetched.empty());
}

} // namespace
} // namespace StartupTests
