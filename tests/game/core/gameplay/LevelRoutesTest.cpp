/*
 * Plays levels through the shell with offline services and checks what leaving a level does to the
 * stored record, the achievements, the analytics, the next level and door, and the load that
 * follows. A test starts the game with Start, brings a level up with Play, moves its clock with
 * RunTo and then takes a route; the listener that Play adds copies announced routes into a list,
 * and NextLevelUp runs frames until another level is active. The census test instead builds a bare
 * level by hand, and the statistics test compares one run with the stored best. Progress sits in
 * the global game context, so a second game in one test has to go through Start.
 */
#include "support/ShellFixture.h"
#include "game/core/GameContext.h"

#include "game/core/CMDefines.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/gameplay/HeroLevelStatistics.h"
#include "game/core/gameplay/Level.h"
#include "game/core/shell/AdsLevel.h"
#include "game/core/storage/UserLevelInfo.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/levelobjects/models/collected/CodeChipModel.h"
#include "game/levelobjects/models/collected/EquipmentModel.h"
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"
#include "game/levelobjects/models/collected/StoryChipModel.h"
#include "game/levelobjects/models/heromisc/CodeChipInventoryItem.h"
#include "game/levelobjects/models/heromisc/EquipmentInventoryItem.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/QuestItemInventoryItem.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/SecretModel.h"
#include "game/levelobjects/models/static/interactive/WiringCabinetModel.h"
#include "host/services/IAnalyticsService.h"
#include "host/services/OfflineAdsMediation.h"
#include "host/services/OfflineAnalyticsService.h"
#include "host/services/OfflineRemoteConfigService.h"
#include "host/services/OfflineServicePlatform.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ShellTests {
namespace {

using Core::Gameplay::HeroLevelStatistics;
using Core::Gameplay::Level;
using Core::Gameplay::LevelRoute;
using Nodus::GuidEx;
namespace HeroMisc = Assets::Scripts::LevelObjects::Models::HeroMisc;
namespace Models = Assets::Scripts::LevelObjects::Models;
namespace Progress = Core::CMDefines::Progress;

// The level ids have to match the levels defined in the game's content, because Play loads by
// them. Door is only handed to a route and compared with the stored next door.
const GuidEx kLevel01Id("e4aeb95557a4e6b199375e0b47b62c07");
const GuidEx HeroRoom("ab9c36dc3da3e4fd31639485f36a4e49");
const GuidEx Workshop = Progress::WorkshopLevelId;
const GuidEx Door("d0000000000000000000000000000001");

// The game started on a platform, a level of the content played through the shell, and its routes.
class LevelRoutesTest : public ShellTest {
protected:
    // A fresh game; services sets up the offline services before it starts.
    ApplicationController& Start(const std::string& platform = "Headless",
                                 const std::function<void()>& services = {}) {
        // A game from an earlier pass of a loop is taken down first, then the global state is
        // reset and the data folder deleted. With the engine gone before the other two steps, no
        // running game still uses what they clear, and the next game starts without the old
        // records.
        if (engine) {
            engine.reset();
            Core::ResetGameState();
            std::filesystem::remove_all(mData);
        }
        // Runs after the reset and before the engine is made, so that the values a test sets here
        // are in place when the application starts.
        if (services) services();
        MakeEngine([&](Host::EngineOptions& options) { options.platformName = platform; });
        return StartApplication();
    }

    // Loads the level through the application and waits for the load to finish. The throw is
    // needed as well as the expectation: a failed expectation lets the test go on, and the
    // reference returned needs a level that exists and is awake.
    Level& Play(ApplicationController& application, const GuidEx& id) {
        Host::Task<void> load = application.LoadLevel(id);
        EXPECT_TRUE(Finish(load));
        auto* level = dynamic_cast<Level*>(application.ActiveLevel());
        if (level == nullptr || !level->IsAwake()) throw std::runtime_error("the level did not come up");
        // Emptied for each level played, so the list holds only routes of the level returned here.
        // The name is copied into a string, so an entry stays readable after the route that was
        // announced is gone.
        routes.clear();
        level->OnRouteTaken.Add([this](const LevelRoute& route) {
            routes.push_back({std::string(route.Name), route.NextLevel, route.NextDoor, route.AdvertShown});
        });
        return *level;
    }

