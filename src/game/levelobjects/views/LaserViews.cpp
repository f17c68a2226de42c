/*
 * Shows a laser gun and its ray by following their models through events. LaserView turns the gun
 * and switches its sound, while LaserRayView keeps one pooled BeamPart for each ray segment. A ray
 * change matches the number of parts to the segments and places them, and a change of shooting
 * state sets their brightness. On a stop the parts go to SmoothHiding, and Update later returns
 * them to the pool once their time is up. Each BeamPart creates its LaserRayPart instance on first
 * show and keeps it through hiding for reuse.
 */
#include "game/levelobjects/views/LaserViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/levelobjects/models/bullets/LaserRayModel.h"
#include "game/levelobjects/models/mobs/LaserModel.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/Renderer.h"
#include "host/time/Time.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Views {

namespace LaserViewsParts {

// Walks the whole subtree, since setting the layer of the root alone would leave the children on
// the layers they have from the template.
void SetLayerDown(Host::Transform& transform, int layer) {
    transform.sceneObject().SetLayer(layer);
    for (std::size_t i = 0; i < transform.childCount(); ++i) SetLayerDown(*transform.GetChild(i), layer);
}

} // namespace LaserViewsParts

void LaserView::OnManagedEnable() {
    // Dropping old subscriptions first means that enabling twice, or with another Model, leaves no
    // handler on the earlier one.
    Unsubscribe();
    if (Model == nullptr) return;
    mRotate = Model->OnRotate.Subscribe([this] { Model_OnRotate(); });
    mForceRotate = Model->OnForceRotate.Subscribe([this] { Model_OnRotate(); });
    mTurnOn = Model->OnTurnOn.Subscribe([this] {
        if (WorkSound != nullptr) WorkSound->Play(0.0f, 0.15f);
    });
    mTurnOff = Model->OnTurnOff.Subscribe([this] {
        if (WorkSound != nullptr) WorkSound->Stop(0.0f, 0.15f);
    });
}

void LaserView::OnManagedDisable() {
    Unsubscribe();
}

void LaserView::Unsubscribe() {
    mRotate.Reset();
    mForceRotate.Reset();
    mTurnOn.Reset();
    mTurnOff.Reset();
}

// Sets the pose from the model's starting angle, without waiting for a rotate event.
void LaserView::Rebuild() {
    if (Model != nullptr && RotationRoot != nullptr)
        RotationRoot->SetLocalRotation(
            Host::Quaternion::AngleAxis(Model->GetStartAngleInDegrees(), Host::Vector3::forward()));
}

// Serves both the normal and the forced rotation. The angle is absolute and not added to the last
// one, so a missed event is made good by the next.
void LaserView::Model_OnRotate() {
    if (Model != nullptr && RotationRoot != nullptr)
        RotationRoot->SetLocalRotation(Host::Quaternion::AngleAxis(Model->GunAngle(), Host::Vector3::forward()));
}

void LaserView::Declare(ClassTable& table) {
    table.Class<LaserView>("LaserView")
        .Field("Model", &LaserView::Model)
        .Field("RotationRoot", &LaserView::RotationRoot)
        .Field("WorkSound", &LaserView::WorkSound);
}

// Starts with empty blocks, so values from an earlier use of a pooled part are gone. Nothing
// reaches the renderers until UpdateBeam or UpdateScale pushes a block.
void LaserRayPart::ManagedAwake() {
    mBeamBlock = Host::MaterialPropertyBlock();
    mFlashBlock = Host::MaterialPropertyBlock();
}

