#include "support/HostFixture.h"
#include "host/services/OfflineGameServices.h"
#include "host/services/OfflineStorePages.h"
#include "host/services/OnlineServices.h"
#include "host/services/ScriptedGameServices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Host::SavedGameMetadata;
using Host::SavedGameRequestStatus;
using std::chrono::milliseconds;

// The offline game services on the test's data folder, and what their callbacks answered.
class OfflineGameServicesTest : public HostTests::HostTest {
protected:
    struct Answer {
        // Starts as a failure with zero calls, so a callback that never comes cannot pass for a
        // success.
        SavedGameRequestStatus status = SavedGameRequestStatus::InternalError;
        SavedGameMetadata game;
        Bytes bytes;
        int calls = 0;
    };

    // Reset on both sides of a test, so that it neither inherits nor leaves behind state in the
    // static services.
    OfflineGameServicesTest() { Host::OnlineServices::Reset(); }
    ~OfflineGameServicesTest() override { Host::OnlineServices::Reset(); }

    // The player has to be set before Authenticate. An empty name leaves the services signed out,
    // which the tests of refused requests use.
    void SignIn(const std::string& player = "Tester") {
        services.SetPlayer(player);
        services.Authenticate({});
    }

    // The callback writes to a local of this helper, so it works only with services that answer
    // before the call returns. Answers held back by ScriptedGameServices must not go through it.
    Answer Open(Host::IGameServices& platform, const std::string& name,
                Host::ConflictResolutionStrategy strategy = Host::ConflictResolutionStrategy::UseLongestPlaytime) {
        Answer answer;
        platform.OpenWithAutomaticConflictResolution(name, Host::DataSource::ReadCacheOrNetwork, strategy,
                                                     [&](SavedGameRequestStatus status, const SavedGameMetadata& game) {
                                                         // The new Answer is built from the old count before
                                                         // it is assigned, so a second callback would show up
                                                         // as calls == 2.
                                                         answer = {status, game, {}, answer.calls + 1};
                                                     });
        return answer;
    }
    Answer Read(Host::IGameServices& platform, const SavedGameMetadata& game) {
        Answer answer;
        platform.ReadBinaryData(game, [&](SavedGameRequestStatus status, Bytes bytes) {
            answer = {status, game, std::move(bytes), answer.calls + 1};
        });
        return answer;
    }
    Answer Commit(Host::IGameServices& platform, const SavedGameMetadata& game, Bytes data,
                  const Host::SavedGameMetadataUpdate& update = {}) {
        Answer answer;
        platform.CommitUpdate(game, update, std::move(data),
                              [&](SavedGameRequestStatus status, const SavedGameMetadata& committed) {
                                  answer = {status, committed, {}, answer.calls + 1};
                              });
        return answer;
    }
    // Opens, writes and closes a saved game.
    void Save(const std::string& name, const Bytes& data, const Host::SavedGameMetadataUpdate& update = {}) {
        const Answer opened = Open(services, name);
        ASSERT_EQ(opened.status, SavedGameRequestStatus::Success);
        ASSERT_EQ(Commit(services, opened.game, data, update).status, SavedGameRequestStatus::Success);
    }
    // Opens and reads a saved game.
    Bytes Load(const std::string& name,
               Host::ConflictResolutionStrategy strategy = Host::ConflictResolutionStrategy::UseLongestPlaytime) {
        const Answer opened = Open(services, name, strategy);
        EXPECT_EQ(opened.status, SavedGameRequestStatus::Success);
        const Answer read = Read(services, opened.game);
        EXPECT_EQ(read.status, SavedGameRequestStatus::Success);
        return read.bytes;
    }

