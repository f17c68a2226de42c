/*
 * Runs one level from load to hand-over. ManualAwake builds the camera part, interface part,
 * simulation scenes and objects, then starts scripts and music; ManualDestroy takes down whatever
 * of that was reached. In between, ManagedFixedUpdate steps the simulation and ManagedUpdate runs
 * the world's update list, both only while awake. A run ends through one route (restart, home,
 * death or completion), which writes the records and progress, reports analytics and passes the
 * next level to HandOver. The first route taken wins, and later ones are ignored.
 */
#include "game/core/gameplay/Level.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/camera/CameraController.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/debuglink/DebugLinkSettings.h"
#include "game/core/debuglink/LevelDebugLink.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/gameplay/HeroLevelStatistics.h"
#include "game/core/gameplay/LevelGI.h"
#include "game/core/gameplay/NoFreezeSystem.h"
#include "game/core/levelslogic/ILevelListener.h"
#include "game/core/music/BackgroundMusicPlaylists.h"
#include "game/core/music/BackgroundSoundController.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/services/OnlineServicesWrapper.h"
#include "game/core/storage/UserAnalyticsInfo.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/levelobjects/models/actions/ResultsTableModel.h"
#include "game/levelobjects/models/collected/CodeChipModel.h"
#include "game/levelobjects/models/collected/EquipmentModel.h"
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"
#include "game/levelobjects/models/collected/StoryChipModel.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/SecretModel.h"
#include "game/levelobjects/models/static/interactive/WiringCabinetModel.h"
#include "game/levelobjects/views/GroundAround.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/platform/Logger.h"
#include "host/time/Time.h"

#include <fmt/format.h>
#include "nodus/base/ConversionGeometry.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core::Gameplay {

namespace {

// Turns a missing application part into an error that names it: "music controller" gives "The
// application has no music controller."
template <class T> T& Required(const Host::Ref<T>& part, const char* what) {
    T* found = part.get();
    if (found == nullptr)
        throw Nodus::InvalidOperationException(std::string("The application has no ") + what + ".");
    return *found;
}

} // namespace

// Both events are initialised from mWorld, so mWorld must be declared ahead of them in the class:
// members are built in declaration order, whatever the order of this list.
Level::Level()
    : mWorld(*this), OnObjectDestroy(mWorld.OnObjectDestroy), OnObjectCreate(mWorld.OnObjectCreate) {}

// A level destroyed while up (its scene gone without the teardown) leaves no handler on a surviving hero.
Level::~Level() {
    UnhookHero();
}

// None until ManualAwake has made the part or SetUIPart has given one, and none again after
// ManualDestroy.
ILevelInterface* Level::InterfacePart() const {
    return mUIPart.get();
}

// The level only passes the step, and likewise the two scenes below, on to the world, which takes
// over ownership.
void Level::SetStep(std::unique_ptr<Nodus::Step> step) {
    mWorld.SetStep(std::move(step));
}

void Level::SetPxScene(std::unique_ptr<Nodus::Physics::PxScene> scene) {
    mWorld.SetPxScene(std::move(scene));
}

void Level::SetSmScene(std::unique_ptr<Nodus::StateMachine::SmScene> scene) {
    mWorld.SetSmScene(std::move(scene));
}

std::shared_ptr<Level::Operation> Level::CreateObject(const Host::SceneObject* objectTemplate,
                                                      std::unique_ptr<InitializationData> data) {
    return mWorld.CreateObject(objectTemplate, std::move(data));
}

