/*
 * Lets the player pick a rating and then confirm it, which leaves the panel and opens the store.
 * Each showing starts with blank icons and a disabled rate button, and Rate is what enables it.
 * Closing or choosing to be reminded later returns without setting RatingConfirmed.
 */
#include "game/core/ui/menus/UIRateUsPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/menus/ReturnControls.h"
#include "host/content/ClassTableFields.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"

namespace Assets::Scripts::Core::UI {

// The rate button takes clicks only once a rating is picked in this showing.
void UIRateUsPanel::ResetView() {
    if (RateBtn != nullptr) RateBtn->SetEnabled(false);
    for (Host::Image* icon : ScaleBtnsIcons)
        if (icon != nullptr) icon->sprite = NonActiveScaleBtn;
}

void UIRateUsPanel::Rate(std::size_t index) {
    if (RateBtn != nullptr) RateBtn->SetEnabled(true);
    // The index counts from 0 and the rating from 1: the third button has index 2, stores 3 and
    // lights icons 0 to 2.
    Rating = static_cast<int>(index) + 1;
    for (std::size_t i = 0; i < ScaleBtnsIcons.size(); ++i)
        if (ScaleBtnsIcons[i] != nullptr) ScaleBtnsIcons[i]->sprite = i <= index ? ActiveScaleBtn : NonActiveScaleBtn;
}

void UIRateUsPanel::OnCreated() {
    UIPanel::OnCreated();
    ReturnOnClick(*this, {Background, CloseBtn, RemindLaterBtn});
    // The index is captured by value, so each button keeps its own rating after the loop ends.
    for (std::size_t i = 0; i < ScaleBtns.size(); ++i)
        if (ScaleBtns[i] != nullptr) ScaleBtns[i]->OnClick.Add([this, i](UIControl*) { Rate(i); });
    if (RateBtn != nullptr)
        RateBtn->OnClick.Add([this](UIControl*) {
            // Set before the return, so code run by the return already sees the confirmation.
            RatingConfirmed = true;
            ReturnFromPanel(*this);
            ApplicationController::RateGameInStore();
        });
    ResetView();
}

void UIRateUsPanel::Show(Host::Object* sender) {
    UIPanel::Show(sender);
    // Only the view is reset; Rating keeps its last value even though the icons are blank again.
    ResetView();
}

void UIRateUsPanel::Declare(ClassTable& table) {
    table.Class<UIRateUsPanel, UIPanel>("UIRateUsPanel")
        .Field("Background", &UIRateUsPanel::Background)
        .Field("CloseBtn", &UIRateUsPanel::CloseBtn)
        .Field("ScaleBtns", &UIRateUsPanel::ScaleBtns)
        .Field("ScaleBtnsIcons", &UIRateUsPanel::ScaleBtnsIcons)
        .Field("ActiveScaleBtn", &UIRateUsPanel::ActiveScaleBtn)
        .Field("NonActiveScaleBtn", &UIRateUsPanel::NonActiveScaleBtn)
        .Field("RateBtn", &UIRateUsPanel::RateBtn)
        .Field("RemindLaterBtn", &UIRateUsPanel::RemindLaterBtn);
}

} // namespace Assets::Scripts::Core::UI