    // A missing file reads as an empty string, the same as an empty file. Binary mode keeps the
    // bytes as they are on disk.
    std::string FileText(const std::string& name) const {
        std::ifstream in(mDataFolder / "cloud" / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    Host::OfflineGameServices services;
};

TEST_F(OfflineGameServicesTest, SavedGamesAreFilesUnderTheDataFolderWithTheirMetadataBeside) {
    SignIn();
    const Answer fresh = Open(services, "Slot-1.dat");
    ASSERT_EQ(fresh.status, SavedGameRequestStatus::Success);
    EXPECT_EQ(fresh.calls, 1) << "the answer comes before the call returns";
    EXPECT_TRUE(fresh.game.IsOpen);
    EXPECT_EQ(fresh.game.Filename, "Slot-1.dat");
    EXPECT_EQ(fresh.game.TotalTimePlayed, milliseconds(0));
    EXPECT_TRUE(Read(services, fresh.game).bytes.empty()) << "a new saved game is empty";

    Host::SavedGameMetadataUpdate update;
    // Holds a real line break and one backslash. The metadata file has one line per key, so they
    // are stored as backslash-n and as two backslashes, and reading turns them back.
    update.Description = "Hub\nday \\2";
    update.PlayedTime = milliseconds(15750);
    update.CoverImage = Bytes{0x89, 'P', 'N', 'G'};
    const Answer committed = Commit(services, fresh.game, {1, 2, 3}, update);
    ASSERT_EQ(committed.status, SavedGameRequestStatus::Success);
    EXPECT_FALSE(committed.game.IsOpen) << "a commit closes the game";
    EXPECT_EQ(committed.game.TotalTimePlayed, milliseconds(15750));

    EXPECT_EQ(FileText("Slot-1.dat"), std::string("\x01\x02\x03"));
    // The cover itself goes into a file of its own; the metadata only notes with 1 that there is
    // one.
    EXPECT_EQ(FileText("Slot-1.dat.meta"), "Description=Hub\\nday \\\\2\nPlayedTimeMs=15750\nCoverImage=1\n");
    EXPECT_EQ(FileText("Slot-1.dat.cover"), "\x89PNG");
    // The metadata returned by a commit has IsOpen false, so passing it on to another commit is
    // refused; the game must be opened again first.
    EXPECT_EQ(Commit(services, committed.game, {4}).status, SavedGameRequestStatus::BadInputError)
        << "a closed game takes no commit";

    // An empty update keeps the metadata; the content is replaced.
    const Answer again = Open(services, "Slot-1.dat");
    EXPECT_EQ(again.game.Description, "Hub\nday \\2");
    EXPECT_TRUE(again.game.HasCoverImage);
    // The update is left out here. Its unset fields mean "keep", so the played time is still 15750
    // ms after the content has changed to two bytes.
    ASSERT_EQ(Commit(services, again.game, {9, 9}).status, SavedGameRequestStatus::Success);
    EXPECT_EQ(Load("Slot-1.dat"), (Bytes{9, 9}));
    EXPECT_EQ(Open(services, "Slot-1.dat").game.TotalTimePlayed, milliseconds(15750));

    // Counts opens only: the first one, the reopening, the one inside Load and the one that
    // checked the played time.
    ASSERT_EQ(services.Opens().size(), 4u);
    EXPECT_EQ(services.Opens()[0].Source, Host::DataSource::ReadCacheOrNetwork);
    EXPECT_EQ(services.Opens()[0].Strategy, Host::ConflictResolutionStrategy::UseLongestPlaytime);
}

TEST_F(OfflineGameServicesTest, SignedOutEveryRequestIsRefusedAndNothingIsWritten) {
    SignIn("");
    EXPECT_FALSE(services.IsAuthenticated());
    EXPECT_EQ(services.UserName(), "");

    // Filled in by hand, since a refused open hands out no usable metadata.
    SavedGameMetadata game;
    game.Filename = "Cogmire.dat";
    EXPECT_EQ(Open(services, "Cogmire.dat").status, SavedGameRequestStatus::AuthenticationError);
    EXPECT_EQ(Read(services, game).status, SavedGameRequestStatus::AuthenticationError);
    EXPECT_EQ(Commit(services, game, {1}).status, SavedGameRequestStatus::AuthenticationError);
    // An optional tells "answered false" from "never answered": an unset one does not equal false.
    std::optional<bool> scored;
    services.ReportScore(5, "board", [&](bool success) { scored = success; });
    std::vector<Host::UIStatus> screens;
    services.ShowAchievementsUI([&](Host::UIStatus status) { screens.push_back(status); });
    services.ShowLeaderboardUI([&](Host::UIStatus status) { screens.push_back(status); });

    EXPECT_EQ(scored, false);
    EXPECT_EQ(screens, (std::vector<Host::UIStatus>{Host::UIStatus::NotAuthorized, Host::UIStatus::NotAuthorized}));
    EXPECT_TRUE(services.Scores().empty());
    EXPECT_TRUE(services.Screens().empty());
    // Not even the folder is created while nobody is signed in.
    EXPECT_FALSE(fs::exists(mDataFolder / "cloud"));
}

TEST_F(OfflineGameServicesTest, AnOpenResolvesAConflictingCopyByItsStrategy) {
    using Strategy = Host::ConflictResolutionStrategy;
    struct Case {
        // Unset means that the device has no saved game of this name before the other copy
        // arrives.
        std::optional<milliseconds> ours;
        milliseconds theirs;
        Strategy strategy;
        Bytes kept;
    };
    // The contents must differ, because the kept bytes are what tells which copy won, here and in
    // the choice of the expected played time.
    const Bytes mine{1}, other{2};
    // The longest playtime wins under UseLongestPlaytime: 9000 against 5000 keeps ours, 5000
    // against 9000 takes theirs, and a tie at 5000 keeps ours. UseOriginal keeps ours even at 5000
    // against 9000.
    const std::vector<Case> cases{
        {milliseconds(9000), milliseconds(5000), Strategy::UseLongestPlaytime, mine},
        {milliseconds(5000), milliseconds(9000), Strategy::UseLongestPlaytime, other},
        {milliseconds(5000), milliseconds(5000), Strategy::UseLongestPlaytime, mine},
        {milliseconds(5000), milliseconds(9000), Strategy::UseOriginal, mine},
        // With no copy of its own the device takes the other one, whatever the strategy.
        {std::nullopt, milliseconds(1), Strategy::UseOriginal, other},
    };
    SignIn();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string name = "Game" + std::to_string(i);
        if (cases[i].ours) {
            Host::SavedGameMetadataUpdate update;
            update.PlayedTime = *cases[i].ours;
            Save(name, mine, update);
        }
        // Added after our own save, so the open inside Load is the first to find both copies.
        services.AddConflictingCopy(name, other, cases[i].theirs);

        EXPECT_EQ(Load(name, cases[i].strategy), cases[i].kept) << "case " << i;
        // In the last case ours is unset, but there the kept bytes are the other copy's, so the
        // optional is not dereferenced.
        const milliseconds played = cases[i].kept == other ? cases[i].theirs : *cases[i].ours;
        // This second open finds no conflict any more and shows that the winner's played time was
        // stored along with its content.
        EXPECT_EQ(Open(services, name).game.TotalTimePlayed, played) << "case " << i;
        EXPECT_FALSE(fs::exists(mDataFolder / "cloud" / (name + ".conflict"))) << "case " << i;
        EXPECT_FALSE(fs::exists(mDataFolder / "cloud" / (name + ".conflict.meta"))) << "case " << i;
    }
}

TEST_F(OfflineGameServicesTest, BadNamesSizesAndFilesAreRefusedWithTheirStatus) {
    SignIn();
    // Names become file names, so empty ones, leading dots, separators and spaces are refused. The
    // endings .meta, .cover and .conflict belong to the files kept beside a game: a game "x.meta"
    // would share its file with the metadata of "x". The longest name allowed has 100 characters,
    // as the pair 101 and 100 shows.
    for (const std::string& name : std::vector<std::string>{"", ".hidden", "..", "a/b", "../UserLevelsInfo.dat",
                                                            "space name", "x.meta", "x.cover", "x.conflict",
                                                            std::string(101, 'a')})
        EXPECT_EQ(Open(services, name).status, SavedGameRequestStatus::BadInputError) << name;
    EXPECT_EQ(Open(services, std::string(100, 'a')).status, SavedGameRequestStatus::Success);

    const Answer opened = Open(services, "Big.dat");
    // One byte over the limit, the smallest size that must be refused; the cover image below is
    // tested at the same edge.
    EXPECT_EQ(Commit(services, opened.game, Bytes(Host::OfflineGameServices::MaxDataBytes + 1)).status,
              SavedGameRequestStatus::BadInputError);
    Host::SavedGameMetadataUpdate hugeCover;
    hugeCover.CoverImage = Bytes(Host::OfflineGameServices::MaxCoverImageBytes + 1);
    EXPECT_EQ(Commit(services, opened.game, {1}, hugeCover).status, SavedGameRequestStatus::BadInputError);
    Host::SavedGameMetadataUpdate negative;
    negative.PlayedTime = milliseconds(-1);
    EXPECT_EQ(Commit(services, opened.game, {1}, negative).status, SavedGameRequestStatus::BadInputError);
    EXPECT_FALSE(fs::exists(mDataFolder / "cloud" / "Big.dat")) << "refused commits write nothing";

    // Content the stand-in did not write: too large, or no regular file, is refused before it is read.
    fs::create_directories(mDataFolder / "cloud" / "Folder.dat");
    std::ofstream(mDataFolder / "cloud" / "Huge.dat").close();
    // Growing an empty file sets its size without the test having to write that much data.
    fs::resize_file(mDataFolder / "cloud" / "Huge.dat", Host::OfflineGameServices::MaxDataBytes + 1);
    for (const char* name : {"Folder.dat", "Huge.dat"}) {
        const Answer open = Open(services, name);
        // The open succeeds because content is not looked at until the read, which then answers
        // InternalError.
        ASSERT_EQ(open.status, SavedGameRequestStatus::Success) << name;
        EXPECT_EQ(Read(services, open.game).status, SavedGameRequestStatus::InternalError) << name;
    }
    // Has a valid name but did not come from an open, so the read is refused as bad input.
    SavedGameMetadata unopened;
    unopened.Filename = "Never.dat";
    EXPECT_EQ(Read(services, unopened).status, SavedGameRequestStatus::BadInputError);
}

TEST_F(OfflineGameServicesTest, MetadataTextsThatAreNoneReadAsEmptyMetadata) {
    // In order: no equals sign, a negative time, trailing letters, no digits, a number too large
    // for the type, a flag other than 0 or 1, an unknown key, an unknown escape, a backslash with
    // nothing after it, and a key given twice. One such line makes the whole text count as no
    // metadata.
    const std::vector<std::string> bad{
        "Description", "PlayedTimeMs=-1", "PlayedTimeMs=12s", "PlayedTimeMs=", "PlayedTimeMs=99999999999999999999",
        "CoverImage=2", "Color=red", "Description=a\\t", "Description=ends\\", "PlayedTimeMs=1\nPlayedTimeMs=2",
    };
    for (const std::string& text : bad) EXPECT_FALSE(Host::OfflineGameServices::ParseMetadata(text)) << text;
    // The key ends at the first equals sign, so the value may contain more of them. The keys may
    // come in either order, and the last line needs no line break.
    const std::optional<SavedGameMetadata> parsed =
        Host::OfflineGameServices::ParseMetadata("PlayedTimeMs=42\nDescription=x=y\\\\");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->TotalTimePlayed, milliseconds(42));
    EXPECT_EQ(parsed->Description, "x=y\\");

