/*
 * Turns the callback style of the platform's game services into tasks that can be awaited. A
 * waiting request creates a shared WaitState, gives it to its callbacks and awaits WaitFor, which
 * yields until a callback clears the waiting flag and then rethrows a stored failure. Save and
 * Load need a completed sign-in and work in two steps: they open the saved game, and only the open
 * callback commits or reads. Achievements are reported without waiting, and score reports run one
 * at a time before the leaderboard screen opens.
 */
#include "game/core/services/GooglePlayProvider.h"

#include "game/common/shared/DeveloperBuild.h"
#include "game/core/CMDefinesProgress.h"
#include "host/platform/Logger.h"
#include "host/services/IGameServices.h"
#include "host/services/OnlineServices.h"
#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/timers/SmallTimer.h"

#include <fmt/core.h>

#include <array>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <utility>

namespace Assets::Scripts::Core::Services {
namespace {

namespace Achievements = CMDefines::Progress::Achievements;

// The platform project's achievement identifiers, in the order the keys are compared.
constexpr std::array<std::pair<Nodus::GuidEx, std::string_view>, 35> kAchievements{{
    {Achievements::Waking, "achievement_waking"},
    {Achievements::FirstSteps, "achievement_first_steps"},
    {Achievements::Crest, "achievement_crest"},
    {Achievements::Mechanic, "achievement_mechanic"},
    {Achievements::Electrician, "achievement_electrician"},
    {Achievements::Hopelessness, "achievement_hopelessness"},
    {Achievements::ArmedAndDangerous, "achievement_armed_and_dangerous"},
    {Achievements::Renegade, "achievement_renegade"},
    {Achievements::Samurai, "achievement_samurai"},
    {Achievements::Stoic, "achievement_stoic"},
    {Achievements::Gourmet, "achievement_gourmet"},
    {Achievements::Enigma, "achievement_enigma"},
    {Achievements::Immortal, "achievement_immortal"},
    {Achievements::Master, "achievement_master"},
    {Achievements::OneHundredYearsOld, "achievement_one_hundred_years_old"},
    {Achievements::Brutus, "achievement_brutus"},
    {Achievements::Angler, "achievement_angler"},
    {Achievements::FakeGold, "achievement_fake_gold"},
    {Achievements::Grandmaster, "achievement_grandmaster"},
    {Achievements::ThunderRod, "achievement_thunder_rod"},
    {Achievements::FastFoot, "achievement_fast_foot"},
    {Achievements::XRayVision, "achievement_x_ray_vision"},
    {Achievements::AbsolutePrecision, "achievement_absolute_precision"},
    {Achievements::Walker, "achievement_walker"},
    {Achievements::Mnemonic, "achievement_mnemonic"},
    {Achievements::Munchkin, "achievement_munchkin"},
    {Achievements::SolomonsKey, "achievement_solomons_key"},
    {Achievements::MountainKing, "achievement_mountain_king"},
    {Achievements::Odd, "achievement_odd"},
    {Achievements::LazyRise, "achievement_lazy_rise"},
    {Achievements::MasterOfKey, "achievement_master_of_key"},
    {Achievements::MasterOfLore, "achievement_master_of_lore"},
    {Achievements::GoldRush, "achievement_gold_rush"},
    {Achievements::Flash, "achievement_flash"},
    {Achievements::Absolute, "achievement_absolute"},
}};

// What a request that waits for the platform keeps: the callback fills it, the task polls it.
struct WaitState {
    // Cleared last, after the result or the exception is stored, because WaitFor goes on as soon
    // as it sees false. It is a plain bool, so callbacks must run on the thread that polls it.
    bool waiting = true;
    // Null means success; otherwise WaitFor rethrows it inside the awaiting task.
    std::exception_ptr exception;
    // Used in both directions: Save puts the outgoing bytes here before opening, Load receives the
    // bytes read.
    std::vector<std::uint8_t> bytes;
    // Filled only by Load, which needs it after the wait to delete a damaged copy.
    Host::SavedGameMetadata game;
};

// Stores the failure instead of throwing, since the callback runs outside the awaiting coroutine
// and a throw there would not reach its caller. It leaves the waiting flag set, so the callback
// must still clear it.
void Fail(WaitState& state, const std::string& message) {
    state.exception = std::make_exception_ptr(Nodus::Exception(message));
}

// The coroutine keeps the reference and not a copy of the pointer, so the caller's shared_ptr must
// live until the wait ends. The callers here hold it as a local across their co_await. There is no
// time limit: a callback that never comes leaves the task waiting.
Host::Task<void> WaitFor(const std::shared_ptr<WaitState>& state) {
    while (state->waiting) co_await Host::Task<>::Yield();
    if (state->exception) std::rethrow_exception(state->exception);
}

Host::IGameServices& Platform() {
    return Host::OnlineServices::GameServices();
}

constexpr std::string_view NotAuthenticated = "The user is not authenticated.";

} // namespace

void GooglePlayProvider::Initialize() {
    Nodus::Timers::SmallTimer timer;
    Host::IGameServices& services = Platform();
    const bool developer = Common::Shared::IsDeveloperBuild();
    // The platform's debug output and the player's name stay out of a player's log.
    if (developer) services.SetDebugLogging(true);
    // The callback captures only the flag and not the provider, so an answer may arrive after the
    // provider is gone.
    services.Authenticate([developer](Host::SignInStatus status) {
        if (status == Host::SignInStatus::Success)
            Host::Log(developer ? "Signed in to the game services as " + Platform().UserName() + "."
                                : std::string("Signed in to the game services."));
        else
            Host::Log("Sign-in to the game services failed: " + std::string(Host::SignInStatusName(status)) +
                      ".");
    });
    // Measures only the start of the request; nothing here waits for the sign-in's answer.
    Host::Log("<color=#99ff99>Time initialize GooglePlayProvider: " +
              Nodus::Conversion::ToString(static_cast<float>(timer.Update()), 2) + ".</color>");
}

bool GooglePlayProvider::IsAuthenticated() const {
    return Platform().IsAuthenticated();
}

// The buffer gets its full size before writing, so GetBinarySize and SaveToMemoryBinary must agree
// on the length of the same data.
std::vector<std::uint8_t> GooglePlayProvider::WriteContent(const Nodus::Variant::Var& data) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(Nodus::Variant::Var::GetBinarySize(data)));
    Nodus::MemoryPacking packing{std::span<std::uint8_t>(bytes)};
    Nodus::Variant::Var::SaveToMemoryBinary(packing, data);
    return bytes;
}

