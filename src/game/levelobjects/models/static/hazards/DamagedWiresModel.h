#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IDangerous.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "game/levelobjects/models/static/hazards/HazardModel.h"
#include "nodus/base/Event.h"

#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// Exposed damaged wires: while live they shock every electrical taker in their box at 1 per second; their
// Damage field does not change that.
class DamagedWiresModel : public HazardModel<Common::IElectricalDamageTaker>,
                          public virtual Mobs::IDangerous,
                          public virtual Mobs::IStatic,
                          public virtual Common::IInPorts,
                          public virtual Common::IElectricalDamageSource {
public:
    static constexpr float Rate = 1.0f;

    Nodus::Event<> OnEnableStateChanged;

    Common::InPort* OnPort = nullptr;
    Common::InPort* OffPort = nullptr;
    Common::InPort* ChangePort = nullptr;
    float Damage = 1.0f;
    bool IsWork = false;

    // On, Off, Change.
    std::vector<Common::InPort*> GetInPorts() override { return {OnPort, OffPort, ChangePort}; }

    // Each tells of the state, changed or not.
    void HighOnPort();
    void HighOffPort();
    void HighChangePort();

    static void Declare(ClassTable& table);

protected:
    void Hit() override;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
