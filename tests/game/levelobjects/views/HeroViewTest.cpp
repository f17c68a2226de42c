#include "support/HeroFixture.h"

#include "game/levelobjects/views/HeroView.h"
#include "host/core/Lifecycle.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace HeroTests {
namespace {

using Nodus::Bounds2f;

// The hero stands at depth 0; the view spans the viewport's corners projected to that depth.
TEST_F(HeroTest, TheViewShowsTheCamerasAreaAtTheHerosDepthAndNoneWhenInverted) {
    const float halfHeight = 10.0f * std::tan(std::numbers::pi_v<float> / 6.0f);
    const float halfWidth = halfHeight * 16.0f / 9.0f;
    struct Case {
        const char* name;
        bool camera;
        Host::Vector3 position;
        bool orthographic;
        std::optional<Bounds2f> area;
    };
    const Case cases[] = {
        {"no camera", false, {}, false, std::nullopt},
        {"in front of the hero",
         true,
         {12.0f, 6.0f, -10.0f},
         false,
         Bounds2f(12.0f - halfWidth, 6.0f - halfHeight, 12.0f + halfWidth, 6.0f + halfHeight)},
        {"behind the hero", true, {12.0f, 6.0f, 10.0f}, false, std::nullopt},
        {"orthographic, behind the hero",
         true,
         {12.0f, 6.0f, 10.0f},
         true,
         Bounds2f(12.0f - 5.0f * 16.0f / 9.0f, 1.0f, 12.0f + 5.0f * 16.0f / 9.0f, 11.0f)},
    };
    Host::Camera* const original = cameras->Camera;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Up();
        if (c.camera)
            UseCamera(c.position).orthographic = c.orthographic;
        else
            cameras->Camera = nullptr;
        const std::optional<Bounds2f> area = hero->View->CalculateAreaOfVisibility();
        ASSERT_EQ(area.has_value(), c.area.has_value());
        if (area) {
            EXPECT_NEAR(area->MinX, c.area->MinX, 1e-4f);
            EXPECT_NEAR(area->MinY, c.area->MinY, 1e-4f);
            EXPECT_NEAR(area->MaxX, c.area->MaxX, 1e-4f);
            EXPECT_NEAR(area->MaxY, c.area->MaxY, 1e-4f);
        }
        TearDownLevel();
        for (Host::Camera* camera : cameras->sceneObject().GetComponentsInChildren<Host::Camera>())
            if (camera != original) Host::Destroy(&camera->sceneObject());
        cameras->Camera = original;
        RunFrames(1);
    }
}

} // namespace
} // namespace HeroTests
