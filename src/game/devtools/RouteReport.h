#pragma once

#include "game/core/gameplay/LevelRoute.h"
#include "host/core/Ref.h"
#include "nodus/base/Subscription.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Assets::Scripts::Core {
class ApplicationController;
namespace Gameplay {
class BaseLevel;
class Level;
} // namespace Gameplay
} // namespace Assets::Scripts::Core

namespace Assets::Scripts::DevTools {

// The route by which the runner ends the play of a level once its time is up.
enum class EndRoute { Home, Restart, Death, Hub, Repeat };

// "home", "restart", "death", "hub" or "repeat"; none for any other text.
std::optional<EndRoute> ParseEndRoute(std::string_view text);
// Why the text names no route; empty when it does.
std::string EndRouteError(std::string_view text);

// Follows the routes by which the levels of a run end, whether the runner takes one or play reaches it:
// "route <Route>: next level <scene>, door <id>; advert <shown|not shown>" and the level record of the level
// left, as the route hands over, then "loaded after the route: <scene>" once the level play goes on in is up
// (after the advert level, when one is shown).
class RouteReport {
public:
    // Told of a route taken from a level before the route's lines are printed, the level still up.
    using Leaving = std::function<void(Core::Gameplay::Level&, const Core::Gameplay::LevelRoute&)>;

    RouteReport(Core::ApplicationController& controller, std::ostream& out, Leaving leaving = {});
    RouteReport(const RouteReport&) = delete;
    RouteReport& operator=(const RouteReport&) = delete;

    // Once per frame: follows the active level, and reports the level loaded after a route once it is up.
    // True when a new level came up.
    bool Poll();
    // A route was taken and the level after it is not up yet.
    bool Pending() const { return mPending; }
    bool RouteTaken() const { return mRoutes > 0; }
    int Routes() const { return mRoutes; }

    // Ends the play of the level by the route; false, with the reason on err, when it cannot.
    static bool Take(Core::Gameplay::Level& level, EndRoute route, std::ostream& err);

    // "played <s> s, deaths <n>, loot <n>", then ", best <s> s" once the level was completed; "none".
    static std::string RecordText(const Core::ApplicationController& controller, const Nodus::GuidEx& level);
    // "<explored> of <cells>" of the level's stored record; none without a record.
    static std::optional<std::string> ExploredText(const Core::ApplicationController& controller,
                                                   const Nodus::GuidEx& level);

private:
    void Follow(Core::Gameplay::Level* level);
    void OnRoute(const Core::Gameplay::LevelRoute& route);
    std::string SceneOf(const Nodus::GuidEx& level) const;

    Core::ApplicationController& mController;
    std::ostream& mOut;
    Leaving mLeaving;
    Host::Ref<Core::Gameplay::Level> mFollowed;
    Nodus::Subscription mRouteTaken;
    // The level the last route left, until the one after it is up.
    Host::Ref<Core::Gameplay::BaseLevel> mLeft;
    bool mPending = false;
    int mRoutes = 0;
};

} // namespace Assets::Scripts::DevTools
