#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/definitions/RecordFields.h"
#include "host/animation/AnimationCurve.h"
#include "host/animation/StateMachineBehaviour.h"
#include "host/core/Fwd.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"
#include "host/ui/EventSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Host {
class Animation;
class ParticleSystem;
class RectTransform;
} // namespace Host

namespace Assets::Scripts::Effects {

// Starts its object's default clip at a random point, so copies of one object do not move in step.
class RandomAnimationStart : public Host::SceneComponent {
public:
    static void Declare(ClassTable& table);

protected:
    void Start() override;
};

// Blinks its objects on and off, each on its own random timer; at start the even ones show.
class Blinker : public Host::SceneComponent {
public:
    std::vector<Host::SceneObject*> objs;
    float minShowTime = 1.0f;
    float maxShowTime = 2.0f;
    float minHideTime = 1.0f;
    float maxHideTime = 2.0f;

    std::int32_t Switches() const { return mSwitches; }

    static void Declare(ClassTable& table);

protected:
    void Start() override;
    void Update() override;

private:
    struct Blink {
        float Wait = 0.0f;
        bool Show = false;
    };

    float Draw(bool show) const;

    std::vector<Blink> mBlinks;
    std::int32_t mSwitches = 0;
};

// Keeps the animations' objects off, then shows each after its own random wait and plays its default clip,
// again after every further wait; once shown they stay on.
class BlinkAnimations : public Host::SceneComponent {
public:
    std::vector<Host::Animation*> animations;
    float mintime = 10.0f;
    float maxtime = 15.0f;

    std::int32_t Plays() const { return mPlays; }

    static void Declare(ClassTable& table);

protected:
    void Start() override;
    void Update() override;

private:
    float Draw() const;

    std::vector<float> mWaits;
    std::int32_t mPlays = 0;
};

// Grows its object in by the scale curve while turning it from a random tilt back to no rotation.
class SpawnAnimation : public Host::SceneComponent {
public:
    float duration = 0.0f;
    Host::AnimationCurve scale;
    Host::AnimationCurve rotation;
    float rotationAmount = 0.0f;
    Host::ParticleSystem* Particles = nullptr;

    void Activate();
    float Progress() const { return _time; }
    const Host::Quaternion& StartRotation() const { return mStartRotation; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    void Pose(float rotationWay);

    float _timer = 0.0f;
    float _time = 0.0f;
    Host::Quaternion mStartRotation;
    Host::Quaternion mEndRotation;
};

// Stretches its object along y over time, keeping its volume, then removes itself.
class StretchFromTime : public Host::SceneComponent {
public:
    float time = 1.0f;
    float amount = 1.0f;

    static void Declare(ClassTable& table);

protected:
    void Start() override;
    void Update() override;

private:
    Host::Transform* _trans = nullptr;
    Host::Vector3 _startScale;
    Host::Vector3 _endScale;
    float _startTime = 0.0f;
    float _normTime = 0.0f;
};

// Sets the speeds of clips of the target, each its own times one common multiplier.
class AnimationSpeed : public Host::SceneComponent {
public:
    struct AnimParams {
        Host::AnimationClip* clip = nullptr;
        float speed = 0.0f;

        static const Core::RecordFields<AnimParams>& Fields();
    };

    std::vector<AnimParams> list;
    Host::Animation* Target = nullptr;

    float CommonSpeedMiltiplier() const { return mCommonSpeedMiltiplier; }
    void SetCommonSpeedMiltiplier(float value);

    static void Declare(ClassTable& table);

protected:
    void Start() override;

private:
    void Apply();

    float mCommonSpeedMiltiplier = 1.0f;
};

// Rocks a floating object up and down and about the world forward axis, from a random tilt.
class BarrelDrift : public Host::SceneComponent {
public:
    static constexpr float ampPos = 0.03f;
    static constexpr float ampRot = 5.0f;
    static constexpr float rndRot = 20.0f;

    const Host::Quaternion& RestRotation() const { return rot0; }

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    Host::Vector3 pos0;
    Host::Quaternion rot0;
    float phase = 0.0f;
    float valPos = 0.0f;
    float valRot = 0.0f;
};

// Copies of a streak turned about the ball, each along its own wandering direction.
class PlasmaHead : public Host::SceneComponent {
public:
    struct PlasmaLine {
        Host::Transform* line = nullptr;
        Host::Vector3 speed;
    };

    Host::SceneObject* source = nullptr;
    std::int32_t count = 8;
    float speed = 0.0f;

    const std::vector<PlasmaLine>& Lines() const { return lines; }

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<PlasmaLine> lines;
    Host::Vector3 val;
    Host::Vector3 dir;
};

// Pulses its scale and turns about its own forward axis.
class ScalePulsar : public Host::SceneComponent {
public:
    float amplitude = 0.1f;
    float frequency = 5.0f;

    static void Declare(ClassTable& table);

protected:
    void Start() override;
    void Update() override;

private:
    Host::Vector3 scale0;
};

// Squashes and stretches its object by its vertical speed.
class MoveScaler : public Host::SceneComponent {
public:
    float scale = 1.2f;

    static void Declare(ClassTable& table);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    float pos = 0.0f;
    float speed = 0.0f;
    float sy = 1.0f;
    float sx = 1.0f;
};

// Keeps its object at the target's position.
class HoldPos : public Host::SceneComponent {
public:
    Host::Transform* target = nullptr;

    static void Declare(ClassTable& table);

protected:
    void LateUpdate() override;
};

// Copies the target's position, rotation and scale.
class SnapTo : public Host::SceneComponent {
public:
    Host::Transform* target = nullptr;

    static void Declare(ClassTable& table);

protected:
    void LateUpdate() override;
};

// Turns about its own up axis so that its forward axis points away from the main camera.
class LookAtCamera : public Host::SceneComponent {
public:
    enum class Axe : std::int32_t { x = 0, y = 1, z = 2 };

    Axe holdAxe = Axe::x;
    Axe lookAxe = Axe::x;

    static void Declare(ClassTable& table);

protected:
    void Update() override;
};

// Turns a rail platform's gear by how far its axle moved and points the axle along the movement.
class RailPlatformGearAnimator : public Host::SceneComponent {
public:
    Host::Transform* axisObj = nullptr;
    Host::Transform* gearObj = nullptr;
    float axisSpeed = 0.0f;
    float gearSpeed = 0.0f;

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    Host::Vector3 _pos;
    Host::Vector3 _posOld;
};

// Shrinks its interface element while a pointer holds it down.
class ButtonScale : public Host::SceneComponent,
                    public Host::IPointerDownHandler,
                    public Host::IPointerUpHandler {
public:
    void OnPointerDown(Host::PointerEventData& data) override;
    void OnPointerUp(Host::PointerEventData& data) override;

    static void Declare(ClassTable& table);

protected:
    void Awake() override;

private:
    void ScaleTo(float value);

    Host::RectTransform* _rt = nullptr;
};

// On a state of an animation machine: sets the machine's bool parameter as the state is left.
class SetBoolParam : public Host::StateMachineBehaviour {
public:
    std::string paramName;
    bool paramValue = false;

    void OnStateExit(Host::Animator& animator) override;

    static void Declare(ClassTable& table);
};

// Refuses to be created: clip events are added through their preset instead.
class AddAnimationEvents : public Host::SceneComponent {
public:
    static void Declare(ClassTable& table);

protected:
    void Awake() override;
};

} // namespace Assets::Scripts::Effects
