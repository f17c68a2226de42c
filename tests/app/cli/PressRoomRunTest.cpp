#include "app/cli/CameraShakeLine.h"
#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

AppTests::Result RunPressRoom(const std::string& name, const std::string& options) {
    const fs::path root =
        fs::temp_directory_path() / ("cogmire-press-room-" + name + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    AppTests::Result run =
        AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                          AppTests::Quoted(root / "data") + " --level PressRoom " + options);
    fs::remove_all(root);
    return run;
}

// The standing hero is out of everyone's reach. A second after the start the actuator lifts the crate on its
// rod and signals when it is out; the press over the briquette of health 2 wears it down in two strokes; the
// spawners' conveyors drop what they make onto the floor, walkers too.
TEST(PressRoomRunTest, StandingTheActuatorLiftsThePressCrushesAndTheSpawnersMake) {
    const AppTests::Result run = RunPressRoom("standing", "--seconds 10 --trace-signals");
    EXPECT_EQ(run.code, 0) << run.out;
    std::smatch created;
    ASSERT_TRUE(std::regex_search(run.out, created, std::regex(R"(\ncreated during play: ([^\n]*)\n)")))
        << run.out;
    for (const char* made :
         {"GarbageBriquetteModel x", "TrapModel x", "CleanerModel x", "CoilModel x", "CrusherModel x"})
        EXPECT_NE(created[1].str().find(made), std::string::npos) << made << " in: " << created[1];
    EXPECT_NE(run.out.find("\nsignal Actuator.Extended x1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nsignal BriquetteSpawner.ObjectDrop x"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nsignal TrapSpawner.ObjectDrop x"), std::string::npos) << run.out;
    for (const char* spawner : {"Cleaner", "Coil", "Crusher"})
        EXPECT_NE(run.out.find(std::string("\nsignal ") + spawner + "Spawner.ObjectDrop x"),
                  std::string::npos)
            << spawner << ": " << run.out;
    // A spawner's walker comes off the conveyor's end and patrols its bay beyond.
    EXPECT_TRUE(std::regex_search(
        run.out,
        std::regex(
            R"(\nmob CleanerModel \(CleanerModel\): from \(46\.000, 2\.000\) to \(\d+\.\d{3}, )"
            R"(1\.450\), turns [1-9]\d*, alive)")))
        << run.out;
    std::smatch crushed;
    ASSERT_TRUE(std::regex_search(
        run.out, crushed,
        std::regex(
            R"(\nmob PressBriquette \(GarbageBriquetteModel\): from \(21\.000, 1\.500\) to \(21\.000, )"
            R"(1\.500\), turns 0, destroyed at (\d+\.\d{3})\n)")))
        << run.out;
    // The first stroke leaves it at 1; the press goes up and down again before the second.
    EXPECT_GT(std::stof(crushed[1]), 3.0f) << run.out;
    EXPECT_EQ(run.out.find("hero died"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// Every line of the kind in the run, its submatches each; a line's pattern leaves its closing newline to the
// next line.
std::vector<std::smatch> LinesOf(const std::string& out, const std::regex& line) {
    std::vector<std::smatch> found;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
        found.push_back(*it);
    return found;
}

// Standing, the presses show their stock stretched by (L + h) / h down to the jaw at -L and each of their hits
// is a blow the level camera feels, as is each footstep of the spawned crushers; none turns the camera by more
// than 0.4 degrees. The actuator's platform stands on its screw at L + 0.5, the screw's thread running by the
// pitch.
TEST(PressRoomRunTest, StandingThePressesStretchAndShakeTheCameraAndTheActuatorsScrewRuns) {
    const AppTests::Result run = RunPressRoom("views", "--seconds 2");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string number = R"((-?\d+\.\d{3}))";
    const std::string triple = "\\(" + number + ", " + number + ", " + number + "\\)";
    const auto presses = LinesOf(run.out, std::regex("\\nview PressView Level/Root/(\\w+)/View: length " + number +
                                                     ", mesh height " + number + ", stock scale " + triple +
                                                     ", stock at " + triple + ", jaw at " + triple + ", hits (\\d+)(?=\\n)"));
    ASSERT_EQ(presses.size(), 2u) << run.out;
    int blows = 0;
    for (const std::smatch& press : presses) {
        SCOPED_TRACE(press[1].str());
        const float length = std::stof(press[2]);
        const float height = std::stof(press[3]);
        ASSERT_GT(height, 0.0f);
        EXPECT_NEAR(std::stof(press[5]), (length + height) / height, 0.002f);
        EXPECT_NEAR(std::stof(press[8]), -length, 0.001f);
        EXPECT_NEAR(std::stof(press[11]), -length, 0.001f);
        EXPECT_GE(std::stoi(press[13]), 1);
        blows += std::stoi(press[13]);
    }
    const auto crushers = LinesOf(run.out, std::regex(R"(\nview CrusherView [\w/]+: state \d+, footsteps (\d+), )"
                                                      R"(moveSpeedScale \d+\.\d{3}(, gone at \d+\.\d{3})?(?=\n))"));
    EXPECT_FALSE(crushers.empty()) << run.out;
    for (const std::smatch& crusher : crushers) blows += std::stoi(crusher[1]);
    const AppTests::CameraShakeLine shake = AppTests::ShakeLineOf(run.out);
    ASSERT_TRUE(shake.Found) << run.out;
    EXPECT_EQ(shake.Blows, blows) << "every hit and footstep a blow";
    EXPECT_LE(shake.Strongest, 0.4f);

    std::smatch actuator;
    ASSERT_TRUE(std::regex_search(
        run.out, actuator,
        std::regex("\\nview ActuatorView Level/Root/Actuator/View: length " + number + ", screw height " + number +
                   ", scale " + triple + ", platform at " + triple + ", screw uv \\(" + number + ", " + number +
                   ", " + number + ", " + number + "\\)\\n")))
        << run.out;
    const float length = std::stof(actuator[1]);
    const float height = std::stof(actuator[2]);
    ASSERT_GT(height, 0.0f);
    const float stretch = (length + height) / height;
    EXPECT_NEAR(std::stof(actuator[4]), stretch, 0.002f);
    EXPECT_NEAR(std::stof(actuator[7]), length + 0.5f, 0.001f);
    EXPECT_EQ(std::stof(actuator[9]), 1.0f);
    EXPECT_NEAR(std::stof(actuator[10]), stretch, 0.002f);
    EXPECT_NE(std::stof(actuator[11]), 0.0f) << "the thread ran";
    EXPECT_NEAR(std::stof(actuator[12]), 0.0625f * std::stof(actuator[11]), 0.001f);
}

// Walking right the hero stops against a wall under a press, which comes down on it.
TEST(PressRoomRunTest, WalkingRightThePressKillsTheHero) {
    const fs::path input = fs::path(COGMIRE_SOURCE_DIR) / "content" / "scripts" / "WalkRight.txt";
    const AppTests::Result run = RunPressRoom("walking", "--seconds 10 --input " + AppTests::Quoted(input));
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(std::regex_search(
        run.out,
        std::regex(R"(\nhero died: level time \d+\.\d{3} s, last hit Pressure 1 from PressModel\n)")))
        << run.out;
    // Squeezed from above for 32 steps: the last scale seen is that of step 31; then the blast throws its
    // pieces, one record each.
    EXPECT_NE(run.out.find("\neffect PressureDestructionEffect Level/Root/Hero: state Complete, steps 32, "
                           "scale (1.484, 0.273, 1.484)\neffect FragmentsFromExplosionEffect Blast: activations 1, "
                           "state Playing, pieces 4, records 4, lifetime 2.000\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

} // namespace
