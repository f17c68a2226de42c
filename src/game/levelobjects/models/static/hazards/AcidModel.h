#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/ICreator.h"
#include "game/levelobjects/models/common/IMoveSpeed.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IDangerous.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "game/levelobjects/models/static/hazards/HazardModel.h"
#include "nodus/base/Event.h"
#include "nodus/base/Vector2f.h"

#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// An acid pool: its bottom strip, half a unit high, eats 0.5 per second into every acid taker in it, and on
// its Start port it shoots an acid bubble a quarter turn beyond its own orientation (up, by default).
class AcidModel : public HazardModel<Common::IAcidDamageTaker>,
                  public virtual Bullets::IShotDamage,
                  public virtual Common::IMoveSpeed,
                  public virtual Common::IInPorts,
                  public virtual Mobs::IStatic,
                  public virtual Bullets::ILifetime,
                  public virtual Mobs::IDangerous,
                  public virtual Common::ICreator,
                  public virtual Common::IAcidDamageSource {
public:
    Nodus::Event<> OnBubbleCreate;

    Core::ShotDamage mShotDamage = Core::ShotDamage::OneQuarter;
    float mMoveSpeed = 1.0f;
    // The bubble's start in the pool's frame.
    Nodus::Vector2f mBulletStart;
    Common::InPort* StartPort = nullptr;
    float mLifetime = 10.0f;
    Host::SceneObject* BulletTemplate = nullptr;

    Core::ShotDamage GetShotDamage() const override { return mShotDamage; }
    void SetShotDamage(Core::ShotDamage damage) override { mShotDamage = damage; }
    float GetMoveSpeed() const override { return mMoveSpeed; }
    void SetMoveSpeed(float speed) override { mMoveSpeed = speed; }
    std::vector<Common::InPort*> GetInPorts() override { return {StartPort}; }
    float GetLifetime() const override { return mLifetime; }
    void SetLifetime(float lifetime) override { mLifetime = lifetime; }
    const std::vector<Host::SceneObject*>* Templates() const override;

    void OnHighStartPort() { Shot(); }
    // Queues a bubble for the next step.
    void Shot();

    static void Declare(ClassTable& table);

protected:
    Nodus::Bounds2f TriggerBox() const override;
    void Hit() override;

private:
    mutable std::vector<Host::SceneObject*> mTemplates;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
