/*
 * Drives flame and explosion visuals: particle switches reached from clip events, a material value
 * that fades, debris that is turned and removed, and scorch spots that are dropped and fade out.
 * The particle switches turn an event's text into an index and ignore one that fits no system. The
 * timed components add up frame time in Update, and the fader disables itself once its value has
 * arrived. The debris is driven by named operations and waits in a routine before it is removed.
 */
#include "game/effects/FlameEffects.h"

#include "game/common/classes/ClassTable.h"
#include "game/utils/RandomRange.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/platform/Logger.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/time/Time.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace Assets::Scripts::Effects {

namespace FlameEffectsParts {

float Frame() {
    return Host::Engine::Current().time().deltaTime();
}

Host::ParticleSystem* At(const std::vector<Host::ParticleSystem*>& systems, std::int32_t id) {
    // The sign is tested before the cast, because a negative id would become a huge unsigned
    // number. A null entry in the list also comes back as null, so callers need just one check.
    if (id < 0 || static_cast<std::size_t>(id) >= systems.size()) return nullptr;
    return systems[static_cast<std::size_t>(id)];
}

// A clip event's text as an index; -1, which no list has, for any other text.
std::int32_t IdOf(std::string_view text) {
    std::int32_t id = -1;
    // The whole text must be a number: "3" gives 3, while "3a" stops before the end and an empty
    // text fails to parse, so both give -1. "-2" parses as -2 and is turned away later by At.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? id : -1;
}

template <class C> void DeclareSwitches(ClassBuilder<C>& builder) {
    // StartEmit and StopEmit are overloaded, so the casts pick the text versions; without them the
    // member's address would be ambiguous.
    builder.Operation("StartEmit", static_cast<void (C::*)(std::string_view)>(&C::StartEmit))
        .Operation("StopEmit", static_cast<void (C::*)(std::string_view)>(&C::StopEmit));
}

// A rotation drawn uniformly over all orientations (Shoemake's three-number method).
Host::Quaternion UniformRotation() {
    constexpr float TwoPi = 6.2831853f;
    const float u1 = Utils::RandomValue();
    const float u2 = Utils::RandomValue();
    const float u3 = Utils::RandomValue();
    // The squares of a and b add up to 1, which makes the four parts a unit quaternion. With u1 =
    // 0.25, a is about 0.866 and b is 0.5, giving 0.75 + 0.25. Normalizing afterwards removes
    // rounding error.
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Host::Quaternion{a * std::sin(TwoPi * u2), a * std::cos(TwoPi * u2), b * std::sin(TwoPi * u3),
                            b * std::cos(TwoPi * u3)}
        .normalized();
}

} // namespace FlameEffectsParts

void Explosion::OnAwake() {
    transform().SetRotation(FlameEffectsParts::UniformRotation());
    // Dead relies on this lookup: if OnAwake has not run, rend is still null and Dead removes the
    // object without the delay.
    rend = sceneObject().GetComponent<Host::Renderer>();
}

void Explosion::Dead() {
    if (rend == nullptr) {
        Host::Destroy(&sceneObject());
        return;
    }
    rend->SetEnabled(false);
    // The object stays alive while hidden, which gives its particles time to finish.
    StartRoutine(DestroyAfter(DelayBeforeDestroy));
}

Host::Routine Explosion::DestroyAfter(float seconds) {
    co_await Host::WaitForSeconds{seconds};
    Host::Destroy(&sceneObject());
}

void Explosion::Declare(ClassTable& table) {
    table.Class<Explosion>("Explosion")
        .Operation("OnAwake", &Explosion::OnAwake)
        .Operation("Dead", &Explosion::Dead);
}

void PlayFX::Start() {
    // Default leaves each system in whatever state it already has.
    if (playOnStart == PlayOnStart::Default) return;
    for (Host::ParticleSystem* system : particles) {
        if (system == nullptr) continue;
        if (playOnStart == PlayOnStart::Play)
            system->Play(true);
        else
            system->Stop(true);
    }
}

void PlayFX::StartEmit(std::int32_t id) {
    if (Host::ParticleSystem* system = FlameEffectsParts::At(particles, id)) system->Play(true);
}

void PlayFX::StopEmit(std::int32_t id) {
    if (Host::ParticleSystem* system = FlameEffectsParts::At(particles, id)) system->Stop(true);
}

void PlayFX::StartEmit(std::string_view id) {
    // A text that is no index becomes -1, for which At finds no system, so the call does nothing.
    StartEmit(FlameEffectsParts::IdOf(id));
}

void PlayFX::StopEmit(std::string_view id) {
    StopEmit(FlameEffectsParts::IdOf(id));
}

void PlayFX::Declare(ClassTable& table) {
    auto builder = table.Class<PlayFX>("PlayFX");
    builder.Field("playOnStart", &PlayFX::playOnStart).Field("particles", &PlayFX::particles);
    FlameEffectsParts::DeclareSwitches(builder);
}

void ParticlesEvent::StartEmit(std::int32_t id) {
    if (Host::ParticleSystem* system = FlameEffectsParts::At(emitters, id)) system->Play(true);
}

void ParticlesEvent::StopEmit(std::int32_t id) {
    if (Host::ParticleSystem* system = FlameEffectsParts::At(emitters, id)) system->Stop(true);
}

void ParticlesEvent::StartEmit(std::string_view id) {
    StartEmit(FlameEffectsParts::IdOf(id));
}

void ParticlesEvent::StopEmit(std::string_view id) {
    StopEmit(FlameEffectsParts::IdOf(id));
}

void ParticlesEvent::Declare(ClassTable& table) {
    auto builder = table.Class<ParticlesEvent>("ParticlesEvent");
    builder.Field("emitters", &ParticlesEvent::emitters);
    FlameEffectsParts::DeclareSwitches(builder);
}

