#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/bullets/ContactProjectileModel.h"
#include "host/core/Fwd.h"
#include "nodus/base/Event.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Views {
class GaussBulletView;
}

namespace Assets::Scripts::LevelObjects::Models::Bullets {

// The gauss walker's slug: it flies along its local X at a fixed speed and hits physical damage takers hard
// while fresh, half as hard from 2 units of travel on. Once its machine sees a collision it dies: its trigger
// goes at once, the dying phase is only shown.
class GaussBulletModel
    : public ContactProjectileModel<Common::IPhysicalDamageTaker, Common::IPhysicalDamageSource> {
public:
    // Raised when the dying phase starts.
    Nodus::Event<> OnStartDying;

    GaussBulletModel();
    ~GaussBulletModel() override;

    // Editor-set: the machine definition and the view whose per-frame update the bullet runs.
    Host::TextAsset* StateMachine = nullptr;
    Views::GaussBulletView* ViewPart = nullptr;

    // The value of a hit after that much travel.
    static float DamageAt(float coveredDistance);

    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }
    bool IsMoving() const;
    bool IsDying() const;
    // How far the dying phase is: "timer" over "DyingTime".
    float DyingState() const;
    float DyingTime() const;
    float CoveredDistance() const { return mCoveredDistance; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    // The hit step.
    void ManagedFixedUpdate() override;
    void ManagedUpdate() override;

    // Machine callbacks.
    // One step of the flight.
    void MoveOnUpdate();
    void DyingOnEnter();
    void DieOnEnter();

    static void Declare(ClassTable& table);

protected:
    void OnCollision(Nodus::Object* toucher) override;

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmBool* Collision = nullptr;
    Nodus::StateMachine::SmFloat* Timer = nullptr;
    Nodus::StateMachine::SmFloat* mDyingTime = nullptr;
    Nodus::StateMachine::SmBool* InMoveState = nullptr;
    Nodus::StateMachine::SmBool* InDyingState = nullptr;
    float mCoveredDistance = 0.0f;
};

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
