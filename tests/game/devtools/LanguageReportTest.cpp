#include "support/DefinitionsFixture.h"
#include "support/LanguageTables.h"

#include "game/core/localization/LocalizationManager.h"
#include "game/devtools/LanguageReport.h"
#include "host/engine/Loop.h"
#include "host/time/Time.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using Assets::Scripts::Core::Localization::LocalizationManager;
using Assets::Scripts::DevTools::LanguageReport;
using Host::SystemLanguage;

class LanguageReportTest : public DefinitionsTests::TempDefinitionsTest {
protected:
    LanguageReportTest() {
        const auto table = LocalizationTests::SimpleTable({{Nodus::GuidEx(0, 0, 0, 1), u"x"}}).String();
        Write("localization/English.bytes", table);
        Write("localization/German.bytes", table);
        Write("definitions/LocalizationManager.asset",
              LocalizationTests::PackList({{10, "English", "localization/English.bytes"},
                                           {15, "Deutsch", "localization/German.bytes"}}));
    }
};

// Nothing before the packs are in; once chosen "start-up"; after the play starts, the seconds of play at the
// start of the frame of the change; a language set to the one it is already is no change.
TEST_F(LanguageReportTest, PrintsTheChosenLanguageAndEveryChange) {
    std::ostringstream out;
    LanguageReport report(out, engine.time());
    EXPECT_EQ(out.str(), "");

    LocalizationManager::Reload();
    LocalizationManager::ChangeLocalization();
    EXPECT_EQ(out.str(), "language at start-up: English (10), 2 packs\n");

    RunFrames(3);
    report.StartPlay(engine.time().unscaledTimeAsDouble());
    LocalizationManager::ChangeLocalization();
    RunFrames(90);
    LocalizationManager::SetLanguage(SystemLanguage::German);
    LocalizationManager::SetLanguage(SystemLanguage::French);
    LocalizationManager::SetLanguage(SystemLanguage::French);
    EXPECT_EQ(out.str(), "language at start-up: English (10), 2 packs\n"
                         "language at 1.483 s: Deutsch (15), 2 packs\n"
                         "language at 1.483 s: English (10), 2 packs\n");
}

} // namespace
