#pragma once

#include "game/devtools/IRunReport.h"
#include "nodus/base/Subscription.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace Assets::Scripts::Core::UI {
class UILevelSelectorPanel;
}

namespace Assets::Scripts::DevTools {

// What the hub's level map shows:
//   level map at <t>: <n> levels, <o> open, <j> just opened, <g> gates open; selected <name|none>
//                                 at each showing, once its access is refreshed (counted over its buttons)
//   level info at <t>: <name>, <open|locked>, best <mm:ss|none>, deaths <n>, loot <a>/<b>, items <c>/<d>
//                                 each time the information it shows changes
// <t> is "start-up" before play, then "<s.sss> s" of play; totals are "?" for a level never completed.
class LevelMapReport final : public IRunReport {
public:
    explicit LevelMapReport(std::ostream& out) : mOut(out) {}
    LevelMapReport(const LevelMapReport&) = delete;
    LevelMapReport& operator=(const LevelMapReport&) = delete;

    void StoresRead(RunContext& run) override;
    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    void RunEnd(RunContext& run) override;

    static std::string MapText(const Core::UI::UILevelSelectorPanel& panel);
    static std::string InfoText(const Core::UI::UILevelSelectorPanel& panel);

private:
    std::ostream& mOut;
    std::optional<double> mPlayStart;
    std::string mLastInfo;
    Nodus::Subscription mShown;
    Nodus::Subscription mInfoShown;
};

} // namespace Assets::Scripts::DevTools
