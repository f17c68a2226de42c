#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IConcrete.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "host/core/Fwd.h"
#include "nodus/base/Event.h"
#include "nodus/base/Object.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// A wall brick that gives way: its machine hears "Push" while the hero, an NPC or a briquette stands on its
// top face and "DamageTaken" when the hero punches it with its head, and decides when it crumbles; the
// destruction callbacks signal Broken and take the body away.
class CrumblingBrickModel : public Common::Primary<Common::PositionedModel>,
                            public Mobs::IStatic,
                            public Mobs::IConcrete,
                            public virtual Common::IOutPorts,
                            public virtual Common::ILabel,
                            public virtual Common::ICrestDamageTaker,
                            public Bullets::ILifetime,
                            public virtual Common::ICellLockForPlacing {
public:
    enum class DestructionCauseType : std::int32_t { Step = 0, Damage = 1 };

    Nodus::Event<DestructionCauseType> OnStartDestruction;

    CrumblingBrickModel();
    ~CrumblingBrickModel() override;

    // Editor-set: the machine definition.
    Host::TextAsset* StateMachine = nullptr;
    std::string mLabel;
    Common::OutPort* BrokenPort = nullptr;
    // Seconds, written into the machine's "DestructionTime".
    float mLifetime = 2.0f;

    Nodus::Physics::PxBody* Body() const { return mBody; }
    Nodus::Physics::PxBody* Trigger() const { return mTrigger; }
    const std::vector<Nodus::Object*>& Contacts() const { return mContactList; }
    float DestructionTime() const;

    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // Broken.
    std::vector<Common::OutPort*> GetOutPorts() override { return {BrokenPort}; }
    float GetLifetime() const override { return mLifetime; }
    void SetLifetime(float lifetime) override { mLifetime = lifetime; }
    bool PlacingLocked() const override { return true; }
    // Only the hero's own hits count, stored as they come.
    void TakeDamage(const Common::DamageSourceInfo& hit) override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    void DestructionByStepOnEnter();
    void DestructionByStepDestroyBody();
    void DestructionOnEnter();
    void DeathOnEnter();

    static void Declare(ClassTable& table);

private:
    void OnContact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact);
    void DestroyBrickBody();

    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::Physics::PxBody* mBody = nullptr;
    Nodus::Physics::PxBody* mTrigger = nullptr;
    Nodus::StateMachine::SmBool* Push = nullptr;
    Nodus::StateMachine::SmFloat* DamageTaken = nullptr;
    Nodus::StateMachine::SmFloat* mDestructionTime = nullptr;
    std::vector<Nodus::Object*> mContactList;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
