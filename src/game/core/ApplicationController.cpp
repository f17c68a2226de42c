/*
 * Runs the application from start-up to quit: it starts the stores, catalogues and services, makes
 * the persistent objects from their templates, switches levels and drives the active level.
 * StartAsync makes the controller and awaits its InnerStartAsync, which fills the members that the
 * other methods read. LoadLevel starts RunLevelLoad, which lets one load through at a time and
 * hands the scene name to LoadLevelAsync; the level found there gets its services before it is
 * woken. Update stores the clamped frame time that the unscaled waits and the load timeouts count
 * with, so these advance only while the controller is updated.
 */
#include "game/core/ApplicationController.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelDefaultRuntimeTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/definitions/QuestItemsDefines.h"
#include "game/core/definitions/RepairDefines.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/gameplay/BaseLevel.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputProvider.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextConstantsManager.h"
#include "game/core/logs/LogCollector.h"
#include "game/core/logs/LogColors.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/services/AppleProvider.h"
#include "game/core/services/GooglePlayProvider.h"
#include "game/core/services/InterstitialAdsWrapper.h"
#include "game/core/services/OnlineServicesWrapper.h"
#include "game/core/storage/BaseStorage.h"
#include "game/core/storage/CloudSaveContent.h"
#include "game/core/storage/UserAnalyticsInfo.h"
#include "game/core/storage/UserJoystickInfo.h"
#include "game/core/storage/UserKeyboardInfo.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/core/storage/UserProgressInfo.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/storage/UserTouchInfo.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/UIErrorPanel.h"
#include "game/core/ui/UILoadingLevelPanel.h"
#include "game/core/ui/UIProgressBar.h"
#include "game/effects/SoundVolumeManager.h"
#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/platform/Application.h"
#include "host/platform/Logger.h"
#include "host/platform/Screen.h"
#include "host/render/RenderSettings.h"
#include "host/scenes/SceneManager.h"
#include "host/scenes/SceneOperation.h"
#include "host/services/IStorePages.h"
#include "host/services/OnlineServices.h"
#include "host/tasks/WhenAll.h"
#include "host/time/Time.h"
#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/timers/SmallTimer.h"

#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>

