#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Host {

struct AnimationEvent;
class AnimationState;

// Plays clips by name, one at a time, on the scaled clock: once through, or round and round for a clip whose
// wrap mode is Loop (a ClampForever clip stays playing at the end it reached). Headless, it keeps which clip
// plays and how far it is, so callers read the play position a renderer would show. As the playing clip passes
// one of its events (AnimationClip::events), the event's operation is called by name, through the class table,
// on every component of this object that declares it; an event nothing receives is logged.
class Animation : public SceneComponent {
public:
    Animation();
    ~Animation() override;

    // The default clip; it is also playable by its name.
    AnimationClip* clip = nullptr;
    std::vector<AnimationClip*> clips;
    // Plays the default clip when the component is first enabled.
    bool playAutomatically = false;

    // Plays the clip of that name from its start (its end when its speed is negative); false, changing
    // nothing, when there is none. A clip ends on its last frame, played backwards on its first; a looping
    // clip of some length never ends.
    bool Play(std::string_view name);
    // The default clip; false when there is none.
    bool Play();
    // Plays the clip of that name from its start once the playing clip ends (at once when none plays),
    // replacing a clip queued before; false, changing nothing, when there is none. Play, CrossFade and Stop
    // drop the queue.
    bool PlayQueued(std::string_view name);
    // The clip waiting for the playing one to end, or none.
    const AnimationClip* queuedClip() const;
    // Fades the clip of that name in over the time while every other clip fades out; it plays from its start
    // unless it plays already. A time of 0 or less is Play. False, changing nothing, when there is none.
    bool CrossFade(std::string_view name, float fadeLength);
    void Stop();
    // A cross-fade is under way.
    bool isFading() const { return mFadeLength > 0.0f; }
    // The weight of the clip of that name; 0 for a clip not held.
    float Weight(std::string_view name) const;

    bool isPlaying() const { return mPlaying != nullptr; }
    bool IsPlaying(std::string_view name) const;
    // The clip playing, or none.
    const AnimationClip* playingClip() const;
    // Seconds into the playing clip.
    float time() const;
    // The play position as a fraction of the clip's length; 1 for a clip without length.
    float normalizedTime() const;

    // The state of the clip of that name (its speed and position, which Play resets to the start); none for
    // a clip not held. It stays at its address while the animation lives.
    AnimationState* GetState(std::string_view name);
    const AnimationState* GetState(std::string_view name) const;

    // The same through the state; false, changing nothing, for a clip not held.
    bool SetSpeed(std::string_view name, float speed);
    float Speed(std::string_view name) const;
    // Moves the clip to the fraction of its length; the playing clip goes on from there.
    bool SetNormalizedTime(std::string_view name, float normalizedTime);
    float NormalizedTime(std::string_view name) const;

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
    void Update() override;

private:
    AnimationClip* Find(std::string_view name) const;
    AnimationState* StateOf(const AnimationClip* held);
    const AnimationState* StateOf(const AnimationClip* held) const;
    // Calls the events of the clip reached after from up to to, in the order of play (from itself too when
    // fresh), and all those after from when the clip ended. False when one of them destroyed this animation.
    bool RaiseEvents(const AnimationState& state, float from, float to, bool fresh, bool ended);
    // Moves a looping clip that passed an end round to its other end, raising the events of the end passed,
    // then those of any whole lap skipped (once), then those from the other end up to where it stands.
    void Wrap(AnimationState& state, float from, float to, bool fresh);
    void Raise(const AnimationEvent& event, const AnimationClip& played);

    // Plays the state from its start, alone.
    void PlayAlone(AnimationState& state);
    void AdvanceFade(float deltaTime);

    AnimationState* mPlaying = nullptr;
    AnimationState* mQueued = nullptr;
    // The running cross-fade: its length, how far it is, and each state's weight when it began.
    AnimationState* mFadeTo = nullptr;
    float mFadeLength = 0.0f;
    float mFadeElapsed = 0.0f;
    std::vector<float> mFadeFrom;
    // Where the playing clip's last advance ended; not a number after Play.
    float mAdvancedTo = 0.0f;
    std::vector<std::unique_ptr<AnimationState>> mStates;
    bool mAutoPlayed = false;
};

} // namespace Host
