#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/UIPanel.h"
#include "host/core/Fwd.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::Core::UI {

class UIBackground;
class UIButton;
class UIStaticTextLocalizator;

// Tells that a newer version of the game is out, with a button to the store page of the running platform,
// dressed for that platform's store; elsewhere the button has no icon.
class UIUpdateVersionPanel : public UIPanel {
public:
    // Template-set.
    UIBackground* Background = nullptr;
    UIButton* CloseBtn = nullptr;
    UIButton* GoToMarketBtn = nullptr;
    Host::Image* GoToMarketBtnIconImg = nullptr;
    Host::Sprite* GoToMarketBtnIcon_GooglePlay = nullptr;
    Host::Sprite* GoToMarketBtnIcon_Apple = nullptr;
    UIStaticTextLocalizator* GoToMarketBtnLabel = nullptr;
    Nodus::GuidEx GoToMarketBtnLabel_GooglePlay;
    Nodus::GuidEx GoToMarketBtnLabel_Apple;

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;

private:
    void ReturnToPrevious();
};

} // namespace Assets::Scripts::Core::UI