    SignIn();
    Save("Cogmire.dat", {7});
    // Replaces the valid metadata that Save has just written. Opening must still succeed, with a
    // played time of zero and a logged warning.
    std::ofstream(mDataFolder / "cloud" / "Cogmire.dat.meta", std::ios::trunc) << "PlayedTimeMs=lots\n";
    const Answer opened = Open(services, "Cogmire.dat");
    EXPECT_EQ(opened.status, SavedGameRequestStatus::Success);
    EXPECT_EQ(opened.game.TotalTimePlayed, milliseconds(0));
    EXPECT_EQ(Read(services, opened.game).bytes, Bytes{7}) << "the content beside it still counts";
    ASSERT_EQ(Logs(Host::LogKind::Warning).size(), 1u);
}

TEST_F(OfflineGameServicesTest, ScoresAndScreensAreKeptInOrder) {
    SignIn();
    std::vector<bool> scored;
    services.ReportScore(-3, "deaths", [&](bool success) { scored.push_back(success); });
    // The largest 64-bit value and a negative one show that scores are stored unchanged.
    services.ReportScore(INT64_MAX, "loot", [&](bool success) { scored.push_back(success); });
    std::vector<Host::UIStatus> screens;
    services.ShowLeaderboardUI([&](Host::UIStatus status) { screens.push_back(status); });
    services.ShowAchievementsUI([&](Host::UIStatus status) { screens.push_back(status); });

    EXPECT_EQ(scored, (std::vector<bool>{true, true}));
    ASSERT_EQ(services.Scores().size(), 2u);
    EXPECT_EQ(services.Scores()[0].LeaderboardId, "deaths");
    EXPECT_EQ(services.Scores()[0].Value, -3);
    EXPECT_EQ(services.Scores()[1].Value, INT64_MAX);
    EXPECT_EQ(services.Screens(), (std::vector<std::string>{"leaderboards", "achievements"}));
    EXPECT_EQ(screens, (std::vector<Host::UIStatus>{Host::UIStatus::Valid, Host::UIStatus::Valid}));
}

