/*
 * Gives projectiles their look: a slug that rolls, wobbles and breaks with a fading trail, an acid
 * drop that grows a tail, a bubble that bursts, a cable bullet sized and coloured by its damage,
 * and a charge run by a state machine. Views that listen to their model subscribe on enable, after
 * dropping what an earlier enable left, and let go on disable. The slug and the drop also read
 * their model every update. Destruction effects are prepared at enable and taken when the model
 * dies, with a fresh instance as the fallback.
 */
#include "game/levelobjects/views/ProjectileViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/GameContext.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/effects/CommonMaterialPropertyBlock.h"
#include "game/effects/DestructionCompanions.h"
#include "game/effects/EffectInstances.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/levelobjects/models/bullets/AcidBubbleModel.h"
#include "game/levelobjects/models/bullets/AcidBulletModel.h"
#include "game/levelobjects/models/bullets/CableBulletModel.h"
#include "game/levelobjects/models/bullets/GaussBulletModel.h"
#include "game/levelobjects/models/bullets/PlasmaGunBulletModel.h"
#include "game/levelobjects/models/bullets/WanderingChargeBulletModel.h"
#include "game/utils/RandomRange.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "host/render/Light.h"
#include "host/render/TrailRenderer.h"
#include "host/scenes/SceneManager.h"
#include "host/time/Time.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Assets::Scripts::LevelObjects::Views {

namespace ProjectileViewsParts {

// Property names as the shaders spell them; a name changed here must change in the shaders too, or
// the value no longer arrives.
constexpr const char* AlphaScale = "_AlphaScale";
constexpr const char* TailHeight = "_TailHeight";
constexpr const char* Colour = "_Color";

// Where the wobble starts, in units of flight.
constexpr float WobbleStart = 2.0f;

float FrameTime() {
    return Host::Engine::Current().time().deltaTime();
}

// The effect instances of the model's game; none for a model outside a level.
Effects::EffectInstances* KeptFor(const Models::Common::Model* model) {
    // Checked in this order because the level and world are read from the model, and the game is
    // asked for only once both are there.
    if (model == nullptr || model->Level() == nullptr || model->World() == nullptr) return nullptr;
    return &model->Game().Part<Effects::EffectInstances>();
}

// Made ahead, as the view starts, so that showing the effect in the step makes nothing.
template <class Effect> void Prepare(const Effect* effect, const Models::Common::Model* model) {
    if (effect == nullptr || Host::Engine::Current().scenes().activeScene() == nullptr) return;
    // KeptFor gives null for a model without a level, so the level's transform is reached only
    // when it exists.
    if (Effects::EffectInstances* kept = KeptFor(model)) kept->Prepare(*effect, &model->Level()->transform());
}

// An instance of the effect's template at the view's pose, activated: one made ahead when there is one.
template <class Effect>
void Spawn(const Effect* effect, const Models::Common::Model* model, const Host::Transform& at) {
    // An unset template or a missing active scene makes this do nothing, so callers pass their
    // effect field without checking it.
    if (effect == nullptr || Host::Engine::Current().scenes().activeScene() == nullptr) return;
    Effects::EffectInstances* kept = KeptFor(model);
    Effect* made = kept != nullptr ? kept->Take(*effect, at.position(), at.rotation()) : nullptr;
    // Covers both a model outside a level and a store that returned nothing, so the effect still
    // shows, at the cost of making it now.
    if (made == nullptr) made = Host::Instantiate(*effect, at.position(), at.rotation());
    if (made != nullptr) made->Activate();
}

} // namespace ProjectileViewsParts

bool GaussBulletView::TrailEmitting() const {
    return Trail != nullptr && Trail->emitting;
}

