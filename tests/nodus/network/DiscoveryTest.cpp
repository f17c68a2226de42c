#include "nodus/base/Exceptions.h"
#include "nodus/network/debugging/DebugClient.h"
#include "nodus/network/debugging/DebugServer.h"
#include "nodus/network/debugging/DebugSettings.h"
#include "nodus/timers/Clock.h"
#include "nodus/timers/ManualClock.h"

#include "support/LinkPeers.h"

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Nodus::Network::Debugging {
namespace {

using namespace std::chrono_literals;
using LinkTests::Bytes;
using LinkTests::Eventually;
using LinkTests::RawUdp;
using testing::ElementsAre;

// The service identifier in its packed form, written by hand: four words, each little-endian.
const Bytes kId = {0x41, 0x8a, 0x2e, 0x5d, 0x09, 0x4b, 0x7f, 0x3c,
                   0xd4, 0xe2, 0x16, 0x9a, 0x8f, 0xc3, 0xb5, 0x70};

Bytes Datagram(std::uint8_t status, const Bytes& id = kId) {
    Bytes bytes = id;
    bytes.push_back(status);
    return bytes;
}

// A port whose next one is free as well, on loopback; 0 when none was found.
std::uint16_t FreePair() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        RawUdp first;
        if (!first.Bound() || first.Port() == 65535) continue;
        RawUdp second(static_cast<std::uint16_t>(first.Port() + 1));
        if (second.Bound()) return first.Port();
    }
    return 0;
}

// A responder on a free pair of ports, the tool's socket that takes its answers at the next port, and what
// the responder told its owner.
class Responder : public ::testing::Test {
protected:
    void Open(bool debug) {
        for (int attempt = 0; attempt < 10 && server == nullptr; ++attempt) {
            const std::uint16_t port = FreePair();
            if (port == 0) continue;
            auto tool = std::make_unique<RawUdp>(static_cast<std::uint16_t>(port + 1));
            if (!tool->Bound()) continue;
            try {
                server = std::make_unique<DebugServer>(
                    DebugSettings::Id, port, debug, [this](bool on) { told.push_back(on ? "on" : "off"); },
                    [this] { told.push_back("asked"); });
            } catch (const IOException&) {
                continue;
            }
            answers = std::move(tool);
        }
        ASSERT_NE(server, nullptr) << "no free pair of ports";
    }

    std::vector<std::string> Told(DebugServer::Routine& routine) {
        routine.MoveNext();
        return std::exchange(told, {});
    }

    std::unique_ptr<RawUdp> answers;
    std::unique_ptr<DebugServer> server;
    std::vector<std::string> told;
};

// Each datagram as the responder takes it: a query is answered with the state, a switch to On is answered
// with the state in force and only asked for, any other status switches off; a datagram of another length
// or identifier is not answered. Answers go to the next port of the sender's address, never to the port it
// sent from; the owner hears of a change or a request at its next frame.
TEST_F(Responder, AnswersWithTheStateInForceAndTakesOnlyOffFromTheNetwork) {
    ASSERT_NO_FATAL_FAILURE(Open(false));
    struct Case {
        const char* what;
        bool before;
        Bytes datagram;
        std::optional<std::uint8_t> answer;
        bool after;
        std::vector<std::string> told;
    };
    Bytes sixteen = kId;
    Bytes eighteen = Datagram(2);
    eighteen.push_back(0);
    Bytes foreign = kId;
    foreign[15] ^= 1;
    const Case cases[] = {
        {"a query while off", false, Datagram(0), 1, false, {}},
        {"a query while on", true, Datagram(0), 2, true, {}},
        {"On while off", false, Datagram(2), 1, false, {"asked"}},
        {"On while on", true, Datagram(2), 2, true, {}},
        {"Off while on", true, Datagram(1), 1, false, {"off"}},
        {"3 while on", true, Datagram(3), 1, false, {"off"}},
        {"255 while on", true, Datagram(255), 1, false, {"off"}},
        {"Off while off", false, Datagram(1), 1, false, {}},
        {"16 bytes", true, sixteen, std::nullopt, true, {}},
        {"18 bytes", false, eighteen, std::nullopt, false, {}},
        {"another identifier", true, Datagram(1, foreign), std::nullopt, true, {}},
    };
    DebugServer::Routine routine = server->Update();
    for (const Case& c : cases) {
        server->SetDebug(c.before);
        RawUdp sender;
        ASSERT_TRUE(sender.SendTo(server->ServerPort, c.datagram)) << c.what;
        const std::optional<Bytes> answer = answers->Receive(c.answer ? 5000ms : 200ms);
        if (c.answer) {
            ASSERT_TRUE(answer.has_value()) << c.what;
            EXPECT_EQ(*answer, Datagram(*c.answer)) << c.what;
        } else {
            EXPECT_FALSE(answer.has_value()) << c.what;
        }
        EXPECT_FALSE(sender.Receive(20ms).has_value()) << c.what << ": nothing to the sender's own port";
        EXPECT_EQ(server->Debug(), c.after) << c.what;
        EXPECT_EQ(Told(routine), c.told) << c.what;
    }
}

