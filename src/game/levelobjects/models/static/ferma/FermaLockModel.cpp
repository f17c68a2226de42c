/*
 * Keeps one trigger in the physics scene for as long as the marker is enabled, with the marker as
 * its owner. Contacts are ignored; only the trigger's presence matters.
 */
#include "game/levelobjects/models/static/ferma/FermaLockModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void FermaLockModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    // A repeated enable keeps the trigger it has, so there is never a second one to destroy.
    if (mFermaLock != nullptr) return;
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    mFermaLock = World()->PxScene()->CreateTrigger(
        LocalBounds(), Position(), Orientation(), [](auto*, auto*, auto) {}, this);
}

void FermaLockModel::OnManagedDisable() {
    // Done before the base is disabled, while World() is still needed to reach the scene.
    if (mFermaLock != nullptr) World()->PxScene()->DestroyBody(mFermaLock);
    mFermaLock = nullptr;
    Primary::OnManagedDisable();
}

void FermaLockModel::Declare(ClassTable& table) {
    table.Class<FermaLockModel, Common::PositionedModel>("FermaLockModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
