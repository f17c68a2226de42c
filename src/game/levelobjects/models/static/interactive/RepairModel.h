#pragma once

#include "game/core/progress/ProgressEnums.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "game/levelobjects/models/heromisc/InteractionTrigger.h"
#include "host/core/Routine.h"
#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

// Which progress keys hold a repairable machine's state and payment, and what its repair costs.
class IRepair {
public:
    virtual ~IRepair() = default;

    virtual Nodus::GuidEx GetStatusName() const = 0;
    virtual Nodus::GuidEx GetRepairName() const = 0;
    virtual Nodus::GuidEx GetDefinitionId() const = 0;
    virtual std::int32_t GetRepairCost() const = 0;
};

// A machine of the hub the player repairs with loot: usable while it awaits payment. The base has no keys;
// every placed machine is one of its kinds.
class RepairModel : public Common::Primary<Common::PositionedModel>,
                    public virtual Common::IInPorts,
                    public virtual HeroMisc::IInteractingObject,
                    public virtual IRepair {
public:
    Nodus::Event<> OnStartRepair;
    Nodus::Event<Core::RepairState> OnWorkStateChanged;

    // Editor-set.
    Host::Transform* InteractionAnchor = nullptr;
    Common::InPort* BrokenPort = nullptr;
    Common::InPort* FixPort = nullptr;
    Common::InPort* WorksPort = nullptr;
    float RepairTime = 2.0f;

    Core::RepairState RepairStateValue() const { return mRepairState; }

    // The cost of the catalogue entry of the machine's definition id.
    std::int32_t GetRepairCost() const override;
    Host::Transform* InteractionPoint() override { return InteractionAnchor; }
    Host::Transform* Transform() override { return &transform(); }
    // Only while the machine awaits payment.
    bool CanInteract() override { return mRepairState == Core::RepairState::Fix; }
    std::vector<Common::InPort*> GetInPorts() override { return {BrokenPort, FixPort, WorksPort}; }
    // NotImplementedException in the base.
    Nodus::GuidEx GetDefinitionId() const override;
    Nodus::GuidEx GetStatusName() const override;
    Nodus::GuidEx GetRepairName() const override;

    void OnHighBrokenPort() { SetState(Core::RepairState::Broken); }
    void OnHighFixPort() { SetState(Core::RepairState::Fix); }
    void OnHighWorksPort() { SetState(Core::RepairState::Works); }

    // Waits RepairTime of game time after OnStartRepair, then marks the progress state Works.
    Host::Routine Repair();

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    void SetState(Core::RepairState state);

    HeroMisc::InteractionTrigger mTrigger;
    Core::RepairState mRepairState = Core::RepairState::Broken;
};

class PumpModel : public RepairModel {
public:
    Nodus::GuidEx GetDefinitionId() const override;
    Nodus::GuidEx GetStatusName() const override;
    Nodus::GuidEx GetRepairName() const override;

    static void Declare(ClassTable& table);
};

class ReducerModel : public RepairModel {
public:
    Nodus::GuidEx GetDefinitionId() const override;
    Nodus::GuidEx GetStatusName() const override;
    Nodus::GuidEx GetRepairName() const override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
