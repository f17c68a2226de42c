#include "EffectsFixture.h"

#include "game/core/GameContext.h"
#include "game/core/GameState.h"
#include "game/core/gameplay/BaseLevel.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/DestructionCompanions.h"
#include "game/effects/SoundPlaylist.h"
#include "host/audio/AudioSource.h"
#include "host/audio/AudioClip.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace EffectsTests {
namespace {

namespace Effects = Assets::Scripts::Effects;
using Effects::SoundPlaylist;

// Three clips, A, B and C, and playlists under a level.
class PlaylistTest : public EffectsTest {
protected:
    PlaylistTest() {
        a.SetName("A");
        b.SetName("B");
        c.SetName("C");
        level = Host::SceneObject::Create("Level");
        level->AddComponent<Assets::Scripts::Core::Gameplay::BaseLevel>();
    }

    SoundPlaylist& List(const std::string& name, std::vector<const Host::AudioClip*> clips,
                        Host::SceneObject* parent = nullptr) {
        auto* list = Host::SceneObject::Create(name, &(parent != nullptr ? parent : level)->transform())
                         ->AddComponent<SoundPlaylist>();
        list->Clips = std::move(clips);
        return *list;
    }

    static const std::vector<std::unique_ptr<SoundPlaylist::GlobalPlaylist>>& Passes() {
        return SoundPlaylist::GlobalPlaylists::Of(Assets::Scripts::Core::GameContext::Current()).Passes();
    }

    // The names of the clips drawn in turn from the playlists given, count times in all.
    static std::string Draw(const std::vector<SoundPlaylist*>& lists, int count) {
        std::string drawn;
        for (int i = 0; i < count; ++i) {
            const Host::AudioClip* clip = lists[static_cast<std::size_t>(i) % lists.size()]->GetNext();
            drawn += clip != nullptr ? clip->name() : "-";
        }
        return drawn;
    }

    // Each pass of three draws holds every clip once, and no clip comes twice in a row.
    static void ExpectPasses(const std::string& drawn) {
        ASSERT_EQ(drawn.size() % 3, 0u) << drawn;
        for (std::size_t at = 0; at < drawn.size(); at += 3) {
            std::string pass = drawn.substr(at, 3);
            std::sort(pass.begin(), pass.end());
            EXPECT_EQ(pass, "ABC") << drawn << " at " << at;
        }
        for (std::size_t at = 1; at < drawn.size(); ++at)
            EXPECT_NE(drawn[at], drawn[at - 1]) << drawn << " at " << at;
    }

    Host::AudioClip a, b, c;
    Host::SceneObject* level = nullptr;
};

TEST_F(PlaylistTest, EveryPassGivesEachClipOnceAndNoneTwiceInARow) {
    SoundPlaylist& drops = List("Drops", {&a, &b, &c});
    ExpectPasses(Draw({&drops}, 90));
    ASSERT_EQ(Passes().size(), 1u);
    EXPECT_EQ(Passes()[0]->HoldersCount(), 1);
}

// Holders of the same clips in the same order share one pass; the same clips in another order make a pass
// of their own, whose draws leave the shared one as it was.
TEST_F(PlaylistTest, PlaylistsOfTheSameClipsShareOnePass) {
    SoundPlaylist& left = List("Left", {&a, &b, &c});
    SoundPlaylist& right = List("Right", {&a, &b, &c});
    SoundPlaylist& reversed = List("Reversed", {&c, &b, &a});
    std::string shared = Draw({&left, &right}, 2);
    ExpectPasses(Draw({&reversed}, 30));
    shared += Draw({&right, &left}, 58);
    ExpectPasses(shared);

    ASSERT_EQ(Passes().size(), 2u);
    EXPECT_TRUE(Passes()[0]->IsPlaylistEqual(left.Clips));
    EXPECT_EQ(Passes()[0]->Holders(), (std::vector<SoundPlaylist*>{&left, &right}));
    EXPECT_TRUE(Passes()[1]->IsPlaylistEqual(reversed.Clips));
    EXPECT_FALSE(Passes()[1]->IsPlaylistEqual(left.Clips));
    EXPECT_FALSE(Passes()[1]->IsPlaylistEqual({&c, &b}));
}

TEST_F(PlaylistTest, APlaylistOfOneClipAlwaysGivesIt) {
    SoundPlaylist& one = List("One", {&b});
    EXPECT_EQ(Draw({&one}, 5), "BBBBB");
}

// A pass goes with the last playlist that drew from it; the next draw of those clips starts a new one.
TEST_F(PlaylistTest, APassGoesWithItsLastHolderAndTheNextDrawStartsANewOne) {
    SoundPlaylist& first = List("First", {&a, &b, &c});
    SoundPlaylist& second = List("Second", {&a, &b, &c});
    Draw({&first, &second}, 2);
    Host::Destroy(&first.sceneObject());
    RunFrames(1);
    ASSERT_EQ(Passes().size(), 1u);
    EXPECT_EQ(Passes()[0]->Holders(), std::vector<SoundPlaylist*>{&second});

    Host::Destroy(&second.sceneObject());
    RunFrames(1);
    EXPECT_TRUE(Passes().empty());
    SoundPlaylist& third = List("Third", {&a, &b, &c});
    ExpectPasses(Draw({&third}, 3));
    ASSERT_EQ(Passes().size(), 1u);
    EXPECT_EQ(Passes()[0]->Holders(), std::vector<SoundPlaylist*>{&third});

    // A holder that never woke leaves too.
    third.sceneObject().SetActive(false);
    SoundPlaylist& asleep = List("Asleep", {&a, &b, &c}, &third.sceneObject());
    Draw({&asleep}, 1);
    Host::Destroy(&third.sceneObject());
    RunFrames(1);
    EXPECT_TRUE(Passes().empty());
}

// In a level, each acid drop's splash sounds the next clip of its playlist: splashes of the same clips draw
// from one pass, so two in a row sound both clips, in place of the clip their source had.
TEST_F(PlaylistTest, EachSplashSoundsTheNextClipOfTheSharedPass) {
    std::vector<Effects::AcidDropDestructionEffect*> splashes;
    for (const char* name : {"Splash1", "Splash2"}) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &level->transform());
        auto* source = object->AddComponent<Host::AudioSource>();
        source->clip = &c;
        auto* sound = object->AddComponent<Effects::AudioSourceExtended>();
        sound->SoundSource = source;
        auto* splash = object->AddComponent<Effects::AcidDropDestructionEffect>();
        splash->DropSound = sound;
        splash->DropPlaylist = &List(std::string(name) + "Clips", {&a, &b});
        splashes.push_back(splash);
    }
    std::string drawn;
    for (Effects::AcidDropDestructionEffect* splash : splashes) {
        splash->Activate();
        ASSERT_NE(splash->DropSound->Clip(), nullptr);
        EXPECT_TRUE(splash->DropSound->IsPlaying());
        drawn += splash->DropSound->Clip()->name();
    }
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, "AB");
    ASSERT_EQ(Passes().size(), 1u);
    EXPECT_EQ(Passes()[0]->HoldersCount(), 2);
}

