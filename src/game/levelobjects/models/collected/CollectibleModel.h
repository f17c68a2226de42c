#pragma once

#include "game/levelobjects/models/common/ICreator.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "nodus/physics/PxFwd.h"

#include <string>
#include <vector>

namespace Assets::Scripts::Effects {
class TakeCollectableEffect;
}

namespace Assets::Scripts::LevelObjects::Models::Collected {

// Base of the pickups: a labelled object with a trigger body from its local box, made at enable and
// destroyed at disable. An interacting object that begins to touch it is offered it; once taken it signals
// its take port, leaves its take effect and goes.
class CollectibleModel : public Common::Primary<Common::PositionedModel>,
                         public virtual Common::IOutPorts,
                         public virtual Common::ICreator,
                         public virtual HeroMisc::IInteractingObject,
                         public virtual HeroMisc::ITakeBy {
public:
    std::string mLabel;
    // Editor-set; none: no effect.
    Effects::TakeCollectableEffect* TakeEffectTemplate = nullptr;
    Common::OutPort* TakePort = nullptr;

    // None before it is made and after it is destroyed.
    Nodus::Physics::PxBody* Trigger() const { return mTrigger; }

    Host::Transform* InteractionPoint() override { return &transform(); }
    Host::Transform* Transform() override { return &transform(); }
    const std::vector<Host::SceneObject*>* Templates() const override;
    std::vector<Common::OutPort*> GetOutPorts() override { return {TakePort}; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    bool CanInteract() override { return true; }
    // The take port's signal is queued to the end of the step: the taker is inside a physics contact,
    // where receivers that make or destroy bodies must not run.
    void TakeBy(Common::Model* sender) override;

    void CreateTrigger();
    void DestroyTrigger();

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxBody* mTrigger = nullptr;

private:
    mutable std::vector<Host::SceneObject*> mTemplates;
};

} // namespace Assets::Scripts::LevelObjects::Models::Collected
