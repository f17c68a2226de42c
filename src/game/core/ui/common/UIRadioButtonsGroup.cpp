/*
 * Listens to the OnPress of its buttons and, when one goes down, releases the rest and reports the
 * choice. The SetActiveWithoutNotification overloads change the look alone, bypassing that path.
 */
#include "game/core/ui/common/UIRadioButtonsGroup.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIRadioButton.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UIRadioButtonsGroup::Awake() {
    for (UIRadioButton* button : Buttons) {
        if (button == nullptr) continue;
        // Radio buttons never shrink.
        button->PressedStateSizeOffset = 0.0f;
        // The callback captures this group, so the subscription is kept in mPresses and dropped in
        // OnDestroy.
        mPresses.push_back(button->OnPress.Subscribe([this](UIControl* control) { OnButtonPress(control); }));
    }
}

void UIRadioButtonsGroup::OnDestroy() {
    mPresses.clear();
}

void UIRadioButtonsGroup::OnButtonPress(UIControl* control) {
    auto* pressed = dynamic_cast<UIRadioButton*>(control);
    // Click areas raise OnPress on release too; the IsPressed check lets just the press through.
    if (pressed == nullptr || !pressed->IsPressed()) return;
    Active = pressed;
    // All the others are released before any OnClick is raised, so a listener never sees two
    // buttons down. Active is not compared with its old value, so pressing the same button again
    // reports it again.
    for (UIRadioButton* button : Buttons)
        if (button != nullptr && button != pressed) button->UpByGroupOwner(*this, false);
    for (UIRadioButton* button : Buttons)
        if (button != nullptr && button != pressed) button->Callbacks(*this);
    OnActiveBtnChanged.Raise(Active);
}

void UIRadioButtonsGroup::SetActiveWithoutNotification(UIRadioButton* targetBtn) {
    for (UIRadioButton* button : Buttons) {
        if (button == nullptr) continue;
        // A null target matches no button, so all of them end up released.
        if (button == targetBtn)
            button->DownByGroupOwner(*this, false);
        else
            button->UpByGroupOwner(*this, false);
    }
}

void UIRadioButtonsGroup::SetActiveWithoutNotification(std::size_t btnIndex) {
    // With three buttons, index 2 picks the last one and index 3 becomes null.
    SetActiveWithoutNotification(btnIndex < Buttons.size() ? Buttons[btnIndex] : nullptr);
}

void UIRadioButtonsGroup::Declare(ClassTable& table) {
    table.Class<UIRadioButtonsGroup>("UIRadioButtonsGroup").Field("Buttons", &UIRadioButtonsGroup::Buttons);
}

} // namespace Assets::Scripts::Core::UI
