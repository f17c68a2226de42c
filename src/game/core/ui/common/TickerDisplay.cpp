#include "game/core/ui/common/TickerDisplay.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UITickerEffect.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/Text.h"

namespace Assets::Scripts::Core::UI {

void TickerDisplay::SetText(const std::string& text, bool show, const Host::Color& color) {
    if (Text != nullptr) {
        Text->sceneObject().SetActive(show);
        Text->text = text;
        Text->color = color;
    }
    if (TextScrollEffect != nullptr) TextScrollEffect->ForceRecalculateInternals();
}

std::string TickerDisplay::GetText() const {
    return Text != nullptr ? Text->text : std::string();
}

void TickerDisplay::Declare(ClassTable& table) {
    table.Class<TickerDisplay>("TickerDisplay")
        .Field("Text", &TickerDisplay::Text)
        .Field("TextScrollEffect", &TickerDisplay::TextScrollEffect);
}

} // namespace Assets::Scripts::Core::UI
