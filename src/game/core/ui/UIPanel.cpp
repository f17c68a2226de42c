/*
 * Runs a panel's life on screen and its keyboard or gamepad selection. Show collects the child
 * controls, listens to their clicks and to the input manager, and takes over the cursor state the
 * last panel left in the controller; Deactivate undoes this and hands the state on. While the
 * panel is active, each started action first updates and moves the selection cursor, unless
 * selection is frozen, and then reaches the overridable OnInputActionStarted. The selected control
 * and the cursor's active state are kept apart, so a selection can exist without a visible frame.
 */
#include "game/core/ui/UIPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputProvider.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/common/UINavigation.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/ui/RectTransform.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::UI {
namespace {

using Input::InputAction;
using Input::InputManager;

// The owner's root; a panel shown without an owner answers to the application's.
UIController* ControllerOf(const UIPanel& panel) {
    const UIPart* owner = panel.GetOwner();
    if (owner != nullptr && owner->Controller != nullptr) return owner->Controller;
    return panel.InterfaceRoot();
}

bool HasEither(InputAction actions, InputAction first, InputAction second) {
    return InputManager::HasAction(actions, first) || InputManager::HasAction(actions, second);
}

} // namespace

const std::string& UIPanel::Name() const {
    return sceneObject().name();
}

void UIPanel::Show(Host::Object* sender) {
    if (mActive) throw Nodus::InvalidOperationException("Panel " + Name() + " already activated.");
    mSender = sender;
    ReleaseControls();
    // Inactive controls are collected too, so one that is switched on later already has its click
    // watched. The search can also return the panel itself, which is skipped here and added once
    // below; otherwise a click on it would be handled twice.
    for (UIControl* control : sceneObject().GetComponentsInChildren<UIControl>(true))
        if (control != this) mControls.push_back({control, {}});
    mControls.push_back({this, {}});
    for (ClickWatch& entry : mControls)
        entry.Click = entry.Control->OnPointerClick.Subscribe(
            [this](UIControl* clicked) { PointerClickableItem_OnPointerClick(clicked); });
    // Set before subscribing, because the input handlers ignore everything while this is false.
    mActive = true;
    SubscribeInput();
    // Raised before the cursor is set up, so observers hear of the panel before they hear of a
    // frame placed in it.
    if (UIController* controller = ControllerOf(*this)) controller->OnPanelActivated.Raise(this);
    if (!FreezeSelection) {
        if (UIController* controller = ControllerOf(*this))
            ChangeSelectionCursorActiveState(controller->SelectionCursorActivatedLastValue);
        else
            UpdateSelectionCursor();
    }
}

// The selection itself is left alone, so a panel shown again starts from the control selected last
// rather than from DefaultFocus.
void UIPanel::Deactivate() {
    if (!mActive) throw Nodus::InvalidOperationException("Panel " + Name() + " already deactivated.");
    ReleaseControls();
    mActive = false;
    UnsubscribeInput();
    if (UIController* controller = ControllerOf(*this))
        controller->SelectionCursorActivatedLastValue = mSelectionCursorActive;
    OnDeactivate.Raise(this);
}

// Input is dropped before the listeners run, but the active flag is left as it is; clearing that
// is up to Deactivate.
void UIPanel::Hide() {
    UnsubscribeInput();
    OnHide.Raise(this);
}

// The click handlers hold a plain pointer to this panel, so they must be gone before it is.
void UIPanel::OnDestroyed() {
    ReleaseControls();
    UnsubscribeInput();
}

void UIPanel::ReleaseControls() {
    mControls.clear();
}

void UIPanel::SubscribeInput() {
    UIController* controller = ControllerOf(*this);
    if (controller == nullptr) return;
    mInputManager = controller->InputManager();
    if (mInputManager != nullptr) {
        // The handlers hold a watched reference and check the active flag, so an action that
        // arrives after the panel was destroyed or deactivated does nothing.
        const Host::Ref<UIPanel> self = this;
        mStarted = mInputManager->OnInputActionStarted.Subscribe([self](InputAction actions) {
            if (UIPanel* panel = self.get(); panel != nullptr && panel->mActive)
                panel->InputManager_OnInputActionStarted(actions);
        });
        mEnded = mInputManager->OnInputActionEnded.Subscribe([self](InputAction actions) {
            if (UIPanel* panel = self.get(); panel != nullptr && panel->mActive)
                panel->InputManager_OnInputActionEnded(actions);
        });
    }
    mInputProvider = controller->InputProvider();
    if (Input::InputProvider* provider = mInputProvider.get()) {
        const Host::Ref<UIPanel> self = this;
        mSourceChanged = provider->OnLastActiveSourceChanged.Subscribe([self] {
            if (UIPanel* panel = self.get(); panel != nullptr && panel->mActive)
                panel->InputProvider_OnLastActiveSourceChanged();
        });
    }
}

