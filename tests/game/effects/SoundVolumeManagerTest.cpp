/*
 * Checks how volume and pause changes reach registered listeners, and how a value is moved
 * gradually towards a target. The manager is used through static calls, so its state outlives a
 * single test and the fixture resets it on both sides. Listeners write what they hear into one
 * shared journal, whose exact content and order the tests compare.
 */
#include "game/effects/SoundVolumeManager.h"

#include "game/core/common/SmoothValueChanger.h"
#include "game/effects/ISoundVolumeManagerListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Assets::Scripts::Effects::ISoundVolumeManagerListener;
using Assets::Scripts::Effects::SoundGroup;
using Assets::Scripts::Effects::SoundVolumeManager;

class Sound : public ISoundVolumeManagerListener {
public:
    Sound(std::vector<std::string>& journal, std::string name, SoundGroup group)
        : mJournal(journal), mName(std::move(name)), mGroup(group) {}

    SoundGroup GetGroup() const override { return mGroup; }
    void OnVolumeChanged() override {
        // Reads the volume back from the manager, so the journal also proves that the new value is
        // stored before listeners are told; 0.25 is written as "0.250000".
        mJournal.push_back(mName + " " + std::to_string(SoundVolumeManager::GetVolume(mGroup)));
    }
    void OnPauseStateChanged(bool pause) override {
        mJournal.push_back(mName + (pause ? " paused" : " resumed"));
    }

private:
    std::vector<std::string>& mJournal;
    std::string mName;
    SoundGroup mGroup;
};

class SoundVolume : public ::testing::Test {
protected:
    SoundVolume() { SoundVolumeManager::Reset(); }
    // A destructor's body runs before the members go, so the reset happens while the sounds are
    // still alive.
    ~SoundVolume() override { SoundVolumeManager::Reset(); }

    // Must stay declared before the sounds, which take a reference to it when they are
    // constructed.
    std::vector<std::string> journal;
    Sound door{journal, "door", SoundGroup::Effects};
    Sound theme{journal, "theme", SoundGroup::Music};
    Sound saw{journal, "saw", SoundGroup::Effects};
};

TEST_F(SoundVolume, EachGroupKeepsItsVolumeAndTellsOnlyItsListeners) {
    EXPECT_EQ(SoundVolumeManager::GetVolume(SoundGroup::Effects), 1.0f);
    EXPECT_EQ(SoundVolumeManager::GetVolume(SoundGroup::Music), 1.0f);
    SoundVolumeManager::AddListener(&door);
    SoundVolumeManager::AddListener(&theme);
    SoundVolumeManager::AddListener(&saw);

    SoundVolumeManager::SetVolume(0.25f, SoundGroup::Effects);
    SoundVolumeManager::SetVolume(0.0f, SoundGroup::Music);
    SoundVolumeManager::RemoveListener(&door);
    SoundVolumeManager::SetVolume(0.5f, SoundGroup::Effects);

    // Within a group the listeners hear in the order they were added, and door misses the 0.5
    // because it was removed first.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"door 0.250000", "saw 0.250000", "theme 0.000000", "saw 0.500000"}));
    EXPECT_EQ(SoundVolumeManager::GetVolume(SoundGroup::Effects), 0.5f);
    EXPECT_EQ(SoundVolumeManager::GetVolume(SoundGroup::Music), 0.0f);
}

TEST_F(SoundVolume, PauseReachesTheGroupOnly) {
    SoundVolumeManager::AddListener(&door);
    SoundVolumeManager::AddListener(&theme);

    SoundVolumeManager::ChangePauseState(true, SoundGroup::Effects);
    SoundVolumeManager::ChangePauseState(false, SoundGroup::Music);

    EXPECT_EQ(journal, (std::vector<std::string>{"door paused", "theme resumed"}));
}

TEST_F(SoundVolume, AMuteWithoutTimeSilencesEveryGroupAtOnceAndTellsEveryListener) {
    // Set before any listener is added, so it leaves no journal entry.
    SoundVolumeManager::SetVolume(0.5f, SoundGroup::Effects);
    SoundVolumeManager::AddListener(&door);
    SoundVolumeManager::AddListener(&theme);

    SoundVolumeManager::MuteAll(0.0f);
    EXPECT_EQ(SoundVolumeManager::GetVolume(SoundGroup::Effects), 0.0f);
    // A negative time also acts at once, and each group gets back its own volume, 0.5 and 1, not a
    // common one.
    SoundVolumeManager::UnmuteAll(-1.0f);

    EXPECT_EQ(journal, (std::vector<std::string>{"door 0.000000", "theme 0.000000", "door 0.500000",
                                                 "theme 1.000000"}));
}

TEST(SmoothValueChangerTest, MovesAtItsSpeedWithoutPassingTheTargetAndStopsWithinTheTolerance) {
    using Assets::Scripts::Core::SmoothValueChanger;
    SmoothValueChanger value(0.0f, 2.0f);
    int changes = 0;
    value.OnChanged.Add([&] { ++changes; });

    value.mDesiredValue = 1.0f;
    EXPECT_TRUE(value.ManagedUpdate(0.25f));
    EXPECT_FLOAT_EQ(value.mValue, 0.5f);
    // The full step would be 1.0 x 2 = 2, but only 0.5 is left to go.
    EXPECT_TRUE(value.ManagedUpdate(1.0f));
    EXPECT_EQ(value.mValue, 1.0f) << "never past the target";
    EXPECT_FALSE(value.ManagedUpdate(1.0f));
    value.mDesiredValue = 1.0009f;
    EXPECT_FALSE(value.ManagedUpdate(1.0f)) << "within the tolerance";
    value.mDesiredValue = 0.0f;
    EXPECT_TRUE(value.ManagedUpdate(0.1f));
    EXPECT_FLOAT_EQ(value.mValue, 0.8f);
    // Only the three updates that returned true were announced; the two that returned false were
    // not.
    EXPECT_EQ(changes, 3);

    // Forcing moves the target along with the value and is announced once, so the next update has
    // nothing left to do.
    value.ForceSet(0.3f);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(value.mDesiredValue, 0.3f);
    EXPECT_FALSE(value.ManagedUpdate(1.0f));
}

} // namespace
