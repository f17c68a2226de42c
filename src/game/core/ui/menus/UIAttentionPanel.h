#pragma once

#include "game/core/ui/UIPanel.h"

namespace Assets::Scripts::Core::UI {

class UIButton;
class UIStaticTextLocalizator;

// A notice the player must wait out: the next button counts down the seconds on real time from the panel's
// creation and goes on only when they are over; exit quits the game.
class UIAttentionPanel : public UIPanel {
public:
    // Template-set.
    UIButton* NextBtn = nullptr;
    UIButton* ExitBtn = nullptr;
    UIStaticTextLocalizator* Accept = nullptr;
    // Seconds to wait.
    float Delay = 10.0f;

    // Seconds still to wait; 0 or less once the next button goes on.
    float TimeLeft() const;

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
    void Update() override;

private:
    float mBeginTime = 0.0f;
};

} // namespace Assets::Scripts::Core::UI
