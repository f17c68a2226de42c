/*
 * Turns the state changes of buttons, levers, keyholes, lamps, sensors, cabinets and chip readers
 * into clips, sounds, particles and colours. Most views subscribe to their model in
 * OnManagedEnable, and the model's event then runs a handler that drives the parts. Colour groups
 * take a separate path: Rebuild reads the group from the model and tints the parts. Handlers that
 * read Model without a check rely on the subscription having been made only when Model was set.
 */
#include "game/levelobjects/views/DeviceViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/materials/ColorSetter.h"
#include "game/levelobjects/models/collected/KeyModel.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "game/levelobjects/models/static/interactive/ChipReaderModels.h"
#include "game/levelobjects/models/static/interactive/KeyholeModel.h"
#include "game/levelobjects/models/static/interactive/LeverModel.h"
#include "game/levelobjects/models/static/interactive/SensorModel.h"
#include "game/levelobjects/models/static/interactive/WiringCabinetModel.h"
#include "game/levelobjects/models/static/lamps/LampModel.h"
#include "game/levelobjects/models/static/tubes/TubeModels.h"
#include "game/levelobjects/views/ViewParts.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/audio/AudioClip.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/particles/ParticleSystem.h"
#include "host/platform/Logger.h"

#include <fmt/format.h>

