#pragma once

#include "game/core/gameplay/ILentPanel.h"
#include "game/core/ui/UIPanel.h"

namespace Assets::Scripts::Core::UI {

class UILevelPart;

// A panel a level object lends to the hero. Whoever shows it sets its owner (the level's interface part)
// first: through it the panel reaches the interface root and the level's game panel.
class UIHeroInteraction : public UIPanel, public virtual Gameplay::ILentPanel {
public:
    Nodus::Event<UIPanel*>& HideEvent() override { return OnHide; }
    void SetOwner(UILevelPart* part);
    // The owner, when it is a level's interface part.
    UILevelPart* LevelPart() const;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
