/*
 * Runs the objects of one level, from enabling them to taking them down, and owns the step, the
 * physics scene and the state machine scene that drive them. The step calls OneFrame, which
 * carries out queued destructions and creations, then updates physics, the fixed-update callbacks
 * and the state machines, and delivers the signals last. CreateObject and the model form of
 * DestroyObject only fill the queues; CreateObjectNow goes around them. Both scenes must be set
 * before the step first runs, as OneFrame uses them unchecked.
 */
#include "game/core/gameplay/LevelWorld.h"

#include "game/common/classes/ClassTableMethods.h"
#include "host/core/Engine.h"

#include "game/core/gameplay/ISignalObserver.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/IPrimary.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/common/ports/Port.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/Instantiate.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/core/SmallBlocks.h"
#include "host/platform/Logger.h"
#include "host/core/Scene.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <unordered_set>
#include <utility>

namespace Assets::Scripts::Core::Gameplay {

namespace {

// Keeps one object's exception from stopping the loop over the others: it is logged against the
// object and swallowed. The cast gives null when the object is not a host object, and the log
// entry then names none.
template <class T> void Guarded(T* object, auto&& work) {
    try {
        work();
    } catch (...) {
        Host::LogException(std::current_exception(), dynamic_cast<const Host::Object*>(object));
    }
}

// A machine's failure costs its own step only: logged with the machine's name, the others and the rest of the
// level's step go on.
void LogMachineFailure(const Nodus::StateMachine::SmMachine& machine, std::exception_ptr error) {
    // An exception_ptr can be read only by throwing it again; a thrown value that is not a
    // std::exception gets a fixed text.
    std::string what;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown exception";
    }
    Host::LogError(fmt::format("State machine {}: {}", machine.Name(), what));
}

} // namespace

// A working list of secondaries for one making or destruction; a nested one (an enable that makes an object
// at once) gets a list of its own.
class LevelWorld::SecondaryLease {
public:
    // mSecondaryDepth counts the lists in use and so is the index of the next free one: the
    // outermost lease takes list 0, one nested in it list 1. The lists are held by pointer, so
    // adding one for a nested lease does not move those the outer leases still walk.
    explicit SecondaryLease(LevelWorld& world) : mWorld(world) {
        if (world.mSecondaryDepth == world.mSecondary.size())
            world.mSecondary.push_back(std::make_unique<std::vector<ISecondary*>>());
        mList = world.mSecondary[world.mSecondaryDepth++].get();
    }
    SecondaryLease(const SecondaryLease&) = delete;
    SecondaryLease& operator=(const SecondaryLease&) = delete;
    // Clearing keeps the list's storage for the next lease. Leases must end in the reverse order
    // of their start, which holds as long as they are local variables.
    ~SecondaryLease() {
        mList->clear();
        --mWorld.mSecondaryDepth;
    }

    std::vector<ISecondary*>& List() { return *mList; }

private:
    LevelWorld& mWorld;
    std::vector<ISecondary*>* mList;
};

GameContext& LevelWorld::Game() const {
    return mLevel.Services().RequireGame();
}

IScriptObserver* LevelWorld::ScriptObserver() const {
    // An observer set on the world itself goes before the one the services name.
    if (mScriptObserver != nullptr) return mScriptObserver;
    const LevelServices& services = mLevel.Services();
    return services.ScriptObserver ? services.ScriptObserver() : nullptr;
}

LevelWorld::LevelWorld(Level& level)
    : mLevel(level), mOwner(level), mRoot(level.Root), mFixedUpdateNodes(CallbackList::CreateNodeAllocator()),
      mUpdateNodes(CallbackList::CreateNodeAllocator()), mManagedFixedUpdate(&mFixedUpdateNodes),
      mManagedUpdate(&mUpdateNodes) {}

LevelWorld::~LevelWorld() = default;

void LevelWorld::SetStep(std::unique_ptr<Nodus::Step> step) {
    mStep = std::move(step);
}

