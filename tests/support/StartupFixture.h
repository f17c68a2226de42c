/*
 * Builds the surroundings a level needs and lets a test load one level into them. The constructor
 * resets the global state, loads definitions and stores, and wires the controllers into the
 * application; LoadLevel then finds the level and gives it its services. Find, AddTrace without a
 * parent, and AddListener reach through that level, so they need LoadLevel first. The Use helpers
 * instead put objects owned by the fixture into the shared definitions. What the trace classes
 * note collects in one shared trace, which TakeTrace empties.
 */
#pragma once

#include "support/LevelFixture.h"
#include "game/core/GameContext.h"
#include "support/StorageFixture.h"

#include "game/core/ApplicationController.h"
#include "game/core/CMDefines.h"
#include "game/core/GameClasses.h"
#include "game/core/GameState.h"
#include "game/core/camera/CameraController.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/DefinitionTypes.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/MiscColorsSettings.h"
#include "game/core/gameplay/NoFreezeSystem.h"
#include "game/core/levelslogic/ILevelListener.h"
#include "game/core/music/BackgroundMusicPlaylists.h"
#include "game/core/music/BackgroundSoundController.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/UIController.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/Scene.h"
#include "host/render/Camera.h"
#include "host/render/RenderSettings.h"
#include "host/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace StartupTests {

namespace Core = Assets::Scripts::Core;
using Core::Gameplay::Level;
using GameplayTests::Note;
using GameplayTests::TraceModel;
using GameplayTests::TraceSecondary;
using Strings = std::vector<std::string>;

// A level script that notes when it hears of the level's start and end.
class TraceListener : public Host::SceneComponent, public Core::LevelsLogic::ILevelListener {
public:
    std::string Label;
    // Set to "Enable" or "Disable" to make that callback throw; other text matches neither.
    std::string ThrowIn;

    void OnManagedEnable() override { Act("Enable"); }
    void OnManagedDisable() override { Act("Disable"); }

private:
    // Notes before it throws, so a failing callback still appears in the trace.
    void Act(const std::string& what) {
        Note(Label, what);
        if (ThrowIn == what) throw std::runtime_error(Label + " failed in " + what);
    }
};

// A music clip of a test.
class TestClip : public Host::AudioClip {
public:
    // The length is in seconds, and is the one thing a test sets on the clip.
    explicit TestClip(float seconds = 60.0f) { length = seconds; }
};

