/*
 * Prints a line to the run's output whenever the settings panel tells that debug discovery listens
 * or that a remote switch was handled. StartUpOver looks the panel up and hands it to Follow,
 * which makes two subscriptions; both handlers read the play start when the event comes, so the
 * times change from start-up to seconds of play without subscribing again. RunEnd drops both
 * subscriptions.
 */
#include "game/devtools/DebugSwitchReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/menus/UISettingsPanel.h"
#include "game/devtools/PlayTime.h"

#include <fmt/format.h>

#include <ostream>

namespace Assets::Scripts::DevTools {

namespace DebugSwitchReportFile {

const char* OutcomeText(Core::UI::UISettingsPanel::DebugSwitchOutcome outcome) {
    using Outcome = Core::UI::UISettingsPanel::DebugSwitchOutcome;
    switch (outcome) {
    case Outcome::Applied: return "applied";
    case Outcome::Asked: return "asked";
    case Outcome::Declined: return "declined";
    }
    return "unknown";
}

} // namespace DebugSwitchReportFile

void DebugSwitchReport::Follow(Core::UI::UISettingsPanel& panel) {
    // Both handlers hold this, so the subscriptions are kept as members and must not outlive the
    // report.
    mListening = panel.OnDebugDiscoveryListening.Subscribe([this](const std::string& address, std::uint16_t port) {
        mOut << fmt::format("debug discovery at {}: listening on {}:{}\n", PlayTimeText(mPlayStart), address, port);
    });
    mSwitched = panel.OnDebugSwitch.Subscribe([this](bool on, Core::UI::UISettingsPanel::DebugSwitchOutcome outcome) {
        mOut << fmt::format("debug switch at {}: remote {}, {}\n", PlayTimeText(mPlayStart), on ? "on" : "off",
                            DebugSwitchReportFile::OutcomeText(outcome));
    });
}

void DebugSwitchReport::StartUpOver(RunContext& run) {
    // Each link from the controller to the panel may be null; then nothing is followed and the
    // report stays silent.
    Core::UI::UIController* root = run.Controller != nullptr ? run.Controller->UIController() : nullptr;
    if (root != nullptr && root->CommonPart != nullptr && root->CommonPart->SettingsPanel != nullptr)
        Follow(*root->CommonPart->SettingsPanel);
}

// The panel goes with the application, which quits next.
void DebugSwitchReport::RunEnd(RunContext&) {
    mListening.Reset();
    mSwitched.Reset();
}

} // namespace Assets::Scripts::DevTools
