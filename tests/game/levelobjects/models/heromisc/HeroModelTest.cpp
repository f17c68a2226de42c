/*
 * Brings a hero up in a small level, drives it through its own callbacks, its physics scene and
 * its state machine variables, and checks the bodies, slots, events and grid cells that result.
 * Tests that need extra scene objects call Load, add the objects and then wake the level with
 * ManualAwake; the others go through Up. Many expected numbers rest on the same start: a level of
 * 24 x 12 cells and a hero centred at (6, 1.5) with a body 0.8 wide and 1 high, its feet at height
 * 1. Bodies that tests put into the scene point to owners on the test's stack, so they are
 * destroyed before those owners go out of scope.
 */
#include "support/HeroFixture.h"

#include "game/core/camera/CameraLevelPart.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/devtools/TestBlockModel.h"
#include "game/levelobjects/models/common/IExternalLabels.h"
#include "game/levelobjects/models/common/IObstacle.h"
#include "game/levelobjects/models/heromisc/FreeSpaceAboveHeadFilter.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/IExternalContact.h"
#include "game/levelobjects/models/static/bricks/BorderModel.h"
#include "game/levelobjects/views/HeroView.h"
#include "game/utils/BoundsRect.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace HeroTests {
namespace {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace Mobs = Assets::Scripts::LevelObjects::Models::Mobs;
using Nodus::Bounds2f;
using Nodus::Vector2f;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;

// Length of one physics step. A speed becomes a distance per step when multiplied by it, as in the
// expected shove of the pushing test.
constexpr float StepTime = 1.0f / 64.0f;

// Owners of bodies the tests put into the hero's physics scene.
struct Plain : Nodus::Object {};
// Adds no data: the interface alone is what tells this owner from Plain, so any difference in how
// their compensators are treated comes from the type.
struct Obstacle : Nodus::Object, Common::IObstacle {};
struct Labelled : Nodus::Object, Common::IExternalLabels {
    std::vector<std::string> Labels;
    explicit Labelled(std::vector<std::string> labels) : Labels(std::move(labels)) {}
    const std::vector<std::string>& GetExternalLabels() const override { return Labels; }
    void SetExternalLabels(std::vector<std::string> labels) override { Labels = std::move(labels); }
};
// Stores one entry per call, so the size of the list counts the calls and its entries tell who
// made them. Repeated contacts by the same model are kept, not merged.
struct Toucher : Nodus::Object, Mobs::IExternalContact {
    std::vector<Common::IModel*> Touches;
    void ExternalContact(Common::IModel& toucher) override { Touches.push_back(&toucher); }
};

// Compares edge by edge with a tolerance of a few float steps, since the edges may come out of
// arithmetic. The checks are not fatal, so one failure still reports the other edges.
void ExpectBox(const Bounds2f& actual, const Bounds2f& expected) {
    EXPECT_FLOAT_EQ(actual.MinX, expected.MinX);
    EXPECT_FLOAT_EQ(actual.MinY, expected.MinY);
    EXPECT_FLOAT_EQ(actual.MaxX, expected.MaxX);
    EXPECT_FLOAT_EQ(actual.MaxY, expected.MaxY);
}

// Number of explored cells, whatever their place. Tests that care which cells are set read the
// grid by index instead.
std::size_t Marked(const HeroModel& hero) {
    return static_cast<std::size_t>(std::count(hero.Visibility.begin(), hero.Visibility.end(), true));
}

// A definition that lacks one name (none that its own expressions use: the shot button goes with the layer that
// reads it) stops the enable where that name is
// taken: the hero's own handles at step 4 (after the body, the height and the filter), the strategy's at its
// own enable in step 7 (after the subscriptions and the slots), the parts' in their own enables, which leave
// the hero up.
TEST_F(HeroTest, AMissingNameStopsTheEnableWhereItIsTaken) {
    // The three flags tell how far the enable came: slots for the weapon slots, stepping for the
    // entry in both update lists, levelArea for the grid's size being known. They turn true from
    // case to case, because each later name is taken at a later point.
    struct Case {
        const char* name;
        bool slots;
        bool stepping;
        bool levelArea;
        const char* layer = "";
    };
    const Case cases[] = {
        {"FrameTakePressureDamage", false, false, false},
        {"Emptiness", true, false, false},
        {"ButtonCreateFerma", true, true, true, "Weapon"},
        {"CanInteract", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Up(DefinitionWithout(c.name, c.layer));
        const auto exceptions = Exceptions();
        // Exactly one exception means that the failure is reported once and sets off no others.
        // Being an ASSERT, it also guards the index in the following check.
        ASSERT_EQ(exceptions.size(), 1u);
        EXPECT_EQ(exceptions[0], std::string("parameter not found: ") + c.name);
        // From here on the checks hold in all cases: body, layer and height are set before the
        // first name is taken, so even the earliest stop leaves them in place.
        ASSERT_NE(hero->Body(), nullptr);
        EXPECT_TRUE(Nodus::Physics::HasAny(hero->Body()->Layer(), PxLayer::Hero));
        EXPECT_FLOAT_EQ(hero->Height, 1.0f);
        EXPECT_EQ(hero->RightHandWeaponSlot() != nullptr, c.slots);
        EXPECT_EQ(hero->InFixedUpdateList(), c.stepping);
        EXPECT_EQ(hero->InUpdateList(), c.stepping);
        // The width serves as the sign that the level's area has reached the hero. Only the two
        // cases that get past the strategy's enable expect it.
        EXPECT_EQ(hero->LevelArea.Width() == 24, c.levelArea);
        TearDownLevel();
        // Each pass expects exactly one exception, so the messages of this pass must not be
        // carried into the next.
        ClearLogs();
    }
}

TEST_F(HeroTest, AnEnabledHeroHoldsItsMachineSlotsGridAndPortsUntilItIsDisabled) {
    Up();
    EXPECT_TRUE(Exceptions().empty());
    // Copied now because the machine is looked up under this name again after the hero has been
    // destroyed, when the hero can no longer be asked.
    const std::string name = hero->GetObjectName();
    EXPECT_NE(level->SmScene()->FindMachine(name), nullptr);
    ASSERT_NE(hero->RightHandWeaponSlot(), nullptr);
    ASSERT_NE(hero->HeadWeaponSlot(), nullptr);
    EXPECT_EQ(hero->RightHandWeaponSlot()->Placement, HeroMisc::WeaponItemPlacement::InRightHand);
    EXPECT_EQ(hero->HeadWeaponSlot()->Placement, HeroMisc::WeaponItemPlacement::OnHead);
    EXPECT_EQ(hero->RightHandWeaponSlot()->Item(), nullptr);
    ASSERT_NE(hero->ActiveAddsSlot(), nullptr);
    EXPECT_EQ(hero->ActiveAddsSlot()->Item(), nullptr);
    EXPECT_EQ(hero->LevelArea, Nodus::Bounds2i(0, 0, 24, 12));
    // One flag per cell, 24 * 12 = 288, with none set until an area of visibility is applied.
    EXPECT_EQ(hero->Visibility.size(), 24u * 12u);
    EXPECT_EQ(Marked(*hero), 0u);
    EXPECT_EQ(hero->GetLabel(), "Hero");
    // Vector equality compares the order as well: the port that switches input on comes before the
    // one that switches it off.
    EXPECT_EQ(hero->GetInPorts(), (std::vector<Common::InPort*>{hero->InputOnPort, hero->InputOffPort}));
    EXPECT_EQ(hero->GetWeinIn(), hero->WentInPort);
    EXPECT_EQ(hero->WentInPort->HighLabel.Count(), 1u);
    ASSERT_NE(hero->View->LandingDustEffectTemplate, nullptr);
    ASSERT_NE(hero->View->LandingSparksEffectTemplate, nullptr);
    EXPECT_EQ(*hero->Templates(), (std::vector<Host::SceneObject*>{hero->View->LandingDustEffectTemplate,
                                                                   hero->View->LandingSparksEffectTemplate}));
    EXPECT_TRUE(hero->Idle());
    SetBool("InInteractionState", true);
    EXPECT_FALSE(hero->Idle()) << "standing still while using something";
    SetBool("InInteractionState", false);

    // The door walk comes with the doors: whatever the port carries, nothing happens.
    hero->WentInPort->Execute(std::string("Door"));
    Tick();
    EXPECT_TRUE(hero->Idle());
    EXPECT_TRUE(Exceptions().empty());

    // The hero pointer must not be used below this line. What follows looks only at the level and
    // the input manager, which outlive it.
    level->DestroyObject(hero);
    Tick(2);
    EXPECT_EQ(level->SmScene()->FindMachine(name), nullptr) << "every handle on the machine is closed";
    // Handlers left here would be called for a hero that no longer exists, so the disable has to
    // take off each one that the enable added.
    EXPECT_TRUE(manager.OnInputActionStarted.Empty());
    EXPECT_TRUE(manager.OnInputActionEnded.Empty());
}

TEST_F(HeroTest, TurningSetsTheFlipAndRaisesOnMove) {
    Up();
    int moves = 0;
    hero->OnMove.Add([&] { ++moves; });
    struct Case {
        void (HeroModel::*callback)();
        Nodus::Flip2 flip;
    };
    // Left comes twice on purpose: the second call changes no flip, yet OnMove must be raised
    // again. The event therefore stands for the call, not for a change of direction.
    const Case cases[] = {{&HeroModel::MoveLeftOnEnter, Nodus::Flip2::Yes},
                          {&HeroModel::MoveLeftOnEnter, Nodus::Flip2::Yes},
                          {&HeroModel::MoveRightOnEnter, Nodus::Flip2::No}};
    int expected = 0;
    for (const Case& c : cases) {
        (hero->*c.callback)();
        EXPECT_EQ(hero->Orientation().Flip, c.flip);
        // The model and its body each hold an orientation, and the callback has to keep the two
        // equal.
        EXPECT_EQ(hero->Body()->Orientation().Flip, c.flip);
        EXPECT_EQ(hero->Orientation().Rotation, Nodus::Rotation2::Angle0);
        EXPECT_EQ(moves, ++expected);
    }
}

TEST_F(HeroTest, SittingDownHalvesTheBodyAndStandingUpRestoresItEvenWithoutAFullBox) {
    Up();
    int events = 0;
    hero->OnSitDownStateChanged.Add([&] { ++events; });
    hero->SitDownOnEnter();
    // Only the top edge moves, from 0.5 down to 0. The lower edge stays at -0.5, so the feet keep
    // their place on the ground while the height drops from 1 to 0.5.
    ExpectBox(hero->Body()->LocalBounds(), Bounds2f(-0.4f, -0.5f, 0.4f, 0.0f));
    hero->SitDownOnExit();
    ExpectBox(hero->Body()->LocalBounds(), Bounds2f(-0.4f, -0.5f, 0.4f, 0.5f));
    EXPECT_EQ(events, 2);

    // Both callbacks must cope with a hero that has no body: they skip the resize, raise their
    // event all the same and do not create a new body.
    hero->ManualDestroyBody();
    hero->SitDownOnEnter();
    hero->SitDownOnExit();
    EXPECT_EQ(events, 4) << "without a body the events still come";
    EXPECT_EQ(hero->Body(), nullptr);
}

// A crouching hero at (6, 1.5) would stand up into the world box (5.6, 1.5)-(6.4, 2.0).
TEST_F(HeroTest, FreeSpaceAboveTheHeadCountsBodiesAndOnlyCompensatorsThatBlockTheHero) {
    Up();
    hero->SitDownOnEnter();
    Plain plain;
    Obstacle obstacle;
    // The hero's label stands second, so the match has to search the whole list and not just its
    // first entry.
    Labelled namingHero({"Robot", "Hero"});
    Labelled namingOthers({"Robot"});
    enum class Kind { Body, Compensator, Trigger };
    struct Case {
        const char* name;
        Kind kind;
        Nodus::Object* owner;
        Bounds2f world;
        // Expected value of FreeSpaceAboveHead. The wall cases probe both edges of the space to
        // stand up into: a wall starting at 2.0 only touches its top, one ending at 1.5 only
        // touches its bottom, and touching does not count as blocking.
        bool free;
    };
    const Case cases[] = {
        {"a wall over the head", Kind::Body, &plain, Bounds2f(5.8f, 1.7f, 6.2f, 1.9f), false},
        {"a wall just above the standing top", Kind::Body, &plain, Bounds2f(5.8f, 2.0f, 6.2f, 2.4f), true},
        {"a wall just above the crouching top", Kind::Body, &plain, Bounds2f(5.8f, 1.45f, 6.2f, 1.5f), true},
        {"a compensator of nobody", Kind::Compensator, &plain, Bounds2f(5.8f, 1.7f, 6.2f, 1.9f), true},
        {"an obstacle's compensator", Kind::Compensator, &obstacle, Bounds2f(5.8f, 1.7f, 6.2f, 1.9f), false},
        {"a compensator naming the hero", Kind::Compensator, &namingHero, Bounds2f(5.8f, 1.7f, 6.2f, 1.9f),
         false},
        {"a compensator naming others", Kind::Compensator, &namingOthers, Bounds2f(5.8f, 1.7f, 6.2f, 1.9f),
         true},
        {"a trigger", Kind::Trigger, &plain, Bounds2f(5.8f, 1.7f, 6.2f, 1.9f), true},
    };
    Nodus::Physics::PxScene& scene = *level->PxScene();
    for (const Case& c : cases) {
        // The local box starts at the origin and the body is placed at the lower left corner of
        // the wanted box, so the two add up to the case's world box. For (5.8, 1.7)-(6.2, 1.9)
        // that is a box of 0.4 x 0.2 placed at (5.8, 1.7).
        const Bounds2f local(0.0f, 0.0f, c.world.Width(), c.world.Height());
        const Vector2f at(c.world.MinX, c.world.MinY);
        PxBody* body = c.kind == Kind::Body ? scene.CreateBody(local, at, {}, PxLayer::Walls, c.owner)
                       : c.kind == Kind::Compensator
                           ? scene.CreateCompensator(local, at, {}, nullptr, PxLayer::Elevators, c.owner)
                           : scene.CreateTrigger(
                                 local, at, {}, [](PxBody*, PxBody*, Nodus::Physics::PxContact) {}, c.owner);
        // Set to the opposite of the expected result first, so that a check which writes nothing
        // fails instead of passing on a value left over from the case before.
        SetBool("FreeSpaceAboveHead", !c.free);
        hero->CheckFreeSpaceAboveHead();
        EXPECT_EQ(Bool("FreeSpaceAboveHead"), c.free) << c.name;
        // The next case must find only its own body over the head; a wall left here would block
        // all cases after it.
        scene.DestroyBody(body);
    }
}

// The filter asks the label of its own body's owner: without one, no compensator blocks but an obstacle's.
TEST_F(HeroTest, TheFreeSpaceFilterOfAnUnlabelledBodyLetsNamingCompensatorsThrough) {
    Up();
    Nodus::Physics::PxScene& scene = *level->PxScene();
    Plain nobody;
    Obstacle obstacle;
    Labelled namingHero({"Hero"});
    const Bounds2f box(0.0f, 0.0f, 1.0f, 1.0f);
    // Its owner has no label, which makes it the counterpart of the hero's body as the filter's
    // subject. The four boxes are 1 wide and stand 2 apart, so none overlaps another.
    PxBody* unlabelled = scene.CreateBody(box, Vector2f(12.0f, 8.0f), {}, PxLayer::Npc, &nobody);
    PxBody* wall = scene.CreateBody(box, Vector2f(14.0f, 8.0f), {}, PxLayer::Walls, &nobody);
    PxBody* namer =
        scene.CreateCompensator(box, Vector2f(16.0f, 8.0f), {}, nullptr, PxLayer::Elevators, &namingHero);
    PxBody* blocker =
        scene.CreateCompensator(box, Vector2f(18.0f, 8.0f), {}, nullptr, PxLayer::Elevators, &obstacle);
    struct Case {
        const PxBody* filterBody;
        const PxBody* other;
        // True when the filter counts the other body as being in the way. A body never counts
        // against itself, and a wall counts for both subjects. The two subjects differ only over
        // the compensator that names the hero.
        bool passes;
    };
    const Case cases[] = {{hero->Body(), hero->Body(), false}, {hero->Body(), wall, true},
                          {hero->Body(), namer, true},         {hero->Body(), blocker, true},
                          {unlabelled, unlabelled, false},     {unlabelled, wall, true},
                          {unlabelled, namer, false},          {unlabelled, blocker, true}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const HeroMisc::FreeSpaceAboveHeadFilter filter(cases[i].filterBody);
        EXPECT_EQ(filter.Compare(cases[i].other), cases[i].passes) << "case " << i;
    }
    // The bodies go while their owners, locals of this test, are still alive.
    for (PxBody* body : {unlabelled, wall, namer, blocker}) scene.DestroyBody(body);
}

// The contact check reaches what lies within 1/32 of the body, but only in a step in which the body hit
// something; a hero falling free calls no one, however close.
TEST_F(HeroTest, TheContactCheckCallsTouchedObjectsOnlyWhenTheBodyHitSomething) {
    struct Case {
        const char* name;
        bool airborne;
        // Free distance between the hero's right edge and the object. The values lie on either
        // side of the reach of 1/32: 1/64 is half of it, 1/16 twice as much.
        float gap;
        bool destroyed;
        std::size_t calls;
    };
    const Case cases[] = {
        {"standing, 1/64 away", false, 1.0f / 64.0f, false, 1},
        {"standing, 1/16 away", false, 1.0f / 16.0f, false, 0},
        {"falling, 1/64 away", true, 1.0f / 64.0f, false, 0},
        {"standing without a body", false, 1.0f / 64.0f, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Up();
        if (c.airborne) hero->SetPosition(Vector2f(6.0f, 6.0f));
        // The steps let the body settle, so that its hits tell standing from falling. From height
        // 6 two steps are too few to reach the floor.
        Tick(2);
        const PxBody* body = hero->Body();
        const bool hit = body->GetLocalHit(Nodus::Direction2::Bottom);
        // Confirms the setup before the real check: without it, a falling case that had landed, or
        // a standing one without ground contact, would test something else.
        ASSERT_EQ(hit, !c.airborne);
        Toucher toucher;
        // Placed beside the hero with their lower edges level, so that the gap in X is all that
        // separates them.
        PxBody* touching = level->PxScene()->CreateBody(
            Bounds2f(0.0f, 0.0f, 0.25f, 0.5f),
            Vector2f(body->GlobalBounds.MaxX + c.gap, body->GlobalBounds.MinY), {}, PxLayer::Npc, &toucher);
        // Comes after the last use of body, which points to the destroyed body from here on. The
        // object beside it was placed while the bounds could still be read.
        if (c.destroyed) hero->ManualDestroyBody();
        hero->NpcContactCheck();
        EXPECT_EQ(toucher.Touches.size(), c.calls);
        // Inside this loop touching names a model; after it, the name means the physics body
        // again, and that is what DestroyBody gets.
        for (Common::IModel* touching : toucher.Touches)
            EXPECT_EQ(touching, static_cast<Common::IModel*>(hero));
        level->PxScene()->DestroyBody(touching);
        TearDownLevel();
    }
}

// Pushing shoves a pushable briquette ahead by 0.6 of the hero's speed for one step; the briquette then
// stands again.
TEST_F(HeroTest, PushingShovesAPushableBriquetteAheadForOneStep) {
    struct Case {
        const char* name;
        bool faceLeft;
        // Centre of a briquette 0.5 wide. At 6.75 its left edge is 6.5, 0.1 from the hero's right
        // edge at 6.4; at 5.25 its right edge is 5.5, 0.1 from the hero's left edge at 5.6.
        float briquetteX;
        bool pushable;
        float moved;
    };
    // 0.6 * 2.5 / 64 = 0.0234375, the way covered in a single step.
    const float shove = 0.6f * 2.5f * StepTime;
    const Case cases[] = {
        {"facing right, briquette ahead", false, 6.75f, true, shove},
        {"facing left, briquette ahead", true, 5.25f, true, -shove},
        {"facing right, briquette that is not pushable", false, 6.75f, false, 0.0f},
        {"facing left, briquette behind", true, 6.75f, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The briquette has to be complete, with its rectangle and pushing flag set, before
        // ManualAwake wakes the level, so the level is only loaded here.
        Load();
        Host::SceneObject* object = Host::SceneObject::Create("Briquette", &level->Root->transform());
        // With half a height of 0.25 its lower edge lies at 1.0, level with the hero's feet, so it
        // rests on the floor from the start.
        object->transform().SetPosition({c.briquetteX, 1.25f, 0.0f});
        auto* rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        rect->SetMinX(-0.25f);
        rect->SetMaxX(0.25f);
        rect->SetMinY(-0.25f);
        rect->SetMaxY(0.25f);
        auto* briquette = object->AddComponent<Mobs::GarbageBriquetteModel>();
        briquette->Rect = rect;
        briquette->mPushing = c.pushable;
        level->ManualAwake();
        ASSERT_TRUE(Exceptions().empty());
        if (c.faceLeft) hero->MoveLeftOnEnter();
        // Lets the briquette come to rest first, so that the distance measured below holds nothing
        // but the shove.
        Tick(4);
        const float before = briquette->Position().X;
        hero->PushingOnUpdate();
        // Four steps run, but the expected distance is that of one: a speed that lasted for all
        // four would give 0.09375.
        Tick(4);
        EXPECT_NEAR(briquette->Position().X - before, c.moved, 1e-5f);
        const float after = briquette->Position().X;
        Tick(4);
        EXPECT_FLOAT_EQ(briquette->Position().X, after) << "the shove lasts one step";
        TearDownLevel();
    }
}

TEST_F(HeroTest, LandingReportsTheModelsBelowAndTheHeadPunchTheModelAbove) {
    Load();
    Host::SceneObject* lid = Host::SceneObject::Create("Lid", &level->Root->transform());
    // The lid spans (5, 2.75)-(7, 3.25). It covers the hero's full width and leaves 0.75 above the
    // standing top at 2.0, so a jump has to meet it.
    lid->transform().SetPosition({6.0f, 3.0f, 0.0f});
    auto* rect = lid->AddComponent<Assets::Scripts::Utils::BoundsRect>();
    rect->SetMinX(-1.0f);
    rect->SetMaxX(1.0f);
    rect->SetMinY(-0.25f);
    rect->SetMaxY(0.25f);
    auto* block = lid->AddComponent<Assets::Scripts::DevTools::TestBlockModel>();
    block->Rect = rect;
    level->ManualAwake();
    Common::IModel* floor = Find("Root/Floor").GetComponent<Assets::Scripts::LevelObjects::Models::Static::BorderModel>();
    ASSERT_NE(floor, nullptr);

    std::vector<std::vector<Common::IModel*>> landings;
    hero->OnLanded.Add([&](Common::IModel* landed, const std::vector<Common::IModel*>& below) {
        EXPECT_EQ(landed, static_cast<Common::IModel*>(hero));
        landings.push_back(below);
    });
    std::vector<Common::IModel*> punched;
    hero->OnHeadPunch.Add([&](Common::IModel* touched) { punched.push_back(touched); });

    hero->AddSpeed(Vector2f(0.0f, 6.0f));
    // Ends with the first landing, so later ones cannot add to the list. The limit of 200 keeps a
    // hero that never lands from hanging the test; the size check below then fails.
    for (int i = 0; i < 200 && landings.empty(); ++i) Tick();
    ASSERT_FALSE(punched.empty());
    // Only the first punch is compared. How many times the event is raised during the jump is left
    // open.
    EXPECT_EQ(punched.front(), static_cast<Common::IModel*>(block));
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0], std::vector<Common::IModel*>{floor});
    // Back at the starting height: floor top at 1.0 plus half the body's height.
    EXPECT_FLOAT_EQ(hero->Position().Y, 1.5f);
}

// The cell box of an area runs from its minima, rounded down, to its maxima plus one, rounded up; each of
// its corners loses three cells; only cells inside the level are marked, column after column.
TEST_F(HeroTest, TheExplorationGridMarksTheBoxLessItsCornersInsideTheLevel) {
    Up();
    struct Case {
        const char* name;
        std::optional<Bounds2f> area;
        std::vector<std::pair<int, int>> cells;
    };
    // In a 4 x 4 box the corners take 12 of 16 cells and leave the middle four. The fractional
    // area gives the same box: 10.5 goes down to 10, 12.5 + 1 up to 14, 5.2 down to 5 and 7.9 + 1
    // up to 9. A 5 x 5 box keeps 25 - 12 = 13 cells in the shape of a diamond; the last case has
    // that diamond centred on (0, 0), with only the quarter inside the level left.
    const Case cases[] = {
        {"no area", std::nullopt, {}},
        {"4 x 4", Bounds2f(10.0f, 5.0f, 13.0f, 8.0f), {{11, 6}, {11, 7}, {12, 6}, {12, 7}}},
        {"4 x 4 from a fractional area",
         Bounds2f(10.5f, 5.2f, 12.5f, 7.9f),
         {{11, 6}, {11, 7}, {12, 6}, {12, 7}}},
        {"5 x 5",
         Bounds2f(10.0f, 5.0f, 14.0f, 9.0f),
         {{10, 7},
          {11, 6},
          {11, 7},
          {11, 8},
          {12, 5},
          {12, 6},
          {12, 7},
          {12, 8},
          {12, 9},
          {13, 6},
          {13, 7},
          {13, 8},
          {14, 7}}},
        {"past the lower left corner",
         Bounds2f(-2.0f, -2.0f, 2.0f, 2.0f),
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}}},
    };
    for (const Case& c : cases) {
        std::fill(hero->Visibility.begin(), hero->Visibility.end(), false);
        // Away from every case's box, so that no case repeats the box applied before it.
        hero->SetAreaOfVisibility(Bounds2f(20.0f, 9.0f, 20.0f, 9.0f));
        // Clears what the box far away may have marked, so that only the case's own cells are
        // collected.
        std::fill(hero->Visibility.begin(), hero->Visibility.end(), false);
        hero->SetAreaOfVisibility(c.area);
        std::vector<std::pair<int, int>> marked;
        // Walks the grid in its storage order, x * 12 + y, which is also the order in which the
        // expected cells are listed; the comparison depends on it.
        for (int x = 0; x < 24; ++x)
            for (int y = 0; y < 12; ++y)
                if (hero->Visibility[static_cast<std::size_t>(x * 12 + y)]) marked.emplace_back(x, y);
        EXPECT_EQ(marked, c.cells) << c.name;
    }

