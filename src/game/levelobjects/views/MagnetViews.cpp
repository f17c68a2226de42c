/*
 * Draws a magnet's look: a wheel that rolls as it crawls, electric arcs to nearby metal, rings
 * that circle it while no arc lives, and its destruction. MagnetView enables both effects and,
 * through ManagedUpdate, tells the arcs when they may start. Each effect keeps a particle array
 * with one slot per arc or ring, changes it in its own Update and passes it whole to the particle
 * system. A change in the number of arcs comes back to the view as an event, which sets the rings'
 * cap and the hum. MakeInstance has to run before either effect can draw.
 */
#include "game/levelobjects/views/MagnetViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/DissolveDestructionEffect.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/effects/VisibleListener.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/mobs/MagnetModel.h"
#include "game/utils/EulerAngles.h"
#include "game/utils/RandomRange.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "host/time/Time.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxRayCastInfo.h"
#include "nodus/physics/PxScene.h"

#include <fmt/format.h>

#include <cmath>

namespace Assets::Scripts::LevelObjects::Views {

namespace MagnetViewsParts {

// Multiplying turns degrees into radians; Roll divides by it to go the other way.
constexpr float RadiansPerDegree = 0.017453292f;

float FrameTime() {
    return Host::Engine::Current().time().deltaTime();
}

} // namespace MagnetViewsParts

// Clears the subscription and the instance pointer before anything can return, so without a
// template the effect has no instance, and Hand and Stop skip the particle system.
void MagnetParticleEffect::MakeInstance(MagnetView& owner) {
    mOwner = &owner;
    SetEnabled(true);
    // A negative MaxLightsCount gives an empty array instead of a huge size after the unsigned
    // cast.
    mParticles.assign(static_cast<std::size_t>(std::max(MaxLightsCount, 0)), Host::Particle{});
    mVisibleChanged.Reset();
    mElectricLightsInstance = nullptr;
    if (ElectricLights == nullptr) return;
    Host::SceneObject* made = Host::Instantiate(ElectricLights->sceneObject(), &transform());
    auto* listener = made->AddComponent<Effects::VisibleListener>();
    // Both effects return early from Update while mVisible is false, so this callback is what sets
    // them going and pauses them.
    mVisibleChanged =
        listener->OnVisibleStateChanged.Subscribe([this](Effects::VisibleListener*, bool visible) { mVisible = visible; });
    made->transform().SetLocalPosition(Host::Vector3::zero());
    made->transform().SetLocalRotation(Host::Quaternion::identity());
    made->SetActive(true);
    mElectricLightsInstance = made->GetComponent<Host::ParticleSystem>();
    if (mElectricLightsInstance == nullptr) return;
    // One particle is emitted per slot and emission is then switched off, so the system adds none
    // of its own. Reading them back fills the slots with the values the system gave them.
    mElectricLightsInstance->Emit(static_cast<int>(mParticles.size()));
    mElectricLightsInstance->emissionEnabled = false;
    mElectricLightsInstance->GetParticles(mParticles);
}

// Stretches one draw over the range: a draw of 0.5 between 0.2 and 0.35 gives 0.275.
float MagnetParticleEffect::Uniform(float min, float max) {
    return min + (max - min) * Utils::RandomValue(mRandom);
}

// Changes to mParticles reach the particle system only through this call, so each effect makes it
// after its last write of the frame.
void MagnetParticleEffect::Hand() {
    if (mElectricLightsInstance != nullptr) mElectricLightsInstance->SetParticles(mParticles);
}

// Disabling the component ends its Update; MakeInstance enables it again.
void MagnetParticleEffect::Stop() {
    if (mElectricLightsInstance != nullptr) mElectricLightsInstance->Stop();
    SetEnabled(false);
}

MagnetElectricLights::MagnetElectricLights() : mLights([] { return LightUnit(); }) {}

void MagnetElectricLights::ManagedEnable(MagnetView& owner) {
    MakeInstance(owner);
    // Slots of no arc hold no live particle: the array is handed back whole every frame.
    for (Host::Particle& particle : mParticles) particle.remainingLifetime = 0.0f;
    // The right factor acts first. Together they turn the particle's Y axis, which carries the
    // arc's length, onto Z, the axis LookRotation points along the arc.
    mAdditionalParticleRotation =
        Host::Quaternion::AngleAxis(90.0f, Host::Vector3::right()) * Host::Quaternion::AngleAxis(90.0f, Host::Vector3::up());
}

// Keeps each end of the arc in the space of the object it sits on, so the arc follows the rolling
// wheel and a moving target without another ray cast.
void MagnetElectricLights::AddLight(const Host::Vector3& origin, const Host::Vector3& direction,
                                    Models::Common::Model& other, const Host::Vector3& hitPoint) {
    std::int32_t index = 0;
    // Get writes the slot number into index. The same number picks the particle and is what
    // RemoveLight later gives back.
    LightUnit& light = mLights.Get(index);
    light.ParticleIndex = index;
    light.RemainingLifetime = Uniform(Lifetime);
    const Host::Transform& body = mOwner != nullptr ? mOwner->Body() : transform();
    // The magnet end starts a random Width away from the centre: from (5, 2, 0) along (1, 0, 0)
    // with a draw of 0.2 it is (5.2, 2, -0.1) in world space.
    light.LocalPoint = body.InverseTransformPoint(origin + direction * Uniform(Width) - Host::Vector3(0.0f, 0.0f, Thickness));
    light.Other = &other;
    light.OtherObject = &other.sceneObject();
    light.OtherLocalPoint =
        other.transform().InverseTransformPoint(hitPoint - Host::Vector3(0.0f, 0.0f, Uniform(Thickness, 0.5f)));
    // Left at zero until the next Update measures the arc from its two ends.
    light.Direction = Host::Vector3::zero();
    // A direct call is not held to MaxLightsCount as Update is, so the slot may lie past the
    // array; such an arc lives without a particle.
    if (static_cast<std::size_t>(index) < mParticles.size()) {
        Host::Particle& particle = mParticles[static_cast<std::size_t>(index)];
        particle.startLifetime = light.RemainingLifetime;
        particle.remainingLifetime = light.RemainingLifetime;
        if (mElectricLightsInstance != nullptr) particle.startColor = mElectricLightsInstance->startColor.Evaluate(0.0f);
    }
    OnActiveLightsCountChanged.Raise(this);
}

// Takes a position in the list of live arcs, which need not equal the slot: position 0 may hold
// slot 3. The slot is read first because both the particle and Return need it.
void MagnetElectricLights::RemoveLight(std::int32_t position) {
    const std::int32_t slot = mLights[position].ParticleIndex;
    if (static_cast<std::size_t>(slot) < mParticles.size()) mParticles[static_cast<std::size_t>(slot)].remainingLifetime = 0.0f;
    mLights.Return(slot);
    OnActiveLightsCountChanged.Raise(this);
}

// Casts one ray and adds at most one arc. A ray that meets no metal adds nothing, and Update tries
// again next frame while there is room.
void MagnetElectricLights::NewLight() {
    Models::Mobs::MagnetModel* model = mOwner != nullptr ? mOwner->Model : nullptr;
    Nodus::Physics::PxBody* own = model != nullptr ? model->Body() : nullptr;
    Core::Gameplay::LevelWorld* world = model != nullptr ? model->World() : nullptr;
    if (own == nullptr || world == nullptr || world->PxScene() == nullptr) return;
    const Nodus::Vector2f a = model->Position();
    float from = 0.0f;
    float to = 360.0f;
    // Draws below 8 narrow the ray to the quarter turn that goes with the moving direction, 180 to
    // 270 degrees for Yes and 270 to 360 otherwise. The other draws keep the full circle.
    if (Utils::RandomRange(mRandom, 0, 10) < 8) {
        const bool yes = model->MovingDirection() == Nodus::Flip2::Yes;
        from = yes ? 180.0f : 270.0f;
        to = yes ? 270.0f : 360.0f;
    }
    // The angle is measured relative to the surface the magnet sticks to, and StickingOrientation
    // turns it into world space. The flip stays No because the moving direction has already chosen
    // the range of angles.
    const float angle = Uniform(from, to) * MagnetViewsParts::RadiansPerDegree;
    const Nodus::Vector2f dir = Nodus::Conversion::ToVector2f(
        Nodus::Vector2f::Rotate(Nodus::Vector2f(1.0f, 0.0f), angle),
        Nodus::Orientation2(model->StickingOrientation(), Nodus::Flip2::No));
    Nodus::Physics::PxBodyFilter filter;
    const auto& hits = world->PxScene()->RayCast(a, a + dir * MaxLightLength, filter.Set(own));
    // Hits that are not metal models are passed over and do not block the ray, so an arc can reach
    // metal behind them. The first metal hit in the returned order wins.
    for (const Nodus::Physics::PxRayCastInfo* hit : hits) {
        auto* other = hit->Body != nullptr ? dynamic_cast<Models::Common::Model*>(hit->Body->Object) : nullptr;
        if (other == nullptr || dynamic_cast<Models::Mobs::IMetal*>(other) == nullptr) continue;
        AddLight(Host::Vector3(a.X, a.Y, 0.0f), Host::Vector3(dir.X, dir.Y, 0.0f), *other,
                 Host::Vector3(hit->Point.X, hit->Point.Y, 0.0f));
        return;
    }
}

// Adds, then ages and removes, then writes particles, so a dead arc is never placed. While the
// effect is unseen nothing runs, and living arcs keep their remaining time.
void MagnetElectricLights::Update() {
    Models::Mobs::MagnetModel* model = mOwner != nullptr ? mOwner->Model : nullptr;
    if (!mVisible || model == nullptr || model->Body() == nullptr) return;
    if (mEmit && mLights.Count() < MaxLightsCount) NewLight();
    const float deltaTime = MagnetViewsParts::FrameTime();
    const Host::Transform& body = mOwner->Body();
    // Runs from the end because RemoveLight takes entries out of the list during the loop.
    for (std::int32_t i = mLights.Count() - 1; i >= 0; --i) {
        LightUnit& light = mLights[i];
        const Host::SceneObject* other = light.OtherObject.get();
        // A target that is gone ends the arc before its transform is needed.
        if (other == nullptr) {
            RemoveLight(i);
            continue;
        }
        const Host::Vector3 d = body.TransformPoint(light.LocalPoint) - other->transform().TransformPoint(light.OtherLocalPoint);
        const float length = d.magnitude();
        // Ends that almost meet would divide by nearly zero, so the direction becomes zero and the
        // rotation step below leaves it out.
        light.Direction = length > 0.00001f ? d / length : Host::Vector3::zero();
        light.RemainingLifetime -= deltaTime;
        // The length includes depth: ends 0.6 apart in the plane and 0.4 in Z are about 0.72
        // apart. An arc stretched past MaxLightLength ends early.
        if (light.RemainingLifetime <= 0.0f || length > MaxLightLength) RemoveLight(i);
    }
    const float sizeX = mElectricLightsInstance != nullptr ? mElectricLightsInstance->startSize.constant : 1.0f;
    for (std::int32_t i = 0; i < mLights.Count(); ++i) {
        const LightUnit& light = mLights[i];
        const Host::SceneObject* other = light.OtherObject.get();
        if (other == nullptr || static_cast<std::size_t>(light.ParticleIndex) >= mParticles.size()) continue;
        const Host::Vector3 p1 = body.TransformPoint(light.LocalPoint);
        const Host::Vector3 p2 = other->transform().TransformPoint(light.OtherLocalPoint);
        Host::Particle& particle = mParticles[static_cast<std::size_t>(light.ParticleIndex)];
        // Y is the arc's length and X and Z its thickness, centred between the ends: (0, 0, 0) and
        // (0.6, 0.8, 0) give length 1 at (0.3, 0.4, 0).
        particle.startSize3D = Host::Vector3(sizeX, (p2 - p1).magnitude(), sizeX);
        particle.position = (p1 + p2) * 0.5f;
        particle.remainingLifetime = light.RemainingLifetime;
        // An arc of no length has no direction to look along: it keeps the turn it had.
        if (light.Direction.sqrMagnitude() > 0.0f)
            particle.rotation3D = Utils::PositiveEulerAngles(
                Host::Quaternion::LookRotation(light.Direction, Host::Vector3::up()) * mAdditionalParticleRotation);
    }
    Hand();
}

// The base class has no Declare, so its ElectricLights and MaxLightsCount are registered here and
// again for the rings.
void MagnetElectricLights::Declare(ClassTable& table) {
    table.Class<MagnetElectricLights>("MagnetElectricLights")
        .Field("ElectricLights", &MagnetElectricLights::ElectricLights)
        .Field("MaxLightsCount", &MagnetElectricLights::MaxLightsCount)
        .Field("Width", &MagnetElectricLights::Width)
        .Field("Thickness", &MagnetElectricLights::Thickness)
        .Field("MaxLightLength", &MagnetElectricLights::MaxLightLength)
        .Field("Lifetime", &MagnetElectricLights::Lifetime);
}

MagnetElectricRings::MagnetElectricRings() : mLights([] { return LightUnit(); }) {}

// Zero size hides the emitted particles until a ring takes their slot. They are handed over at
// once because Update does nothing until the effect is seen. MaxActiveLightsCount is overwritten
// here, so a value set earlier does not outlast enabling.
void MagnetElectricRings::ManagedEnable(MagnetView& owner) {
    MakeInstance(owner);
    for (Host::Particle& particle : mParticles) particle.startSize3D = Host::Vector3::zero();
    Hand();
    MaxActiveLightsCount = MaxLightsCount;
}

void MagnetElectricRings::Update() {
    if (!mVisible) return;
    const float deltaTime = MagnetViewsParts::FrameTime();
    mCreationTimer += deltaTime;
    // The timer also runs while the cap blocks new rings, so one can appear as soon as the cap
    // rises. The test against the array size matters because the slot is used below without
    // another check.
    if (mCreationTimer >= mNextCreationInterval && mLights.Count() < static_cast<std::int32_t>(mParticles.size()) &&
        mLights.Count() < MaxActiveLightsCount) {
        mCreationTimer = 0.0f;
        mNextCreationInterval = Uniform(CreationInterval);
        std::int32_t index = 0;
        LightUnit& ring = mLights.Get(index);
        ring.ParticleIndex = index;
        ring.RemainingLifetime = Uniform(Lifetime);
        ring.Rotation = Host::Vector3::zero();
        // Y is the ring's spin about its own axis and Z its place on the circle, both in degrees.
        ring.StartRotation = Host::Vector3(0.0f, Uniform(0.0f, 360.0f), Uniform(0.0f, 360.0f));
        float pitch = Uniform(PitchSpeed);
        float yaw = Uniform(YawSpeed);
        if (Utils::RandomRange(mRandom, -1, 1) == -1) pitch = -pitch;
        if (Utils::RandomRange(mRandom, -1, 1) == -1) yaw = -yaw;
        // PitchSpeed therefore drives the spin and YawSpeed the travel round the circle, each with
        // its own random sign.
        ring.RotationSpeed = Host::Vector3(0.0f, pitch, yaw);
        Host::Particle& particle = mParticles[static_cast<std::size_t>(index)];
        particle.startLifetime = ring.RemainingLifetime;
        particle.remainingLifetime = ring.RemainingLifetime;
        if (mElectricLightsInstance != nullptr) {
            particle.startColor = mElectricLightsInstance->startColor.Evaluate(0.0f);
            // Replaces the zero size set on enabling; without this the ring would stay invisible.
            const float size = Uniform(mElectricLightsInstance->startSize.constantMin,
                                       mElectricLightsInstance->startSize.constantMax);
            particle.startSize3D = Host::Vector3(size, size, size);
        }
    }
    const Host::Vector3 up = transform().up();
    const Host::Vector3 centre = transform().position();
    const Host::Quaternion turn = transform().rotation();
    for (std::int32_t i = mLights.Count() - 1; i >= 0; --i) {
        LightUnit& ring = mLights[i];
        ring.Rotation = ring.Rotation + ring.RotationSpeed * deltaTime;
        ring.RemainingLifetime -= deltaTime;
        Host::Particle& particle = mParticles[static_cast<std::size_t>(ring.ParticleIndex)];
        if (ring.RemainingLifetime <= 0.0f) {
            particle.remainingLifetime = 0.0f;
            mLights.Return(ring.ParticleIndex);
            continue;
        }
        // A ring that started at 30 degrees and has moved at 40 degrees a second for half a second
        // stands at 50.
        const float angle = (ring.StartRotation.z + ring.Rotation.z) * MagnetViewsParts::RadiansPerDegree;
        const Host::Vector3 v(std::cos(angle), std::sin(angle), 0.0f);
        const Host::Vector3 c = Host::Vector3::Cross(v, up);
        Host::Quaternion rotation = Host::Quaternion::identity();
        // Where v runs nearly along up, the cross product shrinks towards zero and gives no
        // direction to look along, so the rotation stays identity.
        if (c.magnitude() > Core::CMDefines::Math::LookRotationMagnitudeThreshold)
            rotation = Host::Quaternion::LookRotation(c, Host::Vector3::Cross(c, v)) *
                       Host::Quaternion::AngleAxis(ring.StartRotation.y + ring.Rotation.y, Host::Vector3::up());
        particle.position = centre + turn * (v * Radius);
        particle.rotation3D = Utils::PositiveEulerAngles(rotation);
        particle.remainingLifetime = ring.RemainingLifetime;
    }
    Hand();
}

void MagnetElectricRings::Declare(ClassTable& table) {
    table.Class<MagnetElectricRings>("MagnetElectricRings")
        .Field("ElectricLights", &MagnetElectricRings::ElectricLights)
        .Field("MaxLightsCount", &MagnetElectricRings::MaxLightsCount)
        .Field("MaxActiveLightsCount", &MagnetElectricRings::MaxActiveLightsCount)
        .Field("Radius", &MagnetElectricRings::Radius)
        .Field("Lifetime", &MagnetElectricRings::Lifetime)
        .Field("CreationInterval", &MagnetElectricRings::CreationInterval)
        .Field("YawSpeed", &MagnetElectricRings::YawSpeed)
        .Field("PitchSpeed", &MagnetElectricRings::PitchSpeed);
}

// The arcs fix their magnet ends to this same transform, so those ends turn with the wheel.
Host::Transform& MagnetView::Body() const {
    return RotationRoot != nullptr ? *RotationRoot : transform();
}

// Old subscriptions are dropped first, so none survives if its source is now unset.
void MagnetView::OnManagedEnable() {
    mLightsCountChanged.Reset();
    mStartDestruction.Reset();
    if (ElectricLights != nullptr) {
        ElectricLights->ManagedEnable(*this);
        mLightsCountChanged = ElectricLights->OnActiveLightsCountChanged.Subscribe(
            [this](MagnetElectricLights* lights) { MagnetElectricLights_OnActiveLightsCountChanged(lights); });
    }
    if (ElectricRings != nullptr) ElectricRings->ManagedEnable(*this);
    if (Model != nullptr)
        mStartDestruction = Model->OnStartDestruction.Subscribe(
            [this](const Models::Common::DamageSourceInfo* damage) { Model_OnStartDestruction(damage); });
}

void MagnetView::OnManagedDisable() {
    mLightsCountChanged.Reset();
    mStartDestruction.Reset();
}

// When the magnet neither moves nor flies, the arcs keep their last Emit setting. The null test
// here also covers Roll, which uses Model unchecked.
void MagnetView::ManagedUpdate() {
    if (Model == nullptr) return;
    if (Model->IsMoving()) {
        if (ElectricLights != nullptr) ElectricLights->Emit(true);
        Roll();
    } else if (Model->IsFlying()) {
        if (ElectricLights != nullptr) ElectricLights->Emit(false);
    }
}

void MagnetView::Roll() {
    const float width = Model->LocalBounds().Width();
    // Written as a negation so that a NaN width is refused too; the warning is logged once per
    // view.
    if (!(width > 0.0f)) {
        // The body is a wheel of that diameter: of none it cannot roll.
        if (!mNoWidthLogged)
            Host::LogWarning(fmt::format("{}: a magnet whose box is {} wide does not roll", sceneObject().name(), width));
        mNoWidthLogged = true;
        return;
    }
    const float travel = Model->MovingSpeed() * MagnetViewsParts::FrameTime();
    // Travel over radius, with half the width as radius: 0.02 units on a wheel 0.5 wide is 0.08
    // radians, about 4.6 degrees.
    const float angle = 2.0f * travel / width;
    const float degrees = (Model->MovingDirection() == Nodus::Flip2::Yes ? angle : -angle) / MagnetViewsParts::RadiansPerDegree;
    Host::Transform& body = Body();
    // The new turn goes on the left, so it is about the parent's Z axis whatever way the body is
    // already turned.
    body.SetLocalRotation(Host::Quaternion::AngleAxis(degrees, Host::Vector3::forward()) * body.localRotation());
    mRolled += std::fabs(angle);
    mDistance += std::fabs(travel);
}

// Runs for every arc gained or lost, so Play is called again while other arcs live.
void MagnetView::MagnetElectricLights_OnActiveLightsCountChanged(MagnetElectricLights* lights) {
    if (lights == nullptr) return;
    if (lights->ActiveLightsCount() == 0) {
        if (ElectricRings != nullptr) ElectricRings->MaxActiveLightsCount = lights->MaxLightsCount;
        if (ElectricLightsSound != nullptr) ElectricLightsSound->Stop(0.0f, ElectricLightsSoundTransition);
        return;
    }
    // A cap of 0 only stops new rings; those already circling live out their time.
    if (ElectricRings != nullptr) ElectricRings->MaxActiveLightsCount = 0;
    if (ElectricLightsSound != nullptr) ElectricLightsSound->Play(0.0f, ElectricLightsSoundTransition);
}

// A hit with no damage info takes the fragments branch.
void MagnetView::Model_OnStartDestruction(const Models::Common::DamageSourceInfo* damage) {
    if (damage != nullptr && damage->DamageType == Models::Common::DamageType::Acid) {
        mDestruction = Destruction::Acid;
        if (AcidDestruction != nullptr && Model != nullptr) {
            const Nodus::Vector2f centre = Model->Bounds().Center();
            const auto* source = dynamic_cast<const Models::Common::IPositioned*>(damage->LiveSource());
            // The acid starts at the point of the source's bounds nearest the magnet's centre, or
            // at the centre itself when there is no live source with a position.
            AcidDestruction->Activate(source != nullptr ? Nodus::Vector2f::ClosestPoint(centre, source->Bounds()) : centre);
        }
    } else {
        mDestruction = Destruction::Fragments;
        if (WholeModel != nullptr) WholeModel->SetActive(false);
        if (BrokenModel != nullptr) BrokenModel->SetActive(true);
        if (DefaultDestruction != nullptr) {
            DefaultDestruction->AutoFillPeaces(sceneObject());
            DefaultDestruction->Activate(0.0f);
        }
    }
    // Living arcs fade by their own lifetimes, while the rings stop outright. When the last arc
    // ends the rings' cap rises again, but their Update is off, so none is made.
    if (ElectricLights != nullptr) ElectricLights->Emit(false);
    if (ElectricLightsSound != nullptr) ElectricLightsSound->Stop(0.0f, ElectricLightsSoundTransition);
    if (ElectricRings != nullptr) ElectricRings->Stop();
}

void MagnetView::Declare(ClassTable& table) {
    table.Class<MagnetView>("MagnetView")
        .Field("Model", &MagnetView::Model)
        .Field("RotationRoot", &MagnetView::RotationRoot)
        .Field("WholeModel", &MagnetView::WholeModel)
        .Field("BrokenModel", &MagnetView::BrokenModel)
        .Field("ElectricLights", &MagnetView::ElectricLights)
        .Field("ElectricLightsSound", &MagnetView::ElectricLightsSound)
        .Field("ElectricLightsSoundTransition", &MagnetView::ElectricLightsSoundTransition)
        .Field("ElectricRings", &MagnetView::ElectricRings)
        .Field("DefaultDestruction", &MagnetView::DefaultDestruction)
        .Field("AcidDestruction", &MagnetView::AcidDestruction);
}

} // namespace Assets::Scripts::LevelObjects::Views
