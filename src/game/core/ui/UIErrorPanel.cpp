#include "game/core/ui/UIErrorPanel.h"

#include "host/content/TypeRegistry.h"
#include "host/ui/Text.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::UI {

void UIErrorPanel::LogError(std::string_view text) {
    if (ErrorLabel == nullptr) throw Nodus::NullReferenceException("The error panel has no label.");
    ErrorLabel->text = std::string(text);
}

std::string UIErrorPanel::Message() const {
    return ErrorLabel != nullptr ? ErrorLabel->text : std::string();
}

void UIErrorPanel::Register(Host::TypeRegistry& types) {
    types.Register<UIErrorPanel>("UIErrorPanel", "UIPanel").Field("ErrorLabel", &UIErrorPanel::ErrorLabel);
}

} // namespace Assets::Scripts::Core::UI
