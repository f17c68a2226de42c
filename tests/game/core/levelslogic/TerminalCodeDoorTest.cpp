/*
 * Puts the "Terminal" room up with a chosen target and player combination in the progress store,
 * then checks how the digit buttons, the displays, the lever, the lamp and the door answer to
 * them. Up writes the store first, then loads and wakes the room, since the displays are filled
 * while the room starts. A test then executes a port or calls a handler, runs frames, and reads
 * the outcome from three places: the store, the script's log lines and the objects' states. The
 * log and the change list are shared by the whole fixture, so tests clear them just before the
 * action they measure.
 */
#include "ScriptFixture.h"
#include "game/core/ui/pause/UIPausePanel.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/levelslogic/CodeDisplay.h"
#include "game/core/levelslogic/Terminal.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/common/ports/PortListener.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/portals/SideOpeningDoorModels.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "game/levelobjects/models/static/interactive/LeverModel.h"
#include "game/levelobjects/models/static/lamps/LampModel.h"
#include "host/ui/Text.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace ScriptTests {
namespace {

namespace CodeDoorKeys = Core::CMDefines::Progress::Part3::CodeDoor;
namespace CodeDoorModels = Assets::Scripts::LevelObjects::Models;
using Core::LevelsLogic::Terminal;

// The terminal room of the content after its arrival, with the two combinations set before the load.
class TerminalCodeDoorTest : public StartupTests::LevelStartupTest {
public:
    // One frame advances the clock by exactly one fixed step, so frame counts and level times in
    // the tests agree.
    TerminalCodeDoorTest() { engine.loop().SetFrameLength(Nodus::Step::DeltaTime); }
    // The room must let go of the log here, because log is a member of this class and is destroyed
    // before the base class that holds the level.
    ~TerminalCodeDoorTest() override { TakeDown(); }

    Core::ProgressManager& Progress() { return Core::GameContext::Current().Progress(); }

    void TakeDown() {
        // Routines are stopped first and the observer is detached before the destroy, so the
        // teardown has nothing to write to. A null or unwoken level is merely forgotten.
        if (level != nullptr && level->IsAwake()) {
            script->StopAllRoutines();
            level->World().SetScriptObserver(nullptr);
            level->ManualDestroy();
        }
        level = nullptr;
        script = nullptr;
        log.Lines.clear();
    }

    // May be called several times in one test, since it takes down the previous room itself.
    // Neither combination is checked for range: negative values and values above 99999 are stored
    // as given.
    void Up(std::int32_t target, std::int32_t user, bool confirmed = false) {
        TakeDown();
        Progress().SetBoolVariable(CodeDoorKeys::CodeGenerated, true, Core::ProgressEventType::Normal);
        Progress().SetIntVariable(CodeDoorKeys::CodeCombination, target, Core::ProgressEventType::Normal);
        Progress().SetIntVariable(CodeDoorKeys::UserCodeCombination, user, Core::ProgressEventType::Normal);
        // With the intro complete the arrival scene does not play, so the lever and buttons can be
        // used soon after the start.
        Progress().CompleteQuest(Core::CMDefines::Progress::Part2::Post::Intro);
        // Both outcomes are written out because TakeDown leaves the progress store alone, and a
        // confirmation from an earlier call would otherwise carry over.
        if (confirmed)
            Progress().CompleteQuest(CodeDoorKeys::CodeConfirmed);
        else
            Progress().RemoveVariable(CodeDoorKeys::CodeConfirmed);
        LoadLevel("Terminal");
        Progress().SetFirstStart();
        level->World().SetScriptObserver(&log);
        script = Find("Script").GetComponent<Terminal>();
        // Subscribed after the setup writes, so those are not recorded. Changes of the previous
        // room are dropped next, while whatever the waking room itself writes is kept.
        mChanges = Progress().OnProgressChanged().Subscribe([this](GuidEx key, Core::ProgressEventType type) {
            changes.emplace_back(key, type);
        });
        changes.clear();
        level->ManualAwake();
        Host::SceneObject::Create("Driver", &level->transform())
            ->AddComponent<LevelTests::LevelDriver>()
            ->Target = level;
    }