namespace Assets::Scripts::Core {

namespace {

namespace Progress = CMDefines::Progress;
using Host::Task;

// Class-wide state, reached through the current GameContext instead of static variables. The
// static methods and the live controller share it.
struct Statics {
    // Raised by the first StartAsync and left up, so a second call returns without making another
    // controller.
    bool mStartLock = false;
    Host::Ref<ApplicationController> mInstance;
    float mClampedUnscaledDeltaTime = 0.0f;
    // Running sum of the clamped steps; it falls behind real time whenever a frame took longer
    // than the maximum step.
    float mClampedUnscaledTime = 0.0f;
    // Raised in Quit before the active level is destroyed, so the level's clean-up can already
    // read it.
    bool mIsQuiting = false;
    std::optional<Nodus::Version> mVersion;
};

// Instance(), IsQuiting() and the clock readers all go through here and so need a current
// GameContext.
Statics& Static() {
    return GameContext::Current().Part<Statics>();
}

std::string Colored(std::string_view color, const std::string& text) {
    return std::string(color) + text + std::string(LogColors::EndColor);
}

// The timer is brought up to date before FullTime is read, so the figure covers the time up to
// this call.
std::string Seconds(Nodus::Timers::SmallTimer& timer) {
    timer.Update();
    return Nodus::Conversion::ToString(static_cast<float>(timer.FullTime), 2);
}

// The language's numeric value is the index into the table, so the order of the names must follow
// the enumeration: 10 gives "English", 43 gives "Unknown".
std::string LanguageName(Host::SystemLanguage language) {
    static constexpr std::array<std::string_view, 44> Names{"Afrikaans",
                                                            "Arabic",
                                                            "Basque",
                                                            "Belarusian",
                                                            "Bulgarian",
                                                            "Catalan",
                                                            "Chinese",
                                                            "Czech",
                                                            "Danish",
                                                            "Dutch",
                                                            "English",
                                                            "Estonian",
                                                            "Faroese",
                                                            "Finnish",
                                                            "French",
                                                            "German",
                                                            "Greek",
                                                            "Hebrew",
                                                            "Hungarian",
                                                            "Icelandic",
                                                            "Indonesian",
                                                            "Italian",
                                                            "Japanese",
                                                            "Korean",
                                                            "Latvian",
                                                            "Lithuanian",
                                                            "Norwegian",
                                                            "Polish",
                                                            "Portuguese",
                                                            "Romanian",
                                                            "Russian",
                                                            "SerboCroatian",
                                                            "Slovak",
                                                            "Slovenian",
                                                            "Spanish",
                                                            "Swedish",
                                                            "Thai",
                                                            "Turkish",
                                                            "Ukrainian",
                                                            "Vietnamese",
                                                            "ChineseSimplified",
                                                            "ChineseTraditional",
                                                            "Hindi",
                                                            "Unknown"};
    const auto code = static_cast<std::int32_t>(language);
    // The sign is tested before the cast, since a negative code would turn into a huge unsigned
    // index. Codes below 0 or from 44 up are given as plain numbers.
    if (code < 0 || static_cast<std::size_t>(code) >= Names.size()) return Nodus::Conversion::ToString(code);
    return std::string(Names[static_cast<std::size_t>(code)]);
}

std::string PerformanceName(Storage::Performance performance) {
    switch (performance) {
    case Storage::Performance::Fps30:
        return "Fps30";
    case Storage::Performance::Fps60:
        return "Fps60";
    case Storage::Performance::FpsMax:
        return "FpsMax";
    }
    // Reached when the value is none of the enumerators above; the log then shows its number.
    return Nodus::Conversion::ToString(static_cast<std::int32_t>(performance));
}

// A persistent object made from its template in the active scene.
Host::SceneObject& MakeFromTemplate(const Host::SceneObject* objectTemplate, const char* field) {
    // The field name goes into the exception, so a failed start-up tells which template was not
    // set.
    if (objectTemplate == nullptr) throw Nodus::ArgumentNullException(field);
    return *Host::Instantiate(*objectTemplate);
}

// The same, and the component it is kept by.
template <class T> T& MakeFromTemplate(const Host::SceneObject* objectTemplate, const char* field) {
    // Without a template argument this call takes the plain overload above, as T cannot be deduced
    // from the arguments. The component is tested here once, so callers get a reference and need
    // no test of their own.
    T* component = MakeFromTemplate(objectTemplate, field).GetComponent<T>();
    if (component == nullptr)
        throw Nodus::NullReferenceException(std::string("The object made from ") + field +
                                            " lacks the component it is kept by.");
    return *component;
}

// floor(factor * side), never below the one pixel a screen needs.
std::int32_t ScaledSide(float factor, std::int32_t side) {
    // A side of 1079 at 0.5 is 539.5 and becomes 539; a side of 1 at 0.5 floors to 0 and is raised
    // to 1.
    return std::max(1, Nodus::Conversion::ToInt(std::floor(factor * static_cast<float>(side))));
}

// Turns a null pointer into an exception that names the missing part, as in "The application has
// no level records.", and otherwise gives a reference that can be used without further tests.
template <class T> T& Required(T* value, const char* what) {
    if (value == nullptr)
        throw Nodus::NullReferenceException(std::string("The application has no ") + what + ".");
    return *value;
}

// The format must contain "{0}": the limit takes the place of those three characters, and without
// them find gives npos, at which replace throws std::out_of_range.
std::string TimeoutMessage(const char* format, float limit) {
    std::string text(format);
    const std::size_t at = text.find("{0}");
    return text.replace(at, 3, Nodus::Conversion::ToString(limit));
}

// Null is skipped because LoadLevelAsync passes null for a controller that is not there.
void DontDestroy(Host::SceneObject* object) {
    if (object != nullptr) Host::DontDestroyOnLoad(object);
}

// Skips null as DontDestroy does, so an absent persistent object does not stop a level change.
void MoveTo(Host::SceneObject* object, Host::Scene& scene) {
    if (object != nullptr) Host::Engine::Current().scenes().MoveObjectToScene(*object, scene);
}

} // namespace

ApplicationController::ApplicationController() = default;
// Defined where the stores' and providers' headers are included: a unique_ptr can delete what it
// owns only where that type is complete.
ApplicationController::~ApplicationController() = default;

// Null until a controller has woken or StartAsync has set it, so callers have to allow for null.
ApplicationController* ApplicationController::Instance() {
    return Static().mInstance.get();
}

// Built from the host's version text on the first call and kept. The reference points into the
// shared state, not at a copy.
const Nodus::Version& ApplicationController::Version() {
    std::optional<Nodus::Version>& version = Static().mVersion;
    if (!version) version.emplace(Host::Engine::Current().application().version());
    return *version;
}

// Takes the instance slot only when it is free. A controller woken later does not replace the
// first one, and its Update returns early.
void ApplicationController::Awake() {
    if (Static().mInstance.get() == nullptr) Static().mInstance = this;
}

// Makes the controller on a fresh persistent object and awaits its start-up. A repeated call ends
// at once without waiting for the first, so its completion does not mean that the controller is
// ready.
Task<void> ApplicationController::StartAsync() {
    Statics& statics = Static();
    if (statics.mStartLock) co_return;
    // Raised before the first wait, so a call made while the start-up is still running is turned
    // away too.
    statics.mStartLock = true;
    Host::SceneObject* object = Host::SceneObject::Create("ApplicationController");
    Host::DontDestroyOnLoad(object);
    ApplicationController* controller = object->AddComponent<ApplicationController>();
    // Assigned outright, where Awake fills only an empty slot. It has to be set before
    // InnerStartAsync runs, because OnFpsChanged and the text constants find the controller
    // through Instance().
    statics.mInstance = controller;
    // The controller keeps its start-up: it ends with the controller, and this task with it.
    controller->mStartTask = controller->InnerStartAsync();
    co_await controller->mStartTask;
}

// The start-up proper, in three stages: loads, objects, settings. Each load is started and kept as
// a task, with a yield between the starts, so the loads overlap and are gathered later by WhenAll.
// Then the persistent objects are made and woken, and last the stored settings are applied, which
// needs both the settings store and the recorded screen size.
Task<void> ApplicationController::InnerStartAsync() {
    Host::Engine& engine = Host::Engine::Current();

    // Comes before the first Host::Log, so the collector exists when the start-up entries are
    // written.
    mLog = std::make_unique<LogCollector>(engine, false);
    Host::Log(Colored(LogColors::Platform, "Application: " + engine.application().identifier() + "."));
    Host::Log(Colored(LogColors::Platform, "Version: " + Version().ToString() + "."));
    Nodus::Timers::SmallTimer totalTimer;
    Nodus::Timers::SmallTimer phaseTimer;
    // Each user store below is constructed with this object, so it has to exist first. Its task is
    // kept in a member and is not tied to this coroutine's locals.
    mBaseStorage = std::make_unique<Storage::BaseStorage>();
    mStorageInitializeTask = mBaseStorage->InitializeAsync();
    co_await Task<>::Yield();

    Task<void> defaultTemplates = DefaultTemplatesLinker::InitializeAsync();
    co_await Task<>::Yield();
    Task<void> questItems = QuestItemsDefines::InitializeAsync();
    co_await Task<>::Yield();
    Task<void> storiesItems = StoriesItemsDefines::InitializeAsync();
    co_await Task<>::Yield();
    Task<void> runtimeTemplates = LevelDefaultRuntimeTemplatesLinker::InitializeAsync();
    co_await Task<>::Yield();

    // Taken while the definitions may still be loading. The services and stores only receive the
    // reference here; definitionLoads is awaited before Progress is initialized with it.
    DefaultTemplatesLinker& definitions = DefaultTemplatesLinker::Instance();
    mOnlineServicesWrapper = std::make_unique<Services::OnlineServicesWrapper>(definitions);
    Task<void> onlineServices = mOnlineServicesWrapper->InitializeAsync();
    co_await Task<>::Yield();

    mUserProgressInfo = std::make_unique<Storage::UserProgressInfo>(*mBaseStorage, definitions);
    Task<void> progress = mUserProgressInfo->InitializeAsync();
    co_await Task<>::Yield();

    mInputManager = std::make_unique<Input::InputManager>();
    co_await Task<>::Yield();

    mUserLevelsInfo = std::make_unique<Storage::UserLevelsInfo>(*mBaseStorage, definitions);
    Task<void> levels = mUserLevelsInfo->InitializeAsync();
    co_await Task<>::Yield();

    mUserAnalyticsInfo = std::make_unique<Storage::UserAnalyticsInfo>(*mBaseStorage);
    Task<void> analytics = mUserAnalyticsInfo->InitializeAsync();
    co_await Task<>::Yield();

    // Two members for one object: the unique_ptr owns it and the plain pointer is what the other
    // methods read. Before this point the plain pointer is unset, which OnFpsChanged tests for.
    mOwnedUserSettingsInfo = std::make_unique<Storage::UserSettingsInfo>(*mBaseStorage);
    mUserSettingsInfo = mOwnedUserSettingsInfo.get();
    Task<void> settings = mUserSettingsInfo->InitializeAsync();
    co_await Task<>::Yield();

    // Raised before the localization manager is started, so OnDestroy resets the class-wide
    // managers even if the start-up ends part way. A controller that never got this far leaves
    // them alone.
    mOwnsClassWideState = true;
    Task<void> localization = Localization::LocalizationManager::InitializeAsync(*mUserSettingsInfo);
    mUserJoystickInfo = std::make_unique<Storage::UserJoystickInfo>(*mBaseStorage);
    Task<void> joystick = mUserJoystickInfo->InitializeAsync();
    co_await Task<>::Yield();

    mUserKeyboardInfo = std::make_unique<Storage::UserKeyboardInfo>(*mBaseStorage);
    Task<void> keyboard = mUserKeyboardInfo->InitializeAsync();
    co_await Task<>::Yield();

    mUserTouchInfo = std::make_unique<Storage::UserTouchInfo>(*mBaseStorage);
    Task<void> touch = mUserTouchInfo->InitializeAsync();
    // Only here are the game services and the interstitial wrapper made. On other platforms both
    // stay null, which IsAuthenticated, RequireGameServices and ShowAds allow for.
    if (GetPlatform() == Storage::Provider::GooglePlay) {
        co_await Task<>::Yield();
        mGooglePlay = std::make_unique<Services::GooglePlayProvider>();
        mGooglePlay->Initialize();
        // Hooked up before Progress is initialized below, so an achievement change raised from
        // then on reaches the provider.
        GameContext::Current().Progress().OnAchivementChanged().Add(&Services::GooglePlayProvider::ActivationAchievement);
        co_await Task<>::Yield();
        mInterstitialWrapper =
            std::make_unique<Services::InterstitialAdsWrapper>(*mUserProgressInfo, *mOnlineServicesWrapper);
        // Kept in a member and not awaited, so slow adverts do not hold up the start-up; ShowAds
        // asks IsReadyToShow instead.
        mInterstitialInitializeTask = mInterstitialWrapper->InitializeAsync();
    }

    // The loads have been running since they were started, so the order of the waits only settles
    // what the next step can rely on: the four catalogues first, then the seven stores, then
    // localization and online services.
    Task<void> definitionLoads = Host::WhenAll(defaultTemplates, questItems, storiesItems, runtimeTemplates);
    co_await definitionLoads;
    Task<void> storeLoads = Host::WhenAll(levels, progress, analytics, settings, joystick, keyboard, touch);
    co_await storeLoads;
    // The stores are in: progress may be read from here on, and the first level asked for.
    GameContext::Current().Progress().Initialize(*mUserProgressInfo, *mUserLevelsInfo, definitions);
    // The loader looks the controller up on each call instead of capturing this, so a request that
    // comes when there is no controller is dropped.
    GameContext::Current().Progress().SetLevelLoader([](const Nodus::GuidEx& levelId) {
        if (ApplicationController* controller = Instance()) {
            // This task only follows the load, which mLevelLoads owns, so letting it go here does
            // not cancel the load.
            Task<void> follow = controller->LoadLevel(levelId);
        }
    });
    Task<void> serviceLoads = Host::WhenAll(localization, onlineServices);
    co_await serviceLoads;

    Host::Log(Colored(LogColors::Timing, "All loading time: " + Seconds(totalTimer) + "."));
    // Counts from here so that "Time instantiate" leaves out the loads, which the total above has
    // already reported.
    phaseTimer.Start();
    co_await Task<>::Yield();

    const LevelDefaultRuntimeTemplatesLinker& templates = LevelDefaultRuntimeTemplatesLinker::Instance();
    // All five persistent objects are made before the first of them is woken, so a wake-up can
    // rely on the others being there. A template that is unset, or that lacks its component, stops
    // the start-up here.
    mInputProvider =
        &MakeFromTemplate<Input::InputProvider>(templates.InputProviderTemplate, "InputProviderTemplate");
    co_await Task<>::Yield();
    mCameraController = &MakeFromTemplate<Core::CameraController>(templates.CameraControllerTemplate,
                                                                  "CameraControllerTemplate");
    co_await Task<>::Yield();
    mUIController = &MakeFromTemplate<UI::UIController>(templates.UITemplate, "UITemplate");
    co_await Task<>::Yield();
    // No component is named, so this takes the plain overload and keeps the object itself.
    mInterfaceEvents = &MakeFromTemplate(templates.InterfaceEventsTemplate, "InterfaceEventsTemplate");
    co_await Task<>::Yield();
    mBackgroundSoundController = &MakeFromTemplate<Core::BackgroundSoundController>(
        templates.BackgroundSoundControllerTemplate, "BackgroundSoundControllerTemplate");
    Host::Log(Colored(LogColors::Timing, "Time instantiate: " + Seconds(phaseTimer) + "."));
    phaseTimer.Start();
    co_await Task<>::Yield();

    // The keyboard and joystick stores handed over here finished loading with storeLoads.
    mInputProvider->ManagedAwake(*mInputManager, mUserKeyboardInfo.get(), mUserJoystickInfo.get());
    co_await Task<>::Yield();
    mCameraController->ManualAwake();
    co_await Task<>::Yield();
    mUIController->ManualAwake();
    Host::Log(Colored(LogColors::Timing, "Time awake: " + Seconds(phaseTimer) + "."));

    OnFpsChanged();
    AddTextConstants();
    // Must come before SubscribeSettings, which applies the resolution scale at once and computes
    // it from the size recorded here.
    SetScreenResolution();
    SubscribeSettings();
    Host::Log(Colored(LogColors::Platform, "Language: " + LanguageName(mUserSettingsInfo->Language()) + "."));
    Host::Log(Colored(LogColors::Platform,
                      "Performance: " + PerformanceName(mUserSettingsInfo->Performance()) + "."));
}

// The name is matched exactly, case included. Anything else gives Google, and with it no cloud
// save, no interstitial adverts and no store page for updates.
Storage::Provider ApplicationController::GetPlatform() {
    const std::string& platform = Host::Engine::Current().application().platformName();
    if (platform == "iPhone") return Storage::Provider::Apple;
    if (platform == "Android") return Storage::Provider::GooglePlay;
    return Storage::Provider::Google;
}

// Registers functions instead of finished strings, so a value such as the loot or a name is worked
// out when its function runs and follows later changes of progress and language.
void ApplicationController::AddTextConstants() {
    using Localization::TextConstantsManager;
    using Nodus::Conversion::ToString;
    TextConstantsManager::AddConstant(
        "HeroName", [] { return Localization::LocalizationManager::GetText(CMDefines::HeroNameId); });
    TextConstantsManager::AddConstant(
        "SphereName", [] { return Localization::LocalizationManager::GetText(CMDefines::SphereNameId); });
    TextConstantsManager::AddConstant("DeathC3", [] {
        const Storage::UserLevelsInfo& levels =
            Required(Required(Instance(), "controller").UserLevelsInfo(), "level records");
        // A level without a record counts as one without deaths and gives "0". The controller and
        // the level records must exist when the function runs, or Required throws.
        const Storage::UserLevelInfo* record = levels.FindLevelInfo(Progress::Part1::Gas::C03LevelId);
        return record != nullptr ? ToString(record->NumberOfDeaths) : std::string("0");
    });
    TextConstantsManager::AddConstant("Loot", [] { return ToString(GameContext::Current().Progress().GetCurrentLoot()); });
    // Returns a function that looks up the cost of one repair. The id is captured by value,
    // because the parameter is gone by the time the returned function runs.
    const auto repairCost = [](Nodus::GuidEx repair) {
        return [repair] {
            const RepairDefines& repairs =
                Required(DefaultTemplatesLinker::Instance().RepairDefines, "repair catalogue");
            return ToString(repairs.Get(repair).Cost);
        };
    };
    // Captures both ids by value for the same reason. The amount comes from Progress at the time
    // of the call, not from the repair catalogue.
    const auto requiredCost = [](Nodus::GuidEx repair, Nodus::GuidEx paid) {
        return [repair, paid] { return ToString(GameContext::Current().Progress().GetTheRequiredRestToRepair(repair, paid)); };
    };
    TextConstantsManager::AddConstant("ReducerRepairCost",
                                      repairCost(Progress::Part1::BigDoor::ReducerDefinitionId));
    TextConstantsManager::AddConstant(
        "RequiredCostToFixReducer",
        requiredCost(Progress::Part1::BigDoor::ReducerDefinitionId, Progress::Part1::BigDoor::ReducerRepair));
    TextConstantsManager::AddConstant("PumpRepairCost",
                                      repairCost(Progress::Part3::Flooding::PumpDefinitionId));
    TextConstantsManager::AddConstant(
        "RequiredCostToFixPump",
        requiredCost(Progress::Part3::Flooding::PumpDefinitionId, Progress::Part3::Flooding::PumpRepair));
}

// Changes nothing on the screen: it records the size that later scaling starts from. Since this
// pair is not overwritten by scaling, half of 1920 by 1080 stays 960 by 540 however often the
// setting changes.
void ApplicationController::SetScreenResolution() {
    const Host::Screen& screen = Host::Engine::Current().screen();
    mInitialScreenResolution = {screen.width(), screen.height()};
}

// For each of the four settings the handler is subscribed and then called once, so the stored
// value takes effect now and later changes arrive through the subscription. The subscriptions are
// kept in members so that OnDestroy can drop them.
void ApplicationController::SubscribeSettings() {
    Storage::UserSettingsInfo& settings = *mUserSettingsInfo;
    mResolutionScaleChanged =
        settings.OnResolutionScaleChanged.Subscribe([this] { OnResolutionScaleChanged(); });
    OnResolutionScaleChanged();
    mFpsChanged = settings.OnFpsChanged.Subscribe([] { OnFpsChanged(); });
    OnFpsChanged();
    mEffectsVolumeChanged = settings.OnEffectsVolumeChanged.Subscribe([this] { OnEffectsVolumeChanged(); });
    OnEffectsVolumeChanged();
    mMusicVolumeChanged = settings.OnMusicVolumeChanged.Subscribe([this] { OnMusicVolumeChanged(); });
    OnMusicVolumeChanged();
}

// Scales both sides of the recorded size and keeps the full-screen state. ThreeQuarter of 1366 by
// 768 gives 1024.5, floored to 1024, by 576. A value that matches no case leaves the factor at 1.
void ApplicationController::OnResolutionScaleChanged() {
    float factor = 1.0f;
    switch (mUserSettingsInfo->ResolutionScale()) {
    case Storage::ResolutionScale::Half:
        factor = 0.5f;
        break;
    case Storage::ResolutionScale::ThreeQuarter:
        factor = 0.75f;
        break;
    case Storage::ResolutionScale::One:
        break;
    }
    Host::Screen& screen = Host::Engine::Current().screen();
    screen.SetResolution(ScaledSide(factor, mInitialScreenResolution.x),
                         ScaledSide(factor, mInitialScreenResolution.y), screen.fullScreen());
}

// Static, so it reaches the settings through Instance() and does nothing while the controller or
// its settings are absent.
void ApplicationController::OnFpsChanged() {
    const ApplicationController* controller = Instance();
    if (controller == nullptr || controller->mUserSettingsInfo == nullptr) return;
    // The enumerator's numeric value is used as the frame rate itself, so a new Performance value
    // must be a number the host accepts as a target rate.
    Host::Engine::Current().application().SetTargetFrameRate(
        static_cast<int>(controller->mUserSettingsInfo->Performance()));
}

// Touches the effects group only; music has its own handler, so one can change without the other.
void ApplicationController::OnEffectsVolumeChanged() {
    Effects::SoundVolumeManager::SetVolume(mUserSettingsInfo->DerivedEffectsVolume(),
                                           Effects::SoundGroup::Effects);
}

void ApplicationController::OnMusicVolumeChanged() {
    Effects::SoundVolumeManager::SetVolume(mUserSettingsInfo->DerivedMusicVolume(),
                                           Effects::SoundGroup::Music);
}

// Starts a load and returns a task that only watches it. The load is owned by mLevelLoads under a
// serial number, so it runs on when the caller drops the returned task.
Task<void> ApplicationController::LoadLevel(Nodus::GuidEx levelId) {
    // Finished loads are cleared at the next request. An entry erased from inside its own load
    // would take the running coroutine with it.
    std::erase_if(mLevelLoads, [](const auto& entry) { return entry.second.IsCompleted(); });
    const std::uint64_t serial = mNextLevelLoad++;
    mLevelLoads.emplace(serial, RunLevelLoad(levelId));
    return FollowLevelLoad(Host::Ref<ApplicationController>(this), serial);
}

// Polls the entry instead of awaiting the stored task, and asks for the controller again after
// each yield, as either may have gone in the meantime. A missing entry counts as finished, because
// LoadLevel clears the completed ones.
Task<void> ApplicationController::FollowLevelLoad(Host::Ref<ApplicationController> controller,
                                                  std::uint64_t serial) {
    for (;;) {
        ApplicationController* live = controller.get();
        if (live == nullptr) co_return;
        const auto found = live->mLevelLoads.find(serial);
        if (found == live->mLevelLoads.end() || found->second.IsCompleted()) co_return;
        co_await Task<>::Yield();
    }
}

// Lets one load run at a time and reports what goes wrong with it. Once mInLoadingLevelState is
// raised, each way out has to lower it again, or every later request would be refused.
Task<void> ApplicationController::RunLevelLoad(Nodus::GuidEx levelId) {
    if (mInLoadingLevelState) {
        Host::LogError("Can't load level '" + levelId.ToString() +
                       "', because application already in loading level state.");
        co_return;
    }
    mInLoadingLevelState = true;
    const LevelDefineDesc* entry = nullptr;
    try {
        const LevelsDefines* catalogue = DefaultTemplatesLinker::Instance().LevelsDefines;
        entry = catalogue != nullptr ? catalogue->TryGet(levelId) : nullptr;
    } catch (...) {
        // Without the definitions nothing loads; the next request must still be heard.
        mInLoadingLevelState = false;
        Host::LogException(std::current_exception(), this);
        co_return;
    }
    if (entry == nullptr) {
        Host::LogError("Level with id '" + levelId.ToString() + "' not found in defines.");
        mInLoadingLevelState = false;
        co_return;
    }
    // Holds the exception past the catch block, so that success and failure leave by the same path
    // and lower the flag in one place.
    std::exception_ptr failure;
    try {
        Task<void> load = LoadLevelAsync(entry->Name);
        co_await load;
    } catch (...) {
        failure = std::current_exception();
    }
    // Reported while the flag is still up, so a load asked for while the panel is being shown is
    // turned away.
    if (failure) ShowLoadFailure(failure);
    mInLoadingLevelState = false;
}

// The error panel is the failure's only report; the host log hears of it only when the panel cannot show it.
void ApplicationController::ShowLoadFailure(const std::exception_ptr& failure) {
    try {
        std::string message;
        // An exception_ptr gives its text only by being thrown again. An exception not derived
        // from std::exception has no what() and gets a fixed text.
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            message = e.what();
        } catch (...) {
            message = "Unknown failure.";
        }
        UI::UIController& interface = Required(UIController(), "interface root");
        UI::UICommonPart& common = Required(interface.CommonPart, "common interface part");
        UI::UIErrorPanel& panel = Required(common.ErrorPanel, "error panel");
        panel.LogError(message);
        interface.Show(&panel, this);
    } catch (...) {
        // Two entries: first the load's failure, which the panel did not get to show, then the
        // reason the panel failed.
        Host::LogException(failure, this);
        Host::LogException(std::current_exception(), this);
    }
}