// Exceptions outside the two logged blocks leave this method before SetAwake(true), so the level
// stays not awake and is not driven. Parts are stored in members as soon as they exist, which lets
// ManualDestroy remove them after a start that stopped halfway.
void Level::ManualAwake() {
    const LevelServices& services = Services();
    const DefaultTemplatesLinker& definitions = services.RequireDefinitions();
    if (definitions.LevelsDefines == nullptr)
        throw Nodus::InvalidOperationException("The level catalogue is not set.");
    // The scene's name finds the entry; from here on the entry's Id stands for the level in
    // records and progress.
    const LevelDefineDesc& entry = definitions.LevelsDefines->Get(SceneName());
    mId = entry.Id;

    CameraController& cameras = Required(services.Cameras, "camera controller");
    if (CameraTemplate == nullptr) throw Nodus::ArgumentNullException("CameraTemplate");
    mCameraPart = Host::Instantiate(*CameraTemplate);
    cameras.RegisterPart(*mCameraPart);
    mCameraPart->Target = this;

    UI::UIController& interface = Required(services.Interface, "interface root");
    // A custom template wins over the hub setting. Without one, the progress decides between the
    // two standard templates, and the chosen one must be set.
    UI::UILevelPart* uiTemplate = UICustomTemplate != nullptr    ? UICustomTemplate
                                  : Services().RequireGame().Progress().IsWithHub() ? UIWithHubTemplate
                                                                 : UIWithoutHubTemplate;
    if (uiTemplate == nullptr) throw Nodus::ArgumentNullException("UITemplate");
    mUIPart = Host::Instantiate(*uiTemplate);
    interface.RegisterPart(*mUIPart);
    mUIPart->Target = this;

    // Has to come before the step is reset and the debug flags are set, since those calls use the
    // step and scenes without a null check.
    mWorld.MakeScenes();

    if (Root == nullptr) throw Nodus::NullReferenceException();
    // Models are gathered from Root, while the hero is looked up below the level's own object, so
    // the hero search does not depend on Root.
    Root->GetComponentsInChildren(mWorld.MutableAllModels());
    mWorld.Step()->Reset();
    if (const Host::Scene* scene = sceneObject().scene())
        if (LevelGI* lighting = scene->FindComponent<LevelGI>()) lighting->Setup();
    mWorld.SetHero(sceneObject().GetComponentInChildren<HeroModel>());

    mWorld.EnableObjects();

    // A level without a hero is allowed; it then has no input override and no death route raised
    // by a hero.
    if (HeroModel* hero = mWorld.Hero()) HookHero(*hero);
    mCameraPart->ManualEnable();
    interface.Show(mUIPart->GamePanel, this);
    mInitialized = true;

    // Debug drawing is an extra: a failure in here is logged and the level goes on starting.
    try {
        const Storage::UserSettingsInfo* settings = services.Settings;
        if (settings == nullptr) throw Nodus::NullReferenceException();
        // Without a game context there is no link, and the user's own debug setting decides alone.
        const DebugLink::DebugLinkSettings* link =
            services.Game != nullptr ? &services.Game->Part<DebugLink::DebugLinkSettings>() : nullptr;
        const bool debug = link != nullptr ? link->DebugInForce(settings->Debug()) : settings->Debug();
        if (debug && link != nullptr)
            mDebugLink =
                std::make_unique<DebugLink::LevelDebugLink>(mWorld, *link, Host::Engine::Current().time());
        mWorld.Step()->SetDebug(debug);
        mWorld.PxScene()->SetDebug(debug);
        mWorld.SmScene()->SetDebug(debug);
        // Told last, when the step and both scenes already have their debug flag.
        if (mDebugLink != nullptr) mDebugLink->Opened();
    } catch (...) {
        Host::LogException(std::current_exception(), this);
    }

    LevelObjects::Views::GroundAround& ground = GroundMesh();
    // Content keeps no baked ground: it is built from the border objects when the level loads.
    if (ground.NeedsPreparation()) {
        // A ground that cannot be built is logged and does not stop the level, but a level with no
        // Ground set has already failed above.
        try {
            ground.Prepare(*this);
        } catch (...) {
            Host::LogException(std::current_exception(), this);
        }
    }
    // Follows the preparation of the ground because it asks the ground whether the covers exist.
    HideSecrets();

    if (mUIPart->GamePanel == nullptr) throw Nodus::NullReferenceException();
    mUIPart->GamePanel->ChangeViewMode(UI::UIGamePanel_ViewMode::Normal);
    // Set before the first call, so that ManualDestroy also handles a start that fails partway
    // through the scripts.
    mListenersStarted = true;
    for (LevelsLogic::ILevelListener* listener :
         sceneObject().GetComponentsInChildren<LevelsLogic::ILevelListener>()) {
        listener->OnManagedEnable();
        // Recorded only after the call has returned. If the second of three scripts throws, the
        // list holds just the first, and only that one is told of the end.
        mEnabledListeners.push_back(listener);
    }

    BackgroundSoundController& music = Required(services.Music, "music controller");
    // Content without playlists plays no level music.
    const auto* playlists =
        dynamic_cast<const BackgroundMusicPlaylists*>(definitions.BackgroundMusicPlaylists);
    // The level itself is the key under which ManualDestroy removes the list. Without playlists an
    // empty list is given, and it is still removed later.
    music.SetList(this,
                  playlists != nullptr ? playlists->GetList(entry.BackgroundMusicPlaylist)
                                       : std::vector<BackgroundSoundController::Clip>(),
                  true);
    mPlaylistGiven = true;

    // Content without warm-up settings has nothing to warm up.
    if (const auto* warmUp = dynamic_cast<const NoFreezeSystem*>(definitions.NoFreezeSystem))
        StartRoutine(warmUp->Execute(*this));

    Services().RequireGame().Progress().SetFirstStart();
    // Clears the stored next level and door, so it stands near the end: a start that fails earlier
    // does not get as far as clearing them.
    StartedLevel();
    // The last step, because this flag opens the level to ManagedFixedUpdate and ManagedUpdate.
    SetAwake(true);
}

