#include "../heromisc/InteractionFixture.h"

#include "game/levelobjects/models/portals/PortalModel.h"

#include <functional>

namespace PortalModelTests {
namespace {

using InteractionTests::InteractionTest;
using Assets::Scripts::LevelObjects::Models::Portals::PortalModel;
using Assets::Scripts::LevelObjects::Models::Portals::PortalStates;
namespace Common = Assets::Scripts::LevelObjects::Models::Common;

// A portal that steps its queue every working step and journals its hooks; the obstacle is set by the test.
class ProbePortal : public PortalModel {
public:
    bool obstacle = false;
    int openedSteps = 0;
    int closedSteps = 0;
    std::vector<std::string> hooks;
    // The level's queued high signals when the last force hook ran.
    std::size_t pendingAtHook = 0;

    void OnManagedEnable() override {
        PortalModel::OnManagedEnable();
        AddFixedUpdateToList();
    }
    void ManagedFixedUpdate() override { StepLogic(); }

protected:
    bool HasObstacles_OnClosing() override { return obstacle; }
    void Action_StartOpening() override { hooks.push_back("StartOpening"); }
    void Action_StartClosing() override { hooks.push_back("StartClosing"); }
    void Action_Opened() override { ++openedSteps; }
    void Action_Closed() override { ++closedSteps; }
    void Action_ForceOpened() override {
        hooks.push_back("ForceOpened");
        pendingAtHook = Level()->PendingHighCount();
    }
    void Action_ForceClosed() override {
        hooks.push_back("ForceClosed");
        pendingAtHook = Level()->PendingHighCount();
    }
};

std::string KindOf(const PortalModel::Task* task) {
    if (dynamic_cast<const PortalModel::OpenDoorTask*>(task) != nullptr) return "Open";
    if (dynamic_cast<const PortalModel::CloseDoorTask*>(task) != nullptr) return "Close";
    if (dynamic_cast<const PortalModel::ForceOpenDoorTask*>(task) != nullptr) return "ForceOpen";
    if (dynamic_cast<const PortalModel::ForceCloseDoorTask*>(task) != nullptr) return "ForceClose";
    if (dynamic_cast<const PortalModel::WaitTask*>(task) != nullptr) return "Wait";
    if (dynamic_cast<const PortalModel::WaitForObstacleLeaveTask*>(task) != nullptr) return "WaitForLeave";
    if (dynamic_cast<const PortalModel::RestartTask*>(task) != nullptr) return "Restart";
    return "?";
}

class PortalModelTest : public InteractionTest {
protected:
    void SetUp() override {
        Load();
        Host::SceneObject* object = Host::SceneObject::Create("Portal", &level->Root->transform());
        object->transform().SetPosition({12.0f, 6.0f, 0.0f});
        portal = object->AddComponent<ProbePortal>();
        portal->mLabel = "Portal";
        for (auto [slot, name] : {std::pair{&portal->OpenedPort, "Opened"}, {&portal->ClosedPort, "Closed"}}) {
            *slot = Host::SceneObject::Create(name, &object->transform())->AddComponent<Common::OutPort>();
            (*slot)->Parent = portal;
        }
        Start();
        Listen(portal->OpenedPort, "Opened");
        Listen(portal->ClosedPort, "Closed");
        portal->OnStateChanged.Add([this](PortalModel& changed, PortalStates previous) {
            EXPECT_EQ(&changed, portal);
            changes.emplace_back(previous, changed.State());
        });
    }

    std::vector<std::string> Queue() const {
        std::vector<std::string> kinds;
        for (const auto& task : portal->Tasks()) kinds.push_back(KindOf(task.get()));
        return kinds;
    }
    std::vector<std::string> Ports() {
        std::vector<std::string> seen;
        for (const std::string& entry : journal)
            if (entry.rfind("port ", 0) == 0) seen.push_back(entry.substr(5));
        journal.clear();
        times.clear();
        return seen;
    }
    // Working steps until the portal is in the state, at most the count; the steps taken.
    int StepsUntil(PortalStates state, int count = 400) {
        for (int i = 1; i <= count; ++i) {
            Tick();
            if (portal->State() == state) return i;
        }
        return -1;
    }

