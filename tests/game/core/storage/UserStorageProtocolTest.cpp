/*
 * Drives the user stores through real files in a test folder and checks what a start, a save and a
 * set-aside leave on disk, in memory, in the log and with the observer. The usual path is to write
 * files by hand, start the stores, change a value, and read the files back. A load that fails
 * leaves the file alone. It is moved to a ".bad" name before a save replaces it, or by an explicit
 * call when nothing did. Write faults switched on in the data folder stand for a full or failing
 * disk and must be cleared before the recovery steps.
 */
#include "support/StorageFixture.h"

#include "game/core/storage/IStorageObserver.h"
#include "nodus/base/Param.h"

#include <mutex>
#include <utility>

namespace Assets::Scripts::Core::Storage::Tests {
namespace {

using Nodus::GuidEx;
using Nodus::Param;

// The one variable key these tests use. Its value has no meaning of its own, but its 16 bytes also
// go into a payload written by hand below.
const GuidEx kKeyA(1, 2, 3, 4);

// The byte form of an empty List.
const Bytes kEmptyList = {0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class UserStorageProtocolTest : public StorageTest {};

// Each file the container saved with its size, or gave up with its reason, in order.
class RecordingObserver final : public IStorageObserver {
public:
    // The observer is one static slot of BaseStorage. A second recorder would take the slot from
    // the first and, on its way out, leave it empty, so a test should hold one at a time.
    RecordingObserver() { BaseStorage::SetObserver(this); }
    // Empties the slot so that no store is left calling a destroyed object.
    ~RecordingObserver() override { BaseStorage::SetObserver(nullptr); }

    void OnFileSaved(const std::filesystem::path& path, std::size_t bytes) override {
        // Both callbacks and Take share the lock, so events may arrive on another thread than the
        // one that reads them.
        const std::lock_guard lock(mMutex);
        mEvents.push_back(path.filename().string() + " saved, " + std::to_string(bytes) + " bytes");
    }
    void OnFileNotSaved(const std::filesystem::path& path, const std::string& reason) override {
        const std::lock_guard lock(mMutex);
        mEvents.push_back(path.filename().string() + " not saved: " + reason);
    }
    std::vector<std::string> Take() {
        const std::lock_guard lock(mMutex);
        // Hands the events over and leaves the list empty, so a later Take returns just what
        // happened since this one.
        return std::exchange(mEvents, {});
    }

private:
    std::mutex mMutex;
    std::vector<std::string> mEvents;
};

// The reason of a "not saved" event, from where it starts, or "" for any other event.
std::string ReasonAfter(const std::string& event, const std::string& start) {
    // rfind with position 0 tests for a prefix. On a mismatch the result is "", in which the
    // callers' find gives npos, so a wrong file name or a "saved" event fails the check just as a
    // wrong reason does.
    return event.rfind(start, 0) == 0 ? event.substr(start.size()) : "";
}

TEST_F(UserStorageProtocolTest, AnObserverHearsOfEverySaveAndOfEveryFileNotSaved) {
    // Declared before the stores, so it hears of their start and is destroyed after them.
    RecordingObserver observer;
    // An unwritable key: neither it nor any store is saved, and each says why.
    engine.dataFolder().SetWriteFault({.failAfterBytes = 0});
    auto run = StartStores();
    run->progress.SetVariable(kKeyA, Param(std::int32_t{1}), SaveType::Storage);
    std::vector<std::string> events = observer.Take();
    // The expected three are the key file twice and then the progress store. An assertion, because
    // the lines below index into the list.
    ASSERT_EQ(events.size(), 3u) << ::testing::PrintToString(events);
    EXPECT_NE(ReasonAfter(events[0], "UserStorageInfo.dat not saved: Error writing to file: ")
                  .find("No space left"),
              std::string::npos)
        << events[0];
    EXPECT_NE(ReasonAfter(events[1], "UserStorageInfo.dat not saved: ").find("No space left"),
              std::string::npos)
        << events[1];
    // The store's own reason names the key file and not the full disk: without a key on disk its
    // file could never be read again, so it is not written at all.
    EXPECT_NE(
        ReasonAfter(events[2], "UserProgressInfo.dat not saved: The key file ").find(" could not be written"),
        std::string::npos)
        << events[2];

    // Once the disk has room: the key, then the store, with the sizes on disk.
    engine.dataFolder().SetWriteFault({});
    // The value differs from the last one, so this is a real change. It brings the key file along:
    // the key that could not be written before is saved first, then the store that depends on it.
    run->progress.SetVariable(kKeyA, Param(std::int32_t{2}), SaveType::Storage);
    EXPECT_EQ(observer.Take(), (std::vector<std::string>{
                                   "UserStorageInfo.dat saved, 32 bytes",
                                   "UserProgressInfo.dat saved, " +
                                       std::to_string(ReadFile("UserProgressInfo.dat").size()) + " bytes"}));

    // A damaged file that cannot be set aside is not replaced.
    WriteFile("UserLevelsInfo.dat", StoreFileBytes(kEmptyList, 0x41, 1, {}));
    // A folder that is not empty holds the ".bad" name, so the damaged file cannot be renamed to
    // it and a plain remove cannot clear it either.
    std::filesystem::create_directories(File("UserLevelsInfo.dat.bad") / "inside");
    // The new stores start before run is assigned, so the earlier ones still exist meanwhile. The
    // key file is on disk by now, which is why no event about it is expected.
    run = StartStores();
    // Clear asks for a save, which must give up because it would overwrite the one copy of the
    // damaged file.
    run->levels.Clear();
    events = observer.Take();
    ASSERT_EQ(events.size(), 1u) << ::testing::PrintToString(events);
    // Compared with "" because the text after the bracket comes from the system; it is enough that
    // the prefix matches and something follows.
    EXPECT_NE(
        ReasonAfter(events[0], "UserLevelsInfo.dat not saved: the file could not be loaded nor set aside ("),
        "")
        << events[0];
}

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
    // Getting 9 back shows that the store's file was read with the key from the key file, although
    // both were started together.
    EXPECT_EQ(run->progress.GetIntVariable(kKeyA), 9);
    for (const char* name : {"BaseStorage", "UserProgressInfo", "UserLevelsInfo", "UserAnalyticsInfo"}) {
        SCOPED_TRACE(name);
        bool found = false;
        for (const std::string& text : LogTexts(Host::LogKind::Log)) {
            // The name is part of the prefix, so one store's line cannot stand in for another's.
            // The time itself varies and is left unchecked between prefix and ending.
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
    // Both files are well formed up to a different point: the first is refused for its version 2,
    // the second opens but holds the Int 7 where an entry is expected.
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
        // Clears the copy of the case before, so that the one found below was made by this case.
        // Removing a file that is not there is no error.
        std::filesystem::remove(File("UserProgressInfo.dat.bad"));
        WriteFile("UserProgressInfo.dat", c.file);

        auto run = StartStores();
        EXPECT_TRUE(Logged(Host::LogKind::Exception, c.logged));
        // Failing to load does not touch the file; a run that ends here would still find it in
        // place.
        EXPECT_EQ(ReadFile("UserProgressInfo.dat"), c.file);

        // The first save moves the failed file aside and then writes the new one.
        run->progress.SetVariable(kKeyA, Param(std::int32_t{1}), SaveType::Storage);
        EXPECT_EQ(ReadFile("UserProgressInfo.dat.bad"), c.file);
        EXPECT_TRUE(Logged(Host::LogKind::Warning, "UserProgressInfo.dat.bad"));
        // The second save must not set anything aside. If it did, ".bad" would now hold the good
        // file with value 1 instead of the failed one.
        run->progress.SetVariable(kKeyA, Param(std::int32_t{2}), SaveType::Storage);
        EXPECT_EQ(ReadFile("UserProgressInfo.dat.bad"), c.file);

        run = StartStores();
        EXPECT_EQ(run->progress.GetIntVariable(kKeyA), 2);
    }
}

// Five set-aside copies of one store are kept, newest first; the sixth drops the oldest. Each step is
// logged.
TEST_F(UserStorageProtocolTest, SetAsideCopiesAreKeptNewestFirstUpToFive) {
    WriteFile("UserStorageInfo.dat", KeyFile());
    // 30 equal bytes that do not load, filled with the number of the run, so the content of a copy
    // tells which run it came from.
    const auto damaged = [](int run) { return Bytes(30, static_cast<std::uint8_t>(run)); };
    const std::vector<std::string> copies = {".bad", ".bad.1", ".bad.2", ".bad.3", ".bad.4"};
    for (int run = 1; run <= 6; ++run) {
        SCOPED_TRACE(run);
        ClearLogs();
        // Overwrites the good file that the run before saved, so each start meets a new failure.
        WriteFile("UserProgressInfo.dat", damaged(run));
        auto stores = StartStores();
        stores->progress.SetVariable(kKeyA, Param(std::int32_t{run}), SaveType::Storage);
        for (int copy = 0; copy < 5; ++copy) {
            const std::string name = "UserProgressInfo.dat" + copies[static_cast<std::size_t>(copy)];
            // After run 2, for example, ".bad" and ".bad.1" exist and the other three do not.
            EXPECT_EQ(Exists(name), copy < run) << name;
            if (copy >= run) continue;
            // Copy 0 is the newest. After run 6 the copies hold 6, 5, 4, 3 and 2, and the file of
            // run 1 is gone.
            EXPECT_EQ(ReadFile(name), damaged(run - copy)) << name;
            // Each older copy moved one place down, to this one.
            if (copy > 0) {
                EXPECT_TRUE(Logged(Host::LogKind::Log, "is now " + File(name).string() + "."));
            }
        }
        EXPECT_FALSE(Exists("UserProgressInfo.dat.bad.5"));
        // Compared with the run so that it also fails when a copy is deleted early: through run 5
        // there is still a free name.
        EXPECT_EQ(Logged(Host::LogKind::Warning, "UserProgressInfo.dat.bad.4, is deleted to make room."),
                  run == 6);
        EXPECT_TRUE(Logged(Host::LogKind::Warning, "UserProgressInfo.dat.bad before it is replaced."));
    }
}

// A store that saves nothing in the run sets its damaged file aside at the end, once, as a save would: the
// next start neither logs it again nor finds it.
TEST_F(UserStorageProtocolTest, AFailedFileNoSaveReplacedIsSetAsideAtTheEnd) {
    WriteFile("UserStorageInfo.dat", KeyFile());
    const Bytes damaged(30, 0x33);
    WriteFile("UserAnalyticsInfo.dat", damaged);
    const Bytes levels = StoreFileBytes(kEmptyList, 0x41);
    WriteFile("UserLevelsInfo.dat", levels);
    auto run = StartStores();
    EXPECT_TRUE(Logged(Host::LogKind::Exception, "UserAnalyticsInfo.dat"));
    // The same call goes to a store whose file failed and to one whose file loaded, and must act
    // on the first alone. The list names the base type because the two stores have different
    // types.
    for (UserStorageBase* store : std::initializer_list<UserStorageBase*>{&run->analytics, &run->levels})
        store->SetAsideUnreplacedFile();
    EXPECT_EQ(ReadFile("UserAnalyticsInfo.dat.bad"), damaged);
    EXPECT_FALSE(Exists("UserAnalyticsInfo.dat"));
    EXPECT_TRUE(
        Logged(Host::LogKind::Warning, "UserAnalyticsInfo.dat.bad as nothing replaced it in this run."));
    // A file that loaded stays.
    EXPECT_EQ(ReadFile("UserLevelsInfo.dat"), levels);
    EXPECT_FALSE(Exists("UserLevelsInfo.dat.bad"));

    ClearLogs();
    // The file is gone from its own name, so this start has nothing to fail on, and the call after
    // it has nothing to move.
    run = StartStores();
    run->analytics.SetAsideUnreplacedFile();
    EXPECT_TRUE(Logs(Host::LogKind::Exception).empty());
    EXPECT_TRUE(Logs(Host::LogKind::Warning).empty());
    EXPECT_EQ(ReadFile("UserAnalyticsInfo.dat.bad"), damaged);
}

TEST_F(UserStorageProtocolTest, FailedFileThatCannotBeSetAsideIsNeverReplaced) {
    WriteFile("UserStorageInfo.dat", KeyFile());
    const Bytes damaged = StoreFileBytes(kEmptyList, 0x41, 1, {});
    WriteFile("UserLevelsInfo.dat", damaged);
    // A folder in the way of the rename.
    std::filesystem::create_directories(File("UserLevelsInfo.dat.bad") / "inside");

    auto run = StartStores();
    // The cleared state stays in memory; the file keeps its damaged bytes, since losing a save is
    // preferred to losing the data.
    run->levels.Clear();
    EXPECT_EQ(ReadFile("UserLevelsInfo.dat"), damaged);
    EXPECT_TRUE(Logged(Host::LogKind::Error, "UserLevelsInfo.dat"));

    // remove_all is needed because the folder has another one inside.
    std::filesystem::remove_all(File("UserLevelsInfo.dat.bad"));
    // The refusal holds for one save, not for the run: the next save tries the rename again, and
    // once that works it writes the empty store.
    run->levels.Clear();
    EXPECT_EQ(ReadFile("UserLevelsInfo.dat.bad"), damaged);
    EXPECT_EQ(run->storage.Load(File("UserLevelsInfo.dat")).Count(), 0);
}

// Setting a damaged file aside renames and deletes through the data folder: its fault hook stops it as a
// failing disk would, the file stays where it is, and once the disk works the file goes aside.
TEST_F(UserStorageProtocolTest, ASetAsideMeetsTheFaultsOfTheDataFolder) {
    struct Case {
        const char* name;
        Host::WriteFault fault;
        // Copies already set aside before.
        int copies;
    };
    // The first fault stops renames, the second deletions. Deleting matters just when five copies
    // exist and the oldest must go before the others can move down.
    Host::WriteFault failingRename;
    failingRename.failBeforeRename = true;
    Host::WriteFault failingDelete;
    failingDelete.failDeletes = true;
    const Case cases[] = {
        {"a rename that fails", failingRename, 0},
        {"a rename that fails, with older copies", failingRename, 2},
        {"the oldest copy that cannot go", failingDelete, 5},
    };
    WriteFile("UserStorageInfo.dat", KeyFile());
    const Bytes damaged(30, 0x33);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLogs();
        const auto copyName = [](int copy) {
            return Host::DataFolder::SetAsideName("UserAnalyticsInfo.dat", copy);
        };
        // All five names are cleared first, as the case before leaves copies behind that would
        // change the count this case asks for.
        for (int copy = 0; copy < 5; ++copy) std::filesystem::remove(File(copyName(copy)));
        for (int copy = 0; copy < c.copies; ++copy) WriteFile(copyName(copy), Bytes{0x01});
        WriteFile("UserAnalyticsInfo.dat", damaged);
        // The start comes before the fault is set, so the set-aside is the step that meets it.
        auto run = StartStores();

        engine.dataFolder().SetWriteFault(c.fault);
        run->analytics.SetAsideUnreplacedFile();
        engine.dataFolder().SetWriteFault({});
        EXPECT_EQ(ReadFile("UserAnalyticsInfo.dat"), damaged);
        EXPECT_TRUE(Logged(Host::LogKind::Error, "could not be loaded nor set aside"));
        // The older copies must survive a failed attempt too: none is lost or overwritten when the
        // sequence stops at its first step.
        for (int copy = 0; copy < c.copies; ++copy) EXPECT_EQ(ReadFile(copyName(copy)), Bytes{0x01}) << copy;

        // Calling again in the same run works because the failed attempt did not mark the file as
        // dealt with.
        run->analytics.SetAsideUnreplacedFile();
        EXPECT_FALSE(Exists("UserAnalyticsInfo.dat"));
        EXPECT_EQ(ReadFile("UserAnalyticsInfo.dat.bad"), damaged);
    }
}

TEST_F(UserStorageProtocolTest, FailedSaveIsLoggedAndKeepsTheChangeInMemory) {
    auto run = StartStores();
    run->progress.SetVariable(kKeyA, Param(std::int32_t{1}), SaveType::Storage);
    const Bytes before = ReadFile("UserProgressInfo.dat");

    engine.dataFolder().SetWriteFault({std::nullopt, true, true});
    // The result is true although nothing reached the disk: it tells of the change in memory, and
    // the failed write shows in the log alone.
    EXPECT_TRUE(run->progress.SetVariable(kKeyA, Param(std::int32_t{2}), SaveType::Storage));
    engine.dataFolder().SetWriteFault({});

    EXPECT_TRUE(Logged(Host::LogKind::Exception, "Error writing to file: "));
    EXPECT_EQ(run->progress.GetIntVariable(kKeyA), 2);
    EXPECT_EQ(ReadFile("UserProgressInfo.dat"), before);
    // A new start reads the file, which still holds the last save that worked, so the value is 1
    // again and the 2 is lost.
    run = StartStores();
    EXPECT_EQ(run->progress.GetIntVariable(kKeyA), 1);
}

TEST_F(UserStorageProtocolTest, FailedDefinitionsEndTheStartWithoutReading) {
    mDefinitions.mFailLoad = true;
    WriteFile("UserProgressInfo.dat", Bytes(30, 0x55));
    // Built by hand instead of through StartStores, because the test needs the tasks themselves to
    // see how each one ends.
    Stores stores(mDefinitions);
    Host::Task<void> key = stores.storage.InitializeAsync();
    Host::Task<void> progress = stores.progress.InitializeAsync();
    Host::Task<void> analytics = stores.analytics.InitializeAsync();
    ASSERT_TRUE(Pump(key, progress, analytics));
    EXPECT_TRUE(progress.IsFaulted());
    // Analytics finishes normally even though the definitions failed, while progress ends with the
    // fault.
    EXPECT_TRUE(analytics.IsCompletedSuccessfully());
    // The damaged progress file was never read, so nothing was logged about it.
    EXPECT_TRUE(Logs(Host::LogKind::Exception).empty());
}

} // namespace
} // namespace Assets::Scripts::Core::Storage::Tests
