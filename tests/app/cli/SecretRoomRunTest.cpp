#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace SecretRoomRunTests {

namespace fs = std::filesystem;

// The secret room walked to the right: the hero finds the secret, which uncovers its area, passes under the
// observer's sweep, and is carried by the tube to its partner high up at x 26, then by the tunnel onto the
// shelf at the far end.
TEST(SecretRoomRunTest, WalkingRightFindsTheSecretTripsTheObserverAndRidesTheTubeAndTunnel) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-secret-room-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run = AppTests::Cogmire(
        "run --content " + AppTests::Quoted(content) + " --data " + AppTests::Quoted(root / "data") +
        " --level SecretRoom --seconds 14 --trace-signals --input " +
        AppTests::Quoted(content / "scripts" / "WalkRight.txt"));
    EXPECT_EQ(run.code, 0) << run.err << run.out;
    for (const char* line : {"\nsignal Secret.Found x1\n", "\nsignal Observer.StartOfContact x1\n",
                             "\nsignal Observer.EndOfContact x2\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    std::smatch found;
    ASSERT_TRUE(std::regex_search(run.out, found, std::regex(R"(\nstep (\d+): Secret\.Found\n)"))) << run.out;
    std::smatch seen;
    ASSERT_TRUE(std::regex_search(run.out, seen, std::regex(R"(\nstep (\d+): Observer\.StartOfContact\n)")))
        << run.out;
    // The secret comes first on the way.
    EXPECT_LT(std::stoi(found[1]), std::stoi(seen[1]));

    std::smatch hero;
    ASSERT_TRUE(std::regex_search(run.out, hero,
                                  std::regex(R"(\nhero at \((-?\d+\.\d{3}), (-?\d+\.\d{3})\), started at \(3\.000, )"
                                             R"(1\.500\), highest y (-?\d+\.\d{3}),)")))
        << run.out;
    // Past the tube's partner, on the shelf the tunnel leads to; at its highest where the partner let it out.
    EXPECT_GT(std::stof(hero[1]), 43.0f) << hero[0];
    EXPECT_NEAR(std::stof(hero[2]), 5.75f, 0.01f) << hero[0];
    EXPECT_NEAR(std::stof(hero[3]), 6.0f + 0.5f + 1.0f / 64.0f, 0.002f) << hero[0];
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    fs::remove_all(root);
}

} // namespace SecretRoomRunTests
