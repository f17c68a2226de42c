/*
 * Keeps one volume and one scale factor per sound group and passes changes on to the registered
 * listeners. A group's effective volume is the product of the two. SetVolume changes the first and
 * tells only that group; the ramp in mVolumeScaleLevel changes the second through OnScaleChanged,
 * which tells both groups. MuteAll and UnmuteAll with a positive time only aim the ramp, so the
 * scale moves only while ManagedUpdate is called.
 */
#include "game/effects/SoundMixer.h"

#include "game/core/GameContext.h"
#include "game/core/common/SmoothValueChanger.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/ISoundVolumeManagerListener.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Assets::Scripts::Effects {

namespace SoundMixerGroups {

// The cast turns a negative value into a very large one, so the single comparison rejects values
// on both sides of the range.
std::size_t IndexOf(SoundGroup group) {
    const auto index = static_cast<std::size_t>(group);
    if (index >= 2) throw Nodus::IndexOutOfRangeException();
    return index;
}

} // namespace SoundMixerGroups

SoundMixer::SoundMixer()
    : mVolumeScaleLevel(std::make_unique<Core::SmoothValueChanger>(
          1.0f, 1.0f, Core::SmoothValueChanger::TimeSource::UnscaledDeltaTime)) {
    mVolumeScaleLevel->OnChanged.Add([this] { OnScaleChanged(); });
}

SoundMixer::~SoundMixer() {
    // Done in the destructor body, while mListeners still exists; members are destroyed only
    // afterwards.
    ForgetSources(true);
}

SoundMixer& SoundMixer::Of(Core::GameContext& game) {
    return game.Part<SoundMixer>();
}

void SoundMixer::ForgetSources(bool gameEnded) {
    // Only listeners that are an AudioSourceExtended are told; other kinds are passed over.
    for (ISoundVolumeManagerListener* listener : mListeners)
        if (auto* source = dynamic_cast<AudioSourceExtended*>(listener)) source->Forget(gameEnded);
}

void SoundMixer::AddListener(ISoundVolumeManagerListener* listener) {
    mListeners.push_back(listener);
}

void SoundMixer::RemoveListener(ISoundVolumeManagerListener* listener) {
    const auto it = std::find(mListeners.begin(), mListeners.end(), listener);
    if (it != mListeners.end()) mListeners.erase(it);
}

float SoundMixer::GetVolume(SoundGroup group) const {
    const std::size_t index = SoundMixerGroups::IndexOf(group);
    return mVolumes[index] * mVolumesScale[index];
}

// Walks the live list by index, so a listener that leaves while others are told is never called after.
template <class Tell> void SoundMixer::TellGroup(SoundGroup group, Tell tell) {
    // The size is read again on each pass, so a listener added during the walk is told too.
    for (std::size_t i = 0; i < mListeners.size(); ++i)
        if (mListeners[i]->GetGroup() == group) tell(*mListeners[i]);
}

void SoundMixer::SetVolume(float value, SoundGroup group) {
    mVolumes[SoundMixerGroups::IndexOf(group)] = value;
    TellGroup(group, [](ISoundVolumeManagerListener& listener) { listener.OnVolumeChanged(); });
}

void SoundMixer::ChangePauseState(bool pause, SoundGroup group) {
    TellGroup(group, [pause](ISoundVolumeManagerListener& listener) { listener.OnPauseStateChanged(pause); });
}

void SoundMixer::OnScaleChanged() {
    mVolumesScale.fill(mVolumeScaleLevel->mValue);
    for (std::size_t i = 0; i < mListeners.size(); ++i) mListeners[i]->OnVolumeChanged();
}

// The ramp arrives after the time, whatever the present scale.
void SoundMixer::ChangeScale(float value, float time) {
    Core::SmoothValueChanger& ramp = *mVolumeScaleLevel;
    // The negated test also sends a NaN time here, and it keeps a zero time out of the division
    // below.
    if (!(time > std::numeric_limits<float>::denorm_min())) {
        ramp.ForceSet(value);
        return;
    }
    ramp.mDesiredValue = value;
    // Speed is distance over time: from 0.5 to 0 in 2 seconds gives 0.25 per second.
    ramp.mSpeed = std::fabs(value - ramp.mValue) / time;
}

void SoundMixer::MuteAll(float time) {
    ChangeScale(0.0f, time);
}

void SoundMixer::UnmuteAll(float time) {
    ChangeScale(1.0f, time);
}

void SoundMixer::ManagedUpdate() {
    mVolumeScaleLevel->ManagedUpdate();
}

void SoundMixer::ManagedUpdate(float clampedUnscaledDeltaTime) {
    mVolumeScaleLevel->ManagedUpdate(clampedUnscaledDeltaTime);
}

SoundMixer::SyncGroup& SoundMixer::GetSyncGroup(std::string_view name) {
    if (SyncGroup* found = FindSyncGroup(name)) return *found;
    // Map entries don't move when others are added, so the reference holds until Reset clears the
    // map.
    return mSyncGroups.emplace(std::string(name), SyncGroup()).first->second;
}

SoundMixer::SyncGroup* SoundMixer::FindSyncGroup(std::string_view name) {
    const auto it = mSyncGroups.find(name);
    return it != mSyncGroups.end() ? &it->second : nullptr;
}

void SoundMixer::Reset() {
    // Must come before the clear, since it walks the listener list. With the list empty, nobody is
    // told of the values set below.
    ForgetSources(false);
    mListeners.clear();
    mVolumes = {1.0f, 1.0f};
    mVolumesScale = {1.0f, 1.0f};
    mVolumeScaleLevel->mDesiredValue = 1.0f;
    mVolumeScaleLevel->mValue = 1.0f;
    mVolumeScaleLevel->mSpeed = 1.0f;
    mSyncGroups.clear();
}

} // namespace Assets::Scripts::Effects
