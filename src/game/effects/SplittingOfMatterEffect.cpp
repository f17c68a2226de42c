/*
 * Runs a timed scale and turn on ModelRoot, in one of two directions. Activate picks the start and
 * end rotations and the time left, then enables the component; Update counts the time down, poses
 * the root from the curves and disables the component at the end. Creation goes from a random
 * rotation to identity, splitting from identity to a random one.
 */
#include "game/effects/SplittingOfMatterEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/utils/RandomRange.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/Renderer.h"
#include "host/time/Time.h"
#include "host/core/SceneObservers.h"

namespace Assets::Scripts::Effects {

namespace SplittingOfMatterEffectParts {

// How far the end may stay short of its rotation, in degrees.
constexpr float EndSlack = 4.0f;

// Stretches a random value from 0..1 to -1..1: 0.25 becomes -0.5.
float Signed() {
    return Utils::RandomValue() * 2.0f - 1.0f;
}

} // namespace SplittingOfMatterEffectParts

Host::Quaternion SplittingOfMatterEffect::RandomRotation() const {
    using SplittingOfMatterEffectParts::Signed;
    // Separate variables fix the order of the draws; as function arguments they could be evaluated
    // in any order.
    const float a = Signed(), b = Signed(), c = Signed();
    return Host::Quaternion::Euler(a * RotationAmount, b * RotationAmount, c * RotationAmount);
}

void SplittingOfMatterEffect::Run(bool running) {
    mRunning = running;
    SetEnabled(running);
}

void SplittingOfMatterEffect::Activate(bool isCreation) {
    ++mActivations;
    Host::SceneObservers::TellActivated(*this);
    mCreation = isCreation;
    if (isCreation) {
        mStartRotation = RandomRotation();
        mEndRotation = Host::Quaternion::identity();
        if (TrackModel != nullptr) TrackModel->SetEnabled(true);
        if (TrackEffect != nullptr) TrackEffect->Play();
    } else {
        mStartRotation = Host::Quaternion::identity();
        mEndRotation = RandomRotation();
    }
    // Activating during a run starts the full duration again, with the rotations just chosen.
    mRemaining = Duration;
    Run(true);
}

void SplittingOfMatterEffect::Update() {
    if (!mRunning) return;
    mRemaining -= Host::Engine::Current().time().deltaTime();
    if (mRemaining > 0.0f) {
        // The time has already been counted, so the run still ends when there is no model root.
        if (ModelRoot == nullptr) return;
        // Progress from 0 to 1: with a Duration of 0.1 and 0.025 left, p is 0.75. A Duration of 0
        // doesn't get this far, as no time remains.
        const float p = 1.0f - mRemaining / Duration;
        const float s = mCreation ? CreationScale.Evaluate(p) : SplittingScale.Evaluate(p);
        ModelRoot->SetLocalScale({s, s, s});
        ModelRoot->SetRotation(Host::Quaternion::SlerpUnclamped(mStartRotation, mEndRotation, Rotation.Evaluate(p)));
        return;
    }
    Run(false);
    if (ModelRoot != nullptr) {
        // Turns back from the end towards the start by a random angle, so blocks don't all come to
        // rest exactly aligned; a draw of 0.5 gives 2 degrees.
        const float slack = Utils::RandomValue() * SplittingOfMatterEffectParts::EndSlack;
        ModelRoot->SetRotation(Host::Quaternion::RotateTowards(mEndRotation, mStartRotation, slack));
    }
    // Creation showed the track model and played the effect at its start; splitting hides the one
    // and plays the other only now.
    if (!mCreation) {
        if (TrackModel != nullptr) TrackModel->SetEnabled(false);
        if (TrackEffect != nullptr) TrackEffect->Play();
    }
}

void SplittingOfMatterEffect::Declare(ClassTable& table) {
    table.Class<SplittingOfMatterEffect>("SplittingOfMatterEffect")
        .Field("Duration", &SplittingOfMatterEffect::Duration)
        .Field("CreationScale", &SplittingOfMatterEffect::CreationScale)
        .Field("SplittingScale", &SplittingOfMatterEffect::SplittingScale)
        .Field("Rotation", &SplittingOfMatterEffect::Rotation)
        .Field("RotationAmount", &SplittingOfMatterEffect::RotationAmount)
        .Field("ModelRoot", &SplittingOfMatterEffect::ModelRoot)
        .Field("TrackModel", &SplittingOfMatterEffect::TrackModel)
        .Field("TrackEffect", &SplittingOfMatterEffect::TrackEffect);
}

} // namespace Assets::Scripts::Effects