void LevelWorld::SetPxScene(std::unique_ptr<Nodus::Physics::PxScene> scene) {
    mPxScene = std::move(scene);
}

void LevelWorld::SetSmScene(std::unique_ptr<Nodus::StateMachine::SmScene> scene) {
    mSmScene = std::move(scene);
    // The machines call their targets' methods as the class table of this level's engine declares them.
    if (mSmScene) {
        mSmScene->SetMethodResolver(std::make_unique<ClassTableMethods>(Host::Engine::Current().classes()));
        mSmScene->SetFailureHandler(LogMachineFailure);
    }
}

void LevelWorld::SetHero(HeroModel* hero) {
    mHero = hero;
}

void LevelWorld::MakeScenes() {
    // The step's callback holds this world's address, so the world must stay where it is for as
    // long as the step can run.
    SetStep(std::make_unique<Nodus::Step>([this](bool work) { OneFrame(work); }));
    SetPxScene(std::make_unique<Nodus::Physics::PxScene>());
    mPxScene->CreateScene();
    SetSmScene(std::make_unique<Nodus::StateMachine::SmScene>());
    mSmScene->CreateScene();
}

// The step goes first, since it is what drives the two scenes. The pointers stay set afterwards;
// only the things they point to are disposed.
void LevelWorld::DisposeScenes() {
    if (mStep) {
        mStep->Reset();
        mStep->Dispose();
    }
    if (mPxScene) mPxScene->Dispose();
    if (mSmScene) mSmScene->Dispose();
}

// Works in passes over the whole level: every primary is registered and enabled before the first
// secondary is enabled, and Binding starts only after both, so it can count on the others having
// had their turn. Registering and enabling share one guard, so a primary that fails to register is
// not enabled, yet it still gets its Binding call.
void LevelWorld::EnableObjects() {
    mObjectsUp = true;
    mRoot->GetComponentsInChildren(mPrimary);
    for (IPrimary* primary : mPrimary)
        Guarded(primary, [&] {
            primary->Register(&mLevel);
            primary->OnManagedEnable();
        });
    {
        SecondaryLease secondaries(*this);
        mRoot->GetComponentsInChildren(secondaries.List());
        for (ISecondary* secondary : secondaries.List())
            Guarded(secondary, [&] { secondary->OnManagedEnable(); });
    }
    for (IPrimary* primary : mPrimary) Guarded(primary, [&] { primary->Binding(); });
    ReserveForPlay();
}

void LevelWorld::ReserveForPlay() {
    if (mPxScene) mPxScene->ReserveForPlay();
    // A step's signals seldom outnumber the level's objects; both queues, as they swap.
    const std::size_t signals = std::max<std::size_t>(SignalsAhead, mAllModels.size());
    mHigh.reserve(signals);
    mLow.reserve(signals);
}

// Destructions already queued are carried out first and announced as usual; the models left after
// that are taken down without raising OnObjectDestroy.
void LevelWorld::DestroyObjects() {
    CarryOutDestructions();
    if (mObjectsUp) {
        // An object the host destroyed past the level's queue (its own or a parent's destruction) is gone
        // from the scene; only the models still in it are taken down.
        const Host::Scene* scene = mOwner.sceneObject().scene();
        std::unordered_set<IModel*> live;
        if (scene != nullptr)
            for (IModel* model : scene->FindComponents<IModel>(true)) live.insert(model);
        // Walks a copy, because code run while a model is taken down may call DestroyObject, which
        // erases from mAllModels.
        const std::vector<IModel*> left = mAllModels;
        for (IModel* model : left)
            if (scene == nullptr || live.contains(model)) DestroyModel(*model, false);
    }
    mAllModels.clear();
    mObjectsUp = false;
}