Nodus::Variant::Var GooglePlayProvider::ReadContent(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) throw Nodus::Exception("No data available.");
    // The largest size accepted is 2147483647 bytes, the top of a signed 32-bit integer; the check
    // comes before the bytes are copied.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw Nodus::ArgumentOutOfRangeException("The saved game is too large to read.");
    // The reader gets its own copy, so it does not depend on the memory behind the span.
    Nodus::MemoryUnpacking unpacking(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    return Nodus::Variant::Var::LoadFromMemoryBinary(unpacking);
}

Host::Task<void> GooglePlayProvider::Save(Nodus::Variant::Var data,
                                          std::optional<std::chrono::milliseconds> playedTime) {
    auto state = std::make_shared<WaitState>();
    // Packed before the sign-in check, so data that cannot be packed fails with its own error even
    // when signed out.
    state->bytes = WriteContent(data);
    if (!IsAuthenticated()) throw Nodus::Exception(std::string(NotAuthenticated));

    Host::SavedGameMetadataUpdate update;
    update.PlayedTime = playedTime;
    // The lambda copies the update and shares the state, because the answer may come after this
    // call has returned. The commit is nested inside it since it needs the metadata that only a
    // successful open delivers.
    Platform().OpenWithAutomaticConflictResolution(
        FileName, Host::DataSource::ReadCacheOrNetwork, Host::ConflictResolutionStrategy::UseLongestPlaytime,
        [state, update](Host::SavedGameRequestStatus status, const Host::SavedGameMetadata& game) {
            if (status != Host::SavedGameRequestStatus::Success) {
                Fail(*state, fmt::format("File opening error: {}.", Host::SavedGameRequestStatusName(status)));
                // No commit follows a failed open, so the wait must be ended here; without this
                // line the task would never finish.
                state->waiting = false;
                return;
            }
            // The bytes are moved out, so the state no longer holds the content once the commit
            // has been requested.
            Platform().CommitUpdate(
                game, update, std::move(state->bytes),
                [state](Host::SavedGameRequestStatus commit, const Host::SavedGameMetadata&) {
                    if (commit != Host::SavedGameRequestStatus::Success)
                        Fail(*state, fmt::format("File saving error: {}.", Host::SavedGameRequestStatusName(commit)));
                    state->waiting = false;
                });
        });
    Host::Task<void> wait = WaitFor(state);
    co_await wait;
}

