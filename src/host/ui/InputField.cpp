/*
 * Keeps a field's text and its text component in step, and tells listeners about changes. The
 * setters go through Store, whose result decides whether onValueChanged is raised.
 */
#include "host/ui/InputField.h"

#include "host/content/ClassTableFields.h"
#include "host/platform/Logger.h"
#include "host/ui/Text.h"

#include <exception>

namespace Host {

namespace {

void InputFieldFailure(const std::exception_ptr& failure) {
    LogException(failure);
}

} // namespace

bool InputField::Store(const std::string& text) {
    // Written before the comparison, so the component is brought back in line even when the
    // field's own text is unchanged.
    if (textComponent != nullptr) textComponent->text = text;
    if (text == mText) return false;
    mText = text;
    return true;
}

void InputField::SetText(const std::string& text) {
    if (Store(text)) onValueChanged.Raise(InputFieldFailure, mText);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    Store(text);
}

bool InputField::EndEdit(const std::string& text) {
    if (!interactable) return false;
    SetText(text);
    onEndEdit.Raise(InputFieldFailure, mText);
    return true;
}

void InputField::Declare(ClassTable& table) {
    // Content sets the text through the silent setter, so this raises no onValueChanged.
    table.Class<InputField>("InputField")
        .Field("interactable", &InputField::interactable)
        .Field("textComponent", &InputField::textComponent)
        .Property("text", &InputField::text, &InputField::SetTextWithoutNotify);
}

} // namespace Host
