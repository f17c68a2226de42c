#pragma once

#include "game/core/ui/UIPanel.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"

namespace Assets::Scripts {
class ClassTable;
}

namespace Assets::Scripts::Core::UI {

class ProgressBarAnimation;
class UIProgressBar;

// The screen shown while a level loads: a progress bar with the hero running beside it, and the lighting the
// scene has meanwhile. It takes no input: Esc and the selection cursor are inert while loading.
class UILoadingLevelPanel : public UIPanel {
public:
    // Template-set.
    UIProgressBar* LoadingBar = nullptr;
    ProgressBarAnimation* Animation = nullptr;
    // The scene lighting while the transition scene is active: the reflection cube map and the flat ambient
    // light.
    Host::Cubemap* Reflection = nullptr;
    Host::Color AmbientLight = {0.5f, 0.5f, 0.5f, 1.0f};

    // Shows the bar empty and sets the hero running.
    void Show(Host::Object* sender) override;
    void Hide() override;
    void OnInputActionStarted(Input::InputAction) override {}

    // Between Show and Hide.
    bool IsBarAnimating() const { return mBarAnimating; }

    static void Declare(ClassTable& table);

private:
    bool mBarAnimating = false;
};

} // namespace Assets::Scripts::Core::UI
