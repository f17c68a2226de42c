#pragma once

#include "game/core/gameplay/IHubInterface.h"
#include "game/core/ui/game/UILevelPart.h"

namespace Assets::Scripts::Core::UI {

// The interface part of hub levels and the rooms connected to the hub; its pause panel is the start menu.
class UIHubLevelPart : public UILevelPart, public Gameplay::IHubInterface {
public:
    // The pause panel through the interface root the part is registered with; InvalidOperationException
    // when it is registered with none.
    void ShowStartMenu(Host::Object* sender) override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
