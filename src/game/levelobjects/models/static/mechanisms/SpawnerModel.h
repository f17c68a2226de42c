#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ICreator.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/ISpeechActor.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/Vector3.h"
#include "nodus/base/Event.h"
#include "nodus/containers/ReuseList.h"
#include "nodus/physics/PxLayer.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// A conveyor that makes objects from its template, carries them from its start point to its end point while
// they grow to full size, gives them their body shortly before the end and drops them there, where they get
// control of themselves. Its machine decides when the tape runs and when a new object is made, from the
// flags the spawner keeps; its own box is the drop area under the end.
class SpawnerModel : public Common::Primary<Common::PositionedModel>,
                     public virtual Common::IInPorts,
                     public virtual Common::IOutPorts,
                     public virtual Common::ILabel,
                     public virtual Common::IPhysicalDamageSource,
                     public virtual Common::ICreator,
                     public virtual Common::ISpeechActor {
public:
    // The end stretch on which a carried object gets its body; also the length of the start and end stretches.
    static constexpr float mDropPathLength = 1.0f;
    static constexpr Host::Color DialogBorderColor{62.0f / 255.0f, 130.0f / 255.0f, 181.0f / 255.0f, 1.0f};
    // How far the drop area's cast keeps off the spawner's box edges.
    static constexpr float DropAreaInset = 0.125f;

    // One object on the tape.
    struct CreatedItemInfo {
        Common::Model* Item = nullptr;
        float TraveledDistance = 0.0f;
        std::int32_t CacheIndex = 0;
        bool BodyCreated = false;

        void Reset(std::int32_t cacheIndex) {
            TraveledDistance = 0.0f;
            CacheIndex = cacheIndex;
            BodyCreated = false;
        }
    };

    // The tape started or stopped running.
    Nodus::Event<> OnTapeWorkModeChanged;

    // Editor-set.
    std::string mLabel;
    Effects::BubbleSpeakEffect* SpeakEffectReference = nullptr;
    Host::Transform* SpeechAnchor = nullptr;
    // Units per second.
    float Speed = 2.5f;
    Host::SceneObject* MobTemplate = nullptr;
    Host::Vector3 LocalStartPosition{0.0f, 0.0f, 1.0f};
    Host::Vector3 LocalEndPosition{0.0f, 0.0f, -1.0f};
    float StartScale = 0.8f;
    Host::TextAsset* StateMachine = nullptr;
    Common::InPort* WorkStart = nullptr;
    Common::InPort* WorkStop = nullptr;
    Common::InPort* StartPort = nullptr;
    Common::OutPort* ObjectDropPort = nullptr;

    SpawnerModel();
    ~SpawnerModel() override;

    bool IsTapeWorking() const { return mIsTapeWork; }
    float PathLength() const { return mPathLength; }
    // The objects on the tape, in the order they were made.
    std::int32_t CarriedCount() const { return mCreatedItemsInfo.Count(); }
    const CreatedItemInfo& Carried(std::int32_t index) const { return mCreatedItemsInfo[index]; }
    const std::vector<Nodus::Physics::PxBody*>& BodiesInDropArea() const { return mBodiesInDropArea; }
    Nodus::Physics::PxBody* Trigger() const { return mTrigger; }

    std::vector<Common::InPort*> GetInPorts() override { return {WorkStart, WorkStop, StartPort}; }
    std::vector<Common::OutPort*> GetOutPorts() override { return {ObjectDropPort}; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    const std::vector<Host::SceneObject*>* Templates() const override;
    Host::Transform* GetSpeechAnchor() override { return SpeechAnchor; }
    // None: the spawner never fills its bubble slot.
    Effects::BubbleSpeakEffect* GetSpeakEffect() override { return mSpeakEffectInstance; }
    Host::Color GetColor() const override { return DialogBorderColor; }
    // NotImplementedException for every action.
    Host::Routine MakeSomething(Common::SpeechActorActions action, const void* sender) override;
    // The record the next object is made with; the base gives its own place and orientation, which cannot
    // hold a body back, so the base kind alone makes nothing.
    virtual std::unique_ptr<Common::InitializationData> GetInitializationData();

    void OnHighOnPort();
    void OnHighOffPort();
    void OnHighCreatePort();
    void OnLowCreatePort();

    // Machine callbacks.
    void Spawn();
    void TapeWorkOnEnter();
    void TapeWorkOnUpdate();
    void TapeWorkOnExit();
    void TakeDamageToAnotherObjectInDropArea();

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    using Operation = Core::Gameplay::LevelWorld::Operation;

    void ObjectCreated(Operation* operation, Common::Model* model);
    void ObjectDestroyed(Common::IModel* model);
    void DropAreaContact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact);
    void UpdateStatus();
    bool IsCarried(const Nodus::Object* owner) const;
    Nodus::Vector2f WorldPoint(const Host::Vector3& local) const;
    void Place(CreatedItemInfo& info, const Nodus::Vector2f& start, const Nodus::Vector2f& end) const;
    void Drop(std::int32_t position);
    void GiveBody(CreatedItemInfo& info) const;

    Effects::BubbleSpeakEffect* mSpeakEffectInstance = nullptr;
    std::vector<Common::Model*> mNoAllocDropAreaFoundResults;
    Nodus::Physics::PxBody* mTrigger = nullptr;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmBool* TryToSpawnObject = nullptr;
    Nodus::StateMachine::SmBool* DropAreaIsBusyByAnotherObject = nullptr;
    Nodus::StateMachine::SmBool* RespawnPointOnTapeIsBusy = nullptr;
    Nodus::StateMachine::SmBool* EndPointOnTapeIsBusy = nullptr;
    Nodus::StateMachine::SmBool* Work = nullptr;
    float mPathLength = 0.0f;
    bool mIsTapeWork = false;
    bool mNoTemplateLogged = false;
    Nodus::Containers::ReuseList<CreatedItemInfo> mCreatedItemsInfo;
    std::vector<Nodus::Physics::PxBody*> mBodiesInDropArea;
    // Creations queued and not yet made, with the spawner's handler on each.
    std::vector<std::pair<std::shared_ptr<Operation>, Nodus::Subscription>> mPending;
    Nodus::Subscription mObjectDestroy;
    mutable std::vector<Host::SceneObject*> mTemplates;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
