#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/GameplayFwd.h"
#include "game/core/gameplay/ScratchLists.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/mobs/IDangerous.h"
#include "game/levelobjects/models/strategies/StrategiesFwd.h"
#include "host/core/Fwd.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Event.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// A small trap resting on the ground under gravity and armed by anything heavy pressing into it: the body on
// its landing strategy, the pressure trigger over the whole local box that follows the body, the machine and
// the damage intake. When it fires, and how often, is its machine's choice.
class SnareModel : public Common::PhysicalModel,
                   public virtual Mobs::IDangerous,
                   public virtual Common::IPhysicalDamageTaker,
                   public virtual Common::IPhysicalDamageSource {
public:
    // The value of every hit taken.
    Nodus::Event<float> OnTakeDamage;
    // The machine entered Death.
    Nodus::Event<> OnStartDestruction;

    // Editor-set: the machine definition.
    Host::TextAsset* StateMachine = nullptr;

    SnareModel();
    ~SnareModel() override;

    Strategies::LandingStandardStrategy* Strategy() const { return mStrategy.get(); }
    Nodus::Physics::PxBody* Trigger() const { return mTrigger; }

    // Any kind of damage counts; the machine sees the strongest hit.
    void TakeDamage(const Common::DamageSourceInfo& hit) override;
    // Arms the snare as a press would.
    void ForceActivate();
    virtual void DeathOnEnter();

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;

    static void Declare(ClassTable& table);

protected:
    // The solid body's box in the local frame.
    virtual Nodus::Bounds2f BodyBox() const = 0;
    // The body over BodyBox, then the trigger over the whole local box.
    void CreateBody() override;
    // The body first, then the trigger.
    void DestroyBody() override;

    // Physical damage 1 to every physical damage taker in the 0.25 strip above the trigger.
    void StrikeUp();
    // The distinct physical damage takers owning body-kind bodies in the world box, in a list of the level's.
    static Core::Gameplay::ScratchLists::Lease<Common::IPhysicalDamageTaker> CollectTakers(
        Core::Gameplay::LevelWorld& level, const Nodus::Bounds2f& world);

    Nodus::StateMachine::ISmMachine& Machine() const { return *mMachine; }

    static constexpr float StrikeHeight = 0.25f;

private:
    void OnContact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact);

    std::unique_ptr<Strategies::LandingStandardStrategy> mStrategy;
    Nodus::Physics::PxBody* mTrigger = nullptr;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmFloat* PhysicalDamage = nullptr;
    Nodus::StateMachine::SmBool* Actively = nullptr;
    Nodus::StateMachine::SmBool* Death = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
