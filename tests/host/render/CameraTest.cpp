#include "support/HostFixture.h"

#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"

namespace HostTests {
namespace {

// A viewport point is the camera's position, its distance along the forward axis, and its offset from the
// centre scaled to the half extents of the view at that distance.
TEST_F(HostTest, ACameraProjectsViewportPointsAlongItsAxes) {
    struct Case {
        const char* name;
        Host::Vector3 position;
        Host::Vector3 euler;
        bool orthographic;
        Host::Vector3 viewport;
        Host::Vector3 world;
    };
    // A 90 degree view with aspect 2 spans twice the distance in height and four times in width.
    const Case cases[] = {
        {"lower left",
         {0.0f, 0.0f, 0.0f},
         {0.0f, 0.0f, 0.0f},
         false,
         {0.0f, 0.0f, 2.0f},
         {-4.0f, -2.0f, 2.0f}},
        {"upper right",
         {0.0f, 0.0f, 0.0f},
         {0.0f, 0.0f, 0.0f},
         false,
         {1.0f, 1.0f, 2.0f},
         {4.0f, 2.0f, 2.0f}},
        {"centre, moved",
         {1.0f, 2.0f, -5.0f},
         {0.0f, 0.0f, 0.0f},
         false,
         {0.5f, 0.5f, 3.0f},
         {1.0f, 2.0f, -2.0f}},
        {"behind: mirrored",
         {0.0f, 0.0f, 0.0f},
         {0.0f, 0.0f, 0.0f},
         false,
         {0.0f, 0.0f, -2.0f},
         {4.0f, 2.0f, -2.0f}},
        {"turned around",
         {0.0f, 0.0f, 0.0f},
         {0.0f, 180.0f, 0.0f},
         false,
         {1.0f, 0.5f, 2.0f},
         {-4.0f, 0.0f, -2.0f}},
        {"orthographic",
         {0.0f, 0.0f, -5.0f},
         {0.0f, 0.0f, 0.0f},
         true,
         {0.0f, 1.0f, 5.0f},
         {-6.0f, 3.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Host::SceneObject* object = Host::SceneObject::Create("Camera");
        object->transform().SetPosition(c.position);
        object->transform().SetEulerAngles(c.euler);
        auto* camera = object->AddComponent<Host::Camera>();
        camera->fieldOfView = 90.0f;
        camera->aspect = 2.0f;
        camera->orthographic = c.orthographic;
        camera->orthographicSize = 3.0f;
        const Host::Vector3 world = camera->ViewportToWorldPoint(c.viewport);
        EXPECT_NEAR(world.x, c.world.x, 1e-4f) << c.name;
        EXPECT_NEAR(world.y, c.world.y, 1e-4f) << c.name;
        EXPECT_NEAR(world.z, c.world.z, 1e-4f) << c.name;
        // The world point maps back to the viewport point, and onto the screen by its pixels.
        const Host::Vector3 back = camera->WorldToViewportPoint(c.world);
        EXPECT_NEAR(back.x, c.viewport.x, 1e-4f) << c.name;
        EXPECT_NEAR(back.y, c.viewport.y, 1e-4f) << c.name;
        EXPECT_NEAR(back.z, c.viewport.z, 1e-4f) << c.name;
        const Host::Screen& screen = engine.screen();
        const Host::Vector3 pixel = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(pixel.x, c.viewport.x * static_cast<float>(screen.width()), 1e-2f) << c.name;
        EXPECT_NEAR(pixel.y, c.viewport.y * static_cast<float>(screen.height()), 1e-2f) << c.name;
    }
}

} // namespace
} // namespace HostTests
