#pragma once

#include "game/devtools/IRunReport.h"
#include "nodus/base/Subscription.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace Assets::Scripts::Core::UI {
class UISettingsPanel;
}

namespace Assets::Scripts::DevTools {

// The settings panel's debug discovery responder, from the end of start-up:
//   debug discovery at <t>: listening on <address>:<port>     when the hidden area starts it
//   debug switch at <t>: remote <on|off>, <applied|asked|declined>     for each switch a tool sends and
//     each answer the player gives to an On
// <t> is "start-up" until play starts, then "<s.sss> s" of play.
class DebugSwitchReport final : public IRunReport {
public:
    explicit DebugSwitchReport(std::ostream& out) : mOut(out) {}
    DebugSwitchReport(const DebugSwitchReport&) = delete;
    DebugSwitchReport& operator=(const DebugSwitchReport&) = delete;

    void Follow(Core::UI::UISettingsPanel& panel);
    void StartUpOver(RunContext& run) override;
    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) override { mPlayStart = run.PlayStart; }
    void RunEnd(RunContext&) override;

private:
    std::ostream& mOut;
    std::optional<double> mPlayStart;
    Nodus::Subscription mListening;
    Nodus::Subscription mSwitched;
};

} // namespace Assets::Scripts::DevTools
