#include "PxTestSupport.h"

#include "nodus/base/Segment2f.h"
#include "nodus/physics/IPxObserver.h"
#include "nodus/physics/PxFilter.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

namespace PxTest {
namespace {

using testing::ElementsAre;

// The ids of the bodies placed, in order: in a step, the order in which the step moved them.
class Placements : public IPxObserver {
public:
    std::vector<std::int32_t> ids;
    bool Watching() const override { return true; }
    void OnBodyCreated(const PxBody&) override {}
    void OnBodyChanged(const PxBody& body) override { ids.push_back(body.Id); }
    void OnBodyDestroyed(const PxBody&) override {}
    void OnAreaCast(const Bounds2f&) override {}
    void OnRayCast(const Segment2f&) override {}
    void OnEndFrame() override {}
    void OnDebug(bool) override {}
    void OnUpdate(bool) override {}
};

// Casts and collisions see a body's new layer and place at once, never what the grid held before.
TEST(PxGrid, CastsAndCollisionsSeeLayerChangesAndMovesAtOnce) {
    PxWorld w;
    PxBody* box = w.Solid(Bounds2f(1.0f, 0.0f, 2.0f, 1.0f), PxLayer::Walls);
    PxBody* mover = w.Solid(Bounds2f(0.0f, 0.0f, 0.95f, 1.0f), PxLayer::Hero);
    const Bounds2f around(0.5f, 0.0f, 2.5f, 1.0f);
    EXPECT_EQ(Ids(w.scene.AreaCast(around, PxFilter::LayersFilter().Set(PxLayer::Walls))), (std::vector{1}));

    box->SetLayer(PxLayer::Effects | PxLayer::Body);
    EXPECT_TRUE(w.scene.AreaCast(around, PxFilter::LayersFilter().Set(PxLayer::Walls)).empty());
    EXPECT_EQ(Ids(w.scene.AreaCast(around, PxFilter::LayersAndBodyFilter().Set(PxLayer::Effects, mover))),
              (std::vector{1}));
    // A wall would stop the mover; a body of a lower rank is pushed.
    mover->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
    w.Step();
    ExpectVector(mover->Position(), 0.125f, 0.0f);
    ExpectVector(box->Position(), 1.075f, 0.0f);

    box->SetPosition(Vector2f(5.0f, 0.0f));
    EXPECT_EQ(Ids(w.scene.AreaCast(around, nullptr, false)), (std::vector{2}));
    EXPECT_EQ(Ids(w.scene.AreaCast(Bounds2f(4.5f, 0.0f, 6.5f, 1.0f), nullptr)), (std::vector{1}));
}

// More bodies in one cell than it keeps in place: casts still list them in the order they entered,
// whatever leaves in between.
TEST(PxGrid, ACrowdedCellKeepsItsOrder) {
    PxWorld w;
    std::vector<PxBody*> bodies;
    for (int i = 0; i < 6; ++i) {
        const float x = 0.05f + 0.1f * static_cast<float>(i);
        bodies.push_back(w.Solid(Bounds2f(x, 0.1f, x + 0.05f, 0.9f), PxLayer::Hero));
    }
    const Bounds2f cell(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(Ids(w.scene.AreaCast(cell, nullptr)), (std::vector{1, 2, 3, 4, 5, 6}));
    w.scene.DestroyBody(bodies[1]);
    w.scene.DestroyBody(bodies[4]);
    EXPECT_EQ(Ids(w.scene.AreaCast(cell, nullptr)), (std::vector{1, 3, 4, 6}));
    w.scene.DestroyBody(bodies[0]);
    PxBody* late = w.Solid(Bounds2f(0.2f, 0.1f, 0.25f, 0.9f), PxLayer::Hero);
    // Moved within the cell: it keeps its place, and casts see where it is now.
    bodies[3]->SetPosition(Vector2f(0.85f, 0.1f));
    EXPECT_EQ(Ids(w.scene.AreaCast(cell, nullptr)), (std::vector{3, 4, 6, late->Id}));
    EXPECT_TRUE(w.scene.AreaCast(Bounds2f(0.32f, 0.0f, 0.42f, 1.0f), nullptr).empty());
    EXPECT_EQ(Ids(w.scene.AreaCast(Bounds2f(0.8f, 0.0f, 0.95f, 1.0f), nullptr)), (std::vector{4}));
    EXPECT_EQ(Ids(w.scene.GetNode(Vector2i(0, 0))->List), (std::vector{3, 4, 6, late->Id}));
}

// A cell with one or two bodies, then crowded, then emptied to none and filled again: at each stage casts
// list exactly its bodies in the order they entered, with the layer each has now, and the first body
// leaving a pair leaves the second in place.
TEST(PxGrid, ACellEmptiedAndFilledAgainListsWhatIsInIt) {
    PxWorld w;
    const Bounds2f cell(0.0f, 0.0f, 1.0f, 1.0f);
    const auto walls = [&] {
        return Ids(w.scene.AreaCast(cell, PxFilter::LayersFilter().Set(PxLayer::Walls)));
    };
    const auto at = [&](int slot) {
        const float x = 0.05f + 0.1f * static_cast<float>(slot);
        return w.Solid(Bounds2f(x, 0.1f, x + 0.05f, 0.9f), PxLayer::Hero);
    };
    PxBody* first = at(0);
    PxBody* second = at(1);
    second->SetLayer(PxLayer::Walls | PxLayer::Body);
    EXPECT_EQ(walls(), (std::vector{2}));
    w.scene.DestroyBody(first);
    EXPECT_EQ(Ids(w.scene.AreaCast(cell, nullptr)), (std::vector{2}));
    EXPECT_EQ(walls(), (std::vector{2}));

    std::vector<PxBody*> crowd{second};
    for (int slot = 2; slot < 6; ++slot) crowd.push_back(at(slot));
    crowd[2]->SetLayer(PxLayer::Walls | PxLayer::Body);
    EXPECT_EQ(Ids(w.scene.AreaCast(cell, nullptr)), (std::vector{2, 3, 4, 5, 6}));
    EXPECT_EQ(walls(), (std::vector{2, 4}));
    for (PxBody*& body : crowd) w.scene.DestroyBody(body);
    EXPECT_TRUE(w.scene.AreaCast(cell, nullptr).empty());
    EXPECT_TRUE(w.scene.GetNode(Vector2i(0, 0))->List.IsEmpty());

    PxBody* again = at(7);
    PxBody* other = at(8);
    PxBody* third = at(9);
    other->SetLayer(PxLayer::Walls | PxLayer::Body);
    EXPECT_EQ(Ids(w.scene.AreaCast(cell, nullptr)), (std::vector{again->Id, other->Id, third->Id}));
    EXPECT_EQ(walls(), (std::vector{other->Id}));
    EXPECT_EQ(Ids(w.scene.AreaCast(Bounds2f(0.9f, 0.0f, 1.0f, 1.0f), nullptr)), (std::vector{third->Id}));
}

// Bodies near the origin, far away and in between: each is found where it is, and a body crossing a
// cell border far away leaves the old cell for the new one.
TEST(PxGrid, NearAndFarCellsWorkAlike) {
    struct Case {
        const char* name;
        Vector2f at;
    };
    const std::vector<Case> cases{
        {"Origin", {0.25f, 0.0f}},
        {"Far", {100015.5f, 100000.0f}},
        {"FarBelow", {-70000.0f, -3.0f}},
        {"Between", {-1000.0f, 1000.0f}},
    };
    PxWorld w;
    std::vector<PxBody*> bodies;
    for (const Case& c : cases)
        bodies.push_back(w.Solid(Bounds2f(c.at.X, c.at.Y, c.at.X + 0.25f, c.at.Y + 1.0f), PxLayer::Hero));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Vector2f at = cases[i].at;
        EXPECT_EQ(w.scene.AreaCast(Bounds2f(at.X - 2.0f, at.Y - 2.0f, at.X + 2.0f, at.Y + 2.0f), nullptr),
                  PxScene::BodyList{bodies[i]});
        const PxScene::RayCastList& hits =
            w.scene.RayCast(Vector2f(at.X - 1.5f, at.Y + 0.5f), Vector2f(at.X + 1.5f, at.Y + 0.5f), nullptr);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0]->Body, bodies[i]);
    }

