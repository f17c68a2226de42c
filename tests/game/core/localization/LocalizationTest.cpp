#include "support/ServicesFixture.h"

#include "game/core/localization/ILocalizationSupport.h"
#include "game/core/storage/BaseStorage.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "host/platform/SystemLanguage.h"
#include "nodus/base/GuidEx.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ServicesTests {
namespace {

using Host::LogKind;
using Host::SystemLanguage;
using Localization::LocalizationManager;
using Localization::TextConstantsManager;

class Listener : public Localization::ILocalizationSupport {
public:
    explicit Listener(std::vector<std::string>& journal, std::string name, bool fails = false)
        : mJournal(journal), mName(std::move(name)), mFails(fails) {}
    void ChangeLocalization() override {
        mJournal.push_back(mName);
        if (mFails) throw std::runtime_error(mName + " cannot redraw");
    }

private:
    std::vector<std::string>& mJournal;
    std::string mName;
    bool mFails;
};

class Localization : public ServicesTest {
protected:
    // A settings store loaded from an empty data folder.
    Storage::UserSettingsInfo& LoadSettings() {
        mStorage = std::make_unique<Storage::BaseStorage>();
        mSettings = std::make_unique<Storage::UserSettingsInfo>(*mStorage);
        Host::Task<void> key = mStorage->InitializeAsync();
        Host::Task<void> load = mSettings->InitializeAsync();
        EXPECT_TRUE(Pump(key, load));
        load.Result();
        return *mSettings;
    }

    std::unique_ptr<Storage::BaseStorage> mStorage;
    std::unique_ptr<Storage::UserSettingsInfo> mSettings;
};

TEST_F(Localization, MissingTextsNameTheirIdAndTheEmptyIdIsEmpty) {
    const Nodus::GuidEx id("f1c5d2fe76726f376e38e718be73b01b");
    EXPECT_EQ(LocalizationManager::GetText(id), "Text not found(f1c5d2fe76726f376e38e718be73b01b)");
    EXPECT_EQ(LocalizationManager::GetText(SystemLanguage::German, Nodus::GuidEx(0, 0, 0, 1)),
              "Text not found(00000000000000000000000000000001)");
    EXPECT_EQ(LocalizationManager::GetText(Nodus::GuidEx::Empty), "");
    EXPECT_FALSE(LocalizationManager::HasText(id));
}

// No language pack exists yet, so whatever the settings hold, English is chosen and stored.
TEST_F(Localization, StartUpChoosesALanguageWithAPackAndStoresIt) {
    for (const SystemLanguage stored : {SystemLanguage::Unknown, SystemLanguage::French}) {
        LocalizationManager::Reset();
        Storage::UserSettingsInfo& settings = LoadSettings();
        settings.SetLanguage(stored);
        std::vector<std::string> journal;
        Listener label(journal, "label");
        LocalizationManager::Add(&label);

        Host::Task<void> start = LocalizationManager::InitializeAsync(settings);
        ASSERT_TRUE(Pump(start));
        start.Result();

        EXPECT_EQ(LocalizationManager::GetLanguage(), SystemLanguage::English);
        EXPECT_EQ(settings.Language(), SystemLanguage::English);
        EXPECT_EQ(journal, (std::vector<std::string>{"label", "label"})) << "told when added and when chosen";

        // The choice reached the file.
        Storage::UserSettingsInfo& reloaded = LoadSettings();
        EXPECT_EQ(reloaded.Language(), SystemLanguage::English);
        LocalizationManager::Reset();
    }
}

TEST_F(Localization, AFailingListenerIsLoggedAndTheOthersStillRedraw) {
    std::vector<std::string> journal;
    Listener broken(journal, "broken", true);
    Listener label(journal, "label");
    LocalizationManager::Add(&broken);
    LocalizationManager::Add(&label);
    journal.clear();

    LocalizationManager::ChangeLocalization();
    LocalizationManager::Remove(&broken);
    LocalizationManager::ChangeLocalization();

    EXPECT_EQ(journal, (std::vector<std::string>{"broken", "label", "label"}));
    EXPECT_EQ(Logs(LogKind::Exception).size(), 2u) << "once when added, once when told";
}

TEST_F(Localization, PlaceholdersAreReplacedByTheirConstants) {
    TextConstantsManager::AddConstant("Loot", [] { return std::string("12"); });
    TextConstantsManager::AddConstant("B", [] { return std::string("<b>"); });
    TextConstantsManager::SetConstant("LevelName", "Gas");
    TextConstantsManager::SetConstant("LevelName", "Pump room");
    TextConstantsManager::AddConstant("Loot", [] { return std::string("never"); });

    const std::vector<std::pair<std::string, std::string>> cases{
        {"You found %Loot% coins", "You found 12 coins"},
        {"%LevelName%: %Loot%/%Loot%", "Pump room: 12/12"},
        {"%Missing%", ""},
        {"before %Missing% after", "before  after"},
        {"100%", "100%"},
        {"no placeholder", "no placeholder"},
        {"%%", ""},
        {"a%B%c%d", "a<b>c"},
        {"%loot%", ""},
        {"", ""},
    };
    for (const auto& [text, processed] : cases)
        EXPECT_EQ(TextConstantsManager::ProcessText(text), processed) << text;
    EXPECT_TRUE(TextConstantsManager::HasConstants("%%"));
    EXPECT_FALSE(TextConstantsManager::HasConstants("100%"));
}

TEST_F(Localization, FunctionConstantsAreComputedAtEveryUse) {
    int deaths = 0;
    TextConstantsManager::AddConstant("DeathC3", [&deaths] { return std::to_string(deaths); });
    TextConstantsManager::AddConstant("Broken",
                                      []() -> std::string { throw std::runtime_error("no level record"); });

    EXPECT_EQ(TextConstantsManager::ProcessText("%DeathC3% deaths"), "0 deaths");
    deaths = 3;
    EXPECT_EQ(TextConstantsManager::ProcessText("%DeathC3% deaths"), "3 deaths");
    EXPECT_EQ(TextConstantsManager::ProcessText("[%Broken%] %DeathC3%"), "[Undefined] 3");
    EXPECT_EQ(LogTexts(LogKind::Error), std::vector<std::string>{"no level record"});
}

} // namespace
} // namespace ServicesTests