// Flags and null checks make each stage depend on what ManualAwake reached. The order matters:
// music and scripts end first, then the interface and camera parts, and the objects go before the
// scenes.
void Level::ManualDestroy() {
    // Read before the flag is cleared, since it chooses below which scripts are told of the end.
    const bool wasAwake = IsAwake();
    SetAwake(false);
    const LevelServices& services = Services();

    if (mPlaylistGiven) {
        mPlaylistGiven = false;
        // The controller may already be gone at shutdown, so here it is optional, unlike in
        // ManualAwake.
        if (BackgroundSoundController* music = services.Music.get()) music->RemoveList(this);
    }

    if (mListenersStarted) {
        mListenersStarted = false;
        // After a failed start only the scripts that were told of it hear of its end.
        const std::vector<LevelsLogic::ILevelListener*> listeners =
            wasAwake ? sceneObject().GetComponentsInChildren<LevelsLogic::ILevelListener>()
                     : mEnabledListeners;
        // The loop below runs over its own copy, so clearing the member does not affect it.
        mEnabledListeners.clear();
        for (LevelsLogic::ILevelListener* listener : listeners) listener->OnManagedDisable();
    }

    if (UI::UILevelPart* part = mUIPart.get()) {
        // The part leaves the root before its object is destroyed, so the root is not left holding
        // a part that is going away.
        if (UI::UIController* interface = services.Interface.get()) interface->UnregisterPart(*part);
        Host::Destroy(&part->sceneObject());
    }
    mUIPart.reset();

    if (Core::CameraLevelPart* part = mCameraPart.get()) {
        // The counterpart of ManualEnable, done while the part is still registered and its object
        // exists.
        part->ManualDisable();
        if (CameraController* cameras = services.Cameras.get()) cameras->UnregisterPart(*part);
        Host::Destroy(&part->sceneObject());
    }
    mCameraPart.reset();

    // A failure while switching debug off is logged, so the objects and scenes are still taken
    // down.
    try {
        if (Nodus::Step* step = mWorld.Step()) step->SetDebug(false);
        if (Nodus::Physics::PxScene* physics = mWorld.PxScene()) physics->SetDebug(false);
        if (Nodus::StateMachine::SmScene* machines = mWorld.SmScene()) machines->SetDebug(false);
    } catch (...) {
        Host::LogException(std::current_exception(), this);
    }
    // The link was built over mWorld, so it goes before the world's objects and scenes do.
    mDebugLink.reset();

    // The hero goes with the other objects now; its end is no death.
    UnhookHero();
    mWorld.DestroyObjects();
    // Logged and not passed on, because the base still has to stop the routines, the render
    // warm-up among them.
    try {
        mWorld.DisposeScenes();
    } catch (...) {
        Host::LogException(std::current_exception(), this);
    }

    BaseLevel::ManualDestroy();
}

