#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/pause/UIPausePanel.h"

namespace Assets::Scripts::Core::UI {

class UIBackground;

// The pause of the story slides: back to the slides, the settings, quitting and one sound toggle.
class UIIntroComicsPausePanel : public UIPausePanel {
public:
    // Template-set.
    UIBackground* Background = nullptr;
    UIButton* CloseBtn = nullptr;
    UIButton* OpenSettingsMenuBtn = nullptr;
    UIButton* ExitBtn = nullptr;

    UIPart* GetOwner() const override { return Owner; }

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
};

} // namespace Assets::Scripts::Core::UI
