#pragma once

#include "game/core/gameplay/BaseLevel.h"
#include "game/core/gameplay/LevelRoute.h"
#include "game/core/gameplay/LevelWorld.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core {
class CameraLevelPart;
namespace UI {
class UILevelPart;
}
namespace LevelsLogic {
class ILevelListener;
}
namespace Services {
class OnlineServicesWrapper;
}
namespace Storage {
class UserLevelsInfo;
}
namespace DebugLink {
class LevelDebugLink;
}
} // namespace Assets::Scripts::Core

namespace Assets::Scripts::LevelObjects::Views {
class GroundAround;
}

namespace Assets::Scripts::LevelObjects::Models::Actions {
class ResultsTableModel;
}

namespace Assets::Scripts::Core::Gameplay {

class ILevelInterface;

// The controller of one play scene. ManualAwake brings it up: it wires the level into the persistent camera
// and interface, makes its step, physics and machine scenes, collects the level objects under Root and brings
// them up in three passes (register and enable every primary, enable every secondary, bind every primary),
// hooks the hero and starts the level scripts, the music and the render warm-up. ManualDestroy takes all of
// it down again, and copes with whatever a failed ManualAwake never made.
//
// The per-step machinery (step, scenes, lists, queues, signals, registry and lookups) is its World; the
// level's own members of that machinery hand over to it. What the level needs of the application is handed
// to it (SetServices) before it wakes.
class Level : public BaseLevel {
private:
    // First: the public forwarders below refer into it.
    LevelWorld mWorld;

public:
    using IModel = LevelWorld::IModel;
    using IPort = LevelWorld::IPort;
    using IPrimary = LevelWorld::IPrimary;
    using ILabel = LevelWorld::ILabel;
    using ISecondary = LevelWorld::ISecondary;
    using Model = LevelWorld::Model;
    using InitializationData = LevelWorld::InitializationData;
    using PortArgument = LevelWorld::PortArgument;
    using HeroModel = LevelWorld::HeroModel;
    using Callback = LevelWorld::Callback;
    using CallbackNode = LevelWorld::CallbackNode;
    using CallbackList = LevelWorld::CallbackList;
    using Operation = LevelWorld::Operation;

    Level();
    ~Level() override;

    // Raised when a queued destruction is carried out, before the object is disabled.
    Nodus::Event<IModel*>& OnObjectDestroy;
    // Raised after an object made during play is up.
    Nodus::Event<IModel*>& OnObjectCreate;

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

    LevelWorld& World() { return mWorld; }
    const LevelWorld& World() const { return mWorld; }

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
    // The same part as its level objects use it.
    ILevelInterface* InterfacePart() const;
    Core::CameraLevelPart* CameraPart() const { return mCameraPart.get(); }

    Nodus::Step* Step() const { return mWorld.Step(); }
    void SetStep(std::unique_ptr<Nodus::Step> step);
    Nodus::Physics::PxScene* PxScene() const { return mWorld.PxScene(); }
    Nodus::StateMachine::SmScene* SmScene() const { return mWorld.SmScene(); }
    // The level's debug servers while it debugs, else none.
    const Core::DebugLink::LevelDebugLink* DebugLink() const { return mDebugLink.get(); }
    // None once the hero's object is gone, by whatever route.
    HeroModel* Hero() const { return mWorld.Hero(); }
    // The registry of live objects: those found at start and those made since, less those queued for
    // destruction.
    const std::vector<IModel*>& AllModels() const { return mWorld.AllModels(); }

    // Nothing while the level is not awake.
    void ManagedFixedUpdate() override;
    void ManagedUpdate() override;
    // The step callback of the Step: work is true for a working step.
    void OneFrame(bool work) { mWorld.OneFrame(work); }

    CallbackNode* AddFixedUpdateToList(Callback callback) {
        return mWorld.AddFixedUpdateToList(std::move(callback));
    }
    void RemoveFixedUpdateFromList(CallbackNode*& node) { mWorld.RemoveFixedUpdateFromList(node); }
    CallbackNode* AddUpdateToList(Callback callback) { return mWorld.AddUpdateToList(std::move(callback)); }
    void RemoveUpdateFromList(CallbackNode*& node) { mWorld.RemoveUpdateFromList(node); }
    const CallbackList& FixedUpdateList() const { return mWorld.FixedUpdateList(); }
    const CallbackList& UpdateList() const { return mWorld.UpdateList(); }

    void AddHighPort(IPort* port, PortArgument argument = {}) {
        mWorld.AddHighPort(port, std::move(argument));
    }
    void RemovePorts(IModel* model) { mWorld.RemovePorts(model); }
    std::size_t PendingHighCount() const { return mWorld.PendingHighCount(); }
    std::size_t PendingLowCount() const { return mWorld.PendingLowCount(); }
    // Objects queued by CreateObject and by DestroyObject, waiting for the next working step.
    std::size_t PendingCreationCount() const { return mWorld.PendingCreationCount(); }
    std::size_t PendingDestructionCount() const { return mWorld.PendingDestructionCount(); }

    std::shared_ptr<Operation> CreateObject(const Host::SceneObject* objectTemplate,
                                            std::unique_ptr<InitializationData> data);
    Model* CreateObjectNow(const Host::SceneObject* objectTemplate, InitializationData& data) {
        return mWorld.CreateObjectNow(objectTemplate, data);
    }
    void DestroyObject(IModel* model) { mWorld.DestroyObject(model); }
    bool IsDestroyObject(const IModel* model) const { return mWorld.IsDestroyObject(model); }
    void DestroyObject(Host::SceneObject* object) { mWorld.DestroyObject(object); }

