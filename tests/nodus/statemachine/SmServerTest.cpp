/*
 * Runs a real server and hand-written viewers over the loopback address and checks what each
 * viewer is sent. Everything moves by polling: Pump updates the viewers' links and then the scene,
 * and Take repeats that until the wanted packets have arrived. The game's scene is pumped with
 * held updates, so its machines change only when a test or a packet changes them. Expected packets
 * are built as Var lists and compared as JSON text. The last test builds its own scene, which does
 * step, to count allocations.
 */
#include "nodus/base/Object.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/network/NetClient.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/scene/SmServer.h"
#include "nodus/variant/Var.h"

#include "AllocCounter.h"
#include "SmGameLink.h"
#include "support/LinkPeers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace SmServerTests {
namespace {

using namespace Nodus::StateMachine;
using LinkTests::Eventually;
using Nodus::MemoryPacking;
using Nodus::MemoryUnpacking;
using Nodus::Variant::Var;
using testing::ElementsAre;
using testing::IsEmpty;


// A viewer written by hand: it keeps every packet as JSON text and sends packets built from Var lists.
struct Viewer {
    explicit Viewer(std::uint16_t port, const std::string& name) {
        constexpr auto id = SmNetworkSettings::Id();
        // The callback captures this, so a Viewer must stay at its address; the fixture holds its
        // viewers by pointer.
        link = std::make_unique<Nodus::Network::NetClient>(
            id, "127.0.0.1", port, name, nullptr, [this](Nodus::Network::Client&, MemoryUnpacking& message) {
                // The message is read completely before it is disposed. Both lists get one entry
                // per packet, but only received is emptied by Take.
                packets.push_back(Var::LoadFromMemoryBinary(message));
                received.push_back(Var::SaveToStringJson(packets.back()));
                message.Dispose();
            });
    }
    void Send(const Var& packet) {
        // The storage is taken at the exact size of the packet, so the size has to be computed
        // from the same Var that is then written.
        MemoryPacking* memory = link->PackingPool().CreateStorage(Var::GetBinarySize(packet));
        Var::SaveToMemoryBinary(*memory, packet);
        link->Send(memory);
    }
    // Sends the bytes as they are, with no check that they form a packet, for tests of malformed
    // input.
    void SendBytes(const std::vector<std::uint8_t>& bytes) {
        MemoryPacking* memory = link->PackingPool().CreateStorage(static_cast<std::int32_t>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), memory->Buffer().begin());
        link->Send(memory);
    }
    std::unique_ptr<Nodus::Network::NetClient> link;
    std::vector<std::string> received;
    // The same packets as read.
    std::vector<Var> packets;
};

// Expected packets go through the same conversion as received ones, so equal values give equal
// text.
std::string Json(const Var& v) {
    return Var::SaveToStringJson(v);
}

class SmLink : public testing::Test {
protected:
    // Closes the viewers while the server and the scene they talk to still exist.
    ~SmLink() override { mViewers.clear(); }

