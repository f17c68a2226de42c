/*
 * Opens and closes doors through their ports and checks lamp, clip and sound at each change of
 * state. Both fixtures subscribe a handler after the start that copies the view into a journal of
 * moments; the tests tick the level on and compare the entries. Portal doors and the stand-alone
 * door have separate fixtures because their rules differ: a portal door's lamp is green from the
 * start of opening and its clip ignores the door's position, while the stand-alone door's lamp
 * waits for the opened state and its clip follows the position.
 */
#include "../models/heromisc/InteractionFixture.h"

#include "game/effects/AudioSourceExtended.h"
#include "game/effects/ComponentWithColorGroup.h"
#include "game/effects/materials/ColorSetter.h"
#include "game/levelobjects/models/portals/DoorModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/views/DoorViews.h"
#include "host/animation/AnimationState.h"

namespace DoorViewsTests {
namespace {

using namespace InteractionTests;
namespace Views = Assets::Scripts::LevelObjects::Views;
using Assets::Scripts::Core::Gameplay::ColorGroup;
using Assets::Scripts::Effects::ComponentWithColorGroup;
using Models::Portals::DoorModel;
using Models::Portals::DoorModelEx;
using Models::Portals::PortalStates;

const Host::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
const Host::Color Green{0.0f, 1.0f, 0.0f, 1.0f};

// Compares channel by channel, so a failure names the channel that is off. It is reported at a
// line in here, which is why the loop over moments adds a trace with its index.
void ExpectColor(const Host::Color& actual, const Host::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

// What the view showed at the moment of a change of state: taken by a handler added after the view's.
struct Moment {
    PortalStates state;
    std::string clip;
    float time;
    float speed;
    bool lamp;
    Host::Color color;
    int sounds;
};

// Copies plain values, because the view goes on changing after the handler returns. With no clip
// or no animation state the time is -1, outside the range of 0 to 1, so it cannot pass for a clip
// at its start.
Moment Take(PortalStates state, const Views::DoorViewBase& view) {
    const auto* shown = view.ShownClip();
    const Host::AnimationState* clip = shown != nullptr ? shown->State() : nullptr;
    return {state,
            shown != nullptr ? shown->Name() : std::string("none"),
            clip != nullptr ? clip->normalizedTime() : -1.0f,
            clip != nullptr ? clip->speed : 0.0f,
            view.LampShown(),
            view.LampColor(),
            view.Sounds()};
}

class DoorViewsTest : public InteractionTest {
protected:
    // A portal door of the template far from the hero, its view's moments journalled.
    template <class View> View& PortalDoor(const std::string& path) {
        Load();
        door = &Place<DoorModel>(path, "Door", 20.0f, 6.0f);
        Start();
        auto* view = door->sceneObject().GetComponent<View>();
        // ASSERT returns without a value and cannot be used in a function that returns a
        // reference, so this check only records the failure.
        EXPECT_NE(view, nullptr);
        mWatch = door->OnStateChanged.Subscribe([this, view](auto& portal, PortalStates) {
            moments.push_back(Take(portal.State(), *view));
        });
        return *view;
    }

    // Waits on the last journalled moment, not on the door itself. If the journal already ends in
    // the wanted state, no tick is run; otherwise the wait gives up after count ticks and the
    // assertions report it.
    void TickUntil(PortalStates state, int count = 200) {
        for (int i = 0; i < count && (moments.empty() || moments.back().state != state); ++i) Tick();
        ASSERT_FALSE(moments.empty());
        ASSERT_EQ(moments.back().state, state);
    }

    DoorModel* door = nullptr;
    std::vector<Moment> moments;

private:
    // Declared after the journal and so destroyed before it, as members go in reverse order. The
    // handler writes to that journal.
    Nodus::Subscription mWatch;
};

// Exit and entrance doors are portal doors: the same lamp rule and clips, each through its own view class.
TEST_F(DoorViewsTest, APortalDoorsLampFollowsItsSwitchOnlyWhileClosed) {
    for (const char* path : {"portals/CustomDoorModel", "portals/FinishDoorModel", "portals/StartDoorModel"}) {
        SCOPED_TRACE(path);
        // Each pass loads its own level and starts with an empty journal, otherwise the count of
        // four moments below would include those of the door before.
        TearDownLevel();
        moments.clear();
        Views::DoorView& view = PortalDoor<Views::DoorView>(path);
        // The view was fetched by its base class, so the casts check which class the template
        // really carries: the finish and start doors their own, the custom door neither.
        EXPECT_EQ(dynamic_cast<Views::FinishDoorView*>(&view) != nullptr,
                  std::string(path) == "portals/FinishDoorModel");
        EXPECT_EQ(dynamic_cast<Views::StartDoorView*>(&view) != nullptr, std::string(path) == "portals/StartDoorModel");
        ASSERT_TRUE(view.LampShown()) << "content shows the lamp";
        door->OnHighOffLampPort();
        EXPECT_FALSE(view.LampShown());
        door->OnHighOpenPort();
        TickUntil(PortalStates::Opened);
        door->OnHighClosePort();
        TickUntil(PortalStates::Closed);
        ASSERT_EQ(moments.size(), 4u);
        // The lamp's switch is off throughout, yet the lamp is lit in the first three rows and
        // dark only when closed. Closing names DoorOpening because it plays that clip backwards,
        // and the sounds are a running total, one for each movement.
        const std::vector<std::tuple<PortalStates, std::string, bool, Host::Color, int>> expected{
            {PortalStates::Opening, "DoorOpening", true, Green, 1},
            {PortalStates::Opened, "DoorOpened", true, Green, 1},
            {PortalStates::Closing, "DoorOpening", true, Red, 2},
            {PortalStates::Closed, "DoorClosed", false, Red, 2},
        };
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& [state, clip, lamp, color, sounds] = expected[i];
            EXPECT_EQ(moments[i].state, state);
            EXPECT_EQ(moments[i].clip, clip);
            EXPECT_EQ(moments[i].lamp, lamp);
            ExpectColor(moments[i].color, color);
            EXPECT_EQ(moments[i].sounds, sounds) << "the sound is only started, and only while moving";
        }
        EXPECT_FLOAT_EQ(moments[0].speed, 1.0f);
        EXPECT_FLOAT_EQ(moments[0].time, 0.0f);
        // Switched on while closed, the lamp lights at once, with no new change of state needed.
        door->OnHighOnLampPort();
        EXPECT_TRUE(view.LampShown());
    }
}

TEST_F(DoorViewsTest, APortalDoorClosingEarlyPlaysBackFromTheOpenPose) {
    Views::DoorView& view = PortalDoor<Views::DoorView>("portals/CustomDoorModel");
    door->OnHighOpenPort();
    // Long enough to be under way and too short to finish, which the next line confirms.
    Tick(20);
    ASSERT_EQ(door->State(), PortalStates::Opening);
    door->OnHighClosePort();
    TickUntil(PortalStates::Closing);
    EXPECT_EQ(moments.back().clip, "DoorOpening");
    EXPECT_FLOAT_EQ(moments.back().speed, -1.0f);
    EXPECT_FLOAT_EQ(moments.back().time, 1.0f) << "the portal door never reads how far it is";
    // The door is still more than half closed, yet its clip was started from 1, the open end. A
    // view that read the position would have started below 0.5.
    EXPECT_GT(door->ClosedStateNv(), 0.5f);
    ASSERT_NE(view.OpenCloseSound, nullptr);
    EXPECT_TRUE(view.OpenCloseSound->IsPlaying());
}

TEST_F(DoorViewsTest, RebuildShowsTheActiveFlagAndKeepsTheLampColourOfAnInactiveDoor) {
    Views::DoorView& view = PortalDoor<Views::DoorView>("portals/CustomDoorModel");
    ASSERT_NE(view.DoorRoot, nullptr);
    ASSERT_NE(view.LampRoot, nullptr);
    door->OnHighOpenPort();
    TickUntil(PortalStates::Opened);
    const Host::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    // Blue is neither of the lamp's own colours, so it shows whether a rebuild writes the lamp.
    // Here the door is open and active, and the rebuild puts green back.
    view.LampColorSetter->SetValue(blue);
    door->SetColorGroup(ColorGroup::Yellow);
    ExpectColor(view.LampColor(), Green);
    ExpectColor(view.ColorParts.front()->Value(), ComponentWithColorGroup::ToColor(ColorGroup::Yellow));

    view.LampColorSetter->SetValue(blue);
    // Deactivating hides both roots and sets the door to Closed, but the planted blue stays: an
    // inactive door's lamp is not repainted.
    door->SetActive(false);
    EXPECT_FALSE(view.DoorRoot->activeSelf());
    EXPECT_FALSE(view.LampRoot->activeSelf());
    EXPECT_EQ(door->State(), PortalStates::Closed);
    ExpectColor(view.LampColor(), blue);
    door->SetActive(true);
    EXPECT_TRUE(view.DoorRoot->activeSelf());
    EXPECT_TRUE(view.LampRoot->activeSelf());
    // Red and not the earlier green, because deactivating had closed the door.
    ExpectColor(view.LampColor(), Red);
}

class StandAloneDoorViewTest : public InteractionTest {
protected:
    void SetUp() override {
        Load();
        door = &Place<DoorModelEx>("interactive/DoorModelEx", "Door", 12.0f, 6.0f);
        Start();
        view = door->sceneObject().GetComponent<Views::DoorViewEx>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the view
        // without checking it.
        ASSERT_NE(view, nullptr);
        // This door's event also carries its position. Both lists grow together, so positions[i]
        // belongs to moments[i].
        mWatch = door->OnChangedState.Subscribe([this](PortalStates state, float position) {
            moments.push_back(Take(state, *view));
            positions.push_back(position);
        });
    }