// Goes from the departure scene to the named one by way of a transition scene, so the old level
// can be unloaded before the new one is loaded. The persistent objects are lifted out at the start
// and moved into the destination at the end. Any exception leaves through RunLevelLoad, which
// reports it. The name is taken by value because the coroutine needs it after its waits.
Task<void> ApplicationController::LoadLevelAsync(std::string sceneName) {
    Host::Engine& engine = Host::Engine::Current();
    Host::SceneManager& scenes = engine.scenes();
    // Every interface part is fetched before anything is changed, so a missing one ends the load
    // with the old level still in place.
    UI::UIController& interface = Required(UIController(), "interface root");
    UI::UIDarknessEffect& darkness = Required(interface.DarknessEffect, "darkness effect");
    UI::UICommonPart& common = Required(interface.CommonPart, "common interface part");
    UI::UILoadingLevelPanel& loadingPanel = Required(common.LoadingLevelPanel, "loading panel");

    // Read before the transition scene is made active, as activeScene() would give the transition
    // afterwards.
    Host::Scene* departure = scenes.activeScene();

    darkness.SetChangingSpeed(DarknessSpeed);
    const float darkeningTime = darkness.CalculateDarknessRestTime();
    // With no darkening left to do, both the effect and the wait are skipped.
    if (darkeningTime > 0.0f) {
        darkness.PlungeIntoDarkness(true);
        Task<void> wait = WaitForSecondsUnscaledAsync(darkeningTime);
        co_await wait;
    }

    // HideAll goes first; in the other order it would hide the loading panel as well.
    interface.HideAll();
    interface.Show(&loadingPanel, nullptr);

    // The level is destroyed while its scene is still loaded, and the reference is dropped so that
    // Update and FixedUpdate do not drive it during the change.
    if (Gameplay::BaseLevel* level = mActiveLevel.get()) level->ManualDestroy();
    mActiveLevel.reset();

    // The persistent objects must leave the departure scene before it is unloaded, or they would
    // be unloaded with it.
    DontDestroy(InputProvider() != nullptr ? &InputProvider()->sceneObject() : nullptr);
    DontDestroy(&interface.sceneObject());
    DontDestroy(CameraController() != nullptr ? &CameraController()->sceneObject() : nullptr);
    DontDestroy(mInterfaceEvents.get());
    DontDestroy(BackgroundSoundController() != nullptr ? &BackgroundSoundController()->sceneObject()
                                                       : nullptr);

    Host::Scene* transition = CreateTransitionScene();
    if (transition == nullptr || !transition->IsValid())
        throw Nodus::InvalidOperationException("Transition scene not valid.");
    scenes.SetActiveScene(transition);
    // Asked for once the transition scene is active. The loading panel supplies the reflection and
    // the flat ambient light used during the change.
    Host::RenderSettings& lighting = Host::RenderSettings::Current();
    lighting.defaultReflectionMode = Host::DefaultReflectionMode::Custom;
    lighting.customReflection = loadingPanel.Reflection;
    lighting.ambientMode = Host::AmbientMode::Flat;
    lighting.ambientLight = loadingPanel.AmbientLight;

    // No timed wait goes with this call, unlike the darkening above; the loading panel has to be
    // visible while scenes are unloaded and loaded.
    darkness.BackToTheLight(false);
    co_await Task<>::Yield();

    float timer = 0.0f;
    // A departure scene left over as the transition scene of a failed load goes with the transition.
    Host::SceneOperation* operation =
        departure != nullptr && departure != transition ? scenes.UnloadSceneAsync(departure) : nullptr;
    // A null operation means there is nothing to wait for. The timer adds clamped steps, so a long
    // stall counts as one step at most: with a maximum step of 0.1 s, a freeze of 5 s adds only
    // 0.1 s towards the timeout.
    while (operation != nullptr && !operation->isDone()) {
        timer += ClampedUnscaledDeltaTime();
        if (timer > UnloadingSceneTimeout)
            throw Nodus::Exception(TimeoutMessage(
                "Unloading departure scene operation longer then {0}s timeout.", UnloadingSceneTimeout));
        co_await Task<>::Yield();
    }

    operation = scenes.LoadSceneAsync(sceneName);
    if (operation == nullptr)
        throw Nodus::InvalidOperationException("Scene '" + sceneName + "' could not be loaded.");
    // Handed before the objects of the scene start, which is before the level wakes.
    operation->OnCompleted([controller = Host::Ref<ApplicationController>(this)](Host::SceneOperation& done) {
        // The callback may run when the controller is gone, hence the Ref and its test. A load
        // that ended with an error is not searched for a level.
        if (controller == nullptr || !done.error().empty()) return;
        if (Gameplay::BaseLevel* level = done.scene().FindComponent<Gameplay::BaseLevel>())
            level->SetServices(controller->LevelServices());
    });
    // Comes after OnCompleted, so the callback is in place before the scene is let in.
    operation->SetAllowSceneActivation(true);
    timer = 0.0f;
    Host::Scene* destination = nullptr;
    for (;;) {
        if (operation->isDone()) {
            destination = scenes.GetSceneByName(sceneName);
            break;
        }
        // The bar is only decoration for the load: a missing bar or a failure in it is logged and
        // the loading goes on.
        try {
            Required(loadingPanel.LoadingBar, "loading bar").SetProgress(operation->progress());
        } catch (...) {
            Host::LogException(std::current_exception(), this);
        }
        timer += ClampedUnscaledDeltaTime();
        if (timer > LoadingSceneTimeout)
            throw Nodus::Exception(TimeoutMessage(
                "Loading destination scene operation longer then {0}s timeout.", LoadingSceneTimeout));
        co_await Task<>::Yield();
    }
    // The timer is not set back before this loop, so loading and validating share one
    // LoadingSceneTimeout.
    while (destination == nullptr || !destination->IsValid()) {
        timer += ClampedUnscaledDeltaTime();
        if (timer > LoadingSceneTimeout)
            throw Nodus::Exception(TimeoutMessage(
                "Validating destination scene operation longer then {0}s timeout.", LoadingSceneTimeout));
        co_await Task<>::Yield();
    }

    timer = 0.0f;
    // The transition goes only once the destination is valid, so a loaded scene remains when it is
    // unloaded.
    operation = scenes.UnloadSceneAsync(transition);
    while (operation != nullptr && !operation->isDone()) {
        timer += ClampedUnscaledDeltaTime();
        if (timer > UnloadingSceneTimeout)
            throw Nodus::Exception(TimeoutMessage(
                "Unloading transition scene operation longer then {0}s timeout.", UnloadingSceneTimeout));
        co_await Task<>::Yield();
    }

    // Undoes the DontDestroy calls above: the objects belong to the destination scene from here
    // on, and the next load has to lift them out again before that scene is unloaded.
    MoveTo(InputProvider() != nullptr ? &InputProvider()->sceneObject() : nullptr, *destination);
    MoveTo(&interface.sceneObject(), *destination);
    MoveTo(CameraController() != nullptr ? &CameraController()->sceneObject() : nullptr, *destination);
    MoveTo(mInterfaceEvents.get(), *destination);
    MoveTo(BackgroundSoundController() != nullptr ? &BackgroundSoundController()->sceneObject() : nullptr,
           *destination);

    interface.Hide(&loadingPanel);
    // Puts the level's wake-up behind darkness. A failure of the effect is only logged, since the
    // destination is already loaded and can be played without it.
    try {
        darkness.PlungeIntoDarkness(false);
    } catch (...) {
        Host::LogException(std::current_exception(), this);
    }

    LevelManualAwake();
    // A level that was left while paused leaves the scale at 0, as set by SetPauseState; without
    // this line the new level would start frozen.
    engine.time().SetTimeScale(1.0f);

    // Taken before the lightening starts, while the whole way back is still ahead.
    const float lighteningTime = darkness.CalculateBackToLightRestTime();
    darkness.SetChangingSpeed(DarknessSpeed);
    darkness.BackToTheLight(true);
    // The load ends only after this wait, so further level requests are refused until the light is
    // back.
    Task<void> wait = WaitForSecondsUnscaledAsync(lighteningTime);
    co_await wait;
}

