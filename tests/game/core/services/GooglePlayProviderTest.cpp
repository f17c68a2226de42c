/*
 * Tests cloud saves, achievements, leaderboards and screens of the Google Play provider, and the
 * nonce helpers of the Apple one. The Provider fixture installs a scripted fake in front of the
 * offline game services: the fake can force a status or hold answers back, while the offline
 * services behind it record what got through and write saved games under the cloud folder. Tests
 * therefore script the fake, run a provider call, pump frames until its task ends, and check the
 * task, the records and the log. Saves and loads need SignIn first; the Apple tests need no
 * fixture.
 */
#include "support/ServicesFixture.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/services/AppleProvider.h"
#include "game/core/services/GooglePlayProvider.h"
#include "host/services/OfflineGameServices.h"
#include "host/services/ScriptedGameServices.h"
#include "nodus/base/Exceptions.h"
#include "nodus/variant/Var.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ServicesTests {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Host::LogKind;
using Host::SavedGameRequestStatus;
using Nodus::Variant::Var;
using Services::AppleProvider;
using Services::GooglePlayProvider;
namespace Achievements = CMDefines::Progress::Achievements;

// Turns a task's outcome into text that can be compared directly. A task that has not faulted,
// including one still running, gives "no failure" without its result being touched, so a test must
// pump the task first unless it expects an immediate failure.
template <class T> std::string FailureOf(Host::Task<T>& task) {
    if (!task.IsFaulted()) return "no failure";
    try {
        // Asking a faulted task for its result rethrows the stored exception, which is how the
        // message is reached.
        task.Result();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "not an exception";
}

// The provider on the offline game services, behind a fake whose answers the test chooses.
class Provider : public ServicesTest {
protected:
    // The fake is installed globally because the provider's static calls, such as
    // ActivationAchievement, have no instance through which to receive it.
    Provider() : fake(Host::OnlineServices::OfflineGames()) { Host::OnlineServices::SetGameServices(&fake); }
    // The global pointer refers to a member of this fixture, so it must be cleared before that
    // member is destroyed.
    ~Provider() override { Host::OnlineServices::SetGameServices(nullptr); }

    // The player must be set before Initialize, which is when the sign-in is attempted.
    void SignIn() {
        Host::OnlineServices::OfflineGames().SetPlayer("Tester");
        provider.Initialize();
        ASSERT_TRUE(provider.IsAuthenticated());
    }
    // Reads the file as raw bytes; binary mode prevents newline translation. A missing file yields
    // an empty vector, so compare with expected content instead of taking a result as proof that
    // the file exists.
    Bytes CloudFile(const std::string& name) const {
        std::ifstream in(mDataFolder / "cloud" / name, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static Host::OfflineGameServices& Offline() { return Host::OnlineServices::OfflineGames(); }

    Host::ScriptedGameServices fake;
    GooglePlayProvider provider;
};

TEST_F(Provider, SignedOutSaveAndLoadFailWithoutReachingThePlatform) {
    // With no player set, this leaves the provider signed out.
    provider.Initialize();
    Host::Task<void> save = provider.Save(Var::CreateList({Var(1)}));
    Host::Task<Var> load = provider.Load();

    // No frames are pumped: both tasks must already have faulted when the calls return.
    EXPECT_EQ(FailureOf(save), "The user is not authenticated.") << "it fails at once";
    EXPECT_EQ(FailureOf(load), "The user is not authenticated.");
    // The count of opens and the absent folder show together that neither call got as far as the
    // platform.
    EXPECT_EQ(fake.Counts().Opens, 0);
    EXPECT_FALSE(std::filesystem::exists(mDataFolder / "cloud"));
}

TEST_F(Provider, EachFailingStepFaultsWithItsMessage) {
    enum class Step { Open, Read, Commit };
    struct Case {
        bool save;
        Step step;
        SavedGameRequestStatus status;
        std::string message;
    };
    // Each row names the operation, the one step made to fail, and the expected message, which
    // joins a text for the step with the name of the status. Open is tested for both operations
    // because both begin with it.
    const std::vector<Case> cases{
        {true, Step::Open, SavedGameRequestStatus::TimeoutError, "File opening error: TimeoutError."},
        {true, Step::Commit, SavedGameRequestStatus::InternalError, "File saving error: InternalError."},
        {false, Step::Open, SavedGameRequestStatus::AuthenticationError, "File opening error: AuthenticationError."},
        {false, Step::Read, SavedGameRequestStatus::BadInputError, "File reading error: BadInputError."},
    };
    SignIn();
    for (const Case& c : cases) {
        // All three statuses are set in every round, so a failure forced by the previous row does
        // not carry over. An empty optional leaves that step unforced: for the Commit row the open
        // goes through and only the commit fails.
        fake.SetOpenStatus(c.step == Step::Open ? std::optional(c.status) : std::nullopt);
        fake.SetReadStatus(c.step == Step::Read ? std::optional(c.status) : std::nullopt);
        fake.SetCommitStatus(c.step == Step::Commit ? std::optional(c.status) : std::nullopt);
        if (c.save) {
            Host::Task<void> save = provider.Save(Var::CreateList({Var(1)}));
            ASSERT_TRUE(Pump(save));
            EXPECT_EQ(FailureOf(save), c.message);
        } else {
            Host::Task<Var> load = provider.Load();
            ASSERT_TRUE(Pump(load));
            EXPECT_EQ(FailureOf(load), c.message);
        }
    }
    // Covers both save rows: neither a failed open nor a failed commit may leave a saved game
    // behind.
    EXPECT_FALSE(std::filesystem::exists(mDataFolder / "cloud" / "Cogmire.dat")) << "no save got through";
}

TEST_F(Provider, AnEmptySavedGameHasNoDataAvailable) {
    SignIn();
    // Nothing has been saved yet, so the open and the read succeed with no bytes. The provider
    // must report that as a failure, not return an empty value.
    Host::Task<Var> load = provider.Load();
    ASSERT_TRUE(Pump(load));
    EXPECT_EQ(FailureOf(load), "No data available.");
    EXPECT_THROW(GooglePlayProvider::ReadContent({}), Nodus::Exception);
}

// The platform answers in a later frame; the provider notices at its next frame.
TEST_F(Provider, SaveAndLoadWaitForThePlatformFrameByFrame) {
    SignIn();
    // From here the fake queues its answers until DeliverAnswers is called, so the test decides in
    // which frame they arrive.
    fake.HoldAnswers(true);
    Host::Task<void> save = provider.Save(Var::CreateList({Var(7)}), std::chrono::milliseconds(15750));
    RunFrames(3);
    EXPECT_FALSE(save.IsCompleted());
    // Delivering the open's answer makes the provider request the commit, whose answer is
    // delivered within the same call; hence two answers.
    EXPECT_EQ(fake.DeliverAnswers(), 2u) << "the open, then the commit it makes";
    // The platform is done, but the task is not: it completes only when the next frame runs, so a
    // caller must not expect the result inside the platform's callback.
    EXPECT_FALSE(save.IsCompleted());
    RunFrames(1);
    ASSERT_TRUE(save.IsCompletedSuccessfully()) << FailureOf(save);

    // The list of one Int 7 in the byte form.
    EXPECT_EQ(CloudFile("Cogmire.dat"), (Bytes{8, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 7, 0, 0, 0}));
    ASSERT_EQ(Offline().Opens().size(), 1u);
    EXPECT_EQ(Offline().Opens()[0].Filename, "Cogmire.dat");
    EXPECT_EQ(Offline().Opens()[0].Source, Host::DataSource::ReadCacheOrNetwork);
    EXPECT_EQ(Offline().Opens()[0].Strategy, Host::ConflictResolutionStrategy::UseLongestPlaytime);

    // Without a played time the saved game keeps its own.
    fake.HoldAnswers(false);
    // The second save passes no time, and the check below expects the 15750 ms of the first save
    // to survive. Treating a missing time as zero would wipe the stored total.
    Host::Task<void> again = provider.Save(Var::CreateList({Var(8)}));
    ASSERT_TRUE(Pump(again));
    const Bytes metadata = CloudFile("Cogmire.dat.meta");
    const std::optional<Host::SavedGameMetadata> read =
        Host::OfflineGameServices::ParseMetadata(std::string(metadata.begin(), metadata.end()));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->TotalTimePlayed, std::chrono::milliseconds(15750));

    Host::Task<Var> load = provider.Load();
    ASSERT_TRUE(Pump(load));
    const Var content = load.Result();
    ASSERT_TRUE(content.IsList());
    // One element with the value 8 shows that the second save replaced the content and did not
    // append to it.
    ASSERT_EQ(content.Count(), 1);
    EXPECT_EQ(content.GetValue(0).ToInt(), 8);
}

TEST_F(Provider, TheThirtyFiveAchievementKeysHaveAPlatformAchievementAndNoOtherKeyDoes) {
    // The order matters: reports are matched with these keys by index further down. A new key with
    // a platform achievement has to be added here, or the loop over the available achievements
    // will fail on it.
    const std::vector<Nodus::GuidEx> keys{
        Achievements::Waking,       Achievements::FirstSteps,        Achievements::Crest,
        Achievements::Mechanic,     Achievements::Electrician,       Achievements::Hopelessness,
        Achievements::ArmedAndDangerous, Achievements::Renegade,     Achievements::Samurai,
        Achievements::Stoic,        Achievements::Gourmet,           Achievements::Enigma,
        Achievements::Immortal,     Achievements::Master,            Achievements::OneHundredYearsOld,
        Achievements::Brutus,       Achievements::Angler,            Achievements::FakeGold,
        Achievements::Grandmaster,  Achievements::ThunderRod,        Achievements::FastFoot,
        Achievements::XRayVision,   Achievements::AbsolutePrecision, Achievements::Walker,
        Achievements::Mnemonic,     Achievements::Munchkin,          Achievements::SolomonsKey,
        Achievements::MountainKing, Achievements::Odd,               Achievements::LazyRise,
        Achievements::MasterOfKey,  Achievements::MasterOfLore,      Achievements::GoldRush,
        Achievements::Flash,        Achievements::Absolute,
    };
    SignIn();
    for (const Nodus::GuidEx& key : keys) GooglePlayProvider::ActivationAchievement(key);
    // Goes through the remaining registered achievements and activates them too. They must have no
    // platform id and must add no report, which the size check after the loop confirms.
    std::size_t others = 0;
    for (const ProgressRegistryEntry& entry : CMDefines::Progress::AvailableAchievements()) {
        if (std::find(keys.begin(), keys.end(), entry.Key) != keys.end()) continue;
        ++others;
        EXPECT_TRUE(GooglePlayProvider::AchievementIdOf(entry.Key).empty()) << entry.Name;
        GooglePlayProvider::ActivationAchievement(entry.Key);
    }
    // Keeps the loop above from passing without having checked anything.
    EXPECT_GE(others, 2u) << "NumberOfDeaths and UsedSaves at least";

    const auto& reports = Offline().Reports();
    ASSERT_EQ(reports.size(), keys.size()) << "the other keys report nothing";
    // The index comparison would still hold if two keys were mapped to the same platform id;
    // collecting the ids in a set exposes that, as it would then hold fewer than 35.
    std::set<std::string> ids;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(reports[i].AchievementId, GooglePlayProvider::AchievementIdOf(keys[i])) << i;
        EXPECT_EQ(reports[i].Progress, 100.0);
        ids.insert(reports[i].AchievementId);
    }
    EXPECT_EQ(ids.size(), keys.size()) << "one platform achievement per key";
    EXPECT_EQ(ids.count(""), 0u);
}

TEST_F(Provider, TheEndScoresReportTheTimesPresentThenOpenTheLeaderboards) {
    using Score = std::pair<std::string, std::int64_t>;
    struct Case {
        std::optional<std::int32_t> anyTime;
        std::optional<std::int32_t> allTime;
        std::vector<Score> scores;
    };
    // The two times are optional and independent of each other: with both present five scores are
    // sent, with only the second four, with neither three. The deaths, loot and story card scores
    // are sent in every case, always after the times.
    const std::vector<Case> cases{
        {123456, 654321,
         {{"leaderboard_best_any_time", 123456}, {"leaderboard_best_all_time", 654321}, {"leaderboard_deaths", 12},
          {"leaderboard_loot", 340}, {"leaderboard_story_cards", 5}}},
        {std::nullopt, 9,
         {{"leaderboard_best_all_time", 9}, {"leaderboard_deaths", 12}, {"leaderboard_loot", 340},
          {"leaderboard_story_cards", 5}}},
        {std::nullopt, std::nullopt,
         {{"leaderboard_deaths", 12}, {"leaderboard_loot", 340}, {"leaderboard_story_cards", 5}}},
    };
    SignIn();
    // The offline services keep the scores of all rounds, so each round looks only at those added
    // since the last one: the start index goes 0, 5, 9.
    std::size_t from = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Host::Task<void> end = GooglePlayProvider::ShowLeaderBoardV25(cases[i].anyTime, cases[i].allTime, 12, 340, 5);
        ASSERT_TRUE(Pump(end));
        EXPECT_TRUE(end.IsCompletedSuccessfully());
        std::vector<Score> scores;
        for (std::size_t s = from; s < Offline().Scores().size(); ++s)
            scores.emplace_back(Offline().Scores()[s].LeaderboardId, Offline().Scores()[s].Value);
        from = Offline().Scores().size();
        EXPECT_EQ(scores, cases[i].scores) << "case " << i;
        // Each call opens exactly one screen, even when no time is reported.
        EXPECT_EQ(Offline().Screens().size(), i + 1) << "case " << i;
    }
    EXPECT_EQ(Offline().Screens().back(), "leaderboards");
    EXPECT_TRUE(Logged(LogKind::Log, "Score: 340 was success set for the leaderboard."));
    EXPECT_TRUE(Logged(LogKind::Log, "Show LeaderBoard."));
}

