#include "game/effects/SceneAnimations.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/utils/RandomRange.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/time/Time.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Assets::Scripts::Effects {

namespace SceneAnimationsTime {
const Host::Time& Clock() {
    return Host::Engine::Current().time();
}
} // namespace SceneAnimationsTime

void Blinker::Start() {
    mBlinks.assign(objs.size(), Blink{});
    for (std::size_t k = 0; k < objs.size(); ++k) {
        const bool shown = k % 2 == 0;
        if (objs[k] != nullptr) objs[k]->SetActive(shown);
        mBlinks[k].Show = !shown;
        mBlinks[k].Wait = Draw(mBlinks[k].Show);
    }
}

float Blinker::Draw(bool show) const {
    const float low = show ? minShowTime : minHideTime;
    const float high = show ? maxShowTime : maxHideTime;
    return low + (high - low) * Utils::RandomValue();
}

void Blinker::Update() {
    const float delta = SceneAnimationsTime::Clock().deltaTime();
    for (std::size_t k = 0; k < mBlinks.size() && k < objs.size(); ++k) {
        Blink& blink = mBlinks[k];
        blink.Wait -= delta;
        if (blink.Wait > 0.0f) continue;
        if (objs[k] != nullptr) objs[k]->SetActive(blink.Show);
        ++mSwitches;
        blink.Show = !blink.Show;
        blink.Wait = Draw(blink.Show);
    }
}

void Blinker::Declare(ClassTable& table) {
    table.Class<Blinker>("Blinker")
        .Field("objs", &Blinker::objs)
        .Field("minShowTime", &Blinker::minShowTime)
        .Field("maxShowTime", &Blinker::maxShowTime)
        .Field("minHideTime", &Blinker::minHideTime)
        .Field("maxHideTime", &Blinker::maxHideTime);
}

void StretchFromTime::Start() {
    _trans = &transform();
    _startTime = SceneAnimationsTime::Clock().time();
    _startScale = _trans->localScale();
    const float across = std::sqrt(1.0f / amount);
    _endScale = {_startScale.x * across, _startScale.y * amount, _startScale.z * across};
}

void StretchFromTime::Update() {
    // Without a time it is at its end at once.
    _normTime = time > 0.0f ? (SceneAnimationsTime::Clock().time() - _startTime) / time : 2.0f;
    if (_normTime > 1.0f) Host::Destroy(this);
    const float t = std::clamp(_normTime, 0.0f, 1.0f);
    _trans->SetLocalScale(_startScale + (_endScale - _startScale) * t);
}

void StretchFromTime::Declare(ClassTable& table) {
    table.Class<StretchFromTime>("StretchFromTime")
        .Field("time", &StretchFromTime::time)
        .Field("amount", &StretchFromTime::amount);
}

void ScalePulsar::Start() {
    scale0 = transform().localScale();
}

void ScalePulsar::Update() {
    const Host::Time& clock = SceneAnimationsTime::Clock();
    const float pulse = amplitude * std::sin(clock.time() * frequency);
    transform().SetLocalScale(scale0 + Host::Vector3(pulse, pulse, pulse));
    const Host::Quaternion turn =
        Host::Quaternion::AngleAxis(clock.deltaTime() * frequency * 10.0f, Host::Vector3::forward());
    transform().SetLocalRotation(transform().localRotation() * turn);
}

void ScalePulsar::Declare(ClassTable& table) {
    table.Class<ScalePulsar>("ScalePulsar")
        .Field("amplitude", &ScalePulsar::amplitude)
        .Field("frequency", &ScalePulsar::frequency);
}

void MoveScaler::Start() {
    pos = transform().position().y;
}

void MoveScaler::FixedUpdate() {
    const float y = transform().position().y;
    speed = (y - pos) / SceneAnimationsTime::Clock().fixedDeltaTime();
    sy = (scale - 1.0f) * std::min(std::abs(speed) / 10.0f, 1.0f) + 1.0f;
    sx = 1.0f / sy;
    pos = y;
    transform().SetLocalScale({sx, sy, sx});
}

void MoveScaler::Declare(ClassTable& table) {
    table.Class<MoveScaler>("MoveScaler").Field("scale", &MoveScaler::scale);
}

void HoldPos::LateUpdate() {
    if (target != nullptr) transform().SetPosition(target->position());
}

void HoldPos::Declare(ClassTable& table) {
    table.Class<HoldPos>("HoldPos").Field("target", &HoldPos::target);
}

void SnapTo::LateUpdate() {
    if (target == nullptr) return;
    transform().SetPosition(target->position());
    transform().SetRotation(target->rotation());
    transform().SetLocalScale(target->localScale());
}

void SnapTo::Declare(ClassTable& table) {
    table.Class<SnapTo>("SnapTo").Field("target", &SnapTo::target);
}

void RailPlatformGearAnimator::Update() {
    if (axisObj == nullptr) return;
    Host::Vector3 delta = _pos - axisObj->position();
    if (delta.x != 0.0f || delta.y != 0.0f) {
        if (gearObj != nullptr) gearObj->Rotate(Host::Vector3::right(), gearSpeed * std::abs(delta.x + delta.y));
        if ((delta - _posOld).sqrMagnitude() >= 0.0000000001f) {
            const Host::Vector3 toward = delta - _posOld;
            const float step = axisSpeed * SceneAnimationsTime::Clock().deltaTime();
            const float distance = toward.magnitude();
            delta = distance <= step || distance == 0.0f ? delta : _posOld + toward * (step / distance);
            if (delta.magnitude() > Core::CMDefines::Math::LookRotationMagnitudeThreshold)
                axisObj->SetLocalRotation(Host::Quaternion::LookRotation(delta, Host::Vector3::forward()));
            _posOld = delta;
        }
    }
    _pos = axisObj->position();
}

void RailPlatformGearAnimator::Declare(ClassTable& table) {
    table.Class<RailPlatformGearAnimator>("RailPlatformGearAnimator")
        .Field("axisObj", &RailPlatformGearAnimator::axisObj)
        .Field("gearObj", &RailPlatformGearAnimator::gearObj)
        .Field("axisSpeed", &RailPlatformGearAnimator::axisSpeed)
        .Field("gearSpeed", &RailPlatformGearAnimator::gearSpeed);
}

void AddAnimationEvents::Awake() {
    throw Nodus::Exception("Adding to clip more than once. Use AnimationEventsPreset");
}

void AddAnimationEvents::Declare(ClassTable& table) {
    table.Class<AddAnimationEvents>("AddAnimationEvents");
}

} // namespace Assets::Scripts::Effects
