/*
 * Exercises the one shared instance that a definitions class keeps of itself, through the
 * synchronous Initialize, InitializeAsync, Instance and Reset. A load reads the asset named after
 * the class, and Instance throws until one has succeeded. The instance belongs to the engine's
 * resources, so clearing them or ending the engine takes it away. The instance and the task of the
 * last asynchronous load are static state, which is why order matters within these tests. The
 * later tests add the store interface that waits on such a load, and the lifetime of the engine
 * itself.
 */
#include "support/DefinitionsFixture.h"

#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/definitions/QuestItemsDefines.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "host/content/Resources.h"
#include "nodus/base/Exceptions.h"

#include <filesystem>
#include <string>

namespace DefinitionsTests {
namespace {

using namespace Assets::Scripts::Core;

// The smallest content that shows a real read: one item, whose Color 3 is checked as Green after
// the load.
constexpr const char* QuestItems = R"({"type": "QuestItemsDefines", "fields": {"Items": [
    {"Name": "Gum", "Id": "402ca3819e803281fd2c2dce0cd96d16", "Color": 3}]}})";

class StaticLinkerInstanceTest : public TempDefinitionsTest {
protected:
    // Turns the state of the instance into a text that can be compared: the exception's message
    // when there is none, an empty text when Instance() succeeds. An exception of another type is
    // not caught and fails the test.
    std::string InstanceFailure() {
        try {
            QuestItemsDefines::Instance();
        } catch (const Nodus::Exception& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(StaticLinkerInstanceTest, TheLoadSetsTheInstanceBeforeItReturnsAndLogsItsTime) {
    EXPECT_EQ(InstanceFailure(), "Resource 'QuestItemsDefines' not created.");
    // Before the first asynchronous load there is no task at all, which differs from a task that
    // failed.
    EXPECT_FALSE(QuestItemsDefines::GetInitializeTask().valid());
    Write("definitions/QuestItemsDefines.asset", QuestItems);

    Host::Task<void> load = QuestItemsDefines::InitializeAsync();

    // No frame has run: start-up reads the instance without waiting.
    ASSERT_TRUE(load.IsCompletedSuccessfully()) << FailureOf(load);
    EXPECT_TRUE(QuestItemsDefines::GetInitializeTask().IsCompletedSuccessfully());
    QuestItemsDefines& items = QuestItemsDefines::Instance();
    // The instance is the very object the resources hold under that path, not a copy of it.
    EXPECT_EQ(&items, engine.resources().LoadAsset("definitions/QuestItemsDefines"));
    ASSERT_EQ(items.Items.size(), 1u);
    EXPECT_EQ(items.Items[0].Color, Assets::Scripts::Core::Gameplay::ColorGroup::Green);

    const auto logs = Logs(Host::LogKind::Log);
    ASSERT_EQ(logs.size(), 1u);
    const std::string& text = logs[0].message;
    const std::string prefix = "<color=#99ff99>Time initialize QuestItemsDefines: ";
    // rfind with position 0 can match only at the start, so this is a test for the prefix.
    ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
    // Guards the cuts below. The ending ".</color>" has 9 characters, and a shorter text would
    // make the length passed to substr wrap round.
    ASSERT_GE(text.size(), prefix.size() + std::string(".</color>").size());
    EXPECT_EQ(text.substr(text.size() - 9), ".</color>") << text;
    // What is left between prefix and ending is the number: "0.25.</color>" leaves "0.25". The
    // full stop of the sentence belongs to the ending, not to the number.
    const std::string seconds = text.substr(prefix.size(), text.size() - prefix.size() - 9);
    EXPECT_EQ(seconds.find_first_not_of("0123456789."), std::string::npos) << seconds;
    const auto point = seconds.find('.');
    // At most two decimals are allowed, and a whole number without a point passes too. For "0.25"
    // the size is 4 and the point is at 1, so 4 - 1 - 1 gives 2.
    if (point != std::string::npos) {
        EXPECT_LE(seconds.size() - point - 1, 2u) << seconds;
    }
}

// The three cases are no file, an asset of another class, and a text file that answers to the same
// name because the load gives no extension. A resource of the wrong type gets a message naming
// both types, a missing one the general message.
TEST_F(StaticLinkerInstanceTest, AMissingOrForeignResourceFailsTheLoadWithItsText) {
    struct Case {
        const char* file;
        const char* text;
        const char* failure;
    };
    const Case cases[] = {
        {nullptr, nullptr, "Resource 'QuestItemsDefines' not created."},
        {"definitions/QuestItemsDefines.asset", R"({"type": "StoriesItemsDefines", "fields": {}})",
         "Resource 'StoriesItemsDefines' is not 'QuestItemsDefines'."},
        {"definitions/QuestItemsDefines.txt", "plain text",
         "Resource 'TextAsset' is not 'QuestItemsDefines'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        engine.resources().Clear();
        // Removes the file of the previous case. Otherwise the .asset of the second case would
        // still lie beside the .txt of the third under the same name.
        std::filesystem::remove_all(content() / "definitions");
        if (c.file) Write(c.file, c.text);

        Host::Task<void> load = QuestItemsDefines::InitializeAsync();

        ASSERT_TRUE(load.IsFaulted());
        EXPECT_EQ(FailureOf(load), c.failure);
        // The failure is kept in the class's own task as well as in the returned one, so code that
        // asks for the task later sees the same text.
        EXPECT_EQ(FailureOf(QuestItemsDefines::GetInitializeTask()), c.failure);
        // Whatever made the load fail, Instance() reports only that there is no instance. The
        // precise reason is found in the task.
        EXPECT_EQ(InstanceFailure(), "Resource 'QuestItemsDefines' not created.");
        // With no instance to reuse, the synchronous call tries the load again and throws in place
        // of returning a failed task.
        EXPECT_THROW(QuestItemsDefines::Initialize(), Nodus::Exception);
    }
    // The time is logged for a load that succeeded, so three failures leave no line.
    EXPECT_TRUE(Logs(Host::LogKind::Log).empty());
}

// The outer message stays the same for broken content, and the detail travels in the nested cause.
// The cases go from cut-off JSON through an unknown type, field or key to values of the wrong
// form, such as an upper-case id, an id of 31 digits or a fraction for an enum.
TEST_F(StaticLinkerInstanceTest, MalformedContentFailsAsNotCreatedCarryingTheCause) {
    struct Case {
        const char* text;
        const char* cause;
    };
    const Case cases[] = {
        {R"({"type": "QuestItemsDefines", "fields": {"Items": [)", "QuestItemsDefines.asset"},
        {R"({"type": "NoSuchDefines", "fields": {}})", "unknown asset type 'NoSuchDefines'"},
        {R"({"type": "QuestItemsDefines", "fields": {"Entries": []}})", "no field 'Entries'"},
        {R"({"type": "QuestItemsDefines", "fields": {"Items": [{"Nmae": "Gum"}]}})", "unknown field 'Nmae'"},
        // Ids are exactly 32 lower-case digits.
        {R"({"type": "QuestItemsDefines", "fields": {"Items": [{"Id": "402CA3819E803281FD2C2DCE0CD96D16"}]}})",
         "field 'Id'"},
        {R"({"type": "QuestItemsDefines", "fields": {"Items": [{"Id": "402ca3819e803281fd2c2dce0cd96d1"}]}})",
         "field 'Id'"},
        {R"({"type": "QuestItemsDefines", "fields": {"Items": [{"UIIcon": 5}]}})", "field 'UIIcon'"},
        {R"({"type": "QuestItemsDefines", "fields": {"Items": [{"MapViewTemplate": {"template": "Nope"}}]}})",
         "no template 'Nope'"},
        {R"({"type": "QuestItemsDefines", "fields": {"Items": [{"Color": 1.5}]}})", "field 'Color'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine.resources().Clear();
        Write("definitions/QuestItemsDefines.asset", c.text);
        try {
            QuestItemsDefines::Initialize();
            ADD_FAILURE() << "loaded";
        } catch (const Nodus::Exception& e) {
            EXPECT_STREQ(e.what(), "Resource 'QuestItemsDefines' not created.");
            // Only a part of the cause is looked for, enough to show that it names the file, type,
            // field or template concerned.
            EXPECT_NE(CauseOf(e).find(c.cause), std::string::npos) << CauseOf(e);
        }
        EXPECT_EQ(InstanceFailure(), "Resource 'QuestItemsDefines' not created.");
    }
}

TEST_F(StaticLinkerInstanceTest, InitializeLoadsOnceWhileEveryAsyncLoadReads) {
    Write("definitions/QuestItemsDefines.asset", QuestItems);
    QuestItemsDefines::Initialize();
    QuestItemsDefines* first = &QuestItemsDefines::Instance();
    // With the file gone, any further read would fail, so the next Initialize can succeed only by
    // keeping the instance it has.
    std::filesystem::remove(content() / "definitions/QuestItemsDefines.asset");

    // Loaded already: the content is not read again.
    EXPECT_NO_THROW(QuestItemsDefines::Initialize());
    EXPECT_EQ(&QuestItemsDefines::Instance(), first);
    // Initialize writes no time to the log; that belongs to InitializeAsync.
    EXPECT_TRUE(Logs(Host::LogKind::Log).empty());

    // An asynchronous load reads again; its failure keeps the instance it had.
    Host::Task<void> failed = QuestItemsDefines::InitializeAsync();
    EXPECT_EQ(FailureOf(failed), "Resource 'QuestItemsDefines' not created.");
    EXPECT_EQ(&QuestItemsDefines::Instance(), first);

    // With the resources dropped, the old instance is gone and a new load replaces it.
    Write("definitions/QuestItemsDefines.asset", QuestItems);
    engine.resources().Clear();
    // The class does not keep the object alive: once the resources let go of it, Instance() throws
    // again although nobody called Reset.
    EXPECT_EQ(InstanceFailure(), "Resource 'QuestItemsDefines' not created.");
    Host::Task<void> second = QuestItemsDefines::InitializeAsync();
    ASSERT_TRUE(second.IsCompletedSuccessfully()) << FailureOf(second);
    // The new instance is compared with the one in the resources and not with first, which points
    // to an object that no longer exists.
    EXPECT_EQ(&QuestItemsDefines::Instance(), engine.resources().LoadAsset("definitions/QuestItemsDefines"));
    EXPECT_EQ(QuestItemsDefines::Instance().Items.size(), 1u);
}

TEST_F(StaticLinkerInstanceTest, EachAssetClassKeepsItsOwnInstance) {
    Write("definitions/QuestItemsDefines.asset", QuestItems);
    Write("definitions/StoriesItemsDefines.asset", R"({"type": "StoriesItemsDefines", "fields": {}})");
    QuestItemsDefines::Initialize();
    // Loading one class must not make an instance of another appear.
    EXPECT_THROW(StoriesItemsDefines::Instance(), Nodus::Exception);
    StoriesItemsDefines::Initialize();
    // The two classes are unrelated pointer types, so both are cast to their common base to be
    // comparable.
    EXPECT_NE(static_cast<Host::Object*>(&StoriesItemsDefines::Instance()),
              static_cast<Host::Object*>(&QuestItemsDefines::Instance()));

    // Reset drops the instance of the class it is called on and leaves the others alone.
    QuestItemsDefines::Reset();
    EXPECT_EQ(InstanceFailure(), "Resource 'QuestItemsDefines' not created.");
    EXPECT_NO_THROW(StoriesItemsDefines::Instance());
}

TEST_F(StaticLinkerInstanceTest, TheStoresWaitForTheDefaultTemplatesLoad) {
    {
        // Never loaded.
        DefaultTemplatesLinker unloaded;
        Host::Task<void> wait = unloaded.WaitLoadedAsync();
        // The wait concerns the load of the class, not the object it is called on: an object built
        // by hand exists, yet its wait fails because no load has succeeded.
        EXPECT_EQ(FailureOf(wait), "Resource 'DefaultTemplatesLinker' not created.");
    }

    // The linker refers to the levels by asset path, so loading it brings the levels along and
    // lookups by id work straight after.
    Write(
        "definitions/DefaultTemplatesLinker.asset",
        R"({"type": "DefaultTemplatesLinker", "fields": {"LevelsDefines": {"asset": "definitions/Levels"}}})");
    Write("definitions/Levels.asset", R"({"type": "LevelsDefines", "fields": {"Levels": [
        {"Name": "A01", "Id": "0123456789abcdef0123456789abcdef", "Version": 3, "AvailableLoot": 12,
         "Bounds": [10, 5, -4, 8], "Type": 33}]}})");
    Host::Task<void> load = DefaultTemplatesLinker::InitializeAsync();
    ASSERT_TRUE(load.IsCompletedSuccessfully()) << FailureOf(load);
    Storage::IStoreDefinitions* definitions = &DefaultTemplatesLinker::Instance();
    Host::Task<void> first = definitions->WaitLoadedAsync();
    // A second wait is asked for to show that one finished load can serve several waiters.
    Host::Task<void> second = definitions->WaitLoadedAsync();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());

    const auto level = definitions->TryGetLevel(Nodus::GuidEx("0123456789abcdef0123456789abcdef"));
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->Name, "A01");
    EXPECT_EQ(level->Version, 3);
    EXPECT_EQ(level->AvailableLoot, 12);
    EXPECT_TRUE(level->IsIncludedAndPlayable());
    // A negative size is turned into ordered corners. From [10, 5, -4, 8], x runs from 10 to 10 -
    // 4 = 6 and y from 5 to 5 + 8 = 13, giving the corners (6, 5) and (10, 13).
    EXPECT_EQ(level->GetBounds(), Nodus::Bounds2i(6, 5, 10, 13));
    // An id that no level has gives an empty optional, not an exception.
    EXPECT_FALSE(definitions->TryGetLevel(Nodus::GuidEx::Empty).has_value());
    EXPECT_FALSE(definitions->TryGetLevel(Nodus::GuidEx("00000000000000000000000000000001")).has_value());