TEST_F(Provider, ScreenAndScoreFailuresAreOnlyLogged) {
    SignIn();
    Host::Task<void> shown = GooglePlayProvider::ShowAchievements();
    ASSERT_TRUE(Pump(shown));
    EXPECT_TRUE(Logged(LogKind::Log, "Show Achievements."));

    // The first call ran with the normal answers to show the success message; from here on the
    // screens and the scores fail.
    fake.SetScreenStatus(Host::UIStatus::UserClosedUI);
    fake.SetScoreSuccess(false);
    Host::Task<void> achievements = GooglePlayProvider::ShowAchievements();
    Host::Task<void> leaderboards = GooglePlayProvider::ShowLeaderBoards();
    Host::Task<void> score = GooglePlayProvider::SetCoreForLeaderBoard("leaderboard_loot", 3);
    ASSERT_TRUE(Pump(achievements, leaderboards, score));
    // Failures do not fault these tasks, so callers that await them see a normal end and can learn
    // of the problem only from the log.
    EXPECT_TRUE(achievements.IsCompletedSuccessfully());
    EXPECT_TRUE(leaderboards.IsCompletedSuccessfully());
    EXPECT_TRUE(score.IsCompletedSuccessfully());
    // The exact list also fixes the order, which follows the order in which the three calls were
    // started.
    EXPECT_EQ(LogTexts(LogKind::Error),
              (std::vector<std::string>{"Error showing achievements: UserClosedUI",
                                        "Error showing leaderboard: UserClosedUI",
                                        "Score is not set for the leaderboard."}));
}

