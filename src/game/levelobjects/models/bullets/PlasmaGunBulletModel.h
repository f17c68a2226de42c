#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/CMDefines.h"
#include "game/levelobjects/models/bullets/ContactProjectileModel.h"
#include "host/core/Fwd.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Bullets {

// The plasma gun's bolt: it leaves at 45 degrees up and forward and moves by ray-cast steps that bounce off
// the bodies in its way. Each touch of a fixed object uses up one of its reflections, a touch of anything
// else all of them; the plasma takers it begins to touch take a hit of its strength. Its machine's
// "Collision" counts the reflections left.
class PlasmaGunBulletModel
    : public ContactProjectileModel<Common::IPlasmaDamageTaker, Common::IPlasmaDamageSource> {
public:
    // Passes of one step's walk at most: a hit right at a pass's begin uses up almost none of the length, so
    // the walk is cut there and the rest of the length dropped.
    static constexpr std::int32_t MaxPasses = 32;

    // Where a walk ends and which way it goes on.
    struct Walk {
        Nodus::Vector2f Point;
        Nodus::Vector2f Direction;
        std::int32_t Passes = 0;
    };

    PlasmaGunBulletModel();
    ~PlasmaGunBulletModel() override;

    // Editor-set: the machine definition.
    Host::TextAsset* StateMachine = nullptr;

    Core::ShotDamage ShotDamage() const { return mShotDamage; }
    float GetMoveSpeed() const { return mMoveSpeed; }
    std::int32_t NumberOfReflections() const { return mNumberOfReflections; }
    Nodus::Vector2f Direction() const { return mDirection; }
    Nodus::Vector2f Point() const { return mPoint; }
    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }

    // The bounce walk from begin along the unit direction for the length, against body-kind bodies: straight
    // on while nothing is in the way; at a hit, back when both side probes at 45 degrees meet something, a
    // quarter away from the side whose probe alone does, else reflected on the face hit.
    static Walk Ray(Nodus::Physics::PxScene& scene, Nodus::Vector2f begin, Nodus::Vector2f direction,
                    float length);

    // The pose, then the strength, speed and reflections the record offers.
    void Initialization(Common::InitializationData& data) override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    // The hit step.
    void ManagedFixedUpdate() override;

    // Machine callbacks.
    // One step of the flight: a walk of the machine's "MoveSpeed" over 64.
    void FlyOnUpdate();
    void DeathOnEnter();

    static void Declare(ClassTable& table);

protected:
    // A fixed object uses up one reflection, anything else all of them.
    void OnCollision(Nodus::Object* toucher) override;

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::Vector2f mDirection;
    Nodus::Vector2f mPoint;
    Core::ShotDamage mShotDamage = Core::ShotDamage::OneQuarter;
    Nodus::StateMachine::SmFloat* MoveSpeed = nullptr;
    float mMoveSpeed = 0.0f;
    Nodus::StateMachine::SmInt* Collision = nullptr;
    std::int32_t mNumberOfReflections = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
