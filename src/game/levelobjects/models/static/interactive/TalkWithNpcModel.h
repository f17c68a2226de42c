#pragma once

#include "game/levelobjects/models/common/IActive.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "game/levelobjects/models/heromisc/InteractionTrigger.h"
#include "host/core/Routine.h"
#include "nodus/base/GuidEx.h"

#include <functional>
#include <utility>

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

// The spot beside a character where the hero starts a conversation; level scripts give it the dialog, and
// optionally a quest the conversation completes.
class TalkWithNpcModel : public Common::Primary<Common::PositionedModel>,
                         public virtual HeroMisc::IInteractingObject,
                         public virtual Common::IActive {
public:
    using DialogFunction = std::function<Host::Routine()>;

    // Editor-set.
    Host::Transform* InteractionAnchor = nullptr;
    // The dialog's routine maker and the quest to complete after it; both empty until a script sets them.
    std::pair<DialogFunction, Nodus::GuidEx> DialogProcess;

    Nodus::Physics::PxBody* Trigger() const { return mTrigger.Body(); }

    // Moves the trigger along, so the spot can follow a moving character.
    void SetPosition(const Nodus::Vector2f& position) override;

    Host::Transform* InteractionPoint() override { return InteractionAnchor; }
    Host::Transform* Transform() override { return &transform(); }
    // Active, with a dialog.
    bool CanInteract() override;
    void SetActive(bool value) override;
    bool GetActive() const override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    HeroMisc::InteractionTrigger mTrigger;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
