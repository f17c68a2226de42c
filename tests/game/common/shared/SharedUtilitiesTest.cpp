/*
 * Checks the shared helpers in groups: searches through the object tree, singleton start-up, class
 * distance, exception logging, and the drawing of lines, boxes and cubes. The drawing helpers
 * leave their work in static recorders, and the tests read back the recorded shapes and matrices.
 * Those recorders and the cached line texture outlive a test, so the fixture clears them before
 * and after each one. The tree searches share one small hierarchy whose repeated names make the
 * search order visible.
 */
#include "game/common/shared/SharedUtilities.h"
#include "game/common/shared/EditorDrawHelpers.h"

#include "support/HostFixture.h"
#include "host/content/ClassTable.h"
#include "host/core/Lifecycle.h"
#include "host/debug/DebugLines.h"
#include "host/debug/Overlay.h"
#include "host/debug/SceneOverlay.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Assets::Scripts::Common::Shared {
namespace {

using Host::SceneObject;
using Host::Vector3;

class Marker : public Host::SceneComponent {};
class OtherMarker : public Host::SceneComponent {};

// Counts its start-up hooks.
class Service : public Host::SceneComponent {
public:
    // The two counters tell a restart from a plain lookup: a service that was started once has
    // both at 1.
    int awakes = 0;
    int enables = 0;

protected:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
};

class SharedUtilitiesTest : public HostTests::HostTest {
protected:
    SharedUtilitiesTest() { ResetRecorders(); }
    ~SharedUtilitiesTest() override { ResetRecorders(); }

    static void ResetRecorders() {
        Host::Overlay::Reset();
        Host::SceneOverlay::Reset();
        Host::DebugLines::Reset();
        SharedUtilities::ResetLineTexture();
    }

    // root
    //   A
    //     A1
    //       Key
    //   B
    //     Key
    //   Keystone
    //   Key
    SceneObject& Tree() {
        // Children keep the order in which they are made, so `A` is child 0 of the root, as later
        // tests expect. `Keystone` comes before the root's direct `Key` to catch a search that
        // compares only the start of a name.
        SceneObject* root = SceneObject::Create("root");
        SceneObject* a = SceneObject::Create("A", &root->transform());
        SceneObject* a1 = SceneObject::Create("A1", &a->transform());
        SceneObject::Create("Key", &a1->transform());
        SceneObject* b = SceneObject::Create("B", &root->transform());
        SceneObject::Create("Key", &b->transform());
        SceneObject::Create("Keystone", &root->transform());
        SceneObject::Create("Key", &root->transform());
        return *root;
    }

    static std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
        std::vector<std::string> out;
        for (const SceneObject* o : objects) out.push_back(o->name());
        return out;
    }

    static std::string PathOf(const SceneObject* o) {
        std::string path;
        // Climbs to the top and puts each name in front: `Key`, then `A1/Key`, up to
        // `root/A/A1/Key`.
        for (const Host::Transform* t = &o->transform(); t; t = t->parent())
            path = t->sceneObject().name() + (path.empty() ? "" : "/" + path);
        return path;
    }
};

TEST_F(SharedUtilitiesTest, GetAllChildsListsDescendantsBeforeTheirParent) {
    SceneObject& root = Tree();
    // Each subtree is finished before its own top is listed, so `Key` and `A1` come ahead of `A`.
    // The starting object is left out.
    EXPECT_EQ(Names(SharedUtilities::GetAllChilds(root)),
              (std::vector<std::string>{"Key", "A1", "A", "Key", "B", "Keystone", "Key"}));
    EXPECT_TRUE(SharedUtilities::GetAllChilds(*SceneObject::Create("leaf")).empty());
}

