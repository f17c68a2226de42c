/*
 * Checks how doors answer to ports and direct calls, through their state, trigger, tasks and
 * events. A test places a door between Load and Start, acts on it, ticks the level and often
 * compares the journal with the exact entries it expects. State and trigger move together: opening
 * makes the trigger that lets the hero notice the door, and closing takes it away. Hub doors have
 * a second trigger and take their destination from the saved progress or an access list.
 */
#include "../heromisc/InteractionFixture.h"
#include "game/core/GameContext.h"

#include "game/core/CMDefines.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/game/UIGameSuccessPanel.h"
#include "game/core/ui/levelselect/UILevelSelectorPanel.h"
#include "game/levelobjects/models/portals/DoorModel.h"

namespace PortalDoorTests {
namespace {

using InteractionTests::InteractionTest;
namespace Portals = Assets::Scripts::LevelObjects::Models::Portals;
using Portals::PortalModel;
using Portals::PortalStates;
using Assets::Scripts::Core::LevelAccessState;
using Assets::Scripts::Core::ProgressEventType;
using Assets::Scripts::LevelObjects::Models::HeroMisc::HeroInteractionType;

// Stands for whatever a level script puts into a door.
struct Blocker final : Nodus::Object {};

class PortalDoorTest : public InteractionTest {
protected:
    // The door's ports and state changes go to the journal; after Start.
    template <class Door> void Watch(Door& door) {
        Listen(door.OpenedPort, "Opened");
        Listen(door.ClosedPort, "Closed");
        // The entry names the state that was left, as a number. The expected lists below show 0
        // for Closed, 1 for Opening, 2 for Opened and 3 for Closing, so a full opening reads
        // "state from 0", then "state from 1".
        door.OnStateChanged.Add([this](PortalModel&, PortalStates previous) {
            journal.push_back("state from " + std::to_string(static_cast<int>(previous)));
        });
    }
    // Hands out the entries since the last call and empties the journal. The times go too, so they
    // stay matched with the entries that follow.
    std::vector<std::string> Take() {
        std::vector<std::string> seen;
        seen.swap(journal);
        times.clear();
        return seen;
    }
    // Ticks before it looks, so a door already in the state still costs one step and gives 1; -1
    // means that count steps were not enough.
    int StepsUntil(const PortalModel& door, PortalStates state, int count = 400) {
        for (int i = 1; i <= count; ++i) {
            Tick();
            if (door.State() == state) return i;
        }
        return -1;
    }
};

TEST_F(PortalDoorTest, AnInactiveDoorIgnoresItsPortsAndClosesAtOnceWithoutEvents) {
    Load();
    auto& door = Place<Portals::CustomDoorModel>("portals/CustomDoorModel", "Door", 12.0f, 4.0f);
    Start();
    Watch(door);
    door.ForceOpen(nullptr);
    Tick();
    ASSERT_NE(door.Trigger(), nullptr);
    Take();
    door.SetActive(false);
    // No tick has passed since the call: state, closed share and trigger must change within
    // SetActive itself.
    EXPECT_EQ(door.State(), PortalStates::Closed);
    EXPECT_FLOAT_EQ(door.ClosedStateNv(), 1.0f);
    EXPECT_EQ(door.Trigger(), nullptr);
    // Both handlers must leave the task list empty on an inactive door. The three ticks after the
    // loop would bring out an event that was merely delayed.
    for (auto handler : {&PortalModel::OnHighOpenPort, &PortalModel::OnHighChangePort}) {
        (door.*handler)();
        EXPECT_TRUE(door.Tasks().empty());
    }
    Tick(3);
    EXPECT_TRUE(Take().empty());
    door.SetActive(true);
    EXPECT_EQ(door.State(), PortalStates::Closed);
    door.OnHighChangePort();
    EXPECT_EQ(door.Tasks().size(), 1u);
}

TEST_F(PortalDoorTest, AHeroInAClosedDoorIsReportedFromTheFirstOpeningStepAndCanUseItOnlyWhenItIsOpen) {
    Load();
    auto& door = Place<Portals::StartDoorModel>("portals/StartDoorModel", "Door", 6.0f, 2.0f);
    Start();
    Tick(5);
    // The hero stands in the doorway already, but a closed door has no trigger to notice him.
    EXPECT_EQ(interaction->PossibleToInteractType(), HeroInteractionType::None);
    door.OnHighOpenPort();
    // The open's first step makes the trigger, whose contact comes with the next physics step.
    Tick();
    EXPECT_NE(door.Trigger(), nullptr);
    EXPECT_EQ(interaction->PossibleToInteractType(), HeroInteractionType::None);
    Tick();
    EXPECT_EQ(interaction->PossibleToInteractType(), HeroInteractionType::EnterTheDoor);
    EXPECT_EQ(interaction->PossibleToInteractObject(), &door);
    // Being noticed and being usable are separate: the door is reported while it still opens, but
    // refuses interaction until it is Opened.
    EXPECT_FALSE(door.CanInteract());
    // Two ticks have passed, so 63 more make 65: 64 steps of the stroke and one to report the door
    // open.
    EXPECT_EQ(StepsUntil(door, PortalStates::Opened), 63);
    EXPECT_TRUE(door.CanInteract());
    // Closing takes the trigger away at its first step.
    door.OnHighClosePort();
    Tick(2);
    EXPECT_EQ(door.Trigger(), nullptr);
    EXPECT_FALSE(door.CanInteract());
    Tick();
    EXPECT_EQ(interaction->PossibleToInteractType(), HeroInteractionType::None);
}

TEST_F(PortalDoorTest, SomethingInAClosingDoorReopensItUntilItIsRemoved) {
    Load();
    auto& door = Place<Portals::CustomDoorModel>("portals/CustomDoorModel", "Door", 12.0f, 4.0f);
    Start();
    Watch(door);
    door.ForceOpen(nullptr);
    Tick();
    door.ManualClose(nullptr, false);
    Tick(20);
    Take();
    Blocker blocker;
    // The close is 20 of 64 steps in when the object appears, so the way back is short.
    door.ForcePlaceSomethingIn(&blocker);
    EXPECT_EQ(door.SomethingIn(), &blocker);
    // The failing step, twenty steps back and one to report it open.
    EXPECT_EQ(StepsUntil(door, PortalStates::Opened), 22);
    // Closing to Opening, then Opening to Opened. The broken close gives no Closed port.
    EXPECT_EQ(Take(), (std::vector<std::string>{"state from 3", "state from 1", "port Opened"}));
    // It waits as long as something is in it, without a fixed delay.
    Tick(300);
    EXPECT_EQ(door.State(), PortalStates::Opened);
    ASSERT_EQ(door.Tasks().size(), 1u);
    // The interrupted close lives on as one task with three children, and the occupied door stays
    // unusable although it is open.
    EXPECT_EQ(door.Tasks().front()->ChildCount(), 3u);
    EXPECT_FALSE(door.CanInteract());
    door.ForceRemoveSomethingIn(nullptr);
    EXPECT_EQ(door.SomethingIn(), nullptr);
    // The wait ends, the close restarts, then it runs its full stroke.
    Tick(2);
    EXPECT_EQ(door.State(), PortalStates::Opened);
    EXPECT_EQ(StepsUntil(door, PortalStates::Closed), 65);
    EXPECT_TRUE(door.Tasks().empty());
    EXPECT_EQ(Take(), (std::vector<std::string>{"state from 2", "state from 3", "port Closed"}));
}

TEST_F(PortalDoorTest, HidingAFinishDoorClosesItWithoutAPortOrAStateEvent) {
    Load();
    auto& door = Place<Portals::FinishDoorModel>("portals/FinishDoorModel", "Door", 12.0f, 4.0f);
    Start();
    Watch(door);
    ASSERT_EQ(door.GetInPorts().size(), 7u);
    door.OnHighOpenPort();
    Tick(70);
    ASSERT_TRUE(door.IsOpen());
    Take();
    door.HidePort->Execute();
    Tick();
    EXPECT_FALSE(door.GetActive());
    EXPECT_EQ(door.State(), PortalStates::Closed);
    EXPECT_FLOAT_EQ(door.ClosedStateNv(), 1.0f);
    EXPECT_EQ(door.Trigger(), nullptr);
    // The door is hidden, so its open port must do nothing, neither now nor in the following
    // ticks.
    door.OpenPort->Execute();
    Tick(3);
    EXPECT_TRUE(Take().empty());
    // Hidden halfway through opening, it stays shut.
    door.ShowPort->Execute();
    Tick();
    door.OpenPort->Execute();
    Tick(10);
    EXPECT_EQ(Take(), std::vector<std::string>{"state from 0"});
    door.OnHighHidePort();
    // 70 ticks would have finished the opening had its task survived the hiding.
    Tick(70);
    EXPECT_EQ(door.State(), PortalStates::Closed);
    EXPECT_TRUE(door.Tasks().empty());
    EXPECT_TRUE(Take().empty());
    // Shown again, the door starts from closed and waits for a new request; the opening that was
    // cut short is not resumed.
    door.ShowPort->Execute();
    Tick();
    EXPECT_TRUE(door.GetActive());
    EXPECT_EQ(door.State(), PortalStates::Closed);
    door.OpenPort->Execute();
    Tick(2);
    EXPECT_EQ(door.State(), PortalStates::Opening);
}

TEST_F(PortalDoorTest, TheLampAndEnterReachTheView) {
    Load();
    auto& door = Place<Portals::CustomDoorModel>("portals/CustomDoorModel", "Door", 12.0f, 4.0f);
    Start();
    Listen(door.EnteredPort, "Entered");
    std::vector<bool> lamp;
    std::vector<Assets::Scripts::LevelObjects::Models::Common::Model*> entered;
    door.OnLampEnableManagedStateChanged.Add([&lamp](bool on) { lamp.push_back(on); });
    door.OnSomethingEnter.Add([&entered](auto* model) { entered.push_back(model); });
    // The two ports must come out as separate events in the order they were run. Enter raises both
    // an event that carries the hero and the Entered port.
    door.OnLampPort->Execute();
    door.OffLampPort->Execute();
    door.Enter(hero, nullptr);
    Tick();
    EXPECT_EQ(lamp, (std::vector<bool>{true, false}));
    EXPECT_EQ(entered, std::vector<Assets::Scripts::LevelObjects::Models::Common::Model*>{hero});
    EXPECT_EQ(Take(), std::vector<std::string>{"port Entered"});
}

TEST_F(PortalDoorTest, TheDestinationIsTheCustomOneOrTheCurrentHub) {
    Load();
    auto& door = Place<Portals::CustomDoorModel>("portals/CustomDoorModel", "Door", 12.0f, 4.0f);
    Start();
    const Nodus::GuidEx custom = Nodus::GuidEx(std::string_view("c0000000000000000000000000000001"));
    // Setting the id alone changes nothing; the door leads to the current hub until the flag is
    // on.
    door.SetCustomDestination(custom);
    EXPECT_EQ(door.GetDestinationLevel(), Assets::Scripts::Core::GameContext::Current().Progress().GetCurrentHub());
    door.SetUseCustomDestination(true);
    EXPECT_EQ(door.GetDestinationLevel(), custom);
}

TEST_F(PortalDoorTest, TheLevelDoorLendsTheResultsPanelAndReportsHome) {
    Load();
    auto& door = Place<Portals::FinishDoorModel>("portals/FinishDoorModel", "Door", 12.0f, 4.0f);
    Start();
    int choices = 0;
    door.OnChoiceIsMade.Add([&](auto* chooser) {
        EXPECT_EQ(chooser, &door);
        ++choices;
    });
    // The door lends its panel and keeps it as UIInstance until it is handed back. While lent, a
    // click on home comes out as the door's own choice event, with the door as the sender.
    auto* panel = dynamic_cast<Assets::Scripts::Core::UI::UIGameSuccessPanel*>(door.GetInteractionInterface(this));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(door.UIInstance(), panel);
    panel->OnHomeClick.Raise(panel);
    EXPECT_EQ(choices, 1);
    door.ReturnInteractionInterface(panel);
    EXPECT_EQ(door.UIInstance(), nullptr);
}

TEST_F(PortalDoorTest, TheHubDoorPicksItsDestinationFromTheAccessListAndSwitchesItsLamp) {
    const Nodus::GuidEx a = Nodus::GuidEx(std::string_view("a0000000000000000000000000000001"));
    const Nodus::GuidEx b = Nodus::GuidEx(std::string_view("b0000000000000000000000000000001"));
    using Entry = Portals::HubDoorModel::AccessEntry;
    struct Case {
        const char* name;
        Nodus::GuidEx before;
        std::vector<Entry> list;
        Nodus::GuidEx destination;
        bool lamp;
        bool usable;
    };
    // A saved level stays even if the list does not name it, as in the last case. With none saved,
    // the first open entry is taken, then the first entry although it is locked, then nothing.
    // Lamp and use follow the list and not the destination: in these cases both are on exactly
    // where some entry is open.
    const std::vector<Case> cases{
        {"the first open one", Nodus::GuidEx::Empty, {{a, LevelAccessState::Locked}, {b, LevelAccessState::Open}}, b,
         true, true},
        {"the first when none is open", Nodus::GuidEx::Empty, {{a, LevelAccessState::Locked}}, a, false, false},
        {"an empty list keeps none", Nodus::GuidEx::Empty, {}, Nodus::GuidEx::Empty, false, false},
        {"a chosen destination stays", a, {{b, LevelAccessState::Open}}, a, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The door takes its first destination from this variable, so it is written before the
        // level loads.
        Assets::Scripts::Core::GameContext::Current().Progress().SetGuidVariable(Assets::Scripts::Core::CMDefines::LastSelectedLevelId,
                                                                c.before, ProgressEventType::Normal);
        Load();
        auto& door = Place<Portals::HubDoorModel>("portals/HubDoorModel", "Hub", 12.0f, 4.0f);
        Start();
        EXPECT_TRUE(door.GetUseCustomDestination());
        EXPECT_EQ(door.GetCustomDestination(), c.before);
        std::vector<bool> lamp;
        int accessEvents = 0;
        door.OnLampEnableManagedStateChanged.Add([&lamp](bool on) { lamp.push_back(on); });
        door.OnAccessChanged.Add([&accessEvents](Portals::HubDoorModel*) { ++accessEvents; });
        door.ChangeLevelsAccess(c.list, ProgressEventType::Normal);
        Tick();
        EXPECT_EQ(door.GetDestinationLevel(), c.destination);
        EXPECT_EQ(lamp, std::vector<bool>{c.lamp});
        EXPECT_EQ(accessEvents, 1);
        EXPECT_EQ(door.CanInteract(), c.usable);
        EXPECT_EQ(door.AccessChangingMode(), ProgressEventType::Normal);
        TearDownLevel();
    }
}

TEST_F(PortalDoorTest, TheHubDoorSwapsItsTriggersAndRemembersTheSelectedLevel) {
    Load();
    auto& door = Place<Portals::HubDoorModel>("portals/HubDoorModel", "Hub", 6.0f, 2.0f);
    Start();
    const Nodus::GuidEx chosen = Nodus::GuidEx(std::string_view("d0000000000000000000000000000009"));
    int changes = 0;
    door.OnDestinationChanged.Add([&changes](Portals::HubDoorModel*) { ++changes; });
    // Selecting takes effect at once, without a tick: one event, the door's destination, and the
    // saved variable that a hub door reads when it starts.
    door.ChangeSelectedLevel(chosen);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(door.GetDestinationLevel(), chosen);
    EXPECT_EQ(Assets::Scripts::Core::GameContext::Current().Progress().GetGuidVariable(
                  Assets::Scripts::Core::CMDefines::LastSelectedLevelId),
              chosen);
    // Closed, the selector trigger reports the door to the hero standing in it.
    EXPECT_NE(door.SelectorTrigger(), nullptr);
    EXPECT_EQ(door.Trigger(), nullptr);
    Tick();
    EXPECT_EQ(interaction->PossibleToInteractType(), HeroInteractionType::EnterTheHubDoor);
    // The two triggers take turns. Play swaps the selector trigger for the door's own in one tick,
    // and a forced close swaps them back.
    door.PlayBtnPressed();
    Tick();
    EXPECT_EQ(door.SelectorTrigger(), nullptr);
    EXPECT_NE(door.Trigger(), nullptr);
    door.ForceClose(nullptr);
    Tick();
    EXPECT_NE(door.SelectorTrigger(), nullptr);
    EXPECT_EQ(door.Trigger(), nullptr);
    auto* panel = door.GetInteractionInterface(this);
    EXPECT_NE(dynamic_cast<Assets::Scripts::Core::UI::UILevelSelectorPanel*>(panel), nullptr);
    door.ReturnInteractionInterface(panel);
    EXPECT_EQ(door.UIInstance(), nullptr);
}

} // namespace
} // namespace PortalDoorTests