// A step without work only passes false to both scenes: queues, callbacks and signals wait. In a
// working step, objects are created before physics runs, so they take part in it at once, and
// signals raised by physics, callbacks or machines get their high call in the same step, as
// delivery comes last.
void LevelWorld::OneFrame(bool work) {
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

void LevelWorld::RunUpdateList() {
    RunList(mManagedUpdate, mUpdateRun);
}

// The position is kept in the list's run record and not in a local, so that RemoveFromList can
// correct it during a call. There is one record for each list, so a callback must not start
// another run of its own list.
void LevelWorld::RunList(CallbackList& list, ListRun& run) {
    // The next link is taken before each call, so a callback appended while the last one runs waits for the
    // next run.
    for (CallbackNode* node = list.GetHead(); node != nullptr; node = run.Next) {
        run.Next = node->Next;
        run.Current = node;
        run.CurrentRemoved = false;
        // Moved out of the node so that a callback may remove its own node without destroying the
        // function being run.
        Callback callback = std::move(node->Value);
        // Puts the callback back even when the call throws. A node removed meanwhile must not be
        // touched, which CurrentRemoved tells.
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

// Keeps a run in progress valid: with nodes A, B, C and A running, removing B moves the next link
// on to C, and removing A marks it so that its callback is not put back. A null node is ignored.
void LevelWorld::RemoveFromList(CallbackList& list, ListRun& run, CallbackNode*& node) {
    if (node == nullptr) return;
    if (node == run.Next) run.Next = node->Next;
    if (node == run.Current) run.CurrentRemoved = true;
    list.Remove(node);
}

LevelWorld::CallbackNode* LevelWorld::AddFixedUpdateToList(Callback callback) {
    return mManagedFixedUpdate.AddLast(std::move(callback));
}

void LevelWorld::RemoveFixedUpdateFromList(CallbackNode*& node) {
    RemoveFromList(mManagedFixedUpdate, mFixedUpdateRun, node);
}

LevelWorld::CallbackNode* LevelWorld::AddUpdateToList(Callback callback) {
    return mManagedUpdate.AddLast(std::move(callback));
}

void LevelWorld::RemoveUpdateFromList(CallbackNode*& node) {
    RemoveFromList(mManagedUpdate, mUpdateRun, node);
}

// During the high pass mLow is the list being walked, so a signal raised there joins it and is
// reached in the same pass. At other times, the low pass included, it waits in mHigh until the
// next swap.
void LevelWorld::AddHighPort(IPort* port, PortArgument argument) {
    (mCallFromPort ? mLow : mHigh).push_back({port, std::move(argument), true});
}

// Records are switched off and not erased, because a delivery may be walking the list by index
// when a model goes.
void LevelWorld::RemovePorts(IModel* model) {
    if (model == nullptr) return;
    Model* owner = model->GetModel();
    for (auto* list : {&mHigh, &mLow})
        for (SignalRecord& record : *list)
            if (record.Port->GetModel() == owner) record.Active = false;
}

// A signal gets its two calls in successive deliveries: raised in step 1, it has CallHigh at the
// end of step 1, stays in mLow, and has CallLow at the end of step 2.
void LevelWorld::DeliverSignals() {
    // Low calls of the signals high-called in the last delivery. A low call raises into mHigh, so the list
    // stays as it is; a failing one leaves the records after it for the next delivery.
    std::size_t index = 0;
    try {
        for (; index < mLow.size(); ++index)
            if (mLow[index].Active) mLow[index].Port->CallLow();
    } catch (...) {
        // Drops the failing record together with those already called, so none of them is called
        // low twice. The swap is not reached, so this step's new signals stay in mHigh.
        mLow.erase(mLow.begin(), mLow.begin() + static_cast<std::ptrdiff_t>(index + 1));
        throw;
    }
    mLow.clear();
    // mLow has just been emptied, so the swap leaves mHigh empty with its storage kept. The
    // signals about to be called high are now in mLow, already in place for their low calls next
    // time.
    std::swap(mLow, mHigh);

    // High calls of this step's signals; a signal raised by a high call is appended to the same list and is
    // reached in this pass. The argument is moved out first: the call may grow the list.
    mCallFromPort = true;
    index = 0;
    std::size_t calls = 0;
    IPort* last = nullptr;
    try {
        for (; index < mLow.size(); ++index) {
            if (!mLow[index].Active) continue;
            // Checked before a call and for active records only, so exactly MaxHighCallsPerPass
            // calls are made and the next active signal causes the cut. Records before the cut
            // stay and still get their low calls.
            if (calls == MaxHighCallsPerPass) {
                // Signals that keep raising each other: this pass would never end.
                const std::size_t dropped = mLow.size() - index;
                mLow.erase(mLow.begin() + static_cast<std::ptrdiff_t>(index), mLow.end());
                Host::LogError(fmt::format("Port delivery cut after {} high calls in one step, the last to {}; "
                                           "{} signals dropped.",
                                           calls, LevelObjects::Models::Common::Port::PathOf(*last), dropped));
                break;
            }
            IPort* port = mLow[index].Port;
            const PortArgument argument = std::move(mLow[index].Argument);
            ++calls;
            last = port;
            if (mSignalObserver != nullptr) mSignalObserver->OnHighCall(*port, argument);
            port->CallHigh(argument);
        }
    } catch (...) {
        // The signals not reached had no high call, so they get no low call either.
        mCallFromPort = false;
        // The record that threw is kept, since its high call was begun; it gets its low call in
        // the next delivery.
        mLow.erase(mLow.begin() + static_cast<std::ptrdiff_t>(index + 1), mLow.end());
        throw;
    }
    mCallFromPort = false;
}

// Returns before the object exists: the handle's event is called with the model once MakeObject
// has made it, and not at all if the making throws. The template is kept as a plain pointer and
// must live until then.
std::shared_ptr<LevelWorld::Operation> LevelWorld::CreateObject(const Host::SceneObject* objectTemplate,
                                                                std::unique_ptr<InitializationData> data) {
    // Handles are made and dropped with every shot and spawn.
    auto handle = std::allocate_shared<Operation>(Host::SmallBlockAllocator<Operation>());
    mCreateObjects.Push({handle, objectTemplate, std::move(data)});
    return handle;
}

LevelWorld::Model* LevelWorld::CreateObjectNow(const Host::SceneObject* objectTemplate,
                                               InitializationData& data) {
    return MakeObject(objectTemplate, data, nullptr);
}

// The queue is tested anew each time round, so a creation requested by an object being made is
// carried out in the same step. An exception ends the loop and leaves the later records queued for
// the next step.
void LevelWorld::CarryOutCreations() {
    while (!mCreateObjects.Empty()) {
        // Taken out first: a record that fails to be made is gone.
        DataToCreate record = mCreateObjects.Take();
        if (record.Data == nullptr) throw Nodus::ArgumentNullException("InitializationData");
        MakeObject(record.Template, *record.Data, record.Handle.get());
    }
}

// Initialization is the dividing line. A failure up to and including it destroys the copy, if
// there is one, and reaches the caller; a failure in the enables, in Binding or in a creation
// listener is logged, and the object stays in the level.
LevelWorld::Model* LevelWorld::MakeObject(const Host::SceneObject* objectTemplate, InitializationData& data,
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
    if (mRoot != nullptr) copy->transform().SetParent(&mRoot->transform(), true);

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
    // The model is listed before the handle and the OnObjectCreate listeners hear of it, so they
    // can already find it there.
    mAllModels.push_back(model);
    if (handle != nullptr) handle->CallEvent(made);
    try {
        OnObjectCreate.Raise(model);
    } catch (...) {
        Host::LogException(std::current_exception(), made);
    }
    return made;
}

void LevelWorld::DestroyObject(IModel* model) {
    if (model == nullptr) return;
    auto* component = dynamic_cast<Host::SceneComponent*>(model);
    if (component == nullptr || !component->attached() || component->sceneObject().isDestroying()) return;
    // Queued or destroyed already: a second disable would hand the object's pooled resources back twice.
    if (model->GetModel()->mReleased || IsDestroyObject(model)) return;
    // The model leaves the list at once, though its object lives on until the queue is carried
    // out.
    const auto it = std::find(mAllModels.begin(), mAllModels.end(), model);
    if (it != mAllModels.end()) mAllModels.erase(it);
    mDestroyObjects.Push(model);
}

bool LevelWorld::IsDestroyObject(const IModel* model) const {
    return mDestroyObjects.Any([model](const IModel* queued) { return queued == model; });
}

// Goes straight to the host: no managed disable is run from here, no signal is switched off and
// OnObjectDestroy is not raised.
void LevelWorld::DestroyObject(Host::SceneObject* object) {
    Host::Destroy(object);
}

// Runs until the queue is empty, so destructions requested by an object being taken down are
// carried out in the same call.
void LevelWorld::CarryOutDestructions() {
    while (!mDestroyObjects.Empty()) DestroyModel(*mDestroyObjects.Take(), true);
}

void LevelWorld::DestroyModel(IModel& model, bool notify) {
    Model* object = model.GetModel();
    // Set before any outside code runs, so a DestroyObject call for this model from a listener or
    // a disable does nothing.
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
        // Secondaries are disabled before the primary, the reverse of the order in which they were
        // enabled.
        SecondaryLease secondaries(*this);
        object->sceneObject().GetComponentsInChildren(secondaries.List());
        for (ISecondary* secondary : secondaries.List()) secondary->OnManagedDisable();
    }
    if (auto* primary = dynamic_cast<IPrimary*>(&model)) primary->OnManagedDisable();
    Host::Destroy(&object->sceneObject());
}

// Tries the index first and rebuilds it on a miss, which is how labels added or renamed since the
// last build are found. A label that does not exist therefore costs a walk of the whole hierarchy
// at each call.
LevelWorld::ILabel* LevelWorld::FindLabel(std::string_view label) {
    if (mRoot == nullptr) return nullptr;
    const std::size_t hash = std::hash<std::string_view>{}(label);
    if (mLabelIndexRoot == mRoot)
        if (ILabel* found = LookUpLabel(label, hash)) return found;
    IndexLabels();
    return LookUpLabel(label, hash);
}

void LevelWorld::IndexLabels() {
    mRoot->GetComponentsInChildren(mLabels);
    mLabelIndex.clear();
    mLabelIndex.reserve(mLabels.size());
    for (std::size_t i = 0; i < mLabels.size(); ++i) {
        ILabel* label = mLabels[i];
        mLabelIndex.push_back({std::hash<std::string_view>{}(label->GetLabel()), i, label,
                               &dynamic_cast<const Host::SceneComponent&>(*label).sceneObject()});
    }
    // Ordering by hash allows a binary search; among equal hashes the collection order decides, so
    // of two objects with the same label the one collected first wins.
    std::sort(mLabelIndex.begin(), mLabelIndex.end(), [](const LabelEntry& a, const LabelEntry& b) {
        return a.Hash != b.Hash ? a.Hash < b.Hash : a.Order < b.Order;
    });
    mLabels.clear();
    mLabelIndexRoot = mRoot;
}

// The index may be out of date, so each candidate is checked again: it must still exist, carry the
// wanted text (different texts can share a hash), be active, and sit under the current root. The
// label reference is tested before the plain Object pointer is used, since that pointer cannot
// tell that its object has gone.
LevelWorld::ILabel* LevelWorld::LookUpLabel(std::string_view label, std::size_t hash) const {
    auto at = std::lower_bound(mLabelIndex.begin(), mLabelIndex.end(), hash,
                               [](const LabelEntry& entry, std::size_t h) { return entry.Hash < h; });
    for (; at != mLabelIndex.end() && at->Hash == hash; ++at) {
        ILabel* candidate = at->Label.get();
        if (candidate == nullptr || candidate->GetLabel() != label) continue;
        if (!at->Object->activeInHierarchy()) continue;
        for (const Host::Transform* up = &at->Object->transform(); up != nullptr; up = up->parent())
            if (&up->sceneObject() == mRoot) return candidate;
    }
    return nullptr;
}

} // namespace Assets::Scripts::Core::Gameplay
