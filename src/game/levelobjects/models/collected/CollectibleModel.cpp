#include "game/levelobjects/models/collected/CollectibleModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::Collected {

void CollectibleModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    if (mTrigger != nullptr) return;
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    mTrigger = World()->PxScene()->CreateTrigger(LocalBounds(), Position(), Orientation(), nullptr, this);
}

void CollectibleModel::OnManagedDisable() {
    if (mTrigger != nullptr) World()->PxScene()->DestroyBody(mTrigger);
    Primary::OnManagedDisable();
}

void CollectibleModel::Declare(ClassTable& table) {
    table.Class<CollectibleModel, Common::PositionedModel>("CollectibleModel")
        .Field("mLabel", &CollectibleModel::mLabel);
}

} // namespace Assets::Scripts::LevelObjects::Models::Collected
