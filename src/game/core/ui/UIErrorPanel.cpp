#include "game/core/ui/UIErrorPanel.h"

#include "host/content/TypeRegistry.h"
#include "host/ui/Text.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::UI {

void UIErrorPanel::LogError(std::string_view text) {
    if (Label == nullptr) throw Nodus::NullReferenceException("The error panel has no label.");
    Label->text = std::string(text);
}

std::string UIErrorPanel::Message() const {
    return Label != nullptr ? Label->text : std::string();
}

void UIErrorPanel::Register(Host::TypeRegistry& types) {
    types.Register<UIErrorPanel>("UIErrorPanel", "UIPanel").Field("Label", &UIErrorPanel::Label);
}

} // namespace Assets::Scripts::Core::UI