TEST_F(SharedUtilitiesTest, ChildSearchesByName) {
    SceneObject& root = Tree();
    // The transform search prefers a direct child of a subtree; the object search takes the first in
    // depth-first order.
    EXPECT_EQ(PathOf(&SharedUtilities::FindFirstChild("Key", &root.transform())->sceneObject()), "root/Key");
    // `A` has no direct `Key`, so the search goes on down into `A1`.
    EXPECT_EQ(PathOf(&SharedUtilities::FindFirstChild("Key", root.transform().GetChild(0))->sceneObject()),
              "root/A/A1/Key");
    EXPECT_EQ(PathOf(SharedUtilities::FindFirstChild("Key", &root)), "root/A/A1/Key");
    EXPECT_EQ(PathOf(SharedUtilities::FindFirstChildRec("A1", root)), "root/A/A1");
    EXPECT_EQ(SharedUtilities::FindFirstChild("root", &root), nullptr) << "the target itself is not a child";
    EXPECT_EQ(SharedUtilities::FindFirstChild("key", &root), nullptr) << "names compare exactly";
    // The casts pick the overload, as a bare nullptr would fit both pointer types.
    EXPECT_EQ(SharedUtilities::FindFirstChild("Key", static_cast<const Host::Transform*>(nullptr)), nullptr);
    EXPECT_EQ(SharedUtilities::FindFirstChild("Key", static_cast<const SceneObject*>(nullptr)), nullptr);
}

TEST_F(SharedUtilitiesTest, FindAllChildsContainsInNameReusesTheGivenList) {
    SceneObject& root = Tree();
    SceneObject* stale = SceneObject::Create("stale");
    // Filled with unrelated entries on purpose: they must be gone afterwards, because the helper
    // replaces the content and does not append.
    std::vector<SceneObject*> list{stale, stale};
    std::vector<SceneObject*>& result = SharedUtilities::FindAllChildsContainsInName("Key", root, list);
    EXPECT_EQ(&result, &list);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Key", "Key", "Keystone", "Key"}));

    // Here a parent comes before its children, `A` ahead of `A1`, the reverse of GetAllChilds.
    EXPECT_EQ(Names(SharedUtilities::FindAllChildsContainsInName("A", root)),
              (std::vector<std::string>{"A", "A1"}));
    EXPECT_EQ(SharedUtilities::FindAllChildsContainsInName("root", root).size(), 0u);
    EXPECT_EQ(SharedUtilities::FindAllChildsContainsInName("", root).size(), 7u);
}

TEST_F(SharedUtilitiesTest, ComponentSearchUpTheParents) {
    SceneObject& root = Tree();
    SceneObject& a = root.transform().GetChild(0)->sceneObject();
    SceneObject& a1 = a.transform().GetChild(0)->sceneObject();
    SceneObject& key = a1.transform().GetChild(0)->sceneObject();
    // With two markers on `A`, one on the root and none on `A1` or `Key`, the results show where
    // the climb stops and which of several markers it takes.
    Marker* onRoot = root.AddComponent<Marker>();
    Marker* first = a.AddComponent<Marker>();
    Marker* second = a.AddComponent<Marker>();
    a.SetActive(false);

    EXPECT_EQ(SharedUtilities::FindFirstComponentInParent<Marker>(&key), first) << "inactive objects count";
    // The search begins at the given object itself, not at its parent.
    EXPECT_EQ(SharedUtilities::FindFirstComponentInParent<Marker>(&root), onRoot);
    EXPECT_EQ(SharedUtilities::FindFirstComponentInParent<OtherMarker>(&key), nullptr);
    EXPECT_EQ(SharedUtilities::FindFirstComponentInParent<Marker>(nullptr), nullptr);

    // The list starts with the root's marker to show that it is replaced. It ends with both
    // markers of `A`, the first object that has any, and with nothing from higher up.
    std::vector<Marker*> list{onRoot};
    EXPECT_EQ(SharedUtilities::FindFirstComponentInParent<Marker>(&key, list), first);
    EXPECT_EQ(list, (std::vector<Marker*>{first, second}));
    std::vector<OtherMarker*> none;
    EXPECT_EQ(SharedUtilities::FindFirstComponentInParent<OtherMarker>(&key, none), nullptr);
    EXPECT_TRUE(none.empty());
}

