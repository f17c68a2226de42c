#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/effects/ISoundVolumeManagerListener.h"
#include "game/effects/SoundGroup.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <cstdint>
#include <string>

namespace Host {
class AudioClip;
class AudioSource;
} // namespace Host

namespace Assets::Scripts::Effects {

class SoundMixer;

// A host sound source in one of the mixer's sound groups: it plays and stops after a delay and with a linear
// fade of volume and pitch, takes extra volume and pitch scales, pauses with its group, and joins the play
// position of the sources of its synchronisation group that play already. Its output is always
//   volume = volume scale x group volume x v,   pitch = pitch scale x p,
// with v and p the running change's present volume and pitch (its end values once it is over).
//
// A source under a level listens to the mixer of that level's game from its creation (or from its first
// change, when it joined the level later); the interface hands its own sources the mixer (Listen). A source
// that has none, or whose game ended, plays at group volume 1.
class AudioSourceExtended : public Host::SceneComponent, public ISoundVolumeManagerListener {
public:
    enum class State : std::int32_t { Sleeping = 0, Changing = 1, ChangeWithDelay = 2 };

    AudioSourceExtended() = default;
    // Leaves its mixer, also when it was handed one but never woke.
    ~AudioSourceExtended() override;

    // Template-set: the host source; the one on this object when none.
    Host::AudioSource* SoundSource = nullptr;
    SoundGroup Group = SoundGroup::Effects;
    // The pitch factor at the silent end of a fade.
    float StartPitchScale = 1.0f;
    // Empty: no synchronisation.
    std::string SyncGroupName;
    // Keeps the sound at depth 0.
    bool AutoSetToZeroZ = false;

    // From silence at StartPitchScale x the authored pitch to the authored volume and pitch.
    void Play(float delay, float transitionTime);
    // From the present volume and pitch to silence at StartPitchScale x the authored pitch; the source stops
    // at the end.
    void Stop(float delay, float transitionTime);
    // From the present volume and pitch to the authored ones times the scales.
    void Scale(float delay, float volumeScale, float pitchScale, float transitionTime);
    // The authored volume, which the next Play and Scale go to; a source sounding with no change running
    // takes it at once, times the factors.
    void SetVolume(float value);
    // The caller factors: at once while no change runs, else from the next frame's step.
    float VolumeScale() const { return mVolumeScale; }
    void SetVolumeScale(float value);
    float PitchScale() const { return mPitchScale; }
    void SetPitchScale(float value);

    // The source plays, or its group holds it paused.
    bool IsPlayingOrActive() const;
    bool IsPlaying() const;
    // Switches the per-frame work off.
    void Initialize();

    // The host source played: the one set, else the one beside it; none without either.
    Host::AudioSource* Source();
    // The clip of the source; none without a source.
    const Host::AudioClip* Clip();
    void SetClip(const Host::AudioClip* clip);

    // Listens to this mixer from now on, leaving the one it listened to.
    void Listen(SoundMixer& mixer);
    // The mixer it listens to; none yet.
    SoundMixer* Mixer() const { return mMixer; }

    SoundGroup GetGroup() const override { return Group; }
    void OnVolumeChanged() override;
    void OnPauseStateChanged(bool pause) override;

    State GetState() const { return mState; }
    bool Paused() const { return mPaused; }
    float OriginalVolume() const { return mOriginalVolume; }
    float OriginalPitch() const { return mOriginalPitch; }
    float VolumeGroupScale() const { return mVolumeGroupScale; }
    // Whether it ever started its source, and how many times Play was asked.
    bool Played() const { return mPlayed; }
    int PlayCount() const { return mPlayCount; }

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class SoundMixer;

    // What the component does once, when it is made: the authored volume and pitch, the mixer, the depth.
    void Create();
    // Finds the mixer of its level's game when it has none yet and its game has not ended.
    void FindMixer();
    // Leaves the mixer as it goes. When its game ended, the level it lies under goes with it, so it looks for
    // no mixer there any more.
    void Forget(bool gameEnded);
    void Change(float delay, float transitionTime, float startVolume, float endVolume, float startPitch,
                float endPitch);
    void Finish();
    void Output(float volume, float pitch);
    // The source plays or is paused.
    bool Sounding() const;
    void StartSource();
    void StopSource();
    void JoinSyncGroup();
    void LeaveSyncGroup();

    SoundMixer* mMixer = nullptr;
    bool mGameEnded = false;
    bool mCreated = false;
    bool mPlayed = false;
    int mPlayCount = 0;

    State mState = State::Sleeping;
    bool mPaused = false;
    float mDelay = 0.0f;
    float mTimer = 0.0f;
    float mTransitionTime = 0.0f;
    float mOriginalVolume = 1.0f;
    float mOriginalPitch = 1.0f;
    float mStartVolume = 0.0f;
    float mEndVolume = 0.0f;
    float mStartPitch = 1.0f;
    float mEndPitch = 1.0f;
    // The present volume and pitch before the factors.
    float mVolume = 0.0f;
    float mPitch = 1.0f;
    float mVolumeGroupScale = 1.0f;
    float mVolumeScale = 1.0f;
    float mPitchScale = 1.0f;
};

} // namespace Assets::Scripts::Effects