void GaussBulletView::OnManagedEnable() {
    // Lets go of the former subscription first, so a repeated enable cannot leave an old one
    // behind, even when the model is now null.
    OnManagedDisable();
    // Each slug its own phases, so that two fired together wobble apart.
    const float y = Utils::RandomValue() * MaxUnbalancedFrequency;
    // A random value scaled to the range; ManagedUpdate adds it to the distance inside the sine,
    // so an offset of 0.25 shifts the wobble by a quarter of a swing.
    const float z = Utils::RandomValue() * MaxUnbalancedFrequency;
    // The x part stays 0, as the roll about the flight axis has no wobble to shift.
    mUnbalancedFrequencyOffset = Host::Vector3(0.0f, y, z);
    if (Model == nullptr) return;
    mDyingSub = Model->OnStartDying.Subscribe([this] { Model_OnStartDying(); });
}

void GaussBulletView::OnManagedDisable() {
    mDyingSub.Reset();
}

void GaussBulletView::Model_OnStartDying() {
    if (WholeModel != nullptr) WholeModel->SetActive(false);
    if (BrokenModel != nullptr) BrokenModel->SetActive(true);
    if (DefaultDestruction != nullptr) {
        // The pieces come from the broken model, so it is handed over before Activate sets the
        // destruction going.
        if (BrokenModel != nullptr) DefaultDestruction->AutoFillPeaces(*BrokenModel);
        DefaultDestruction->Activate(0.0f);
    }
    // This only stops new trail from being laid; what is already there is faded by ManagedUpdate
    // while the model is dying.
    if (Trail != nullptr) Trail->emitting = false;
}

void GaussBulletView::SetTrailOpacity(float fade) {
    // The opacity can only fall: after 0.4 a fade of 0.7 still leaves 0.4. Both the fade in flight
    // and the one while dying come through here, so a slug that breaks with a half-faded trail
    // does not light it up again.
    mTrailOpacity = std::min(mTrailOpacity, fade);
    if (TrailPropertyBlock != nullptr) TrailPropertyBlock->Set(ProjectileViewsParts::AlphaScale, mTrailOpacity);
}

void GaussBulletView::ManagedUpdate() {
    if (Model == nullptr) return;
    const float dt = ProjectileViewsParts::FrameTime();
    // Flight has three stages by covered distance: a plain roll up to WobbleStart, a growing
    // wobble over the next UnbalanceInterval units, and then a steady turn at the rate the wobble
    // reached.
    if (Model->IsMoving()) {
        const float distance = Model->CoveredDistance();
        const float wobbleEnd = ProjectileViewsParts::WobbleStart + UnbalanceInterval;
        Host::Vector3& angles = mRotationAngles;
        if (distance < ProjectileViewsParts::WobbleStart) {
            // Only the roll advances here, by time, so yaw and pitch stay as they are until the
            // wobble begins.
            angles.x += AngleSpeed.x * dt;
        } else if (distance < wobbleEnd) {
            const float u = distance - ProjectileViewsParts::WobbleStart;
            // The wobble grows evenly from nothing to full: with an interval of 4, a slug at
            // distance 3 has u = 1 and k = 0.25.
            const float k = UnbalanceInterval > 0.0f ? std::clamp(u / UnbalanceInterval, 0.0f, 1.0f) : 1.0f;
            const float turn = 2.0f * std::numbers::pi_v<float>;
            // The roll adds up over time, while yaw and pitch are set outright from the distance,
            // one full swing per unit flown. With k = 0.25, u = 1 and an offset of 0.25 the sine
            // is 1, so yaw is a quarter of AngleSpeed.y.
            const Host::Vector3 next(angles.x + AngleSpeed.x * dt,
                                     AngleSpeed.y * k * std::sin(turn * (u + mUnbalancedFrequencyOffset.y)),
                                     AngleSpeed.z * k * std::sin(turn * (u + mUnbalancedFrequencyOffset.z)));
            Host::Vector3& most = mAccumulatedUnbalancedSpeed;
            // Keeps the largest rise of each angle seen in a single update. The comparison is
            // signed, so an angle swinging down does not raise it; the last stage adds this vector
            // to the angles.
            most = Host::Vector3(std::max(most.x, next.x - angles.x), std::max(most.y, next.y - angles.y),
                                 std::max(most.z, next.z - angles.z));
            // Must follow the comparison above, which needs the angles of the update before.
            angles = next;
        } else {
            // Per frame, as the wobble left it.
            angles = angles + mAccumulatedUnbalancedSpeed;
            SetTrailOpacity(1.0f - std::min(distance - wobbleEnd, TrailHideDistance));
            // SetTrailOpacity has just stored the new value, so emission ends in the same update
            // in which the trail becomes invisible.
            if (mTrailOpacity <= 0.0f && Trail != nullptr) Trail->emitting = false;
        }
        // Roll goes to its own transform and yaw with pitch to another, so the spin about the x
        // axis and the wobble do not mix in one rotation.
        if (RollRotationRoot != nullptr)
            RollRotationRoot->SetLocalRotation(Host::Quaternion::AngleAxis(angles.x, Host::Vector3::right()));
        if (YawPitchRotationRoot != nullptr)
            YawPitchRotationRoot->SetLocalRotation(Host::Quaternion::Euler(0.0f, angles.y, angles.z));
    }
    // The trail stopped emitting as the slug broke; what it left fades out over TrailHideTime.
    if (Model->IsDying() && mTrailOpacity > 0.0f) {
        // DyingState is taken as a share of DyingTime, so the product is seconds: halfway through
        // 2 s gives 1 s, and with a TrailHideTime of 4 s the fade is 0.75. Once the opacity is 0
        // the outer test skips this.
        const float elapsed = Model->DyingState() * Model->DyingTime();
        SetTrailOpacity(1.0f - std::clamp(elapsed / TrailHideTime, 0.0f, 1.0f));
    }
}

