#include "nodus/network/NetServer.h"

#include "nodus/timers/ManualClock.h"

#include "nodus/base/Exceptions.h"

#include "support/LinkPeers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Nodus::Network {
namespace {

using namespace std::chrono_literals;
using LinkTests::Bytes;
using LinkTests::Eventually;
using LinkTests::Frame;
using LinkTests::RawPeer;
using LinkTests::Title;
using LinkTests::Utf16;

const Bytes kServerId = Utf16("11111111-2222-4333-8444-555555555555");

std::string Name(int n) {
    return "viewer-" + std::to_string(n);
}

// A server on a free loopback port whose clock moves only when the test says, and what it tells its owner.
class Server : public ::testing::Test {
protected:
    Server() { Timers::SetClock(clock); }
    ~Server() override {
        server.reset();
        Timers::ResetClock();
    }

    void Open() {
        server = std::make_unique<NetServer>(
            kServerId, 0,
            [this](Client& client, bool work) { statuses.push_back((work ? "+" : "-") + client.Name()); },
            [this](Client& client, MemoryUnpacking& data) {
                received.push_back(client.Name() + ":" + std::to_string(data.Size()));
                data.Dispose();
            },
            nullptr, "127.0.0.1", [this](const std::string& line) { log.push_back(line); });
    }

    RawPeer Connect() {
        const std::size_t before = server->PendingCount();
        std::optional<RawPeer> peer = RawPeer::Connect(server->Port());
        EXPECT_TRUE(peer.has_value());
        EXPECT_TRUE(Eventually([&] { return server->PendingCount() > before; })) << "accepted";
        return std::move(*peer);
    }

    // A viewer through its handshake: the title sent, then updates until the answer has come.
    RawPeer Admit(const std::string& name) {
        RawPeer peer = Connect();
        EXPECT_TRUE(peer.Send(Title(kServerId, name)));
        const std::size_t before = server->Count();
        EXPECT_TRUE(Eventually([&] { return server->Count() > before; }, [&] { server->Update(); }));
        return peer;
    }

    MemoryPacking* Message(std::int32_t size) { return pool.CreateStorage(size); }

    Timers::ManualClock clock;
    StoragePool<MemoryPacking> pool;
    std::vector<std::string> statuses;
    std::vector<std::string> received;
    std::vector<std::string> log;
    std::unique_ptr<NetServer> server;
};

// The handshake completes in the update that brings the title's last byte, not before; the viewer gets its
// answer, the owner its callback once, and the log the viewer's address.
TEST_F(Server, ATitleInPiecesCompletesWithItsLastByte) {
    Open();
    RawPeer peer = Connect();
    const Bytes title = Title(kServerId, Name(1));
    const std::size_t cuts[] = {0, 3, 77, 200, 255, 256};
    for (std::size_t i = 0; i + 1 < std::size(cuts); ++i) {
        ASSERT_TRUE(peer.Send(std::span<const std::uint8_t>(title.data() + cuts[i], cuts[i + 1] - cuts[i])));
        if (cuts[i + 1] < title.size()) {
            // The bytes are given time to arrive; the handshake still waits for the rest.
            std::this_thread::sleep_for(20ms);
            server->Update();
            EXPECT_EQ(server->Count(), 0u) << cuts[i + 1];
            EXPECT_TRUE(statuses.empty());
        }
    }
    ASSERT_TRUE(Eventually([&] { return server->Count() == 1; }, [&] { server->Update(); }));
    EXPECT_EQ(statuses, std::vector<std::string>{"+" + Name(1)});
    EXPECT_EQ(peer.Receive(7), (Bytes{3, 2, 0, 0, 0, 1, 0}));
    SClient* client = server->GetClient(Name(1));
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->Id(), 1);
    EXPECT_EQ(client->Status(), StatusClient::Work);
    EXPECT_EQ(client->RemoteIp(), "127.0.0.1");
    EXPECT_EQ(client->Port(), server->Port());
    EXPECT_EQ(server->GetClient(std::int16_t{1}), client);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "viewer " + Name(1) + " admitted from 127.0.0.1:" + std::to_string(peer.LocalPort()) +
                          " as client 1");
}

