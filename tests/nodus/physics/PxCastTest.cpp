/*
 * Checks what the scene's queries return: area, ray and hit casts, the choice of the nearest body,
 * averaged speeds and the typed forms that yield owners instead of bodies. Plain casts return
 * references to pooled lists, which stay filled until the next working step, so the tests compare
 * them before stepping. Typed casts fill a container of the caller's and hold no pooled list
 * afterwards. The predefined filters are shared objects, set just before the cast that uses them.
 */
#include "PxTestSupport.h"

#include "nodus/physics/FilterType.h"
#include "nodus/physics/PxFilter.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace PxTest {
namespace PxCastTests {
namespace {

const Bounds2f kUnit(0.0f, 0.0f, 1.0f, 1.0f);

// Boxes that share only an edge do not count as overlapping. The overlap has to reach 0.0001:
// 0.00005 is not enough, while a box ending at 1.0001 is found. Bodies resting side by side
// therefore do not find each other.
TEST(PxCast, AreaCastNeedsAnOverlapOfTheTolerance) {
    struct Case {
        std::string name;
        Bounds2f box;
        bool found;
    };
    // Against the body (1, 0, 2, 1).
    const std::vector<Case> cases{
        {"TouchesLeft", {0.0f, 0.0f, 1.0f, 1.0f}, false},
        {"HalfToleranceLeft", {0.0f, 0.0f, 1.00005f, 1.0f}, false},
        {"ToleranceLeft", {0.0f, 0.0f, 1.0001f, 1.0f}, true},
        {"TouchesRight", {2.0f, 0.0f, 3.0f, 1.0f}, false},
        {"TouchesTop", {1.0f, 1.0f, 2.0f, 2.0f}, false},
        {"OverlapsTop", {1.0f, 0.999f, 2.0f, 2.0f}, true},
        {"TouchesBottom", {1.0f, -1.0f, 2.0f, 0.0f}, false},
        {"Inside", {1.2f, 0.2f, 1.8f, 0.8f}, true},
    };
    PxWorld w;
    PxBody* body = w.Solid(Bounds2f(1.0f, 0.0f, 2.0f, 1.0f), PxLayer::Hero);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PxScene::BodyList& found = w.scene.AreaCast(c.box, nullptr);
        EXPECT_EQ(found, c.found ? PxScene::BodyList{body} : PxScene::BodyList{});
    }
}

TEST(PxCast, AreaCastListsEachBodyOnceByColumnsThenRows) {
    PxWorld w;
    // This body spreads over both columns and both rows of the area, yet it may be listed only
    // once, at the first place it is met.
    PxBody* wide = w.Solid(Bounds2f(0.5f, 0.5f, 1.5f, 1.5f), PxLayer::Hero);
    PxBody* upper = w.Solid(Bounds2f(0.1f, 1.6f, 0.4f, 1.9f), PxLayer::Hero);
    PxBody* lower = w.Solid(Bounds2f(1.6f, 0.1f, 1.9f, 0.4f), PxLayer::Hero);
    // The left column is walked upwards first and gives wide, then upper; the right column then
    // adds lower. Going row by row would put lower before upper.
    EXPECT_EQ(w.scene.AreaCast(Bounds2f(0.0f, 0.0f, 2.0f, 2.0f), nullptr),
              (PxScene::BodyList{wide, upper, lower}));
}

TEST(PxCast, FiltersSelectTheBodiesOfACast) {
    PxWorld w;
    Named wallOwner("wall");
    Crate crate("crate");
    Lamp lamp("lamp");
    PxBody* wall = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), PxLayer::Walls, &wallOwner);
    PxBody* hero = w.Solid(Bounds2f(1.0f, 0.0f, 2.0f, 1.0f), PxLayer::Hero, &crate);
    PxBody* trigger =
        w.scene.CreateTrigger(kUnit, Vector2f(2.0f, 0.0f), Orientation2::Default, nullptr, &lamp);
    // These flags serve the Hit cases: wall is hit on Left and Right, hero on Bottom only, so no
    // body has both Left and Bottom.
    hero->SetGlobalHit(Direction2::Bottom, true);
    wall->SetGlobalHit(Direction2::Left, true);
    wall->SetGlobalHit(Direction2::Right, true);
    // Static, so that the captureless lambdas below can return their addresses.
    static FilterType<Crate> crates;
    static FilterType<Lamp> lamps;

    // The filter is a function, not a pointer, because several cases share one filter object. If
    // all were set while the table was built, the last Set would decide for each of them; calling
    // the function in the loop sets the filter right before its cast.
    struct Case {
        std::string name;
        std::function<PxFilter*()> filter;
        PxScene::BodyList expected;
    };
    // Body and Object name what to leave out, whereas Layers and the type filters name what to
    // keep. LayersAndBody does both: it keeps the given layers minus that one body.
    const std::vector<Case> cases{
        {"None", [] { return nullptr; }, {wall, hero, trigger}},
        {"Layers", [] { return PxFilter::LayersFilter().Set(PxLayer::Trigger); }, {trigger}},
        {"LayersAnyBit",
         [] { return PxFilter::LayersFilter().Set(PxLayer::Hero | PxLayer::Walls); },
         {wall, hero}},
        {"Body", [&] { return PxFilter::BodyFilter().Set(hero); }, {wall, trigger}},
        {"Object", [&] { return PxFilter::ObjectFilter().Set(&crate); }, {wall, trigger}},
        {"LayersAndBody",
         [&] { return PxFilter::LayersAndBodyFilter().Set(PxLayer::All, wall); },
         {hero, trigger}},
        {"LayersAndSpeed", [] { return PxFilter::LayersAndSpeedFilter().Set(PxLayer::Body); }, {wall, hero}},
        {"Hit1", [] { return PxFilter::Hit1Filter().Set(Direction2::Bottom); }, {hero}},
        {"Hit2", [] { return PxFilter::Hit2Filter().Set(Direction2::Left, Direction2::Right); }, {wall}},
        {"Hit2NeedsBoth",
         [] { return PxFilter::Hit2Filter().Set(Direction2::Left, Direction2::Bottom); },
         {}},
        {"TypeCrate", [] { return &crates; }, {hero}},
        {"TypeLamp", [] { return &lamps; }, {trigger}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(w.scene.AreaCast(Bounds2f(0.0f, 0.0f, 3.0f, 1.0f), c.filter()), c.expected);
    }
    // Set returns the shared filter itself, so a second Set changes what an earlier returned
    // pointer selects.
    EXPECT_EQ(PxFilter::LayersFilter().Set(PxLayer::Hero), &PxFilter::LayersFilter());
}