// The level is the owner key of the input override, and OnHeroDestroyed releases it with the same
// key. The two subscriptions are kept as members so that UnhookHero can drop them.
void Level::HookHero(HeroModel& hero) {
    if (hero.InputPart != nullptr) hero.InputPart->OverrideEnableState(true, this);
    mHookedHero = &hero;
    mHeroStartDestruction =
        hero.OnStartDestruction.Subscribe([this](const auto*) { OnHeroStartDestruction(); });
    mHeroDestroyed = hero.OnDestroyed.Subscribe([this](HeroModel* destroyed) { OnHeroDestroyed(destroyed); });
}

// Also called when no hero is hooked: by the destructor, and by ManualDestroy after the hero has
// already died. It leaves the input override alone, which OnHeroDestroyed ends.
void Level::UnhookHero() {
    mHeroStartDestruction.Reset();
    mHeroDestroyed.Reset();
    mHookedHero.reset();
}

// The first of two stages of a death: control is taken from the player while the level keeps
// running. The route is taken only when the hero is destroyed.
void Level::OnHeroStartDestruction() {
    HeroModel* hero = mHookedHero.get();
    if (hero == nullptr) return;
    hero->LookAt(nullptr, LevelObjects::Models::HeroMisc::LookAtTargetAxisMovementType::LockAll);
    if (hero->InputPart != nullptr) hero->InputPart->OverrideEnableState(false, this);
    if (UI::UILevelPart* part = mUIPart.get())
        if (part->GamePanel != nullptr) part->GamePanel->LockInput(true);
}

// The second stage: releases the input override, unhooks, pauses the application and takes the
// death route. The hero is passed on as an argument because mHookedHero is already empty by then.
void Level::OnHeroDestroyed(HeroModel* hero) {
    if (hero != nullptr && hero->InputPart != nullptr) hero->InputPart->StopOverrideEnableState(this);
    UnhookHero();
    const LevelServices& services = Services();
    // Checked before the call, since an empty std::function would otherwise fail with
    // std::bad_function_call and no hint of the cause.
    if (!services.SetPauseState)
        throw Nodus::InvalidOperationException("There is no application controller.");
    services.SetPauseState(true);
    ReloadingLevelWhenHeroDies(hero);
}

// None means no reporting: either there are no online services or the remote configuration does
// not collect for this scene. When it does collect, the marks and the version must be present, so
// callers use both without checking.
Core::Services::OnlineServicesWrapper* Level::CollectingAnalytics() const {
    Core::Services::OnlineServicesWrapper* online = Services().OnlineServices;
    if (online == nullptr || !online->RemoteConfig().CollectLevelInformation(SceneName())) return nullptr;
    if (Services().AnalyticsMarks == nullptr || !Services().Version)
        throw Nodus::InvalidOperationException("The application has no analytics marks.");
    return online;
}

// The next level and door are cleared whether or not analytics are collected, so values stored by
// the previous hand-over do not carry into this run.
void Level::StartedLevel() {
    if (Core::Services::OnlineServicesWrapper* online = CollectingAnalytics())
        online->Analytics().LevelStart(Services().Version(), SceneName(),
                                       Services().AnalyticsMarks->IsLevelStartedForFirstTime(Id()));
    Services().RequireGame().Progress().SetNextLevel(Nodus::GuidEx::Empty);
    Services().RequireGame().Progress().SetNextDoor(Nodus::GuidEx::Empty);
}

// Called first by Leave, Complete and ReloadingLevelWhenHeroDies, before they write anything. If
// the hero dies after restart was pressed, the death route gets false and records no death.
bool Level::BeginRoute() {
    if (mRouteTaken) return false;
    mRouteTaken = true;
    return true;
}