Host::Task<Nodus::Variant::Var> GooglePlayProvider::Load() {
    if (!IsAuthenticated()) throw Nodus::Exception(std::string(NotAuthenticated));
    auto state = std::make_shared<WaitState>();
    Platform().OpenWithAutomaticConflictResolution(
        FileName, Host::DataSource::ReadCacheOrNetwork, Host::ConflictResolutionStrategy::UseLongestPlaytime,
        [state](Host::SavedGameRequestStatus status, const Host::SavedGameMetadata& game) {
            if (status != Host::SavedGameRequestStatus::Success) {
                Fail(*state, fmt::format("File opening error: {}.", Host::SavedGameRequestStatusName(status)));
                state->waiting = false;
                return;
            }
            // Copied because the callback's reference need not last beyond the call, while the
            // deletion of a damaged copy happens after the wait.
            state->game = game;
            Platform().ReadBinaryData(
                game, [state](Host::SavedGameRequestStatus read, std::vector<std::uint8_t> bytes) {
                    if (read != Host::SavedGameRequestStatus::Success)
                        Fail(*state, fmt::format("File reading error: {}.", Host::SavedGameRequestStatusName(read)));
                    else
                        state->bytes = std::move(bytes);
                    state->waiting = false;
                });
        });
    Host::Task<void> wait = WaitFor(state);
    co_await wait;
    // Kept outside the try block: an empty saved game fails with the plain "No data available."
    // and is not deleted, as it would be if the catch below saw the exception.
    if (state->bytes.empty()) co_return ReadContent(state->bytes);
    // Every exception ReadContent throws here deletes the saved game, the size limit included.
    // Making the reader stricter therefore also widens what gets deleted.
    try {
        co_return ReadContent(state->bytes);
    } catch (...) {
        // Bytes that are no content stay so: the copy goes, and the next save writes a good one.
        Platform().Delete(state->game, [](Host::SavedGameRequestStatus status) {
            if (status != Host::SavedGameRequestStatus::Success)
                Host::LogError(fmt::format("The damaged saved game {} could not be deleted: {}.", FileName,
                                           Host::SavedGameRequestStatusName(status)));
        });
        // Must run inside the catch block, where the reader's exception is still current and
        // becomes the nested one. The throw does not wait for the deletion, whose failure is only
        // logged.
        std::throw_with_nested(Nodus::Exception(fmt::format(
            "The saved game {} is damaged and is deleted, so that the next save writes it anew.", FileName)));
    }
}

// Both outcomes clear the flag without storing an exception, so the task ends normally even when
// the screen could not be shown.
Host::Task<void> GooglePlayProvider::ShowAchievements() {
    auto state = std::make_shared<WaitState>();
    Platform().ShowAchievementsUI([state](Host::UIStatus status) {
        if (status == Host::UIStatus::Valid)
            Host::Log("Show Achievements.");
        else
            Host::LogError(fmt::format("Error showing achievements: {}", Host::UIStatusName(status)));
        state->waiting = false;
    });
    Host::Task<void> wait = WaitFor(state);
    co_await wait;
}

