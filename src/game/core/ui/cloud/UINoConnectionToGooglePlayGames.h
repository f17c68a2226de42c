#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/cloud/UIChoicePanel.h"

namespace Assets::Scripts::Core::UI {

// Tells that the player is not signed in to the game services: its button goes on, Esc cancels.
class UINoConnectionToGooglePlayGames : public UIMessageChoicePanel {
public:
    UINoConnectionToGooglePlayGames()
        : UIMessageChoicePanel(UIChoiceReturn::Plain, UIChoice::Continue, UIChoice::Cancel, false) {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
