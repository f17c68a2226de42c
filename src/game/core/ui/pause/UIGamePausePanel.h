#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/pause/UIPausePanel.h"

namespace Assets::Scripts::Core::UI {

class UIBackground;

// The pause of a play level: back to play, the level again, home to the hub, the settings and the sound.
class UIGamePausePanel : public UIPausePanel {
public:
    // Template-set; a button left out is not offered.
    UIBackground* Background = nullptr;
    UIButton* CloseBtn = nullptr;
    UIButton* ReplayBtn = nullptr;
    UIButton* HomeBtn = nullptr;
    UIButton* OpenSettingsMenuBtn = nullptr;

    UIPart* GetOwner() const override { return Owner; }

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
};

} // namespace Assets::Scripts::Core::UI
