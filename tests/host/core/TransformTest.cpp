/*
 * Checks rotations made from and read back as Euler angles, and how transforms combine through
 * their parents. The transform tests build small hierarchies, change them through local or world
 * setters and compare the results in the other space. Results are mostly compared within a
 * tolerance, but the world rotations that a transform keeps between reads are compared exactly
 * with a fresh composition from the local rotations. A kept value that misses a change further up
 * the chain fails that comparison.
 */
#include "support/HostFixture.h"

#include "host/core/Quaternion.h"
#include "host/core/Transform.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace HostTests {
namespace {

using Host::Quaternion;
using Host::SceneObject;
using Host::Vector3;

// Angles compared on the circle, so 359.9999 matches 0.
void ExpectAngle(float actual, float expected) {
    // The difference is brought within one turn and then measured the shorter way round: for
    // 359.9999 against 0, d is 359.9999 and 360 - d about 0.0001, which passes.
    float d = std::fmod(std::fabs(actual - expected), 360.0f);
    EXPECT_LT(std::min(d, 360.0f - d), 1e-3f) << "angle " << actual << " expected " << expected;
}

// The tolerance holds for each coordinate by itself. Callers widen it to 1e-4f for values that
// went through a parent's position, rotation and scale.
void ExpectVector(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(QuaternionTest, EulerAppliesZThenXThenYAboutTheSceneAxes) {
    struct Case {
        Vector3 euler, input, expected;
    };
    const Case cases[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        // Z first takes X to Y, then X takes Y to Z; the other order would leave (0, 1, 0).
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
        // X takes Y to Z, then Y takes Z to X.
        {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},
    };
    // The inputs are unit axes and the angles quarter turns, so each result is an axis again and a
    // wrong order or sign shows as a wholly different vector.
    for (const Case& c : cases) ExpectVector(Quaternion::Euler(c.euler) * c.input, c.expected);
}

TEST(QuaternionTest, EulerAnglesReadBackInTheirCanonicalRanges) {
    struct Case {
        Vector3 set, expected;
    };
    // Angles come back between 0 and 360: -30 as 330, -45 as 315, 540 as 180. Each x set here lies
    // strictly between -90 and 90, where the three angles are unique up to whole turns.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}}, {{-30, 200, -45}, {330, 200, 315}},
        {{80, -10, 359}, {80, 350, 359}}, {{0, 540, 90}, {0, 180, 90}},
    };
    for (const Case& c : cases) {
        const Vector3 read = Quaternion::Euler(c.set).eulerAngles();
        ExpectAngle(read.x, c.expected.x);
        ExpectAngle(read.y, c.expected.y);
        ExpectAngle(read.z, c.expected.z);
    }
}

TEST(QuaternionTest, EulerAnglesStraightUpOrDownStillNameTheSameRotation) {
    // With x at 90 or -90 the Y and Z turns share one axis, so many triples name the same
    // rotation. Reading gives z as 0 and leaves the whole turn to y: (90, 30, 20) is the same
    // rotation as (90, 10, 0). Therefore the rotations are compared and not the angles.
    for (const Vector3 set : {Vector3(90, 30, 20), Vector3(-90, 45, 10), Vector3(90, 0, 0)}) {
        const Quaternion q = Quaternion::Euler(set);
        const Vector3 read = q.eulerAngles();
        EXPECT_EQ(read.z, 0.0f);
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(read), q), 1e-2f);
    }
}

class TransformTest : public HostTest {};