TEST_F(SharedUtilitiesTest, InitializeSingletonTakesAnActiveInstanceAndRenamesIt) {
    SceneObject* holder = SceneObject::Create("holder");
    Service* service = holder->AddComponent<Service>();
    Host::Ref<Service> instance;
    // The last argument decides whether the holder moves to the persistent scene. With false it
    // stays in the active scene; when left out, as in the next tests, it moves.
    SharedUtilities::InitializeSingleton(instance, "Services", false);
    EXPECT_EQ(instance.get(), service);
    EXPECT_EQ(holder->name(), "Services");
    EXPECT_EQ(service->enables, 1) << "an active instance is not restarted";
    EXPECT_EQ(holder->scene(), engine.scenes().activeScene());

    // Already set: nothing more happens, whatever the name.
    SharedUtilities::InitializeSingleton(instance, "Other");
    // The second call leaves the last argument out, so an unset instance would have been renamed
    // and moved. Both checks show that one already set is left alone.
    EXPECT_EQ(holder->name(), "Services");
    EXPECT_EQ(holder->scene(), engine.scenes().activeScene());
}

TEST_F(SharedUtilitiesTest, InitializeSingletonRestartsAnInactiveInstance) {
    SceneObject* holder = SceneObject::Create("holder");
    // Switched off before the component is added, so that Awake has not run and the counter still
    // stands at 0.
    holder->SetActive(false);
    Service* service = holder->AddComponent<Service>();
    ASSERT_EQ(service->awakes, 0);

    Host::Ref<Service> instance;
    SharedUtilities::InitializeSingleton(instance, "Services");
    EXPECT_EQ(instance.get(), service);
    EXPECT_EQ(holder->name(), "holder") << "only an active instance is renamed";
    // Switching the holder on is what runs Awake and OnEnable, once each.
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(service->awakes, 1);
    EXPECT_EQ(service->enables, 1);
    EXPECT_EQ(holder->scene(), &engine.scenes().persistentScene());
}

TEST_F(SharedUtilitiesTest, InitializeSingletonMakesAnInstanceWhenNoneExists) {
    Host::Ref<Service> instance;
    SharedUtilities::InitializeSingleton(instance, "Services");
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->sceneObject().name(), "Services");
    EXPECT_EQ(instance->awakes, 1);
    EXPECT_EQ(instance->sceneObject().scene(), &engine.scenes().persistentScene());

    // A destroyed instance reads as unset.
    Host::DestroyImmediate(&instance->sceneObject());
    // The destroyed service was the only one, so the search finds nothing and a new one is made
    // under the new name.
    SharedUtilities::InitializeSingleton(instance, "Again", false);
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->sceneObject().name(), "Again");
}

TEST_F(SharedUtilitiesTest, InheritanceDepthFollowsTheRegisteredBases) {
    Host::ClassTable& classes = engine.classes();
    classes.Class<Marker>("Marker");
    classes.Class<OtherMarker>("OtherMarker");
    const Host::ClassInfo& component = *classes.Find("SceneComponent");
    const Host::ClassInfo& marker = *classes.Find("Marker");
    const Host::ClassInfo& textAsset = *classes.Find("TextAsset");
    // The depth counts the steps from the first class up to the second: 0 for the class itself, 1
    // for a direct base. It is -1 when the second is no base of the first, as with swapped
    // arguments or two siblings.
    EXPECT_EQ(SharedUtilities::GetInheretinceDepth(marker, marker), 0);
    EXPECT_EQ(SharedUtilities::GetInheretinceDepth(marker, component), 1);
    EXPECT_EQ(SharedUtilities::GetInheretinceDepth(textAsset, *classes.Find("Asset")), 1);
    EXPECT_EQ(SharedUtilities::GetInheretinceDepth(component, marker), -1);
    EXPECT_EQ(SharedUtilities::GetInheretinceDepth(marker, *classes.Find("OtherMarker")), -1);
}

TEST_F(SharedUtilitiesTest, LogExceptionWritesTheExceptionThenItsMessage) {
    SceneObject* sender = SceneObject::Create("Sender");
    // One failure leaves two entries in a fixed order: the exception, with the sender named in its
    // stack text, and then a plain error with the same message.
    SharedUtilities::LogException(std::make_exception_ptr(std::runtime_error("broken pack")), sender);
    ASSERT_EQ(mLogs.size(), 2u);
    EXPECT_EQ(mLogs[0].kind, Host::LogKind::Exception);
    EXPECT_EQ(mLogs[0].message, "broken pack");
    EXPECT_NE(mLogs[0].stackText.find("Sender"), std::string::npos) << mLogs[0].stackText;
    EXPECT_EQ(mLogs[1].kind, Host::LogKind::Error);
    EXPECT_EQ(mLogs[1].message, "broken pack");
}

