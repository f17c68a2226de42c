/*
 * Runs the walker room on a real engine without a display loop, once step by step through the
 * runner and once as the whole job with its printed report. The first test watches the walker's
 * position and event counts after each step; the second checks the job's return code and both of
 * its streams. Each test uses a data folder of its own and removes it at the end.
 */
#include "game/devtools/SimRunner.h"
#include "game/core/GameClasses.h"
#include "game/devtools/SimLevel.h"
#include "game/devtools/TestWalkerModel.h"
#include "host/core/Engine.h"
#include "nodus/physics/PxScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Assets::Scripts::DevTools::RunSim;
using Assets::Scripts::DevTools::SimOptions;
using Assets::Scripts::DevTools::SimRunner;

std::filesystem::path Content() {
    return std::filesystem::path(COGMIRE_SOURCE_DIR) / "content";
}

// Callable only while a test runs, as GoogleTest has no current test info otherwise. The test's
// name and the process id keep tests and parallel processes out of each other's folders.
std::filesystem::path DataFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           (std::string("cogmire-sim-") + info->name() + "-" + std::to_string(::getpid()));
}

// The newline that ends the text adds no empty entry, so "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The walker room of the content, run on the simulated clock: the walker walks right, steps up the 0.2 ledge
// without jumping, is stopped by the box, jumps onto it, lands there, walks off its far side and lands on
// the ledge again.
TEST(SimRunner, TheWalkerCrossesTheRoom) {
    Host::EngineOptions options;
    options.contentFolder = Content();
    options.dataFolder = DataFolder();
    Host::Engine engine(options);
    Assets::Scripts::DeclareGameClasses(engine.classes());
    {
        SimRunner runner(engine);
        auto& level = runner.Load("SimRoom");
        EXPECT_EQ(level.PxScene()->Bodies().Count(), 6);
        auto* walker = runner.Walker();
        ASSERT_NE(walker, nullptr);
        const float startX = walker->Position().X;

        bool onTheLedge = false;
        bool onTheBox = false;
        for (int step = 0; step < 330; ++step) {
            // One step at a time, because the ledge and the box are passed in mid-run and the end
            // position alone would not show them.
            runner.Run(1);
            const Nodus::Vector2f position = walker->Position();
            // Still no jump at height 0.2 means the ledge was climbed by stepping. The window ends
            // at 10, before the box, so the later landing on the ledge cannot count here.
            if (position.X > 6.5f && position.X < 10.0f && std::abs(position.Y - 0.2f) < 1e-4f) {
                onTheLedge = true;
                EXPECT_EQ(walker->Events().Jumps, 0) << "step " << step;
            }
            if (position.X > 11.0f && position.X < 12.3f && std::abs(position.Y - 1.2f) < 1e-4f)
                onTheBox = true;
        }
        EXPECT_EQ(runner.StepCount(), 330);
        EXPECT_TRUE(onTheLedge);
        EXPECT_TRUE(onTheBox);
        EXPECT_GT(walker->Position().X, startX + 11.0f);
        EXPECT_NEAR(walker->Position().Y, 0.2f, 1e-4f);
        EXPECT_EQ(walker->Events().Jumps, 1);
        // One landing on the box and one on the ledge beyond it; stepping up counts as neither.
        EXPECT_EQ(walker->Events().Landings, 2);
    }
    std::error_code error;
    std::filesystem::remove_all(options.dataFolder, error);
}

// The job prints what it loaded, a line per interval and a summary; a scene it cannot run is reported.
TEST(SimRunner, TheJobReportsItsRun) {
    SimOptions options;
    options.Steps = 128;
    options.Every = 64;
    options.DataFolder = DataFolder();
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunSim(Content(), options, out, err), 0) << out.str() << err.str();
    EXPECT_EQ(err.str(), "");
    const std::vector<std::string> lines = Lines(out.str());
    // Three opening lines, two interval lines (steps 64 and 128), the summary and the digest make
    // seven.
    ASSERT_EQ(lines.size(), 7u) << out.str();
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
    EXPECT_EQ(lines[0].rfind("sim: scene SimRoom", 0), 0u);
    EXPECT_EQ(lines[1], "level up: 6 objects, 6 bodies, 1 machines");
    EXPECT_EQ(lines[2].rfind("walker Walker-", 0), 0u);
    EXPECT_EQ(lines[3].rfind("step    64 pos (4.461, 0.000)", 0), 0u) << lines[3];
    EXPECT_NE(lines[3].find("Fly 0"), std::string::npos);
    EXPECT_EQ(lines[4].rfind("step   128 ", 0), 0u);
    EXPECT_EQ(lines[5].rfind("done: 128 steps; walker at (", 0), 0u);
    EXPECT_TRUE(std::regex_match(lines[6], std::regex("state digest: [0-9a-f]{16}"))) << lines[6];

    std::ostringstream report;
    std::ostringstream failed;
    options.Scene = "NoSuchRoom";
    EXPECT_EQ(RunSim(Content(), options, report, failed), 1);
    EXPECT_EQ(failed.str().rfind("sim failed: ", 0), 0u) << failed.str();
    // The failed job leaves its report empty: not even the scene line is out before the scene
    // proves unusable.
    EXPECT_EQ(report.str(), "");
    std::error_code error;
    std::filesystem::remove_all(options.DataFolder, error);
}

} // namespace
