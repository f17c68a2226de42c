/*
 * Holds small, independent components that animate scene objects through scale, rotation,
 * position, visibility or clip playback. Many take a rest pose or draw random values in Start or
 * Awake, then work out a new pose from the clock in each update. Poses computed from a stored
 * start overwrite what other code wrote to the same transform, while those that add to the current
 * rotation build on it. The Declare methods bind the tunable fields by name, so those strings have
 * to match the names used in the data.
 */
#include "game/effects/SceneAnimations.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/utils/RandomRange.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationState.h"
#include "host/animation/Animator.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/Camera.h"
#include "host/time/Time.h"
#include "host/ui/RectTransform.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Assets::Scripts::Effects {

namespace SceneAnimationsTime {
const Host::Time& Clock() {
    return Host::Engine::Current().time();
}

// Maps a random value linearly onto the range: 0 gives low, 1 gives high, and 0.75 between -1 and
// 1 gives 0.5.
float Between(float low, float high) {
    return low + (high - low) * Utils::RandomValue();
}

const Host::Camera* MainCamera() {
    return Host::Camera::main();
}
} // namespace SceneAnimationsTime

void RandomAnimationStart::Start() {
    auto* animation = sceneObject().GetComponent<Host::Animation>();
    if (animation == nullptr || animation->clip == nullptr) return;
    // Moves only the clip's time, as a fraction of its length; it does not start playback itself.
    animation->SetNormalizedTime(animation->clip->name(), Utils::RandomValue());
}

void RandomAnimationStart::Declare(ClassTable& table) {
    table.Class<RandomAnimationStart>("RandomAnimationStart");
}

void BlinkAnimations::Start() {
    // One wait for each entry, at the same index. The waits are sized here once, so an animation
    // added to the list later has no timer and stays out of the blinking.
    mWaits.assign(animations.size(), 0.0f);
    for (std::size_t k = 0; k < animations.size(); ++k) {
        if (animations[k] != nullptr) animations[k]->sceneObject().SetActive(false);
        mWaits[k] = Draw();
    }
}

float BlinkAnimations::Draw() const {
    return SceneAnimationsTime::Between(mintime, maxtime);
}

void BlinkAnimations::Update() {
    const float delta = SceneAnimationsTime::Clock().deltaTime();
    // Bounded by both lists, as the public one may have changed size since Start.
    for (std::size_t k = 0; k < mWaits.size() && k < animations.size(); ++k) {
        mWaits[k] -= delta;
        if (mWaits[k] > 0.0f) continue;
        if (Host::Animation* animation = animations[k]) {
            // The object goes on before Play, because Start switched it off.
            animation->sceneObject().SetActive(true);
            animation->Play();
        }
        // A null entry keeps its timer running and is counted too.
        ++mPlays;
        // The new wait starts from the full draw; time by which the old one overran is not carried
        // over.
        mWaits[k] = Draw();
    }
}

void BlinkAnimations::Declare(ClassTable& table) {
    table.Class<BlinkAnimations>("BlinkAnimations")
        .Field("animations", &BlinkAnimations::animations)
        .Field("mintime", &BlinkAnimations::mintime)
        .Field("maxtime", &BlinkAnimations::maxtime);
}

void SpawnAnimation::Activate() {
    _timer = duration;
    const float rx = SceneAnimationsTime::Between(-1.0f, 1.0f);
    const float ry = SceneAnimationsTime::Between(-1.0f, 1.0f);
    const float rz = SceneAnimationsTime::Between(-1.0f, 1.0f);
    // Each axis gets its own share of rotationAmount: with an amount of 30 and a draw of 0.5, that
    // axis starts 15 degrees off.
    mStartRotation = Host::Quaternion::Euler(rx * rotationAmount, ry * rotationAmount, rz * rotationAmount);
    mEndRotation = Host::Quaternion::identity();
    const float size = scale.Evaluate(_time);
    transform().SetLocalScale({size, size, size});
    transform().SetLocalRotation(mStartRotation);
    if (Particles != nullptr) Particles->Play(true);
    // Update switches the component off at the end, so it has to be enabled again for each run.
    SetEnabled(true);
}

void SpawnAnimation::Update() {
    // The timer stops at zero so that progress ends at exactly 1. With a duration of 2 and 0.5
    // left, progress is 0.75.
    _timer = std::max(0.0f, _timer - SceneAnimationsTime::Clock().deltaTime());
    // Without a duration it is at its end at once.
    _time = duration > 0.0f ? 1.0f - _timer / duration : 1.0f;
    const float size = scale.Evaluate(_time);
    transform().SetLocalScale({size, size, size});
    // Unclamped, so a rotation curve that rises above 1 swings past the upright pose before
    // settling.
    transform().SetLocalRotation(
        Host::Quaternion::SlerpUnclamped(mStartRotation, mEndRotation, rotation.Evaluate(_time)));
    // Comes after the pose is written, so the final one is applied before updates stop.
    if (_timer <= 0.0f) SetEnabled(false);
}

