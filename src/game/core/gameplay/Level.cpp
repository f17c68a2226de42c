#include "game/core/gameplay/Level.h"

#include "game/common/classes/ClassTable.h"
#include "game/common/classes/ClassTableMethods.h"
#include "game/core/ApplicationController.h"
#include "game/core/camera/CameraController.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/gameplay/LevelGI.h"
#include "game/core/gameplay/NoFreezeSystem.h"
#include "game/core/levelslogic/ILevelListener.h"
#include "game/core/music/BackgroundMusicPlaylists.h"
#include "game/core/music/BackgroundSoundController.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/IPrimary.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/views/GroundAround.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/platform/Logger.h"
#include "host/scenes/Scene.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <exception>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core::Gameplay {

namespace {

ApplicationController& Application() {
    ApplicationController* application = ApplicationController::Instance();
    if (application == nullptr) throw Nodus::InvalidOperationException("There is no application controller.");
    return *application;
}

template <class T> T& Required(T* part, const char* what) {
    if (part == nullptr)
        throw Nodus::InvalidOperationException(std::string("The application has no ") + what + ".");
    return *part;
}

template <class T> void Guarded(T* object, auto&& work) {
    try {
        work();
    } catch (...) {
        Host::LogException(std::current_exception(), dynamic_cast<const Host::Object*>(object));
    }
}

} // namespace

// A working list of secondaries for one making or destruction; a nested one (an enable that makes an object
// at once) gets a list of its own.
class Level::SecondaryLease {
public:
    explicit SecondaryLease(Level& level) : mLevel(level) {
        if (level.mSecondaryDepth == level.mSecondary.size())
            level.mSecondary.push_back(std::make_unique<std::vector<ISecondary*>>());
        mList = level.mSecondary[level.mSecondaryDepth++].get();
    }
    SecondaryLease(const SecondaryLease&) = delete;
    SecondaryLease& operator=(const SecondaryLease&) = delete;
    ~SecondaryLease() {
        mList->clear();
        --mLevel.mSecondaryDepth;
    }

    std::vector<ISecondary*>& List() { return *mList; }

private:
    Level& mLevel;
    std::vector<ISecondary*>* mList;
};

Level::Level()
    : mFixedUpdateNodes(CallbackList::CreateNodeAllocator()),
      mUpdateNodes(CallbackList::CreateNodeAllocator()), mManagedFixedUpdate(&mFixedUpdateNodes),
      mManagedUpdate(&mUpdateNodes) {}

// A level destroyed while up (its scene gone without the teardown) leaves no handler on a surviving hero.
Level::~Level() {
    UnhookHero();
}

void Level::SetStep(std::unique_ptr<Nodus::Step> step) {
    mStep = std::move(step);
}

void Level::SetHero(HeroModel* hero) {
    mHero = hero;
}

void Level::SetPxScene(std::unique_ptr<Nodus::Physics::PxScene> scene) {
    mPxScene = std::move(scene);
}

void Level::SetSmScene(std::unique_ptr<Nodus::StateMachine::SmScene> scene) {
    mSmScene = std::move(scene);
    // The machines call their targets' methods as the class table of this level's engine declares them.
    if (mSmScene)
        mSmScene->SetMethodResolver(std::make_unique<ClassTableMethods>(Host::Engine::Current().classes()));
}