TEST(PxCast, RayCastReportsEntryPointsNearestFirst) {
    PxWorld w;
    Named farOwner("far");
    Named nearOwner("near");
    // The far body is created first, so an order by creation would fail the checks below.
    PxBody* farBody = w.Solid(Bounds2f(4.0f, 0.0f, 5.0f, 1.0f), PxLayer::Walls, &farOwner);
    PxBody* nearBody = w.Solid(Bounds2f(2.0f, 0.0f, 3.0f, 1.0f), PxLayer::Hero, &nearOwner);

    const PxScene::RayCastList& forward =
        w.scene.RayCast(Vector2f(0.0f, 0.5f), Vector2f(6.0f, 0.5f), nullptr);
    ASSERT_EQ(forward.size(), 2u);
    EXPECT_EQ(forward[0]->Body, nearBody);
    ExpectVector(forward[0]->Point, 2.0f, 0.5f, 0.0f);
    ExpectVector(forward[0]->Normal, -1.0f, 0.0f, 0.0f);
    // Distance runs from the beginning of the ray to the point where it enters the box: from x = 0
    // to the side at x = 2. The normal belongs to the side entered and points back towards the
    // start.
    EXPECT_EQ(forward[0]->Distance, 2.0f);
    EXPECT_EQ(forward[1]->Body, farBody);
    EXPECT_EQ(forward[1]->Distance, 4.0f);
    EXPECT_EQ(forward[0]->ToString(), "near point: X: 2 Y: 0.5 normal: X: -1 Y: 0 distance: 2");

    // Reversing the ray swaps the order and the side: it enters the far body at x = 5, so the
    // distance is 6 - 5 = 1 and the normal points to positive X.
    const PxScene::RayCastList& back = w.scene.RayCast(Vector2f(6.0f, 0.5f), Vector2f(0.0f, 0.5f), nullptr);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->Body, farBody);
    ExpectVector(back[0]->Normal, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(back[0]->Distance, 1.0f);
    EXPECT_EQ(back[1]->Body, nearBody);

    const PxScene::RayCastList& up = w.scene.RayCast(Vector2f(2.5f, -2.0f), Vector2f(2.5f, 2.0f), nullptr);
    ASSERT_EQ(up.size(), 1u);
    ExpectVector(up[0]->Point, 2.5f, 0.0f, 0.0f);
    ExpectVector(up[0]->Normal, 0.0f, -1.0f, 0.0f);

    const PxScene::RayCastList& filtered = w.scene.RayCast(Vector2f(0.0f, 0.5f), Vector2f(6.0f, 0.5f),
                                                           PxFilter::LayersFilter().Set(PxLayer::Walls));
    ASSERT_EQ(filtered.size(), 1u);
    EXPECT_EQ(filtered[0]->Body, farBody);
}