    template <class T> T* Object(const std::string& name) { return Find("Root/" + name).GetComponent<T>(); }
    CodeDoorModels::Static::Interactive::ButtonModel* Button(int digit) {
        return Object<CodeDoorModels::Static::Interactive::ButtonModel>("CodeButton" + std::to_string(digit));
    }
    CodeDoorModels::Static::Interactive::LeverModel* Lever() {
        return Object<CodeDoorModels::Static::Interactive::LeverModel>("TryCodeLever");
    }
    CodeDoorModels::Static::LampModel* Lamp() { return Object<CodeDoorModels::Static::LampModel>("LampAboveTheCodeDoor"); }
    CodeDoorModels::Portals::TunnelDoorModel* Door() {
        return Object<CodeDoorModels::Portals::TunnelDoorModel>("CodeDoor");
    }
    // The raw stored number, not the digits shown: with 123456 stored this returns 123456 although
    // the displays read 6 5 4 3 2.
    std::int32_t User() { return Progress().GetIntVariable(CodeDoorKeys::UserCodeCombination); }

    // The displays' texts, units first, one space apart.
    std::string Displays() {
        std::string shown;
        // The separator goes in front of every text except the first, so 40907 becomes "7 0 9 0 4"
        // with no trailing space.
        for (const Core::LevelsLogic::CodeDisplay* display : script->CodeDisplays)
            shown += (shown.empty() ? "" : " ") + display->Text->text;
        return shown;
    }
    std::vector<std::string> DisplayLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines)
            if (line.rfind("code displays ", 0) == 0) lines.push_back(line);
        return lines;
    }
    bool Logged(const std::string& line) const {
        return std::find(log.Lines.begin(), log.Lines.end(), line) != log.Lines.end();
    }
    float Seconds() { return level->Step()->Time(); }
    // Takes an absolute level time, not a duration; if that time has already passed, no frame is
    // run.
    void PlayTo(float seconds) {
        while (Seconds() < seconds) RunFrames(1);
    }

    ScriptLog log;
    std::vector<std::pair<GuidEx, Core::ProgressEventType>> changes;
    Terminal* script = nullptr;

private:
    // Declared last, so it is destroyed before the change list that its callback appends to.
    Nodus::Subscription mChanges;
};

// Out-of-range values, as the developer editor may store, read by their remainder by 10^5.
TEST_F(TerminalCodeDoorTest, TheDisplaysShowThePlayersCombinationUnitsFirstAtEveryStart) {
    // The remainder is the non-negative one: -3 counts as 99997 and shows 7 9 9 9 9, while 123456
    // counts as 23456 and shows 6 5 4 3 2.
    const std::vector<std::pair<std::int32_t, std::string>> cases{
        {7, "7 0 0 0 0"}, {40907, "7 0 9 0 4"}, {-3, "7 9 9 9 9"}, {123456, "6 5 4 3 2"}};
    for (const auto& [user, shown] : cases) {
        SCOPED_TRACE(user);
        Up(11111, user);
        EXPECT_EQ(Displays(), shown);
        EXPECT_EQ(DisplayLines(), std::vector<std::string>{"code displays " + shown});
        EXPECT_EQ(User(), user) << "showing writes nothing";
    }
}

TEST_F(TerminalCodeDoorTest, ADigitButtonStepsOnlyItsDigitWrappingNineToZero) {
    struct Case {
        std::int32_t user;
        int button;
        std::int32_t stored;
        const char* shown;
    };
    // The button's index is the power of ten it steps. From 40907, button 2 turns 9 into 0 and
    // stores 40007, with no carry. From -3 (digits 99997), button 1 takes 90 away and stores -93.
    // The largest 32-bit value cannot take another 1, so it is first reduced to 83647 and stored
    // as 83648.
    const std::vector<Case> cases{
        {40907, 2, 40007, "7 0 0 0 4"},  {40907, 0, 40908, "8 0 9 0 4"}, {99999, 4, 9999, "9 9 9 9 0"},
        {-3, 0, -2, "8 9 9 9 9"},        {-3, 1, -93, "7 0 9 9 9"},      {123456, 4, 133456, "6 5 4 3 3"},
        {2147483647, 0, 83648, "8 4 6 3 8"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::to_string(row.user) + " button " + std::to_string(row.button));
        Up(11111, row.user);
        RunFrames(2);
        // The start has already written its own display line, so the log is emptied to leave the
        // single line of the press.
        log.Lines.clear();
        changes.clear();
        Button(row.button)->SignalPort->Execute();
        RunFrames(1);
        EXPECT_EQ(User(), row.stored);
        EXPECT_EQ(Displays(), row.shown);
        EXPECT_EQ(DisplayLines(), std::vector<std::string>{std::string("code displays ") + row.shown});
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].first, CodeDoorKeys::UserCodeCombination);
        EXPECT_EQ(changes[0].second, Core::ProgressEventType::Normal);
    }
}

