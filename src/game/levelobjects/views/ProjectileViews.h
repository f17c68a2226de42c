#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ICreator.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"
#include "nodus/base/Object.h"
#include "nodus/base/Subscription.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>
#include <vector>

namespace Host {
class Light;
class TrailRenderer;
} // namespace Host

namespace Assets::Scripts::Effects {
class AcidBubbleDestructionEffect;
class AcidDropDestructionEffect;
class CommonMaterialPropertyBlock;
class FragmentsFromExplosionEffect;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Models::Bullets {
class AcidBubbleModel;
class AcidBulletModel;
class CableBulletModel;
class GaussBulletModel;
class PlasmaGunBulletModel;
class WanderingChargeBulletModel;
} // namespace Assets::Scripts::LevelObjects::Models::Bullets

namespace Assets::Scripts::LevelObjects::Views {

// Spins the slug, starts it wobbling after 2 units of flight, keeps the largest turns the wobble gave once it
// is over and fades the trail over the next unit; dying, it breaks apart and fades the trail over TrailHideTime.
class GaussBulletView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    static constexpr Host::Vector3 AngleSpeed{180.0f, 15.0f, 15.0f};
    static constexpr float MaxUnbalancedFrequency = 10.0f;
    static constexpr float TrailHideDistance = 1.0f;
    static constexpr float TrailHideTime = 0.25f;

    // Editor-set.
    Models::Bullets::GaussBulletModel* Model = nullptr;
    float UnbalanceInterval = 1.5f;
    Host::SceneObject* WholeModel = nullptr;
    Host::SceneObject* BrokenModel = nullptr;
    Host::Transform* RollRotationRoot = nullptr;
    Host::Transform* YawPitchRotationRoot = nullptr;
    Host::TrailRenderer* Trail = nullptr;
    Effects::CommonMaterialPropertyBlock* TrailPropertyBlock = nullptr;
    Effects::FragmentsFromExplosionEffect* DefaultDestruction = nullptr;

    const Host::Vector3& RotationAngles() const { return mRotationAngles; }
    const Host::Vector3& UnbalancedFrequencyOffset() const { return mUnbalancedFrequencyOffset; }
    const Host::Vector3& AccumulatedUnbalancedSpeed() const { return mAccumulatedUnbalancedSpeed; }
    float TrailOpacity() const { return mTrailOpacity; }
    bool TrailEmitting() const;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}
    // Once per displayed frame, from its slug.
    void ManagedUpdate();

    static void Declare(ClassTable& table);

private:
    void Model_OnStartDying();
    void SetTrailOpacity(float fade);

    Host::Vector3 mRotationAngles;
    Host::Vector3 mUnbalancedFrequencyOffset;
    Host::Vector3 mAccumulatedUnbalancedSpeed;
    float mTrailOpacity = 1.0f;
    Nodus::Subscription mDyingSub;
};

// Grows the drop at the pipe's mouth, stretches its tail before it falls and splashes where it ends.
class AcidBulletView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    static constexpr float DropRadius = 0.15f;
    static constexpr float TailSize = 0.35f;

    // Editor-set.
    Models::Bullets::AcidBulletModel* Model = nullptr;
    Host::SceneObject* Body = nullptr;
    Effects::CommonMaterialPropertyBlock* BodyPropertyBlock = nullptr;
    Effects::AcidDropDestructionEffect* DropDestructionEffectTemplate = nullptr;

    // The "_TailHeight" last set; DropRadius before the first frame that set it.
    float TailHeight() const { return mTailHeight; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}
    // Once per displayed frame, from its drop.
    void ManagedUpdate();

    static void Declare(ClassTable& table);

private:
    void Model_OnDestroy();
    void Model_OnGrowStarted();
    void SetTailHeight(float height);

    float mTailHeight = DropRadius;
    Nodus::Subscription mDestroySub;
    Nodus::Subscription mGrowSub;
};

// Leaves its popping effect where the bubble bursts.
class AcidBubbleView : public Host::SceneComponent,
                       public Models::Common::ISecondary,
                       public Models::Common::ICreator {
public:
    // Editor-set.
    Models::Bullets::AcidBubbleModel* Model = nullptr;
    Effects::AcidBubbleDestructionEffect* DestructionEffect = nullptr;

    // The popping effect, so that the level's render warm-up prepares it before play.
    const std::vector<Host::SceneObject*>* Templates() const override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void Model_OnStartDestruction();

    mutable std::vector<Host::SceneObject*> mTemplates;
    Nodus::Subscription mDestructionSub;
};

// Sizes and colours the spark by its shot damage, and its light with it.
class CableBulletView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Bullets::CableBulletModel* Model = nullptr;
    Host::Transform* Body = nullptr;
    Effects::CommonMaterialPropertyBlock* BodyPropertyBlock = nullptr;
    Host::Light* Light = nullptr;
    // By shot damage: OneQuarter, Half, One.
    std::vector<Host::Color> ShotDamageColors;
    std::vector<float> ShotDamageScales;

    void OnManagedEnable() override;
    void OnManagedDisable() override {}
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    bool mMissingLookLogged = false;
};

// The bolt's look is all in its template.
class PlasmaGunBulletView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Bullets::PlasmaGunBulletModel* Model = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override {}

    static void Declare(ClassTable& table);
};

// A further user of the charge's machine, held while the view is enabled; it answers no callback.
class WanderingChargeBulletView : public Host::SceneComponent,
                                  public Nodus::Object,
                                  public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Bullets::WanderingChargeBulletModel* Model = nullptr;

    WanderingChargeBulletView();
    ~WanderingChargeBulletView() override;

    // None while disabled or without a charge whose machine is made.
    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
};

} // namespace Assets::Scripts::LevelObjects::Views
