#include "support/LevelFixture.h"

#include "game/levelobjects/models/common/ports/PortListener.h"

#include <gtest/gtest.h>

#include <utility>

namespace GameplayTests {
namespace {

using Strings = std::vector<std::string>;

// A sender with out-port Out and a receiver listening with its bound Start handlers; the sender executes Out
// from its per-step callback while `send` says so.
class PortDelivery : public LevelTest {
protected:
    void SetUp() override {
        sender = &AddTrace("Sender");
        out = &AddOutPort(*sender, "Out");
        receiver = &AddTrace("Receiver");
        in = &AddInPort(*receiver, "In", "Sender.Out");
        in->High.AddBinding(*receiver, "OnHighStartPort");
        in->Low.AddBinding(*receiver, "OnLowStartPort");
    }

    void Start() {
        BringUp();
        sender->OnFixed = [this](TraceModel&) {
            if (send) {
                Note("Sender", "Execute");
                out->Execute();
            }
        };
        sender->AddFixedUpdateToList();
    }

    TraceModel* sender = nullptr;
    TraceModel* receiver = nullptr;
    Common::OutPort* out = nullptr;
    Common::InPort* in = nullptr;
    bool send = false;
};

TEST_F(PortDelivery, HighAtTheEndOfTheStepLowOneStepLaterBeforeNewHighs) {
    Start();
    send = true;
    Tick(2);
    send = false;
    Tick(2);
    EXPECT_EQ(TakeTrace(), (Strings{"Sender:Fixed", "Sender:Execute", "Receiver:High Start", "Sender:Fixed",
                                    "Sender:Execute", "Receiver:Low Start", "Receiver:High Start",
                                    "Sender:Fixed", "Receiver:Low Start", "Sender:Fixed"}));
}

// A signal raised by a high call is high-called in the same pass and low-called one step later with the
// others; one raised outside the step waits for the end of the next working step.
TEST_F(PortDelivery, SignalsRaisedDuringDeliveryJoinThePass) {
    TraceModel& relay = AddTrace("Relay");
    Common::OutPort& relayOut = AddOutPort(relay, "Out");
    Common::InPort& relayIn = AddInPort(relay, "In", "Sender.Out");
    relayIn.HighLabel.Add([&](const PortArgument&) {
        Note("Relay", "High");
        relayOut.Execute(7);
    });
    TraceModel& sink = AddTrace("Sink");
    Common::InPort& sinkIn = AddInPort(sink, "In", "Relay.Out");
    sinkIn.High.AddBinding(sink, "OnHighStartPort");
    sinkIn.Low.AddBinding(sink, "OnLowStartPort");
    Start();

    out->Execute();
    EXPECT_EQ(level->PendingHighCount(), 1u);
    Tick(2);
    EXPECT_EQ(TakeTrace(), (Strings{"Sender:Fixed", "Receiver:High Start", "Relay:High", "Sink:High Start",
                                    "Sender:Fixed", "Receiver:Low Start", "Sink:Low Start"}));
}

// Cancelling a block's signals before delivery suppresses both calls; destroying the sender after its high
// call suppresses the low call.
TEST_F(PortDelivery, CancelledSignalsGetNoCalls) {
    Start();
    out->Execute();
    level->RemovePorts(sender);
    Tick(2);
    EXPECT_EQ(TakeTrace(), (Strings{"Sender:Fixed", "Sender:Fixed"}));

    out->Execute();
    Tick();
    level->DestroyObject(sender);
    Tick();
    EXPECT_EQ(TakeTrace(), (Strings{"Sender:Fixed", "Receiver:High Start", "Sender:Disable"}));
}

// A throwing high call ends the delivery: the signals it had not reached get neither call, the one that threw
// and those before it get their low call, and the next step's signals get their high calls again.
TEST_F(PortDelivery, ThrowingHighCallLeavesNoLowCallAlone) {
    TraceModel& other = AddTrace("Other");
    Common::OutPort& otherOut = AddOutPort(other, "Out");
    Common::InPort& otherIn = AddInPort(*receiver, "OtherIn", "Other.Out");
    otherIn.HighLabel.Add(
        [](const PortArgument& argument) { Note("Receiver", "Other " + ArgumentText(argument)); });
    bool fail = true;
    Common::InPort& failing = AddInPort(*receiver, "Failing", "Other.Out");
    failing.HighLabel.Add([&](const PortArgument& argument) {
        if (fail && ArgumentText(argument) == "2") throw std::runtime_error("high call failed");
    });
    Start();
    otherOut.Execute(1);
    otherOut.Execute(2);
    otherOut.Execute(3);
    EXPECT_THROW(Tick(), std::runtime_error);
    EXPECT_EQ(TakeTrace(), (Strings{"Sender:Fixed", "Receiver:Other 1", "Receiver:Other 2"}));
    EXPECT_EQ(level->PendingLowCount(), 2u);

    fail = false;
    send = true;
    Tick();
    EXPECT_EQ(TakeTrace(), (Strings{"Sender:Fixed", "Sender:Execute", "Receiver:High Start"}));
}

// A throwing low call leaves the records after it for the next delivery; none is low-called twice.
TEST_F(PortDelivery, ThrowingLowCallLowCallsEachSignalOnce) {
    bool fail = true;
    Common::PortListener listener([](const PortArgument&) {},
                                  [&] {
                                      Note("Listener", "Low");
                                      if (std::exchange(fail, false))
                                          throw std::runtime_error("low call failed");
                                  });
    Start();
    out->AddPort(&listener);
    out->Execute();
    out->Execute();
    Tick();
    TakeTrace();

    EXPECT_THROW(Tick(), std::runtime_error);
    Tick(2);
    EXPECT_EQ(TakeTrace(), (Strings{"Sender:Fixed", "Receiver:Low Start", "Listener:Low", "Sender:Fixed",
                                    "Receiver:Low Start", "Listener:Low", "Sender:Fixed"}));
}

} // namespace
} // namespace GameplayTests
