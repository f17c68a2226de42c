#pragma once

#include "game/core/ui/UIPart.h"
#include "host/core/Fwd.h"
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core::UI {

class UIErrorPanel;
class UILoadingLevelPanel;
class UIPanel;
class UIWaitingPanel;

// The panels every scene shares, kept on the interface root.
class UICommonPart : public UIPart {
public:
    // Template-set.
    UILoadingLevelPanel* LoadingLevelPanel = nullptr;
    UIErrorPanel* ErrorPanel = nullptr;
    UIWaitingPanel* WaitingPanel = nullptr;
    UIPanel* SettingsPanel = nullptr;
    UIPanel* RateUsPanel = nullptr;
    UIPanel* KeyboardInputSetupPanel = nullptr;
    UIPanel* JoystickInputSetupPanel = nullptr;
    UIPanel* ScreenInputSetupPanel = nullptr;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
