/*
 * Loads the hub level, runs its Workshop script, and checks the result through an observer's text
 * log, the progress store and the scene objects themselves. Three fixtures build on one another: a
 * bare script with no references, the real hub, and the hub with panels and a simulated player for
 * the cut-scenes. A test puts progress keys in the store, wakes the level, steps frames, then
 * compares log lines, the current talk offer and model state. Keys that decide the opening have to
 * be in the store before the wake, because placement, sewer and welder are settled there or at a
 * reload. Tests that run a table take the hub down between rows, and what they leave in the store
 * carries over to the next row.
 */
#include "ScriptFixture.h"

#include "AllocCounter.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/definitions/RepairDefines.h"
#include "game/core/levelslogic/Workshop.h"
#include "game/core/progress/ProgressEnums.h"
#include "game/core/ui/game/UIHubLevelPart.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/menus/UIAttentionPanel.h"
#include "game/core/ui/menus/UIRateUsPanel.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/mobs/ActuatorModel.h"
#include "game/levelobjects/models/mobs/FatBotModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/portals/LevelFlowModels.h"
#include "game/levelobjects/models/portals/SideOpeningDoorModels.h"
#include "game/levelobjects/models/static/hazards/RadiationSubstanceModel.h"
#include "game/levelobjects/models/static/interactive/ChipReaderModels.h"
#include "game/levelobjects/models/static/interactive/RepairModel.h"
#include "game/levelobjects/models/static/interactive/TalkWithNpcModel.h"
#include "game/levelobjects/models/static/lamps/LampModel.h"
#include "game/levelobjects/models/static/mechanisms/WelderModel.h"
#include "game/levelobjects/models/static/props/DrainModel.h"
#include "game/levelobjects/models/static/props/ThroughLedgeModel.h"
#include "game/levelobjects/models/static/triggers/TriggerModels.h"
#include "host/ui/RectTransform.h"
#include "nodus/base/ConversionGuid.h"
#include "nodus/base/Subscription.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <string>
#include <vector>

namespace ScriptTests {
namespace {

namespace Progress = Core::CMDefines::Progress;
namespace Models = Assets::Scripts::LevelObjects::Models;
using Core::LevelsLogic::Workshop;
using Models::Mobs::FatBotModel;
using Models::Static::Interactive::TalkWithNpcModel;

// Passed to SetNextDoor before the level wakes, this id makes the visit count as coming home
// through the flooded room. With Flooding::Intro not yet done, that starts Pump_FirstEnter instead
// of the walk out of a door.
const GuidEx kRadiationDoor("d4000000000000000000000000000002");

// The hub of the content with a workshop script none of whose references are set in place of its own.
class WorkshopTest : public RoomScriptTest {
protected:
    // The level's own script object is switched off before the wake, so what reaches the log and
    // the error list comes from the bare component alone. That component gets its level by hand
    // through SetLevel, and its other references stay unset.
    void UpWithBareScript() {
        LoadLevel("Workshop");
        Progress().SetFirstStart();
        Find("Script").SetActive(false);
        level->World().SetScriptObserver(&log);
        script = Host::SceneObject::Create("BareWorkshop", &level->transform())->AddComponent<Workshop>();
        script->SetLevel(level);
        // Cleared just before the wake, so messages from loading do not mix with what the script
        // reports while waking.
        ClearLogs();
        level->ManualAwake();
        Host::SceneObject::Create("Driver", &level->transform())->AddComponent<LevelTests::LevelDriver>()->Target = level;
    }
    // A derived destructor runs before its base's, so the routines are stopped while the base
    // fixture still stands. Down() sets script to null, and a test that ended with it skips this
    // step.
    ~WorkshopTest() override {
        if (script != nullptr) script->StopAllRoutines();
    }
    Workshop* script = nullptr;
};

// Eight field names are checked by their exact text and the total is pinned at 32. A reference
// added to or dropped from the script's check changes that number even when these eight stay the
// same.
TEST_F(WorkshopTest, UnsetReferencesAreLoggedByNameAndTheScriptStaysInert) {
    UpWithBareScript();
    RunFrames(3);
    std::vector<std::string> errors;
    // Position 0 means the text starts with the script's prefix, so errors logged by other parts
    // of the level are left out of the count.
    for (const std::string& text : LogTexts(Host::LogKind::Error))
        if (text.find("Workshop: ") == 0) errors.push_back(text);
    for (const char* field : {"Hero", "FatBot", "DoorToRoomWithRadiation", "TalkInteractionWithFatBot",
                              "NukeWaterTemplate", "DrainInSewerage", "StartLevel", "StoryReader"}) {
        const std::string line = std::string("Workshop: ") + field + " is not set; the script does nothing.";
        EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end()) << line;
    }
    EXPECT_EQ(errors.size(), 32u) << "each unset field once, the empty sewer lists none";
    EXPECT_TRUE(log.Lines.empty()) << "no routing and no opening";
    // On a working script this key would reroute the talk and write an offer to the log. The log
    // staying empty shows that the inert script did not subscribe to the progress.
    Progress().CompleteQuest(Progress::Part1::Glue::Intro);
    RunFrames(2);
    EXPECT_TRUE(log.Lines.empty()) << "it does not listen to the progress";
}

// The hub of the content with its script.
class WorkshopHubTest : public WorkshopTest {
protected:
    // SetFirstStart marks the first start as already done, so it is called for an ordinary visit
    // and left out when firstStart is true. The level is loaded but still asleep on return, which
    // gives a test room to move an anchor or subscribe to an event before Wake().
    void Load(bool firstStart) {
        LoadLevel("Workshop");
        if (!firstStart) Progress().SetFirstStart();
        script = Find("Script").GetComponent<Workshop>();
        // Set before the wake, because the placement, sewer, welder and first talk offer are
        // logged during it.
        level->World().SetScriptObserver(&log);
    }
    // The logs are emptied first, so they begin with the opening of this visit. The driver gets
    // its target only once the level is awake, and hero is read after that too.
    void Wake() {
        ClearLogs();
        level->ManualAwake();
        Host::SceneObject::Create("Driver", &level->transform())->AddComponent<LevelTests::LevelDriver>()->Target = level;
        hero = level->Hero();
    }
    // The keys are completed before the level exists, so the script meets them as earlier progress
    // when it wakes and not as changes. Completing them afterwards would test the ordinary-change
    // path, which moves nothing and rebuilds nothing.
    void Up(bool firstStart, const std::vector<GuidEx>& done = {}) {
        for (const GuidEx& key : done) Progress().CompleteQuest(key);
        Load(firstStart);
        Wake();
    }
    // The hub taken down and the keys out of the store, for the next row of a table.
    void Down(const std::vector<GuidEx>& keys) {
        // Routines go first, while the objects they work on still exist. The observer is then
        // detached so that tearing down the level writes no lines, and the pointers are cleared so
        // that the destructor does not touch a dead script.
        script->StopAllRoutines();
        level->World().SetScriptObserver(nullptr);
        level->ManualDestroy();
        level = nullptr;
        script = nullptr;
        // A key that is not listed stays in the store. Some rows rely on this: Down({}) keeps a
        // paid amount for the next load, while other tables set the leftover state anew at the
        // start of each row.
        for (const GuidEx& key : keys) Progress().RemoveVariable(key);
        log.Lines.clear();
    }

    template <class T> T* Object(const std::string& name) { return Find("Root/" + name).GetComponent<T>(); }
    // Whether the log holds the line, and how often.
    std::size_t Count(const std::string& line) const {
        // Whole lines are compared, so a line that merely begins with the given text does not
        // count. Tests that know only the start of an offer use rfind on Offer() instead.
        return static_cast<std::size_t>(std::count(log.Lines.begin(), log.Lines.end(), line));
    }
    bool Logged(const std::string& line) const { return Count(line) > 0; }
    // The colon matters: "Workshop: " starts the lines about placement, sewer and welder, while
    // routine starts and talk offers begin with "Workshop " and are left out.
    std::vector<std::string> StateLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines)
            if (line.rfind("Workshop: ", 0) == 0) lines.push_back(line);
        return lines;
    }
    // The water cells the level holds now.
    std::vector<Models::Static::RadiationSubstanceModel*> Waters() const {
        // The cells are gathered from the world's model list and not from the script, so cells
        // left over from an earlier build would be counted as well.
        std::vector<Models::Static::RadiationSubstanceModel*> cells;
        for (Models::Common::IModel* model : level->World().AllModels())
            if (auto* water = dynamic_cast<Models::Static::RadiationSubstanceModel*>(model)) cells.push_back(water);
        return cells;
    }
    // Puts the gas level in the catalogue, so its records (deaths, loot) can be written; its id.
    GuidEx PlayableGasLevel() {
        // The definition is stored under the id that the script asks about in the argon talk, so a
        // death or loot recorded for it reaches that branch. It is called before the hub is
        // loaded.
        Core::Storage::StoredLevelDefine gas;
        gas.Name = "C03";
        gas.Id = Progress::Part1::Gas::C03LevelId;
        gas.AvailableLoot = 100000;
        gas.Type = Core::Storage::StoredLevelDefine::Included | Core::Storage::StoredLevelDefine::Game;
        mDefinitions.mLevels[gas.Id] = gas;
        return gas.Id;
    }
    // The lookup result is used directly, so the definition has to be present in RepairDefines.
    // Taking the price from the table keeps the payment tests valid when a cost is changed.
    static std::int32_t Cost(GuidEx definition) {
        return Definitions().RepairDefines->TryGet(definition)->Cost;
    }
    // The first half makes the talk's routine, the second is the key completed once the talk has
    // ended. This is a reference to the live pair, and a progress change can replace its contents,
    // so a test that needs the old talk after a change copies the first half.
    const std::pair<TalkWithNpcModel::DialogFunction, GuidEx>& Talk() const {
        return script->TalkInteractionWithFatBot->DialogProcess;
    }
    std::string Offer() const { return log.Lines.empty() ? std::string() : OfferOf(log.Lines); }
    // Searches from the end, so the newest offer wins. "Workshop talk TalkInteractionWithFatBot
    // Glue_NothingFound <key>" yields "Glue_NothingFound <key>".
    static std::string OfferOf(const std::vector<std::string>& lines) {
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            if (line->rfind("Workshop talk TalkInteractionWithFatBot ", 0) == 0)
                return line->substr(std::string("Workshop talk TalkInteractionWithFatBot ").size());
        // An empty string means that no offer was logged since the lines were last cleared, which
        // one test uses to show that a change made no new offer.
        return {};
    }
};

TEST_F(WorkshopHubTest, AFirstStartLightsAtOnceAndShowsTheStartMenuWithTheHeroAtTheStartupAnchor) {
    Load(true);
    // The anchor is turned before the wake, so the hero's flip of Yes below can be traced to the
    // anchor.
    script->AnchorPointOfHeroStartup->SetOrientation({Nodus::Rotation2::Angle0, Nodus::Flip2::Yes});
    Wake();
    const auto* anchor = script->AnchorPointOfHeroStartup;
    EXPECT_FLOAT_EQ(hero->Position().X, anchor->Position().X);
    EXPECT_FLOAT_EQ(hero->Position().Y, anchor->Position().Y);
    EXPECT_EQ(hero->Orientation().Flip, Nodus::Flip2::Yes);
    EXPECT_FLOAT_EQ(level->CameraPart()->Observer->Position().x, anchor->Position().X) << "the camera follows";
    // The check is split over two steps: after the first the darkness must already be 0, after the
    // second the start menu must be on top.
    RunFrames(1);
    EXPECT_FLOAT_EQ(GamePanel().DarknessEffect->Darkness(), 0.0f) << "lit at the first step, no fade";
    RunFrames(1);
    auto* hub = dynamic_cast<UI::UIHubLevelPart*>(level->UIPart());
    ASSERT_NE(hub, nullptr);
    ASSERT_FALSE(interface->Panels().empty());
    EXPECT_EQ(interface->Panels().back(), static_cast<UI::UIPanel*>(hub->PausePanel)) << "the start menu opens";
    EXPECT_FALSE(hero->InteractionPart->InInteractionState()) << "no door walk";
}

