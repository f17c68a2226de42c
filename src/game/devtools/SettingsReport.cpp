/*
 * Prints one line of the player's settings each time the settings store fires one of seven change
 * events. StartUpOver takes the store from the run's controller and Follow subscribes to it; each
 * event then leads to Print, which joins the time and SettingsText. RunEnd drops the subscriptions
 * and the store pointer, which ends the printing.
 */
#include "game/devtools/SettingsReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"

#include <fmt/format.h>

#include <cstdint>
#include <iterator>
#include <ostream>

namespace Assets::Scripts::DevTools {
namespace {

using Core::Storage::UserSettingsInfo;

std::string SettingsVolumeText(bool muted, float volume) {
    return muted ? std::string("muted") : fmt::format("{:.3f}", volume);
}

const char* SettingsResolutionText(Core::Storage::ResolutionScale scale) {
    switch (scale) {
    case Core::Storage::ResolutionScale::One:
        return "One";
    case Core::Storage::ResolutionScale::ThreeQuarter:
        return "ThreeQuarter";
    case Core::Storage::ResolutionScale::Half:
        return "Half";
    }
    // Reached only by a value outside the three enumerators.
    return "unknown";
}

const char* SettingsSwitchText(bool on) {
    return on ? "on" : "off";
}

} // namespace

std::string SettingsReport::SettingsText(const UserSettingsInfo& settings) {
    return fmt::format(
        "effects {}, music {}, fps {}, resolution {}, show fps {}, debug {}, touch controls {}",
        SettingsVolumeText(settings.EffectsMute(), settings.EffectsVolume()),
        SettingsVolumeText(settings.MusicMute(), settings.MusicVolume()),
        static_cast<std::int32_t>(settings.Performance()), SettingsResolutionText(settings.ResolutionScale()),
        SettingsSwitchText(settings.ShowFps()), SettingsSwitchText(settings.Debug()),
        SettingsSwitchText(settings.ShowTouchControls()));
}

void SettingsReport::Follow(UserSettingsInfo& settings) {
    mSettings = &settings;
    Nodus::Event<>* events[] = {&settings.OnEffectsVolumeChanged, &settings.OnMusicVolumeChanged,
                                &settings.OnFpsChanged,           &settings.OnResolutionScaleChanged,
                                &settings.OnShowFpsChanged,       &settings.OnDebugChanged,
                                &settings.OnTouchControlsChanged};
    // Ties the list to mChanged: an event added above without a slot for its subscription does not
    // compile.
    static_assert(std::size(events) == std::tuple_size_v<decltype(mChanged)>);
    for (std::size_t i = 0; i < mChanged.size(); ++i) mChanged[i] = events[i]->Subscribe([this] { Print(); });
}

void SettingsReport::StartUpOver(RunContext& run) {
    // A run without a controller or a settings store is not followed, and Print then never runs.
    if (run.Controller == nullptr) return;
    if (UserSettingsInfo* settings = run.Controller->UserSettingsInfo()) Follow(*settings);
}

// The store goes with the application, which quits next.
void SettingsReport::RunEnd(RunContext&) {
    for (Nodus::Subscription& changed : mChanged) changed.Reset();
    mSettings = nullptr;
}

void SettingsReport::Print() {
    if (mSettings == nullptr) return;
    // With play started at 12.5 and the clock now at 14.0 this gives "1.500 s".
    const std::string when =
        mPlayStart
            ? fmt::format("{:.3f} s", Host::Engine::Current().time().unscaledTimeAsDouble() - *mPlayStart)
            : "start-up";
    mOut << fmt::format("settings changed at {}: {}\n", when, SettingsText(*mSettings));
}

} // namespace Assets::Scripts::DevTools