Host::Scene* ApplicationController::CreateTransitionScene() {
    Host::SceneManager& scenes = Host::Engine::Current().scenes();
    // A failed load may have left its transition scene behind; the next load takes it over.
    if (Host::Scene* left = scenes.GetSceneByName(TransitionSceneName); left != nullptr && left->isLoaded())
        return left;
    return scenes.CreateScene(TransitionSceneName);
}

// Makes the first BaseLevel found in the loaded scenes, in scene order, the active one and wakes
// it. Finding none is allowed: the active level is then null and nothing is woken or raised.
void ApplicationController::LevelManualAwake() {
    Host::SceneManager& scenes = Host::Engine::Current().scenes();
    Gameplay::BaseLevel* found = nullptr;
    for (std::size_t i = 0; i < scenes.sceneCount() && found == nullptr; ++i) {
        const Host::Scene* scene = scenes.GetSceneAt(i);
        if (scene->isLoaded()) found = scene->FindComponent<Gameplay::BaseLevel>();
    }
    // Set before the wake-up, so code that runs during ManualAwake already finds the level here;
    // Update still waits for IsAwake().
    mActiveLevel = found;
    if (found == nullptr) return;
    // Also covers a level that did not get its services from the load's callback. It has to come
    // before ManualAwake, which may use them.
    found->SetServices(LevelServices());
    found->ManualAwake();
    // Raised after ManualAwake has returned, so listeners get a woken level and hear nothing of
    // one whose wake-up threw.
    OnLevelAwake.Raise(*found);
}

