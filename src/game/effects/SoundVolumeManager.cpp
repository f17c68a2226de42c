#include "game/effects/SoundVolumeManager.h"
#include "game/core/GameContext.h"

#include "game/core/common/SmoothValueChanger.h"
#include "game/effects/ISoundVolumeManagerListener.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

namespace Assets::Scripts::Effects {
namespace {

void OnScaleChanged();

struct State {
    State() { mVolumeScaleLevel->OnChanged.Add(&OnScaleChanged); }

    std::vector<ISoundVolumeManagerListener*> mListeners;
    std::array<float, 2> mVolumes{1.0f, 1.0f};
    std::array<float, 2> mVolumesScale{1.0f, 1.0f};
    // The global scale's ramp, on the clamped unscaled clock so that it runs while the game is paused.
    std::unique_ptr<Core::SmoothValueChanger> mVolumeScaleLevel = std::make_unique<Core::SmoothValueChanger>(
        1.0f, 1.0f, Core::SmoothValueChanger::TimeSource::UnscaledDeltaTime);
};

State& Static() {
    return Core::GameContext::Current().Part<State>();
}

void OnScaleChanged() {
    State& state = Static();
    state.mVolumesScale.fill(state.mVolumeScaleLevel->mValue);
    const std::vector<ISoundVolumeManagerListener*>& listeners = state.mListeners;
    for (std::size_t i = 0; i < listeners.size(); ++i) listeners[i]->OnVolumeChanged();
}

// The ramp arrives after the time, whatever the present scale.
void ChangeScale(float value, float time) {
    Core::SmoothValueChanger& ramp = *Static().mVolumeScaleLevel;
    if (!(time > std::numeric_limits<float>::denorm_min())) {
        ramp.ForceSet(value);
        return;
    }
    ramp.mDesiredValue = value;
    ramp.mSpeed = std::fabs(value - ramp.mValue) / time;
}

std::size_t IndexOf(SoundGroup group) {
    const auto index = static_cast<std::size_t>(group);
    if (index >= 2) throw Nodus::IndexOutOfRangeException();
    return index;
}

// Walks the live list by index, so a listener that leaves while others are told is never called after.
template <class Tell> void TellGroup(SoundGroup group, Tell tell) {
    const std::vector<ISoundVolumeManagerListener*>& listeners = Static().mListeners;
    for (std::size_t i = 0; i < listeners.size(); ++i)
        if (listeners[i]->GetGroup() == group) tell(*listeners[i]);
}

} // namespace

void SoundVolumeManager::AddListener(ISoundVolumeManagerListener* listener) {
    Static().mListeners.push_back(listener);
}

void SoundVolumeManager::RemoveListener(ISoundVolumeManagerListener* listener) {
    std::vector<ISoundVolumeManagerListener*>& listeners = Static().mListeners;
    const auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it != listeners.end()) listeners.erase(it);
}

float SoundVolumeManager::GetVolume(SoundGroup group) {
    const std::size_t index = IndexOf(group);
    return Static().mVolumes[index] * Static().mVolumesScale[index];
}

void SoundVolumeManager::SetVolume(float value, SoundGroup group) {
    Static().mVolumes[IndexOf(group)] = value;
    TellGroup(group, [](ISoundVolumeManagerListener& listener) { listener.OnVolumeChanged(); });
}

void SoundVolumeManager::ChangePauseState(bool pause, SoundGroup group) {
    TellGroup(group, [pause](ISoundVolumeManagerListener& listener) { listener.OnPauseStateChanged(pause); });
}

void SoundVolumeManager::MuteAll(float time) {
    ChangeScale(0.0f, time);
}

void SoundVolumeManager::UnmuteAll(float time) {
    ChangeScale(1.0f, time);
}

void SoundVolumeManager::ManagedUpdate() {
    Static().mVolumeScaleLevel->ManagedUpdate();
}

void SoundVolumeManager::Reset() {
    Static() = State();
}

} // namespace Assets::Scripts::Effects
