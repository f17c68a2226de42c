/*
 * Connects a viewer to a running game over the local network link and checks that its copy of the
 * selected machine follows the game's. Nothing moves by itself: each test alternates updates of
 * the viewer and the scene until a condition holds. Edits made on the copy travel to the game and
 * change the copy when they come back, so a test must wait after an edit before reading the
 * result. The tests also cover selection lists, repeated machine messages, reconnection and the
 * repair of selections whose target was destroyed.
 */
#include "nodus/base/Object.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/variant/Var.h"
#include "nodus/statemachine/SmViewer.h"
#include "nodus/statemachine/model/SmAction.h"
#include "nodus/statemachine/model/SmExpression.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/model/SmState.h"
#include "nodus/statemachine/model/SmTransition.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/scene/SmServer.h"
#include "nodus/statemachine/storage/SmParameter.h"
#include "nodus/statemachine/storage/SmStorage.h"

#include "SmGameLink.h"
#include "support/LinkPeers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace SmViewerTests {
namespace {

using namespace Nodus::StateMachine;
using LinkTests::Eventually;
using Nodus::Variant::Var;
using testing::ElementsAre;
using testing::IsEmpty;

using SmGameLink::kDefinition;

// The game's scene with machines A and B and its server, and a viewer of it.
class Viewing : public testing::Test {
protected:
    // Returns once the viewer lists both machines, so each test starts connected. The callbacks
    // write to members declared before mViewer, which therefore exist when it is built.
    Viewing() {
        mViewer = std::make_unique<SmViewer>(
            "127.0.0.1", mServer.Port(), [this](bool on) { mConnections.push_back(on); }, [this] { ++mFrames; });
        EXPECT_TRUE(Eventually([&] { return mViewer->ListMachines().size() == 2; }, [&] { Pump(); }));
    }
    // Ends the viewer first, while the game and the members its callbacks write to are still
    // alive.
    ~Viewing() override { mViewer.reset(); }
    // One round of both sides: the viewer sends and receives, then the scene takes its turn.
    // Leaving out either would stall the exchange.
    void Pump() {
        mViewer->Update();
        mScene.Update(false);
    }
    // Pumps until the condition holds; false means it never did, so callers assert on the result
    // before using what they waited for.
    template <class Done> bool Until(Done&& done) {
        return Eventually(done, [&] { Pump(); });
    }
    // The game's own machine, as opposed to the viewer's copy, to check that both sides agree.
    SmMachine& Game(const std::string& name) const { return mGame.Machine(name); }