    ProbePortal* portal = nullptr;
    std::vector<std::pair<PortalStates, PortalStates>> changes;
};

TEST_F(PortalModelTest, BuildingTheQueue) {
    using Build = std::function<void(PortalModel&)>;
    const Build open = [](PortalModel& p) { p.BuildOpenTask(false); };
    const Build openNow = [](PortalModel& p) { p.BuildOpenTask(true); };
    const Build close = [](PortalModel& p) { p.BuildCloseTask(false); };
    const Build closeNow = [](PortalModel& p) { p.BuildCloseTask(true); };
    const Build forceOpen = [](PortalModel& p) { p.BuildForceOpenTask(); };
    const Build forceClose = [](PortalModel& p) { p.BuildForceCloseTask(); };
    struct Case {
        const char* name;
        std::vector<Build> before;
        Build build;
        std::vector<std::string> queue;
        // The index, in the queue before the build, of the task that ends up first; -1 for a new one.
        int keptFirst;
    };
    const std::vector<Case> cases{
        {"open on an empty queue", {}, open, {"Open"}, -1},
        {"open waits behind a close", {close}, open, {"Close", "Open"}, 0},
        {"an instant open drops the close", {close}, openNow, {"Open"}, -1},
        {"an instant open keeps the open behind a close", {close, open}, openNow, {"Open"}, 1},
        {"an instant open keeps the open at two", {forceOpen, close, open}, openNow, {"Open"}, 2},
        {"a second open changes nothing", {open}, open, {"Open"}, 0},
        {"an open behind a close stays behind without instantly", {close, open}, open, {"Close", "Open"}, 0},
        {"close waits behind an open", {open}, close, {"Open", "Close"}, 0},
        {"an instant close keeps the close behind an open", {open, close}, closeNow, {"Close"}, 1},
        {"force open clears the queue", {close, open}, forceOpen, {"ForceOpen"}, -1},
        {"force close clears the queue", {forceOpen, close, open}, forceClose, {"ForceClose"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        portal->BuildForceCloseTask();
        portal->StepLogic();
        ASSERT_TRUE(portal->Tasks().empty());
        for (const Build& step : c.before) step(*portal);
        const std::vector<PortalModel::TaskPtr> before = portal->Tasks();
        c.build(*portal);
        EXPECT_EQ(Queue(), c.queue);
        if (c.keptFirst >= 0) {
            EXPECT_EQ(portal->Tasks().front(), before[static_cast<std::size_t>(c.keptFirst)]);
        } else {
            for (const auto& old : before) EXPECT_NE(portal->Tasks().front(), old);
        }
    }
}

TEST_F(PortalModelTest, AFullOpenTakesSixtyFiveStepsAndReportsPreviousStates) {
    Ports();
    portal->ManualOpen(nullptr, false);
    Tick(64);
    EXPECT_EQ(portal->State(), PortalStates::Opening);
    EXPECT_FLOAT_EQ(portal->ClosedStateNv(), 0.0f);
    EXPECT_EQ(portal->openedSteps, 64);
    EXPECT_EQ(portal->hooks, std::vector<std::string>{"StartOpening"});
    EXPECT_TRUE(Ports().empty());
    EXPECT_FALSE(portal->IsOpen());
    Tick();
    EXPECT_TRUE(portal->IsOpen());
    EXPECT_TRUE(portal->Tasks().empty());
    EXPECT_EQ(Ports(), std::vector<std::string>{"Opened"});
    EXPECT_EQ(changes, (std::vector<std::pair<PortalStates, PortalStates>>{
                           {PortalStates::Closed, PortalStates::Opening}, {PortalStates::Opening, PortalStates::Opened}}));

    // Closing mirrors it, with the value rising by one 64th a step.
    portal->ManualClose(nullptr, false);
    Tick(10);
    EXPECT_FLOAT_EQ(portal->ClosedStateNv(), 10.0f / 64.0f);
    EXPECT_FLOAT_EQ(portal->SpeedSign(), 1.0f);
    EXPECT_EQ(StepsUntil(PortalStates::Closed), 55);
    EXPECT_EQ(portal->closedSteps, 64);
    EXPECT_EQ(Ports(), std::vector<std::string>{"Closed"});
}

TEST_F(PortalModelTest, AWaitOfOneSecondIsDoneOnItsSixtyFifthStep) {
    PortalModel::WaitTask wait(*portal, 1.0f);
    int done = 0;
    wait.Success([&done](PortalModel::Task&) { ++done; });
    for (int i = 0; i < 64; ++i) wait.Step();
    EXPECT_FALSE(wait.Completed());
    wait.Step();
    EXPECT_TRUE(wait.Completed());
    EXPECT_EQ(done, 1);
}

TEST_F(PortalModelTest, AnOpenOnAnOpenPortalSignalsAgainWithoutAStateChange) {
    portal->ForceOpen(nullptr);
    Tick();
    Ports();
    changes.clear();
    portal->ManualOpen(nullptr, true);
    Tick();
    EXPECT_EQ(Ports(), std::vector<std::string>{"Opened"});
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(portal->Tasks().empty());
    EXPECT_EQ(portal->hooks, std::vector<std::string>{"ForceOpened"});
}

TEST_F(PortalModelTest, ForceTasksSignalBeforeTheirHooksAndJumpToTheEnd) {
    const std::size_t pending = level->PendingHighCount();
    portal->ForceOpen(nullptr);
    Tick();
    EXPECT_GT(portal->pendingAtHook, pending);
    EXPECT_FLOAT_EQ(portal->ClosedStateNv(), 0.0f);
    EXPECT_EQ(portal->State(), PortalStates::Opened);
    portal->ForceClose(nullptr);
    Tick();
    EXPECT_GT(portal->pendingAtHook, pending);
    EXPECT_FLOAT_EQ(portal->ClosedStateNv(), 1.0f);
    EXPECT_EQ(portal->hooks, (std::vector<std::string>{"ForceOpened", "ForceClosed"}));
    EXPECT_EQ(Ports(), (std::vector<std::string>{"Opened", "Closed"}));
    EXPECT_EQ(portal->openedSteps + portal->closedSteps, 0);
}

TEST_F(PortalModelTest, ABlockedCloseReopensWaitsAndRetriesUntilItCloses) {
    portal->ForceOpen(nullptr);
    Tick();
    portal->ManualClose(nullptr, false);
    Tick(10);
    Ports();
    portal->obstacle = true;
    Tick();
    const auto close = portal->Tasks().front();
    ASSERT_EQ(close->ChildCount(), 3u);
    EXPECT_EQ(KindOf(close->Child(0)), "Open");
    EXPECT_EQ(KindOf(close->Child(1)), "Wait");
    EXPECT_EQ(KindOf(close->Child(2)), "Restart");
    EXPECT_FLOAT_EQ(portal->ClosedStateNv(), 10.0f / 64.0f);
    // Ten steps back down and one to report it open.
    EXPECT_EQ(StepsUntil(PortalStates::Opened), 11);
    EXPECT_EQ(Ports(), std::vector<std::string>{"Opened"});
    // Still blocked after the wait and the restart: the same task fails again, builds a new chain, and its
    // open child reports the portal open at once.
    Tick(65 + 1 + 1 + 1);
    EXPECT_EQ(portal->Tasks().front(), close);
    EXPECT_EQ(portal->Tasks().size(), 1u);
    EXPECT_EQ(close->ChildCount(), 3u);
    EXPECT_EQ(portal->State(), PortalStates::Opened);
    EXPECT_EQ(Ports(), std::vector<std::string>{"Opened"});
    portal->obstacle = false;
    // The wait, the restart, then the same close from its first step.
    Tick(65 + 1);
    EXPECT_EQ(portal->State(), PortalStates::Opened);
    Tick();
    EXPECT_EQ(portal->State(), PortalStates::Closing);
    EXPECT_EQ(portal->hooks, (std::vector<std::string>{"ForceOpened", "StartClosing", "StartOpening", "StartClosing"}));
    EXPECT_EQ(StepsUntil(PortalStates::Closed), 64);
    EXPECT_TRUE(portal->Tasks().empty());
    EXPECT_EQ(Ports(), std::vector<std::string>{"Closed"});
}

TEST_F(PortalModelTest, AnObstacleInTheFirstStepOfAClosedPortalOpensIt) {
    portal->obstacle = true;
    portal->ManualClose(nullptr, false);
    Tick();
    EXPECT_EQ(portal->State(), PortalStates::Closed);
    EXPECT_EQ(portal->Tasks().front()->ChildCount(), 3u);
    EXPECT_EQ(StepsUntil(PortalStates::Opened), 65);
    EXPECT_EQ(Ports(), std::vector<std::string>{"Opened"});
}

TEST_F(PortalModelTest, PortsFollowTheState) {
    portal->OnHighChangePort();
    Tick(20);
    EXPECT_EQ(portal->State(), PortalStates::Opening);
    // Opening reverses into closing from where it is.
    portal->OnHighChangePort();
    Tick();
    EXPECT_EQ(portal->State(), PortalStates::Closing);
    EXPECT_FLOAT_EQ(portal->ClosedStateNv(), 45.0f / 64.0f);
    EXPECT_EQ(Queue(), std::vector<std::string>{"Close"});
    // Closing ignores a close, reverses on an open.
    portal->OnHighClosePort();
    EXPECT_EQ(Queue(), std::vector<std::string>{"Close"});
    portal->OnHighOpenPort();
    EXPECT_EQ(Queue(), std::vector<std::string>{"Open"});
    EXPECT_EQ(StepsUntil(PortalStates::Opened), 46);
    portal->OnHighOpenPort();
    EXPECT_TRUE(portal->Tasks().empty());
    // The wired in-ports reach the handlers through the class table.
    ASSERT_EQ(portal->GetInPorts().size(), 3u);
}

TEST_F(PortalModelTest, NothingAdvancesWhileTheStepDriverIsHeld) {
    portal->ManualOpen(nullptr, false);
    Tick(5);
    level->Step()->SetWork(false);
    Tick(20);
    EXPECT_FLOAT_EQ(portal->ClosedStateNv(), 59.0f / 64.0f);
    EXPECT_EQ(portal->openedSteps, 5);
    level->Step()->SetWork(true);
    Tick();
    EXPECT_FLOAT_EQ(portal->ClosedStateNv(), 58.0f / 64.0f);
}

TEST_F(PortalModelTest, AChildCompletionCompletesTheParentOnlyWhenAllAreDone) {
    struct Once final : PortalModel::Task {
        void InnerStep() override { Complete(true); }
    };
    auto parent = std::make_shared<Once>();
    int completions = 0;
    parent->OnComplete.Add([&completions](PortalModel::Task&) { ++completions; });
    parent->AddTask(std::make_shared<Once>()).Then(std::make_shared<Once>());
    parent->Step();
    EXPECT_EQ(completions, 1);
    parent->Step();
    EXPECT_EQ(completions, 1);
    parent->Step();
    EXPECT_EQ(completions, 2);
    // Grandchildren are not descended into, and a restart forgets the children.
    parent->Restart();
    EXPECT_FALSE(parent->Completed());
    EXPECT_EQ(parent->ChildCount(), 0u);
    parent->Clear();
    parent->Step();
    EXPECT_EQ(completions, 2);
}

} // namespace
} // namespace PortalModelTests
