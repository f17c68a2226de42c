#include "support/HostFixture.h"

#include "host/core/Quaternion.h"
#include "host/core/Transform.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "host/ui/BoxCollider.h"
#include "host/ui/ColliderPointerEvents.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace HostTests {
namespace ColliderPointerTests {
namespace {

using Host::Vector2;
using Host::Vector3;

// Writes what the pointer tells the collider's object.
class PointerJournal : public Host::SceneComponent, public Host::IColliderPointerHandler {
public:
    std::vector<std::string>* Journal = nullptr;
    void OnMouseDown() override { Journal->push_back(sceneObject().name() + " down"); }
    void OnMouseUpAsButton() override { Journal->push_back(sceneObject().name() + " up as button"); }
};

// A camera at (0, 0, -10) looking along +z over an 800 x 600 screen: its centre looks at the origin.
class ColliderPointerTest : public HostTest {
protected:
    ColliderPointerTest() {
        engine.screen().SetResolution(800, 600, false);
        Host::SceneObject* eye = Host::SceneObject::Create("Eye");
        eye->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = eye->AddComponent<Host::Camera>();
        camera->aspect = 800.0f / 600.0f;
        events = Host::SceneObject::Create("Events")->AddComponent<Host::ColliderPointerEvents>();
        events->eventCamera = camera;
    }

    Host::BoxCollider* Box(const std::string& name, Vector3 position) {
        Host::SceneObject* object = Host::SceneObject::Create(name);
        object->transform().SetPosition(position);
        auto* journalist = object->AddComponent<PointerJournal>();
        journalist->Journal = &journal;
        return object->AddComponent<Host::BoxCollider>();
    }
    void Click(Vector2 down, Vector2 up) {
        events->ProcessPointer(-1, true, down);
        events->ProcessPointer(-1, false, up);
    }

    Host::Camera* camera = nullptr;
    Host::ColliderPointerEvents* events = nullptr;
};

TEST_F(ColliderPointerTest, ARayEntersABoxInItsOwnFrame) {
    Host::BoxCollider* box = Box("Box", {0.0f, 0.0f, 0.0f});
    box->size = {2.0f, 2.0f, 2.0f};
    struct Case {
        const char* name;
        Host::Ray ray;
        float maxDistance;
        std::optional<float> distance;
    };
    const Case cases[] = {
        {"head on", {{0, 0, -5}, {0, 0, 1}}, 100.0f, 4.0f},
        {"from inside", {{0.5f, 0, 0}, {0, 0, 1}}, 100.0f, 0.0f},
        {"beside it", {{1.5f, 0, -5}, {0, 0, 1}}, 100.0f, std::nullopt},
        {"pointing away", {{0, 0, -5}, {0, 0, -1}}, 100.0f, std::nullopt},
        {"out of reach", {{0, 0, -5}, {0, 0, 1}}, 3.5f, std::nullopt},
        {"at a slant", {{-5, 0, -5}, Vector3(1, 0, 1).normalized()}, 100.0f, 4.0f * 1.41421356f},
    };
    for (const Case& c : cases) {
        const std::optional<float> hit = box->Raycast(c.ray, c.maxDistance);
        ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.name;
        if (hit) {
            EXPECT_NEAR(*hit, *c.distance, 1e-4f) << c.name;
        }
    }

    // Turned a quarter about y and stretched along its own x, the box lies along the world's z from its
    // origin to 4 units away, on one side or the other.
    box->center = {1.0f, 0.0f, 0.0f};
    box->transform().SetRotation(Host::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    box->transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    const Vector3 end = box->transform().TransformPoint({2.0f, 0.0f, 0.0f});
    ASSERT_NEAR(std::abs(end.z), 4.0f, 1e-4f);
    const std::optional<float> turned = box->Raycast({{0, 0, 10}, {0, 0, -1}}, 100.0f);
    ASSERT_TRUE(turned.has_value());
    EXPECT_NEAR(*turned, 10.0f - std::max(end.z, 0.0f), 1e-4f);
    EXPECT_FALSE(box->Raycast({{1.5f, 0, 10}, {0, 0, -1}}, 100.0f)) << "one unit thick across it";
}

// A release over the collider pressed tells it; a release elsewhere, or a press begun elsewhere, does not.
// The nearest box under the pointer takes the press; boxes of layers the camera does not draw, switched off
// or inactive are not found.
TEST_F(ColliderPointerTest, AReleaseOverThePressedColliderIsItsClick) {
    Host::BoxCollider* nearBox = Box("Near", {0.0f, 0.0f, 0.0f});
    Host::BoxCollider* farBox = Box("Far", {0.0f, 0.0f, 5.0f});
    Box("Right", {4.0f, 0.0f, 0.0f});
    const Vector2 centre{400, 300};
    const Vector3 right = camera->WorldToScreenPoint({4.0f, 0.0f, 0.0f});
    const Vector2 rightPoint{right.x, right.y};

    Click(centre, centre);
    EXPECT_EQ(journal, (std::vector<std::string>{"Near down", "Near up as button"}));
    journal.clear();
    Click(centre, rightPoint);
    EXPECT_EQ(journal, (std::vector<std::string>{"Near down"})) << "released over another box";
    journal.clear();
    Click({10, 10}, centre);
    EXPECT_TRUE(journal.empty()) << "pressed over nothing";
    Click(rightPoint, rightPoint);
    EXPECT_EQ(journal, (std::vector<std::string>{"Right down", "Right up as button"}));
    journal.clear();

    EXPECT_EQ(events->Raycast(centre), nearBox);
    nearBox->sceneObject().SetLayer(5);
    camera->cullingMask = ~(1 << 5);
    EXPECT_EQ(events->Raycast(centre), farBox);
    nearBox->sceneObject().SetLayer(0);
    nearBox->SetEnabled(false);
    Click(centre, centre);
    EXPECT_EQ(journal, (std::vector<std::string>{"Far down", "Far up as button"}));
    journal.clear();
    nearBox->SetEnabled(true);
    nearBox->sceneObject().SetActive(false);
    EXPECT_EQ(events->Raycast(centre), farBox);
}

// Without a camera of its own it casts from the enabled cameras, the deepest first; each frame it follows the
// host's touch screen.
TEST_F(ColliderPointerTest, EachFrameReadsTheTouchScreenThroughTheDeepestCamera) {
    Host::BoxCollider* nearBox = Box("Near", {0.0f, 0.0f, 0.0f});
    Host::BoxCollider* highBox = Box("High", {0.0f, 20.0f, 0.0f});
    Host::SceneObject* above = Host::SceneObject::Create("Above");
    above->transform().SetPosition({0.0f, 20.0f, -10.0f});
    auto* other = above->AddComponent<Host::Camera>();
    other->depth = -1.0f;
    events->eventCamera = nullptr;

    TouchFrame(400, 300, true);
    TouchFrame(400, 300, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"Near down", "Near up as button"}));
    journal.clear();

    other->depth = 1.0f;
    EXPECT_EQ(events->Raycast({400, 300}), highBox) << "the camera above is the deeper one now";
    highBox->SetEnabled(false);
    EXPECT_EQ(events->Raycast({400, 300}), nearBox)
        << "a camera that hits nothing leaves the next one to cast";
}

} // namespace
} // namespace ColliderPointerTests
} // namespace HostTests
