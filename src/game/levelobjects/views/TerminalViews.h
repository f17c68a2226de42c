#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/localization/ILocalizationSupport.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Subscription.h"

#include <cstdint>

namespace Host {
class Animation;
class AnimationClip;
class Material;
class MeshRenderer;
class TextMesh;
} // namespace Host

namespace Assets::Scripts::Core::Localization {
class Texts;
}

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
class Texture2DSetter;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Models::Static {
class CaptionTableModel;
}

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {
class ProgrammerModel;
class TerminalModel;
enum class ProgrammingState : std::int32_t;
} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive

namespace Assets::Scripts::LevelObjects::Views {

// The terminal's status light and screens follow its work state; its mouth opens on the loud part of each
// pulse of its speech bubble.
class TerminalView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // The bubble's X scale above which the mouth is open.
    static constexpr float MouthOpenScale = 1.015f;

    // Editor-set.
    Models::Static::Interactive::TerminalModel* Model = nullptr;
    Host::SceneObject* Status = nullptr;
    // Its default clip is the switch-on.
    Host::Animation* TurnOnAnimation = nullptr;
    Host::SceneObject* Screens = nullptr;
    Host::SceneObject* MouthRoot = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    // How many switch-on sequences it has played.
    int TurnOns() const { return mTurnOns; }

    static void Declare(ClassTable& table);

private:
    void Model_OnWorkStateChanged(bool work);
    void ModelOnStartTurnOn();
    void SpeakEffectOnUpdate();

    Nodus::Subscription mWorkStateChanged;
    Nodus::Subscription mStartTurnOn;
    Nodus::Subscription mSpeakEffectUpdate;
    int mTurnOns = 0;
};

// Runs the prepare clip into the programming clip while the machine executes; its work sound comes in as the
// prepare clip ends, so a stop before then keeps it silent.
class ProgrammerView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::Interactive::ProgrammerModel* Model = nullptr;
    Host::Animation* ClipAnimation = nullptr;
    Host::AnimationClip* Prepare = nullptr;
    Host::AnimationClip* Programming = nullptr;
    Host::AnimationClip* Stop = nullptr;
    Effects::AudioSourceExtended* PrepareSound = nullptr;
    Effects::AudioSourceExtended* WorkSound = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override { mWorkStateChanged.Reset(); }
    void Rebuild() override {}

    // The state it last followed; None before the first.
    Models::Static::Interactive::ProgrammingState State() const { return mState; }

    static void Declare(ClassTable& table);

private:
    void Model_OnWorkStateChanged(Models::Static::Interactive::ProgrammingState state);

    Nodus::Subscription mWorkStateChanged;
    Models::Static::Interactive::ProgrammingState mState{};
};

// A sign's caption in the player's language over its picture; rewritten on every language change.
class CaptionTableView : public Host::SceneComponent,
                         public Models::Common::ISecondary,
                         public virtual Core::Localization::ILocalizationSupport {
public:
    // Editor-set.
    Models::Static::CaptionTableModel* Model = nullptr;
    Host::MeshRenderer* CaptionRenderer = nullptr;
    Host::Material* CaptionOverrideMaterial = nullptr;
    Effects::Texture2DSetter* BaseImageSetter = nullptr;
    Host::TextMesh* Caption = nullptr;

    bool CaptionShown() const;
    bool PictureShown() const;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override;
    void ChangeLocalization() override;

    static void Declare(ClassTable& table);

private:
    void UpdatePicture();
    void UpdateCaption();

    // The language this view is registered with, from enable to disable.
    Core::Localization::Texts* mTexts = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Views