// Simulated time of the step and not wall-clock time; 0 when the world has no step.
float Level::RunTime() const {
    return mWorld.Step() != nullptr ? mWorld.Step()->Time() : 0.0f;
}

// A route cannot go on without records, so their absence is an error here.
Storage::UserLevelsInfo& Level::LevelRecords() const {
    Storage::UserLevelsInfo* records = Services().LevelRecords;
    if (records == nullptr) throw Nodus::InvalidOperationException("The application has no level records.");
    return *records;
}

namespace {

// A copy of the hero's visibility cells; empty when there is no hero.
std::vector<bool> ExploredCells(const Level::HeroModel* hero) {
    return hero != nullptr ? hero->Visibility : std::vector<bool>();
}

} // namespace

void Level::PressingOnButtonOfRestart() {
    Leave("PressingOnButtonOfRestart", true);
}

void Level::PressingOnButtonOfHome() {
    Leave("PressingOnButtonOfHome", false);
}

// Restart and home differ only in the analytics event and the next level: this level's Id for
// restart, the current hub for home. Both are recorded as a leave.
void Level::Leave(std::string_view route, bool restart) {
    if (!BeginRoute()) return;
    const float runTime = RunTime();
    LevelRecords().SetLevelLeave(Id(), runTime, ExploredCells(Hero()));
    if (Core::Services::OnlineServicesWrapper* online = CollectingAnalytics()) {
        if (restart)
            online->Analytics().LevelRestart(Services().Version(), SceneName());
        else
            online->Analytics().LevelLeave(Services().Version(), SceneName());
    }
    // HandOver receives the id that SetNextLevel returns, which need not be assumed equal to the
    // one asked for.
    HandOver(route, runTime, Services().RequireGame().Progress().SetNextLevel(restart ? Id() : Services().RequireGame().Progress().GetCurrentHub()));
}

// The next level is this one again. A null hero is accepted: the cell is then a default vector,
// the explored cells are empty and no last damage is passed.
void Level::ReloadingLevelWhenHeroDies(HeroModel* hero) {
    if (!BeginRoute()) return;
    const float runTime = RunTime();
    const Nodus::Vector2i cell =
        hero != nullptr ? Nodus::Conversion::ToVector2i(hero->Position()) : Nodus::Vector2i();
    LevelRecords().SetLevelDeath(Id(), runTime, ExploredCells(hero), cell);
    Services().RequireGame().Progress().UpdateInformationOfAchievementsWhenHeroIsDiesInLevel(
        Id(), hero != nullptr ? hero->mLastTakenDamage : std::nullopt);
    if (Core::Services::OnlineServicesWrapper* online = CollectingAnalytics())
        online->Analytics().LevelDeath(Services().Version(), SceneName(), runTime);
    HandOver("ReloadingLevelWhenHeroDies", runTime, Services().RequireGame().Progress().SetNextLevel(Id()));
}

// Passes no door, so the stored next door stays as it is; GoToLevelWhenLevelIsCompleted is the
// route that sets one.
void Level::GoToHubWhenLevelIsCompleted() {
    Complete("GoToHubWhenLevelIsCompleted", Services().RequireGame().Progress().GetCurrentHub(), nullptr);
}

void Level::GoToLevelWhenLevelIsCompleted(const Nodus::GuidEx& level, const Nodus::GuidEx& door) {
    Complete("GoToLevelWhenLevelIsCompleted", level, &door);
}

void Level::RepeatWhenLevelIsCompleted() {
    Complete("RepeatWhenLevelIsCompleted", Id(), nullptr);
}

