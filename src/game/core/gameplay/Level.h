#pragma once

#include "game/core/gameplay/BaseLevel.h"
#include "game/core/gameplay/FifoQueue.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/models/common/ports/PortArgument.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Event.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/GuidEx.h"
#include "nodus/containers/Allocator.h"
#include "nodus/containers/LnkList.h"

#include <cstddef>
#include <cstdint>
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
class CameraLevelPart;
namespace UI {
class UILevelPart;
}
namespace LevelsLogic {
class ILevelListener;
}
} // namespace Assets::Scripts::Core

namespace Assets::Scripts::LevelObjects::Views {
class GroundAround;
}

namespace Assets::Scripts::Core::Gameplay {

// The controller of one play scene. ManualAwake brings it up: it wires the level into the persistent camera
// and interface, makes its step, physics and machine scenes, collects the level objects under Root and brings
// them up in three passes (register and enable every primary, enable every secondary, bind every primary),
// hooks the hero and starts the level scripts, the music and the render warm-up. ManualDestroy takes all of
// it down again, and copes with whatever a failed ManualAwake never made.
//
// While awake, once per displayed frame it runs its per-frame list; once per fixed tick it updates its Step,
// and each working step runs, in this order: the queued destructions, the queued creations, the physics step,
// the per-step list, the state machines, and the delivery of port signals. A held step only lets the physics
// and machine scenes service their debug links.
//
// Nothing of a step is caught: an exception from a callback, a machine or a port handler ends that step's
// remaining work, and the next step runs normally.
class Level : public BaseLevel {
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

    Level();
    ~Level() override;

    // Raised when a queued destruction is carried out, before the object is disabled.
    Nodus::Event<IModel*> OnObjectDestroy;
    // Raised after an object made during play is up.
    Nodus::Event<IModel*> OnObjectCreate;

    // Editor-set: every level object lies under it.
    Host::SceneObject* Root = nullptr;
    // Editor-set templates of the interface part: the custom one, when set, else the one for a player who has
    // come to the hub, else the one without hub buttons.
    UI::UILevelPart* UICustomTemplate = nullptr;
    UI::UILevelPart* UIWithHubTemplate = nullptr;
    UI::UILevelPart* UIWithoutHubTemplate = nullptr;
    Core::CameraLevelPart* CameraTemplate = nullptr;
    // Editor-set: the ground mesh around the level, with the covers of its secret areas.
    LevelObjects::Views::GroundAround* Ground = nullptr;
    // Editor-set: the brick blocks that hide the secret areas; at least two.
    std::vector<Host::SceneObject*> SecretsBricks;

    // Brings the level up; the shell calls it once, after the scene is loaded. Failures of single objects'
    // register, enable and binding are logged and the level goes on; any other failure leaves it not awake.
    void ManualAwake() override;
    // Takes the level down; the shell calls it once, before the next scene replaces it.
    void ManualDestroy() override;

    // The level's id in the level catalogue; set by ManualAwake.
    const Nodus::GuidEx& Id() const { return mId; }
    // True once ManualAwake has shown the game panel.
    bool Initialized() const { return mInitialized; }
    UI::UILevelPart* UIPart() const { return mUIPart.get(); }
    Core::CameraLevelPart* CameraPart() const { return mCameraPart.get(); }

    Nodus::Step* Step() const { return mStep.get(); }
    void SetStep(std::unique_ptr<Nodus::Step> step);
    Nodus::Physics::PxScene* PxScene() const { return mPxScene.get(); }
    Nodus::StateMachine::SmScene* SmScene() const { return mSmScene.get(); }
    // None once the hero's object is gone, by whatever route.
    HeroModel* Hero() const { return mHero.get(); }
    // The registry of live objects: those found at start and those made since, less those queued for
    // destruction.
    const std::vector<IModel*>& AllModels() const { return mAllModels; }

    // Nothing while the level is not awake.
    void ManagedFixedUpdate() override;
    void ManagedUpdate() override;
    // The step callback of the Step: work is true for a working step.
    void OneFrame(bool work);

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
    std::size_t PendingHighCount() const { return mHigh.size(); }
    std::size_t PendingLowCount() const { return mLow.size(); }