namespace Assets::Scripts::LevelObjects::Views {

using Models::Static::Interactive::KeyholeInsertKeyState;
using Models::Static::Interactive::LeverState;

int ButtonView::Sounds() const {
    return ViewParts::PlaysOf(PressSound);
}

void ButtonView::OnManagedEnable() {
    // Reset comes before the Model check, so a view enabled again without a model no longer hears
    // the old one.
    mPressed.Reset();
    // Built before subscribing, so the first press already finds the clip to play.
    mPushCache = Effects::AnimationClipCache(ClipAnimation, Push);
    if (Model != nullptr) mPressed = Model->OnButtonPressed.Subscribe([this](auto*) { OnButtonPressed(); });
}

void ButtonView::OnButtonPressed() {
    // Counts presses reported by the model, whether or not there is a sound or clip to play.
    ++mPresses;
    ViewParts::PlaySound(PressSound);
    mPushCache.Play();
}

void ButtonView::Rebuild() {
    if (Model != nullptr) ViewParts::Tint(ColorPart, Model->GetColorGroup());
}

void ButtonView::Declare(ClassTable& table) {
    table.Class<ButtonView>("ButtonView")
        .Field("Model", &ButtonView::Model)
        .Field("ClipAnimation", &ButtonView::ClipAnimation)
        .Field("Push", &ButtonView::Push)
        .Field("ColorPart", &ButtonView::ColorPart)
        .Field("PressSound", &ButtonView::PressSound);
}

int LeverView::Sounds() const {
    return ViewParts::PlaysOf(PressSound);
}

void LeverView::OnManagedEnable() {
    mChanged.Reset();
    mOnCache = Effects::AnimationClipCache(ClipAnimation, On);
    mOffCache = Effects::AnimationClipCache(ClipAnimation, Off);
    // Both clips are set to their end, so either one shows a settled lever before any turn has
    // been played.
    mOnCache.SetNormalizedTime(1.0f);
    mOffCache.SetNormalizedTime(1.0f);
    // Until the model reports a change the lever rests in the last pose of the Off clip.
    Show(mOffCache, 1.0f);
    if (Model != nullptr) mChanged = Model->OnChanged.Subscribe([this](LeverState state) { OnChanged(state); });
}

// Keeps the address of the cache shown, so it must be given one of the view's own members and not
// a temporary.
void LeverView::Show(Effects::AnimationClipCache& cache, float normalizedTime) {
    ViewParts::PlayAt(cache, normalizedTime);
    mShown = &cache;
}

// The turning states play their clip from the start with a sound. The settled states jump silently
// to the end of the same clip, so a lever set straight to On shows the right pose without a click.
// A full switch, TurnOn then On, sounds once.
void LeverView::OnChanged(LeverState state) {
    switch (state) {
    case LeverState::Off: Show(mOffCache, 1.0f); break;
    case LeverState::TurnOn:
        Show(mOnCache, 0.0f);
        ViewParts::PlaySound(PressSound);
        break;
    case LeverState::On: Show(mOnCache, 1.0f); break;
    case LeverState::TurnOff:
        Show(mOffCache, 0.0f);
        ViewParts::PlaySound(PressSound);
        break;
    }
}

void LeverView::Rebuild() {
    if (Model != nullptr) ViewParts::Tint(ColorPart, Model->GetColorGroup());
}

void LeverView::Declare(ClassTable& table) {
    table.Class<LeverView>("LeverView")
        .Field("Model", &LeverView::Model)
        .Field("ClipAnimation", &LeverView::ClipAnimation)
        .Field("On", &LeverView::On)
        .Field("Off", &LeverView::Off)
        .Field("ColorPart", &LeverView::ColorPart)
        .Field("PressSound", &LeverView::PressSound);
}

void KeyViewInKeyhole::Declare(ClassTable& table) {
    table.Class<KeyViewInKeyhole>("KeyViewInKeyhole").Field("ColorSetter", &KeyViewInKeyhole::ColorSetter);
}

int KeyholeView::Sounds() const {
    return ViewParts::PlaysOf(UnlockSound);
}

void KeyholeView::OnManagedEnable() {
    mInsertChanged.Reset();
    if (Model != nullptr)
        mInsertChanged = Model->OnKeyInsertStateChanged.Subscribe(
            [this](auto*, KeyholeInsertKeyState state) { OnKeyInsertStateChanged(state); });
}

// Makes the key only if none is there, since both Inserting and Inserted call this. Inserting,
// Inserted, Empty, Inserting makes two keys in all, not three.
void KeyholeView::ShowKey() {
    if (mInstance.get() != nullptr) return;
    if (KeyTemplate == nullptr) {
        // Without a key to show the keyhole still works and sounds; said once.
        if (!mTemplateMissingLogged)
            Host::LogError(fmt::format("The keyhole '{}' has no key template to show.", sceneObject().name()));
        mTemplateMissingLogged = true;
        return;
    }
    // Without an anchor the key hangs on the keyhole's own transform.
    KeyViewInKeyhole* key = Host::Instantiate(*KeyTemplate, KeyAnchor != nullptr ? KeyAnchor : &transform());
    mInstance = key;
    ++mKeysMade;
    // The key did not exist when Rebuild tinted the keyhole, and Rebuild does not reach it, so it
    // takes its colour as it is made.
    if (key != nullptr && Model != nullptr) ViewParts::Tint(key->ColorSetter, Model->GetColorGroup());
}

void KeyholeView::OnKeyInsertStateChanged(KeyholeInsertKeyState state) {
    switch (state) {
    case KeyholeInsertKeyState::Inserting:
        ShowKey();
        ViewParts::PlaySound(UnlockSound);
        break;
    // Usually finds the key from Inserting and does nothing. If the model goes straight to
    // Inserted, the key is made here without the unlock sound.
    case KeyholeInsertKeyState::Inserted: ShowKey(); break;
    case KeyholeInsertKeyState::Empty:
        // Destroys the key's whole scene object, not just this component, then drops the reference
        // so that the next insertion makes a new key.
        if (KeyViewInKeyhole* key = mInstance.get()) Host::Destroy(&key->sceneObject());
        mInstance = nullptr;
        break;
    }
}

void KeyholeView::Rebuild() {
    if (Model != nullptr) ViewParts::Tint(ColorSetter, Model->GetColorGroup());
}

void KeyholeView::Declare(ClassTable& table) {
    table.Class<KeyholeView>("KeyholeView")
        .Field("Model", &KeyholeView::Model)
        .Field("ColorSetter", &KeyholeView::ColorSetter)
        .Field("KeyAnchor", &KeyholeView::KeyAnchor)
        .Field("KeyTemplate", &KeyholeView::KeyTemplate)
        .Field("UnlockSound", &KeyholeView::UnlockSound);
}

void KeyView::Rebuild() {
    if (Model != nullptr) ViewParts::Tint(ColorPart, Model->GetColorGroup());
}

void KeyView::Declare(ClassTable& table) {
    table.Class<KeyView>("KeyView").Field("Model", &KeyView::Model).Field("ColorPart", &KeyView::ColorPart);
}

bool LampView::HaloShown() const {
    return LampHalo != nullptr && LampHalo->activeSelf();
}

// Without a setter this is a default colour, which says nothing about the lamp's state.
Host::Color LampView::Colour() const {
    return LampColorSetter != nullptr ? LampColorSetter->Value() : Host::Color{};
}

// Only subscribes: halo and colour keep what they have until the model reports a change.
void LampView::OnManagedEnable() {
    OnManagedDisable();
    if (Model == nullptr) return;
    mStateChanged = Model->OnStateChanged.Subscribe([this] { OnStateChanged(); });
    mColorChanged = Model->OnColorChanged.Subscribe([this] { OnColorChanged(); });
}

void LampView::OnManagedDisable() {
    mStateChanged.Reset();
    mColorChanged.Reset();
}

void LampView::OnStateChanged() {
    if (LampHalo != nullptr) LampHalo->SetActive(Model->IsOn());
}

void LampView::OnColorChanged() {
    if (LampColorSetter == nullptr) return;
    // Every state other than Green shows the red colour.
    LampColorSetter->SetValue(Model->ColorState() == Models::Static::LampColorState::Green ? GreenStateColor
                                                                                           : RedStateColor);
}

void LampView::Declare(ClassTable& table) {
    table.Class<LampView>("LampView")
        .Field("Model", &LampView::Model)
        .Field("LampHalo", &LampView::LampHalo)
        .Field("LampColorSetter", &LampView::LampColorSetter)
        .Field("RedStateColor", &LampView::RedStateColor)
        .Field("GreenStateColor", &LampView::GreenStateColor);
}

int SensorView::Sounds() const {
    return ViewParts::PlaysOf(PressSound);
}

void SensorView::OnManagedEnable() {
    mPressChanged.Reset();
    mDownClipCache = Effects::AnimationClipCache(ClipAnimation, DownClip);
    mUpClipCache = Effects::AnimationClipCache(ClipAnimation, UpClip);
    if (Model != nullptr) mPressChanged = Model->OnPressStateChanged.Subscribe([this] { OnPressStateChanged(); });
}

// One event serves both directions, so the new state is read from the model to choose clip and
// sound.
void SensorView::OnPressStateChanged() {
    const bool pressed = Model->IsPressed();
    Effects::AnimationClipCache& cache = pressed ? mDownClipCache : mUpClipCache;
    cache.Play();
    mShown = &cache;
    // The one source plays both sounds, so its clip must be changed before PlaySound or the press
    // would sound like the last release.
    if (PressSound != nullptr) PressSound->SetClip(pressed ? PressDownAudioClip : PressUpAudioClip);
    ViewParts::PlaySound(PressSound);
}

void SensorView::Rebuild() {
    if (Model != nullptr) ViewParts::Tint(ButtonColorPart, Model->GetColorGroup());
}

void SensorView::Declare(ClassTable& table) {
    table.Class<SensorView>("SensorView")
        .Field("Model", &SensorView::Model)
        .Field("ClipAnimation", &SensorView::ClipAnimation)
        .Field("DownClip", &SensorView::DownClip)
        .Field("UpClip", &SensorView::UpClip)
        .Field("ButtonColorPart", &SensorView::ButtonColorPart)
        .Field("PressSound", &SensorView::PressSound)
        .Field("PressDownAudioClip", &SensorView::PressDownAudioClip)
        .Field("PressUpAudioClip", &SensorView::PressUpAudioClip);
}

void TubeSensorView::OnManagedEnable() {
    mWorkChanged.Reset();
    if (Model != nullptr)
        mWorkChanged = Model->OnWorkStateChanged.Subscribe([this](bool work) { Model_OnWorkStateChanged(work); });
}

// Particles and animation follow the same flag, and each missing part is skipped by itself: with
// only Right set, that side still runs.
void TubeSensorView::Model_OnWorkStateChanged(bool work) {
    for (Host::ParticleSystem* particles : {Left, Right}) {
        if (particles == nullptr) continue;
        if (work)
            particles->Play();
        else
            particles->Stop();
    }
    // Comes after the loop, so a sensor without an animation still has its particles switched.
    if (ClipAnimation == nullptr) return;
    if (work)
        ClipAnimation->Play();
    else
        ClipAnimation->Stop();
}

void TubeSensorView::Rebuild() {
    if (Model != nullptr) ViewParts::Tint(ColorPart, Model->GetColorGroup());
}

void TubeSensorView::Declare(ClassTable& table) {
    table.Class<TubeSensorView>("TubeSensorView")
        .Field("Model", &TubeSensorView::Model)
        .Field("ColorPart", &TubeSensorView::ColorPart)
        .Field("ClipAnimation", &TubeSensorView::ClipAnimation)
        .Field("Left", &TubeSensorView::Left)
        .Field("Right", &TubeSensorView::Right);
}

void WiringCabinetView::OnManagedEnable() {
    mRestoredChanged.Reset();
    if (Model == nullptr) return;
    mRestoredChanged = Model->OnRestoredStateChanged.Subscribe([this] { OnRestoredStateChanged(); });
    // Shows the present state at once. Without this call both skins would keep the active state
    // they were loaded with until the first change.
    OnRestoredStateChanged();
}

// The two skins get opposite values, so when both are set exactly one is active.
void WiringCabinetView::OnRestoredStateChanged() {
    if (RestoredSkin != nullptr) RestoredSkin->SetActive(Model->Restored());
    if (BrokenSkin != nullptr) BrokenSkin->SetActive(!Model->Restored());
}

// A cabinet can have several coloured parts, and all take the model's one colour group.
void WiringCabinetView::Rebuild() {
    if (Model == nullptr) return;
    for (Effects::ColorSetter* part : ColorParts) ViewParts::Tint(part, Model->GetColorGroup());
}

void WiringCabinetView::Declare(ClassTable& table) {
    table.Class<WiringCabinetView>("WiringCabinetView")
        .Field("Model", &WiringCabinetView::Model)
        .Field("ColorParts", &WiringCabinetView::ColorParts)
        .Field("RestoredSkin", &WiringCabinetView::RestoredSkin)
        .Field("BrokenSkin", &WiringCabinetView::BrokenSkin);
}

void StoryChipReaderView::OnManagedEnable() {
    mInserted.Reset();
    // InsertSound is read at each insertion, not when subscribing, so a source replaced later is
    // the one that plays.
    if (Model != nullptr) mInserted = Model->OnCartridgeInsert.Subscribe([this] { ViewParts::PlaySound(InsertSound); });
}

void StoryChipReaderView::Declare(ClassTable& table) {
    table.Class<StoryChipReaderView>("StoryChipReaderView")
        .Field("Model", &StoryChipReaderView::Model)
        .Field("InsertSound", &StoryChipReaderView::InsertSound);
}

} // namespace Assets::Scripts::LevelObjects::Views