// Start-up's world around a level: the definitions loaded from the project's content, the player stores on a
// data folder of the test's own, the progress manager on them, and the application controller with the
// persistent camera, interface root and music player. The level comes from a content scene.
class LevelStartupTest : public Core::Storage::Tests::StorageTest {
protected:
    LevelStartupTest() {
        // State left by an earlier test in the same process must go before anything here registers
        // or loads.
        Core::ResetGameState();
        // The classes are declared before the definitions are initialised below, as that step
        // reads content that names them.
        Assets::Scripts::DeclareDefinitionClasses(engine.classes());
        Assets::Scripts::DeclareGameClasses(engine.classes());
        Assets::Scripts::ClassTable table(engine.classes());
        TraceModel::Declare(table);
        TraceSecondary::Declare(table);
        // The trace is shared by the whole process, so notes from an earlier test would otherwise
        // show up in this one.
        GameplayTests::Trace().clear();
        Core::DefaultTemplatesLinker::Initialize();

        // The stores come first: the settings, the progress manager and the level's services are
        // all built on them.
        mStores = StartStores();
        mSettings = std::make_unique<Core::Storage::UserSettingsInfo>(mStores->storage);
        Host::Task<void> settings = mSettings->InitializeAsync();
        // EXPECT_TRUE merely records a failure and goes on; Result() then throws if the task
        // failed, which ends the set-up.
        EXPECT_TRUE(Pump(settings));
        settings.Result();
        // Needs both the started stores and the definitions loaded above.
        Core::GameContext::Current().Progress().Initialize(mStores->progress, mStores->levels, Definitions());

        application =
            Host::SceneObject::Create("ApplicationController")->AddComponent<Core::ApplicationController>();
        Host::SceneObject* cameraObject = Host::SceneObject::Create("CameraController");
        cameras = cameraObject->AddComponent<Core::CameraController>();
        // The parts root and the camera sit on child objects of the controller's object, and both
        // are set before the application receives the controller.
        cameras->PartsRoot = &Host::SceneObject::Create("Parts", &cameraObject->transform())->transform();
        cameras->Camera =
            Host::SceneObject::Create("Camera", &cameraObject->transform())->AddComponent<Host::Camera>();
        Host::SceneObject* interfaceObject = Host::SceneObject::Create("UIController");
        interface = interfaceObject->AddComponent<Core::UI::UIController>();
        interface->StorageRoot =
            &Host::SceneObject::Create("Storage", &interfaceObject->transform())->transform();
        Host::SceneObject* musicObject = Host::SceneObject::Create("BackgroundSoundController");
        music = musicObject->AddComponent<Core::BackgroundSoundController>();
        // Two separate sources, each on its own child object, so each can hold a clip of its own.
        music->Source0 = Host::SceneObject::Create("Source0", &musicObject->transform())
                             ->AddComponent<Host::AudioSource>();
        music->Source1 = Host::SceneObject::Create("Source1", &musicObject->transform())
                             ->AddComponent<Host::AudioSource>();
        application->SetCameraController(cameras);
        application->SetUIController(interface);
        application->SetBackgroundSoundController(music);
        application->SetUserSettingsInfo(mSettings.get());
        // Drops what set-up logged, so that a test's log checks see just what happened after this
        // point.
        ClearLogs();
    }
    ~LevelStartupTest() override {
        // A level that was never loaded, or is not awake, has nothing to tear down. This runs
        // before the reset, while the application's services are still in place.
        if (level != nullptr && level->IsAwake()) {
            try {
                level->ManualDestroy();
            } catch (const std::exception& e) {
                // An exception leaving a destructor would end the whole test process, so it is
                // turned into an ordinary test failure.
                ADD_FAILURE() << "teardown failed: " << e.what();
            }
        }
        // The definitions point at assets of the test.
        Core::ResetGameState();
    }

    // The one shared instance: changes made through it last until the game state is reset.
    static Core::DefaultTemplatesLinker& Definitions() { return Core::DefaultTemplatesLinker::Instance(); }

    // Loads the scene, makes it the active one, finds its level and hands it the application's services.
    Level& LoadLevel(const std::string& name = "Level01") {
        scene = engine.scenes().LoadScene(name);
        engine.scenes().SetActiveScene(scene);
        level = scene->FindComponent<Level>();
        EXPECT_NE(level, nullptr);
        // The services are set here, and this helper makes no wake-up call itself, so a test can
        // still add objects or change definitions first.
        if (level != nullptr) level->SetServices(Services());
        return *level;
    }

    // The path is relative to the level's own object. A missing object throws with its path
    // instead of giving null.
    Host::SceneObject& Find(const std::string& path) const {
        Host::Transform* found = level->transform().Find(path);
        if (found == nullptr) throw std::runtime_error("missing " + path);
        return found->sceneObject();
    }

    // Makes a new object named after the label, under the level's Root unless a parent is given.
    // The same label marks its notes in the trace.
    TraceModel& AddTrace(const std::string& label, Host::SceneObject* parent = nullptr) {
        Host::SceneObject* object =
            Host::SceneObject::Create(label, &(parent != nullptr ? parent : level->Root)->transform());
        auto* model = object->AddComponent<TraceModel>();
        model->mLabel = label;
        model->Rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        return *model;
    }

    // Unlike AddTrace, this puts the component on an object that already exists, so several can
    // share one owner.
    TraceSecondary& AddSecondary(const std::string& label, Host::SceneObject& owner) {
        auto* secondary = owner.AddComponent<TraceSecondary>();
        secondary->Label = label;
        return *secondary;
    }

    // Listeners hang directly under the level's object, not under its Root where the trace models
    // go by default.
    TraceListener& AddListener(const std::string& label) {
        auto* listener = Host::SceneObject::Create(label, &level->transform())->AddComponent<TraceListener>();
        listener->Label = label;
        return *listener;
    }

