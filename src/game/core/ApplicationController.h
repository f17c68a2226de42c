#pragma once

#include "game/core/camera/CameraController.h"
#include "game/core/common/IUnscaledClock.h"
#include "game/core/gameplay/GameplayFwd.h"
#include "game/core/gameplay/LevelServices.h"
#include "game/core/input/InputFwd.h"
#include "game/core/music/BackgroundSoundController.h"
#include "game/core/services/ServicesFwd.h"
#include "game/core/storage/StorageFwd.h"
#include "game/core/ui/UIController.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2Int.h"
#include "host/tasks/Task.h"
#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Subscription.h"
#include "nodus/base/Version.h"
#include "nodus/variant/Var.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {

class LogCollector;

// The one controller of the application, on an object of its own that survives every scene load. Start-up
// makes it and fills what it holds: the player stores, the managers and the five persistent objects, which
// it owns for the whole run. It loads every level through the transition scene, drives the active level
// once per displayed frame and per fixed tick, and keeps the clamped unscaled time that menus, fades, load
// timeouts and waits count, so they go on while the game is paused.
class ApplicationController : public Host::SceneComponent, public IUnscaledClock {
public:
    // Seconds for each scene unload, seconds for a destination load and its validation together, and the
    // fade speed of a load in darkness units per second.
    static constexpr float UnloadingSceneTimeout = 15.0f;
    static constexpr float LoadingSceneTimeout = 60.0f;
    static constexpr float DarknessSpeed = 2.0f;
    static constexpr const char* TransitionSceneName = "TransitionScene";

    // None before start-up has made it (or the first one awoken, for controllers made by hand), and once
    // it is destroyed.
    static ApplicationController* Instance();
    // The host's application version, parsed on first use; a text that is not 2 or 4 dot-separated numbers
    // fails as Nodus::Version does, on every use.
    static const Nodus::Version& Version();

    // Starts the application once: makes the controller and runs the start-up sequence. A second call
    // finishes at once without waiting for the first. A failed start-up ends the task with its error and
    // does not start again.
    static Host::Task<void> StartAsync();
    // Apple on the iPhone, GooglePlay on Android, Google anywhere else.
    static Storage::Provider GetPlatform();

    // The clamped unscaled time of the current frame: the host's unscaled frame time, at most its maximum
    // frame time. 0 until the controller's first frame.
    static float ClampedUnscaledDeltaTime();
    // The sum of the clamped unscaled frame times since the controller's first frame.
    float ClampedUnscaledTime() const override;
    // Ends in the first frame after the clamped unscaled frame times, counted from the frame it starts in,
    // reach time; 0 or less ends at once.
    static Host::Task<void> WaitForSecondsUnscaledAsync(float time);
    static Host::Routine WaitForSecondsUnscaled(float time);
    // The same on the scaled frame time: it stands still while paused.
    static Host::Task<void> DelayAsync(float time);
    static bool IsQuiting();

    // Loads the level of the catalogue id through the transition scene. Only one load runs at a time; a
    // request meanwhile, or an id the catalogue lacks, is logged and dropped. A failure of the switch is
    // shown on the common error panel. The controller keeps the load running; the task only follows it
    // and ends when the load has finished, was refused or has failed.
    Host::Task<void> LoadLevel(Nodus::GuidEx levelId);
    bool InLoadingLevelState() const { return mInLoadingLevelState; }
    // The level of the active scene; none during a load.
    Gameplay::BaseLevel* ActiveLevel() const { return mActiveLevel.get(); }
    // Raised when a load has woken its level, the new active level, before its first step.
    Nodus::Event<Gameplay::BaseLevel&> OnLevelAwake;
    // What this application hands a level it loads: the definitions, its persistent camera controller,
    // interface root and music controller, the settings store, and its pause.
    Gameplay::LevelServices LevelServices();
    // Handed to every level loaded from now on, which tells it what its scripts do; none by default. It must
    // outlive those levels or be taken off before they are.
    void SetScriptObserver(Gameplay::IScriptObserver* observer) { mScriptObserver = observer; }

