/*
 * Shows the fail menu in two steps: Show puts up the background with the menu hidden, then the
 * Opening routine fades the background in frame by frame and switches the menu on.
 */
#include "game/core/ui/pause/UIGameFailMenu.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/ui/common/UIButton.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "host/ui/Image.h"

#include <algorithm>

namespace Assets::Scripts::Core::UI {

// The menu is hidden before the routine starts, so a menu left active by an earlier showing does
// not appear during the fade.
void UIGameFailMenu::Show(Host::Object* sender) {
    UIPanel::Show(sender);
    if (BackgroundPanelImage != nullptr) BackgroundPanelImage->sceneObject().SetActive(true);
    if (MenuPanel != nullptr) MenuPanel->SetActive(false);
    StartRoutine(Opening(OpenEffectTime));
}

// The background takes the colour it has now from transparent; the menu comes once the time is up.
Host::Routine UIGameFailMenu::Opening(float effectTime) {
    // The routine lives across frames, in which the menu or image may be destroyed; the references
    // are checked again after each wait.
    const Host::Ref<UIGameFailMenu> self(this);
    const Host::Ref<Host::Image> image(BackgroundPanelImage);
    const Host::Color end = image != nullptr ? image->color : Host::Color(1.0f, 1.0f, 1.0f, 1.0f);
    const Host::Color start(end.r, end.g, end.b, 0.0f);
    for (float t = 0.0f;;) {
        if (self == nullptr || ApplicationController::IsQuiting()) co_return;
        // Tested before the division, so an effect time of 0 goes straight to the menu.
        if (!(t < effectTime)) break;
        // Start and end differ in alpha alone. With an end alpha of 0.8 and 0.25 s of 0.5 s gone,
        // k is 0.5 and the alpha 0.4.
        const float k = std::clamp(t / effectTime, 0.0f, 1.0f);
        if (Host::Image* shown = image.get())
            shown->color = Host::Color(start.r + (end.r - start.r) * k, start.g + (end.g - start.g) * k,
                                       start.b + (end.b - start.b) * k, start.a + (end.a - start.a) * k);
        t += ApplicationController::ClampedUnscaledDeltaTime();
        co_await Host::NextFrame{};
    }
    if (UIGameFailMenu* menu = self.get(); menu != nullptr && menu->MenuPanel != nullptr)
        menu->MenuPanel->SetActive(true);
}

void UIGameFailMenu::Declare(ClassTable& table) {
    table.Class<UIGameFailMenu, UIPanel>("UIGameFailMenu")
        .Field("ReplayBtn", &UIGameFailMenu::ReplayBtn)
        .Field("ReturnToParentHubBtn", &UIGameFailMenu::ReturnToParentHubBtn)
        .Field("BackgroundPanelImage", &UIGameFailMenu::BackgroundPanelImage)
        .Field("MenuPanel", &UIGameFailMenu::MenuPanel)
        .Field("OpenEffectTime", &UIGameFailMenu::OpenEffectTime);
}

} // namespace Assets::Scripts::Core::UI