// A level object writes its orientation as a half turn about Y (when flipped) followed by a quarter-turn
// multiple about Z, and reads it back from the world Y angle and the local Z angle; the half turn reverses
// the sense of Z, so a flipped 90 reads 270.
TEST_F(TransformTest, EightQuarterTurnOrientationsReadBackThroughWorldYAndLocalZ) {
    SceneObject* parent = SceneObject::Create("Parent");
    // The parent is moved and scaled but not turned, so neither may show in the angles read from
    // the object.
    parent->transform().SetPosition({4, -2, 1});
    parent->transform().SetLocalScale({2, 2, 1});
    SceneObject* object = SceneObject::Create("Object", &parent->transform());
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (bool flip : {false, true}) {
            const float z = 90.0f * static_cast<float>(quarter);
            const float y = flip ? 180.0f : 0.0f;
            // The right-hand factor acts first: the half turn about Y, then the turn about Z.
            object->transform().SetRotation(Quaternion::AngleAxis(z, Vector3::forward()) *
                                            Quaternion::AngleAxis(y, Vector3::up()));
            SCOPED_TRACE(::testing::Message() << "quarter " << quarter << " flip " << flip);
            ExpectAngle(object->transform().eulerAngles().y, y);
            // For a flipped object z reads as 360 - z, for example 270 for 90. The fmod turns the
            // 360 that comes from z = 0 back into 0.
            ExpectAngle(object->transform().localEulerAngles().z, flip ? std::fmod(360.0f - z, 360.0f) : z);
            ExpectAngle(object->transform().eulerAngles().x, 0.0f);
        }
    }
}

TEST_F(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalOne) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 0, 90));
    parent->transform().SetLocalScale({2, 2, 2});

    SceneObject* kept = SceneObject::Create("Kept");
    kept->transform().SetPosition({1, 2, 3});
    kept->transform().SetRotation(Quaternion::Euler(0, 30, 0));
    kept->transform().SetParent(&parent->transform(), true);
    ExpectVector(kept->transform().position(), {1, 2, 3}, 1e-4f);
    // From the parent, the object lies at (-9, 2, 3). Undoing the quarter turn about Z gives (2,
    // 9, 3), and undoing the scale of 2 gives (1, 4.5, 1.5).
    ExpectVector(kept->transform().localPosition(), {1, 4.5f, 1.5f}, 1e-4f);
    EXPECT_LT(Quaternion::Angle(kept->transform().rotation(), Quaternion::Euler(0, 30, 0)), 1e-2f);
    // Keeping the world placement includes the size: under a parent scaled by 2 the object must
    // still measure 1.
    ExpectVector(kept->transform().lossyScale(), {1, 1, 1});

    SceneObject* local = SceneObject::Create("Local");
    local->transform().SetPosition({1, 0, 0});
    local->transform().SetParent(&parent->transform(), false);
    ExpectVector(local->transform().localPosition(), {1, 0, 0});
    // The local position (1, 0, 0) is kept and now read through the parent: scaled to (2, 0, 0),
    // turned to (0, 2, 0), moved to (10, 2, 0).
    ExpectVector(local->transform().position(), {10, 2, 0}, 1e-4f);

    const Vector3 point(0.5f, -3, 7);
    ExpectVector(local->transform().InverseTransformPoint(local->transform().TransformPoint(point)), point,
                 1e-4f);

    // Leaving the parent with the world placement kept must undo the conversion made on entering
    // it.
    kept->transform().SetParent(nullptr, true);
    EXPECT_EQ(kept->transform().parent(), nullptr);
    ExpectVector(kept->transform().position(), {1, 2, 3}, 1e-4f);
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndCyclesAreRefused) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = SceneObject::Create("A", &root->transform());
    SceneObject* b = SceneObject::Create("B", &root->transform());
    SceneObject* c = SceneObject::Create("C", &a->transform());
    EXPECT_EQ(root->transform().GetChild(0), &a->transform());
    EXPECT_EQ(root->transform().GetChild(1), &b->transform());
    // The path names one child per level, separated by slashes; a name that is not found gives
    // null.
    EXPECT_EQ(root->transform().Find("A/C"), &c->transform());
    EXPECT_EQ(root->transform().Find("A/D"), nullptr);

    // Moving B to the front shifts A from index 0 to 1.
    b->transform().SetSiblingIndex(0);
    EXPECT_EQ(root->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1u);

    // C is a grandchild of the root, so this would close a loop, as would A under itself. The
    // checks that follow show that the refused calls left the tree as it was.
    EXPECT_THROW(root->transform().SetParent(&c->transform()), std::invalid_argument);
    EXPECT_THROW(a->transform().SetParent(&a->transform()), std::invalid_argument);
    EXPECT_EQ(root->transform().childCount(), 2u);
    EXPECT_TRUE(c->transform().IsChildOf(root->transform()));
    // With two children the valid indices are 0 and 1; the count itself is already out of range.
    EXPECT_THROW(root->transform().GetChild(2), std::out_of_range);
}

