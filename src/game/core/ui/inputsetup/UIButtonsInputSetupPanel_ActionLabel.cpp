/*
 * Shows one action's binding and turns a click on its button into OnStartEditing for the panel.
 * The component's enabled state doubles as the editing state: StartEditing enables it, and Update
 * then writes a blinking mark over the text.
 */
#include "game/core/ui/inputsetup/UIButtonsInputSetupPanel_ActionLabel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UITickerEffect.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"
#include "host/ui/Text.h"
#include "nodus/base/Exceptions.h"

#include <cmath>

namespace Assets::Scripts::Core::UI {

void UIButtonsInputSetupPanel_ActionLabel::Awake() {
    if (Button != nullptr)
        mClick = Button->OnClick.Subscribe([this](UIControl*) { OnStartEditing.Raise(this); });
    // An enabled label would blink from the start and overwrite the text the panel gives it.
    if (enabled()) throw Nodus::InvalidOperationException("by default this component must be disabled.");
}

void UIButtonsInputSetupPanel_ActionLabel::OnDestroy() {
    // The handler captures this, so the subscription must not outlive the label.
    mClick.Reset();
}

void UIButtonsInputSetupPanel_ActionLabel::SetLabel(const std::string& text) {
    // Update calls this with a mark that mostly stays the same, so the ticker is marked dirty just
    // on a real change.
    if (Label == nullptr || Label->text == text) return;
    Label->text = text;
    if (TickerEffect != nullptr) TickerEffect->MarkDirtyText();
}

void UIButtonsInputSetupPanel_ActionLabel::StartEditing() {
    mTimer = 0.0f;
    SetEnabled(true);
}

void UIButtonsInputSetupPanel_ActionLabel::Update() {
    mTimer += Host::Engine::Current().time().unscaledDeltaTime();
    // BlinkFrequency counts full pairs of marks per second: at 2, a timer of 0.3 gives 1 and
    // \"_\", and 0.5 gives 2 and \"?\".
    const float cycles = std::floor(mTimer * BlinkFrequency * 2.0f);
    const auto phase = std::isfinite(cycles) ? static_cast<long long>(std::fmod(cycles, 2.0f)) : 0LL;
    SetLabel(phase % 2 != 0 ? "_" : "?");
}

void UIButtonsInputSetupPanel_ActionLabel::Declare(ClassTable& table) {
    table.Class<UIButtonsInputSetupPanel_ActionLabel>("UIButtonsInputSetupPanel_ActionLabel")
        .Field("ActionRef", &UIButtonsInputSetupPanel_ActionLabel::ActionRef)
        .Field("Action", &UIButtonsInputSetupPanel_ActionLabel::Action)
        .Field("Button", &UIButtonsInputSetupPanel_ActionLabel::Button)
        .Field("Label", &UIButtonsInputSetupPanel_ActionLabel::Label)
        .Field("TickerEffect", &UIButtonsInputSetupPanel_ActionLabel::TickerEffect)
        .Field("BlinkFrequency", &UIButtonsInputSetupPanel_ActionLabel::BlinkFrequency);
}

} // namespace Assets::Scripts::Core::UI
