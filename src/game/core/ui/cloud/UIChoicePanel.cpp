/*
 * Turns clicks and Esc into the OnContinue and OnCancel events of a dialog. OnCreated of the
 * warning and message bases binds their buttons through OnClickChoose, whose handler may return to
 * the previous panel and then calls Report; Esc arrives at the same Report through OnHideByEscape.
 */
#include "game/core/ui/cloud/UIChoicePanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

// A dialog that ignores Esc drops every started action here, not Esc alone, so the base never sees
// them.
void UIChoicePanel::OnInputActionStarted(Input::InputAction actions) {
    if (!mEscapeIgnored) UIPanel::OnInputActionStarted(actions);
}

void UIChoicePanel::OnHideByEscape() {
    Report(mEscape);
}

// None raises nothing: UISaveToCloudPanel passes it for Esc, so its Esc tells no listener.
void UIChoicePanel::Report(UIChoice choice) {
    if (choice == UIChoice::Continue) OnContinue.Raise(this);
    if (choice == UIChoice::Cancel) OnCancel.Raise(this);
}

void UIChoicePanel::OnClickChoose(UIControl* control, UIChoiceReturn back, UIChoice choice) {
    // A control the template leaves unset is skipped.
    if (control == nullptr) return;
    control->OnClick.Add([this, back, choice](UIControl* clicked) {
        // The owner is looked up at the click, not at binding. Without an owner or controller the
        // return is skipped, yet the choice is still reported.
        const UIPart* owner = GetOwner();
        UIController* root = owner != nullptr ? owner->Controller : nullptr;
        if (root != nullptr && back != UIChoiceReturn::Stay) {
            // Plain falls through to null; Stay never gets here.
            Host::Object* userData = back == UIChoiceReturn::WithDialog           ? this
                                     : back == UIChoiceReturn::WithClickedControl ? clicked
                                                                                  : nullptr;
            root->ReturnToPreviousPanel(userData);
        }
        Report(choice);
    });
}

void UIChoicePanel::Declare(ClassTable& table) {
    table.Class<UIChoicePanel, UIPanel>("UIChoicePanel");
}

void UIWarningChoicePanel::OnCreated() {
    UIChoicePanel::OnCreated();
    OnClickChoose(Background, mCancelReturn, UIChoice::Cancel);
    OnClickChoose(CloseBtn, mCancelReturn, UIChoice::Cancel);
    OnClickChoose(CancelBtn, mCancelReturn, UIChoice::Cancel);
    OnClickChoose(ConfirmBtn, UIChoiceReturn::Stay, UIChoice::Continue);
}

void UIWarningChoicePanel::Declare(ClassTable& table) {
    table.Class<UIWarningChoicePanel, UIChoicePanel>("UIWarningChoicePanel")
        .Field("Background", &UIWarningChoicePanel::Background)
        .Field("CloseBtn", &UIWarningChoicePanel::CloseBtn)
        .Field("CancelBtn", &UIWarningChoicePanel::CancelBtn)
        .Field("ConfirmBtn", &UIWarningChoicePanel::ConfirmBtn);
}

void UIMessageChoicePanel::OnCreated() {
    UIChoicePanel::OnCreated();
    OnClickChoose(ConfirmBtn, mConfirmReturn, mConfirm);
}

void UIMessageChoicePanel::Declare(ClassTable& table) {
    table.Class<UIMessageChoicePanel, UIChoicePanel>("UIMessageChoicePanel")
        .Field("ConfirmBtn", &UIMessageChoicePanel::ConfirmBtn);
}

} // namespace Assets::Scripts::Core::UI
