#pragma once

#include "game/core/localization/ILanguage.h"
#include "game/core/storage/UserStorageBase.h"
#include "host/platform/SystemLanguage.h"
#include "host/tasks/Task.h"
#include "nodus/base/Event.h"
#include "nodus/variant/Var.h"

#include <cstdint>

namespace Assets::Scripts::Core::Storage {

// The account the player signed in with.
enum class Provider : std::int32_t {
    None = 0,
    Google = 1,
    GooglePlay = 2,
    Facebook = 3,
    Apple = 4,
    Nintendo = 5
};

// The frame-rate setting; its value is the target frames per second.
enum class Performance : std::int32_t { Fps30 = 30, Fps60 = 60, FpsMax = 1000 };

enum class ResolutionScale : std::int32_t { One = 0, ThreeQuarter = 1, Half = 2 };

// The player's settings. Each setter that changes a value rewrites the whole file and only then raises the
// setting's event, so a listener that reads the store sees the new value; a failed write is logged and the
// value and event stand.
//
// File payload: a Tree of "Version" (Int 1), "Language", "Provider", "Performance", "ResolutionScale"
// (Int), "EffectsMute", "MusicMute", "ShowFps", "Debug", "ShowTouchControls" (Bool) and "EffectsVolume",
// "MusicVolume" (Float). Files of older builds lack the last three Bool keys, which then read false.
//
// A file is taken whole or not at all, and its values are held to what the settings can be: a code that
// names no language, account, frame rate or scale reads as the default, and volumes are held to 0..1.
class UserSettingsInfo final : public UserStorageBase, public Localization::ILanguage {
public:
    static constexpr std::int32_t Version = 1;
    static constexpr float MinVolumeValue = 0.0f;
    static constexpr float MaxVolumeValue = 1.0f;

    static constexpr Host::SystemLanguage DefaultLanguage = Host::SystemLanguage::Unknown;
    static constexpr float DefaultVolume = 0.5f;
    static constexpr Storage::Performance DefaultPerformance = Storage::Performance::Fps60;

    explicit UserSettingsInfo(BaseStorage& storage);

    // Starts the read and waits for it. The read's own task exists from the moment this is called, so a
    // caller asking for it later always finds it.
    Host::Task<void> InitializeAsync();
    // The task of the file read: finishes once the read settings are in the store, fails as the key task
    // did. Empty before InitializeAsync. It takes one awaiter; WaitInitializeAsync serves any number.
    Host::Task<void>& GetInitializeTask() { return mInitializeTask; }
    // A new task for each caller that finishes with the read, failing as it did; it fails at once when no
    // read was started.
    Host::Task<void> WaitInitializeAsync();

    Host::SystemLanguage Language() const override { return mValues.mLanguage; }
    void SetLanguage(Host::SystemLanguage value) override;
    Storage::Provider Provider() const { return mValues.mProvider; }
    void SetProvider(Storage::Provider value);

    bool EffectsMute() const { return mValues.mEffectsMute; }
    // Turning the mute off over a silent volume brings the volume to full.
    void SetEffectsMute(bool value);
    float EffectsVolume() const { return mValues.mEffectsVolume; }
    // Mutes at 0 or less and unmutes above it; not clamped.
    void SetEffectsVolume(float value);
    bool MusicMute() const { return mValues.mMusicMute; }
    void SetMusicMute(bool value);
    float MusicVolume() const { return mValues.mMusicVolume; }
    void SetMusicVolume(float value);
    // The volumes to apply: 0 while muted.
    float DerivedEffectsVolume() const { return mValues.mEffectsMute ? 0.0f : mValues.mEffectsVolume; }
    float DerivedMusicVolume() const { return mValues.mMusicMute ? 0.0f : mValues.mMusicVolume; }

    Storage::Performance Performance() const { return mValues.mPerformance; }
    void SetPerformance(Storage::Performance value);
    Storage::ResolutionScale ResolutionScale() const { return mValues.mResolutionScale; }
    void SetResolutionScale(Storage::ResolutionScale value);
    bool ShowFps() const { return mValues.mShowFps; }
    // Writes and raises on every call, the same value too: the frame counter is re-applied by it.
    void SetShowFps(bool value);
    bool Debug() const { return mValues.mDebug; }
    void SetDebug(bool value);
    bool ShowTouchControls() const { return mValues.mShowTouchControls; }
    void SetShowTouchControls(bool value);

    Nodus::Event<> OnEffectsVolumeChanged;
    Nodus::Event<> OnMusicVolumeChanged;
    Nodus::Event<> OnFpsChanged;
    Nodus::Event<> OnResolutionScaleChanged;
    Nodus::Event<> OnShowFpsChanged;
    Nodus::Event<> OnDebugChanged;
    Nodus::Event<> OnTouchControlsChanged;

    Nodus::Variant::Var SaveToVar() const override;

protected:
    void LoadData(const Nodus::Variant::Var& tree) override;

private:
    struct Values {
        Host::SystemLanguage mLanguage = DefaultLanguage;
        Storage::Provider mProvider = Storage::Provider::None;
        bool mEffectsMute = false;
        float mEffectsVolume = DefaultVolume;
        bool mMusicMute = false;
        float mMusicVolume = DefaultVolume;
        Storage::Performance mPerformance = DefaultPerformance;
        Storage::ResolutionScale mResolutionScale = Storage::ResolutionScale::One;
        bool mShowFps = false;
        bool mDebug = false;
        bool mShowTouchControls = false;
    };

    static void SetMute(bool& mute, float& volume, bool value);
    static void SetVolume(bool& mute, float& volume, float value);
    // A bool member changed by its setter: nothing when equal, else stored, saved and raised.
    void SetSwitch(bool& field, bool value, Nodus::Event<>& changed);
    void Save();

    Values mValues;
    Host::Task<void> mInitializeTask;
};

} // namespace Assets::Scripts::Core::Storage