    // Working steps until the level's clock shows the time; each adds exactly 1/64 s.
    static void RunTo(Level& level, float seconds) {
        while (level.Step()->Time() < seconds) level.ManagedFixedUpdate();
    }

    // Frames until a level other than the one left is up; its scene name.
    std::string NextLevelUp(ApplicationController& application, const Level& left) {
        // Compares the level object and not its name, because a restart of Level01 brings up
        // another level that is also called Level01. The wait also asks for the loading state to
        // be over and the new level to be awake, so the caller doesn't see a level halfway through
        // its start.
        const Host::Ref<const Level> gone(&left);
        RunUntil([&] {
            Core::Gameplay::BaseLevel* active = application.ActiveLevel();
            return !application.InLoadingLevelState() && active != nullptr && active->IsAwake() &&
                   active != gone.get();
        });
        // Read again after the wait, since the pointer inside the condition is local to it. With
        // no active level the answer is "none", which shows up as a readable mismatch in the
        // caller's comparison.
        Core::Gameplay::BaseLevel* active = application.ActiveLevel();
        return active != nullptr ? active->SceneName() : "none";
    }

    // The result points at the application's own record, so it shows later changes only while that
    // application lives. Tests assert that it is not null before they read it.
    static const Core::Storage::UserLevelInfo* Record(ApplicationController& application, const GuidEx& id) {
        return application.UserLevelsInfo()->FindLevelInfo(id);
    }

    // The names of the parameters of the level events sent, the version and the level name left out.
    static std::vector<std::string> LevelEvents() {
        // The service keeps the events it was sent, so the list grows during a run. A caller that
        // wants only the events of one action notes the size before it and looks at the names
        // after that position.
        std::vector<std::string> names;
        for (const auto& event : Host::OnlineServices::OfflinePlatform().Analytics().Events())
            if (event.Name == "LevelsInformation")
                for (const Host::AnalyticsParameter& parameter : event.Parameters)
                    if (parameter.Name != "Version" && parameter.Name != "LevelName")
                        names.push_back(parameter.Name);
        return names;
    }

