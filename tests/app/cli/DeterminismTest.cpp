#include "app/cli/CogmireProgram.h"

#include "game/devtools/GameRunner.h"
#include "game/devtools/SimRunner.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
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
    return fs::path(COGMIRE_SOURCE_DIR) / "content" / "scripts" / "WalkAndJump.txt";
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
    // Levels the run plays: a death reloads the level, whose steps count from the start again.
    std::size_t levels;
    // Digest lines the run prints, the final one included.
    std::size_t lines;
    // The final digest, pinned. After a deliberate change of what a level does, renew every pinned digest
    // with one command, then review the changed rows and rebuild:
    //   COGMIRE_RENEW_DIGESTS=1 build/test/tests/app_cli_tests --gtest_filter='ContentLevels/*'
    // Instead of failing, it writes each job's counts and final digest into its row below and prints the rows
    // it changed.
    const char* digest;
};

void PrintTo(const Job& job, std::ostream* out) {
    *out << job.name;
}

// Jobs and Rooms hold every scene of the level catalogue that plays as a level, each played with the same
// walk; the jobs are also played a second time in this process and once in a process of their own.
const Job Jobs[] = {
    {"the run job's first level", false, "", 5.0f, 0, 1, 6, "94867d32f9178ff2"},
    // The level stands for the second its results screen covers the play screen.
    {"Level01", false, "Level01", 5.0f, 0, 1, 4, "1487eb0606b50135"},
    {"the sim scene", true, "", 0.0f, 640, 1, 11, "9a1ef2127e0e5c32"},
};

const Job Rooms[] = {
    {"HazardRoom", false, "HazardRoom", 5.0f, 0, 1, 6, "2e074bad7007319e"},
    {"TrapRoom", false, "TrapRoom", 5.0f, 0, 1, 6, "33175de1432f1e4b"},
    {"GirderRoom", false, "GirderRoom", 5.0f, 0, 1, 6, "f43b1879e3e7471a"},
    {"LootRoom", false, "LootRoom", 5.0f, 0, 1, 6, "f5db6a700b1d1f07"},
    {"DeviceRoom", false, "DeviceRoom", 5.0f, 0, 1, 6, "d245fa0b47acc46a"},
    {"RailRoom", false, "RailRoom", 5.0f, 0, 1, 6, "13a44b4e5f9159a8"},
    {"MachineRoom", false, "MachineRoom", 5.0f, 0, 2, 5, "929637892a0f14e4"},
    {"PortalRoom", false, "PortalRoom", 5.0f, 0, 1, 6, "5fd3bf26c5067922"},
    {"DoorRoom", false, "DoorRoom", 5.0f, 0, 1, 6, "f91664848d0dc770"},
    {"HeroRoom", false, "HeroRoom", 5.0f, 0, 1, 6, "7fc1aca2155e6a4a"},
    {"PickupRoom", false, "PickupRoom", 5.0f, 0, 1, 6, "7f7950959d14a39a"},
    {"SceneryRoom", false, "SceneryRoom", 5.0f, 0, 1, 6, "f76acd7481bd5d58"},
    {"SecretRoom", false, "SecretRoom", 5.0f, 0, 1, 6, "86d65a1667479398"},
    {"IntroLevel1", false, "IntroLevel1", 5.0f, 0, 1, 6, "94867d32f9178ff2"},
    {"Workshop", false, "Workshop", 5.0f, 0, 1, 6, "79803bf8f99c69ab"},
    {"MobRoom", false, "MobRoom", 5.0f, 0, 1, 6, "91f95b5483ba4dfa"},
    {"SpareKeyRoom", false, "SpareKeyRoom", 5.0f, 0, 1, 6, "42fcc257e1b317f4"},
    {"PressRoom", false, "PressRoom", 5.0f, 0, 1, 6, "4b1fe116a9ed2fbe"},
    {"RobotRoom", false, "RobotRoom", 5.0f, 0, 1, 6, "3da6938a512a45dd"},
    {"CrawlerRoom", false, "CrawlerRoom", 5.0f, 0, 1, 6, "cd01ae969385e82d"},
    {"WalkerRoom", false, "WalkerRoom", 5.0f, 0, 1, 6, "04c9cc017393cf3b"},
    {"TurretRoom", false, "TurretRoom", 5.0f, 0, 2, 5, "2b2bc0bb31b4e6ea"},
    {"Terminal", false, "Terminal", 5.0f, 0, 1, 6, "4de70d8b1e6d1ae2"},
    {"IntroLevel2", false, "IntroLevel2", 5.0f, 0, 1, 6, "3c2ccdf1f3c14582"},
    {"ComputingNode", false, "ComputingNode", 5.0f, 0, 1, 6, "74c4774d0e1e9bda"},
    {"DevTestRoom", false, "DevTestRoom", 5.0f, 0, 1, 6, "f6d89eed29c143f7"},
    {"S01Room", false, "S01Room", 5.0f, 0, 1, 6, "a86e4fbeb54ccb2e"},
    {"S02Room", false, "S02Room", 5.0f, 0, 1, 6, "7f928878701addc2"},
    {"VaultRoom", false, "VaultRoom", 5.0f, 0, 1, 6, "45717b13cb01deca"},
};

