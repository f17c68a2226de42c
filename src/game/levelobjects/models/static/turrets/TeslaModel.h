#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IDangerous.h"
#include "game/levelobjects/models/mobs/IExternalContact.h"
#include "game/levelobjects/models/static/turrets/TurretMachine.h"
#include "host/core/Fwd.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Subscription.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/FilterType.h"
#include "nodus/physics/PxFwd.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// A tesla coil: its machine charges it and strikes. A strike goes to the hero when one is near, unless an
// electrical taker stands in the line between them and takes it; otherwise to one of the metal objects
// around, in turn; otherwise into one of its discharge points, harmlessly. Touching it shocks.
class TeslaModel : public Common::Primary<Common::PositionedModel>,
                   public virtual Mobs::IDangerous,
                   public virtual Mobs::IExternalContact,
                   public virtual Bullets::IReloadTime,
                   public virtual Common::IInPorts,
                   public virtual Common::IOutPorts,
                   public virtual Common::ILabel,
                   public virtual Bullets::IShotDamage,
                   public virtual Common::IDamageSource,
                   public virtual Common::IPhysicalDamageTaker,
                   public virtual Common::ICellLockForPlacing {
public:
    // The strike leaves from this far above the coil's centre, in its frame.
    static constexpr float BeginHeight = 0.49f;

    // Editor-set.
    Host::TextAsset* StateMachine = nullptr;
    float mReloadTime = 5.0f;
    Core::ShotDamage mShotDamage = Core::ShotDamage::Half;
    Common::InPort* StartPort = nullptr;
    Common::OutPort* ChargedPort = nullptr;
    Common::OutPort* DischargedPort = nullptr;
    std::string mLabel;
    TeslaModel();

    // Where a strike goes when nothing is in reach.
    std::vector<Host::Transform*> mDischargePoints;

    // What the strike is drawn to, or none.
    Host::Transform* Target = nullptr;

    Common::IElectricalDamageTaker* StrikeTaker() const { return mElectricalDamageTaker; }
    std::int32_t StrikeCounter() const { return mRandom; }
    void SetStrikeCounter(std::int32_t value) { mRandom = value; }
    const std::array<Nodus::Bounds2f, 4>& BigArea() const { return mBigArea; }
    const Nodus::Bounds2f& SmallArea() const { return mSmallArea; }
    Nodus::Vector2f BeginPoint() const { return mBeginPoint; }
    Nodus::Physics::PxBody* Body() const { return mTesla; }

    float GetReloadTime() const override { return mReloadTime; }
    void SetReloadTime(float time) override { mReloadTime = time; }
    Core::ShotDamage GetShotDamage() const override { return mShotDamage; }
    void SetShotDamage(Core::ShotDamage damage) override { mShotDamage = damage; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    std::vector<Common::InPort*> GetInPorts() override { return {StartPort}; }
    std::vector<Common::OutPort*> GetOutPorts() override { return {ChargedPort, DischargedPort}; }
    bool PlacingLocked() const override { return true; }

    void TakeDamage(const Common::DamageSourceInfo& info) override { mMachine.TakeDamage(info.Value); }
    // Shocks an electrical taker that touches it.
    void ExternalContact(Common::IModel& toucher) override;

    void OnHighStartPort() { mMachine.SetStart(true); }
    void OnLowStartPort() { mMachine.SetStart(false); }

    // Machine callbacks.
    // Chooses the strike's target and taker.
    void AttackOnEnter();
    // One step of the strike into its taker.
    void AttackOnUpdate();
    void ChargedOnEnter();
    void DischargedOnEnter();
    void DeathOnEnter();

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    // The strike's taker and target, with the objects they belong to.
    void Choose(Common::IElectricalDamageTaker* taker, const Common::Model* target);
    // A chosen object that leaves the level takes no more strike steps.
    void OnObjectDestroy(Common::IModel* model);
    bool StrikeHero();
    bool StrikeMetal(std::span<const Nodus::Bounds2f> area);
    void StrikeDischargePoint();
    // The counter as an index below the count, never negative.
    std::size_t Pick(std::size_t count) const;

    TurretMachine mMachine;
    Nodus::Physics::PxBody* mTesla = nullptr;
    std::int32_t mRandom = 0;
    Common::IElectricalDamageTaker* mElectricalDamageTaker = nullptr;
    const Common::IModel* mTakerModel = nullptr;
    const Common::IModel* mTargetModel = nullptr;
    Nodus::Subscription mObjectDestroy;
    Nodus::Bounds2f mSmallArea;
    std::array<Nodus::Bounds2f, 4> mBigArea;
    Nodus::Vector2f mBeginPoint;
    Nodus::Physics::FilterType<Common::IElectricalDamageTaker> mFilterTesla;
    bool mWarnedNoDischargePoints = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