    PxBody* far = bodies[1];
    for (int i = 0; i < 4; ++i) {
        far->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
        w.Step();
    }
    ExpectVector(far->Position(), 100016.0f, 100000.0f);
    EXPECT_FALSE(w.scene.GetNode(Vector2i(100015, 100000))->List.Contains(far));
    EXPECT_TRUE(w.scene.GetNode(Vector2i(100016, 100000))->List.Contains(far));
    PxNode* border = w.scene.GetNode(Vector2i(100015, 100000));
    EXPECT_EQ(border->Neighbors[static_cast<int>(Direction2::Right)],
              w.scene.GetNode(Vector2i(100016, 100000)));
}

// Bodies that leave the update list between steps do not change the order of those that stay.
TEST(PxGrid, LeavingBodiesKeepTheStepOrderOfTheRest) {
    PxWorld w;
    std::vector<PxBody*> bodies;
    for (int i = 0; i < 40; ++i)
        bodies.push_back(
            w.Solid(Bounds2f(2.0f * static_cast<float>(i), 0.0f, 2.0f * static_cast<float>(i) + 1.0f, 1.0f),
                    PxLayer::Hero));
    for (int i = 39; i >= 0; --i) bodies[static_cast<std::size_t>(i)]->AddGlobalSpeed(Vector2f(1.0f, 0.0f));
    std::vector<std::int32_t> expected;
    for (int i = 39; i >= 0; --i) {
        if (i % 8 == 3) {
            expected.push_back(i + 1);
        } else {
            w.scene.DestroyBody(bodies[static_cast<std::size_t>(i)]);
        }
    }
    EXPECT_EQ(w.scene.UpdateList().Count(), 5);
    Placements placed;
    w.scene.AddObserver(placed);
    w.Step();
    EXPECT_EQ(placed.ids, expected);
    EXPECT_FALSE(w.scene.UpdateList().IsEmpty());
    w.Step();
    EXPECT_TRUE(w.scene.UpdateList().IsEmpty());
}

} // namespace
} // namespace PxTest
