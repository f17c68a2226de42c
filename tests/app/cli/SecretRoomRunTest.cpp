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
// shelf at the far end, while the level art's ground, cart, lamps and the hero's eyes go about their work.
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
    ASSERT_TRUE(
        std::regex_search(run.out, hero,
                          std::regex(R"(\nhero at \((-?\d+\.\d{3}), (-?\d+\.\d{3})\), started at \(3\.000, )"
                                     R"(1\.500\), highest y (-?\d+\.\d{3}),)")))
        << run.out;
    // Past the tube's partner, on the shelf the tunnel leads to; at its highest where the partner let it out.
    EXPECT_GT(std::stof(hero[1]), 43.0f) << hero[0];
    EXPECT_NEAR(std::stof(hero[2]), 5.75f, 0.01f) << hero[0];
    EXPECT_NEAR(std::stof(hero[3]), 6.0f + 0.5f + 1.0f / 64.0f, 0.002f) << hero[0];
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;

    // The ground is built at load around the border cells, six cells beyond them; the found secret has
    // uncovered area 0 while area 1 stays covered.
    std::smatch ground;
    ASSERT_TRUE(std::regex_search(
        run.out, ground,
        std::regex(
            R"(\neffect GroundAround Level/Ground: bounds \((-?\d+), (-?\d+), (-?\d+), (-?\d+)\), border cells )"
            R"(\((-?\d+), (-?\d+), (-?\d+), (-?\d+)\), holes (\d+), triangles (\d+), covers \(0 shown, 1 hidden\)\n)")))
        << run.out;
    for (int side = 0; side < 4; ++side)
        EXPECT_EQ(std::stoi(ground[1 + side]), std::stoi(ground[5 + side]) + (side < 2 ? -6 : 6))
            << ground[0];
    EXPECT_GT(std::stoi(ground[9]), 0) << ground[0];
    EXPECT_GT(std::stoi(ground[10]), 0) << ground[0];
    // The cart has ridden its line (7 long at speed 2) to the end.
    EXPECT_NE(
        run.out.find("\neffect MoverByLine Level/Art/Mover: line length 7.000, distance 7.000, at (3.000, "
                     "4.000, 0.000), last point (3.000, 4.000, 0.000)\n"),
        std::string::npos)
        << run.out;
    EXPECT_TRUE(std::regex_search(
        run.out, std::regex(R"(\neffect Blinker Level/Art/Lamps: objects 3, switches [1-9]\d*\n)")))
        << run.out;
    std::smatch eyes;
    ASSERT_TRUE(std::regex_search(
        run.out, eyes,
        std::regex(R"(\neffect HeroEyes Level/Root/Hero/View/Figure/Eyes: blinks (\d+), glances (\d+)\n)")))
        << run.out;
    EXPECT_GT(std::stoi(eyes[1]), 1) << eyes[0];
    EXPECT_GT(std::stoi(eyes[2]), 1) << eyes[0];
    fs::remove_all(root);
}

} // namespace SecretRoomRunTests
