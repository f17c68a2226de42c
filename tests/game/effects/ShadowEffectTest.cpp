/*
 * Checks which bodies a hero's ground shadow falls on and how its place, size and alpha follow the
 * distance to them. The shadow is updated by explicit ManualUpdate calls, each of which looks for
 * ground below the hero and then writes the shadow's transform and colour. The hero is first
 * brought to rest at a known height above a floor whose top is at y 1, so the tests vary the
 * reach, the shadow's parents or the bodies in between and compare with that floor. The layer
 * filter is also tested alone, on bodies in a bare scene.
 */
#include "support/HeroFixture.h"

#include "game/effects/ShadowEffect.h"
#include "game/effects/materials/ColorSetter.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/views/HeroView.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

#include <gtest/gtest.h>

#include <functional>

namespace HeroTests {
namespace {

using Assets::Scripts::Effects::ShadowEffect;
using Assets::Scripts::Effects::ShadowEffectFilter;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;

// The hero stands on the room's floor, half a unit above its top, at x 6.
class ShadowTest : public HeroTest {
protected:
    // The ticks let the hero settle before a test measures from it; the tests then rely on it
    // staying at x 6 and y 1.5.
    ShadowEffect& Stand() {
        Up();
        Tick(30);
        ShadowEffect* shadow = hero->View->Shadow;
        EXPECT_NE(shadow, nullptr);
        EXPECT_NE(shadow->ColorSetter, nullptr);
        EXPECT_NE(shadow->ShadowRoot, nullptr);
        return *shadow;
    }
    static float Alpha(const ShadowEffect& shadow) { return shadow.ColorSetter->Value().a; }
};

TEST(ShadowFilter, OnlyCargoLiftsAndWallsThatAreNoCompensatorCarryTheShadow) {
    struct Case {
        PxLayer layer;
        bool carries;
    };
    // Layers are flags and can be combined. A compensator flag overrules the wall flag, while a
    // hero flag next to it changes nothing.
    const Case cases[] = {
        {PxLayer::Cargo, true},
        {PxLayer::Elevators, true},
        {PxLayer::Walls, true},
        {PxLayer::Walls | PxLayer::Hero, true},
        {PxLayer::Walls | PxLayer::Compensator, false},
        {PxLayer::Compensator, false},
        {PxLayer::Hero, false},
        {PxLayer::Npc, false},
        {PxLayer::Body, false},
        {PxLayer::Trigger, false},
        {PxLayer::Effects, false},
    };
    Nodus::Physics::PxScene scene;
    const ShadowEffectFilter filter;
    for (const Case& c : cases) {
        // The body has no owner and can still pass, so Compare judges the layer here; that
        // ownerless bodies take no shadow is checked on the whole effect further down.
        PxBody* body = scene.CreateBody({-0.5f, -0.5f, 0.5f, 0.5f}, {}, {}, c.layer, nullptr);
        EXPECT_EQ(filter.Compare(body), c.carries) << static_cast<int>(c.layer);
        scene.DestroyBody(body);
    }
}

// Full and opaque within a unit of the ground, shrinking and fading over the next, gone beyond where it was.
TEST_F(ShadowTest, TheShadowShrinksAndFadesWithTheHeight) {
    ShadowEffect& shadow = Stand();
    struct Case {
        float maxDistance;
        float size;
    };
    // The floor lies 0.5 below the hero: a reach of 2 is the ground 0.5 below, 1 the ground 1.5 below.
    const Case cases[] = {{2.0f, 1.0f}, {1.0f, 0.5f}, {1.25f, 0.75f}};
    // Size and alpha both equal the reach left over below the hero, at most 1: 2 - 0.5 is cut to
    // 1, 1 - 0.5 gives 0.5, and 1.25 - 0.5 gives 0.75.
    for (const Case& c : cases) {
        shadow.MaxDistance = c.maxDistance;
        shadow.ManualUpdate();
        EXPECT_NEAR(shadow.ShadowRoot->position().x, 6.0f, 1e-4f);
        EXPECT_NEAR(shadow.ShadowRoot->position().y, 1.0f + shadow.Bias, 1e-4f);
        EXPECT_FLOAT_EQ(shadow.ShadowRoot->position().z, 0.0f);
        EXPECT_NEAR(shadow.ShadowRoot->localScale().x, c.size, 1e-4f) << c.maxDistance;
        EXPECT_NEAR(shadow.ShadowRoot->localScale().y, c.size, 1e-4f) << c.maxDistance;
        EXPECT_NEAR(Alpha(shadow), c.size, 1e-4f) << c.maxDistance;
    }
    // A reach of 0.3 ends above the floor, 0.5 below. Only the alpha is changed then, so the size
    // expected next is the 0.75 of the last case above; reordering the cases would change it.
    shadow.MaxDistance = 0.3f;
    shadow.ManualUpdate();
    EXPECT_FLOAT_EQ(Alpha(shadow), 0.0f) << "no ground in reach";
    EXPECT_NEAR(shadow.ShadowRoot->localScale().x, 0.75f, 1e-4f) << "kept its size";
    EXPECT_NEAR(shadow.ShadowRoot->position().y, 1.0f + shadow.Bias, 1e-4f) << "and its place";
}

// Over the same ground the shadow stays on it whatever moved above it since the last frame: any parent's
// place, turn or scale, the shadow's own object, or its parent.
TEST_F(ShadowTest, TheShadowStaysOnTheGroundWhenWhatCarriesItMoves) {
    ShadowEffect& shadow = Stand();
    Host::Transform& blob = *shadow.ShadowRoot;
    // The cases move the shadow's parent and grandparent through references, so both have to
    // exist.
    ASSERT_NE(blob.parent(), nullptr);
    ASSERT_NE(blob.parent()->parent(), nullptr);
    Host::Transform& holder = *blob.parent();
    Host::Transform& heroObject = *holder.parent();
    Host::Transform& elsewhere = Host::SceneObject::Create("Elsewhere")->transform();
    elsewhere.SetPosition({-3.0f, 4.0f, 0.0f});
    struct Case {
        const char* name;
        std::function<void()> move;
    };
    const auto shift = [](Host::Transform& t, float x, float y) {
        t.SetLocalPosition(t.localPosition() + Host::Vector3(x, y, 0.0f));
    };
    const Host::Quaternion turn = Host::Quaternion::AngleAxis(90.0f, {0.0f, 0.0f, 1.0f});
    // The moves add up, as none is undone. The order matters for the last two: "that parent moved"
    // affects the shadow only because the case before it put the shadow under that parent.
    const Case cases[] = {
        {"nothing moved", [] {}},
        {"its holder moved", [&] { shift(holder, 0.5f, 0.25f); }},
        {"its holder turned", [&] { holder.SetLocalRotation(turn); }},
        {"its holder scaled", [&] { holder.SetLocalScale({2.0f, 0.5f, 1.0f}); }},
        {"the hero's object moved", [&] { shift(heroObject, 0.0f, 1.0f); }},
        {"the shadow itself moved", [&] { blob.SetLocalPosition({0.0f, 3.0f, 0.0f}); }},
        {"the shadow went under another parent", [&] { blob.SetParent(&elsewhere, false); }},
        {"that parent moved", [&] { shift(elsewhere, 2.0f, -1.0f); }},
    };
    // Gives the shadow a settled place first, so that the cases test a later update over unchanged
    // ground and not the first one.
    shadow.ManualUpdate();
    for (const Case& c : cases) {
        c.move();
        shadow.ManualUpdate();
        // The expected place is the same world position throughout, whatever the local values
        // under the current parent have to be.
        EXPECT_NEAR(blob.position().x, 6.0f, 1e-4f) << c.name;
        EXPECT_NEAR(blob.position().y, 1.0f + shadow.Bias, 1e-4f) << c.name;
        EXPECT_NEAR(blob.position().z, 0.0f, 1e-4f) << c.name;
    }
}

// Bodies between the hero and the floor: only a carrying body of another level object takes the shadow.
TEST_F(ShadowTest, TheShadowPassesTheHeroMobsCompensatorsAndOwnerlessBodies) {
    ShadowEffect& shadow = Stand();
    // Another level object is needed as an owner; with it, a rejected body is rejected for its
    // layer and not for lacking an owner.
    Nodus::Object* wall = Find("Root/WallLeft").GetComponent<Assets::Scripts::LevelObjects::Models::Common::Model>();
    ASSERT_NE(wall, nullptr);
    struct Case {
        const char* name;
        PxLayer layer;
        Nodus::Object* owner;
        float groundY;
    };
    // The crate is the one case that should catch the shadow. The wall owned by the hero has a
    // carrying layer and fails by its owner alone.
    const Case cases[] = {
        {"a mob", PxLayer::Npc, wall, 1.0f},
        {"a compensator wall", PxLayer::Walls | PxLayer::Compensator, wall, 1.0f},
        {"an ownerless wall", PxLayer::Walls, nullptr, 1.0f},
        {"the hero's own wall", PxLayer::Walls, hero, 1.0f},
        {"another hero", PxLayer::Hero, wall, 1.0f},
        {"a crate", PxLayer::Cargo, wall, 1.3f},
    };
    Nodus::Physics::PxScene& scene = *level->PxScene();
    for (const Case& c : cases) {
        // The body spans y 1.2 to 1.3, between the hero at 1.5 and the floor at 1. A body that
        // carries the shadow puts it at 1.3, a skipped one leaves it at 1.
        PxBody* body = scene.CreateBody({-0.2f, -0.05f, 0.2f, 0.05f}, {6.0f, 1.25f}, {}, c.layer, c.owner);
        shadow.ManualUpdate();
        EXPECT_NEAR(shadow.ShadowRoot->position().y, c.groundY + shadow.Bias, 1e-4f) << c.name;
        // Both grounds are within one unit of the hero, so the shadow is opaque in either case.
        EXPECT_FLOAT_EQ(Alpha(shadow), 1.0f) << c.name;
        // Removed before the next case, or a crate would go on catching the shadow.
        scene.DestroyBody(body);
    }
}

} // namespace
} // namespace HeroTests
