/*
 * Fades the volume and pitch of one audio source, with a delay if wanted, under the volume of a
 * mixer group. Play, Stop and Scale come down to Change, which applies the end values at once or
 * leaves Update to step through the delay and the transition until Finish. Output keeps the
 * unscaled values and sends the scaled ones to the source. Change enables the component for a
 * timed change and Finish disables it again. Sources that share a sync group name take their play
 * position from the first in the group.
 */
#include "game/effects/AudioSourceExtended.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/LevelGame.h"
#include "game/effects/SoundMixer.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "host/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::Effects {

void AudioSourceExtended::Awake() {
    Create();
}

// May run before Awake, as Play and other calls come here first. The originals are read once,
// before Output writes scaled values to the source; a second reading would take those for the
// originals.
void AudioSourceExtended::Create() {
    if (mCreated) return;
    mCreated = true;
    if (SoundSource == nullptr) SoundSource = sceneObject().GetComponent<Host::AudioSource>();
    if (SoundSource != nullptr) {
        mOriginalVolume = SoundSource->volume();
        mOriginalPitch = SoundSource->pitch;
    }
    mStartVolume = mEndVolume = mVolume = mOriginalVolume;
    mStartPitch = mEndPitch = mPitch = mOriginalPitch;
    FindMixer();
    // Written as a negation so that a depth that is not a number is reported too.
    if (!AutoSetToZeroZ && !(std::fabs(transform().position().z) < 0.1f))
        Host::LogError("Sound position of object named " + sceneObject().name() + " go out of depth range.");
}

// Tried again at each Change, so a sound created before its game can be found gets its mixer
// later. Once the game has ended the search stops.
void AudioSourceExtended::FindMixer() {
    if (mMixer != nullptr || mGameEnded) return;
    if (Core::GameContext* game = LevelGame(sceneObject())) Listen(SoundMixer::Of(*game));
}

// Lets go of the mixer without calling back into it. The ended mark stays set, whatever later
// calls pass.
void AudioSourceExtended::Forget(bool gameEnded) {
    mMixer = nullptr;
    mVolumeGroupScale = 1.0f;
    mGameEnded = mGameEnded || gameEnded;
}

void AudioSourceExtended::Listen(SoundMixer& mixer) {
    if (mMixer == &mixer) return;
    if (mMixer != nullptr) {
        // The group is looked up in the present mixer, so it has to be left before mMixer changes.
        LeaveSyncGroup();
        mMixer->RemoveListener(this);
    }
    mMixer = &mixer;
    mVolumeGroupScale = mixer.GetVolume(Group);
    mixer.AddListener(this);
    // A sound that played before it had a mixer follows the group from now on.
    if (mPlayed) OnVolumeChanged();
}

// OnDestroy clears mMixer, so the listener is not removed a second time here; this covers an
// object whose OnDestroy did not run.
AudioSourceExtended::~AudioSourceExtended() {
    if (mMixer != nullptr) mMixer->RemoveListener(this);
}

void AudioSourceExtended::OnDestroy() {
    LeaveSyncGroup();
    if (mMixer != nullptr) mMixer->RemoveListener(this);
    mMixer = nullptr;
}

// A paused source counts, so that a change does not start it afresh.
bool AudioSourceExtended::Sounding() const {
    return SoundSource != nullptr && (SoundSource->isPlaying() || SoundSource->isPaused());
}

// Fades in from silence even when the source is already sounding, but the clip is not restarted
// then. With an original pitch of 1 and a StartPitchScale of 0.5, the pitch climbs from 0.5 to 1.
void AudioSourceExtended::Play(float delay, float transitionTime) {
    Create();
    ++mPlayCount;
    Change(delay, transitionTime, 0.0f, mOriginalVolume, mOriginalPitch * StartPitchScale, mOriginalPitch);
}

// A silent source has no volume to fade from.
void AudioSourceExtended::Stop(float delay, float transitionTime) {
    Create();
    Change(delay, transitionTime, Sounding() ? mVolume : 0.0f, 0.0f, mPitch, mOriginalPitch * StartPitchScale);
}

// The targets come from the originals, not the present values, so repeated calls do not add up:
// 0.8 scaled by 0.5 twice is still 0.4.
void AudioSourceExtended::Scale(float delay, float volumeScale, float pitchScale, float transitionTime) {
    Create();
    Change(delay, transitionTime, Sounding() ? mVolume : 0.0f, mOriginalVolume * volumeScale, mPitch,
           mOriginalPitch * pitchScale);
}

