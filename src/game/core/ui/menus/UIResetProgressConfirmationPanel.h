#pragma once

#include "game/core/ui/UIPanel.h"

namespace Assets::Scripts::Core::UI {

class UIBackground;
class UIButton;

// Asks before the saved progress is wiped; confirming starts the game over from its intro slides.
class UIResetProgressConfirmationPanel : public UIPanel {
public:
    // Template-set.
    UIBackground* Background = nullptr;
    UIButton* CloseBtn = nullptr;
    UIButton* CancelBtn = nullptr;
    UIButton* ConfirmBtn = nullptr;

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
};

} // namespace Assets::Scripts::Core::UI