    SmGameLink::Game mGame;
    // These references bind to parts of mGame, so mGame has to be declared before them.
    SmScene& mScene = mGame.scene;
    SmServer& mServer = mGame.server;
    // What the viewer told its tool: each connection status, and the frames ended.
    std::vector<bool> mConnections;
    int mFrames = 0;
    std::unique_ptr<SmViewer> mViewer;
};

// Watching follows the selected name; the copy changes only when the game sends the edit back.
TEST_F(Viewing, WatchesTheSelectedMachineAndEditsThroughTheGame) {
    EXPECT_THAT(mViewer->ListMachines(), ElementsAre("A", "B"));
    EXPECT_TRUE(mViewer->Connect());
    mViewer->SetSelectedName(std::string("B"));
    ASSERT_TRUE(Until([&] { return mViewer->SelectedMachine() != nullptr; }));
    EXPECT_EQ(mViewer->SelectedMachine()->Name(), "B");
    // The machine's reference count is the number of viewers watching it.
    EXPECT_EQ(Game("B").Ref(), 1);
    mViewer->SetSelectedName(std::string("B"));
    EXPECT_NE(mViewer->SelectedMachine(), nullptr) << "the same name again changes nothing";

    mViewer->SetSelectedName(std::string("A"));
    // Choosing another name drops the old copy at once, before any pumping; the new one arrives
    // later.
    EXPECT_EQ(mViewer->SelectedMachine(), nullptr);
    ASSERT_TRUE(Until([&] { return mViewer->SelectedMachine() != nullptr; }));
    EXPECT_EQ(mViewer->SelectedMachine()->Name(), "A");
    EXPECT_EQ(Game("B").Ref(), 0);
    EXPECT_EQ(Game("A").Ref(), 1);

    SmLayer& copy = *mViewer->SelectedMachine()->Layers().front();
    copy.FindState("A")->Rename(std::string("C"));
    EXPECT_EQ(copy.FindState("C"), nullptr) << "not before the game sends it back";
    ASSERT_TRUE(Until([&] { return copy.FindState("C") != nullptr; }));
    EXPECT_NE(Game("A").Layers().front()->FindState("C"), nullptr);
    // The transition takes its name from its end states, so renaming A to C turns A->B into C->B.
    EXPECT_EQ(copy.Transitions().front()->Name(), "C->B");

    // C is taken by now, so the game refuses and its error text comes back as an info entry
    // instead of an edit.
    copy.FindState("B")->Rename(std::string("C"));
    ASSERT_TRUE(Until([&] { return !mViewer->Info().empty(); }));
    EXPECT_THAT(mViewer->Info().front(), ElementsAre("already defined: C"));

    // Releasing the game's handle removes machine B, and the viewer's list shrinks without being
    // asked to.
    mGame.b.reset();
    ASSERT_TRUE(Until([&] { return mViewer->ListMachines().size() == 1; }));
    EXPECT_THAT(mViewer->ListMachines(), ElementsAre("A"));
}

// The source list offers the states that can still reach another; the target list what the source cannot.
TEST_F(Viewing, SourceAndTargetLists) {
    mViewer->SetSelectedName(std::string("A"));
    ASSERT_TRUE(Until([&] { return mViewer->SelectedMachine() != nullptr; }));
    SmLayer& copy = *mViewer->SelectedMachine()->Layers().front();
    mViewer->SetSelectedLayer(&copy);
    SmState* any = &copy.AnyState();
    SmState* a = copy.FindState("A");
    SmState* b = copy.FindState("B");
    EXPECT_THAT(mViewer->WhereFromList(), ElementsAre(any, a, b));
    EXPECT_EQ(mViewer->SelectedWhereFrom(), any);
    mViewer->SetSelectedWhereFrom(a);
    // The source itself is left out, and so is B, which A already reaches; only the Any state
    // remains.
    EXPECT_THAT(mViewer->WhereToList(), ElementsAre(any));
    EXPECT_EQ(mViewer->SelectedWhereTo(), any);

    // Link every ordered pair: nothing is left to offer.
    for (SmState* from : {any, a, b}) {
        for (SmState* to : {any, a, b}) {
            // Three states make six ordered pairs. A->B exists from the start, so the loop asks
            // for the other five and the wait below expects six in all.
            if (from != to && !(from == a && to == b)) copy.CreateTransition(from, to);
        }
    }
    ASSERT_TRUE(Until([&] { return copy.Transitions().size() == 6; }));
    EXPECT_THAT(mViewer->WhereFromList(), IsEmpty());
    EXPECT_EQ(mViewer->SelectedWhereFrom(), nullptr);
    EXPECT_THAT(mViewer->WhereToList(), IsEmpty());
    EXPECT_THROW(SmViewer::Save(nullptr), std::exception);
}

// A message delivered as the connection would: the viewer takes its reference.
void Deliver(SmViewer& viewer, const Var& packet) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(Var::GetBinarySize(packet)));
    Nodus::MemoryPacking writer{std::span<std::uint8_t>(bytes)};
    Var::SaveToMemoryBinary(writer, packet);
    Nodus::MemoryUnpacking message(std::move(bytes));
    viewer.Receive(message);
}

