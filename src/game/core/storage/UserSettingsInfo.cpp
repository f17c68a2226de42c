/*
 * Holds the settings in mValues and mirrors them to a keyed tree. Changes go from a setter into
 * mValues, then through Save to the file, and last to the setting's event where it has one.
 * Loading runs the other way: LoadData reads the keys, corrects impossible values and replaces
 * mValues in one step, raising no event. SaveToVar and LoadData share the key constants, so a new
 * setting needs a place in Values and in both methods. InitializeAsync has to be called before
 * WaitInitializeAsync can be used.
 */
#include "game/core/storage/UserSettingsInfo.h"

#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Math.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <cmath>
#include <string>
#include <string_view>

namespace Assets::Scripts::Core::Storage {

using Nodus::Variant::Var;

namespace {

// These strings are the file format: changing one makes existing files lack that key, which fails
// the load for a required key and reads as false for an optional switch.
constexpr std::string_view kSettingsVersionKey = "Version";
constexpr std::string_view kLanguageKey = "Language";
constexpr std::string_view kProviderKey = "Provider";
constexpr std::string_view kEffectsMuteKey = "EffectsMute";
constexpr std::string_view kEffectsVolumeKey = "EffectsVolume";
constexpr std::string_view kMusicMuteKey = "MusicMute";
constexpr std::string_view kMusicVolumeKey = "MusicVolume";
constexpr std::string_view kPerformanceKey = "Performance";
constexpr std::string_view kResolutionScaleKey = "ResolutionScale";
constexpr std::string_view kShowFpsKey = "ShowFps";
constexpr std::string_view kDebugKey = "Debug";
constexpr std::string_view kShowTouchControlsKey = "ShowTouchControls";

void WarnReplaced(std::string_view key, const std::string& stored, const std::string& used) {
    Host::LogWarning("The setting \"" + std::string(key) + "\" of UserSettingsInfo.dat holds " + stored +
                     ", which it cannot be; " + used + " is used.");
}

// The stored code when it names a value, else the fallback.
template <class E, class Known> E Checked(std::string_view key, std::int32_t code, E fallback, Known known) {
    // The predicate sees the raw integer, and the cast follows only when it accepts the code, so
    // no unnamed enum value gets into the settings. A stored performance of 45 is logged and
    // becomes Fps60.
    if (known(code)) return static_cast<E>(code);
    WarnReplaced(key, Nodus::Conversion::ToString(code),
                 Nodus::Conversion::ToString(static_cast<std::int32_t>(fallback)));
    return fallback;
}

// Holds a volume to the allowed range: 1.7 becomes 1 and -0.2 becomes 0. NaN has no place in a
// range, so it is caught before the clamp and becomes the default.
float CheckedVolume(std::string_view key, float stored) {
    const float volume = std::isnan(stored) ? UserSettingsInfo::DefaultVolume
                                            : Nodus::Math::Clamp(stored, UserSettingsInfo::MinVolumeValue,
                                                                 UserSettingsInfo::MaxVolumeValue);
    // Warns only when the value was altered. NaN equals nothing, so its replacement is reported
    // too.
    if (!(volume == stored))
        WarnReplaced(key, Nodus::Conversion::ToString(stored), Nodus::Conversion::ToString(volume));
    return volume;
}

// An absent key gives an empty node, which reads as false without being converted; that is how
// files lacking the newer switches still load.
bool OptionalBool(const Var& tree, std::string_view key) {
    const Var value = tree.Find(key);
    return value && value.ToBool();
}

bool IsProvider(std::int32_t code) {
    // A range test is enough because the codes run from 0 to 5 without gaps; an account added past
    // the last one needs this bound moved.
    return code >= static_cast<std::int32_t>(Provider::None) &&
           code <= static_cast<std::int32_t>(Provider::Nintendo);
}

bool IsPerformance(std::int32_t code) {
    // The codes are frame rates with gaps between them, so each is named; a range test from 30 to
    // 1000 would let 45 through.
    return code == static_cast<std::int32_t>(Performance::Fps30) ||
           code == static_cast<std::int32_t>(Performance::Fps60) ||
           code == static_cast<std::int32_t>(Performance::FpsMax);
}

bool IsResolutionScale(std::int32_t code) {
    // The codes run from 0 to 2 without gaps, so the first and last bound them.
    return code >= static_cast<std::int32_t>(ResolutionScale::One) &&
           code <= static_cast<std::int32_t>(ResolutionScale::Half);
}

} // namespace

UserSettingsInfo::UserSettingsInfo(BaseStorage& storage) : UserStorageBase(storage, "UserSettingsInfo") {}

Host::Task<void> UserSettingsInfo::InitializeAsync() {
    // Repeated calls share the first read. No definitions are passed, as LoadData consults no
    // catalogue.
    if (!mInitializeTask.valid()) mInitializeTask = InitializeStore(nullptr);
    // Waits through the polling task instead of awaiting the read directly, which leaves the
    // read's single awaiter place free for a caller of GetInitializeTask.
    Host::Task<void> wait = WaitInitializeAsync();
    co_await wait;
}

Host::Task<void> UserSettingsInfo::WaitInitializeAsync() {
    if (!mInitializeTask.valid())
        throw Nodus::InvalidOperationException("The settings are not being loaded.");
    // Polled rather than awaited: the read's task takes one awaiter, which belongs to whoever asks for it.
    while (!mInitializeTask.IsCompleted()) co_await Host::Task<>::Yield();
    // Polling alone would hide a failed read, so its exception is rethrown here, for each waiting
    // caller.
    if (const std::exception_ptr error = mInitializeTask.exception()) std::rethrow_exception(error);
}

void UserSettingsInfo::SetLanguage(Host::SystemLanguage value) {
    // An equal value returns early, because each save rewrites the whole file.
    if (value == mValues.mLanguage) return;
    mValues.mLanguage = value;
    Save();
}

void UserSettingsInfo::SetProvider(Storage::Provider value) {
    if (value == mValues.mProvider) return;
    mValues.mProvider = value;
    Save();
}

// Shared by effects and music, working on whichever pair it is given. Muting leaves the volume
// alone, so 0.3 is still there when the mute is lifted.
void UserSettingsInfo::SetMute(bool& mute, float& volume, bool value) {
    mute = value;
    // Without this, lifting the mute at volume 0 would leave the sound silent while reporting it
    // as not muted.
    if (!value && volume <= 0.0f) volume = MaxVolumeValue;
}

// Derives the mute from the volume, so dragging to 0 mutes and moving to 0.4 unmutes.
void UserSettingsInfo::SetVolume(bool& mute, float& volume, float value) {
    volume = value;
    mute = value <= 0.0f;
}

void UserSettingsInfo::SetEffectsMute(bool value) {
    if (value == mValues.mEffectsMute) return;
    SetMute(mValues.mEffectsMute, mValues.mEffectsVolume, value);
    // Saving comes after SetMute, which may have changed the volume as well; both values go into
    // the same write.
    Save();
    OnEffectsVolumeChanged.Raise();
}

void UserSettingsInfo::SetEffectsVolume(float value) {
    // Floats are compared within a tolerance, so a slider reporting nearly the same position
    // causes neither a write nor an event.
    if (Nodus::Math::CompareFloat(value, mValues.mEffectsVolume)) return;
    SetVolume(mValues.mEffectsMute, mValues.mEffectsVolume, value);
    Save();
    OnEffectsVolumeChanged.Raise();
}

void UserSettingsInfo::SetMusicMute(bool value) {
    if (value == mValues.mMusicMute) return;
    SetMute(mValues.mMusicMute, mValues.mMusicVolume, value);
    Save();
    // The volume event also covers mute changes, since DerivedMusicVolume depends on both.
    OnMusicVolumeChanged.Raise();
}

void UserSettingsInfo::SetMusicVolume(float value) {
    if (Nodus::Math::CompareFloat(value, mValues.mMusicVolume)) return;
    SetVolume(mValues.mMusicMute, mValues.mMusicVolume, value);
    Save();
    OnMusicVolumeChanged.Raise();
}

void UserSettingsInfo::SetPerformance(Storage::Performance value) {
    if (value == mValues.mPerformance) return;
    mValues.mPerformance = value;
    Save();
    // The event comes last, so a listener calling Performance already gets the new rate.
    OnFpsChanged.Raise();
}

void UserSettingsInfo::SetResolutionScale(Storage::ResolutionScale value) {
    if (value == mValues.mResolutionScale) return;
    mValues.mResolutionScale = value;
    Save();
    OnResolutionScaleChanged.Raise();
}

void UserSettingsInfo::SetShowFps(bool value) {
    mValues.mShowFps = value;
    Save();
    OnShowFpsChanged.Raise();
}

void UserSettingsInfo::SetDebug(bool value) {
    SetSwitch(mValues.mDebug, value, OnDebugChanged);
}

void UserSettingsInfo::SetShowTouchControls(bool value) {
    SetSwitch(mValues.mShowTouchControls, value, OnTouchControlsChanged);
}

// The field is a reference into mValues, so Save, which builds the tree from mValues, already
// includes the new value.
void UserSettingsInfo::SetSwitch(bool& field, bool value, Nodus::Event<>& changed) {
    if (value == field) return;
    field = value;
    Save();
    changed.Raise();
}

void UserSettingsInfo::Save() {
    SaveToFile(SaveToVar());
}

Var UserSettingsInfo::SaveToVar() const {
    // Enums are stored as their integer codes, so renumbering an enumerator changes what existing
    // files mean.
    const auto code = [](auto value) { return Var(static_cast<std::int32_t>(value)); };
    return Var::CreateTree({
        {kSettingsVersionKey, Var(Version)},
        {kLanguageKey, code(mValues.mLanguage)},
        {kProviderKey, code(mValues.mProvider)},
        {kEffectsMuteKey, Var(mValues.mEffectsMute)},
        {kEffectsVolumeKey, Var(mValues.mEffectsVolume)},
        {kMusicMuteKey, Var(mValues.mMusicMute)},
        {kMusicVolumeKey, Var(mValues.mMusicVolume)},
        {kPerformanceKey, code(mValues.mPerformance)},
        {kResolutionScaleKey, code(mValues.mResolutionScale)},
        {kShowFpsKey, Var(mValues.mShowFps)},
        {kDebugKey, Var(mValues.mDebug)},
        {kShowTouchControlsKey, Var(mValues.mShowTouchControls)},
    });
}

void UserSettingsInfo::LoadData(const Var& tree) {
    if (!tree.IsTree()) throw Nodus::InvalidCastException("The settings payload is not a tree.");
    // The number itself is not compared with Version; the conversion is there so that a version of
    // another kind can fail the load before anything is taken over.
    if (const Var version = tree.Find(kSettingsVersionKey)) version.ToInt();

    // Every key is read before anything is checked, so a file of the wrong shape changes nothing.
    const std::int32_t language = tree.GetValue(kLanguageKey).ToInt();
    // The required keys are fetched with GetValue, the three optional switches below through
    // OptionalBool.
    const std::int32_t provider = tree.GetValue(kProviderKey).ToInt();
    const bool effectsMute = tree.GetValue(kEffectsMuteKey).ToBool();
    const float effectsVolume = tree.GetValue(kEffectsVolumeKey).ToFloat();
    const bool musicMute = tree.GetValue(kMusicMuteKey).ToBool();
    const float musicVolume = tree.GetValue(kMusicVolumeKey).ToFloat();
    const std::int32_t performance = tree.GetValue(kPerformanceKey).ToInt();
    const std::int32_t resolutionScale = tree.GetValue(kResolutionScaleKey).ToInt();
    const bool showFps = OptionalBool(tree, kShowFpsKey);
    const bool debug = OptionalBool(tree, kDebugKey);
    const bool showTouchControls = OptionalBool(tree, kShowTouchControlsKey);

    // Starts from the defaults and is filled apart from mValues, so the current settings stay
    // whole while the checks run.
    Values values;
    // A code that names nothing costs only its own setting: it is replaced and logged, and the
    // rest of the file still counts.
    values.mLanguage = Checked(kLanguageKey, language, DefaultLanguage, Host::IsSystemLanguage);
    values.mProvider = Checked(kProviderKey, provider, Storage::Provider::None, IsProvider);
    values.mEffectsMute = effectsMute;
    values.mEffectsVolume = CheckedVolume(kEffectsVolumeKey, effectsVolume);
    values.mMusicMute = musicMute;
    values.mMusicVolume = CheckedVolume(kMusicVolumeKey, musicVolume);
    values.mPerformance = Checked(kPerformanceKey, performance, DefaultPerformance, IsPerformance);
    values.mResolutionScale =
        Checked(kResolutionScaleKey, resolutionScale, Storage::ResolutionScale::One, IsResolutionScale);
    values.mShowFps = showFps;
    values.mDebug = debug;
    values.mShowTouchControls = showTouchControls;
    // The only write to the live settings, placed after every conversion that can throw. Replaced
    // values are not saved here; they reach the file with the next save built from mValues.
    mValues = values;
}

} // namespace Assets::Scripts::Core::Storage
