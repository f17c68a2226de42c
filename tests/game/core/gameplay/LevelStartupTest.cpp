/*
 * Starts a level by hand and checks the order in which its objects come up, which ones are passed
 * over, how it is tied to the camera, interface, music and progress, and what the hero's end does
 * to input and the clock. LoadLevel comes first; a test then changes the scene or adds tracing
 * models, calls ManualAwake, and reads the trace, the logs or the level. Changes meant to affect
 * the start have to be made between those two calls. The last test uses no level and checks alone
 * how several holders share the hero's input.
 */
#include "support/StartupFixture.h"
#include "game/core/GameContext.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/views/GroundAround.h"
#include "host/content/Resources.h"
#include "host/core/Lifecycle.h"
#include "host/time/Time.h"
#include "nodus/base/Exceptions.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <utility>

namespace StartupTests {
namespace {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
using Assets::Scripts::LevelObjects::Models::HeroMisc::HeroModel;
using Assets::Scripts::LevelObjects::Models::HeroMisc::LookAtTargetAxisMovementType;

// The id the loaded level must report, and the one the hero's death must ask to load again.
const Nodus::GuidEx kLevel01Id("e4aeb95557a4e6b199375e0b47b62c07");

// Looks for the very object by its address; another model with the same name would not count.
bool Holds(const std::vector<Level::IModel*>& models, const Level::IModel* model) {
    return std::find(models.begin(), models.end(), model) != models.end();
}

TEST_F(LevelStartupTest, ObjectsComeUpInThreePassesAndAFailingEnableIsLoggedWhileTheRestGoOn) {
    LoadLevel();
    AddTrace("First");
    TraceModel& failing = AddTrace("Failing");
    // The failure sits between two healthy models, so the trace can show that the one after it
    // still comes up.
    failing.ThrowIn = "Enable";
    AddSecondary("Failing View", failing.sceneObject());
    TraceModel& last = AddTrace("Last");
    // This secondary sits on a child object, while the failing model's view sits on the model's
    // own object. Both must be enabled in the same pass.
    AddSecondary("Last Port", *Host::SceneObject::Create("Port", &last.transform()));
    AddListener("Script");

    level->ManualAwake();

    // Each model is registered and enabled before the next one's turn, then the secondaries are
    // enabled, then the bindings are made, and the script follows last. The failing model keeps
    // its place: its view is enabled and it still gets its binding.
    EXPECT_EQ(TakeTrace(), (Strings{"First:Register", "First:Enable", "Failing:Register", "Failing:Enable",
                                    "Last:Register", "Last:Enable", "Failing View:Secondary Enable",
                                    "Last Port:Secondary Enable", "First:Binding", "Failing:Binding",
                                    "Last:Binding", "Script:Enable"}));
    const auto exceptions = Logs(Host::LogKind::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0].message, "Failing failed in Enable");
    // The log entry has to name the object, so that a failure can be traced back to it in the
    // scene.
    EXPECT_NE(exceptions[0].stackText.find("object 'Failing'"), std::string::npos);
    // The failure doesn't remove the model: it stays in the level's list and knows its level, and
    // the level counts as awake.
    EXPECT_TRUE(Holds(level->AllModels(), &failing));
    EXPECT_EQ(failing.Level(), level);
    EXPECT_TRUE(level->IsAwake());
}

TEST_F(LevelStartupTest, InactiveObjectsAreNeitherBroughtUpNorFound) {
    LoadLevel();
    // Two ways to be inactive: this object is switched off itself, while the next one is active
    // but stands under a parent that is switched off. Both must be treated alike, and so must the
    // view on the second.
    TraceModel& hidden = AddTrace("Hidden");
    hidden.sceneObject().SetActive(false);
    Host::SceneObject* closed = Host::SceneObject::Create("Closed", &level->Root->transform());
    closed->SetActive(false);
    TraceModel& inside = AddTrace("Inside", closed);
    AddSecondary("Inside View", inside.sceneObject());
    TraceModel& shown = AddTrace("Shown");

    level->ManualAwake();

    EXPECT_EQ(TakeTrace(), (Strings{"Shown:Register", "Shown:Enable", "Shown:Binding"}));
    // An object that comes with the scene, checked beside the two made here.
    const auto* unusedExit = Find("Root/UnusedExit").GetComponent<Level::IModel>();
    for (const Level::IModel* model :
         {static_cast<const Level::IModel*>(&hidden), static_cast<const Level::IModel*>(&inside), unusedExit})
        EXPECT_FALSE(Holds(level->AllModels(), model));
    EXPECT_TRUE(Holds(level->AllModels(), &shown));
    EXPECT_EQ(level->FindObject<TraceModel>("Hidden"), nullptr);
    EXPECT_EQ(level->FindObject<TraceModel>("Inside"), nullptr);
    // The list from GetObjects must hold the shown model alone, so the search by type follows the
    // same rule as the search by name.
    std::vector<TraceModel*> traces;
    level->GetObjects(traces);
    EXPECT_EQ(traces, std::vector<TraceModel*>{&shown});
}

TEST_F(LevelStartupTest, StartUpWiresTheLevelIntoCameraInterfaceMusicAndProgress) {
    LoadLevel();
    UsePlaylists();
    UseWarmUp();
    // The covers are switched off in the scene before the start, yet afterwards both secrets must
    // count as not shown.
    Find("Ground/Cover0").SetActive(false);
    Find("Ground/Cover1").SetActive(false);
    // An id that is not this level's, stored as both next level and next door. As neither is empty
    // before the start, the empty values at the end prove that the start cleared them.
    const Nodus::GuidEx elsewhere("0123456789abcdef0123456789abcdef");
    Core::GameContext::Current().Progress().SetNextLevel(elsewhere);
    Core::GameContext::Current().Progress().SetNextDoor(elsewhere);
    ASSERT_TRUE(Core::GameContext::Current().Progress().IsFirstStart());

    level->ManualAwake();

    EXPECT_EQ(level->Id(), kLevel01Id);
    EXPECT_TRUE(level->Initialized());
    EXPECT_TRUE(Exceptions().empty());

    // The part is made for this level but hangs under the shared camera's root, so it is tied to
    // the level by its Target and not by its place in the scene. The interface part below follows
    // the same pattern under the storage root.
    Core::CameraLevelPart* camera = level->CameraPart();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Controller, cameras);
    EXPECT_EQ(camera->transform().parent(), cameras->PartsRoot);
    EXPECT_EQ(camera->Target, level);
    ASSERT_NE(camera->Observer, nullptr);
    EXPECT_EQ(camera->Observer->Hero(), level->Hero());

