#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "game/levelobjects/models/heromisc/HeroInteractionType.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>
#include <string>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

class IInteractingObject;

// The hero's interaction part, beside the hero model: where the hero meets the level's usable objects. It
// holds the interaction variables of the hero machine and the events the hero, its view and the HUD follow;
// the uses themselves are run by the interaction sequences.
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
    IInteractingObject* ReadyToInteractObject() const { return mReadyToInteractObject; }
    // The machine's "InInteractionState"; false before the part is enabled.
    bool InInteractionState() const;
    // The machine's "CanInteract": a use is possible now; false before the part is enabled.
    bool CanInteractNow() const;
    float GetCalculatedEnterTheDoorInteractionTime() const { return mCalculatedEnterTheDoorInteractionTime; }

    // Opens a handle on the hero's machine and takes "CanInteract", "InInteractionState",
    // "BeginInteraction" and "EndInteraction".
    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    std::string ToString() const override { return "HeroInteraction"; }

    static void Declare(ClassTable& table);

private:
    HeroInteractionType mPossibleToInteractType = HeroInteractionType::None;
    IInteractingObject* mReadyToInteractObject = nullptr;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmBool* CanInteract = nullptr;
    Nodus::StateMachine::SmBool* mInInteractionState = nullptr;
    Nodus::StateMachine::SmBool* BeginInteraction = nullptr;
    Nodus::StateMachine::SmBool* EndInteraction = nullptr;
    float mCalculatedEnterTheDoorInteractionTime = 0.0f;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
