/*
 * Moves a figure with a machine of two states. Update reads the axis, hands the frame to Run or
 * Turn, fades the clips and then shifts the axis history. Run starts a turn by filling _timer;
 * Turn counts it down and gives control back to Run at zero.
 */
#include "game/devtools/testcomponents/ctrlHero.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationState.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/input/InputAxes.h"
#include "host/time/Time.h"

#include <cmath>

namespace Assets::Scripts::DevTools {

void ctrlHero::Awake() {
    _anim = sceneObject().GetComponent<Host::Animation>();
    if (_anim == nullptr) return;
    _anim->SetSpeed("run", 2.0f);
    turnRightState = _anim->GetState("turnRight");
    turnLeftState = _anim->GetState("turnLeft");
    if (turnRightState != nullptr) turnRightState->layer = 1;
    if (turnLeftState != nullptr) turnLeftState->layer = 1;
}

void ctrlHero::Run(float deltaTime) {
    Host::Transform& self = transform();
    self.SetPosition(self.position() + Host::Vector3::right() * (axis * deltaTime * speed));
    // A zero on either side starts nothing: 0.3 two frames back and -0.2 now is a turn to the
    // left.
    if ((_axis2 > 0.0f && axis < 0.0f) || (_axis2 < 0.0f && axis > 0.0f)) {
        turnToLeft = _axis2 > 0.0f;
        turnState = turnToLeft ? turnLeftState : turnRightState;
        state = HeroState::turn;
        _timer = turnTime;
        if (turnState != nullptr) {
            // At weight 0 the clip has no influence yet; Turn sets the weight from the curve on
            // the next frame.
            turnState->enabled = true;
            turnState->weight = 0.0f;
        }
    }
    // A weaker axis leaves the facing as it was.
    if (std::abs(axis) > 0.5f)
        self.SetRotation(Host::Quaternion::LookRotation(axis > 0.0f ? Host::Vector3::right() : -Host::Vector3::right()));
}

void ctrlHero::Turn(float deltaTime) {
    _timer -= deltaTime;
    if (_timer < 0.0f) {
        // Held at zero so that t comes out as 1 and the code below still sets the final pose on
        // the last frame.
        _timer = 0.0f;
        state = HeroState::run;
        if (turnState != nullptr) turnState->enabled = false;
    }
    // A turn of no length is over at once.
    const float t = turnTime > 0.0f ? 1.0f - _timer / turnTime : 1.0f;
    if (turnState != nullptr) {
        turnState->SetNormalizedTime(t);
        turnState->weight = turnAnimationWeight.Evaluate(t);
    }
    Host::Transform& self = transform();
    const Host::Quaternion right = Host::Quaternion::LookRotation(Host::Vector3::right());
    const Host::Quaternion left = Host::Quaternion::LookRotation(-Host::Vector3::right());
    // A turn to the right runs the same arc backwards: at t = 0.25 it stands at 0.75 of the way to
    // the left.
    self.SetRotation(Host::Quaternion::Slerp(right, left, turnToLeft ? t : 1.0f - t));
    // The facing drives the movement here, not the axis: 1 facing right, 0 halfway, -1 facing
    // left, so the figure slows to a halt and speeds up the other way.
    const float along = Host::Vector3::Dot(self.forward(), Host::Vector3::right());
    self.SetPosition(self.position() + Host::Vector3::right() * (along * deltaTime * speed));
}

void ctrlHero::Update() {
    const float deltaTime = Host::Engine::Current().time().deltaTime();
    axis = Host::GetAxis("Arrows");
    if (state == HeroState::run)
        Run(deltaTime);
    else
        Turn(deltaTime);
    if (_anim != nullptr) {
        // Between 0.4 and 0.5 neither clip is asked for, so an axis wavering there does not switch
        // back and forth.
        if (std::abs(axis) > 0.5f) _anim->CrossFade("run", 0.1f);
        if (std::abs(axis) < 0.4f) _anim->CrossFade("idle", 0.1f);
    }
    // Shifted after Run has compared, and the older value first, or _axis1 would be lost.
    _axis2 = _axis1;
    _axis1 = axis;
}

void ctrlHero::Declare(ClassTable& table) {
    table.Class<ctrlHero>("ctrlHero")
        .Field("state", &ctrlHero::state)
        .Field("speed", &ctrlHero::speed)
        .Field("turnTime", &ctrlHero::turnTime)
        .Field("turnAnimationWeight", &ctrlHero::turnAnimationWeight);
}

} // namespace Assets::Scripts::DevTools
