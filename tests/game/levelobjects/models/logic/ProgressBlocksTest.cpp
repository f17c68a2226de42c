/*
 * Drives the progress blocks through their in-ports and compares, step by step, what their
 * out-ports deliver. Blocks are configured before BringUp, which starts the level and attaches the
 * listeners; a signal sent afterwards is answered in the step that follows. Tests and blocks share
 * the progress manager of the current GameContext, so a test can change a variable under a block
 * or read what a block wrote. The expected lists are exact, so a block that must stay silent is
 * tested by its absence from them.
 */
#include "LogicFixture.h"
#include "game/core/GameContext.h"

#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/gameplay/LevelServices.h"
#include "game/core/services/OnlineServicesWrapper.h"
#include "game/levelobjects/models/logic/gates/AutoStartModel.h"
#include "game/levelobjects/models/logic/progress/AnalyticsModel.h"
#include "game/levelobjects/models/logic/progress/CheckBoolValueModel.h"
#include "game/levelobjects/models/logic/progress/CheckDistanceModel.h"
#include "game/levelobjects/models/logic/progress/CheckIntValueModel.h"
#include "game/levelobjects/models/logic/progress/GetIntValueModel.h"
#include "game/levelobjects/models/logic/progress/RemoveValueModel.h"
#include "game/levelobjects/models/logic/progress/SetGuideExModel.h"
#include "game/levelobjects/models/logic/progress/SetValueModel.h"
#include "host/scenes/SceneManager.h"
#include "host/services/OfflineServicePlatform.h"
#include "host/services/OnlineServices.h"
#include "host/tasks/TaskScheduler.h"
#include "nodus/base/Param.h"

namespace LogicTests {
namespace {

using Assets::Scripts::Core::ProgressEventType;
using Assets::Scripts::Core::ProgressManager;
using Assets::Scripts::Core::GameContext;
using Assets::Scripts::Core::Storage::SaveType;
using Strings = std::vector<std::string>;

const Nodus::GuidEx kKey("000000000000000000000000000a0001");
const Nodus::GuidEx kOther("000000000000000000000000000a0002");

class ProgressBlocksTest : public LogicTest {
protected:
    // The base constructor resets the game state, so the manager is initialised after it and
    // before a test touches Progress() or brings blocks up.
    ProgressBlocksTest() { StartProgress(); }

