#pragma once

#include "game/core/gameplay/FifoQueue.h"
#include "game/core/gameplay/ScratchLists.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/models/common/ports/PortArgument.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Event.h"
#include "nodus/base/Exceptions.h"
#include "nodus/containers/Allocator.h"
#include "nodus/containers/LnkList.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Nodus {
class Step;
}

namespace Nodus::Physics {
class PxScene;
}

namespace Nodus::StateMachine {
class SmScene;
}

namespace Assets::Scripts::Core {
class GameContext;
}

namespace Assets::Scripts::Core::Gameplay {

class IScriptObserver;
class ISignalObserver;
class Level;

// The per-step machinery of one level: its step driver, physics and machine scenes, the per-step and
// per-frame lists, the creation and destruction queues, the port signals, and the registry of its objects
// with the lookups over them. The level owns it and adds the wiring into the application around it; a level
// object reaches what it needs of the level here, without the application.
//
// Each working step runs, in this order: the queued destructions, the queued creations, the physics step,
// the per-step list, the state machines, and the delivery of port signals. A held step only lets the physics
// and machine scenes service their debug links. Nothing of a step is caught: an exception from a callback,
// a machine or a port handler ends that step's remaining work, and the next step runs normally.
class LevelWorld {
public:
    using IModel = LevelObjects::Models::Common::IModel;
    using IPort = LevelObjects::Models::Common::IPort;
    using IPrimary = LevelObjects::Models::Common::IPrimary;
    using ILabel = LevelObjects::Models::Common::ILabel;
    using ISecondary = LevelObjects::Models::Common::ISecondary;
    using Model = LevelObjects::Models::Common::Model;
    using InitializationData = LevelObjects::Models::Common::InitializationData;
    using PortArgument = LevelObjects::Models::Common::PortArgument;
    using HeroModel = LevelObjects::Models::HeroMisc::HeroModel;
    using Callback = Model::Callback;
    using CallbackNode = Model::CallbackNode;
    using CallbackList = Nodus::Containers::LnkList<Callback>;

    // The handle of a queued creation; OnExecute is raised once, when the object is up.
    class Operation {
    public:
        Nodus::Event<Operation*, Model*> OnExecute;

        void CallEvent(Model* model) { OnExecute.Raise(this, model); }
    };

    // Objects are registered with the level, found under its Root and its own scene object.
    explicit LevelWorld(Level& level);
    ~LevelWorld();
    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;

    // Raised when a queued destruction is carried out, before the object is disabled.
    Nodus::Event<IModel*> OnObjectDestroy;
    // Raised after an object made during play is up.
    Nodus::Event<IModel*> OnObjectCreate;

    // The game the level plays in (its services' game).
    GameContext& Game() const;

    Nodus::Step* Step() const { return mStep.get(); }
    void SetStep(std::unique_ptr<Nodus::Step> step);
    Nodus::Physics::PxScene* PxScene() const { return mPxScene.get(); }
    Nodus::StateMachine::SmScene* SmScene() const { return mSmScene.get(); }
    void SetPxScene(std::unique_ptr<Nodus::Physics::PxScene> scene);
    void SetSmScene(std::unique_ptr<Nodus::StateMachine::SmScene> scene);
    // A fresh step and fresh physics and machine scenes.
    void MakeScenes();
    // The step, the physics and the machine scenes, reset and disposed where made.
    void DisposeScenes();

    // None once the hero's object is gone, by whatever route.
    HeroModel* Hero() const { return mHero.get(); }
    void SetHero(HeroModel* hero);
    // The registry of live objects: those found at start and those made since, less those queued for
    // destruction.
    const std::vector<IModel*>& AllModels() const { return mAllModels; }
    std::vector<IModel*>& MutableAllModels() { return mAllModels; }

    // The three passes over the objects under Root: register and enable of the primaries, enable of the
    // secondaries, binding of the primaries. A failing object is logged and the others go on.
    void EnableObjects();
    // The queued destructions, then every object still up; the registry is left empty.
    void DestroyObjects();

    // The step callback of the Step: work is true for a working step.
    void OneFrame(bool work);
    // One run of the per-frame list.
    void RunUpdateList();

