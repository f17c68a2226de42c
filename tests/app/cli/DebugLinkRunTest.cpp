#include "app/cli/CogmireProgram.h"

#include "support/LinkPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Two processes: a game run in debug mode and a watch of it that holds its level for a while. The watch sees
// the level running, held and running again; the game reports the viewer and the steps it held. Both use a
// free port rather than the step server's own, which a game running beside the tests may hold.
TEST(DebugLinkRunTest, AWatchHoldsAndReleasesTheLevelOfAGameRunningInDebugMode) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-debug-link-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const std::string port = std::to_string(LinkTests::FreePort());
    AppTests::Result game;
    std::thread running([&] {
        game = AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                                 AppTests::Quoted(root / "data") + " --level Level01 --debug --step-port " +
                                 port + " --seconds 14");
    });
    const AppTests::Result watch = AppTests::Cogmire("watch --hold --seconds 8 --step-port " + port);
    running.join();
    if (game.out.find("debug link: step server not opened") != std::string::npos)
        GTEST_SKIP() << "the port was taken meanwhile:\n" << game.out;

    EXPECT_EQ(watch.code, 0) << watch.out << watch.err;
    EXPECT_EQ(watch.out, "step: connected as client 1, work 1\n"
                         "step: work 0\n"
                         "step: work 1\n"
                         "watch ended: step link work 1\n")
        << watch.err;
    EXPECT_EQ(game.code, 0) << game.out << game.err;
    EXPECT_NE(game.out.find("\nlevel asked for: Level01 "), std::string::npos) << game.out;
    EXPECT_NE(game.out.find("\ndebug link: listening on 127.0.0.1: step " + port + "\n"), std::string::npos)
        << game.out;
    std::smatch seen;
    ASSERT_TRUE(std::regex_search(
        game.out, seen, std::regex(R"(\ndebug link: viewers seen: step 1; steps held (\d+) of (\d+)\n)")))
        << game.out;
    // Several seconds of holding, at 64 steps a second.
    EXPECT_GT(std::stoi(seen[1]), 64) << game.out;
    EXPECT_LT(std::stoi(seen[1]), std::stoi(seen[2])) << game.out;
    EXPECT_TRUE(
        std::regex_search(game.out, std::regex(R"(debug link: step server: viewer [0-9a-f-]{36} admitted )"
                                               R"(from 127\.0\.0\.1:\d+ as client 1\n)")))
        << game.out;
    EXPECT_NE(game.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << game.out;
    fs::remove_all(root);
}

// Each job refuses a bad value with the option, the value and what it takes.
TEST(DebugLinkRunTest, BadAddressesAndTimesAreRefused) {
    struct Case {
        const char* arguments;
        const char* says;
    };
    const Case cases[] = {
        {"run --debug localhost --seconds 0", "--debug: 'localhost' is no IPv4 address"},
        {"watch --address 1.2.3", "--address: '1.2.3' is no IPv4 address"},
        {"watch --seconds -2", "--seconds: a watch of -2 s cannot be watched: it is negative"},
        {"watch --seconds soon", "--seconds: 'soon' is no number of seconds"},
        {"run --step-port 70000 --seconds 0", "--step-port: '70000' is no port: it takes 0 to 65535"},
        {"watch --step-port 0", "--step-port: '0' is no port: it takes 1 to 65535"},
    };
    for (const Case& c : cases) {
        const AppTests::Result result = AppTests::Cogmire(c.arguments);
        EXPECT_NE(result.code, 0) << c.arguments;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << c.arguments << "\n" << result.err;
    }
}

} // namespace