// Only the first full machine of the selected name becomes the copy.
TEST_F(Viewing, OnlyTheFirstMachineOfTheSelectedNameIsTaken) {
    const Var definition = SmScene::CachedDefinition(kDefinition);
    // In these packets the second number tells the kind: 2 brings a machine as name, id and
    // definition, while the 0 used further down brings lines for the info list.
    const auto machine = [&](const char* name, std::int32_t id) {
        return Var::CreateList({Var(0), Var(2), Var::CreateList({Var(name), Var(id), definition})});
    };
    // No machine of the game has this name, so a copy can come only from the packets delivered by
    // hand.
    mViewer->SetSelectedName(std::string("Nobody"));
    Deliver(*mViewer, machine("Other", 40));
    EXPECT_EQ(mViewer->SelectedMachine(), nullptr);
    Deliver(*mViewer, machine("Nobody", 41));
    ASSERT_NE(mViewer->SelectedMachine(), nullptr);
    const SmMachine* first = mViewer->SelectedMachine();
    Deliver(*mViewer, machine("Nobody", 42));
    EXPECT_EQ(mViewer->SelectedMachine(), first);
    // The id tells the two deliveries apart: 41 means the first copy was kept, where 42 would mean
    // it had been replaced.
    EXPECT_EQ(first->Id(), 41);
    Deliver(*mViewer, Var::CreateList({Var(0), Var(0), Var::CreateList({Var("first"), Var("inner")})}));
    EXPECT_THAT(mViewer->Info().front(), ElementsAre("first", "inner"));
}

// A lost connection empties the lists and drops the copy; the viewer connects again by itself, subscribes to
// the selected name again, and gets the list and the copy afresh, once each. The game's end of a frame
// reaches the tool's frame callback.
TEST_F(Viewing, AReconnectionSubscribesAgainOnAnEmptiedList) {
    mViewer->SetSelectedName(std::string("B"));
    ASSERT_TRUE(Until([&] { return mViewer->SelectedMachine() != nullptr; }));
    // A line that must be gone after the reconnection, to show that the info list is emptied too.
    mViewer->AddInfo("before");
    ASSERT_EQ(mServer.Server()->Clients().size(), 1u);
    mServer.Server()->Close(mServer.Server()->Clients().front().get());
    // The copy arrives after the connection is back, so waiting for the third status alone would
    // be too early.
    ASSERT_TRUE(Until([&] { return mConnections.size() == 3 && mViewer->SelectedMachine() != nullptr; }))
        << mConnections.size();
    EXPECT_THAT(mConnections, ElementsAre(true, false, true));
    EXPECT_TRUE(mViewer->Connect());
    EXPECT_THAT(mViewer->ListMachines(), ElementsAre("A", "B"));
    EXPECT_THAT(mViewer->Info(), IsEmpty());
    EXPECT_EQ(mViewer->SelectedMachine()->Name(), "B");
    EXPECT_EQ(Game("B").Ref(), 1) << "the lost viewer counts no more";
    // Counts connections over time, the closed one included, unlike the machine's reference count,
    // which is back at 1.
    EXPECT_EQ(mServer.ViewersSeen(), 2);

    // The scene was updated many times by now; a frame is reported only when the server sends its
    // end.
    EXPECT_EQ(mFrames, 0);
    mServer.SendEndFrame();
    EXPECT_TRUE(Until([&] { return mFrames == 1; }));
}