TEST_F(SharedUtilitiesTest, DestroyedByUserOnlyDuringTheSoftDeleteCommand) {
    Host::Overlay& overlay = Host::Overlay::Current();
    EXPECT_FALSE(SharedUtilities::IsDestroyedByUser());
    overlay.SetCurrentEvent(Host::OverlayEvent{Host::OverlayEventType::ExecuteCommand, "SoftDelete"});
    EXPECT_TRUE(SharedUtilities::IsDestroyedByUser());
    // The kind of event is the same as before, so only the command name makes the answer false.
    overlay.SetCurrentEvent(Host::OverlayEvent{Host::OverlayEventType::ExecuteCommand, "Delete"});
    EXPECT_FALSE(SharedUtilities::IsDestroyedByUser());
}

// The strip's left and right middle points, through the recorded matrix, are the line's two ends.
TEST_F(SharedUtilitiesTest, DrawLineTurnsTheStripOntoTheLine) {
    struct Case {
        Host::Vector2 a, b;
    };
    // Covers both directions along each axis, since the turn must tell a line from its reverse,
    // then slanted lines, negative coordinates and a line of no length, which has no direction to
    // turn to.
    const Case cases[] = {
        {{0, 0}, {10, 0}},  {{0, 0}, {0, 10}},  {{0, 10}, {0, 0}},  {{10, 0}, {0, 0}},
        {{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, {{-3, 4}, {5, -2}}, {{2, 2}, {2, 2}},
    };
    Host::Overlay& overlay = Host::Overlay::Current();
    // Differs from the line's colour, so that a colour left behind by the helper would be noticed.
    overlay.SetColor({0.1f, 0.2f, 0.3f, 1});
    for (const Case& c : cases) {
        // Makes draws()[0] the strip of this case and not of an earlier one.
        overlay.ClearDraws();
        SharedUtilities::DrawLine(c.a, c.b, Host::Color(1, 0, 0, 1), 3);
        ASSERT_EQ(overlay.draws().size(), 1u);
        const Host::OverlayTextureDraw& draw = overlay.draws()[0];
        EXPECT_EQ(draw.texture, SharedUtilities::LineTexture());
        EXPECT_EQ(draw.color, Host::Color(1, 0, 0, 1));
        EXPECT_EQ(draw.position.height, 1.0f);
        // The recorded rectangle already has the line's full length, so the matrix must not
        // stretch it lengthwise. From (-3, 4) to (5, -2) the length is 10.
        const float length = (c.b - c.a).magnitude();
        EXPECT_FLOAT_EQ(draw.position.width, length);
        const Vector3 left = draw.matrix.MultiplyPoint({draw.position.x, draw.position.y, 0});
        const Vector3 right = draw.matrix.MultiplyPoint({draw.position.x + length, draw.position.y, 0});
        EXPECT_NEAR(left.x, c.a.x, 1e-4f) << c.a.x << "," << c.a.y;
        EXPECT_NEAR(left.y, c.a.y, 1e-4f) << c.a.x << "," << c.a.y;
        EXPECT_NEAR(right.x, c.b.x, 1e-4f) << c.b.x << "," << c.b.y;
        EXPECT_NEAR(right.y, c.b.y, 1e-4f) << c.b.x << "," << c.b.y;
        // The strip's thickness is the width, across the line.
        const Vector3 below = draw.matrix.MultiplyPoint({draw.position.x, draw.position.y + 1, 0});
        EXPECT_NEAR((below - left).magnitude(), 3, 1e-4f);
        EXPECT_EQ(overlay.matrix(), Host::Matrix4x4::identity()) << "the matrix is restored";
        EXPECT_EQ(overlay.color(), Host::Color(0.1f, 0.2f, 0.3f, 1)) << "the colour is restored";
    }
}

TEST_F(SharedUtilitiesTest, DrawLineDefaultsAndPoints) {
    Host::Overlay& overlay = Host::Overlay::Current();
    // The overloads without a colour take the content colour, so the first two lines below must
    // come out green.
    overlay.SetContentColor({0, 1, 0, 1});
    SharedUtilities::DrawLine(Host::Rect(1, 2, 3, 4));
    SharedUtilities::DrawLine(Host::Vector2(0, 0), Host::Vector2(4, 0), 2.0f);
    SharedUtilities::DrawPoint({5, 6}, Host::Color(0, 0, 1, 1), 4);
    ASSERT_EQ(overlay.draws().size(), 3u);
    EXPECT_EQ(overlay.draws()[0].color, Host::Color(0, 1, 0, 1));
    // The rectangle overload draws its diagonal: from (1, 2) it spans 3 by 4, which gives a length
    // of 5.
    EXPECT_FLOAT_EQ(overlay.draws()[0].position.width, 5);
    EXPECT_EQ(overlay.draws()[1].color, Host::Color(0, 1, 0, 1));
    // The line lies flat on y 0, so one unit across the strip must land on 2, the width asked for.
    const Vector3 across = overlay.draws()[1].matrix.MultiplyPoint({0, 1, 0});
    EXPECT_NEAR(across.y, 2, 1e-5f);

    const Host::OverlayTextureDraw& point = overlay.draws()[2];
    EXPECT_EQ(point.color, Host::Color(0, 0, 1, 1));
    EXPECT_EQ(point.position, Host::Rect(5, 6, 1, 1));
    // Scaled by 4 about (5, 6.5): the unit square becomes 4 wide, its middle row stays in place.
    const Vector3 corner = point.matrix.MultiplyPoint({5, 6, 0});
    const Vector3 opposite = point.matrix.MultiplyPoint({6, 7, 0});
    // In numbers, y goes from 6 to 6.5 - 4 * 0.5 = 4.5 and from 7 to 8.5, while x stays at 5 on
    // the left and reaches 5 + 4 * 1 = 9 on the right.
    EXPECT_NEAR(corner.x, 5, 1e-5f);
    EXPECT_NEAR(corner.y, 4.5f, 1e-5f);
    EXPECT_NEAR(opposite.x, 9, 1e-5f);
    EXPECT_NEAR(opposite.y, 8.5f, 1e-5f);
    EXPECT_EQ(SharedUtilities::LineTexture(), overlay.draws()[0].texture) << "one texture for the run";
}

// The three low bits of `i` each choose a side along one axis, so 0 to 7 meet every corner once.
// With centre (1, 2, 3) and size (2, 4, 6), 0 gives (0, 0, 0), 1 gives (2, 0, 0) and 7 gives (2,
// 4, 6). A size of zero on an axis would merge corners in the set.
std::set<std::array<float, 3>> Corners(const Vector3& center, const Vector3& size) {
    std::set<std::array<float, 3>> out;
    for (int i = 0; i < 8; ++i)
        out.insert({center.x + ((i & 1) ? 0.5f : -0.5f) * size.x,
                    center.y + ((i & 2) ? 0.5f : -0.5f) * size.y,
                    center.z + ((i & 4) ? 0.5f : -0.5f) * size.z});
    return out;
}

// Tells what a line between two box corners is: one differing axis means an edge, two a diagonal
// of a face, three a diagonal through the box. Exact comparison works here because the corners are
// small whole numbers.
int DifferingAxes(const Vector3& a, const Vector3& b) {
    return (a.x != b.x) + (a.y != b.y) + (a.z != b.z);
}

TEST_F(SharedUtilitiesTest, DebugBoxDrawsTwelveEdgesAndThreeDiagonals) {
    const Vector3 center(1, 2, 3), size(2, 4, 6);
    const Host::Color color(1, 0.5f, 0, 1);
    SharedUtilities::DebugExtents::DrawBox(center, size, color);
    const auto& lines = Host::DebugLines::Current().lines();
    ASSERT_EQ(lines.size(), 15u);
    const auto corners = Corners(center, size);
    std::set<std::pair<std::array<float, 3>, std::array<float, 3>>> edges;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Host::DebugLine& l = lines[i];
        EXPECT_EQ(l.color, color);
        const std::array<float, 3> s{l.start.x, l.start.y, l.start.z}, e{l.end.x, l.end.y, l.end.z};
        EXPECT_TRUE(corners.contains(s) && corners.contains(e)) << i;
        // The 12 edges must come first and the diagonals last; the comparison with the editor box
        // below relies on this order.
        EXPECT_EQ(DifferingAxes(l.start, l.end), i < 12 ? 1 : 3) << i;
        // minmax puts the two ends in a fixed order, so a line drawn again backwards would fall on
        // the same entry and lower the count.
        edges.insert(std::minmax(s, e));
    }
    EXPECT_EQ(edges.size(), 15u) << "no line is drawn twice";

    // The editor version draws the same edges in the same order but no diagonals, so the debug
    // lines serve as its expected values.
    SharedUtilities::EditorExtents::DrawBox(Host::Bounds(center, size), color);
    const auto& shapes = Host::SceneOverlay::Current().shapes();
    ASSERT_EQ(shapes.size(), 12u);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_EQ(shapes[i].a, lines[i].start) << i;
        EXPECT_EQ(shapes[i].b, lines[i].end) << i;
        EXPECT_EQ(shapes[i].color, color);
    }
}