    void Check(const std::string& block, const std::string& port = "CheckValue") {
        SendNow({block, port});
        Tick();
    }
};

TEST_F(ProgressBlocksTest, BoolCheckFiresOnlyWhenItsResultChanges) {
    Block<Logic::CheckBoolValueModel>("Check").SetVariableName(kKey);
    Block<Logic::CheckBoolValueModel>("NoKey");
    BringUp();
    // The block remembers its last result: true gives Success, a second true nothing, false gives
    // Failure, a second false nothing, and true again Success. NoKey is signalled in every case
    // too, and anything it fired would break the comparison.
    const std::vector<std::pair<bool, Strings>> cases = {
        {true, {"Check.Success"}}, {true, {}}, {false, {"Check.Failure"}}, {false, {}}, {true, {"Check.Success"}}};
    for (const auto& [value, seen] : cases) {
        GameContext::Current().Progress().SetBoolVariable(kKey, value, ProgressEventType::Normal);
        SendNow({"NoKey", "CheckValue"});
        Check("Check");
        EXPECT_EQ(Seen(), seen) << value;
    }
}

TEST_F(ProgressBlocksTest, IntCheckRoutesByTheValueOnEveryCheck) {
    auto& check = Block<Logic::CheckIntValueModel>("Route");
    check.SetVariableName(kKey);
    // Three out-ports, Out0 to Out2: a stored 2 leaves through Out2, while 3 and -1 have no port
    // and raise nothing.
    check.SetQuantity(3);
    auto& watching = Block<Logic::CheckIntValueModel>("Auto");
    watching.SetVariableName(kKey);
    watching.SetAuto(true);
    BringUp();
    Tick();
    // Missing reads 0: the auto check reports the start of the level.
    EXPECT_EQ(Seen(), Strings{"Auto.Out0"});
    struct Case {
        std::int32_t Value;
        // What the auto check (two out-ports) raises on the change, and what an explicit check raises.
        Strings Auto;
        Strings Route;
    };
    // Auto has two ports and runs on a change: -1 to 0 raises Out0, 0 over 0 raises nothing, and 2
    // is past its last port. Route answers an explicit check even when the value is unchanged, so
    // the second 0 gives Route.Out0 again.
    const std::vector<Case> cases = {
        {3, {}, {}}, {-1, {}, {}}, {0, {"Auto.Out0"}, {"Route.Out0"}}, {0, {}, {"Route.Out0"}}, {2, {}, {"Route.Out2"}}};
    for (const Case& c : cases) {
        GameContext::Current().Progress().SetIntVariable(kKey, c.Value, ProgressEventType::Normal);
        // This step runs before Route is signalled, which keeps what the write alone triggers
        // apart from what the explicit check raises.
        Tick();
        EXPECT_EQ(Seen(), c.Auto) << c.Value;
        Check("Route");
        EXPECT_EQ(Seen(), c.Route) << c.Value;
    }
}

TEST_F(ProgressBlocksTest, SetValueReportsAFirstWriteAndKeepsMemoryWritesOutOfTheFile) {
    auto& saved = Block<Logic::SetValueModel>("Saved");
    saved.SetVariableName(kKey);
    saved.SetValue(Nodus::Param(3));
    auto& memory = Block<Logic::SetValueModel>("Memory");
    memory.SetVariableName(kOther);
    memory.SetValue(Nodus::Param(0.5f));
    memory.SetSaveType(SaveType::Memory);
    BringUp();
    std::int32_t changes = 0;
    GameContext::Current().Progress().OnProgressChanged().Add([&](Nodus::GuidEx, ProgressEventType) { ++changes; });

    Play({
        {{{"Memory", "SetValue"}}, {"Memory.FirstInstallation"}},
        {{{"Memory", "SetValue"}}, {}},
    });
    // Two signals but one change: writing 0.5 over 0.5 is not reported.
    EXPECT_EQ(changes, 1);
    // Has to be checked before Saved is signalled, because that write creates the file.
    EXPECT_FALSE(Exists("UserProgressInfo.dat"));

    Play({
        {{{"Saved", "SetValue"}}, {"Saved.FirstInstallation"}},
        {{{"Saved", "SetValue"}}, {}},
    });
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(Exists("UserProgressInfo.dat"));
    EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(kKey), 3);
}

// The argument's Param is written as it comes, whatever the block's own value; anything else is ignored.
TEST_F(ProgressBlocksTest, SetValueFromTheArgumentWritesItsParam) {
    auto& set = Block<Logic::SetValueModel>("Set");
    set.SetVariableName(kKey);
    set.SetValue(Nodus::Param(true));
    Block<Logic::SetValueModel>("NoKey");
    BringUp();
    // The integer 5 and the text "5" are other kinds of PortArgument than a Param, so the first
    // row writes nothing. If either had been written, the Param in the second row would no longer
    // be a first write and FirstInstallation would be missing.
    Play({
        {{{"Set", "ExecuteFromArgument", 5}, {"Set", "ExecuteFromArgument", std::string("5")}}, {}},
        {{{"Set", "ExecuteFromArgument", Nodus::Param(5)}, {"NoKey", "ExecuteFromArgument", Nodus::Param(5)}},
         {"Set.FirstInstallation"}},
        {{{"Set", "ExecuteFromArgument", Nodus::Param(5)}}, {}},
    });
    EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(kKey), 5);
}