    // A copy of one announced route. The defaulted equality lets a test compare the whole list at
    // once, which checks the order and the number of routes along with their contents.
    struct Taken {
        std::string Name;
        GuidEx NextLevel;
        GuidEx NextDoor;
        bool AdvertShown = false;
        friend bool operator==(const Taken&, const Taken&) = default;
    };
    // The routes announced since the last Play, in the order in which they came.
    std::vector<Taken> routes;
};

// Throws instead of returning null, so callers can hold a reference and a level without a hero
// ends the test at once.
HeroMisc::HeroModel& HeroOf(Level& level) {
    if (level.Hero() == nullptr) throw std::runtime_error("the level has no hero");
    return *level.Hero();
}

// The hero's own death ends so: its end is told, and the level destroys its object.
void Die(Level& level) {
    // The event is raised while the hero is still part of the level, so its handlers can read it,
    // for example for the place of death. Destroying first would hand them an object already given
    // up.
    HeroMisc::HeroModel& hero = HeroOf(level);
    hero.OnDestroyed.Raise(&hero);
    level.DestroyObject(&hero);
}

// One way to leave Level01 and what it has to leave behind. The two last fields drive several
// checks: completed stands for a best time of 12.5 s and 3 loot in both the record and the
// achievement, and deaths for the death count and the presence of a death coordinate. Their
// defaults fit a route that neither kills the hero nor completes the level.
struct RouteCase {
    std::string route;
    std::function<void(Level&)> take;
    // The parameter that marks the route's analytics event.
    std::string event;
    // The id that must be stored as the next level. The scene name after it is checked separately,
    // because storing a level and bringing it up are two different results.
    GuidEx next;
    std::string nextScene;
    GuidEx door;
    std::int32_t deaths = 0;
    bool completed = false;
};

// Every route of Level01 after 12.5 s of its clock, with the hero carrying 3 loot and standing at
// (-2.75, 3.9): the record, the achievements, the analytics when collected and only then, the next level
// and door, and the load of the next level.
TEST_F(LevelRoutesTest, EachRouteRecordsTheRunStoresTheNextLevelAndLoadsIt) {
    // The three completing routes share the parameter LevelPassed, so only the announced name
    // tells them apart. GoToLevelWhenLevelIsCompleted is the one case that passes a door; the
    // others expect the stored door to be empty.
    const std::vector<RouteCase> cases{
        {"PressingOnButtonOfRestart", [](Level& l) { l.PressingOnButtonOfRestart(); }, "LevelRestart", kLevel01Id,
         "Level01", GuidEx::Empty},
        {"PressingOnButtonOfHome", [](Level& l) { l.PressingOnButtonOfHome(); }, "LevelLeave", Workshop,
         "Workshop", GuidEx::Empty},
        {"ReloadingLevelWhenHeroDies", Die, "LevelDeath", kLevel01Id, "Level01", GuidEx::Empty, 1},
        {"GoToHubWhenLevelIsCompleted", [](Level& l) { l.GoToHubWhenLevelIsCompleted(); }, "LevelPassed",
         Workshop, "Workshop", GuidEx::Empty, 0, true},
        {"GoToLevelWhenLevelIsCompleted", [](Level& l) { l.GoToLevelWhenLevelIsCompleted(HeroRoom, Door); },
         "LevelPassed", HeroRoom, "HeroRoom", Door, 0, true},
        {"RepeatWhenLevelIsCompleted", [](Level& l) { l.RepeatWhenLevelIsCompleted(); }, "LevelPassed", kLevel01Id,
         "Level01", GuidEx::Empty, 0, true},
    };
    // Six routes, each with and without analytics, make twelve separate games. Start clears the
    // state between them, which is why the counts below can be exact: a death gives 1, not a sum
    // over the earlier cases.
    for (const RouteCase& c : cases) {
        for (const bool collected : {true, false}) {
            SCOPED_TRACE(c.route + (collected ? ", analytics collected" : ", analytics not collected"));
            ApplicationController& application = Start("Headless", [&] {
                // The key carries the level's name, so this turns collection on for Level01. In
                // the other pass the key is left unset and the route must send no level event.
                if (collected) Host::OnlineServices::OfflinePlatform().RemoteConfig().SetValue("LI_Level01", "true");
            });
            Level& level = Play(application, kLevel01Id);
            HeroMisc::HeroModel& hero = HeroOf(level);
            hero.AddToInventory(std::make_unique<HeroMisc::EquipmentInventoryItem>(3));
            // 12.5 s are 800 steps of 1/64 s. Both numbers are exact in binary, so the clock stops
            // at 12.5 itself and the best time can be compared without a tolerance.
            RunTo(level, 12.5f);
            // Set after the last step, so that no movement during a step can carry the hero away
            // from the place the death coordinate is checked against.
            hero.SetPosition({-2.75f, 3.9f});
            // Entering the level may already have sent events, so the count is taken right before
            // the route. If it is 2 here and 5 afterwards, the last three names belong to the
            // route.
            const std::size_t eventsBefore = LevelEvents().size();

            c.take(level);

            const Core::Storage::UserLevelInfo* record = Record(application, kLevel01Id);
            ASSERT_NE(record, nullptr);
            // The time played is recorded for every route, whether or not it completes the level;
            // the best time and the loot below change only when it does.
            EXPECT_FLOAT_EQ(record->ElapsedTime, 12.5f);
            EXPECT_EQ(record->NumberOfDeaths, c.deaths);
            EXPECT_EQ(record->BestTime, c.completed ? std::optional<float>(12.5f) : std::nullopt);
            EXPECT_EQ(record->CollectedLoot, c.completed ? 3 : 0);
            EXPECT_EQ(record->DeathCoordinate.has_value(), c.deaths > 0);
            if (record->DeathCoordinate) {
                // The coordinate is cut toward zero: -2.75 becomes -2 and 3.9 becomes 3. Rounding
                // down would give -3 for x, and rounding to the nearest would give (-3, 4).
                EXPECT_EQ(*record->DeathCoordinate, Nodus::Vector2i(-2, 3));
            }
            EXPECT_EQ(Core::GameContext::Current().Progress().GetIntVariable(Progress::Achievements::NumberOfDeaths), c.deaths);
            EXPECT_EQ(Core::GameContext::Current().Progress().GetIntVariable(Progress::Achievements::GoldRush), c.completed ? 3 : 0);
            const std::vector<std::string> events = LevelEvents();
            const std::vector<std::string> sent(events.begin() + static_cast<std::ptrdiff_t>(eventsBefore),
                                                events.end());
            if (collected) {
                EXPECT_NE(std::find(sent.begin(), sent.end(), c.event), sent.end()) << ::testing::PrintToString(sent);
            } else {
                EXPECT_TRUE(sent.empty()) << ::testing::PrintToString(sent);
            }
            EXPECT_EQ(Core::GameContext::Current().Progress().GetNextLevel(), c.next);
            EXPECT_EQ(Core::GameContext::Current().Progress().GetNextDoor(), c.door);
            // One entry and no more: the route is announced once, with the same level and door
            // that were stored, and with no advert on the Headless platform.
            EXPECT_EQ(routes, (std::vector<Taken>{{c.route, c.next, c.door, false}}));
            // Checked before another frame is run, so the load must have begun within the route's
            // own call. NextLevelUp then runs the frames that complete it.
            EXPECT_TRUE(application.InLoadingLevelState()) << "the route loads the next level itself";
            EXPECT_EQ(NextLevelUp(application, level), c.nextScene);
        }
    }
}

// Only the first route of a run acts: a restart during the death's fade, or a second button, changes
// nothing more.
TEST_F(LevelRoutesTest, ALaterRouteOfTheSameRunIsIgnored) {
    ApplicationController& application = Start();
    Level& level = Play(application, kLevel01Id);
    RunTo(level, 2.0f);
    // The death comes first, and each later call would leave its own mark if it acted: the home
    // button would store Workshop as the next level, and the completion would set a best time.
    // Counting the 2 s run again would also raise the elapsed time to 4 s.
    Die(level);
    level.PressingOnButtonOfRestart();
    level.PressingOnButtonOfHome();
    level.GoToHubWhenLevelIsCompleted();

    const Core::Storage::UserLevelInfo* record = Record(application, kLevel01Id);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->NumberOfDeaths, 1);
    EXPECT_FLOAT_EQ(record->ElapsedTime, 2.0f) << "the run is counted once";
    EXPECT_FALSE(record->BestTime.has_value());
    EXPECT_EQ(routes, (std::vector<Taken>{{"ReloadingLevelWhenHeroDies", kLevel01Id, GuidEx::Empty, false}}));
    EXPECT_EQ(Core::GameContext::Current().Progress().GetNextLevel(), kLevel01Id);
    EXPECT_EQ(NextLevelUp(application, level), "Level01");
}