bool Renewing() {
    const char* renew = std::getenv("COGMIRE_RENEW_DIGESTS");
    return renew != nullptr && std::string_view(renew) == "1";
}

// Puts the counts and the digest into the job's row of the table above, in this very source file.
void RenewRow(const Job& job, std::size_t levels, std::size_t lines, const std::string& digest) {
    const fs::path source = fs::path(COGMIRE_SOURCE_DIR) / "tests" / "app" / "cli" / "DeterminismTest.cpp";
    std::ifstream in(source);
    ASSERT_TRUE(in) << source;
    const std::string row = std::string("    {\"") + job.name + "\", ";
    static const std::regex pinned(R"(\d+, \d+, "[0-9a-f]{16}"\},$)");
    std::string text;
    bool found = false;
    bool changed = false;
    for (std::string line; std::getline(in, line);) {
        if (!found && line.rfind(row, 0) == 0 && std::regex_search(line, pinned)) {
            const std::string renewed =
                std::regex_replace(line, pinned, fmt::format("{}, {}, \"{}\"}},", levels, lines, digest));
            found = true;
            changed = renewed != line;
            if (changed) std::cout << "renewed: " << renewed << "\n";
            line = renewed;
        }
        text += line + "\n";
    }
    in.close();
    ASSERT_TRUE(found) << "no row of " << job.name << " in " << source;
    if (!changed) return;
    const fs::path written = source.string() + ".renewed";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << text;
        ASSERT_TRUE(out.flush()) << written;
    }
    fs::rename(written, source);
}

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

    // The digest lines of a run against the job's row: a digest every DigestEvery steps of each level played,
    // then the final one, which is the pinned one; or, renewing, the row rewritten to what the run printed.
    static void ExpectPinned(const Job& job, const std::vector<std::string>& lines) {
        ASSERT_FALSE(lines.empty());
        const std::string again = "digest at step " + std::to_string(DigestEvery) + ": ";
        const std::size_t levels =
            1 + static_cast<std::size_t>(
                    std::count_if(lines.begin() + 1, lines.end(),
                                  [&](const std::string& line) { return line.rfind(again, 0) == 0; }));
        const std::string digest = lines.back().substr(lines.back().size() - 16);
        if (Renewing()) {
            RenewRow(job, levels, lines.size(), digest);
        } else {
            ASSERT_EQ(lines.size(), job.lines) << ::testing::PrintToString(lines);
            EXPECT_EQ(levels, job.levels) << ::testing::PrintToString(lines);
            EXPECT_EQ(digest, job.digest) << "a deliberate change renews the pinned digests, see Job::digest";
        }
        for (std::size_t i = 0, step = DigestEvery; i + 1 < lines.size(); ++i, step += DigestEvery) {
            if (i > 0 && lines[i].rfind(again, 0) == 0) step = DigestEvery;
            EXPECT_EQ(lines[i].rfind("digest at step " + std::to_string(step) + ": ", 0), 0u) << lines[i];
        }
        EXPECT_EQ(lines.back().rfind("state digest: ", 0), 0u) << lines.back();
    }

    fs::path mRoot;
};

