#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"

#include <cstddef>
#include <vector>

namespace Assets::Scripts::Core::UI {

class UIControl;
class UIRadioButton;

// Keeps exactly one of its buttons pressed and tells which one the player chose.
class UIRadioButtonsGroup : public Host::SceneComponent {
public:
    Nodus::Event<UIRadioButton*> OnActiveBtnChanged;
    // Template-set, in display order.
    std::vector<UIRadioButton*> Buttons;
    // The button the player pressed last; none until the first press.
    UIRadioButton* Active = nullptr;

    // Shows the button pressed and the others released: no event, no sound, Active unchanged.
    void SetActiveWithoutNotification(UIRadioButton* targetBtn);
    // An index outside Buttons shows every button released.
    void SetActiveWithoutNotification(std::size_t btnIndex);

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnButtonPress(UIControl* control);

    std::vector<Nodus::Subscription> mPresses;
};

} // namespace Assets::Scripts::Core::UI
