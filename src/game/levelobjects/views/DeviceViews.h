#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/effects/AnimationClipCache.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Subscription.h"

#include <cstdint>
#include <vector>

namespace Host {
class Animation;
class AnimationClip;
class AudioClip;
class ParticleSystem;
} // namespace Host

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
class ColorSetter;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Models::Collected {
class KeyModel;
}

namespace Assets::Scripts::LevelObjects::Models::Static {
class LampModel;
class TubeSensorModel;
} // namespace Assets::Scripts::LevelObjects::Models::Static

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {
class ButtonModel;
class KeyholeModel;
class LeverModel;
class SensorModel;
class StoryChipReaderModel;
class WiringCabinetModel;
enum class KeyholeInsertKeyState : std::int32_t;
enum class LeverState : std::int32_t;
} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive

namespace Assets::Scripts::LevelObjects::Views {

// Each press plays the press sound and the push clip.
class ButtonView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::Interactive::ButtonModel* Model = nullptr;
    Host::Animation* ClipAnimation = nullptr;
    Host::AnimationClip* Push = nullptr;
    Effects::ColorSetter* ColorPart = nullptr;
    Effects::AudioSourceExtended* PressSound = nullptr;

    int Presses() const { return mPresses; }
    int Sounds() const;

    void OnManagedEnable() override;
    void OnManagedDisable() override { mPressed.Reset(); }
    void Rebuild() override;

    static void Declare(ClassTable& table);

private:
    void OnButtonPressed();

    Effects::AnimationClipCache mPushCache;
    Nodus::Subscription mPressed;
    int mPresses = 0;
};

// Turns play the whole clip with the press sound; positions set at once snap to the clip's end pose.
class LeverView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::Interactive::LeverModel* Model = nullptr;
    Host::Animation* ClipAnimation = nullptr;
    // From the off pose at time 0 to the on pose at time 1.
    Host::AnimationClip* On = nullptr;
    // From the on pose to the off pose.
    Host::AnimationClip* Off = nullptr;
    Effects::ColorSetter* ColorPart = nullptr;
    Effects::AudioSourceExtended* PressSound = nullptr;

    // The clip last played, or none.
    const Effects::AnimationClipCache* ShownClip() const { return mShown; }
    int Sounds() const;

    // Shows the off pose, then follows the lever.
    void OnManagedEnable() override;
    void OnManagedDisable() override { mChanged.Reset(); }
    void Rebuild() override;

    static void Declare(ClassTable& table);

private:
    void OnChanged(Models::Static::Interactive::LeverState state);
    void Show(Effects::AnimationClipCache& cache, float normalizedTime);

    Effects::AnimationClipCache mOnCache;
    Effects::AnimationClipCache mOffCache;
    const Effects::AnimationClipCache* mShown = nullptr;
    Nodus::Subscription mChanged;
};

// The key shown in a keyhole: only its colour part.
class KeyViewInKeyhole : public Host::SceneComponent {
public:
    // Editor-set.
    Effects::ColorSetter* ColorSetter = nullptr;

    static void Declare(ClassTable& table);
};

// Shows a key of its colour in the slot from the first insertion until it is emptied; only a key being
// inserted by hand sounds.
class KeyholeView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::Interactive::KeyholeModel* Model = nullptr;
    Effects::ColorSetter* ColorSetter = nullptr;
    Host::Transform* KeyAnchor = nullptr;
    KeyViewInKeyhole* KeyTemplate = nullptr;
    Effects::AudioSourceExtended* UnlockSound = nullptr;

    // The key in the slot, or none.
    KeyViewInKeyhole* KeyInSlot() const { return mInstance.get(); }
    // Keys this view made.
    int KeysMade() const { return mKeysMade; }
    int Sounds() const;

    void OnManagedEnable() override;
    void OnManagedDisable() override { mInsertChanged.Reset(); }
    void Rebuild() override;

    static void Declare(ClassTable& table);

private:
    void OnKeyInsertStateChanged(Models::Static::Interactive::KeyholeInsertKeyState state);
    void ShowKey();

    Host::Ref<KeyViewInKeyhole> mInstance;
    Nodus::Subscription mInsertChanged;
    int mKeysMade = 0;
    bool mTemplateMissingLogged = false;
};

// A key lying in the level: its colour part.
class KeyView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Collected::KeyModel* Model = nullptr;
    Effects::ColorSetter* ColorPart = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override;

    static void Declare(ClassTable& table);
};

// The halo is lit while the lamp is on; the colour follows its colour state whether lit or not.
class LampView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::LampModel* Model = nullptr;
    Host::SceneObject* LampHalo = nullptr;
    Effects::ColorSetter* LampColorSetter = nullptr;
    Host::Color RedStateColor{1.0f, 0.0f, 0.0f, 1.0f};
    Host::Color GreenStateColor{0.0f, 1.0f, 0.0f, 1.0f};

    bool HaloShown() const;
    Host::Color Colour() const;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void OnStateChanged();
    void OnColorChanged();

    Nodus::Subscription mStateChanged;
    Nodus::Subscription mColorChanged;
};

// A pressure plate: down and up clips, and one sound source that plays the down or the up sound.
class SensorView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::Interactive::SensorModel* Model = nullptr;
    Host::Animation* ClipAnimation = nullptr;
    Host::AnimationClip* DownClip = nullptr;
    Host::AnimationClip* UpClip = nullptr;
    Effects::ColorSetter* ButtonColorPart = nullptr;
    Effects::AudioSourceExtended* PressSound = nullptr;
    Host::AudioClip* PressDownAudioClip = nullptr;
    Host::AudioClip* PressUpAudioClip = nullptr;

    // The clip last played, or none.
    const Effects::AnimationClipCache* ShownClip() const { return mShown; }
    int Sounds() const;

    void OnManagedEnable() override;
    void OnManagedDisable() override { mPressChanged.Reset(); }
    void Rebuild() override;

    static void Declare(ClassTable& table);

private:
    void OnPressStateChanged();

    Effects::AnimationClipCache mDownClipCache;
    Effects::AnimationClipCache mUpClipCache;
    const Effects::AnimationClipCache* mShown = nullptr;
    Nodus::Subscription mPressChanged;
};

// While the tube works its default clip plays (round and round, as its content marks it looping) and both
// particle systems run.
class TubeSensorView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::TubeSensorModel* Model = nullptr;
    Effects::ColorSetter* ColorPart = nullptr;
    Host::Animation* ClipAnimation = nullptr;
    Host::ParticleSystem* Left = nullptr;
    Host::ParticleSystem* Right = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override { mWorkChanged.Reset(); }
    void Rebuild() override;

    static void Declare(ClassTable& table);

private:
    void Model_OnWorkStateChanged(bool work);

    Nodus::Subscription mWorkChanged;
};

// The restored or the broken skin, from the cabinet's state at enable on.
class WiringCabinetView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::Interactive::WiringCabinetModel* Model = nullptr;
    std::vector<Effects::ColorSetter*> ColorParts;
    Host::SceneObject* RestoredSkin = nullptr;
    Host::SceneObject* BrokenSkin = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override { mRestoredChanged.Reset(); }
    void Rebuild() override;

    static void Declare(ClassTable& table);

private:
    void OnRestoredStateChanged();

    Nodus::Subscription mRestoredChanged;
};

class StoryChipReaderView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::Interactive::StoryChipReaderModel* Model = nullptr;
    Effects::AudioSourceExtended* InsertSound = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override { mInserted.Reset(); }
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    Nodus::Subscription mInserted;
};

} // namespace Assets::Scripts::LevelObjects::Views
