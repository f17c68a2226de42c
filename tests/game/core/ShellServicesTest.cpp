/*
 * Starts the real application on offline services and checks what cloud saves, cloud loads,
 * clearing, store pages and start events leave behind. The expected cloud bytes are built by hand,
 * so the stored form is checked independently of the code that writes it. The usual path is
 * Start(), Play(), a cloud task driven to its end by Finish(), and then a look at the stores, the
 * files and the task's failure text. To show that something reached the disk, a test drops the
 * engine, resets the game state and starts again, because the game state outlives an engine.
 */
#include "support/ShellFixture.h"
#include "game/core/GameContext.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/services/GooglePlayProvider.h"
#include "game/core/storage/SaveType.h"
#include "game/core/storage/UserLevelInfo.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/core/storage/UserProgressInfo.h"
#include "host/platform/Application.h"
#include "host/services/IAnalyticsService.h"
#include "host/services/OfflineAnalyticsService.h"
#include "host/services/OfflineGameServices.h"
#include "host/services/OfflineRemoteConfigService.h"
#include "host/services/OfflineServicePlatform.h"
#include "host/services/OfflineStorePages.h"
#include "nodus/base/Bounds2i.h"
#include "nodus/base/GuidEx.h"
#include "nodus/variant/Var.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ShellTests {
namespace {

namespace fs = std::filesystem;
namespace Storage = Core::Storage;
using Bytes = std::vector<std::uint8_t>;
using Core::Services::GooglePlayProvider;
using Nodus::GuidEx;
using Nodus::Variant::Var;
namespace Achievements = Core::CMDefines::Progress::Achievements;

// Two playable levels of the project's catalogue, and two progress keys of the test's own.
const GuidEx kLevel01("e4aeb95557a4e6b199375e0b47b62c07");
const GuidEx IntroComics("9803b71db9141883a5dbfb424abd8904");
const GuidEx IntroLevel1("4f32a295e7e60b6ca08e028c64f50ac5");
const GuidEx SavedKey("000000000000000000000000000000a1");
const GuidEx MemoryKey("000000000000000000000000000000a2");

// Writes the lowest byte first, so Int32(8) gives 8, 0, 0, 0. The cast to unsigned comes first so
// that the shifts bring in zero bits for negative values too.
Bytes Int32(std::int32_t value) {
    const auto word = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
}
// Joins the parts as they are and adds no tag or count. A caller that builds a list with it must
// therefore write the tag 8 and the item count itself.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
// The byte form by hand: a type tag, then a count and the items, or a length and the bytes.
Bytes List(std::initializer_list<Bytes> items) {
    // The count is the number of items, not of bytes, and an item may itself be a list. List({})
    // is eight bytes: the tag 8 and the count 0.
    Bytes all = Concat({Int32(8), Int32(static_cast<std::int32_t>(items.size()))});
    for (const Bytes& item : items) all.insert(all.end(), item.begin(), item.end());
    return all;
}
// An integer takes twelve bytes: the tag 3, the length 4 and the value. IntItem(1) is the version
// item with which the readable saves below begin.
Bytes IntItem(std::int32_t value) {
    return Concat({Int32(3), Int32(4), Int32(value)});
}

// Turns the state of a task into a text that can be compared. A task that is still running or has
// succeeded gives a text of its own, so an expected error message cannot match it by accident. For
// a faulted task, Result() throws the stored exception and its message is returned.
template <class T> std::string Failure(Host::Task<T>& task) {
    if (!task.IsFaulted()) return task.IsCompleted() ? "no failure" : "not finished";
    try {
        task.Result();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "not an exception";
}

// The application started on a platform, with a player the offline game services sign in.
class ShellServicesTest : public ShellTest {
protected:
    // The engine goes first because, after StartAnotherDevice(), it works in the folder that is
    // removed next. The overload with an error code reports a failed removal, or a missing folder,
    // without throwing from the destructor.
    ~ShellServicesTest() override {
        engine.reset();
        std::error_code error;
        fs::remove_all(mOtherData, error);
    }

    // The player is set before the application starts, since start-up is where the sign-in takes
    // place. An empty data path leaves the folder that the engine options already hold.
    ApplicationController& Start(const std::string& platform = "Android", const fs::path& data = {}) {
        Host::OnlineServices::OfflineGames().SetPlayer("Tester");
        MakeEngine([&](Host::EngineOptions& options) {
            options.platformName = platform;
            if (!data.empty()) options.dataFolder = data;
        });
        return StartApplication();
    }
    // Another device: a fresh game state and engine on a data folder of its own that holds only the cloud.
    ApplicationController& StartAnotherDevice() {
        // The first device has to be gone before the second starts, so callers must not use its
        // application or tasks after this call. The load test keeps them in a block of their own
        // for that reason.
        engine.reset();
        Core::ResetGameState();
        // The folder is emptied because the copy below has no overwrite option and fails on a file
        // that is already there. It also needs an existing cloud folder, so a save must have been
        // made first.
        fs::remove_all(mOtherData);
        fs::create_directories(mOtherData);
        fs::copy(mData / "cloud", mOtherData / "cloud", fs::copy_options::recursive);
        return Start("Android", mOtherData);
    }

    // Runs frames until the task has ended in any way. A failed task counts as completed, so the
    // tests still have to ask whether it succeeded or faulted.
    template <class T> bool Finish(Host::Task<T>& task) {
        return RunUntil([&] { return task.IsCompleted(); });
    }

    // A few runs in the records, one saved and one in-memory variable.
    static void Play(ApplicationController& application) {
        // The first level is left unfinished after 12.25 s and the second is passed in 3.5 s,
        // which makes 15.75 s in all. These fractions are exact in binary, so tests may compare
        // the times with plain equality.
        Storage::UserLevelsInfo& levels = *application.UserLevelsInfo();
        levels.SetLevelLeave(kLevel01, 12.25f, {});
        levels.SetLevelPassed(IntroLevel1, 3.5f, 0, {});
        application.UserProgressInfo()->SetVariable(SavedKey, Nodus::Param(true), Storage::SaveType::Storage);
        application.UserProgressInfo()->SetVariable(MemoryKey, Nodus::Param(4), Storage::SaveType::Memory);
    }

    // A file that cannot be opened gives an empty vector, not an error. Two missing files
    // therefore compare equal.
    Bytes DataFile(const fs::path& folder, const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void WriteCloud(const Bytes& content) const {
        fs::create_directories(mData / "cloud");
        // Truncating matters because the cases differ in length, and a shorter one must not keep
        // the tail of the one before. The stream is a temporary, so it is closed and its bytes are
        // written by the end of this statement.
        std::ofstream(mData / "cloud" / "Cogmire.dat", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    }
    // The metadata lies beside the content under the same name with ".meta" added. A missing file
    // reaches the parser as an empty text, and the result is optional, so tests check it before
    // use.
    std::optional<Host::SavedGameMetadata> CloudMetadata(const fs::path& folder) const {
        const Bytes text = DataFile(folder / "cloud", "Cogmire.dat.meta");
        return Host::OfflineGameServices::ParseMetadata(std::string(text.begin(), text.end()));
    }

    const fs::path mOtherData = UniqueFolder("other-device");
};

TEST_F(ShellServicesTest, ASaveBeginsWithTheVersionAndCommitsThePlayedTimeOfTheRecords) {
    ApplicationController& application = Start();
    Play(application);

    Host::Task<void> save = application.SaveProgressToCloud();
    ASSERT_TRUE(Finish(save));
    ASSERT_TRUE(save.IsCompletedSuccessfully()) << Failure(save);

    const Bytes content = DataFile(mData / "cloud", "Cogmire.dat");
    // Read in fours, these are the list tag 8, the count 3, and the version as an integer item:
    // tag 3, length 4, value 1.
    const Bytes head{8, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0};
    // Without this stop, the range of 20 bytes taken below could run past the end of a short file.
    ASSERT_GT(content.size(), head.size());
    EXPECT_EQ(Bytes(content.begin(), content.begin() + 20), head);
    // Then the records and the saved variables in their stores' own form; the in-memory one is left out.
    const Bytes levels = GooglePlayProvider::WriteContent(application.UserLevelsInfo()->SaveToVar());
    const Bytes progress = GooglePlayProvider::WriteContent(application.UserProgressInfo()->SaveToVar());
    // Comparing the whole content fixes the order as well: version, level records, progress
    // variables, with nothing between or after them.
    EXPECT_EQ(content, Concat({head, levels, progress}));
    // Index 2 holds the progress variables. Play() set two, and only the one stored under SavedKey
    // is counted here.
    EXPECT_EQ(GooglePlayProvider::ReadContent(content).GetValue(2).Count(), 1);

    const std::optional<Host::SavedGameMetadata> metadata = CloudMetadata(mData);
    ASSERT_TRUE(metadata);
    EXPECT_EQ(metadata->TotalTimePlayed, std::chrono::milliseconds(15750)) << "12.25 s and 3.5 s of play";
    EXPECT_TRUE(Logged("User data saved successfully in the cloud."));
}

TEST_F(ShellServicesTest, ALoadOnAnotherDeviceRestoresBothStoresAndClosesTheNoSavesAchievement) {
    {
        ApplicationController& first = Start();
        Play(first);
        Host::Task<void> save = first.SaveProgressToCloud();
        ASSERT_TRUE(Finish(save));
        ASSERT_TRUE(save.IsCompletedSuccessfully()) << Failure(save);
    }
    ApplicationController& second = StartAnotherDevice();
    // The cloud copy already lies in this device's folder, yet the record is missing. Starting up
    // does not take anything from the cloud; only the explicit load below does.
    EXPECT_EQ(second.UserLevelsInfo()->FindLevelInfo(kLevel01), nullptr);
    EXPECT_FALSE(Core::GameContext::Current().Progress().IsQuestCompleted(Achievements::UsedSaves));

    Host::Task<void> load = second.LoadProgressFromCloud();
    ASSERT_TRUE(Finish(load));
    ASSERT_TRUE(load.IsCompletedSuccessfully()) << Failure(load);

    const Storage::UserLevelInfo* left = second.UserLevelsInfo()->FindLevelInfo(kLevel01);
    const Storage::UserLevelInfo* passed = second.UserLevelsInfo()->FindLevelInfo(IntroLevel1);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(passed, nullptr);
    EXPECT_EQ(left->ElapsedTime, 12.25f);
    // Only passing a level gives a best time. A level that was merely left has its elapsed time
    // and an empty best time.
    EXPECT_FALSE(left->BestTime);
    EXPECT_EQ(passed->BestTime, 3.5f);
    EXPECT_EQ(left->Visibility.size(), 800u);
    EXPECT_TRUE(second.UserProgressInfo()->GetBoolVariable(SavedKey));
    // The first device had 4 here. Zero is what an unset integer variable reads as, so the value
    // did not travel with the save.
    EXPECT_EQ(second.UserProgressInfo()->GetIntVariable(MemoryKey), 0);
    EXPECT_TRUE(Core::GameContext::Current().Progress().IsQuestCompleted(Achievements::UsedSaves));
    EXPECT_TRUE(fs::exists(mOtherData / "UserLevelsInfo.dat"));
    EXPECT_TRUE(fs::exists(mOtherData / "UserProgressInfo.dat"));

    // What was written is what the next start reads.
    engine.reset();
    Core::ResetGameState();
    // The cloud copy is still in this folder, but the second start showed that start-up ignores
    // it. The records found now must come from the two files the load wrote.
    ApplicationController& third = Start("Android", mOtherData);
    ASSERT_NE(third.UserLevelsInfo()->FindLevelInfo(kLevel01), nullptr);
    EXPECT_EQ(third.UserLevelsInfo()->FindLevelInfo(kLevel01)->ElapsedTime, 12.25f);
    EXPECT_TRUE(Core::GameContext::Current().Progress().IsQuestCompleted(Achievements::UsedSaves));
}

// The whole saved game is checked first: a fault anywhere fails the load before either store changes.
TEST_F(ShellServicesTest, ARefusedSavedGameChangesNeitherStore) {
    Storage::UserLevelInfo record;
    record.Id = kLevel01;
    record.Version = 1;
    // Play() leaves this level with no deaths, so a 9 seen after a refused load would show that
    // the records had been taken over before the whole save was checked.
    record.NumberOfDeaths = 9;
    record.SetActualBounds(Nodus::Bounds2i(0, 0, 40, 20));
    const Bytes goodRecords = GooglePlayProvider::WriteContent(Var::CreateList({record.Packing()}));
    // One entry made of two items. The length 3 agrees with the three bytes after it, so the list
    // is well formed and the fault lies in what the entry holds.
    const Bytes damagedEntry = List({List({Concat({Int32(6), Int32(3), Bytes{1, 2, 3}}), IntItem(1)})});
    struct Case {
        std::string name;
        Bytes content;
        std::string message;
    };
    // Each message is compared as a prefix. Those ending in "(" leave the detail after the bracket
    // open, and the empty one accepts any text.
    const std::vector<Case> cases{
        {"version 2", List({IntItem(2), List({}), List({})}), "This save version is not supported."},
        {"version as a float", List({Concat({Int32(4), Int32(4), Bytes{0, 0, 0x80, 0x3f}}), List({}), List({})}),
         "This save version is not supported."},
        {"two items", List({IntItem(1), List({})}), "The cloud save is damaged: it does not hold three items."},
        {"four items", List({IntItem(1), List({}), List({}), List({})}),
         "The cloud save is damaged: it does not hold three items."},
        {"no list", IntItem(1), "The cloud save is damaged: it is not a list."},
        {"a damaged record", List({IntItem(1), List({IntItem(5)}), List({})}),
         "The cloud save is damaged: its level records cannot be read ("},
        {"good records, a damaged variable", Concat({Int32(8), Int32(3), IntItem(1), goodRecords, damagedEntry}),
         "The cloud save is damaged: its progress variables cannot be read ("},
        {"empty", {}, "No data available."},
        {"cut short", Bytes{8, 0, 0, 0, 3, 0, 0, 0, 3, 0}, ""},
    };
    ApplicationController& application = Start();
    Play(application);
    const Bytes levelsFile = DataFile(mData, "UserLevelsInfo.dat");
    const Bytes progressFile = DataFile(mData, "UserProgressInfo.dat");
    // Held by value, so it keeps the records as they were before the loads and gives the size to
    // compare with.
    const Storage::UserLevelsInfo::Records records = application.UserLevelsInfo()->Levels();

    // One application goes through all the cases without a restart. Each refused load must
    // therefore leave both stores as Play() made them, or the checks of later cases fail too.
    for (const Case& c : cases) {
        WriteCloud(c.content);
        Host::Task<void> load = application.LoadProgressFromCloud();
        ASSERT_TRUE(Finish(load)) << c.name;
        ASSERT_TRUE(load.IsFaulted()) << c.name;
        // For the case with an empty message this compares two empty strings and holds for any
        // failure. The check below then still asks for some text.
        EXPECT_EQ(Failure(load).substr(0, c.message.size()), c.message) << c.name << ": " << Failure(load);
        EXPECT_FALSE(Failure(load).empty()) << c.name;

        EXPECT_EQ(DataFile(mData, "UserLevelsInfo.dat"), levelsFile) << c.name;
        EXPECT_EQ(DataFile(mData, "UserProgressInfo.dat"), progressFile) << c.name;
        ASSERT_EQ(application.UserLevelsInfo()->Levels().size(), records.size()) << c.name;
        EXPECT_EQ(application.UserLevelsInfo()->FindLevelInfo(kLevel01)->NumberOfDeaths, 0) << c.name;
        EXPECT_TRUE(application.UserProgressInfo()->GetBoolVariable(SavedKey)) << c.name;
        EXPECT_FALSE(Core::GameContext::Current().Progress().IsQuestCompleted(Achievements::UsedSaves)) << c.name;
    }

    // The good records alone do load.
    WriteCloud(Concat({Int32(8), Int32(3), IntItem(1), goodRecords, List({})}));
    Host::Task<void> load = application.LoadProgressFromCloud();
    ASSERT_TRUE(Finish(load));
    ASSERT_TRUE(load.IsCompletedSuccessfully()) << Failure(load);
    EXPECT_EQ(application.UserLevelsInfo()->FindLevelInfo(kLevel01)->NumberOfDeaths, 9);
    // A load replaces the records and does not merge them: the level passed in Play() is not in
    // the save, so it is gone. The saved variable goes the same way, because the variable list is
    // empty.
    EXPECT_EQ(application.UserLevelsInfo()->FindLevelInfo(IntroLevel1), nullptr);
    EXPECT_FALSE(application.UserProgressInfo()->GetBoolVariable(SavedKey));
    // The save holds no progress variables, so the achievement cannot have come from its content.
    // The load itself closes it.
    EXPECT_TRUE(Core::GameContext::Current().Progress().IsQuestCompleted(Achievements::UsedSaves));
}

// The committed played time is what the platform compares when two devices' copies meet.
TEST_F(ShellServicesTest, TheMostPlayedCopySurvivesAConflict) {
    ApplicationController& application = Start();
    Play(application);
    Host::Task<void> save = application.SaveProgressToCloud();
    ASSERT_TRUE(Finish(save));
    // This copy has version 2, which a load refuses. The outcome of the load thus tells which copy
    // won: success means the application's own, the version message means this one.
    const Bytes refused = List({IntItem(2), List({}), List({})});

    // 15 s and 16 s lie on either side of the committed 15.75 s. A time cut or rounded to whole
    // seconds would tie with one of them, so the pair also checks that the fraction is kept.
    Host::OnlineServices::OfflineGames().AddConflictingCopy("Cogmire.dat", refused, std::chrono::seconds(15));
    Host::Task<void> kept = application.LoadProgressFromCloud();
    ASSERT_TRUE(Finish(kept));
    EXPECT_TRUE(kept.IsCompletedSuccessfully()) << "15.75 s beats 15 s: " << Failure(kept);

    Host::OnlineServices::OfflineGames().AddConflictingCopy("Cogmire.dat", refused, std::chrono::seconds(16));
    Host::Task<void> replaced = application.LoadProgressFromCloud();
    ASSERT_TRUE(Finish(replaced));
    EXPECT_EQ(Failure(replaced), "This save version is not supported.") << "16 s beats 15.75 s";
}

TEST_F(ShellServicesTest, OffAndroidEveryCloudOperationFailsAndChangesNothing) {
    ApplicationController& application = Start("Headless");
    Play(application);
    const Bytes levelsFile = DataFile(mData, "UserLevelsInfo.dat");

    Host::Task<void> saveProgress = application.SaveProgressToCloud();
    Host::Task<void> save = application.SaveToCloud(Var::CreateList());
    Host::Task<Var> load = application.LoadFromCloud();
    Host::Task<void> loadProgress = application.LoadProgressFromCloud();
    // No frames are run before this, so the four tasks must already have failed when they were
    // returned. A task still waiting would read as "not finished" here.
    for (const std::string& failure : {Failure(saveProgress), Failure(save), Failure(load), Failure(loadProgress)})
        EXPECT_EQ(failure, "The cloud save needs the game services, which this platform lacks.");
    EXPECT_FALSE(fs::exists(mData / "cloud"));
    EXPECT_EQ(DataFile(mData, "UserLevelsInfo.dat"), levelsFile);
    EXPECT_FALSE(Core::GameContext::Current().Progress().IsQuestCompleted(Achievements::UsedSaves));
}

TEST_F(ShellServicesTest, ClearingTheSavedGameDataEmptiesAndWritesBothStores) {
    ApplicationController& application = Start("Headless");
    Play(application);
    application.ClearSavedGameData();
    EXPECT_TRUE(application.UserLevelsInfo()->Levels().empty());
    EXPECT_FALSE(application.UserProgressInfo()->GetBoolVariable(SavedKey));
    EXPECT_EQ(application.UserProgressInfo()->GetIntVariable(MemoryKey), 0) << "the in-memory set too";

    // Empty stores in memory would not show that anything was written. The new start reads the
    // files again, so the old records would come back if clearing had skipped the disk.
    engine.reset();
    Core::ResetGameState();
    ApplicationController& next = Start("Headless");
    EXPECT_TRUE(next.UserLevelsInfo()->Levels().empty());
    EXPECT_FALSE(next.UserProgressInfo()->GetBoolVariable(SavedKey));
}

TEST_F(ShellServicesTest, TheStorePagesOpenTheAddressOfThePlatform) {
    struct Case {
        std::string platform;
        std::vector<std::string> opened;
    };
    // Each list holds what the two calls below open together, in order. Headless has one address
    // for two calls, so one of them opens nothing there.
    const std::vector<Case> cases{
        {"Android", {"market://details?id=com.cogmire.game",
                     "https://play.google.com/store/apps/details?id=com.cogmire.game"}},
        {"iPhone", {"market://details?id=com.cogmire.game", "itms-apps://itunes.apple.com/app/com.cogmire.game"}},
        {"Headless", {"market://details?id=com.cogmire.game"}},
    };
    for (const Case& c : cases) {
        // The expected lists are not cumulative, so each platform needs a new engine with an empty
        // record of opened pages. On the first pass there is no engine yet, and resetting the
        // empty pointer does nothing.
        engine.reset();
        Core::ResetGameState();
        MakeEngine([&](Host::EngineOptions& options) { options.platformName = c.platform; });
        ApplicationController::RateGameInStore();
        ApplicationController::UpdateGameInStore();
        EXPECT_EQ(Host::OnlineServices::OfflineStore().Opened(), c.opened) << c.platform;
    }
}

// A play level sends its start event only while the remote switch of its scene is on.
TEST_F(ShellServicesTest, ALevelReportsItsStartWhenItsRemoteSwitchIsOn) {
    // The key is "LI_" followed by the scene name, and the value is given as text. It is set
    // before the start so that start-up already finds it.
    Host::OnlineServices::OfflinePlatform().RemoteConfig().SetValue("LI_Level01", "true");
    ApplicationController& application = Start("Headless");
    // Taken as a reference before any level is loaded, so the same list shows the events as they
    // are added.
    const auto& events = Host::OnlineServices::OfflinePlatform().Analytics().Events();
    // Loading the first level twice, with another in between, gives a first start and a repeated
    // one. The level in between has no switch set and must add no event.
    for (const GuidEx& level : {kLevel01, IntroComics, kLevel01}) {
        Host::Task<void> load = application.LoadLevel(level);
        ASSERT_TRUE(Finish(load));
        ASSERT_NE(application.ActiveLevel(), nullptr);
        ASSERT_TRUE(application.ActiveLevel()->IsAwake());
    }
    const std::vector<Host::AnalyticsParameter> first{
        {"Version", std::string("1.0.2.7")},  {"LevelName", std::string("Level01")},
        {"LevelStart", std::int64_t{1}}, {"LevelStartedForFirstTime", std::int64_t{1}}};
    std::vector<Host::AnalyticsParameter> again = first;
    // Changes only the flag for the first start, which works because that parameter is the last
    // one in the list above.
    again.back().Value = std::int64_t{0};
    ASSERT_EQ(events.size(), 2u) << "IntroComics is not switched on";
    EXPECT_EQ(events[0].Name, "LevelsInformation");
    EXPECT_EQ(events[0].Parameters, first);
    EXPECT_EQ(events[1].Parameters, again);
    EXPECT_TRUE(Logged("Analytics: Level01, LevelStart"));
}

} // namespace
} // namespace ShellTests
