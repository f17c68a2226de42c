#include "game/core/ui/game/UIGamePanel.h"

#include "host/content/TypeRegistry.h"

namespace Assets::Scripts::Core::UI {

void UIGamePanel::Register(Host::TypeRegistry& types) {
    types.Register<UIGamePanel>("UIGamePanel", "UIPanel");
}

} // namespace Assets::Scripts::Core::UI
