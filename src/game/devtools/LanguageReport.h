#pragma once

#include "game/core/localization/ILocalizationSupport.h"
#include "game/devtools/IRunReport.h"
#include "host/core/Fwd.h"
#include "host/platform/SystemLanguage.h"

#include <iosfwd>
#include <optional>

namespace Assets::Scripts::DevTools {

// Prints "language at <t>: <native name> (<id>), <n> packs" once start-up has chosen the language and after
// every change of it: <t> is "start-up" until the play starts, then "<s.sss> s", the seconds of play at the
// start of the frame, as the input script counts them. It listens from its making to its end; out and time
// must outlive it.
class LanguageReport final : public Core::Localization::ILocalizationSupport, public IRunReport {
public:
    LanguageReport(std::ostream& out, const Host::Time& time);
    ~LanguageReport() override;

    LanguageReport(const LanguageReport&) = delete;
    LanguageReport& operator=(const LanguageReport&) = delete;

    // Times are counted from this unscaled time on.
    void StartPlay(double unscaledTime) { mPlayStart = unscaledTime; }
    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) override { StartPlay(run.PlayStart); }

    void ChangeLocalization() override;

private:
    std::ostream& mOut;
    const Host::Time& mTime;
    std::optional<double> mPlayStart;
    std::optional<Host::SystemLanguage> mPrinted;
};

} // namespace Assets::Scripts::DevTools
