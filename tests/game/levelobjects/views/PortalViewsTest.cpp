/*
 * Builds gates and side-opening doors in the hero room, drives them through their models and
 * checks that the views follow with their clip or animator value, their sound and their colour.
 * The room has to be loaded, then filled, then started; SideDoor does all three itself.
 * ClosedStateNv is 1 for a shut portal and 0 for an open one, so what a view shows is compared
 * with 1 - ClosedStateNv. Handlers on OnStateChanged catch what a view shows at the very moment of
 * a change, before another frame runs.
 */
#include "../models/heromisc/InteractionFixture.h"

#include "game/effects/AudioSourceExtended.h"
#include "game/effects/ComponentWithColorGroup.h"
#include "game/effects/materials/ColorSetter.h"
#include "game/levelobjects/models/portals/GateModels.h"
#include "game/levelobjects/models/portals/SideOpeningDoorModels.h"
#include "game/levelobjects/models/static/bricks/BorderModel.h"
#include "game/levelobjects/views/PortalViews.h"
#include "host/animation/Animator.h"

#include <string>
#include <utility>
#include <vector>

namespace PortalViewsTests {
namespace {

using namespace InteractionTests;
namespace Portals = Models::Portals;
namespace Views = Assets::Scripts::LevelObjects::Views;
using Portals::PortalStates;

// The hero room with gates on wall blocks clear of the hero.
class PortalViewsTest : public InteractionTest {
protected:
    // A one by one block centred on (x, y): at y 6.0 it covers 5.5 to 6.5. The rect is filled in
    // before the border model is pointed at it.
    void Wall(const std::string& name, float x, float y) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &level->Root->transform());
        object->transform().SetPosition({x, y, 0.0f});
        auto* rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        rect->SetMinX(-0.5f);
        rect->SetMaxX(0.5f);
        rect->SetMinY(-0.5f);
        rect->SetMaxY(0.5f);
        object->AddComponent<Models::Static::BorderModel>()->Rect = rect;
    }
    Portals::Gate1Model& Gate1() {
        Wall("Base", 18.0f, 6.0f);
        return Place<Portals::Gate1Model>("portals/Gate1Model", "Gate", 18.0f, 8.0f);
    }
    // The gate stands midway between its two blocks: they cover y 5 to 6 and 10 to 11, which
    // leaves a gap from 6 to 10 centred on 8.
    Portals::Gate2Model& Gate2() {
        Wall("Base1", 12.0f, 5.5f);
        Wall("Base2", 12.0f, 10.5f);
        return Place<Portals::Gate2Model>("portals/Gate2Model", "Gate2", 12.0f, 8.0f);
    }
    // The only object of the room: a side-opening door of the template, started.
    template <class Door> Door& SideDoor(const std::string& path, const std::string& name) {
        // Loads and starts the room itself, so a test using it calls neither Load nor Start and
        // adds nothing in between.
        Load();
        Door& door = Place<Door>(path, name, 14.0f, 5.0f);
        Start();
        return door;
    }
    // Reads the value back from the animator, so a check sees what the view has handed over and
    // not what the model holds.
    static float StateValueOf(const Views::SideOpeningDoorView& view) {
        return view.AnimationStateMachine->GetFloat(Views::SideOpeningDoorView::StateValueParameterName);
    }
    // The journal of the view's sound plays at each change of state: "<state> <plays> <playing>".
    void Watch(Portals::PortalModel& gate, const Views::GateView& view) {
        // The state is read from the portal and not from the handler's second argument. The
        // handler keeps a reference to the view, and a second call puts its subscription in the
        // place of the first.
        mWatch = gate.OnStateChanged.Subscribe([this, &view](auto& portal, PortalStates) {
            sounds.push_back(std::to_string(static_cast<int>(portal.State())) + " " + std::to_string(view.Sounds()) +
                             (view.OpenCloseSound->IsPlaying() ? " playing" : " quiet"));
        });
    }

    std::vector<std::string> sounds;

private:
    // Declared after sounds, so it is destroyed before the vector its handler writes to.
    Nodus::Subscription mWatch;
};