// A hub counts no loot, whatever the hero carries; without a hero the routes record the run all the same.
TEST_F(LevelRoutesTest, AHubLevelIsCompletedWithNoLoot) {
    ApplicationController& application = Start();
    Level& hub = Play(application, Workshop);
    HeroMisc::HeroModel& hero = HeroOf(hub);
    // Five loot in all, so the zero below comes from the level being a hub and not from empty
    // hands.
    hero.AddToInventory(std::make_unique<HeroMisc::EquipmentInventoryItem>(4));
    hero.AddToInventory(std::make_unique<HeroMisc::EquipmentInventoryItem>(1));
    EXPECT_EQ(HeroLevelStatistics::CalculateLootCount(hero), 0);
    hub.GoToHubWhenLevelIsCompleted();
    ASSERT_NE(Record(application, Workshop), nullptr);
    EXPECT_EQ(Record(application, Workshop)->CollectedLoot, 0);
    // The hub route taken from the hub itself still loads: it brings up a new Workshop level in
    // place of the one left.
    EXPECT_EQ(NextLevelUp(application, hub), "Workshop");

    Level& room = Play(application, kLevel01Id);
    // The hero of the new level starts without the five loot picked up in the hub. The reference
    // to the hub's hero belongs to the level that was left and is not used from here on.
    HeroMisc::HeroModel& carrier = HeroOf(room);
    EXPECT_EQ(HeroLevelStatistics::CalculateLootCount(carrier), 0) << "no loot stack yet";
    // The hero may start with other items, so the check below counts from this size. Two additions
    // of 4 and 1 make the inventory one entry longer, and that entry holds 5.
    const std::size_t worn = carrier.Inventory().size();
    carrier.AddToInventory(std::make_unique<HeroMisc::EquipmentInventoryItem>(4));
    carrier.AddToInventory(std::make_unique<HeroMisc::EquipmentInventoryItem>(1));
    EXPECT_EQ(carrier.Inventory().size(), worn + 1) << "loot joins one stack";
    EXPECT_EQ(HeroLevelStatistics::CalculateLootCount(carrier), 5);
}

