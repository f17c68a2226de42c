/*
 * Exercises the static LocalizationManager and TextConstantsManager: loading packs, looking up and
 * choosing a language, telling listeners, and filling placeholders. Most tests run on the engine
 * of the shared fixture, write small tables into its content folder and then load them with
 * Reload, InitializationAsync or a first GetText. The start-up test builds a World with its own
 * engine for each case, because the device's locale is fixed when the engine is made. Since the
 * managers keep their state between calls, the order of steps within a test matters, and that test
 * resets the game state around its cases.
 */
#include "support/LanguageTables.h"
#include "support/ServicesFixture.h"

#include "game/core/GameClasses.h"
#include "game/core/GameState.h"
#include "game/core/localization/ILocalizationSupport.h"
#include "game/core/storage/BaseStorage.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/devtools/EngineClock.h"
#include "host/platform/SystemLanguage.h"
#include "nodus/base/GuidEx.h"
#include "nodus/timers/Clock.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace ServicesTests {
namespace {

using Host::LogKind;
using Host::SystemLanguage;
using Localization::LocalizationManager;
using Localization::TextConstantsManager;
using LocalizationTests::PackList;
using LocalizationTests::SimpleTable;

const Nodus::GuidEx Gear("0123456789abcdef0011223344556677");
// Has a text in the English table alone, which shows whether a German lookup falls back to
// English.
const Nodus::GuidEx OnlyEnglish("f1c5d2fe76726f376e38e718be73b01b");

// A listener that writes its name into a journal shared with others, so a test can read who was
// told and in which order. It holds the journal by reference, so the journal must be declared
// before it and outlive it.
class Listener : public Localization::ILocalizationSupport {
public:
    explicit Listener(std::vector<std::string>& journal, std::string name, bool fails = false)
        : mJournal(journal), mName(std::move(name)), mFails(fails) {}
    void ChangeLocalization() override {
        // Written first, so a call is on record even when the lines below change the listener list
        // or throw.
        mJournal.push_back(mName);
        if (Then) Then();
        if (mFails) throw std::runtime_error(mName + " cannot redraw");
    }
    // Optional action run during the notification; tests use it to change the listener list in the
    // middle of a walk.
    std::function<void()> Then;

private:
    std::vector<std::string>& mJournal;
    std::string mName;
    bool mFails;
};

// English and German tables in the content; German lacks one text.
void WriteEnglishAndGerman(const std::function<void(const std::string&, const std::string&)>& write) {
    // The writer is passed in because the two fixtures put files into different content folders.
    // The numbers 10 and 15 in the pack list are the values of SystemLanguage for English and
    // German.
    write("localization/English.bytes", SimpleTable({{Gear, u"gear"}, {OnlyEnglish, u"Cog"}}).String());
    write("localization/German.bytes", SimpleTable({{Gear, u"Zahnrad"}}).String());
    write("definitions/LocalizationManager.asset", PackList({{10, "English", "localization/English.bytes"},
                                                             {15, "Deutsch", "localization/German.bytes"}}));
}

class Localization : public ServicesTest {
protected:
    // A settings store loaded from an empty data folder.
    Storage::UserSettingsInfo& LoadSettings() {
        // The settings refer to the storage, so the storage is made first. A further call replaces
        // both objects and reads the file anew; a reference returned by an earlier call must not
        // be used after that.
        mStorage = std::make_unique<Storage::BaseStorage>();
        mSettings = std::make_unique<Storage::UserSettingsInfo>(*mStorage);
        Host::Task<void> key = mStorage->InitializeAsync();
        Host::Task<void> load = mSettings->InitializeAsync();
        EXPECT_TRUE(Pump(key, load));
        load.Result();
        return *mSettings;
    }

    void WritePacks() {
        WriteEnglishAndGerman(
            [this](const std::string& name, const std::string& text) { Write(name, text); });
    }

    // Runs the asynchronous load to its end and gives its failure as text, to be compared with
    // what Reload throws for the same content.
    std::string InitializationFailure() {
        Host::Task<void> load = LocalizationManager::InitializationAsync();
        EXPECT_TRUE(Pump(load));
        return DefinitionsTests::FailureOf(load);
    }

