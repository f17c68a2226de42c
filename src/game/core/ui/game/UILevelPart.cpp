#include "game/core/ui/game/UILevelPart.h"

#include "game/core/ui/UIPanel.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "host/content/TypeRegistry.h"

namespace Assets::Scripts::Core::UI {

void UILevelPart::Register(Host::TypeRegistry& types) {
    types.Register<UILevelPart>("UILevelPart", "UIPart")
        .Field("GamePanel", &UILevelPart::GamePanel)
        .Field("PausePanel", &UILevelPart::PausePanel);
}

} // namespace Assets::Scripts::Core::UI
