#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/GameplayFwd.h"
#include "game/core/ui/pause/UIPausePanel.h"

namespace Assets::Scripts::Core::UI {

class UIBackground;
class UIController;

// The pause panels that offer their choices as buttons: back to play (the background and close), the level
// again, home, the settings over the panel, and quitting. Each kind declares the buttons it offers; a button
// its template leaves out is not offered.
class UIPauseChoicesPanel : public UIPausePanel {
public:
    UIBackground* Background = nullptr;
    UIButton* CloseBtn = nullptr;
    UIButton* ReplayBtn = nullptr;
    UIButton* HomeBtn = nullptr;
    UIButton* OpenSettingsMenuBtn = nullptr;
    UIButton* ExitBtn = nullptr;

    UIPart* GetOwner() const override { return Owner; }

    static void Declare(ClassTable& table);

protected:
    UIPauseChoicesPanel() = default;
    void OnCreated() override;

private:
    UIController* Root() const;
    // The level of the owner part, when the owner is a level's part.
    Gameplay::Level* OwnerLevel() const;
    void ReturnToPrevious();
    void OpenSettings();
    // With this panel's input locked first: the lock stays, the level change takes the panel away, and no
    // second click starts another.
    void Restart();
    void GoHome();
};

} // namespace Assets::Scripts::Core::UI
