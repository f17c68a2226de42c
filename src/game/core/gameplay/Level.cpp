#include "game/core/gameplay/Level.h"

#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/IPrimary.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/Instantiate.h"
#include "host/content/TypeRegistry.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/platform/Logger.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Assets::Scripts::Core::Gameplay {

using LevelObjects::Models::Common::IPrimary;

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

Level::~Level() = default;

void Level::SetStep(std::unique_ptr<Nodus::Step> step) {
    mStep = std::move(step);
}

void Level::SetPxScene(std::unique_ptr<Nodus::Physics::PxScene> scene) {
    mPxScene = std::move(scene);
}

void Level::SetSmScene(std::unique_ptr<Nodus::StateMachine::SmScene> scene) {
    mSmScene = std::move(scene);
}

void Level::ManagedFixedUpdate() {
    mStep->Update();
}

void Level::ManagedUpdate() {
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
    if (mHero != nullptr && object == static_cast<Model*>(mHero)) mHero = nullptr;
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

void Level::Register(Host::TypeRegistry& types) {
    types.Register<Level>("Level", "BaseLevel").Field("Root", &Level::Root);
}

} // namespace Assets::Scripts::Core::Gameplay