    // Queues a copy of the template, made at the start of the next working step with the data, which must
    // carry this level.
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
    template <class T> T* FindObject() const { return sceneObject().template GetComponentInChildren<T>(); }
    // Empties the list and fills it with every T under Root, or under the given root.
    template <class T> void GetObjects(std::vector<T*>& list) const { GetObjects(Root, list); }
    template <class T> void GetObjects(const Host::SceneObject* root, std::vector<T*>& list) const {
        list.clear();
        if (root != nullptr) root->GetComponentsInChildren(list);
    }
    template <class T> void GetObjects(const Host::SceneComponent* root, std::vector<T*>& list) const {
        GetObjects(root != nullptr ? &root->sceneObject() : static_cast<const Host::SceneObject*>(nullptr),
                   list);
    }

    // Uncovers the secret area and moves its brick block to (0, 0, 0).
    void ShowSecretArea(std::int32_t area, std::int32_t block);
    // Covers it and moves the block to (0, 0, 0.1).
    void HideSecretArea(std::int32_t area, std::int32_t block);

    static void Declare(ClassTable& table);

protected:
    void SetPxScene(std::unique_ptr<Nodus::Physics::PxScene> scene);
    void SetSmScene(std::unique_ptr<Nodus::StateMachine::SmScene> scene);
    void SetHero(HeroModel* hero);
    std::vector<IModel*>& MutableAllModels() { return mAllModels; }

    // A fresh step and fresh physics and machine scenes.
    void MakeScenes();
    // The three passes over the objects under Root: register and enable of the primaries, enable of the
    // secondaries, binding of the primaries. A failing object is logged and the others go on.
    void EnableObjects();
    // The queued destructions, then every object still up; the registry is left empty.
    void DestroyObjects();
    // The step, the physics and the machine scenes, reset and disposed where made.
    void DisposeScenes();

    // Every queued destruction, with OnObjectDestroy; destructions queued meanwhile join the pass.
    void CarryOutDestructions();
    // Cancels the object's signals, clears Hero when it is the hero, raises OnObjectDestroy when notify is
    // set, disables its secondaries and then the object, and hands its scene object to the host.
    void DestroyModel(IModel& model, bool notify);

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
    static void RunList(CallbackList& list, ListRun& run);
    static void RemoveFromList(CallbackList& list, ListRun& run, CallbackNode*& node);
    ILabel* FindLabel(std::string_view label);

    void HookHero(HeroModel& hero);
    void UnhookHero();
    void OnHeroStartDestruction();
    void OnHeroDestroyed(HeroModel* hero);
    void StartedLevel();
    LevelObjects::Views::GroundAround& GroundMesh() const;
    Host::SceneObject& SecretsBrick(std::int32_t block) const;

    // Node pools first: the lists give their nodes back to them.
    Nodus::Allocator<CallbackNode> mFixedUpdateNodes;
    Nodus::Allocator<CallbackNode> mUpdateNodes;
    CallbackList mManagedFixedUpdate;
    CallbackList mManagedUpdate;
    ListRun mFixedUpdateRun;
    ListRun mUpdateRun;

    std::vector<SignalRecord> mHigh;
    std::vector<SignalRecord> mLow;
    bool mCallFromPort = false;

    std::vector<IModel*> mAllModels;
    FifoQueue<IModel*> mDestroyObjects;
    FifoQueue<DataToCreate> mCreateObjects;
    std::vector<ILabel*> mLabels;
    std::vector<IPrimary*> mPrimary;
    // Working lists of secondaries, one per nesting of makings and destructions.
    std::vector<std::unique_ptr<std::vector<ISecondary*>>> mSecondary;
    std::size_t mSecondaryDepth = 0;

    // Watched: a hero destroyed past the level's queue must not be handed out.
    Host::Ref<HeroModel> mHero;
    Nodus::GuidEx mId;
    bool mInitialized = false;
    // Watched: a part may be gone with its scene before the teardown.
    Host::Ref<UI::UILevelPart> mUIPart;
    Host::Ref<Core::CameraLevelPart> mCameraPart;

    // What ManualAwake got to, so that the teardown undoes only that.
    bool mObjectsUp = false;
    bool mPlaylistGiven = false;
    bool mListenersStarted = false;
    std::vector<LevelsLogic::ILevelListener*> mEnabledListeners;
    // The hero whose ends the level listens to.
    Host::Ref<HeroModel> mHookedHero;
    Nodus::EventToken mHeroStartDestructionToken = 0;
    Nodus::EventToken mHeroDestroyedToken = 0;

    std::unique_ptr<Nodus::Step> mStep;
    std::unique_ptr<Nodus::Physics::PxScene> mPxScene;
    std::unique_ptr<Nodus::StateMachine::SmScene> mSmScene;
};

} // namespace Assets::Scripts::Core::Gameplay