    Core::UI::UILevelPart* part = level->UIPart();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Controller, interface);
    EXPECT_EQ(part->transform().parent(), interface->StorageRoot);
    EXPECT_EQ(part->Target, level);
    ASSERT_NE(part->GamePanel, nullptr);
    EXPECT_EQ(interface->Top(), part->GamePanel);
    EXPECT_TRUE(part->GamePanel->IsActivated());
    EXPECT_TRUE(part->GamePanel->sceneObject().activeInHierarchy());
    EXPECT_EQ(part->GamePanel->Sender(), level);
    EXPECT_EQ(part->GamePanel->ViewMode(), Core::UI::UIGamePanel_ViewMode::Normal);

    HeroModel* hero = level->Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(&hero->sceneObject(), &Find("Root/Hero"));
    EXPECT_TRUE(hero->InputPart->Enable());

    EXPECT_FALSE(level->Ground->IsSecretShown(0));
    EXPECT_FALSE(level->Ground->IsSecretShown(1));
    for (const char* block : {"SecretsBricks/Area0/Block0", "SecretsBricks/Area1/Block1"})
        EXPECT_EQ(Find(block).transform().localPosition(), Host::Vector3(0.0f, 0.0f, 0.1f)) << block;

    using Owners = std::vector<const void*>;
    // The clips come in the order of the playlist, each with a list of its owners; the level must
    // be the only owner of the first.
    ASSERT_EQ(music->AvailableClips().size(), 2u);
    EXPECT_EQ(music->AvailableClips()[0].first, &mClips[0]);
    EXPECT_EQ(music->AvailableClips()[1].first, &mClips[1]);
    EXPECT_EQ(music->AvailableClips()[0].second, Owners{level});

    // The warm-up has its own root object in the scene, outside the level, so it is looked up by
    // name among the scene's roots.
    Host::Transform* warmUp = nullptr;
    for (Host::SceneObject* object : scene->GetRootObjects())
        if (object->name() == Core::Gameplay::NoFreezeSystem::RootName) warmUp = &object->transform();
    ASSERT_NE(warmUp, nullptr);
    ASSERT_NE(warmUp->Find("WarmUpCamera(Clone)"), nullptr);
    ASSERT_NE(warmUp->Find("objectsRoot"), nullptr);
    // The camera views the catalogue bounds (0, 0, 40, 20) less the border of 2 at 60 degrees; the objects
    // stand 5 in front of it.
    const Host::Vector3 view = warmUp->Find("WarmUpCamera(Clone)")->position();
    EXPECT_FLOAT_EQ(view.x, 20.0f);
    EXPECT_FLOAT_EQ(view.y, 10.0f);
    // The border takes 2 from each side, which leaves a width of 36. Half of it is 18, and 18
    // divided by the tangent of 30 degrees is 31.1769. The height of 16 alone would need only
    // about 13.86, so the width decides the distance.
    EXPECT_NEAR(view.z, -31.1769f, 1e-3f);
    const Host::Vector3 objects = warmUp->Find("objectsRoot")->localPosition();
    EXPECT_FLOAT_EQ(objects.x, 20.0f);
    EXPECT_FLOAT_EQ(objects.y, 10.0f);
    EXPECT_NEAR(objects.z, view.z + 5.0f, 1e-4f);

    EXPECT_FALSE(Core::GameContext::Current().Progress().IsFirstStart());
    EXPECT_EQ(Core::GameContext::Current().Progress().GetNextLevel(), Nodus::GuidEx::Empty);
    EXPECT_EQ(Core::GameContext::Current().Progress().GetNextDoor(), Nodus::GuidEx::Empty);
}

