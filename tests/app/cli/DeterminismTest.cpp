#include "app/cli/CogmireProgram.h"

#include "game/devtools/GameRunner.h"
#include "game/devtools/SimRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace DeterminismTests {
namespace {

namespace fs = std::filesystem;
using Assets::Scripts::DevTools::GameOptions;
using Assets::Scripts::DevTools::RunGame;
using Assets::Scripts::DevTools::RunSim;
using Assets::Scripts::DevTools::SimOptions;

constexpr int DigestEvery = 64;

fs::path Content() {
    return fs::path(COGMIRE_SOURCE_DIR) / "content";
}

fs::path WalkAndJump() {
    return fs::path(COGMIRE_SOURCE_DIR) / "tests" / "app" / "cli" / "inputs" / "WalkAndJump.txt";
}

// The digest lines of a run's report, in order: one every DigestEvery steps, then the final one.
std::vector<std::string> DigestLines(const std::string& out) {
    static const std::regex line(R"((digest at step \d+|state digest): [0-9a-f]{16})");
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string text; std::getline(in, text);)
        if (std::regex_match(text, line)) lines.push_back(text);
    return lines;
}

// One content level played from a script: in this process through the runner's own functions, or by the
// game's program in a process of its own. Each run gets an empty data folder, as a first start would.
struct Job {
    const char* name;
    bool sim;
    std::string level;
    float seconds;
    std::int32_t steps;
    // Digest lines the run prints, the final one included.
    std::size_t lines;
};

void PrintTo(const Job& job, std::ostream* out) {
    *out << job.name;
}

const Job Jobs[] = {
    {"the run job's first level", false, "", 5.0f, 0, 6},
    // The level stands for the second its results screen covers the play screen.
    {"Level01", false, "Level01", 5.0f, 0, 5},
    {"the sim scene", true, "", 0.0f, 640, 11},
};

class DeterminismTest : public ::testing::TestWithParam<Job> {
protected:
    DeterminismTest()
        : mRoot(fs::temp_directory_path() / ("cogmire-determinism-" + std::to_string(::getpid()))) {
        fs::remove_all(mRoot);
    }
    ~DeterminismTest() override { fs::remove_all(mRoot); }

    fs::path FreshData() {
        const fs::path data = mRoot / "data";
        fs::remove_all(data);
        return data;
    }

    std::string InProcess(const Job& job) {
        std::ostringstream out;
        std::ostringstream err;
        int code = 1;
        if (job.sim) {
            SimOptions options;
            options.Steps = job.steps;
            options.DigestEvery = DigestEvery;
            options.DataFolder = FreshData();
            code = RunSim(Content(), options, out, err);
        } else {
            GameOptions options;
            options.ContentFolder = Content();
            options.DataFolder = FreshData();
            options.Level = job.level;
            options.Seconds = job.seconds;
            options.InputScript = WalkAndJump();
            options.DigestEvery = DigestEvery;
            code = RunGame(options, out, err);
        }
        EXPECT_EQ(code, 0) << out.str() << err.str();
        return out.str();
    }

    std::string OwnProcess(const Job& job) {
        std::string arguments = "--content " + AppTests::Quoted(Content()) + " --data " +
                                AppTests::Quoted(FreshData()) + " --digest-every " +
                                std::to_string(DigestEvery);
        if (job.sim) {
            arguments = "sim " + arguments + " --steps " + std::to_string(job.steps);
        } else {
            arguments = "run " + arguments + " --seconds " + std::to_string(job.seconds) + " --input " +
                        AppTests::Quoted(WalkAndJump());
            if (!job.level.empty()) arguments += " --level " + job.level;
        }
        const AppTests::Result result = AppTests::Cogmire(arguments);
        EXPECT_EQ(result.code, 0) << result.out << result.err;
        return result.out;
    }

    fs::path mRoot;
};

// Two runs in this process, one after the other, and one in a process of its own go through the very same
// states: the digest after every 64 steps and the final one match exactly.
TEST_P(DeterminismTest, RunsInOneProcessAndInAnotherReachTheSameStates) {
    const Job& job = GetParam();
    const std::vector<std::string> first = DigestLines(InProcess(job));
    const std::vector<std::string> second = DigestLines(InProcess(job));
    const std::vector<std::string> other = DigestLines(OwnProcess(job));

    ASSERT_EQ(first.size(), job.lines) << ::testing::PrintToString(first);
    for (std::size_t i = 0; i + 1 < first.size(); ++i)
        EXPECT_EQ(first[i].rfind("digest at step " + std::to_string(DigestEvery * (i + 1)) + ": ", 0), 0u)
            << first[i];
    EXPECT_EQ(first.back().rfind("state digest: ", 0), 0u) << first.back();
    EXPECT_EQ(second, first);
    EXPECT_EQ(other, first);
}

INSTANTIATE_TEST_SUITE_P(ContentLevels, DeterminismTest, ::testing::ValuesIn(Jobs),
                         [](const ::testing::TestParamInfo<Job>& info) {
                             return std::string(info.param.sim ? "Sim" : "Run") +
                                    (info.param.level.empty() ? "" : info.param.level);
                         });

// Asking for the digests along the way only reads the level: the final digest is the one of a run without.
TEST(DigestEveryTest, LeavesTheFinalDigestAsItIs) {
    const fs::path data = fs::temp_directory_path() / ("cogmire-digest-every-" + std::to_string(::getpid()));
    std::vector<std::string> finals;
    // 200 steps: 28 lines along the way with the option, 1 final line either way.
    const std::pair<const char*, std::size_t> runs[] = {{"", 1}, {" --digest-every 7", 29}};
    for (const auto& [option, count] : runs) {
        fs::remove_all(data);
        const AppTests::Result result =
            AppTests::Cogmire("sim --content " + AppTests::Quoted(Content()) + " --data " +
                              AppTests::Quoted(data) + " --steps 200" + option);
        ASSERT_EQ(result.code, 0) << result.out << result.err;
        const std::vector<std::string> lines = DigestLines(result.out);
        ASSERT_EQ(lines.size(), count) << result.out;
        finals.push_back(lines.back());
    }
    fs::remove_all(data);
    EXPECT_EQ(finals[0].rfind("state digest: ", 0), 0u) << finals[0];
    EXPECT_EQ(finals[1], finals[0]);
}

} // namespace
} // namespace DeterminismTests
