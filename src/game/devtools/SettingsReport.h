#pragma once

#include "game/devtools/IRunReport.h"
#include "nodus/base/Subscription.h"

#include <array>
#include <iosfwd>
#include <optional>
#include <string>

namespace Assets::Scripts::Core::Storage {
class UserSettingsInfo;
}

namespace Assets::Scripts::DevTools {

// Follows the player's settings from the end of start-up. At every change event of the settings store:
//   settings changed at <t>: effects <volume|muted>, music <volume|muted>, fps <n>, resolution <name>,
//     show fps <on|off>, debug <on|off>, touch controls <on|off>
// (one line; volumes with three decimals). <t> is "start-up" until play starts, then "<s.sss> s" of play.
class SettingsReport final : public IRunReport {
public:
    explicit SettingsReport(std::ostream& out) : mOut(out) {}

    SettingsReport(const SettingsReport&) = delete;
    SettingsReport& operator=(const SettingsReport&) = delete;

    // Follows the store from now on, printing nothing until it changes.
    void Follow(Core::Storage::UserSettingsInfo& settings);
    // Times are seconds of unscaled time since this moment from then on.
    void StartPlay(double start) { mPlayStart = start; }

    // The settings as the line shows them, after its time.
    static std::string SettingsText(const Core::Storage::UserSettingsInfo& settings);

    void StartUpOver(RunContext& run) override;
    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) override { StartPlay(run.PlayStart); }
    void RunEnd(RunContext&) override;

private:
    void Print();

    std::ostream& mOut;
    Core::Storage::UserSettingsInfo* mSettings = nullptr;
    std::optional<double> mPlayStart;
    std::array<Nodus::Subscription, 7> mChanged;
};

} // namespace Assets::Scripts::DevTools