void LaserRayPart::UpdateBeam(bool isTurnOn, float intensity) {
    float beam = 0.0f;
    float spiral = 0.0f;
    if (isTurnOn) {
        beam = intensity;
        // While turning on, the spiral stays at 0 up to the threshold and then grows twice as fast
        // as the intensity: 0.1 above the threshold gives 0.2.
        spiral = intensity > SpiralOnThreshold ? (intensity - SpiralOnThreshold) * 2.0f : 0.0f;
    } else {
        // While turning off, the beam fades at double speed: intensity 0.75 gives 0.5, and from
        // 0.5 down it is 0. The spiral holds at 1 until the intensity drops below its threshold,
        // then falls at the same double rate, 0.1 below giving 0.8.
        beam = std::clamp(1.0f - (1.0f - intensity) * 2.0f, 0.0f, 1.0f);
        spiral = intensity < SpiralOnThreshold ? 1.0f - (SpiralOnThreshold - intensity) * 2.0f : 1.0f;
    }
    mBeamBlock.SetFloat("_Beam", beam);
    mBeamBlock.SetFloat("_Spiral", spiral);
    if (Beam != nullptr) Beam->SetPropertyBlock(mBeamBlock);
    mFlashBlock.SetFloat("_Intensity", beam);
    if (Flash != nullptr) Flash->SetPropertyBlock(mFlashBlock);
}

void LaserRayPart::UpdateScale(float scale) {
    // The scale shares a block with _Beam and _Spiral, so pushing it here sends their last values
    // along.
    mBeamBlock.SetFloat("_Scale", scale);
    if (Beam != nullptr) Beam->SetPropertyBlock(mBeamBlock);
}

void LaserRayPart::Declare(ClassTable& table) {
    table.Class<LaserRayPart>("LaserRayPart")
        .Field("Beam", &LaserRayPart::Beam)
        .Field("Flash", &LaserRayPart::Flash)
        .Field("HideEffect", &LaserRayPart::HideEffect);
}

// The instance is made once, under the owner's transform and on the owner's layer, and belongs to
// this part until ManagedDestroy. Without a template the part still becomes Active, but has
// nothing to show, and the other methods check for that.
void LaserRayView::BeamPart::ForceShow(const LaserRayView& owner, const LaserRayPart* partTemplate) {
    if (mViewInstance == nullptr && partTemplate != nullptr) {
        mViewInstance = Host::Instantiate(*partTemplate, &owner.transform());
        LaserViewsParts::SetLayerDown(mViewInstance->transform(), owner.sceneObject().layer());
    }
    mState = BeamPartState::Active;
    mTimer = 0.0f;
    if (mViewInstance == nullptr) return;
    mViewInstance->sceneObject().SetActive(true);
    // Called by hand on each show, as a reused instance needs fresh property blocks.
    mViewInstance->ManagedAwake();
    if (mViewInstance->Beam != nullptr) mViewInstance->Beam->SetEnabled(true);
    if (mViewInstance->HideEffect != nullptr) mViewInstance->HideEffect->Stop();
}

// Takes a fading part back into use. SmoothHide leaves the scene object active, so it needs no
// switching on, and the property blocks keep their values.
void LaserRayView::BeamPart::ShowAgain() {
    mState = BeamPartState::Active;
    mTimer = 0.0f;
    if (mViewInstance == nullptr) return;
    if (mViewInstance->Beam != nullptr) mViewInstance->Beam->SetEnabled(true);
    if (mViewInstance->HideEffect != nullptr) mViewInstance->HideEffect->Stop();
}

// The instance is switched off but not destroyed, so the next ForceShow can reuse it.
void LaserRayView::BeamPart::ForceHide() {
    mState = BeamPartState::NonActive;
    if (mViewInstance != nullptr) mViewInstance->sceneObject().SetActive(false);
}

// Only the state and the timer change: the object stays visible while Update counts, and
// UpdatePosition ignores the part from here on.
void LaserRayView::BeamPart::SmoothHide() {
    mState = BeamPartState::SmoothHiding;
    mTimer = 0.0f;
}