TEST(AppleProvider, NoncesDrawFromSixtyFourCharactersWithoutW) {
    // The last value is the smallest 32-bit integer, written as a subtraction because 2147483648
    // does not fit in an int before the minus sign is applied.
    for (const std::int32_t length : {0, -1, -2147483647 - 1})
        EXPECT_THROW(AppleProvider::GenerateRandomString(length), Nodus::ArgumentException) << length;
    // Checks only the message; that a length of 0 throws at all is already established by the loop
    // above.
    try {
        AppleProvider::GenerateRandomString(0);
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Expected nonce to have positive length");
    }
    EXPECT_EQ(AppleProvider::GenerateRandomString(1).size(), 1u);
    EXPECT_EQ(AppleProvider::GenerateRandomString(17).size(), 17u) << "more than one draw of 16 bytes";

    // So many characters that every one of the 64 turns up.
    const std::string nonce = AppleProvider::GenerateRandomString(20000);
    ASSERT_EQ(nonce.size(), 20000u);
    const std::set<char> used(nonce.begin(), nonce.end());
    const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    // Equality of the sets works both ways: no character of the alphabet is missing and no other
    // one appears.
    EXPECT_EQ(used, std::set<char>(alphabet.begin(), alphabet.end()));
    EXPECT_EQ(used.count('W'), 0u);
}

// The digest is written as 64 hex digits, two per byte, so small bytes need their leading zero:
// the sixth byte for "abc" must appear as 01. An empty nonce is hashed like any other input and is
// not rejected here.
TEST(AppleProvider, TheHashedNonceIsTheLowerCaseSha256OfItsUtf8Bytes) {
    EXPECT_EQ(AppleProvider::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(AppleProvider::GenerateSHA256NonceFromRawNonce(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(AppleProvider::GenerateSHA256NonceFromRawNonce("The quick brown fox jumps over the lazy dog"),
              "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592");
}

TEST(AppleProvider, SignInIsNotSupportedOnThisPlatform) {
    AppleProvider apple;
    // No frame is pumped, so the returned task must already be faulted. The failure arrives
    // through the task and is not thrown by the call itself.
    Host::Task<Services::ServiceSingInResult> signIn = apple.SignIn();
    EXPECT_EQ(FailureOf(signIn), "This platform is not supported.");
}

} // namespace
} // namespace ServicesTests
