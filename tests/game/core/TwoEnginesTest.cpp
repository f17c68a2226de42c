#include "support/ShellFixture.h"
#include "game/core/GameContext.h"

#include "game/core/GameState.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/LevelDigest.h"
#include "game/devtools/EngineClock.h"
#include "nodus/timers/Clock.h"

#include <fmt/format.h>

#include <cmath>
#include <regex>

namespace ShellTests {
namespace {


// What one engine's run left to compare.
struct Play {
    std::vector<std::string> Names;
    std::vector<std::string> Log;
    std::string Digest;
};

class TwoEnginesTest : public ShellTest {
protected:
    // The full start-up, then Level01 loaded through the transition scene and played for two seconds.
    Play PlayLevel01() {
        Host::Engine& current = MakeEngine();
        Assets::Scripts::DevTools::EngineClock clock(current.time());
        Nodus::Timers::SetClock(clock);
        Play play;
        ApplicationController& application = StartApplication();
        const Core::LevelDefineDesc* level01 =
            Core::DefaultTemplatesLinker::Instance().LevelsDefines->TryGet("Level01");
        EXPECT_NE(level01, nullptr);
        if (level01 == nullptr) return play;
        Host::Task<void> load = application.LoadLevel(level01->Id);
        EXPECT_TRUE(Finish(load));
        for (int frame = 0; frame < 120; ++frame) {
            current.tasks().WaitForWorkerJobs(std::chrono::seconds(30));
            current.loop().RunFrame();
        }
        const auto* level = dynamic_cast<const Core::Gameplay::Level*>(application.ActiveLevel());
        EXPECT_NE(level, nullptr);
        if (level != nullptr) {
            for (const auto* model : level->AllModels()) play.Names.push_back(model->GetObjectName());
            play.Digest = Core::Gameplay::DigestText(Core::Gameplay::LevelDigest(*level));
        }
        std::vector<Core::AppConsole::MessageInfo> messages;
        Core::GameContext::Current().Console().ReadLastMessages(messages);
        // Remote configuration reports when it was last fetched by the wall clock.
        const std::regex date(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");
        for (const auto& message : messages)
            play.Log.push_back(fmt::format("{:.4f} {} {}", message.Time, static_cast<int>(message.LogType),
                                           std::regex_replace(message.Message, date, "<date>")));
        Nodus::Timers::ResetClock();
        return play;
    }
};

// The second engine of a process is a new game: its objects get the same names, it logs the same lines at
// the same simulated times, and its level ends in the same state.
TEST_F(TwoEnginesTest, ASecondEngineAfterTheFirstPlaysTheSameGame) {
    const Play first = PlayLevel01();
    engine.reset();
    Core::ResetGameState();
    std::filesystem::remove_all(mData);
    const Play second = PlayLevel01();

    ASSERT_FALSE(first.Names.empty());
    EXPECT_NE(std::find_if(first.Names.begin(), first.Names.end(),
                           [](const std::string& name) { return name.rfind("Walker-", 0) == 0; }),
              first.Names.end())
        << ::testing::PrintToString(first.Names);
    EXPECT_EQ(second.Names, first.Names);
    EXPECT_GT(first.Log.size(), 10u);
    EXPECT_EQ(second.Log, first.Log);
    EXPECT_EQ(first.Digest.size(), 16u);
    EXPECT_EQ(second.Digest, first.Digest);
}

} // namespace
} // namespace ShellTests
