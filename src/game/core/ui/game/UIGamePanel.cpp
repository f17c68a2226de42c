#include "game/core/ui/game/UIGamePanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/input/InputManager.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/game/UIGameDialogPart.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/game/UIGameInputPart.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/platform/Application.h"

namespace Assets::Scripts::Core::UI {

void UIGamePanel::Show(Host::Object* sender) {
    UIPanel::Show(sender);
    const std::string& platform = Host::Engine::Current().application().platformName();
    const ApplicationController* application = ApplicationController::Instance();
    const Storage::UserSettingsInfo* settings = application != nullptr ? application->UserSettingsInfo() : nullptr;
    ShowScreenControls(platform == "Android" || platform == "iPhone" ||
                       (settings != nullptr && settings->ShowTouchControls()));
}

void UIGamePanel::ShowScreenControls(bool show) {
    if (ScreenControls != nullptr) ScreenControls->SetActive(show);
}

void UIGamePanel::OnInputActionStarted(Input::InputAction actions) {
    if (LockInput() || !Input::InputManager::HasAction(actions, Input::InputAction::Esc)) return;
    auto* part = dynamic_cast<UILevelPart*>(GetOwner());
    if (part != nullptr && part->Controller != nullptr && part->PausePanel != nullptr)
        part->Controller->Show(part->PausePanel, this);
}

bool UIGamePanel::ScreenControlsShown() const {
    return ScreenControls != nullptr && ScreenControls->activeSelf();
}

void UIGamePanel::Declare(ClassTable& table) {
    table.Class<UIGamePanel, UIPanel>("UIGamePanel")
        .Field("DarknessEffect", &UIGamePanel::DarknessEffect)
        .Field("DialogPart", &UIGamePanel::DialogPart)
        .Field("InputPart", &UIGamePanel::InputPart)
        .Field("ScreenControls", &UIGamePanel::ScreenControls);
}

} // namespace Assets::Scripts::Core::UI
