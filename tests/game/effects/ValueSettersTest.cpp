#include "EffectsFixture.h"

#include "game/core/GameContext.h"
#include "game/core/common/IUnscaledClock.h"
#include "game/effects/ComponentWithColorGroup.h"
#include "game/effects/TemplateAssociationsManager.h"
#include "game/effects/materials/ColorSetter.h"
#include "game/effects/materials/FloatSetter.h"
#include "game/effects/materials/FloatSetterWithSmooth.h"
#include "game/effects/materials/SetterControllers.h"
#include "game/effects/materials/SimpleMaterialUpdater.h"
#include "game/effects/materials/Texture2DSetter.h"
#include "game/effects/materials/UnscaledTimeSetter.h"
#include "game/effects/materials/Vector4Setter.h"
#include "game/utils/RandomRange.h"
#include "host/core/Transform.h"
#include "host/render/Material.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Shader.h"
#include "host/render/Texture2D.h"
#include "host/time/Time.h"
#include "host/ui/CanvasRenderer.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Random.h"

#include <cmath>
#include <string>
#include <vector>

namespace EffectsTests {
namespace {

namespace Effects = Assets::Scripts::Effects;
using Assets::Scripts::Core::Gameplay::ColorGroup;
using Effects::ComponentWithColorGroup;

TEST(ColorGroupTest, EachGroupHasItsColourAndEveryOtherValueIsWhite) {
    struct Case {
        int group;
        Host::Color color;
    };
    const Case cases[] = {{0, {0.92f, 0.16f, 0.08f, 1.0f}},   {1, {1.0f, 0.375f, 0.0f, 1.0f}},
                          {2, {1.0f, 0.9f, 0.2f, 1.0f}},      {3, {0.34f, 0.4f, 0.27f, 1.0f}},
                          {4, {0.386f, 0.8f, 0.386f, 1.0f}},  {5, {0.375f, 0.67f, 0.84f, 1.0f}},
                          {6, {0.23f, 0.4f, 0.7f, 1.0f}},     {7, {0.1f, 0.1f, 0.1f, 1.0f}},
                          {8, {1.0f, 1.0f, 1.0f, 1.0f}},      {9, {0.85f, 0.65f, 1.0f, 1.0f}},
                          {10, {1.0f, 1.0f, 1.0f, 1.0f}},     {-1, {1.0f, 1.0f, 1.0f, 1.0f}},
                          {1 << 30, {1.0f, 1.0f, 1.0f, 1.0f}}};
    for (const Case& c : cases)
        EXPECT_EQ(ComponentWithColorGroup::ToColor(static_cast<ColorGroup>(c.group)), c.color) << c.group;
}

class ValueSettersTest : public EffectsTest {
protected:
    ValueSettersTest() {
        object = Host::SceneObject::Create("Lamp");
        renderer = object->AddComponent<Host::MeshRenderer>();
        engine.loop().SetFrameLength(0.125f);
    }

    template <class T> T& AddSetter(const char* parameter, bool targeted = true) {
        auto* setter = object->AddComponent<T>();
        setter->ParameterName = parameter;
        if (targeted) setter->Target = renderer;
        return *setter;
    }

