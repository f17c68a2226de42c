#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using AppTests::Cogmire;
using AppTests::LineAfter;
using AppTests::Quoted;
using AppTests::Result;

// The seconds a level record holds, from its report line "played <s> s, deaths ...".
double RecordSeconds(const std::string& record) {
    std::smatch seconds;
    if (!std::regex_search(record, seconds, std::regex(R"(^played (\d+\.\d{3}) s, )"))) return -1.0;
    return std::stod(seconds[1]);
}

fs::path Content() {
    return fs::path(COGMIRE_SOURCE_DIR) / "content";
}

class CogmireRunTest : public ::testing::Test {
protected:
    CogmireRunTest() : mRoot(fs::temp_directory_path() / ("cogmire-run-" + std::to_string(::getpid()))) {
        fs::remove_all(mRoot);
        fs::create_directories(mRoot);
    }
    ~CogmireRunTest() override {
        std::error_code error;
        fs::permissions(mRoot / "data", fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(mRoot);
    }

    Result Run(const std::string& job, const std::string& prefix = "") {
        return AppTests::RunCommand(prefix + Quoted(COGMIRE_APP) + " --content " + Quoted(Content()) +
                                    " --data " + Quoted(mRoot / "data") + " " + job);
    }

    fs::path Script(const std::string& text) {
        const fs::path path = mRoot / "input.txt";
        std::ofstream(path) << text;
        return path;
    }

    fs::path mRoot;
};

TEST_F(CogmireRunTest, PlaysTheStartOfTheGameAndReadsItsProgressBackNextTime) {
    // A file of the folder that is none of the game's.
    fs::create_directories(mRoot / "data");
    std::ofstream(mRoot / "data" / "notes.txt") << "mine";
    const fs::path script =
        Script("# walk, then jump while walking\n0 MoveRight\n1 MoveRight+Jump\n1.5 None\n");
    const Result first = Run("run --seconds 2 --input " + Quoted(script));
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    EXPECT_EQ(first.err, "");
    const std::string& out = first.out;

    // Start-up: every load of its groups ends (in whatever order the loads take) before all loading is
    // over; then the persistent objects are made and woken.
    const std::size_t loaded = out.find("All loading time: ");
    ASSERT_NE(loaded, std::string::npos) << out;
    for (const char* load :
         {"DefaultTemplatesLinker", "QuestItemsDefines", "StoriesItemsDefines",
          "LevelDefaultRuntimeTemplatesLinker", "UserProgressInfo", "UserLevelsInfo", "UserAnalyticsInfo",
          "UserSettingsInfo", "LocalizationManager", "UserJoystickInfo", "UserKeyboardInfo", "UserTouchInfo",
          "OnlineServicesWrapper"})
        EXPECT_LT(out.find(std::string("s Time initialize ") + load + ": "), loaded) << load << "\n" << out;
    EXPECT_LT(out.find("start-up from the logo scene:"), loaded) << out;
    const std::size_t made = out.find("Time instantiate: ");
    EXPECT_NE(made, std::string::npos) << out;
    EXPECT_GT(made, loaded) << out;
    const std::size_t woken = out.find("Time awake: ");
    EXPECT_NE(woken, std::string::npos) << out;
    EXPECT_GT(woken, made) << out;
    // A first start: the intro comics, never played before.
    EXPECT_NE(
        out.find("\nfirst level after the logo: IntroComics (9803b71db9141883a5dbfb424abd8904), up at "),
        std::string::npos)
        << out;
    EXPECT_EQ(LineAfter(out, "level record before play: "), "none") << out;
    // Two seconds of 1/64 s steps, the level's own time since it started, and the script's three changes
    // with their two new actions, none held at the end.
    std::smatch played;
    const std::string playedLine = LineAfter(out, "played ");
    ASSERT_TRUE(
        std::regex_match(playedLine, played,
                         std::regex(R"(2\.000 s: 128 fixed steps of the level, level time (\d+\.\d{3}) s, )"
                                    R"(3 input changes, 2 started actions \(None\))")))
        << out;
    // The record takes the level's time, as the report says; the player went home, to the hub.
    const std::string record = LineAfter(out, "level record after play: ");
    EXPECT_EQ(record, "played " + played[1].str() + " s, deaths 0, loot 0") << out;
    EXPECT_EQ(LineAfter(out, "route "),
              "PressingOnButtonOfHome: next level Workshop, door 00000000000000000000000000000000; advert not shown")
        << out;
    EXPECT_EQ(LineAfter(out, "loaded after the route: "), "Workshop") << out;
    EXPECT_GT(std::stod(played[1]), 2.0) << out;
    EXPECT_NE(out.find("\n0 warnings and errors in the log\n"), std::string::npos) << out;

    // The files it saved are in its data folder, and it says so; the other files of the folder are not its.
    for (const char* file : {"UserLevelsInfo.dat", "UserSettingsInfo.dat", "UserStorageInfo.dat"}) {
        const std::uintmax_t size = fs::file_size(mRoot / "data" / file);
        EXPECT_GT(size, 0u) << file;
        EXPECT_NE(out.find(std::string("\n  ") + file + " (" + std::to_string(size) + " bytes)\n"),
                  std::string::npos)
            << out;
    }
    EXPECT_EQ(out.find("notes.txt"), std::string::npos) << out;

    // The next start reads the record back: the slides were seen, so progress selects the first intro level,
    // which was played once; the key is read, not written again.
    const Result second = Run("run --seconds 1");
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    EXPECT_NE(second.out.find("\nfirst level after the logo: IntroLevel1 "), std::string::npos) << second.out;
    EXPECT_EQ(LineAfter(second.out, "level record before play: "), record) << second.out;
    const std::string playedAgain = LineAfter(second.out, "played ");
    ASSERT_TRUE(
        std::regex_match(playedAgain, played,
                         std::regex(R"(1\.000 s: 64 fixed steps of the level, level time (\d+\.\d{3}) s, )"
                                    R"(0 input changes, 0 started actions \(None\))")))
        << second.out;
    EXPECT_NEAR(RecordSeconds(LineAfter(second.out, "level record after play: ")),
                RecordSeconds(record) + std::stod(played[1]), 0.0015)
        << second.out;
    EXPECT_NE(second.out.find("\n  UserLevelsInfo.dat ("), std::string::npos) << second.out;
    EXPECT_EQ(second.out.find("UserStorageInfo.dat"), std::string::npos) << second.out;
}

// Changes are changes of the set held, as the game sees them; the set held at the end is the script's last
// one played; lines the play never reached are named.
TEST_F(CogmireRunTest, ANewGameShowsTheIntroSlidesAndGoesOnInTheFirstIntroLevel) {
    const Result first = Run("run --seconds 1");
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    const std::size_t slides = first.out.find("\nstory slides: 3 shown in IntroComics; view complete\n");
    EXPECT_NE(slides, std::string::npos) << first.out;
    EXPECT_GT(slides, first.out.find("\nfirst level after the logo: IntroComics ")) << first.out;
    // Three slides of at least a second each.
    std::smatch up;
    const std::string after = LineAfter(first.out, "level after the slides: ");
    ASSERT_TRUE(std::regex_match(after, up,
                                 std::regex(R"(IntroLevel1 \(4f32a295e7e60b6ca08e028c64f50ac5\), up at (\d+\.\d{3}) s, frame \d+)")))
        << first.out;
    const std::smatch::value_type firstUp = up[1];
    EXPECT_NE(first.out.find("\nhero at ("), std::string::npos) << "play went on in the room\n" << first.out;

    const Result second = Run("run --seconds 1");
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    EXPECT_NE(second.out.find("\nfirst level after the logo: IntroLevel1 (4f32a295e7e60b6ca08e028c64f50ac5)"),
              std::string::npos)
        << second.out;
    EXPECT_EQ(second.out.find("story slides: "), std::string::npos) << second.out;
    const std::string firstLevel = LineAfter(first.out, "first level after the logo: IntroComics ");
    std::smatch logoUp;
    ASSERT_TRUE(std::regex_search(firstLevel, logoUp, std::regex(R"(up at (\d+\.\d{3}) s)"))) << first.out;
    EXPECT_GE(std::stod(firstUp.str()) - std::stod(logoUp[1].str()), 3.0) << first.out;
}

TEST_F(CogmireRunTest, ReportsTheScriptedInputAsTheGameTookIt) {
    const fs::path script =
        Script("0 MoveRight\n0.5 MoveRight\n1 MoveRight+Jump\n1.9 MoveRight\n2 None\n5 Jump\n");
    const Result run = Run("run --seconds 2 --input " + Quoted(script));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_TRUE(
        std::regex_match(LineAfter(run.out, "played "),
                         std::regex(R"(2\.000 s: 128 fixed steps of the level, level time \d+\.\d{3} s, )"
                                    R"(3 input changes, 2 started actions \(MoveRight\))")))
        << run.out;
    EXPECT_EQ(LineAfter(run.out, "input script: "),
              "2 lines from 2.000 s on not played (the last frame of play started at 1.983 s)")
        << run.out;

    const Result none = Run("run --seconds 0 --input " + Quoted(script));
    ASSERT_EQ(none.code, 0) << none.out << none.err;
    EXPECT_EQ(LineAfter(none.out, "input script: "),
              "6 lines from 0.000 s on not played (no frame was played)")
        << none.out;
}

TEST_F(CogmireRunTest, AScriptPressesTheKeyboardTheGamepadAndTheScreen) {
    {
        std::ofstream script(mRoot / "devices.txt");
        script << "0 Jump\n0.5 pad:MoveRight\n1 touch:MoveLeft\n1.5 touch:TapOnScreen\n";
    }
    // The first intro level played before: its opening scene, which takes the input, does not play.
    const Result run =
        Run("run --seconds 2 --progress Intro.Level1Complete=true --input " + Quoted(mRoot / "devices.txt"));
    ASSERT_EQ(run.code, 0) << run.out;

    // The source play starts with, then one line per change, each in the frame after its script line.
    std::vector<std::string> sources;
    const std::regex line(R"(\ninput: last source (\w+) at (\d+\.\d{3}) s(?=\n))");
    for (std::sregex_iterator it(run.out.begin(), run.out.end(), line), end; it != end; ++it)
        sources.push_back((*it)[1].str() + " " + (*it)[2].str().substr(0, 3));
    EXPECT_EQ(sources, (std::vector<std::string>{"Keyboard 0.0", "GamepadJoystick 0.5", "II 1.0"}))
        << run.out;
    // Each line's action started in the input manager: Jump by its key, MoveRight by the pad, MoveLeft by
    // the on-screen button; the tap carries no action.
    std::smatch started;
    ASSERT_TRUE(std::regex_search(run.out, started, std::regex(R"((\d+) started actions)"))) << run.out;
    EXPECT_EQ(started[1].str(), "3") << run.out;
    // The pad's d-pad also moves the interface cursor.
    std::vector<std::string> starts;
    const std::regex start(R"(\ninput: started ([\w+]+) at (\d+\.\d{3}) s(?=\n))");
    for (std::sregex_iterator it(run.out.begin(), run.out.end(), start), end; it != end; ++it)
        starts.push_back((*it)[1].str() + " " + (*it)[2].str().substr(0, 3));
    EXPECT_EQ(starts, (std::vector<std::string>{"Jump 0.0", "MoveRight+UIMoveRight 0.5", "MoveLeft 1.0"}))
        << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

TEST_F(CogmireRunTest, ATouchPressesTheGamePanelsOnScreenButtonWhichSetsTheDeviceBit) {
    {
        std::ofstream script(mRoot / "touch.txt");
        script << "0.5 touch:Jump\n0.8 None\n1 click:100,100\n";
    }
    const Result run = Run("run --level Level01 --seconds 1.5 --input " + Quoted(mRoot / "touch.txt"));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_EQ(LineAfter(run.out, "on-screen buttons: "), "6") << run.out;
    // The touch on the button, the button's press, the II source and the action follow in that order.
    const std::regex chain(R"(\ninput: last source II at (0\.5\d\d) s\non-screen button Jump pressed at (0\.5\d\d) s\n)"
                           R"(input: started Jump at (0\.5\d\d) s\n)");
    EXPECT_TRUE(std::regex_search(run.out, chain)) << run.out;
    EXPECT_EQ(run.out.find("on-screen button Jump pressed at", run.out.find("on-screen button Jump pressed at") + 1),
              std::string::npos)
        << "one press for one touch\n"
        << run.out;
    // A click away from the buttons lands on the game panel and presses none.
    EXPECT_NE(run.out.find("\nclick at (100, 100): GamePanel\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

TEST_F(CogmireRunTest, PlaysALevelAskedForThroughTheTransitionAndTakesItDownOnQuitting) {
    const Result run = Run("run --level Level01 --seconds 3");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("\nfirst level after the logo: IntroComics "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nlevel asked for: Level01 (e4aeb95557a4e6b199375e0b47b62c07), up at "),
              std::string::npos)
        << run.out;
    // The room's walker has walked off to the right on its machine; its wired blocks bound without a word.
    std::smatch walker;
    const std::string line = LineAfter(run.out, "walker at (");
    ASSERT_TRUE(std::regex_search(line, walker, std::regex(R"(^(\d+\.\d+), (\d+\.\d+)\))"))) << run.out;
    EXPECT_GT(std::stof(walker[1]), 8.0f) << run.out;
    // The camera has caught up with the standing hero: above it by the look offset, 8 in front of it.
    std::smatch hero;
    const std::string heroLine = LineAfter(run.out, "hero at (");
    ASSERT_TRUE(std::regex_search(heroLine, hero, std::regex(R"(^(-?\d+\.\d+), (-?\d+\.\d+)\))"))) << run.out;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.3f, %.3f, -8.000)", std::stof(hero[1]),
                  std::stof(hero[2]) + 0.5f);
    EXPECT_EQ(LineAfter(run.out, "camera at ("), expected) << run.out;
    // The room's playlist sounds at its level times the player's music volume, and the warm-up showed the
    // room's shared brick once, its sprite, trail and smoke.
    EXPECT_TRUE(std::regex_match(LineAfter(run.out, "music: playing "),
                                 std::regex(R"((Gearwork|Sprocket), volume 0\.0[56]\d)")))
        << run.out;
    EXPECT_EQ(LineAfter(run.out, "warm-up: "), "4 asset pairs") << run.out;
    EXPECT_EQ(LineAfter(run.out, "level taken down on quitting: "), "yes") << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    // Signals are traced only when asked for.
    EXPECT_EQ(run.out.find("\nstep "), std::string::npos) << run.out;
}

// The interface shaders' time is the application's clamped unscaled time, counted from start-up, so at
// least the play's seconds, in the relation (t / 20, t, 2t, 3t); the room's floor draws with the values its
// own block was authored with, beside the light bake's maps that the room's bake adds to every renderer.
TEST_F(CogmireRunTest, ThePresentationShowsTheInterfaceTimeAndTheFloorsOwnBlock) {
    const Result run = Run("run --level Level01");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    std::smatch played;
    ASSERT_TRUE(std::regex_search(run.out, played, std::regex(R"(\nplayed (\d+\.\d+) s: )"))) << run.out;
    std::smatch time;
    const std::string line = LineAfter(run.out, "shader global _UnscaledTime (");
    ASSERT_TRUE(std::regex_match(line, time,
                                 std::regex(R"((\d+\.\d{3}), (\d+\.\d{3}), (\d+\.\d{3}), (\d+\.\d{3})\))")))
        << run.out;
    const double t = std::stod(time[2]);
    EXPECT_GE(t, std::stod(played[1])) << run.out;
    EXPECT_NEAR(std::stod(time[1]), t / 20.0, 0.0011) << run.out;
    EXPECT_NEAR(std::stod(time[3]), 2.0 * t, 0.0011) << run.out;
    EXPECT_NEAR(std::stod(time[4]), 3.0 * t, 0.0021) << run.out;
    EXPECT_EQ(LineAfter(run.out, "renderer Level/Root/Floor: "),
              "_CommonType 20.000, _DissolveEffectParams (0.000, 0.000, 1.000, 0.250), _LightTex_ST (0.250, "
              "0.500, 12.000, 2.000), _Color (0.340, 0.400, 0.270, 1.000), _LightDir lightDir, _LightTex lightTex")
        << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// The room's ambient crackle starts with the room and sounds through the Effects group: its authored volume
// times the player's Effects volume (0.5 by default), at no caller scale.
TEST_F(CogmireRunTest, TheAmbientSoundOfLevel01PlaysAtItsVolumeTimesTheEffectsVolume) {
    const Result run = Run("run --level Level01 --seconds 2");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_EQ(LineAfter(run.out, "sound Level/Props/Spark: "),
              "playing SparkCrackle, volume 0.300 = 0.600 x 0.500 x 1.000")
        << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// The lines "step <n>: <label>.<port>[ <argument>]" of a run, as (n, rest) in order.
std::vector<std::pair<int, std::string>> TracedSignals(const std::string& out) {
    std::vector<std::pair<int, std::string>> signals;
    const std::regex line(R"(\nstep (\d+): ([^\n]+))");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
        signals.emplace_back(std::stoi((*it)[1]), (*it)[2]);
    return signals;
}

int StepOf(const std::vector<std::pair<int, std::string>>& signals, const std::string& signal) {
    for (const auto& [step, text] : signals)
        if (text == signal) return step;
    return -1;
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Level01's circuit: the start block starts a half-second delay that counts, and sets a saved progress
// variable that a check watches. The first run on a data folder sets it; the next one finds it set.
TEST_F(CogmireRunTest, TracesTheCircuitOfLevel01WhichRemembersTheFirstRun) {
    const Result first = Run("run --level Level01 --seconds 1 --trace-signals");
    ASSERT_EQ(first.code, 0) << first.out;
    const auto signals = TracedSignals(first.out);
    const int start = StepOf(signals, "Start.Signal");
    EXPECT_EQ(start, 1) << first.out;
    EXPECT_EQ(StepOf(signals, "Delay.Signal"), start + 32) << first.out;
    EXPECT_EQ(StepOf(signals, "Count.Success 1"), start + 32) << first.out;
    EXPECT_EQ(StepOf(signals, "Check.Failure"), 1) << first.out;
    EXPECT_EQ(StepOf(signals, "Set.FirstInstallation"), 1) << first.out;
    EXPECT_EQ(StepOf(signals, "Check.Success"), 1) << first.out;
    // The watched blocks stand 5 cells apart, within the 6 of the distance check.
    EXPECT_EQ(StepOf(signals, "Near.Success"), 1) << first.out;
    // The labelled box is watched from the start and removed by a second half-second delay; it goes at the
    // start of the step after the one that queued it.
    EXPECT_EQ(StepOf(signals, "Watch.Create"), 1) << first.out;
    EXPECT_EQ(StepOf(signals, "BoxDelay.Signal"), start + 32) << first.out;
    EXPECT_EQ(StepOf(signals, "Watch.Destroy"), start + 33) << first.out;
    EXPECT_NE(first.out.find("\n  UserProgressInfo.dat ("), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << first.out;
    const std::string saved = Bytes(mRoot / "data" / "UserProgressInfo.dat");
    EXPECT_FALSE(saved.empty());

    const Result second = Run("run --level Level01 --seconds 1 --trace-signals");
    ASSERT_EQ(second.code, 0) << second.out;
    const auto again = TracedSignals(second.out);
    EXPECT_EQ(StepOf(again, "Set.FirstInstallation"), -1) << second.out;
    EXPECT_EQ(StepOf(again, "Check.Failure"), -1) << second.out;
    EXPECT_EQ(StepOf(again, "Check.Success"), 1) << second.out;
    EXPECT_EQ(StepOf(again, "Delay.Signal") - StepOf(again, "Start.Signal"), 32) << second.out;
    // Nothing changed, so the progress file was not written again.
    EXPECT_EQ(Bytes(mRoot / "data" / "UserProgressInfo.dat"), saved);
}

// Level01's results screen opens from its circuit 3 s into the play; the runner picks a second later: Home
// signals the block's Hide, Repeat reloads the level by its repeat route and signals nothing.
TEST_F(CogmireRunTest, TheResultsScreenOfLevel01IsLeftByTheChoiceAskedFor) {
    const Result home = Run("run --level Level01 --seconds 5 --trace-signals");
    ASSERT_EQ(home.code, 0) << home.out << home.err;
    const auto signals = TracedSignals(home.out);
    EXPECT_EQ(StepOf(signals, "Watch.Create"), 1) << home.out;
    EXPECT_EQ(StepOf(signals, "Watch.Destroy"), StepOf(signals, "BoxDelay.Signal") + 1) << home.out;
    EXPECT_EQ(StepOf(signals, "Line.Out bd25d8ccaddf28f93f0228e295e2e1ab"), 1) << home.out;
    const int opened = StepOf(signals, "ResultsDelay.Signal");
    EXPECT_EQ(LineAfter(home.out, "results screen: "), "run time 3.500 s, loot 0") << home.out;
    EXPECT_EQ(LineAfter(home.out, "results: "), "home") << home.out;
    // The level stands while the results screen covers the play screen: the choice, a second of 60 frames
    // later, is seen in the first step after it.
    const int hidden = StepOf(signals, "Results.Hide");
    EXPECT_EQ(hidden - opened, 1) << home.out;
    EXPECT_NE(home.out.find("\npaused at 3.017 s\n"), std::string::npos) << home.out;
    EXPECT_EQ(LineAfter(home.out, "route "), "PressingOnButtonOfHome: next level Workshop, door "
                                             "00000000000000000000000000000000; advert not shown")
        << "the runner's own end, not the screen's";
    EXPECT_NE(home.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << home.out;

    fs::remove_all(mRoot / "data");
    const Result repeat = Run("run --level Level01 --seconds 5 --trace-signals --results repeat");
    ASSERT_EQ(repeat.code, 0) << repeat.out << repeat.err;
    EXPECT_EQ(LineAfter(repeat.out, "results: "), "repeat") << repeat.out;
    EXPECT_EQ(StepOf(TracedSignals(repeat.out), "Results.Hide"), -1) << repeat.out;
    EXPECT_EQ(LineAfter(repeat.out, "route "), "RepeatWhenLevelIsCompleted: next level Level01, door "
                                               "00000000000000000000000000000000; advert not shown")
        << repeat.out;
    EXPECT_EQ(LineAfter(repeat.out, "loaded after the route: "), "Level01") << repeat.out;
}

// Play ends by the route asked for: it records the run and loads the level after it, where play goes on.
TEST_F(CogmireRunTest, PlayEndsByTheRouteAskedFor) {
    struct Case {
        std::string end;
        std::string route;
        std::string next;
        std::string record;
    };
    const std::vector<Case> cases{
        {"restart", "PressingOnButtonOfRestart", "Level01", R"(played (\d+\.\d{3}) s, deaths 0, loot 0)"},
        {"death", "ReloadingLevelWhenHeroDies", "Level01", R"(played (\d+\.\d{3}) s, deaths 1, loot 0)"},
        {"hub", "GoToHubWhenLevelIsCompleted", "Workshop",
         R"(played (\d+\.\d{3}) s, deaths 0, loot 0, best (\d+\.\d{3}) s)"},
        {"repeat", "RepeatWhenLevelIsCompleted", "Level01",
         R"(played (\d+\.\d{3}) s, deaths 0, loot 0, best (\d+\.\d{3}) s)"},
    };
    for (const Case& c : cases) {
        fs::remove_all(mRoot / "data");
        const Result run = Run("run --level Level01 --seconds 1 --end " + c.end);
        ASSERT_EQ(run.code, 0) << c.end << "\n" << run.out << run.err;
        EXPECT_EQ(run.err, "") << c.end;
        std::smatch played;
        ASSERT_TRUE(std::regex_search(run.out, played, std::regex(R"(\nplayed 1\.000 s: .*level time (\d+\.\d{3}) s)")))
            << run.out;
        EXPECT_EQ(LineAfter(run.out, "route "), c.route + ": next level " + c.next +
                                                    ", door 00000000000000000000000000000000; advert not shown")
            << run.out;
        std::smatch record;
        const std::string recordLine = LineAfter(run.out, "level record after play: ");
        ASSERT_TRUE(std::regex_match(recordLine, record, std::regex(c.record))) << c.end << "\n" << run.out;
        EXPECT_EQ(record[1].str(), played[1].str()) << "the route records the level's time";
        if (record.size() > 2 && record[2].matched) {
            EXPECT_EQ(record[2].str(), played[1].str()) << "the completion is the best run";
        }
        EXPECT_EQ(LineAfter(run.out, "loaded after the route: "), c.next) << run.out;
        EXPECT_EQ(LineAfter(run.out, "level taken down on quitting: "), "yes") << run.out;
    }
    const Result bad = Run("run --end away");
    EXPECT_NE(bad.code, 0);
    EXPECT_NE(bad.err.find("'away' is no route; one of home, restart, death, hub, repeat"), std::string::npos)
        << bad.err;
}

// A first start takes the device's language when there is a pack of it and saves it; later starts keep what
// was saved, whatever the device says.
TEST_F(CogmireRunTest, AFirstStartSpeaksTheDevicesLanguageAndLaterStartsKeepIt) {
    const auto runWith = [&](const std::string& lang) {
        return Run("run --seconds 0", "env -u LC_ALL -u LC_MESSAGES LANG=" + lang + " ");
    };
    const std::string german = "language at start-up: Deutsch (15), 2 packs";
    const std::string english = "language at start-up: English (10), 2 packs";
    const struct {
        const char* what;
        const char* lang;
        bool fresh;
        std::string line;
    } cases[] = {
        {"a German device", "de_DE.UTF-8", true, german},
        {"the same data on a device without a language", "C", false, german},
        {"a device without a language", "C", true, english},
        {"an English device", "en_US.UTF-8", true, english},
    };
    for (const auto& c : cases) {
        if (c.fresh) fs::remove_all(mRoot / "data");
        const Result run = runWith(c.lang);
        ASSERT_EQ(run.code, 0) << c.what << "\n" << run.out << run.err;
        EXPECT_NE(run.out.find("\n" + c.line + "\n"), std::string::npos) << c.what << "\n" << run.out;
        EXPECT_EQ(run.out.find("\nlanguage at ", run.out.find("\nlanguage at ") + 1), std::string::npos)
            << c.what << ": one choice, no change\n"
            << run.out;
        const std::string saved = LineAfter(run.out, "  UserSettingsInfo.dat (");
        EXPECT_EQ(saved.empty(), !c.fresh) << c.what << ": the settings are saved when the choice is new\n"
                                           << run.out;
    }
}

TEST_F(CogmireRunTest, ALevelOutsideTheCatalogueFailsTheRun) {
    const Result run = Run("run --level Nowhere --seconds 1");
    EXPECT_EQ(run.code, 1) << run.out;
    EXPECT_EQ(run.err, "no level named Nowhere in the level catalogue\n") << run.out;
    EXPECT_EQ(run.out.find("\nplayed "), std::string::npos) << run.out;
}

// The Android road: the player signs in, the level records go to the cloud saved game and come back.
TEST_F(CogmireRunTest, OnAndroidTheRecordsGoToTheCloudAndComeBack) {
    const std::string android = "run --seconds 1 --platform Android --player Tester ";
    const Result save = Run(android + "--cloud-save --remote LI_IntroLevel1=true --remote Ads_TimeWithoutAds=60");
    ASSERT_EQ(save.code, 0) << save.out;
    EXPECT_EQ(LineAfter(save.out, "online services: "), "Initialized") << save.out;
    EXPECT_EQ(LineAfter(save.out, "remote: TimeWithoutAds "), "60") << save.out;
    EXPECT_EQ(LineAfter(save.out, "game services: "), "signed in as Tester") << save.out;
    EXPECT_EQ(LineAfter(save.out, "analytics: LevelsInformation "),
              "Version=0.1 LevelName=IntroLevel1 LevelStart=1 LevelStartedForFirstTime=1")
        << save.out;
    const std::string record = LineAfter(save.out, "level record after play: ");
    ASSERT_NE(record, "") << save.out;
    const std::string saved = LineAfter(save.out, "cloud save: ok, ");
    EXPECT_TRUE(std::regex_match(saved, std::regex(R"([1-9]\d* bytes)"))) << save.out;
    EXPECT_EQ(fs::file_size(mRoot / "data" / "cloud" / "Cogmire.dat"), std::stoul(saved)) << save.out;
    EXPECT_NE(save.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << save.out;
    // The saved files name the cloud's too, by their place in the data folder.
    for (const std::string file : {"Cogmire.dat", "Cogmire.dat.meta"})
        EXPECT_NE(save.out.find("\n  cloud/" + file + " (" +
                                std::to_string(fs::file_size(mRoot / "data" / "cloud" / file)) + " bytes)\n"),
                  std::string::npos)
            << file << "\n"
            << save.out;

    fs::remove(mRoot / "data" / "UserLevelsInfo.dat");
    const Result load = Run(android + "--cloud-load");
    ASSERT_EQ(load.code, 0) << load.out;
    // The progress variable is the intro slides' quest, completed on the way into the room.
    EXPECT_EQ(LineAfter(load.out, "cloud load: ok, "), "1 level records, 1 progress variables") << load.out;
    EXPECT_EQ(LineAfter(load.out, "level record before play: "), record) << load.out;
    EXPECT_EQ(LineAfter(load.out, "analytics: "), "") << "the level's switch is off this time\n" << load.out;
    EXPECT_EQ(load.out.find("\n  cloud/"), std::string::npos) << "a load writes nothing there\n" << load.out;

    // A saved game of another version changes nothing and fails the run.
    std::vector<char> content(fs::file_size(mRoot / "data" / "cloud" / "Cogmire.dat"));
    std::fstream file(mRoot / "data" / "cloud" / "Cogmire.dat", std::ios::in | std::ios::out | std::ios::binary);
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    ASSERT_EQ(content[16], 1);
    file.seekp(16);
    file.put(2);
    file.close();
    const Result refused = Run(android + "--cloud-load");
    EXPECT_EQ(refused.code, 1) << refused.out;
    EXPECT_NE(refused.err.find("cloud load failed: This save version is not supported.\n"), std::string::npos)
        << refused.err;
    EXPECT_EQ(LineAfter(refused.out, "level record before play: "), LineAfter(load.out, "level record after play: "))
        << refused.out;

    // Elsewhere there are no game services to save with.
    const Result headless = Run("run --seconds 1 --cloud-save");
    EXPECT_EQ(headless.code, 1) << headless.out;
    EXPECT_EQ(LineAfter(headless.out, "game services: "), "none on platform Headless") << headless.out;
    EXPECT_NE(headless.err.find("cloud save failed: "), std::string::npos) << headless.err;
}

// The program's help names every job with its options, the run job's its input-script grammar; --levels lists
// the catalogue's scenes, each with its kinds.
TEST_F(CogmireRunTest, HelpListsTheJobsTheirOptionsTheScriptGrammarAndTheLevels) {
    const Result help = Cogmire("--help");
    ASSERT_EQ(help.code, 0) << help.out << help.err;
    std::size_t at = 0;
    for (const char* part : {"\nrun\n", "--seconds", "--level ", "--end", "--results", "--digest-every", "--input",
                             "--levels", "--cloud-save", "--full-disk-after", "\nsim\n", "--scene", "--steps",
                             "--every"}) {
        const std::size_t found = help.out.find(part, at);
        EXPECT_NE(found, std::string::npos) << part << " in order\n" << help.out;
        if (found != std::string::npos) at = found;
    }
    const Result run = Cogmire("run --help");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    for (const char* item : {"\n  pad:<action>", "\n  touch:<action>", "\n  key:<key>", "\n  click:<x>,<y>",
                             "\n  press:<name>", "\n  focus:lost|focus:back", "Actions: MoveLeft, MoveRight, Jump"})
        EXPECT_NE(run.out.find(item), std::string::npos) << item << "\n" << run.out;
    EXPECT_EQ(help.out.find("\n  press:<name>"), std::string::npos) << "the grammar is the run job's own";

    const Result levels = Run("run --levels");
    ASSERT_EQ(levels.code, 0) << levels.out << levels.err;
    EXPECT_EQ(levels.out.rfind("levels of the catalogue in " + Content().string() + ":\n", 0), 0u) << levels.out;
    EXPECT_TRUE(std::regex_search(levels.out, std::regex(R"(\n  MachineRoom +dc50c87fd2da374d65dd5c1f5e9c180a  included, game\n)")))
        << levels.out;
    EXPECT_TRUE(std::regex_search(levels.out, std::regex(R"(\n  Workshop +0e6b5dc2e284e6d4383e506a0d8a40dd  included, hub, game\n)")))
        << levels.out;
    EXPECT_EQ(levels.out.find("\nplayed "), std::string::npos) << "nothing is played" << levels.out;
    EXPECT_FALSE(fs::exists(mRoot / "data" / "UserSettingsInfo.dat")) << "nothing is saved";
}

// The logo and transition scenes are in the catalogue, but hold no level to play.
TEST_F(CogmireRunTest, AShellSceneAskedForIsNotPlayedAndTheRunSaysWhy) {
    for (const std::string scene : {"Logo", "Transition"}) {
        const Result run = Run("run --level " + scene + " --seconds 1");
        EXPECT_EQ(run.code, 1) << scene << "\n" << run.out;
        EXPECT_TRUE(
            std::regex_match(run.err, std::regex(R"(no level was started after \d+\.\d{3} s \(\d+ frames\); )"
                                                 "the scene " +
                                                 scene +
                                                 R"( holds no level \(the level catalogue does not mark )"
                                                 R"(it as a level of the game\)\n)")))
            << scene << "\n"
            << run.err;
        EXPECT_EQ(run.out.find("\nplayed "), std::string::npos) << run.out;
    }
}

TEST_F(CogmireRunTest, RunIsTheDefaultJob) {
    const Result run = Run("");
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_EQ(run.out.rfind("cogmire run: content ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(", 5.000 s of play, "), std::string::npos) << run.out;
}

TEST_F(CogmireRunTest, BadArgumentsFailBeforeAnythingRuns) {
    const std::pair<const char*, const char*> cases[] = {
        {"run --seconds -1", "a play time of -1 s cannot be played: it is negative"},
        {"run --seconds nan", "a play time of nan s cannot be played: it is not a number"},
        {"run --seconds inf", "a play time of inf s cannot be played: the longest play is 86400 s (a day)"},
        // From about 3.6e7 s the frame count no longer fits an int.
        {"run --seconds 3.6e7", "cannot be played: the longest play is 86400 s (a day)"},
        {"run --seconds 1e9", "a play time of 1000000000 s cannot be played"},
        {"run --seconds soon", "'soon' is no number of seconds"},
        {"run --input /nonexistent/script.txt", "/nonexistent/script.txt"},
        {"fly", "fly"},
        {"run --remote Ads_TimeWithoutAds", "a remote value is KEY=VALUE"},
        {"run --remote =5", "a remote value is KEY=VALUE"},
        {"run --results later", "'later' is no choice of the results screen; home or repeat"},
        // Each value the run would take silently, or read into a surprise, is refused with the option, the
        // value and what the option takes; ranges in the numbers as they are written.
        {"run --remote Ads_TimeWithoutAds=abc",
         "--remote: Ads_TimeWithoutAds takes whole seconds from 0 to 86400, not 'abc'\n"},
        {"run --remote Ads_TimeWithoutAds=86401",
         "--remote: Ads_TimeWithoutAds takes whole seconds from 0 to 86400, not '86401'\n"},
        {"run --remote Foo=1",
         "--remote: the game reads no remote value Foo; it reads Ads_TimeWithoutAds, LI_<level>, "
         "MinVersion_<platform> and NewVersion_<platform>\n"},
        {"run --remote LI_Level01=yes", "--remote: LI_Level01 takes true or false (or 1 or 0), not 'yes'\n"},
        {"run --remote LI_=true", "--remote: LI_ names no level: it is LI_<level>=true\n"},
        {"run --remote MinVersion_Android=1.x",
         "--remote: MinVersion_Android takes a version of 2 or 4 numbers up to 999 (1.2 or 1.0.1.2), not "
         "'1.x'\n"},
        {"run --remote NewVersion_Linux=1.0",
         "--remote: NewVersion_Linux names no platform of versions: it is NewVersion_Android, "
         "NewVersion_iOS or NewVersion_Standalone\n"},
        {"run --full-disk-after -5",
         "--full-disk-after: '-5' is no whole number from 0 to 18446744073709551615\n"},
        {"run --platform Nope", "--platform: 'Nope' is no platform; it takes Headless, Android or iPhone\n"},
        {"run --player Tester",
         "--player: 'Tester' needs --platform Android: only its game services sign a player in\n"},
        {"run --platform iPhone --player Tester",
         "--player: 'Tester' needs --platform Android: only its game services sign a player in\n"},
        {"run --data ''", "--data: '' names no folder; it takes the folder the save files go to\n"},
        {"run --quest 6dfe6857", "--quest: '6dfe6857' is no quest key of 32 hexadecimal digits\n"},
        {"run --quest Glue.Intro", "--quest: 'Glue.Intro' is no quest key of 32 hexadecimal digits\n"},
        {"run --digest-every -1", "--digest-every: '-1' is no whole number from 0 to 2147483647\n"},
        {"run --digest-every 2147483648",
         "--digest-every: '2147483648' is no whole number from 0 to 2147483647\n"},
        {"sim --steps -1", "--steps: '-1' is no whole number from 0 to 2147483647\n"},
        {"sim --every 0", "--every: '0' is no whole number from 1 to 2147483647\n"},
    };
    for (const auto& [job, message] : cases) {
        const Result run = Run(job);
        EXPECT_NE(run.code, 0) << job << "\n" << run.out;
        EXPECT_NE(run.err.find(message), std::string::npos) << job << "\n" << run.err;
        EXPECT_EQ(run.out.find("start-up from the logo scene"), std::string::npos) << job;
        EXPECT_FALSE(fs::exists(mRoot / "data")) << job;
    }
}

// A damaged key opens none of the stores written with it: the run says so on standard error, with every store
// it set aside and where, and plays on as a new game, as the game is made to; the next start is clean.
TEST_F(CogmireRunTest, ADamagedKeyIsToldWithEveryStoreItSetAside) {
    const fs::path data = mRoot / "data";
    const Result first = Run("run --seconds 1");
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    std::ofstream(data / "UserStorageInfo.dat", std::ios::binary | std::ios::trunc) << "xx";

    const Result damaged = Run("run --seconds 1");
    EXPECT_EQ(damaged.code, 0) << damaged.out << damaged.err;
    EXPECT_EQ(
        LineAfter(damaged.err, "the key file "),
        "UserStorageInfo.dat in " + data.string() +
            " was damaged (Error in data size.); it is kept as UserStorageInfo.dat.bad, and this run began "
            "a new game: the stores of the old key are set aside")
        << damaged.err;
    EXPECT_EQ(damaged.err.rfind("the key file ", 0), 0u) << "the key comes first\n" << damaged.err;
    for (const std::string store : {"UserLevelsInfo.dat", "UserProgressInfo.dat", "UserSettingsInfo.dat"}) {
        EXPECT_NE(LineAfter(damaged.err, "set aside: " + store + " as " + store + ".bad in " + data.string() +
                                             ": it could not be loaded: ")
                      .find("The file was written with another key"),
                  std::string::npos)
            << store << "\n"
            << damaged.err;
        EXPECT_TRUE(fs::exists(data / (store + ".bad"))) << store;
    }
    EXPECT_NE(damaged.out.find("\nfirst level after the logo: IntroComics "), std::string::npos)
        << damaged.out;

    const Result next = Run("run --seconds 1");
    EXPECT_EQ(next.code, 0) << next.out << next.err;
    EXPECT_EQ(next.err, "");
}

// An input script is read only when it is a text a run could play: past 16 MiB, or a device, it is refused
// unread; a UTF-8 byte-order mark is no part of its first line; a bad item is quoted whole, its control bytes
// escaped, so the message shows every byte of it.
TEST_F(CogmireRunTest, InputScriptsAreReadWithinBoundsAndTheirBadItemsQuotedWhole) {
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    const Result marked = Run("run --seconds 1 --input " + Quoted(Script(byteOrderMark + "0 MoveRight\n")));
    EXPECT_EQ(marked.code, 0) << marked.err;
    EXPECT_NE(LineAfter(marked.out, "played ").find(", 1 input changes, 1 started actions (MoveRight)"),
              std::string::npos)
        << marked.out;

    const fs::path huge = mRoot / "huge.txt";
    std::ofstream(huge).close();
    fs::resize_file(huge, (std::uintmax_t{16} << 20) + 1);
    const fs::path full = mRoot / "full.txt";
    std::ofstream(full) << "#" << std::string((std::size_t{16} << 20) - 1, 'x');
    const auto script = [this](const std::string& name, const std::string& text) {
        const fs::path path = mRoot / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    };
    struct Case {
        const char* name;
        fs::path script;
        std::string err;
    };
    const Case cases[] = {
        {"NUL and a control byte in an action", script("nul.txt", std::string("0 Jump+Mo\0ve\x01\n", 14)),
         "failed: line 1: unknown action 'Mo\\x00ve\\x01'\n"},
        {"an escape in a time", script("escape.txt", "0\x1b MoveRight\n"),
         "failed: line 1: '0\\x1b' is no time in seconds\n"},
        {"a tab in a focus change", script("tab.txt", "0 focus:lo\tst\n"),
         "failed: line 1: 'lo\\x09st' is no focus change (lost or back)\n"},
        {"a backslash for a key", script("backslash.txt", "0 key:a\\b\n"),
         "failed: line 1: unknown key 'a\\\\b'\n"},
        {"past 16 MiB", huge,
         "failed: The input script cannot be read: '" + huge.string() +
             "' holds more than the 16777216 bytes it "
             "may hold.\n"},
        {"a device", "/dev/zero",
         "failed: The input script cannot be read: '/dev/zero' is a device, not a regular file.\n"},
        {"16 MiB of comment", full, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result run = Run("run --seconds 0 --input " + Quoted(c.script));
        EXPECT_EQ(run.code, c.err.empty() ? 0 : 1) << run.out;
        EXPECT_EQ(run.err, c.err);
    }
}

// Without --content the program takes ./content, else the content folder next to it or to a folder above
// it (the source tree's, for the program in the build tree); when there is none it names where it looked.
// A folder given twice takes the last, so tools/run's defaults give way to its caller's options.
TEST_F(CogmireRunTest, FindsItsContentOrSaysWhereItLooked) {
    const fs::path elsewhere = mRoot / "elsewhere";
    fs::create_directories(elsewhere);
    const std::string data = " --data " + Quoted(mRoot / "data");
    const Result found = AppTests::RunCommand("cd " + Quoted(elsewhere) + " && " + Quoted(COGMIRE_APP) +
                                              " run --seconds 0" + data);
    EXPECT_EQ(found.code, 0) << found.out << found.err;
    EXPECT_EQ(found.out.rfind("cogmire run: content " + fs::canonical(Content()).string() + ", ", 0), 0u)
        << found.out;

    const fs::path program = mRoot / "bin" / "cogmire";
    fs::create_directories(program.parent_path());
    std::error_code error;
    fs::create_hard_link(COGMIRE_APP, program, error);
    if (error) fs::copy_file(COGMIRE_APP, program);
    fs::remove_all(mRoot / "data");
    const Result lost =
        AppTests::RunCommand("cd " + Quoted(elsewhere) + " && " + Quoted(program) + " run" + data);
    EXPECT_EQ(lost.code, 1) << lost.out << lost.err;
    EXPECT_EQ(lost.err.rfind("no content folder found; looked for one in:\n  " +
                                 (elsewhere / "content").string() + "\n  " +
                                 (program.parent_path() / "content").string() + "\n",
                             0),
              0u)
        << lost.err;
    EXPECT_TRUE(lost.err.ends_with("give one with --content DIR\n")) << lost.err;
    EXPECT_EQ(lost.out, "");
    EXPECT_FALSE(fs::exists(mRoot / "data"));

    const Result missing = Cogmire("--content " + Quoted(mRoot / "missing") + data + " run");
    EXPECT_EQ(missing.code, 1) << missing.out;
    EXPECT_EQ(missing.err,
              "failed: The content folder " + (mRoot / "missing").string() + " does not exist.\n");

    const Result last = Cogmire("--content " + Quoted(mRoot / "missing") + " run --seconds 0 --content " +
                                Quoted(Content()) + data + " --data " + Quoted(mRoot / "data2"));
    EXPECT_EQ(last.code, 0) << last.out << last.err;
    EXPECT_EQ(last.out.rfind("cogmire run: content " + Content().string() + ", data " +
                                 (mRoot / "data2").string() + ", ",
                             0),
              0u)
        << last.out;
}

// A damaged store file the run never replaces is set aside at its end, once, so the next start runs clean;
// temporary files of saves that never ended are removed at start-up.
TEST_F(CogmireRunTest, TheGameTidiesItsDataFolder) {
    const fs::path data = mRoot / "data";
    fs::create_directories(data);
    std::ifstream limit("/proc/sys/kernel/pid_max");
    long pidMax = 0;
    ASSERT_TRUE(limit >> pidMax);
    const std::string temporary = ".UserLevelsInfo.dat.tmp-" + std::to_string(pidMax + 1) + "-0";
    std::ofstream(data / temporary) << "half a save";
    std::ofstream(data / "UserTouchInfo.dat") << std::string(40, 'x');

    const Result first = Run("run --seconds 1");
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    EXPECT_NE(
        first.out.find("exception: Error while reading the file: " + (data / "UserTouchInfo.dat").string()),
        std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find("\nlog of the teardown:\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("UserTouchInfo.dat.bad as nothing replaced it in this run.\n"), std::string::npos)
        << first.out;
    EXPECT_FALSE(fs::exists(data / temporary));
    EXPECT_FALSE(fs::exists(data / "UserTouchInfo.dat"));
    EXPECT_EQ(fs::file_size(data / "UserTouchInfo.dat.bad"), 40u);

    const Result second = Run("run --seconds 1");
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    EXPECT_NE(second.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << second.out;
    EXPECT_EQ(fs::file_size(data / "UserTouchInfo.dat.bad"), 40u);
}

// A run whose saves failed fails, and names on standard error each file it could not save and why: a folder
// that cannot be written (the program runs without the right to override permissions when run as root), and
// a full disk (the data folder's fault hook).
TEST_F(CogmireRunTest, SavesThatFailFailTheRunAndAreNamed) {
    struct Case {
        const char* name;
        std::string job;
        bool readOnly;
        const char* reason;
    };
    const Case cases[] = {
        {"full", "run --seconds 1 --full-disk-after 16", false, "No space left on device"},
        {"read-only", "run --seconds 1", true, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = mRoot / "data";
        fs::remove_all(data);
        fs::create_directories(data);
        std::string prefix;
        if (c.readOnly) {
            fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
            if (::geteuid() == 0) prefix = "setpriv --bounding-set -dac_override,-dac_read_search -- ";
            const Result probe = AppTests::RunCommand(prefix + "touch " + Quoted(data / "probe"));
            if (probe.code == 0) {
                fs::permissions(data, fs::perms::owner_all);
                GTEST_SKIP() << "the folder's permissions do not bite here: " << prefix;
            }
        }
        const Result run = Run(c.job, prefix);
        fs::permissions(data, fs::perms::owner_all);
        EXPECT_EQ(run.code, 1) << run.out << run.err;
        // The game played on.
        EXPECT_NE(run.out.find("\nplayed 1.000 s: 64 fixed steps of the level"), std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("\nsaved files in " + data.string() + ":\n  none\n"), std::string::npos)
            << run.out;
        for (const char* file : {"UserLevelsInfo.dat", "UserSettingsInfo.dat", "UserStorageInfo.dat"}) {
            const std::string line =
                LineAfter("\n" + run.err, std::string("not saved: ") + file + " in " + data.string() + ": ");
            EXPECT_NE(line.find(c.reason), std::string::npos) << file << "\n" << run.err;
            EXPECT_FALSE(fs::exists(data / file)) << file;
        }
    }
}

} // namespace