TEST_F(LevelStartupTest, TheAwakeLevelStepsItsObjectsAndWiresAndItsWarmUpLastsThreeFrames) {
    LoadLevel();
    UseWarmUp();
    TraceModel& lever = AddTrace("Lever");
    auto* pulled = Host::SceneObject::Create("Pulled", &lever.transform())->AddComponent<Common::OutPort>();
    pulled->Parent = &lever;
    lever.OutPorts.push_back(pulled);
    lever.JoinFixed = true;
    bool pull = true;
    // The exchange gives true once and false from then on, so the lever fires its port in its
    // first fixed step and not again.
    lever.OnFixed = [&](TraceModel&) {
        if (std::exchange(pull, false)) pulled->Execute();
    };
    TraceModel& door = AddTrace("Door");
    auto* listening = Host::SceneObject::Create("Open", &door.transform())->AddComponent<Common::InPort>();
    listening->Parent = &door;
    // The label joins the name of the lever's object and that of the port's object, and this is
    // all that links the door to the lever. Renaming either object would break the wire.
    listening->SetLabel("Lever.Pulled");
    listening->High.AddBinding(door, "OnHighStartPort");
    listening->Low.AddBinding(door, "OnLowStartPort");
    door.InPorts.push_back(listening);
    level->ManualAwake();
    // Throws away the entries of the start, so the trace below holds only the three steps.
    TakeTrace();

    for (int i = 0; i < 3; ++i) level->ManagedFixedUpdate();
    // The signal reaches the door within the step in which the lever fires it and is low again in
    // the next step, so it is high for one step. The third step brings nothing to the door.
    EXPECT_EQ(TakeTrace(),
              (Strings{"Lever:Fixed", "Door:High Start", "Lever:Fixed", "Door:Low Start", "Lever:Fixed"}));
    EXPECT_FLOAT_EQ(level->Step()->Time(), 3.0f / 64.0f);

    auto warmUpStands = [&] {
        for (Host::SceneObject* object : scene->GetRootObjects())
            if (object->name() == Core::Gameplay::NoFreezeSystem::RootName) return true;
        return false;
    };
    // The three fixed steps above don't count as frames: the warm-up still stands after two frames
    // and is gone after the third.
    RunFrames(2);
    EXPECT_TRUE(warmUpStands());
    RunFrames(1);
    EXPECT_FALSE(warmUpStands());
}