void AudioSourceExtended::Change(float delay, float transitionTime, float startVolume, float endVolume,
                                 float startPitch, float endPitch) {
    // The settings below replace those of a change still running, which ends where it stands.
    FindMixer();
    mTimer = 0.0f;
    mDelay = delay;
    mTransitionTime = transitionTime;
    mStartVolume = startVolume;
    mEndVolume = endVolume;
    mStartPitch = startPitch;
    mEndPitch = endPitch;
    // Nothing to wait for: the end values apply now and the source is stopped or started to match.
    if (!(delay > 0.0f) && !(transitionTime > 0.0f)) {
        mState = State::Sleeping;
        SetEnabled(false);
        Output(endVolume, endPitch);
        if (!(endVolume > 0.0f)) {
            if (Sounding()) {
                LeaveSyncGroup();
                StopSource();
            }
        } else if (!Sounding()) {
            // Joining sets the play position, so it comes before the start.
            JoinSyncGroup();
            StartSource();
        }
        return;
    }
    mState = delay > 0.0f ? State::ChangeWithDelay : State::Changing;
    SetEnabled(true);
    // Started at once, silent when the change begins so: a delayed Play runs its play position meanwhile.
    Output(startVolume, startPitch);
    // A change from 0 to 0, such as Stop on a silent source, starts nothing.
    if (!Sounding() && (startVolume > 0.0f || endVolume > 0.0f)) {
        JoinSyncGroup();
        StartSource();
    }
}

void AudioSourceExtended::Update() {
    if (AutoSetToZeroZ) {
        Host::Vector3 position = transform().position();
        if (position.z != 0.0f) {
            position.z = 0.0f;
            transform().SetPosition(position);
        }
    }
    const float deltaTime = Host::Engine::Current().time().deltaTime();
    switch (mState) {
    case State::ChangeWithDelay:
        mTimer += deltaTime;
        Output(mStartVolume, mStartPitch);
        if (mTimer >= mDelay) {
            mState = State::Changing;
            // The transition counts from zero, without the part of the frame that ran past the
            // delay.
            mTimer = 0.0f;
            // Without a transition the change ends once its delay has passed.
            if (!(mTransitionTime > 0.0f)) Finish();
        }
        break;
    case State::Changing: {
        mTimer += deltaTime;
        // Half a second into a 2 s fade from 0 to 0.8, t is 0.25 and the volume 0.2.
        const float t = mTransitionTime > 0.0f ? std::clamp(mTimer / mTransitionTime, 0.0f, 1.0f) : 1.0f;
        Output(mStartVolume + t * (mEndVolume - mStartVolume), mStartPitch + t * (mEndPitch - mStartPitch));
        if (t >= 1.0f) Finish();
        break;
    }
    case State::Sleeping:
        break;
    }
}

// Writes the end values themselves and puts the change to rest; a source that faded to nothing is
// stopped, not left running unheard.
void AudioSourceExtended::Finish() {
    mState = State::Sleeping;
    SetEnabled(false);
    Output(mEndVolume, mEndPitch);
    if (!(mEndVolume > 0.0f)) {
        LeaveSyncGroup();
        StopSource();
    }
}

void AudioSourceExtended::Output(float volume, float pitch) {
    // Kept without the factors, so the next fade can start from here without applying them twice.
    // A volume of 0.8 with both factors at 0.5 reaches the source as 0.2.
    mVolume = volume;
    mPitch = pitch;
    if (SoundSource == nullptr) return;
    SoundSource->SetVolume(mVolumeScale * mVolumeGroupScale * volume);
    SoundSource->pitch = mPitchScale * pitch;
}

void AudioSourceExtended::StartSource() {
    if (SoundSource == nullptr) return;
    SoundSource->Play();
    // Stays set once the source has really begun; Listen uses it to bring such a sound under its
    // group's volume.
    mPlayed = mPlayed || SoundSource->isPlaying();
}

void AudioSourceExtended::StopSource() {
    if (SoundSource != nullptr) SoundSource->Stop();
}