void SpawnAnimation::Declare(ClassTable& table) {
    table.Class<SpawnAnimation>("SpawnAnimation")
        .Field("duration", &SpawnAnimation::duration)
        .Field("scale", &SpawnAnimation::scale)
        .Field("rotation", &SpawnAnimation::rotation)
        .Field("rotationAmount", &SpawnAnimation::rotationAmount)
        .Field("Particles", &SpawnAnimation::Particles)
        .Operation("Activate", &SpawnAnimation::Activate);
}

void Blinker::Start() {
    mBlinks.assign(objs.size(), Blink{});
    for (std::size_t k = 0; k < objs.size(); ++k) {
        const bool shown = k % 2 == 0;
        if (objs[k] != nullptr) objs[k]->SetActive(shown);
        // Show holds the state the next switch will set, not the present one, and the wait is
        // drawn for that coming state. Update keeps to the same meaning, so the two have to change
        // together.
        mBlinks[k].Show = !shown;
        mBlinks[k].Wait = Draw(mBlinks[k].Show);
    }
}

float Blinker::Draw(bool show) const {
    return show ? SceneAnimationsTime::Between(minShowTime, maxShowTime)
                : SceneAnimationsTime::Between(minHideTime, maxHideTime);
}

void Blinker::Update() {
    const float delta = SceneAnimationsTime::Clock().deltaTime();
    for (std::size_t k = 0; k < mBlinks.size() && k < objs.size(); ++k) {
        Blink& blink = mBlinks[k];
        blink.Wait -= delta;
        if (blink.Wait > 0.0f) continue;
        if (objs[k] != nullptr) objs[k]->SetActive(blink.Show);
        // Counts expired timers, including those of null entries.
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
    // The width factor on x and z makes up for the stretch on y. An amount of 4 gives 0.5 across,
    // and 0.5 * 4 * 0.5 keeps the volume at 1. The amount has to be positive for this to hold.
    const float across = std::sqrt(1.0f / amount);
    _endScale = {_startScale.x * across, _startScale.y * amount, _startScale.z * across};
}

void StretchFromTime::Update() {
    // Without a time it is at its end at once.
    _normTime = time > 0.0f ? (SceneAnimationsTime::Clock().time() - _startTime) / time : 2.0f;
    // Removes this component, not its object. The call still goes on to write the scale with t
    // clamped to 1, so the object is left at its full stretch.
    if (_normTime > 1.0f) Host::Destroy(this);
    const float t = std::clamp(_normTime, 0.0f, 1.0f);
    _trans->SetLocalScale(_startScale + (_endScale - _startScale) * t);
}

void StretchFromTime::Declare(ClassTable& table) {
    table.Class<StretchFromTime>("StretchFromTime")
        .Field("time", &StretchFromTime::time)
        .Field("amount", &StretchFromTime::amount);
}

const Core::RecordFields<AnimationSpeed::AnimParams>& AnimationSpeed::AnimParams::Fields() {
    // Built once, on the first call; later calls return the same table.
    static const Core::RecordFields<AnimParams> fields = [] {
        Core::RecordFields<AnimParams> declared;
        declared.Field("clip", &AnimParams::clip).Field("speed", &AnimParams::speed);
        return declared;
    }();
    return fields;
}

void AnimationSpeed::Start() {
    Apply();
}

void AnimationSpeed::SetCommonSpeedMiltiplier(float value) {
    mCommonSpeedMiltiplier = value;
    Apply();
}

// Speeds are worked out from the listed values each time, so multipliers do not compound: a listed
// speed of 3 gives 6 at multiplier 2, then 1.5 at 0.5. A change to the list has no effect until
// this runs again.
void AnimationSpeed::Apply() {
    if (Target == nullptr) return;
    for (const AnimParams& entry : list)
        if (entry.clip != nullptr) Target->SetSpeed(entry.clip->name(), mCommonSpeedMiltiplier * entry.speed);
}

void AnimationSpeed::Declare(ClassTable& table) {
    table.Class<AnimationSpeed>("AnimationSpeed")
        .Field("list", &AnimationSpeed::list)
        .Field("Target", &AnimationSpeed::Target)
        .Field("mCommonSpeedMiltiplier", &AnimationSpeed::mCommonSpeedMiltiplier);
}

void BarrelDrift::Awake() {
    pos0 = transform().position();
    rot0 = transform().rotation();
    const float turn = SceneAnimationsTime::Between(-1.0f, 1.0f);
    // Multiplied from the left, so the turn is about the world axis, whatever the object's own
    // rotation. It is anywhere up to rndRot either way, while the tilt below is the full rndRot to
    // one side or the other.
    rot0 = Host::Quaternion::AngleAxis(turn * rndRot, Host::Vector3::up()) * rot0;
    const float tilt = SceneAnimationsTime::Between(-1.0f, 1.0f) > 0.0f ? rndRot : -rndRot;
    rot0 = Host::Quaternion::AngleAxis(tilt, Host::Vector3::forward()) * rot0;
    // Taken from the position so that neighbours bob out of step: one unit along x or z shifts the
    // phase by 5 radians.
    phase = (pos0.x + pos0.z) * 5.0f - 0.785f;
}

void BarrelDrift::Update() {
    const float t = SceneAnimationsTime::Clock().time();
    valPos = std::sin(2.0f * t + phase);
    // Lags the height by about a quarter cycle, so the rocking is widest as the object passes its
    // middle height.
    valRot = std::sin(2.0f * t + phase - 1.57f);
    // Offsets the stored rest position rather than the current one, so errors do not build up.
    transform().SetPosition(pos0 + Host::Vector3::up() * (valPos * ampPos));
    transform().SetRotation(Host::Quaternion::AngleAxis(valRot * ampRot, Host::Vector3::forward()) * rot0);
}

void BarrelDrift::Declare(ClassTable& table) {
    table.Class<BarrelDrift>("BarrelDrift");
}

void PlasmaHead::Awake() {
    if (source == nullptr || count <= 0) return;
    lines.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        // Copies go under the source's own parent, and the source itself is not among the lines.
        Host::SceneObject* copy = Host::Instantiate(*source, source->transform().parent());
        const float x = SceneAnimationsTime::Between(-1.0f, 1.0f);
        const float y = SceneAnimationsTime::Between(-1.0f, 1.0f);
        const float z = SceneAnimationsTime::Between(-1.0f, 1.0f);
        lines.push_back({&copy->transform(), {x, y, z}});
    }
}

