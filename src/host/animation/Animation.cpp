/*
 * Steps the playing clip once per frame and raises the events it passes. Starting, queueing and
 * fading only set up state; Update then moves the fade, advances the time by the scaled delta and
 * the speed, and takes the path for a looping, held or finished clip. mAdvancedTo remembers where
 * the last advance ended, so a differing time tells that the clip was started or moved in between.
 * Event operations may play, stop or destroy this animation, so positions are written before
 * events are raised and checked afterwards.
 */
#include "host/animation/Animation.h"

#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationState.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "host/time/Time.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <limits>

namespace Host {

Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::PlayAlone(AnimationState& state) {
    mPlaying = &state;
    mQueued = nullptr;
    // A clip played backwards starts from its end.
    state.time = state.speed < 0.0f ? state.length() : 0.0f;
    // Equal to no time, not even itself, so the next Update counts as fresh and raises an event at
    // the very start.
    mAdvancedTo = std::numeric_limits<float>::quiet_NaN();
    // A length of 0 is what marks that no fade runs, so mFadeTo may keep its old value.
    mFadeLength = 0.0f;
    for (const auto& held : mStates) held->weight = held.get() == &state ? 1.0f : 0.0f;
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = StateOf(Find(name));
    if (state == nullptr) return false;
    PlayAlone(*state);
    return true;
}

bool Animation::Play() {
    AnimationState* state = StateOf(clip);
    if (state == nullptr) return false;
    PlayAlone(*state);
    return true;
}

// A looping clip of some length or a ClampForever clip does not end by itself, so a clip queued
// behind it keeps waiting.
bool Animation::PlayQueued(std::string_view name) {
    AnimationState* state = StateOf(Find(name));
    if (state == nullptr) return false;
    if (mPlaying == nullptr)
        PlayAlone(*state);
    else
        mQueued = state;
    return true;
}

const AnimationClip* Animation::queuedClip() const {
    return mQueued != nullptr ? &mQueued->clip() : nullptr;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* state = StateOf(Find(name));
    if (state == nullptr) return false;
    mQueued = nullptr;
    // Negated, so that a NaN length also plays at once.
    if (!(fadeLength > 0.0f)) {
        PlayAlone(*state);
        return true;
    }
    // A clip already playing keeps its time; only its weight moves.
    if (mPlaying != state) {
        mPlaying = state;
        state->time = 0.0f;
        mAdvancedTo = std::numeric_limits<float>::quiet_NaN();
    }
    mFadeTo = state;
    mFadeLength = fadeLength;
    mFadeElapsed = 0.0f;
    // Weights are taken as they stand, so a fade begun during another goes on without a jump.
    // StateOf ran first, so a state it just created has its entry too.
    mFadeFrom.resize(mStates.size());
    for (std::size_t i = 0; i < mStates.size(); ++i) mFadeFrom[i] = mStates[i]->weight;
    return true;
}

float Animation::Weight(std::string_view name) const {
    const AnimationClip* found = Find(name);
    const AnimationState* state = found != nullptr ? StateOf(found) : nullptr;
    return state != nullptr ? state->weight : 0.0f;
}

// The clip faded to climbs from its weight to 1, the others sink to 0, linearly over the fade's length; a
// clip fading out holds its place.
void Animation::AdvanceFade(float deltaTime) {
    if (!isFading()) return;
    mFadeElapsed += deltaTime;
    const float done = mFadeElapsed >= mFadeLength ? 1.0f : mFadeElapsed / mFadeLength;
    for (std::size_t i = 0; i < mStates.size(); ++i) {
        // A state created since the fade began has no entry and starts from 0.
        const float from = i < mFadeFrom.size() ? mFadeFrom[i] : 0.0f;
        AnimationState& state = *mStates[i];
        // After 0.125 s of a 0.5 s fade, done is 0.25: a target that began at 0 stands at 0.25,
        // another clip that began at 1 at 0.75.
        state.weight = &state == mFadeTo ? from + (1.0f - from) * done : from * (1.0f - done);
    }
    if (done >= 1.0f) mFadeLength = 0.0f;
}

// Time, weights and a running fade are left alone: the pose stays, and Update goes on moving the
// fade with nothing playing.
void Animation::Stop() {
    mPlaying = nullptr;
    mQueued = nullptr;
}

bool Animation::IsPlaying(std::string_view name) const {
    return mPlaying != nullptr && mPlaying->name() == name;
}

const AnimationClip* Animation::playingClip() const {
    return mPlaying != nullptr ? &mPlaying->clip() : nullptr;
}

float Animation::time() const {
    return mPlaying != nullptr ? mPlaying->time : 0.0f;
}

float Animation::normalizedTime() const {
    return mPlaying != nullptr ? mPlaying->normalizedTime() : 0.0f;
}

AnimationState* Animation::GetState(std::string_view name) {
    return StateOf(Find(name));
}

const AnimationState* Animation::GetState(std::string_view name) const {
    return StateOf(Find(name));
}

// Matches by the clip's address and makes the state on first lookup. Held through unique_ptr,
// states keep their addresses when the vector grows, which mPlaying, mQueued, mFadeTo and callers
// depend on.
AnimationState* Animation::StateOf(const AnimationClip* held) {
    if (held == nullptr) return nullptr;
    for (const auto& state : mStates)
        if (&state->clip() == held) return state.get();
    return mStates.emplace_back(std::make_unique<AnimationState>(*held)).get();
}

// Creates nothing: a clip not looked up before yields null, and the const readers then answer with
// a new state's defaults.
const AnimationState* Animation::StateOf(const AnimationClip* held) const {
    for (const auto& state : mStates)
        if (&state->clip() == held) return state.get();
    return nullptr;
}

bool Animation::SetSpeed(std::string_view name, float speed) {
    AnimationState* state = GetState(name);
    if (state == nullptr) return false;
    state->speed = speed;
    return true;
}

float Animation::Speed(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state != nullptr ? state->speed : 1.0f;
}

bool Animation::SetNormalizedTime(std::string_view name, float normalizedTime) {
    AnimationState* state = GetState(name);
    if (state == nullptr) return false;
    state->SetNormalizedTime(normalizedTime);
    return true;
}

float Animation::NormalizedTime(std::string_view name) const {
    const AnimationClip* found = Find(name);
    if (found == nullptr) return 0.0f;
    const AnimationState* state = StateOf(found);
    if (state != nullptr) return state->normalizedTime();
    return found->length > 0.0f ? 0.0f : 1.0f;
}

// The default clip wins over a listed one of the same name; null entries are passed over.
AnimationClip* Animation::Find(std::string_view name) const {
    if (clip != nullptr && clip->name() == name) return clip;
    for (AnimationClip* candidate : clips)
        if (candidate != nullptr && candidate->name() == name) return candidate;
    return nullptr;
}

void Animation::OnEnable() {
    if (playAutomatically && !mAutoPlayed) {
        // Set before playing and not reset, so enabling the component again does not restart the
        // clip, even if there was none to play.
        mAutoPlayed = true;
        Play();
    }
}

void Animation::Update() {
    // Ahead of the check for a playing clip, so a fade also finishes after the clip ended or was
    // stopped.
    AdvanceFade(Engine::Current().time().deltaTime());
    AnimationState* state = mPlaying;
    if (state == nullptr) return;
    const float from = state->time;
    // Played from its start, or moved since the last advance: an event right at the start is reached too.
    const bool fresh = !(from == mAdvancedTo);
    state->time += Engine::Current().time().deltaTime() * state->speed;
    const float to = state->time;
    mAdvancedTo = to;
    // Without a length there is no lap to wrap, and fmod by 0 gives NaN, so such a clip ends like
    // one played once.
    if (state->clip().wrapMode == WrapMode::Loop && state->length() > 0.0f) {
        const bool passedEnd = state->speed > 0.0f && !(to < state->length());
        const bool passedStart = state->speed < 0.0f && !(to > 0.0f);
        if (passedEnd || passedStart)
            Wrap(*state, from, to, fresh);
        else
            RaiseEvents(*state, from, to, fresh, false);
        return;
    }
    // Played once through, either way: the clip ends on its last frame or, played backwards, its first.
    const bool ended = !(to < state->length()) || (state->speed < 0.0f && to < 0.0f);
    if (ended && state->clip().wrapMode == WrapMode::ClampForever) {
        // Held at that end and still playing, so a new time or speed moves it on; its events are passed.
        state->time = state->speed < 0.0f ? 0.0f : state->length();
        mAdvancedTo = state->time;
        RaiseEvents(*state, from, to, fresh, true);
        return;
    }
    // Stopped first, so that an event may start the next clip; the pose stays on the frame it ended on.
    AnimationState* queued = nullptr;
    if (ended) {
        // Taken before Stop clears it.
        queued = mQueued;
        Stop();
        state->time = state->speed < 0.0f ? 0.0f : state->length();
    }
    // On false this animation is gone, and with it the states it owns, so no member may be read
    // any more.
    if (!RaiseEvents(*state, from, to, fresh, ended)) return;
    // The queued clip follows unless an event of the ended one started another.
    if (queued != nullptr && mPlaying == nullptr) PlayAlone(*queued);
}

// With length 2, going from 1.9 to 2.3 raises the events up to the end, then those from 0 to 0.3,
// and rests at 0.3; backwards, going from 0.2 to -0.3 rests at 1.7.
void Animation::Wrap(AnimationState& state, float from, float to, bool fresh) {
    const float length = state.length();
    const bool forwards = state.speed > 0.0f;
    // Forwards the time stays in [0, length), backwards in (0, length]: an end reached is the other end.
    const float rest = std::fmod(to, length);
    const float wrapped = forwards ? rest : (rest < 0.0f ? length + rest : length);
    // With length 2, reaching 4.5 in one frame passes the end at 2 and then the whole lap up to 4.
    const bool skippedLap = forwards ? !(to < 2.0f * length) : !(to > -length);
    // Set before the events, so an operation reads the new position and a later change can be
    // told. Playing the same clip again may leave the time equal, but the NaN in mAdvancedTo still
    // fails the comparison.
    state.time = wrapped;
    mAdvancedTo = wrapped;
    const float passed = forwards ? length : 0.0f;
    const float other = forwards ? 0.0f : length;
    // Moved by hand beyond the end it then passes, the clip has nothing left of that lap.
    const bool beyond = forwards ? from > length : from < 0.0f;
    if (!beyond && !RaiseEvents(state, from, passed, fresh, true)) return;
    // An event that played, stopped or moved the clip ends this advance where it put it.
    const auto untouched = [&] { return mPlaying == &state && state.time == wrapped && mAdvancedTo == wrapped; };
    if (skippedLap) {
        // Laps that one frame jumps over raise their events once, however many there were.
        if (!untouched() || !RaiseEvents(state, other, passed, true, true)) return;
    }
    if (untouched()) RaiseEvents(state, other, wrapped, true, false);
}

// The start is left out unless fresh, as the last advance already covered it: going from 0.4 to
// 0.6 raises events at 0.5 and 0.6, and one at 0.4 only when fresh.
bool Animation::RaiseEvents(const AnimationState& state, float from, float to, bool fresh, bool ended) {
    const AnimationClip& played = state.clip();
    // Raise can destroy this animation; the reference then yields null, and the loop must end
    // before touching a member.
    const Ref<Animation> self(this);
    if (to >= from) {
        for (std::size_t i = 0; i < played.events().size(); ++i) {
            const AnimationEvent& event = played.events()[i];
            const bool afterStart = fresh ? event.time >= from : event.time > from;
            if (!afterStart || (!ended && event.time > to)) continue;
            Raise(event, played);
            if (self.get() == nullptr) return false;
        }
    } else {
        for (std::size_t i = played.events().size(); i-- > 0;) {
            if (i >= played.events().size()) continue;
            const AnimationEvent& event = played.events()[i];
            const bool beforeStart = fresh ? event.time <= from : event.time < from;
            if (!beforeStart || (!ended && event.time < to)) continue;
            Raise(event, played);
            if (self.get() == nullptr) return false;
        }
    }
    return true;
}

void Animation::Raise(const AnimationEvent& event, const AnimationClip& played) {
    Engine& engine = Engine::Current();
    const ClassTable& classes = engine.classes();
    // From here on the object is used, not this animation, so the remaining components are still
    // called when one of them destroyed only the animation.
    SceneObject& object = sceneObject();
    const Ref<SceneObject> alive(&object);
    bool received = false;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        SceneComponent* component = object.componentAt(i);
        const ClassInfo* info = classes.ClassOf(*component);
        const OperationMember* operation =
            info != nullptr ? info->Find<OperationMember>(event.functionName) : nullptr;
        if (operation == nullptr) continue;
        // Noted before the call: a receiver that throws has still received the event.
        received = true;
        // An operation may destroy its own component before throwing; the log then gets null
        // instead of a stale pointer.
        const Ref<SceneComponent> target(component);
        try {
            operation->Invoke(*component, event.stringParameter);
        } catch (...) {
            // One receiver's exception ends here, so the components after it still get the event.
            engine.LogException(std::current_exception(), target.get());
        }
        // With the object gone or going, neither the loop nor the message below may use it.
        if (alive.get() == nullptr || object.isDestroying()) return;
    }
    if (!received)
        engine.LogError(fmt::format("The event '{}' of the clip '{}' on '{}' has no receiver.",
                                    event.functionName, played.name(), object.name()));
}

// The editor-set values are declared, the playback state is not.
void Animation::Declare(ClassTable& table) {
    table.Class<Animation>("Animation")
        .Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically);
}

} // namespace Host