    // Advert pacing, asked by every end of a level with the seconds played in it: on Android, once the hub
    // has been reached, the play since the last advert counts up to the remotely configured spacing; at the
    // spacing, with an advert ready, the advert level's load is started and true returned (the advert level
    // goes on to the stored next level itself). False otherwise, and whenever that load is refused.
    bool ShowAds(float elapsedTime);
    // The play counted since the last advert goes back to 0.
    void ResetAdsInterstitial();
    float Interstitial() const { return mInterstitial; }

    // Stops scaled time while paused.
    void SetPauseState(bool pauseState);
    // Darkens at once, marks the application as quitting, takes the active level down and asks the host to
    // quit.
    void Quit();
    // Only on Android, with a signed-in player.
    bool IsAuthenticated() const;

    // The store links: the rating page is the prefix followed by the application's identifier, and so is
    // each platform's store page.
    static constexpr std::string_view RateLinkPrefix = "market://details?id=";
    static constexpr std::string_view AndroidStorePagePrefix = "https://play.google.com/store/apps/details?id=";
    static constexpr std::string_view AppleStorePagePrefix = "itms-apps://itunes.apple.com/app/";
    // The players' chat invitation, opened by the start menu.
    static constexpr std::string_view ChatInviteLink = "https://chat.cogmire.example/invite/players";
    // Opens the store application at the game's rating page.
    static void RateGameInStore();
    // Opens the game's page in the store of the running platform; nothing on a platform without one.
    static void UpdateGameInStore();

    // The cloud saved game, moved by the game-services provider: on any platform but Android each of these
    // fails and changes nothing.
    // The level records and the saved progress variables, committed with the records' played time.
    Host::Task<void> SaveProgressToCloud();
    Host::Task<void> SaveToCloud(Nodus::Variant::Var data,
                                 std::optional<std::chrono::milliseconds> playedTime = std::nullopt);
    Host::Task<Nodus::Variant::Var> LoadFromCloud();
    // Checks the whole saved game first (Storage::CloudSaveContent::Check); only then are both stores
    // replaced and written, and the quest of used saves completed. A fault fails the task, changing nothing.
    Host::Task<void> LoadProgressFromCloud();
    // Empties the progress store, then the level records; both write their emptied files.
    void ClearSavedGameData();

    // None until made, and once destroyed.
    Core::CameraController* CameraController() const { return mCameraController.get(); }
    UI::UIController* UIController() const { return mUIController.get(); }
    Core::BackgroundSoundController* BackgroundSoundController() const {
        return mBackgroundSoundController.get();
    }
    Input::InputProvider* InputProvider() const { return mInputProvider.get(); }
    Host::SceneObject* InterfaceEvents() const { return mInterfaceEvents.get(); }
    Input::InputManager* InputManager() const { return mInputManager.get(); }
    Services::OnlineServicesWrapper* OnlineServicesWrapper() const { return mOnlineServicesWrapper.get(); }
    Services::GooglePlayProvider* GooglePlay() const { return mGooglePlay.get(); }
    // Never made on the platforms this build runs on; the frame drive updates it while there is one.
    Services::AppleProvider* Apple() const { return mApple.get(); }
    Services::InterstitialAdsWrapper* InterstitialWrapper() const { return mInterstitialWrapper.get(); }
    Storage::BaseStorage* BaseStorage() const { return mBaseStorage.get(); }
    Storage::UserLevelsInfo* UserLevelsInfo() const { return mUserLevelsInfo.get(); }
    Storage::UserProgressInfo* UserProgressInfo() const { return mUserProgressInfo.get(); }
    Storage::UserAnalyticsInfo* UserAnalyticsInfo() const { return mUserAnalyticsInfo.get(); }
    Storage::UserSettingsInfo* UserSettingsInfo() const { return mUserSettingsInfo; }
    Storage::UserJoystickInfo* UserJoystickInfo() const { return mUserJoystickInfo.get(); }
    Storage::UserKeyboardInfo* UserKeyboardInfo() const { return mUserKeyboardInfo.get(); }
    Storage::UserTouchInfo* UserTouchInfo() const { return mUserTouchInfo.get(); }
    const Host::Vector2Int& InitialScreenResolution() const { return mInitialScreenResolution; }