// With an advert due the route leaves the load to the shell: the advert level comes first and goes on to the
// stored next level, and the count starts again.
TEST_F(LevelRoutesTest, WhenTheShellShowsAnAdvertTheRouteLoadsNothingItself) {
    // The advert is prepared in several places: the Android platform, a limit of 10 s without
    // adverts, the completed quest and an interstitial reported as ready. The limit is set before
    // the start, the other two after it, and the run of 12.5 s is longer than the limit.
    ApplicationController& application = Start("Android", [] {
        Host::OnlineServices::OfflinePlatform().RemoteConfig().SetValue("Ads_TimeWithoutAds", "10");
    });
    Core::GameContext::Current().Progress().CompleteQuest(Progress::Part1::Glue::Intro);
    Host::OnlineServices::OfflineAds().SetInterstitialReady(true);
    Level& level = Play(application, kLevel01Id);
    RunTo(level, 12.5f);

    level.PressingOnButtonOfRestart();

    EXPECT_EQ(routes, (std::vector<Taken>{{"PressingOnButtonOfRestart", kLevel01Id, GuidEx::Empty, true}}));
    // The run lasted 12.5 s, yet the counter stands at the limit of 10.
    EXPECT_FLOAT_EQ(application.Interstitial(), 10.0f);
    // Remembers that the advert level was seen, as it is no longer active once the game level is
    // up. The wait needs this flag too: the level just left is itself an awake Level named Level01
    // and could otherwise meet the condition before the advert had come.
    bool advertUp = false;
    EXPECT_TRUE(RunUntil([&] {
        advertUp = advertUp || dynamic_cast<Core::AdsLevel*>(application.ActiveLevel()) != nullptr;
        return advertUp && dynamic_cast<Level*>(application.ActiveLevel()) != nullptr &&
               application.ActiveLevel()->IsAwake() && !application.InLoadingLevelState();
    }));
    EXPECT_TRUE(advertUp) << "the advert level came first";
    EXPECT_EQ(application.ActiveLevel()->SceneName(), "Level01");
    EXPECT_FLOAT_EQ(application.Interstitial(), 0.0f);
    EXPECT_TRUE(Logged("<color=#FFCCFF>Reset interstitial counter.</color>"));
}

// A component on a new object under the level's Root.
template <class T> T& Add(Level& level, bool active = true) {
    // The object is switched off before the component is added, so the component of an inactive
    // object is not on an active one even for a moment. The reference returned lets the caller
    // fill in the fields the census reads.
    Host::SceneObject& object = *Host::SceneObject::Create("Object", &level.Root->transform());
    object.SetActive(active);
    return *object.AddComponent<T>();
}