// The routine compares with the state the responder was made with, not the one it found when it started; an
// owner's own SetDebug is told to nobody; what came in just before the responder was disposed is still told
// by the step that ends the routine.
TEST_F(Responder, TheRoutineStartsFromTheMadeStateAndTellsWhatIsPendingAtItsEnd) {
    ASSERT_NO_FATAL_FAILURE(Open(true));
    RawUdp sender;
    sender.SendTo(server->ServerPort, Datagram(1));
    ASSERT_TRUE(answers->Receive().has_value());
    ASSERT_FALSE(server->Debug());
    DebugServer::Routine routine = server->Update();
    EXPECT_THAT(Told(routine), ElementsAre("off"));
    EXPECT_TRUE(Told(routine).empty());

    server->SetDebug(true);
    EXPECT_TRUE(Told(routine).empty());
    sender.SendTo(server->ServerPort, Datagram(1));
    ASSERT_TRUE(answers->Receive().has_value());
    server->Dispose();
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_THAT(told, ElementsAre("off"));
    sender.SendTo(server->ServerPort, Datagram(0));
    EXPECT_FALSE(answers->Receive(200ms).has_value()) << "a disposed responder answers nothing";
}

// A receive that cannot be started is tried again 250 ms later, not at once; the responder answers again
// afterwards. Disposing ends the receiving thread promptly.
TEST_F(Responder, AFailedReceiveWaitsBeforeTheNextAndDisposeIsPrompt) {
    ASSERT_NO_FATAL_FAILURE(Open(false));
    server->FailNextReceives(2);
    ASSERT_TRUE(Eventually([&] { return server->FailedReceives() >= 1; }));
    const std::int32_t attempts = server->ReceiveAttempts();
    const auto start = std::chrono::steady_clock::now();
    RawUdp sender;
    sender.SendTo(server->ServerPort, Datagram(0));
    ASSERT_TRUE(answers->Receive().has_value());
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 240ms) << "the second failure waited its turn";
    // The second failure, the receive that took the query, and the one started after it.
    EXPECT_LE(server->ReceiveAttempts() - attempts, 3) << "no receive was tried in between";
    EXPECT_EQ(server->FailedReceives(), 2);

    const auto disposing = std::chrono::steady_clock::now();
    server->Dispose();
    EXPECT_LT(std::chrono::steady_clock::now() - disposing, 1s);
    EXPECT_TRUE(server->Destroyed());
}

// A port already bound fails the constructor.
TEST_F(Responder, APortTakenFailsTheConstructor) {
    ASSERT_NO_FATAL_FAILURE(Open(false));
    EXPECT_THROW(DebugServer(DebugSettings::Id, server->ServerPort, false, nullptr), IOException);
}