void UIPanel::UnsubscribeInput() {
    mStarted.Reset();
    mEnded.Reset();
    mInputManager = nullptr;
    mSourceChanged.Reset();
    mInputProvider.reset();
}

void UIPanel::LockInput(bool lock) {
    UIClickArea::LockInput(lock);
    // The list is filled only while the panel is shown, so a lock set earlier does not reach the
    // children. The panel is in its own list and was locked above, hence the exclusion.
    for (ClickWatch& entry : mControls)
        if (UIControl* control = entry.Control.get(); control != nullptr && control != this) control->LockInput(lock);
}

bool UIPanel::CheckSelectionCursorActivity() const {
    const UIController* controller = ControllerOf(*this);
    const Input::InputProvider* provider = controller != nullptr ? controller->InputProvider() : nullptr;
    // Without a provider the source counts as the keyboard, so the cursor is allowed.
    const Input::ProviderType type = provider != nullptr ? provider->LastSourceProviderType() : Input::ProviderType::Keyboard;
    return type == Input::ProviderType::Keyboard || type == Input::ProviderType::GamepadJoystick;
}

void UIPanel::ChangeSelectionCursorActiveState(bool value) {
    if (value != mSelectionCursorActive) {
        mSelectionCursorActive = value;
        OnSelectionCursorActiveStateChanged();
        // The first activation without a selection falls back to DefaultFocus; an earlier
        // selection is kept.
        if (mSelectionCursorActive && !mSelected) {
            mSelected = DefaultFocus;
            OnSelectionChanged.Raise(DefaultFocus);
            OnSelectableChanged(nullptr);
        }
    }
    UpdateSelectionCursor();
}

void UIPanel::UpdateSelectionCursor() {
    UIControl* selected = mSelected.get();
    Host::RectTransform* target = selected != nullptr ? selected->RectTransform() : nullptr;
    UIController* controller = ControllerOf(*this);
    // The panel's own template wins over the controller's. Having neither matters only while no
    // frame exists yet, since an existing one is reused.
    Host::SceneObject* frameTemplate = SelectionCursorTemplate != nullptr ? SelectionCursorTemplate
                                       : controller != nullptr           ? controller->SelectionCursorTemplate
                                                                         : nullptr;
    if (!mSelectionCursorActive || target == nullptr || (frameTemplate == nullptr && !mCursorInstance)) {
        if (Host::SceneObject* cursor = mCursorInstance.get()) Host::Destroy(cursor);
        mCursorInstance.reset();
        // Forgotten so that the next frame is announced again, even if it surrounds the same
        // control.
        mFramed = nullptr;
        return;
    }
    Host::Transform* parent = target->transform().parent();
    if (!mCursorInstance) mCursorInstance = Host::Instantiate(*frameTemplate, parent);
    Host::SceneObject& cursor = *mCursorInstance;
    cursor.transform().SetParent(nullptr, false);
    cursor.SetActive(true);
    cursor.transform().SetParent(parent, false);
    // The count already includes the frame: with four children, the frame among them, it moves to
    // index 3, the last.
    if (parent != nullptr) cursor.transform().SetSiblingIndex(parent->childCount() - 1);
    auto* rect = cursor.GetComponent<Host::RectTransform>();
    if (rect == nullptr) rect = cursor.AddComponent<Host::RectTransform>();
    rect->anchorMin = target->anchorMin;
    rect->anchorMax = target->anchorMax;
    rect->pivot = target->pivot;
    cursor.transform().SetLocalRotation(target->transform().localRotation());
    cursor.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    constexpr float Border = SelectionCursorBorderSize;
    // Shifting by the pivot keeps the border even on both sides. With pivot 0, x 100, width 80 and
    // a border of 10, the frame starts at 95 and is 90 wide, reaching 185: 5 beyond each edge.
    rect->anchoredPosition = {target->anchoredPosition.x + (target->pivot.x - 0.5f) * Border,
                              target->anchoredPosition.y + (target->pivot.y - 0.5f) * Border};
    rect->SetSizeWithCurrentAnchors(Host::RectTransform::Axis::Horizontal, target->width() + Border);
    rect->SetSizeWithCurrentAnchors(Host::RectTransform::Axis::Vertical, target->height() + Border);
    // The frame is laid out anew on every call, but observers are told only when it surrounds a
    // different control.
    if (mFramed != selected) {
        mFramed = selected;
        if (controller != nullptr) controller->OnSelectionCursorPlaced.Raise(this, selected);
    }
}

void UIPanel::InputProvider_OnLastActiveSourceChanged() {
    if (!FreezeSelection) ChangeSelectionCursorActiveState(CheckSelectionCursorActivity());
}