    // Declared before the settings that refer to it: members are destroyed in reverse order, so
    // the settings go first.
    std::unique_ptr<Storage::BaseStorage> mStorage;
    std::unique_ptr<Storage::UserSettingsInfo> mSettings;
};

TEST_F(Localization, MissingTextsNameTheirIdAndTheEmptyIdIsEmpty) {
    WritePacks();
    LocalizationManager::Reload();
    // Choosing a language works with packs alone; no settings have been loaded in this test.
    LocalizationManager::SetLanguage(SystemLanguage::German);
    ASSERT_EQ(LocalizationManager::GetLanguage(), SystemLanguage::German);

    EXPECT_EQ(LocalizationManager::GetText(Gear), "Zahnrad");
    EXPECT_EQ(LocalizationManager::GetText(OnlyEnglish), "Text not found(f1c5d2fe76726f376e38e718be73b01b)")
        << "no English in place of a German text";
    EXPECT_EQ(LocalizationManager::GetText(SystemLanguage::English, OnlyEnglish), "Cog");
    // A language without a pack gives the same answer as an id without a text, and throws nothing.
    EXPECT_EQ(LocalizationManager::GetText(SystemLanguage::French, Gear),
              "Text not found(0123456789abcdef0011223344556677)");
    EXPECT_EQ(LocalizationManager::GetText(SystemLanguage::German, Nodus::GuidEx(0, 0, 0, 1)),
              "Text not found(00000000000000000000000000000001)");
    // French has no pack here, so the empty id is answered without needing a table.
    for (const SystemLanguage language :
         {SystemLanguage::English, SystemLanguage::German, SystemLanguage::French})
        EXPECT_EQ(LocalizationManager::GetText(language, Nodus::GuidEx::Empty), "")
            << static_cast<int>(language);
    EXPECT_TRUE(LocalizationManager::HasText(Gear));
    // The lookups with a named language above did not change the current one: the text exists in
    // English, but the answer is still for German.
    EXPECT_FALSE(LocalizationManager::HasText(OnlyEnglish));
}

// Before start-up nothing is loaded: HasText leaves it so, GetText loads and answers in English.
TEST_F(Localization, ALookupBeforeStartUpLoadsThePacksAndSpeaksEnglish) {
    WritePacks();
    // Must come before the first GetText, which loads the packs and would hide whether HasText had
    // done so.
    EXPECT_FALSE(LocalizationManager::HasText(Gear));
    EXPECT_EQ(LocalizationManager::LanguagesCount(), 0) << "HasText loaded the packs";
    EXPECT_FALSE(LocalizationManager::HasLanguage(SystemLanguage::English));

    // With no language chosen yet, the lookup loads the packs itself and answers in English.
    EXPECT_EQ(LocalizationManager::GetText(Gear), "gear");
    EXPECT_EQ(LocalizationManager::LanguagesCount(), 2);
    EXPECT_TRUE(LocalizationManager::HasText(Gear));
    EXPECT_EQ(LocalizationManager::GetLanguage(), SystemLanguage::English);
}

// In display order; the first pack of a language answers for it.
TEST_F(Localization, PacksAreListedInTheAssetsOrder) {
    // Two packs share the language number 15, with German first and Swiss last, so the tests below
    // can tell the first match from a later one.
    Write("localization/English.bytes", SimpleTable({{Gear, u"gear"}}).String());
    Write("localization/German.bytes", SimpleTable({{Gear, u"Zahnrad"}}).String());
    Write("localization/Swiss.bytes", SimpleTable({{Gear, u"Zahnradli"}}).String());
    Write("definitions/LocalizationManager.asset",
          PackList({{15, "Deutsch", "localization/German.bytes"},
                    {10, "English", "localization/English.bytes"},
                    {15, "Schwiizerdütsch", "localization/Swiss.bytes"}}));
    LocalizationManager::Reload();

    ASSERT_EQ(LocalizationManager::LanguagesCount(), 3);
    EXPECT_EQ(LocalizationManager::GetPackIndex(SystemLanguage::German), 0);
    EXPECT_EQ(LocalizationManager::GetPackIndex(SystemLanguage::English), 1);
    // An absent language is reported as -1, which is not a valid argument for GetPackDesc, as
    // shown further down.
    EXPECT_EQ(LocalizationManager::GetPackIndex(SystemLanguage::French), -1);
    const std::vector<std::pair<SystemLanguage, std::string>> descs{
        {SystemLanguage::German, "Deutsch"},
        {SystemLanguage::English, "English"},
        {SystemLanguage::German, "Schwiizerdütsch"}};
    // The second German pack is reached by its position 2, although GetPackIndex gives 0 for its
    // language.
    for (int i = 0; i < 3; ++i) {
        const LocalizationManager::LanguagePackDesc desc = LocalizationManager::GetPackDesc(i);
        EXPECT_EQ(desc.Language, descs[static_cast<std::size_t>(i)].first) << i;
        EXPECT_EQ(desc.NativeName, descs[static_cast<std::size_t>(i)].second) << i;
    }
    // With three packs the valid positions are 0 to 2, so 3 and -1 are the nearest ones outside.
    EXPECT_THROW(LocalizationManager::GetPackDesc(3), Nodus::ArgumentOutOfRangeException);
    EXPECT_THROW(LocalizationManager::GetPackDesc(-1), Nodus::ArgumentOutOfRangeException);
    EXPECT_EQ(LocalizationManager::GetText(SystemLanguage::German, Gear), "Zahnrad");
}

TEST_F(Localization, ALanguageWithoutAPackSelectsEnglishAndEveryChoiceIsStoredAndTold) {
    WritePacks();
    Storage::UserSettingsInfo& settings = LoadSettings();
    Host::Task<void> start = LocalizationManager::InitializeAsync(settings);
    ASSERT_TRUE(Pump(start));
    start.Result();
    std::vector<std::string> journal;
    Listener label(journal, "label");
    // Added after start-up, so the choice made there is not in the journal. Adding tells the
    // listener at once, which is the first of the three entries.
    LocalizationManager::Add(&label);

    LocalizationManager::SetLanguage(SystemLanguage::German);
    EXPECT_EQ(settings.Language(), SystemLanguage::German);
    // Choosing the current language again tells nobody; otherwise the journal would hold four
    // entries.
    LocalizationManager::SetLanguage(SystemLanguage::German);
    // French has no pack and turns into English. That differs from the current German, so it
    // counts as a change and is stored as English, not as French.
    LocalizationManager::SetLanguage(SystemLanguage::French);
    EXPECT_EQ(LocalizationManager::GetLanguage(), SystemLanguage::English);
    EXPECT_EQ(settings.Language(), SystemLanguage::English);
    EXPECT_EQ(journal, (std::vector<std::string>{"label", "label", "label"}))
        << "told when added, then once for German and once for French turned English";
    // Builds a new storage and new settings over the same data folder, so the value comes from the
    // file and not from the object that was changed.
    EXPECT_EQ(LoadSettings().Language(), SystemLanguage::English) << "the choice reached the file";
}

TEST_F(Localization, ALoadThatFindsNoLanguageListFailsWithTheMessagesOfItsKind) {
    // One kind of broken content with the message each way of loading gives. The two are listed
    // apart because their wording can differ, as in the case of another type, where the spacing is
    // not the same.
    struct Case {
        const char* what;
        std::function<void()> content;
        std::string asynchronous;
        std::string synchronous;
        // A piece to look for in the cause of Reload's exception; the malformed file is expected
        // to be named there.
        std::string cause;
    };
    const std::string notCreated = "Resource 'LocalizationManager' not created.";
    const std::vector<Case> cases{
        {"no asset", [] {}, notCreated, notCreated, ""},
        {"another type",
         [this] {
             Write("definitions/LocalizationManager.asset", R"({"type": "LevelsDefines", "fields": {}})");
         },
         "Resource 'LocalizationManager' is not 'LocalizationManager'.",
         "Resource 'LocalizationManager'  is not 'LocalizationManager'.", ""},
        {"malformed", [this] { Write("definitions/LocalizationManager.asset", R"({"type": )"); }, notCreated,
         notCreated, "LocalizationManager.asset"},
        {"a broken table",
         [this] {
             // The length is given because the literal contains zero bytes, at the first of which
             // the string would otherwise end. The four bytes are the count 2 with nothing after
             // it, so entry 0 would start at 4, the end of the block.
             Write("localization/English.bytes", std::string("\x02\x00\x00\x00", 4));
             Write("definitions/LocalizationManager.asset",
                   PackList({{10, "English", "localization/English.bytes"}}));
         },
         "The language table localization/English.bytes: entry 0 of 2 starts past the end of the block (4 "
         "bytes).",
         "The language table localization/English.bytes: entry 0 of 2 starts past the end of the block (4 "
         "bytes).",
         ""},
        {"a pack without a table",
         [this] {
             // The pack has a language and a name but no asset; the message names it by its
             // position and its name.
             Write(
                 "definitions/LocalizationManager.asset",
                 R"({"type": "LocalizationManager", "fields": {"Packs": [{"Language": 10, "NativeName": "English"}]}})");
         },
         "The language pack 0 (English) has no table.", "The language pack 0 (English) has no table.", ""},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty content folder. The resource cache and the manager are
        // emptied as well, or what an earlier case left in them could answer in place of the new
        // files.
        std::filesystem::remove_all(content());
        std::filesystem::create_directories(content());
        engine.resources().Clear();
        LocalizationManager::Reset();
        c.content();
        EXPECT_EQ(InitializationFailure(), c.asynchronous) << c.what;
        try {
            // Runs right after the failed asynchronous load on the same content, so it also shows
            // that such a failure does not keep a later load from trying again and failing by
            // itself.
            LocalizationManager::Reload();
            ADD_FAILURE() << c.what << ": Reload did not fail";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.synchronous) << c.what;
            EXPECT_NE(DefinitionsTests::CauseOf(e).find(c.cause), std::string::npos)
                << c.what << ": " << DefinitionsTests::CauseOf(e);
        }
        EXPECT_EQ(LocalizationManager::LanguagesCount(), 0) << c.what;
        // With nothing loaded, GetText tries to load and passes the failure on; it does not answer
        // with a "Text not found" message.
        EXPECT_THROW(LocalizationManager::GetText(Gear), std::exception) << c.what;
    }
}

