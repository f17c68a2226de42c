/*
 * Checks that a volume or pause change in one sound group reaches the listeners of that group and
 * leaves the other group alone. Every Sound appends what it hears to one shared journal, so a
 * single vector comparison covers who was told, in what order and with which value. The manager is
 * used through static calls, so its state could carry over between tests if the fixture did not
 * reset it on both sides.
 */
#include "game/effects/SoundVolumeManager.h"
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
        // Reads the volume back from the manager inside the callback, so the entry also shows that
        // the new value is stored before listeners are told.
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
    // This body runs before the sounds are destroyed, so the reset happens while the registered
    // pointers are still valid.
    ~SoundVolume() override { SoundVolumeManager::Reset(); }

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
    // Removed between two Effects changes: 0.25 reaches door and saw, 0.5 reaches saw alone.
    SoundVolumeManager::RemoveListener(&door);
    SoundVolumeManager::SetVolume(0.5f, SoundGroup::Effects);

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

} // namespace
