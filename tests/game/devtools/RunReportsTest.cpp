#include "support/HostFixture.h"

#include "game/core/gameplay/BaseLevel.h"
#include "game/core/gameplay/LevelRoute.h"
#include "game/devtools/GameRunner.h"
#include "game/devtools/RunReports.h"
#include "game/devtools/RunSections.h"
#include "host/core/Scene.h"
#include "host/scenes/SceneManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace RunReportsTests {
namespace {

using Assets::Scripts::Core::Gameplay::BaseLevel;
using namespace Assets::Scripts::DevTools;

// Writes "<name> <moment>" for every moment it is told of, and "<name> gone" when it goes.
class Recording final : public IRunReport {
public:
    Recording(std::string name, std::vector<std::string>& log) : mName(std::move(name)), mLog(log) {}
    ~Recording() override { Write("gone"); }

    // Tells the runner, at the play's end, that the level ended in play.
    bool EndsLevel = false;

    void StartUpOver(RunContext&) override { Write("start-up over"); }
    void LevelAwake(RunContext&, BaseLevel& level) override {
        Write("level awake " + level.sceneObject().name());
    }
    void LevelUp(RunContext&, BaseLevel& level, LevelUpKind kind) override {
        const char* kinds[] = {"first", "asked", "next"};
        Write(std::string("level up ") + kinds[static_cast<int>(kind)] + " " + level.sceneObject().name());
    }
    void SectionStart(RunContext& run, const RunSection& section) override {
        Write(fmt::format("section {} {} start{}", section.Number, section.Scene,
                          section.Played ? "" : " unplayed"));
        run.Out << Name() << " lines of " << section.Number << "\n";
    }
    void PlayStart(RunContext&, BaseLevel& level) override {
        Write("play start " + level.sceneObject().name());
    }
    void Frame(RunContext&) override { Write("frame"); }
    void LevelLeft(RunContext&, LeftLevel& left) override {
        Write(fmt::format("section {} left{}", left.Section.Number,
                          left.Route != nullptr ? " by a route" : ""));
    }
    void PlayEnd(RunContext&, EndOfPlay& end) override {
        Write(end.RouteTaken ? "play end after a route" : "play end");
        if (EndsLevel) end.EndedInPlay = true;
    }
    void SectionEnd(RunContext&, const RunSection& section) override {
        Write(fmt::format("section {} end", section.Number));
    }
    void RunEnd(RunContext&) override { Write("run end"); }
    const std::string& Name() const { return mName; }

private:
    void Write(const std::string& what) { mLog.push_back(mName + " " + what); }