    // The same cell box again is skipped: a cell cleared since stays clear until another box came between.
    const Bounds2f area(10.0f, 5.0f, 13.0f, 8.0f);
    hero->SetAreaOfVisibility(area);
    // Index 138, the cell (11, 6), which lies inside both boxes used below. Clearing it by hand
    // shows whether a later call marks the cells anew.
    hero->Visibility[11 * 12 + 6] = false;
    // Another area but the same cells: 10.2 and 5.4 go down to 10 and 5, 12.9 + 1 and 7.1 + 1 go
    // up to 14 and 9. The comparison is thus made on the rounded box, not on the area passed in.
    hero->SetAreaOfVisibility(Bounds2f(10.2f, 5.4f, 12.9f, 7.1f));
    EXPECT_FALSE(hero->Visibility[11 * 12 + 6]);
    hero->SetAreaOfVisibility(std::nullopt);
    hero->SetAreaOfVisibility(area);
    EXPECT_FALSE(hero->Visibility[11 * 12 + 6]) << "no area leaves the last box as it is";
    // Its box ends at (15, 10) instead of (14, 9), so it replaces the remembered one. The cell is
    // cleared again afterwards because this box marks it too.
    hero->SetAreaOfVisibility(Bounds2f(10.0f, 5.0f, 14.0f, 9.0f));
    hero->Visibility[11 * 12 + 6] = false;
    hero->SetAreaOfVisibility(area);
    EXPECT_TRUE(hero->Visibility[11 * 12 + 6]);
}

