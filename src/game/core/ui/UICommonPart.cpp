#include "game/core/ui/UICommonPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/UIErrorPanel.h"
#include "game/core/ui/UILoadingLevelPanel.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/UIWaitingPanel.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UICommonPart::Declare(ClassTable& table) {
    table.Class<UICommonPart, UIPart>("UICommonPart")
        .Field("LoadingLevelPanel", &UICommonPart::LoadingLevelPanel)
        .Field("ErrorPanel", &UICommonPart::ErrorPanel)
        .Field("WaitingPanel", &UICommonPart::WaitingPanel)
        .Field("SettingsPanel", &UICommonPart::SettingsPanel)
        .Field("RateUsPanel", &UICommonPart::RateUsPanel)
        .Field("KeyboardInputSetupPanel", &UICommonPart::KeyboardInputSetupPanel)
        .Field("JoystickInputSetupPanel", &UICommonPart::JoystickInputSetupPanel)
        .Field("ScreenInputSetupPanel", &UICommonPart::ScreenInputSetupPanel);
}

} // namespace Assets::Scripts::Core::UI
