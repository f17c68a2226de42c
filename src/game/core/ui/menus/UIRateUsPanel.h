#pragma once

#include "game/core/ui/UIPanel.h"
#include "host/core/Fwd.h"

#include <vector>

namespace Assets::Scripts::Core::UI {

class UIBackground;
class UIButton;

// Asks the player to rate the game on a scale; the rate button opens the store's rating page. The rating
// and whether it was confirmed outlive the panel's showings, for the hub script that opened it.
class UIRateUsPanel : public UIPanel {
public:
    // Template-set.
    UIBackground* Background = nullptr;
    UIButton* CloseBtn = nullptr;
    // From the lowest rating to the highest, one icon per button.
    std::vector<UIButton*> ScaleBtns;
    std::vector<Host::Image*> ScaleBtnsIcons;
    Host::Sprite* ActiveScaleBtn = nullptr;
    Host::Sprite* NonActiveScaleBtn = nullptr;
    UIButton* RateBtn = nullptr;
    UIButton* RemindLaterBtn = nullptr;

    // 1 for the lowest button; -1 before any.
    int Rating = -1;
    bool RatingConfirmed = false;

    void Show(Host::Object* sender) override;

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;

private:
    void ResetView();
    void Rate(std::size_t index);
};

} // namespace Assets::Scripts::Core::UI
