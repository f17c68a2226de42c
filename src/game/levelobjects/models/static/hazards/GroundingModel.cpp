/*
 * Gives the post a trigger body over its local bounds when it is enabled and destroys that body on
 * disable.
 */
#include "game/levelobjects/models/static/hazards/GroundingModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void GroundingModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    if (mTrigger != nullptr) return;
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    // The contact callback is empty because the post collects nobody: the body only has to be
    // there, and TakeDamage drops what arrives.
    mTrigger = World()->PxScene()->CreateTrigger(
        LocalBounds(), Position(), Orientation(), [](auto*, auto*, auto) {}, this);
}

void GroundingModel::OnManagedDisable() {
    if (mTrigger != nullptr) World()->PxScene()->DestroyBody(mTrigger);
    Primary::OnManagedDisable();
}

void GroundingModel::Declare(ClassTable& table) {
    table.Class<GroundingModel, Common::PositionedModel>("GroundingModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
