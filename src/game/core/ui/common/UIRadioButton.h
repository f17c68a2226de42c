#pragma once

#include "game/core/ui/common/UIButton.h"

namespace Assets::Scripts::Core::UI {

class UIRadioButtonsGroup;

// A button of a radio group: pressed by the pointer or the cursor like any button, but only the group
// releases it, so it stays pressed after the release.
class UIRadioButton : public UIButton {
public:
    // Press or release silently: the look changes, no sound, no event.
    void DownByGroupOwner(UIRadioButtonsGroup& group, bool notifications);
    void UpByGroupOwner(UIRadioButtonsGroup& group, bool notifications);
    // Raises OnClick.
    void Callbacks(UIRadioButtonsGroup& group);

    // Only the release sound.
    void ManualPressUp(Host::Object* sender) override;
    // The clicks and the release sound; the button stays pressed.
    void OnPointerUp(Host::PointerEventData& data) override;

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;

private:
    void SilentPressState(bool pressed);
};

} // namespace Assets::Scripts::Core::UI
