/*
 * Simulates particles on the CPU, one list per system. Update feeds the frame time to Advance
 * while playing, or only to Age once stopped. Advance ages the live particles first, then emits
 * the timed entries and the rate's share for the span passed, splitting it where a pass ends. All
 * emission ends in EmitOne, which enforces the capacity and takes its random numbers from Draw.
 * Whatever changes mPlaying or the list must be followed by NoteWork, or Update could stay idle
 * with work left.
 */
#include "host/particles/ParticleSystem.h"

#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/render/Mesh.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Host {

namespace ParticleSystemLimits {
// Room for the first particles taken at once, so that a playing system rarely grows its list.
constexpr std::size_t FirstRoom = 256;
} // namespace ParticleSystemLimits

int ParticleSystem::Capacity() const {
    // A negative maxParticles gives 0, and 250000 gives 100000.
    return std::clamp(maxParticles, 0, MostLiveParticles);
}

Color MinMaxGradient::Evaluate(float t) const {
    if (mode == Mode::Color) return color;
    // One t serves all four channels, so the result lies on the straight blend between the two
    // colours.
    return {colorMin.r + (colorMax.r - colorMin.r) * t, colorMin.g + (colorMax.g - colorMin.g) * t,
            colorMin.b + (colorMax.b - colorMin.b) * t, colorMin.a + (colorMax.a - colorMin.a) * t};
}

template <class Fn> void ParticleSystem::ForEach(bool withChildren, Fn&& fn) {
    // A system not attached to an object has no subtree to visit and acts on itself alone.
    if (!withChildren || !attached()) {
        fn(*this);
        return;
    }
    sceneObject().Visit(true, [&](SceneComponent& component) {
        if (auto* system = dynamic_cast<ParticleSystem*>(&component)) fn(*system);
        return true;
    });
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t count = std::min(out.size(), mParticles.size());
    std::copy_n(mParticles.begin(), count, out.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    // The list is emptied before the span is read, so the span must not be a view from
    // particles().
    mParticles.clear();
    for (const Particle& particle : particles) {
        if (static_cast<int>(mParticles.size()) >= Capacity()) break;
        if (particle.remainingLifetime > 0.0f) mParticles.push_back(particle);
    }
    NoteWork();
}

Vector3 ParticleSystem::GetCurrentSize3D(const Particle& particle) const {
    if (!sizeOverLifetimeEnabled) return particle.startSize3D;
    // With a start lifetime of 4 and 1 second remaining, the age is 0.75. SetParticles may bring
    // in more remaining than start lifetime; the clamp below turns that negative age into 0.
    const float age = particle.startLifetime > 0.0f ? 1.0f - particle.remainingLifetime / particle.startLifetime : 0.0f;
    return particle.startSize3D * sizeOverLifetime.Evaluate(std::clamp(age, 0.0f, 1.0f));
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // A stopped system plays its pass from the start.
        if (!system.mPlaying) system.mTime = 0.0f;
        system.mPlaying = true;
        system.NoteWork();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // The pass time and the fraction in mPending stay; Play resets the time of a stopped
        // system, but only Clear or a restarting Simulate drops the fraction.
        system.mPlaying = false;
        system.NoteWork();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        system.mParticles.clear();
        system.mPending = 0.0;
        system.NoteWork();
    });
}

void ParticleSystem::Emit(int count) {
    // Room is negative when maxParticles was lowered below the live count; the loop then emits
    // nothing, as it does for a negative count.
    const int room = Capacity() - static_cast<int>(mParticles.size());
    for (int i = 0; i < std::min(count, room); ++i) EmitOne(0.0f);
    NoteWork();
}

void ParticleSystem::Emit(const ParticleEmitParams& params, int count) {
    const int room = Capacity() - static_cast<int>(mParticles.size());
    for (int i = 0; i < std::min(count, room); ++i) EmitOne(0.0f, &params);
    NoteWork();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForEach(withChildren, [&](ParticleSystem& system) {
        if (restart) {
            system.mTime = 0.0f;
            system.mParticles.clear();
            system.mPending = 0.0;
        }
        // Advance does not look at mPlaying, so a stopped system can be simulated too and stays
        // stopped; a playing one that does not loop stops here if its pass ends.
        system.Advance(t);
        system.NoteWork();
    });
}

float ParticleSystem::Draw() {
    // xorshift32: each system draws its own start values the same way every run.
    mDraws ^= mDraws << 13;
    mDraws ^= mDraws >> 17;
    mDraws ^= mDraws << 5;
    // The top 24 bits divided by 2^24 fit a float exactly and give a value in [0, 1). The state
    // must not be zero, since the shifts would then yield zero forever.
    return static_cast<float>(mDraws >> 8) / 16777216.0f;
}

void ParticleSystem::EmitOne(float age, const ParticleEmitParams* params) {
    if (static_cast<int>(mParticles.size()) >= Capacity()) return;
    // The lifetime is drawn even when the parameters replace it: each particle that gets past the
    // capacity check takes four draws, so an override does not shift the values of later ones.
    const float drawnLifetime = startLifetime.Evaluate(Draw());
    const float lifetime = params != nullptr && params->startLifetime ? *params->startLifetime : drawnLifetime;
    const float speed = startSpeed.Evaluate(Draw());
    const float size = startSize.Evaluate(Draw());
    const Color color = startColor.Evaluate(Draw());
    // A particle that would have died within its age is not made, such as lifetime 5 at age 6; a
    // NaN lifetime fails the test as well.
    if (!(lifetime - age > 0.0f)) return;
    if (mParticles.capacity() == 0)
        mParticles.reserve(std::min(static_cast<std::size_t>(Capacity()), ParticleSystemLimits::FirstRoom));
    Particle particle;
    particle.velocity = Vector3::forward() * speed;
    // A particle due earlier in the step has already travelled: at speed 5 and age 0.5 it starts
    // 2.5 units along forward.
    particle.position = particle.velocity * age;
    particle.remainingLifetime = lifetime - age;
    particle.startLifetime = lifetime;
    particle.startSize3D = Vector3(size, size, size);
    particle.startColor = color;
    if (params != nullptr && params->position) particle.position = *params->position;
    if (params != nullptr && params->rotation3D) particle.rotation3D = *params->rotation3D;
    mParticles.push_back(particle);
}