// Per frame the hero applies what the game camera shows, once it has first walked out of a door.
TEST_F(HeroTest, TheGridFollowsTheCameraOnlyAfterTheHeroFirstWalkedOut) {
    Up();
    UseCamera({12.0f, 6.0f, -10.0f});
    level->CameraPart()->Observer->OverrideFocus({}, 10.0f, false);
    for (int i = 0; i < 3; ++i) level->ManagedUpdate();
    // The camera already shows most of the level, so an empty grid here is due to the missing walk
    // out of a door and not to the view.
    EXPECT_EQ(Marked(*hero), 0u);
    EXPECT_FALSE(hero->CollectMapVisibilityInfo());

    // Raised by hand on the interaction part, which stands in for a real walk through a door.
    hero->InteractionPart->OnWentOut.Raise();
    level->ManagedUpdate();
    EXPECT_TRUE(hero->CollectMapVisibilityInfo());
    // The view spans (1.74, 0.23)-(22.26, 11.77): the cell box (1, 0)-(24, 13), of which 23 x 12 cells lie
    // in the level, less the eight corner cells among them.
    EXPECT_EQ(Marked(*hero), 23u * 12u - 8u);
}

TEST_F(HeroTest, LookingAtATargetAndLockingTheInputMakeACutScene) {
    Up();
    std::vector<HeroMisc::HeroViewType> types;
    std::vector<bool> locks;
    hero->OnViewTypeChanged.Add([&](HeroMisc::HeroViewType type) { types.push_back(type); });
    hero->OnLockInputStateChanged.Add([&](bool previous) { locks.push_back(previous); });
    const Host::Transform& target = Find("Root/Step").transform();
    // Only the address of this variable is handed on, to tell who overrides the input; its value
    // plays no part.
    const int script = 0;

    hero->LookAt(&target, HeroMisc::LookAtTargetAxisMovementType::FreeX);
    // A target alone is not enough for a cut scene, but the event is still raised, with the
    // unchanged type.
    EXPECT_EQ(types, std::vector<HeroMisc::HeroViewType>{HeroMisc::HeroViewType::Normal});
    hero->InputPart->OverrideEnableState(false, &script);
    EXPECT_EQ(types, (std::vector<HeroMisc::HeroViewType>{HeroMisc::HeroViewType::Normal,
                                                          HeroMisc::HeroViewType::CutScene}));
    EXPECT_EQ(locks, std::vector<bool>{true});
    EXPECT_EQ(hero->ViewType(), HeroMisc::HeroViewType::CutScene);
    // Dropping the target ends the cut scene although the input override is still in force: both
    // conditions have to hold together.
    hero->LookAt(nullptr, HeroMisc::LookAtTargetAxisMovementType::LockAll);
    EXPECT_EQ(types.back(), HeroMisc::HeroViewType::Normal);
    EXPECT_EQ(hero->LookTarget(), nullptr);
}