// Bytes only: what the two sides make of a datagram.
TEST(DiscoveryDatagram, EachSideReadsOnlyItsOwnSeventeenBytes) {
    const DebugCommon::Datagram on = DebugCommon::MakeDatagram(DebugSettings::Id, DebugStatus::On);
    EXPECT_EQ(Bytes(on.begin(), on.end()), Datagram(2));
    for (int status = 0; status < 256; ++status) {
        const Bytes datagram = Datagram(static_cast<std::uint8_t>(status));
        for (bool debug : {false, true}) {
            const DebugServer::Reply reply = DebugServer::Respond(datagram, kId, debug);
            EXPECT_TRUE(reply.Answered);
            EXPECT_EQ(reply.Debug, status == 0 || status == 2 ? debug : false) << status;
            EXPECT_EQ(reply.AskedOn, status == 2 && !debug) << status;
        }
        EXPECT_EQ(DebugClient::ReadAnswer(datagram, kId), status == 2) << status;
    }
    Bytes longer = Datagram(2);
    longer.push_back(2);
    for (const Bytes& wrong : {Bytes{}, kId, longer, Datagram(2, Bytes(16, 0))}) {
        EXPECT_FALSE(DebugServer::Respond(wrong, kId, true).Answered);
        EXPECT_FALSE(DebugClient::ReadAnswer(wrong, kId).has_value());
    }
}

// The tool's clock is moved by the test; the devices are sockets of their own on loopback addresses.
class Tool : public ::testing::Test {
protected:
    Tool() { Timers::SetClock(clock); }
    ~Tool() override {
        client.reset();
        Timers::ResetClock();
    }

    void Open() {
        for (int attempt = 0; attempt < 10 && client == nullptr; ++attempt) {
            port = FreePair();
            if (port == 0) continue;
            queries = std::make_unique<RawUdp>(port);
            if (!queries->Bound()) continue;
            try {
                client = std::make_unique<DebugClient>(
                    DebugSettings::Id, port,
                    [this](AvailableServer& server, bool added) {
                        events.push_back((added ? "add " : "remove ") + server.Address());
                    },
                    [this](AvailableServer& server, bool debug) {
                        events.push_back("debug " + server.Address() + (debug ? " on" : " off"));
                    });
            } catch (const IOException&) {}
        }
        ASSERT_NE(client, nullptr) << "no free pair of ports";
    }

    // Sends the answers, waits until the tool has them all, then runs one Update after moving the clock.
    std::vector<std::string> Answer(std::vector<std::pair<RawUdp*, std::uint8_t>> answers,
                                    double seconds = 0.0) {
        for (auto& [device, status] : answers) device->SendTo(client->ClientPort, Datagram(status));
        EXPECT_TRUE(Eventually([&] { return client->PendingAnswers() == answers.size(); }));
        clock.AdvanceSeconds(seconds);
        client->Update();
        return std::exchange(events, {});
    }
    std::vector<std::string> Silence(double seconds) {
        clock.AdvanceSeconds(seconds);
        client->Update();
        return std::exchange(events, {});
    }

    Timers::ManualClock clock;
    std::uint16_t port = 0;
    std::unique_ptr<RawUdp> queries;
    std::unique_ptr<DebugClient> client;
    std::vector<std::string> events;
};

// A device is added on its first answer, a change of its state reported once, and it is dropped after just
// over a second of silence; in one Update the removals come first, then the additions, then the reports.
TEST_F(Tool, KeepsTheDevicesThatAnswerAndDropsTheSilentOnes) {
    ASSERT_NO_FATAL_FAILURE(Open());
    RawUdp a(0, "127.0.0.1");
    RawUdp b(0, "127.0.0.2");
    RawUdp c(0, "127.0.0.3");
    if (!b.Bound() || !c.Bound()) GTEST_SKIP() << "no loopback addresses beyond 127.0.0.1";
    EXPECT_THAT(Answer({{&a, 2}}), ElementsAre("add 127.0.0.1", "debug 127.0.0.1 on"));
    EXPECT_THAT(Answer({{&a, 1}}), ElementsAre("debug 127.0.0.1 off"));
    EXPECT_THAT(Answer({{&a, 1}, {&b, 2}}), ElementsAre("add 127.0.0.2", "debug 127.0.0.2 on"));
    ASSERT_EQ(client->Count(), 2u);
    EXPECT_EQ(client->Get(0).Address(), "127.0.0.1");
    EXPECT_FALSE(client->Get(0).Debug());

    EXPECT_TRUE(Silence(1.0).empty()) << "a second of silence is not more than a second";
    EXPECT_THAT(Answer({{&b, 1}, {&c, 2}}, 0.001), ElementsAre("remove 127.0.0.1", "add 127.0.0.3",
                                                               "debug 127.0.0.2 off", "debug 127.0.0.3 on"));
    EXPECT_EQ(client->Count(), 2u);
    EXPECT_EQ(client->Get(0).Address(), "127.0.0.2");
    EXPECT_THAT(Silence(1.01), ElementsAre("remove 127.0.0.2", "remove 127.0.0.3"));
    EXPECT_EQ(client->Count(), 0u);
}