// A box that holds the ray's start is not reported, and a start within the tolerance of its side
// counts as inside. From 1.99995 the box at 2 is skipped and the next one is entered after 4 -
// 1.99995 = 2.00005. A caller may thus cast from within a body without finding that body.
TEST(PxCast, RayCastSkipsTheBoxItStartsInAndEmptySegments) {
    struct Case {
        std::string name;
        Vector2f begin;
        Vector2f end;
        std::vector<float> distances;
    };
    // Bodies at (2, 0, 3, 1) and (4, 0, 5, 1).
    const std::vector<Case> cases{
        {"FromInside", {2.5f, 0.5f}, {6.0f, 0.5f}, {1.5f}},
        {"WithinToleranceOfTheSide", {1.99995f, 0.5f}, {6.0f, 0.5f}, {2.00005f}},
        {"ZeroLength", {0.0f, 0.5f}, {0.00005f, 0.5f}, {}},
        {"EndsShort", {0.0f, 0.5f}, {1.9f, 0.5f}, {}},
    };
    PxWorld w;
    w.Solid(Bounds2f(2.0f, 0.0f, 3.0f, 1.0f), PxLayer::Hero);
    w.Solid(Bounds2f(4.0f, 0.0f, 5.0f, 1.0f), PxLayer::Hero);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> distances;
        for (const PxRayCastInfo* hit : w.scene.RayCast(c.begin, c.end, nullptr))
            distances.push_back(hit->Distance);
        ASSERT_EQ(distances.size(), c.distances.size());
        // The expected distances are not exact in float, so they are compared with a margin well
        // below the tolerance being tested.
        for (std::size_t i = 0; i < distances.size(); ++i) EXPECT_NEAR(distances[i], c.distances[i], 1e-5f);
    }
}

// A ray along a shared edge must report both neighbours; neither may hide the other because the
// distances are equal.
TEST(PxCast, RayCastReportsBothBodiesAtOneDistance) {
    PxWorld w;
    PxBody* lower = w.Solid(Bounds2f(1.0f, 0.0f, 2.0f, 0.5f), PxLayer::Hero);
    PxBody* upper = w.Solid(Bounds2f(1.0f, 0.5f, 2.0f, 1.0f), PxLayer::Hero);
    // Along their shared side: both are entered at (1, 0.5).
    const PxScene::RayCastList& hits = w.scene.RayCast(Vector2f(0.0f, 0.5f), Vector2f(3.0f, 0.5f), nullptr);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->Distance, 1.0f);
    EXPECT_EQ(hits[1]->Distance, 1.0f);
    std::vector<PxBody*> bodies{hits[0]->Body, hits[1]->Body};
    // The order of hits at equal distance is not promised, so both lists are sorted by address
    // before they are compared.
    std::sort(bodies.begin(), bodies.end());
    std::vector<PxBody*> expected{lower, upper};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(bodies, expected);
}

