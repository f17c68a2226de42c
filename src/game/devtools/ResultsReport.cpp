#include "game/devtools/ResultsReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/gameplay/HeroLevelStatistics.h"
#include "game/core/gameplay/Level.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/game/UIGameSuccessPanel.h"
#include "game/levelobjects/models/actions/ResultsTableModel.h"
#include "host/time/Time.h"

#include <fmt/format.h>

#include <ostream>

namespace Assets::Scripts::DevTools {

namespace {

constexpr double PickAfter = 1.0;

} // namespace

std::optional<ResultsChoice> ParseResultsChoice(std::string_view text) {
    if (text == "home") return ResultsChoice::Home;
    if (text == "repeat") return ResultsChoice::Repeat;
    return std::nullopt;
}

std::string ResultsChoiceError(std::string_view text) {
    if (ParseResultsChoice(text)) return {};
    return fmt::format("'{}' is no choice of the results screen; home or repeat", text);
}

ResultsReport::ResultsReport(const Host::Time& time, ResultsChoice choice, std::ostream& out)
    : mTime(time), mChoice(choice), mOut(out) {}

Core::UI::UIGameSuccessPanel* ResultsReport::OpenScreen(const Core::ApplicationController& controller) {
    const auto* level = dynamic_cast<const Core::Gameplay::Level*>(controller.ActiveLevel());
    const auto* results = level != nullptr ? level->GetResultsTableModel() : nullptr;
    return results != nullptr ? dynamic_cast<Core::UI::UIGameSuccessPanel*>(results->InteractionUI())
                              : nullptr;
}

void ResultsReport::Frame(RunContext&) {
    if (mController == nullptr) return;
    Core::UI::UIGameSuccessPanel* open = OpenScreen(*mController);
    if (open != mScreen.get()) {
        mScreen = open;
        mPicked = false;
        mOpenedAt = mTime.unscaledTimeAsDouble();
        const Core::Gameplay::HeroLevelStatistics* statistics = open != nullptr ? open->Statistics() : nullptr;
        if (const Core::UI::SessionStats* run = statistics != nullptr ? statistics->Current() : nullptr)
            mOut << fmt::format("results screen: run time {:.3f} s, loot {}\n", run->RunTime.value_or(0.0f),
                                run->CollectedLoot);
    }
    if (open == nullptr || mPicked || mTime.unscaledTimeAsDouble() - mOpenedAt < PickAfter) return;
    // Picked once: the screen closes in a later frame.
    mPicked = true;
    mOut << "results: " << (mChoice == ResultsChoice::Home ? "home" : "repeat") << "\n";
    if (Core::UI::UIButton* button = mChoice == ResultsChoice::Home ? open->HomeBtn : open->RepeatBtn) {
        button->ManualPressDown(nullptr);
        button->ManualPressUp(nullptr);
    }
}

} // namespace Assets::Scripts::DevTools