// Gathers what a level needs into one value. The pointers are borrowed and the controller stays
// the owner. The functions that act on the controller hold a Ref instead of this, so a call made
// after it is gone ends in an exception, or in a null script observer, and not in a dangling
// pointer.
Gameplay::LevelServices ApplicationController::LevelServices() {
    Gameplay::LevelServices services;
    GameContext& game = GameContext::Current();
    services.Game = &game;
    services.Definitions = game.Definitions();
    services.Cameras = mCameraController;
    services.Interface = mUIController;
    services.Music = mBackgroundSoundController;
    services.Settings = mUserSettingsInfo;
    services.TouchLayout = mUserTouchInfo.get();
    services.InputManager = mInputManager.get();
    services.SetPauseState = [controller = Host::Ref<ApplicationController>(this)](bool pauseState) {
        if (controller == nullptr)
            throw Nodus::InvalidOperationException("There is no application controller.");
        controller->SetPauseState(pauseState);
    };
    services.OnlineServices = mOnlineServicesWrapper.get();
    services.AnalyticsMarks = mUserAnalyticsInfo.get();
    // The return type is spelled out because a lambda would otherwise return a copy of the
    // version.
    services.Version = [] () -> const Nodus::Version& { return Version(); };
    services.LevelRecords = mUserLevelsInfo.get();
    services.ShowAds = [controller = Host::Ref<ApplicationController>(this)](float elapsedTime) {
        if (controller == nullptr)
            throw Nodus::InvalidOperationException("There is no application controller.");
        return controller->ShowAds(elapsedTime);
    };
    services.LoadLevel = [controller = Host::Ref<ApplicationController>(this)](const Nodus::GuidEx& levelId) {
        if (controller == nullptr)
            throw Nodus::InvalidOperationException("There is no application controller.");
        Task<void> follow = controller->LoadLevel(levelId);
    };
    // Reads mScriptObserver at each call, so an observer set after the services were handed out is
    // still found.
    services.ScriptObserver = [controller = Host::Ref<ApplicationController>(this)]() -> Gameplay::IScriptObserver* {
        return controller != nullptr ? controller->mScriptObserver : nullptr;
    };
    return services;
}

