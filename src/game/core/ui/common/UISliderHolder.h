#pragma once

#include "game/core/input/InputAction.h"
#include "game/core/ui/common/UIControl.h"
#include "host/core/Fwd.h"
#include "host/ui/EventSystem.h"

namespace Assets::Scripts::Core {
class ApplicationController;
}

namespace Assets::Scripts::Core::UI {

class UIPanel;

// Lets keys and pads move a slider: while it is its panel's selected control, the interface cursor actions
// step the slider by a tenth of its range along the slider's direction.
class UISliderHolder : public UIControl, public Host::IPointerDownHandler, public Host::IPointerUpHandler {
public:
    Host::Slider* Target = nullptr;
    UIPanel* OwnerPanel = nullptr;

    // Raises OnPointerClick, so a panel can select the holder.
    void OnPointerDown(Host::PointerEventData& data) override;
    void OnPointerUp(Host::PointerEventData&) override {}

    // The input manager's started actions.
    void OnInputActionStarted(Input::InputAction actions);
    void OnInputActionEnded(Input::InputAction) {}

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Nodus::Subscription mStarted;
    Nodus::Subscription mEnded;
};

} // namespace Assets::Scripts::Core::UI
