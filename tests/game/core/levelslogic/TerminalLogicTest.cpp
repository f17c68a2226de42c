/*
 * Plays the story of the "Terminal" room and checks its script from the outside: which dialog each
 * talk point offers, where the robot, elevator and hero are placed, and how the longer scenes run
 * in time. A test sets story keys in the progress store, loads and wakes the room through Up, or
 * through Load and Wake when it must touch the script in between, and then fires ports or talk
 * routines. Frames are run with or without a simulated player who dismisses the lines. Results are
 * read from the script's log, the recorded progress changes and the objects; tables of cases share
 * one store, so they clear keys between rows.
 */
#include "ScriptFixture.h"
#include "game/core/ui/pause/UIPausePanel.h"

#include "AllocCounter.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/levelslogic/Terminal.h"
#include "game/core/music/BackgroundSoundController.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/game/UIGameConsoleEffect.h"
#include "game/core/ui/game/UIGameDialogPart.h"
#include "game/core/ui/game/UIHubLevelPart.h"
#include "game/core/ui/game/UITextWindow.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/levelobjects/models/common/ports/PortListener.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/logic/gates/CycleModel.h"
#include "game/levelobjects/models/mobs/FatBotModel.h"
#include "game/levelobjects/models/mobs/LaserModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/portals/GateModels.h"
#include "game/levelobjects/models/portals/SideOpeningDoorModels.h"
#include "game/levelobjects/models/static/guides/PlatformGuides.h"
#include "game/levelobjects/models/static/interactive/ChipReaderModels.h"
#include "game/levelobjects/models/static/interactive/InteractionWithSomethingModel.h"
#include "game/levelobjects/models/static/interactive/KeyholeModel.h"
#include "game/levelobjects/models/static/interactive/LeverModel.h"
#include "game/levelobjects/models/static/interactive/TalkWithNpcModel.h"
#include "game/levelobjects/models/static/interactive/TerminalModels.h"
#include "game/levelobjects/models/static/mechanisms/MovePlatformModels.h"
#include "nodus/base/ConversionGuid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

namespace ScriptTests {
namespace {

namespace Progress = Core::CMDefines::Progress;
namespace Models = Assets::Scripts::LevelObjects::Models;
using Core::LevelsLogic::Terminal;
using Models::Common::PortListener;
using Models::Static::Interactive::LeverState;

// The lines of the room, by their names' ids.
std::string TerminalText(const char* id) {
    // The id passes through GuidEx so that it has the text form ToString gives, which is the form
    // the log lines are compared with.
    return GuidEx(id).ToString();
}
// Kept in spoken order, because the arrival test picks them by index: 0 and 1 are the robot's
// before the fuses are handed over, 2 and 3 the robot's after it, and 4 is the hero's answer.
const std::vector<std::string> ArrivalLines{
    TerminalText("8a4726aaae8a0e73f7e6c9f18d62a6d4"), TerminalText("c07149257f2a74e7ff359fd420bc325f"),
    TerminalText("dec0326579ce22eb17b3d592514cbee2"), TerminalText("5510d44da953ac0ce3813c3c49325ee3"),
    TerminalText("fff279879c11d9a92702874dde38d5b1")};
// Also used by index: 0 to 4 alternate between the console and the hero, 5 is the console's
// monolog, and 6 to 10 alternate between the console and the robot. Reordering them breaks the
// expected lines built in the power test.
const std::vector<std::string> PowerLines{
    TerminalText("a636390818c1473fcbb05ec6aca6423b"), TerminalText("faf01fb42b3990d156e760be5061cc85"),
    TerminalText("e84bf4a5cfedc8aa7a4862734c23dc95"), TerminalText("dec0e822b6bf8d861deb741e6c169858"),
    TerminalText("dc27147a578db65ed523f5b1e21a01ee"), TerminalText("15cac73527ad52fe978ba77fa597f762"),
    TerminalText("648b94c5a8bf6125bf554fedfb230665"), TerminalText("52df6f25838cdcb0666c6151dad5f4a9"),
    TerminalText("d6eacb19b221057cf1d07f9cb7158ca3"), TerminalText("ff6a13a0a63b10e203c9b8f3e1cb3ffd"),
    TerminalText("e4237cecded4541afa1710e2b4f49ee9")};
// Per variant the hero's line and the robot's reply.
const std::vector<std::pair<std::string, std::string>> FuseVariants{
    {TerminalText("8ac1ddc65b8d0f70b9e48cf990f5e910"), TerminalText("823c108ba604c9927ce43f092be7cc0a")},
    {TerminalText("11006b70cbce00cacd09ac2270ce4913"), TerminalText("ea8ec021563354bc4e3d1b79e61529e1")},
    {TerminalText("89ff8e5f0b4c6aad4a5d6a4543394c6d"), TerminalText("05cf50dd628eb51f1914fdde49b0939a")}};

// The terminal room of the content, run frame by frame with a step per frame.
class TerminalTest : public StartupTests::LevelStartupTest {
public:
    // A frame lasts exactly one fixed step, so the times measured per frame below are exact to
    // within a step.
    TerminalTest() { engine.loop().SetFrameLength(Nodus::Step::DeltaTime); }
    ~TerminalTest() override {
        // The base class still holds the level after this class's members are gone, so the
        // routines are stopped and the pointer to the log is withdrawn while the log still exists.
        if (script != nullptr) script->StopAllRoutines();
        if (level != nullptr) level->World().SetScriptObserver(nullptr);
    }

    Core::ProgressManager& Progress() { return Core::GameContext::Current().Progress(); }
    // Completes the keys one after the other in the order given; on a room that is already awake
    // each of them is a separate progress change for the script.
    void Complete(const std::vector<GuidEx>& keys) {
        for (const GuidEx& key : keys) Progress().CompleteQuest(key);
    }

    // A new visit for the next row of a table: the room taken down, the story keys of the tests and the
    // first-start mark taken out of the store, the log emptied.
    void ResetGame() {
        // Only a woken room is destroyed here. The observer is detached before the destroy, so the
        // teardown writes no lines, and on the first row of a table there may be no room yet.
        if (level != nullptr && level->IsAwake()) {
            script->StopAllRoutines();
            level->World().SetScriptObserver(nullptr);
            level->ManualDestroy();
        }
        // The hero pointer is left as it was and is set again by Wake, so nothing may read it
        // between this call and the next Wake.
        level = nullptr;
        script = nullptr;
        using namespace Progress::Part2;
        // A key that is not in this list survives into the next row. A table that calls ResetGame
        // and depends on some other key has to clear it itself, or the rows will influence each
        // other.
        for (const GuidEx& key :
             {Progress::FirstStart, Post::Intro, Post::Activated, Post::WiringCabinetRepairedR,
              Post::WiringCabinetRepairedG, Post::WiringCabinetRepairedB, Post::WiringCabinetRepairedRConfirm,
              Post::WiringCabinetRepairedGConfirm, Post::WiringCabinetRepairedBConfirm, Post::FuseReceivedR,
              Post::FuseReceivedG, Post::FuseReceivedB, BackupKey::InsertKey, Archive::RewriteFirmwareFail,
              Materializer::Intro, Progress::Part3::Flooding::Intro, Progress::Part3::ComputingNode::Intro,
              Progress::Part3::CodeDoor::CodeConfirmed, Progress::Achievements::Electrician})
            Progress().RemoveVariable(key);
        log.Lines.clear();
        // The subscription made by the last Wake is still in place while the keys are removed, so
        // the list is emptied at the very end and the next row starts with no entries from the
        // cleanup.
        changes.clear();
    }

    // Loads the room; what the test does before Wake meets the script before its start.
    void Load(bool firstStart) {
        LoadLevel("Terminal");
        // For a first start the mark is simply not written, which relies on a store where it is
        // absent: a fresh test or one that has been through ResetGame.
        if (!firstStart) Progress().SetFirstStart();
        // Attached before the room wakes, so the routing lines and scene starts that the script
        // logs during its own start are caught as well.
        level->World().SetScriptObserver(&log);
        script = Find("Script").GetComponent<Terminal>();
    }
    void Wake() {
        // Subscribed before the room wakes, so the list includes what the script writes at its
        // start but not the keys that Up completed beforehand. Assigning the member replaces the
        // subscription of an earlier room.
        mChanges = Progress().OnProgressChanged().Subscribe(
            [this](GuidEx key, Core::ProgressEventType) { changes.push_back(key); });
        level->ManualAwake();
        // The hero is fetched once the level is awake, so tests that only call Load must not use
        // it.
        hero = level->Hero();
        Host::SceneObject::Create("Driver", &level->transform())
            ->AddComponent<LevelTests::LevelDriver>()
            ->Target = level;
    }
    void Up(bool firstStart, const std::vector<GuidEx>& done = {}) {
        // The keys are completed before the load because the placements of the robot, the
        // elevator, the code door and the hero are decided from the progress at that moment.
        // Completing them after the wake would give a different room.
        Complete(done);
        Load(firstStart);
        Wake();
    }

    template <class T> T* Object(const std::string& name) { return Find("Root/" + name).GetComponent<T>(); }
    Models::Mobs::FatBotModel* FatBot() { return Object<Models::Mobs::FatBotModel>("FatBot"); }
    Models::Static::Interactive::TalkWithNpcModel* TalkPoint(const std::string& name) {
        return Object<Models::Static::Interactive::TalkWithNpcModel>(name);
    }
    Models::Static::Interactive::LeverModel* Lever() {
        return Object<Models::Static::Interactive::LeverModel>("TerminalOnLever");
    }

    // What the talk point was last said to offer: "<routine> <key>", "-" for nothing.
    std::string Offer(const std::string& point) const {
        // The search runs from the newest line back, since the points are routed again on every
        // change and only the latest offer counts. The trailing space keeps a point from matching
        // another whose name merely begins the same way. "never" means that no line was logged for
        // the point, which differs from the "-" of a point routed to nothing.
        const std::string prefix = "Terminal talk " + point + " ";
        for (auto line = log.Lines.rbegin(); line != log.Lines.rend(); ++line)
            if (line->rfind(prefix, 0) == 0) return line->substr(prefix.size());
        return "never";
    }
    // The log's speech and hand-over lines, in order, less their ids' prefix.
    std::vector<std::string> Said() const {
        std::vector<std::string> said;
        // Matching lines are kept whole, for example "dialog FatBot " followed by the id, so a
        // comparison covers the kind of line, the speaker, the text and the order at once.
        for (const std::string& line : log.Lines)
            if (line.rfind("dialog ", 0) == 0 || line.rfind("monolog ", 0) == 0 ||
                line.rfind("hand-over ", 0) == 0)
                said.push_back(line);
        return said;
    }
    bool Logged(const std::string& line) const {
        return std::find(log.Lines.begin(), log.Lines.end(), line) != log.Lines.end();
    }