// One choice of interface template. A null custom means that the level brings no template of its
// own, and expected is the name of the copy made, hence the "(Clone)" at its end.
struct InterfaceCase {
    const char* name;
    bool withHub;
    const char* custom;
    const char* expected;

    // GoogleTest finds this function through the argument's type and prints the case by name
    // instead of as raw bytes.
    friend void PrintTo(const InterfaceCase& c, std::ostream* out) { *out << c.name; }
};

class InterfaceChoice : public LevelStartupTest, public ::testing::WithParamInterface<InterfaceCase> {};

TEST_P(InterfaceChoice, TheInterfacePartFollowsTheCustomTemplateElseTheHubState) {
    const InterfaceCase& c = GetParam();
    // The quest has to be completed before ManualAwake, where the interface part is made.
    if (c.withHub) Core::GameContext::Current().Progress().CompleteQuest(Core::CMDefines::Progress::Part1::Glue::Intro);
    LoadLevel();
    if (c.custom != nullptr)
        level->UICustomTemplate =
            engine.resources().LoadTemplate(c.custom)->GetComponent<Core::UI::UILevelPart>();

    level->ManualAwake();

    ASSERT_NE(level->UIPart(), nullptr);
    EXPECT_EQ(level->UIPart()->sceneObject().name(), c.expected);
}

// The last case sets the hub as reached and gives the template without a hub. Only a custom
// template that wins over the hub state can lead to the expected name.
INSTANTIATE_TEST_SUITE_P(
    Templates, InterfaceChoice,
    ::testing::Values(InterfaceCase{"NewPlayer", false, nullptr, "LevelInterfaceWithoutHub(Clone)"},
                      InterfaceCase{"HubReached", true, nullptr, "LevelInterfaceWithHub(Clone)"},
                      InterfaceCase{"Custom", true, "LevelInterfaceWithoutHub",
                                    "LevelInterfaceWithoutHub(Clone)"}),
    [](const ::testing::TestParamInfo<InterfaceCase>& info) { return std::string(info.param.name); });

TEST_F(LevelStartupTest, ASceneWithoutAHeroStartsAndEndsNormally) {
    LoadLevel();
    Find("Root/Hero").SetActive(false);
    // The blocks that speak as the hero and rate its run fail to enable without one.
    Find("Root/HeroLine").SetActive(false);
    Find("Root/HeroDialog").SetActive(false);
    Find("Root/Results").SetActive(false);
    UsePlaylists();

    level->ManualAwake();

    EXPECT_EQ(level->Hero(), nullptr);
    EXPECT_EQ(level->CameraPart()->Observer->Hero(), nullptr);
    EXPECT_TRUE(level->IsAwake());
    // The level is also taken down without a hero, and the check that follows covers both the
    // start and the end.
    level->ManualDestroy();
    EXPECT_TRUE(Exceptions().empty());
}

TEST_F(LevelStartupTest, TheHerosEndLocksItsInputAndPausesTheGame) {
    LoadLevel();
    HeroModel& hero = *Find("Root/Hero").GetComponent<HeroModel>();
    // A script that forced the input on before the level started.
    int script = 0;
    // Only the address of the variable matters, as the key of this holder. Its entry is older than
    // the one the level adds later, so the level's entry decides while both exist.
    hero.InputPart->OverrideEnableState(true, &script);
    level->ManualAwake();
    // Gives the hero something to look at, so that the end has a target to clear. The listener is
    // added afterwards and so doesn't record this first change.
    hero.LookAt(&Find("Root/Exit").transform(), LookAtTargetAxisMovementType::FreeX);
    std::vector<std::pair<const Host::Transform*, LookAtTargetAxisMovementType>> looks;
    hero.OnLookTargetChanged.Add([&](const Host::Transform* at, LookAtTargetAxisMovementType axes, bool) {
        looks.emplace_back(at, axes);
    });
    // The first stage of the end: the look target is dropped with all axes locked, the input is
    // off and the panel is locked. The clock still runs, which leaves time for the destruction to
    // play out.
    hero.OnStartDestruction.Raise(nullptr);

    EXPECT_EQ(looks, (std::vector<std::pair<const Host::Transform*, LookAtTargetAxisMovementType>>{
                         {nullptr, LookAtTargetAxisMovementType::LockAll}}));
    EXPECT_EQ(hero.LookTarget(), nullptr);
    EXPECT_FALSE(hero.InputPart->Enable()) << "the level's entry, the last one, says off";
    EXPECT_TRUE(level->UIPart()->GamePanel->IsInputLocked());
    EXPECT_EQ(engine.time().timeScale(), 1.0f);

    // The second stage: the level withdraws its entry from the input, stops the clock and asks for
    // the level again.
    hero.OnDestroyed.Raise(&hero);

    EXPECT_TRUE(hero.InputPart->Enable()) << "with the level's entry gone, the script's counts";
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_EQ(loads, std::vector<Nodus::GuidEx>{kLevel01Id}) << "the death reloads the level";
    // The clock is set running again so that a handler still attached would show itself by
    // stopping it. The two events are then raised once more and must change nothing.
    engine.time().SetTimeScale(1.0f);
    hero.OnDestroyed.Raise(&hero);
    hero.OnStartDestruction.Raise(nullptr);
    EXPECT_EQ(engine.time().timeScale(), 1.0f) << "both handlers are gone";
    EXPECT_TRUE(hero.InputPart->Enable());
}