// Shared by the three completion routes. Records and achievements are written before the next
// level is stored, and the door, if given, is stored before HandOver, which reads it back for the
// event.
void Level::Complete(std::string_view route, const Nodus::GuidEx& next, const Nodus::GuidEx* door) {
    if (!BeginRoute()) return;
    const float runTime = RunTime();
    const HeroModel* hero = Hero();
    // Also 0 in a hub level, even when the hero carries loot there.
    const std::int32_t loot = hero != nullptr ? HeroLevelStatistics::CalculateLootCount(*hero) : 0;
    LevelRecords().SetLevelPassed(Id(), runTime, loot, ExploredCells(hero));
    Services().RequireGame().Progress().UpdatingInformationOfAchievementsWhenHeroPassedLevel(Id());
    if (Core::Services::OnlineServicesWrapper* online = CollectingAnalytics())
        online->Analytics().LevelPassed(Services().Version(), SceneName(), runTime, loot,
                                        Services().AnalyticsMarks->IsLevelPassedForFirstTime(Id()));
    const Nodus::GuidEx stored = Services().RequireGame().Progress().SetNextLevel(next);
    if (door != nullptr) Services().RequireGame().Progress().SetNextDoor(*door);
    HandOver(route, runTime, stored);
}

// The last step of each route. Listeners of OnRouteTaken hear of the route before a load is
// requested. When ShowAds returns true, the load is not requested here and the event carries that
// fact in its advert value.
void Level::HandOver(std::string_view route, float runTime, const Nodus::GuidEx& next) {
    const LevelServices& services = Services();
    // Both callbacks are checked before either is used, so an advert is not started when no load
    // could follow.
    if (!services.ShowAds || !services.LoadLevel)
        throw Nodus::InvalidOperationException("There is no application controller.");
    const bool advert = services.ShowAds(runTime);
    OnRouteTaken.Raise(LevelRoute{route, next, Services().RequireGame().Progress().GetNextDoor(), advert});
    if (!advert) services.LoadLevel(next);
}

namespace {

// An unset Root is an error and not an empty result, so a count of none means that the level holds
// no such objects.
template <class T> std::vector<T*> ObjectsUnder(const Level& level) {
    std::vector<T*> found;
    if (level.Root == nullptr) throw Nodus::NullReferenceException();
    level.GetObjects(found);
    return found;
}

// Keeps the order of first appearance: adding A, B, A leaves A, B.
void AddOnce(std::vector<Nodus::GuidEx>& keys, const Nodus::GuidEx& key) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

} // namespace

std::int32_t Level::CalculateAvailableLoot() const {
    std::int32_t loot = 0;
    for (const auto* pickup : ObjectsUnder<LevelObjects::Models::Collected::EquipmentModel>(*this))
        loot += static_cast<std::int32_t>(pickup->mCost);
    return loot;
}

// Several secret objects may share one variable name and then count as one secret, unlike the item
// and card lists below, which keep duplicates.
std::vector<Nodus::GuidEx> Level::CalculateAvailableSecrets() const {
    std::vector<Nodus::GuidEx> keys;
    for (const auto* secret : ObjectsUnder<LevelObjects::Models::Static::SecretModel>(*this))
        AddOnce(keys, secret->mVariableName);
    return keys;
}

// Quest items come from two sources: those lying in the level, followed by the results of the
// wiring cabinets. Both must be walked for the list to be complete.
std::vector<Nodus::GuidEx> Level::CalculateAvailableQuestItems() const {
    std::vector<Nodus::GuidEx> keys;
    for (const auto* item : ObjectsUnder<LevelObjects::Models::Collected::QuestItemMapItemModel>(*this))
        keys.push_back(item->mId);
    for (const auto* cabinet :
         ObjectsUnder<LevelObjects::Models::Static::Interactive::WiringCabinetModel>(*this))
        keys.push_back(cabinet->mResultName);
    return keys;
}

std::vector<Nodus::GuidEx> Level::CalculateAvailableStoryCards() const {
    std::vector<Nodus::GuidEx> keys;
    for (const auto* card : ObjectsUnder<LevelObjects::Models::Collected::StoryChipModel>(*this))
        keys.push_back(card->mId);
    return keys;
}

std::vector<Nodus::GuidEx> Level::CalculateAvailableCodeCards() const {
    std::vector<Nodus::GuidEx> keys;
    for (const auto* card : ObjectsUnder<LevelObjects::Models::Collected::CodeChipModel>(*this))
        keys.push_back(card->mId);
    return keys;
}

