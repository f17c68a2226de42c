/*
 * Crushes a model's body along one axis in fixed steps, then destroys it, while a view mirrors the
 * process on screen. The effect moves from Scale through Explosion to Complete and raises an event
 * at each change; the view subscribes to those events, scales its root and, at Explosion, swaps
 * the model for a fragment effect. Activate must have accepted a body before the fixed updates do
 * anything.
 */
#include "game/effects/PressureDestructionEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "host/core/SceneObservers.h"
#include "nodus/physics/PxBody.h"

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::Effects {

namespace PressureDestructionEffectParts {
// The framework's float tolerance.
constexpr float Tolerance = 0.0001f;
} // namespace PressureDestructionEffectParts

void PressureDestructionEffect::SetState(State state) {
    // Stored before the event is raised, because listeners read CurrentState() from inside their
    // handler.
    mState = state;
    if (state != State::None) Host::SceneObservers::TellActivated(*this);
    OnStateChanged.Raise();
}

void PressureDestructionEffect::Activate(Nodus::Axis2 axis, LevelObjects::Models::Common::PhysicalModel& model) {
    // Without a body nothing starts and the state stays as it was; the warning is logged once per
    // component, however often this is called.
    if (model.Body() == nullptr) {
        if (!mToldNoBody) Host::LogWarning("Pressure destruction of " + model.sceneObject().name() + " without a body.");
        mToldNoBody = true;
        return;
    }
    mModel = &model;
    mBody = model.Body();
    // Kept as the reference for the whole run: each step scales these bounds, not the last result,
    // so the shrinking doesn't compound.
    mBounds = mBody->LocalBounds();
    mAxis = axis;
    mStatus = 0.0f;
    mStepSize = 1.0f / static_cast<float>(Steps);
    mStep = 0;
    SetState(State::Scale);
}

void PressureDestructionEffect::ManagedFixedUpdate() {
    if (mState == State::Scale) {
        ++mStep;
        mStatus = std::min(mStatus + mStepSize, 1.0f);
        // Adding up 1 / Steps in floats may miss 1 slightly, hence the tolerance. With 4 steps the
        // status goes 0.25, 0.5, 0.75, and the fourth tick explodes instead of scaling.
        if (std::fabs(mStatus - 1.0f) <= PressureDestructionEffectParts::Tolerance) {
            SetState(State::Explosion);
        } else {
            // Halfway, a MinimumSize of 0.2 gives 0.6 along the axis, and a MaximumSize of 1.5
            // gives 1.25 across it.
            const float along = MinimumSize + (1.0f - MinimumSize) * (1.0f - mStatus);
            const float across = 1.0f + (MaximumSize - 1.0f) * mStatus;
            Nodus::Bounds2f box = mBounds;
            // The body's box shrinks along the chosen axis only; the widening across it goes just
            // to the scale sent to listeners.
            if (mAxis == Nodus::Axis2::X) {
                box.MinX *= along;
                box.MaxX *= along;
                mLastScale = {along, across, across};
            } else {
                box.MinY *= along;
                box.MaxY *= along;
                mLastScale = {across, along, across};
            }
            // Skipped if the model no longer has the body that was measured at activation, since
            // the bounds belong to that one.
            if (mModel->Body() == mBody && mBody != nullptr) mModel->SetLocalBounds(box);
            OnScaleChanged.Raise(mLastScale);
        }
    }
    // Tested separately, not as an else, so the tick that reaches Explosion also destroys the body
    // and completes. Explosion listeners have already run by then, with the body still in place.
    if (mState == State::Explosion) {
        mModel->ManualDestroyBody();
        mBody = nullptr;
        SetState(State::Complete);
    }
}

void PressureDestructionEffect::Declare(ClassTable& table) {
    table.Class<PressureDestructionEffect>("PressureDestructionEffect")
        .Field("MaximumSize", &PressureDestructionEffect::MaximumSize)
        .Field("MinimumSize", &PressureDestructionEffect::MinimumSize);
}

void PressureDestructionEffectView::ManualAwake() {
    // A repeated call doesn't subscribe twice. With no Model the flag stays unset, so a later call
    // can still connect.
    if (mAwake || Model == nullptr) return;
    mAwake = true;
    mStateChanged = Model->OnStateChanged.Subscribe([this] { Model_OnStateChanged(); });
    mScaleChanged = Model->OnScaleChanged.Subscribe([this](Host::Vector3 scale) { Model_OnScaleChanged(scale); });
}

void PressureDestructionEffectView::Model_OnScaleChanged(const Host::Vector3& scale) {
    if (ScaleRoot != nullptr) ScaleRoot->SetLocalScale(scale);
}

void PressureDestructionEffectView::Model_OnStateChanged() {
    // Scale and Complete are ignored, so the swap to fragments happens once per run.
    if (Model->CurrentState() != PressureDestructionEffect::State::Explosion) return;
    if (ModelRoot != nullptr) ModelRoot->SetActive(false);
    if (FragmentsFromExplosionEffect == nullptr) return;
    // A crush along X turns the fragments by 90 degrees about the forward axis, so one template
    // serves both axes. Multiplied from the left, the turn applies on top of the view's own
    // rotation.
    const Host::Quaternion turn = Model->Axis() == Nodus::Axis2::X
                                      ? Host::Quaternion::AngleAxis(90.0f, Host::Vector3::forward())
                                      : Host::Quaternion::identity();
    mBlast = Host::Instantiate(*FragmentsFromExplosionEffect, transform().position(), turn * transform().rotation());
    // The namespace is spelled out because the member of the same name hides the class here.
    if (auto* blast = mBlast->GetComponent<Effects::FragmentsFromExplosionEffect>()) blast->Activate(0.0f);
}

void PressureDestructionEffectView::Declare(ClassTable& table) {
    table.Class<PressureDestructionEffectView>("PressureDestructionEffectView")
        .Field("Model", &PressureDestructionEffectView::Model)
        .Field("ScaleRoot", &PressureDestructionEffectView::ScaleRoot)
        .Field("ModelRoot", &PressureDestructionEffectView::ModelRoot)
        .Field("FragmentsFromExplosionEffect", &PressureDestructionEffectView::FragmentsFromExplosionEffect);
}

} // namespace Assets::Scripts::Effects
