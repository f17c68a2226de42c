#include "support/HostFixture.h"

#include "game/core/gameplay/BaseLevel.h"
#include "game/devtools/GameRunner.h"
#include "game/devtools/RunReports.h"
#include "host/core/Scene.h"
#include "host/scenes/SceneManager.h"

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
    void LevelUp(RunContext&, BaseLevel& level, LevelUpKind kind) override {
        const char* kinds[] = {"first", "asked", "next"};
        Write(std::string("level up ") + kinds[static_cast<int>(kind)] + " " + level.sceneObject().name());
    }
    void PlayStart(RunContext&, BaseLevel& level) override { Write("play start " + level.sceneObject().name()); }
    void Frame(RunContext&) override { Write("frame"); }
    void PlayEnd(RunContext&, EndOfPlay& end) override {
        Write(end.RouteTaken ? "play end after a route" : "play end");
        if (EndsLevel) end.EndedInPlay = true;
    }
    void RunEnd(RunContext&) override { Write("run end"); }

private:
    void Write(const std::string& what) { mLog.push_back(mName + " " + what); }

    std::string mName;
    std::vector<std::string>& mLog;
};

using RunReportsTest = HostTests::HostTest;

// Every moment reaches the reports in the order they were listed, whether the list made them or was handed
// them: that order is the order of their lines. The reports the list made go with it, the last made first.
TEST_F(RunReportsTest, TellsEveryMomentInListOrder) {
    std::vector<std::string> log;
    std::ostringstream out;
    std::ostringstream err;
    const GameOptions options;
    RunContext run{engine, options, out, err, {}};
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

} // namespace
} // namespace RunReportsTests