    UI::UIGamePanel& GamePanel() const { return *level->UIPart()->GamePanel; }
    float Seconds() { return level->Step()->Time(); }
    // Frames while the condition holds, up to the level time given, the player acting every 0.7 s so each
    // line goes once shown long enough; the condition is asked after every frame.
    template <class Condition> void ActWhile(Condition condition, float until) {
        // The first action comes 0.7 s after the call, not at once: called at 1.0 s, it falls on
        // the first frame at or past 1.7 s. The condition is asked before acting, so no input is
        // sent after it has turned false. Running out of time returns silently, which is why
        // callers assert the outcome themselves.
        float next = Seconds() + 0.7f;
        while (Seconds() < until) {
            RunFrames(1);
            if (!condition()) return;
            if (Seconds() >= next) {
                GamePanel().OnInputActionStarted(Core::Input::InputAction::Jump);
                next = Seconds() + 0.7f;
            }
        }
    }
    void PlayTo(float seconds, bool acting = true) {
        // Acting is the default and carries scenes past their lines. Tests that measure a line's
        // own duration, or expect no scene, pass false so that no input cuts anything short.
        if (acting)
            ActWhile([] { return true; }, seconds);
        else
            while (Seconds() < seconds) RunFrames(1);
    }
    // Runs what the talk point offers, as the hero's talk would, with the player acting, to its end.
    void Talk(const std::string& point) {
        // The first half of the pair is a callable that creates the routine, and it is empty when
        // the point offers nothing. The assertions here return from this helper only, so the
        // calling test goes on and must check the lines it expects.
        auto& process = TalkPoint(point)->DialogProcess;
        ASSERT_TRUE(process.first) << point << " offers nothing";
        const Host::RoutineHandle talk = script->StartRoutine(process.first());
        // The 20 s limit is counted from the current level time, and it keeps a talk that hangs
        // from blocking the test run.
        ActWhile([this, talk] { return script->IsRoutineRunning(talk); }, Seconds() + 20.0f);
        ASSERT_FALSE(script->IsRoutineRunning(talk)) << "the talk never ended";
    }