// Works as ShowAchievements does, and is also the last step of ShowLeaderBoardV25.
Host::Task<void> GooglePlayProvider::ShowLeaderBoards() {
    auto state = std::make_shared<WaitState>();
    Platform().ShowLeaderboardUI([state](Host::UIStatus status) {
        if (status == Host::UIStatus::Valid)
            Host::Log("Show LeaderBoard.");
        else
            Host::LogError(fmt::format("Error showing leaderboard: {}", Host::UIStatusName(status)));
        state->waiting = false;
    });
    Host::Task<void> wait = WaitFor(state);
    co_await wait;
}

// The name is taken by value so that the coroutine owns the text while it is suspended. A refused
// score is logged and the task still ends normally, which lets ShowLeaderBoardV25 go on to the
// next score.
Host::Task<void> GooglePlayProvider::SetCoreForLeaderBoard(std::string leaderBoard, std::int32_t value) {
    auto state = std::make_shared<WaitState>();
    Platform().ReportScore(static_cast<std::int64_t>(value), leaderBoard, [state, value](bool success) {
        if (success)
            Host::Log(fmt::format("Score: {} was success set for the leaderboard.", value));
        else
            Host::LogError("Score is not set for the leaderboard.");
        state->waiting = false;
    });
    Host::Task<void> wait = WaitFor(state);
    co_await wait;
}

Host::Task<void> GooglePlayProvider::ShowLeaderBoardV25(std::optional<std::int32_t> anyTime,
                                                        std::optional<std::int32_t> allTime, std::int32_t deaths,
                                                        std::int32_t loot, std::int32_t stories) {
    // With no anyTime and an allTime of 900 the list holds four entries: best all time 900,
    // deaths, loot and story cards. A missing time is left out and not sent as 0. The names are
    // views of class constants, so they stay valid across the waits below.
    std::vector<std::pair<std::string_view, std::int32_t>> scores;
    if (anyTime) scores.emplace_back(LeaderboardBestAnyTime, *anyTime);
    if (allTime) scores.emplace_back(LeaderboardBestAllTime, *allTime);
    scores.emplace_back(LeaderboardDeaths, deaths);
    scores.emplace_back(LeaderboardLoot, loot);
    scores.emplace_back(LeaderboardStoryCards, stories);
    for (const auto& [leaderBoard, value] : scores) {
        // Each report is answered before the next starts, so the screen opens only after the last
        // answer.
        Host::Task<void> report = SetCoreForLeaderBoard(std::string(leaderBoard), value);
        co_await report;
    }
    Host::Task<void> screen = ShowLeaderBoards();
    co_await screen;
}

// Searches the table from the top and returns the first match, so a key entered twice would only
// ever give its first identifier. The returned view points at a literal and does not expire.
std::string_view GooglePlayProvider::AchievementIdOf(const Nodus::GuidEx& id) {
    for (const auto& [key, achievementId] : kAchievements)
        if (key == id) return achievementId;
    return {};
}

void GooglePlayProvider::ActivationAchievement(const Nodus::GuidEx& id) {
    const std::string_view achievementId = AchievementIdOf(id);
    // The empty view is the sign for a key without a platform achievement; skipping it keeps an
    // empty identifier from being reported.
    if (!achievementId.empty()) ShowAchievement(achievementId);
}

void GooglePlayProvider::ShowAchievement(std::string_view achievementId) {
    // 100.0 is full progress, which unlocks the achievement in one report. The identifier is
    // copied into the callback because the view may not last until the answer comes.
    Platform().ReportProgress(achievementId, 100.0, [id = std::string(achievementId)](bool success) {
        if (success)
            Host::Log("Show Achievement.");
        else
            Host::LogError("Error showing achievements: " + id);
    });
}

} // namespace Assets::Scripts::Core::Services
