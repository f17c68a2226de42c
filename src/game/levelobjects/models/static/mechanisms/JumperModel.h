/*
 * Declares a launch pad's model: its power settings, ports, labels, bodies and the callbacks
 * through which its motion is driven. The callbacks pair an entry step with an update step for the
 * phases of sleeping, moving forward, holding and moving backward. They share the values behind
 * the "Sm" pointers, such as CurrentLength, MaxLength and Speed, so a phase can pick up where the
 * one before it stopped. Listeners follow the motion through the events, while other level objects
 * connect through one input port and two output ports.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/IExternalLabels.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IDangerous.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/strategies/ICustomVelocityAffector.h"
#include "host/core/Fwd.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Event.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"
#include "nodus/statemachine/SmFwd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// The values line up with the positions in PowerAssociations: Pwr3 is 0 and goes with 3.1, Pwr4 is
// 1 and goes with 4.2, Pwr5 is 2 and goes with 5.4. A new power needs an entry in both, in the
// same order.
enum class JumperPowerType : std::int32_t { Pwr3 = 0, Pwr4 = 1, Pwr5 = 2 };

// The launch pad: a column that its machine drives up from the base far and fast enough to throw what stands
// on it to the height of its power, then holds and lowers. It counts the watched labels standing on it while
// it sleeps.
class JumperModel : public Common::Primary<Common::PositionedModel>,
                    public virtual Mobs::IDangerous,
                    public Strategies::ICustomVelocityAffector,
                    public virtual Common::IExternalLabels,
                    public virtual Common::IOutPorts,
                    public virtual Common::ILabel,
                    public virtual Common::IInPorts,
                    public virtual Common::ICellLockForPlacing,
                    public virtual Mobs::IMetal {
public:
    // The launch height in units for each power.
    static constexpr std::array<float, 3> PowerAssociations{3.1f, 4.2f, 5.4f};

    Nodus::Event<> OnStartMoveUp;
    Nodus::Event<> OnStartStayInUp;
    Nodus::Event<> OnStartMoveDown;
    // The share of "MaxLength" reached.
    Nodus::Event<float> OnMoveUp;
    Nodus::Event<float> OnMoveDown;

    // Editor-set.
    Host::TextAsset* StateMachine = nullptr;
    // The ports start out null, and GetInPorts and GetOutPorts put them in their lists unchecked.
    // An unconnected port is therefore a null entry in the list, not a shorter list.
    Common::InPort* StartPort = nullptr;
    Common::OutPort* StartOfContactPort = nullptr;
    Common::OutPort* EndOfContactPort = nullptr;
    std::string mLabel;
    std::vector<std::string> mExternalLabels;
    // A pad that is not given a power launches to 4.2 units, the entry for Pwr4.
    JumperPowerType mPowerType = JumperPowerType::Pwr4;

    JumperModel();
    // Being out of line, the destructor keeps the deletion of mMachine out of this header, where
    // ISmMachine may be only forward-declared; unique_ptr needs the complete type at the point
    // where it deletes.
    ~JumperModel() override;

    JumperPowerType PowerType() const { return mPowerType; }
    void SetPowerType(JumperPowerType type);
    // Answers from a member, so the answer can change during the pad's life; a new pad answers
    // Elevator.
    Strategies::BehaviourType BehaviourType() const override { return mBehaviourType; }
    // "CurrentLength".
    float Length() const;
    // Null in a newly built pad, as are Bottom and ActivationTrigger, so callers have to check
    // before use.
    Nodus::Physics::PxBody* Jumper() const { return mJumper; }
    Nodus::Physics::PxBody* Bottom() const { return mBottom; }
    Nodus::Physics::PxBody* ActivationTrigger() const { return mActivationTrigger; }

    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // Returns the model's own vector by reference. Element references and iterators taken from it
    // end when SetExternalLabels replaces the contents.
    const std::vector<std::string>& GetExternalLabels() const override { return mExternalLabels; }
    void SetExternalLabels(std::vector<std::string> labels) override { mExternalLabels = std::move(labels); }
    bool PlacingLocked() const override { return true; }
    // Start.
    std::vector<Common::InPort*> GetInPorts() override { return {StartPort}; }
    // StartOfContact, EndOfContact.
    std::vector<Common::OutPort*> GetOutPorts() override { return {StartOfContactPort, EndOfContactPort}; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    // The start port has a handler for both of its levels, unlike a port that reacts to the high
    // signal alone.
    void OnHighStartPort();
    void OnLowStartPort();

    void SleepOnEnter();
    void CalculateForwardSpeedOnEnter();
    void ForwardOnEnter();
    void ResizingOnUpdate();
    void CollisionOnUpdate();
    void ForwardResizingOnUpdate();
    void OnLastForwardStep();
    void ForwardDelayOnEnter();
    void ForwardDelayOnUpdate();
    void BackwardOnEnter();
    void BackwardResizingOnUpdate();
    void StartOfContactOnEnter();
    void EndOfContactOnEnter();

    static void Declare(ClassTable& table);

private:
    void OnActivationContact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact);
    void DestroyActivationTrigger();

    // The machine is held by a unique_ptr and goes with the pad. The bodies and values below are
    // plain pointers, so destroying the pad does not by itself release what they point to.
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::Bounds2f mJumperBox;
    Nodus::Bounds2f mActivationTriggerBox;
    Nodus::Physics::PxBody* mJumper = nullptr;
    Nodus::Physics::PxBody* mBottom = nullptr;
    Nodus::Physics::PxBody* mActivationTrigger = nullptr;
    Nodus::StateMachine::SmBool* Hit = nullptr;
    Nodus::StateMachine::SmFloat* CurrentLength = nullptr;
    Nodus::StateMachine::SmFloat* MaxLength = nullptr;
    Nodus::StateMachine::SmFloat* Speed = nullptr;
    Nodus::StateMachine::SmFloat* PercentageLength = nullptr;
    Nodus::StateMachine::SmFloat* ForwardSpeed = nullptr;
    Nodus::StateMachine::SmFloat* ForwardLastStepSpeed = nullptr;
    Nodus::StateMachine::SmInt* ForwardStepsCount = nullptr;
    Nodus::StateMachine::SmBool* Start = nullptr;
    Nodus::StateMachine::SmInt* PressingCount = nullptr;
    std::int32_t mStepAfterStayInUpState = 0;
    Strategies::BehaviourType mBehaviourType = Strategies::BehaviourType::Elevator;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
