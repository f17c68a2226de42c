#pragma once

#include "game/devtools/IRunReport.h"
#include "host/core/Ref.h"

#include <iosfwd>
#include <string>

namespace Assets::Scripts::Core {
class ApplicationController;
namespace UI {
class UIGamePanel;
}
}

namespace Assets::Scripts::DevTools {

// What the play screen tells of the hero and of the on-screen controls. Prints, from the start of play:
//   bubble at <t>: <interaction type> over <object>   when the interaction bubble comes up
//   bubble hidden at <t>                              when it goes
//   hud at <t>: timer <mm:ss>, loot <n>, items <kinds|none>, buttons <n> shown, cast presses <c>
//                                                     when play ends (c: presses the casts began)
// <t> is "<s.sss> s" of play; items are the icons' kinds in row order (key, quest, story, code).
class HudItemsReport final : public IRunReport {
public:
    explicit HudItemsReport(std::ostream& out) : mOut(out) {}

    HudItemsReport(const HudItemsReport&) = delete;
    HudItemsReport& operator=(const HudItemsReport&) = delete;

    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    void Frame(RunContext& run) override;
    void PlayEnd(RunContext& run, EndOfPlay& end) override;

private:
    Core::UI::UIGamePanel* Panel() const;
    std::string Time() const;

    std::ostream& mOut;
    Host::Ref<Core::ApplicationController> mController;
    double mStart = 0.0;
    bool mStarted = false;
    bool mBubble = false;
};

} // namespace Assets::Scripts::DevTools