// Halfway the clip stands at 0.5 in either direction; reversed, it goes on from its pose rather than its end.
TEST_F(PortalViewsTest, AGateScrubsItsFrozenOpeningClipByItsValue) {
    Load();
    auto& gate = Gate1();
    Start();
    Views::Gate1View& view = *gate.ViewPart;
    ASSERT_NE(view.ClipAnimation, nullptr);
    gate.ManualOpen(nullptr, false);
    // The value is at 0.5 after 32 steps, so a whole travel takes about 64; the 70 steps ticked in
    // the next test therefore reach the end.
    Tick(32);
    ASSERT_EQ(gate.State(), PortalStates::Opening);
    ASSERT_NEAR(gate.ClosedStateNv(), 0.5f, 1e-4f);
    ASSERT_NE(view.ShownClip(), nullptr);
    EXPECT_EQ(view.ShownClip()->Name(), "GateOpening");
    EXPECT_NEAR(view.ShownClip()->NormalizedTime(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(view.ShownClip()->NormalizeSpeed(), 0.0f) << "it never runs by itself";

    gate.ManualClose(nullptr, true);
    Tick();
    ASSERT_EQ(gate.State(), PortalStates::Closing);
    const float back = view.ShownClip()->NormalizedTime();
    EXPECT_NEAR(back, 1.0f - gate.ClosedStateNv(), 1e-4f);
    // The tolerance is two steps of a 64-step travel: enough for the step just ticked, far too
    // little for a clip restarted at 1.
    EXPECT_NEAR(back, 0.5f, 2.0f / 64.0f) << "no jump to the open pose";
    Tick(16);
    EXPECT_NEAR(view.ShownClip()->NormalizedTime(), 1.0f - gate.ClosedStateNv(), 1e-4f);
    // Sixteen more steps of closing take the clip back by about a quarter, which shows that it
    // runs backwards.
    EXPECT_LT(view.ShownClip()->NormalizedTime(), back);
}

// The second number counts plays so far. The one-leaf gate reads 1, 1, 2, 2 over a round trip, a
// play at the start of each travel; the two-leaf gate reads 1, 2, 3, 3, so reaching the open state
// plays once more and only the closed state falls quiet.
TEST_F(PortalViewsTest, TheOneLeafGateSoundsPerTravelTheTwoLeafGateUntilClosed) {
    Load();
    auto& gate1 = Gate1();
    auto& gate2 = Gate2();
    Start();
    Watch(gate1, *gate1.ViewPart);
    gate1.ManualOpen(nullptr, false);
    Tick(70);
    gate1.ManualClose(nullptr, false);
    Tick(70);
    EXPECT_EQ(sounds, (std::vector<std::string>{"1 1 playing", "2 1 playing", "3 2 playing", "0 2 playing"}))
        << "started at each travel, never stopped";

    // Both gates write to the same journal, so the first gate's entries go before the second is
    // watched. The play counts belong to each view and start from none.
    sounds.clear();
    Watch(gate2, *gate2.ViewPart);
    gate2.ManualOpen(nullptr, false);
    Tick(70);
    gate2.ManualClose(nullptr, false);
    Tick(70);
    EXPECT_EQ(sounds, (std::vector<std::string>{"1 1 playing", "2 2 playing", "3 3 playing", "0 3 quiet"}));
    EXPECT_EQ(gate2.ViewPart->ShownClip()->Name(), "GateClosed");
}

TEST_F(PortalViewsTest, AForceOpenedBigDoorShowsItsStateValueAtOnce) {
    auto& mega = SideDoor<Portals::MegaDoorModel>("portals/MegaDoorModel", "Mega");
    Views::MegaDoorView& view = *mega.ViewPart;
    ASSERT_NE(view.AnimationStateMachine, nullptr);
    std::vector<float> values;
    // Reading the value inside the handler pins it to the moment of the change. The expected list
    // has one entry, so a forced opening goes straight to Opened without passing Opening.
    const Nodus::Subscription watch =
        mega.OnStateChanged.Subscribe([&](auto&, PortalStates) { values.push_back(StateValueOf(view)); });
    mega.OnHighForceOpenPort();
    Tick();
    ASSERT_EQ(mega.State(), PortalStates::Opened);
    EXPECT_EQ(values, std::vector<float>{1.0f}) << "not waiting for a frame";
    EXPECT_EQ(view.Sounds(), 0) << "no travel, no sound";
    mega.OnHighClosePort();
    Tick();
    ASSERT_EQ(mega.State(), PortalStates::Closing);
    EXPECT_EQ(view.Sounds(), 1);
    Frames(64);
    // Makes sure the door has really moved; otherwise the next check could pass with the value
    // still standing at its open pose.
    EXPECT_GT(mega.ClosedStateNv(), 0.1f);
    EXPECT_NEAR(StateValueOf(view), 1.0f - mega.ClosedStateNv(), 1e-6f)
        << "followed every frame";
}

// The leaves and the base of both gates take the colour of the gate's group when it changes.
TEST_F(PortalViewsTest, EveryLeafAndBaseOfAGateTakesItsGroupsColour) {
    using Assets::Scripts::Core::Gameplay::ColorGroup;
    using Assets::Scripts::Effects::ComponentWithColorGroup;
    Load();
    auto& gate1 = Gate1();
    auto& gate2 = Gate2();
    Start();
    const Views::Gate1View& one = *gate1.ViewPart;
    const Views::Gate2View& two = *gate2.ViewPart;
    const std::vector<std::pair<Portals::PortalModel*, std::vector<const Assets::Scripts::Effects::ColorSetter*>>>
        gates = {{&gate1, {one.GateColorPart, one.BaseColorPart}},
                 {&gate2, {two.Gate1ColorPart, two.Gate2ColorPart, two.BaseColorPart}}};
    // Two groups in turn, so a part that merely started with the right colour fails on the other
    // one.
    for (const ColorGroup group : {ColorGroup::Blue, ColorGroup::Yellow}) {
        for (const auto& [gate, parts] : gates) {
            SCOPED_TRACE(gate->sceneObject().name());
            gate->SetColorGroup(group);
            for (const auto* part : parts) {
                ASSERT_NE(part, nullptr);
                EXPECT_EQ(part->Value(), ComponentWithColorGroup::ToColor(group)) << static_cast<int>(group);
            }
        }
    }
}

// The fast tunnel door shows its value at each change of state and in every frame of its travel, both ways.
TEST_F(PortalViewsTest, ATunnelDoorFollowsItsValueAtEachChangeAndEveryFrame) {
    auto& door = SideDoor<Portals::TunnelDoorModel>("portals/TunnelDoorModel", "Tunnel");
    Views::TunnelDoorView& view = *door.ViewPart;
    ASSERT_NE(view.AnimationStateMachine, nullptr);
    const auto shown = [&] { return StateValueOf(view); };
    std::vector<std::string> changes;
    const Nodus::Subscription watch = door.OnStateChanged.Subscribe([&](auto& portal, PortalStates) {
        // Writes the shown value minus the expected one with six decimals. An entry of 0.000000
        // needs the two to agree to within half a millionth, and even a tiny negative difference
        // would print a minus sign and fail.
        changes.push_back(std::to_string(static_cast<int>(portal.State())) + " " +
                          std::to_string(shown() - (1.0f - portal.ClosedStateNv())));
    });
    for (const bool open : {true, false}) {
        open ? door.OnHighOpenPort() : door.OnHighClosePort();
        int moving = 0;
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            // Frames before and after the travel are passed over, as only the moving ones are
            // compared here; the resting value is checked after the loop.
            if (door.State() != PortalStates::Opening && door.State() != PortalStates::Closing) continue;
            ++moving;
            EXPECT_NEAR(shown(), 1.0f - door.ClosedStateNv(), 1e-6f) << i;
        }
        // Without a least number of moving frames, a door that jumped to its end would pass with
        // nothing compared in the loop.
        EXPECT_GT(moving, 3) << "a fraction of a second of travel";
        EXPECT_EQ(shown(), open ? 1.0f : 0.0f);
    }
    EXPECT_EQ(changes, (std::vector<std::string>{"1 0.000000", "2 0.000000", "3 0.000000", "0 0.000000"}));
}

} // namespace
} // namespace PortalViewsTests