TEST_F(OfflineGameServicesTest, AScriptedStatusNeverReachesTheWrappedServices) {
    SignIn();
    // Wraps the services by reference, so what does or does not get through can be read from the
    // wrapped object.
    Host::ScriptedGameServices fake(services);
    fake.SetOpenStatus(SavedGameRequestStatus::TimeoutError);
    fake.SetScreenStatus(Host::UIStatus::UserClosedUI);
    fake.SetScoreSuccess(false);

    EXPECT_EQ(Open(fake, "Cogmire.dat").status, SavedGameRequestStatus::TimeoutError);
    std::vector<Host::UIStatus> screens;
    fake.ShowAchievementsUI([&](Host::UIStatus status) { screens.push_back(status); });
    std::optional<bool> scored;
    fake.ReportScore(1, "loot", [&](bool success) { scored = success; });
    EXPECT_EQ(screens, std::vector<Host::UIStatus>{Host::UIStatus::UserClosedUI});
    EXPECT_EQ(scored, false);
    // The three forced answers came from the wrapper alone; the wrapped services recorded no
    // request.
    EXPECT_TRUE(services.Opens().empty());
    EXPECT_TRUE(services.Screens().empty());
    EXPECT_TRUE(services.Scores().empty());

    // Without a status the request passes on; held answers wait until delivered.
    fake.SetOpenStatus(std::nullopt);
    fake.SetCommitStatus(SavedGameRequestStatus::InternalError);
    fake.HoldAnswers(true);
    int answers = 0;
    // Called directly and not through Open, because the answer is held and arrives after this call
    // has returned. The counter it writes to lives until the end of the test.
    fake.OpenWithAutomaticConflictResolution(
        "Cogmire.dat", Host::DataSource::ReadNetworkOnly, Host::ConflictResolutionStrategy::UseOriginal,
        [&](SavedGameRequestStatus status, const SavedGameMetadata& game) {
            ++answers;
            EXPECT_EQ(status, SavedGameRequestStatus::Success);
            fake.CommitUpdate(game, {}, {1}, [&](SavedGameRequestStatus commit, const SavedGameMetadata&) {
                ++answers;
                EXPECT_EQ(commit, SavedGameRequestStatus::InternalError);
            });
        });
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(fake.HeldAnswers(), 1u);
    // Delivering the open's answer runs its callback, which commits and so queues another answer.
    // Delivery goes on until that one is out too, hence 2 although only 1 was held.
    EXPECT_EQ(fake.DeliverAnswers(), 2u) << "the commit's answer comes in the same delivery";
    EXPECT_EQ(answers, 2);
    ASSERT_EQ(services.Opens().size(), 1u);
    EXPECT_EQ(services.Opens()[0].Source, Host::DataSource::ReadNetworkOnly);
    EXPECT_FALSE(fs::exists(mDataFolder / "cloud" / "Cogmire.dat")) << "the scripted commit wrote nothing";
    // The wrapper counts what it was asked, the earlier timed-out open included, while the wrapped
    // services saw just one open.
    EXPECT_EQ(fake.Counts().Opens, 2);
    EXPECT_EQ(fake.Counts().Commits, 1);
}

