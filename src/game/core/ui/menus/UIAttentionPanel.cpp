/*
 * Holds the player on a notice until a real-time delay has run out. TimeLeft is the single source
 * for both the label's countdown and the next button's check, so the two follow the same clock.
 */
#include "game/core/ui/menus/UIAttentionPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/menus/ReturnControls.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"

#include <optional>
#include <string>

namespace Assets::Scripts::Core::UI {

float UIAttentionPanel::TimeLeft() const {
    // With a start at 5 s, a Delay of 10 and a clock at 12 s, this gives 5 - 12 + 10 = 3 seconds.
    return mBeginTime - Host::Engine::Current().time().realtimeSinceStartup() + Delay;
}

// The wait counts from the first showing, which creates the panel, not from each showing.
void UIAttentionPanel::OnCreated() {
    UIPanel::OnCreated();
    mBeginTime = Host::Engine::Current().time().realtimeSinceStartup();
    if (NextBtn != nullptr)
        NextBtn->OnClick.Add([this](UIControl*) {
            // The button stays clickable during the wait; an early click simply does nothing.
            if (TimeLeft() <= 0.0f) ReturnFromPanel(*this);
        });
    if (ExitBtn != nullptr)
        ExitBtn->OnClick.Add([](UIControl*) {
            if (ApplicationController* application = ApplicationController::Instance()) application->Quit();
        });
}

void UIAttentionPanel::Update() {
    if (Accept == nullptr) return;
    const float left = TimeLeft();
    // The cast drops the fraction: 9.7 shows as "9", and the last second reads "0" while the click
    // is still held back.
    if (left > 0.0f)
        Accept->UpdateText(std::to_string(static_cast<int>(left)));
    else
        Accept->UpdateText(std::nullopt);
}

void UIAttentionPanel::Declare(ClassTable& table) {
    table.Class<UIAttentionPanel, UIPanel>("UIAttentionPanel")
        .Field("NextBtn", &UIAttentionPanel::NextBtn)
        .Field("ExitBtn", &UIAttentionPanel::ExitBtn)
        .Field("Accept", &UIAttentionPanel::Accept)
        .Field("Delay", &UIAttentionPanel::Delay);
}

} // namespace Assets::Scripts::Core::UI