void Level::ManualAwake() {
    const DefaultTemplatesLinker& definitions = DefaultTemplatesLinker::Instance();
    if (definitions.LevelsDefines == nullptr)
        throw Nodus::InvalidOperationException("The level catalogue is not set.");
    const LevelDefineDesc& entry = definitions.LevelsDefines->Get(SceneName());
    mId = entry.Id;

    ApplicationController& application = Application();
    CameraController& cameras = Required(application.CameraController(), "camera controller");
    if (CameraTemplate == nullptr) throw Nodus::ArgumentNullException("CameraTemplate");
    mCameraPart = Host::Instantiate(*CameraTemplate);
    cameras.RegisterPart(*mCameraPart);
    mCameraPart->Target = this;

    UI::UIController& interface = Required(application.UIController(), "interface root");
    UI::UILevelPart* uiTemplate = UICustomTemplate != nullptr    ? UICustomTemplate
                                  : ProgressManager::IsWithHub() ? UIWithHubTemplate
                                                                 : UIWithoutHubTemplate;
    if (uiTemplate == nullptr) throw Nodus::ArgumentNullException("UITemplate");
    mUIPart = Host::Instantiate(*uiTemplate);
    interface.RegisterPart(*mUIPart);
    mUIPart->Target = this;

    MakeScenes();

    if (Root == nullptr) throw Nodus::NullReferenceException();
    Root->GetComponentsInChildren(mAllModels);
    mStep->Reset();
    if (const Host::Scene* scene = sceneObject().scene())
        if (LevelGI* lighting = scene->FindComponent<LevelGI>()) lighting->Setup();
    mHero = sceneObject().GetComponentInChildren<HeroModel>();

    EnableObjects();

    if (HeroModel* hero = mHero.get()) HookHero(*hero);
    mCameraPart->ManualEnable();
    interface.Show(mUIPart->GamePanel, this);
    mInitialized = true;

    try {
        const Storage::UserSettingsInfo* settings = application.UserSettingsInfo();
        if (settings == nullptr) throw Nodus::NullReferenceException();
        mStep->SetDebug(settings->Debug());
        mPxScene->SetDebug(settings->Debug());
        mSmScene->SetDebug(settings->Debug());
    } catch (...) {
        Host::LogException(std::current_exception(), this);
    }

    LevelObjects::Views::GroundAround& ground = GroundMesh();
    ground.HideSecret(0);
    ground.HideSecret(1);
    SecretsBrick(0).transform().SetLocalPosition({0.0f, 0.0f, 0.1f});
    SecretsBrick(1).transform().SetLocalPosition({0.0f, 0.0f, 0.1f});

    if (mUIPart->GamePanel == nullptr) throw Nodus::NullReferenceException();
    mUIPart->GamePanel->ChangeViewMode(UI::UIGamePanel_ViewMode::Normal);
    mListenersStarted = true;
    for (LevelsLogic::ILevelListener* listener :
         sceneObject().GetComponentsInChildren<LevelsLogic::ILevelListener>()) {
        listener->OnManagedEnable();
        mEnabledListeners.push_back(listener);
    }

    BackgroundSoundController& music = Required(application.BackgroundSoundController(), "music controller");
    // Content without playlists plays no level music.
    const auto* playlists =
        dynamic_cast<const BackgroundMusicPlaylists*>(definitions.BackgroundMusicPlaylists);
    music.SetList(this,
                  playlists != nullptr ? playlists->GetList(entry.BackgroundMusicPlaylist)
                                       : std::vector<BackgroundSoundController::Clip>(),
                  true);
    mPlaylistGiven = true;

    // Content without warm-up settings has nothing to warm up.
    if (const auto* warmUp = dynamic_cast<const NoFreezeSystem*>(definitions.NoFreezeSystem))
        StartRoutine(warmUp->Execute(*this));

    ProgressManager::SetFirstStart();
    StartedLevel();
    SetAwake(true);
}

void Level::ManualDestroy() {
    const bool wasAwake = IsAwake();
    SetAwake(false);
    ApplicationController* application = ApplicationController::Instance();

    if (mPlaylistGiven) {
        mPlaylistGiven = false;
        if (BackgroundSoundController* music =
                application != nullptr ? application->BackgroundSoundController() : nullptr)
            music->RemoveList(this);
    }

    if (mListenersStarted) {
        mListenersStarted = false;
        // After a failed start only the scripts that were told of it hear of its end.
        const std::vector<LevelsLogic::ILevelListener*> listeners =
            wasAwake ? sceneObject().GetComponentsInChildren<LevelsLogic::ILevelListener>()
                     : mEnabledListeners;
        mEnabledListeners.clear();
        for (LevelsLogic::ILevelListener* listener : listeners) listener->OnManagedDisable();
    }

    if (UI::UILevelPart* part = mUIPart.get()) {
        if (UI::UIController* interface = application != nullptr ? application->UIController() : nullptr)
            interface->UnregisterPart(*part);
        Host::Destroy(&part->sceneObject());
    }
    mUIPart.reset();

    if (Core::CameraLevelPart* part = mCameraPart.get()) {
        part->ManualDisable();
        if (CameraController* cameras = application != nullptr ? application->CameraController() : nullptr)
            cameras->UnregisterPart(*part);
        Host::Destroy(&part->sceneObject());
    }
    mCameraPart.reset();

    try {
        if (mStep) mStep->SetDebug(false);
        if (mPxScene) mPxScene->SetDebug(false);
        if (mSmScene) mSmScene->SetDebug(false);
    } catch (...) {
        Host::LogException(std::current_exception(), this);
    }

    // The hero goes with the other objects now; its end is no death.
    UnhookHero();
    DestroyObjects();
    try {
        DisposeScenes();
    } catch (...) {
        Host::LogException(std::current_exception(), this);
    }

    BaseLevel::ManualDestroy();
}

