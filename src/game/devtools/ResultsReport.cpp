#include "game/devtools/ResultsReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/gameplay/HeroLevelStatistics.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/game/UIGameSuccessPanel.h"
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

Core::UI::UIGameSuccessPanel* ResultsReport::OpenScreen(const Core::UI::UIController& interface) {
    for (Core::UI::UIPanel* popup : interface.Popups())
        if (auto* screen = dynamic_cast<Core::UI::UIGameSuccessPanel*>(popup)) return screen;
    return nullptr;
}

void ResultsReport::PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) {
    Core::UI::UIController* interface = run.Controller != nullptr ? run.Controller->UIController() : nullptr;
    mInterface = interface;
    if (interface == nullptr) return;
    mStacksChanged = interface->OnStacksChanged.Subscribe([this] { mStacksMoved = true; });
    mStacksMoved = true;
}

void ResultsReport::Frame(RunContext&) {
    Core::UI::UIGameSuccessPanel* open = mScreen.get();
    if (mStacksMoved) {
        mStacksMoved = false;
        const Core::UI::UIController* interface = mInterface.get();
        open = interface != nullptr ? OpenScreen(*interface) : nullptr;
    }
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
