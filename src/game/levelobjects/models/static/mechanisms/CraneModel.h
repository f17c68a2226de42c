#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "host/core/Fwd.h"
#include "nodus/base/Direction2.h"
#include "nodus/base/Random.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>

namespace Assets::Scripts::Utils {
class BoundsRect;
}

namespace Assets::Scripts::LevelObjects::Models::Static {

// A crane whose machine drives everything: the hook platform and the hook on its rope travel sideways together,
// stop, lower and raise the hook, turn at obstacles and strike what lies under the hook. The model offers the
// machine its parameters and the callbacks that move the bodies; it has no step of its own.
class CraneModel : public Common::Primary<Common::PositionedModel>,
                   public virtual Mobs::IMetal,
                   public Mobs::IStatic,
                   public virtual Common::IPhysicalDamageSource {
public:
    static constexpr float mDamage = 1.0f;
    // Depth of the strip below the hook in which a strike finds its target.
    static constexpr float StrikeDepth = 0.125f;

    // Editor-set.
    Host::TextAsset* StateMachine = nullptr;
    Utils::BoundsRect* HookPlatform = nullptr;
    Utils::BoundsRect* Hook = nullptr;
    Host::Transform* HookTransform = nullptr;

    Nodus::Direction2 Direction() const { return mDirection; }
    Nodus::Physics::PxBody* HookBody() const { return mHook; }
    Nodus::Physics::PxBody* HookPlatformBody() const { return mHookPlatform; }

    // Machine callbacks.
    void Move();
    void Hit();
    void ChangeDirectionOnEnter();
    void GetNextStop();
    void UpHook();
    void DownHook();

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    void PlaceHookView();

    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::Direction2 mDirection = Nodus::Direction2::Right;
    Nodus::Physics::PxBody* mHook = nullptr;
    Nodus::Physics::PxBody* mHookPlatform = nullptr;
    Nodus::Random mRandom;
    Nodus::StateMachine::SmFloat* Speed = nullptr;
    Nodus::StateMachine::SmFloat* CurrentRopeLength = nullptr;
    Nodus::StateMachine::SmFloat* NextStop = nullptr;
    Nodus::StateMachine::SmFloat* RopeSpeed = nullptr;
    Nodus::StateMachine::SmBool* Obstacle = nullptr;
    Nodus::StateMachine::SmBool* HookStrike = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