    std::string mName;
    std::vector<std::string>& mLog;
};

// A run's context on the test's engine, its report in out.
class RunReportsTest : public HostTests::HostTest {
protected:
    std::vector<std::string> log;
    std::ostringstream out;
    std::ostringstream err;
    const GameOptions options;
    RunSections sections{out};
    RunContext run{engine, options, out, err, {}, sections};
};

// Every moment reaches the reports in the order they were listed, whether the list made them or was handed
// them: that order is the order of their lines. The reports the list made go with it, the last made first.
TEST_F(RunReportsTest, TellsEveryMomentInListOrder) {
    BaseLevel& level =
        *Host::SceneObject::Create("Room", *engine.scenes().activeScene())->AddComponent<BaseLevel>();
    bool ended = false;
    {
        Recording handed("handed", log);
        {
            RunReports reports;
            reports.Make<Recording>("first", log);
            reports.Add(handed);
            reports.Make<Recording>("made", log).EndsLevel = true;

            struct Moment {
                const char* name;
                std::function<void()> tell;
            };
            EndOfPlay end{nullptr, true};
            const std::vector<Moment> moments{
                {"start-up over", [&] { reports.StartUpOver(run); }},
                {"level awake Room", [&] { reports.LevelAwake(run, level); }},
                {"level up first Room", [&] { reports.LevelUp(run, level, LevelUpKind::First); }},
                {"level up asked Room", [&] { reports.LevelUp(run, level, LevelUpKind::Asked); }},
                {"play start Room", [&] { reports.PlayStart(run, level); }},
                {"frame", [&] { reports.Frame(run); }},
                {"level up next Room", [&] { reports.LevelUp(run, level, LevelUpKind::Next); }},
                {"run end", [&] { reports.RunEnd(run); }},
            };
            for (const Moment& moment : moments) {
                SCOPED_TRACE(moment.name);
                log.clear();
                moment.tell();
                EXPECT_EQ(log, (std::vector<std::string>{std::string("first ") + moment.name,
                                                         std::string("handed ") + moment.name,
                                                         std::string("made ") + moment.name}));
            }

            log.clear();
            reports.PlayEnd(run, end);
            ended = end.EndedInPlay;
            EXPECT_EQ(log, (std::vector<std::string>{"first play end after a route", "handed play end after a route",
                                                     "made play end after a route"}));
            log.clear();
        }
        EXPECT_EQ(log, (std::vector<std::string>{"made gone", "first gone"}));
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(out.str(), "");
}

// Reports that do not follow frames, listed between those that do, drop out of the frames without moving the
// others' order, frame after frame; they are still told of every other moment.
TEST_F(RunReportsTest, FramesGoOnlyToReportsThatFollowThem) {
    // Counts the moments it is told of; it keeps the default Frame.
    class Frameless final : public IRunReport {
    public:
        int Ends = 0;
        void RunEnd(RunContext&) override { ++Ends; }
    };
    RunReports reports;
    Frameless& before = reports.Make<Frameless>();
    reports.Make<Recording>("first", log);
    Frameless between;
    reports.Add(between);
    reports.Make<Recording>("last", log);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        log.clear();
        reports.Frame(run);
        EXPECT_EQ(log, (std::vector<std::string>{"first frame", "last frame"}));
    }
    reports.RunEnd(run);
    EXPECT_EQ(before.Ends, 1);
    EXPECT_EQ(between.Ends, 1);
}

// A section per level: its heading, the lines its level printed before it (those of another level go before
// the heading), its level left once, then its end before the next heading; a played level not left is left as
// gone when its section ends, an unplayed one never is. The closing section gives the totals, and from then
// on every line goes straight out.
TEST_F(RunReportsTest, SectionsHeadEachLevelAndKeepItsLinesTogether) {
    const auto levelIn = [&](const char* scene) -> BaseLevel& {
        return *Host::SceneObject::Create("Level", *engine.scenes().CreateScene(scene))
                    ->AddComponent<BaseLevel>();
    };
    BaseLevel& room = levelIn("Room");
    BaseLevel& hall = levelIn("Hall");
    BaseLevel& attic = levelIn("Attic");
    RunReports reports;
    reports.Make<Recording>("made", log);
    const Assets::Scripts::Core::Gameplay::LevelRoute route{"PressingOnButtonOfHome", {}, {}, false};

    sections.OutOf(room) << "room before its section\n";
    sections.OutOf(attic) << "attic, never in a section\n";
    reports.BeginSection(run, room, true);
    sections.OutOf(room) << "room in its section\n";
    sections.OutOf(hall) << "hall before its section\n";
    reports.LeaveLevel(run, nullptr, &route);
    reports.LeaveLevel(run, nullptr, nullptr);
    reports.BeginSection(run, hall, true);
    reports.BeginSection(run, attic, false);
    run.Totals.Levels = 2;
    run.Totals.Steps = 1;
    run.Totals.Routes = 1;
    reports.BeginClosing(run, 2.5);
    sections.OutOf(room) << "room after the run\n";

    EXPECT_EQ(out.str(),
              "attic, never in a section\n"
              "level Room (1): from 0.000 s\n"
              "room before its section\n"
              "made lines of 1\n"
              "room in its section\n"
              "level Hall (2): from 0.000 s\n"
              "hall before its section\n"
              "made lines of 2\n"
              "level Attic (3): from 0.000 s\n"
              "made lines of 3\n"
              "run totals: 2.500 s of play, 2 levels played, 1 fixed step, 0 hero deaths, 1 route\n"
              "room after the run\n");
    EXPECT_EQ(log, (std::vector<std::string>{"made section 1 Room start", "made section 1 left by a route",
                                             "made section 1 end", "made section 2 Hall start",
                                             "made section 2 left", "made section 2 end",
                                             "made section 3 Attic start unplayed", "made section 3 end"}));
    EXPECT_EQ(sections.Open(), nullptr);
}

} // namespace
} // namespace RunReportsTests