// Titles the server does not take close the connection without a callback; the one registered stays.
TEST_F(Server, WrongIdentifiersDuplicateNamesAndBadCountsAreRefused) {
    Open();
    RawPeer first = Admit(Name(1));
    struct Case {
        const char* what;
        Bytes title;
        std::string logged;
    };
    const Case cases[] = {
        {"another service", Title(Utf16("99999999-2222-4333-8444-555555555555"), Name(2)),
         "refused: Error in the initial packet."},
        {"a negative name count", Title(kServerId, Name(2), -1), "refused: Error in the initial packet."},
        {"a name count past the block", Title(kServerId, Name(2), 89),
         "refused: Error in the initial packet."},
        {"a name already there", Title(kServerId, Name(1)),
         "refused: server forcibly disconnected. client: " + Name(1) + " exist"},
    };
    for (const Case& c : cases) {
        log.clear();
        RawPeer peer = Connect();
        ASSERT_TRUE(peer.Send(c.title));
        ASSERT_TRUE(Eventually([&] { return server->PendingCount() == 0; }, [&] { server->Update(); }))
            << c.what;
        EXPECT_TRUE(peer.Ended()) << c.what;
        EXPECT_EQ(server->Count(), 1u) << c.what;
        ASSERT_EQ(log.size(), 1u) << c.what;
        EXPECT_EQ(log[0], "viewer from 127.0.0.1:" + std::to_string(peer.LocalPort()) + " " + c.logged)
            << c.what;
    }
    EXPECT_EQ(statuses, std::vector<std::string>{"+" + Name(1)});
    ASSERT_NE(server->GetClient(Name(1)), nullptr);
    EXPECT_EQ(server->GetClient(Name(1))->Status(), StatusClient::Work);
    // The first viewer is still served.
    server->SendToAll(Message(3));
    server->Update();
    EXPECT_EQ(first.Receive(12).size(), 12u);
}

// A connection that sends no title has 10 s of the server's clock, then it is closed.
TEST_F(Server, AHandshakeNotDoneWithinTenSecondsCloses) {
    Open();
    RawPeer silent = Connect();
    RawPeer partial = Connect();
    const Bytes title = Title(kServerId, Name(2));
    ASSERT_TRUE(partial.Send(std::span<const std::uint8_t>(title.data(), 100)));
    server->Update();
    clock.AdvanceSeconds(9.9);
    server->Update();
    EXPECT_EQ(server->PendingCount(), 2u);
    clock.AdvanceSeconds(0.1);
    server->Update();
    EXPECT_EQ(server->PendingCount(), 0u);
    EXPECT_TRUE(silent.Ended());
    EXPECT_TRUE(partial.Ended());
    EXPECT_TRUE(statuses.empty());
    EXPECT_EQ(log.size(), 2u);
}

// At most 16 connections wait for their title and 16 are served; more are refused, and said so.
TEST_F(Server, MoreThanSixteenPendingOrWorkingConnectionsAreRefused) {
    Open();
    std::vector<RawPeer> waiting;
    for (int i = 0; i < 16; ++i) waiting.push_back(Connect());
    // Refused at once; of a flood of them while the owner does not update, the log keeps the first 32.
    for (int i = 0; i < 40; ++i) {
        std::optional<RawPeer> extra = RawPeer::Connect(server->Port());
        ASSERT_TRUE(extra.has_value());
        EXPECT_TRUE(extra->Ended());
    }
    server->Update();
    EXPECT_EQ(server->PendingCount(), 16u);
    ASSERT_EQ(log.size(), 32u);
    EXPECT_NE(log.back().find("refused: too many connections wait for their title"), std::string::npos);

    for (int i = 0; i < 16; ++i)
        ASSERT_TRUE(waiting[static_cast<std::size_t>(i)].Send(Title(kServerId, Name(i))));
    ASSERT_TRUE(Eventually([&] { return server->Count() == 16; }, [&] { server->Update(); }));
    RawPeer seventeenth = Connect();
    ASSERT_TRUE(seventeenth.Send(Title(kServerId, "seventeenth")));
    ASSERT_TRUE(Eventually([&] { return server->PendingCount() == 0; }, [&] { server->Update(); }));
    EXPECT_TRUE(seventeenth.Ended());
    EXPECT_EQ(server->Count(), 16u);
    EXPECT_NE(log.back().find("client: seventeenth: the server is full"), std::string::npos);
}

