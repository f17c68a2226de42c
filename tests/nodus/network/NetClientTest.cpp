#include "nodus/network/NetClient.h"
#include "nodus/network/NetServer.h"

#include "support/LinkPeers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Nodus::Network {
namespace {

using namespace std::chrono_literals;
using LinkTests::Bytes;
using LinkTests::Eventually;
using LinkTests::Frame;
using LinkTests::RawListener;
using LinkTests::RawPeer;
using LinkTests::Title;
using LinkTests::Utf16;
using S = StatusClient;

const Bytes kClientId = Utf16("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee");
const std::string kClientName = "c0ffee00-1234-4abc-8def-0123456789ab";

class Connecting : public ::testing::Test {
protected:
    std::unique_ptr<NetClient> Make(std::uint16_t port) {
        return std::make_unique<NetClient>(
            kClientId, "127.0.0.1", port, kClientName,
            [this](Client&, bool work) { raised += work ? "+" : "-"; }, nullptr);
    }
    // Updates the client until done() holds.
    template <class Done>
    bool Until(NetClient& client, Done&& done, std::chrono::milliseconds within = 5000ms) {
        return Eventually(
            std::forward<Done>(done), [&] { client.Update(); }, within);
    }

    std::string raised;
};

// Nothing is opened before the first Update; then the title block is the first thing the server gets.
TEST_F(Connecting, TheFirstUpdateConnectsAndSendsTheTitle) {
    RawListener listener;
    auto client = Make(listener.Port());
    EXPECT_EQ(client->Status(), S::Start);
    EXPECT_FALSE(listener.Accept(100ms).has_value());
    client->Update();
    std::optional<RawPeer> server = listener.Accept();
    ASSERT_TRUE(server.has_value());
    EXPECT_EQ(server->Receive(256), Title(kClientId, kClientName));
    EXPECT_TRUE(Until(*client, [&] { return client->Status() == S::Authorization; }));
    EXPECT_EQ(client->LocalIp(), "127.0.0.1");
    EXPECT_TRUE(raised.empty());
}

// With no server, the client stays in Connect and tries again every 250 ms, not in a spin.
TEST_F(Connecting, WithoutAServerItKeepsConnectingWithPausedAttempts) {
    auto client = Make(LinkTests::FreePort());
    client->Update();
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < 600ms) {
        client->Update();
        ASSERT_EQ(client->Status(), S::Connect);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_GE(client->ConnectAttempts(), 2);
    EXPECT_LE(client->ConnectAttempts(), 4);
    EXPECT_TRUE(raised.empty());
}

// A server that takes the title: one Update after its answer the client works, with the id the answer gave,
// and the callback is raised once; losing the server then ends the client with false.
TEST_F(Connecting, AnAcceptedTitleLeadsToWorkAndALostServerToDestroy) {
    auto server = std::make_unique<NetServer>(kClientId, 0, nullptr, nullptr, nullptr);
    auto client = Make(server->Port());
    ASSERT_TRUE(Until(*client, [&] {
        server->Update();
        return client->Status() == S::Work;
    }));
    EXPECT_EQ(raised, "+");
    EXPECT_EQ(client->Id(), 1);
    for (int i = 0; i < 10; ++i) client->Update();
    EXPECT_EQ(raised, "+");

    server.reset();
    ASSERT_TRUE(Until(*client, [&] { return client->Status() == S::Destroy; }));
    EXPECT_EQ(raised, "+-");
    const std::int32_t attempts = client->ConnectAttempts();
    for (int i = 0; i < 10; ++i) client->Update();
    EXPECT_EQ(client->ConnectAttempts(), attempts) << "a destroyed client does nothing";
}

// A server that refuses the title (it closes the connection) or answers without an id sends the client back
// to the start: it connects again with the same name, and never raises the callback. An answer with an id
// then lets it work.
TEST_F(Connecting, AFailedHandshakeStartsAgainWithoutACallback) {
    RawListener listener;
    auto client = Make(listener.Port());
    const auto serve = [&](std::chrono::milliseconds within) {
        std::optional<RawPeer> peer;
        Until(
            *client, [&] { return (peer = listener.Accept(1ms)).has_value(); }, within);
        return peer;
    };
    std::optional<RawPeer> refused = serve(5000ms);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->Receive(256), Title(kClientId, kClientName));
    ASSERT_TRUE(Until(*client, [&] { return client->Status() == S::Authorization; }));
    refused.reset();
    std::optional<RawPeer> shortAnswer = serve(5000ms);
    ASSERT_TRUE(shortAnswer.has_value()) << "connected again after the refusal";
    EXPECT_EQ(shortAnswer->Receive(256), Title(kClientId, kClientName));
    ASSERT_TRUE(shortAnswer->Send(Frame(3, {1})));
    std::optional<RawPeer> answered = serve(5000ms);
    ASSERT_TRUE(answered.has_value()) << "connected again after an answer of one byte";
    EXPECT_EQ(answered->Receive(256), Title(kClientId, kClientName));
    EXPECT_TRUE(raised.empty());
    ASSERT_TRUE(answered->Send(Frame(3, {5, 0})));
    ASSERT_TRUE(Until(*client, [&] { return client->Status() == S::Work; }));
    EXPECT_EQ(client->Id(), 5);
    EXPECT_EQ(raised, "+");
}

// Dispose while connecting ends the connect thread at once, whether it waits between attempts or is inside a
// connect the server does not answer, and raises nothing; Update afterwards does nothing.
TEST_F(Connecting, DisposeWhileConnectingEndsAtOnce) {
    struct Case {
        const char* what;
        bool blocked;
    };
    for (const Case c : {Case{"between attempts", false}, Case{"inside a connect", true}}) {
        // A listener whose queue is full drops further connects, which then wait for its answer.
        RawListener full(0);
        std::optional<RawPeer> queued;
        if (c.blocked) queued = RawPeer::Connect(full.Port());
        auto client = Make(c.blocked ? full.Port() : LinkTests::FreePort());
        client->Update();
        std::this_thread::sleep_for(100ms);
        client->Update();
        EXPECT_EQ(client->Status(), S::Connect) << c.what;
        if (c.blocked) {
            EXPECT_EQ(client->ConnectAttempts(), 1) << c.what;
        }
        const auto start = std::chrono::steady_clock::now();
        client->Dispose();
        // Between attempts it must beat the 250 ms pause; inside a connect, the system's minutes of retrying.
        EXPECT_LT(std::chrono::steady_clock::now() - start, c.blocked ? 1000ms : 200ms) << c.what;
        EXPECT_EQ(client->Status(), S::Destroy);
        const std::int32_t attempts = client->ConnectAttempts();
        client->Update();
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(client->ConnectAttempts(), attempts) << c.what;
        EXPECT_TRUE(raised.empty()) << c.what;
    }
}

} // namespace
} // namespace Nodus::Network
