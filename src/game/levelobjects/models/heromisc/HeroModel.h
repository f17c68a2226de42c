#pragma once

#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/StrategyFlipModel.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/LookAtTargetAxisMovementType.h"
#include "host/core/Fwd.h"
#include "nodus/base/Event.h"
#include "nodus/base/Vector2f.h"

#include <optional>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// The player's character, one per level. What the level and the camera rely on: the two events of its end,
// the last hit it took, its input part, its look target and focus, and whether it moves.
class HeroModel : public Common::Primary<Common::StrategyFlipModel> {
public:
    // Raised when the hero starts to die, with the last hit taken, if any.
    Nodus::Event<const Common::DamageSourceInfo*> OnStartDestruction;
    // Raised when its object is destroyed.
    Nodus::Event<HeroModel*> OnDestroyed;
    // The look target (none to clear), how its axes are followed, and whether the view eases there.
    Nodus::Event<const Host::Transform*, LookAtTargetAxisMovementType, bool> OnLookTargetChanged;
    // The look focus set (true) or reset (false), its offset and depth, and whether the view eases there.
    Nodus::Event<bool, Nodus::Vector2f, float, bool> OnLookFocusChanged;

    std::optional<Common::DamageSourceInfo> mLastTakenDamage;

    HeroInputController& InputPart() { return mInputPart; }

    // With no target and LockAll the hero stops turning towards anything.
    void LookAt(const Host::Transform* target, LookAtTargetAxisMovementType axisMovement, bool smooth = true);
    const Host::Transform* LookTarget() const { return mLookTarget; }
    void ChangeLookFocus(const Nodus::Vector2f& offset, float depth, bool smooth = true);
    void ResetLookFocus(bool smooth = true);

    // Walking (a move request without an obstacle) or moving in depth, and moving in depth (into or out of a
    // door); the hero's movement keeps them.
    bool Moving() const { return mMoving; }
    bool DepthMoving() const { return mDepthMoving; }
    void SetMoving(bool moving, bool depthMoving) {
        mMoving = moving;
        mDepthMoving = depthMoving;
    }

    static void Declare(ClassTable& table);

private:
    HeroInputController mInputPart;
    const Host::Transform* mLookTarget = nullptr;
    bool mMoving = false;
    bool mDepthMoving = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
