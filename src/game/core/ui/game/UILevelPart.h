#pragma once

#include "game/core/gameplay/GameplayFwd.h"
#include "game/core/gameplay/ILevelInterface.h"
#include "game/core/ui/UIPart.h"

namespace Assets::Scripts::Core::UI {

class UIGamePanel;
class UIPausePanel;

// The interface of a play level: its play screen and its pause screen.
class UILevelPart : public UIPart, public Gameplay::ILevelInterface {
public:
    Gameplay::Level* Target = nullptr;
    // Template-set.
    UIGamePanel* GamePanel = nullptr;
    UIPausePanel* PausePanel = nullptr;

    // The game panel's dialog layer and fade.
    Gameplay::IDialogLayer* Dialogs() const override;
    Gameplay::IScreenFade* ScreenFade() const override;
    Gameplay::IGameConsole* Console() const override;
    // Through the game panel's view mode.
    void ChangeViewMode(Gameplay::PlayViewMode mode) override;
    void ShowSecretFoundLabel(const Nodus::GuidEx& secretId) override;
    void UpdateLoot() override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
