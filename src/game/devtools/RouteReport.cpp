/*
 * Reports each route taken out of the followed level and the level that play goes on in. OnRoute
 * prints the route and the record of the level being left, then marks a load as pending; Poll,
 * called repeatedly, waits for the next level and moves the subscription to it through Follow.
 * Take is the other side: it makes a level take a given route.
 */
#include "game/devtools/RouteReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/gameplay/Level.h"
#include "game/core/shell/AdsLevel.h"
#include "game/core/storage/UserLevelInfo.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <utility>

namespace Assets::Scripts::DevTools {

namespace {

// The only table the parser reads. EndRouteError spells the same names out by hand and Take has a
// case for each route, so a new route has to be added in all three places.
constexpr std::array<std::pair<std::string_view, EndRoute>, 5> RouteNames{{
    {"home", EndRoute::Home},
    {"restart", EndRoute::Restart},
    {"death", EndRoute::Death},
    {"hub", EndRoute::Hub},
    {"repeat", EndRoute::Repeat},
}};

} // namespace

std::optional<EndRoute> ParseEndRoute(std::string_view text) {
    // The match is exact: "home" is a route, "Home" is not.
    for (const auto& [name, route] : RouteNames)
        if (name == text) return route;
    return std::nullopt;
}

std::string EndRouteError(std::string_view text) {
    if (ParseEndRoute(text)) return {};
    return fmt::format("'{}' is no route; one of home, restart, death, hub, repeat", text);
}

RouteReport::RouteReport(Core::ApplicationController& controller, std::ostream& out, Leaving leaving)
    : mController(controller), mOut(out), mLeaving(std::move(leaving)) {
    Follow(dynamic_cast<Core::Gameplay::Level*>(controller.ActiveLevel()));
}

// Assigning mRouteTaken replaces the former subscription, so one level at most is listened to.
// Null, which the casts at the callers give for a level of another type, leaves none.
void RouteReport::Follow(Core::Gameplay::Level* level) {
    mFollowed = level;
    mRouteTaken = level != nullptr ? level->OnRouteTaken.Subscribe(
                                         [this](const Core::Gameplay::LevelRoute& route) { OnRoute(route); })
                                   : Nodus::Subscription();
}

// Falls back to the id's text when there is no catalogue or it has no entry for the level.
std::string RouteReport::SceneOf(const Nodus::GuidEx& level) const {
    const Core::LevelsDefines* catalogue = Core::DefaultTemplatesLinker::Instance().LevelsDefines;
    const Core::LevelDefineDesc* entry = catalogue != nullptr ? catalogue->TryGet(level) : nullptr;
    return entry != nullptr ? entry->Name : level.ToString();
}

// An elapsed time of 83.25 with two deaths, loot 5 and a best time of 80 gives "played 83.250 s,
// deaths 2, loot 5, best 80.000 s"; the last part is dropped without a best time.
std::string RouteReport::RecordText(const Core::ApplicationController& controller, const Nodus::GuidEx& level) {
    const Core::Storage::UserLevelsInfo* levels = controller.UserLevelsInfo();
    const Core::Storage::UserLevelInfo* record = levels != nullptr ? levels->FindLevelInfo(level) : nullptr;
    if (record == nullptr) return "none";
    std::string text = fmt::format("played {:.3f} s, deaths {}, loot {}", record->ElapsedTime,
                                   record->NumberOfDeaths, record->CollectedLoot);
    if (record->BestTime) text += fmt::format(", best {:.3f} s", *record->BestTime);
    return text;
}

// No value means no record, which differs from "0 of 0" for a record without cells. Cells true,
// false, true, false give "2 of 4".
std::optional<std::string> RouteReport::ExploredText(const Core::ApplicationController& controller,
                                                     const Nodus::GuidEx& level) {
    const Core::Storage::UserLevelsInfo* levels = controller.UserLevelsInfo();
    const Core::Storage::UserLevelInfo* record = levels != nullptr ? levels->FindLevelInfo(level) : nullptr;
    if (record == nullptr) return std::nullopt;
    const auto& cells = record->Visibility;
    return fmt::format("{} of {}", std::count(cells.begin(), cells.end(), true), cells.size());
}

void RouteReport::OnRoute(const Core::Gameplay::LevelRoute& route) {
    // The callback runs before anything is counted or printed for this route.
    if (Core::Gameplay::Level* left = mFollowed.get(); left != nullptr && mLeaving) mLeaving(*left, route);
    ++mRoutes;
    mOut << fmt::format("route {}: next level {}, door {}; advert {}\n", route.Name, SceneOf(route.NextLevel),
                        route.NextDoor.ToString(), route.AdvertShown ? "shown" : "not shown");
    if (const Core::Gameplay::Level* left = mFollowed.get()) {
        mOut << "level record after play: " << RecordText(mController, left->Id()) << "\n";
        if (const auto cells = ExploredText(mController, left->Id()))
            mOut << "level record explored cells: " << *cells << "\n";
    }
    // Remembered so that Poll can tell the level being left, which may still be active for some
    // calls, from the one that follows it.
    mLeft = mFollowed.get();
    mPending = true;
}

// True once per route, on the call that finds the next level awake; false while loading and when
// no route is pending. Levels are compared as objects, not by id, so a restart into a new object
// of the same level counts as arrived.
bool RouteReport::Poll() {
    if (!mPending) return false;
    Core::Gameplay::BaseLevel* active = mController.ActiveLevel();
    // Play goes on in the level after the advert, not in the advert level.
    if (mController.InLoadingLevelState() || active == nullptr || !active->IsAwake() ||
        active == mLeft.get() || dynamic_cast<Core::AdsLevel*>(active) != nullptr)
        return false;
    mPending = false;
    mLeft.reset();
    mOut << "loaded after the route: " << active->SceneName() << "\n";
    // When the new level is not a Level, this ends the following.
    Follow(dynamic_cast<Core::Gameplay::Level*>(active));
    return true;
}

// Returns whether the route was set going. Only Death can fail, for want of a hero; the other
// routes are a single call on the level.
bool RouteReport::Take(Core::Gameplay::Level& level, EndRoute route, std::ostream& err) {
    switch (route) {
    case EndRoute::Home:
        level.PressingOnButtonOfHome();
        return true;
    case EndRoute::Restart:
        level.PressingOnButtonOfRestart();
        return true;
    case EndRoute::Hub:
        level.GoToHubWhenLevelIsCompleted();
        return true;
    case EndRoute::Repeat:
        level.RepeatWhenLevelIsCompleted();
        return true;
    case EndRoute::Death:
        break;
    }
    Core::Gameplay::Level::HeroModel* hero = level.Hero();
    if (hero == nullptr) {
        err << "the level " << level.SceneName() << " has no hero to die\n";
        return false;
    }
    // As the hero's own death ends: its end is told, and the level destroys its object.
    hero->OnDestroyed.Raise(hero);
    // Comes after the event, whose listeners are handed the hero and need it to exist still.
    level.DestroyObject(hero);
    return true;
}

} // namespace Assets::Scripts::DevTools