// Reads the clock afresh, whereas ClampedUnscaledDeltaTime gives what Update stored. With a
// maximum of 0.1, a frame of 0.25 gives 0.1 and one of 0.02 stays 0.02.
float ApplicationController::GetClampedUnscaledDeltaTime() {
    const Host::Time& time = Host::Engine::Current().time();
    const float unscaled = time.unscaledDeltaTime();
    return unscaled > time.maximumDeltaTime() ? time.maximumDeltaTime() : unscaled;
}

// The step last stored by Update: zero before the first one, and the same for all callers between
// two updates.
float ApplicationController::ClampedUnscaledDeltaTime() {
    return Static().mClampedUnscaledDeltaTime;
}

float ApplicationController::ClampedUnscaledTime() const {
    return Static().mClampedUnscaledTime;
}

bool ApplicationController::IsQuiting() {
    return Static().mIsQuiting;
}

// Counts unscaled time, so a pause does not hold it up. The step is added before the yield: for
// 0.25 s at steps of 0.1 the timer goes 0.1, 0.2, 0.3 and the wait yields three times. A time of
// zero or less returns without yielding.
Task<void> ApplicationController::WaitForSecondsUnscaledAsync(float time) {
    float timer = 0.0f;
    while (timer < time) {
        timer += ClampedUnscaledDeltaTime();
        co_await Task<>::Yield();
    }
}