TEST(NetServerIds, IdsCountOnSkippingZeroAndThoseInUseAndWrapAt32767) {
    struct Case {
        std::int16_t counter;
        std::set<std::int16_t> inUse;
        std::int16_t id;
    };
    const Case cases[] = {
        {0, {}, 1},
        {0, {1, 2}, 3},
        {32766, {}, 32767},
        {32767, {}, -32768},
        {-1, {}, 1},
        {-2, {-1, 1}, 2},
        {32767, {-32768, -32767}, -32766},
    };
    for (const Case& c : cases) {
        std::int16_t counter = c.counter;
        const std::int16_t id =
            NetServer::NextId(counter, [&](std::int16_t v) { return c.inUse.contains(v); });
        EXPECT_EQ(id, c.id) << c.counter;
        EXPECT_EQ(counter, c.id) << c.counter;
    }
    std::int16_t counter = 0;
    EXPECT_THROW(NetServer::NextId(counter, [](std::int16_t) { return true; }), InvalidOperationException);
}

TEST_F(Server, ConnectionsGetIdsOneTwoThreeInTheOrderAccepted) {
    Open();
    std::vector<RawPeer> peers;
    for (int i = 1; i <= 3; ++i) peers.push_back(Admit(Name(i)));
    for (int i = 1; i <= 3; ++i) {
        ASSERT_NE(server->GetClient(Name(i)), nullptr);
        EXPECT_EQ(server->GetClient(Name(i))->Id(), i);
        EXPECT_TRUE(server->IsExist(static_cast<std::int16_t>(i)));
    }
    EXPECT_EQ(server->GetNames(), (std::vector<std::string>{Name(1), Name(2), Name(3)}));
}

// Byte counts per second follow the server's clock: the running sums move to the per-second counts on its
// tick, which also queues a Ping carrying the clock.
TEST_F(Server, CountersAndPingsFollowTheServersClock) {
    Open();
    RawPeer peer = Admit(Name(1));
    EXPECT_EQ(peer.Receive(7).size(), 7u);
    SClient& client = *server->GetClient(Name(1));
    for (int i = 0; i < 3; ++i) server->SendToAll(Message(127));
    server->Update();
    EXPECT_EQ(client.OutBytes(), 381);
    EXPECT_EQ(client.OutBytesPerSecond(), 0);
    EXPECT_EQ(peer.Receive(3 * 132).size(), 3u * 132);

    ASSERT_TRUE(peer.Send(Frame(4, Bytes(10, 1))));
    ASSERT_TRUE(Eventually([&] { return received.size() == 1; }, [&] { server->Update(); }));
    EXPECT_EQ(client.InBytes(), 10);

    clock.AdvanceSeconds(1.25);
    server->Update();
    EXPECT_EQ(client.OutBytesPerSecond(), 381);
    EXPECT_EQ(client.InBytesPerSecond(), 10);
    Bytes ping;
    LinkTests::PutDouble(ping, 1.25);
    EXPECT_EQ(peer.Receive(13), Frame(0, ping));

    // The answer comes back 30.5 ms of the clock later: 30 ms.
    ASSERT_TRUE(peer.Send(Frame(1, ping)));
    clock.AdvanceSeconds(0.0305);
    ASSERT_TRUE(Eventually([&] { return client.Ping() != 0; }, [&] { server->Update(); }));
    EXPECT_EQ(client.Ping(), 30);

    clock.AdvanceSeconds(1.0);
    server->Update();
    EXPECT_EQ(client.OutBytesPerSecond(), 0);
    EXPECT_EQ(client.InBytesPerSecond(), 0);
    EXPECT_EQ(client.OutBytes(), 381);
}

TEST_F(Server, SendToAllWithoutConnectionsOnlyReleasesTheBuffer) {
    Open();
    MemoryPacking* message = Message(127);
    server->SendToAll(message);
    EXPECT_EQ(message->RefCount(), 0);
    MemoryPacking* other = Message(5);
    server->Send(nullptr, other);
    EXPECT_EQ(other->RefCount(), 0);
}