// A deleted game's files go aside whole, and its next open is a new game; only a signed-in player deletes,
// and only a game of a valid name.
TEST_F(OfflineGameServicesTest, ADeletedGameIsKeptAsideAndOpensAnew) {
    const auto remove = [](Host::IGameServices& platform, const std::string& name) {
        SavedGameMetadata game;
        game.Filename = name;
        // Stays unset if no answer comes, which equals none of the expected statuses.
        std::optional<SavedGameRequestStatus> answer;
        platform.Delete(game, [&](SavedGameRequestStatus status) { answer = status; });
        return answer;
    };
    SignIn("");
    EXPECT_EQ(remove(services, "Slot.dat"), SavedGameRequestStatus::AuthenticationError);
    SignIn();
    EXPECT_EQ(remove(services, "../UserLevelsInfo.dat"), SavedGameRequestStatus::BadInputError);
    Host::SavedGameMetadataUpdate update;
    update.CoverImage = Bytes{0x89};
    // Writes three files, the content, the metadata and the cover, so the deletion has three to
    // set aside.
    Save("Slot.dat", {1, 2}, update);

    Host::ScriptedGameServices fake(services);
    // No status is scripted for the wrapper, so the deletion passes on to the wrapped services and
    // is counted on the way.
    EXPECT_EQ(remove(fake, "Slot.dat"), SavedGameRequestStatus::Success);
    EXPECT_EQ(fake.Counts().Deletes, 1);
    EXPECT_EQ(FileText("Slot.dat.bad"), std::string("\x01\x02"));
    EXPECT_EQ(FileText("Slot.dat.cover.bad"), "\x89");
    // The content of the metadata is not the point here; any text proves that the file exists, as
    // a missing one would read as empty.
    EXPECT_NE(FileText("Slot.dat.meta.bad"), "");
    ASSERT_EQ(services.SetAsides().size(), 3u);
    // Both names are relative to the data folder, with the "cloud" folder in front.
    EXPECT_EQ(services.SetAsides()[0].Name, "cloud/Slot.dat");
    EXPECT_EQ(services.SetAsides()[0].Aside, "cloud/Slot.dat.bad");
    EXPECT_TRUE(Load("Slot.dat").empty());
    // The Load above opened a new game but committed nothing, so there is no file; deleting still
    // succeeds and sets nothing more aside.
    EXPECT_EQ(remove(services, "Slot.dat"), SavedGameRequestStatus::Success) << "nothing left to delete";
    EXPECT_EQ(services.SetAsides().size(), 3u);
}

