#pragma once

#include "game/devtools/IRunReport.h"
#include "host/core/Fwd.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Host {
struct EngineOptions;
}

namespace Assets::Scripts::DevTools {

// The online services of a `cogmire run`: the offline stand-ins set up from the command line, and what the
// run asks of them.
struct ServicesOptions {
    // The host's platform name; "Android" takes the game-services road. Empty: the engine's own.
    std::string Platform;
    // The player the offline game services sign in; empty: the sign-in fails.
    std::string Player;
    // Offline remote configuration values, as "KEY=VALUE".
    std::vector<std::string> RemoteValues;
    // Copy the level records and progress to the cloud saved game after play.
    bool CloudSave = false;
    // Copy them back from it once the first level is up.
    bool CloudLoad = false;
};

// The platforms a run may name: the engine's own, and the two the game tells apart.
inline constexpr std::string_view RunPlatforms[] = {"Headless", "Android", "iPhone"};

// Why a text is no "KEY=VALUE" of a remote value the game reads, with a value of its kind; empty when it is
// one. The game reads Ads_TimeWithoutAds (whole seconds, 0 to a day), LI_<level> (true or false, 1 or 0) and
// MinVersion_<platform> and NewVersion_<platform> (a version; Android, iOS or Standalone).
std::string RemoteValueError(std::string_view text);
// Why a text is none of RunPlatforms; empty when it is one.
std::string PlatformError(std::string_view text);
// Why the options do not go together (a player without the platform whose game services sign one in); empty
// when they do.
std::string ServicesOptionsError(const ServicesOptions& options);

// Reports the services of a run: their status once start-up is over, the remote spacing of adverts, every
// analytics event sent ("analytics: <event> <name>=<value> ..."), the cloud load asked for once the first
// level is up and the cloud save asked for at the run's end, with their outcome (a failure goes to Err).
class ServicesReport final : public IRunReport {
public:
    explicit ServicesReport(ServicesOptions options) : mOptions(std::move(options)) {}

    // Before the engine is made (the game state fresh): the platform, the player and the remote values.
    void Configure(Host::EngineOptions& engineOptions) const;
    void StartUpOver(RunContext& run) override;
    void LevelUp(RunContext& run, Core::Gameplay::BaseLevel& level, LevelUpKind kind) override;
    void RunEnd(RunContext& run) override;
    // Each file of the cloud saved game set aside so far, to err: "set aside: <name> as <name> in <folder>:
    // <why>".
    void PrintSetAside(std::ostream& err);
    // False once a cloud operation asked for has failed.
    bool Succeeded() const { return !mFailed; }

private:
    void PrintEvents(std::ostream& out);

    ServicesOptions mOptions;
    std::size_t mEventsPrinted = 0;
    std::size_t mSetAsidePrinted = 0;
    bool mFailed = false;
};

} // namespace Assets::Scripts::DevTools