// Through the flooded room's door: the first time the pump's first scene instead of the walk out.
TEST_F(WorkshopHubTest, EnteringFromTheFloodedRoomPlaysThePumpSceneOnlyBeforeTheFloodingBegins) {
    struct Case {
        const char* name;
        GuidEx nextDoor;
        std::vector<GuidEx> done;
        bool pumpScene;
    };
    // The second row differs from the first only in Flooding::Intro, the third only in the door,
    // so each condition for the pump scene is shown to matter by itself.
    const std::vector<Case> cases{
        {"from the flooded room", kRadiationDoor, {}, true},
        {"from the flooded room, the flooding begun", kRadiationDoor, {Progress::Part3::Flooding::Intro}, false},
        {"from the levels", GuidEx("d4000000000000000000000000000001"), {}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The door is set for each row before its hub loads, since the script chooses between
        // scene and walk as the visit opens.
        Progress().SetNextDoor(row.nextDoor);
        for (const GuidEx& key : row.done) Progress().CompleteQuest(key);
        Load(false);
        std::vector<Models::HeroMisc::HeroInteractionType> uses;
        // Subscribed between Load() and Wake(), because the hero can start using the door during
        // the wake and a later subscription could miss it.
        const Nodus::Subscription heard = script->Hero->InteractionPart->OnInteractionStateChanged.Subscribe(
            [&uses](Models::HeroMisc::IInteractingObject*, Models::HeroMisc::HeroInteractionType type) {
                uses.push_back(type);
            });
        Wake();
        // At 64 frames to the second this is 0.625 s, enough to see which opening was chosen
        // without playing the pump scene to its end.
        RunFrames(40);
        EXPECT_EQ(Logged("Workshop Pump_FirstEnter started"), row.pumpScene);
        const bool walked = std::find(uses.begin(), uses.end(), Models::HeroMisc::HeroInteractionType::WentOutTheDoor) !=
                            uses.end();
        EXPECT_EQ(walked, !row.pumpScene) << "the hero walks out of the door";
        Down({Progress::Part3::Flooding::Intro});
    }
}

TEST_F(WorkshopHubTest, TheRobotStandsWhereTheProgressPutsItAtEachHubLoad) {
    using namespace Progress;
    struct Case {
        const char* name;
        std::vector<GuidEx> done;
        bool reducerWorks;
        const char* line;
    };
    // Rows with several keys show which one wins. Materializer::Intro brings the robot back
    // although Post::Intro alone hides it, and ComputingNode::Intro hides it again although
    // Flooding::Intro alone shows it. The materializer row also has a working reducer, yet the
    // robot stands at its usual anchor and not at the reducer's point.
    const std::vector<Case> cases{
        {"new game", {}, false, "robot at AnchorPointOfFatBot, flip Yes, shown"},
        {"glue begun", {Part1::Glue::Intro}, false, "robot at AnchorPointOfFatBot, flip No, shown"},
        {"reducer works", {Part1::Glue::Intro}, true,
         "robot at FatBotAfterReducerRepairStandingPoint, flip No, shown, manual"},
        {"post under way", {Part2::Post::Intro}, true, "robot at AnchorPointOfNonActiveFatBot, flip No, hidden, manual"},
        {"materializer begun", {Part2::Post::Intro, Part2::Materializer::Intro}, true,
         "robot at AnchorPointOfFatBot, flip No, shown"},
        {"flooding begun", {Part2::Post::Intro, Part3::Flooding::Intro}, false,
         "robot at FatBotStandingPointAfterPumpTryToStart, flip Yes, shown"},
        {"computing node begun", {Part3::Flooding::Intro, Part3::ComputingNode::Intro}, false,
         "robot at AnchorPointOfNonActiveFatBot, flip No, hidden, manual"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Written for each row, including the Fix ones, since the status is not among the keys
        // that Down() removes and the previous row's value would otherwise remain.
        Progress().SetRepairState(Part1::BigDoor::ReducerStatus,
                                  row.reducerWorks ? Core::RepairState::Works : Core::RepairState::Fix);
        Up(false, row.done);
        const std::vector<std::string> states = StateLines();
        ASSERT_FALSE(states.empty());
        // The placement has to be the first state line of the visit; the sewer and welder lines
        // come after it.
        EXPECT_EQ(states.front(), std::string("Workshop: ") + row.line);
        FatBotModel* robot = script->FatBot.get();
        const std::string line = row.line;
        // "robot at " is 9 characters long, so the name runs from index 9 to the comma. For "robot
        // at AnchorPointOfFatBot, flip Yes, shown" the comma is at 28 and the 19 characters
        // between them are the anchor's name.
        const std::string anchor = line.substr(9, line.find(',') - 9);
        // The position is compared with the anchor object itself, so the test keeps holding when
        // the anchor is moved in the level's content. The depth is compared too, because the robot
        // takes it over along with the place.
        const auto* place = Object<Models::Common::PositionedModel>(anchor);
        EXPECT_FLOAT_EQ(robot->Position().X, place->Position().X) << anchor;
        EXPECT_FLOAT_EQ(robot->Depth(), place->Depth()) << anchor;
        const bool shown = std::string(row.line).find("shown") != std::string::npos;
        EXPECT_EQ(robot->GetActive(), shown);
        EXPECT_EQ(robot->ManualControl(), std::string(row.line).find("manual") != std::string::npos);
        Down({Part1::Glue::Intro, Part2::Post::Intro, Part2::Materializer::Intro, Part3::Flooding::Intro,
              Part3::ComputingNode::Intro});
    }
}

// Placement, sewer and welder follow a reload only; the talk follows every change.
TEST_F(WorkshopHubTest, AnOrdinaryChangeMovesNothingAndRebuildsNothingButReroutesTheTalk) {
    Up(false, {Progress::Part1::Glue::Intro});
    RunFrames(2);
    const std::vector<Models::Static::RadiationSubstanceModel*> before = Waters();
    // Guards the pointer comparison further down: two empty lists would also be equal.
    ASSERT_EQ(before.size(), 59u);
    log.Lines.clear();
    // Each of these three changes would be visible if it were applied at once: the first would
    // hide the robot, the second would drain the sewer to 27 cells, the third would put electrodes
    // in the welder. None is sent as ReloadAll.
    Progress().CompleteQuest(Progress::Part3::ComputingNode::Intro);
    Progress().SetRepairState(Progress::Part3::Flooding::PumpStatus, Core::RepairState::Works);
    Progress().CompleteQuest(Progress::Part1::WeldingMachine::ElectrodesConveyed);
    RunFrames(2);
    EXPECT_TRUE(StateLines().empty());
    EXPECT_TRUE(script->FatBot->GetActive());
    EXPECT_FLOAT_EQ(script->FatBot->Position().X, script->AnchorPointOfFatBot->Position().X);
    // The lists hold pointers, so this fails even if the script replaced the cells with the same
    // number of new ones.
    EXPECT_EQ(Waters(), before);
    EXPECT_FALSE(script->Welder->Electrodes());
    // The working pump decides the offer, which shows that the talk was rerouted by the same
    // changes that left the rest alone.
    EXPECT_EQ(Offer(), "Pump_AfterRepairComplete " + GuidEx::Empty.ToString());
}

TEST_F(WorkshopHubTest, BeforeTheGlueIntroTheFirstTalkTriggerIsOnAndThePointKeepsItsPair) {
    Up(false, {Progress::Part1::Glue::Intro});
    RunFrames(1);
    // The trigger object remains and loses its body, so the check is on Body() and not on the
    // object. Resetting the quest below gives it a body again.
    EXPECT_EQ(script->HeroFoundFatbot->Body(), nullptr) << "the glue begun takes the trigger away";
    ASSERT_TRUE(Talk().first);
    EXPECT_EQ(Offer(), "Glue_NothingFound " + GuidEx::Empty.ToString());
    log.Lines.clear();
    // Taking the intro back is the reverse of normal play. It shows that the trigger follows the
    // current state of the key while the talk point keeps the pair it had.
    Progress().ResetQuest(Progress::Part1::Glue::Intro);
    RunFrames(2);
    EXPECT_NE(script->HeroFoundFatbot->Body(), nullptr) << "made again";
    EXPECT_TRUE(Talk().first) << "the pair is kept";
    EXPECT_EQ(OfferOf(log.Lines), "") << "no new offer";
    // Executing the port stands in for the hero touching the trigger, so the hero does not have to
    // be walked there.
    script->HeroFoundFatbot->StartOfContactPort->Execute();
    RunFrames(2);
    EXPECT_TRUE(Logged("Workshop Glue_Intro started"));
    script->HeroFoundFatbot->StartOfContactPort->Execute();
    RunFrames(2);
    EXPECT_EQ(Count("Workshop Glue_Intro started"), 1u) << "a contact while it runs starts no second one";
}

TEST_F(WorkshopHubTest, TheOilerTalkWinsWhateverTheQuestState) {
    using namespace Progress;
    Progress().SetRepairState(Part3::Flooding::PumpStatus, Core::RepairState::Works);
    // Several later quest states are set together with the working pump, so the offer before and
    // after the oiler talk is one the quest progress chose. The oiler has to win over it while it
    // is found but not yet conveyed.
    Up(false, {Part1::Glue::Intro, Part3::Flooding::Intro, Part3::CodeDoor::CodeConfirmed});
    EXPECT_EQ(Offer(), "Pump_AfterRepairComplete " + GuidEx::Empty.ToString());
    Progress().CompleteQuest(Events::OilerFound);
    RunFrames(1);
    EXPECT_EQ(Offer(), "Binge_OilerFound " + Events::OilerConveyed.ToString());
    EXPECT_EQ(Talk().second, Events::OilerConveyed);
    Progress().CompleteQuest(Events::OilerConveyed);
    RunFrames(1);
    EXPECT_EQ(Offer(), "Pump_AfterRepairComplete " + GuidEx::Empty.ToString()) << "handed over";
}

// The talk interaction completes the key the point holds when the routine ends: a change during the talk
// leaves the key of the row it leads to.
TEST_F(WorkshopHubTest, ATalkThatChangesProgressEndsWithTheKeyOfTheRowChosenLast) {
    using namespace Progress;
    Up(false, {Part1::Glue::Intro, Part1::Glue::GumConveyed, Part1::Glue::PvaConveyed,
               Part1::Glue::BlueDuctTapeConveyed});
    EXPECT_EQ(Talk().second, Part1::WeldingMachine::Intro);
    // With the rating already confirmed, the introduction ends without the rate prompt. Otherwise
    // the routine would wait for a panel that nobody closes here.
    Progress().SetCritiqueState(Events::Critique, Core::Critique::Ready);
    const Host::RoutineHandle talk = script->StartRoutine(Talk().first());
    // Completed by hand while the talk is running, so the reroute happens in the middle of it. The
    // pair then belongs to the next row, WeldingMachine_NothingFound, whose key is empty.
    Progress().CompleteQuest(Part1::WeldingMachine::Intro);
    // At most 60 s of frames, so a talk that hangs makes the expectation below fail and does not
    // block the run. Jump is pressed every 45 frames, starting with the first.
    for (int i = 0; i < 64 * 60 && script->IsRoutineRunning(talk); ++i) {
        RunFrames(1);
        if (i % 45 == 0) GamePanel().OnInputActionStarted(Core::Input::InputAction::Jump);
    }
    EXPECT_FALSE(script->IsRoutineRunning(talk));
    EXPECT_EQ(Talk().second, GuidEx::Empty) << "WeldingMachine_NothingFound completes nothing";
    EXPECT_EQ(Offer(), "WeldingMachine_NothingFound " + GuidEx::Empty.ToString());
    // Finding a part after the talk shows that the routing still reacts: the key moves from empty
    // to the one for handing over the transistor.
    Progress().CompleteQuest(Part1::WeldingMachine::TransistorFound);
    RunFrames(1);
    EXPECT_EQ(Talk().second, Part1::WeldingMachine::TransistorConveyed);
}

TEST_F(WorkshopHubTest, TheWelderShowsTheConveyedPartsOnlyAtAReload) {
    using namespace Progress;
    Up(false, {Part1::Glue::Intro, Part1::WeldingMachine::ElectrodesConveyed, Part1::Gas::ArgonConveyed});
    // The names come in a fixed order: electrodes, transistor, cooler, argon tank. The line after
    // the reload lists four parts in that same order although the cooler was conveyed before the
    // transistor.
    EXPECT_TRUE(Logged("Workshop: welder fitted Electrodes, ArgonTank"));
    auto* welder = script->Welder;
    EXPECT_TRUE(welder->Electrodes());
    EXPECT_FALSE(welder->Transistor());
    EXPECT_FALSE(welder->Cooler());
    EXPECT_TRUE(welder->ArgonTank());
    Progress().CompleteQuest(Part1::WeldingMachine::CoolerConveyed);
    RunFrames(1);
    EXPECT_FALSE(welder->Cooler()) << "an ordinary change";
    log.Lines.clear();
    // The event type is what makes the difference. This reload fits the transistor it carries and
    // also the cooler, which was conveyed by an ordinary change and had been waiting since.
    Progress().SetBoolVariable(Part1::WeldingMachine::TransistorConveyed, true, Core::ProgressEventType::ReloadAll);
    RunFrames(1);
    EXPECT_TRUE(welder->Transistor());
    EXPECT_TRUE(welder->Cooler());
    EXPECT_TRUE(Logged("Workshop: welder fitted Electrodes, Transistor, Cooler, ArgonTank"));
    Down({Part1::WeldingMachine::ElectrodesConveyed, Part1::Gas::ArgonConveyed, Part1::WeldingMachine::CoolerConveyed,
          Part1::WeldingMachine::TransistorConveyed});
    // Down() removed the four conveyed keys, so this load shows an empty welder. Glue::Intro is
    // still in the store and has no bearing on the parts.
    Up(false);
    EXPECT_TRUE(Logged("Workshop: welder fitted none"));
}

// A repair starts on the change of its paid amount to the full cost only.
TEST_F(WorkshopHubTest, PayingTheLastLootStartsTheRepairOnceAndAReloadDoesNotStartItAgain) {
    using namespace Progress;
    struct Case {
        const char* name;
        GuidEx definition;
        GuidEx paid;
        GuidEx status;
        const char* scene;
    };
    const std::vector<Case> cases{
        {"pump", Part3::Flooding::PumpDefinitionId, Part3::Flooding::PumpRepair, Part3::Flooding::PumpStatus,
         "RepairPump"},
        {"reducer", Part1::BigDoor::ReducerDefinitionId, Part1::BigDoor::ReducerRepair, Part1::BigDoor::ReducerStatus,
         "RepairReducer"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string started = std::string("Workshop ") + row.scene + " started";
        const std::int32_t cost = Cost(row.definition);
        // The repair starts from Fix in both rows; the status is set before the hub loads, so the
        // script wakes with the work still to be paid for.
        Progress().SetRepairState(row.status, Core::RepairState::Fix);
        Up(false, {Part1::Glue::Intro});
        // One below the cost shows the boundary: with cost - 1 nothing starts, and the next change
        // to exactly the cost starts the scene once.
        Progress().SetIntVariable(row.paid, cost - 1, Core::ProgressEventType::Normal);
        RunFrames(1);
        EXPECT_EQ(Count(started), 0u) << "not paid in full";
        Progress().SetIntVariable(row.paid, cost, Core::ProgressEventType::Normal);
        RunFrames(2);
        EXPECT_EQ(Count(started), 1u);
        // The amount is still at the full cost here. A script that tested the amount on each
        // progress change, and not the key that changed, would start the repair a second time.
        Progress().CompleteQuest(Part1::Glue::GumFound);
        RunFrames(2);
        EXPECT_EQ(Count(started), 1u) << "another key changed";
        // No keys are removed, so the next load finds the amount already paid. Down() has emptied
        // the log, and a count of 0 after the load therefore means that no start came from
        // loading.
        Down({});
        Up(false);
        RunFrames(2);
        EXPECT_EQ(Count(started), 0u) << "paid before the hub loaded";
        Down({row.paid, Part1::Glue::GumFound});
    }
}

TEST_F(WorkshopHubTest, OnlyTheLastUnreadStoryCardGivesTheMasterOfLore) {
    const GuidEx first("5a1e0000000000000000000000000a01");
    const GuidEx last("5a1e0000000000000000000000000a02");
    // The hub gets exactly two cards and the other levels none, so whether the last unread card
    // has been read depends on first and last alone and not on the content's own cards.
    for (Core::LevelDefineDesc& desc : Definitions().LevelsDefines->Levels)
        desc.StoryCards = desc.Name == "Workshop" ? std::vector<GuidEx>{first, last} : std::vector<GuidEx>{};
    Up(false);
    for (const CardCase& row : CardCases(last)) {
        SCOPED_TRACE(row.name);
        // An achievement given by one row would stay completed and hide a failure in the next, so
        // it is taken back before each.
        Progress().ResetQuest(Progress::Achievements::MasterOfLore);
        Progress().SetStoryState(first, row.firstRead ? Core::CardState::Read : Core::CardState::Collected);
        Progress().SetStoryState(last, Core::CardState::Read);
        // Both card states are written before the port is executed, because the script judges at
        // the insertion whether a card is still unread. The argument comes from the row, so the
        // cases also cover what the reader passes on.
        script->StoryReader->InsertedPort->Execute(row.argument);
        RunFrames(2);
        EXPECT_EQ(Progress().IsQuestCompleted(Progress::Achievements::MasterOfLore), row.master);
    }
}

TEST_F(WorkshopHubTest, TheSewerIsFloodedUntilThePumpWorksAndDrainedAfter) {
    using namespace Progress;
    struct Case {
        const char* name;
        Core::RepairState pump;
        const char* line;
        std::size_t cells;
        Models::Static::LampColorState lamp;
        bool ledges;
        float actuatorLength;
    };
    // Both states share the bottom row of 27 cells; flooding adds 32 above it, which makes 59. The
    // transparent cells all lie in the bottom row, so their number stays at 15 in both.
    const std::vector<Case> cases{
        {"flooded", Core::RepairState::Fix, "sewer flooded: 59 cells, 15 transparent, drain flow 3", 59,
         Models::Static::LampColorState::Red, false, 2.0f},
        {"drained", Core::RepairState::Works, "sewer drained: 27 cells, 15 transparent, drain flow 5", 27,
         Models::Static::LampColorState::Green, true, 0.0f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Progress().SetRepairState(Part3::Flooding::PumpStatus, row.pump);
        Up(false);
        EXPECT_TRUE(Logged(std::string("Workshop: ") + row.line));
        RunFrames(2);
        const std::vector<Models::Static::RadiationSubstanceModel*> cells = Waters();
        ASSERT_EQ(cells.size(), row.cells);
        std::size_t bottomRow = 0;
        for (const auto* cell : cells) {
            // Positions are floats, so they are rounded to whole cell coordinates before being
            // compared.
            const int x = static_cast<int>(std::lround(cell->Position().X));
            const int y = static_cast<int>(std::lround(cell->Position().Y));
            bottomRow += y == -6 ? 1 : 0;
            // Spelled out by coordinates, so a wrong choice of cells fails even when the total is
            // right. Two of the 15 are the single columns -3 and 2; the other 13 lie from x = 7
            // on.
            const bool transparent = y == -6 && (x == -3 || x == 2 || x >= 7);
            EXPECT_EQ(cell->GetTransparency(), transparent) << "cell at " << x << ", " << y;
        }
        // Holds for both rows. For the drained one the total is 27 as well, so the bottom row is
        // all that is left.
        EXPECT_EQ(bottomRow, 27u);
        EXPECT_EQ(script->DrainInSewerage->GetFlowLength(), row.cells == 59 ? 3 : 5);
        for (auto* lamp : script->LampInSewerage) EXPECT_EQ(lamp->ColorState(), row.lamp);
        for (auto* ledge : script->LedgesInSewerage) EXPECT_EQ(ledge->GetActive(), row.ledges);
        for (auto* actuator : script->ActuatorsInSewerage) EXPECT_FLOAT_EQ(actuator->GetLength(), row.actuatorLength);
        Down({});
    }
}

TEST_F(WorkshopHubTest, TwoReloadsInARowLeaveOneSetOfCellsAfterTheNextStep) {
    Up(false);
    RunFrames(1);
    // The two reloads follow each other with no frame between them, so the second builds its cells
    // before the level has stepped after the first.
    Progress().SetBoolVariable(Progress::Part1::Glue::Intro, true, Core::ProgressEventType::ReloadAll);
    Progress().SetBoolVariable(Progress::Part1::Glue::GumFound, true, Core::ProgressEventType::ReloadAll);
    // One line from the load and one from each reload. The lines are there before a frame runs, so
    // the rebuild is done inside the progress change.
    EXPECT_EQ(Count("Workshop: sewer flooded: 59 cells, 15 transparent, drain flow 3"), 3u);
    RunFrames(1);
    // The cells of earlier builds have gone with this one step. Without their removal the list
    // would hold 118 or 177 cells, two or three sets of 59.
    EXPECT_EQ(Waters().size(), 59u);
}

TEST_F(WorkshopHubTest, AWarmStepOfTheHubAllocatesNothing) {
    Up(false, {Progress::Part1::Glue::Intro});
    // The warm-up lets one-time allocations, such as buffers growing to their working size, happen
    // before the count begins.
    RunFrames(60);
    const Bench::AllocationScope allocations;
    // The level is stepped directly and not through RunFrames, so only the allocations of its own
    // step fall within the scope.
    for (int i = 0; i < 64; ++i) level->ManagedFixedUpdate();
    EXPECT_EQ(allocations.Count(), 0u);
}

// A hub line in the form the log writes it: the id of "Workshop.<name>".
std::string WorkshopSaid(const char* speaker, const std::string& name) {
    // The log holds an id and not the spoken text, so the expectation hashes the same name.
    // ("Hero", "ShowRateUs[0]") becomes "dialog Hero " followed by the id of
    // "Workshop.ShowRateUs[0]".
    return std::string("dialog ") + speaker + " " + Nodus::Conversion::ToMd5("Workshop." + name).ToString();
}
// The lines "<routine>[<first + i>]", each by its speaker.
std::vector<std::string> WorkshopSaidInTurn(const std::string& routine, const std::vector<const char*>& speakers,
                                            std::size_t first = 0) {
    // first lets a list carry on after a hand-over or another kind of line. With routine
    // "Glue_Intro" and first 9, the first speaker gets "Glue_Intro[9]" and the second
    // "Glue_Intro[10]".
    std::vector<std::string> said;
    for (std::size_t i = 0; i < speakers.size(); ++i)
        said.push_back(WorkshopSaid(speakers[i], fmt::format("{}[{}]", routine, first + i)));
    return said;
}
std::string WorkshopHandOver(const char* from, const char* to, GuidEx item) {
    return fmt::format("hand-over {} {} {}", from, to, item.ToString());
}
// The fixture's progress subscription uses this same function to write its lines, so the expected
// and the logged form cannot drift apart.
std::string WorkshopChange(GuidEx key) {
    return "progress " + key.ToString();
}

// The hub's cut-scenes, with the interface's attention and rate panels, the player acting every 0.7 s.
class WorkshopScenesTest : public WorkshopHubTest {
protected:
    WorkshopScenesTest() {
        Host::SceneObject* part = Host::SceneObject::Create("CommonPart", &interface->sceneObject().transform());
        common = part->AddComponent<UI::UICommonPart>();
        interface->CommonPart = common;
        attention = Panel<UI::UIAttentionPanel>("AttentionPanel");
        rate = Panel<UI::UIRateUsPanel>("RateUsPanel");
        // The panels are switched on only now, when both exist and have their owner. An active
        // object is not yet a shown panel; Showing() looks at the interface's panel list for that.
        for (UI::UIPanel* panel : {static_cast<UI::UIPanel*>(attention), static_cast<UI::UIPanel*>(rate)})
            panel->sceneObject().SetActive(true);
        common->AttentionPanel = attention;
        common->RateUsPanel = rate;
        // Changes go into the same log as the speech and hand-over lines. That is what lets a test
        // compare the order of a key against the lines around it.
        mChanges = Progress().OnProgressChanged().Subscribe([this](GuidEx key, Core::ProgressEventType) {
            if (std::find(watched.begin(), watched.end(), key) != watched.end()) log.Lines.push_back(WorkshopChange(key));
        });
    }
    // The object is switched off before the component is added, so the panel does not become
    // active before Owner is set. The caller activates it afterwards.
    template <class T> T* Panel(const std::string& name) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &common->sceneObject().transform());
        object->AddComponent<Host::RectTransform>()->sizeDelta = {100, 40};
        object->SetActive(false);
        T* panel = object->AddComponent<T>();
        panel->Owner = common;
        return panel;
    }
    // Only the panel on top counts as shown; one that is covered by another gives false, as does
    // an empty list.
    bool Showing(UI::UIPanel* panel) const {
        const std::vector<UI::UIPanel*> panels = interface->Panels();
        return !panels.empty() && panels.back() == panel;
    }

    // A visit once the walk out of the door is over.
    void Visit(const std::vector<GuidEx>& done) {
        Up(false, done);
        // Half a second for the walk to begin. Should it not have started yet, the loop below
        // would otherwise see no interaction and end at once.
        RunFrames(32);
        // Waits at most 10 s of frames and then goes on without failing, so a hero that is still
        // busy shows up in the test's own checks. This is the case in a new game, where the walk
        // leads into the first meeting.
        for (int i = 0; i < 64 * 10 && hero->InteractionPart->InInteractionState(); ++i) RunFrames(1);
        RunFrames(8);
        Forget();
    }
    // Said() leaves out what the log holds now; the offers stay in it.
    void Forget() { saidFrom = log.Lines.size(); }
    // This is the level's clock and not a count of frames. Durations measured with it leave out
    // the time during which a shown panel holds the level still.
    float Seconds() const { return level->Step()->Time(); }
    // Frames while the condition holds, at most the seconds of frames (a shown panel stops the level's clock),
    // the player acting every 0.7 s.
    template <class Condition> void ActWhile(Condition condition, float seconds) {
        // Converts seconds into frames at 64 to the second: 60 s become 3840 frames.
        const int frames = static_cast<int>(seconds * 64.0f);
        // Counting from 1 puts the first press at frame 45, about 0.7 s in, and not on the first
        // frame. The condition is tested after each frame and before the press, so the loop ends
        // without a further input.
        for (int frame = 1; frame <= frames; ++frame) {
            RunFrames(1);
            if (!condition()) return;
            if (frame % 45 == 0) GamePanel().OnInputActionStarted(Core::Input::InputAction::Jump);
        }
    }
    // Starts what the talk point offers now, as the hero's talk would.
    Host::RoutineHandle StartTalk() {
        // The expectation does not stop the test, so an empty function has to be kept from being
        // called. An empty routine is started in its place.
        const auto& process = Talk();
        EXPECT_TRUE(process.first) << "the point offers nothing";
        return script->StartRoutine(process.first ? process.first() : Host::Routine());
    }
    // Acts until the routine ends; false when it never did.
    bool ToTheEnd(Host::RoutineHandle talk, float seconds = 60.0f) {
        // Running into the time limit gives false, so callers assert on the result. The key of the
        // talk is not completed here, because the routine runs without the talk interaction around
        // it.
        ActWhile([&] { return script->IsRoutineRunning(talk); }, seconds);
        return !script->IsRoutineRunning(talk);
    }
    // The speech, hand-over and watched progress lines of the log, in order.
    std::vector<std::string> Said() const {
        std::vector<std::string> said;
        // The mark can lie beyond the end, since Down() empties the log but leaves saidFrom as it
        // was. Taking the smaller of the two yields an empty list in that case.
        for (std::size_t i = std::min(saidFrom, log.Lines.size()); i < log.Lines.size(); ++i)
            for (const char* kind : {"dialog ", "monolog ", "hand-over ", "progress "})
                if (log.Lines[i].rfind(kind, 0) == 0) said.push_back(log.Lines[i]);
        return said;
    }
    // The actors where the first meeting has them stand, the near-door places there too: the hero model's walk
    // is the content machine's, which does not walk on the script's say.
    void PlaceForTheFirstMeeting() {
        // The hero goes 1.7 to the right of the robot and keeps its own height. The near-door
        // anchors are then moved to where the two already are, so the scene's walks have no
        // distance left to cover.
        const Nodus::Vector2f beside = script->FatBot->Position() + Nodus::Vector2f{1.7f, 0.0f};
        hero->SetPosition({beside.X, hero->Position().Y});
        script->AnchorPointNearToDoorForHero->SetPosition({beside.X, hero->Position().Y});
        script->AnchorPointNearToDoorForFatBot->SetPosition(script->FatBot->Position());
    }
    bool Framed() const { return GamePanel().ViewMode() == UI::UIGamePanel_ViewMode::LetterBox; }

    UI::UICommonPart* common = nullptr;
    UI::UIAttentionPanel* attention = nullptr;
    UI::UIRateUsPanel* rate = nullptr;
    // Keys whose changes are written to the log. It starts empty, so a test that does not fill it
    // sees no progress lines in Said().
    std::vector<GuidEx> watched;
    // An index into log.Lines. Lines before it remain in the log, so Logged(), Count() and Offer()
    // still find them.
    std::size_t saidFrom = 0;

private:
    // Declared last and therefore destroyed first, so the callback is gone before the watched list
    // it reads.
    Nodus::Subscription mChanges;
};

// The first meeting: the walk waits for the landing, the lines and the crest come in their order, the attention
// panel holds the scene for as long as it is shown, and the glue talks follow.
TEST_F(WorkshopScenesTest, TheFirstMeetingWaitsForTheLandingAndTheAttentionPanelAndOpensTheGlueQuest) {
    using namespace Progress;
    Visit({});
    // The walk out of the hub door began the meeting; it is dropped, to begin again from a fall.
    ASSERT_TRUE(Logged("Workshop Glue_Intro started"));
    script->StopAllRoutines();
    Forget();
    watched = {Loot::BrokenCrest, Part1::Glue::Intro};
    // Taken as a baseline because the panel may have handlers of its own; the test looks for one
    // more while the scene waits and for the same number afterwards.
    const std::size_t handlers = attention->OnHide.Count();
    // The hero is dropped, facing right, where the robot has it stand, so the scene's walks end where they begin.
    PlaceForTheFirstMeeting();
    // Flip No faces away from the robot, so the change to Yes marks the moment when the scene
    // takes its first step. The raise by 3 units puts the hero in free fall when the contact
    // comes.
    hero->SetOrientation({hero->Orientation().Rotation, Nodus::Flip2::No});
    hero->SetPosition(hero->Position() + Nodus::Vector2f{0.0f, 3.0f});
    // The contact arrives while the hero is still in the air, which is the situation under test:
    // the routine has to start now and yet hold its first step back.
    script->HeroFoundFatbot->StartOfContactPort->Execute();
    RunFrames(2);
    ASSERT_TRUE(Logged("Workshop Glue_Intro started"));
    ASSERT_TRUE(hero->Freefall());
    float landed = -1.0f;
    for (int frame = 0; frame < 64 * 10 && hero->Orientation().Flip == Nodus::Flip2::No; ++frame) {
        // Only the first moment out of free fall is kept. The negative start value doubles as "not
        // landed yet", and the check after the loop fails if it never changed.
        if (landed < 0.0f && !hero->Freefall()) landed = Seconds();
        RunFrames(1);
    }
    ASSERT_GT(landed, 0.0f) << "the hero fell and landed";
    ASSERT_EQ(hero->Orientation().Flip, Nodus::Flip2::Yes) << "turned to the robot";
    EXPECT_GE(Seconds(), landed + 0.5f) << "no step before the landing and 0.5 s";
    EXPECT_TRUE(Framed());
    EXPECT_FALSE(hero->InputPart->Enable());

    ActWhile([&] { return !Showing(attention); }, 90.0f);
    ASSERT_TRUE(Showing(attention)) << ::testing::PrintToString(Said());
    EXPECT_EQ(attention->OnHide.Count(), handlers + 1);
    const std::size_t saidAtPanel = Said().size();
    // Half a minute of frames with the player pressing Jump, to show that neither time nor input
    // gets the scene past the panel. Only the return to the previous panel releases it.
    for (int i = 0; i < 64 * 30; ++i) {
        RunFrames(1);
        if (i % 45 == 0) GamePanel().OnInputActionStarted(Core::Input::InputAction::Jump);
    }
    EXPECT_EQ(Said().size(), saidAtPanel) << "the scene waits on the panel";
    EXPECT_FALSE(Progress().IsQuestCompleted(Part1::Glue::Intro));
    interface->ReturnToPreviousPanel(nullptr);
    ActWhile([&] { return !Logged("Workshop Glue_Intro ended"); }, 30.0f);
    ASSERT_TRUE(Logged("Workshop Glue_Intro ended"));

    std::vector<std::string> expected = WorkshopSaidInTurn("Glue_Intro", {"Hero", "FatBot", "Hero", "Hero", "FatBot",
                                                                          "Hero", "FatBot", "Hero", "FatBot"});
    expected.push_back(WorkshopHandOver("FatBot", "Hero", Loot::BrokenCrest));
    expected.push_back(WorkshopChange(Loot::BrokenCrest));
    for (const std::string& line :
         WorkshopSaidInTurn("Glue_Intro", {"FatBot", "Hero", "FatBot", "Hero", "FatBot", "FatBot", "FatBot"}, 9))
        expected.push_back(line);
    expected.push_back("monolog FatBot " + Nodus::Conversion::ToMd5("Workshop.Glue_Intro[16]").ToString());
    for (const std::string& line : WorkshopSaidInTurn("Glue_Intro", {"FatBot", "FatBot", "Hero", "FatBot", "Hero", "FatBot"}, 17))
        expected.push_back(line);
    // The quest key comes after the last line. If it were written earlier, the talk would be
    // rerouted to the glue quest while the meeting is still going on.
    expected.push_back(WorkshopChange(Part1::Glue::Intro));
    EXPECT_EQ(Said(), expected);
    EXPECT_EQ(attention->OnHide.Count(), handlers) << "the handler went with the wait";
    EXPECT_FALSE(Framed());
    EXPECT_TRUE(hero->InputPart->Enable());
    RunFrames(2);
    EXPECT_FALSE(hero->InteractionPart->InInteractionState());
    EXPECT_EQ(script->HeroFoundFatbot->Body(), nullptr) << "the trigger goes";
    EXPECT_EQ(Offer(), "Glue_NothingFound " + GuidEx::Empty.ToString());
}

TEST_F(WorkshopScenesTest, AFirstMeetingDroppedAtTheAttentionPanelLeavesNoHandlerOnIt) {
    Visit({});
    // In a new game the walk out of the door has already begun the meeting. It is dropped so that
    // the contact below starts a fresh one with the actors in their places.
    script->StopAllRoutines();
    PlaceForTheFirstMeeting();
    const std::size_t handlers = attention->OnHide.Count();
    script->HeroFoundFatbot->StartOfContactPort->Execute();
    ActWhile([&] { return !Showing(attention); }, 90.0f);
    ASSERT_TRUE(Showing(attention));
    EXPECT_EQ(attention->OnHide.Count(), handlers + 1);
    // Stopping the routine has to release its handler as well. Otherwise hiding the panel later
    // would call into a scene that no longer exists.
    script->StopAllRoutines();
    EXPECT_EQ(attention->OnHide.Count(), handlers);
    interface->ReturnToPreviousPanel(nullptr);
    EXPECT_FALSE(Progress().IsQuestCompleted(Progress::Part1::Glue::Intro)) << "a later hide writes nothing";
}

// Five talks give the five variants once each; the robot turns to the hero only when the hero faces left.
TEST_F(WorkshopScenesTest, FiveGlueTalksGiveEachVariantOnceAndTheRobotTurnsOnlyToAHeroFacingLeft) {
    using namespace Progress;
    // The conveyed gum settles the fifth variant: V4 depends on what the robot has, and with the
    // gum alone it is S1.
    Visit({Part1::Glue::Intro, Part1::Glue::GumConveyed});
    const std::vector<std::vector<std::string>> variants{
        WorkshopSaidInTurn("Glue_NothingFound.V0", {"Hero", "FatBot", "Hero"}),
        WorkshopSaidInTurn("Glue_NothingFound.V1", {"FatBot", "Hero", "FatBot"}),
        WorkshopSaidInTurn("Glue_NothingFound.V2", {"Hero", "FatBot"}),
        WorkshopSaidInTurn("Glue_NothingFound.V3", {"FatBot", "Hero"}),
        WorkshopSaidInTurn("Glue_NothingFound.V4.S1", {"FatBot", "Hero"})};
    std::vector<std::size_t> given;
    for (int talk = 0; talk < 5; ++talk) {
        SCOPED_TRACE(talk);
        // Talks 0, 2 and 4 have the hero facing left, 1 and 3 facing right, so both outcomes for
        // the robot are seen within one pass.
        const Nodus::Flip2 heroFlip = talk % 2 == 0 ? Nodus::Flip2::Yes : Nodus::Flip2::No;
        hero->SetOrientation({hero->Orientation().Rotation, heroFlip});
        // The robot is put back to Yes before each talk. A turn made by the previous one would
        // otherwise look like a turn made by this one.
        script->FatBot->SetOrientation({script->FatBot->Orientation().Rotation, Nodus::Flip2::Yes});
        Forget();
        ASSERT_TRUE(ToTheEnd(StartTalk()));
        EXPECT_EQ(script->FatBot->Orientation().Flip, heroFlip == Nodus::Flip2::Yes ? Nodus::Flip2::No : Nodus::Flip2::Yes);
        // The complete list of lines has to match, so a talk that mixes two variants or adds a
        // line is found in none of them.
        const auto found = std::find(variants.begin(), variants.end(), Said());
        ASSERT_NE(found, variants.end()) << ::testing::PrintToString(Said());
        given.push_back(static_cast<std::size_t>(found - variants.begin()));
        EXPECT_FALSE(Framed());
        EXPECT_TRUE(hero->InputPart->Enable());
    }
    // Only the set counts, not the order in which the variants came up, so the indices are sorted
    // before the comparison.
    std::sort(given.begin(), given.end());
    EXPECT_EQ(given, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
}

// The variant that names what the robot has: the glue's seven lines and the welding parts' seven, the last pair
// of each standing for all three as well.
TEST_F(WorkshopScenesTest, TheVariantOfWhatTheRobotHasNamesExactlyThatSet) {
    using namespace Progress;
    struct Case {
        std::vector<GuidEx> held;
        std::size_t line;
    };
    // size is the number of variants of the routine. The one that names the parts comes last, so
    // its index is size - 1: V4 for the glue's five and V3 for the welding parts' four.
    const auto check = [this](const char* routine, std::int32_t size, const std::vector<GuidEx>& begun,
                              const std::vector<GuidEx>& all, const std::vector<Case>& cases) {
        for (const Case& row : cases) {
            SCOPED_TRACE(::testing::Message() << routine << " line " << row.line << " of " << row.held.size());
            Visit(begun);
            // With all three held the point offers the next quest: the talk is made before the last one is given.
            const std::size_t last = row.held.size() == all.size() ? row.held.size() - 1 : row.held.size();
            // For a full set of three, two keys are completed here and the third follows once the
            // talk has been taken. Smaller sets are completed entirely at this point.
            for (std::size_t i = 0; i < last; ++i) Progress().CompleteQuest(row.held[i]);
            RunFrames(1);
            // A copy is needed: completing the third key replaces the pair in the talk point,
            // while this function keeps making the old talk.
            const auto make = Talk().first;
            for (std::size_t i = last; i < row.held.size(); ++i) Progress().CompleteQuest(row.held[i]);
            RunFrames(1);
            const std::string variant = fmt::format("{}.V{}", routine, size - 1);
            bool heard = false;
            // A pass gives each variant once, so the wanted one has to come up within size talks.
            // The loop ends early as soon as it is heard.
            for (int talk = 0; talk < size && !heard; ++talk) {
                Forget();
                ASSERT_TRUE(ToTheEnd(script->StartRoutine(make())));
                const std::vector<std::string> said = Said();
                ASSERT_FALSE(said.empty());
                // The variant is recognised by the id of its first line, which contains the set's
                // number. Only then is the whole talk compared.
                heard = said.front().find(Nodus::Conversion::ToMd5(fmt::format("Workshop.{}.S{}[0]", variant, row.line)).ToString()) !=
                        std::string::npos;
                if (heard) {
                    EXPECT_EQ(said, WorkshopSaidInTurn(fmt::format("{}.S{}", variant, row.line), {"FatBot", "Hero"}));
                }
            }
            EXPECT_TRUE(heard) << "one of the talks is the variant";
            std::vector<GuidEx> keys = begun;
            keys.insert(keys.end(), all.begin(), all.end());
            Down(keys);
        }
    };
    const GuidEx gum = Part1::Glue::GumConveyed, pva = Part1::Glue::PvaConveyed, tape = Part1::Glue::BlueDuctTapeConveyed;
    check("Glue_NothingFound", 5, {Part1::Glue::Intro}, {gum, pva, tape},
          {{{}, 0}, {{gum}, 1}, {{pva}, 2}, {{tape}, 3}, {{tape, pva}, 4}, {{tape, gum}, 5}, {{gum, pva}, 6},
           {{gum, pva, tape}, 6}});
    const GuidEx electrodes = Part1::WeldingMachine::ElectrodesConveyed,
                 transistors = Part1::WeldingMachine::TransistorConveyed, cooler = Part1::WeldingMachine::CoolerConveyed;
    check("WeldingMachine_NothingFound", 4, {Part1::Glue::Intro, Part1::WeldingMachine::Intro},
          {electrodes, transistors, cooler},
          {{{}, 0}, {{electrodes}, 1}, {{transistors}, 2}, {{cooler}, 3}, {{transistors, electrodes}, 4},
           {{cooler, electrodes}, 5}, {{cooler, transistors}, 6}, {{electrodes, transistors, cooler}, 6}});
}

// Each hand-over gives the found item from the hero to the robot; a welding part is fitted at once.
TEST_F(WorkshopScenesTest, EachHandOverGivesItsItemAndTheWeldingPartsFitTheWelderAtOnce) {
    using namespace Progress;
    using Welder = Models::Static::WelderModel;
    struct Case {
        const char* routine;
        std::vector<GuidEx> done;
        GuidEx item;
        GuidEx key;
        std::vector<const char*> before;
        std::vector<const char*> after;
        // The welder's getter for the part the row delivers. It is null for the glue items, which
        // are not fitted to anything.
        bool (Welder::*part)() const;
    };
    const std::vector<GuidEx> glued{Part1::Glue::Intro, Part1::Glue::GumConveyed, Part1::Glue::PvaConveyed,
                                    Part1::Glue::BlueDuctTapeConveyed, Part1::WeldingMachine::Intro};
    // Works on a copy of glued, so a part found in one row does not turn up in the next.
    const auto with = [&glued](GuidEx found) {
        std::vector<GuidEx> keys = glued;
        keys.push_back(found);
        return keys;
    };
    // before and after are the speakers on either side of the hand-over. The item handed over is
    // the found key itself, and key is what the talk point completes later.
    const std::vector<Case> cases{
        {"Glue_GumFound", {Part1::Glue::Intro, Part1::Glue::GumFound}, Part1::Glue::GumFound, Part1::Glue::GumConveyed,
         {"Hero"}, {"FatBot"}, nullptr},
        {"Glue_PVAFound", {Part1::Glue::Intro, Part1::Glue::PvaFound}, Part1::Glue::PvaFound, Part1::Glue::PvaConveyed,
         {"Hero", "FatBot"}, {"FatBot", "Hero"}, nullptr},
        {"Glue_BlueDuctTapeFound", {Part1::Glue::Intro, Part1::Glue::BlueDuctTapeFound}, Part1::Glue::BlueDuctTapeFound,
         Part1::Glue::BlueDuctTapeConveyed, {"Hero"}, {"FatBot", "Hero", "FatBot", "Hero"}, nullptr},
        {"WeldingMachine_TransistorsFound", with(Part1::WeldingMachine::TransistorFound),
         Part1::WeldingMachine::TransistorFound, Part1::WeldingMachine::TransistorConveyed, {"Hero"}, {"FatBot"},
         &Welder::Transistor},
        {"WeldingMachine_CoolersFound", with(Part1::WeldingMachine::CoolerFound), Part1::WeldingMachine::CoolerFound,
         Part1::WeldingMachine::CoolerConveyed, {"Hero"}, {"FatBot"}, &Welder::Cooler},
        {"WeldingMachine_ElectrodesFound", with(Part1::WeldingMachine::ElectrodesFound),
         Part1::WeldingMachine::ElectrodesFound, Part1::WeldingMachine::ElectrodesConveyed, {"Hero"},
         {"FatBot", "FatBot"}, &Welder::Electrodes},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.routine);
        Visit(row.done);
        ASSERT_EQ(Offer(), std::string(row.routine) + " " + row.key.ToString());
        ASSERT_TRUE(ToTheEnd(StartTalk()));
        std::vector<std::string> expected = WorkshopSaidInTurn(row.routine, row.before);
        expected.push_back(WorkshopHandOver("Hero", "FatBot", row.item));
        // The index continues after the lines already spoken. Glue_PVAFound has two before the
        // hand-over, so its later lines are numbered 2 and 3.
        for (const std::string& line : WorkshopSaidInTurn(row.routine, row.after, row.before.size()))
            expected.push_back(line);
        EXPECT_EQ(Said(), expected);
        // The routine alone does not complete the key, so the same pair is still on offer when it
        // has ended.
        EXPECT_EQ(Talk().second, row.key) << "completed by the talk point after";
        if (row.part != nullptr) {
            EXPECT_TRUE((script->Welder->*row.part)()) << "fitted without a reload";
        }
        EXPECT_FALSE(Framed());
        std::vector<GuidEx> keys = row.done;
        keys.push_back(row.key);
        Down(keys);
    }
}

// The two introductions close their talk, then ask for a rating unless one was confirmed; only confirming sets
// the critique state, and the prompt's second line waits for the panel to go.
TEST_F(WorkshopScenesTest, TheIntroductionsEndWithTheRatePromptUntilARatingIsConfirmed) {
    using namespace Progress;
    // How the row deals with the prompt. Unshown stands for a prompt that must not appear at all,
    // not for one that is ignored.
    enum class Close { Unshown, CloseButton, RateButton };
    struct Case {
        const char* routine;
        Core::Critique before;
        Close close;
        Core::Critique after;
    };
    const std::vector<GuidEx> glued{Part1::Glue::Intro, Part1::Glue::GumConveyed, Part1::Glue::PvaConveyed,
                                    Part1::Glue::BlueDuctTapeConveyed};
    std::vector<GuidEx> gassed = glued;
    for (const GuidEx& key : {Part1::WeldingMachine::Intro, Part1::WeldingMachine::TransistorConveyed,
                              Part1::WeldingMachine::CoolerConveyed, Part1::WeldingMachine::ElectrodesConveyed,
                              Part1::Gas::Intro, Part1::Gas::ArgonConveyed})
        gassed.push_back(key);
    // None and Later both lead to the prompt; Ready alone skips it. Closing without rating leaves
    // the state as it was, so the prompt would come again after the next introduction.
    const std::vector<Case> cases{
        {"WeldingMachine_Intro", Core::Critique::None, Close::CloseButton, Core::Critique::None},
        {"WeldingMachine_Intro", Core::Critique::Later, Close::RateButton, Core::Critique::Ready},
        {"WeldingMachine_Intro", Core::Critique::Ready, Close::Unshown, Core::Critique::Ready},
        {"BigDoor_Intro", Core::Critique::None, Close::RateButton, Core::Critique::Ready},
        {"BigDoor_Intro", Core::Critique::Ready, Close::Unshown, Core::Critique::Ready},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(::testing::Message() << row.routine << " from " << static_cast<int>(row.before));
        const bool welding = std::string(row.routine) == "WeldingMachine_Intro";
        Progress().SetCritiqueState(Events::Critique, row.before);
        // The panel belongs to the fixture and outlives the row, so a confirmation from an earlier
        // row has to be cleared here.
        rate->RatingConfirmed = false;
        Visit(welding ? glued : gassed);
        ASSERT_EQ(Offer().rfind(row.routine, 0), 0u) << Offer();
        const std::size_t handlers = rate->OnHide.Count();
        const Host::RoutineHandle talk = StartTalk();
        // Ends on whichever comes first, the end of the talk or the prompt. The branch below then
        // checks that it was the one the row expects.
        ActWhile(
            [&] {
                if (!script->IsRoutineRunning(talk)) return false;
                return !Showing(rate);
            },
            90.0f);
        // The list is filled for the welding talk alone. The big door's introduction is checked by
        // its ending and by the one branch line further down.
        const std::vector<std::string> lines =
            welding ? WorkshopSaidInTurn(row.routine, {"FatBot", "Hero", "FatBot", "Hero", "FatBot", "FatBot", "Hero",
                                                       "FatBot", "Hero"})
                    : std::vector<std::string>{};
        if (row.close == Close::Unshown) {
            EXPECT_FALSE(script->IsRoutineRunning(talk)) << "ends right after closing";
            EXPECT_FALSE(Framed()) << "no frame of dialog view after the talk's own close";
            EXPECT_TRUE(hero->InputPart->Enable());
            if (welding) {
                EXPECT_EQ(Said(), lines);
            }
        } else {
            ASSERT_TRUE(Showing(rate));
            std::vector<std::string> said = Said();
            ASSERT_FALSE(said.empty());
            EXPECT_EQ(said.back(), WorkshopSaid("Hero", "ShowRateUs[0]"));
            if (welding) {
                std::vector<std::string> expected = lines;
                expected.push_back(WorkshopSaid("Hero", "ShowRateUs[0]"));
                EXPECT_EQ(said, expected);
            }
            // The condition is constantly true, so this runs for the full 5 s and keeps pressing
            // Jump. The number of lines must not change in that time.
            ActWhile([] { return true; }, 5.0f);
            EXPECT_EQ(Said().size(), said.size()) << "the second line waits for the panel";
            // As the panel's rate button does: confirmed, then back.
            if (row.close == Close::RateButton) rate->RatingConfirmed = true;
            interface->ReturnToPreviousPanel(nullptr);
            RunFrames(2);
            ASSERT_FALSE(Showing(rate)) << "closed";
            ASSERT_TRUE(ToTheEnd(talk)) << ::testing::PrintToString(Said()) << rate->OnHide.Count();
            EXPECT_EQ(Said().back(), WorkshopSaid("Hero", "ShowRateUs[1]"));
            EXPECT_EQ(Said().size(), said.size() + 1);
            EXPECT_FALSE(Framed());
            EXPECT_TRUE(hero->InputPart->Enable());
        }
        EXPECT_EQ(Progress().GetCritiqueState(Events::Critique), row.after);
        EXPECT_EQ(rate->OnHide.Count(), handlers) << "the handler went with the wait";
        if (!welding) {
            // The introduction itself opens the reducer for repair: its status is Fix by the end
            // of the talk.
            EXPECT_EQ(Progress().GetRepairState(Part1::BigDoor::ReducerStatus), Core::RepairState::Fix);
            EXPECT_NE(std::find(log.Lines.begin(), log.Lines.end(), WorkshopSaid("Hero", "BigDoor_Intro.A[0]")),
                      log.Lines.end())
                << "no loot collected: the hero cannot pay yet";
        }
        std::vector<GuidEx> keys = gassed;
        // The first five-row entries do not set this status, but the big door's do, so it is
        // removed with the others before the next hub loads.
        keys.push_back(Part1::BigDoor::ReducerStatus);
        Down(keys);
    }
}

// The argon talk mends the crest in the dark, fits the tank and gives the crest achievement; with no record of
// the gas level the hero says the line of no deaths.
TEST_F(WorkshopScenesTest, TheArgonTalkMendsTheCrestInTheDarkAndFitsTheTank) {
    using namespace Progress;
    Visit({Part1::Glue::Intro, Part1::Glue::GumConveyed, Part1::Glue::PvaConveyed, Part1::Glue::BlueDuctTapeConveyed,
           Part1::WeldingMachine::Intro, Part1::WeldingMachine::TransistorConveyed,
           Part1::WeldingMachine::CoolerConveyed, Part1::WeldingMachine::ElectrodesConveyed, Part1::Gas::Intro,
           Part1::Gas::ArgonFound});
    ASSERT_EQ(Offer(), "Gas_ArgonFound " + Part1::Gas::ArgonConveyed.ToString());
    // The answer depends on this record. The gas level is not put in the catalogue here, so there
    // is nothing to find and the line of no deaths is expected.
    ASSERT_EQ(level->Services().LevelRecords->FindLevelInfo(Part1::Gas::C03LevelId), nullptr);
    float darknessAtCrest = -1.0f;
    // The darkness is read inside the progress callback, at the very change of the crest's key.
    // Reading it once per frame could miss the moment. The start value of -1 shows when the key
    // did not change at all.
    const Nodus::Subscription crest = Progress().OnProgressChanged().Subscribe([&](GuidEx key, Core::ProgressEventType) {
        if (key == Loot::Crest) darknessAtCrest = GamePanel().DarknessEffect->Darkness();
    });
    ASSERT_TRUE(ToTheEnd(StartTalk()));
    // Two items change hands before the robot speaks: the argon and the broken crest, in this
    // order. The hero's answer in the middle belongs to branch B and has its own numbering, after
    // which the main lines go on from 2.
    EXPECT_EQ(Said(), (std::vector<std::string>{WorkshopSaid("Hero", "Gas_ArgonFound[0]"),
                                                WorkshopHandOver("Hero", "FatBot", Part1::Gas::ArgonFound),
                                                WorkshopHandOver("Hero", "FatBot", Loot::BrokenCrest),
                                                WorkshopSaid("FatBot", "Gas_ArgonFound[1]"),
                                                WorkshopSaid("Hero", "Gas_ArgonFound.B[0]"),
                                                WorkshopSaid("FatBot", "Gas_ArgonFound[2]"),
                                                WorkshopSaid("FatBot", "Gas_ArgonFound[3]")}));
    EXPECT_FLOAT_EQ(darknessAtCrest, 1.0f) << "mended in full darkness";
    EXPECT_FLOAT_EQ(GamePanel().DarknessEffect->Darkness(), 0.0f) << "and lit again";
    EXPECT_TRUE(Progress().IsQuestCompleted(Loot::Crest));
    EXPECT_TRUE(Progress().IsQuestCompleted(Achievements::Crest));
    EXPECT_TRUE(script->Welder->ArgonTank());
    EXPECT_EQ(Talk().second, Part1::Gas::ArgonConveyed) << "the row and key stay until the key is completed";
}

// A death in the gas level gives the hero's other answer to the argon talk; loot equal to the reducer's cost
// gives the big door's affordable branch.
TEST_F(WorkshopScenesTest, TheArgonAnswerFollowsTheGasLevelsDeathsAndTheBigDoorTheLootCollected) {
    using namespace Progress;
    const GuidEx gasLevel = PlayableGasLevel();
    const std::vector<GuidEx> welded{Part1::Glue::Intro, Part1::Glue::GumConveyed, Part1::Glue::PvaConveyed,
                                     Part1::Glue::BlueDuctTapeConveyed, Part1::WeldingMachine::Intro,
                                     Part1::WeldingMachine::TransistorConveyed, Part1::WeldingMachine::CoolerConveyed,
                                     Part1::WeldingMachine::ElectrodesConveyed, Part1::Gas::Intro};
    std::vector<GuidEx> found = welded;
    found.push_back(Part1::Gas::ArgonFound);
    Visit(found);
    ASSERT_EQ(Offer(), "Gas_ArgonFound " + Part1::Gas::ArgonConveyed.ToString());
    // Recorded after the visit began and before the talk starts, so the branch has to be chosen
    // from the records as they are during the talk.
    level->Services().LevelRecords->SetLevelDeath(gasLevel, 3.0f, {}, {0, 0});
    ASSERT_TRUE(ToTheEnd(StartTalk()));
    const std::vector<std::string> argon = Said();
    ASSERT_GE(argon.size(), 5u) << ::testing::PrintToString(argon);
    // Index 4 is the hero's answer: one spoken line, two hand-overs and the robot's line come
    // before it.
    EXPECT_EQ(argon[4], WorkshopSaid("Hero", "Gas_ArgonFound.A[0]"));
    found.push_back(Part1::Gas::ArgonConveyed);
    Down(found);

    // Keeps the rate prompt away. Its lines would follow the introduction, and the check of the
    // last two lines below would then look at the wrong ones.
    Progress().SetCritiqueState(Events::Critique, Core::Critique::Ready);
    std::vector<GuidEx> gassed = welded;
    gassed.push_back(Part1::Gas::ArgonConveyed);
    Visit(gassed);
    ASSERT_EQ(Offer().rfind("BigDoor_Intro", 0), 0u) << Offer();
    const std::int32_t cost = Cost(Part1::BigDoor::ReducerDefinitionId);
    // The loot equals the cost exactly, which is the lowest amount that still counts as
    // affordable.
    level->Services().LevelRecords->SetLevelPassed(gasLevel, 10.0f, cost, {});
    ASSERT_EQ(Progress().GetCollectedLoot(), cost);
    ASSERT_TRUE(ToTheEnd(StartTalk()));
    const std::vector<std::string> door = Said();
    ASSERT_GE(door.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(door.end() - 2, door.end()),
              (std::vector<std::string>{WorkshopSaid("Hero", "BigDoor_Intro.B[0]"),
                                        WorkshopSaid("FatBot", "BigDoor_Intro.B[1]")}));
    // Being able to pay is not paying: the branch changes what is said, and the reducer still
    // waits for its repair.
    EXPECT_EQ(Progress().GetRepairState(Part1::BigDoor::ReducerStatus), Core::RepairState::Fix);
}

// The paid reducer: the big door ignores its force ports through the scene, opens, and the reducer works.
TEST_F(WorkshopScenesTest, ThePaidReducerRepairOpensTheBigDoorWhichIgnoresItsForcePortsMeanwhile) {
    using namespace Progress;
    Progress().SetRepairState(Part1::BigDoor::ReducerStatus, Core::RepairState::Fix);
    Visit({Part1::Glue::Intro, Part1::BigDoor::Intro});
    auto* door = script->MegaDoor;
    ASSERT_FALSE(door->IsOpen());
    // Setting the amount to the full cost while the hub is running is what starts the scene. The
    // status was set to Fix before the visit.
    Progress().SetIntVariable(Part1::BigDoor::ReducerRepair, Cost(Part1::BigDoor::ReducerDefinitionId),
                              Core::ProgressEventType::Normal);
    RunFrames(4);
    ASSERT_TRUE(Logged("Workshop RepairReducer started"));
    EXPECT_TRUE(door->Controlled);
    EXPECT_FALSE(hero->InputPart->Enable());
    // Sent early in the scene, while Controlled is set. After a second of frames the door must be
    // neither open nor on its way, so a delayed reaction would be caught too.
    door->ForceOpenPort->Execute();
    RunFrames(64);
    EXPECT_FALSE(door->IsOpen()) << "the force port is ignored";
    EXPECT_NE(door->State(), Models::Portals::PortalStates::Opening);
    ActWhile([&] { return !Logged("Workshop RepairReducer ended"); }, 90.0f);
    ASSERT_TRUE(Logged("Workshop RepairReducer ended"));
    EXPECT_EQ(Said(), (std::vector<std::string>{
                          WorkshopSaid("Hero", "RepairReducer[0]"), WorkshopSaid("FatBot", "RepairReducer[1]"),
                          "monolog Hero " + Nodus::Conversion::ToMd5("Workshop.RepairReducer[2]").ToString(),
                          "monolog FatBot " + Nodus::Conversion::ToMd5("Workshop.RepairReducer[3]").ToString()}));
    EXPECT_EQ(Progress().GetRepairState(Part1::BigDoor::ReducerStatus), Core::RepairState::Works);
    EXPECT_TRUE(door->IsOpen());
    EXPECT_FALSE(door->Controlled);
    EXPECT_TRUE(Progress().IsQuestCompleted(Achievements::Mechanic));
    EXPECT_TRUE(hero->InputPart->Enable());
    EXPECT_FALSE(Framed());
    EXPECT_EQ(Offer(), "BigDoor_RepairComplete " + GuidEx::Empty.ToString());
    // The same kind of port now has to work, which shows that the scene gave control of the door
    // back when it ended.
    door->ForceClosePort->Execute();
    RunFrames(8);
    EXPECT_FALSE(door->IsOpen()) << "the force ports work again";
}

TEST_F(WorkshopScenesTest, TheFirstExitAndTheOilerTalksCompleteTheirKeys) {
    using namespace Progress;
    Visit({Part1::Glue::Intro, Events::OilerFound});
    ASSERT_EQ(Offer(), "Binge_OilerFound " + Events::OilerConveyed.ToString());
    ASSERT_TRUE(ToTheEnd(StartTalk()));
    std::vector<std::string> expected = WorkshopSaidInTurn("Binge_OilerFound", {"Hero", "FatBot"});
    expected.push_back(WorkshopHandOver("Hero", "FatBot", Events::OilerFound));
    for (const std::string& line : WorkshopSaidInTurn("Binge_OilerFound", {"FatBot", "FatBot", "Hero"}, 2))
        expected.push_back(line);
    EXPECT_EQ(Said(), expected);
    EXPECT_TRUE(Progress().IsQuestCompleted(Achievements::OneHundredYearsOld));
    // The key is still on offer because the routine was started directly. The achievement above,
    // in contrast, is given by the scene itself.
    EXPECT_EQ(Talk().second, Events::OilerConveyed);

    Forget();
    // Stands in for the hero reaching the terminal's trigger for the first time. The log was
    // marked just before, so the oiler talk's lines are not part of the next comparison.
    script->FirstTimeToTerminal->StartOfContactPort->Execute();
    RunFrames(2);
    EXPECT_TRUE(Framed());
    ActWhile([&] { return !Logged("Workshop Hero_InteractionPart_OnEnterDoor ended"); }, 30.0f);
    EXPECT_EQ(Said(), WorkshopSaidInTurn("Hero_InteractionPart_OnEnterDoor", {"Hero", "FatBot"}));
    EXPECT_TRUE(Progress().IsQuestCompleted(Part1::BigDoor::FirstExit));
    ASSERT_TRUE(Logged("Workshop Hero_InteractionPart_OnEnterDoor ended"));
    RunFrames(2);
    EXPECT_TRUE(hero->InputPart->Enable());
    EXPECT_FALSE(hero->InteractionPart->InInteractionState());
}

// The materializer's hints: the hero's two variants, then the shared one the robot opens, naming what is found.
TEST_F(WorkshopScenesTest, TheMaterializerHintsGiveEachVariantOnceTheSharedOneByTheFoundSet) {
    using namespace Progress;
    struct Case {
        const char* name;
        std::vector<GuidEx> found;
        int exchange;
    };
    // Found parts are listed together with their conveyed keys. A part that was found and not yet
    // handed over would bring up Materializer_DetailFound in place of the hints.
    const std::vector<Case> cases{
        {"nothing found", {}, 1},
        {"the crucible found and given", {Part2::Materializer::CrucibleFound, Part2::Materializer::CrucibleConveyed}, 3},
        {"all but the scheme given",
         {Part2::Materializer::CrucibleFound, Part2::Materializer::CrucibleConveyed, Part2::Materializer::StabilizerFound,
          Part2::Materializer::StabilizerConveyed, Part2::Materializer::SplitterFound,
          Part2::Materializer::SplitterConveyed},
         12},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<GuidEx> done{Part1::Glue::Intro, Part2::Materializer::Intro};
        done.insert(done.end(), row.found.begin(), row.found.end());
        Visit(done);
        ASSERT_EQ(Offer(), "Materializer_NothingFound " + GuidEx::Empty.ToString());
        // The shared variant's ids begin with "Terminal." and not "Workshop.", so WorkshopSaid
        // cannot build them. Its exchange number depends on what has been found, its line number
        // is 0 for the robot and 1 for the hero.
        const auto shared = [&row](int line) {
            return Nodus::Conversion::ToMd5(fmt::format("Terminal.Materializer_NothingFound.E{}[{}]", row.exchange, line))
                .ToString();
        };
        const std::vector<std::vector<std::string>> variants{
            WorkshopSaidInTurn("Materializer_NothingFound.V0", {"Hero", "FatBot"}),
            WorkshopSaidInTurn("Materializer_NothingFound.V1", {"Hero", "FatBot"}),
            {"dialog FatBot " + shared(0), "dialog Hero " + shared(1)}};
        std::vector<std::size_t> given;
        for (int talk = 0; talk < 3; ++talk) {
            Forget();
            ASSERT_TRUE(ToTheEnd(StartTalk()));
            const auto found = std::find(variants.begin(), variants.end(), Said());
            ASSERT_NE(found, variants.end()) << ::testing::PrintToString(Said());
            given.push_back(static_cast<std::size_t>(found - variants.begin()));
            EXPECT_FALSE(Framed());
            EXPECT_TRUE(hero->InputPart->Enable());
        }
        std::sort(given.begin(), given.end());
        EXPECT_EQ(given, (std::vector<std::size_t>{0, 1, 2}));
        Down(done);
    }
}

// One detail per talk in the robot's order, whatever order they were found in; a talk with none left gives none.
TEST_F(WorkshopScenesTest, EachDetailTalkHandsOverOneDetailInTheRobotsOrderAndNoneWhenNoneWaits) {
    using namespace Progress;
    // The splitter is completed before the crucible, the reverse of the order in which the talks
    // hand them over. An implementation that followed the order of finding would fail at the first
    // talk.
    Visit({Part1::Glue::Intro, Part2::Materializer::Intro, Part2::Materializer::SplitterFound,
           Part2::Materializer::CrucibleFound});
    watched = {Part2::Materializer::CrucibleConveyed, Part2::Materializer::SplitterConveyed};
    std::function<Host::Routine()> detailTalk;
    for (const auto& [item, key] : {std::pair{Part2::Materializer::CrucibleFound, Part2::Materializer::CrucibleConveyed},
                                    std::pair{Part2::Materializer::SplitterFound, Part2::Materializer::SplitterConveyed}}) {
        SCOPED_TRACE(item.ToString());
        ASSERT_EQ(Offer(), "Materializer_DetailFound " + GuidEx::Empty.ToString());
        // Kept for after the loop. Once both details are handed over, the point offers the hints,
        // and this talk could no longer be taken from it.
        detailTalk = Talk().first;
        Forget();
        ASSERT_TRUE(ToTheEnd(StartTalk()));
        std::vector<std::string> expected = WorkshopSaidInTurn("Materializer_DetailFound", {"Hero", "FatBot"});
        expected.push_back(WorkshopHandOver("Hero", "FatBot", item));
        // The talk writes the conveyed key itself, right after the hand-over, which is why its
        // offer carries the empty key.
        expected.push_back(WorkshopChange(key));
        EXPECT_EQ(Said(), expected);
        EXPECT_EQ(Talk().second, GuidEx::Empty) << "the key of the row chosen last";
        EXPECT_FALSE(Framed());
    }
    EXPECT_EQ(Offer(), "Materializer_NothingFound " + GuidEx::Empty.ToString());
    std::size_t changes = 0;
    // Counts changes to every key and not just the watched ones, so the talk with nothing left
    // cannot write progress unnoticed.
    const Nodus::Subscription counting =
        Progress().OnProgressChanged().Subscribe([&changes](GuidEx, Core::ProgressEventType) { ++changes; });
    Forget();
    ASSERT_TRUE(ToTheEnd(script->StartRoutine(detailTalk())));
    EXPECT_EQ(Said(), WorkshopSaidInTurn("Materializer_DetailFound", {"Hero", "FatBot"})) << "no hand-over";
    EXPECT_EQ(changes, 0u) << "no progress change";
    EXPECT_FALSE(Progress().IsQuestCompleted(Part2::Materializer::StabilizerConveyed));
    EXPECT_FALSE(Progress().IsQuestCompleted(Part2::Materializer::SchemeConveyed));
}

// All four details given: dark and light at two per second of game time between the first lines and the tool, the
// tool handed over, then the spare-key talk offered before the next line.
TEST_F(WorkshopScenesTest, AllDetailsGiveTheGirderToolAfterADarkAndALightAtTwoPerSecond) {
    using namespace Progress;
    std::vector<GuidEx> done{Part1::Glue::Intro, Part2::Materializer::Intro};
    for (const GuidEx& key : {Part2::Materializer::CrucibleFound, Part2::Materializer::CrucibleConveyed,
                              Part2::Materializer::StabilizerFound, Part2::Materializer::StabilizerConveyed,
                              Part2::Materializer::SchemeFound, Part2::Materializer::SchemeConveyed,
                              Part2::Materializer::SplitterFound, Part2::Materializer::SplitterConveyed})
        done.push_back(key);
    Visit(done);
    ASSERT_EQ(Offer(), "Materializer_AfterAllDetailsFound " + GuidEx::Empty.ToString());
    // The tool and the achievement are watched, so their places among the spoken lines become part
    // of the comparison.
    watched = {Loot::FermaGun, Achievements::ArmedAndDangerous};
    float litUntil = -1.0f, darkAt = -1.0f, lightAt = -1.0f;
    std::size_t saidInDark = 0;
    const Host::RoutineHandle talk = StartTalk();
    ActWhile(
        [&] {
            const float darkness = GamePanel().DarknessEffect->Darkness();
            // Keeps moving forward while the screen is lit, so at the end it holds the last moment
            // before the fade began.
            if (darkAt < 0.0f && darkness <= 0.0f) litUntil = Seconds();
            // The number of lines is taken at the first moment of full darkness. Two lines at that
            // point place the whole fade before the third.
            if (darkAt < 0.0f && darkness >= 1.0f) {
                darkAt = Seconds();
                saidInDark = Said().size();
            }
            if (darkAt >= 0.0f && lightAt < 0.0f && darkness <= 0.0f) lightAt = Seconds();
            return script->IsRoutineRunning(talk);
        },
        90.0f);
    ASSERT_FALSE(script->IsRoutineRunning(talk));
    ASSERT_GE(litUntil, 0.0f);
    ASSERT_GE(darkAt, 0.0f);
    ASSERT_GE(lightAt, 0.0f);
    // From 0 to 1 at two per second takes 0.5 s, or 32 frames. The tolerance of 0.05 s allows for
    // about three frames, since both ends are only seen from one frame to the next.
    EXPECT_NEAR(darkAt - litUntil, 0.5f, 0.05f) << "dark at 2 per second";
    EXPECT_NEAR(lightAt - darkAt, 0.5f, 0.05f) << "and light";
    EXPECT_EQ(saidInDark, 2u) << "between the first two lines and the third";
    std::vector<std::string> expected = WorkshopSaidInTurn("Materializer_AfterAllDetailsFound", {"Hero", "FatBot", "FatBot"});
    expected.push_back(WorkshopHandOver("FatBot", "Hero", Loot::FermaGun));
    expected.push_back(WorkshopChange(Loot::FermaGun));
    for (const std::string& line : WorkshopSaidInTurn("Materializer_AfterAllDetailsFound",
                                                      {"FatBot", "Hero", "FatBot", "Hero", "FatBot", "Hero", "FatBot"}, 3))
        expected.push_back(line);
    expected.push_back(WorkshopChange(Achievements::ArmedAndDangerous));
    EXPECT_EQ(Said(), expected);
    // Gives the position in the whole log but searches only from the mark on. A line that is
    // absent gives the log's size, so a missing offer makes the comparison below fail.
    const auto at = [this](const std::string& line) {
        return std::find(log.Lines.begin() + static_cast<std::ptrdiff_t>(saidFrom), log.Lines.end(), line) - log.Lines.begin();
    };
    EXPECT_LT(at("Workshop talk TalkInteractionWithFatBot SpakeKey_CanGetIt " + GuidEx::Empty.ToString()),
              at(WorkshopSaid("FatBot", "Materializer_AfterAllDetailsFound[3]")))
        << "the spare-key talk is offered at once";
    // The offer is still the same at the end: it was made in the middle of the scene and the later
    // achievement does not replace it.
    EXPECT_EQ(Offer(), "SpakeKey_CanGetIt " + GuidEx::Empty.ToString());
    EXPECT_FALSE(Framed());
    EXPECT_TRUE(hero->InputPart->Enable());
}

// The code door's introduction: three closing lines, or one when the code was confirmed meanwhile.
TEST_F(WorkshopScenesTest, TheCodeDoorIntroductionClosesWithOneLineOnceTheCodeIsConfirmedElseThree) {
    using namespace Progress;
    struct Case {
        bool confirmed;
        std::vector<std::string> closing;
    };
    const std::vector<Case> cases{
        {true, WorkshopSaidInTurn("CodeDoor_Intro.A", {"FatBot"})},
        {false, WorkshopSaidInTurn("CodeDoor_Intro.B", {"FatBot", "FatBot", "Hero"})},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.confirmed);
        Visit({Part1::Glue::Intro, Part2::Archive::RewriteFirmwareFail});
        ASSERT_EQ(Offer(), "CodeDoor_Intro " + Part3::CodeDoor::Intro.ToString());
        // Taken before the code is confirmed, because the confirmation reroutes the talk. The
        // running routine then has to notice the confirmation by itself when it comes to its
        // closing lines.
        const auto make = Talk().first;
        if (row.confirmed) Progress().CompleteQuest(Part3::CodeDoor::CodeConfirmed);
        RunFrames(1);
        Forget();
        ASSERT_TRUE(ToTheEnd(script->StartRoutine(make())));
        std::vector<std::string> expected =
            WorkshopSaidInTurn("CodeDoor_Intro", {"Hero", "FatBot", "Hero", "FatBot", "FatBot", "Hero"});
        // The six common lines are the same in both rows. Only the closing differs, and its lines
        // are numbered from 0 within branch A or B.
        expected.insert(expected.end(), row.closing.begin(), row.closing.end());
        EXPECT_EQ(Said(), expected);
        EXPECT_FALSE(Framed());
        EXPECT_TRUE(hero->InputPart->Enable());
        // The confirmation is removed in both cases; left in the store, it would change the offer
        // for the row that expects three lines.
        Down({Part1::Glue::Intro, Part2::Archive::RewriteFirmwareFail, Part3::CodeDoor::CodeConfirmed});
    }
}

// The code door's and the pump's waiting talks: each pass of three talks gives each variant once.
TEST_F(WorkshopScenesTest, TheCodeDoorAndPumpWaitingTalksGiveTheirThreeVariantsOncePerPass) {
    using namespace Progress;
    struct Case {
        const char* routine;
        std::vector<GuidEx> done;
        std::vector<std::vector<const char*>> speakers;
    };
    // The variants differ in their ids even where the speakers are the same, as in the pump's
    // three, so each can still be told apart.
    const std::vector<Case> cases{
        {"CodeDoor_NotSolved", {Part1::Glue::Intro, Part3::CodeDoor::Intro},
         {{"FatBot", "Hero"}, {"Hero", "FatBot"}, {"FatBot", "Hero"}}},
        {"Pump_LootIsNotEnough", {Part1::Glue::Intro, Part3::Flooding::Intro},
         {{"FatBot", "Hero"}, {"FatBot", "Hero"}, {"FatBot", "Hero"}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.routine);
        Visit(row.done);
        ASSERT_EQ(Offer(), std::string(row.routine) + " " + GuidEx::Empty.ToString());
        std::vector<std::vector<std::string>> variants;
        for (std::size_t v = 0; v < row.speakers.size(); ++v)
            variants.push_back(WorkshopSaidInTurn(fmt::format("{}.V{}", row.routine, v), row.speakers[v]));
        // The second pass shows that the variants are dealt out anew after the third talk, and
        // that none is dropped or repeated within a pass.
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<std::size_t> given;
            for (int talk = 0; talk < 3; ++talk) {
                Forget();
                ASSERT_TRUE(ToTheEnd(StartTalk()));
                const auto found = std::find(variants.begin(), variants.end(), Said());
                ASSERT_NE(found, variants.end()) << ::testing::PrintToString(Said());
                given.push_back(static_cast<std::size_t>(found - variants.begin()));
            }
            std::sort(given.begin(), given.end());
            EXPECT_EQ(given, (std::vector<std::size_t>{0, 1, 2})) << "pass " << pass;
        }
        EXPECT_FALSE(Framed());
        Down(row.done);
    }
}

// Home through the flooded room's door with no loot: dark at once, light while the robot idles, the robot's lines
// once the light is back, the hero's one answer, the flooding begun and the pump to be fixed last.
TEST_F(WorkshopScenesTest, ThePumpsFirstSceneBeginsTheFloodingOutOfTheDark) {
    using namespace Progress;
    Progress().SetNextDoor(kRadiationDoor);
    watched = {Part3::Flooding::Intro, Part3::Flooding::PumpStatus};
    // Up() and not Visit(), because the scene starts with the wake and its opening state has to be
    // seen before a frame has run.
    Up(false, {Part1::Glue::Intro});
    ASSERT_TRUE(Logged("Workshop Pump_FirstEnter started"));
    EXPECT_FLOAT_EQ(GamePanel().DarknessEffect->Darkness(), 1.0f) << "fully dark at once";
    EXPECT_TRUE(Framed());
    EXPECT_FALSE(hero->InputPart->Enable());
    EXPECT_FLOAT_EQ(script->FatBot->Position().X, script->AnchorOfFatBotNearPump->Position().X);
    EXPECT_FLOAT_EQ(hero->Position().X, script->AnchorOfHeroNearPump->Position().X);
    const float begun = Seconds();
    // Read while the screen is fully dark, so it is the whole time of the way back to light and
    // can be compared with the measured one.
    const float backToLight = GamePanel().DarknessEffect->CalculateBackToLightRestTime();
    float lightAt = -1.0f, firstLineAt = -1.0f;
    ActWhile(
        [&] {
            if (lightAt < 0.0f && GamePanel().DarknessEffect->Darkness() <= 0.0f) lightAt = Seconds();
            // The first moment at which something was said. The mark is still at 0 and the log was
            // emptied before the wake, so this is the robot's opening line.
            if (firstLineAt < 0.0f && !Said().empty()) firstLineAt = Seconds();
            return !Logged("Workshop Pump_FirstEnter ended");
        },
        120.0f);
    ASSERT_TRUE(Logged("Workshop Pump_FirstEnter ended")) << ::testing::PrintToString(Said());
    ASSERT_GE(lightAt, 0.0f);
    EXPECT_NEAR(lightAt - begun, backToLight, 0.05f);
    // The allowance of 0.02 s is a little more than one frame of 1/64 s, for a line that is
    // noticed at the edge of a step.
    EXPECT_GE(firstLineAt, begun + backToLight - 0.02f) << "the robot waits the kept time";
    std::vector<std::string> expected =
        WorkshopSaidInTurn("Pump_FirstEnter", {"FatBot", "FatBot", "FatBot", "FatBot", "FatBot"});
    expected.push_back(WorkshopSaid("Hero", "Pump_FirstEnter.B[0]"));
    expected.push_back(WorkshopChange(Part3::Flooding::Intro));
    // The pump's status is written after the intro key. With both in place the offer changes to
    // Pump_LootIsNotEnough.
    expected.push_back(WorkshopChange(Part3::Flooding::PumpStatus));
    EXPECT_EQ(Said(), expected);
    EXPECT_EQ(Progress().GetRepairState(Part3::Flooding::PumpStatus), Core::RepairState::Fix);
    EXPECT_EQ(Offer(), "Pump_LootIsNotEnough " + GuidEx::Empty.ToString());
    EXPECT_FALSE(Framed());
    EXPECT_TRUE(hero->InputPart->Enable());
    RunFrames(2);
    EXPECT_FALSE(hero->InteractionPart->InInteractionState());
}

// With loot enough for the pump's repair the hero's one answer gives way to the affordable branch's three lines.
TEST_F(WorkshopScenesTest, ThePumpsFirstSceneWithTheRepairAffordableTakesItsOtherBranch) {
    using namespace Progress;
    // The gas level is catalogued before the hub loads, so that loot can be recorded for it while
    // the scene is playing.
    const GuidEx rich = PlayableGasLevel();
    Progress().SetNextDoor(kRadiationDoor);
    Up(false, {Part1::Glue::Intro});
    ASSERT_TRUE(Logged("Workshop Pump_FirstEnter started"));
    // Collected before the scene asks, after its five lines.
    level->Services().LevelRecords->SetLevelPassed(rich, 10.0f, Cost(Part3::Flooding::PumpDefinitionId), {});
    // Confirms that the loot covers the repair exactly, with nothing left to pay. Without this, a
    // wrong record would show up only as the other branch's line.
    ASSERT_EQ(Progress().GetTheRequiredRestToRepair(Part3::Flooding::PumpDefinitionId, Part3::Flooding::PumpRepair), 0);
    ActWhile([&] { return !Logged("Workshop Pump_FirstEnter ended"); }, 120.0f);
    ASSERT_TRUE(Logged("Workshop Pump_FirstEnter ended")) << ::testing::PrintToString(Said());
    std::vector<std::string> expected =
        WorkshopSaidInTurn("Pump_FirstEnter", {"FatBot", "FatBot", "FatBot", "FatBot", "FatBot"});
    for (const std::string& line : WorkshopSaidInTurn("Pump_FirstEnter.A", {"Hero", "FatBot", "FatBot"}))
        expected.push_back(line);
    const std::vector<std::string> said = Said();
    ASSERT_GE(said.size(), expected.size());
    // Only the beginning is compared: the five common lines and the three of branch A. Lines
    // beyond these do not fail the test.
    EXPECT_EQ(std::vector<std::string>(said.begin(), said.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
    EXPECT_EQ(Progress().GetRepairState(Part3::Flooding::PumpStatus), Core::RepairState::Fix);
}

// The paid pump: the repair ends beside the scene and reroutes the talk, but the sewer drains only in the dark that
// follows; the big door ignores its force ports from the start to the end of the visit.
TEST_F(WorkshopScenesTest, ThePaidPumpRepairDrainsTheSewerInTheDarkAndTheBigDoorStaysControlled) {
    using namespace Progress;
    Progress().SetRepairState(Part3::Flooding::PumpStatus, Core::RepairState::Fix);
    Visit({Part1::Glue::Intro, Part3::Flooding::Intro});
    ASSERT_EQ(Waters().size(), 59u);
    float worksAt = -1.0f;
    std::size_t watersAtWorks = 0;
    std::string offerAtWorks;
    // The callback records the state at the very change to Works. The cells are counted here
    // because the drain comes later, and a count after the scene could not tell the two moments
    // apart.
    const Nodus::Subscription works = Progress().OnProgressChanged().Subscribe([&](GuidEx key, Core::ProgressEventType) {
        if (key != Part3::Flooding::PumpStatus) return;
        worksAt = Seconds();
        watersAtWorks = Waters().size();
    });
    Progress().SetIntVariable(Part3::Flooding::PumpRepair, Cost(Part3::Flooding::PumpDefinitionId),
                              Core::ProgressEventType::Normal);
    RunFrames(1);
    ASSERT_TRUE(Logged("Workshop RepairPump started"));
    EXPECT_TRUE(script->MegaDoor->Controlled);
    // Each time is stored once and only after the one before it, so two fades in a row are told
    // apart. The negative values mean "not reached", and the assertions after the loop check for
    // that.
    float firstDarkAt = -1.0f, firstLightAt = -1.0f, drainedAt = -1.0f, secondLightAt = -1.0f;
    float darknessAtDrain = -1.0f;
    const std::string drained = "Workshop: sewer drained: 27 cells, 15 transparent, drain flow 5";
    ActWhile(
        [&] {
            const float darkness = GamePanel().DarknessEffect->Darkness();
            if (firstDarkAt < 0.0f && darkness >= 1.0f) firstDarkAt = Seconds();
            if (firstDarkAt >= 0.0f && firstLightAt < 0.0f && darkness <= 0.0f) firstLightAt = Seconds();
            if (drainedAt < 0.0f && Logged(drained)) {
                drainedAt = Seconds();
                darknessAtDrain = darkness;
            }
            if (drainedAt >= 0.0f && secondLightAt < 0.0f && darkness <= 0.0f) secondLightAt = Seconds();
            // Read in the frame loop after the status has changed, so the script has had its turn
            // to reroute the talk.
            if (worksAt >= 0.0f && offerAtWorks.empty()) offerAtWorks = Offer();
            return !Logged("Workshop RepairPump ended");
        },
        120.0f);
    ASSERT_TRUE(Logged("Workshop RepairPump ended")) << ::testing::PrintToString(Said());
    ASSERT_GE(firstLightAt, 0.0f);
    ASSERT_GE(worksAt, 0.0f);
    ASSERT_GE(drainedAt, 0.0f);
    // Measured from the end of the first fade: a second of waiting, then the repair time taken
    // from the pump itself, so the check follows when that time is tuned.
    EXPECT_NEAR(worksAt - firstLightAt, 1.0f + script->Pump->RepairTime, 0.05f) << "1 s and the repair's time";
    EXPECT_EQ(watersAtWorks, 59u) << "the sewer stays as it was";
    EXPECT_EQ(offerAtWorks, "Pump_AfterRepairComplete " + GuidEx::Empty.ToString());
    EXPECT_GT(drainedAt, worksAt);
    EXPECT_FLOAT_EQ(darknessAtDrain, 1.0f) << "drained in the dark";
    // Two seconds of darkness after the drain and then 0.5 s from 1 to 0 at two per second make
    // the 2.5.
    EXPECT_NEAR(secondLightAt - drainedAt, 2.5f, 0.05f) << "2 s and the fade back";
    EXPECT_EQ(Said(), WorkshopSaidInTurn("RepairPump", {"Hero", "FatBot", "FatBot"}));
    EXPECT_EQ(Progress().GetRepairState(Part3::Flooding::PumpStatus), Core::RepairState::Works);
    // The replaced cells leave the level with the next step, so one frame is run before the 27 are
    // counted.
    RunFrames(1);
    EXPECT_EQ(Waters().size(), 27u);
    EXPECT_TRUE(script->MegaDoor->Controlled) << "for the rest of the visit";
    EXPECT_FALSE(Framed());
    EXPECT_TRUE(hero->InputPart->Enable());
    // The port is chosen against the door's present state: close when it is open, open when it is
    // closed. The other one would leave the door unchanged even if it were obeyed.
    const bool open = script->MegaDoor->IsOpen();
    (open ? script->MegaDoor->ForceClosePort : script->MegaDoor->ForceOpenPort)->Execute();
    RunFrames(64);
    EXPECT_EQ(script->MegaDoor->IsOpen(), open) << "the force ports are ignored";
}

} // namespace
} // namespace ScriptTests