// A playlist without clips, or outside any level, gives none and says so once.
TEST_F(PlaylistTest, APlaylistThatCannotDrawGivesNoneAndSaysSoOnce) {
    SoundPlaylist& empty = List("Empty", {});
    SoundPlaylist& stray = List("Stray", {&a}, Host::SceneObject::Create("Menu"));
    EXPECT_EQ(Draw({&empty, &stray}, 4), "----");
    const auto errors = Logs(Host::LogKind::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].message, "Sound playlist of object named Empty has no clips.");
    EXPECT_EQ(errors[1].message, "Sound playlist of object named Stray lies outside a level.");
    EXPECT_TRUE(Passes().empty());
}

// A playlist that outlives its game gives none, never reaching through its level for the ended game.
TEST_F(PlaylistTest, APlaylistOutlivingItsGameGivesNone) {
    Assets::Scripts::Core::Gameplay::LevelServices services;
    services.Game = &Assets::Scripts::Core::GameContext::Current();
    level->GetComponent<Assets::Scripts::Core::Gameplay::BaseLevel>()->SetServices(services);
    SoundPlaylist& drops = List("Drops", {&a, &b, &c});
    EXPECT_EQ(Draw({&drops}, 3).size(), 3u);
    Assets::Scripts::Core::GameContext::DestroyCurrent();
    EXPECT_EQ(drops.GetNext(), nullptr);
    EXPECT_TRUE(Passes().empty()) << "the next game has passes of its own";
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty());
}

// The passes are the game's and draw from the framework's shared generator: a new game, on another thread
// or after the last one, draws the same clips in the same order.
TEST(PlaylistGamesTest, EachNewGameDrawsTheSamePasses) {
    const auto play = [] {
        Assets::Scripts::Core::ResetGameState();
        std::string drawn;
        {
            Host::Engine engine;
            Host::AudioClip clips[4];
            for (int i = 0; i < 4; ++i) clips[i].SetName(std::string(1, static_cast<char>('A' + i)));
            Host::SceneObject* level = Host::SceneObject::Create("Level");
            level->AddComponent<Assets::Scripts::Core::Gameplay::BaseLevel>();
            auto* list = Host::SceneObject::Create("Hits", &level->transform())->AddComponent<SoundPlaylist>();
            list->Clips = {&clips[0], &clips[1], &clips[2], &clips[3]};
            for (int i = 0; i < 40; ++i) drawn += list->GetNext()->name();
        }
        Assets::Scripts::Core::ResetGameState();
        return drawn;
    };
    std::string first, second;
    std::thread one([&] { first = play(); });
    std::thread two([&] { second = play(); });
    one.join();
    two.join();
    std::string third;
    std::thread([&] { third = play(); }).join();

    ASSERT_EQ(first.size(), 40u);
    EXPECT_EQ(second, first);
    EXPECT_EQ(third, first);
    for (std::size_t at = 0; at < first.size(); at += 4) {
        std::string pass = first.substr(at, 4);
        std::sort(pass.begin(), pass.end());
        EXPECT_EQ(pass, "ABCD") << first;
        if (at > 0) {
            EXPECT_NE(first[at], first[at - 1]) << first;
        }
    }
}

} // namespace
} // namespace EffectsTests