// The census reads what the active objects under Root hold.
TEST_F(LevelRoutesTest, TheCensusCountsWhatTheLevelHolds) {
    // Only the engine is made here, without the application, and the level is not awakened. The
    // census therefore has to work from the objects in the scene. Root must be set before the
    // first Add, which hangs its objects under it.
    MakeEngine();
    Host::SceneObject& levelObject = *Host::SceneObject::Create("Level");
    Level& level = *levelObject.AddComponent<Level>();
    level.Root = Host::SceneObject::Create("Root", &levelObject.transform());
    using Models::Collected::EquipmentCost;
    using Models::Collected::EquipmentModel;
    // The three active pieces are worth 6 together. The second titanium piece is inactive and
    // would raise the sum if it were counted.
    Add<EquipmentModel>(level).mCost = EquipmentCost::Brass;
    Add<EquipmentModel>(level).mCost = EquipmentCost::Titanium;
    Add<EquipmentModel>(level).mCost = EquipmentCost::Iron;
    Add<EquipmentModel>(level, false).mCost = EquipmentCost::Titanium;
    const GuidEx a("a0000000000000000000000000000001"), b("b0000000000000000000000000000002"),
        c("c0000000000000000000000000000003"), d("d0000000000000000000000000000004");
    // The keys b, a, b, a must come out as b, a: a repeated key counts once, and the order is that
    // of first appearance, not a sorted one.
    for (const GuidEx& key : {b, a, b, a}) Add<Models::Static::SecretModel>(level).mVariableName = key;
    // Added before the map items, although its key is expected after theirs. This shows that the
    // order of the result comes from the kind of object and not from the place under Root.
    Add<Models::Static::Interactive::WiringCabinetModel>(level).mResultName = c;
    Add<Models::Collected::QuestItemMapItemModel>(level).mId = a;
    Add<Models::Collected::QuestItemMapItemModel>(level).mId = b;
    Add<Models::Collected::StoryChipModel>(level).mId = d;
    Add<Models::Collected::CodeChipModel>(level).mId = c;
    Add<Models::Collected::CodeChipModel>(level, false).mId = d;
    Add<Models::Portals::DoorModelEx>(level).mDoorId = d;
    // A door with an empty id is left out, so the three doors give just d and a.
    Add<Models::Portals::DoorModelEx>(level).mDoorId = GuidEx::Empty;
    Add<Models::Portals::DoorModelEx>(level).mDoorId = a;

    EXPECT_EQ(level.CalculateAvailableLoot(), 6);
    EXPECT_EQ(level.CalculateAvailableSecrets(), (std::vector<GuidEx>{b, a}));
    EXPECT_EQ(level.CalculateAvailableQuestItems(), (std::vector<GuidEx>{a, b, c})) << "cabinets last";
    EXPECT_EQ(level.CalculateAvailableStoryCards(), (std::vector<GuidEx>{d}));
    EXPECT_EQ(level.CalculateAvailableCodeCards(), (std::vector<GuidEx>{c}));
    EXPECT_EQ(level.CalculateDoors(), (std::vector<GuidEx>{d, a}));
}

