#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"
#include "nodus/base/Object.h"
#include "nodus/base/Subscription.h"
#include "nodus/base/Vector2f.h"

#include <vector>

namespace Assets::Scripts::LevelObjects::Views {
class LaserRayView;
}

namespace Assets::Scripts::LevelObjects::Models::Mobs {
class LaserModel;
}

namespace Assets::Scripts::LevelObjects::Models::Bullets {

// One straight piece of a traced ray, with the laser's shooting state when it was traced.
struct LaserRaySegment {
    Nodus::Vector2f Begin;
    Nodus::Vector2f End;
    float ShootingState = 0.0f;
};

// The beam of a laser turret, a part beside it driven by its enable, disable and per-step update. While the
// laser shoots, each step traces one straight segment from the muzzle to the first body in the way, burns
// that body when it takes optical damage, and publishes the segment for the view. The lists keep their room
// from step to step.
class LaserRayModel : public Host::SceneComponent, public Nodus::Object, public virtual Common::IDamageSource {
public:
    // Optical damage a second to what the beam touches.
    static constexpr float Damage = 1.0f;

    using Segment = LaserRaySegment;
    struct ReflectionPoint {
        Nodus::Vector2f Point;
        float ShootingState = 0.0f;
    };

    Nodus::Event<> OnStart;
    Nodus::Event<> OnRayChanged;
    Nodus::Event<> OnStop;
    Nodus::Event<> OnShootingStateChanged;
    Nodus::Event<> OnTurnOn;
    Nodus::Event<> OnTurnOff;

    LaserRayModel();
    ~LaserRayModel() override;

    // Editor-set: the laser and the beam's view.
    Mobs::LaserModel* Model = nullptr;
    Views::LaserRayView* View = nullptr;

    bool IsShooting() const { return mIsShooting; }
    // The laser's shooting state; above 0 while it shoots.
    float ShootingState() const;
    const std::vector<Segment>& Segments() const { return mSegments; }
    const std::vector<ReflectionPoint>& ReflectionPoints() const { return mReflectionPoints; }

    // Called by the laser's own enable and disable.
    void OnManagedEnable();
    void OnManagedDisable();
    void Rebuild() {}
    // Called by the laser's per-step update: the trace, while shooting.
    void ManagedFixedUpdate();

    void Model_OnTurnOn();
    void Model_OnTurnOff();
    void Model_OnShootingStateChanged();

    std::string ToString() const override;

    static void Declare(ClassTable& table);

private:
    void Trace();

    bool mIsShooting = false;
    std::vector<Segment> mSegments;
    std::vector<ReflectionPoint> mReflectionPoints;
    Nodus::Subscription mTurnOn;
    Nodus::Subscription mTurnOff;
    Nodus::Subscription mShootingStateChanged;
};

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