void UIPanel::InputManager_OnInputActionStarted(InputAction actions) {
    if (!FreezeSelection) {
        // The state before this action decides whether it may move or press: an action that merely
        // wakes the cursor shows the frame and does nothing else.
        const bool previous = mSelectionCursorActive;
        ChangeSelectionCursorActiveState(CheckSelectionCursorActivity());
        ProcessSelectionCursorInput(actions, previous);
    }
    OnInputActionStarted(actions);
}

void UIPanel::InputManager_OnInputActionEnded(InputAction actions) {
    if (mSelectionCursorActive && HasEither(actions, InputAction::UIEnter, InputAction::Use) &&
        mSelectedAtManualPressDown) {
        // The release goes to the control that took the press, even if a click has moved the
        // selection since.
        UIControl* pressed = mSelectedAtManualPressDown.get();
        pressed->ManualPressUp(this);
        mSelectedAtManualPressDown.reset();
    }
    OnInputActionEnded(actions);
}

void UIPanel::ProcessSelectionCursorInput(InputAction actions, bool previous) {
    if (!previous || LockInput()) return;
    UIControl* selected = mSelected.get();
    if (HasEither(actions, InputAction::UIEnter, InputAction::Use) && selected != nullptr && selected->enabled()) {
        selected->ManualPressDown(this);
        mSelectedAtManualPressDown = selected;
    }
    // A press still held, including one begun just above, blocks movement, so confirm and a
    // direction arriving together only press.
    if (selected == nullptr || mSelectedAtManualPressDown) return;

    const UINavigation* navigation = selected->Navigation;
    UIControl* target = nullptr;
    // Later tests override earlier ones: right and down together go to Bottom, and if there is no
    // Bottom the cursor stays put instead of going right.
    if (HasEither(actions, InputAction::UIMoveRight, InputAction::MoveRight))
        target = navigation != nullptr ? navigation->Right : nullptr;
    if (HasEither(actions, InputAction::UIMoveLeft, InputAction::MoveLeft))
        target = navigation != nullptr ? navigation->Left : nullptr;
    if (HasEither(actions, InputAction::UIMoveUp, InputAction::Jump))
        target = navigation != nullptr ? navigation->Top : nullptr;
    if (HasEither(actions, InputAction::UIMoveDown, InputAction::Crouch))
        target = navigation != nullptr ? navigation->Bottom : nullptr;
    // An inactive neighbour stops the cursor; the search does not continue beyond it.
    if (target == nullptr || target == selected || !target->sceneObject().activeInHierarchy()) return;

    if (UIController* controller = ControllerOf(*this)) controller->PlaySound(StandardSounds::CursorMove);
    // The selection changes before the frame and the listeners are updated, since the frame is
    // placed from it; the hook gets the control that was left.
    mSelected = target;
    UpdateSelectionCursor();
    OnSelectionChanged.Raise(target);
    OnSelectableChanged(selected);
}

void UIPanel::OnInputActionStarted(InputAction actions) {
    if (LockInput() || !InputManager::HasAction(actions, InputAction::Esc)) return;
    // The controller steps back before OnHideByEscape runs, so that hook sees the stacks already
    // changed.
    if (UIController* controller = ControllerOf(*this)) controller->ReturnToPreviousPanel(this);
    OnHideByEscape();
}

void UIPanel::PointerClickableItem_OnPointerClick(UIControl* control) {
    if (control != nullptr && control->FocusAvailable) ManualSelect(control);
}

// This does not wake the cursor: after a mouse click the choice is remembered, and the frame
// appears on it once the cursor becomes active. Selecting the same control again still raises the
// events.
void UIPanel::ManualSelect(UIControl* control) {
    UIControl* old = mSelected.get();
    mSelected = control;
    UpdateSelectionCursor();
    OnSelectionChanged.Raise(control);
    OnSelectableChanged(old);
}

void UIPanel::ResetSelected() {
    UIControl* old = mSelected.get();
    mSelected.reset();
    // Forgetting the pending press keeps a later key release from reaching the old control.
    mSelectedAtManualPressDown.reset();
    OnSelectionChanged.Raise(nullptr);
    OnSelectableChanged(old);
}

void UIPanel::Declare(ClassTable& table) {
    table.Class<UIPanel, UIClickArea>("UIPanel")
        .Field("Owner", &UIPanel::Owner)
        .Field("SelectionCursorTemplate", &UIPanel::SelectionCursorTemplate)
        .Field("DefaultFocus", &UIPanel::DefaultFocus)
        .Field("FreezeSelection", &UIPanel::FreezeSelection);
}

} // namespace Assets::Scripts::Core::UI
