/*
 * Turns a door's state changes into a clip, a lamp look and a moving sound. Enabling a view
 * remakes the clip caches and then subscribes to the model, whose state events end in the shared
 * ShowState. Opening and closing share one cache, told apart by the sign of its speed. The two
 * concrete views differ in where that clip starts, in when the lamp turns green, and in that
 * DoorViewEx also moves the clip with each position reported.
 */
#include "game/levelobjects/views/DoorViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/materials/ColorSetter.h"
#include "game/levelobjects/models/portals/DoorModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/views/ViewParts.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"

namespace Assets::Scripts::LevelObjects::Views {

using Models::Portals::PortalStates;

Host::Color DoorViewBase::LampColor() const {
    return LampColorSetter != nullptr ? LampColorSetter->Value() : Host::Color{};
}

bool DoorViewBase::LampShown() const {
    return Lamp != nullptr && Lamp->activeSelf();
}

int DoorViewBase::Sounds() const {
    return ViewParts::PlaysOf(OpenCloseSound);
}

// Runs at each enable, so the caches take up the clip fields as they stand then. Forgetting mShown
// makes ShownClip report none until the next state is shown.
void DoorViewBase::MakeCaches() {
    mOpeningCache = Effects::AnimationClipCache(ClipAnimation, Opening);
    mOpenedCache = Effects::AnimationClipCache(ClipAnimation, Opened);
    mClosedCache = Effects::AnimationClipCache(ClipAnimation, Closed);
    mShown = nullptr;
}

// Keeps the address of the cache, so pass only the view's own members, which live as long as the
// view.
void DoorViewBase::Show(Effects::AnimationClipCache& cache) {
    cache.Play();
    mShown = &cache;
}

void DoorViewBase::SetLampColor(const Host::Color& color) {
    if (LampColorSetter != nullptr) LampColorSetter->SetValue(color);
}

void DoorViewBase::PlayOpenCloseSound() {
    ViewParts::PlaySound(OpenCloseSound, OpenCloseSoundTransition);
}

void DoorViewBase::Tint(Core::Gameplay::ColorGroup group) {
    for (Effects::ColorSetter* part : ColorParts) ViewParts::Tint(part, group);
}

// The flag is kept even while the door is open, when it changes nothing to see; it counts again
// once the door is closed.
void DoorViewBase::OnLampEnableManagedStateChanged(bool enable) {
    mLampEnableManagedState = enable;
    UpdateLampActiveState();
}

// Closed and Opened ignore both start times. A value outside the four states starts no clip, but
// the lamp is still refreshed at the end.
void DoorViewBase::ShowState(PortalStates state, float openingFrom, float closingFrom, bool greenWhileOpening) {
    switch (state) {
    case PortalStates::Closed:
        Show(mClosedCache);
        SetLampColor(ClosedColor);
        break;
    case PortalStates::Opening:
        // The scale stays on the cache between moves, so each direction sets its own; without this
        // line an opening after a closing would still run backwards.
        mOpeningCache.SetSpeedScale(1.0f);
        Show(mOpeningCache);
        // Set after Show, so the start pose asked for here has the last word over the one Play
        // begins with.
        mOpeningCache.SetNormalizedTime(openingFrom);
        // When false, the lamp keeps the colour it had, ClosedColor after a closed state, until
        // Opened sets the other.
        if (greenWhileOpening) SetLampColor(OpenedColor);
        PlayOpenCloseSound();
        break;
    case PortalStates::Opened:
        Show(mOpenedCache);
        SetLampColor(OpenedColor);
        break;
    case PortalStates::Closing:
        // Closing is the opening clip run backwards: from 1.0 it starts at the open pose and heads
        // for 0, while a door stopped at 0.4 and passed as such starts there.
        mOpeningCache.SetSpeedScale(-1.0f);
        Show(mOpeningCache);
        mOpeningCache.SetNormalizedTime(closingFrom);
        SetLampColor(ClosedColor);
        PlayOpenCloseSound();
        break;
    }
    UpdateLampActiveState();
}

void DoorViewBase::UpdateLampActiveState() {
    // Door() is tested first because DoorClosed() reads the model unchecked. A closed door with
    // the flag off hides its lamp; with the flag on, or in any other state, the lamp shows.
    if (Lamp != nullptr && Door() != nullptr) Lamp->SetActive(!DoorClosed() || mLampEnableManagedState);
}

void DoorViewBase::Declare(ClassTable& table) {
    table.Class<DoorViewBase>("DoorViewBase")
        .Field("ColorParts", &DoorViewBase::ColorParts)
        .Field("ClipAnimation", &DoorViewBase::ClipAnimation)
        .Field("Opening", &DoorViewBase::Opening)
        .Field("Opened", &DoorViewBase::Opened)
        .Field("Closed", &DoorViewBase::Closed)
        .Field("ClosedColor", &DoorViewBase::ClosedColor)
        .Field("OpenedColor", &DoorViewBase::OpenedColor)
        .Field("Lamp", &DoorViewBase::Lamp)
        .Field("LampColorSetter", &DoorViewBase::LampColorSetter)
        .Field("OpenCloseSound", &DoorViewBase::OpenCloseSound)
        .Field("DoorRoot", &DoorViewBase::DoorRoot)
        .Field("LampRoot", &DoorViewBase::LampRoot);
}

void DoorView::OnManagedEnable() {
    // Without this, a view enabled again after its model was cleared would return early below and
    // still hold the old subscriptions.
    OnManagedDisable();
    MakeCaches();
    if (Model == nullptr) return;
    // The state sent with the event is dropped; OnStateChanged reads the model's present one
    // instead.
    mStateChanged = Model->OnStateChanged.Subscribe([this](auto&, PortalStates) { OnStateChanged(); });
    mLampChanged =
        Model->OnLampEnableManagedStateChanged.Subscribe([this](bool enable) { OnLampEnableManagedStateChanged(enable); });
}

void DoorView::OnManagedDisable() {
    mStateChanged.Reset();
    mLampChanged.Reset();
}

// Follows the present state; the clip runs at its own pace from the pose the state starts from. Played
// backwards it starts from the open pose, however far the door had opened.
void DoorView::OnStateChanged() {
    ShowState(Model->State(), 0.0f, 1.0f, true);
}

bool DoorView::DoorClosed() const {
    return Model->State() == PortalStates::Closed;
}

// Leaves clips and sound alone. An opened door gets OpenedColor even when inactive; an inactive
// door in any other state keeps the lamp colour it has.
void DoorView::Rebuild() {
    if (Model == nullptr) return;
    Tint(Model->GetColorGroup());
    if (DoorRoot != nullptr) DoorRoot->SetActive(Model->GetActive());
    if (LampRoot != nullptr) LampRoot->SetActive(Model->GetActive());
    if (Model->State() == PortalStates::Opened)
        SetLampColor(OpenedColor);
    else if (Model->GetActive())
        SetLampColor(ClosedColor);
}

void DoorView::Declare(ClassTable& table) {
    table.Class<DoorView, DoorViewBase>("DoorView").Field("Model", &DoorView::Model);
}

void FinishDoorView::Declare(ClassTable& table) {
    table.Class<FinishDoorView, DoorView>("FinishDoorView");
}

void StartDoorView::Declare(ClassTable& table) {
    table.Class<StartDoorView, DoorView>("StartDoorView");
}

void DoorViewEx::OnManagedEnable() {
    OnManagedDisable();
    MakeCaches();
    if (Model == nullptr) return;
    // Unlike DoorView, this takes both state and position from the event, so the clip starts at
    // the position sent with that very change.
    mStateChanged = Model->OnChangedState.Subscribe(
        [this](PortalStates state, float position) { OnChangedState(state, position); });
    mPositionChanged = Model->OnChangingPosition.Subscribe([this](float position) { OnChangingPosition(position); });
    mLampChanged = Model->OnLampStateChanged.Subscribe([this](bool enable) { OnLampEnableManagedStateChanged(enable); });
}

void DoorViewEx::OnManagedDisable() {
    mStateChanged.Reset();
    mPositionChanged.Reset();
    mLampChanged.Reset();
}

// The moving clip starts from the door's real position; the lamp goes green only once it is fully open.
void DoorViewEx::OnChangedState(PortalStates state, float position) {
    ShowState(state, position, position, false);
}

// Only moves the time of the opening clip; starting it and choosing its direction is left to
// OnChangedState. A position of 0.25 gives the pose a quarter of the way to open.
void DoorViewEx::OnChangingPosition(float position) {
    mOpeningCache.SetNormalizedTime(position);
}

bool DoorViewEx::DoorClosed() const {
    return Model->State() == PortalStates::Closed;
}

// Only the colour parts change here; body, lamp holder and lamp colour stay as they are.
void DoorViewEx::Rebuild() {
    if (Model != nullptr) Tint(Model->GetColorGroup());
}

void DoorViewEx::Declare(ClassTable& table) {
    table.Class<DoorViewEx, DoorViewBase>("DoorViewEx").Field("Model", &DoorViewEx::Model);
}

} // namespace Assets::Scripts::LevelObjects::Views