    template <class T> T* FindObject(std::string_view label) { return mWorld.FindObject<T>(label); }
    template <class T> T* GetObject(std::string_view label) { return mWorld.GetObject<T>(label); }
    template <class T> T* FindObject() const { return mWorld.FindObject<T>(); }
    template <class T> void GetObjects(std::vector<T*>& list) const { mWorld.GetObjects(list); }
    template <class T> void GetObjects(const Host::SceneObject* root, std::vector<T*>& list) const {
        mWorld.GetObjects(root, list);
    }
    template <class T> void GetObjects(const Host::SceneComponent* root, std::vector<T*>& list) const {
        mWorld.GetObjects(root, list);
    }

    // The ends of a run. Each records the run in the level records (with the achievements on completion),
    // sends its analytics event when the remote configuration collects this level's, stores the next level
    // (and door) and hands over: the shell shows an advert first, or the next level is loaded. Only the first
    // route of a run acts; any later one (a restart during the death's fade) is ignored.
    // The pause panel's replay and home buttons: a leave, then this level again or the current hub.
    void PressingOnButtonOfRestart();
    void PressingOnButtonOfHome();
    // A completion: back to the hub, on to the level and door given, or this level again.
    void GoToHubWhenLevelIsCompleted();
    void GoToLevelWhenLevelIsCompleted(const Nodus::GuidEx& level, const Nodus::GuidEx& door);
    void RepeatWhenLevelIsCompleted();
    // A route has been taken in this run.
    bool RouteTaken() const { return mRouteTaken; }
    // Raised as the route hands over, after the next level is stored.
    Nodus::Event<const LevelRoute&> OnRouteTaken;

    // The first results block under the level's scene object, or none.
    LevelObjects::Models::Actions::ResultsTableModel* GetResultsTableModel() const;

    // What the active objects under Root hold: the loot of the pickups, the secrets' keys (each once, in
    // the order first met), the quest items and then the wiring cabinets' results, the cards, and the ids of
    // the doors that have one.
    std::int32_t CalculateAvailableLoot() const;
    std::vector<Nodus::GuidEx> CalculateAvailableSecrets() const;
    std::vector<Nodus::GuidEx> CalculateAvailableQuestItems() const;
    std::vector<Nodus::GuidEx> CalculateAvailableStoryCards() const;
    std::vector<Nodus::GuidEx> CalculateAvailableCodeCards() const;
    std::vector<Nodus::GuidEx> CalculateDoors() const;

    // Uncovers the secret area and moves its brick block to (0, 0, 0).
    void ShowSecretArea(std::int32_t area, std::int32_t block);
    // Covers it and moves the block to (0, 0, 0.1).
    void HideSecretArea(std::int32_t area, std::int32_t block);
    // The start's cover over areas 0 and 1 with their blocks pushed back; a level without such a cover
    // skips it with a warning.
    void HideSecrets();

    static void Declare(ClassTable& table);

protected:
    void SetPxScene(std::unique_ptr<Nodus::Physics::PxScene> scene);
    void SetSmScene(std::unique_ptr<Nodus::StateMachine::SmScene> scene);
    void SetHero(HeroModel* hero) { mWorld.SetHero(hero); }
    // An interface part that no interface root registered, for a level brought up without ManualAwake.
    void SetUIPart(UI::UILevelPart* part);
    std::vector<IModel*>& MutableAllModels() { return mWorld.MutableAllModels(); }
    void MakeScenes() { mWorld.MakeScenes(); }
    void EnableObjects() { mWorld.EnableObjects(); }
    void DestroyObjects() { mWorld.DestroyObjects(); }
    void DisposeScenes() { mWorld.DisposeScenes(); }
    void CarryOutDestructions() { mWorld.CarryOutDestructions(); }
    void DestroyModel(IModel& model, bool notify) { mWorld.DestroyModel(model, notify); }

private:
    void HookHero(HeroModel& hero);
    void UnhookHero();
    void OnHeroStartDestruction();
    void OnHeroDestroyed(HeroModel* hero);
    void StartedLevel();
    // Taken once the hero's object is destroyed, after the game was paused.
    void ReloadingLevelWhenHeroDies(HeroModel* hero);
    void Leave(std::string_view route, bool restart);
    void Complete(std::string_view route, const Nodus::GuidEx& next, const Nodus::GuidEx* door);
    // False, doing nothing, when a route was taken already.
    bool BeginRoute();
    void HandOver(std::string_view route, float runTime, const Nodus::GuidEx& next);
    float RunTime() const;
    Storage::UserLevelsInfo& LevelRecords() const;
    // The online services when they collect this level's analytics; none otherwise.
    Services::OnlineServicesWrapper* CollectingAnalytics() const;
    LevelObjects::Views::GroundAround& GroundMesh() const;
    Host::SceneObject& SecretsBrick(std::int32_t block) const;

    Nodus::GuidEx mId;
    bool mInitialized = false;
    bool mRouteTaken = false;
    // Watched: a part may be gone with its scene before the teardown.
    Host::Ref<UI::UILevelPart> mUIPart;
    Host::Ref<Core::CameraLevelPart> mCameraPart;

    // What ManualAwake got to, so that the teardown undoes only that.
    bool mPlaylistGiven = false;
    bool mListenersStarted = false;
    std::vector<LevelsLogic::ILevelListener*> mEnabledListeners;
    // The hero whose ends the level listens to.
    Host::Ref<HeroModel> mHookedHero;
    Nodus::Subscription mHeroStartDestruction;
    Nodus::Subscription mHeroDestroyed;
    // Goes before the world's step, which its servers observe.
    std::unique_ptr<Core::DebugLink::LevelDebugLink> mDebugLink;
};

} // namespace Assets::Scripts::Core::Gameplay