void GaussBulletView::Declare(ClassTable& table) {
    // AngleSpeed, MaxUnbalancedFrequency, TrailHideDistance and TrailHideTime are used above but
    // not listed, so this table does not offer them.
    table.Class<GaussBulletView>("GaussBulletView")
        .Field("Model", &GaussBulletView::Model)
        .Field("UnbalanceInterval", &GaussBulletView::UnbalanceInterval)
        .Field("WholeModel", &GaussBulletView::WholeModel)
        .Field("BrokenModel", &GaussBulletView::BrokenModel)
        .Field("RollRotationRoot", &GaussBulletView::RollRotationRoot)
        .Field("YawPitchRotationRoot", &GaussBulletView::YawPitchRotationRoot)
        .Field("Trail", &GaussBulletView::Trail)
        .Field("TrailPropertyBlock", &GaussBulletView::TrailPropertyBlock)
        .Field("DefaultDestruction", &GaussBulletView::DefaultDestruction);
}

void AcidBulletView::OnManagedEnable() {
    OnManagedDisable();
    if (Model == nullptr) return;
    // Done at enable so that the drop's end, which may come in the middle of a step, finds its
    // effect already made.
    ProjectileViewsParts::Prepare(DropDestructionEffectTemplate, Model);
    mDestroySub = Model->OnDestroy.Subscribe([this] { Model_OnDestroy(); });
    mGrowSub = Model->OnGrowStarted.Subscribe([this] { Model_OnGrowStarted(); });
}

void AcidBulletView::OnManagedDisable() {
    mDestroySub.Reset();
    mGrowSub.Reset();
}

void AcidBulletView::Model_OnGrowStarted() {
    // The body is shown from the start of growth and hidden again when the drop is destroyed; its
    // pose in between comes from ManagedUpdate.
    if (Body != nullptr) Body->SetActive(true);
}

void AcidBulletView::Model_OnDestroy() {
    // The body disappears as the splash takes its place, at the pose of the view and not of the
    // body, which ManagedUpdate shifts.
    if (Body != nullptr) Body->SetActive(false);
    ProjectileViewsParts::Spawn(DropDestructionEffectTemplate, Model, transform());
}

