#include "game/core/ui/UIPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/input/InputManager.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPart.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/ui/RectTransform.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::UI {

void UIPanel::Show(Host::Object* sender) {
    if (mActivated)
        throw Nodus::InvalidOperationException("Panel " + sceneObject().name() + " already activated.");
    mActivated = true;
    mSender = sender;
    CollectControls();
    SubscribeInput();
    UpdateSelectionCursor();
}

void UIPanel::Deactivate() {
    if (!mActivated)
        throw Nodus::InvalidOperationException("Panel " + sceneObject().name() + " already deactivated.");
    mActivated = false;
    UnsubscribeInput();
    ReleaseControls();
}

void UIPanel::Hide() {
    UnsubscribeInput();
    OnHide.Raise(this);
}

void UIPanel::OnInputActionStarted(Input::InputAction actions) {
    if (IsInputLocked() || !Input::InputManager::HasAction(actions, Input::InputAction::Esc)) return;
    UIPart* owner = GetOwner();
    UIController* root = owner != nullptr && owner->Controller != nullptr ? owner->Controller : InterfaceRoot();
    if (root != nullptr) root->ReturnToPreviousPanel(this);
    OnHideByEscape();
}

void UIPanel::SubscribeInput() {
    UnsubscribeInput();
    const ApplicationController* application = ApplicationController::Instance();
    mInputManager = application != nullptr ? application->InputManager() : nullptr;
    if (mInputManager == nullptr) return;
    mStartedToken = mInputManager->OnInputActionStarted.Add([this](Input::InputAction a) { OnInputActionStarted(a); });
    mEndedToken = mInputManager->OnInputActionEnded.Add([this](Input::InputAction a) { OnInputActionEnded(a); });
}

void UIPanel::UnsubscribeInput() {
    if (mInputManager == nullptr) return;
    mInputManager->OnInputActionStarted.Remove(mStartedToken);
    mInputManager->OnInputActionEnded.Remove(mEndedToken);
    mInputManager = nullptr;
}

void UIPanel::CollectControls() {
    ReleaseControls();
    for (UIControl* control : sceneObject().GetComponentsInChildren<UIControl>(true)) {
        if (control == this) continue;
        const Nodus::EventToken token = control->OnPointerClick.Add([this](UIControl* clicked) {
            if (clicked != nullptr && clicked->FocusAvailable) ManualSelect(clicked);
        });
        mControls.push_back({control, token});
        if (LockInput()) control->LockInput(true);
    }
}

void UIPanel::ReleaseControls() {
    for (Subscription& entry : mControls)
        if (UIControl* control = entry.Control.get()) control->OnPointerClick.Remove(entry.Token);
    mControls.clear();
}

void UIPanel::LockInput(bool lock) {
    UIClickArea::LockInput(lock);
    for (Subscription& entry : mControls)
        if (UIControl* control = entry.Control.get()) control->LockInput(lock);
}

void UIPanel::ManualSelect(UIControl* control) {
    mSelected = control;
    UpdateSelectionCursor();
    OnSelectionChanged.Raise(control);
}

void UIPanel::SetSelectionCursorActive(bool active) {
    mCursorActive = active;
    UpdateSelectionCursor();
}

void UIPanel::UpdateSelectionCursor() {
    UIControl* selected = mSelected.get();
    Host::RectTransform* target = selected != nullptr ? selected->RectTransform() : nullptr;
    if (!mCursorActive || target == nullptr || SelectionCursorTemplate == nullptr) {
        if (Host::SceneObject* cursor = mCursor.get()) Host::Destroy(cursor);
        mCursor.reset();
        return;
    }
    Host::Transform* parent = target->transform().parent();
    if (!mCursor) mCursor = Host::Instantiate(*SelectionCursorTemplate, parent);
    Host::SceneObject& cursor = *mCursor;
    cursor.SetActive(true);
    if (cursor.transform().parent() != parent) cursor.transform().SetParent(parent, false);
    cursor.transform().SetSiblingIndex(parent != nullptr ? parent->childCount() - 1 : 0);
    auto* rect = cursor.GetComponent<Host::RectTransform>();
    if (rect == nullptr) rect = cursor.AddComponent<Host::RectTransform>();
    rect->anchorMin = target->anchorMin;
    rect->anchorMax = target->anchorMax;
    rect->pivot = target->pivot;
    cursor.transform().SetLocalRotation(target->transform().localRotation());
    cursor.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    rect->anchoredPosition = {target->anchoredPosition.x + (target->pivot.x - 0.5f) * 10.0f,
                              target->anchoredPosition.y + (target->pivot.y - 0.5f) * 10.0f};
    rect->SetSizeWithCurrentAnchors(Host::RectTransform::Axis::Horizontal, target->width() + 10.0f);
    rect->SetSizeWithCurrentAnchors(Host::RectTransform::Axis::Vertical, target->height() + 10.0f);
}

void UIPanel::Declare(ClassTable& table) {
    table.Class<UIPanel, UIClickArea>("UIPanel")
        .Field("Owner", &UIPanel::Owner)
        .Field("SelectionCursorTemplate", &UIPanel::SelectionCursorTemplate)
        .Field("FreezeSelection", &UIPanel::FreezeSelection);
}

} // namespace Assets::Scripts::Core::UI