// What a run lists as its saved games' files: each file written, with the size of its last write, until it is
// removed or set aside; another device's copy is none of its writes.
TEST_F(OfflineGameServicesTest, TheFilesWrittenAreThoseStillInPlaceWithTheirLastSizes) {
    using Written = std::map<std::string, std::size_t, std::less<>>;
    SignIn();
    Host::SavedGameMetadataUpdate update;
    update.CoverImage = Bytes{0x89, 'P'};
    Save("Slot.dat", {1, 2, 3}, update);
    // Without a cover in this update the old one stays. The content's size is now that of the last
    // write, 1 and not 3.
    Save("Slot.dat", {4});
    services.AddConflictingCopy("Other.dat", Bytes{7}, milliseconds(1));
    // Measured from the file, so the test does not depend on the exact metadata text.
    const auto metadata = static_cast<std::size_t>(fs::file_size(mDataFolder / "cloud" / "Slot.dat.meta"));
    EXPECT_EQ(
        services.Written(),
        (Written{{"cloud/Slot.dat", 1}, {"cloud/Slot.dat.cover", 2}, {"cloud/Slot.dat.meta", metadata}}));

    // A cover that is set but empty is not the same as an unset one: it removes the cover file,
    // where unset keeps it.
    update.CoverImage = Bytes{};
    Save("Slot.dat", {5, 6}, update);
    EXPECT_EQ(services.Written().count("cloud/Slot.dat.cover"), 0u) << "an empty cover removes the file";
    EXPECT_EQ(services.Written().at("cloud/Slot.dat"), 2u);

    SavedGameMetadata game;
    game.Filename = "Slot.dat";
    services.Delete(game, {});
    EXPECT_EQ(services.Written(), Written{}) << "a deleted game's files are set aside";
}