void AudioSourceExtended::JoinSyncGroup() {
    if (SyncGroupName.empty() || mMixer == nullptr || SoundSource == nullptr) return;
    SoundMixer::SyncGroup& group = mMixer->GetSyncGroup(SyncGroupName);
    // Backwards, so that erasing an entry does not move those still to be checked.
    for (std::size_t i = group.size(); i-- > 0;)
        if (group[i] == nullptr) group.erase(group.begin() + static_cast<std::ptrdiff_t>(i));
    // Added before the front is read, so the group is not empty; a source alone in it is its own
    // first and keeps its position.
    group.emplace_back(this);
    // The first source of the group sets the position for every one that joins while it lives.
    const AudioSourceExtended& first = *group.front();
    if (first.SoundSource != nullptr) SoundSource->SetTimeSamples(first.SoundSource->timeSamples());
}

void AudioSourceExtended::LeaveSyncGroup() {
    if (SyncGroupName.empty() || mMixer == nullptr) return;
    SoundMixer::SyncGroup* group = mMixer->FindSyncGroup(SyncGroupName);
    if (group == nullptr) return;
    const auto it = std::find(group->begin(), group->end(), this);
    // The others keep their order, so when the first leaves, the next one sets the position.
    if (it != group->end()) group->erase(it);
}

// Through the factors, so that a muted group stays muted.
void AudioSourceExtended::SetVolume(float value) {
    Create();
    mOriginalVolume = value;
    // During a change the end volume already set still holds, and a silent source takes the new
    // original at its next Play.
    if (mState == State::Sleeping && Sounding()) {
        mEndVolume = value;
        Output(value, mPitch);
    }
}

void AudioSourceExtended::SetVolumeScale(float value) {
    mVolumeScale = value;
    // While a change runs, the next Output brings the factor in, so the source is written here
    // only at rest. The setters below follow the same rule.
    if (mState == State::Sleeping && SoundSource != nullptr)
        SoundSource->SetVolume(mVolumeScale * mVolumeGroupScale * mEndVolume);
}

void AudioSourceExtended::SetPitchScale(float value) {
    mPitchScale = value;
    if (mState == State::Sleeping && SoundSource != nullptr) SoundSource->pitch = mPitchScale * mEndPitch;
}

void AudioSourceExtended::OnVolumeChanged() {
    // Without a mixer the group has no say and the factor is 1.
    mVolumeGroupScale = mMixer != nullptr ? mMixer->GetVolume(Group) : 1.0f;
    if (mState == State::Sleeping && SoundSource != nullptr)
        SoundSource->SetVolume(mVolumeScale * mVolumeGroupScale * mEndVolume);
}

void AudioSourceExtended::OnPauseStateChanged(bool pause) {
    // Kept even without a source, as IsPlayingOrActive reads it.
    mPaused = pause;
    if (SoundSource == nullptr) return;
    if (pause)
        SoundSource->Pause();
    else
        SoundSource->UnPause();
}

bool AudioSourceExtended::IsPlayingOrActive() const {
    return IsPlaying() || mPaused;
}

bool AudioSourceExtended::IsPlaying() const {
    return SoundSource != nullptr && SoundSource->isPlaying();
}

// Nothing needs stepping until Change enables the component again.
void AudioSourceExtended::Initialize() {
    SetEnabled(false);
}

Host::AudioSource* AudioSourceExtended::Source() {
    Create();
    return SoundSource;
}

const Host::AudioClip* AudioSourceExtended::Clip() {
    // Source runs Create first, so the field has been looked up by the time it is read.
    return Source() != nullptr ? SoundSource->clip : nullptr;
}

void AudioSourceExtended::SetClip(const Host::AudioClip* clip) {
    Create();
    if (SoundSource != nullptr) SoundSource->clip = clip;
}

void AudioSourceExtended::Declare(ClassTable& table) {
    table.Class<AudioSourceExtended>("AudioSourceExtended")
        .Field("SoundSource", &AudioSourceExtended::SoundSource)
        .Field("Group", &AudioSourceExtended::Group)
        .Field("StartPitchScale", &AudioSourceExtended::StartPitchScale)
        .Field("SyncGroupName", &AudioSourceExtended::SyncGroupName)
        .Field("AutoSetToZeroZ", &AudioSourceExtended::AutoSetToZeroZ);
}

} // namespace Assets::Scripts::Effects