// Starting beside the caster, the cast collects squeezed neighbours until it meets a body that is
// not squeezed. In "SSW" the wall holds the two before it, and the wall itself is left out. In
// "SS" nothing stands behind the last one, so the whole chain is dropped and the result is empty.
TEST(PxCast, HitCastFollowsSqueezedBodiesUpToWhatHoldsThem) {
    struct Case {
        std::string name;
        // Cells right of the caster: 'S' squeezed (blocked left and right), 'N' not, 'W' a wall.
        std::string row;
        std::size_t chain;
    };
    const std::vector<Case> cases{
        {"NothingBeside", "", 0},     {"ChainAgainstAWall", "SSW", 2}, {"EndsAtABodyThatGave", "SN", 1},
        {"EndsInFreeSpace", "SS", 0}, {"FirstNotSqueezed", "NS", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PxWorld w;
        PxBody* caster = w.Solid(kUnit, PxLayer::Hero);
        std::vector<PxBody*> row;
        for (std::size_t i = 0; i < c.row.size(); ++i) {
            const float x = static_cast<float>(i + 1);
            PxBody* body =
                w.Solid(Bounds2f(x, 0.0f, x + 1.0f, 1.0f), c.row[i] == 'W' ? PxLayer::Walls : PxLayer::Cargo);
            if (c.row[i] == 'S') {
                // Squeezed means hit on both sides along the cast's axis. The flags are set by
                // hand and no step runs, so the row stays exactly as laid out.
                body->SetGlobalHit(Direction2::Left, true);
                body->SetGlobalHit(Direction2::Right, true);
            }
            row.push_back(body);
        }
        // The expected bodies are the first ones of the row, ordered outwards from the caster.
        const PxScene::BodyList expected(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(c.chain));
        EXPECT_EQ(w.scene.HitCast(caster, nullptr, Direction2::Right), expected);
    }
}

// Bodies are ranked by the side that faces the start of the search: the lowest MinX for Right, the
// highest MaxX for Left, the lowest MinY for Top and the highest MaxY for Bottom.
TEST(PxCast, GetNearestPrefersTheNearSideThenTheCentreLine) {
    struct Case {
        std::string name;
        Bounds2f global;
        Direction2 direction;
        std::vector<Bounds2f> bodies;
        int nearest;
    };
    const Bounds2f rightBox(2.0f, 0.0f, 4.0f, 2.0f);
    // In the centred tie the sides differ by 0.00005, which is within the tolerance, so the centre
    // line decides. The box is centred on Y = 1; the first body's centre is at 1.5 and the
    // second's at 1, so the second wins although its side is slightly farther.
    const std::vector<Case> cases{
        {"Closer", rightBox, Direction2::Right, {{2.6f, 0.5f, 3.6f, 1.5f}, {2.5f, 0.5f, 3.5f, 1.5f}}, 1},
        {"TieGoesToTheCentred",
         rightBox,
         Direction2::Right,
         {{2.5f, 1.0f, 3.5f, 2.0f}, {2.50005f, 0.5f, 3.50005f, 1.5f}},
         1},
        {"FullTieKeepsTheEarlier",
         rightBox,
         Direction2::Right,
         {{2.5f, 0.5f, 3.5f, 1.5f}, {2.5f, 0.5f, 3.5f, 1.5f}},
         0},
        {"Left",
         Bounds2f(0.0f, 0.0f, 2.0f, 2.0f),
         Direction2::Left,
         {{0.5f, 0.0f, 1.4f, 1.0f}, {0.5f, 0.0f, 1.5f, 1.0f}},
         1},
        {"Top",
         Bounds2f(0.0f, 0.0f, 2.0f, 2.0f),
         Direction2::Top,
         {{0.0f, 0.3f, 1.0f, 1.0f}, {0.0f, 0.4f, 1.0f, 1.0f}},
         0},
        {"Bottom",
         Bounds2f(0.0f, 0.0f, 2.0f, 2.0f),
         Direction2::Bottom,
         {{0.0f, 0.0f, 1.0f, 1.6f}, {0.0f, 0.0f, 1.0f, 1.7f}},
         1},
        {"Empty", rightBox, Direction2::Right, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PxWorld w;
        std::vector<PxBody*> bodies;
        for (const Bounds2f& box : c.bodies) bodies.push_back(w.Solid(box, PxLayer::Hero));
        PxBody* nearest = PxScene::GetNearest(c.global, c.direction, bodies);
        // An index of -1 stands for no body: an empty list gives null.
        EXPECT_EQ(nearest, c.nearest < 0 ? nullptr : bodies[static_cast<std::size_t>(c.nearest)]);
    }
}

TEST(PxCast, CalculateSpeedAveragesMeasuredAndStaticSpeeds) {
    PxWorld w;
    // An empty list gives zero instead of a division by a count of zero.
    EXPECT_EQ(PxScene::CalculateSpeed({}).X, 0.0f);
    EXPECT_EQ(PxScene::CalculateSpeed({}).Y, 0.0f);
    PxBody* turned = w.scene.CreateBody(kUnit, Vector2f::Zero, Orientation2(Rotation2::Angle90, Flip2::No),
                                        PxLayer::Elevators, nullptr);
    PxBody* plain = w.Solid(kUnit, PxLayer::Hero);
    // The measured speed is written directly, and no step follows that would measure it anew.
    turned->GlobalSpeed = Vector2f(2.0f, 0.0f);
    turned->LocalStaticSpeed = Vector2f(1.0f, 0.0f);
    plain->GlobalSpeed = Vector2f(0.0f, 4.0f);
    const std::vector<PxBody*> bodies{turned, plain};
    // The static speed of turned is rotated to (0, 1), so that body counts as (2, 1) and plain as
    // (0, 4). Their sum (2, 5) halved is (1, 2.5).
    ExpectVector(PxScene::CalculateSpeed(bodies), 1.0f, 2.5f, 0.0f);
}

TEST(PxCast, TypedCastsListEachOwnerOnce) {
    PxWorld w;
    Crate first("first");
    Crate second("second");
    Lamp lamp("lamp");
    w.Solid(Bounds2f(0.1f, 0.0f, 0.9f, 1.0f), PxLayer::Cargo, &first);
    w.Solid(Bounds2f(1.1f, 0.0f, 1.9f, 1.0f), PxLayer::Cargo, &lamp);
    w.Solid(Bounds2f(2.1f, 0.0f, 2.9f, 1.0f), PxLayer::Cargo, &first);
    w.Solid(Bounds2f(3.1f, 0.0f, 3.9f, 1.0f), PxLayer::Cargo, &second);
    w.Solid(Bounds2f(4.1f, 0.0f, 4.9f, 1.0f), PxLayer::Cargo, nullptr);
    // The two boxes overlap between 2 and 2.5, and first owns a body in that strip as well as one
    // at the left. It is met several times and must still be listed once.
    const std::vector<Bounds2f> boxes{{0.0f, 0.0f, 2.5f, 1.0f}, {2.0f, 0.0f, 5.0f, 1.0f}};

    // The old entry shows that the cast clears the container: appending would leave second in
    // front of first. Lamps and the body without an owner are passed over.
    std::vector<Crate*> crates{&second};
    w.scene.AreaCast<Crate>(boxes, nullptr, crates);
    EXPECT_EQ(crates, (std::vector<Crate*>{&first, &second}));

    std::vector<Lamp*> lamps;
    w.scene.AreaCast<Lamp>(Bounds2f(0.0f, 0.0f, 5.0f, 1.0f), nullptr, lamps);
    EXPECT_EQ(lamps, std::vector<Lamp*>{&lamp});

    auto pool = Containers::LnkList<Crate*>::CreateNodeAllocator();
    // The list takes its nodes from the pool, so the pool is declared first and outlives it.
    Containers::LnkList<Crate*> linked(&pool);
    linked.AddLast(&second);
    w.scene.AreaCast<Crate>(Bounds2f(0.0f, 0.0f, 3.0f, 1.0f), nullptr, linked);
    ASSERT_EQ(linked.Count(), 1);
    EXPECT_EQ(linked.GetHead()->Value, &first);

    // The lamp's body is nearer but has the wrong type, so the search goes on to first. Leftwards,
    // the body without an owner is passed over in the same way and second is found.
    EXPECT_EQ(w.scene.GetNearest<Crate>(Bounds2f(1.0f, 0.0f, 5.0f, 1.0f), Direction2::Right, nullptr),
              &first);
    EXPECT_EQ(w.scene.GetNearest<Crate>(Bounds2f(0.0f, 0.0f, 5.0f, 1.0f), Direction2::Left, nullptr),
              &second);
    EXPECT_EQ(w.scene.GetNearest<Lamp>(Bounds2f(2.0f, 0.0f, 5.0f, 1.0f), Direction2::Right, nullptr),
              nullptr);
    // No step has run here, so the typed casts must have given back their working lists
    // themselves.
    EXPECT_EQ(w.scene.AllocatorAreaCastLists().Busy(), 0);
}

TEST(PxCast, ResultsLiveUntilTheNextWorkingStep) {
    PxWorld w;
    PxBody* body = w.Solid(kUnit, PxLayer::Hero);
    const PxScene::BodyList& area = w.scene.AreaCast(kUnit, nullptr);
    // The hit cast finds nothing, yet it takes a list from the same pool as the area cast, hence
    // the two busy lists below.
    const PxScene::BodyList& chain = w.scene.HitCast(body, nullptr, Direction2::Right);
    const PxScene::RayCastList& ray = w.scene.RayCast(Vector2f(-1.0f, 0.5f), Vector2f(2.0f, 0.5f), nullptr);
    ASSERT_EQ(ray.size(), 1u);
    EXPECT_EQ(w.scene.AllocatorAreaCastLists().Busy(), 2);
    EXPECT_EQ(w.scene.AllocatorRayCastInfo().Busy(), 1);

    // Update(false) is not a working step: the results and their lists stay as they were.
    w.scene.Update(false);
    EXPECT_EQ(area, PxScene::BodyList{body});
    EXPECT_EQ(ray.size(), 1u);

    w.Step();
    // Reading the old references still works because the pool keeps the list objects, but they are
    // now empty. Copy a result that has to outlive a step.
    EXPECT_TRUE(area.empty());
    EXPECT_TRUE(ray.empty());
    EXPECT_EQ(w.scene.AllocatorAreaCastLists().Busy(), 0);
    EXPECT_EQ(w.scene.AllocatorRayCastLists().Busy(), 0);
    EXPECT_EQ(w.scene.AllocatorRayCastInfo().Busy(), 0);
    EXPECT_EQ(w.scene.AllocatorRayCastPositionLists().Busy(), 0);
    // A later cast may be handed the same list.
    const PxScene::BodyList& again = w.scene.AreaCast(Bounds2f(-1.0f, -1.0f, 2.0f, 2.0f), nullptr);
    // The reused list now holds the new cast's result, so a reference kept from before would
    // silently show other bodies.
    EXPECT_TRUE(&again == &area || &again == &chain);
    EXPECT_EQ(again, PxScene::BodyList{body});
}

} // namespace
} // namespace PxCastTests
} // namespace PxTest
