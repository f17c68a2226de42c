/*
 * Overrides the release half of a button so that letting go raises clicks and plays the sound but
 * leaves the pressed flag set; the group clears it through SilentPressState.
 */
#include "game/core/ui/common/UIRadioButton.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UIRadioButton::SilentPressState(bool pressed) {
    InternalPressStateChange(pressed);
    // The sound is set to None just while the hook runs and then put back, so the button's own
    // later presses keep their sound.
    const UIButton_SoundEffect sound = ClickSoundEffect;
    ClickSoundEffect = UIButton_SoundEffect::None;
    OnPressedStateChanged();
    ClickSoundEffect = sound;
}

void UIRadioButton::DownByGroupOwner(UIRadioButtonsGroup&, bool) {
    SilentPressState(true);
}

void UIRadioButton::UpByGroupOwner(UIRadioButtonsGroup&, bool) {
    SilentPressState(false);
}

void UIRadioButton::Callbacks(UIRadioButtonsGroup&) {
    InvokeOnClickCallbacks();
}

void UIRadioButton::ManualPressUp(Host::Object*) {
    PlaySoundOnPressedStateChanged(false);
}

void UIRadioButton::OnPointerUp(Host::PointerEventData&) {
    // Release() is not called here, since it would clear the pressed flag.
    InvokeOnPointerUpCallbacks();
    PlaySoundOnPressedStateChanged(false);
}

void UIRadioButton::OnCreated() {
    ForceUpdateGraphicalChanges();
}

void UIRadioButton::Declare(ClassTable& table) {
    table.Class<UIRadioButton, UIButton>("UIRadioButton");
}

} // namespace Assets::Scripts::Core::UI
