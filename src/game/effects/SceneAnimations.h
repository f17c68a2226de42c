#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"

#include <cstdint>
#include <vector>

namespace Assets::Scripts::Effects {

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

// Refuses to be created: clip events are added through their preset instead.
class AddAnimationEvents : public Host::SceneComponent {
public:
    static void Declare(ClassTable& table);

protected:
    void Awake() override;
};

} // namespace Assets::Scripts::Effects
