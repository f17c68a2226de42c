#include "ScriptFixture.h"

#include "AllocCounter.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/definitions/RepairDefines.h"
#include "game/core/levelslogic/Workshop.h"
#include "game/core/progress/ProgressEnums.h"
#include "game/core/ui/game/UIHubLevelPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIDarknessEffect.h"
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
#include "nodus/base/Subscription.h"

#include <algorithm>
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

const GuidEx kRadiationDoor("d4000000000000000000000000000002");

// The hub of the content with a workshop script none of whose references are set in place of its own.
class WorkshopTest : public RoomScriptTest {
protected:
    void UpWithBareScript() {
        LoadLevel("Workshop");
        Progress().SetFirstStart();
        Find("Script").SetActive(false);
        level->World().SetScriptObserver(&log);
        script = Host::SceneObject::Create("BareWorkshop", &level->transform())->AddComponent<Workshop>();
        script->SetLevel(level);
        ClearLogs();
        level->ManualAwake();
        Host::SceneObject::Create("Driver", &level->transform())->AddComponent<LevelTests::LevelDriver>()->Target = level;
    }
    ~WorkshopTest() override {
        if (script != nullptr) script->StopAllRoutines();
    }
    Workshop* script = nullptr;
};

TEST_F(WorkshopTest, UnsetReferencesAreLoggedByNameAndTheScriptStaysInert) {
    UpWithBareScript();
    RunFrames(3);
    std::vector<std::string> errors;
    for (const std::string& text : LogTexts(Host::LogKind::Error))
        if (text.find("Workshop: ") == 0) errors.push_back(text);
    for (const char* field : {"Hero", "FatBot", "DoorToRoomWithRadiation", "TalkInteractionWithFatBot",
                              "NukeWaterTemplate", "DrainInSewerage", "StartLevel", "StoryReader"}) {
        const std::string line = std::string("Workshop: ") + field + " is not set; the script does nothing.";
        EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end()) << line;
    }
    EXPECT_EQ(errors.size(), 32u) << "each unset field once, the empty sewer lists none";
    EXPECT_TRUE(log.Lines.empty()) << "no routing and no opening";
    Progress().CompleteQuest(Progress::Part1::Glue::Intro);
    RunFrames(2);
    EXPECT_TRUE(log.Lines.empty()) << "it does not listen to the progress";
}

// The hub of the content with its script.
class WorkshopHubTest : public WorkshopTest {
protected:
    void Load(bool firstStart) {
        LoadLevel("Workshop");
        if (!firstStart) Progress().SetFirstStart();
        script = Find("Script").GetComponent<Workshop>();
        level->World().SetScriptObserver(&log);
    }
    void Wake() {
        ClearLogs();
        level->ManualAwake();
        Host::SceneObject::Create("Driver", &level->transform())->AddComponent<LevelTests::LevelDriver>()->Target = level;
        hero = level->Hero();
    }
    void Up(bool firstStart, const std::vector<GuidEx>& done = {}) {
        for (const GuidEx& key : done) Progress().CompleteQuest(key);
        Load(firstStart);
        Wake();
    }
    // The hub taken down and the keys out of the store, for the next row of a table.
    void Down(const std::vector<GuidEx>& keys) {
        script->StopAllRoutines();
        level->World().SetScriptObserver(nullptr);
        level->ManualDestroy();
        level = nullptr;
        script = nullptr;
        for (const GuidEx& key : keys) Progress().RemoveVariable(key);
        log.Lines.clear();
    }

    template <class T> T* Object(const std::string& name) { return Find("Root/" + name).GetComponent<T>(); }
    // Whether the log holds the line, and how often.
    std::size_t Count(const std::string& line) const {
        return static_cast<std::size_t>(std::count(log.Lines.begin(), log.Lines.end(), line));
    }
    bool Logged(const std::string& line) const { return Count(line) > 0; }
    std::vector<std::string> StateLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines)
            if (line.rfind("Workshop: ", 0) == 0) lines.push_back(line);
        return lines;
    }
    // The water cells the level holds now.
    std::vector<Models::Static::RadiationSubstanceModel*> Waters() const {
        std::vector<Models::Static::RadiationSubstanceModel*> cells;
        for (Models::Common::IModel* model : level->World().AllModels())
            if (auto* water = dynamic_cast<Models::Static::RadiationSubstanceModel*>(model)) cells.push_back(water);
        return cells;
    }
    static std::int32_t Cost(GuidEx definition) {
        return Definitions().RepairDefines->TryGet(definition)->Cost;
    }
    const std::pair<TalkWithNpcModel::DialogFunction, GuidEx>& Talk() const {
        return script->TalkInteractionWithFatBot->DialogProcess;
    }
    std::string Offer() const { return log.Lines.empty() ? std::string() : OfferOf(log.Lines); }
    static std::string OfferOf(const std::vector<std::string>& lines) {
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            if (line->rfind("Workshop talk TalkInteractionWithFatBot ", 0) == 0)
                return line->substr(std::string("Workshop talk TalkInteractionWithFatBot ").size());
        return {};
    }
};