TEST_F(TransformTest, RotateTurnsAboutTheOwnOrTheWorldsAxis) {
    Host::SceneObject* parent = Host::SceneObject::Create("Parent");
    parent->transform().SetEulerAngles({0, 90, 0});
    Host::SceneObject* child = Host::SceneObject::Create("Child", &parent->transform());
    const struct {
        Host::Space Space;
        Host::Vector3 Forward;
    } cases[] = {
        // Its own x axis is the world's -z under the parent: turning about it leaves forward along the world x.
        {Host::Space::Self, {0, -1, 0}},
        {Host::Space::World, {1, 0, 0}},
    };
    // Under the turned parent, forward starts along the world x. A quarter turn about the world's
    // -z takes it to (0, -1, 0), while one about the world x leaves it at (1, 0, 0).
    for (const auto& c : cases) {
        // Starts each case from the same pose; otherwise the second would build on the first one's
        // turn.
        child->transform().SetLocalRotation(Host::Quaternion::identity());
        child->transform().Rotate(Host::Vector3::right(), 90, c.Space);
        EXPECT_LT((child->transform().forward() - c.Forward).magnitude(), 1e-5f) << static_cast<int>(c.Space);
    }
    child->transform().SetLocalRotation(Host::Quaternion::identity());
    // Equal and opposite turns about one axis must cancel, so this also shows that Rotate adds to
    // the present rotation.
    child->transform().Rotate(Host::Vector3::up(), 45);
    child->transform().Rotate(Host::Vector3::up(), -45);
    EXPECT_LT(Host::Quaternion::Angle(child->transform().localRotation(), Host::Quaternion::identity()), 0.01f);
}

// The world rotation as composed through the parents on every read; the kept one must match it bit for bit.
Quaternion ComposedRotation(const Host::Transform& transform) {
    // The recursion groups the product from the top down: ((root * arm) * hand) * finger. Float
    // products are not associative, so a kept rotation grouped differently could differ in its
    // last bits and fail the exact comparison.
    return transform.parent() != nullptr ? ComposedRotation(*transform.parent()) * transform.localRotation()
                                         : transform.localRotation();
}

void ExpectComposed(const Host::Transform& transform) {
    // Built from the local rotations alone, so it cannot repeat an outdated kept value.
    const Quaternion composed = ComposedRotation(transform);
    const Quaternion kept = transform.rotation();
    EXPECT_EQ(kept.x, composed.x) << transform.sceneObject().name();
    EXPECT_EQ(kept.y, composed.y) << transform.sceneObject().name();
    EXPECT_EQ(kept.z, composed.z) << transform.sceneObject().name();
    EXPECT_EQ(kept.w, composed.w) << transform.sceneObject().name();
    const Vector3 direction(0.3f, -1.0f, 2.0f);
    // The inverse direction must agree exactly too, so whatever it is worked out from has to
    // follow the same changes.
    const Vector3 back = transform.InverseTransformDirection(direction);
    const Vector3 expected = Quaternion::Inverse(composed) * direction;
    EXPECT_EQ(back.x, expected.x) << transform.sceneObject().name();
    EXPECT_EQ(back.y, expected.y) << transform.sceneObject().name();
    EXPECT_EQ(back.z, expected.z) << transform.sceneObject().name();
}