void LaserRayView::BeamPart::UpdatePosition(const Host::Vector3& start, const Host::Vector3& end, float startWidth,
                                            float endWidth) {
    if (mState != BeamPartState::Active || mViewInstance == nullptr) return;
    const Host::Vector3 d = end - start;
    const float length = d.magnitude();
    Host::Transform& placed = mViewInstance->transform();
    // The part sits at the middle of the segment. From (0, 0) to (6, 0) the length is 6, the
    // centre is (3, 0), and the half length 3 goes into the beam's scale, the effect's radius and
    // _Scale.
    placed.SetPosition(start + d * 0.5f);
    // Along a zero vector there is no look rotation: the part keeps the one it has.
    if (length >= 0.00001f)
        placed.SetRotation(Host::Quaternion::LookRotation(d, Host::Vector3::up()) *
                           Host::Quaternion::AngleAxis(90.0f, Host::Vector3::up()));
    // The mean of both widths, halved once more: 0.4 at both ends gives a scale of 0.2.
    const float width = (startWidth + endWidth) * 0.5f * 0.5f;
    if (mViewInstance->Beam != nullptr)
        mViewInstance->Beam->transform().SetLocalScale(Host::Vector3(width, length * 0.5f, width));
    if (mViewInstance->HideEffect != nullptr) mViewInstance->HideEffect->shapeRadius = length * 0.5f;
    mViewInstance->UpdateScale(length * 0.5f);
    if (mViewInstance->Flash != nullptr)
        mViewInstance->Flash->transform().SetLocalPosition(Host::Vector3(-length * 0.5f, 0.0f, 0.12f));
}

void LaserRayView::BeamPart::UpdateIntensity(bool isTurnOn, float intensity) {
    if (mViewInstance == nullptr) return;
    Host::ParticleSystem* hide = mViewInstance->HideEffect;
    // Only an Active part that is turning off drives the effect. The isPlaying checks keep
    // repeated state changes from restarting it, and it stops if the intensity climbs back to the
    // threshold.
    if (!isTurnOn && mState == BeamPartState::Active && hide != nullptr) {
        if (intensity < HideEffectThreshold) {
            if (!hide->isPlaying()) hide->Play();
        } else if (hide->isPlaying()) {
            hide->Stop();
        }
    }
    mViewInstance->UpdateBeam(isTurnOn, intensity);
}

void LaserRayView::BeamPart::Update(float deltaTime) {
    if (mState != BeamPartState::SmoothHiding) return;
    // The timer is tested before the step is added, so the part goes NonActive one update after
    // the time has been reached.
    if (mTimer >= HideEffectTime)
        mState = BeamPartState::NonActive;
    else
        mTimer += deltaTime;
}

void LaserRayView::BeamPart::ManagedDestroy() {
    // Destroys the whole scene object, not just the component; clearing the pointer lets a later
    // ForceShow create a new one.
    if (mViewInstance != nullptr) Host::Destroy(&mViewInstance->sceneObject());
    mViewInstance = nullptr;
}

// The pool calls this factory when it needs a new part, and mMade counts those calls. The lambda
// captures this, so the view has to stay at its address.
LaserRayView::LaserRayView()
    : mBeamParts([this] {
          ++mMade;
          return BeamPart();
      }) {}

void LaserRayView::OnManagedEnable() {
    Unsubscribe();
    if (Model == nullptr) return;
    mShootingStateChanged = Model->OnShootingStateChanged.Subscribe([this] { OnShootingStateChanged(); });
    mRayChanged = Model->OnRayChanged.Subscribe([this] { OnRayChanged(); });
    mStart = Model->OnStart.Subscribe([this] { OnStart(); });
    mStop = Model->OnStop.Subscribe([this] { OnStop(); });
    mTurnOnSubscription = Model->OnTurnOn.Subscribe([this] { OnTurnOn(); });
    mTurnOffSubscription = Model->OnTurnOff.Subscribe([this] { OnTurnOff(); });
}

void LaserRayView::OnManagedDisable() {
    // The instances are destroyed before Clear, while the parts can still be reached by index.
    for (std::int32_t i = 0; i < mBeamParts.Count(); ++i) mBeamParts[i].ManagedDestroy();
    mBeamParts.Clear();
    Unsubscribe();
}

void LaserRayView::Unsubscribe() {
    mShootingStateChanged.Reset();
    mRayChanged.Reset();
    mStart.Reset();
    mStop.Reset();
    mTurnOnSubscription.Reset();
    mTurnOffSubscription.Reset();
}