// Two runs in this process, one after the other, and one in a process of its own go through the very same
// states: the digest after every 64 steps and the final one match exactly, and the final one is the pinned
// one.
TEST_P(DeterminismTest, RunsInOneProcessAndInAnotherReachTheSameStates) {
    const Job& job = GetParam();
    const std::vector<std::string> first = DigestLines(InProcess(job));
    const std::vector<std::string> second = DigestLines(InProcess(job));
    const std::vector<std::string> other = DigestLines(OwnProcess(job));

    ExpectPinned(job, first);
    EXPECT_EQ(second, first);
    EXPECT_EQ(other, first);
}

using PinnedDigestTest = DeterminismTest;

// Each room played in this process ends in its pinned digest.
TEST_P(PinnedDigestTest, TheRoomEndsInItsPinnedDigest) {
    ExpectPinned(GetParam(), DigestLines(InProcess(GetParam())));
}

std::string JobName(const ::testing::TestParamInfo<Job>& info) {
    return std::string(info.param.sim ? "Sim" : "Run") + (info.param.level.empty() ? "" : info.param.level);
}

INSTANTIATE_TEST_SUITE_P(ContentLevels, DeterminismTest, ::testing::ValuesIn(Jobs), JobName);
INSTANTIATE_TEST_SUITE_P(ContentLevels, PinnedDigestTest, ::testing::ValuesIn(Rooms), JobName);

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

// The steps are the level's from its start, those before play included: their lines come first in the
// level's section, and the final digest is that of the last step played.
TEST(DigestEveryTest, CountsTheLevelsStepsFromItsStartBeforePlayToo) {
    AppTests::RunFolder folder("digest-before-play");
    const AppTests::Result run = folder.Run("run --level Level01 --seconds 1 --digest-every 16");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const std::vector<std::string> sections = AppTests::Sections(run.out);
    ASSERT_GE(sections.size(), 3u) << run.out;
    EXPECT_EQ(sections[0].find("digest at step"), std::string::npos) << run.out;
    const std::vector<std::string> lines = DigestLines(sections[1]);
    ASSERT_EQ(lines.size(), 6u) << run.out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind(fmt::format("digest at step {}: ", 16 * (i + 1)), 0), 0u) << lines[i];
    // Held until the section began, the steps before play follow its heading at once.
    EXPECT_EQ(sections[1].find("\ndigest at step 16: "), sections[1].find('\n')) << sections[1];
    // One second of play after half a second before it: 96 steps.
    const std::string final = DigestLines(run.out).back();
    EXPECT_EQ(final, "state digest: " + lines.back().substr(lines.back().size() - 16)) << run.out;
}

// Play that ends while the level of a route comes up ends the report with that level's digest all the same.
TEST(DigestEveryTest, TheDigestIsTheLastLineWhenPlayEndsAsARoutesLevelComesUp) {
    AppTests::RunFolder folder("digest-after-repeat");
    const AppTests::Result run = folder.Run("run --level Level01 --seconds 4.8 --results repeat");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const std::vector<std::string> sections = AppTests::Sections(run.out);
    ASSERT_EQ(sections.size(), 4u) << run.out;
    EXPECT_NE(sections[1].find("\nroute RepeatWhenLevelIsCompleted: "), std::string::npos) << run.out;
    EXPECT_EQ(sections[2].rfind("level Level01 (2): from ", 0), 0u) << run.out;
    EXPECT_EQ(sections[2].find("\nplayed "), std::string::npos) << "it came up after the play" << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\nstate digest: [0-9a-f]{16}\n$)"))) << run.out;
}

} // namespace
} // namespace DeterminismTests
