/*
 * Runs the background music player frame by frame and checks which clip sounds on which of its two
 * sources, and how loud. Tests hand over clip lists with SetList, move time on with Play, and then
 * look at the sources, the player's operations and the record of started clips. Lists are keyed by
 * the address of a local variable, so two owners with equal values stay distinct. Expected volumes
 * follow from 1.5 s fades between half and full level, which is 90 frames.
 */
#include "support/StartupFixture.h"

#include "game/effects/SoundGroup.h"
#include "game/effects/SoundVolumeManager.h"
#include "host/audio/AudioSource.h"
#include "host/time/Time.h"

#include <algorithm>
#include <vector>

namespace StartupTests {
namespace {

using Music = Core::BackgroundSoundController;

// The music player of start-up's world on its own, with clips of chosen lengths. Frames are 1/60 s.
class BackgroundMusicTest : public LevelStartupTest {
protected:
    static constexpr float Base = Music::DefaultVolume;

    Host::AudioSource& Source(int index) const { return index == 0 ? *music->Source0 : *music->Source1; }
    // A null result means the source is silent, even if a clip is still assigned to it.
    const Host::AudioClip* Sounding(int index) const {
        return Source(index).isPlaying() ? Source(index).clip : nullptr;
    }
    // Runs frames, noting each clip that starts.
    void Play(int frames) {
        // Frames run singly because just the newest operation is looked at after each one; two
        // starts within a larger step would be noted as one. Operations are compared rather than
        // clips, so a clip that follows itself counts as a second start.
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            const auto& operations = music->Operations();
            if (!operations.empty() && operations.back().get() != mNewest) {
                mNewest = operations.back().get();
                started.push_back(mNewest->GetClip());
            }
        }
    }

