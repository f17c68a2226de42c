/*
 * Runs a pickup from enable to its removal. Enabling makes a trigger body whose contacts go to
 * InteractionTrigger with this pickup as the object on offer, and disabling gives the body up
 * again. TakeBy signals the port, leaves the effect and asks the level world to destroy the
 * pickup. The trigger pointer is shared with derived pickups, which call CreateTrigger and
 * DestroyTrigger themselves to show and hide.
 */
#include "game/levelobjects/models/collected/CollectibleModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/effects/TakeCollectableEffect.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/heromisc/InteractionTrigger.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::Collected {

const std::vector<Host::SceneObject*>* CollectibleModel::Templates() const {
    // The member list is refilled on each call and its address returned, so a caller sees its
    // contents replaced by the next call. It has one entry, which is null when no effect is set.
    mTemplates.assign({TakeEffectTemplate != nullptr ? &TakeEffectTemplate->sceneObject() : nullptr});
    return &mTemplates;
}

// The sender is not used. The effect copies the pickup's position and joins its parent, so it is
// made before the pickup is destroyed.
void CollectibleModel::TakeBy(Common::Model*) {
    if (TakePort != nullptr) TakePort->Execute();
    if (TakeEffectTemplate != nullptr) {
        // Under the level, where its playlist finds the game's shared passes.
        auto* effect = Host::Instantiate(*TakeEffectTemplate, transform().position(), Host::Quaternion::identity(),
                                         transform().parent());
        if (effect != nullptr) effect->ManualAwake();
    }
    if (World() == nullptr) throw Nodus::NullReferenceException();
    World()->DestroyObject(this);
}

void CollectibleModel::CreateTrigger() {
    // A trigger that is already held is kept, so a show signal after enable adds no second body.
    if (mTrigger != nullptr) return;
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    mTrigger = World()->PxScene()->CreateTrigger(
        LocalBounds(), Position(), Orientation(),
        [this](Nodus::Physics::PxBody*, Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact) {
            // The callback holds a bare pointer to this pickup, so the body must not go on
            // reporting contacts after the pickup is gone.
            HeroMisc::InteractionTrigger::Route(other, contact, *this, false);
        },
        this);
}

void CollectibleModel::DestroyTrigger() {
    if (mTrigger == nullptr) return;
    // With no world or scene there is nothing to destroy the body through, so the pointer is
    // dropped without the exception that CreateTrigger throws.
    if (World() == nullptr || World()->PxScene() == nullptr) {
        mTrigger = nullptr;
        return;
    }
    World()->PxScene()->DestroyBody(mTrigger);
}

void CollectibleModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    CreateTrigger();
}

void CollectibleModel::OnManagedDisable() {
    // Mirrors enable in reverse: the trigger goes while the base is still enabled.
    DestroyTrigger();
    Primary::OnManagedDisable();
}

void CollectibleModel::Declare(ClassTable& table) {
    table.Class<CollectibleModel, Common::PositionedModel>("CollectibleModel")
        .Field("mLabel", &CollectibleModel::mLabel)
        .Field("TakeEffectTemplate", &CollectibleModel::TakeEffectTemplate)
        .Field("TakePort", &CollectibleModel::TakePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Collected
