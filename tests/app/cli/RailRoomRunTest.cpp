#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace RailRoomRunTests {

namespace fs = std::filesystem;

// The steps at which the platform said it changed its direction, from the signal trace.
std::vector<int> TurnSteps(const std::string& out) {
    std::vector<int> steps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(": Platform.ChangeOfDirection");
        if (line.rfind("step ", 0) == 0 && colon != std::string::npos)
            steps.push_back(std::stoi(line.substr(5, colon - 5)));
    }
    return steps;
}

// The rail room without input: the platform sets off towards its end stop, which sends it back and says so,
// and carries the hero along its track, up the riser and to the gate; the saw runs on its own track beside
// it.
TEST(RailRoomRunTest, ThePlatformCarriesTheHeroAlongItsTrack) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-rail-room-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run =
        AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                          AppTests::Quoted(root / "data") + " --level RailRoom --seconds 14 --trace-signals");
    EXPECT_EQ(run.code, 0) << run.out;
    // From the end stop to the corner up is seven units, 299 steps at 1.5 a second with the hold after the
    // turn; the trap closed behind the platform holds it at its far side until the delay opens it again.
    const std::vector<int> turns = TurnSteps(run.out);
    ASSERT_GE(turns.size(), 2u) << run.out;
    EXPECT_GT(turns[1] - turns[0], 299 + 32) << run.out;
    EXPECT_LT(turns[1] - turns[0], 299 + 96) << run.out;
    std::smatch platform;
    ASSERT_TRUE(std::regex_search(
        run.out, platform,
        std::regex(
            R"(\nplatform Platform: travelled (\d+\.\d+), at \((\d+\.\d+), (\d+\.\d+)\), turns (\d+), )")))
        << run.out;
    EXPECT_GT(std::stof(platform[1]), 4.0f) << run.out;
    // The end stop, the corner up, the corner right and the gate have turned it; it is on its way back along
    // the upper run.
    EXPECT_GE(std::stoi(platform[4]), 4) << run.out;
    EXPECT_GT(std::stof(platform[2]), 10.5f) << run.out;
    EXPECT_LT(std::stof(platform[2]), 16.0f) << run.out;
    EXPECT_NEAR(std::stof(platform[3]), 6.5f, 0.01f) << run.out;
    std::smatch hero;
    ASSERT_TRUE(std::regex_search(
        run.out, hero,
        std::regex(
            R"(\nhero at \((\d+\.\d+), (\d+\.\d+)\), started at .*, travelled (\d+\.\d+), .*jumps 0,)")))
        << run.out;
    EXPECT_GT(std::stof(hero[3]), 4.0f) << run.out;
    // Still standing on the platform.
    EXPECT_NEAR(std::stof(hero[1]), std::stof(platform[2]), 0.5f) << run.out;
    EXPECT_NEAR(std::stof(hero[2]) - std::stof(platform[3]), 1.0f, 0.01f) << run.out;
    std::smatch end;
    ASSERT_TRUE(std::regex_search(run.out, end, std::regex(R"(\nsignal End\.ChangeOfDirection x(\d+)\n)")))
        << run.out;
    EXPECT_GE(std::stoi(end[1]), 1) << run.out;
    // The saw goes back and forth between its end stops, behind the wall the hero cannot pass.
    std::smatch saw;
    ASSERT_TRUE(std::regex_search(
        run.out, saw, std::regex(R"(\nsaw Saw: travelled (\d+\.\d+), at \((\d+\.\d+), (\d+\.\d+)\)\n)")))
        << run.out;
    EXPECT_GT(std::stof(saw[1]), 6.0f) << run.out;
    EXPECT_GT(std::stof(saw[2]), 18.5f) << run.out;
    EXPECT_LT(std::stof(saw[2]), 24.5f) << run.out;
    EXPECT_NE(run.out.find("\nsignal SawEndLeft.ChangeOfDirection x"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nsignal SawEndRight.ChangeOfDirection x"), std::string::npos) << run.out;
    // Its view turns the blade while it works, the whole run.
    std::smatch blade;
    ASSERT_TRUE(std::regex_search(
        run.out, blade,
        std::regex(R"(\neffect RotateEffect Level/Root/Saw/Blade: at \(-?\d+\.\d{3}, -?\d+\.\d{3}\), speed 540\.000, )"
                   R"(start -?\d+\.\d{3}, turned (\d+\.\d{3}) over (\d+\.\d{3}) s\n)")))
        << run.out;
    EXPECT_GT(std::stof(blade[2]), 13.0f) << run.out;
    EXPECT_NEAR(std::stof(blade[1]), 540.0f * std::stof(blade[2]), 540.0f / 60.0f) << run.out;
    EXPECT_EQ(run.out.find("\nhero died"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    fs::remove_all(root);
}

// Stepping off and pulling the lever under the crossing closes the crossing on its right side: the platform
// comes back from it to its end stop and never reaches the corner beyond, while the hero walks on under the
// track until the wall that stops only the hero.
TEST(RailRoomRunTest, TheLeverClosesTheCrossingAndTheWallStopsOnlyTheHero) {
    const fs::path root =
        fs::temp_directory_path() / ("cogmire-rail-room-lever-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run = AppTests::Cogmire(
        "run --content " + AppTests::Quoted(content) + " --data " + AppTests::Quoted(root / "data") +
        " --level RailRoom --seconds 12 --input " + AppTests::Quoted(content / "scripts" / "RailRoom.txt"));
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(
        std::regex_search(run.out, std::regex(R"(\nhero interaction: PushOnButton with Lever-\d+ at )")))
        << run.out;
    EXPECT_NE(run.out.find("\nsignal Lever.On x1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nsignal End.ChangeOfDirection x2\n"), std::string::npos) << run.out;
    std::smatch platform;
    ASSERT_TRUE(std::regex_search(
        run.out, platform,
        std::regex(R"(\nplatform Platform: travelled (\d+\.\d+), at \((\d+\.\d+), (\d+\.\d+)\), )")))
        << run.out;
    EXPECT_GT(std::stof(platform[1]), 8.0f) << run.out;
    EXPECT_LT(std::stof(platform[2]), 9.0f) << run.out;
    EXPECT_NEAR(std::stof(platform[3]), 3.5f, 0.01f) << run.out;
    // The wall's left side is at 17, the hero half as wide as 0.8.
    EXPECT_NE(run.out.find("\nhero at (16.600, 1.500)"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\nhero died"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    fs::remove_all(root);
}

// The flying platform's view follows its travel: waiting at the start it idles with its head level; moving it
// plays the clip of its direction with its head tilted against sideways travel, turning at 160 degrees a
// second (five frames of a 60 Hz run into the turn from rising to going right); it hums throughout.
TEST(RailRoomRunTest, TheFlyingPlatformsClipAndHeadFollowItsDirection) {
    struct Case {
        const char* seconds;
        const char* line;
    };
    const Case cases[] = {
        {"0.5", "direction Left, head angle 0.000, turning no, clip MoveIdle, hum playing"},
        {"2", "direction Right, head angle -25.000, turning no, clip MoveRight, hum playing"},
        {"8", "direction Top, head angle 0.000, turning no, clip MoveUp, hum playing"},
        {"9", "direction Right, head angle -13.333, turning yes, clip MoveRight, hum playing"},
        {"14", "direction Left, head angle 25.000, turning no, clip MoveLeft, hum playing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        AppTests::RunFolder folder("rail-room-view");
        const AppTests::Result run = folder.Run(std::string("run --level RailRoom --seconds ") + c.seconds);
        ASSERT_EQ(run.code, 0) << run.out << run.err;
        EXPECT_NE(run.out.find(std::string("\nview AerialPlatformView Level/Root/Platform: ") + c.line + "\n"),
                  std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("\nsound Level/Root/Platform/WorkSound: playing Hum, "), std::string::npos) << run.out;
    }
}

} // namespace RailRoomRunTests