// Nothing goes back to the pool yet; the parts keep their places in the list until Update finds
// them NonActive.
void LaserRayView::OnStop() {
    for (std::int32_t i = 0; i < mBeamParts.Count(); ++i) mBeamParts[i].SmoothHide();
}

void LaserRayView::OnShootingStateChanged() {
    if (Model == nullptr) return;
    const float state = Model->ShootingState();
    for (std::int32_t i = 0; i < mBeamParts.Count(); ++i) mBeamParts[i].UpdateIntensity(mInTurnOnState, state);
}

void LaserRayView::OnRayChanged() {
    if (Model != nullptr) MatchSegments(Model->Segments());
}

// Brings the part count to the segment count, then places part i on segment i. Surplus parts leave
// from the end, so with three parts and one segment positions 2 and 1 go and part 0 keeps its
// segment. An empty span hides all parts at once, without a fade.
void LaserRayView::MatchSegments(std::span<const Models::Bullets::LaserRaySegment> segments) {
    const auto n = static_cast<std::int32_t>(segments.size());
    while (mBeamParts.Count() < n) {
        std::int32_t index = 0;
        BeamPart& part = mBeamParts.Get(index);
        // The pool's index is stored in the part because Return asks for it later.
        part.Index = index;
        part.ForceShow(*this, PartTemplate);
    }
    while (mBeamParts.Count() > n) {
        BeamPart& part = mBeamParts[mBeamParts.Count() - 1];
        part.ForceHide();
        mBeamParts.Return(part.Index);
    }
    for (std::int32_t i = 0; i < n; ++i) {
        const auto& segment = segments[static_cast<std::size_t>(i)];
        BeamPart& part = mBeamParts[i];
        // A part still fading from the last stop would take no place, and the new beam would stay unseen.
        if (part.State() != BeamPartState::Active) part.ShowAgain();
        const float width = BeamWidth.Evaluate(segment.ShootingState);
        part.UpdatePosition(Host::Vector3(segment.Begin.X, segment.Begin.Y, 0.0f),
                            Host::Vector3(segment.End.X, segment.End.Y, 0.0f), width, width);
    }
}

std::int32_t LaserRayView::Hiding() const {
    std::int32_t hiding = 0;
    for (std::int32_t i = 0; i < mBeamParts.Count(); ++i)
        if (mBeamParts[i].State() == BeamPartState::SmoothHiding) ++hiding;
    return hiding;
}

void LaserRayView::Update() {
    const float deltaTime = Host::Engine::Current().time().deltaTime();
    // Runs from the end because Return shortens the list during the walk, and the positions still
    // to visit are the lower ones.
    for (std::int32_t i = mBeamParts.Count() - 1; i >= 0; --i) {
        BeamPart& part = mBeamParts[i];
        part.Update(deltaTime);
        if (part.State() != BeamPartState::NonActive) continue;
        part.ForceHide();
        mBeamParts.Return(part.Index);
    }
}

// Declares just the model, the template and the width curve; the pool and the subscriptions are
// run-time state that is built up on enabling and on ray changes.
void LaserRayView::Declare(ClassTable& table) {
    table.Class<LaserRayView>("LaserRayView")
        .Field("Model", &LaserRayView::Model)
        .Field("PartTemplate", &LaserRayView::PartTemplate)
        .Field("BeamWidth", &LaserRayView::BeamWidth);
}

void LaserRayReflectPoint::Declare(ClassTable& table) {
    table.Class<LaserRayReflectPoint>("LaserRayReflectPoint").Field("Star", &LaserRayReflectPoint::Star);
}

void LaserRayBeamHideEffectPart::Declare(ClassTable& table) {
    table.Class<LaserRayBeamHideEffectPart>("LaserRayBeamHideEffectPart")
        .Field("Particles", &LaserRayBeamHideEffectPart::Particles);
}

} // namespace Assets::Scripts::LevelObjects::Views
