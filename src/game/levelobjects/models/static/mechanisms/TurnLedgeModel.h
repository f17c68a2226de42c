/*
 * Declares the model of a ledge that is commanded through an Open and a Close in-port and answers
 * through Pressing, Opened and Closed out-ports. It owns the state machine, and keeps handles to
 * that machine's counts and flags, the current state, and pointers to the ledge body and its two
 * triggers. Contact handling, SetState, InternalOpen and InternalClose are private, so outside
 * code works through the ports, the port handlers and the OnEnter methods, and reads the result
 * with State().
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/ColorGroup.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/IColorGroup.h"
#include "game/levelobjects/models/common/IExternalLabels.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "host/core/Fwd.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Event.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// The numbers are fixed explicitly: a zero value reads as Opened, yet a new model starts as Closed
// through the initializer of mState.
enum class TurnLedgeState : std::int32_t { Opened = 0, Closed = 1, Opening = 2, Closing = 3 };

// A ledge that swings away and back as its machine decides: the ledge body over the top fifth, a press
// trigger on its top face counting the watched labels standing there, and a bottom trigger counting every
// body in its swing.
class TurnLedgeModel : public Common::Primary<Common::PositionedModel>,
                       public virtual Common::IOutPorts,
                       public virtual Common::ILabel,
                       public virtual Common::IInPorts,
                       public virtual Mobs::IMetal,
                       public virtual Common::IColorGroup,
                       public virtual Common::IExternalLabels,
                       public virtual Common::ICellLockForPlacing {
public:
    // Carries no argument, so a listener has to call State() to learn which state is current.
    Nodus::Event<> OnStateChanged;

    // Editor-set.
    Host::TextAsset* StateMachine = nullptr;
    Core::Gameplay::ColorGroup mColorGroup = Core::Gameplay::ColorGroup::Yellow;
    // All five ports start null, and GetInPorts and GetOutPorts return them unfiltered, so an
    // unset port shows up as a null entry that keeps its position.
    Common::InPort* OpenPort = nullptr;
    Common::InPort* ClosePort = nullptr;
    Common::OutPort* PressingPort = nullptr;
    Common::OutPort* OpenedPort = nullptr;
    Common::OutPort* ClosedPort = nullptr;
    std::string mLabel;
    std::vector<std::string> mExternalLabels;

    // Constructor and destructor are only declared here because unique_ptr needs the complete
    // ISmMachine type to destroy it, and this header includes just SmFwd.h.
    TurnLedgeModel();
    ~TurnLedgeModel() override;

    TurnLedgeState State() const { return mState; }
    // The three body getters hand out raw pointers without ownership; on a newly built model they
    // are null.
    Nodus::Physics::PxBody* Ledge() const { return mLedge; }
    Nodus::Physics::PxBody* PressTrigger() const { return mPressTrigger; }
    Nodus::Physics::PxBody* BottomTrigger() const { return mBottomTrigger; }

    Core::Gameplay::ColorGroup GetColorGroup() const override { return mColorGroup; }
    void SetColorGroup(Core::Gameplay::ColorGroup group) override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    const std::vector<std::string>& GetExternalLabels() const override { return mExternalLabels; }
    // Replaces the whole list. A reference taken earlier from GetExternalLabels names this same
    // member, so it sees the new labels, but iterators into the old list are no longer valid.
    void SetExternalLabels(std::vector<std::string> labels) override { mExternalLabels = std::move(labels); }
    // A constant answer: it does not depend on mState, so the lock holds while the ledge is open
    // as well as closed.
    bool PlacingLocked() const override { return true; }
    // Pressing, Opened, Closed.
    std::vector<Common::OutPort*> GetOutPorts() override { return {PressingPort, OpenedPort, ClosedPort}; }
    // Open, Close.
    std::vector<Common::InPort*> GetInPorts() override { return {OpenPort, ClosePort}; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    void OnHighOpenPort();
    void OnLowOpenPort();
    void OnHighClosePort();
    void OnLowClosePort();

    void OpeningOnEnter();
    void ClosingOnEnter();
    void PressingOnEnter();
    void OpenedOnEnter();
    void ClosedOnEnter();

    static void Declare(ClassTable& table);

private:
    void InternalClose();
    void InternalOpen();
    void OnPressContact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact);
    void OnBottomContact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact);
    void SetState(TurnLedgeState state);

    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    TurnLedgeState mState = TurnLedgeState::Closed;
    // These five are raw handles to machine variables, null at construction. Open and Close are
    // boolean variables here, not the ports OpenPort and ClosePort.
    Nodus::StateMachine::SmInt* TopCount = nullptr;
    Nodus::StateMachine::SmInt* PressCount = nullptr;
    Nodus::StateMachine::SmInt* BottomCount = nullptr;
    Nodus::StateMachine::SmBool* Open = nullptr;
    Nodus::StateMachine::SmBool* Close = nullptr;
    Nodus::Bounds2f mLedgeBox;
    Nodus::Bounds2f mTopBox;
    Nodus::Physics::PxBody* mLedge = nullptr;
    Nodus::Physics::PxBody* mPressTrigger = nullptr;
    Nodus::Physics::PxBody* mBottomTrigger = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