void PlasmaHead::Update() {
    const Host::Camera* camera = SceneAnimationsTime::MainCamera();
    if (camera == nullptr) return;
    const Host::Vector3 up = camera->transform().position();
    const float t = SceneAnimationsTime::Clock().time();
    const Host::Vector3 centre = transform().position();
    for (const PlasmaLine& plasma : lines) {
        if (plasma.line == nullptr) continue;
        val = plasma.speed * (t * speed);
        // Each component swings between -1 and 1 at its own pace, so the point aimed at wanders
        // within a box around the centre.
        dir = {std::cos(val.x), std::sin(val.y), std::cos(val.z)};
        const Host::Vector3 look = centre + dir - plasma.line->position();
        // A zero vector has no direction to look in, so the line keeps its rotation.
        if (look.sqrMagnitude() > 0.0f) plasma.line->SetRotation(Host::Quaternion::LookRotation(look, up));
    }
}

void PlasmaHead::Declare(ClassTable& table) {
    table.Class<PlasmaHead>("PlasmaHead")
        .Field("source", &PlasmaHead::source)
        .Field("count", &PlasmaHead::count)
        .Field("speed", &PlasmaHead::speed);
}

void ScalePulsar::Start() {
    scale0 = transform().localScale();
}

void ScalePulsar::Update() {
    const Host::Time& clock = SceneAnimationsTime::Clock();
    // Added to the stored scale, so pulses do not pile up: a scale of 1 with amplitude 0.1 stays
    // between 0.9 and 1.1.
    const float pulse = amplitude * std::sin(clock.time() * frequency);
    transform().SetLocalScale(scale0 + Host::Vector3(pulse, pulse, pulse));
    // Unlike the scale, the turn adds up frame by frame, at ten times the frequency in degrees per
    // second: 50 at a frequency of 5.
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
    // Without this start height the first fixed step would measure a jump from zero.
    pos = transform().position().y;
}

void MoveScaler::FixedUpdate() {
    const float y = transform().position().y;
    speed = (y - pos) / SceneAnimationsTime::Clock().fixedDeltaTime();
    // The stretch grows with speed up or down and is full from 10 units per second. With scale
    // 1.2, a speed of 5 gives sy 1.1 and sx about 0.91.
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
    // Position and rotation are copied in world space but scale is local, so under parents of
    // different scale the two objects differ in size.
    transform().SetRotation(target->rotation());
    transform().SetLocalScale(target->localScale());
}

void SnapTo::Declare(ClassTable& table) {
    table.Class<SnapTo>("SnapTo").Field("target", &SnapTo::target);
}

