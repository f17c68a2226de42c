#pragma once

#include "game/devtools/IRunReport.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Assets::Scripts::Core {
class ApplicationController;
namespace UI {
class UIGameSuccessPanel;
}
} // namespace Assets::Scripts::Core

namespace Assets::Scripts::DevTools {

// What the runner picks on a results screen.
enum class ResultsChoice { Home, Repeat };

// "home" or "repeat"; none for any other text.
std::optional<ResultsChoice> ParseResultsChoice(std::string_view text);
// Why the text names no choice; empty when it does.
std::string ResultsChoiceError(std::string_view text);

// The runner's player on the results screen of the active play level, looked for after every frame of play:
// once a screen opens it prints "results screen: run time <s> s, loot <n>" with the statistics the screen
// shows, and one second of unscaled time later presses the chosen button and prints "results: <choice>".
class ResultsReport final : public IRunReport {
public:
    ResultsReport(const Host::Time& time, ResultsChoice choice, std::ostream& out);
    ResultsReport(const ResultsReport&) = delete;
    ResultsReport& operator=(const ResultsReport&) = delete;

    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) override { mController = run.Controller; }
    void Frame(RunContext& run) override;

    // The screen open now, or none.
    static Core::UI::UIGameSuccessPanel* OpenScreen(const Core::ApplicationController& controller);

private:
    Core::ApplicationController* mController = nullptr;
    const Host::Time& mTime;
    ResultsChoice mChoice;
    std::ostream& mOut;
    Host::Ref<Core::UI::UIGameSuccessPanel> mScreen;
    double mOpenedAt = 0.0;
    bool mPicked = false;
};

} // namespace Assets::Scripts::DevTools
