#include "support/StorageFixture.h"

#include "nodus/base/Param.h"

namespace Assets::Scripts::Core::Storage::Tests {
namespace {

using Nodus::GuidEx;
using Nodus::Param;

const GuidEx kKeyA(1, 2, 3, 4);

// The byte form of an empty List.
const Bytes kEmptyList = {0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

class UserStorageProtocolTest : public StorageTest {};

TEST_F(UserStorageProtocolTest, StartWaitsForTheKeyAndLogsTheTimes) {
    WriteFile("UserStorageInfo.dat", KeyFile());
    // One variable under kKeyA holding Int 9, written by hand.
    const Bytes payload = Concat({{0x08, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00},
                                  {0x08, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00},
                                  {0x06, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00},
                                  kKeyA.ToByteArray(),
                                  {0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00}});
    WriteFile("UserProgressInfo.dat", StoreFileBytes(payload, 0x41));
    auto run = StartStores();
    EXPECT_EQ(run->progress.GetIntVariable(kKeyA), 9);
    for (const char* name : {"BaseStorage", "UserProgressInfo", "UserLevelsInfo", "UserAnalyticsInfo"}) {
        SCOPED_TRACE(name);
        bool found = false;
        for (const std::string& text : LogTexts(Host::LogKind::Log)) {
            const std::string head = std::string("<color=#99ff99>Time initialize ") + name + ": ";
            found = found || (text.rfind(head, 0) == 0 && text.ends_with(".</color>"));
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(UserStorageProtocolTest, FailedFileIsSetAsideOnceBeforeTheFirstSave) {
    struct Case {
        const char* name;
        Bytes file;
        const char* logged;
    };
    const Case cases[] = {
        {"file of a newer build", StoreFileBytes(kEmptyList, 0x41, 2), "Version not supported."},
        // A List holding one Int: sound bytes, but not a progress entry.
        {"payload of another shape",
         StoreFileBytes(Concat({{0x08, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00},
                                {0x03, 0x00, 0x00, 0x00},
                                {0x04, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00}}),
                        0x41),
         "progress entry"},
    };
    WriteFile("UserStorageInfo.dat", KeyFile());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLogs();
        std::filesystem::remove(File("UserProgressInfo.dat.bad"));
        WriteFile("UserProgressInfo.dat", c.file);

        auto run = StartStores();
        EXPECT_TRUE(Logged(Host::LogKind::Exception, c.logged));
        EXPECT_EQ(ReadFile("UserProgressInfo.dat"), c.file);

        run->progress.SetVariable(kKeyA, Param(std::int32_t{1}), SaveType::Storage);
        EXPECT_EQ(ReadFile("UserProgressInfo.dat.bad"), c.file);
        EXPECT_TRUE(Logged(Host::LogKind::Warning, "UserProgressInfo.dat.bad"));
        run->progress.SetVariable(kKeyA, Param(std::int32_t{2}), SaveType::Storage);
        EXPECT_EQ(ReadFile("UserProgressInfo.dat.bad"), c.file);

        run = StartStores();
        EXPECT_EQ(run->progress.GetIntVariable(kKeyA), 2);
    }
}

TEST_F(UserStorageProtocolTest, FailedFileThatCannotBeSetAsideIsNeverReplaced) {
    WriteFile("UserStorageInfo.dat", KeyFile());
    const Bytes damaged = StoreFileBytes(kEmptyList, 0x41, 1, {});
    WriteFile("UserLevelsInfo.dat", damaged);
    // A folder in the way of the rename.
    std::filesystem::create_directories(File("UserLevelsInfo.dat.bad") / "inside");

    auto run = StartStores();
    run->levels.Clear();
    EXPECT_EQ(ReadFile("UserLevelsInfo.dat"), damaged);
    EXPECT_TRUE(Logged(Host::LogKind::Error, "UserLevelsInfo.dat"));

    std::filesystem::remove_all(File("UserLevelsInfo.dat.bad"));
    run->levels.Clear();
    EXPECT_EQ(ReadFile("UserLevelsInfo.dat.bad"), damaged);
    EXPECT_EQ(run->storage.Load(File("UserLevelsInfo.dat")).Count(), 0);
}

TEST_F(UserStorageProtocolTest, FailedSaveIsLoggedAndKeepsTheChangeInMemory) {
    auto run = StartStores();
    run->progress.SetVariable(kKeyA, Param(std::int32_t{1}), SaveType::Storage);
    const Bytes before = ReadFile("UserProgressInfo.dat");

    engine.dataFolder().SetWriteFault({std::nullopt, true, true});
    EXPECT_TRUE(run->progress.SetVariable(kKeyA, Param(std::int32_t{2}), SaveType::Storage));
    engine.dataFolder().SetWriteFault({});

    EXPECT_TRUE(Logged(Host::LogKind::Exception, "Error writing to file: "));
    EXPECT_EQ(run->progress.GetIntVariable(kKeyA), 2);
    EXPECT_EQ(ReadFile("UserProgressInfo.dat"), before);
    run = StartStores();
    EXPECT_EQ(run->progress.GetIntVariable(kKeyA), 1);
}

TEST_F(UserStorageProtocolTest, FailedDefinitionsEndTheStartWithoutReading) {
    mDefinitions.mFailLoad = true;
    WriteFile("UserProgressInfo.dat", Bytes(30, 0x55));
    Stores stores(mDefinitions);
    Host::Task<void> key = stores.storage.InitializeAsync();
    Host::Task<void> progress = stores.progress.InitializeAsync();
    Host::Task<void> analytics = stores.analytics.InitializeAsync();
    ASSERT_TRUE(Pump(key, progress, analytics));
    EXPECT_TRUE(progress.IsFaulted());
    EXPECT_TRUE(analytics.IsCompletedSuccessfully());
    // The damaged progress file was never read, so nothing was logged about it.
    EXPECT_TRUE(Logs(Host::LogKind::Exception).empty());
}

} // namespace
} // namespace Assets::Scripts::Core::Storage::Tests