// The kept world rotations follow every change up the chain: a turn of an ancestor, of the object itself in
// any form, and a move to another parent or to the top of the scene. Run twice: once reading every object after
// each change, once reading only one of them, so that changes also meet kept parents over stale children.
TEST_F(TransformTest, KeptWorldRotationsFollowEveryChangeUpTheChain) {
    for (const bool readAll : {true, false}) {
        SCOPED_TRACE(readAll ? "every object read after each change" : "one object read after each change");
        SceneObject* root = SceneObject::Create("Root");
        SceneObject* arm = SceneObject::Create("Arm", &root->transform());
        SceneObject* hand = SceneObject::Create("Hand", &arm->transform());
        SceneObject* finger = SceneObject::Create("Finger", &hand->transform());
        SceneObject* other = SceneObject::Create("Other", &root->transform());
        SceneObject* loose = SceneObject::Create("Loose");
        // The changes below address the objects by their index here: 0 root, 1 arm, 2 hand, 3
        // finger, 4 other, 5 loose. Reordering this list would alter what they do.
        const std::vector<SceneObject*> all = {root, arm, hand, finger, other, loose};
        root->transform().SetLocalRotation(Quaternion::Euler(0, 0, 30));
        arm->transform().SetLocalRotation(Quaternion::Euler(10, 0, 0));
        hand->transform().SetLocalRotation(Quaternion::Euler(0, 45, 0));
        other->transform().SetLocalRotation(Quaternion::Euler(0, 180, 0));
        loose->transform().SetLocalRotation(Quaternion::Euler(5, 15, 25));
        // Reads every world rotation once before the first change, so that the changes meet values
        // already kept and not only ones never read.
        for (SceneObject* object : all) ExpectComposed(object->transform());
        // The changes build on one another and must keep their order: the hand goes under the
        // other branch, then to the top, then under the loose object, taking the finger along. The
        // lambdas capture nothing, which lets them be stored as function pointers.
        const struct {
            const char* Change;
            void (*Apply)(const std::vector<SceneObject*>&);
        } changes[] = {
            {"the root turns", [](const auto& o) { o[0]->transform().SetLocalRotation(Quaternion::Euler(0, 0, 75)); }},
            {"a middle one turns in the world",
             [](const auto& o) { o[1]->transform().Rotate(Host::Vector3::up(), 20, Host::Space::World); }},
            {"the hand moves under the other branch",
             [](const auto& o) { o[2]->transform().SetParent(&o[4]->transform(), false); }},
            {"the other branch turns by its world rotation",
             [](const auto& o) { o[4]->transform().SetRotation(Quaternion::Euler(40, 0, 10)); }},
            {"the hand goes to the top keeping its world rotation",
             [](const auto& o) { o[2]->transform().SetParent(nullptr, true); }},
            {"the root turns with the hand gone", [](const auto& o) { o[0]->transform().SetEulerAngles({0, 90, 0}); }},
            {"the loose one takes the hand keeping its local rotation",
             [](const auto& o) { o[2]->transform().SetParent(&o[5]->transform(), false); }},
            {"the loose one turns", [](const auto& o) { o[5]->transform().SetLocalEulerAngles({0, 0, -60}); }},
            {"the finger turns about itself", [](const auto& o) { o[3]->transform().Rotate(Host::Vector3::right(), 33); }},
        };
        std::size_t turn = 0;
        for (const auto& change : changes) {
            SCOPED_TRACE(change.Change);
            change.Apply(all);
            if (readAll) {
                for (SceneObject* object : all) ExpectComposed(object->transform());
            } else {
                // Goes round the objects in turn. With nine changes and six objects, the last
                // three changes read the root, the arm and the hand again, while the others stay
                // unread for several changes.
                ExpectComposed(all[turn++ % all.size()]->transform());
            }
        }
        // Catches objects whose kept rotation went out of date while they were not being read.
        for (SceneObject* object : all) ExpectComposed(object->transform());
    }
}

} // namespace
} // namespace HostTests
