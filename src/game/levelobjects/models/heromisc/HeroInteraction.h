#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "game/levelobjects/models/heromisc/HeroInteractionType.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"
#include "nodus/base/Event.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Assets::Scripts::LevelObjects::Models::Portals {
class DoorModelEx;
}

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {
class ChipReaderModel;
class InteractionWithSomethingModel;
class KeyholeModel;
class LevelSelectorModel;
class RepairModel;
class TalkWithNpcModel;
} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

class HeroInputController;

// The hero's interaction part, beside the hero model: where the hero meets the level's usable objects. It
// tracks the object the hero stands at, decides every frame whether it may be used, takes pickups at once,
// and runs each use as a frame-stepped sequence: the hero turns to the object, the use is announced, the
// object is acted on at a fixed share of the use's time, and the machine hears of the use's begin and end.
// It also walks the hero into and out of stand-alone doors.
class HeroInteraction : public Host::SceneComponent, public Nodus::Object, public Common::ISecondary {
public:
    HeroInteraction();
    ~HeroInteraction() override;

    // The hero has walked into a stand-alone door.
    Nodus::Event<> OnWentIn;
    // The hero has started walking out of a stand-alone door.
    Nodus::Event<> OnWentOut;
    // The usable object changed; none when there is none.
    Nodus::Event<IInteractingObject*> OnReadyToInteractObjectChanged;
    // A use's visible part starts, or (none, None) it ends.
    Nodus::Event<IInteractingObject*, HeroInteractionType> OnInteractionStateChanged;

    // Editor-set.
    HeroModel* Model = nullptr;
    float PushButtonTime = 1.0f;
    float PushButtonActionOffset = 0.3f;
    float InsertKeyTime = 1.0f;
    float InsertKeyActionOffset = 0.5f;
    float UnknownTime = 1.0f;
    float UseLevelSelectorTime = 1.0f;
    float UseLevelSelectorActionOffset = 0.5f;

    HeroInteractionType PossibleToInteractType() const { return mPossibleToInteractType; }
    IInteractingObject* PossibleToInteractObject() const { return mPossibleToInteractObject.get(); }
    IInteractingObject* ReadyToInteractObject() const { return mReadyToInteractObject.get(); }
    // The machine's "InInteractionState"; false before the part is enabled.
    bool InInteractionState() const;
    // The machine's "CanInteract": a use is possible now; false before the part is enabled.
    bool CanInteractNow() const;
    float GetCalculatedEnterTheDoorInteractionTime() const { return mCalculatedEnterTheDoorInteractionTime; }
    // A walk into a door runs; another pull in is ignored meanwhile.
    bool WalkingIn() const { return mWalkingIn; }

    // The kind of use the object's class (or nearest listed base class) stands for; none for other objects.
    static HeroInteractionType TypeOf(IInteractingObject* object);

    // Tracking of the object at hand; pickups are taken at once instead.
    void BeginInteract(IInteractingObject* sender);
    void EndInteract(IInteractingObject* sender);
    // Machine callback: the player uses the ready object.
    void TryToInteractOnEnter();

    // Door walks, for the caller to run.
    Host::Routine WentInTheDoorExInteraction(Portals::DoorModelEx& door);
    Host::Routine WentOutTheDoor(Portals::DoorModelEx& door);
    Host::Routine WentOutTheDoorExInteraction(Portals::DoorModelEx& door);

    // A use driven from outside the hero (a level circuit): begin sets the machine's "BeginInteraction" and
    // announces (none, Custom); end announces (none, None) and then sets "EndInteraction".
    void BeginCustom();
    void EndCustom();

    // Seconds to turn the target's right axis towards the destination, horizontally: a half turn is 0.5 s.
    static float CalculateRotationTime(const Host::Transform& target, const Host::Vector3& destination);
    static float CalculateRotationTime(const Host::Transform& target, const Host::Transform& destination);
    // Distance over speed.
    static float CalculateMovingTime(const Host::Vector3& from, const Host::Vector3& to, float speed);
    static float CalculateMovingTime(const Host::Transform& from, const Host::Transform& to, float speed);

    // Opens a handle on the hero's machine and takes "CanInteract", "InInteractionState",
    // "BeginInteraction" and "EndInteraction".
    void OnManagedEnable() override;
    // Stops every routine of the part, then closes the handle.
    void OnManagedDisable() override;
    void Rebuild() override {}

    std::string ToString() const override { return "HeroInteraction"; }

    static void Declare(ClassTable& table);

private:
    // Input off for as long as one sequence holds it: each sequence is a holder of its own, released once.
    class InputHold {
    public:
        explicit InputHold(HeroModel* hero);
        ~InputHold();
        InputHold(const InputHold&) = delete;
        InputHold& operator=(const InputHold&) = delete;
        void Release();

    private:
        Host::Ref<HeroInputController> mInput;
        bool mHeld = false;
    };

    bool TakePickup(IInteractingObject* sender);
    Host::Routine Readiness();
    void Publish();
    void SetBegin();
    void SetEnd();
    void Announce(IInteractingObject* object, HeroInteractionType type);
    float TurnTimeTo(const Host::Transform* anchor) const;
    Host::Routine TimedUse(IInteractingObject* object, HeroInteractionType type, float time, float offset,
                           std::function<void()> act);
    Host::Routine RefusedUse();
    Host::Routine Talk(Static::Interactive::TalkWithNpcModel* talk);
    Host::Routine Something(Static::Interactive::InteractionWithSomethingModel* spot);
    Host::Routine SelectLevel(Static::Interactive::LevelSelectorModel* selector);
    // The story or code cards the hero carries flown into the reader one by one, then the reader's panel
    // until it is hidden.
    Host::Routine ReadCards(Static::Interactive::ChipReaderModel* reader, HeroInteractionType type);
    void StartRepair(Static::Interactive::RepairModel& repair);
    void StartKey(Static::Interactive::KeyholeModel& keyhole);
    // The hero's walking speed, or 0 with a warning when it walks nothing.
    float WalkSpeed() const;

    HeroInteractionType mPossibleToInteractType = HeroInteractionType::None;
    Host::Ref<IInteractingObject> mPossibleToInteractObject;
    Host::RoutineHandle mReadinessRoutine;
    Host::Ref<IInteractingObject> mReadyToInteractObject;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmBool* CanInteract = nullptr;
    Nodus::StateMachine::SmBool* mInInteractionState = nullptr;
    Nodus::StateMachine::SmBool* BeginInteraction = nullptr;
    Nodus::StateMachine::SmBool* EndInteraction = nullptr;
    float mCalculatedEnterTheDoorInteractionTime = 0.0f;
    bool mWalkingIn = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