    Host::SceneObject* object = nullptr;
    Host::MeshRenderer* renderer = nullptr;
};

// A colour nearer the present one than the squared distance 9.9999994e-11 is no change: a change below
// 0.00001 in one channel writes nothing, the same in all four does.
TEST_F(ValueSettersTest, AColourSetterWritesOnlyChangesBeyondTheSquaredDistance) {
    auto& setter = AddSetter<Effects::ColorSetter>("_Color");
    RunFrames(1);
    EXPECT_EQ(renderer->propertyBlock().GetColor("_Color"), Host::Color(0.74609375f, 0.03125f, 0.0f, 1.0f))
        << "the default, written when its object became visible";
    EXPECT_EQ(setter.GetCurrentColor(), setter.Value());
    struct Case {
        float delta;
        int channels;
        bool written;
    };
    const Case cases[] = {{0.000009f, 1, false}, {0.000009f, 4, true}, {0.00002f, 1, true}, {0.0f, 4, false}};
    for (const Case& c : cases) {
        const int writes = renderer->propertyBlockWrites();
        Host::Color next = setter.Value();
        float* channels[] = {&next.r, &next.g, &next.b, &next.a};
        for (int i = 0; i < c.channels; ++i) *channels[i] += c.delta;
        setter.SetValue(next);
        EXPECT_EQ(renderer->propertyBlockWrites(), writes + (c.written ? 1 : 0))
            << c.delta << " x" << c.channels;
        EXPECT_EQ(setter.IsDirty(), false);
    }

    // Before any write it reads the material's colour.
    Host::Material glass;
    glass.SetColor("_Color", {0.0f, 0.5f, 1.0f, 1.0f});
    auto* other = Host::SceneObject::Create("Glass")->AddComponent<Host::MeshRenderer>();
    other->sharedMaterials = {&glass};
    auto* unwritten = other->sceneObject().AddComponent<Effects::ColorSetter>();
    unwritten->ParameterName = "_Color";
    unwritten->Target = other;
    EXPECT_EQ(unwritten->GetCurrentColor(), Host::Color(0.0f, 0.5f, 1.0f, 1.0f));
}

// The first float is written although it equals the default; a second equal one is not. Value switches the
// setter off, as it is from its creation; UpdateValue leaves it as it is. Two setters of one renderer keep
// both their values, each reading the renderer's block before it writes.
TEST_F(ValueSettersTest, TheFirstFloatIsWrittenAndTwoSettersOfOneRendererKeepBothValues) {
    auto& glow = AddSetter<Effects::FloatSetter>("_Glow");
    auto& tint = AddSetter<Effects::ColorSetter>("_Tint");
    EXPECT_FALSE(glow.enabled()) << "off from its creation";
    glow.SetEnabled(true);
    glow.UpdateValue(0.0f);
    EXPECT_EQ(renderer->propertyBlockWrites(), 1) << "the first value, although the default";
    EXPECT_TRUE(renderer->propertyBlock().HasProperty("_Glow"));
    EXPECT_TRUE(glow.enabled());
    glow.SetValue(0.0f);
    EXPECT_EQ(renderer->propertyBlockWrites(), 1) << "a second 0 is no change";
    EXPECT_FALSE(glow.enabled());

    tint.SetValue({0.0f, 1.0f, 0.0f, 1.0f});
    glow.SetValue(0.75f);
    EXPECT_EQ(renderer->propertyBlockWrites(), 3);
    EXPECT_EQ(renderer->propertyBlock().GetFloat("_Glow"), 0.75f);
    EXPECT_EQ(renderer->propertyBlock().GetColor("_Tint"), Host::Color(0.0f, 1.0f, 0.0f, 1.0f));
    RunFrames(1);
    EXPECT_EQ(renderer->propertyBlockWrites(), 3) << "nothing was pending when the object became visible";
}

// Without a target a value stays pending; once there is one, it is written when the setter's object
// becomes visible (or at the next change or forced update), once.
TEST_F(ValueSettersTest, APendingValueIsWrittenOnceATargetExistsAndTheObjectBecomesVisible) {
    renderer->SetEnabled(false);
    auto& glow = AddSetter<Effects::FloatSetter>("_Glow", false);
    auto& offset = AddSetter<Effects::Vector4Setter>("_Offset", false);
    glow.SetValue(0.5f);
    offset.SetValue({1.0f, 0.0f, 0.0f, 0.0f});
    glow.UpdatePropertyBlock();
    EXPECT_TRUE(glow.IsDirty());
    EXPECT_TRUE(offset.IsDirty());
    glow.Target = renderer;
    offset.Target = renderer;
    RunFrames(1);
    EXPECT_EQ(renderer->propertyBlockWrites(), 0) << "not seen while switched off";
    renderer->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(renderer->propertyBlockWrites(), 2);
    EXPECT_FALSE(glow.IsDirty());
    EXPECT_EQ(renderer->propertyBlock().GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(renderer->propertyBlock().GetVector("_Offset"), Host::Vector4(1.0f, 0.0f, 0.0f, 0.0f));
    RunFrames(2);
    renderer->SetVisible(false);
    renderer->SetVisible(true);
    EXPECT_EQ(renderer->propertyBlockWrites(), 2) << "nothing pending any more";

    // Four floats follow the colours' tolerance.
    offset.SetValue({1.000009f, 0.0f, 0.0f, 0.0f});
    EXPECT_EQ(renderer->propertyBlockWrites(), 2);
    offset.SetValue({1.0f, 0.5f, 0.0f, 0.0f});
    EXPECT_EQ(renderer->propertyBlockWrites(), 3);
}

// A texture setter writes only another texture, and none puts nothing in the block.
TEST_F(ValueSettersTest, ATextureSetterWritesAnotherTextureAndNoneIntoNothing) {
    auto& setter = AddSetter<Effects::Texture2DSetter>("_Rust");
    Host::Texture2D rust(2, 2);
    Host::Texture2D moss(2, 2);
    setter.ForceUpdatePropertyBlock();
    EXPECT_EQ(renderer->propertyBlockWrites(), 1);
    EXPECT_FALSE(renderer->propertyBlock().HasProperty("_Rust"));
    setter.UpdateValue(&rust);
    setter.UpdateValue(&rust);
    EXPECT_EQ(renderer->propertyBlockWrites(), 2);
    EXPECT_EQ(renderer->propertyBlock().GetTexture("_Rust"), &rust);
    EXPECT_TRUE(setter.enabled());
    setter.SetValue(&moss);
    EXPECT_EQ(renderer->propertyBlock().GetTexture("_Rust"), &moss);
    EXPECT_FALSE(setter.enabled());
}

// The drivers hand their value on in the frames it changed, and only then.
TEST_F(ValueSettersTest, DriversHandTheirValueOnOnlyWhenItChanged) {
    auto& glow = AddSetter<Effects::FloatSetter>("_Glow");
    auto& offset = AddSetter<Effects::Vector4Setter>("_Offset");
    auto* floats = object->AddComponent<Effects::FloatSetterManagedController>();
    auto* vectors = object->AddComponent<Effects::Vector4SetterManagedController>();
    floats->Target = &glow;
    vectors->Target = &offset;
    RunFrames(1);
    const int writes = renderer->propertyBlockWrites();
    floats->Value = 0.25f;
    vectors->Value = {0.0f, 0.0f, 2.0f, 0.0f};
    RunFrames(1);
    EXPECT_EQ(renderer->propertyBlockWrites(), writes + 2);
    EXPECT_EQ(renderer->propertyBlock().GetFloat("_Glow"), 0.25f);
    EXPECT_EQ(renderer->propertyBlock().GetVector("_Offset"), Host::Vector4(0.0f, 0.0f, 2.0f, 0.0f));
    vectors->Value = {0.0f, 0.0f, 2.000005f, 0.0f};
    RunFrames(3);
    EXPECT_EQ(renderer->propertyBlockWrites(), writes + 2);
}

// A ramp runs on scaled frame time: a pause holds it; it ends at the value and switches off. A ramp of no
// time (or less) takes the value in its first frame, paused or not, and switches off.
TEST_F(ValueSettersTest, ARampGoesOnScaledTimeAndOneOfNoTimeJumps) {
    auto& glow = AddSetter<Effects::FloatSetter>("_Glow");
    auto* smooth = object->AddComponent<Effects::FloatSetterWithSmooth>();
    smooth->Target = &glow;
    smooth->SetValueSmooth(1.0f, 0.5f);
    std::vector<float> seen;
    for (int i = 0; i < 2; ++i) {
        RunFrames(1);
        seen.push_back(glow.Value());
    }
    engine.time().SetTimeScale(0.0f);
    RunFrames(3);
    seen.push_back(glow.Value());
    engine.time().SetTimeScale(1.0f);
    for (int i = 0; i < 3; ++i) {
        RunFrames(1);
        seen.push_back(glow.Value());
    }
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.5f, 0.75f, 1.0f, 1.0f}));
    EXPECT_FALSE(smooth->enabled());
    EXPECT_EQ(renderer->propertyBlock().GetFloat("_Glow"), 1.0f);

