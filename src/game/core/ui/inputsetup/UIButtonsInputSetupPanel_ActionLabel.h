#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/input/InputAction.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"

#include <string>

namespace Assets::Scripts::Core::UI {

class UIButton;
class UITickerEffect;

// One rebindable action on a rebinding screen: a button showing the action's bindings, blinking "?" and
// "_" while its capture runs. Enabled only during the capture.
class UIButtonsInputSetupPanel_ActionLabel : public Host::SceneComponent {
public:
    Nodus::Event<UIButtonsInputSetupPanel_ActionLabel*> OnStartEditing;
    float mTimer = 0.0f;
    // Template-set: the action of the input description as "Map/Action", and its bit.
    std::string ActionRef;
    Input::InputAction Action = Input::InputAction::None;
    UIButton* Button = nullptr;
    Host::Text* Label = nullptr;
    UITickerEffect* TickerEffect = nullptr;
    float BlinkFrequency = 2.0f;

    // Shows a text that differs from the shown one; an equal text changes nothing.
    void SetLabel(const std::string& text);
    void StartEditing();
    void StopEditing() { SetEnabled(false); }

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    Nodus::Subscription mClick;
};

} // namespace Assets::Scripts::Core::UI