// Polled once per frame: the host's load is done at the end of the frame it was asked in.
TEST_F(Localization, TheAsynchronousLoadTakesAFrame) {
    WritePacks();
    // Starting the load returns at once. The first frame finishes the host's part at its end, and
    // the poll in the second frame sees it and fills the packs, which is why the count is still 0
    // in between.
    Host::Task<void> load = LocalizationManager::InitializationAsync();
    EXPECT_FALSE(load.IsCompleted());
    engine.loop().RunFrames(1);
    EXPECT_FALSE(load.IsCompleted()) << "the load is done at the end of the frame, seen in the next";
    EXPECT_EQ(LocalizationManager::LanguagesCount(), 0);
    engine.loop().RunFrames(1);
    ASSERT_TRUE(load.IsCompleted());
    load.Result();
    EXPECT_EQ(LocalizationManager::LanguagesCount(), 2);
}

TEST_F(Localization, AFailingListenerIsLoggedAndTheOthersStillRedraw) {
    std::vector<std::string> journal;
    Listener broken(journal, "broken", true);
    Listener label(journal, "label");
    LocalizationManager::Add(&broken);
    LocalizationManager::Add(&label);
    // Drops the entries made by adding. The log is not cleared, so the failure of the broken
    // listener on being added is still counted at the end.
    journal.clear();

    LocalizationManager::ChangeLocalization();
    // Once removed, the broken listener is not told again: the second walk adds one more "label"
    // and no third exception.
    LocalizationManager::Remove(&broken);
    LocalizationManager::ChangeLocalization();

    EXPECT_EQ(journal, (std::vector<std::string>{"broken", "label", "label"}));
    EXPECT_EQ(Logs(LogKind::Exception).size(), 2u) << "once when added, once when told";
}

