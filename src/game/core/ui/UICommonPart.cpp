#include "game/core/ui/UICommonPart.h"

#include "game/core/ui/UIErrorPanel.h"
#include "game/core/ui/UILoadingLevelPanel.h"
#include "host/content/TypeRegistry.h"

namespace Assets::Scripts::Core::UI {

void UICommonPart::Register(Host::TypeRegistry& types) {
    types.Register<UICommonPart>("UICommonPart", "UIPart")
        .Field("LoadingLevelPanel", &UICommonPart::LoadingLevelPanel)
        .Field("ErrorPanel", &UICommonPart::ErrorPanel);
}

} // namespace Assets::Scripts::Core::UI