void Level::MakeScenes() {
    SetStep(std::make_unique<Nodus::Step>([this](bool work) { OneFrame(work); }));
    SetPxScene(std::make_unique<Nodus::Physics::PxScene>());
    mPxScene->CreateScene();
    SetSmScene(std::make_unique<Nodus::StateMachine::SmScene>());
    mSmScene->CreateScene();
}

void Level::EnableObjects() {
    mObjectsUp = true;
    Root->GetComponentsInChildren(mPrimary);
    for (IPrimary* primary : mPrimary)
        Guarded(primary, [&] {
            primary->Register(this);
            primary->OnManagedEnable();
        });
    {
        SecondaryLease secondaries(*this);
        Root->GetComponentsInChildren(secondaries.List());
        for (ISecondary* secondary : secondaries.List())
            Guarded(secondary, [&] { secondary->OnManagedEnable(); });
    }
    for (IPrimary* primary : mPrimary) Guarded(primary, [&] { primary->Binding(); });
}

void Level::DestroyObjects() {
    CarryOutDestructions();
    if (mObjectsUp) {
        // An object the host destroyed past the level's queue (its own or a parent's destruction) is gone
        // from the scene; only the models still in it are taken down.
        const Host::Scene* scene = sceneObject().scene();
        std::unordered_set<IModel*> live;
        if (scene != nullptr)
            for (IModel* model : scene->FindComponents<IModel>(true)) live.insert(model);
        const std::vector<IModel*> left = mAllModels;
        for (IModel* model : left)
            if (scene == nullptr || live.contains(model)) DestroyModel(*model, false);
    }
    mAllModels.clear();
    mObjectsUp = false;
}

void Level::DisposeScenes() {
    if (mStep) {
        mStep->Reset();
        mStep->Dispose();
    }
    if (mPxScene) mPxScene->Dispose();
    if (mSmScene) mSmScene->Dispose();
}

void Level::HookHero(HeroModel& hero) {
    hero.InputPart().OverrideEnableState(true, this);
    mHookedHero = &hero;
    mHeroStartDestructionToken =
        hero.OnStartDestruction.Add([this](const auto*) { OnHeroStartDestruction(); });
    mHeroDestroyedToken = hero.OnDestroyed.Add([this](HeroModel* destroyed) { OnHeroDestroyed(destroyed); });
}

void Level::UnhookHero() {
    if (HeroModel* hero = mHookedHero.get()) {
        hero->OnStartDestruction.Remove(mHeroStartDestructionToken);
        hero->OnDestroyed.Remove(mHeroDestroyedToken);
    }
    mHookedHero.reset();
    mHeroStartDestructionToken = 0;
    mHeroDestroyedToken = 0;
}

void Level::OnHeroStartDestruction() {
    HeroModel* hero = mHookedHero.get();
    if (hero == nullptr) return;
    hero->LookAt(nullptr, LevelObjects::Models::HeroMisc::LookAtTargetAxisMovementType::LockAll);
    hero->InputPart().OverrideEnableState(false, this);
    if (UI::UILevelPart* part = mUIPart.get())
        if (part->GamePanel != nullptr) part->GamePanel->LockInput(true);
}

void Level::OnHeroDestroyed(HeroModel* hero) {
    if (hero != nullptr) hero->InputPart().StopOverrideEnableState(this);
    UnhookHero();
    Application().SetPauseState(true);
}

void Level::StartedLevel() {
    ProgressManager::SetNextLevel(Nodus::GuidEx::Empty);
    ProgressManager::SetNextDoor(Nodus::GuidEx::Empty);
}

