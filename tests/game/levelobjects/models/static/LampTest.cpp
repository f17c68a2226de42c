/*
 * Checks the lamp models: the events of a signal lamp, the size and colour of a light spot, the
 * push of a props lamp on bodies touching its top, and the view rebuilds caused by colour
 * settings. Pieces are placed and configured first, BringUp then starts them, and Tick advances
 * the physics where contacts matter. A recording body stands in for whatever a lamp would push,
 * and rebuilds are counted from the fixture's trace.
 */
#include "SceneryFixture.h"

#include "game/levelobjects/models/static/lamps/LampModel.h"
#include "game/levelobjects/models/static/lamps/LightSpotModel.h"
#include "game/levelobjects/models/static/lamps/PhysicalLampModels.h"
#include "game/levelobjects/models/static/lamps/PropsLampModel.h"
#include "game/levelobjects/models/strategies/ISpeedControl.h"
#include "host/core/Transform.h"
#include "host/render/Light.h"
#include "nodus/base/ConversionOrientation.h"

#include <algorithm>
#include <string>
#include <vector>

namespace SceneryTests {
namespace {

using Assets::Scripts::Core::Gameplay::LampColorGroup;
using Nodus::Flip2;
using Nodus::Orientation2;
using Nodus::Rotation2;

// A small body that keeps the one-step speeds it is given; it asks the physics for its contacts every step.
class Rider : public Common::Primary<Common::PhysicalModel>,
              public virtual Assets::Scripts::LevelObjects::Models::Strategies::ISpeedControl {
public:
    std::vector<Vector2f> Pushes;

    Vector2f Speed() const override { return {}; }
    // The push is recorded and not applied, so the rider stays where it was placed and keeps
    // touching the strip. The lasting AddSpeed below is ignored, so a lamp using it would leave
    // Pushes empty.
    void AddSpeedOneFrame(const Vector2f& speed) override { Pushes.push_back(speed); }
    void AddSpeed(const Vector2f&) override {}

    void OnManagedEnable() override {
        // The base enable runs first; joining the fixed update list is what gets
        // ManagedFixedUpdate called, and without that the body would not refresh its contacts.
        PhysicalModel::OnManagedEnable();
        AddFixedUpdateToList();
    }
    void ManagedFixedUpdate() override { mBody->Update(); }

protected:
    PxLayer Layer() const override { return PxLayer::Npc; }
};

TEST_F(SceneryTest, ASignalLampRaisesItsEventOnEverySignal) {
    auto& lamp = Piece<Static::LampModel>("Lamp", 0.0f, 0.0f);
    BringUp();
    std::vector<std::string> events;
    // The handler reads the lamp's state at the moment of the event, so the list also proves that
    // the state has changed before listeners are told.
    lamp.OnStateChanged.Add([&] { events.push_back(lamp.IsOn() ? "on" : "off"); });
    lamp.OnColorChanged.Add(
        [&] { events.push_back(lamp.ColorState() == Static::LampColorState::Red ? "red" : "green"); });
    lamp.OnHighOnPort();
    lamp.OnHighOnPort();
    lamp.OnHighOffPort();
    lamp.OnHighOffPort();
    lamp.OnHighGreenPort();
    lamp.OnHighGreenPort();
    lamp.OnHighRedPort();
    // Repeated signals count too: the second "on" changes nothing in the lamp and still raises the
    // event, so seven signals give seven entries.
    EXPECT_EQ(events, (std::vector<std::string>{"on", "on", "off", "off", "green", "green", "red"}));
}

// The spot's size is its rectangle from its lower left corner; the light sits at the middle of the cells.
TEST_F(SceneryTest, ALightSpotTakesItsWholeSize) {
    auto& spot = Piece<Static::LightSpotModel>("Spot", 0.0f, 0.0f);
    Host::SceneObject* lightObject = Host::SceneObject::Create("Light", &spot.transform());
    spot.mLight = lightObject->AddComponent<Host::Light>();
    spot.mTransform = &lightObject->transform();
    BringUp();
    struct Row {
        Vector2f asked;
        Vector2f kept;
        Host::Vector3 light;
    };
    // Each side is kept at 1 or more. Asking for (0, 2) keeps (1, 2), and with the first cell
    // centred on the origin the light moves to ((1 - 1) / 2, (2 - 1) / 2) = (0, 0.5). Negative
    // sizes also end at 1.
    const Row rows[] = {
        {{0.0f, 2.0f}, {1.0f, 2.0f}, {0.0f, 0.5f, 0.0f}},
        {{3.0f, 1.0f}, {3.0f, 1.0f}, {1.0f, 0.0f, 0.0f}},
        {{-2.0f, -0.5f}, {1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Row& row : rows) {
        spot.SetWholeSize(row.asked);
        EXPECT_EQ(spot.GetWholeSize(), row.kept);
        ExpectBox(spot.LocalBounds(), Bounds2f(-0.5f, -0.5f, -0.5f + row.kept.X, -0.5f + row.kept.Y));
        EXPECT_EQ(spot.mTransform->localPosition(), row.light);
    }
    spot.SetColor(Host::Color(1.0f, 0.5f, 0.25f, 1.0f));
    EXPECT_EQ(spot.mLight->color, Host::Color(1.0f, 0.5f, 0.25f, 1.0f));
    // Writing to the light directly and reading back through the spot shows that GetColor follows
    // the light and not a remembered value.
    spot.mLight->color = Host::Color(0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(spot.GetColor(), Host::Color(0.0f, 1.0f, 0.0f, 1.0f));
}

// At depth 0 whatever stands on the lamp's top is pushed along the lamp's X axis at 3 units per second for
// every step it touches the strip; at depth 0.5 the lamp has neither body nor strip.
TEST_F(SceneryTest, APropsLampPushesAlongItsAxisOnlyAtDepthZero) {
    struct Row {
        const char* name;
        Orientation2 orientation;
        float depth;
        Vector2f push;
    };
    const Row rows[] = {
        {"lying", Orientation2(), 0.0f, {3.0f, 0.0f}},
        {"turned a quarter", Orientation2(Rotation2::Angle90, Flip2::No), 0.0f, {0.0f, 3.0f}},
        {"flipped", Orientation2(Rotation2::Angle0, Flip2::Yes), 0.0f, {-3.0f, 0.0f}},
        {"behind the walking depth", Orientation2(), 0.5f, {}},
    };
    std::vector<Static::PropsLampModel*> lamps;
    std::vector<Rider*> riders;
    for (const Row& row : rows) {
        // Lamps stand 10 units apart and are 2 units wide, so no rider can touch a neighbour's
        // strip.
        const float x = 10.0f * static_cast<float>(lamps.size());
        auto& lamp =
            Piece<Static::PropsLampModel>(row.name, x, 0.0f, row.depth, Bounds2f(-1.0f, -0.25f, 1.0f, 0.25f));
        lamp.SetOrientation(row.orientation);
        lamps.push_back(&lamp);
        // Inside the strip, over the lamp's top whichever way it is turned.
        const Bounds2f top = Nodus::Conversion::ToBounds2f(Bounds2f(-1.0f, 0.25f, 1.01f, 0.35f),
                                                           Vector2f(x, 0.0f), row.orientation);
        // The rider is centred in the strip. For the lying lamp at x = 0 that is (0.005, 0.3), so
        // its box spans y from 0.28 to 0.32, inside the strip's 0.25 to 0.35.
        riders.push_back(&Piece<Rider>(std::string(row.name) + " rider", (top.MinX + top.MaxX) / 2.0f,
                                       (top.MinY + top.MaxY) / 2.0f, 0.0f,
                                       Bounds2f(-0.02f, -0.02f, 0.02f, 0.02f)));
    }
    BringUp();
    Tick(4);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        const bool solid = rows[i].depth == 0.0f;
        EXPECT_EQ(lamps[i]->Body() != nullptr, solid);
        EXPECT_EQ(lamps[i]->Trigger() != nullptr, solid);
        // A lamp off depth zero has no body or trigger to inspect, so the row ends here before the
        // pointers are used.
        if (!solid) {
            EXPECT_TRUE(riders[i]->Pushes.empty());
            continue;
        }
        EXPECT_EQ(lamps[i]->Body()->Layer(), PxLayer::Walls | PxLayer::Body);
        ExpectBox(lamps[i]->Trigger()->LocalBounds(), Bounds2f(-1.0f, 0.25f, 1.01f, 0.35f));
        // Four steps give exactly four pushes: the contact counts from the first step and is not
        // pushed twice in one step.
        ASSERT_EQ(riders[i]->Pushes.size(), 4u);
        for (const Vector2f& push : riders[i]->Pushes) EXPECT_EQ(push, rows[i].push);
    }
    // Off the strip, no more pushes.
    riders[0]->SetPosition(Vector2f(0.0f, 3.0f));
    Tick(3);
    EXPECT_EQ(riders[0]->Pushes.size(), 4u);
}

TEST_F(SceneryTest, LampColourSettingsRebuildTheViews) {
    auto& props = Piece<Static::PropsLampModel>("Props", 0.0f, 0.0f);
    auto& physical = Piece<Static::PhysicalLampModel>("Physical", 5.0f, 0.0f, 0.5f);
    auto& bell = Piece<Static::LampBellModel>("Bell", 10.0f, 0.0f, 0.5f);
    auto& line = Piece<Static::LampLineModel>("Line", 15.0f, 0.0f, 0.5f);
    EXPECT_EQ(props.GetColorGroup(), LampColorGroup::White);
    EXPECT_EQ(physical.GetColorGroup(), LampColorGroup::White);
    BringUp();
    // These three stand at depth 0.5 and still have a solid body, unlike the props lamp, which
    // loses its body at that depth.
    for (PxBody* body : {physical.Body(), bell.Body(), line.Body()}) {
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->Layer(), PxLayer::Walls | PxLayer::Body);
    }
    props.SetColorGroup(LampColorGroup::PastelYellow);
    physical.SetColorGroup(LampColorGroup::Red);
    std::vector<float> seeds;
    // The two lamps give forty seeds together. Each must lie in 0 to 1, and the smallest must
    // differ from the largest, which fails if the seed never changes.
    for (int i = 0; i < 20; ++i) {
        props.SetRandomColorSeed();
        physical.SetRandomColorSeed();
        seeds.push_back(props.ColorSeed());
        seeds.push_back(physical.ColorSeed());
    }
    props.SetOrientation(Orientation2(Rotation2::Angle180, Flip2::No));
    EXPECT_EQ(props.GetColorGroup(), LampColorGroup::PastelYellow);
    EXPECT_EQ(physical.GetColorGroup(), LampColorGroup::Red);
    for (const float seed : seeds) {
        EXPECT_GE(seed, 0.0f);
        EXPECT_LE(seed, 1.0f);
    }
    EXPECT_NE(*std::min_element(seeds.begin(), seeds.end()), *std::max_element(seeds.begin(), seeds.end()));
    const std::vector<std::string> trace = TakeTrace();
    // The props lamp rebuilds once for its colour group, 20 times for the seeds and once for the
    // orientation, 22 in all. The physical lamp is not turned, so it stops at 21.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Props:Rebuild"), 22);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Physical:Rebuild"), 21);
}

} // namespace
} // namespace SceneryTests
