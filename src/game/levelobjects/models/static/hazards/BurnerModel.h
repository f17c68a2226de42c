#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IDangerous.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "game/levelobjects/models/static/hazards/HazardModel.h"
#include "nodus/base/Event.h"

#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// A gas burner: while it works it burns every fire taker in its box at Damage per second. Switched off it
// keeps its takers and only skips the damage.
class BurnerModel : public HazardModel<Common::IFireDamageTaker>,
                    public virtual Mobs::IStatic,
                    public virtual Mobs::IDangerous,
                    public virtual Common::IInPorts,
                    public virtual Common::IFireDamageSource {
public:
    Nodus::Event<> OnWorkStateChanged;

    // Per second.
    float Damage = 1.0f;
    Common::InPort* OnPort = nullptr;
    Common::InPort* OffPort = nullptr;
    Common::InPort* ChangePort = nullptr;
    bool IsWork = false;

    // On, Off, Change.
    std::vector<Common::InPort*> GetInPorts() override { return {OnPort, OffPort, ChangePort}; }
    // The views follow the flame's direction.
    void SetOrientation(const Nodus::Orientation2& orientation) override;

    void OnHighOnPort();
    void OnHighOffPort();
    // Toggles, and tells of it every time.
    void OnHighChangePort();
    // Tells only of a change.
    void ChangeWorkState(bool value);

    static void Declare(ClassTable& table);

protected:
    void Hit() override;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