void Level::ShowSecretArea(std::int32_t area, std::int32_t block) {
    GroundMesh().ShowSecret(area);
    SecretsBrick(block).transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void Level::HideSecretArea(std::int32_t area, std::int32_t block) {
    GroundMesh().HideSecret(area);
    SecretsBrick(block).transform().SetLocalPosition({0.0f, 0.0f, 0.1f});
}

LevelObjects::Views::GroundAround& Level::GroundMesh() const {
    if (Ground == nullptr) throw Nodus::NullReferenceException();
    return *Ground;
}

Host::SceneObject& Level::SecretsBrick(std::int32_t block) const {
    if (block < 0 || static_cast<std::size_t>(block) >= SecretsBricks.size())
        throw Nodus::IndexOutOfRangeException();
    Host::SceneObject* brick = SecretsBricks[static_cast<std::size_t>(block)];
    if (brick == nullptr) throw Nodus::NullReferenceException();
    return *brick;
}

void Level::ManagedFixedUpdate() {
    if (!IsAwake()) return;
    mStep->Update();
}

void Level::ManagedUpdate() {
    if (!IsAwake()) return;
    RunList(mManagedUpdate, mUpdateRun);
}

void Level::OneFrame(bool work) {
    if (!work) {
        mPxScene->Update(false);
        mSmScene->Update(false);
        return;
    }
    CarryOutDestructions();
    CarryOutCreations();
    mPxScene->Update(true);
    RunList(mManagedFixedUpdate, mFixedUpdateRun);
    mSmScene->Update(true);
    DeliverSignals();
}

void Level::RunList(CallbackList& list, ListRun& run) {
    // The next link is taken before each call, so a callback appended while the last one runs waits for the
    // next run.
    for (CallbackNode* node = list.GetHead(); node != nullptr; node = run.Next) {
        run.Next = node->Next;
        run.Current = node;
        run.CurrentRemoved = false;
        Callback callback = std::move(node->Value);
        struct Restore {
            ListRun& run;
            Callback& callback;
            ~Restore() {
                if (!run.CurrentRemoved) run.Current->Value = std::move(callback);
                run.Current = nullptr;
            }
        } restore{run, callback};
        callback();
    }
}

void Level::RemoveFromList(CallbackList& list, ListRun& run, CallbackNode*& node) {
    if (node == nullptr) return;
    if (node == run.Next) run.Next = node->Next;
    if (node == run.Current) run.CurrentRemoved = true;
    list.Remove(node);
}

Level::CallbackNode* Level::AddFixedUpdateToList(Callback callback) {
    return mManagedFixedUpdate.AddLast(std::move(callback));
}

void Level::RemoveFixedUpdateFromList(CallbackNode*& node) {
    RemoveFromList(mManagedFixedUpdate, mFixedUpdateRun, node);
}

Level::CallbackNode* Level::AddUpdateToList(Callback callback) {
    return mManagedUpdate.AddLast(std::move(callback));
}

void Level::RemoveUpdateFromList(CallbackNode*& node) {
    RemoveFromList(mManagedUpdate, mUpdateRun, node);
}

void Level::AddHighPort(IPort* port, PortArgument argument) {
    (mCallFromPort ? mLow : mHigh).push_back({port, std::move(argument), true});
}

void Level::RemovePorts(IModel* model) {
    if (model == nullptr) return;
    Model* owner = model->GetModel();
    for (auto* list : {&mHigh, &mLow})
        for (SignalRecord& record : *list)
            if (record.Port->GetModel() == owner) record.Active = false;
}

void Level::DeliverSignals() {
    // Low calls of the signals high-called in the last delivery. A low call raises into mHigh, so the list
    // stays as it is; a failing one leaves the records after it for the next delivery.
    std::size_t index = 0;
    try {
        for (; index < mLow.size(); ++index)
            if (mLow[index].Active) mLow[index].Port->CallLow();
    } catch (...) {
        mLow.erase(mLow.begin(), mLow.begin() + static_cast<std::ptrdiff_t>(index + 1));
        throw;
    }
    mLow.clear();
    std::swap(mLow, mHigh);

    // High calls of this step's signals; a signal raised by a high call is appended to the same list and is
    // reached in this pass. The argument is moved out first: the call may grow the list.
    mCallFromPort = true;
    index = 0;
    try {
        for (; index < mLow.size(); ++index) {
            if (!mLow[index].Active) continue;
            IPort* port = mLow[index].Port;
            const PortArgument argument = std::move(mLow[index].Argument);
            port->CallHigh(argument);
        }
    } catch (...) {
        // The signals not reached had no high call, so they get no low call either.
        mCallFromPort = false;
        mLow.erase(mLow.begin() + static_cast<std::ptrdiff_t>(index + 1), mLow.end());
        throw;
    }
    mCallFromPort = false;
}

std::shared_ptr<Level::Operation> Level::CreateObject(const Host::SceneObject* objectTemplate,
                                                      std::unique_ptr<InitializationData> data) {
    auto handle = std::make_shared<Operation>();
    mCreateObjects.Push({handle, objectTemplate, std::move(data)});
    return handle;
}

Level::Model* Level::CreateObjectNow(const Host::SceneObject* objectTemplate, InitializationData& data) {
    return MakeObject(objectTemplate, data, nullptr);
}

void Level::CarryOutCreations() {
    while (!mCreateObjects.Empty()) {
        // Taken out first: a record that fails to be made is gone.
        DataToCreate record = mCreateObjects.Take();
        if (record.Data == nullptr) throw Nodus::ArgumentNullException("InitializationData");
        MakeObject(record.Template, *record.Data, record.Handle.get());
    }
}

Level::Model* Level::MakeObject(const Host::SceneObject* objectTemplate, InitializationData& data,
                                Operation* handle) {
    if (objectTemplate == nullptr) throw Nodus::InvalidOperationException("instance is not a scene object");
    Host::SceneObject* copy = Host::Instantiate(*objectTemplate);
    if (copy == nullptr) throw Nodus::InvalidOperationException("instance is not a scene object");

    IModel* model = copy->GetComponent<IModel>();
    IPrimary* primary = copy->GetComponent<IPrimary>();
    if (model == nullptr || primary == nullptr) {
        Host::Destroy(copy);
        throw Nodus::Exception(model == nullptr ? "instance does not contain IModel"
                                                : "instance does not contain IPrimary");
    }
    Model* made = model->GetModel();
    if (Root != nullptr) copy->transform().SetParent(&Root->transform(), true);

    try {
        primary->Initialization(data);
    } catch (...) {
        // Half made: it never joins the level.
        Host::Destroy(copy);
        throw;
    }
    try {
        primary->OnManagedEnable();
    } catch (...) {
        Host::LogException(std::current_exception(), made);
    }
    {
        SecondaryLease secondaries(*this);
        copy->GetComponentsInChildren(secondaries.List());
        for (ISecondary* secondary : secondaries.List()) {
            try {
                secondary->OnManagedEnable();
            } catch (...) {
                Host::LogException(std::current_exception(), made);
            }
        }
    }
    try {
        primary->Binding();
    } catch (...) {
        Host::LogException(std::current_exception(), made);
    }
    mAllModels.push_back(model);
    if (handle != nullptr) handle->CallEvent(made);
    try {
        OnObjectCreate.Raise(model);
    } catch (...) {
        Host::LogException(std::current_exception(), made);
    }
    return made;
}

void Level::DestroyObject(IModel* model) {
    if (model == nullptr) return;
    auto* component = dynamic_cast<Host::SceneComponent*>(model);
    if (component == nullptr || !component->attached() || component->sceneObject().isDestroying()) return;
    // Queued or destroyed already: a second disable would hand the object's pooled resources back twice.
    if (model->GetModel()->mReleased || IsDestroyObject(model)) return;
    const auto it = std::find(mAllModels.begin(), mAllModels.end(), model);
    if (it != mAllModels.end()) mAllModels.erase(it);
    mDestroyObjects.Push(model);
}

bool Level::IsDestroyObject(const IModel* model) const {
    return mDestroyObjects.Any([model](const IModel* queued) { return queued == model; });
}

void Level::DestroyObject(Host::SceneObject* object) {
    Host::Destroy(object);
}

void Level::CarryOutDestructions() {
    while (!mDestroyObjects.Empty()) DestroyModel(*mDestroyObjects.Take(), true);
}

void Level::DestroyModel(IModel& model, bool notify) {
    Model* object = model.GetModel();
    object->mReleased = true;
    RemovePorts(&model);
    if (HeroModel* hero = mHero.get(); hero != nullptr && object == static_cast<Model*>(hero)) mHero.reset();
    if (notify) {
        try {
            OnObjectDestroy.Raise(&model);
        } catch (...) {
            Host::LogException(std::current_exception(), object);
        }
    }
    {
        SecondaryLease secondaries(*this);
        object->sceneObject().GetComponentsInChildren(secondaries.List());
        for (ISecondary* secondary : secondaries.List()) secondary->OnManagedDisable();
    }
    if (auto* primary = dynamic_cast<IPrimary*>(&model)) primary->OnManagedDisable();
    Host::Destroy(&object->sceneObject());
}

Level::ILabel* Level::FindLabel(std::string_view label) {
    if (Root == nullptr) return nullptr;
    Root->GetComponentsInChildren(mLabels);
    for (ILabel* candidate : mLabels)
        if (candidate->GetLabel() == label) return candidate;
    return nullptr;
}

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

} // namespace Assets::Scripts::Core::Gameplay
