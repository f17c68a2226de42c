#include "game/devtools/CardReaderReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/chipreader/UIChipReaderPanels.h"
#include "game/devtools/PlayTime.h"
#include "host/ui/Text.h"

#include <fmt/format.h>

#include <ostream>

namespace Assets::Scripts::DevTools {

std::string CardReaderReport::CodeText(const Core::UI::UICodeChipReaderPanel& panel) {
    std::string text;
    for (const Host::Text* label : panel.ItemsText) {
        if (!text.empty()) text += ' ';
        text += label != nullptr ? label->text : std::string("?");
    }
    return text;
}

void CardReaderReport::PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) {
    mPlayStart = run.PlayStart;
    Core::UI::UIController* interface = run.Controller != nullptr ? run.Controller->UIController() : nullptr;
    if (interface == nullptr) return;
    mActivated = interface->OnPanelActivated.Subscribe([this](Core::UI::UIPanel* panel) {
        if (const auto* code = dynamic_cast<const Core::UI::UICodeChipReaderPanel*>(panel))
            mOut << fmt::format("code reader at {}: {}\n", PlayTimeText(mPlayStart), CodeText(*code));
    });
}

void CardReaderReport::RunEnd(RunContext&) {
    mActivated.Reset();
}

} // namespace Assets::Scripts::DevTools
