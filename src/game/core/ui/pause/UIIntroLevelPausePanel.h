#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/pause/UIPausePanel.h"

namespace Assets::Scripts::Core::UI {

class UIBackground;

// The pause of an intro level, which has no hub to go home to: back to play, the level again, the settings,
// quitting the game and the sound.
class UIIntroLevelPausePanel : public UIPausePanel {
public:
    // Template-set.
    UIBackground* Background = nullptr;
    UIButton* CloseBtn = nullptr;
    UIButton* ReplayBtn = nullptr;
    UIButton* OpenSettingsMenuBtn = nullptr;
    UIButton* ExitBtn = nullptr;

    UIPart* GetOwner() const override { return Owner; }

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
};

} // namespace Assets::Scripts::Core::UI
