/*
 * Declares a conveyor whose ports choose direction and factor separately, so that stopping keeps
 * the factor and a later start uses it again. The speed that counts for the surface is
 * DerivedSpeed, a product kept up to date by UpdateDerivedSpeed.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/IMoveSpeed.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "game/levelobjects/models/strategies/ICustomVelocityAffector.h"
#include "nodus/base/Event.h"
#include "nodus/physics/PxFwd.h"

#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// The conveyor belt: a frame with a belt strip on top whose surface carries what rests on it at the speed
// its ports set.
class TransporterModel : public Common::Primary<Common::PositionedModel>,
                         public virtual Mobs::IStatic,
                         public Strategies::ICustomVelocityAffector,
                         public virtual Common::IMoveSpeed,
                         public virtual Common::IInPorts,
                         public virtual Common::ICellLockForPlacing {
public:
    // Raised at each UpdateDerivedSpeed, even if the value came out the same.
    Nodus::Event<> OnDerivedSpeedChanged;
    // Raised when a port sets the direction, also to the one it already had; factor changes do not
    // raise it.
    Nodus::Event<> OnWorkStateChanged;

    // Taken from the top of the model's box; the frame gets the rest, so the box must be higher
    // than this.
    static constexpr float BeltHeight = 0.25f;

    // Editor-set.
    float mSpeed = 1.5f;
    // 1 forward, -1 backward, 0 stopped.
    float mDirection = 0.0f;
    Common::InPort* ForwardPort = nullptr;
    Common::InPort* BackwardPort = nullptr;
    Common::InPort* StopPort = nullptr;
    Common::InPort* X1Port = nullptr;
    Common::InPort* X2Port = nullptr;

    // The surface speed.
    float DerivedSpeed = 0.0f;
    // Set to 1 or 2 by the X1 and X2 ports.
    float mFactor = 1.0f;

    // Depends on direction alone, so it does not tell whether the speed is zero.
    bool IsWorking() const { return mDirection != 0.0f; }
    Strategies::BehaviourType BehaviourType() const override { return Strategies::BehaviourType::Elevator; }
    // The base speed without direction or factor: 1.5 even while the surface runs at -3.
    float GetMoveSpeed() const override { return mSpeed; }
    // Stores the base speed; the belt body takes it at the next UpdateDerivedSpeed.
    void SetMoveSpeed(float speed) override { mSpeed = speed; }
    bool PlacingLocked() const override { return true; }
    // Forward, Backward, Stop, X1, X2.
    std::vector<Common::InPort*> GetInPorts() override { return {ForwardPort, BackwardPort, StopPort, X1Port, X2Port}; }
    Nodus::Physics::PxBody* Transporter() const { return mTransporter; }
    Nodus::Physics::PxBody* Bottom() const { return mBottom; }

    // The surface speed from speed, direction and factor, given to the belt body.
    void UpdateDerivedSpeed();

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    void OnHighForwardPort() { SetDirection(1.0f); }
    void OnHighBackwardPort() { SetDirection(-1.0f); }
    void OnHighStopPort() { SetDirection(0.0f); }
    void OnHighX1Port() { SetFactor(1.0f); }
    void OnHighX2Port() { SetFactor(2.0f); }

    static void Declare(ClassTable& table);

private:
    void SetDirection(float direction);
    void SetFactor(float factor);

    // Both bodies exist between enable and disable and are null otherwise.
    Nodus::Physics::PxBody* mTransporter = nullptr;
    Nodus::Physics::PxBody* mBottom = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
