/*
 * Gives controls their default cursor handling, which turns an unlocked press or release into
 * OnPress or OnClick, and finds the rectangle and interface root they belong to. Both lookups can
 * yield null, so callers must check.
 */
#include "game/core/ui/common/UIControl.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/common/UINavigation.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/RectTransform.h"

namespace Assets::Scripts::Core::UI {

void UIControl::ManualPressDown(Host::Object*) {
    if (LockInput()) return;
    InvokeOnPressCallbacks();
}

// No earlier press is required: the base keeps no pressed state, so a release alone raises
// OnClick.
void UIControl::ManualPressUp(Host::Object*) {
    if (LockInput()) return;
    InvokeOnClickCallbacks();
}

Host::RectTransform* UIControl::RectTransform() const {
    if (Rect != nullptr) return Rect;
    // The object is asked just while attached; a detached control without Rect has no rectangle.
    return attached() ? sceneObject().GetComponent<Host::RectTransform>() : nullptr;
}

UIController* UIControl::InterfaceRoot() const {
    if (attached())
        if (UIController* root = sceneObject().GetComponentInParent<UIController>(true)) return root;
    // Reached when the control is detached or has no root above it.
    const ApplicationController* application = ApplicationController::Instance();
    return application != nullptr ? application->UIController() : nullptr;
}

void UIControl::Declare(ClassTable& table) {
    table.Class<UIControl>("UIControl")
        .Field("Rect", &UIControl::Rect)
        .Field("Navigation", &UIControl::Navigation)
        .Field("FocusAvailable", &UIControl::FocusAvailable);
}

} // namespace Assets::Scripts::Core::UI
