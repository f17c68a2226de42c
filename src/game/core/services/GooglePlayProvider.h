#pragma once

#include "host/tasks/Task.h"
#include "nodus/base/GuidEx.h"
#include "nodus/variant/Var.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::Core::Services {

// The Android game services: automatic sign-in at start, the one cloud saved game, the platform achievements
// that the progress rules grant, leaderboard scores and the platform's two screens. Made only on that
// platform. Requests that wait for the platform poll its answer once per displayed frame; failures of the
// saved game fault the returned task, those of screens, scores and achievements are only logged.
class GooglePlayProvider {
public:
    // The cloud saved game.
    static constexpr std::string_view FileName = "Cogmire.dat";
    // The platform project's leaderboards.
    static constexpr std::string_view LeaderboardBestAnyTime = "leaderboard_best_any_time";
    static constexpr std::string_view LeaderboardBestAllTime = "leaderboard_best_all_time";
    static constexpr std::string_view LeaderboardDeaths = "leaderboard_deaths";
    static constexpr std::string_view LeaderboardLoot = "leaderboard_loot";
    static constexpr std::string_view LeaderboardStoryCards = "leaderboard_story_cards";

    // Starts the automatic sign-in and returns at once; its outcome is only logged.
    void Initialize();
    bool IsAuthenticated() const;

    // Writes the data, in its byte form, into the saved game, opened with longest-playtime conflict
    // resolution. A played time given becomes the saved game's, so that resolution keeps the most played
    // copy; without one the metadata stays as it was. Signed out, the platform is never asked.
    Host::Task<void> Save(Nodus::Variant::Var data,
                          std::optional<std::chrono::milliseconds> playedTime = std::nullopt);
    // The saved game's content; an empty saved game fails with "No data available.".
    Host::Task<Nodus::Variant::Var> Load();

    static Host::Task<void> ShowAchievements();
    static Host::Task<void> ShowLeaderBoards();
    // Unlocks the platform achievement of a progress achievement key; a key without one does nothing.
    static void ActivationAchievement(const Nodus::GuidEx& id);
    // The platform identifier of a progress achievement key; empty for a key without one.
    static std::string_view AchievementIdOf(const Nodus::GuidEx& id);
    // Reports the scores one after another, the two times only when present, then opens the leaderboards.
    static Host::Task<void> ShowLeaderBoardV25(std::optional<std::int32_t> anyTime,
                                               std::optional<std::int32_t> allTime, std::int32_t deaths,
                                               std::int32_t loot, std::int32_t stories);
    static Host::Task<void> SetCoreForLeaderBoard(std::string leaderBoard, std::int32_t value);

    // The saved game's bytes and its content: the Var byte form from offset 0. No bytes fail with "No data
    // available.", bytes that are no byte form as the reader does.
    static std::vector<std::uint8_t> WriteContent(const Nodus::Variant::Var& data);
    static Nodus::Variant::Var ReadContent(std::span<const std::uint8_t> bytes);

private:
    static void ShowAchievement(std::string_view achievementId);
};

} // namespace Assets::Scripts::Core::Services
