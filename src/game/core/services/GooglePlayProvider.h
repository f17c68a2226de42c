#pragma once

#include "nodus/base/GuidEx.h"

#include <string_view>

namespace Assets::Scripts::Core::Services {

// The Android game services: automatic sign-in at start and the platform achievements that the progress
// rules grant. Made only on that platform.
class GooglePlayProvider {
public:
    // The cloud saved game.
    static constexpr std::string_view FileName = "Cogmire.dat";

    // Starts the automatic sign-in and returns at once; its outcome is only logged.
    void Initialize();
    bool IsAuthenticated() const;

    // Unlocks the platform achievement of a progress achievement key; a key without one does nothing.
    static void ActivationAchievement(const Nodus::GuidEx& id);
    // The platform identifier of a progress achievement key; empty for a key without one.
    static std::string_view AchievementIdOf(const Nodus::GuidEx& id);

private:
    static void ShowAchievement(std::string_view achievementId);
};

} // namespace Assets::Scripts::Core::Services