    void Pump() {
        for (auto& viewer : mViewers) viewer->link->Update();
        // The scene's update also serves the server's side of the link; false keeps the machines
        // from stepping.
        mScene.Update(false);
    }
    // Waits until both ends count the connection, then for the first packet, the list of machines.
    // That list is left in received, so a test takes one packet before it looks for others. The
    // server's count is compared with all viewers made so far, so none may have left.
    Viewer& Connect(const std::string& name) {
        mViewers.push_back(std::make_unique<Viewer>(mServer.Port(), name));
        const std::size_t count = mViewers.size();
        EXPECT_TRUE(Eventually(
            [&] { return mViewers.back()->link->IsConnected() && mServer.Server()->Count() == count; },
            [&] { Pump(); }));
        EXPECT_TRUE(Eventually([&] { return !mViewers.back()->received.empty(); }, [&] { Pump(); }));
        return *mViewers.back();
    }
    // Serves the link until the viewer has `count` packets, then takes them.
    std::vector<std::string> Take(Viewer& viewer, std::size_t count) {
        // Waits for at least count packets but hands over all that came, so an exact match on the
        // result also catches a surplus one.
        EXPECT_TRUE(Eventually([&] { return viewer.received.size() >= count; }, [&] { Pump(); }));
        return std::exchange(viewer.received, {});
    }
    // Serves the link a while: what should not arrive has had its chance.
    void Settle() {
        // Twenty rounds of 5 ms, about a tenth of a second. Used where silence is expected and
        // there is nothing to wait for.
        for (int i = 0; i < 20; ++i) {
            Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    SmMachine& Machine(const std::string& name) const { return mGame.Machine(name); }
    // The second element is the command, the third the name of the machine to watch.
    Var Subscribe(const std::string& name) const {
        return Var::CreateList({Var(0), Var(6), Var(name)});
    }
    // Looks the state up by its current name on the game side, so the packet must be built while
    // that name is still valid. A given id replaces the machine's own, which lets a test address a
    // machine that does not exist.
    Var Rename(const std::string& machine, const std::string& state, const std::string& name,
               std::int32_t id = -1) const {
        SmMachine& m = Machine(machine);
        return Var::CreateList({Var(0), Var(29), Var(id < 0 ? m.Id() : id),
                                Var(m.Layers().front()->FindState(state)->Id()),
                                Var::CreateList({Var(name)})});
    }

    // The references below are bound to its members, so it has to be declared before them.
    SmGameLink::Game mGame;
    SmScene& mScene = mGame.scene;
    SmServer& mServer = mGame.server;
    std::vector<std::unique_ptr<Viewer>> mViewers;
};

// The list on joining, the full machine on subscribing, and the count of viewers following the subscription.
TEST_F(SmLink, ListAndSubscriptions) {
    ASSERT_TRUE(mServer.Listening()) << mServer.Problem();
    Viewer& viewer = Connect("one");
    EXPECT_THAT(Take(viewer, 1), ElementsAre(Json(Var::CreateList({Var(0), Var(3), Var::CreateList({Var("A"), Var("B")})}))));
    viewer.Send(Subscribe("B"));
    const std::vector<std::string> machine = Take(viewer, 1);
    EXPECT_THAT(machine, ElementsAre(Json(Var::CreateList(
                             {Var(0), Var(2), Var::CreateList({Var("B"), Var(Machine("B").Id()),
                                                                Machine("B").Save(true)})}))));
    // The count of a machine is the number of viewers watching it.
    EXPECT_EQ(Machine("B").Ref(), 1);
    // A viewer watches one machine at a time: subscribing to A ends the subscription to B.
    viewer.Send(Subscribe("A"));
    Take(viewer, 1);
    EXPECT_EQ(Machine("B").Ref(), 0);
    EXPECT_EQ(Machine("A").Ref(), 1);
    // An unknown name is not answered, yet it still ends the current subscription, so A falls back
    // to 0.
    viewer.Send(Subscribe("Nobody"));
    Settle();
    EXPECT_EQ(Machine("A").Ref(), 0);
    EXPECT_THAT(viewer.received, IsEmpty());
}

// An applied edit goes to every subscriber unchanged, the sender included; a refused one and a packet of
// the wrong shape come back to the sender alone; an unknown machine id gets no answer; a game-side request
// reaches the viewers and leaves the machine as it was; a destroyed machine is told to all.
TEST_F(SmLink, EditsForwardedRefusedAndDropped) {
    Viewer& sender = Connect("sender");
    Viewer& other = Connect("other");
    Viewer& elsewhere = Connect("elsewhere");
    // Drops the list each viewer got on joining; the same loop further down drops the full machine
    // sent on subscribing.
    for (Viewer* v : {&sender, &other, &elsewhere}) Take(*v, 1);
    sender.Send(Subscribe("A"));
    other.Send(Subscribe("A"));
    elsewhere.Send(Subscribe("B"));
    for (Viewer* v : {&sender, &other, &elsewhere}) Take(*v, 1);
    EXPECT_EQ(Machine("A").Ref(), 2);

    // Built before sending: once the edit is applied there is no state "A" left to look up.
    const Var rename = Rename("A", "A", "C");
    sender.Send(rename);
    EXPECT_THAT(Take(sender, 1), ElementsAre(Json(rename)));
    EXPECT_THAT(Take(other, 1), ElementsAre(Json(rename)));
    EXPECT_NE(Machine("A").Layers().front()->FindState("C"), nullptr);

    // C is the name just given to the other state, so this edit clashes. The answer has command 0
    // and carries the message in its data list.
    sender.Send(Rename("A", "B", "C"));
    EXPECT_THAT(Take(sender, 1), ElementsAre(Json(Var::CreateList({Var(0), Var(0), Var::CreateList({Var("already defined: C")})}))));
    sender.Send(Var::CreateList({Var(0)}));
    EXPECT_EQ(Take(sender, 1).size(), 1U);
    // No machine has id 999. Nothing comes back, and the same check shows that neither earlier
    // error reached the other viewers.
    sender.Send(Rename("B", "B", "D", 999));
    Settle();
    EXPECT_THAT(sender.received, IsEmpty());
    EXPECT_THAT(other.received, IsEmpty());
    EXPECT_THAT(elsewhere.received, IsEmpty());

    SmLayer& layer = *Machine("A").Layers().front();
    // Called on the game side, this only sends a request. The state is still "B" here, which is
    // why Rename can look it up by that name afterwards.
    layer.FindState("B")->Rename(std::string("E"));
    EXPECT_THAT(Take(other, 1), ElementsAre(Json(Rename("A", "B", "E"))));
    EXPECT_EQ(layer.FindState("E"), nullptr) << "the request changes only the viewers";
    Take(sender, 1);

    // Dropping the handle destroys the machine. All three viewers are told, also the two that
    // watch A.
    mGame.b.reset();
    for (Viewer* v : {&sender, &other, &elsewhere}) EXPECT_THAT(Take(*v, 1), ElementsAre(Json(Var::CreateList({Var(0), Var(5), Var("B")}))));
}

// Without a subscriber a machine reports nothing; with one, a forced state goes out as a report.
TEST_F(SmLink, ReportsOnlyWhileWatched) {
    Viewer& viewer = Connect("one");
    Take(viewer, 1);
    SmLayer& layer = *Machine("A").Layers().front();
    // Forced with nobody subscribed, so no report is made; the next one, after subscribing, gives
    // machine, layer and the new state's id.
    layer.SetCurrentState(*layer.FindState("A"));
    Settle();
    EXPECT_THAT(viewer.received, IsEmpty());
    viewer.Send(Subscribe("A"));
    Take(viewer, 1);
    layer.SetCurrentState(*layer.FindState("B"));
    EXPECT_THAT(Take(viewer, 1),
                ElementsAre(Json(Var::CreateList({Var(0), Var(26), Var(Machine("A").Id()), Var(layer.Id()),
                                                  Var::CreateList({Var(layer.FindState("B")->Id())})}))));
}

// A packet of the wrong shape, or bytes that are no packet, come back to the sender alone as an error, and
// the connection goes on: the next edit is applied and forwarded.
TEST_F(SmLink, PacketsOfTheWrongShapeAreAnsweredWithAnErrorAndTheLinkGoesOn) {
    Viewer& sender = Connect("sender");
    Viewer& other = Connect("other");
    Take(sender, 1);
    Take(other, 1);
    sender.Send(Subscribe("A"));
    other.Send(Subscribe("A"));
    Take(sender, 1);
    Take(other, 1);
    const std::int32_t a = Machine("A").Id();
    const std::int32_t layer = Machine("A").Layers().front()->Id();
    // One malformed input, kept as raw bytes so that lists and plain garbage go through the same
    // path, with the text shown if it fails.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Writes straight into the vector through a span, so the vector must have its full size
    // beforehand.
    const auto bytes = [](const Var& packet) {
        std::vector<std::uint8_t> out(static_cast<std::size_t>(Var::GetBinarySize(packet)));
        MemoryPacking writer{std::span<std::uint8_t>(out)};
        Var::SaveToMemoryBinary(writer, packet);
        return out;
    };
    const Case cases[] = {
        {"not a list", bytes(Var(29))},
        {"too short", bytes(Var::CreateList({Var(0), Var(29)}))},
        {"a command of the wrong kind", bytes(Var::CreateList({Var(0), Var("29"), Var(a), Var(layer), Var()}))},
        {"data of the wrong kind",
         bytes(Var::CreateList({Var(0), Var(24), Var(a), Var(layer), Var::CreateList({Var(3)})}))},
        {"no packet at all", {0xff, 0xfe, 0x01}},
    };
    for (const Case& c : cases) {
        sender.SendBytes(c.bytes);
        // Take never empties this list, so it still holds the packets from joining and
        // subscribing. After the clear, the one entry checked below is the answer to this case.
        sender.packets.clear();
        const std::vector<std::string> answer = Take(sender, 1);
        ASSERT_EQ(answer.size(), 1u) << c.what;
        ASSERT_EQ(sender.packets.size(), 1u) << c.what;
        const Var& error = sender.packets.front();
        ASSERT_TRUE(error.IsList()) << c.what;
        // An error has command 0 and at least one entry in its data list.
        EXPECT_EQ(error[1].ToInt(), 0) << c.what << ": " << answer.front();
        EXPECT_TRUE(error[2].IsList() && error[2].Count() >= 1) << c.what << ": " << answer.front();
    }
    Settle();
    EXPECT_THAT(other.received, IsEmpty()) << "an error goes to its sender alone";
    // The packets that named this layer left it as it was.
    EXPECT_EQ(Machine("A").Layers().front()->Name(), "L");
    const Var rename = Rename("A", "A", "C");
    sender.Send(rename);
    EXPECT_THAT(Take(sender, 1), ElementsAre(Json(rename)));
    EXPECT_THAT(Take(other, 1), ElementsAre(Json(rename)));
}

// With the server listening and a viewer connected that watches no machine, the machines' steps and the
// server's own work allocate nothing; the machine changes its state at every step all the same.
TEST(SmServerSteps, AListeningServerWithoutSubscribersAllocatesNothing) {
    // Started is false at first, which opens the way from Any to A. Entering A sets it to true, so
    // that way closes and the machine then alternates between A and B, one change per step.
    const std::string toggling = R"J({"Storage": [{"Name": "Started", "StartingValue": false}],
        "Layers": [{"Name": "L", "States": {"Any": {}, "A": {"OnEnter": {"Code": [{"Expression": "Started = true"}]}},
                    "B": {}}, "Transitions": [{"WhereFrom": "Any", "WhereTo": "A",
                    "Condition": {"Code": [{"Expression": "!Started"}]}},
                    {"WhereFrom": "A", "WhereTo": "B", "Condition": {"Code": [{"Expression": "true"}]}},
                    {"WhereFrom": "B", "WhereTo": "A", "Condition": {"Code": [{"Expression": "true"}]}}]}]})J";
    SmGameLink::Owner owner;
    SmScene scene;
    // Port 0 lets the system pick a free one; server.Port() tells the viewer which.
    SmServer server(scene, "127.0.0.1", 0);
    std::unique_ptr<ISmMachine> handle = scene.CreateMachine(owner, "T", toggling);
    scene.SetDebug(true);
    ASSERT_TRUE(server.Listening()) << server.Problem();
    Viewer viewer(server.Port(), "idle");
    // The list's arrival shows that the viewer is connected and served before anything is
    // measured.
    ASSERT_TRUE(Eventually([&] { return !viewer.received.empty(); }, [&] {
        viewer.link->Update();
        scene.Update(true);
    }));
    // Steps past the first entry into A and lets buffers reach their size before counting.
    for (int i = 0; i < 64; ++i) scene.Update(true);
    SmLayer& layer = *scene.FindMachine("T")->Layers().front();
    const SmState* before = layer.CurrentState();
    int changes = 0;
    std::uint64_t allocated = 0;
    for (int i = 0; i < 64; ++i) {
        // A new scope for each step, with its count read right after the update, so the test's own
        // bookkeeping stays out of the sum.
        const Bench::AllocationScope allocations;
        scene.Update(true);
        allocated += allocations.Count();
        changes += layer.CurrentState() != before ? 1 : 0;
        before = layer.CurrentState();
    }
    EXPECT_EQ(allocated, 0u);
    // One change in each of the 64 steps shows that the machine really worked while nothing was
    // allocated.
    EXPECT_EQ(changes, 64);
    // The viewer is still connected, so the zero was not reached by losing it.
    EXPECT_EQ(server.Server()->Count(), 1);
    handle.reset();
    scene.SetDebug(false);
}

} // namespace
} // namespace SmServerTests