TEST_F(WorkshopHubTest, AFirstStartLightsAtOnceAndShowsTheStartMenuWithTheHeroAtTheStartupAnchor) {
    Load(true);
    script->AnchorPointOfHeroStartup->SetOrientation({Nodus::Rotation2::Angle0, Nodus::Flip2::Yes});
    Wake();
    const auto* anchor = script->AnchorPointOfHeroStartup;
    EXPECT_FLOAT_EQ(hero->Position().X, anchor->Position().X);
    EXPECT_FLOAT_EQ(hero->Position().Y, anchor->Position().Y);
    EXPECT_EQ(hero->Orientation().Flip, Nodus::Flip2::Yes);
    EXPECT_FLOAT_EQ(level->CameraPart()->Observer->Position().x, anchor->Position().X) << "the camera follows";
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
    const std::vector<Case> cases{
        {"from the flooded room", kRadiationDoor, {}, true},
        {"from the flooded room, the flooding begun", kRadiationDoor, {Progress::Part3::Flooding::Intro}, false},
        {"from the levels", GuidEx("d4000000000000000000000000000001"), {}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Progress().SetNextDoor(row.nextDoor);
        for (const GuidEx& key : row.done) Progress().CompleteQuest(key);
        Load(false);
        std::vector<Models::HeroMisc::HeroInteractionType> uses;
        const Nodus::Subscription heard = script->Hero->InteractionPart->OnInteractionStateChanged.Subscribe(
            [&uses](Models::HeroMisc::IInteractingObject*, Models::HeroMisc::HeroInteractionType type) {
                uses.push_back(type);
            });
        Wake();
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
        Progress().SetRepairState(Part1::BigDoor::ReducerStatus,
                                  row.reducerWorks ? Core::RepairState::Works : Core::RepairState::Fix);
        Up(false, row.done);
        const std::vector<std::string> states = StateLines();
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.front(), std::string("Workshop: ") + row.line);
        FatBotModel* robot = script->FatBot.get();
        const std::string line = row.line;
        const std::string anchor = line.substr(9, line.find(',') - 9);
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
    ASSERT_EQ(before.size(), 59u);
    log.Lines.clear();
    Progress().CompleteQuest(Progress::Part3::ComputingNode::Intro);
    Progress().SetRepairState(Progress::Part3::Flooding::PumpStatus, Core::RepairState::Works);
    Progress().CompleteQuest(Progress::Part1::WeldingMachine::ElectrodesConveyed);
    RunFrames(2);
    EXPECT_TRUE(StateLines().empty());
    EXPECT_TRUE(script->FatBot->GetActive());
    EXPECT_FLOAT_EQ(script->FatBot->Position().X, script->AnchorPointOfFatBot->Position().X);
    EXPECT_EQ(Waters(), before);
    EXPECT_FALSE(script->Welder->Electrodes());
    EXPECT_EQ(Offer(), "Pump_AfterRepairComplete " + GuidEx::Empty.ToString());
}

TEST_F(WorkshopHubTest, BeforeTheGlueIntroTheFirstTalkTriggerIsOnAndThePointKeepsItsPair) {
    Up(false, {Progress::Part1::Glue::Intro});
    RunFrames(1);
    EXPECT_EQ(script->HeroFoundFatbot->Body(), nullptr) << "the glue begun takes the trigger away";
    ASSERT_TRUE(Talk().first);
    EXPECT_EQ(Offer(), "Glue_NothingFound " + GuidEx::Empty.ToString());
    log.Lines.clear();
    Progress().ResetQuest(Progress::Part1::Glue::Intro);
    RunFrames(2);
    EXPECT_NE(script->HeroFoundFatbot->Body(), nullptr) << "made again";
    EXPECT_TRUE(Talk().first) << "the pair is kept";
    EXPECT_EQ(OfferOf(log.Lines), "") << "no new offer";
    script->HeroFoundFatbot->StartOfContactPort->Execute();
    RunFrames(2);
    EXPECT_TRUE(Logged("Workshop Glue_Intro started"));
    EXPECT_TRUE(Logged("Workshop Glue_Intro ended"));
}

TEST_F(WorkshopHubTest, TheOilerTalkWinsWhateverTheQuestState) {
    using namespace Progress;
    Progress().SetRepairState(Part3::Flooding::PumpStatus, Core::RepairState::Works);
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
    const Host::RoutineHandle talk = script->StartRoutine(Talk().first());
    Progress().CompleteQuest(Part1::WeldingMachine::Intro);
    RunFrames(2);
    EXPECT_FALSE(script->IsRoutineRunning(talk));
    EXPECT_EQ(Talk().second, GuidEx::Empty) << "WeldingMachine_NothingFound completes nothing";
    EXPECT_EQ(Offer(), "WeldingMachine_NothingFound " + GuidEx::Empty.ToString());
    Progress().CompleteQuest(Part1::WeldingMachine::TransistorFound);
    RunFrames(1);
    EXPECT_EQ(Talk().second, Part1::WeldingMachine::TransistorConveyed);
}

TEST_F(WorkshopHubTest, TheWelderShowsTheConveyedPartsOnlyAtAReload) {
    using namespace Progress;
    Up(false, {Part1::Glue::Intro, Part1::WeldingMachine::ElectrodesConveyed, Part1::Gas::ArgonConveyed});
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
    Progress().SetBoolVariable(Part1::WeldingMachine::TransistorConveyed, true, Core::ProgressEventType::ReloadAll);
    RunFrames(1);
    EXPECT_TRUE(welder->Transistor());
    EXPECT_TRUE(welder->Cooler());
    EXPECT_TRUE(Logged("Workshop: welder fitted Electrodes, Transistor, Cooler, ArgonTank"));
    Down({Part1::WeldingMachine::ElectrodesConveyed, Part1::Gas::ArgonConveyed, Part1::WeldingMachine::CoolerConveyed,
          Part1::WeldingMachine::TransistorConveyed});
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
        Progress().SetRepairState(row.status, Core::RepairState::Fix);
        Up(false, {Part1::Glue::Intro});
        Progress().SetIntVariable(row.paid, cost - 1, Core::ProgressEventType::Normal);
        RunFrames(1);
        EXPECT_EQ(Count(started), 0u) << "not paid in full";
        Progress().SetIntVariable(row.paid, cost, Core::ProgressEventType::Normal);
        RunFrames(2);
        EXPECT_EQ(Count(started), 1u);
        Progress().CompleteQuest(Part1::Glue::GumFound);
        RunFrames(2);
        EXPECT_EQ(Count(started), 1u) << "another key changed";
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
    for (Core::LevelDefineDesc& desc : Definitions().LevelsDefines->Levels)
        desc.StoryCards = desc.Name == "Workshop" ? std::vector<GuidEx>{first, last} : std::vector<GuidEx>{};
    Up(false);
    for (const CardCase& row : CardCases(last)) {
        SCOPED_TRACE(row.name);
        Progress().ResetQuest(Progress::Achievements::MasterOfLore);
        Progress().SetStoryState(first, row.firstRead ? Core::CardState::Read : Core::CardState::Collected);
        Progress().SetStoryState(last, Core::CardState::Read);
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
            const int x = static_cast<int>(std::lround(cell->Position().X));
            const int y = static_cast<int>(std::lround(cell->Position().Y));
            bottomRow += y == -6 ? 1 : 0;
            const bool transparent = y == -6 && (x == -3 || x == 2 || x >= 7);
            EXPECT_EQ(cell->GetTransparency(), transparent) << "cell at " << x << ", " << y;
        }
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
    Progress().SetBoolVariable(Progress::Part1::Glue::Intro, true, Core::ProgressEventType::ReloadAll);
    Progress().SetBoolVariable(Progress::Part1::Glue::GumFound, true, Core::ProgressEventType::ReloadAll);
    EXPECT_EQ(Count("Workshop: sewer flooded: 59 cells, 15 transparent, drain flow 3"), 3u);
    RunFrames(1);
    EXPECT_EQ(Waters().size(), 59u);
}

TEST_F(WorkshopHubTest, AWarmStepOfTheHubAllocatesNothing) {
    Up(false, {Progress::Part1::Glue::Intro});
    RunFrames(60);
    const Bench::AllocationScope allocations;
    for (int i = 0; i < 64; ++i) level->ManagedFixedUpdate();
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
} // namespace ScriptTests