// Doors with an empty id are left out, as they cannot be told apart as destinations.
std::vector<Nodus::GuidEx> Level::CalculateDoors() const {
    std::vector<Nodus::GuidEx> doors;
    for (const auto* door : ObjectsUnder<LevelObjects::Models::Portals::DoorModelEx>(*this))
        if (door->mDoorId != Nodus::GuidEx::Empty) doors.push_back(door->mDoorId);
    return doors;
}

// Area and block are separate indices: the first selects the ground's cover, the second a brick in
// SecretsBricks. Showing puts the brick at local z 0, and hiding moves it to 0.1.
void Level::ShowSecretArea(std::int32_t area, std::int32_t block) {
    GroundMesh().ShowSecret(area);
    SecretsBrick(block).transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void Level::HideSecretArea(std::int32_t area, std::int32_t block) {
    GroundMesh().HideSecret(area);
    SecretsBrick(block).transform().SetLocalPosition({0.0f, 0.0f, 0.1f});
}

// Covers areas 0 and 1 and uses the area number as the brick index too, so SecretsBricks needs at
// least two set entries. A missing cover only gives a warning, and the brick is still moved.
void Level::HideSecrets() {
    LevelObjects::Views::GroundAround& ground = GroundMesh();
    for (std::int32_t area = 0; area < 2; ++area) {
        if (ground.HasCover(area))
            ground.HideSecret(area);
        else
            Host::LogWarning(fmt::format("The ground has no cover over secret area {}.", area));
        SecretsBrick(area).transform().SetLocalPosition({0.0f, 0.0f, 0.1f});
    }
}

LevelObjects::Views::GroundAround& Level::GroundMesh() const {
    if (Ground == nullptr) throw Nodus::NullReferenceException();
    return *Ground;
}

Host::SceneObject& Level::SecretsBrick(std::int32_t block) const {
    // The sign is tested before the cast, because -1 as std::size_t would become a huge number.
    // With two bricks, blocks 0 and 1 pass and block 2 fails.
    if (block < 0 || static_cast<std::size_t>(block) >= SecretsBricks.size())
        throw Nodus::IndexOutOfRangeException();
    Host::SceneObject* brick = SecretsBricks[static_cast<std::size_t>(block)];
    if (brick == nullptr) throw Nodus::NullReferenceException();
    return *brick;
}

// One fixed tick of the host is one step of the level.
static_assert(Host::Time::DefaultFixedDeltaTime == Nodus::Step::DeltaTime);

// Makes exactly one step per call with no catching up, which is why the assertion above ties the
// host's tick length to the step's.
void Level::ManagedFixedUpdate() {
    if (!IsAwake()) return;
    mWorld.Step()->Update();
}

// Per-frame work, apart from the fixed steps; it does not advance the simulation step itself.
void Level::ManagedUpdate() {
    if (!IsAwake()) return;
    mWorld.RunUpdateList();
}

// Content sets these members by the names given here, so a name and its member have to be changed
// with the content in mind.
void Level::Declare(ClassTable& table) {
    table.Class<Level, BaseLevel>("Level")
        .Field("Root", &Level::Root)
        .Field("UICustomTemplate", &Level::UICustomTemplate)
        .Field("UIWithHubTemplate", &Level::UIWithHubTemplate)
        .Field("UIWithoutHubTemplate", &Level::UIWithoutHubTemplate)
        .Field("CameraTemplate", &Level::CameraTemplate)
        .Field("Ground", &Level::Ground)
        .Field("SecretsBricks", &Level::SecretsBricks);
}

// Searches the world's objects on each call; the level keeps no pointer of its own.
LevelObjects::Models::Actions::ResultsTableModel* Level::GetResultsTableModel() const {
    return mWorld.FindObject<LevelObjects::Models::Actions::ResultsTableModel>();
}

// Only replaces the reference: the former part is neither unregistered nor destroyed.
// ManualDestroy later unregisters and destroys the part set here.
void Level::SetUIPart(UI::UILevelPart* part) {
    mUIPart = part;
}

} // namespace Assets::Scripts::Core::Gameplay