// The walk ends once the index reaches the count, whatever the listeners removed meanwhile; one added
// meanwhile is told in the same walk.
TEST_F(Localization, ListenersThatRemoveOrAddListenersNeverSendTheWalkPastTheEnd) {
    std::vector<std::string> journal;
    Listener a(journal, "a"), b(journal, "b"), c(journal, "c"), d(journal, "d"), late(journal, "late");
    for (Listener* listener : {&a, &b, &c, &d}) LocalizationManager::Add(listener);
    journal.clear();

    // The walk tells a at index 0 and b at index 1. b then leaves a alone in the list, so the next
    // index, 2, is past the count of 1 and the walk ends without touching c or d.
    b.Then = [&] {
        LocalizationManager::Remove(&b);
        LocalizationManager::Remove(&c);
        LocalizationManager::Remove(&d);
    };
    LocalizationManager::ChangeLocalization();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));

    journal.clear();
    // The list holds a alone. During its turn a is replaced by late, which is told by Add itself;
    // the walk goes on with index 1 against a count of 1 and stops, so late is not told twice.
    a.Then = [&] {
        a.Then = nullptr;
        LocalizationManager::Remove(&a);
        LocalizationManager::Add(&late);
    };
    LocalizationManager::ChangeLocalization();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "late"}))
        << "told on being added; the walk then stood at the end";
    journal.clear();
    // A walk over the changed list, which shows that a and b really left it and that late stayed.
    LocalizationManager::ChangeLocalization();
    EXPECT_EQ(journal, (std::vector<std::string>{"late"}));
}

