#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IDangerous.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "game/levelobjects/models/static/hazards/HazardModel.h"
#include "nodus/base/Event.h"

#include <cstdint>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

enum class ChopperWorkingMode : std::int32_t {
    Stopped = 0,
    Working = 1,
};

// A chopper blade: a wall body always, and only while it works a trigger 1/64 taller at each end, so that
// what rests on or under the blade is cut at 1 per second. It hurts nothing before its Start port fires.
class ChopperModel : public HazardModel<Common::IPhysicalDamageTaker>,
                     public virtual Mobs::IDangerous,
                     public virtual Mobs::IMetal,
                     public virtual Mobs::IStatic,
                     public virtual Common::IInPorts,
                     public virtual Common::IPhysicalDamageSource,
                     public virtual Common::ICellLockForPlacing {
public:
    static constexpr float mDamage = 1.0f;
    // What the blade body lacks of the local box at the bottom and the top.
    static constexpr float Inset = 0.125f;

    ChopperModel() : HazardModel(true) {}

    Nodus::Event<> OnWorkingModeChanged;
    Nodus::Event<> OnAttackStateChanged;

    Common::InPort* StartPort = nullptr;
    Common::InPort* StopPort = nullptr;

    bool AttackSomethingState() const { return mAttackSomethingState; }
    ChopperWorkingMode WorkingMode() const { return mWorkingMode; }
    Nodus::Physics::PxBody* Blade() const { return mChopper; }

    bool PlacingLocked() const override { return true; }
    // Start, Stop.
    std::vector<Common::InPort*> GetInPorts() override { return {StartPort, StopPort}; }

    // Each tells of the mode, changed or not.
    void OnHighStartPort();
    void OnHighStopPort();

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

protected:
    Nodus::Bounds2f TriggerBox() const override;
    bool CreatesTriggerOnEnable() const override { return false; }
    void Hit() override;
    void OnFirstTaker() override;
    void OnLastTaker() override;

private:
    Nodus::Physics::PxBody* mChopper = nullptr;
    bool mAttackSomethingState = false;
    ChopperWorkingMode mWorkingMode = ChopperWorkingMode::Stopped;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
