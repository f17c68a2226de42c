#pragma once

#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/strategies/StrategiesFwd.h"
#include "host/core/Fwd.h"
#include "nodus/base/Event.h"
#include "nodus/base/Flip2.h"
#include "nodus/base/Rotation2.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>
#include <optional>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The magnet mob: a compensator body moved by its magnet crawler, driven by its machine. It keeps its
// orientation to itself (its body is never turned): the rotation tells the crawler which surface it starts
// on, the mirror which way it crawls. A magnet whose orientation nobody set (a placed one) takes its scene
// object's at enable.
class MagnetModel : public Common::Primary<Common::PhysicalModel> {
public:
    // Raised when the dying state is entered, with the last hit taken, if any.
    Nodus::Event<const Common::DamageSourceInfo*> OnStartDestruction;

    MagnetModel();
    ~MagnetModel() override;

    // Editor-set: the machine definition.
    Host::TextAsset* StateMachine = nullptr;

    Strategies::MagnetStrategy* Strategy() const { return mStrategy.get(); }
    float GetMoveSpeed() const { return mStartupMoveSpeed; }
    void SetMoveSpeed(float value) { mStartupMoveSpeed = value; }

    bool IsFlying() const;
    // The machine's crawling speed.
    float MovingSpeed() const;
    Nodus::Flip2 MovingDirection() const;
    Nodus::Rotation2 StickingOrientation() const;

    Nodus::Orientation2 Orientation() const override { return mOrientation; }
    void SetOrientation(const Nodus::Orientation2& orientation) override {
        mOrientation = orientation;
        mOrientationSet = true;
    }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;

    void ChangeDirectionOnEnter();
    void DyingOnEnter();
    void DieOnEnter();

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }
    void CreateBody() override;

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmFloat* mMoveSpeed = nullptr;
    std::unique_ptr<Strategies::MagnetStrategy> mStrategy;
    std::unique_ptr<Nodus::Physics::PxFilter> mFilter;
    Nodus::Orientation2 mOrientation;
    bool mOrientationSet = false;
    float mStartupMoveSpeed = 1.5f;
    std::optional<Common::DamageSourceInfo> mLastTakenDamage;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
