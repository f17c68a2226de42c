#pragma once

#include "game/devtools/IRunReport.h"
#include "host/core/Ref.h"
#include "nodus/base/Subscription.h"

#include <cstdint>
#include <iosfwd>
#include <optional>

namespace Assets::Scripts::Core::UI {
class UIController;
}

namespace Assets::Scripts::DevTools {

// The log console and the developer panels of the interface, from the first level on:
//   mini console at <t>: info <i>, warnings <w>, errors <e>     what the small button shows when followed, and
//     each time it redraws its counts
// and, during play, after each frame:
//   log console at <t>: shown, <n> lines     after the first frame the console took in once shown
//   log console at <t>: hidden               once it is hidden again
//   developer level list: <n> rows, content height <H>, playable <Name>, ...     once the list made its rows
//   developer variables: <n> rows (<b> bool, <i> int, <d> drop-down)            once the editor made its rows
// <t> is "start-up" until play starts, then "<s.sss> s" of play.
class DeveloperPanelsReport final : public IRunReport {
public:
    explicit DeveloperPanelsReport(std::ostream& out) : mOut(out) {}
    DeveloperPanelsReport(const DeveloperPanelsReport&) = delete;
    DeveloperPanelsReport& operator=(const DeveloperPanelsReport&) = delete;

    void Follow(Core::UI::UIController& controller);
    void LevelUp(RunContext& run, Core::Gameplay::BaseLevel& level, LevelUpKind kind) override;
    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) override { mPlayStart = run.PlayStart; }
    void Frame(RunContext& run) override;
    void RunEnd(RunContext&) override;

private:
    void PrintCounts(std::int32_t info, std::int32_t warnings, std::int32_t errors);

    std::ostream& mOut;
    std::optional<double> mPlayStart;
    Host::Ref<Core::UI::UIController> mController;
    Nodus::Subscription mRedrawn;
    bool mConsoleShown = false;
    bool mShownTold = false;
    bool mLevelListTold = false;
    bool mVariablesTold = false;
};

} // namespace Assets::Scripts::DevTools