    for (const float time : {0.0f, -1.0f}) {
        engine.time().SetTimeScale(0.0f);
        smooth->SetValueSmooth(time < 0.0f ? 0.25f : 0.5f, time);
        RunFrames(1);
        EXPECT_EQ(glow.Value(), time < 0.0f ? 0.25f : 0.5f) << time;
        EXPECT_FALSE(smooth->enabled()) << time;
    }
}

// The noise driver's ramp with noise of a random sign and size each frame, replayed from its seed: it goes
// on past the end of a ramp to 0.5, and stops with the setter at 0 once the ramp reaches exactly 0.
TEST_F(ValueSettersTest, SeededNoiseGoesOnAtAValueAndStopsAtExactlyZero) {
    auto& glow = AddSetter<Effects::FloatSetter>("_Glow");
    auto* noise = object->AddComponent<Effects::FloatSetterWithFrameNoise>();
    noise->Target = &glow;
    noise->NoiseRange = {0.1f, 0.2f};
    noise->Seed(7);
    Nodus::Random replay(7);
    const auto expected = [&](float ramped) {
        const float sign = Assets::Scripts::Utils::RandomRange(replay, 0, 2) == 0 ? -1.0f : 1.0f;
        if (ramped == 0.0f) return 0.0f;
        return ramped + sign * (0.1f + (0.2f - 0.1f) * Assets::Scripts::Utils::RandomValue(replay));
    };

    noise->SetValueSmooth(0.5f, 0.25f);
    const float ramp[] = {0.25f, 0.5f, 0.5f, 0.5f, 0.5f};
    for (const float ramped : ramp) {
        RunFrames(1);
        const float want = expected(ramped);
        EXPECT_FLOAT_EQ(glow.Value(), want);
        const float offset = glow.Value() - ramped;
        EXPECT_GE(std::fabs(offset), 0.1f - 1e-6f);
        EXPECT_LE(std::fabs(offset), 0.2f + 1e-6f);
    }
    EXPECT_TRUE(noise->enabled()) << "the noise goes on past the ramp";

    noise->SetValueSmooth(0.0f, 0.25f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(glow.Value(), expected(0.25f));
    RunFrames(1);
    EXPECT_EQ(glow.Value(), expected(0.0f));
    EXPECT_EQ(glow.Value(), 0.0f);
    EXPECT_FALSE(noise->enabled());

    noise->RandomSign = false;
    noise->SetValueSmooth(0.5f, 0.0f);
    for (int i = 0; i < 4; ++i) {
        RunFrames(1);
        EXPECT_GT(glow.Value(), 0.5f) << "without a random sign the noise only adds";
    }
}

class FixedClock final : public Assets::Scripts::Core::IUnscaledClock {
public:
    float time = 0.0f;
    float ClampedUnscaledTime() const override { return time; }
};

// After each frame's render the global vector holds (t / 20, t, 2t, 3t) of the unscaled time, which goes on
// while the game is paused; a clock handed by the interface is read instead. Without a target nothing is set.
TEST_F(ValueSettersTest, TheUnscaledTimeReachesTheShadersAfterTheRenderAlsoWhilePaused) {
    auto* setter = object->AddComponent<Effects::UnscaledTimeSetter>();
    RunFrames(1);
    EXPECT_TRUE(Host::Shader::globalVectors().empty()) << "no target";
    setter->Target = object->AddComponent<Host::CanvasRenderer>();
    engine.time().SetTimeScale(0.0f);
    for (int frames : {1, 3}) {
        RunFrames(frames);
        const float t = engine.time().unscaledTime();
        EXPECT_EQ(Host::Shader::GetGlobalVector("_UnscaledTime"),
                  Host::Vector4(t / 20.0f, t, 2.0f * t, 3.0f * t));
    }
    EXPECT_EQ(Host::Shader::GetGlobalVector("_UnscaledTime").y, 0.125f * 5.0f);

    FixedClock clock;
    clock.time = 40.0f;
    setter->Clock = &clock;
    setter->ParameterName = "_InterfaceTime";
    RunFrames(1);
    EXPECT_EQ(Host::Shader::GetGlobalVector("_InterfaceTime"), Host::Vector4(2.0f, 40.0f, 80.0f, 120.0f));
}

// Notes the order it tints in.
class NotingUpdater : public Effects::SimpleMaterialUpdater {
public:
    std::vector<std::string> visited;

protected:
    void ClearBeforeUpdate() override { visited.push_back("clear"); }
    void UpdateParams(Host::MeshFilter& filter, Host::MeshRenderer& renderer,
                      Host::MaterialPropertyBlock& block) override {
        visited.push_back(renderer.sceneObject().name());
        SimpleMaterialUpdater::UpdateParams(filter, renderer, block);
    }
};

// After the next render, "_Color" goes on every object of the tree with both a mesh filter and a mesh
// renderer, an object before its children, keeping the blocks' other values; once, until asked again.
TEST_F(ValueSettersTest, TheMaterialUpdaterTintsEveryMeshPairOfItsTreeDepthFirst) {
    Host::SceneObject* root = Host::SceneObject::Create("Root");
    const auto add = [](Host::SceneObject* parent, const char* name, bool filter, bool meshRenderer) {
        Host::SceneObject* child = Host::SceneObject::Create(name, &parent->transform());
        if (filter) child->AddComponent<Host::MeshFilter>();
        if (meshRenderer) child->AddComponent<Host::MeshRenderer>();
        return child;
    };
    root->AddComponent<Host::MeshFilter>();
    auto* rootRenderer = root->AddComponent<Host::MeshRenderer>();
    Host::SceneObject* a = add(root, "A", true, false);
    add(a, "A1", true, true);
    add(root, "B", false, true);
    add(root, "C", true, true)->SetActive(false);
    Host::MaterialPropertyBlock kept;
    kept.SetFloat("_Glow", 0.5f);
    rootRenderer->SetPropertyBlock(kept);
    auto* updater = root->AddComponent<NotingUpdater>();
    updater->Color = {0.2f, 0.4f, 0.6f, 1.0f};

    RunFrames(2);
    EXPECT_EQ(updater->visited, (std::vector<std::string>{"clear", "Root", "A1", "C"}));
    EXPECT_EQ(rootRenderer->propertyBlock().GetColor("_Color"), Host::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(rootRenderer->propertyBlock().GetFloat("_Glow"), 0.5f);
    EXPECT_FALSE(
        root->transform().Find("B")->sceneObject().GetComponent<Host::MeshRenderer>()->HasPropertyBlock());
    updater->MakeParamsDirty();
    RunFrames(1);
    EXPECT_EQ(updater->visited.size(), 8u);
}

// A colour group component keeps its group; changing it tints nothing.
TEST_F(ValueSettersTest, AColourGroupComponentKeepsItsGroupAndTintsNothing) {
    auto& part = Load<ComponentWithColorGroup>(R"([{"name": "Key", "components": [{"type": "MeshRenderer"},
        {"type": "ColorSetter", "fields": {"ParameterName": "_Color", "Target": {"object": "Key", "component": "MeshRenderer"}}},
        {"type": "ComponentWithColorGroup", "fields": {"mColorGroup": 5, "ColorSetter": {"object": "Key", "component": "ColorSetter"}}}]}])");
    ASSERT_NE(part.ColorSetter, nullptr);
    EXPECT_EQ(part.ColorGroup(), ColorGroup::BlueSky);
    const Host::Color before = part.ColorSetter->Value();
    part.ChangeColorGroup(ColorGroup::Red);
    part.Rebuild();
    part.MarkDirtyColor();
    EXPECT_EQ(part.ColorGroup(), ColorGroup::Red);
    EXPECT_EQ(part.ColorSetter->Value(), before);
    EXPECT_EQ(part.ColorSetter->Target->propertyBlockWrites(), 0);
}

