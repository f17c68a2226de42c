#pragma once

#include "game/core/progress/ProgressEventType.h"
#include "game/devtools/IRunReport.h"
#include "game/devtools/ProgressNames.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Subscription.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts::DevTools {

// The run's --quest and --progress values and every change of progress after them. Once the stores are read,
// before the first level is chosen, it completes each quest (saved, without a line), writes each value
// (saved, with ReloadAll) and prints
//   progress set: <name> = <value>
// then, for every change of a progress variable,
//   progress at <t>: <name> = <value>[ (ReloadAll)]
// named as ProgressName and ProgressValueText do; <t> is "start-up" before play, then "<s.sss> s" of play.
class ProgressReport final : public IRunReport {
public:
    // Each text is a NAME=VALUE; one that is none fails with ArgumentException and the reason.
    ProgressReport(std::ostream& out, const std::vector<std::string>& settings,
                   std::vector<Nodus::GuidEx> quests = {});
    ProgressReport(const ProgressReport&) = delete;
    ProgressReport& operator=(const ProgressReport&) = delete;

    void StoresRead(RunContext& run) override;
    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) override;

private:
    void OnChanged(const Nodus::GuidEx& key, Core::ProgressEventType type);

    std::ostream& mOut;
    std::vector<ProgressSetting> mSettings;
    std::vector<Nodus::GuidEx> mQuests;
    std::optional<double> mPlayStart;
    Core::ProgressManager* mProgress = nullptr;
    Nodus::Subscription mChanged;
};

} // namespace Assets::Scripts::DevTools
