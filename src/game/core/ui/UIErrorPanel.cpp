/*
 * Puts an error text into the panel's label and reads it back; writing insists on a label, while
 * reading does without.
 */
#include "game/core/ui/UIErrorPanel.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/ui/Text.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::UI {

void UIErrorPanel::LogError(std::string_view text) {
    // Checked before writing, so a missing label raises an exception instead of silently losing
    // the message.
    if (ErrorLabel == nullptr) throw Nodus::NullReferenceException("The error panel has no label.");
    ErrorLabel->text = std::string(text);
}

std::string UIErrorPanel::Message() const {
    return ErrorLabel != nullptr ? ErrorLabel->text : std::string();
}

void UIErrorPanel::Declare(ClassTable& table) {
    table.Class<UIErrorPanel, UIPanel>("UIErrorPanel").Field("ErrorLabel", &UIErrorPanel::ErrorLabel);
}

} // namespace Assets::Scripts::Core::UI
