#include "nodus/network/Client.h"
#include "nodus/network/NetClient.h"
#include "nodus/network/SClient.h"
#include "nodus/network/TcpSocket.h"

#include "nodus/base/Exceptions.h"

#include "support/LinkPeers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Nodus::Network {
namespace {

using namespace std::chrono_literals;
using LinkTests::Bytes;
using LinkTests::Eventually;
using LinkTests::Frame;
using LinkTests::Head;
using LinkTests::RawListener;
using LinkTests::RawPeer;
using S = StatusClient;

Bytes DoubleBytes(double value) {
    Bytes bytes;
    LinkTests::PutDouble(bytes, value);
    return bytes;
}

// An accepted connection on one end of a loopback pair, a hand-written peer on the other.
class AcceptedConnection : public ::testing::Test {
protected:
    AcceptedConnection() {
        RawListener listener;
        peer.emplace(*RawPeer::Connect(listener.Port()));
        const int accepted = listener.Accept()->Release();
        auto socket =
            std::make_unique<TcpSocket>(asio::ip::tcp::socket(context, asio::ip::tcp::v4(), accepted));
        client = std::make_unique<SClient>(
            std::move(socket), 7, [this](Client&, bool work) { statuses.push_back(work); },
            [this](Client&, MemoryUnpacking& data) {
                const auto bytes = data.Data();
                received.emplace_back(bytes.begin(), bytes.end());
                data.Dispose();
            },
            nullptr);
    }
    ~AcceptedConnection() override { client.reset(); }

    MemoryPacking* Message(const Bytes& bytes) {
        MemoryPacking* message = pool.CreateStorage(static_cast<std::int32_t>(bytes.size()));
        for (std::uint8_t byte : bytes) message->Packing(byte);
        return message;
    }

    // ReadData until the receive callback has seen count payloads.
    bool ReadUntilReceived(std::size_t count, double fullTime = 0.0) {
        return Eventually([&] { return received.size() >= count; }, [&] { client->ReadData(fullTime); });
    }

