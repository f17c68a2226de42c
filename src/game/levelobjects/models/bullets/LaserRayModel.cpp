/*
 * Traces a laser's beam and turns the laser's state changes into events for the beam's listeners.
 * Enabling subscribes to the laser; a shooting state rising above 0 starts the beam and its return
 * to 0 stops it. In between, each fixed update replaces the segment and end point, damages the
 * body hit and raises OnRayChanged.
 */
#include "game/levelobjects/models/bullets/LaserRayModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/mobs/LaserModel.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"
#include "game/levelobjects/views/LaserViews.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Math.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxRayCastInfo.h"
#include "nodus/physics/PxScene.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Bullets {

namespace {

// Room for the one segment and point a trace makes, kept from the start.
constexpr std::size_t LaserRayRoom = 4;

// Pi divided by 180, so 90 degrees become about 1.5708 radians.
constexpr float LaserRadiansPerDegree = 0.017453292f;

} // namespace

LaserRayModel::LaserRayModel() {
    mSegments.reserve(LaserRayRoom);
    mReflectionPoints.reserve(LaserRayRoom);
}

LaserRayModel::~LaserRayModel() = default;

float LaserRayModel::ShootingState() const {
    return Model != nullptr ? Model->ShootingState() : 0.0f;
}

void LaserRayModel::OnManagedEnable() {
    if (Model != nullptr) {
        mTurnOn = Model->OnTurnOn.Subscribe([this] { Model_OnTurnOn(); });
        mTurnOff = Model->OnTurnOff.Subscribe([this] { Model_OnTurnOff(); });
        mShootingStateChanged = Model->OnShootingStateChanged.Subscribe([this] { Model_OnShootingStateChanged(); });
    }
    if (View != nullptr) View->OnManagedEnable();
}

void LaserRayModel::OnManagedDisable() {
    // Resetting the subscriptions ends the callbacks, which capture this object by pointer.
    mTurnOn.Reset();
    mTurnOff.Reset();
    mShootingStateChanged.Reset();
    if (View != nullptr) View->OnManagedDisable();
}

void LaserRayModel::Model_OnTurnOn() {
    OnTurnOn.Raise();
}

void LaserRayModel::Model_OnTurnOff() {
    OnTurnOff.Raise();
}

// OnStart and OnStop fire only on a crossing: states 0.4, 0.9 and 0 after a resting beam raise
// OnStart once, at 0.4, and OnStop once, at 0. OnShootingStateChanged follows all three times.
// OnStop comes before the lists are cleared, so its listeners still see the last segment.
void LaserRayModel::Model_OnShootingStateChanged() {
    const float state = ShootingState();
    if (state > 0.0f && !mIsShooting) {
        mIsShooting = true;
        OnStart.Raise();
    } else if (!(state > 0.0f) && mIsShooting) {
        mIsShooting = false;
        OnStop.Raise();
        mSegments.clear();
        mReflectionPoints.clear();
    }
    OnShootingStateChanged.Raise();
}

void LaserRayModel::ManagedFixedUpdate() {
    if (!mIsShooting || Model == nullptr) return;
    Trace();
    OnRayChanged.Raise();
}

// Needs a non-null Model, which ManagedFixedUpdate checks.
void LaserRayModel::Trace() {
    // The turned offset gives both the muzzle and the direction of fire. With an offset of (0, 1)
    // after turning, a laser at (2, 3) and a shot distance of 5, the ray runs from (2, 4) to (2,
    // 9): the distance counts from the muzzle.
    const Nodus::Vector2f offset = Nodus::Conversion::ToVector2f(
        Nodus::Vector2f::Rotate(Mobs::LaserModel::RayOriginOffset, Model->GunAngle() * LaserRadiansPerDegree),
        Model->Orientation());
    const Nodus::Vector2f origin = Model->Position() + offset;
    const Nodus::Vector2f end = origin + Nodus::Vector2f::Normalize(offset) * Model->ShotDistance();
    const float state = ShootingState();
    mSegments.clear();
    mReflectionPoints.clear();
    const auto& hits = Static::SceneOf(*Model).RayCast(
        origin, end, Nodus::Physics::PxFilter::LayersFilter().Set(Nodus::Physics::PxLayer::Body));
    if (hits.empty()) {
        mSegments.push_back({origin, end, state});
        return;
    }
    // The beam stops at the first body; it is not reflected.
    const Nodus::Physics::PxRayCastInfo& nearest = *hits.front();
    mSegments.push_back({origin, nearest.Point, state});
    mReflectionPoints.push_back({nearest.Point, state});
    // Damage is a rate, so a step of 0.02 s deals 0.02 and fifty of them deal 1. The laser, not
    // this beam, is named as the source.
    if (auto* taker = dynamic_cast<Common::IOpticalDamageTaker*>(nearest.Body->Object))
        taker->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Optical, Damage * Nodus::Step::DeltaTime,
                                                   Model));
}

std::string LaserRayModel::ToString() const {
    return sceneObject().name();
}

void LaserRayModel::Declare(ClassTable& table) {
    table.Class<LaserRayModel>("LaserRayModel")
        .Field("Model", &LaserRayModel::Model)
        .Field("View", &LaserRayModel::View);
}

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