// Temporary files that writes of saved games left when their process died go at the next sign-in; those of
// a process that runs stay.
TEST_F(OfflineGameServicesTest, ASignInRemovesTheTemporariesOfWritersThatDied) {
    // On Linux process ids stay below this value, so an id one above it cannot belong to a running
    // process. The assertion stops the test where the value cannot be read.
    std::ifstream limit("/proc/sys/kernel/pid_max");
    long pidMax = 0;
    ASSERT_TRUE(limit >> pidMax);
    fs::create_directories(mDataFolder / "cloud");
    const std::string stale = ".Cogmire.dat.tmp-" + std::to_string(pidMax + 1) + "-0";
    // Process 1 is running for as long as the system is, so this file must count as one still
    // being written.
    const std::string running = ".Cogmire.dat.meta.tmp-1-0";
    for (const std::string& name : {stale, running}) std::ofstream(mDataFolder / "cloud" / name) << "half";

    // An attempt that leaves the services signed out does not clean up; the same folder is checked
    // again after a real sign-in.
    SignIn("");
    EXPECT_TRUE(fs::exists(mDataFolder / "cloud" / stale)) << "nobody signed in";
    SignIn();
    EXPECT_FALSE(fs::exists(mDataFolder / "cloud" / stale));
    EXPECT_TRUE(fs::exists(mDataFolder / "cloud" / running));
    // One message for the one file removed, and it names that file.
    ASSERT_EQ(Logs(Host::LogKind::Log).size(), 1u);
    EXPECT_NE(Logs(Host::LogKind::Log)[0].message.find(stale), std::string::npos);
}

TEST_F(OfflineGameServicesTest, StorePagesKeepTheAddressesAskedFor) {
    Host::OnlineServices::StorePages().OpenStorePage("market://details?id=a");
    Host::OnlineServices::StorePages().OpenStorePage("https://store/b");
    EXPECT_EQ(Host::OnlineServices::OfflineStore().Opened(),
              (std::vector<std::string>{"market://details?id=a", "https://store/b"}));
    Host::OfflineStorePages other;
    // Takes a pointer to a local, so the Reset below has to come while that local still exists.
    Host::OnlineServices::SetStorePages(&other);
    Host::OnlineServices::StorePages().OpenStorePage("c");
    EXPECT_EQ(other.Opened(), std::vector<std::string>{"c"});
    // Also empties the list of the offline store, which held two addresses above.
    Host::OnlineServices::Reset();
    EXPECT_TRUE(Host::OnlineServices::OfflineStore().Opened().empty());
}

} // namespace