    asio::io_context context;
    StoragePool<MemoryPacking> pool;
    std::optional<RawPeer> peer;
    std::vector<bool> statuses;
    std::vector<Bytes> received;
    std::unique_ptr<SClient> client;
};

// An accepted connection starts in Authorization, takes every new value, and stays in Close once there; its
// setter raises nothing.
TEST_F(AcceptedConnection, TheStatusTakesEveryValueUntilCloseWhichIsFinal) {
    EXPECT_EQ(client->Status(), S::Authorization);
    const std::pair<S, S> moves[] = {{S::Work, S::Work},       {S::Authorization, S::Authorization},
                                     {S::Destroy, S::Destroy}, {S::Work, S::Work},
                                     {S::Close, S::Close},     {S::Destroy, S::Close},
                                     {S::Work, S::Close},      {S::Start, S::Close}};
    for (const auto& [to, expected] : moves) {
        client->SetStatus(to);
        EXPECT_EQ(client->Status(), expected) << static_cast<int>(to);
    }
    EXPECT_TRUE(statuses.empty());
}

// Outside Work a message is neither sent nor counted, and its buffer goes back to its pool at once; in Work
// it is counted and goes out as one Data frame.
TEST_F(AcceptedConnection, SendOutsideWorkSendsCountsAndKeepsNothing) {
    client->StartReadWrite();
    MemoryPacking* early = Message({1, 2, 3});
    client->Send(early);
    client->Send();
    EXPECT_EQ(early->RefCount(), 0);
    EXPECT_EQ(client->OutBytes(), 0);
    EXPECT_TRUE(peer->Quiet(100ms));

    client->SetStatus(S::Work);
    MemoryPacking* message = Message({4, 5, 6, 7});
    client->Send(message);
    client->Send();
    EXPECT_EQ(client->OutBytes(), 4);
    EXPECT_EQ(peer->Receive(9), Frame(4, {4, 5, 6, 7}));
    EXPECT_TRUE(Eventually([&] { return message->RefCount() == 0; })) << "the writer releases what it sent";
}

// A Ping that came before Work waits for it, as do Data frames; then the Ping is answered with its own
// payload, and every Data payload, an empty one too, reaches the callback and the count.
TEST_F(AcceptedConnection, APingBeforeWorkIsAnsweredOnceTheConnectionWorks) {
    client->StartReadWrite();
    const Bytes ping = DoubleBytes(1.5);
    Bytes sent = Frame(0, ping);
    const Bytes empty = Frame(4, {});
    const Bytes three = Frame(4, {9, 8, 7});
    sent.insert(sent.end(), empty.begin(), empty.end());
    sent.insert(sent.end(), three.begin(), three.end());
    ASSERT_TRUE(peer->Send(sent));
    for (int i = 0; i < 50; ++i) {
        client->ReadData(0.0);
        client->Send();
    }
    EXPECT_TRUE(peer->Quiet(100ms));
    EXPECT_TRUE(received.empty());

    client->SetStatus(S::Work);
    ASSERT_TRUE(ReadUntilReceived(2));
    client->Send();
    EXPECT_EQ(received, (std::vector<Bytes>{{}, {9, 8, 7}}));
    EXPECT_EQ(client->InBytes(), 3);
    EXPECT_EQ(peer->Receive(13), Frame(1, ping));
}

// The ping is the time from the Ping's clock to the owner's, in whole milliseconds toward zero; an answer
// that is not 8 bytes, or not a finite time, measures nothing.
TEST_F(AcceptedConnection, APingAnswerSetsThePingInWholeMillisecondsOrIsDropped) {
    struct Case {
        const char* what;
        Bytes payload;
        double fullTime;
        std::int64_t ping;
    };
    const Case cases[] = {
        {"12.5 ms", DoubleBytes(9.9875), 10.0, 12},
        {"0.1 ms", DoubleBytes(2.9999), 3.0, 0},
        {"-12.3 ms", DoubleBytes(10.0123), 10.0, -12},
        {"seven bytes", {0, 0, 0, 0, 0, 0, 0}, 10.0, -12},
        {"nine bytes", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 10.0, -12},
        {"not a number", DoubleBytes(std::numeric_limits<double>::quiet_NaN()), 10.0, -12},
        {"infinite", DoubleBytes(-std::numeric_limits<double>::infinity()), 10.0, -12},
        {"beyond an int64", DoubleBytes(-1e300), 10.0, -12},
        {"two seconds", DoubleBytes(1.0), 3.0, 2000},
    };
    client->SetStatus(S::Work);
    client->StartReadWrite();
    for (const Case& c : cases) {
        // A Data frame behind each answer tells when the answer has been handed over.
        Bytes sent = Frame(1, c.payload);
        const Bytes marker = Frame(4, {1});
        sent.insert(sent.end(), marker.begin(), marker.end());
        ASSERT_TRUE(peer->Send(sent));
        ASSERT_TRUE(ReadUntilReceived(received.size() + 1, c.fullTime)) << c.what;
        EXPECT_EQ(client->Ping(), c.ping) << c.what;
    }
}

// A head the link cannot believe (a negative length, one past 16 MiB) closes the connection, and so does
// the end of the peer's stream.
TEST(ClientReader, ABadLengthOrTheEndOfThePeersStreamClosesTheConnection) {
    struct Case {
        const char* what;
        std::optional<Bytes> sent;
    };
    const Case cases[] = {
        {"negative length", Head(4, -5)},
        {"length past the maximum", Head(4, NetConstants::MaxPacketSize + 1)},
        {"the peer closes", std::nullopt},
    };
    for (const Case& c : cases) {
        asio::io_context context;
        RawListener listener;
        RawPeer peer = *RawPeer::Connect(listener.Port());
        auto socket = std::make_unique<TcpSocket>(
            asio::ip::tcp::socket(context, asio::ip::tcp::v4(), listener.Accept()->Release()));
        SClient client(std::move(socket), 1, nullptr, nullptr, nullptr);
        client.SetStatus(S::Work);
        client.StartReadWrite();
        if (c.sent)
            ASSERT_TRUE(peer.Send(*c.sent));
        else
            peer.Close();
        EXPECT_TRUE(Eventually([&] { return client.Status() == S::Close; })) << c.what;
    }
}

// A payload larger than the socket can take at once goes out whole over several sends.
TEST_F(AcceptedConnection, ALargeMessageGoesOutWholeOverShortSends) {
    client->SetStatus(S::Work);
    client->StartReadWrite();
    constexpr std::int32_t size = 4 << 20;
    MemoryPacking* message = pool.CreateStorage(size);
    for (std::int32_t i = 0; i < size; ++i)
        message->Buffer()[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % 251);
    client->Send(message);
    client->Send();
    const Bytes got = peer->Receive(static_cast<std::size_t>(size) + 5, 20000ms);
    ASSERT_EQ(got.size(), static_cast<std::size_t>(size) + 5);
    EXPECT_EQ(got[0], 4);
    EXPECT_EQ(got[5 + 1000], 1000 % 251);
    EXPECT_EQ(got.back(), (size - 1) % 251);
}

// Closing wakes the reader blocked in its receive and the writer waiting for work, and waits for both.
TEST_F(AcceptedConnection, CloseEndsBothThreadsPromptly) {
    client->SetStatus(S::Work);
    client->StartReadWrite();
    client->Send(Message({1}));
    client->Send();
    EXPECT_EQ(peer->Receive(6).size(), 6u);
    const auto start = std::chrono::steady_clock::now();
    client->Close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_TRUE(peer->Ended());
}

// A send to a peer that has gone fails and raises no signal that would end the process.
TEST(TcpSocketTest, SendingToAGonePeerFailsWithoutASignal) {
    asio::io_context context;
    RawListener listener;
    std::optional<RawPeer> peer = RawPeer::Connect(listener.Port());
    TcpSocket socket(asio::ip::tcp::socket(context, asio::ip::tcp::v4(), listener.Accept()->Release()));
    peer.reset();
    const Bytes bytes(1024, 1);
    bool failed = false;
    for (int i = 0; i < 100 && !failed; ++i) {
        failed = !socket.SendAll(bytes);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(failed);
}

// The connecting side's policy, move by move from each status, with the callbacks each move raises.
TEST(NetClientStatus, EveryMoveOfTheTableAndTheMovesItRefuses) {
    // '!' a refused move (thrown, nothing changed); else the status reached and the callbacks raised.
    struct Expect {
        char result;
        const char* raised;
    };
    const std::vector<std::vector<S>> paths{{},
                                            {S::Connect},
                                            {S::Connect, S::Authorization},
                                            {S::Connect, S::Authorization, S::Work},
                                            {S::Connect, S::Close},
                                            {S::Destroy}};
    // Rows: from Start, Connect, Authorization, Work, Close, Destroy; columns: to the same order.
    const Expect table[6][6] = {
        {{'0', ""}, {'1', ""}, {'!', ""}, {'!', ""}, {'4', ""}, {'5', ""}},
        {{'0', ""}, {'1', ""}, {'2', ""}, {'!', ""}, {'4', ""}, {'5', ""}},
        {{'0', ""}, {'!', ""}, {'2', ""}, {'3', "+"}, {'0', ""}, {'5', ""}},
        {{'0', ""}, {'!', ""}, {'!', ""}, {'3', ""}, {'4', ""}, {'5', "-"}},
        {{'0', ""}, {'1', ""}, {'!', ""}, {'!', ""}, {'4', ""}, {'5', "-"}},
        {{'0', ""}, {'5', ""}, {'5', ""}, {'5', ""}, {'5', ""}, {'5', ""}},
    };
    const std::uint16_t port = LinkTests::FreePort();
    for (int from = 0; from < 6; ++from) {
        for (int to = 0; to < 6; ++to) {
            std::string raised;
            NetClient client(
                LinkTests::Utf16("id"), "127.0.0.1", port, "name",
                [&](Client&, bool work) { raised += work ? "+" : "-"; }, nullptr);
            for (S step : paths[static_cast<std::size_t>(from)]) client.SetStatus(step);
            ASSERT_EQ(static_cast<int>(client.Status()), from);
            raised.clear();
            const Expect& expect = table[from][to];
            if (expect.result == '!') {
                EXPECT_THROW(client.SetStatus(static_cast<S>(to)), ArgumentOutOfRangeException)
                    << from << "->" << to;
                EXPECT_EQ(static_cast<int>(client.Status()), from) << from << "->" << to;
            } else {
                client.SetStatus(static_cast<S>(to));
                EXPECT_EQ(static_cast<int>(client.Status()), expect.result - '0') << from << "->" << to;
            }
            EXPECT_EQ(raised, expect.raised) << from << "->" << to;
            // Leaving the test raises nothing more from here on.
            client.SetStatus(S::Start);
        }
    }
}

} // namespace
} // namespace Nodus::Network
