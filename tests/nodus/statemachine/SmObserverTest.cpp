/*
 * Drives a scene with small observers attached and compares the exact order of the notices they
 * get. Recorder turns each callback into one line of text and Take hands the lines over, so a
 * check covers just what happened since the one before. The scenes run a machine that adds one to
 * Steps per working update, which lets the numbers in a notice be traced to the updates that
 * caused them. The last test swaps the recorder for a bare counter, because building text would
 * itself allocate.
 */
#include "nodus/base/Object.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/ISmObserver.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmParameter.h"
#include "nodus/statemachine/storage/SmStorage.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/variant/Var.h"

#include "AllocCounter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SmObserverTests {
namespace {

using namespace Nodus::StateMachine;
using Nodus::Conversion::ToString;
using testing::ElementsAre;

const std::string kCounting = R"J({"Storage": [{"Name": "Steps", "StartingValue": 0}],
    "Layers": [{"Name": "L", "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "Steps++"}]}}}}]})J";

struct Owner final : Nodus::Object {
    std::string ToString() const override { return "Owner"; }
};

// Writes down what a machine viewer's link would be told.
class Recorder : public ISmObserver {
public:
    std::vector<std::string> lines;

    void OnDebug(bool on) override { lines.emplace_back(on ? "debug on" : "debug off"); }
    void OnMachineCreated(const SmMachine& machine) override { lines.push_back("created " + machine.Name()); }
    void OnMachineDestroyed(const SmMachine& machine) override {
        lines.push_back("destroyed " + machine.Name());
    }
    // Reads data as a list of integers. A write of 2 to the parameter with id 5 in machine 1
    // becomes "command 17 1 5 [2]".
    void OnCommand(SmNetCommands command, std::int32_t idMachine, std::int32_t idComponent,
                   const Nodus::Variant::Var& data) override {
        std::string line = "command " + ToString(static_cast<std::int32_t>(command)) + " " +
                           ToString(idMachine) + " " + ToString(idComponent) + " [";
        // Appended piece by piece: gcc 12 at -O3 sees a false overlap (-Wrestrict) in a text put first.
        for (std::int32_t i = 0; i < data.Count(); ++i) {
            if (i > 0) line += ',';
            line += ToString(data[i].ToInt());
        }
        lines.push_back(line + "]");
    }
    void OnUpdate(bool work) override { lines.emplace_back(work ? "update" : "update held"); }

    // The exchange leaves an empty list behind, so no line is seen by two checks.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Machines coming and going, the packets of a watched machine and every update reach the observer; a
// machine nobody watches sends no packet, and the last reference's going ends debugging.
TEST(SmObserver, SeesMachinesTheirPacketsAndUpdates) {
    auto scene = std::make_unique<SmScene>();
    Recorder rec;
    scene->AddObserver(rec);
    scene->SetDebug(true);
    // Setting the value it already has is not a change: the check below finds a single "debug on".
    scene->SetDebug(true);
    Owner owner;
    std::unique_ptr<ISmMachine> handle = scene->CreateMachine(owner, "Counter", kCounting);
    scene->Update(true);
    scene->Update(false);
    EXPECT_THAT(rec.Take(), ElementsAre("debug on", "created Counter", "update", "update held"));

    SmMachine& machine = *scene->FindMachine("Counter");
    // The parameter's id is read from the machine, so the expected text does not depend on how ids
    // are given out.
    const std::string steps = ToString(machine.Storage().GetSmParameter("Steps").Id());
    // A viewer subscribes: every write of a working value is reported.
    machine.IncRef();
    // Steps went to 1 in the first working update and stayed there in the held one, so this one
    // writes 2. The write is reported while the machine runs, before the scene's own "update"; the
    // 7 set through the handle is reported at once, with no update needed.
    scene->Update(true);
    handle->GetInt("Steps", 7);
    EXPECT_THAT(rec.Take(),
                ElementsAre("command 17 1 " + steps + " [2]", "update", "command 17 1 " + steps + " [7]"));
    machine.DecRef();
    // Steps is still written here, but with the reference given back there is no command line.
    scene->Update(true);
    EXPECT_THAT(rec.Take(), ElementsAre("update"));

    handle->Dispose();
    EXPECT_THAT(rec.Take(), ElementsAre("destroyed Counter"));
    EXPECT_TRUE(scene->Debug());
    // Disposed by hand while rec still exists: rec is declared after the scene and would be gone
    // before it.
    scene->Dispose();
    EXPECT_THAT(rec.Take(), ElementsAre("debug off"));
    EXPECT_FALSE(scene->Debug());
}

// Every observer attached sees machines come and go and every update. One taken off during an update's report
// still has that report and none after it, not even from a change made later in the same report; the others
// keep theirs.
TEST(SmObserver, AttachedObserversSeeTheSameAndLeaveApart) {
    class Remover : public Recorder {
    public:
        std::function<void()> atUpdate;
        void OnUpdate(bool work) override {
            Recorder::OnUpdate(work);
            // The callback is taken out before it is called, so it runs for one update only and
            // may set a new one. The base class has recorded the update by then, which puts
            // "update held" ahead of whatever the callback causes.
            if (atUpdate) std::exchange(atUpdate, nullptr)();
        }
    };
    auto scene = std::make_unique<SmScene>();
    Remover first;
    Recorder second;
    EXPECT_TRUE(scene->AddObserver(first));
    EXPECT_TRUE(scene->AddObserver(second));
    // An observer already attached is refused, so it does not get its notices twice.
    EXPECT_FALSE(scene->AddObserver(first));
    Owner owner;
    std::unique_ptr<ISmMachine> handle = scene->CreateMachine(owner, "Counter", kCounting);
    scene->Update(true);
    EXPECT_THAT(first.Take(), ElementsAre("created Counter", "update"));
    EXPECT_THAT(second.Take(), ElementsAre("created Counter", "update"));

    // Runs inside the first observer's report, before the second has had its turn. The second
    // still gets "update held", but not the "debug on" raised after its removal.
    first.atUpdate = [&] {
        EXPECT_TRUE(scene->RemoveObserver(second));
        scene->SetDebug(true);
    };
    scene->Update(false);
    scene->Update(true);
    handle->Dispose();
    EXPECT_THAT(first.Take(), ElementsAre("update held", "debug on", "update", "destroyed Counter"));
    EXPECT_THAT(second.Take(), ElementsAre("update held"));
    EXPECT_FALSE(scene->RemoveObserver(second));
    scene->Dispose();
    EXPECT_THAT(first.Take(), ElementsAre("debug off"));
    EXPECT_TRUE(second.lines.empty());
}

// Both observers only count, so an allocation found here comes from the scene or the machine.
TEST(SmObserver, UpdatesWithObserversAllocateNothing) {
    struct Counter final : ISmObserver {
        int calls = 0;
        void OnDebug(bool) override { ++calls; }
        void OnMachineCreated(const SmMachine&) override { ++calls; }
        void OnMachineDestroyed(const SmMachine&) override { ++calls; }
        void OnCommand(SmNetCommands, std::int32_t, std::int32_t, const Nodus::Variant::Var&) override {
            ++calls;
        }
        void OnUpdate(bool) override { ++calls; }
    };
    SmScene scene;
    Owner owner;
    std::unique_ptr<ISmMachine> handle = scene.CreateMachine(owner, "Counter", kCounting);
    // Lets the machine settle before counting starts, and brings Steps to 8.
    for (int i = 0; i < 8; ++i) scene.Update(true);
    Counter first;
    Counter second;
    scene.AddObserver(first);
    scene.AddObserver(second);
    // Opened after both observers are attached, so what attaching costs is not counted.
    const Bench::AllocationScope allocations;
    for (int i = 0; i < 64; ++i) scene.Update(i % 2 == 0);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(first.calls, 64);
    EXPECT_EQ(second.calls, 64);
    // Half of the 64 updates are working ones: 8 + 32 = 40. The observers were called for the held
    // ones too, hence 64 calls each.
    EXPECT_EQ(handle->GetInt("Steps").Get(), 40);
    // The counters are declared after the handle and would be destroyed before it, so the
    // machine's end is reported here, while they still exist.
    handle->Dispose();
}

} // namespace
} // namespace SmObserverTests