    ScriptLog log;
    std::vector<GuidEx> changes;
    Terminal* script = nullptr;
    Core::Gameplay::Level::HeroModel* hero = nullptr;

private:
    Nodus::Subscription mChanges;
};

// Each row is set on a room already up: the talk points are routed again on every change, not only at load.
struct RouteCase {
    const char* name;
    std::vector<GuidEx> done;
    // Written as Offer returns it: the routine's name, a space and the text of a key, which is the
    // empty id's text when the offer carries none. A dash in place of the name stands for no
    // routine.
    std::string offer;
};

void CheckRoutes(TerminalTest& test, const std::string& point, const std::vector<RouteCase>& cases);

// Several rows set keys of more than one stage to pin down which wins. An oiler found but not yet
// handed over beats the spare-key room having been seen, and that room beats the fuses. Two
// confirmed fuses still count as not all changed, so the third confirmation is what moves the
// robot on, and the power moves it on again.
TEST_F(TerminalTest, TheRobotsTalkPointFollowsTheStoryByItsFourRows) {
    const std::string none = GuidEx::Empty.ToString();
    const std::vector<RouteCase> cases{
        {"nothing yet", {}, "Fuses_NotAllChanged " + none},
        {"the oiler found comes first",
         {Progress::Events::OilerFound, Progress::Part2::BackupKey::Intro},
         "Binge_OilerFound " + Progress::Events::OilerConveyed.ToString()},
        {"the oiler handed over, the spare-key room seen",
         {Progress::Events::OilerFound, Progress::Events::OilerConveyed, Progress::Part2::BackupKey::Intro},
         "SpareKey_NotAvailableDialogWithFatBot " + none},
        {"the spare-key room seen before the power",
         {Progress::Part2::BackupKey::Intro},
         "SpareKey_NotAvailableDialogWithFatBot " + none},
        {"two fuses confirmed",
         {Progress::Part2::Post::WiringCabinetRepairedRConfirm,
          Progress::Part2::Post::WiringCabinetRepairedBConfirm},
         "Fuses_NotAllChanged " + none},
        {"all fuses confirmed",
         {Progress::Part2::Post::WiringCabinetRepairedRConfirm,
          Progress::Part2::Post::WiringCabinetRepairedGConfirm,
          Progress::Part2::Post::WiringCabinetRepairedBConfirm},
         "Fuses_AllChangedDialog " + none},
        {"the terminal powered",
         {Progress::Part2::Post::WiringCabinetRepairedRConfirm,
          Progress::Part2::Post::WiringCabinetRepairedGConfirm,
          Progress::Part2::Post::WiringCabinetRepairedBConfirm, Progress::Part2::Post::Activated},
         "SpareKey_RoomNotEnteredDialogWithFatBot " + none},
    };
    // Raised as a first start, so the arrival scene does not play and nothing but the rows' keys
    // changes the offers.
    Up(true);
    CheckRoutes(*this, "TalkInteractionWithFatBot", cases);
}

TEST_F(TerminalTest, TheTerminalsTalkPointFollowsTheStoryByItsSixRowsAndOffersNothingAfterTheFirmware) {
    const std::vector<GuidEx> parts{
        Progress::Part2::Materializer::SchemeFound, Progress::Part2::Materializer::StabilizerFound,
        Progress::Part2::Materializer::CrucibleFound, Progress::Part2::Materializer::SplitterFound};
    // Takes its list by value and appends the four part keys to that copy, so a row can name just
    // the keys that set it apart from the others.
    const auto with = [&parts](std::vector<GuidEx> keys) {
        keys.insert(keys.end(), parts.begin(), parts.end());
        return keys;
    };
    const std::string none = GuidEx::Empty.ToString();
    // A later stage wins over earlier keys that are still complete: with all parts found the
    // girder tool already leads to the archive talk, then the found key replaces that, then the
    // failed firmware ends it. Three parts out of four are treated like none, so the row without
    // the splitter still expects the nothing-found talk.
    const std::vector<RouteCase> cases{
        {"the spare-key room not seen", {}, "SpareKey_RoomNotEnteredDialogWithTerminal " + none},
        {"the spare-key room seen",
         {Progress::Part2::BackupKey::Intro},
         "SpareKey_NotAvailableDialogWithTerminal " + none},
        {"the materializer introduced",
         {Progress::Part2::BackupKey::Intro, Progress::Part2::Materializer::Intro},
         "Materializer_NothingFound_Mother " + none},
        {"three parts found",
         {Progress::Part2::Materializer::Intro, parts[0], parts[1], parts[2]},
         "Materializer_NothingFound_Mother " + none},
        {"all parts found", with({Progress::Part2::Materializer::Intro}),
         "Materializer_AfterAllDetailsFound " + none},
        {"the girder tool", with({Progress::Loot::FermaGun}), "Archive_CanGetSpareKey " + none},
        {"the key found", with({Progress::Loot::FermaGun, Progress::Part2::BackupKey::KeyFound}),
         "Archive_JustNeedToInsertKey " + none},
        {"the firmware attempt failed",
         with({Progress::Loot::FermaGun, Progress::Part2::BackupKey::KeyFound,
               Progress::Part2::Archive::RewriteFirmwareFail}),
         "- " + none},
    };
    Up(true);
    CheckRoutes(*this, "TalkInteractionWithTerminal", cases);
    // The rows leave the store in their last state, with the firmware attempt failed, so the
    // callable itself must be empty and not just the logged name a dash.
    EXPECT_FALSE(TalkPoint("TalkInteractionWithTerminal")->DialogProcess.first)
        << "nothing to run after the firmware";
}

void CheckRoutes(TerminalTest& test, const std::string& point, const std::vector<RouteCase>& cases) {
    // Collects every key that occurs in the table, once each. Resetting this whole set before a
    // row makes the row independent of the ones before it, without loading the room again.
    std::vector<GuidEx> used;
    for (const RouteCase& row : cases)
        for (const GuidEx& key : row.done)
            if (std::find(used.begin(), used.end(), key) == used.end()) used.push_back(key);
    for (const RouteCase& row : cases) {
        SCOPED_TRACE(row.name);
        for (const GuidEx& key : used) test.Progress().ResetQuest(key);
        test.Complete(row.done);
        // No frame is run between the changes and this check, so the routing has to happen inside
        // the progress change itself. The resets are routed too, but Offer looks at the newest
        // line only.
        EXPECT_EQ(test.Offer(point), row.offer);
    }
}

// The robot's place, the elevator and the code door are set from the progress at the load only; later changes
// leave them where they are.
TEST_F(TerminalTest, PlacementAndTheElevatorAndCodeDoorFollowTheProgressOnlyAtTheLoad) {
    struct Case {
        const char* name;
        std::vector<GuidEx> done;
        const char* robotAt;
        bool robotShown;
        float elevatorY;
    };
    // The elevator stands at height 2 at the bottom and 16 at the top, and only the key in the
    // archive gate puts it up. The robot is shown just in the stretch after the arrival; the
    // materializer, the flooding or the computing node each send it back to its inactive place
    // even though the arrival is complete.
    const std::vector<Case> cases{
        {"before the arrival", {}, "FatBotNonActiveStandPoint", false, 2.0f},
        {"after the arrival",
         {Progress::Part2::Post::Intro},
         "AnchorOfFatBotOnAfterTryToStartTerminal",
         true,
         2.0f},
        {"the materializer introduced",
         {Progress::Part2::Post::Intro, Progress::Part2::Materializer::Intro},
         "FatBotNonActiveStandPoint",
         false,
         2.0f},
        {"the flooding introduced",
         {Progress::Part2::Post::Intro, Progress::Part3::Flooding::Intro},
         "FatBotNonActiveStandPoint",
         false,
         2.0f},
        {"the computing node introduced",
         {Progress::Part2::Post::Intro, Progress::Part3::ComputingNode::Intro},
         "FatBotNonActiveStandPoint",
         false,
         2.0f},
        {"the key in the archive gate",
         {Progress::Part2::BackupKey::InsertKey},
         "FatBotNonActiveStandPoint",
         false,
         16.0f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ResetGame();
        // A first start keeps the arrival scene from playing, which would otherwise move the robot
        // away from the place under test.
        Up(true, row.done);
        RunFrames(2);
        // The expected position is read from the anchor in the loaded room, so the test holds when
        // the anchor is moved in the content. X and depth are compared, not the height.
        const auto* place = Object<Models::Common::PositionedModel>(row.robotAt);
        EXPECT_FLOAT_EQ(FatBot()->Position().X, place->Position().X);
        EXPECT_FLOAT_EQ(FatBot()->Depth(), place->Depth());
        EXPECT_TRUE(FatBot()->ManualControl());
        EXPECT_EQ(FatBot()->GetActive(), row.robotShown);
        EXPECT_EQ(TalkPoint("TalkInteractionWithFatBot")->GetActive(), row.robotShown)
            << "the talk point goes with it";
        auto* elevator = Object<Models::Static::RailsPlatformModel>("ArchiveElevator");
        EXPECT_FLOAT_EQ(elevator->Position().X, 5.0f);
        EXPECT_FLOAT_EQ(elevator->Position().Y, row.elevatorY);

        // The opposite of every placement, changed during play, moves nothing.
        const float robotX = FatBot()->Position().X;
        // Each key is flipped from whatever the row made it: complete ones are reset and the
        // others completed. The 30 frames afterwards give a script that reacts to the change time
        // to move something.
        for (const GuidEx& key :
             {Progress::Part2::Post::Intro, Progress::Part2::Materializer::Intro,
              Progress::Part2::BackupKey::InsertKey, Progress::Part3::CodeDoor::CodeConfirmed}) {
            if (Progress().IsQuestCompleted(key))
                Progress().ResetQuest(key);
            else
                Progress().CompleteQuest(key);
        }
        RunFrames(30);
        EXPECT_FLOAT_EQ(FatBot()->Position().X, robotX);
        EXPECT_EQ(FatBot()->GetActive(), row.robotShown);
        EXPECT_FLOAT_EQ(elevator->Position().Y, row.elevatorY);
    }
}

// Both starting states are tried, and in each the key is then turned to its opposite while the
// room is up. The arrival is marked complete so that no scene runs during the wait.
TEST_F(TerminalTest, TheCodeDoorIsOpenedOrClosedAtOnceAtTheLoadOnly) {
    for (const bool confirmed : {true, false}) {
        SCOPED_TRACE(confirmed);
        ResetGame();
        Progress().RemoveVariable(Progress::Part2::Post::Intro);
        std::vector<GuidEx> done{Progress::Part2::Post::Intro};
        if (confirmed) done.push_back(Progress::Part3::CodeDoor::CodeConfirmed);
        Up(false, done);
        auto* door = Object<Models::Portals::TunnelDoorModel>("CodeDoor");
        PlayTo(1.0f, false);
        EXPECT_EQ(door->IsOpen(), confirmed);
        // Comparing the state as well as IsOpen rules out a door that is still on its way when the
        // first second is over.
        EXPECT_EQ(door->State() == Models::Portals::PortalStates::Closed, !confirmed);
        if (confirmed)
            Progress().ResetQuest(Progress::Part3::CodeDoor::CodeConfirmed);
        else
            Progress().CompleteQuest(Progress::Part3::CodeDoor::CodeConfirmed);
        // Two more seconds are played after the flip, enough for a door that listened to the key
        // to have begun moving.
        PlayTo(3.0f, false);
        EXPECT_EQ(door->IsOpen(), confirmed) << "a later change leaves the door";
        Progress().RemoveVariable(Progress::Part3::CodeDoor::CodeConfirmed);
    }
}

// The checks follow each change without running a frame, so the activity has to be set within the
// change. Activity and usability are separate: the power alone decides whether the point is
// active, while CanInteract also needs a dialog to offer, which the failed firmware attempt takes
// away.
TEST_F(TerminalTest, TheTerminalsTalkPointIsActiveExactlyWithThePower) {
    Up(true);
    auto* point = TalkPoint("TalkInteractionWithTerminal");
    EXPECT_FALSE(point->GetActive());
    Progress().CompleteQuest(Progress::Part2::Post::Activated);
    EXPECT_TRUE(point->GetActive());
    EXPECT_TRUE(point->CanInteract());
    Progress().ResetQuest(Progress::Part2::Post::Activated);
    EXPECT_FALSE(point->GetActive());
    Progress().CompleteQuest(Progress::Part2::Post::Activated);
    Progress().CompleteQuest(Progress::Part2::Archive::RewriteFirmwareFail);
    EXPECT_TRUE(point->GetActive());
    EXPECT_FALSE(point->CanInteract()) << "active but with nothing to say";
}

// Each speaker's cycle is cancelled on every change and started again while its stage of the story lasts: the
// archive's from the key in the gate to the firmware attempt, the room's after it.
TEST_F(TerminalTest, TheSpeakersCyclesAreCancelledFirstThenStartedByTheirStage) {
    Progress().CompleteQuest(Progress::Part2::Post::Intro);
    // Load and Wake are called separately so the listeners can be attached in between; the script
    // already cancels the cycles while it starts, and those first signals belong to the test.
    Load(false);
    std::vector<std::string> heard;
    std::vector<std::unique_ptr<PortListener>> listeners;
    for (const char* name : {"TopSpeakerCycleMonolog", "BottomSpeakerCycleMonolog"}) {
        auto* cycle = Object<Models::Logic::CycleModel>(name);
        const std::string who = name == std::string("TopSpeakerCycleMonolog") ? "top" : "bottom";
        // The ports are given plain pointers, so each listener lives in its own allocation and
        // keeps its address while the vector grows. They are stored as top cancel, top start,
        // bottom cancel, bottom start, an order the cleanup at the end relies on.
        listeners.push_back(std::make_unique<PortListener>(
            PortListener::High([&heard, who] { heard.push_back(who + " cancel"); })));
        cycle->CancelOutPort->AddPort(listeners.back().get());
        listeners.push_back(std::make_unique<PortListener>(
            PortListener::High([&heard, who] { heard.push_back(who + " start"); })));
        cycle->OutPort->AddPort(listeners.back().get());
    }
    Wake();
    RunFrames(2);
    ASSERT_FALSE(heard.empty());
    // How many times the start routes is left open. Whatever the number, the entries must
    // alternate between the two cancels, and a start in the list would break the pattern.
    for (std::size_t i = 0; i < heard.size(); ++i)
        EXPECT_EQ(heard[i], i % 2 == 0 ? "top cancel" : "bottom cancel")
            << "neither starts before the key is in";

    struct Case {
        const char* name;
        GuidEx key;
        std::vector<std::string> heard;
    };
    // The rows build on each other without a reset: the second is played with the key still in the
    // gate and the top cycle running. Both cycles are cancelled before either is started, so the
    // two speakers do not overlap when the story moves from one to the other.
    const std::vector<Case> cases{
        {"the key goes in",
         Progress::Part2::BackupKey::InsertKey,
         {"top cancel", "bottom cancel", "top start"}},
        {"the firmware attempt fails",
         Progress::Part2::Archive::RewriteFirmwareFail,
         {"top cancel", "bottom cancel", "bottom start"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        heard.clear();
        Progress().CompleteQuest(row.key);
        RunFrames(2);
        EXPECT_EQ(heard, row.heard);
    }
    // The room outlives this function, because the fixture takes it down afterwards, so the
    // listeners come off the ports before the vector frees them. Taking the front one each time
    // follows the order in which they were added.
    for (const char* name : {"TopSpeakerCycleMonolog", "BottomSpeakerCycleMonolog"}) {
        auto* cycle = Object<Models::Logic::CycleModel>(name);
        cycle->CancelOutPort->RemovePort(listeners.front().get());
        listeners.erase(listeners.begin());
        cycle->OutPort->RemovePort(listeners.front().get());
        listeners.erase(listeners.begin());
    }
}

// A running cycle: the speaker's two lines in turn, 4 s each, then 8 s of quiet, over and over; once its stage
// of the story ends, the line shown goes at once and no other follows.
TEST_F(TerminalTest, EachSpeakersCycleRepeatsItsTwoLinesUntilItsStageEnds) {
    using namespace Progress::Part2;
    struct Case {
        const char* cycle;
        std::vector<GuidEx> done;
    };
    // Both rows have the intro complete, so the arrival does not run. The second adds the firmware
    // attempt to the first, which moves the story from the archive's speaker to the room's.
    const std::vector<Case> cases{
        {"TopSpeakerCycleMonolog", {Post::Intro, BackupKey::InsertKey}},
        {"BottomSpeakerCycleMonolog", {Post::Intro, BackupKey::InsertKey, Archive::RewriteFirmwareFail}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.cycle);
        ResetGame();
        Up(false, row.done);
        // A line's id is the MD5 of its dotted name, for example
        // "Terminal.TopSpeakerCycleMonolog[0]", so the test needs no table of ids.
        const std::array<GuidEx, 2> lines{Nodus::Conversion::ToMd5(fmt::format("Terminal.{}[0]", row.cycle)),
                                          Nodus::Conversion::ToMd5(fmt::format("Terminal.{}[1]", row.cycle))};
        // The cycle's windows open: their line, 0 or 1.
        std::vector<UI::UIWindow*> windows;
        // Picks the monologs out of all open dialog windows and maps their text ids to 0 or 1.
        // Windows with other texts are ignored, and an empty result means the cycle is silent at
        // this moment.
        auto shown = [&] {
            std::vector<int> now;
            GamePanel().DialogPart->Windows(windows);
            for (UI::UIWindow* window : windows)
                if (const auto* monolog = dynamic_cast<const UI::UIMonolog*>(window))
                    for (int i = 0; i < 2; ++i)
                        if (monolog->TextId() == lines[static_cast<std::size_t>(i)]) now.push_back(i);
            return now;
        };
        std::vector<std::pair<int, float>> appeared;
        std::vector<int> before;
        float quietAt = -1.0f;
        const float from = Seconds();
        // One round is 4 + 4 + 8 = 16 s, so 34 s cover two full rounds and the first line of the
        // third: lines appear at 0, 4, 16, 20 and 32 s. The next would come at 36 s, outside the
        // window, hence exactly five.
        while (Seconds() < from + 34.0f) {
            const std::vector<int> now = shown();
            for (int line : now)
                if (std::find(before.begin(), before.end(), line) == before.end())
                    appeared.emplace_back(line, Seconds());
            // Sampled once, on the first frame more than 10 s after the first line, which lies
            // inside the pause from 8 to 16 s. If something is shown then, 0 is stored instead of
            // the time; that ends the sampling too and fails the check for a positive value below.
            if (quietAt < 0.0f && !appeared.empty() && Seconds() > appeared.front().second + 10.0f)
                quietAt = now.empty() ? Seconds() : 0.0f;
            before = now;
            RunFrames(1);
        }
        ASSERT_EQ(appeared.size(), 5u) << ::testing::PrintToString(appeared);
        const float t0 = appeared.front().second;
        EXPECT_LT(t0, from + 0.1f) << "running from the start";
        const std::array<std::pair<int, float>, 5> expected{{{0, 0.0f}, {1, 4.0f}, {0, 16.0f}, {1, 20.0f}, {0, 32.0f}}};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(appeared[i].first, expected[i].first) << i;
            EXPECT_NEAR(appeared[i].second - t0, expected[i].second, 0.05f) << i;
        }
        EXPECT_GT(quietAt, 0.0f) << "nothing shown between the second line and the next round";
        // The window closes at about 34 s, while the line that appeared at 32 s is still up, so
        // there is something on screen for the stage change to remove.
        EXPECT_EQ(shown().size(), 1u) << "one line at a time";

        // The stage ends: the firmware is tried, or (for the room's cycle) taken back.
        if (Progress().IsQuestCompleted(Archive::RewriteFirmwareFail))
            Progress().ResetQuest(Archive::RewriteFirmwareFail);
        else
            Progress().CompleteQuest(Archive::RewriteFirmwareFail);
        // Checked before any frame is run: the change itself must take the window away, not the
        // line's own time running out.
        EXPECT_TRUE(shown().empty());
        // 17 s reach into the first line of a following round. A cycle that ran on from 34 s would
        // be at 51 s, and one begun afresh would be at 17 s; both fall within a line's 4 s, so
        // either would be caught.
        PlayTo(Seconds() + 17.0f, false);
        EXPECT_TRUE(shown().empty()) << "the cycle stays off";
    }
}

// The hero's place and the elevator's height follow different rules. Once the firmware has been
// tried the hero starts at the ordinary anchor again, while the elevator stays at 16 because it
// depends on the key in the gate alone.
TEST_F(TerminalTest, AFirstStartPlacesTheHeroInTheArchiveWhileTheKeyIsInAndTheFirmwareUntried) {
    struct Case {
        const char* name;
        std::vector<GuidEx> done;
        const char* anchor;
        float elevatorY;
    };
    const std::vector<Case> cases{
        {"nothing yet", {}, "AnchorPointOfHeroStartup", 2.0f},
        {"the key in", {Progress::Part2::BackupKey::InsertKey}, "AnchorPointOfHeroStartupInArchive", 16.0f},
        {"the firmware tried",
         {Progress::Part2::BackupKey::InsertKey, Progress::Part2::Archive::RewriteFirmwareFail},
         "AnchorPointOfHeroStartup",
         16.0f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ResetGame();
        Up(true, row.done);
        const auto* anchor = Object<Models::Common::PositionedModel>(row.anchor);
        EXPECT_FLOAT_EQ(hero->Position().X, anchor->Position().X);
        EXPECT_FLOAT_EQ(hero->Position().Y, anchor->Position().Y);
        // No frame has been run yet, so the camera must already stand at the hero's place and not
        // travel there over the following frames.
        EXPECT_FLOAT_EQ(level->CameraPart()->Observer->Position().x, anchor->Position().X)
            << "the camera snaps to the hero";
        EXPECT_FLOAT_EQ(Object<Models::Static::RailsPlatformModel>("ArchiveElevator")->Position().Y,
                        row.elevatorY);
        // The menu is looked for as the topmost panel after a few frames. The panel pointer is
        // cast to the base type so that both sides of the comparison have the same type.
        RunFrames(3);
        auto* hub = dynamic_cast<UI::UIHubLevelPart*>(level->UIPart());
        ASSERT_NE(hub, nullptr);
        ASSERT_FALSE(interface->Panels().empty());
        EXPECT_EQ(interface->Panels().back(), static_cast<UI::UIPanel*>(hub->PausePanel))
            << "the start menu opens";
        EXPECT_FALSE(Logged("Terminal FirstEnter started"));
    }
}

TEST_F(TerminalTest, ACodeCardCompletesTheMasterOfKeyOnlyAsTheLastUnreadCodeCard) {
    const GuidEx first("c0dec0dec0dec0dec0dec0dec0de0001");
    const GuidEx last("c0dec0dec0dec0dec0dec0dec0de0002");
    // The level's list of code cards is replaced before the room is loaded, so the achievement
    // depends on these two cards and not on the content's own.
    for (Core::LevelDefineDesc& desc : Definitions().LevelsDefines->Levels)
        if (desc.Name == "Terminal") desc.CodeCards = {first, last};
    Up(false, {Progress::Part2::Post::Intro});
    auto* reader = Object<Models::Static::Interactive::CodeChipReaderModel>("CodeReader");
    for (const CardCase& row : CardCases(last)) {
        SCOPED_TRACE(row.name);
        // The achievement, once complete, would hide the result of the following rows, so it is
        // taken back for each. The first card is read or merely collected as the row says, while
        // the inserted one is already marked as read when the reader's port fires.
        Progress().ResetQuest(Progress::Achievements::MasterOfKey);
        Progress().SetStoryState(first, row.firstRead ? Core::CardState::Read : Core::CardState::Collected);
        Progress().SetStoryState(last, Core::CardState::Read);
        reader->InsertedPort->Execute(row.argument);
        RunFrames(2);
        EXPECT_EQ(Progress().IsQuestCompleted(Progress::Achievements::MasterOfKey), row.master);
    }
}

// The achievement is taken back before each walk and must come again on the second one, so the
// script has to stay on the door's port and not stop listening after its first signal.
TEST_F(TerminalTest, EveryWalkOutOfTheSpareKeyDoorCompletesHopelessness) {
    Up(false, {Progress::Part2::Post::Intro});
    auto* door = Object<Models::Portals::DoorModelEx>("DoorToSpareKey");
    for (int walk = 0; walk < 2; ++walk) {
        SCOPED_TRACE(walk);
        Progress().ResetQuest(Progress::Achievements::Hopelessness);
        door->WentOutPort->Execute();
        RunFrames(2);
        EXPECT_TRUE(Progress().IsQuestCompleted(Progress::Achievements::Hopelessness));
    }
}

// The arrival: the robot fails to start the terminal (the lever falls back), hands over the fuses and the
// three of them speak; the fuses and the intro are marked only at the end.
TEST_F(TerminalTest, TheArrivalPlaysTheFailedStartAndTheFusesHandedOverThenMarksTheIntro) {
    // Neither the first start nor the intro is in play here, which is the combination that begins
    // the arrival scene.
    Up(false);
    changes.clear();
    ASSERT_TRUE(Logged("Terminal FirstEnter started"));
    EXPECT_EQ(GamePanel().ViewMode(), UI::UIGamePanel_ViewMode::LetterBox);
    EXPECT_FALSE(hero->InputPart->Enable());
    const auto* heroPlace = Object<Models::Common::PositionedModel>("AnchorOfHeroOnTerminal");
    // Hero and robot have to stand at their anchors before the first frame is drawn, so these
    // checks come straight after the wake.
    EXPECT_FLOAT_EQ(hero->Position().X, heroPlace->Position().X);
    EXPECT_EQ(hero->Orientation().Flip, Nodus::Flip2::Yes);
    EXPECT_FLOAT_EQ(FatBot()->Position().X,
                    Object<Models::Common::PositionedModel>("AnchorOfFatBotOnTerminal")->Position().X);
    EXPECT_TRUE(FatBot()->GetActive());

    bool leverWentOn = false;
    bool leverFellBack = false;
    std::size_t saidBeforeLever = 0;
    ActWhile(
        [&] {
            const LeverState state = Lever()->State();
            // Either state counts as the lever having gone on, since it is looked at once per
            // frame. Off counts as falling back only afterwards, because the lever is also off
            // before it is pressed. The number of lines spoken by then places the press within the
            // dialog.
            if (!leverWentOn && (state == LeverState::On || state == LeverState::TurnOn)) {
                leverWentOn = true;
                saidBeforeLever = Said().size();
            }
            if (leverWentOn && state == LeverState::Off) leverFellBack = true;
            return !Logged("Terminal FirstEnter ended");
        },
        40.0f);
    EXPECT_TRUE(leverWentOn);
    EXPECT_EQ(saidBeforeLever, 1u) << "the lever is pressed between the robot's first two lines";
    EXPECT_TRUE(leverFellBack) << "with the fuses missing the lever falls back";
    EXPECT_FALSE(Logged("Terminal TerminalOn started"));
    EXPECT_EQ(Said(), (std::vector<std::string>{
                          "dialog FatBot " + ArrivalLines[0], "dialog FatBot " + ArrivalLines[1],
                          "hand-over FatBot Hero " + Progress::Part2::Post::FuseReceivedR.ToString(),
                          "hand-over FatBot Hero " + Progress::Part2::Post::FuseReceivedG.ToString(),
                          "hand-over FatBot Hero " + Progress::Part2::Post::FuseReceivedB.ToString(),
                          "dialog FatBot " + ArrivalLines[2], "dialog FatBot " + ArrivalLines[3],
                          "dialog Hero " + ArrivalLines[4]}));
    // The list was emptied after the wake, so this is everything the scene wrote. The three
    // hand-overs are logged in the middle of the scene, but the fuse keys and the intro come
    // together at its end, the intro last.
    EXPECT_EQ(changes,
              (std::vector<GuidEx>{Progress::Part2::Post::FuseReceivedR, Progress::Part2::Post::FuseReceivedG,
                                   Progress::Part2::Post::FuseReceivedB, Progress::Part2::Post::Intro}));
    EXPECT_EQ(GamePanel().ViewMode(), UI::UIGamePanel_ViewMode::Normal);
    EXPECT_TRUE(hero->InputPart->Enable());
}

TEST_F(TerminalTest, LeavingDuringTheArrivalLeavesTheIntroToPlayAgain) {
    Up(false);
    // Six seconds in, the scene is well under way but has not finished, which the assertion
    // confirms before the room is left.
    PlayTo(6.0f);
    ASSERT_FALSE(Logged("Terminal FirstEnter ended"));
    // Leaving the room is played by calling the script's disable directly. The routine must then
    // log that it stopped, not that it ended, and since its keys are written at its end none may
    // be complete: the next visit finds the story as it was.
    script->OnManagedDisable();
    EXPECT_TRUE(Logged("Terminal FirstEnter stopped"));
    EXPECT_FALSE(Progress().IsQuestCompleted(Progress::Part2::Post::Intro));
    EXPECT_FALSE(Progress().IsQuestCompleted(Progress::Part2::Post::FuseReceivedR));
}

// Red and blue put in: the walk out of the workshop door confirms them 1.5 s apart, and without the green one
// there is no Electrician; with all three put in it is completed after the last.
TEST_F(TerminalTest, AWalkOutOfADoorConfirmsTheFusesPutInOneAfterTheOther) {
    struct Case {
        const char* name;
        std::vector<GuidEx> putIn;
        std::vector<GuidEx> confirmed;
        bool electrician;
    };
    using namespace Progress::Part2::Post;
    const std::vector<Case> cases{
        {"red and blue",
         {WiringCabinetRepairedR, WiringCabinetRepairedB},
         {WiringCabinetRepairedRConfirm, WiringCabinetRepairedBConfirm},
         false},
        {"all three",
         {WiringCabinetRepairedR, WiringCabinetRepairedG, WiringCabinetRepairedB},
         {WiringCabinetRepairedRConfirm, WiringCabinetRepairedGConfirm, WiringCabinetRepairedBConfirm},
         true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ResetGame();
        // No door port is fired in this test. With fuses put in but not confirmed, the scene
        // follows from the start of the visit alone.
        std::vector<GuidEx> done = row.putIn;
        done.push_back(Intro);
        Up(false, done);
        std::vector<std::pair<GuidEx, float>> at;
        float started = -1.0f;
        while (Seconds() < 12.0f) {
            const std::size_t before = changes.size();
            RunFrames(1);
            // The scene's start is looked for before the changes of the same frame are stamped, so
            // their times are counted from it. If it never starts, the assertion after the loop
            // fails before any of these times are used.
            if (started < 0.0f && Logged("Terminal ShowWireCabinetIndicatorRepair started"))
                started = Seconds();
            for (std::size_t i = before; i < changes.size(); ++i)
                at.emplace_back(changes[i], Seconds() - started);
        }
        ASSERT_GE(started, 0.0f) << "no confirmation scene";
        EXPECT_TRUE(Logged("Terminal ShowWireCabinetIndicatorRepair ended"));
        std::vector<GuidEx> keys;
        for (const auto& change : at) keys.push_back(change.first);
        // The achievement is expected after the last confirmation and, since the whole list is
        // compared, an Electrician written without the green fuse would show up as an extra entry.
        std::vector<GuidEx> expected = row.confirmed;
        if (row.electrician) expected.push_back(Progress::Achievements::Electrician);
        EXPECT_EQ(keys, expected);
        // A missing fuse takes up no time of its own: red and blue are confirmed at 1.5 and 3.0 s,
        // and all three at 1.5, 3.0 and 4.5 s after the scene begins.
        for (std::size_t i = 0; i < row.confirmed.size() && i < at.size(); ++i)
            EXPECT_NEAR(at[i].second, 1.5f * static_cast<float>(i + 1), 0.05f) << i;
        EXPECT_EQ(Progress().IsQuestCompleted(Progress::Achievements::Electrician), row.electrician);
        EXPECT_EQ(GamePanel().ViewMode(), UI::UIGamePanel_ViewMode::Normal);
        EXPECT_TRUE(hero->InputPart->Enable());
    }
}

TEST_F(TerminalTest, TheLeverWithTwoFusesFallsBackAndPlaysNothing) {
    using namespace Progress::Part2::Post;
    // The confirmations are set without the fuses' put-in keys, so no confirmation scene is
    // waiting and the lever can be tried on its own.
    Up(false, {Intro, WiringCabinetRepairedRConfirm, WiringCabinetRepairedBConfirm});
    PlayTo(1.0f, false);
    log.Lines.clear();
    Lever()->TurnOnPort->Execute();
    PlayTo(4.0f, false);
    EXPECT_EQ(Lever()->State(), LeverState::Off);
    for (const std::string& line : log.Lines) EXPECT_EQ(line.find(" started"), std::string::npos) << line;
    EXPECT_TRUE(Said().empty());
}

// The order of the variants is left open, so their indices are sorted before the comparison. Both
// the hero's line and the reply must belong to the same pair, and a variant given twice in three
// talks would fail the final check.
TEST_F(TerminalTest, ThreeTalksAtTheRobotGiveItsThreeFuseVariantsOnceEach) {
    Up(false, {Progress::Part2::Post::Intro});
    PlayTo(1.0f, false);
    std::vector<std::size_t> variants;
    for (int talk = 0; talk < 3; ++talk) {
        log.Lines.clear();
        Talk("TalkInteractionWithFatBot");
        const std::vector<std::string> said = Said();
        ASSERT_EQ(said.size(), 2u) << talk;
        const auto variant =
            std::find_if(FuseVariants.begin(), FuseVariants.end(), [&said](const auto& pair) {
                return said[0] == "dialog Hero " + pair.first && said[1] == "dialog FatBot " + pair.second;
            });
        ASSERT_NE(variant, FuseVariants.end()) << said[0] << " / " << said[1];
        variants.push_back(static_cast<std::size_t>(variant - FuseVariants.begin()));
    }
    std::sort(variants.begin(), variants.end());
    EXPECT_EQ(variants, (std::vector<std::size_t>{0, 1, 2}));
}

// With all fuses confirmed the lever powers the terminal: the terminal and the hero, its monolog, the
// terminal and the robot, the spare-key door opened, the power marked and the terminal's talk point usable.
TEST_F(TerminalTest, TheLeverWithAllFusesPowersTheTerminal) {
    using namespace Progress::Part2::Post;
    // The three confirmations alone satisfy the lever here. The power is left out of the keys, so
    // it has to be marked by the scene under test.
    Up(false,
       {Intro, WiringCabinetRepairedRConfirm, WiringCabinetRepairedGConfirm, WiringCabinetRepairedBConfirm});
    PlayTo(1.0f, false);
    log.Lines.clear();
    changes.clear();
    Lever()->TurnOnPort->Execute();
    // The scene has eleven lines to dismiss and the loop gives up at level time 80 s; the two
    // assertions that follow tell a scene that did not start from one that did not finish.
    ActWhile([this] { return !Logged("Terminal TerminalOn ended"); }, 80.0f);
    ASSERT_TRUE(Logged("Terminal TerminalOn started"));
    ASSERT_TRUE(Logged("Terminal TerminalOn ended"));
    std::vector<std::string> expected;
    const char* speakers[] = {"Console", "Hero", "Console", "Hero", "Console"};
    for (int i = 0; i < 5; ++i)
        expected.push_back(std::string("dialog ") + speakers[i] + " " + PowerLines[i]);
    expected.push_back("monolog Console " + PowerLines[5]);
    const char* after[] = {"Console", "FatBot", "Console", "FatBot", "Console"};
    for (int i = 0; i < 5; ++i)
        expected.push_back(std::string("dialog ") + after[i] + " " + PowerLines[6 + i]);
    EXPECT_EQ(Said(), expected);
    EXPECT_TRUE(Object<Models::Portals::DoorModelEx>("DoorToSpareKey")->State() ==
                Models::Portals::PortalStates::Opened);
    // The change is searched for anywhere in the list, so its place among the scene's other writes
    // is not fixed by this test.
    EXPECT_TRUE(std::find(changes.begin(), changes.end(), Activated) != changes.end());
    EXPECT_TRUE(TalkPoint("TalkInteractionWithTerminal")->CanInteract());
    EXPECT_FALSE(Lever()->CanInteract()) << "the lever is done with";
    EXPECT_EQ(GamePanel().ViewMode(), UI::UIGamePanel_ViewMode::Normal);
    EXPECT_TRUE(hero->InputPart->Enable());
}

// A room whose script misses a reference, or a port it drives, logs each by its name and does nothing else.
TEST_F(TerminalTest, AMissingReferenceIsLoggedByNameAndLeavesTheScriptInert) {
    struct Case {
        const char* name;
        std::function<void(Terminal&)> unset;
        std::vector<std::string> logged;
    };
    // The messages are expected in the script's own order of checking, not in the order of
    // unsetting: the first row clears CodeReader before TopSpeaker, yet TopSpeaker is reported
    // first. A single empty button is reported under the name of the whole list.
    const std::vector<Case> cases{
        {"two fields",
         [](Terminal& room) {
             room.CodeReader = nullptr;
             room.TopSpeaker = nullptr;
         },
         {"Terminal: TopSpeaker is not set", "Terminal: CodeReader is not set"}},
        {"a button of the list",
         [](Terminal& room) { room.CodeChangingButtons[2] = nullptr; },
         {"Terminal: CodeChangingButtons is not set"}},
        {"a port of the lever",
         [](Terminal& room) { room.TerminalOnLever->TurnOffPort = nullptr; },
         {"Terminal: TerminalOnLever's TurnOff port is not set"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ResetGame();
        Load(false);
        // Kept before the row runs, because the last row clears this port on the lever itself. It
        // is put back at the end of each pass, before the room is taken down.
        Models::Common::InPort* turnOff = script->TerminalOnLever->TurnOffPort;
        row.unset(*script);
        // Drops what the load has logged, so the errors counted below come from the start alone.
        ClearLogs();
        Wake();
        RunFrames(3);
        const auto errors = Logs(Host::LogKind::Error);
        ASSERT_EQ(errors.size(), row.logged.size());
        for (std::size_t i = 0; i < errors.size(); ++i)
            EXPECT_NE(errors[i].message.find(row.logged[i]), std::string::npos) << errors[i].message;
        // The room is loaded in the state that would play the arrival, so an empty log shows that
        // the script gave up before doing any of its work.
        EXPECT_TRUE(log.Lines.empty()) << "no routing and no arrival";
        EXPECT_FALSE(TalkPoint("TalkInteractionWithFatBot")->DialogProcess.first);
        Progress().CompleteQuest(Progress::Part2::Post::Activated);
        EXPECT_TRUE(log.Lines.empty()) << "it does not listen to the progress";
        Object<Models::Static::Interactive::LeverModel>("TerminalOnLever")->TurnOffPort = turnOff;
    }
}

// The arrival waits in the routines of the frames; the room's steps meanwhile allocate nothing once warm.
TEST_F(TerminalTest, AWarmStepOfTheRoomDuringTheArrivalAllocatesNothing) {
    Up(false);
    // The first second and a half lets buffers grow to the size they need; the assertion makes
    // sure that the arrival is under way and the measured steps are not those of an idle room.
    PlayTo(1.5f, false);
    ASSERT_TRUE(Logged("Terminal FirstEnter started"));
    const Bench::AllocationScope allocations;
    // The level's fixed update is called directly instead of running frames, so the counting scope
    // holds the room's steps without the routines and windows that a frame would add.
    for (int i = 0; i < 64; ++i) level->ManagedFixedUpdate();
    EXPECT_EQ(allocations.Count(), 0u);
}

// The room's later lines by their dotted names, as the language packs name them.
std::string TextOf(const std::string& name) {
    // Gives the id in its text form: "Archive_CanGetSpareKey[0]" is hashed as
    // "Terminal.Archive_CanGetSpareKey[0]".
    return Nodus::Conversion::ToMd5("Terminal." + name).ToString();
}
// Builds a spoken line exactly as the script logs it, with the speaker's name between the kind and
// the id, so it can be compared with an entry of Said.
std::string SaidLine(const char* speaker, const std::string& name) {
    return std::string("dialog ") + speaker + " " + TextOf(name);
}

class TerminalArchiveTest : public TerminalTest {
public:
    // Runs the talk point's dialog with the player acting; the first frame shows it framed, the end unframed.
    void FramedTalk(const std::string& point) {
        auto& process = TalkPoint(point)->DialogProcess;
        ASSERT_TRUE(process.first) << point << " offers nothing";
        const Host::RoutineHandle talk = script->StartRoutine(process.first());
        RunFrames(1);
        EXPECT_EQ(GamePanel().ViewMode(), UI::UIGamePanel_ViewMode::LetterBox);
        EXPECT_FALSE(hero->InputPart->Enable());
        // The limit is 60 s here, since one of the archive dialogs alone has thirteen lines. After
        // the talk the hero's input has to be given back, or the player would be left unable to
        // move.
        ActWhile([this, talk] { return script->IsRoutineRunning(talk); }, Seconds() + 60.0f);
        ASSERT_FALSE(script->IsRoutineRunning(talk)) << "the talk never ended";
        EXPECT_EQ(GamePanel().ViewMode(), UI::UIGamePanel_ViewMode::Normal);
        EXPECT_TRUE(hero->InputPart->Enable());
    }
    // A visit with the key in the gate, the hero put in the archive once the start has placed it at its door.
    void IntoTheArchive() {
        using namespace Progress::Part2;
        // This is not a first start, so the hero is not placed in the archive by the load even
        // though the key is in the gate; that is why it is moved by hand afterwards.
        Up(false, {Post::Intro, Post::Activated, BackupKey::KeyFound, BackupKey::InsertKey});
        PlayTo(1.0f, false);
        hero->SetPosition(
            Object<Models::Common::PositionedModel>("AnchorPointOfHeroStartupInArchive")->Position());
        PlayTo(1.5f, false);
    }
    Core::BackgroundSoundController& Music() { return *level->Services().Music; }
    Assets::Scripts::Effects::AudioSourceExtended* Sound(const std::string& name) {
        return Object<Assets::Scripts::Effects::AudioSourceExtended>(name);
    }
};

// The order carries meaning: the hint test turns a part's index into a bit, 8 for the first down
// to 1 for the last.
const std::vector<GuidEx> MaterializerParts{
    Progress::Part2::Materializer::SchemeFound, Progress::Part2::Materializer::StabilizerFound,
    Progress::Part2::Materializer::CrucibleFound, Progress::Part2::Materializer::SplitterFound};

// One room serves all the rows, with the keys reset in between. Two of the rows also take the
// power away from the terminal's talk point while its dialog is still played, which works because
// FramedTalk starts the offered routine itself and does not go through the point.
TEST_F(TerminalArchiveTest, TheSixShortDialogsAreFramedAndSpokenInTheirOrder) {
    struct Case {
        const char* routine;
        std::vector<GuidEx> done;
        const char* point;
        std::vector<const char*> speakers;
    };
    std::vector<GuidEx> allParts = MaterializerParts;
    const std::vector<Case> cases{
        {"SpareKey_RoomNotEnteredDialogWithFatBot",
         {Progress::Part2::Post::Activated},
         "TalkInteractionWithFatBot",
         {"FatBot", "Hero"}},
        {"SpareKey_RoomNotEnteredDialogWithTerminal", {}, "TalkInteractionWithTerminal", {"Hero", "Console"}},
        {"SpareKey_NotAvailableDialogWithFatBot",
         {Progress::Part2::BackupKey::Intro},
         "TalkInteractionWithFatBot",
         {"FatBot", "Hero", "FatBot"}},
        {"Materializer_AfterAllDetailsFound", allParts, "TalkInteractionWithTerminal", {"Hero", "Console"}},
        {"Archive_CanGetSpareKey", {Progress::Loot::FermaGun}, "TalkInteractionWithTerminal", {"Console"}},
        {"Archive_JustNeedToInsertKey",
         {Progress::Part2::BackupKey::KeyFound},
         "TalkInteractionWithTerminal",
         {"Console"}},
    };
    std::vector<GuidEx> used{Progress::Part2::Post::Activated, Progress::Part2::BackupKey::Intro,
                             Progress::Loot::FermaGun, Progress::Part2::BackupKey::KeyFound};
    used.insert(used.end(), MaterializerParts.begin(), MaterializerParts.end());
    Up(false, {Progress::Part2::Post::Intro});
    PlayTo(1.0f, false);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.routine);
        for (const GuidEx& key : used) Progress().ResetQuest(key);
        Complete(row.done);
        // The offer is checked before the log is emptied, because it is read from the log; after
        // the clear Offer would return "never".
        ASSERT_EQ(Offer(row.point), std::string(row.routine) + " " + GuidEx::Empty.ToString());
        log.Lines.clear();
        FramedTalk(row.point);
        std::vector<std::string> expected;
        // A line's index within the dialog is also its number in the dotted name, so the speakers'
        // list fixes both the length of the dialog and who says which line.
        for (std::size_t i = 0; i < row.speakers.size(); ++i)
            expected.push_back(SaidLine(row.speakers[i], fmt::format("{}[{}]", row.routine, i)));
        EXPECT_EQ(Said(), expected);
    }
}

// The robot comes forward during the terminal's talk and walks off through the workshop door after it, while
// the player has the hero again and the materializer is introduced.
TEST_F(TerminalArchiveTest, TheTerminalCallsTheRobotForwardAndSendsItOffToTheWorkshop) {
    using namespace Progress::Part2;
    Up(false, {Post::Intro, Post::Activated, BackupKey::Intro});
    PlayTo(1.0f, false);
    log.Lines.clear();
    const auto* front = Object<Models::Common::PositionedModel>("AnchorOfFatBotOnTurnOnTerminal");
    // Where the robot stands before the talk gives the starting value of the distance, so the
    // check below passes only if the robot has come closer than its resting place or already rests
    // within 0.6.
    const float restX = FatBot()->Position().X;
    float nearest = std::abs(restX - front->Position().X);
    auto& process = TalkPoint("TalkInteractionWithTerminal")->DialogProcess;
    ASSERT_TRUE(process.first);
    const Host::RoutineHandle talk = script->StartRoutine(process.first());
    ActWhile(
        [&] {
            // The robot comes forward and may leave again before the talk is over, so the smallest
            // distance over all frames is kept instead of the final one.
            nearest = std::min(nearest, std::abs(FatBot()->Position().X - front->Position().X));
            return script->IsRoutineRunning(talk);
        },
        Seconds() + 60.0f);
    ASSERT_FALSE(script->IsRoutineRunning(talk));
    EXPECT_LT(nearest, 0.6f) << "the robot came to the terminal";
    const char* speakers[] = {"Hero",    "Console", "Hero",    "Console", "Console", "Console", "Hero",
                              "Console", "Console", "Console", "Console", "FatBot",  "FatBot"};
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < std::size(speakers); ++i)
        expected.push_back(
            SaidLine(speakers[i], fmt::format("SpareKey_NotAvailableDialogWithTerminal[{}]", i)));
    EXPECT_EQ(Said(), expected);
    // The introduction is marked while the robot is still on its way out. Were it tied to the end
    // of the walk, a player leaving early would have to go through the talk again.
    EXPECT_TRUE(Progress().IsQuestCompleted(Materializer::Intro)) << "at the talk's end";
    EXPECT_TRUE(hero->InputPart->Enable());
    EXPECT_EQ(GamePanel().ViewMode(), UI::UIGamePanel_ViewMode::Normal);
    EXPECT_TRUE(FatBot()->GetActive()) << "still walking off";
    EXPECT_EQ(Offer("TalkInteractionWithTerminal"),
              "Materializer_NothingFound_Mother " + GuidEx::Empty.ToString());

    // Up to 30 s are allowed for the walk. The robot is switched off where it arrives, so its
    // position can still be read and must lie at the workshop door.
    const float end = Seconds() + 30.0f;
    while (Seconds() < end && FatBot()->GetActive()) RunFrames(1);
    EXPECT_FALSE(FatBot()->GetActive()) << "gone through the workshop door";
    const auto* door = Object<Models::Portals::DoorModelEx>("DoorToWorkshop");
    EXPECT_NEAR(FatBot()->Position().X, door->Position().X, 0.6f);
}

// Every set of found parts gives its exchange, the other speaker first; tested through the shared routine.
TEST_F(TerminalArchiveTest, TheHintGivesTheExchangeOfExactlyTheFoundParts) {
    // Bits: scheme 8, stabilizer 4, crucible 2, splitter 1; the exchange of each of the sixteen sets.
    const std::array<int, 16> exchange{1, 2, 3, 6, 4, 7, 8, 12, 5, 9, 10, 13, 11, 14, 15, 15};
    Up(false, {Progress::Part2::Post::Intro});
    PlayTo(1.0f, false);
    auto* terminal = Object<Models::Static::Interactive::TerminalModel>("Console");
    for (int set = 0; set < 16; ++set) {
        SCOPED_TRACE(set);
        for (int part = 0; part < 4; ++part) {
            const GuidEx& key = MaterializerParts[static_cast<std::size_t>(part)];
            // The first part has bit 8, the next 4, then 2 and 1. Set 9 is 8 + 1, so the scheme
            // and the splitter are completed and entry 9 of the table asks for exchange 9. Sets 14
            // and 15 share exchange 15: once the other three parts are found, the splitter makes
            // no difference.
            if (set & (8 >> part))
                Progress().CompleteQuest(key);
            else
                Progress().ResetQuest(key);
        }
        log.Lines.clear();
        // The routine is started directly with the script, the hero and the console, so no talk
        // point has to offer it and the other variants cannot come up in its place.
        const Host::RoutineHandle hint =
            script->StartRoutine(Terminal::Materializer_NothingFound(*script, hero, terminal));
        ActWhile([this, hint] { return script->IsRoutineRunning(hint); }, Seconds() + 10.0f);
        ASSERT_FALSE(script->IsRoutineRunning(hint));
        const int n = exchange[static_cast<std::size_t>(set)];
        EXPECT_EQ(Said(), (std::vector<std::string>{
                              SaidLine("Console", fmt::format("Materializer_NothingFound.E{}[0]", n)),
                              SaidLine("Hero", fmt::format("Materializer_NothingFound.E{}[1]", n))}));
    }
}

// Two passes of four talks: each pass gives the three variants and the hint once each, in their speaker
// order.
TEST_F(TerminalArchiveTest, FourTalksAtTheTerminalGiveItsFourVariantsOncePerPass) {
    using namespace Progress::Part2;
    // The scheme and the splitter are found, which selects exchange 9 for the hint, the fourth
    // entry of the list below.
    Up(false, {Post::Intro, Post::Activated, BackupKey::Intro, Materializer::Intro, Materializer::SchemeFound,
               Materializer::SplitterFound});
    PlayTo(1.0f, false);
    const std::vector<std::vector<std::string>> variants{
        {SaidLine("Console", "Materializer_NothingFound_Mother.V0[0]"),
         SaidLine("Hero", "Materializer_NothingFound_Mother.V0[1]")},
        {SaidLine("Console", "Materializer_NothingFound_Mother.V1[0]"),
         SaidLine("Hero", "Materializer_NothingFound_Mother.V1[1]")},
        {SaidLine("Hero", "Materializer_NothingFound_Mother.V2[0]"),
         SaidLine("Console", "Materializer_NothingFound_Mother.V2[1]")},
        {SaidLine("Console", "Materializer_NothingFound.E9[0]"),
         SaidLine("Hero", "Materializer_NothingFound.E9[1]")}};
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::size_t> given;
        for (int talk = 0; talk < 4; ++talk) {
            SCOPED_TRACE(pass * 4 + talk);
            log.Lines.clear();
            FramedTalk("TalkInteractionWithTerminal");
            // The whole exchange is compared, so a variant with the right lines but the wrong
            // speaker order is not found. In the third one the hero speaks first.
            const auto found = std::find(variants.begin(), variants.end(), Said());
            ASSERT_NE(found, variants.end()) << ::testing::PrintToString(Said());
            given.push_back(static_cast<std::size_t>(found - variants.begin()));
        }
        std::sort(given.begin(), given.end());
        // Sorting makes the order within a pass irrelevant. What is fixed is that no variant
        // returns before all four have been given, and that a second pass gives the full set
        // again.
        EXPECT_EQ(given, (std::vector<std::size_t>{0, 1, 2, 3})) << "pass " << pass;
    }
}

TEST_F(TerminalArchiveTest, ALaserAlreadyAtThirtyDegreesIsSwitchedOffOnTheFrameTheTurnBegins) {
    using namespace Progress::Part2;
    IntoTheArchive();
    auto* laser = Object<Models::Mobs::LaserModel>("LaserInArchive");
    // The turn is finished at 30 degrees, so a laser already standing there leaves it nothing to
    // do. The routine must notice this at once and not wait for a movement that does not come.
    laser->ForceRotateTo(30.0f);
    log.Lines.clear();
    Object<Models::Static::Interactive::InteractionWithSomethingModel>("InteractionWithProgrammer")
        ->OutPort->Execute();
    // On once the ray is at full power; off from the first frame its power falls again.
    float onAt = -1.0f, offAt = -1.0f;
    ActWhile(
        [&] {
            // The switching on has to be seen first, as the power is also below 1 before the laser
            // is used; without that condition the off time would be taken on the first frame.
            if (onAt < 0.0f && laser->ShootingState() >= 1.0f) onAt = Seconds();
            if (onAt >= 0.0f && offAt < 0.0f && laser->ShootingState() < 1.0f) offAt = Seconds();
            return offAt < 0.0f;
        },
        60.0f);
    // Both times start at -1, so these assertions catch a laser that did not reach full power or
    // was not switched off within the limit.
    ASSERT_GE(onAt, 0.0f);
    ASSERT_GE(offAt, 0.0f);
    // The ray takes half a second to reach full power, and the scene waits 1.5 s after switching it on.
    EXPECT_NEAR(offAt - onAt, 1.0f, 0.1f) << "no turn to wait for";
}

// The key in the gate: the gate opens, the screen darkens at 2 per second with the music going to 0 and the
// ride's loop fading in over the darkness time; at the top stop the loop stops, the music comes back and the
// key is marked last.
TEST_F(TerminalArchiveTest, TheKeyInTheGateRidesTheElevatorUpInTheDarkAndMarksTheKeyAtTheTop) {
    using namespace Progress::Part2;
    Up(false, {Post::Intro, Post::Activated, BackupKey::KeyFound});
    PlayTo(1.0f, false);
    auto* darkness = GamePanel().DarknessEffect;
    auto* elevator = Object<Models::Static::RailsPlatformModel>("ArchiveElevator");
    auto* gate = Object<Models::Portals::Gate2Model>("ArchiveGate");
    auto* chill = Sound("ElevatorChillSound");
    auto* stop = Sound("ElevatorStopSound");
    const float volume = Music().Volume();
    // With a volume of 0 to begin with, the later check that the music fell silent would prove
    // nothing.
    ASSERT_GT(volume, 0.0f);
    changes.clear();
    log.Lines.clear();
    Object<Models::Static::Interactive::KeyholeModel>("ArchiveGateKeyhole")->SignalPort->Execute();
    RunFrames(1);
    ASSERT_TRUE(Logged("Terminal Archive_RoadToIt started"));
    // These states come and go during the ride, so each flag stays set once its state has been
    // seen. They are checked together after the scene has ended.
    bool gateOpened = false, dark = false, silent = false, chillPlayed = false, topReached = false;
    float darkSpeed = 0.0f, topY = 0.0f;
    int stopPlaysAtTop = -1;
    while (Seconds() < 40.0f && !Logged("Terminal Archive_RoadToIt ended")) {
        RunFrames(1);
        gateOpened = gateOpened || gate->IsOpen();
        // The speed is read on the first fully dark frame, while the value used for darkening is
        // still in place.
        if (darkness->Darkness() >= 1.0f && !dark) {
            dark = true;
            darkSpeed = darkness->ChangingSpeed();
        }
        silent = silent || Music().Volume() <= 0.0f;
        chillPlayed = chillPlayed || chill->IsPlaying();
        // The top counts as reached slightly below 16, so the play count is taken just before the
        // arrival. It must still be 0 there and 1 after the scene, which places the stop sound at
        // the stop itself. The starting value of -1 fails the check if the top is not reached.
        if (!topReached && elevator->Position().Y >= 15.9f) {
            topReached = true;
            topY = elevator->Position().Y;
            stopPlaysAtTop = stop->PlayCount();
        }
    }
    ASSERT_TRUE(Logged("Terminal Archive_RoadToIt ended"));
    EXPECT_TRUE(gateOpened);
    EXPECT_TRUE(dark);
    EXPECT_FLOAT_EQ(darkSpeed, 2.0f);
    EXPECT_TRUE(silent) << "the music went to 0 on the way";
    EXPECT_TRUE(chillPlayed);
    EXPECT_TRUE(topReached);
    EXPECT_NEAR(topY, 16.0f, 0.2f);
    EXPECT_EQ(stopPlaysAtTop, 0) << "the stop sound waits for the top";
    EXPECT_EQ(stop->PlayCount(), 1);
    EXPECT_LT(darkness->Darkness(), 1.0f);
    EXPECT_NEAR(Music().Volume(), 0.0f, 0.05f) << "the music only begins its way back at the end";
    // The scene ends before the music has recovered, so it is given 5 s to return to the volume
    // measured at the start.
    PlayTo(Seconds() + 5.0f, false);
    EXPECT_NEAR(Music().Volume(), volume, 1e-3f) << "back to its earlier level";
    EXPECT_FALSE(chill->IsPlaying());
    ASSERT_FALSE(changes.empty());
    // The key is the last thing written, so a ride broken off earlier leaves it unmarked and can
    // be taken again.
    EXPECT_EQ(changes.back(), BackupKey::InsertKey);
    EXPECT_NEAR(hero->Position().Y, elevator->Position().Y + 1.0f, 0.6f) << "the hero rode up";
    EXPECT_EQ(GamePanel().ViewMode(), UI::UIGamePanel_ViewMode::Normal);
    EXPECT_TRUE(hero->InputPart->Enable());
}

// The firmware attempt from the archive: who speaks and when, the console's six lines, the laser's turn, the
// ride down and the marks at the end.
TEST_F(TerminalArchiveTest, TheFirmwareAttemptFailsAndTheElevatorCarriesTheHeroBack) {
    using namespace Progress::Part2;
    IntoTheArchive();
    auto* laser = Object<Models::Mobs::LaserModel>("LaserInArchive");
    auto* gate = Object<Models::Portals::Gate2Model>("ArchiveGate");
    auto* console = GamePanel().ConsoleEffect;
    // The console may already hold lines, so the six new ones are counted and compared from this
    // offset on.
    const std::size_t linesBefore = console->TextLines().size();
    changes.clear();
    log.Lines.clear();
    Object<Models::Static::Interactive::InteractionWithSomethingModel>("InteractionWithProgrammer")
        ->OutPort->Execute();
    RunFrames(1);
    ASSERT_TRUE(Logged("Terminal InteractionWithProgrammer_TryToRewriteFirmware started"));
    std::vector<float> lineAt, saidAt;
    std::vector<std::string> saidLines;
    float laserOffAt = -1.0f;
    bool laserWasOn = false, gateOpened = false, gateClosedAfter = false;
    // Starts far above any real angle, so the check against 30 degrees fails if the laser's
    // switching off is not seen.
    float minGunAngle = 1000.0f;
    while (Seconds() < 120.0f && !Logged("Terminal InteractionWithProgrammer_TryToRewriteFirmware ended")) {
        // The sizes are taken before the frame and compared after it, so every new spoken or
        // console line is stamped with the time of the frame that brought it.
        const std::size_t said = Said().size();
        const std::size_t written = console->TextLines().size();
        RunFrames(1);
        for (std::size_t i = written; i < console->TextLines().size(); ++i) lineAt.push_back(Seconds());
        const std::vector<std::string> now = Said();
        for (std::size_t i = said; i < now.size(); ++i) {
            saidLines.push_back(now[i]);
            saidAt.push_back(Seconds());
        }
        if (laser->ShootingState() >= 1.0f) laserWasOn = true;
        // The angle is taken on the first frame on which the power falls again, which is as close
        // to the moment of switching off as a look per frame allows.
        if (laserWasOn && laserOffAt < 0.0f && laser->ShootingState() < 1.0f) {
            laserOffAt = Seconds();
            minGunAngle = laser->GunAngle();
        }
        gateOpened = gateOpened || gate->IsOpen();
        if (gateOpened && gate->State() == Models::Portals::PortalStates::Closing) gateClosedAfter = true;
        // The player acts on the dialogs and the console, not on the monologs' own time.
        if (GamePanel().ViewMode() == UI::UIGamePanel_ViewMode::LetterBox &&
            static_cast<int>(Seconds() * 10) % 7 == 0)
            GamePanel().OnInputActionStarted(Core::Input::InputAction::Jump);
    }
    ASSERT_TRUE(Logged("Terminal InteractionWithProgrammer_TryToRewriteFirmware ended"));
    // The close is asked on the routine's last frame; the gate takes it up on a later step.
    const float closeAskedAt = Seconds();
    while (!gateClosedAfter && Seconds() < closeAskedAt + 1.0f) {
        RunFrames(1);
        if (gateOpened && gate->State() == Models::Portals::PortalStates::Closing) gateClosedAfter = true;
    }
    const std::string routine = "InteractionWithProgrammer_TryToRewriteFirmware";
    // The first three lines are dialogs, the last three monologs that run without the player's
    // input.
    EXPECT_EQ(saidLines, (std::vector<std::string>{SaidLine("Hero", routine + "[0]"),
                                                   SaidLine("TopSpeaker", routine + "[1]"),
                                                   SaidLine("TopSpeaker", routine + "[2]"),
                                                   "monolog TopSpeaker " + TextOf(routine + "[3]"),
                                                   "monolog TopSpeaker " + TextOf(routine + "[4]"),
                                                   "monolog Hero " + TextOf(routine + "[5]")}));
    std::vector<GuidEx> expectedLines;
    for (int i = 0; i < 6; ++i)
        expectedLines.push_back(Nodus::Conversion::ToMd5(fmt::format("Terminal.{}.Console[{}]", routine, i)));
    ASSERT_EQ(console->TextLines().size(), linesBefore + 6);
    EXPECT_TRUE(std::equal(expectedLines.begin(), expectedLines.end(),
                           console->TextLines().begin() + static_cast<std::ptrdiff_t>(linesBefore)));
    // The sizes are asserted before the entries are read by index below.
    ASSERT_EQ(lineAt.size(), 6u);
    ASSERT_EQ(saidAt.size(), 6u);
    // The console lines follow each other every 1.5 s except between the fourth and the fifth,
    // index 3 to 4, where the speaker's line is spoken. That gap is checked by itself and has to
    // be at least 2 s.
    for (std::size_t i = 1; i < 6; ++i)
        if (i != 4) {
            EXPECT_NEAR(lineAt[i] - lineAt[i - 1], 1.5f, 0.05f) << i;
        }
    EXPECT_GT(saidAt[2], lineAt[3]) << "the speaker's line comes after the fourth console line";
    EXPECT_LT(saidAt[2], lineAt[4]);
    EXPECT_GE(lineAt[4] - lineAt[3], 1.5f + 0.5f) << "the speaker's line takes its time between";
    EXPECT_TRUE(laserWasOn);
    ASSERT_GT(laserOffAt, 0.0f);
    EXPECT_LE(minGunAngle, 30.0f);
    EXPECT_GE(minGunAngle, 29.0f) << "switched off as it reached 30";
    // The turn from 180 to 30 degrees covers 150 degrees, which takes 7.5 s at 20 per second; the
    // remaining 2 s are the waits around it.
    EXPECT_NEAR(saidAt[4] - saidAt[3], 9.5f, 0.1f) << "from 180 degrees at 20 per second";
    EXPECT_TRUE(gateOpened);
    EXPECT_TRUE(gateClosedAfter);
    const auto* keyhole = Object<Models::Static::Interactive::KeyholeModel>("ArchiveGateKeyhole");
    EXPECT_NEAR(hero->Position().X, keyhole->Position().X, 0.6f);
    EXPECT_LT(hero->Position().Y, 5.0f) << "back down in the room";
    ASSERT_GE(changes.size(), 2u);
    // Failure and achievement are the scene's last two writes, in this order, so breaking off
    // before its end grants neither.
    EXPECT_EQ(changes[changes.size() - 2], Archive::RewriteFirmwareFail);
    EXPECT_EQ(changes.back(), Progress::Achievements::Renegade);
    EXPECT_EQ(GamePanel().ViewMode(), UI::UIGamePanel_ViewMode::Normal);
    EXPECT_TRUE(hero->InputPart->Enable());
}

// Where the elevator goes on the two rides: each reaches the stop its routine waits for once, only after the
// routine has begun to wait, without turning back on the way, and stays at it.
TEST_F(TerminalArchiveTest, EachRideReachesItsStopOnceTheRoutineWaitsForIt) {
    using namespace Progress::Part2;
    struct Arrivals {
        std::vector<float> top, bottom;
    };
    Arrivals arrivals;
    PortListener atTop(PortListener::High([&] { arrivals.top.push_back(Seconds()); }));
    PortListener atBottom(PortListener::High([&] { arrivals.bottom.push_back(Seconds()); }));
    auto listen = [&](bool on) {
        // The guides are looked up on each call, because the second half of the test plays in a
        // newly loaded room. The ports point at the two local listeners, so every attachment is
        // matched by a removal while that room is still up.
        auto* top = Object<Models::Static::TerminatingGuideOfPlatform>("TopTerminating")->ChangeOfDirectionPort;
        auto* bottom =
            Object<Models::Static::TerminatingGuideOfPlatform>("BottomTerminating")->ChangeOfDirectionPort;
        if (on) {
            top->AddPort(&atTop);
            bottom->AddPort(&atBottom);
        } else {
            top->RemovePort(&atTop);
            bottom->RemovePort(&atBottom);
        }
    };

    {
        SCOPED_TRACE("up with the key");
        Up(false, {Post::Intro, Post::Activated, BackupKey::KeyFound});
        PlayTo(1.0f, false);
        auto* elevator = Object<Models::Static::RailsPlatformModel>("ArchiveElevator");
        listen(true);
        Object<Models::Static::Interactive::KeyholeModel>("ArchiveGateKeyhole")->SignalPort->Execute();
        const float start = Seconds();
        // Gate 1 s, down 2 s, dark 0.5 s, stopped 1 s; then up: light 0.5 s, 7 s, 7 s and 1.75 s.
        const float upFrom = start + 4.5f, waitFrom = start + 20.75f;
        float lastY = elevator->Position().Y, highest = lastY;
        bool turnedBack = false;
        while (Seconds() < start + 60.0f && !Logged("Terminal Archive_RoadToIt ended")) {
            RunFrames(1);
            const float y = elevator->Position().Y;
            // The elevator first goes down a little, so turning back is judged only from a moment
            // after the start upwards. Differences below a ten-thousandth are taken for rounding.
            if (Seconds() > upFrom + 0.1f && y < lastY - 1e-4f) turnedBack = true;
            highest = std::max(highest, y);
            lastY = y;
        }
        ASSERT_TRUE(Logged("Terminal Archive_RoadToIt ended"));
        const float ended = Seconds();
        ASSERT_EQ(arrivals.bottom.size(), 1u) << "only the turn at the bottom on the way down";
        EXPECT_LT(arrivals.bottom[0], start + 1.2f);
        ASSERT_EQ(arrivals.top.size(), 1u) << "one arrival at the top";
        EXPECT_GT(arrivals.top[0], waitFrom) << "not before the routine waits for it";
        EXPECT_LT(arrivals.top[0], waitFrom + 3.0f);
        EXPECT_LE(ended - arrivals.top[0], 0.05f) << "the routine ends on the arrival";
        EXPECT_FALSE(turnedBack);
        EXPECT_LE(highest, 16.01f);
        // Three more seconds show that the platform rests at the stop and does not turn around
        // there, which would also add a second arrival.
        PlayTo(Seconds() + 3.0f, false);
        EXPECT_FALSE(elevator->Moving());
        EXPECT_NEAR(elevator->Position().X, 5.0f, 1e-3f);
        EXPECT_NEAR(elevator->Position().Y, 16.0f, 0.01f) << "stopped at the top";
        EXPECT_EQ(arrivals.top.size(), 1u);
        listen(false);
    }
    {
        SCOPED_TRACE("down after the firmware");
        ResetGame();
        // Emptied after the old room is gone and before the new one is listened to, so the two
        // rides do not mix.
        arrivals = {};
        IntoTheArchive();
        auto* elevator = Object<Models::Static::RailsPlatformModel>("ArchiveElevator");
        const float top = elevator->Position().Y;
        listen(true);
        Object<Models::Static::Interactive::InteractionWithSomethingModel>("InteractionWithProgrammer")
            ->OutPort->Execute();
        float leftTop = -1.0f, lastY = top, lowest = top;
        bool turnedBack = false;
        ActWhile(
            [&] {
                const float y = elevator->Position().Y;
                if (leftTop < 0.0f && y < top - 1e-3f) leftTop = Seconds();
                // Rising counts as turning back only between leaving the top and arriving at the
                // bottom, because the empty elevator is sent up again once the hero is down.
                if (leftTop >= 0.0f && arrivals.bottom.empty() && y > lastY + 1e-4f) turnedBack = true;
                lowest = std::min(lowest, y);
                lastY = y;
                return !Logged("Terminal InteractionWithProgrammer_TryToRewriteFirmware ended");
            },
            150.0f);
        ASSERT_TRUE(Logged("Terminal InteractionWithProgrammer_TryToRewriteFirmware ended"));
        ASSERT_GE(leftTop, 0.0f);
        ASSERT_EQ(arrivals.bottom.size(), 1u) << "one arrival at the bottom";
        // Dark 0.5 s, light 0.5 s, 8 s, 3.5 s and 3.5 s after the start down.
        EXPECT_GT(arrivals.bottom[0], leftTop + 16.0f - 0.1f) << "not before the routine waits for it";
        EXPECT_LT(arrivals.bottom[0], leftTop + 16.0f + 5.0f);
        EXPECT_FALSE(turnedBack);
        EXPECT_GE(lowest, 1.99f);
        EXPECT_TRUE(arrivals.top.empty()) << "sent up empty at the end, it is still on its way";
        listen(false);
    }
}

// The scene is broken off in its most awkward place, with the elevator between its stops. Nothing
// may be marked by then, and the programmer must accept the interaction again, or the story could
// not go on from here.
TEST_F(TerminalArchiveTest, LeavingDuringTheRideKeepsTheProgrammerUsable) {
    using namespace Progress::Part2;
    IntoTheArchive();
    auto* use =
        Object<Models::Static::Interactive::InteractionWithSomethingModel>("InteractionWithProgrammer");
    use->OutPort->Execute();
    auto* elevator = Object<Models::Static::RailsPlatformModel>("ArchiveElevator");
    const float top = elevator->Position().Y;
    // Acting carries the dialogs along until the platform is 2 below the top; the assertion after
    // it separates a ride in progress from a loop that ran out of time.
    ActWhile([&] { return elevator->Position().Y > top - 2.0f; }, 90.0f);
    ASSERT_LT(elevator->Position().Y, top - 2.0f) << "the ride down began";
    script->OnManagedDisable();
    EXPECT_TRUE(Logged("Terminal InteractionWithProgrammer_TryToRewriteFirmware stopped"));
    EXPECT_FALSE(Progress().IsQuestCompleted(Archive::RewriteFirmwareFail));
    EXPECT_FALSE(Progress().IsQuestCompleted(Progress::Achievements::Renegade));
    EXPECT_TRUE(use->CanInteract());
}

} // namespace
} // namespace ScriptTests