void AcidBulletView::SetTailHeight(float height) {
    // Remembered even without a property block, so the view's own record of the height holds
    // either way.
    mTailHeight = height;
    if (BodyPropertyBlock != nullptr) BodyPropertyBlock->Set(ProjectileViewsParts::TailHeight, height);
}

void AcidBulletView::ManagedUpdate() {
    // Once the drop state reaches 1 the updates stop, and the body and tail keep the last pose
    // they were given.
    if (Model == nullptr || !(Model->GetDropState() < 1.0f)) return;
    const float grow = Model->GetGrowState();
    // Half the model's height: the body starts this far above the view's origin and sinks to it as
    // it grows.
    const float h = Model->LocalBounds().Height() * 0.5f;
    Host::Transform* body = Body != nullptr ? &Body->transform() : nullptr;
    if (grow < 0.7f) {
        // The first 0.7 of the growth swells the body: at 0.35 a is 0.5, so it hangs at half of h
        // with half its size. At the end of this part it is at the origin in full size.
        const float a = std::clamp(grow / 0.7f, 0.0f, 1.0f);
        if (body != nullptr) {
            body->SetLocalPosition(Host::Vector3(0.0f, h * (1.0f - a), 0.0f));
            body->SetLocalScale(Host::Vector3(a, a, a));
        }
        // The tail is held at the drop's radius through this part, which is also the value the
        // next part starts from, so the shape does not jump.
        SetTailHeight(DropRadius);
    } else if (grow > 0.7f) {
        // The last 0.3 pulls the tail out: at 0.85 a is 0.5, so the body sits at y -0.1 and the
        // tail is halfway between DropRadius and TailSize. The clamp keeps growth beyond 1 from
        // overshooting.
        const float a = std::clamp((grow - 0.7f) / 0.3f, 0.0f, 1.0f);
        if (body != nullptr) {
            body->SetLocalPosition(Host::Vector3(0.0f, -0.2f * a, 0.0f));
            // Full size, also when a frame passed over the end of the growth.
            body->SetLocalScale(Host::Vector3(1.0f, 1.0f, 1.0f));
        }
        SetTailHeight(DropRadius + (TailSize - DropRadius) * a);
    }
}

void AcidBulletView::Declare(ClassTable& table) {
    table.Class<AcidBulletView>("AcidBulletView")
        .Field("Model", &AcidBulletView::Model)
        .Field("Body", &AcidBulletView::Body)
        .Field("BodyPropertyBlock", &AcidBulletView::BodyPropertyBlock)
        .Field("DropDestructionEffectTemplate", &AcidBulletView::DropDestructionEffectTemplate);
}

const std::vector<Host::SceneObject*>* AcidBubbleView::Templates() const {
    // The list is refilled on each call and has one entry, null when no effect is set, so readers
    // must allow for null. The pointer returned is to the view's own member and lasts as long as
    // the view.
    mTemplates.assign(1, DestructionEffect != nullptr ? &DestructionEffect->sceneObject() : nullptr);
    return &mTemplates;
}

void AcidBubbleView::OnManagedEnable() {
    OnManagedDisable();
    if (Model == nullptr) return;
    // Prepared before the destruction event can arrive, which then has only to take the instance.
    ProjectileViewsParts::Prepare(DestructionEffect, Model);
    mDestructionSub = Model->OnStartDestruction.Subscribe([this] { Model_OnStartDestruction(); });
}

void AcidBubbleView::OnManagedDisable() {
    mDestructionSub.Reset();
}

void AcidBubbleView::Model_OnStartDestruction() {
    // The effect starts at the view's pose at the moment destruction begins.
    ProjectileViewsParts::Spawn(DestructionEffect, Model, transform());
}

void AcidBubbleView::Declare(ClassTable& table) {
    table.Class<AcidBubbleView>("AcidBubbleView")
        .Field("Model", &AcidBubbleView::Model)
        .Field("DestructionEffect", &AcidBubbleView::DestructionEffect);
}