    DoorModelEx* door = nullptr;
    Views::DoorViewEx* view = nullptr;
    std::vector<Moment> moments;
    std::vector<float> positions;

private:
    Nodus::Subscription mWatch;
};

TEST_F(StandAloneDoorViewTest, TheLampStaysRedUntilOpenedAndTheClipFollowsTheDoorsPosition) {
    door->OnHighOpenPort();
    Tick();
    ASSERT_EQ(door->State(), PortalStates::Opening);
    ExpectColor(view->LampColor(), Red);
    // With the tick above this makes 32, which leaves the door part way open, so the comparison is
    // not made at either end.
    Tick(31);
    ASSERT_EQ(door->State(), PortalStates::Opening);
    EXPECT_NEAR(view->OpeningCache().NormalizedTime(), door->Condition(), 1e-6f) << "set at every step";
    ExpectColor(view->LampColor(), Red);

    door->OnHighClosePort();
    Tick();
    // One moment for opening and one for closing, so index 1 below is the turn back.
    ASSERT_EQ(moments.size(), 2u);
    EXPECT_EQ(moments[1].state, PortalStates::Closing);
    EXPECT_FLOAT_EQ(moments[1].speed, -1.0f);
    EXPECT_NEAR(moments[1].time, positions[1], 1e-6f) << "played back from where it stood";
    // The bounds prove that the door turned in mid travel. At 0 or 1 a clip started from a fixed
    // end could match by chance.
    EXPECT_GT(positions[1], 0.3f);
    EXPECT_LT(positions[1], 0.7f);
    EXPECT_EQ(moments[1].sounds, 2);

    door->OnHighOpenPort();
    // Bounded, so a door that never opens fails the assertion below instead of hanging the test.
    for (int i = 0; i < 100 && door->State() != PortalStates::Opened; ++i) Tick();
    ASSERT_EQ(door->State(), PortalStates::Opened);
    EXPECT_EQ(moments.back().clip, "DoorOpened");
    ExpectColor(moments.back().color, Green);
    EXPECT_TRUE(moments.back().lamp);
}

TEST_F(StandAloneDoorViewTest, ASwitchedOffLampShowsOnlyWhileTheDoorIsNotClosed) {
    door->OnHighOffLampPort();
    EXPECT_FALSE(view->LampShown());
    door->OnHighFastOpenPort();
    Tick();
    // The switch is still off: being open overrides it, and the lamp goes dark again once the door
    // is closed.
    EXPECT_TRUE(view->LampShown());
    door->OnHighFastClosePort();
    Tick();
    ASSERT_EQ(door->State(), PortalStates::Closed);
    EXPECT_FALSE(view->LampShown());
    EXPECT_EQ(view->Sounds(), 0) << "a fast door makes no sound";
}

// Rebuilt, the stand-alone door only tints its colour parts: the lamp keeps whatever colour it shows.
TEST_F(StandAloneDoorViewTest, RebuildTintsEveryColourPartAndLeavesTheLamp) {
    ASSERT_FALSE(view->ColorParts.empty());
    const Host::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    // The door is closed, so a rebuild that wrote the lamp as a portal door's does would turn this
    // blue to red.
    view->LampColorSetter->SetValue(blue);
    door->SetColorGroup(ColorGroup::Yellow);
    for (const auto* part : view->ColorParts) {
        ASSERT_NE(part, nullptr);
        ExpectColor(part->Value(), ComponentWithColorGroup::ToColor(ColorGroup::Yellow));
    }
    ExpectColor(view->LampColor(), blue);
}

} // namespace
} // namespace DoorViewsTests
