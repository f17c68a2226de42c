#include "game/devtools/LanguageReport.h"

#include "game/core/localization/LocalizationManager.h"
#include "host/time/Time.h"

#include <fmt/format.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace Assets::Scripts::DevTools {

using Core::Localization::LocalizationManager;

LanguageReport::LanguageReport(std::ostream& out, const Host::Time& time) : mOut(out), mTime(time) {
    LocalizationManager::Add(this);
}

LanguageReport::~LanguageReport() {
    LocalizationManager::Remove(this);
}

// Listeners are told when they are added and when the language is set again to the same one; until the packs
// are in, nothing is chosen yet.
void LanguageReport::ChangeLocalization() {
    const int packs = LocalizationManager::LanguagesCount();
    const Host::SystemLanguage language = LocalizationManager::GetLanguage();
    if (packs == 0 || mPrinted == language) return;
    mPrinted = language;
    const int index = LocalizationManager::GetPackIndex(language);
    const std::string name = index >= 0 ? LocalizationManager::GetPackDesc(index).NativeName : "no pack";
    // The start of the frame, as the input script counts the play.
    const double frameStart = mTime.unscaledTimeAsDouble() - static_cast<double>(mTime.unscaledDeltaTime());
    const std::string when = mPlayStart ? fmt::format("{:.3f} s", frameStart - *mPlayStart) : "start-up";
    mOut << fmt::format("language at {}: {} ({}), {} packs\n", when, name,
                        static_cast<std::int32_t>(language), packs);
}

} // namespace Assets::Scripts::DevTools
