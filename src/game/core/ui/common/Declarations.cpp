#include "game/core/GameClasses.h"

#include "game/core/ui/common/ScrollRectExtended.h"
#include "game/core/ui/common/UIAnimationPlayer.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UIClickArea_PointerUpListener.h"
#include "game/core/ui/common/UIClickArea.h"
#include "game/core/ui/common/UIControl.h"
#include "game/core/ui/common/UIInputButtonView.h"
#include "game/core/ui/common/UINavigation.h"
#include "game/core/ui/common/UIRadioButton.h"
#include "game/core/ui/common/UIRadioButtonsGroup.h"
#include "game/core/ui/common/UIScreenInputButton.h"
#include "game/core/ui/common/UISimpleClickArea.h"
#include "game/core/ui/common/UISliderHolder.h"
#include "game/core/ui/common/UIStick.h"
#include "game/core/ui/common/TickerDisplay.h"
#include "game/core/ui/common/UITickerEffect.h"
#include "game/core/ui/common/UIWaitForUserActivityButton.h"
#include "game/core/ui/common/Wire.h"

namespace Assets::Scripts {

void DeclareUiCommon(ClassTable& table) {
    using namespace Core::UI;
    UIControl::Declare(table);
    UIClickArea::Declare(table);
    UIButton::Declare(table);
    UISimpleClickArea::Declare(table);
    UINavigation::Declare(table);
    ScrollRectExtended::Declare(table);
    UIRadioButton::Declare(table);
    UIRadioButtonsGroup::Declare(table);
    UISliderHolder::Declare(table);
    UIScreenInputButton::Declare(table);
    UIScreenInputButtonExactArea::Declare(table);
    UIScreenInputButtonApproximateArea::Declare(table);
    UIInputButtonView::Declare(table);
    UIClickArea_PointerUpListener::Declare(table);
    UIStick::Declare(table);
    UIStickSimple::Declare(table);
    UIBackground::Declare(table);
    UIAnimationPlayer::Declare(table);
    Wire::Declare(table);
    TickerDisplay::Declare(table);
    UIPanelSeparator::Declare(table);
    UIWaitForUserActivityButton::Declare(table);
    UITickerEffect::Declare(table);
    UIScrollTextEffect::Declare(table);
    UIScrollScrollViewEffect::Declare(table);
}

} // namespace Assets::Scripts