TEST_F(TerminalCodeDoorTest, AButtonNotInTheListChangesNothing) {
    Up(11111, 40907);
    RunFrames(2);
    log.Lines.clear();
    changes.clear();
    auto* stranger = Host::SceneObject::Create("Stranger", &level->transform())
                         ->AddComponent<CodeDoorModels::Static::Interactive::ButtonModel>();
    // The handler is called directly because the stranger is not one of the room's buttons and no
    // port leads from it to the script. A null sender must be ignored in the same way.
    script->CodeChangingButton_OnButtonPressed(stranger);
    script->CodeChangingButton_OnButtonPressed(nullptr);
    EXPECT_EQ(User(), 40907);
    EXPECT_EQ(Displays(), "7 0 9 0 4");
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(TerminalCodeDoorTest, TheLeverWithAWrongCombinationFallsBackAndChangesNothingElse) {
    Up(40008, 40907);
    PlayTo(1.0f);
    log.Lines.clear();
    changes.clear();
    Lever()->TurnOnPort->Execute();
    PlayTo(5.0f);
    EXPECT_EQ(Lever()->State(), CodeDoorModels::Static::Interactive::LeverState::Off);
    EXPECT_TRUE(Lever()->CanInteract());
    EXPECT_EQ(Lamp()->ColorState(), CodeDoorModels::Static::LampColorState::Red);
    EXPECT_EQ(Door()->State(), CodeDoorModels::Portals::PortalStates::Closed);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(User(), 40907);
    // A routine announces itself with a line containing " started", so this shows that the lever
    // began no scene at all.
    for (const std::string& line : log.Lines) EXPECT_EQ(line.find(" started"), std::string::npos) << line;
}

TEST_F(TerminalCodeDoorTest, TheLeverWithTheRightCombinationOpensTheDoorAndThenConfirmsIt) {
    Up(40907, 40907);
    PlayTo(1.0f);
    std::optional<float> pulled;
    CodeDoorModels::Common::PortListener onPulled(
        CodeDoorModels::Common::PortListener::High([&] { pulled = Seconds(); }));
    Lever()->OnPort->AddPort(&onPulled);
    Lever()->TurnOnPort->Execute();
    while (!pulled && Seconds() < 5.0f) RunFrames(1);
    // The listener is a local object, so it is taken off the port before the assertion below can
    // leave the test early.
    Lever()->OnPort->RemovePort(&onPulled);
    ASSERT_TRUE(pulled);
    EXPECT_TRUE(Logged("Terminal OpenCodeDoor started"));
    EXPECT_FALSE(Lever()->CanInteract()) << "the lever is done with";
    EXPECT_EQ(Lamp()->ColorState(), CodeDoorModels::Static::LampColorState::Green);
    EXPECT_EQ(level->UIPart()->GamePanel->ViewMode(), UI::UIGamePanel_ViewMode::LetterBox);

    // The door waits about half a second after the pull: it is still closed at 0.45 s and has left
    // that state by 0.6 s.
    PlayTo(*pulled + 0.45f);
    EXPECT_EQ(Door()->State(), CodeDoorModels::Portals::PortalStates::Closed);
    PlayTo(*pulled + 0.6f);
    EXPECT_NE(Door()->State(), CodeDoorModels::Portals::PortalStates::Closed);
    // The confirmation is written about 4 s after the pull, as the scene ends, so it is still
    // missing at 3.95 s.
    PlayTo(*pulled + 3.95f);
    EXPECT_FALSE(Progress().IsQuestCompleted(CodeDoorKeys::CodeConfirmed));
    PlayTo(*pulled + 4.1f);
    EXPECT_TRUE(Progress().IsQuestCompleted(CodeDoorKeys::CodeConfirmed));
    EXPECT_TRUE(Logged("Terminal OpenCodeDoor ended"));
    EXPECT_EQ(std::count(log.Lines.begin(), log.Lines.end(), "Terminal OpenCodeDoor started"), 1);
    EXPECT_EQ(level->UIPart()->GamePanel->ViewMode(), UI::UIGamePanel_ViewMode::Normal);
    EXPECT_TRUE(level->Hero()->InputPart->Enable());
    EXPECT_FALSE(Lever()->CanInteract()) << "for the rest of the visit";
}

} // namespace
} // namespace ScriptTests