// A destroyed piece the editor had selected is dropped from the selection when the game sends the edit back,
// and creating or destroying a state or a transition refreshes the source and target lists.
TEST_F(Viewing, EditsComingBackRepairTheSelection) {
    // No expression uses Speed, so it can be destroyed, whereas Count is held by the program in A.
    // The second layer is there to be selected and destroyed at the end.
    const std::string rich = R"J({"Storage": [{"Name": "Speed", "StartingValue": 2}, {"Name": "Count",
        "StartingValue": 0}],
        "Layers": [{"Name": "L", "States": {"Any": {}, "A": {"OnEnter": {"Code": [{"Expression": "Count = 1"}]}},
                    "B": {}}, "Transitions": [{"WhereFrom": "A", "WhereTo": "B"}]},
                   {"Name": "M", "States": {"Any": {}}}]})J";
    SmGameLink::Owner owner;
    std::unique_ptr<ISmMachine> made = mScene.CreateMachine(owner, "C", rich);
    mViewer->SetSelectedName(std::string("C"));
    ASSERT_TRUE(Until([&] { return mViewer->SelectedMachine() != nullptr; }));
    SmMachine& copy = *mViewer->SelectedMachine();
    SmLayer& layer = *copy.FindLayer("L");
    SmState* any = &layer.AnyState();
    SmState* a = layer.FindState("A");
    SmState* b = layer.FindState("B");

    SmParameter* speed = &copy.Storage().GetSmParameter("Speed");
    mViewer->SetSelectedParameter(speed);
    speed->Destroy();
    ASSERT_TRUE(Until([&] { return !copy.Storage().ContainsName("Speed"); }));
    EXPECT_EQ(mViewer->SelectedParameter(), nullptr);

    // The selection is built from the outside in: layer, component, action, expression.
    mViewer->SetSelectedLayer(&layer);
    mViewer->SetSelectedComponent(a);
    SmAction* enter = a->Actions().front();
    mViewer->SetSelectedAction(enter);
    mViewer->SetSelectedExpression(enter->Expressions().front().get());
    enter->Expressions().front()->Destroy();
    ASSERT_TRUE(Until([&] { return enter->Expressions().empty(); }));
    EXPECT_EQ(mViewer->SelectedExpression(), nullptr);
    EXPECT_EQ(mViewer->SelectedAction(), enter) << "only what went is dropped";

    mViewer->SetSelectedWhereFrom(a);
    // A->B still exists here, so B is not offered. Once the transition is destroyed, the list for
    // the same source grows to Any and B.
    EXPECT_THAT(mViewer->WhereToList(), ElementsAre(any));
    mViewer->SetSelectedComponent(layer.Transitions().front().get());
    layer.Transitions().front()->Destroy();
    ASSERT_TRUE(Until([&] { return layer.Transitions().empty(); }));
    EXPECT_EQ(mViewer->SelectedComponent(), nullptr);
    EXPECT_EQ(mViewer->SelectedWhereFrom(), a);
    EXPECT_THAT(mViewer->WhereToList(), ElementsAre(any, b));

    // B is selected both as source and as component, so its destruction has to repair two
    // selections at once.
    mViewer->SetSelectedWhereFrom(b);
    mViewer->SetSelectedComponent(b);
    b->Destroy();
    ASSERT_TRUE(Until([&] { return layer.FindState("B") == nullptr; }));
    EXPECT_EQ(mViewer->SelectedComponent(), nullptr);
    EXPECT_THAT(mViewer->WhereFromList(), ElementsAre(any, a));
    EXPECT_EQ(mViewer->SelectedWhereFrom(), any) << "the destroyed source gives way to the first";

    layer.CreateState(std::string("D"));
    ASSERT_TRUE(Until([&] { return layer.FindState("D") != nullptr; }));
    // The new state joins at the end of the source list without a new selection of the layer.
    EXPECT_THAT(mViewer->WhereFromList(), ElementsAre(any, a, layer.FindState("D")));

    mViewer->SetSelectedLayer(copy.FindLayer("M"));
    copy.FindLayer("M")->Destroy();
    ASSERT_TRUE(Until([&] { return copy.FindLayer("M") == nullptr; }));
    EXPECT_EQ(mViewer->SelectedLayer(), nullptr);
    EXPECT_EQ(Game("C").FindLayer("M"), nullptr) << "the game's machine changed alike";
    made.reset();
}

} // namespace
} // namespace SmViewerTests