    std::vector<const Host::AudioClip*> started;

private:
    // Its clip is read in the frame the operation appears. Later the pointer serves for comparison
    // alone, since the player may have dropped the operation by then.
    const Music::PlayNewOperation* mNewest = nullptr;
};

TEST_F(BackgroundMusicTest, AHandOverWithInstantChangeCrossFadesOnTheOtherSource) {
    TestClip first(20.0f), second(20.0f);
    const int level = 0, script = 0;
    music->SetList(&level, {&first}, true);
    EXPECT_EQ(music->State(), Music::PlayerStates::Playing);
    // Two seconds outlast the 1.5 s fade-in, so the hand-over starts from full level.
    Play(120);
    EXPECT_EQ(Sounding(0), &first);
    EXPECT_NEAR(Source(0).volume(), Base, Base * 0.01f) << "faded in to full";

    music->SetList(&script, {&second}, true);
    // 45 frames are 0.75 s, half of the fade: the old clip is at 1 - 0.5 * 0.5 and the new one at
    // 0.5 + 0.5 * 0.5, both 0.75. The 46 frames after that bring the total to 91, one past the
    // fade's end.
    Play(45);
    EXPECT_EQ(Sounding(1), &second) << "the next clip takes the other source";
    EXPECT_NEAR(Source(0).volume(), 0.75f * Base, 0.003f) << "full to half over 1.5 s";
    EXPECT_NEAR(Source(1).volume(), 0.75f * Base, 0.003f) << "half to full over 1.5 s";
    Play(46);
    EXPECT_EQ(Sounding(0), nullptr) << "the old clip stops after its fade";
    EXPECT_NEAR(Source(1).volume(), Base, Base * 0.01f);
    EXPECT_EQ(music->Operations().size(), 1u);
    EXPECT_EQ(started, (std::vector<const Host::AudioClip*>{&first, &second}));
}

TEST_F(BackgroundMusicTest, ClipsLeaveThePoolAndThePassWithTheirLastOwnerButPlayToTheirEnd) {
    TestClip a(30.0f), b(30.0f), c(30.0f);
    const int owner = 0, other = 0;
    music->SetList(&owner, {&a}, false);
    music->SetList(&owner, {&a, &b}, false);
    music->SetList(&other, {&c}, false);
    EXPECT_EQ(music->Playlist().size(), 1u) << "the pass was filled when the first list came";
    Play(1);
    ASSERT_EQ(started, std::vector<const Host::AudioClip*>{&a});
    EXPECT_EQ(music->Playlist().size(), 0u);

    // The owner handed over a twice and b once, so this removal takes b out and leaves a and c.
    music->RemoveList(&owner);
    ASSERT_EQ(music->AvailableClips().size(), 2u) << "a, handed over twice, needs a second removal";
    EXPECT_EQ(music->AvailableClips()[0].first, &a);
    music->RemoveList(&owner);
    ASSERT_EQ(music->AvailableClips().size(), 1u);
    EXPECT_EQ(music->AvailableClips()[0].first, &c);
    EXPECT_EQ(Sounding(0), &a) << "the sounding clip is not stopped";

    // Its end starts the next pass, which holds what is left.
    Play(60 * 29);
    EXPECT_EQ(started, (std::vector<const Host::AudioClip*>{&a, &c}));
}

TEST_F(BackgroundMusicTest, TheLevelChangesSmoothlyOrAtOnceAndTheMixerScalesIt) {
    TestClip clip(60.0f);
    const int owner = 0;
    music->SetList(&owner, {&clip}, true);
    Play(120);

    music->ChangeVolume(0.0f, true);
    // 66 frames are 1.1 s, which leaves about 0.01 of the 0.12; eight more pass the 1.2 s mark.
    Play(66);
    EXPECT_GT(music->Volume(), 0.009f) << "0.1 per second: 1.2 s from 0.12 to 0";
    Play(8);
    // Within the changer's tolerance of the target, where it stops.
    EXPECT_NEAR(music->Volume(), 0.0f, Core::SmoothValueChanger::Tolerance);
    EXPECT_NEAR(Source(0).volume(), 0.0f, Core::SmoothValueChanger::Tolerance);

    music->ChangeVolume(0.3f, false);
    EXPECT_FLOAT_EQ(Source(0).volume(), 0.3f) << "without smoothing the sound changes at once";
    Assets::Scripts::Effects::SoundVolumeManager::SetVolume(0.5f,
                                                            Assets::Scripts::Effects::SoundGroup::Music);
    EXPECT_FLOAT_EQ(Source(0).volume(), 0.15f);

    // A float as second argument is a duration in seconds, while a bool chooses between smoothing
    // at the current speed and an instant change. Going from 0.3 to 0.9 in 2 s sets the speed to
    // 0.3 per second.
    music->ChangeVolume(0.9f, 2.0f);
    EXPECT_FLOAT_EQ(music->VolumeChangeSpeed(), 0.3f);
    Play(121);
    EXPECT_NEAR(music->Volume(), 0.9f, Core::SmoothValueChanger::Tolerance);
    // Dividing the distance by zero seconds would leave an infinite speed, and the smooth change
    // below would then jump. With the speed kept at 0.3, one frame adds 0.3 / 60 = 0.005.
    music->ChangeVolume(0.2f, 0.0f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.2f) << "no time: at once";
    EXPECT_FLOAT_EQ(music->VolumeChangeSpeed(), 0.3f) << "and the speed stays usable";
    music->ChangeVolume(0.5f, true);
    Play(1);
    EXPECT_NEAR(music->Volume(), 0.2f + 0.3f / 60.0f, 1e-5f);
}

// The clip is too short for two full fades. It rises for 1.5 s, and the fall from full to half
// level is squeezed into the remaining 0.5 s.
TEST_F(BackgroundMusicTest, AClipUnderThreeSecondsFadesInAndThenOutUntilItsEnd) {
    TestClip shortClip(2.0f);
    const int owner = 0;
    music->SetList(&owner, {&shortClip}, true);
    Play(1);
    std::vector<float> volumes;
    // The cap of 130 frames ends the loop even if the clip does not stop.
    for (int i = 0; i < 130 && Sounding(0) != nullptr; ++i) {
        Play(1);
        volumes.push_back(Source(0).volume());
    }
    EXPECT_EQ(Sounding(0), nullptr) << "it stops at its end";
    ASSERT_GE(volumes.size(), 100u);
    EXPECT_LE(volumes.size(), 121u);
    const auto top = std::max_element(volumes.begin(), volumes.end());
    EXPECT_NEAR(*top, Base, Base * 0.02f);
    EXPECT_TRUE(std::is_sorted(volumes.begin(), top)) << "rising for the first 1.5 s";
    EXPECT_TRUE(std::is_sorted(top, volumes.end(), std::greater<>())) << "then falling to its end";
    // One frame ran before recording began, so index 89 holds the level after frame 91. The first
    // frame starts the clip without advancing the fade, which puts the peak 90 frames, or 1.5 s,
    // into it.
    EXPECT_NEAR(top - volumes.begin(), 89, 1);
    EXPECT_NEAR(volumes.back(), 0.5f * Base, 0.01f);
}

TEST_F(BackgroundMusicTest, MusicGoesOnWhileTheGameIsPaused) {
    TestClip clip(60.0f);
    const int owner = 0;
    music->SetList(&owner, {&clip}, true);
    Play(1);
    const float before = Source(0).time();
    // With scaled time stopped, both the clip's position and its fade can move only on unscaled
    // time. After 60 frames the fade is 1 / 1.5 done, so the level is 0.5 + 0.333 = 0.833 of Base.
    engine.time().SetTimeScale(0.0f);
    music->OnPauseStateChanged(true);
    Play(60);
    EXPECT_TRUE(Source(0).isPlaying());
    EXPECT_NEAR(Source(0).time() - before, 1.0f, 1e-4f);
    EXPECT_NEAR(Source(0).volume(), (0.5f + 0.5f * 1.0f / 1.5f) * Base, 1e-4f)
        << "the fade counts unscaled time";
}

TEST_F(BackgroundMusicTest, NoPassStartsWithTheClipThatEndedTheOneBefore) {
    TestClip a(4.0f), b(4.0f), c(4.0f);
    const int owner = 0;
    music->SetList(&owner, {&a, &b, &c}, true);
    Play(60 * 120);
    // Even without overlaps, 120 s of 4 s clips give 30 starts. The check also keeps the loop
    // below from passing with nothing to compare.
    ASSERT_GE(started.size(), 30u);
    // Three clips make a pass, so starts are taken in threes and an incomplete last pass is
    // skipped. After sorting, equal neighbours would reveal a clip played twice in one pass.
    for (std::size_t pass = 0; pass + 3 <= started.size(); pass += 3) {
        std::vector<const Host::AudioClip*> clips(started.begin() + static_cast<std::ptrdiff_t>(pass),
                                                  started.begin() + static_cast<std::ptrdiff_t>(pass + 3));
        std::sort(clips.begin(), clips.end());
        EXPECT_EQ(std::unique(clips.begin(), clips.end()), clips.end()) << "pass at " << pass;
        if (pass > 0) {
            EXPECT_NE(started[pass], started[pass - 1]) << "pass at " << pass;
        }
    }
    EXPECT_LE(music->Operations().size(), 2u) << "at most two clips sound at once";
}

TEST_F(BackgroundMusicTest, AOneClipListAlreadySoundingIsNotStartedAgain) {
    TestClip only(30.0f);
    const int level = 0, slides = 0;
    music->SetList(&level, {&only}, true);
    Play(10);
    // Kept to show by identity that the second hand-over leaves the same operation running, even
    // though it asks for an instant change.
    const Music::PlayNewOperation* sounding = music->Operations().front().get();

    music->SetList(&slides, {&only}, true);
    Play(10);

    ASSERT_EQ(music->Operations().size(), 1u);
    EXPECT_EQ(music->Operations().front().get(), sounding);
    EXPECT_EQ(sounding->GetState(), Music::PlayNewOperation::State::Normal);
    // Near its end the one clip of the pool follows itself on the other source.
    Play(60 * 29);
    EXPECT_EQ(started, (std::vector<const Host::AudioClip*>{&only, &only}));
    EXPECT_EQ(Sounding(1), &only);
}

TEST_F(BackgroundMusicTest, WithAnEmptyPoolTheLastClipPlaysOutAndThePlayerWaits) {
    TestClip clip(3.0f);
    const int owner = 0;
    music->SetList(&owner, {&clip}, true);
    Play(30);
    music->RemoveList(&owner);
    // Half a second has already played, so three more carry the clip past its end with nothing
    // left to follow it.
    Play(60 * 3);
    EXPECT_TRUE(music->Operations().empty());
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(music->State(), Music::PlayerStates::Playing) << "it waits for clips with nothing sounding";

    TestClip next(10.0f);
    music->SetList(&owner, {&next}, false);
    Play(2);
    // The sources still alternate after the silence: the last clip used the first source, so this
    // one takes the second.
    EXPECT_EQ(Sounding(1), &next) << "clips that arrive later start on their own";
}

} // namespace
} // namespace StartupTests