    // The node is the caller's handle for removal. A callback may remove itself, or any other callback of
    // the list, while the list runs.
    CallbackNode* AddFixedUpdateToList(Callback callback);
    void RemoveFixedUpdateFromList(CallbackNode*& node);
    CallbackNode* AddUpdateToList(Callback callback);
    void RemoveUpdateFromList(CallbackNode*& node);
    const CallbackList& FixedUpdateList() const { return mManagedFixedUpdate; }
    const CallbackList& UpdateList() const { return mManagedUpdate; }

    // Queues a signal. A signal raised during a working step gets its high call at the end of that step, one
    // raised by a high call later in the same delivery, one raised outside the step at the end of the next
    // working step; the low call follows one working step after the high call.
    void AddHighPort(IPort* port, PortArgument argument = {});
    // Cancels every queued signal, high or low, of the object's ports.
    void RemovePorts(IModel* model);
    // High calls one delivery makes at most. A pass whose high calls keep raising each other is cut there:
    // the rest of its signals are dropped, one error names the last port called, and the next step runs.
    static constexpr std::size_t MaxHighCallsPerPass = 65536;
    // None by default; the observer must outlive the level or be taken off first.
    void SetSignalObserver(ISignalObserver* observer) { mSignalObserver = observer; }
    // What the level's scripts tell of their cut-scenes and speech goes here: the observer set, else the
    // one of the level's services, else none. The observer must outlive the level or be taken off first.
    void SetScriptObserver(IScriptObserver* observer) { mScriptObserver = observer; }
    IScriptObserver* ScriptObserver() const;
    std::size_t PendingHighCount() const { return mHigh.size(); }
    std::size_t PendingLowCount() const { return mLow.size(); }
    std::size_t PendingCreationCount() const { return mCreateObjects.Count(); }
    std::size_t PendingDestructionCount() const { return mDestroyObjects.Count(); }

    // Queues a copy of the template, made at the start of the next working step with the data, which must
    // carry the level.
    std::shared_ptr<Operation> CreateObject(const Host::SceneObject* objectTemplate,
                                            std::unique_ptr<InitializationData> data);
    // Makes the copy at once, without a handle.
    Model* CreateObjectNow(const Host::SceneObject* objectTemplate, InitializationData& data);
    // Queues a live object for destruction at the start of the next working step and takes it out of the
    // registry. Nothing for none, for something that is no live component, for an object already queued, or
    // for one this level has already destroyed. Hold objects that may be gone through Host::Ref.
    void DestroyObject(IModel* model);
    bool IsDestroyObject(const IModel* model) const;
    // Hands a scene object straight to the host's destruction, without queue or lifecycle calls.
    void DestroyObject(Host::SceneObject* object);

    // Every queued destruction, with OnObjectDestroy; destructions queued meanwhile join the pass.
    void CarryOutDestructions();
    // Cancels the object's signals, clears Hero when it is the hero, raises OnObjectDestroy when notify is
    // set, disables its secondaries and then the object, and hands its scene object to the host.
    void DestroyModel(IModel& model, bool notify);

    // The first labelled object under Root whose label is exactly the text, or none; a match that is not a T
    // fails with InvalidCastException.
    template <class T> T* FindObject(std::string_view label) {
        ILabel* found = FindLabel(label);
        if (found == nullptr) return nullptr;
        T* typed = dynamic_cast<T*>(found);
        if (typed == nullptr)
            throw Nodus::InvalidCastException("The object labelled " + std::string(label) +
                                              " is not of the requested type.");
        return typed;
    }
    // The same, failing with the label followed by " object not found" when nothing matches.
    template <class T> T* GetObject(std::string_view label) {
        T* found = FindObject<T>(label);
        if (found == nullptr) throw Nodus::Exception(std::string(label) + " object not found");
        return found;
    }
    // The first T anywhere under the level's own scene object, or none.
    template <class T> T* FindObject() const {
        return mOwner.sceneObject().template GetComponentInChildren<T>();
    }
    // A list of pointers to T for one use within the step, lent empty until the lease ends. Use these instead of
    // lists of one's own kept across calls: they are the level's, so two levels never share one, and a use
    // re-entered from a callback gets a list of its own.
    template <class T> ScratchLists::Lease<T> Scratch(std::size_t reserve = 0) {
        return mScratch.Borrow<T>(reserve);
    }