TEST_F(ProgressBlocksTest, IdAndIntReadersAndWriters) {
    auto& id = Block<Logic::SetGuideExModel>("Id");
    id.SetVariableName(kKey);
    // kOther is stored here as a value under kKey. That creates no variable named kOther, so the
    // reader below still finds nothing and delivers the default 0.
    id.SetValue(kOther);
    auto& reader = Block<Logic::GetIntValueModel>("Get");
    reader.SetVariableName(kOther);
    BringUp();
    Play({
        {{{"Id", "SetValue"}}, {"Id.FirstInstallation"}},
        {{{"Id", "SetValue"}}, {}},
        {{{"Get", "Get"}}, {"Get.Out 0"}},
    });
    EXPECT_EQ(GameContext::Current().Progress().GetGuidVariable(kKey), kOther);
    GameContext::Current().Progress().SetIntVariable(kOther, -7, ProgressEventType::Normal);
    Play({{{{"Get", "Get"}}, {"Get.Out -7"}}});
}

// A removal reports no change: the auto check stays silent, and the next explicit check reads the default.
TEST_F(ProgressBlocksTest, RemovalRerunsNoAutoCheck) {
    auto& watching = Block<Logic::CheckBoolValueModel>("Auto");
    watching.SetVariableName(kKey);
    watching.SetAuto(true);
    Block<Logic::CheckBoolValueModel>("Explicit").SetVariableName(kKey);
    Block<Logic::RemoveValueModel>("Remove").SetVariableName(kKey);
    auto& set = Block<Logic::SetValueModel>("Set");
    set.SetVariableName(kKey);
    set.SetValue(Nodus::Param(true));
    BringUp();
    // The row without sends catches the auto check's report at the start, where the missing
    // variable reads false. In the second row the order counts: the watcher's Success is delivered
    // ahead of the writer's own FirstInstallation.
    Play({
        {{}, {"Auto.Failure"}},
        {{{"Set", "SetValue"}}, {"Auto.Success", "Set.FirstInstallation"}},
        {{{"Explicit", "CheckValue"}}, {"Explicit.Success"}},
    });
    EXPECT_TRUE(Exists("UserProgressInfo.dat"));
    // Auto last reported Success and the variable now reads false, yet no Auto.Failure appears in
    // either row. The explicit check, also last at Success, sees the default and switches to
    // Failure.
    Play({
        {{{"Remove", "RemoveValue"}}, {}},
        {{{"Explicit", "CheckValue"}}, {"Explicit.Failure"}},
    });
    EXPECT_FALSE(GameContext::Current().Progress().GetBoolVariable(kKey));
}

// A labelled object with a place, to be watched.
class Marker : public Common::Primary<Common::PositionedModel>, public virtual Common::ILabel {
public:
    std::string mLabel;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }

    static void Declare(Assets::Scripts::ClassTable& table) {
        table.Class<Marker, Common::PositionedModel>("Marker").Field("mLabel", &Marker::mLabel);
    }
};

TEST_F(ProgressBlocksTest, CheckDistanceReportsEachCrossingAndFollowsTheLabel) {
    Assets::Scripts::ClassTable table(engine.classes());
    Marker::Declare(table);
    auto place = [&](const std::string& label, Nodus::Vector2f position) -> Marker& {
        Host::SceneObject* object = Host::SceneObject::Create(label, &root->transform());
        auto* marker = object->AddComponent<Marker>();
        marker->mLabel = label;
        marker->SetPosition(position);
        return *marker;
    };
    place("A", {0.0f, 0.0f});
    // The distance to A is the root of 9 + 16, exactly 5, which is the limit set below. The first
    // report is Failure, so a distance equal to the limit counts as far.
    Marker* b = &place("B", {3.0f, 4.0f});
    auto& distance = Block<Logic::CheckDistanceModel>("Near");
    distance.SetDistance(5.0f);
    distance.SetExternalLabels({"A", "B"});
    Block<Logic::CheckDistanceModel>("Lost").SetExternalLabels({"A", "Nobody"});
    BringUp();
    // Both start far; the one whose label is missing stays idle after that.
    Play({{{}, {"Near.Failure", "Lost.Failure"}}, {{}, {}}});
    // Distances to A in turn: about 4.92 is near; 2.24 is still near and silent; 5 is far; 5 on
    // the opposite side is still far and silent; 4.99 is near again.
    const std::vector<std::pair<Nodus::Vector2f, Strings>> moves = {
        {{3.0f, 3.9f}, {"Near.Success"}}, {{2.0f, 1.0f}, {}}, {{3.0f, 4.0f}, {"Near.Failure"}},
        {{-3.0f, -4.0f}, {}}, {{0.0f, 4.99f}, {"Near.Success"}}};
    for (const auto& [position, seen] : moves) {
        b->SetPosition(position);
        Tick();
        EXPECT_EQ(Seen(), seen) << position.X << ", " << position.Y;
    }

    // Its watched object destroyed while near: far in the next step; one made with the label is watched.
    level->DestroyObject(b);
    Tick();
    EXPECT_EQ(Seen(), Strings{"Near.Failure"});
    auto copy = std::make_unique<Host::SceneObject>("B");
    copy->AddComponent<Marker>()->mLabel = "B";
    auto data = std::make_unique<Common::PositionData>();
    data->SetLevel(level);
    // The position travels in the creation data, not on the marker. It is about 1.41 from A, so
    // the new B is reported as Success in the step that follows.
    data->SetPosition({1.0f, 1.0f});
    level->CreateObject(copy.get(), std::move(data));
    Tick();
    EXPECT_EQ(Seen(), Strings{"Near.Success"});
    bool logged = false;
    for (const LogEntry& entry : Logs(Host::LogKind::Exception))
        logged = logged || entry.message == "Nobody object not found";
    EXPECT_TRUE(logged);
}