// The unique items of a run: carried now, or already counted by the progress at the start.
TEST_F(LevelRoutesTest, TheStatisticsOfARunCompareItsItemsWithTheBest) {
    const GuidEx quest("9e000000000000000000000000000001"), story("5c000000000000000000000000000002"),
        code("cc000000000000000000000000000003");
    // The definitions are changed before the start, so that the game comes up with one item of
    // each kind and 4 available loot in Level01. The entries of other levels stay as they are.
    nlohmann::json levels = ReadJson("definitions/LevelsDefines.asset");
    for (auto& entry : levels["fields"]["Levels"])
        if (entry["Name"] == "Level01") {
            // The braces make a JSON array with one string in it, which is the form of a list of
            // ids.
            entry["QuestItems"] = {quest.ToString()};
            entry["StoryCards"] = {story.ToString()};
            entry["CodeCards"] = {code.ToString()};
            entry["AvailableLoot"] = 4;
        }
    WriteJson("definitions/LevelsDefines.asset", levels);
    ApplicationController& application = Start();
    // Read in an earlier run, so no longer carried.
    Core::GameContext::Current().Progress().SetStoryState(story, Core::ProgressManager::CardState::Read);
    // Gives the level an earlier result of 20 s and 1 loot, which the best statistics must show at
    // the end.
    application.UserLevelsInfo()->SetLevelPassed(kLevel01Id, 20.0f, 1, {});
    Level& level = Play(application, kLevel01Id);
    HeroMisc::HeroModel& hero = HeroOf(level);

    HeroLevelStatistics statistics;
    // Takes the state at the start of the run, one pair per listed item: its id and whether the
    // player already has it. The story card is true through the progress alone, since the hero
    // doesn't carry it.
    statistics.StartedLevel(level, hero);
    using States = HeroLevelStatistics::ItemStates;
    EXPECT_EQ(statistics.QuestItemsOnSessionStart(), (States{{quest, false}}));
    EXPECT_EQ(statistics.StoryCardsOnSessionStart(), (States{{story, true}}));
    EXPECT_EQ(statistics.CodeCardsOnSessionStart(), (States{{code, false}}));

    hero.AddToInventory(std::make_unique<HeroMisc::CodeChipInventoryItem>(code));
    // A quest item that bears the story card's id, which the level doesn't list among its quest
    // items. The listed quest item must therefore still be false at the end.
    hero.AddToInventory(std::make_unique<HeroMisc::QuestItemInventoryItem>(story));
    hero.AddToInventory(std::make_unique<HeroMisc::EquipmentInventoryItem>(4));
    RunTo(level, 12.0f);
    statistics.FinishedLevel(level, hero);

    const Core::UI::SessionStats& current = *statistics.Current();
    EXPECT_EQ(current.CollectedLoot, 4);
    EXPECT_EQ(current.RunTime, std::optional<float>(12.0f));
    // The list from the start must stay as it was although the hero now carries the code chip;
    // only the list from the end turns true.
    EXPECT_EQ(current.CodeCardsOnSessionStart, (States{{code, false}}));
    EXPECT_EQ(current.CodeCardsOnSessionEnd, (States{{code, true}}));
    EXPECT_EQ(current.QuestItemsOnSessionEnd, (States{{quest, false}})) << "a quest item of another key";
    // The hero carries 4 of the 4 available loot. The stored best has 1 of 4 and so gets no such
    // medal below.
    EXPECT_EQ(current.LootFoundAchievement, Core::UI::LootFoundAchievement::AllFound);
    EXPECT_EQ(current.RunTimeAchievement, Core::UI::RunTimeAchievement::Gold);
    // The unique-item medal reads the progress: only the read story card counts so far.
    EXPECT_EQ(current.NumOfCollectedUniqueItems(), 1);
    EXPECT_EQ(current.AllUniqueItemsFoundAchievement, Core::UI::AllUniqueItemsFoundAchievement::None);
    const Core::UI::SessionStats& best = *statistics.Best();
    EXPECT_EQ(best.RunTime, std::optional<float>(20.0f));
    EXPECT_EQ(best.CollectedLoot, 1);
    EXPECT_EQ(best.LootFoundAchievement, Core::UI::LootFoundAchievement::None);
    EXPECT_EQ(best.RunTimeAchievement, Core::UI::RunTimeAchievement::Silver);
    EXPECT_EQ(statistics.LevelInfo()->AvailableLoot, 4);

    // A level that lists no items gives empty lists.
    Level& room = Play(application, HeroRoom);
    // From here on the earlier level and hero are those of the level that was left. A new
    // statistics object is used, so no list from Level01 can show up in the results.
    HeroLevelStatistics empty;
    empty.StartedLevel(room, HeroOf(room));
    EXPECT_TRUE(empty.QuestItemsOnSessionStart().empty());
    EXPECT_TRUE(empty.StoryCardsOnSessionStart().empty());
    EXPECT_TRUE(empty.CodeCardsOnSessionStart().empty());
    empty.FinishedLevel(room, HeroOf(room));
    // NotExist differs from None: here there is no item to find, while above there were items and
    // not all of them counted. The best statistics also exist for a level without a record, and
    // Entered tells that it has none.
    EXPECT_EQ(empty.Current()->AllUniqueItemsFoundAchievement, Core::UI::AllUniqueItemsFoundAchievement::NotExist);
    EXPECT_FALSE(empty.Best()->Entered) << "never recorded";
}

} // namespace
} // namespace ShellTests