TEST_F(Localization, PlaceholdersAreReplacedByTheirConstants) {
    TextConstantsManager::AddConstant("Loot", [] { return std::string("12"); });
    TextConstantsManager::AddConstant("B", [] { return std::string("<b>"); });
    // SetConstant replaces an earlier value, so "Pump room" holds. AddConstant keeps the one
    // already there, so the second "Loot" below has no effect and 12 stays.
    TextConstantsManager::SetConstant("LevelName", "Gas");
    TextConstantsManager::SetConstant("LevelName", "Pump room");
    TextConstantsManager::AddConstant("Loot", [] { return std::string("never"); });

    // A text with a single '%' has no pair and comes back whole. In "a%B%c%d" the first pair
    // becomes <b>, c is copied, and the third '%' opens a name that never closes, so it is dropped
    // with the d after it. Names are compared with their case, so loot does not find Loot.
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
    // The question is whether the text holds a pair of '%', not whether a constant of that name
    // exists.
    EXPECT_TRUE(TextConstantsManager::HasConstants("%%"));
    EXPECT_FALSE(TextConstantsManager::HasConstants("100%"));

    // "%%" names the constant of the empty name, once there is one.
    TextConstantsManager::SetConstant("", "%");
    // The inserted "%" is not scanned again. If it were, it would pair with the '%' before Loot
    // and the rest would come out wrong.
    EXPECT_EQ(TextConstantsManager::ProcessText("100%% of %Loot%"), "100% of 12");
}

TEST_F(Localization, FunctionConstantsAreComputedAtEveryUse) {
    int deaths = 0;
    // Captures the counter by reference, so the change to 3 below reaches the next use without the
    // constant being set again.
    TextConstantsManager::AddConstant("DeathC3", [&deaths] { return std::to_string(deaths); });
    TextConstantsManager::AddConstant("Broken",
                                      []() -> std::string { throw std::runtime_error("no level record"); });

    EXPECT_EQ(TextConstantsManager::ProcessText("%DeathC3% deaths"), "0 deaths");
    deaths = 3;
    EXPECT_EQ(TextConstantsManager::ProcessText("%DeathC3% deaths"), "3 deaths");
    // A constant whose function throws shows as "Undefined" and its message goes to the log; the
    // placeholders after it are still filled.
    EXPECT_EQ(TextConstantsManager::ProcessText("[%Broken%] %DeathC3%"), "[Undefined] 3");
    EXPECT_EQ(LogTexts(LogKind::Error), std::vector<std::string>{"no level record"});
}