TEST_F(ProgressBlocksTest, AnalyticsReportsTheSignallingObjectOncePerRun) {
    // The expected LevelName is the name of the scene, so the level is moved into one called
    // Level01; the remote setting's key ends in the same name.
    Host::Scene* scene = engine.scenes().CreateScene("Level01");
    engine.scenes().MoveObjectToScene(level->sceneObject(), *scene);
    Host::OnlineServices::OfflinePlatform().RemoteConfig().SetValue("LI_Level01", "true");
    // The definitions have to be loaded first, because the services wrapper is built from the
    // linker's instance.
    Host::Task<void> definitions = Assets::Scripts::Core::DefaultTemplatesLinker::InitializeAsync();
    ASSERT_TRUE(Pump(definitions));
    Assets::Scripts::Core::Services::OnlineServicesWrapper services(
        Assets::Scripts::Core::DefaultTemplatesLinker::Instance());
    Host::Task<void> start = services.InitializeAsync();
    ASSERT_TRUE(Pump(start));
    Assets::Scripts::Core::Gameplay::LevelServices levelServices;
    levelServices.OnlineServices = &services;
    levelServices.Version = []() -> const Nodus::Version& {
        // Static because the function returns a reference, which has to outlive the call.
        static const Nodus::Version version("1.0.1.2");
        return version;
    };
    level->SetServices(levelServices);

    auto& reached = Block<Logic::AutoStartModel>("Reached");
    // The position is part of the report: with the block's class name it makes
    // "AutoStartModel{4.5;2}".
    reached.transform().SetPosition({4.5f, 2.0f, 0.0f});
    auto& analytics = Block<Logic::AnalyticsModel>("Analytics");
    PortOf(analytics, "In").SetLabel("Reached.Signal");
    BringUp();
    Tick(2);
    // Again from the same object, and straight into the in-port: both after the one report.
    PortOf<Common::OutPort>(reached, "Signal").Execute();
    SendNow({"Analytics", "In"});
    Tick(2);

    // Gathers the parameter over all events. There were three triggers, the automatic start, the
    // repeated Signal and the direct send, so a list of exactly one entry shows that the later two
    // added no report.
    std::vector<std::string> objects;
    for (const auto& event : Host::OnlineServices::OfflinePlatform().Analytics().Events())
        for (const auto& parameter : event.Parameters) {
            if (parameter.Name == "LevelProgressObject") objects.push_back(std::get<std::string>(parameter.Value));
            if (parameter.Name == "LevelName") {
                EXPECT_EQ(std::get<std::string>(parameter.Value), "Level01");
            }
        }
    EXPECT_EQ(objects, Strings{"AutoStartModel{4.5;2}"});
}

} // namespace
} // namespace LogicTests
