/*
 * Runs a hop cycle whose steps are started by events in the clips. The countdown in FixedUpdate
 * calls Action, which plays jumpR; the middle of that clip calls StartMove and its end calls
 * Action again, which flies on or plays landL. The end of landL calls LandOverL, which turns the
 * parent, picks the next direction and arms the countdown once more. Meanwhile Update moves the
 * parent by _speed, which is zero between StopMove and the next StartMove.
 */
#include "game/devtools/testcomponents/SpringMove.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "game/devtools/testcomponents/SpringTrigger.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationState.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "host/time/Time.h"

#include <string_view>

namespace Assets::Scripts::DevTools {
namespace {

// A probe that is missing counts as touching something, so the creature does not hop into the unknown.
bool SpringProbeFree(const SpringTrigger* probe) { return probe != nullptr && probe->isFree; }

Host::AnimationClip* SpringClip(Host::Animation& animation, std::string_view name) {
    for (Host::AnimationClip* clip : animation.clips)
        if (clip != nullptr && clip->name() == name) return clip;
    // The default clip may be missing from the list, so it is tried as well.
    if (animation.clip != nullptr && animation.clip->name() == name) return animation.clip;
    return nullptr;
}

} // namespace

void SpringMove::Awake() {
    _root = transform().parent();
    // Neighbours differ in one sign, a quarter turn in the y-z plane. The vectors are about 1.41
    // long, so the parent covers about 1.41 times speed per second.
    _speeds = {Host::Vector3{0.0f, 1.0f, 1.0f}, Host::Vector3{0.0f, 1.0f, -1.0f}, Host::Vector3{0.0f, -1.0f, -1.0f},
               Host::Vector3{0.0f, -1.0f, 1.0f}};
}

void SpringMove::Start() {
    dirID = 0;
    anim = sceneObject().GetComponent<Host::Animation>();
    if (anim != nullptr) {
        // The time of one plain step: a speed of 2 gives 0.5 s, and 1 s for stepB.
        const float t = 1.0f / speed;
        const struct {
            const char* Name;
            float Duration;
        } timings[] = {{"stepA", t},      {"stepB", 2.0f * t}, {"stepC", 3.0f * t}, {"jumpR", t}, {"flyR", t},
                       {"landR", t},      {"jumpL", t},        {"flyL", t},         {"landL", t}};
        // Pace is length over wanted time: a 1.5 s clip that has to fit 0.5 s plays at 3.
        for (const auto& timing : timings)
            if (Host::AnimationState* state = anim->GetState(timing.Name))
                state->speed = state->length() / timing.Duration;
        if (Host::AnimationClip* jump = SpringClip(*anim, "jumpR")) {
            jump->AddEvent({jump->length * 0.5f, "StartMove", ""});
            jump->AddEvent({jump->length, "Action", ""});
        }
        if (Host::AnimationClip* fly = SpringClip(*anim, "flyR")) fly->AddEvent({fly->length, "Action", ""});
        if (Host::AnimationClip* land = SpringClip(*anim, "landL")) {
            land->AddEvent({land->length * 0.5f, "StopMove", ""});
            land->AddEvent({land->length, "LandOverL", ""});
        }
    }
    _delay = 1;
}

void SpringMove::Update() {
    if (_root != nullptr)
        _root->SetPosition(_root->position() + _speed * Host::Engine::Current().time().deltaTime());
}

void SpringMove::FixedUpdate() {
    // Armed with 1, the counter falls to 0 on one fixed step and acts on the next, then rests at
    // -1 until LandOverL arms it again.
    if (_delay == 0) {
        _delay = -1;
        Action();
    } else if (_delay > 0) {
        --_delay;
    }
}

void SpringMove::Play(const char* clip) {
    if (anim != nullptr) anim->Play(clip);
}

void SpringMove::StopClip() {
    if (anim != nullptr) anim->Stop();
}

void SpringMove::Action() {
    Host::Log("Action");
    // At most one of these two tests passes, since flying on needs tLandZ free and landing needs
    // it touched.
    if (_inAir) {
        if (SpringProbeFree(tLandY) && SpringProbeFree(tLandZ)) Play("flyR");
        if (!SpringProbeFree(tLandZ)) {
            if (_root != nullptr) _root->Rotate(Host::Vector3::right(), 90.0f, Host::Space::Self);
            Play("landL");
        }
        return;
    }
    if (SpringProbeFree(tJump) && SpringProbeFree(tz) && SpringProbeFree(ty)) {
        Play("jumpR");
        _inAir = true;
    }
}

// The velocity is worked out here, so a later change of speed shows at the next StartMove.
void SpringMove::StartMove() { _speed = _speeds[dirID % _speeds.size()] * speed; }

void SpringMove::StopMove() { _speed = Host::Vector3::zero(); }

// With the 90 degrees from Action this makes 270, a quarter turn the other way, in step with dirID
// moving on by one. The next Action comes from the countdown, not straight from this event.
void SpringMove::LandOverL() {
    StopClip();
    if (_root != nullptr) _root->Rotate(Host::Vector3::right(), 180.0f, Host::Space::Self);
    _inAir = false;
    _delay = 1;
    dirID = (dirID + 1) % 4u;
}

// Unlike LandOverL it goes to Action at once and leaves _inAir and dirID as they are.
void SpringMove::StepHalfOver() {
    StopClip();
    if (_root != nullptr) _root->Rotate(Host::Vector3::right(), -90.0f, Host::Space::Self);
    Action();
}

void SpringMove::StepFullOver() {
    StopClip();
    _speed = Host::Vector3::zero();
    Action();
}

// The operation names are the strings Start writes into the clip events, so both have to be
// renamed together.
void SpringMove::Declare(ClassTable& table) {
    table.Class<SpringMove>("SpringMove")
        .Field("speed", &SpringMove::speed)
        .Field("ty", &SpringMove::ty)
        .Field("tz", &SpringMove::tz)
        .Field("tJump", &SpringMove::tJump)
        .Field("tLandY", &SpringMove::tLandY)
        .Field("tLandZ", &SpringMove::tLandZ)
        .Operation("StartMove", &SpringMove::StartMove)
        .Operation("Action", &SpringMove::Action)
        .Operation("StopMove", &SpringMove::StopMove)
        .Operation("LandOverL", &SpringMove::LandOverL)
        .Operation("StepHalfOver", &SpringMove::StepHalfOver)
        .Operation("StepFullOver", &SpringMove::StepFullOver);
}

} // namespace Assets::Scripts::DevTools