// A connection whose peer went is dropped in the next update with the callback false, and is gone from every
// table.
TEST_F(Server, ALostConnectionIsDroppedInTheNextUpdate) {
    Open();
    std::optional<RawPeer> peer = Admit(Name(1));
    RawPeer other = Admit(Name(2));
    peer.reset();
    ASSERT_TRUE(Eventually([&] { return server->Count() == 1; }, [&] { server->Update(); }));
    EXPECT_EQ(statuses, (std::vector<std::string>{"+" + Name(1), "+" + Name(2), "-" + Name(1)}));
    EXPECT_EQ(server->GetClient(Name(1)), nullptr);
    EXPECT_FALSE(server->IsExist(std::int16_t{1}));
    ASSERT_EQ(server->Clients().size(), 1u);
    EXPECT_EQ(server->Clients()[0]->Name(), Name(2));

    server->Close(server->GetClient(Name(2)));
    server->Update();
    EXPECT_EQ(server->Count(), 0u);
    EXPECT_EQ(statuses.back(), "-" + Name(2));
    EXPECT_TRUE(other.Ended());
}

// Dispose closes pending and working connections at once, telling only the working ones; it stays disposed.
TEST_F(Server, DisposeClosesEverythingPromptlyAndTellsOnlyTheWorkingConnections) {
    Open();
    RawPeer working = Admit(Name(1));
    RawPeer pending = Connect();
    const auto start = std::chrono::steady_clock::now();
    server->Dispose();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_EQ(statuses, (std::vector<std::string>{"+" + Name(1), "-" + Name(1)}));
    EXPECT_TRUE(working.Ended());
    EXPECT_TRUE(pending.Ended());
    EXPECT_EQ(server->Count(), 0u);
    EXPECT_TRUE(server->Clients().empty());
    server->Update();
    server->Dispose();
    EXPECT_EQ(statuses.size(), 2u);
    EXPECT_FALSE(RawPeer::Connect(server->Port()).has_value()) << "nothing listens any more";
}

// A name is the peer's own text: in the log its control characters cannot start lines of their own.
TEST_F(Server, APeersNameIsLoggedWithoutItsControlCharacters) {
    Open();
    RawPeer peer = Admit("one\nerror: two\r");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].find('\n'), std::string::npos);
    EXPECT_EQ(log[0].substr(0, 25), "viewer one?error: two? ad");
    EXPECT_TRUE(server->IsExist("one\nerror: two\r")) << "the name itself is kept as sent";
}

TEST_F(Server, BlankNamesFindNothing) {
    Open();
    RawPeer peer = Admit(Name(1));
    for (const char* name : {"", " ", "\t \n"}) {
        EXPECT_EQ(server->GetClient(std::string_view(name)), nullptr);
        EXPECT_FALSE(server->IsExist(std::string_view(name)));
    }
    EXPECT_TRUE(server->IsExist(Name(1)));
}

// A port taken, or an address that is none, fails the server before any thread runs; a server made again on
// the port of one just gone binds at once, past the connections still closing.
TEST_F(Server, BindingFailsCleanlyAndAPortIsTakenAgainAtOnce) {
    Open();
    const std::uint16_t port = server->Port();
    EXPECT_EQ(server->Address(), "127.0.0.1");
    try {
        NetServer second(kServerId, port, nullptr, nullptr, nullptr);
        ADD_FAILURE() << "a second server on the same port";
    } catch (const IOException& error) {
        EXPECT_NE(std::string(error.what()).find("cannot listen on 127.0.0.1:" + std::to_string(port)),
                  std::string::npos)
            << error.what();
    }
    EXPECT_THROW(NetServer(kServerId, 0, nullptr, nullptr, nullptr, "localhost"), ArgumentException);

    {
        RawPeer peer = Admit(Name(1));
        server->SendToAll(Message(3));
        server->Update();
        EXPECT_EQ(peer.Receive(15).size(), 15u);
        server.reset();
    }
    NetServer again(kServerId, port, nullptr, nullptr, nullptr);
    EXPECT_EQ(again.Port(), port);
}

} // namespace
} // namespace Nodus::Network
