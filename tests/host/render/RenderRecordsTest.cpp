/*
 * Checks that lights and cube maps are filled from JSON content by field name, and that a reset
 * brings the render settings back to their defaults. The tests write asset and scene files first
 * and then load them through the engine's resources and scenes, so the path from text to component
 * is covered.
 */
#include "support/HostFixture.h"

#include "host/content/Resources.h"
#include "host/core/Scene.h"
#include "host/render/Cubemap.h"
#include "host/render/Light.h"
#include "host/render/RenderSettings.h"
#include "host/scenes/SceneManager.h"

namespace HostTests {
namespace {

class RenderRecordsTest : public TempContentTest {
protected:
    // Resetting on both ends keeps out values left by earlier tests and stops this test's own from
    // reaching later ones, even when an ASSERT leaves the body early.
    RenderRecordsTest() { Host::RenderSettings::Reset(); }
    ~RenderRecordsTest() override { Host::RenderSettings::Reset(); }
};

TEST_F(RenderRecordsTest, LightsAndCubeMapsReadFromContentByTheirFieldNames) {
    Write("textures/Sky.asset", R"({"type": "Cubemap", "fields": {}})");
    // Enum fields are written as numbers: type 1 reads as Directional and shadows 2 as Soft. The
    // colour has three numbers, and its alpha becomes 1.
    Write("scenes/Lit.json", R"({"objects": [
        {"name": "Sun", "components": [{"type": "Light", "fields": {
            "type": 1, "color": [1, 0.5, 0.25], "intensity": 0.4, "range": 3, "shadows": 2,
            "renderingLayerMask": 26}}]},
        {"name": "Lamp", "components": [{"type": "Light"}]}]})");

    Host::Scene& scene = *engine.scenes().LoadScene("Lit");
    const auto lights = scene.FindComponents<Host::Light>();
    ASSERT_EQ(lights.size(), 2u);
    const Host::Light& sun = *lights[0];
    EXPECT_EQ(sun.type, Host::LightType::Directional);
    EXPECT_EQ(sun.color, Host::Color(1.0f, 0.5f, 0.25f, 1.0f));
    EXPECT_EQ(sun.intensity, 0.4f);
    EXPECT_EQ(sun.range, 3.0f);
    EXPECT_EQ(sun.shadows, Host::LightShadows::Soft);
    EXPECT_EQ(sun.renderingLayerMask, 26u);

    // The lamp's entry has no fields, so these values are the component's own defaults.
    const Host::Light& lamp = *lights[1];
    EXPECT_EQ(lamp.type, Host::LightType::Point);
    EXPECT_EQ(lamp.color, Host::Color::white());
    EXPECT_EQ(lamp.intensity, 1.0f);
    EXPECT_EQ(lamp.shadows, Host::LightShadows::None);
    EXPECT_EQ(lamp.renderingLayerMask, 1u);

    auto* sky = engine.resources().Load<Host::Cubemap>("textures/Sky");
    ASSERT_NE(sky, nullptr);
    // The asset text holds no name; it comes from the last part of the path.
    EXPECT_EQ(sky->name(), "Sky");
}

TEST_F(RenderRecordsTest, ResetRestoresTheRenderersDefaults) {
    Write("textures/Sky.asset", R"({"type": "Cubemap", "fields": {}})");
    Host::RenderSettings& settings = Host::RenderSettings::Current();
    // Taken by value before the changes, because the settings are held by reference and would show
    // the new colour.
    const Host::Color defaultAmbient = settings.ambientLight;
    settings.defaultReflectionMode = Host::DefaultReflectionMode::Custom;
    settings.customReflection = engine.resources().Load<Host::Cubemap>("textures/Sky");
    settings.ambientMode = Host::AmbientMode::Flat;
    settings.ambientLight = {0.1f, 0.2f, 0.3f, 1.0f};
    // Without this check a failed load would also leave null here, and the null after the reset
    // would prove nothing.
    ASSERT_NE(settings.customReflection.get(), nullptr);

    Host::RenderSettings::Reset();

    const Host::RenderSettings& reset = Host::RenderSettings::Current();
    EXPECT_EQ(reset.defaultReflectionMode, Host::DefaultReflectionMode::Skybox);
    EXPECT_EQ(reset.customReflection.get(), nullptr);
    EXPECT_EQ(reset.ambientMode, Host::AmbientMode::Skybox);
    EXPECT_EQ(reset.ambientLight, defaultAmbient);
}

} // namespace
} // namespace HostTests