// The tool queries its target five times a second and switches a device at the responder's port.
TEST_F(Tool, QueriesFiveTimesASecondAndSwitchesADevice) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(Silence(0.1).empty());
    EXPECT_FALSE(queries->Receive(100ms).has_value()) << "no query before 0.2 s";
    Silence(0.15);
    EXPECT_EQ(queries->Receive(), Datagram(0));
    for (int i = 0; i < 5; ++i) Silence(0.2);
    int received = 0;
    while (queries->Receive(100ms)) ++received;
    EXPECT_GE(received, 4);
    EXPECT_LE(received, 5);

    RawUdp device(0, "127.0.0.1");
    Answer({{&device, 1}});
    client->Send(client->Get(0), true);
    EXPECT_EQ(queries->Receive(), Datagram(2));
    client->Send(client->Get(0), false);
    EXPECT_EQ(queries->Receive(), Datagram(1));
}

// Tool and game together on loopback: the tool finds the game with its state, switches it off, and its On
// is only asked for.
TEST(Discovery, AToolFindsTheGameAndSwitchesItOffButOnlyAsksForOn) {
    Timers::ManualClock clock;
    Timers::SetClock(clock);
    std::unique_ptr<DebugServer> server;
    std::unique_ptr<DebugClient> client;
    std::vector<std::string> told;
    std::vector<std::string> seen;
    for (int attempt = 0; attempt < 10 && client == nullptr; ++attempt) {
        const std::uint16_t port = FreePair();
        if (port == 0) continue;
        try {
            server = std::make_unique<DebugServer>(
                DebugSettings::Id, port, true, [&](bool on) { told.push_back(on ? "on" : "off"); },
                [&] { told.push_back("asked"); });
            client = std::make_unique<DebugClient>(
                DebugSettings::Id, port, nullptr, [&](AvailableServer& found, bool debug) {
                    seen.push_back(found.Address() + (debug ? " on" : " off"));
                });
        } catch (const IOException&) {
            client.reset();
            server.reset();
        }
    }
    ASSERT_NE(client, nullptr) << "no free pair of ports";
    DebugServer::Routine routine = server->Update();
    const auto frame = [&] {
        clock.AdvanceSeconds(0.05);
        client->Update();
        routine.MoveNext();
    };
    ASSERT_TRUE(Eventually([&] { return !seen.empty(); }, frame));
    EXPECT_THAT(seen, ElementsAre("127.0.0.1 on"));
    client->Send(client->Get(0), false);
    ASSERT_TRUE(Eventually([&] { return seen.size() == 2; }, frame));
    EXPECT_THAT(seen, ElementsAre("127.0.0.1 on", "127.0.0.1 off"));
    client->Send(client->Get(0), true);
    ASSERT_TRUE(Eventually([&] { return told.size() == 2; }, frame));
    EXPECT_THAT(told, ElementsAre("off", "asked"));
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(server->Debug());
    EXPECT_EQ(client->Count(), 1u) << "the game answers every query";
    client.reset();
    server.reset();
    Timers::ResetClock();
}

} // namespace
} // namespace Nodus::Network::Debugging
