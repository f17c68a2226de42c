/*
 * Turns started input actions into slider steps and pointer presses into click callbacks. Enabling
 * the component subscribes it to the input manager and disabling it drops both subscriptions, so
 * actions reach the slider only between those two calls. The value is always changed through the
 * slider's own setter, after which the panel redraws its selection cursor.
 */
#include "game/core/ui/common/UISliderHolder.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/input/InputManager.h"
#include "game/core/ui/UIPanel.h"
#include "host/content/ClassTableFields.h"
#include "host/ui/Slider.h"

namespace Assets::Scripts::Core::UI {

using Input::InputAction;
using Input::InputManager;

void UISliderHolder::OnPointerDown(Host::PointerEventData&) {
    InvokeOnPointerClickCallbacks();
}

void UISliderHolder::OnInputActionStarted(InputAction actions) {
    if (OwnerPanel == nullptr || OwnerPanel->Selected() != this || Target == nullptr) return;
    // Read afresh on each action, so a slider from 0 to 5 moves by 0.5 and one with equal bounds
    // by nothing.
    const float step = (Target->maxValue() - Target->minValue()) / 10.0f;
    InputAction increase = InputAction::UIMoveRight;
    InputAction decrease = InputAction::UIMoveLeft;
    // The direction only picks the keys; the sign of the step stays the same. On a RightToLeft
    // slider UIMoveLeft raises the value.
    switch (Target->direction) {
    case Host::Slider::Direction::LeftToRight:
        break;
    case Host::Slider::Direction::RightToLeft:
        increase = InputAction::UIMoveLeft;
        decrease = InputAction::UIMoveRight;
        break;
    case Host::Slider::Direction::BottomToTop:
        increase = InputAction::UIMoveUp;
        decrease = InputAction::UIMoveDown;
        break;
    case Host::Slider::Direction::TopToBottom:
        increase = InputAction::UIMoveDown;
        decrease = InputAction::UIMoveUp;
        break;
    }
    // Tested apart from the decrease, since one call can carry several actions.
    if (InputManager::HasAction(actions, increase)) {
        Target->SetValue(Target->value() + step);
        OwnerPanel->UpdateSelectionCursor();
    }
    if (InputManager::HasAction(actions, decrease)) {
        Target->SetValue(Target->value() - step);
        OwnerPanel->UpdateSelectionCursor();
    }
}

void UISliderHolder::OnEnable() {
    ApplicationController* application = ApplicationController::Instance();
    InputManager* manager = application != nullptr ? application->InputManager() : nullptr;
    if (manager == nullptr) return;
    // The callbacks capture this, so OnDisable has to reset both subscriptions.
    mStarted = manager->OnInputActionStarted.Subscribe([this](InputAction a) { OnInputActionStarted(a); });
    mEnded = manager->OnInputActionEnded.Subscribe([this](InputAction a) { OnInputActionEnded(a); });
}

void UISliderHolder::OnDisable() {
    mStarted.Reset();
    mEnded.Reset();
}

void UISliderHolder::Declare(ClassTable& table) {
    table.Class<UISliderHolder, UIControl>("UISliderHolder")
        .Field("Target", &UISliderHolder::Target)
        .Field("OwnerPanel", &UISliderHolder::OwnerPanel);
}

} // namespace Assets::Scripts::Core::UI