// The same count for host routines, which are resumed by NextFrame instead of a task yield.
Host::Routine ApplicationController::WaitForSecondsUnscaled(float time) {
    float timer = 0.0f;
    while (timer < time) {
        timer += ClampedUnscaledDeltaTime();
        co_await Host::NextFrame{};
    }
}

// Counts the scaled deltaTime, so unlike WaitForSecondsUnscaledAsync it stands still while
// SetPauseState keeps the time scale at 0.
Task<void> ApplicationController::DelayAsync(float time) {
    float timer = 0.0f;
    while (timer < time) {
        timer += Host::Engine::Current().time().deltaTime();
        co_await Task<>::Yield();
    }
}

void ApplicationController::Update() {
    // Only the instance may advance the shared clock; a second controller would add each frame's
    // step twice.
    if (Instance() != this) return;
    Statics& statics = Static();
    // The step is stored before anything is driven, so the sound manager and the level read this
    // frame's value.
    const float deltaTime = GetClampedUnscaledDeltaTime();
    statics.mClampedUnscaledTime += deltaTime;
    statics.mClampedUnscaledDeltaTime = deltaTime;
    // A failure in the sound update is logged and does not keep the level from being driven in
    // this frame.
    try {
        Effects::SoundVolumeManager::ManagedUpdate();
    } catch (...) {
        Host::LogException(std::current_exception(), this);
    }
    if (Services::AppleProvider* apple = mApple.get()) apple->ManagedUpdate();
    Gameplay::BaseLevel* level = mActiveLevel.get();
    // A level whose wake-up failed is never driven.
    if (level != nullptr && level->IsAwake()) level->ManagedUpdate();
}

// Keeps the same gate as Update: no fixed step reaches a level before its wake-up, or after the
// active reference has been dropped.
void ApplicationController::FixedUpdate() {
    Gameplay::BaseLevel* level = mActiveLevel.get();
    if (level != nullptr && level->IsAwake()) level->ManagedFixedUpdate();
}

namespace {

std::string AdsLine(const std::string& text) {
    return Colored(LogColors::AdvertPacing, text);
}
} // namespace

// Adds the elapsed time to the advert count and, once the spacing is reached, asks for the advert
// level. True means that the load was requested, not that it has finished; each refusal logs its
// reason and returns false.
bool ApplicationController::ShowAds(float elapsedTime) {
    if (GetPlatform() != Storage::Provider::GooglePlay) {
        // Named as the run's own platform: the provider reads Google on every platform but two.
        Host::Log(AdsLine("Interstitial ads disabled for " +
                          Host::Engine::Current().application().platformName() + " platform."));
        return false;
    }
    // Returns before the sum below, so time spent before the intro quest is completed does not
    // count towards the first advert.
    if (!GameContext::Current().Progress().IsQuestCompleted(Progress::Part1::Glue::Intro)) {
        Host::Log(AdsLine("Interstitial ads disabled in educational levels."));
        return false;
    }
    // With a spacing of 300, a count of 200 plus 50 gives 250, and the log names 50 s as still to
    // go; 200 plus 150 gives 350, is cut to 300 and passes.
    mInterstitial += elapsedTime;
    const auto spacing = static_cast<float>(
        Required(OnlineServicesWrapper(), "online services").RemoteConfig().TimeWithoutAds());
    // Capped so that the count waits at the spacing while no advert can be shown, instead of
    // growing past it.
    if (mInterstitial > spacing) mInterstitial = spacing;
    if (mInterstitial < spacing) {
        Host::Log(AdsLine("Spacing without interstitials ads: " + Nodus::Conversion::ToString(spacing, 2) +
                          "s."));
        Host::Log(AdsLine("Interstitial ads will be shown through: " +
                          Nodus::Conversion::ToString(spacing - mInterstitial) + "s."));
        return false;
    }
    const Services::InterstitialAdsWrapper* adverts = InterstitialWrapper();
    if (adverts == nullptr || !adverts->IsReadyToShow()) {
        Host::Log(AdsLine("Interstitial advertising is not ready yet."));
        return false;
    }
    // Refused loads leave the count at the spacing, so the next end of a level tries again.
    if (mInLoadingLevelState) {
        Host::Log(AdsLine("Interstitial advert not shown: a level is being loaded."));
        return false;
    }
    // Looked up in advance, because RunLevelLoad would report a missing level only after true had
    // been returned from here.
    const LevelsDefines* catalogue = DefaultTemplatesLinker::Instance().LevelsDefines;
    if (catalogue == nullptr || catalogue->TryGet(CMDefines::AdsLevelId) == nullptr) {
        Host::Log(AdsLine("Interstitial advert not shown: the advert level '" +
                          CMDefines::AdsLevelId.ToString() + "' is not in the level catalogue."));
        return false;
    }
    Task<void> follow = LoadLevel(CMDefines::AdsLevelId);
    return true;
}

// Starts the spacing over. ShowAds does not do this itself, so until it is called the count stays
// at the spacing after an advert load.
void ApplicationController::ResetAdsInterstitial() {
    Host::Log(AdsLine("Reset interstitial counter."));
    mInterstitial = 0.0f;
}