void LookAtCamera::Update() {
    const Host::Camera* camera = SceneAnimationsTime::MainCamera();
    if (camera == nullptr) return;
    Host::Vector3 toObject = transform().position() - camera->transform().position();
    const float distance = toObject.magnitude();
    toObject = distance > 0.00001f ? toObject / distance : Host::Vector3();
    const Host::Vector3 up = transform().up();
    // The two cross products strip from the view direction its part along the up axis. With up (0,
    // 1, 0) and a direction of (0, -0.6, 0.8), right is (0.8, 0, 0) and forward (0, 0, 0.8).
    const Host::Vector3 right = Host::Vector3::Cross(up, toObject);
    const Host::Vector3 forward = Host::Vector3::Cross(right, up);
    // Looking along the up axis leaves no plane to turn in.
    if (forward.sqrMagnitude() <= 0.0f) return;
    transform().SetRotation(Host::Quaternion::LookRotation(forward, up));
}

void LookAtCamera::Declare(ClassTable& table) {
    table.Class<LookAtCamera>("LookAtCamera")
        .Field("holdAxe", &LookAtCamera::holdAxe)
        .Field("lookAxe", &LookAtCamera::lookAxe);
}

void RailPlatformGearAnimator::Update() {
    if (axisObj == nullptr) return;
    // Runs from the new position back to the last one, so the axle is pointed against its travel.
    Host::Vector3 delta = _pos - axisObj->position();
    if (delta.x != 0.0f || delta.y != 0.0f) {
        // Already a distance per frame, so it is not multiplied by the delta time: a move of 0.3
        // along x at gearSpeed 100 turns the gear by 30.
        if (gearObj != nullptr) gearObj->Rotate(Host::Vector3::right(), gearSpeed * std::abs(delta.x + delta.y));
        if ((delta - _posOld).sqrMagnitude() >= 0.0000000001f) {
            const Host::Vector3 toward = delta - _posOld;
            const float step = axisSpeed * SceneAnimationsTime::Clock().deltaTime();
            const float distance = toward.magnitude();
            // Moves the old direction toward the new one by at most one step: with 0.4 to go and a
            // step of 0.1 it covers a quarter of the way. The test for zero avoids a division by
            // zero.
            delta = distance <= step || distance == 0.0f ? delta : _posOld + toward * (step / distance);
            if (delta.magnitude() > Core::CMDefines::Math::LookRotationMagnitudeThreshold)
                axisObj->SetLocalRotation(Host::Quaternion::LookRotation(delta, Host::Vector3::forward()));
            // Stored even when the vector is too short to turn the axle, so the approach goes on
            // from there next frame.
            _posOld = delta;
        }
    }
    // Updated on every pass with an axle, so the next delta covers one frame only.
    _pos = axisObj->position();
}

void RailPlatformGearAnimator::Declare(ClassTable& table) {
    table.Class<RailPlatformGearAnimator>("RailPlatformGearAnimator")
        .Field("axisObj", &RailPlatformGearAnimator::axisObj)
        .Field("gearObj", &RailPlatformGearAnimator::gearObj)
        .Field("axisSpeed", &RailPlatformGearAnimator::axisSpeed)
        .Field("gearSpeed", &RailPlatformGearAnimator::gearSpeed);
}

void ButtonScale::Awake() {
    _rt = sceneObject().GetComponent<Host::RectTransform>();
}

void ButtonScale::ScaleTo(float value) {
    const Host::Vector3 scaled(value, value, value);
    // Falls back to the plain transform for an object without a RectTransform.
    if (_rt != nullptr)
        _rt->SetLocalScale(scaled);
    else
        transform().SetLocalScale(scaled);
}

void ButtonScale::OnPointerDown(Host::PointerEventData&) {
    ScaleTo(0.9f);
}

void ButtonScale::OnPointerUp(Host::PointerEventData&) {
    // Both scales are absolute, so after a press the element rests at 1, whatever its scale was
    // before.
    ScaleTo(1.0f);
}

void ButtonScale::Declare(ClassTable& table) {
    table.Class<ButtonScale>("ButtonScale");
}

void SetBoolParam::OnStateExit(Host::Animator& animator) {
    animator.SetBool(paramName, paramValue);
}

void SetBoolParam::Declare(ClassTable& table) {
    table.Class<SetBoolParam, Host::StateMachineBehaviour>("SetBoolParam")
        .Field("paramName", &SetBoolParam::paramName)
        .Field("paramValue", &SetBoolParam::paramValue);
}

void AddAnimationEvents::Awake() {
    // Thrown before anything else happens, so no clip is changed.
    throw Nodus::Exception("Adding to clip more than once. Use AnimationEventsPreset");
}

void AddAnimationEvents::Declare(ClassTable& table) {
    table.Class<AddAnimationEvents>("AddAnimationEvents");
}

} // namespace Assets::Scripts::Effects
