/*
 * Checks how a locale string becomes a SystemLanguage, which environment variable supplies that
 * string, and how an engine picks between its own option and the environment. The mapping is
 * tested as a plain function over a table. The other tests change variables of the whole process,
 * so their fixture clears these first and restores them afterwards.
 */
#include "host/platform/SystemLanguage.h"
#include "host/core/Engine.h"
#include "host/platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace HostTests {
namespace {

using Host::SystemLanguage;

TEST(SystemLanguage, ALocaleNamesItsLanguageByItsCode) {
    // Case, encoding and modifier do not matter, and both "_" and "-" end the language code. The
    // region counts for Chinese: CN gives simplified, TW and HK traditional. The older code "iw"
    // still means Hebrew. A region without a language, as in "_DE", is Unknown.
    const std::vector<std::pair<std::string, SystemLanguage>> cases{
        {"de_DE.UTF-8", SystemLanguage::German},
        {"de_AT", SystemLanguage::German},
        {"DE", SystemLanguage::German},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"fr_CA.ISO-8859-1@euro", SystemLanguage::French},
        {"pt-BR", SystemLanguage::Portuguese},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"iw_IL", SystemLanguage::Hebrew},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"hi_IN", SystemLanguage::Hindi},
        {"C", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"eo_XX", SystemLanguage::Unknown},
        {"_DE", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(Host::SystemLanguageOfLocale(locale), language) << locale;
}

// Sets the locale variables for one test and gives the old values back.
class LocaleEnvironment : public ::testing::Test {
protected:
    LocaleEnvironment() {
        for (const char* name : Names) {
            // The value is copied before unsetenv, since getenv only points into the environment.
            // Null is kept as nullopt, which tells an unset variable from an empty one.
            const char* value = std::getenv(name);
            mSaved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    // A variable that was unset before is unset again, not set to an empty string.
    ~LocaleEnvironment() override {
        for (const auto& [name, value] : mSaved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

    static void Set(const char* name, const char* value) { ::setenv(name, value, 1); }

    static constexpr const char* Names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::optional<std::string>>> mSaved;
};

TEST_F(LocaleEnvironment, TheFirstSetVariableOfLcAllLcMessagesAndLangDecides) {
    EXPECT_EQ(Host::ProcessMessagesLocale(), "");
    Set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Host::ProcessMessagesLocale(), "de_DE.UTF-8");
    Set("LC_MESSAGES", "fr_FR.UTF-8");
    EXPECT_EQ(Host::ProcessMessagesLocale(), "fr_FR.UTF-8");
    // LC_ALL ranks above LC_MESSAGES, but while empty it is passed over; once it holds "C" it
    // wins.
    Set("LC_ALL", "");
    EXPECT_EQ(Host::ProcessMessagesLocale(), "fr_FR.UTF-8") << "an empty variable counts as unset";
    Set("LC_ALL", "C");
    EXPECT_EQ(Host::ProcessMessagesLocale(), "C");
}

TEST_F(LocaleEnvironment, TheEngineTakesItsOptionsLocaleOrElseTheProcesssOne) {
    Set("LANG", "de_DE.UTF-8");
    // The locale option is left alone here, so the first engine has to take it from LANG and show
    // it in its options.
    Host::EngineOptions options;
    // The process id keeps test processes that run at the same time out of each other's folder.
    options.dataFolder =
        std::filesystem::temp_directory_path() / ("cogmire-host-locale-" + std::to_string(::getpid()));
    options.workerThreads = 1;
    {
        // The block ends this engine before the loop builds the next one on the same data folder.
        const Host::Engine engine(options);
        EXPECT_EQ(Host::Engine::Current().application().systemLanguage(), SystemLanguage::German);
        EXPECT_EQ(engine.options().locale, "de_DE.UTF-8");
    }
    // LANG still says German, so Unknown and Finnish can come only from the option. "C" counts as
    // a given locale, although it names no language.
    for (const auto& [locale, language] :
         {std::pair<std::string, SystemLanguage>{"C", SystemLanguage::Unknown},
          {"fi_FI", SystemLanguage::Finnish}}) {
        options.locale = locale;
        const Host::Engine engine(options);
        EXPECT_EQ(Host::Engine::Current().application().systemLanguage(), language) << locale;
    }
    // The overload with an error code does not throw when the removal fails.
    std::error_code error;
    std::filesystem::remove_all(options.dataFolder, error);
}

} // namespace
} // namespace HostTests