    // Empties the list and fills it with every T under Root, or under the given root.
    template <class T> void GetObjects(std::vector<T*>& list) const { GetObjects(mRoot, list); }
    template <class T> void GetObjects(const Host::SceneObject* root, std::vector<T*>& list) const {
        list.clear();
        if (root != nullptr) root->GetComponentsInChildren(list);
    }
    template <class T> void GetObjects(const Host::SceneComponent* root, std::vector<T*>& list) const {
        GetObjects(root != nullptr ? &root->sceneObject() : static_cast<const Host::SceneObject*>(nullptr),
                   list);
    }

private:
    struct DataToCreate {
        std::shared_ptr<Operation> Handle;
        const Host::SceneObject* Template = nullptr;
        std::unique_ptr<InitializationData> Data;
    };

    struct SignalRecord {
        IPort* Port = nullptr;
        PortArgument Argument;
        bool Active = true;
    };

    class SecondaryLease;

    // Where a run of a callback list is: the node it goes on with, and the node whose callback runs, which
    // is held outside its node during the call so that removing it cannot destroy a running callback.
    struct ListRun {
        CallbackNode* Next = nullptr;
        CallbackNode* Current = nullptr;
        bool CurrentRemoved = false;
    };

    void CarryOutCreations();
    Model* MakeObject(const Host::SceneObject* objectTemplate, InitializationData& data, Operation* handle);
    void DeliverSignals();
    // Once the objects are up: the physics' crowded-cell lists and links, and the signal queues, made to
    // the level's size, so that first crowds and busy steps allocate nothing.
    void ReserveForPlay();
    static void RunList(CallbackList& list, ListRun& run);
    static void RemoveFromList(CallbackList& list, ListRun& run, CallbackNode*& node);
    ILabel* FindLabel(std::string_view label);
    // The index's first live match under Root, active and labelled so still; none when there is none.
    ILabel* LookUpLabel(std::string_view label, std::size_t hash) const;
    void IndexLabels();

    Level& mLevel;
    // The level as a component, and its editor-set Root, read where they are at each use.
    const Host::SceneComponent& mOwner;
    Host::SceneObject* const& mRoot;

    // Node pools first: the lists give their nodes back to them.
    Nodus::Allocator<CallbackNode> mFixedUpdateNodes;
    Nodus::Allocator<CallbackNode> mUpdateNodes;
    CallbackList mManagedFixedUpdate;
    CallbackList mManagedUpdate;
    ListRun mFixedUpdateRun;
    ListRun mUpdateRun;

    // Signal records both queues have room for from the level's start at the least.
    static constexpr std::size_t SignalsAhead = 256;
    std::vector<SignalRecord> mHigh;
    std::vector<SignalRecord> mLow;
    bool mCallFromPort = false;
    ISignalObserver* mSignalObserver = nullptr;
    IScriptObserver* mScriptObserver = nullptr;

    std::vector<IModel*> mAllModels;
    FifoQueue<IModel*> mDestroyObjects;
    FifoQueue<DataToCreate> mCreateObjects;
    std::vector<ILabel*> mLabels;
    // The labelled objects under Root by the hash of their label, in scene order within one hash: one walk
    // makes it, so a level's lookups at start-up cost one walk in all. A lookup that finds no live match
    // (an object made, moved, switched or labelled since) walks again and looks once more.
    struct LabelEntry {
        std::size_t Hash = 0;
        std::size_t Order = 0;
        Host::Ref<ILabel> Label;
        // The label's own object, there while the label is.
        const Host::SceneObject* Object = nullptr;
    };
    std::vector<LabelEntry> mLabelIndex;
    const Host::SceneObject* mLabelIndexRoot = nullptr;
    std::vector<IPrimary*> mPrimary;
    // Working lists of secondaries, one per nesting of makings and destructions.
    std::vector<std::unique_ptr<std::vector<ISecondary*>>> mSecondary;
    std::size_t mSecondaryDepth = 0;
    // Set by EnableObjects, so that the teardown takes down only objects that were brought up.
    bool mObjectsUp = false;

    ScratchLists mScratch;

    // Watched: a hero destroyed past the level's queue must not be handed out.
    Host::Ref<HeroModel> mHero;

    std::unique_ptr<Nodus::Step> mStep;
    std::unique_ptr<Nodus::Physics::PxScene> mPxScene;
    std::unique_ptr<Nodus::StateMachine::SmScene> mSmScene;
};

} // namespace Assets::Scripts::Core::Gameplay