void FlameSwitcher::Awake() {
    if (auto* renderer = sceneObject().GetComponent<Host::Renderer>()) mat = renderer->material();
    // The amount found on the material becomes the full value that Play fades to. mValue itself
    // stays 0, so the first Play rises from 0.
    if (mat != nullptr) mInitialValue = mat->GetFloat(VarName);
}

void FlameSwitcher::Play() {
    // Starts from the current value, not from an end point, so reversing halfway does not jump. If
    // Stop comes when a rise from 0 to 1 has reached 0.5, it falls from 0.5 to 0 over the full
    // switchTime.
    Change(mDelay, switchTime, mValue, mInitialValue);
}

void FlameSwitcher::Stop() {
    Change(mDelay, switchTime, mValue, 0.0f);
}

void FlameSwitcher::Change(float delay, float transitionTime, float startValue, float endValue) {
    mTimer = 0.0f;
    // The delay is remembered, so later calls of Play and Stop wait just as long until another
    // Change replaces it.
    mDelay = delay;
    mTransitionTime = transitionTime;
    mStartValue = startValue;
    mEndValue = endValue;
    if (delay <= 0.0f && transitionTime <= 0.0f) {
        mState = State::Sleeping;
        SetEnabled(false);
        Apply(endValue);
        return;
    }
    mState = delay <= 0.0f ? State::Changing : State::ChangeWithDelay;
    SetEnabled(true);
}

void FlameSwitcher::Update() {
    if (mState == State::ChangeWithDelay) {
        mTimer += FlameEffectsParts::Frame();
        if (mTimer >= mDelay) {
            mState = State::Changing;
            // The transition counts from 0 again and begins with the next frame. With a delay of
            // 0.1 and frames of 0.06, the wait ends at 0.12 and the extra 0.02 is dropped.
            mTimer = 0.0f;
        }
        return;
    }
    if (mState != State::Changing) return;
    mTimer += FlameEffectsParts::Frame();
    // A delay alone with no transition ends as soon as the delay is over.
    const float t = mTransitionTime > 0.0f ? std::clamp(mTimer / mTransitionTime, 0.0f, 1.0f) : 1.0f;
    Apply(mStartValue + (mEndValue - mStartValue) * t);
    if (t < 1.0f) return;
    mState = State::Sleeping;
    SetEnabled(false);
    // Writes the end value itself, so no rounding from the interpolation remains.
    Apply(mEndValue);
}

void FlameSwitcher::Apply(float value) {
    mValue = value;
    if (mat != nullptr) mat->SetFloat(VarName, value);
}

void FlameSwitcher::Declare(ClassTable& table) {
    table.Class<FlameSwitcher>("FlameSwitcher").Field("switchTime", &FlameSwitcher::switchTime);
}

void FX_firespot::Awake() {
    auto* renderer = sceneObject().GetComponent<Host::Renderer>();
    if (renderer == nullptr) {
        Host::Log("Firespot have no Renderer");
        SetEnabled(false);
        return;
    }
    // The shared material is checked before material() is asked for, so _mat stays null on both
    // failing paths and Update returns early.
    if (renderer->sharedMaterial() == nullptr) {
        Host::Log("Firespot have no Material");
        SetEnabled(false);
        return;
    }
    _mat = renderer->material();
    // Keeps the starting colour, whose red, green and blue are written back unchanged each frame.
    _col = _mat->GetColor("_Color");
    _timer = lifeTime;
}

void FX_firespot::Update() {
    if (_mat == nullptr) return;
    _timer -= FlameEffectsParts::Frame();
    if (_timer < 0.0f) Host::Destroy(&sceneObject());
    // Alpha is the share of life left and replaces the material's own alpha: with 2 of 5 seconds
    // left it is 0.4.
    _mat->SetColor("_Color", Host::Color(_col.r, _col.g, _col.b, _timer / lifeTime));
}

void FX_firespot::Declare(ClassTable& table) {
    table.Class<FX_firespot>("FX_firespot").Field("lifeTime", &FX_firespot::lifeTime);
}

void SpawnFirespot::Start() {
    _dirOld = transform().forward();
    // Both directions start equal, so the first Update measures the turn made since Start.
    _dirNow = _dirOld;
}

void SpawnFirespot::Update() {
    _dirNow = transform().forward();
    // For unit vectors the dot product is the cosine of the turn since the last frame. Slow sweeps
    // therefore leave nothing: 90 degrees spread over five frames is 18 a frame, with a cosine of
    // about 0.95.
    if (Host::Vector3::Dot(_dirNow, _dirOld) < 0.9f && firespotTemplate != nullptr) {
        Host::SceneObject* spot = Host::Instantiate(*firespotTemplate);
        Host::Transform& placed = spot->transform();
        // The spot faces along the change of direction. The rotation has to be set before the
        // position, which uses the resulting forward axis for its offset.
        placed.SetRotation(Host::Quaternion::LookRotation(_dirNow - _dirOld));
        placed.SetPosition(transform().position() + placed.forward() * offset);
        ++mSpawned;
    }
    // Updated every frame, whether or not a spot was dropped, so turns do not add up across
    // frames.
    _dirOld = _dirNow;
}

void SpawnFirespot::Declare(ClassTable& table) {
    table.Class<SpawnFirespot>("SpawnFirespot")
        .Field("firespotTemplate", &SpawnFirespot::firespotTemplate)
        .Field("offset", &SpawnFirespot::offset);
}

void StandardFactorySetColor::Declare(ClassTable& table) {
    table.Class<StandardFactorySetColor>("StandardFactorySetColor").Field("colorID", &StandardFactorySetColor::colorID);
}

} // namespace Assets::Scripts::Effects