TEST_F(LevelStartupTest, AHeroWhoseObjectIsGoneIsNoLongerTheLevelsHero) {
    LoadLevel();
    // Outside Root the hero is found but is no object of the level's queue.
    Host::SceneObject& heroObject = Find("Root/Hero");
    heroObject.transform().SetParent(&level->transform());
    level->ManualAwake();
    ASSERT_EQ(level->Hero(), heroObject.GetComponent<HeroModel>());

    // Takes effect with the frame that follows, so a frame is run before the check. The level must
    // then answer null instead of a pointer to the destroyed hero.
    Host::Destroy(&heroObject);
    RunFrames(1);

    EXPECT_EQ(level->Hero(), nullptr);
}

// The level, a script and a panel hold the hero's input; the newest holder decides, a holder that speaks
// again keeps its place, and every call reports the state before it. Withdrawing a holder that holds
// nothing fails and changes nothing, not even the report.
TEST(HeroInputHolders, TheLastEntryDecidesAndEveryCallReportsThePreviousState) {
    Assets::Scripts::LevelObjects::Models::HeroMisc::HeroInputController input;
    std::vector<bool> reported;
    input.OnLockInputStateChanged.Add([&](bool previous) { reported.push_back(previous); });
    // The two variables serve only as distinct addresses that name the holders; their values are
    // not used.
    const int level = 0;
    const int script = 0;
    struct Call {
        const int* holder;
        int state; // -1 withdraws the holder
        bool enabled;
        bool fails = false;
    };
    // The sixth and seventh calls show that the place is kept: the level says off and then on, but
    // the script came later and still says off, so the input stays off. Once the script says on,
    // withdrawing the level changes nothing, and withdrawing the script leaves no holder, which
    // means off.
    const Call calls[] = {{&level, 1, true},         {&script, 0, false},      {&script, -1, true},
                          {&script, -1, true, true}, {&script, 0, false},      {&level, 0, false},
                          {&level, 1, false},        {&script, 1, true},       {&level, -1, true},
                          {&script, -1, false},      {&level, -1, false, true}};
    std::vector<bool> expectedReports;
    bool previous = false;
    for (const Call& call : calls) {
        // A failed call adds nothing to the expected reports and leaves the previous state alone.
        // If such a call did report, the list would be longer than expected and the comparison at
        // the end would fail.
        if (call.fails) {
            EXPECT_THROW(input.StopOverrideEnableState(call.holder), Nodus::ArgumentOutOfRangeException);
            EXPECT_EQ(input.Enable(), call.enabled);
            continue;
        }
        if (call.state < 0)
            input.StopOverrideEnableState(call.holder);
        else
            input.OverrideEnableState(call.state == 1, call.holder);
        EXPECT_EQ(input.Enable(), call.enabled) << "after call " << expectedReports.size();
        // The state before the call is stored first and only then replaced. The nine calls that
        // succeed must thus report false, true, false, true, false, false, false, true, true.
        expectedReports.push_back(previous);
        previous = call.enabled;
    }
    EXPECT_EQ(reported, expectedReports);
}

} // namespace
} // namespace StartupTests
