/*
 * Runs lightning attacks by rewriting a local copy of one particle system's particles each frame.
 * Initialize must come first, as it sizes that copy and makes the bolts, each owning a fixed run
 * of seven entries. Execute gives the bolts their random timing and shape and enables the
 * component. Update then takes each bolt from Wait through Show to Hide, hands the whole array
 * back to the system, and disables the component once all bolts are hidden.
 */
#include "game/effects/TeslaLightingEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/utils/EulerAngles.h"
#include "game/utils/RandomRange.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Transform.h"
#include "host/physics/Physics.h"
#include "host/platform/Logger.h"
#include "host/time/Time.h"
#include "host/core/SceneObservers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

namespace Assets::Scripts::Effects {

// Bolt points are laid out along local x while LookRotation aims z, so this quarter turn brings x
// onto the bolt's direction.
const Host::Quaternion& TeslaLightingEffect::AdditionalRotation() {
    static const Host::Quaternion rotation = Host::Quaternion::Euler(0.0f, -90.0f, 0.0f);
    return rotation;
}

// Brings a particle's y axis, the one stretched to the segment's length, onto the forward axis
// that LookRotation aims along the segment.
const Host::Quaternion& TeslaLightingEffect::AdditionalParticleRotation() {
    static const Host::Quaternion rotation =
        Host::Quaternion::Euler(90.0f, 0.0f, 0.0f) * Host::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    return rotation;
}

// Bolt 2, for example, owns particles 14 to 20. The owner is kept by address, so it must stay in
// place while its bolts exist.
TeslaLightingEffect::LightInstance::LightInstance(TeslaLightingEffect& owner, int index)
    : mOwner(&owner), mIndex(index), mFirstParticle(index * PartsNum) {}

void TeslaLightingEffect::LightInstance::Execute(Host::Transform* start, const Host::Vector3& startOffset,
                                                 Host::Transform* end) {
    TeslaLightingEffect& owner = *mOwner;
    const float length = owner.mEffectLength;
    mElapsed = 0.0f;
    mState = State::Wait;
    mStart = start != nullptr ? &start->sceneObject() : nullptr;
    mEnd = end != nullptr ? &end->sceneObject() : nullptr;
    // The first bolt shows at once, the others within the first half of the effect. With the
    // default lifetime range and a length of 1, a bolt waits at most 0.5 and lives at most 0.5, so
    // the attack fits its length to within a frame.
    mActivationTime = mIndex == 0 ? 0.0f : owner.Uniform(0.0f, length * 0.5f);
    mLifetime = owner.Uniform(owner.LightsLifeTimeRange.x * length, owner.LightsLifeTimeRange.y * length);
    mStartOffset = startOffset;
    mEndOffset = Host::InsideUnitSphere([&owner] { return owner.Uniform01(); }) * owner.EndPointDistanceRandom;
    UpdateStartAndEndPointsInfos();

    mPoints[0] = Host::Vector3::zero();
    mPointSpeeds[0] = Host::Vector3::zero();
    mPoints[PointsCount - 1] = Host::Vector3(1.0f, 0.0f, 0.0f);
    mPointSpeeds[PointsCount - 1] = Host::Vector3::zero();
    const float speed = owner.Uniform(owner.LightSpeedAmplitudeRange.x, owner.LightSpeedAmplitudeRange.y);
    for (int k = 0; k < PointsNum; ++k) {
        const float amplitude = owner.Uniform(owner.LightPointsAmplitudeRange.x, owner.LightPointsAmplitudeRange.y);
        // Every inner point on the positive side of the bolt.
        const float side = 1.0f;
        // x is a fraction of the bolt's length, from 1/7 to 6/7 in even steps, while y is a
        // distance that does not grow with the bolt.
        mPoints[static_cast<std::size_t>(k + 1)] =
            Host::Vector3(static_cast<float>(k + 1) / static_cast<float>(PartsNum), side * amplitude, 0.0f);
        // A parabola over the inner points: k = 0 gives 0, k = 1 and 5 give 5/3, k = 2 and 4 give
        // 8/3, and k = 3 the peak of 3, so the middle drifts fastest.
        const float weight = static_cast<float>(9 - (k - 3) * (k - 3)) / 3.0f;
        mPointSpeeds[static_cast<std::size_t>(k + 1)] = owner.LightPointsLocalMovingDirection * (speed * weight);
    }
}

// A destroyed object leaves its last read values in place, so a running bolt goes on from where
// that end was.
void TeslaLightingEffect::LightInstance::UpdateStartAndEndPointsInfos() {
    if (const Host::SceneObject* start = mStart.get()) {
        mStartPoint = start->transform().position();
        mStartOrientation = start->transform().rotation();
    }
    if (const Host::SceneObject* end = mEnd.get()) mEndPoint = end->transform().position();
}

void TeslaLightingEffect::LightInstance::CalculateFrameVariables() {
    // The start offset turns with the start object; the end offset is added along the world axes.
    mFrameStartPoint = mStartPoint + mStartOrientation * mStartOffset;
    mFrameEndPoint = mEndPoint + mEndOffset;
    const Host::Vector3 along = mFrameEndPoint - mFrameStartPoint;
    mFrameLength = along.magnitude();
    // Coinciding ends give a zero direction instead of a division by almost zero.
    const Host::Vector3 direction = mFrameLength > 0.00001f ? along * (1.0f / mFrameLength) : Host::Vector3::zero();
    mFrameOrientation = Host::Quaternion::LookRotation(direction) * AdditionalRotation();
}

Host::Vector3 TeslaLightingEffect::LightInstance::GetPoint(int index) const {
    const Host::Vector3& point = mPoints[static_cast<std::size_t>(index)];
    // Only x is scaled by the length: in a bolt 7 long, x = 1/7 lies 1 from the start, while y and
    // z stay as they are.
    return mFrameStartPoint + mFrameOrientation * Host::Vector3(point.x * mFrameLength, point.y, point.z);
}

void TeslaLightingEffect::LightInstance::Update(float dTime) {
    TeslaLightingEffect& owner = *mOwner;
    std::vector<Host::Particle>& particles = owner.mParticles;
    if (mState == State::Hide) return;
    if (mState == State::Wait) {
        mElapsed += dTime;
        if (mElapsed < mActivationTime) return;
        mState = State::Show;
        // The clock restarts to measure the lifetime, and the code runs on into the shown part, so
        // the bolt is drawn in this same frame with dTime already counted.
        mElapsed = 0.0f;
        ++owner.mShownInLastAttack;
        const float size = owner.Target != nullptr ? owner.Target->startSize.Evaluate(0.0f) : 1.0f;
        for (int k = 0; k < PartsNum; ++k) {
            Host::Particle& particle = particles[static_cast<std::size_t>(mFirstParticle + k)];
            particle.startSize3D = Host::Vector3(size, size, size);
            particle.remainingLifetime = mLifetime;
            particle.startLifetime = mLifetime;
        }
    }
    mElapsed += dTime;
    if (mElapsed >= mLifetime) {
        mState = State::Hide;
        mElapsed = 0.0f;
        // The array is written back every frame: without this a hidden bolt would keep its last lifetime.
        for (int k = 0; k < PartsNum; ++k) particles[static_cast<std::size_t>(mFirstParticle + k)].remainingLifetime = 0.0f;
        return;
    }
    UpdateStartAndEndPointsInfos();
    CalculateFrameVariables();
    // The end points have zero speed, so they stay fixed to the frame's ends while the inner ones
    // drift.
    for (std::size_t k = 0; k < mPoints.size(); ++k) mPoints[k] = mPoints[k] + mPointSpeeds[k] * dTime;
    for (int k = 0; k < PartsNum; ++k) {
        const Host::Vector3 p = GetPoint(k);
        const Host::Vector3 q = GetPoint(k + 1);
        const Host::Vector3 segment = q - p;
        const float length = segment.magnitude();
        Host::Particle& particle = particles[static_cast<std::size_t>(mFirstParticle + k)];
        particle.position = (p + q) * 0.5f;
        particle.remainingLifetime = mLifetime - mElapsed;
        // Only y follows the segment; x and z keep the width set when the bolt was shown.
        particle.startSize3D = Host::Vector3(particle.startSize3D.x, length, particle.startSize3D.z);
        // A segment too short to give a direction keeps the particle's previous rotation.
        if (length > Core::CMDefines::Math::LookRotationMagnitudeThreshold)
            particle.rotation3D = Utils::PositiveEulerAngles(
                Host::Quaternion::LookRotation(segment, Host::Vector3::forward()) * AdditionalParticleRotation());
    }
}

float TeslaLightingEffect::Uniform01() {
    return Utils::RandomValue(mRandom);
}

float TeslaLightingEffect::Uniform(float min, float max) {
    return min + (max - min) * Uniform01();
}

void TeslaLightingEffect::Initialize(Host::SceneComponent&, int maxLights) {
    // A negative count is taken as zero. Three bolts make 21 particles.
    mBoltCount = std::max(maxLights, 0);
    const int count = mBoltCount * LightInstance::PartsNum;
    mParticles.assign(static_cast<std::size_t>(count), Host::Particle{});
    if (Target != nullptr) {
        // The system must emit nothing by itself, as the bolts address particles by their position
        // in the array.
        Target->emissionEnabled = false;
        Target->startLifetime = Host::MinMaxCurve(mEffectLength);
        Target->Emit(count);
        Target->GetParticles(mParticles);
    }
    mBolts.clear();
    mBolts.reserve(static_cast<std::size_t>(mBoltCount));
    for (int i = 0; i < mBoltCount; ++i) mBolts.emplace_back(*this, i);
}

void TeslaLightingEffect::Execute(float effectLength, Host::Transform* start,
                                  std::span<const Host::Vector3> emittersLocalOffsets, Host::Transform* end) {
    // Set before the bolts are started, since they scale their delays and lifetimes by it.
    mEffectLength = effectLength;
    // A mismatch is only logged and the attack goes on; surplus offsets are ignored.
    if (emittersLocalOffsets.size() != static_cast<std::size_t>(mBoltCount))
        Host::LogError(fmt::format("emittersLocalOffsets count '{0}' not equal then MaxLights: '{1}'",
                                   emittersLocalOffsets.size(), mBoltCount));
    // Clears what the previous attack left, so a bolt still waiting shows nothing.
    for (Host::Particle& particle : mParticles) particle.remainingLifetime = 0.0f;
    ++mAttacks;
    Host::SceneObservers::TellActivated(*this);
    mShownInLastAttack = 0;
    for (std::size_t i = 0; i < mBolts.size(); ++i) {
        // A bolt without an offset of its own starts at the start transform itself.
        const Host::Vector3 offset = i < emittersLocalOffsets.size() ? emittersLocalOffsets[i] : Host::Vector3::zero();
        mBolts[i].Execute(start, offset, end);
    }
    SetEnabled(true);
}

void TeslaLightingEffect::Update() {
    const float dTime = Host::Engine::Current().time().deltaTime();
    bool running = false;
    for (LightInstance& bolt : mBolts) {
        bolt.Update(dTime);
        running = running || bolt.CurrentState() != LightInstance::State::Hide;
    }
    // Written back before the component may be disabled, so the zero lifetimes of the last hidden
    // bolts still reach the system.
    if (Target != nullptr) Target->SetParticles(mParticles);
    // Idle until the next attack.
    if (!running) SetEnabled(false);
}

void TeslaLightingEffect::Declare(ClassTable& table) {
    table.Class<TeslaLightingEffect>("TeslaLightingEffect")
        .Field("Target", &TeslaLightingEffect::Target)
        .Field("LightPointsLocalMovingDirection", &TeslaLightingEffect::LightPointsLocalMovingDirection)
        .Field("LightPointsAmplitudeRange", &TeslaLightingEffect::LightPointsAmplitudeRange)
        .Field("LightSpeedAmplitudeRange", &TeslaLightingEffect::LightSpeedAmplitudeRange)
        .Field("LightsLifeTimeRange", &TeslaLightingEffect::LightsLifeTimeRange)
        .Field("EndPointDistanceRandom", &TeslaLightingEffect::EndPointDistanceRandom);
}

} // namespace Assets::Scripts::Effects
