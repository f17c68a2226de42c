#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <tuple>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The scenery room: the hero walking right through a trigger starts a timer circuit that hides the through-ledge
// a second later and shows it again a second after that; walking on over the floor of bricks and a props lamp,
// the hero stops at the wall on a crumbling brick,
// which gives way, signals Broken and drops the hero into the pit under it.
TEST(SceneryRoomRunTest, WalkingRightTheCrumblingBrickDropsTheHero) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-scenery-room-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run = AppTests::Cogmire(
        "run --content " + AppTests::Quoted(content) + " --data " + AppTests::Quoted(root / "data") +
        " --level SceneryRoom --seconds 10 --trace-signals --input " +
        AppTests::Quoted(content / "scripts" / "WalkRight.txt"));
    EXPECT_EQ(run.code, 0) << run.out;
    std::smatch entered;
    std::smatch hide;
    std::smatch show;
    ASSERT_TRUE(std::regex_search(run.out, entered, std::regex(R"(\nstep (\d+): Start\.StartOfContact\n)")))
        << run.out;
    std::smatch broken;
    ASSERT_TRUE(std::regex_search(run.out, hide, std::regex(R"(\nstep (\d+): HideLedge\.Signal\n)")))
        << run.out;
    ASSERT_TRUE(std::regex_search(run.out, show, std::regex(R"(\nstep (\d+): ShowLedge\.Signal\n)")))
        << run.out;
    ASSERT_TRUE(std::regex_search(run.out, broken, std::regex(R"(\nstep (\d+): Crumbling\.Broken\n)")))
        << run.out;
    EXPECT_GT(std::stoi(entered[1]), 1) << run.out;
    EXPECT_EQ(std::stoi(hide[1]) - std::stoi(entered[1]), 64) << run.out;
    EXPECT_EQ(std::stoi(show[1]) - std::stoi(hide[1]), 64) << run.out;
    EXPECT_GT(std::stoi(broken[1]), std::stoi(show[1])) << run.out;
    std::smatch hero;
    ASSERT_TRUE(std::regex_search(
        run.out, hero, std::regex(R"(\nhero at \((\d+\.\d+), (\d+\.\d+)\), started at \(3\.000, 3\.500\))")))
        << run.out;
    // At the wall, at the bottom of the pit.
    EXPECT_NEAR(std::stof(hero[1]), 21.6f, 0.01f) << run.out;
    EXPECT_NEAR(std::stof(hero[2]), 1.5f, 0.01f) << run.out;
    EXPECT_NE(run.out.find("\ndestroyed during play: CrumblingBrickModel x1\n"), std::string::npos)
        << run.out;
    // Stepped on, the brick shook and let both its fragment groups fly before it went.
    std::smatch view;
    ASSERT_TRUE(std::regex_search(
        run.out, view,
        std::regex(R"(\nview CrumblingBrickView Level/Root/Crumbling: cause Step, groups 2, flown 2, gone at (\d+\.\d+) s\n)")))
        << run.out;
    for (const char* group : {"Top", "Bottom"})
        EXPECT_NE(run.out.find(std::string("\neffect FragmentsFromExplosionEffect Level/Root/Crumbling/Body/") + group +
                               ": activations 1, "),
                  std::string::npos)
            << run.out;
    std::string shake = "\neffect ShakeEffect Level/Root/Crumbling/Body: state Playing, amount 0.050, activations 1, ";
    shake.append("gone at ").append(view[1].str()).append(" s\n");
    EXPECT_NE(run.out.find(shake),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    fs::remove_all(root);
}

// Standing, the room's props show the looks their views built, the surveillance camera turns from the origin
// to the hero no faster than it may, and the sending relay's clip sends its five symbols to the other relay.
TEST(SceneryRoomRunTest, StandingThePropsShowTheirLooksAndTheRelaysPassTheirSymbols) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-scenery-stand-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run =
        AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                          AppTests::Quoted(root / "data") + " --level SceneryRoom --seconds 8");
    EXPECT_EQ(run.code, 0) << run.out;
    for (const char* line :
         {"\nview PropsCableView Level/Root/Cable: core Two, mesh CableTwo, colour (0.340, 0.400, 0.270, 1.000)\n",
          "\nview PropsCableConnectorView Level/Root/CableEnd: offset Over, root at (0.200, 0.000, 0.000), mesh "
          "CableTwo\n",
          "\nview CaptionTableView Level/Root/Sign: text \"L04-The scenery room\", size 0.200, picture hidden\n",
          "\neffect RoboSignalRetranslator Level/Root/RelaySend: sendings 1, symbols sent 5, received 0\n",
          "\neffect RoboSignalRetranslator Level/Root/RelayReceive: sendings 0, symbols sent 0, received 5\n",
          "\neffect RoboSignalEffect RoboSignal: symbols 5 of 5, complete yes\n",
          "\n0 warnings and errors in the log\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;

    // Each lamp's glow is its light times the view's scale, channel by channel.
    const std::string number = R"((\d+\.\d+))";
    std::string colour = R"(\()";
    colour.append(number).append(", ").append(number).append(", ").append(number).append(", ").append(number).append(
        R"(\))");
    for (const auto& [lamp, glow, scale] : {std::tuple{"PropsLampView Level/Root/FloorLamp", "halo", 1.2f},
                                            std::tuple{"PhysicalLampView Level/Root/HangingLamp", "glass", 0.5f}}) {
        std::smatch m;
        std::string pattern = "\nview ";
        pattern.append(lamp).append(R"(: group \w+, seed [\d.]+, light )").append(colour);
        pattern.append(R"(, intensity [\d.]+, )").append(glow).append(" ").append(colour).append("\n");
        ASSERT_TRUE(std::regex_search(run.out, m, std::regex(pattern))) << lamp << run.out;
        for (int channel = 1; channel <= 4; ++channel)
            EXPECT_NEAR(std::stof(m[channel + 4]), std::stof(m[channel]) * scale, 0.002f) << lamp << " " << channel;
    }

    std::smatch camera;
    std::string turned =
        R"(\nview SurveillanceCameraView Level/Root/SurveillanceCamera: view point \(3\.000, 3\.500, 0\.000\), turned )";
    turned.append(number).append(" degrees in ").append(number).append(" s\n");
    ASSERT_TRUE(std::regex_search(run.out, camera, std::regex(turned))) << run.out;
    const float degrees = std::stof(camera[1]);
    const float seconds = std::stof(camera[2]);
    EXPECT_GT(degrees, 90.0f) << "it turned from the origin to the hero";
    EXPECT_LE(degrees, 35.0f * seconds + 0.01f) << run.out;
    fs::remove_all(root);
}

} // namespace