void ParticleSystem::Age(float seconds) {
    // Written as a negated comparison so that NaN is turned away too; it would otherwise spoil
    // every position.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
    for (Particle& particle : mParticles) {
        particle.remainingLifetime -= seconds;
        particle.position = particle.position + particle.velocity * seconds;
    }
    std::erase_if(mParticles, [](const Particle& particle) { return !(particle.remainingLifetime > 0.0f); });
}

void ParticleSystem::EmitBursts(float from, float to) {
    if (!emissionEnabled) return;
    for (const ParticleBurst& burst : bursts) {
        // The span includes its start and excludes its end, so consecutive steps never fire an
        // entry twice. An entry at time 0 fires in the first step, while one at exactly duration
        // does not fire.
        if (burst.time < from || burst.time >= to) continue;
        const float count = std::max(burst.count.Evaluate(Draw()), 0.0f);
        // Capping as a float comes before the cast because a count beyond int's range could not be
        // converted. A count of 2.5 rounds to 3.
        Emit(static_cast<int>(std::min(std::round(count), static_cast<float>(Capacity()))));
    }
}

// The rate's particles of the emitting seconds, spread over them oldest first; those seconds ended
// ageOffset seconds ago.
void ParticleSystem::EmitRate(float seconds, float ageOffset) {
    if (!emissionEnabled || !(emissionRate > 0.0f)) return;
    // At a rate of 10 and a step of 0.25 from nothing pending, the total is 2.5: two particles are
    // emitted and 0.5 is carried over, so short frames still add up to the rate.
    const double total = mPending + static_cast<double>(emissionRate) * seconds;
    const double whole = std::floor(total);
    mPending = total - whole;
    // Only the newest maxParticles of them could be live.
    const double kept = std::min(whole, static_cast<double>(Capacity()));
    // Those two particles get ages of 0.1 and 0 seconds, plus ageOffset. Counting down puts the
    // oldest first in the list.
    for (double i = kept - 1.0; i >= 0.0; i -= 1.0)
        EmitOne(ageOffset + static_cast<float>(i / static_cast<double>(emissionRate)));
}

void ParticleSystem::Advance(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
    // Ageing goes before emission: the dead make room under the capacity, and new particles, which
    // already carry their age, are not aged twice.
    Age(seconds);
    // A pass without length emits nothing and stops the system; going on would reach fmod with a
    // zero divisor.
    if (!(duration > 0.0f)) {
        mTime = 0.0f;
        mPlaying = false;
        return;
    }
    // Zero when duration was lowered below the current time, which ends the pass in this step.
    const float rest = std::max(duration - mTime, 0.0f);
    if (seconds < rest) {
        EmitBursts(mTime, mTime + seconds);
        EmitRate(seconds, 0.0f);
        mTime += seconds;
        return;
    }
    // A system that does not loop emits only until the end of its pass.
    if (!looping) {
        EmitBursts(mTime, duration);
        // With a duration of 5, a time of 4.5 and a step of 2, the rate covers the last 0.5
        // seconds, and its particles are a further 1.5 seconds old.
        EmitRate(rest, seconds - rest);
        mTime = duration;
        mPlaying = false;
        return;
    }
    // With a duration of 5, a time of 4 and a step of 8, one second is left and next is 2: the
    // spans are [4, 5), [0, 5) and [0, 2). Further whole passes are not repeated, which bounds the
    // work of a huge step.
    const float next = std::fmod(seconds - rest, duration);
    // The timed entries of the pass left, of one whole pass when more went by, and of the new one so far.
    EmitBursts(mTime, duration);
    if (seconds - rest >= duration) EmitBursts(0.0f, duration);
    EmitBursts(0.0f, next);
    // The rate does not depend on the pass, so one call covers the whole step across its
    // boundaries.
    EmitRate(seconds, 0.0f);
    mTime = next;
}

void ParticleSystem::Awake() {
    // Starts this system alone; one further down the subtree follows its own playOnAwake.
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    const float delta = Engine::Current().time().deltaTime();
    if (mPlaying)
        Advance(delta);
    else if (!mParticles.empty())
        Age(delta);
    NoteWork();
}

void ParticleSystem::Declare(ClassTable& table) {
    // Only settings are declared; the pass time, the live particles and the draw state are not
    // fields.
    table.Class<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shapeEnabled", &ParticleSystem::shapeEnabled)
        .Field("shapeType", &ParticleSystem::shapeType)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("shapeMesh", &ParticleSystem::shapeMesh)
        .Field("shapeMeshRenderer", &ParticleSystem::shapeMeshRenderer)
        .Field("shapeSkinnedMeshRenderer", &ParticleSystem::shapeSkinnedMeshRenderer)
        .Field("sizeOverLifetimeEnabled", &ParticleSystem::sizeOverLifetimeEnabled)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
}

} // namespace Host