TEST_F(HeroTest, DamageKeepsTheStrongestHitOfEachKindInItsVariable) {
    using Common::DamageType;
    struct Case {
        std::vector<std::pair<DamageType, float>> hits;
        const char* variable;
        float value;
    };
    // Several kinds share a variable: Acid and Rust one, the six of the last case another. The
    // strongest hit is kept, not the sum: 0.2 and 0.6 give 0.6, and the last case gives 0.3 where
    // a sum would be 1.05. In the Fire and the last case the strongest hit is not the final one,
    // so keeping the latest value would fail too.
    const Case cases[] = {
        {{{DamageType::Fire, 3.0f}, {DamageType::Fire, 5.0f}, {DamageType::Fire, 4.0f}},
         "FrameFireDamage",
         5.0f},
        {{{DamageType::Rust, 0.7f}}, "AcidDamage", 0.7f},
        {{{DamageType::Acid, 0.2f}, {DamageType::Rust, 0.6f}}, "AcidDamage", 0.6f},
        {{{DamageType::Electrical, 0.5f}}, "ElectricalDamage", 0.5f},
        {{{DamageType::Optical, 0.25f}}, "OpticalDamage", 0.25f},
        {{{DamageType::Plasma, 0.75f}}, "PlasmaDamage", 0.75f},
        {{{DamageType::RadiationSubstance, 0.5f}}, "RadiationSubstanceDamage", 0.5f},
        {{{DamageType::Virus, 0.1f},
          {DamageType::Radiation, 0.3f},
          {DamageType::Pressure, 0.2f},
          {DamageType::RadiationSteam, 0.25f},
          {DamageType::FermaGun, 0.05f},
          {DamageType::Physical, 0.15f}},
         "PhysicalDamage",
         0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        // A new hero for each case, since a variable that holds on to its maximum would carry a
        // stronger hit over into the next case.
        Up();
        for (const auto& [type, value] : c.hits)
            hero->TakeDamage(Common::DamageSourceInfo(type, value, nullptr));
        // Read with no step in between, so the variable has to be written by TakeDamage itself.
        EXPECT_FLOAT_EQ(Float(c.variable), c.value);
        ASSERT_TRUE(hero->mLastTakenDamage.has_value());
        // Unlike the variable, this record follows the latest hit, however weak: after Fire hits
        // of 3, 5 and 4 the variable holds 5 and the record 4. It also keeps the exact kind, such
        // as Rust, which the shared variable no longer shows.
        EXPECT_EQ(hero->mLastTakenDamage->DamageType, c.hits.back().first);
        EXPECT_FLOAT_EQ(hero->mLastTakenDamage->Value, c.hits.back().second);
        TearDownLevel();
    }
}

} // namespace
} // namespace HeroTests