// Start-up on an engine of its own per case, as the device's locale is an engine option; frames of a third
// of a second on the engine's clock, so the seconds logged need rounding.
class LocalizationStartUp : public ::testing::Test {
protected:
    // An engine with folders, clock and log of its own, built for one case and taken down at its
    // end. The log handler captures this, so a World must stay where it was made.
    struct World {
        explicit World(const std::string& locale, const std::filesystem::path& root) {
            // Deletes what the previous case wrote, so no stored language or pack list carries
            // over into this one.
            std::filesystem::remove_all(root);
            Host::EngineOptions options;
            options.contentFolder = root / "content";
            options.dataFolder = root / "data";
            options.locale = locale;
            options.frameLength = 1.0f / 3.0f;
            engine = std::make_unique<Host::Engine>(options);
            engine->log().SetHandler([this](const std::string& message, const std::string&, LogKind) {
                // Guards logs, so that a message may also arrive from a thread other than the
                // test's.
                std::lock_guard lock(mutex);
                logs.push_back(message);
            });
            Assets::Scripts::DeclareDefinitionClasses(engine->classes());
            clock = std::make_unique<Assets::Scripts::DevTools::EngineClock>(engine->time());
            // The timers read this engine's clock, whose time moves by a third of a second per
            // frame. The measured duration thus follows from the number of frames and not from the
            // speed of the machine.
            Nodus::Timers::SetClock(*clock);
        }
        ~World() {
            // The timers' clock is a global setting, so it is put back first, while the clock and
            // the engine it reads still exist. The storage goes next and the engine last.
            Nodus::Timers::ResetClock();
            storage.reset();
            engine.reset();
        }

        void Write(const std::string& name, const std::string& text) {
            const std::filesystem::path path = engine->options().contentFolder / name;
            std::filesystem::create_directories(path.parent_path());
            // Binary mode keeps the table bytes unchanged on every platform. The stream is a
            // temporary that closes at the end of the statement, so the file is complete before a
            // load can read it.
            std::ofstream(path, std::ios::binary) << text;
        }
        template <class... T> bool Pump(Host::Task<T>&... tasks) {
            return engine->loop().RunUntil(
                [&] {
                    // Waits for background jobs before asking the tasks, so the number of frames
                    // does not depend on how fast the workers are.
                    engine->tasks().WaitForWorkerJobs(std::chrono::seconds(30));
                    return (tasks.IsCompleted() && ...);
                },
                1000);
        }
        // Reads the settings from the file into a new object over the same storage, so a second
        // call shows what was saved. The storage must have been created before.
        std::unique_ptr<Storage::UserSettingsInfo> LoadSettings() {
            auto settings = std::make_unique<Storage::UserSettingsInfo>(*storage);
            Host::Task<void> load = settings->InitializeAsync();
            EXPECT_TRUE(Pump(load));
            load.Result();
            return settings;
        }

        // Declared with logs ahead of the engine, so both outlive it and the log handler has them
        // for as long as the engine may log.
        std::mutex mutex;
        std::vector<std::string> logs;
        std::unique_ptr<Host::Engine> engine;
        std::unique_ptr<Assets::Scripts::DevTools::EngineClock> clock;
        std::unique_ptr<Storage::BaseStorage> storage;
    };

    // The process id in the folder name keeps test runs that go on at the same time out of each
    // other's files.
    LocalizationStartUp()
        : mRoot(std::filesystem::temp_directory_path() /
                ("cogmire-localization-" + std::to_string(::getpid()))) {
        Assets::Scripts::Core::ResetGameState();
    }
    ~LocalizationStartUp() override {
        Assets::Scripts::Core::ResetGameState();
        std::error_code error;
        // The overload with an error code does not throw on a file system error, which matters
        // inside a destructor.
        std::filesystem::remove_all(mRoot, error);
    }

    std::filesystem::path mRoot;
};

