#pragma once

#include "game/devtools/IRunReport.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "nodus/base/Subscription.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Assets::Scripts::Core::UI {
class UIController;
class UIGameSuccessPanel;
} // namespace Assets::Scripts::Core::UI

namespace Assets::Scripts::DevTools {

// What the runner picks on a results screen.
enum class ResultsChoice { Home, Repeat };

// "home" or "repeat"; none for any other text.
std::optional<ResultsChoice> ParseResultsChoice(std::string_view text);
// Why the text names no choice; empty when it does.
std::string ResultsChoiceError(std::string_view text);

// The runner's player on the results screen, a popup of the interface: after a frame of play in which the
// interface's stacks changed it looks among the popups, and once a screen opens it prints "results screen:
// run time <s> s, loot <n>" with the statistics the screen shows. When its count ends or is cut short it
// prints what the screen shows ("results at <t>: ...", <t> as PlayTimeText writes it). From one second of
// unscaled time after the screen opened it presses the chosen button every frame until the screen reports a
// choice, and prints "results: <choice>" with the choice reported.
class ResultsReport final : public IRunReport {
public:
    ResultsReport(const Host::Time& time, ResultsChoice choice, std::ostream& out);
    ResultsReport(const ResultsReport&) = delete;
    ResultsReport& operator=(const ResultsReport&) = delete;

    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) override;
    void Frame(RunContext& run) override;

    // The screen among the interface's popups, or none.
    static Core::UI::UIGameSuccessPanel* OpenScreen(const Core::UI::UIController& interface);
    // "\"<caption>\", loot <a>/<b>, time <mm:ss>, medals <loot> <time> <items>, items <found>/<all>": what the
    // screen shows now and the run's medals.
    static std::string Describe(const Core::UI::UIGameSuccessPanel& screen);

private:
    Host::Ref<Core::UI::UIController> mInterface;
    Nodus::Subscription mStacksChanged;
    bool mStacksMoved = false;
    const Host::Time& mTime;
    ResultsChoice mChoice;
    std::ostream& mOut;
    Host::Ref<Core::UI::UIGameSuccessPanel> mScreen;
    Nodus::Subscription mHomeClick;
    Nodus::Subscription mRepeatClick;
    double mOpenedAt = 0.0;
    std::optional<double> mPlayStart;
    bool mCountShown = false;
    bool mReported = false;
};

} // namespace Assets::Scripts::DevTools
