/*
 * Raises onClick for a pointer click on an interactable, active button, passing a callback that
 * logs the exceptions reported to it.
 */
#include "host/ui/Button.h"

#include "host/content/ClassTableFields.h"
#include "host/platform/Logger.h"

namespace Host {

void Button::OnPointerClick(PointerEventData&) {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.Raise([](const std::exception_ptr& failure) { LogException(failure); });
}

void Button::Declare(ClassTable& table) {
    table.Class<Button>("Button").Field("interactable", &Button::interactable);
}

} // namespace Host
