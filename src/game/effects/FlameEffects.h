#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Host {
class Material;
class ParticleSystem;
class Renderer;
} // namespace Host

namespace Assets::Scripts::Effects {

// Plays or stops the art's particle systems by index, each with its children.
class PlayFX : public Host::SceneComponent {
public:
    enum class PlayOnStart : std::int32_t { Default = 0, Play = 1, Stop = 2 };

    PlayOnStart playOnStart = PlayOnStart::Default;
    std::vector<Host::ParticleSystem*> particles;

    // An index outside the list is ignored.
    void StartEmit(std::int32_t id);
    void StopEmit(std::int32_t id);
    // The same from a clip event, the index written in its text; a text that is no index is ignored.
    void StartEmit(std::string_view id);
    void StopEmit(std::string_view id);

    static void Declare(ClassTable& table);

protected:
    void Start() override;
};

// The same switches for clip events.
class ParticlesEvent : public Host::SceneComponent {
public:
    std::vector<Host::ParticleSystem*> emitters;

    void StartEmit(std::int32_t id);
    void StopEmit(std::int32_t id);
    void StartEmit(std::string_view id);
    void StopEmit(std::string_view id);

    static void Declare(ClassTable& table);
};

// A piece of debris its clips turn at random and let die; its particles may outlive its renderer.
class Explosion : public Host::SceneComponent {
public:
    static constexpr float DelayBeforeDestroy = 5.0f;

    // Reached by name from the art's clips.
    void OnAwake();
    // Gone at once without a renderer; else hidden now and gone after DelayBeforeDestroy.
    void Dead();

    static void Declare(ClassTable& table);

private:
    Host::Routine DestroyAfter(float seconds);

    Host::Renderer* rend = nullptr;
};

class ISwitcher {
public:
    virtual ~ISwitcher() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

// Fades the "_Amount" of its renderer's own material in and out.
class FlameSwitcher : public Host::SceneComponent, public ISwitcher {
public:
    enum class State : std::int32_t { Sleeping = 0, Changing = 1, ChangeWithDelay = 2 };

    static constexpr const char* VarName = "_Amount";

    float switchTime = 0.2f;

    void Play() override;
    void Stop() override;
    // With no delay and no transition the value is set at once and the switcher sleeps.
    void Change(float delay, float transitionTime, float startValue, float endValue);

    State CurrentState() const { return mState; }
    float Value() const { return mValue; }

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply(float value);

    State mState = State::Sleeping;
    float mTimer = 0.0f;
    float mTransitionTime = 0.0f;
    float mDelay = 0.0f;
    float mStartValue = 0.0f;
    float mEndValue = 0.0f;
    float mValue = 0.0f;
    float mInitialValue = 0.0f;
    Host::Material* mat = nullptr;
};

// A scorch spot whose alpha falls linearly to 0 over its life, then is gone.
class FX_firespot : public Host::SceneComponent {
public:
    float lifeTime = 5.0f;

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    float _timer = 0.0f;
    Host::Material* _mat = nullptr;
    Host::Color _col;
};

// Drops a scorch spot wherever its forward axis sweeps on by more than about 25.8 degrees in a frame.
class SpawnFirespot : public Host::SceneComponent {
public:
    Host::SceneObject* firespotTemplate = nullptr;
    float offset = 0.02f;

    std::int32_t Spawned() const { return mSpawned; }

    static void Declare(ClassTable& table);

protected:
    void Start() override;
    void Update() override;

private:
    Host::Vector3 _dirOld;
    Host::Vector3 _dirNow;
    std::int32_t mSpawned = 0;
};

// Only carries the colour the factory's art picks.
class StandardFactorySetColor : public Host::SceneComponent {
public:
    enum class FactoryColors : std::int32_t {
        red = 0,
        orange = 1,
        yellow = 2,
        green = 3,
        blueLight = 4,
        blueDark = 5,
        black = 6,
        white = 7
    };

    FactoryColors colorID = FactoryColors::red;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Effects
