/*
 * Declares a metal, static and indestructible prop with four on/off parts and one optional physics
 * body. Each part is a flag with a getter, a setter and an event of its own, so a view can follow
 * one part without hearing about the others. The body pointer is managed by the enable and disable
 * overrides and is exposed read-only through Body().
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/IIndestructible.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "nodus/base/Event.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// The workshop's welding machine: a solid prop at depth 0 (scenery elsewhere) whose four fittable parts the
// level scripts switch; every set is announced, changed or not, so its view redraws.
class WelderModel : public Common::Primary<Common::PositionedModel>,
                    public virtual Mobs::IStatic,
                    public virtual Mobs::IIndestructible,
                    public virtual Mobs::IMetal {
public:
    // The events carry no value; a listener reads the matching getter for the current flag.
    Nodus::Event<> OnCoolerStateChanged;
    Nodus::Event<> OnArgonTankStateChanged;
    Nodus::Event<> OnTransistorStateChanged;
    Nodus::Event<> OnElectrodesStateChanged;

    // Editor-set.
    Nodus::Physics::PxLayer mLayer = Nodus::Physics::PxLayer::Walls;
    // The flags are public, but assigning one directly skips its event; use the setter when
    // listeners must know.
    bool mCooler = false;
    bool mArgonTank = false;
    bool mTransistor = false;
    bool mElectrodes = false;

    bool Cooler() const { return mCooler; }
    void SetCooler(bool value);
    bool ArgonTank() const { return mArgonTank; }
    void SetArgonTank(bool value);
    bool Transistor() const { return mTransistor; }
    void SetTransistor(bool value);
    bool Electrodes() const { return mElectrodes; }
    void SetElectrodes(bool value);
    Nodus::Physics::PxBody* Body() const { return mBody; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    // Null before the first enable and after each disable.
    Nodus::Physics::PxBody* mBody = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
