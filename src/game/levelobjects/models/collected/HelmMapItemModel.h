/*
 * Declares the helm as a positioned object that can be interacted with and taken. Its own
 * transform serves both as its place and as the interaction point, and it accepts every
 * interaction.
 */
#pragma once

#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "nodus/physics/PxFwd.h"

namespace Assets::Scripts::LevelObjects::Models::Collected {

// The helm lying in the level: taken like a pickup, but no collectible (no port, no effect).
class HelmMapItemModel : public Common::Primary<Common::PositionedModel>,
                         public virtual HeroMisc::IInteractingObject,
                         public virtual HeroMisc::ITakeBy {
public:
    // Null until the first enable and again after a disable.
    Nodus::Physics::PxBody* Trigger() const { return mTranslateTrigger; }

    Host::Transform* InteractionPoint() override { return &transform(); }
    Host::Transform* Transform() override { return &transform(); }
    bool CanInteract() override { return true; }
    void TakeBy(Common::Model* sender) override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    // The physics scene makes and destroys the body; the helm keeps just this pointer, set in
    // OnManagedEnable and cleared in OnManagedDisable.
    Nodus::Physics::PxBody* mTranslateTrigger = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Collected