// The look is set once per enable and follows no event, so a damage changed later shows only after
// the view is enabled again.
void CableBulletView::OnManagedEnable() {
    if (Model == nullptr) return;
    // The damage itself is the index, with no shift: damage 0 takes the first entry of each list
    // and damage 2 the third.
    const auto damage = static_cast<std::size_t>(Model->ShotDamage());
    if (damage >= ShotDamageScales.size() || damage >= ShotDamageColors.size()) {
        // What the lists lack keeps the look the template was authored with.
        if (!mMissingLookLogged)
            Host::LogWarning(fmt::format("The cable bullet '{}' has no scale or colour for shot damage {}.",
                                         sceneObject().name(), damage));
        // Set whether or not the warning was just written, so a view that is enabled many times
        // reports its gap once.
        mMissingLookLogged = true;
    }
    // Each list is checked on its own, since their lengths may differ: with three scales and two
    // colours, damage 2 still sets the size and leaves the colour alone.
    if (damage < ShotDamageScales.size() && Body != nullptr) {
        const float scale = ShotDamageScales[damage];
        Body->SetLocalScale(Host::Vector3(scale, scale, scale));
    }
    // Past this point the index is known to lie inside the colour list.
    if (damage >= ShotDamageColors.size()) return;
    const Host::Color colour = ShotDamageColors[damage];
    if (BodyPropertyBlock != nullptr) BodyPropertyBlock->Set(ProjectileViewsParts::Colour, colour);
    // The light shines at half the body's colour in all four channels, so a red of 0.8 becomes
    // 0.4.
    if (Light != nullptr) Light->color = Host::Color(colour.r * 0.5f, colour.g * 0.5f, colour.b * 0.5f, colour.a * 0.5f);
}

void CableBulletView::Declare(ClassTable& table) {
    table.Class<CableBulletView>("CableBulletView")
        .Field("Model", &CableBulletView::Model)
        .Field("Body", &CableBulletView::Body)
        .Field("BodyPropertyBlock", &CableBulletView::BodyPropertyBlock)
        .Field("Light", &CableBulletView::Light)
        .Field("ShotDamageColors", &CableBulletView::ShotDamageColors)
        .Field("ShotDamageScales", &CableBulletView::ShotDamageScales);
}

void PlasmaGunBulletView::Declare(ClassTable& table) {
    // The model is the one field declared for this view.
    table.Class<PlasmaGunBulletView>("PlasmaGunBulletView").Field("Model", &PlasmaGunBulletView::Model);
}

// Constructor and destructor are defaulted here, where ISmMachine.h is included, so the machine's
// type is complete when mMachine is destroyed.
WanderingChargeBulletView::WanderingChargeBulletView() = default;

WanderingChargeBulletView::~WanderingChargeBulletView() = default;

void WanderingChargeBulletView::OnManagedEnable() {
    OnManagedDisable();
    // A model that has no machine of its own gives the view nothing to run, and it stays without
    // one.
    if (Model == nullptr || Model->Machine() == nullptr) return;
    Core::Gameplay::LevelWorld* world = Model->World();
    if (world == nullptr || world->SmScene() == nullptr) return;
    // The view keeps the machine it gets for itself and its model, and must dispose of it in
    // OnManagedDisable.
    mMachine = world->SmScene()->GetMachine(*this, *Model);
}

void WanderingChargeBulletView::OnManagedDisable() {
    // Dispose comes before the reset, while the machine can still be reached. With no machine both
    // steps do nothing, which lets OnManagedEnable call this first.
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
}

void WanderingChargeBulletView::Declare(ClassTable& table) {
    table.Class<WanderingChargeBulletView>("WanderingChargeBulletView")
        .Field("Model", &WanderingChargeBulletView::Model);
}

} // namespace Assets::Scripts::LevelObjects::Views