    // The catalogue entry of Level01 names Part1Game.
    void UsePlaylists() {
        mPlaylists = std::make_unique<Core::BackgroundMusicPlaylists>();
        // The list that does not match Level01 stands first: taking the first list would give clip
        // 2, while a choice by name gives clips 0 and 1.
        mPlaylists->Lists.push_back({Core::BackgroundMusicPlaylistName::Part2Game, {&mClips[2]}});
        mPlaylists->Lists.push_back({Core::BackgroundMusicPlaylistName::Part1Game, {&mClips[0], &mClips[1]}});
        Definitions().BackgroundMusicPlaylists = mPlaylists.get();
    }

    // A warm-up camera drawing before the main one (depth 0).
    void UseWarmUp() {
        // Held by the fixture, since the definitions get just a plain pointer to the system, and
        // the system one to this template.
        mWarmUpCamera = std::make_unique<Host::SceneObject>("WarmUpCamera");
        mWarmUpCamera->transform().SetLocalPosition({20.0f, 10.0f, -30.0f});
        auto* camera = mWarmUpCamera->AddComponent<Host::Camera>();
        camera->depth = -1.0f;
        // A mask with a single bit set, so the camera draws that one layer; a layer index of 3,
        // for example, would give 8.
        camera->cullingMask = 1 << Core::CMDefines::ScenesForNoFreeze;
        mWarmUp = std::make_unique<Core::Gameplay::NoFreezeSystem>();
        mWarmUp->CameraTemplate = mWarmUpCamera.get();
        Definitions().NoFreezeSystem = mWarmUp.get();
    }

    // Returns the new settings for the test to fill in. A second call frees the earlier ones, so
    // references to them must not be kept.
    Core::Gameplay::MiscColorsSettings& UseColours() {
        mColours = std::make_unique<Core::Gameplay::MiscColorsSettings>();
        Definitions().MiscColorsSettings = mColours.get();
        return *mColours;
    }

    // Swapping empties the shared trace: after two notes, a take and one more note, the next take
    // returns just that last note.
    std::vector<std::string> TakeTrace() {
        std::vector<std::string> out;
        out.swap(GameplayTests::Trace());
        return out;
    }

    // The application's services, with the test's level records, no advert ever shown and the loads asked
    // for noted in loads.
    Core::Gameplay::LevelServices Services() {
        // Starts from the application's own services and replaces three entries; the others stay
        // as the application gave them.
        Core::Gameplay::LevelServices services = application->LevelServices();
        services.LevelRecords = &mStores->levels;
        services.ShowAds = [](float) { return false; };
        // The id is noted and nothing is loaded, so the level under test stays in place. The
        // callback holds this fixture's address and must not outlive it.
        services.LoadLevel = [this](const Nodus::GuidEx& id) { loads.push_back(id); };
        return services;
    }

    std::vector<std::string> Exceptions() { return LogTexts(Host::LogKind::Exception); }
    Core::Storage::UserSettingsInfo& Settings() { return *mSettings; }

    Core::ApplicationController* application = nullptr;
    Core::CameraController* cameras = nullptr;
    Core::UI::UIController* interface = nullptr;
    Core::BackgroundSoundController* music = nullptr;
    // The scene and the level stay null until LoadLevel; the destructor relies on that null to
    // skip teardown.
    Host::Scene* scene = nullptr;
    Level* level = nullptr;
    std::vector<Nodus::GuidEx> loads;
    // The playlists keep the addresses of these clips, so the clips live in the fixture for the
    // whole test.
    TestClip mClips[3];

private:
    // Members are destroyed in reverse order, so the settings below go before the stores they were
    // built on. All of this happens after the destructor's body, when the reset has already run.
    std::unique_ptr<Core::Storage::Tests::Stores> mStores;
    std::unique_ptr<Core::Storage::UserSettingsInfo> mSettings;
    std::unique_ptr<Core::BackgroundMusicPlaylists> mPlaylists;
    std::unique_ptr<Host::SceneObject> mWarmUpCamera;
    std::unique_ptr<Core::Gameplay::NoFreezeSystem> mWarmUp;
    std::unique_ptr<Core::Gameplay::MiscColorsSettings> mColours;
};

} // namespace StartupTests
