#pragma once

#include "game/core/ui/UIHeroInteraction.h"
#include "nodus/base/Event.h"

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {
class LevelSelectorModel;
}

namespace Assets::Scripts::Core::UI {

// The hub terminal's panel, lent to the hero while it picks a level. The level map and its items come with
// the hub's screens; the play button raises OnPlayBtnPressed and returns to the previous panel.
class UILevelSelectorPanel : public UIHeroInteraction, public virtual Gameplay::ILevelSelectorPanel {
public:
    Nodus::Event<> OnPlayBtnPressed;

    // Set by the terminal when it makes the panel.
    LevelObjects::Models::Static::Interactive::LevelSelectorModel* Selector = nullptr;

    void SetSelector(LevelObjects::Models::Static::Interactive::LevelSelectorModel* selector) override {
        Selector = selector;
    }
    Nodus::Event<>& PlayEvent() override { return OnPlayBtnPressed; }

    void SelectLevelBtn_OnClick();

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