// Stops or resumes scaled time only; Update's clock and the unscaled waits go on. Resuming sets
// the scale to 1, whatever it was before the pause.
void ApplicationController::SetPauseState(bool pauseState) {
    Host::Engine::Current().time().SetTimeScale(pauseState ? 0.0f : 1.0f);
}

void ApplicationController::Quit() {
    if (UI::UIController* interface = UIController())
        Required(interface->DarknessEffect, "darkness effect").PlungeIntoDarkness(false);
    Static().mIsQuiting = true;
    if (Gameplay::BaseLevel* level = mActiveLevel.get()) {
        // The reference is cleared first, so nothing that runs during ManualDestroy finds the
        // level still active.
        mActiveLevel.reset();
        level->ManualDestroy();
    }
    Host::Engine::Current().application().Quit();
}

// The provider is null until the start-up has made it, so an early call gives false.
bool ApplicationController::IsAuthenticated() const {
    return GetPlatform() == Storage::Provider::GooglePlay && mGooglePlay != nullptr &&
           mGooglePlay->IsAuthenticated();
}

// Uses one prefix for all platforms, where UpdateGameInStore chooses by platform.
void ApplicationController::RateGameInStore() {
    Host::OnlineServices::StorePages().OpenStorePage(std::string(RateLinkPrefix) +
                                                     Host::Engine::Current().application().identifier());
}

// On a platform that GetPlatform reads as Google no page is opened.
void ApplicationController::UpdateGameInStore() {
    const std::string& identifier = Host::Engine::Current().application().identifier();
    switch (GetPlatform()) {
    case Storage::Provider::Apple:
        Host::OnlineServices::StorePages().OpenStorePage(std::string(AppleStorePagePrefix) + identifier);
        break;
    case Storage::Provider::GooglePlay:
        Host::OnlineServices::StorePages().OpenStorePage(std::string(AndroidStorePagePrefix) + identifier);
        break;
    default:
        break;
    }
}

namespace {

// The common gate of the cloud methods. It also throws on Google Play while the start-up has not
// yet made the provider.
Services::GooglePlayProvider& RequireGameServices(Services::GooglePlayProvider* provider) {
    if (provider == nullptr)
        throw Nodus::NotSupportedException("The cloud save needs the game services, which this platform lacks.");
    return *provider;
}

} // namespace

Task<void> ApplicationController::SaveProgressToCloud() {
    // Asked here as well as in SaveToCloud, so that without game services no content is gathered
    // at all.
    RequireGameServices(mGooglePlay.get());
    const Storage::UserLevelsInfo& levels = Required(UserLevelsInfo(), "level records");
    const Storage::UserProgressInfo& progress = Required(UserProgressInfo(), "progress store");
    // The content and the played time are taken from the same level records before the first wait,
    // so they describe the same moment.
    Task<void> save = SaveToCloud(Storage::CloudSaveContent::Make(levels, progress),
                                  Storage::CloudSaveContent::PlayedTime(levels));
    co_await save;
}

Task<void> ApplicationController::SaveToCloud(Nodus::Variant::Var data,
                                              std::optional<std::chrono::milliseconds> playedTime) {
    Services::GooglePlayProvider& provider = RequireGameServices(mGooglePlay.get());
    Task<void> save = provider.Save(std::move(data), playedTime);
    co_await save;
    // Reached only when the save did not throw, so this entry stands for a completed save.
    Host::Log("User data saved successfully in the cloud.");
}

// Hands the content back as it was loaded; checking it is left to the caller, as
// LoadProgressFromCloud does.
Task<Nodus::Variant::Var> ApplicationController::LoadFromCloud() {
    Services::GooglePlayProvider& provider = RequireGameServices(mGooglePlay.get());
    Task<Nodus::Variant::Var> load = provider.Load();
    co_return co_await load;
}

// Replaces the local level records and progress with the cloud's, in memory and on file.
Task<void> ApplicationController::LoadProgressFromCloud() {
    RequireGameServices(mGooglePlay.get());
    Storage::UserLevelsInfo& levels = Required(UserLevelsInfo(), "level records");
    Storage::UserProgressInfo& progress = Required(UserProgressInfo(), "progress store");
    Task<Nodus::Variant::Var> load = LoadFromCloud();
    const Nodus::Variant::Var data = co_await load;
    // Comes before either store is touched, so content that makes Check throw leaves both as they
    // were.
    Storage::CloudSaveContent::Check(data, DefaultTemplatesLinker::Instance());
    levels.LoadFromVarAndSaveToFile(data.GetValue(Storage::CloudSaveContent::LevelsItem));
    progress.LoadFromVarAndSaveToFile(data.GetValue(Storage::CloudSaveContent::ProgressItem));
    // Done last, on top of the loaded progress; completed earlier, it would be overwritten by the
    // progress from the cloud.
    GameContext::Current().Progress().CompleteQuest(Progress::Achievements::UsedSaves);
}

// Clears progress and level records only; settings, input layouts and analytics marks stay.
void ApplicationController::ClearSavedGameData() {
    Required(UserProgressInfo(), "progress store").Clear();
    Required(UserLevelsInfo(), "level records").Clear();
}

// Runs while the members still exist, since the unique_ptrs let go of the stores only when the
// controller itself is destroyed. The input provider is therefore shut down first, while the input
// manager and stores it was given are alive.
void ApplicationController::OnDestroy() {
    if (Input::InputProvider* provider = mInputProvider.get()) provider->ManagedDestroy();
    // A store file that failed to load and that no save replaced goes aside, so the next start does not
    // meet it again.
    const std::array<Storage::UserStorageBase*, 7> stores{
        mUserProgressInfo.get(),      mUserLevelsInfo.get(),   mUserAnalyticsInfo.get(),
        mOwnedUserSettingsInfo.get(), mUserJoystickInfo.get(), mUserKeyboardInfo.get(),
        mUserTouchInfo.get()};
    // Stores that the start-up did not reach are null and are passed over.
    for (Storage::UserStorageBase* store : stores)
        if (store != nullptr) store->SetAsideUnreplacedFile();
    // Three of the four handlers hold a plain this pointer, so the subscriptions must end before
    // the controller does.
    mResolutionScaleChanged.Reset();
    mFpsChanged.Reset();
    mEffectsVolumeChanged.Reset();
    mMusicVolumeChanged.Reset();
    // The class-wide managers hold on to the stores this controller is about to let go.
    if (mOwnsClassWideState) {
        GameContext::Current().Progress().Reset();
        Localization::LocalizationManager::Reset();
        Localization::TextConstantsManager::Reset();
    }
}

void ApplicationController::Declare(ClassTable& table) {
    table.Class<ApplicationController>("ApplicationController");
}

} // namespace Assets::Scripts::Core
