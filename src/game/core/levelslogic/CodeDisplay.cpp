/*
 * Writes text, and on request a colour, into the Text component the content has set, and does
 * nothing without one.
 */
#include "game/core/levelslogic/CodeDisplay.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/ui/Text.h"

namespace Assets::Scripts::Core::LevelsLogic {

void CodeDisplay::SetText(const std::string& text) {
    if (Text != nullptr) Text->text = text;
}

// The overload without a colour leaves the present one standing.
void CodeDisplay::SetText(const std::string& text, const Host::Color& color) {
    if (Text == nullptr) return;
    Text->text = text;
    Text->color = color;
}

void CodeDisplay::Declare(ClassTable& table) {
    table.Class<CodeDisplay>("CodeDisplay").Field("Text", &CodeDisplay::Text);
}

} // namespace Assets::Scripts::Core::LevelsLogic