struct ResourceCase {
    const char* name;
    const char* file;
    const char* text;
    const char* message;

    friend void PrintTo(const ResourceCase& c, std::ostream* out) { *out << c.name; }
};

class TemplateAssociationsFailure : public EffectsTest, public ::testing::WithParamInterface<ResourceCase> {};

// The manager's resource is missing, holds no scene object or no manager: each fails naming it, every time.
TEST_P(TemplateAssociationsFailure, FailsNamingTheResource) {
    const ResourceCase& c = GetParam();
    if (c.file != nullptr) Write(c.file, c.text);
    auto& game = Assets::Scripts::Core::GameContext::Current();
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            Effects::TemplateAssociationsManager::Instance(game);
            ADD_FAILURE() << "no failure";
        } catch (const Nodus::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Resources, TemplateAssociationsFailure,
    ::testing::Values(
        ResourceCase{"Missing", nullptr, nullptr, "The resource 'TemplateAssociations' was not created."},
        ResourceCase{"NoSceneObject", "TemplateAssociations.txt", "associations",
                     "The resource 'TemplateAssociations' holds no scene object."},
        ResourceCase{"NoManager", "templates/TemplateAssociations.json",
                     R"({"components": [{"type": "MeshFilter"}]})",
                     "The resource 'TemplateAssociations' holds no TemplateAssociationsManager."}),
    [](const ::testing::TestParamInfo<ResourceCase>& info) { return std::string(info.param.name); });

using ProjectTemplateAssociations = HostTests::HostTest;

// The project's resource holds the manager; each game loads it once and keeps it.
TEST_F(ProjectTemplateAssociations, EachGameLoadsTheManagerOnceFromTheProjectsResource) {
    Assets::Scripts::Core::ResetGameState();
    Assets::Scripts::DeclareGameClasses(engine.classes());
    {
        Assets::Scripts::Core::GameContext first;
        Assets::Scripts::Core::GameContext second;
        Effects::TemplateAssociationsManager& manager = Effects::TemplateAssociationsManager::Instance(first);
        EXPECT_EQ(&manager.sceneObject(), engine.resources().LoadTemplate("TemplateAssociations"));
        EXPECT_EQ(&Effects::TemplateAssociationsManager::Instance(first), &manager);
        EXPECT_EQ(&Effects::TemplateAssociationsManager::Instance(second), &manager);
    }
    Assets::Scripts::Core::ResetGameState();
}

} // namespace
} // namespace EffectsTests
