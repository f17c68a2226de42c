#pragma once

#include "game/core/ui/UIPanel.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"

namespace Assets::Scripts {
class ClassTable;
}

namespace Assets::Scripts::Core::UI {

class UIProgressBar;

// The screen shown while a level loads: a progress bar, and the lighting the scene has meanwhile.
class UILoadingLevelPanel : public UIPanel {
public:
    // Template-set.
    UIProgressBar* LoadingBar = nullptr;
    // The scene lighting while the transition scene is active: the reflection cube map and the flat ambient
    // light.
    Host::Cubemap* Reflection = nullptr;
    Host::Color AmbientLight = {0.5f, 0.5f, 0.5f, 1.0f};

    // Shows the bar at 0 and starts its animation.
    void Show(Host::Object* sender) override;
    void Hide() override;

    bool IsBarAnimating() const { return mBarAnimating; }

    static void Declare(ClassTable& table);

private:
    bool mBarAnimating = false;
};

} // namespace Assets::Scripts::Core::UI