TEST_F(SharedUtilitiesTest, WireCubeAreaFollowsTheTransformAndRestoresTheMatrix) {
    SceneObject* parent = SceneObject::Create("parent");
    // The turns of 45 degrees on the parent and on the target add up to 90, so a helper that used
    // the local rotation alone would give another result.
    parent->transform().SetEulerAngles({0, 0, 45});
    SceneObject* target = SceneObject::Create("target", &parent->transform());
    target->transform().SetLocalEulerAngles({0, 0, 45});
    target->transform().SetLocalScale({2, 1, 1});
    Host::SceneOverlay& overlay = Host::SceneOverlay::Current();
    // A matrix already in place must be replaced for the drawing, not multiplied in: the cube's
    // centre is expected at z 7, not at 7 + 9 = 16.
    const Host::Matrix4x4 before = Host::Matrix4x4::Translate({0, 0, 9});
    overlay.SetMatrix(before);

    EditorDrawHelpers::EditorDrawWireCubeArea(target->transform(), Host::Bounds({5, 6, 7}, {2, 4, 6}),
                                              Host::Color(0, 1, 1, 1));
    ASSERT_EQ(overlay.shapes().size(), 1u);
    const Host::SceneOverlayShape& cube = overlay.shapes()[0];
    EXPECT_EQ(cube.kind, Host::SceneOverlayShape::Kind::WireCube);
    // The cube is recorded around zero, and the matrix alone carries the centre of the box.
    EXPECT_EQ(cube.a, Vector3::zero());
    EXPECT_EQ(cube.b, Vector3(2, 4, 6));
    EXPECT_EQ(cube.color, Host::Color(0, 1, 1, 1));
    // Centred on the box, turned by the world rotation (90 degrees) and stretched by the local scale.
    const Vector3 origin = cube.matrix.MultiplyPoint({0, 0, 0});
    const Vector3 alongX = cube.matrix.MultiplyPoint({1, 0, 0});
    EXPECT_NEAR(origin.x, 5, 1e-5f);
    EXPECT_NEAR(origin.y, 6, 1e-5f);
    EXPECT_NEAR(origin.z, 7, 1e-5f);
    // The point (1, 0, 0) is stretched to (2, 0, 0), turned to (0, 2, 0) and moved by (5, 6, 7),
    // which gives (5, 8, 7). Turning before stretching would end at y 7.
    EXPECT_NEAR(alongX.x, 5, 1e-5f);
    EXPECT_NEAR(alongX.y, 8, 1e-5f);
    EXPECT_EQ(overlay.matrix(), before);
    // Only the matrix is put back; the overlay keeps the colour that was passed in.
    EXPECT_EQ(overlay.color(), Host::Color(0, 1, 1, 1));
}

} // namespace
} // namespace Assets::Scripts::Common::Shared