    // A failed load fails every waiter.
    std::filesystem::remove(content() / "definitions/DefaultTemplatesLinker.asset");
    Host::Task<void> failed = DefaultTemplatesLinker::InitializeAsync();
    // The pointer is still good, since a failed load keeps the earlier instance. Even so the wait
    // fails, because it follows the latest load.
    Host::Task<void> wait = definitions->WaitLoadedAsync();
    EXPECT_EQ(FailureOf(wait), "Resource 'DefaultTemplatesLinker' not created.");
}

// Uses no fixture because the engine has to end in the middle of the test, which the inner block
// brings about.
TEST(StaticLinkerInstanceLifetime, TheInstanceGoesWithTheEngineThatLoadedIt) {
    // The instances are static and outlive a test, so they are cleared here and again at the end,
    // to keep other tests in the same process from meeting them.
    Assets::Scripts::Core::DefinitionTypes::ResetInstances();
    {
        Host::EngineOptions options;
        // Reads the content of the source tree, so the test also needs a valid QuestItemsDefines
        // asset there.
        options.contentFolder = std::filesystem::path(COGMIRE_SOURCE_DIR) / "content";
        options.dataFolder = std::filesystem::temp_directory_path() / "cogmire-definitions-lifetime";
        Host::Engine engine(options);
        engine.log().SetHandler([](const std::string&, const std::string&, Host::LogKind) {});
        // Classes are declared before the load, since an asset names its class by text and an
        // undeclared name is refused.
        Assets::Scripts::DeclareDefinitionClasses(engine.classes());
        QuestItemsDefines::Initialize();
        EXPECT_NO_THROW(QuestItemsDefines::Instance());
    }
    EXPECT_THROW(QuestItemsDefines::Instance(), Nodus::Exception);
    Assets::Scripts::Core::DefinitionTypes::ResetInstances();
    // With an error_code, remove_all reports a failure there and does not throw, so a leftover
    // folder cannot fail the test.
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "cogmire-definitions-lifetime",
                                error);
}

} // namespace
} // namespace DefinitionsTests
