/*
 * Adds the progress bar and its running animation to the ordinary showing and hiding of a panel,
 * with a flag that tells whether the bar is in use.
 */
#include "game/core/ui/UILoadingLevelPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/UIProgressBar.h"
#include "game/core/ui/widgets/ProgressBarAnimation.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/render/Cubemap.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::UI {

void UILoadingLevelPanel::Show(Host::Object* sender) {
    // The base goes first: it throws if the panel is already active, which leaves the bar's
    // progress untouched.
    UIPanel::Show(sender);
    if (LoadingBar == nullptr) throw Nodus::NullReferenceException("The loading panel has no bar.");
    LoadingBar->sceneObject().SetActive(true);
    LoadingBar->SetProgress(0.0f);
    if (Animation != nullptr) Animation->Show();
    mBarAnimating = true;
}

void UILoadingLevelPanel::Hide() {
    // Cleared before the base raises OnHide, so its listeners already see the bar as not
    // animating.
    mBarAnimating = false;
    UIPanel::Hide();
}

void UILoadingLevelPanel::Declare(ClassTable& table) {
    table.Class<UILoadingLevelPanel, UIPanel>("UILoadingLevelPanel")
        .Field("LoadingBar", &UILoadingLevelPanel::LoadingBar)
        .Field("Animation", &UILoadingLevelPanel::Animation)
        .Field("Reflection", &UILoadingLevelPanel::Reflection)
        .Field("AmbientLight", &UILoadingLevelPanel::AmbientLight);
}

} // namespace Assets::Scripts::Core::UI
