#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/UIPanel.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"

namespace Assets::Scripts::Core::UI {

class UIButton;

// The menu after a failed run: its background fades in, then the menu comes up. No route shows it, and its
// buttons are not wired.
class UIGameFailMenu : public UIPanel {
public:
    // Template-set.
    UIButton* ReplayBtn = nullptr;
    UIButton* ReturnToParentHubBtn = nullptr;
    Host::Image* BackgroundPanelImage = nullptr;
    Host::SceneObject* MenuPanel = nullptr;
    // Seconds of unscaled time the background takes to come up.
    float OpenEffectTime = 0.5f;

    void Show(Host::Object* sender) override;

    static void Declare(ClassTable& table);

private:
    Host::Routine Opening(float effectTime);
};

} // namespace Assets::Scripts::Core::UI
