/*
 * Holds the helm's trigger from enable to disable and removes the helm when it is taken. The class
 * stands on PositionedModel, so it repeats the trigger handling of the collectibles with a pointer
 * of its own.
 */
#include "game/levelobjects/models/collected/HelmMapItemModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/heromisc/InteractionTrigger.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::Collected {

void HelmMapItemModel::TakeBy(Common::Model*) {
    // Removal is the whole of the taking, so a missing world throws before anything has changed.
    if (World() == nullptr) throw Nodus::NullReferenceException();
    World()->DestroyObject(this);
}

void HelmMapItemModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    // A second enable without a disable between them keeps the trigger it has.
    if (mTranslateTrigger != nullptr) return;
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    mTranslateTrigger = World()->PxScene()->CreateTrigger(
        LocalBounds(), Position(), Orientation(),
        [this](Nodus::Physics::PxBody*, Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact) {
            HeroMisc::InteractionTrigger::Route(other, contact, *this, false);
        },
        this);
}

void HelmMapItemModel::OnManagedDisable() {
    // A missing world or scene is let pass here, while enable throws on it. The pointer is cleared
    // in either case, so the next enable makes a new trigger.
    if (mTranslateTrigger != nullptr && World() != nullptr && World()->PxScene() != nullptr)
        World()->PxScene()->DestroyBody(mTranslateTrigger);
    mTranslateTrigger = nullptr;
    Primary::OnManagedDisable();
}

void HelmMapItemModel::Declare(ClassTable& table) {
    table.Class<HelmMapItemModel, Common::PositionedModel>("HelmMapItemModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Collected