TEST_F(LocalizationStartUp, ChoosesTheStoredLanguageOrTheDevicesWhenItHasAPackElseEnglishAndSavesIt) {
    struct Case {
        const char* what;
        // Unknown stands for no stored choice, which is when the device's locale is looked at.
        SystemLanguage stored;
        std::string locale;
        bool germanPack;
        SystemLanguage chosen;
    };
    const std::vector<Case> cases{
        {"none stored, a German device", SystemLanguage::Unknown, "de_DE.UTF-8", true,
         SystemLanguage::German},
        {"none stored, a German device, no German pack", SystemLanguage::Unknown, "de_DE.UTF-8", false,
         SystemLanguage::English},
        {"none stored, a device without a language", SystemLanguage::Unknown, "C", true,
         SystemLanguage::English},
        {"French stored, no French pack", SystemLanguage::French, "de_DE.UTF-8", true,
         SystemLanguage::English},
        {"German stored, an English device", SystemLanguage::German, "en_GB.UTF-8", true,
         SystemLanguage::German},
        {"English stored, a German device", SystemLanguage::English, "de_DE.UTF-8", true,
         SystemLanguage::English},
    };
    for (const Case& c : cases) {
        // Clears the managers' static state, so that packs, language and listeners of the case
        // before do not count for this one.
        Assets::Scripts::Core::ResetGameState();
        World world(c.locale, mRoot);
        const auto write = [&world](const std::string& name, const std::string& text) {
            world.Write(name, text);
        };
        WriteEnglishAndGerman(write);
        // Overwrites the list with English alone. The German table stays on disk, so it is the
        // list and not the files that decides which languages exist.
        if (!c.germanPack)
            world.Write("definitions/LocalizationManager.asset",
                        PackList({{10, "English", "localization/English.bytes"}}));
        world.storage = std::make_unique<Storage::BaseStorage>();
        Host::Task<void> key = world.storage->InitializeAsync();
        ASSERT_TRUE(world.Pump(key));
        // Declared after world and so destroyed before it, while the storage it refers to is still
        // there.
        std::unique_ptr<Storage::UserSettingsInfo> settings = world.LoadSettings();
        settings->SetLanguage(c.stored);
        std::vector<std::string> journal;
        Listener label(journal, "label");
        // Added before start-up, unlike in the test above, so the journal holds one entry for
        // adding and one for the language chosen at start.
        LocalizationManager::Add(&label);

        const float before = world.engine->time().realtimeSinceStartup();
        Host::Task<void> start = LocalizationManager::InitializeAsync(*settings);
        ASSERT_TRUE(world.Pump(start)) << c.what;
        start.Result();
        const float seconds = world.engine->time().realtimeSinceStartup() - before;

        EXPECT_EQ(LocalizationManager::GetLanguage(), c.chosen) << c.what;
        EXPECT_EQ(settings->Language(), c.chosen) << c.what;
        // A second settings object read from disk: the language actually chosen must be saved, for
        // example English where French was stored without a pack.
        EXPECT_EQ(world.LoadSettings()->Language(), c.chosen)
            << c.what << ": the file holds another language";
        EXPECT_EQ(journal, (std::vector<std::string>{"label", "label"}))
            << c.what << ": told when added and when chosen";

        std::smatch logged;
        const std::regex timing(
            R"(<color=#99ff99>Time initialize LocalizationManager: (\d+(\.\d{1,2})?)\.</color>)");
        // Keeps the last message that mentions the manager; when there is none it stays empty and
        // the match below fails. The match results point into this string, so it must live as long
        // as they are read.
        std::string line;
        for (const std::string& message : world.logs)
            if (message.find("LocalizationManager") != std::string::npos) line = message;
        ASSERT_TRUE(std::regex_match(line, logged, timing)) << c.what << ": " << line;
        // The log rounds to hundredths, so it may be off by half of one. Two frames, for example,
        // take 0.6667 seconds and are logged as 0.67, a difference of 0.0033.
        EXPECT_NEAR(std::stod(logged[1]), seconds, 0.005) << c.what << ": " << line;
        // One frame is 0.333 seconds long, so this asks for at least one full frame between start
        // and end.
        EXPECT_GT(seconds, 0.3f) << "the packs and the settings take frames";
        // The label dies at the end of this pass, so it must leave the manager's list before that.
        LocalizationManager::Remove(&label);
    }
}

} // namespace
} // namespace ServicesTests
