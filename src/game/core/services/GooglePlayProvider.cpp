#include "game/core/services/GooglePlayProvider.h"

#include "game/core/CMDefinesProgress.h"
#include "host/platform/Logger.h"
#include "host/services/IGameServices.h"
#include "host/services/OnlineServices.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/timers/SmallTimer.h"

#include <array>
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

} // namespace

void GooglePlayProvider::Initialize() {
    Nodus::Timers::SmallTimer timer;
    Host::IGameServices& services = Host::OnlineServices::GameServices();
    services.SetDebugLogging(true);
    services.Authenticate([](Host::SignInStatus status) {
        if (status == Host::SignInStatus::Success)
            Host::Log("Signed in to the game services as " + Host::OnlineServices::GameServices().UserName() +
                      ".");
        else
            Host::Log("Sign-in to the game services failed: " + std::string(Host::SignInStatusName(status)) +
                      ".");
    });
    Host::Log("<color=#99ff99>Time initialize GooglePlayProvider: " +
              Nodus::Conversion::ToString(static_cast<float>(timer.Update()), 2) + ".</color>");
}

bool GooglePlayProvider::IsAuthenticated() const {
    return Host::OnlineServices::GameServices().IsAuthenticated();
}

std::string_view GooglePlayProvider::AchievementIdOf(const Nodus::GuidEx& id) {
    for (const auto& [key, achievementId] : kAchievements)
        if (key == id) return achievementId;
    return {};
}

void GooglePlayProvider::ActivationAchievement(const Nodus::GuidEx& id) {
    const std::string_view achievementId = AchievementIdOf(id);
    if (!achievementId.empty()) ShowAchievement(achievementId);
}

void GooglePlayProvider::ShowAchievement(std::string_view achievementId) {
    Host::OnlineServices::GameServices().ReportProgress(
        achievementId, 100.0, [id = std::string(achievementId)](bool success) {
            if (success)
                Host::Log("Show Achievement.");
            else
                Host::LogError("Error showing achievements: " + id);
        });
}

} // namespace Assets::Scripts::Core::Services
