#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/IColorGroup.h"
#include "game/levelobjects/models/common/ICreator.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IDangerous.h"
#include "game/levelobjects/models/mobs/IExternalContact.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "host/core/Fwd.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// A pipe dripping acid: its machine decides when a drop is shot from the mouth below it, and whatever can be
// nudged and lies on its top slides off towards the nearer end.
class AcidTubeModel : public Common::Primary<Common::PhysicalModel>,
                      public virtual Mobs::IExternalContact,
                      public virtual Mobs::IDangerous,
                      public virtual Mobs::IStatic,
                      public virtual Mobs::IMetal,
                      public virtual Common::IColorGroup,
                      public virtual Common::IInPorts,
                      public virtual Bullets::IShotDamage,
                      public virtual Common::IAcidDamageSource,
                      public virtual Common::ICreator {
public:
    // World units per second along X, whatever way the pipe is turned.
    static constexpr float SlideSpeed = 2.5f;
    // The drop's start in the pipe's frame.
    static constexpr Nodus::Vector2f BulletStart{0.0f, -0.3f};
    // Height of the strip over the top that makes things slide.
    static constexpr float SlideDepth = 0.125f;

    // Editor-set.
    Core::Gameplay::ColorGroup mColorGroup = Core::Gameplay::ColorGroup::Red;
    Common::InPort* StartPort = nullptr;
    Core::ShotDamage mShotDamage = Core::ShotDamage::OneQuarter;
    Host::TextAsset* StateMachine = nullptr;
    Host::SceneObject* BulletTemplate = nullptr;

    Nodus::Physics::PxBody* SlideTrigger() const { return mSlideTriggerBody; }

    void ExternalContact(Common::IModel&) override {}
    Core::Gameplay::ColorGroup GetColorGroup() const override { return mColorGroup; }
    void SetColorGroup(Core::Gameplay::ColorGroup group) override;
    std::vector<Common::InPort*> GetInPorts() override { return {StartPort}; }
    Core::ShotDamage GetShotDamage() const override { return mShotDamage; }
    void SetShotDamage(Core::ShotDamage damage) override { mShotDamage = damage; }
    const std::vector<Host::SceneObject*>* Templates() const override;

    void OnHighStartPort();
    void OnLowStartPort();

    // Machine callback: queues a drop for the next step.
    void Shot();

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override;
    void CreateBody() override;
    void DestroyBody() override;

private:
    void OnSlideContact(Nodus::Physics::PxBody* trigger, Nodus::Physics::PxBody* other,
                        Nodus::Physics::PxContact contact);

    Nodus::Physics::PxBody* mSlideTriggerBody = nullptr;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmBool* Start = nullptr;
    mutable std::vector<Host::SceneObject*> mTemplates;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