    // For a controller made by hand (tests of the level): the persistent objects and the settings it hands
    // out, owned elsewhere.
    void SetCameraController(Core::CameraController* controller) { mCameraController = controller; }
    void SetUIController(UI::UIController* controller) { mUIController = controller; }
    void SetBackgroundSoundController(Core::BackgroundSoundController* controller) {
        mBackgroundSoundController = controller;
    }
    void SetUserSettingsInfo(Storage::UserSettingsInfo* settings) { mUserSettingsInfo = settings; }


    static void Declare(ClassTable& table);

    ApplicationController();
    ~ApplicationController() override;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Host::Task<void> InnerStartAsync();
    Host::Task<void> LoadLevelAsync(std::string sceneName);
    Host::Task<void> RunLevelLoad(Nodus::GuidEx levelId);
    static Host::Task<void> FollowLevelLoad(Host::Ref<ApplicationController> controller,
                                            std::uint64_t serial);
    static Host::Scene* CreateTransitionScene();
    // Finds the first level among the loaded scenes, keeps it as the active level and wakes it.
    void LevelManualAwake();
    void ShowLoadFailure(const std::exception_ptr& failure);

    void AddTextConstants();
    void SetScreenResolution();
    void SubscribeSettings();
    void OnResolutionScaleChanged();
    static void OnFpsChanged();
    void OnEffectsVolumeChanged();
    void OnMusicVolumeChanged();

    static float GetClampedUnscaledDeltaTime();

    // Declared so that what refers to another member goes first: tasks before the stores and managers they
    // use, the stores before the container, and the log last.
    std::unique_ptr<LogCollector> mLog;
    Host::Vector2Int mInitialScreenResolution;
    Host::Ref<Host::SceneObject> mInterfaceEvents;
    bool mInLoadingLevelState = false;
    Host::Ref<Gameplay::BaseLevel> mActiveLevel;
    // Seconds of play since the last advert, never above the spacing.
    float mInterstitial = 0.0f;

    // Watched: at the end of the run they go in no fixed order.
    Host::Ref<Core::CameraController> mCameraController;
    Host::Ref<UI::UIController> mUIController;
    Host::Ref<Input::InputProvider> mInputProvider;
    Host::Ref<Core::BackgroundSoundController> mBackgroundSoundController;

    std::unique_ptr<Storage::BaseStorage> mBaseStorage;
    std::unique_ptr<Services::OnlineServicesWrapper> mOnlineServicesWrapper;
    std::unique_ptr<Storage::UserProgressInfo> mUserProgressInfo;
    std::unique_ptr<Input::InputManager> mInputManager;
    std::unique_ptr<Storage::UserLevelsInfo> mUserLevelsInfo;
    std::unique_ptr<Storage::UserAnalyticsInfo> mUserAnalyticsInfo;
    std::unique_ptr<Storage::UserSettingsInfo> mOwnedUserSettingsInfo;
    Storage::UserSettingsInfo* mUserSettingsInfo = nullptr;
    Gameplay::IScriptObserver* mScriptObserver = nullptr;
    std::unique_ptr<Storage::UserJoystickInfo> mUserJoystickInfo;
    std::unique_ptr<Storage::UserKeyboardInfo> mUserKeyboardInfo;
    std::unique_ptr<Storage::UserTouchInfo> mUserTouchInfo;
    std::unique_ptr<Services::GooglePlayProvider> mGooglePlay;
    std::unique_ptr<Services::AppleProvider> mApple;
    std::unique_ptr<Services::InterstitialAdsWrapper> mInterstitialWrapper;

    bool mOwnsClassWideState = false;
    Nodus::Subscription mResolutionScaleChanged;
    Nodus::Subscription mFpsChanged;
    Nodus::Subscription mEffectsVolumeChanged;
    Nodus::Subscription mMusicVolumeChanged;

    Host::Task<void> mStorageInitializeTask;
    Host::Task<void> mInterstitialInitializeTask;
    Host::Task<void> mStartTask;
    std::map<std::uint64_t, Host::Task<void>> mLevelLoads;
    std::uint64_t mNextLevelLoad = 1;
};

} // namespace Assets::Scripts::Core
