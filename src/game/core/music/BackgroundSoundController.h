#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/common/SmoothValueChanger.h"
#include "game/core/gameplay/IMusicVolume.h"
#include "game/effects/ISoundVolumeManagerListener.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core {

// The one persistent music player. Whoever wants music hands it a list of clips under its own identity; the
// player keeps a pool of every clip that at least one owner still wants (an owner is any object, compared by
// identity, and may stand in a clip's owners more than once), plays the pool in shuffled passes and
// cross-fades from one clip to the next on its two sources, in turn. Its level is a smoothly changing value;
// the sound mixer's music volume scales everything. Fades count the clamped unscaled time, so music goes on
// while the game is paused.
class BackgroundSoundController : public Host::SceneComponent,
                                  public Effects::ISoundVolumeManagerListener,
                                  public Gameplay::IMusicVolume {
public:
    using Clip = const Host::AudioClip*;

    static constexpr float DefaultVolume = 0.12f;
    static constexpr float TransitionTime = 1.5f;
    static constexpr float TransitionMinVolume = 0.5f;

    enum class PlayerStates : std::int32_t { WaitForClips = 0, Playing = 1 };

    // Something the player does over several frames.
    class Operation {
    public:
        virtual ~Operation() = default;
        bool Completed() const { return mCompleted; }
        // Nothing once completed; the first call starts it, later ones update it.
        void Execute();

    protected:
        virtual void OnStart() {}
        virtual void OnUpdate() {}
        void Complete() { mCompleted = true; }

    private:
        bool mStarted = false;
        bool mCompleted = false;
    };

    // One clip sounding on one source: it fades in from half volume, plays, and fades out to half volume
    // before its end; a forced stop fades it from full to half over the transition time.
    class PlayNewOperation final : public Operation {
    public:
        enum class State : std::int32_t { Normal = 0, ForceSmoothStop = 1 };

        PlayNewOperation(BackgroundSoundController& owner, Host::AudioSource& source, Clip clip);

        Clip GetClip() const { return mClip; }
        Host::AudioSource& Source() const { return *mSource; }
        State GetState() const { return mState; }
        // Seconds of the clip left: its length less the source's play position.
        double RestTime() const;
        // Starts the stop fade (smooth), or stops at once.
        void ForceStop(bool smooth);

    protected:
        void OnStart() override;
        void OnUpdate() override;

    private:
        void SetVolume(float fade);
        void StopNow();

        BackgroundSoundController* mOwner;
        Host::AudioSource* mSource;
        Clip mClip;
        float mTimer = 0.0f;
        State mState = State::Normal;
    };

    BackgroundSoundController();
    ~BackgroundSoundController() override;

    // Template-set: the two sources the clips alternate on.
    Host::AudioSource* Source0 = nullptr;
    Host::AudioSource* Source1 = nullptr;

    // Adds the initiator to the owners of each clip, clips new to the pool last, in order. With instantChange
    // the sounding clips fade out and the next clip of the pass starts at once, unless the one clip of the
    // pass is the one sounding already.
    void SetList(const void* initiator, const std::vector<Clip>& clips, bool instantChange);
    // Takes one ownership of the initiator off every clip, last clip first; a clip left without owners leaves
    // the pool and the pass. Sounding clips play to their end.
    void RemoveList(const void* initiator);

    // Smooth: the level approaches the value at its speed; otherwise it is set at once.
    void ChangeVolume(float value, bool smooth) override;
    // The level reaches the value after time seconds: the speed becomes the distance over the time and stays
    // for later smooth changes. A time that is not positive sets the value at once and keeps the speed.
    void ChangeVolume(float value, float time);
    float Volume() const override { return mVolumeLevel.Value(); }
    // Where the level is going; Volume() until it gets there.
    float VolumeTarget() const { return mVolumeLevel.mDesiredValue; }
    float VolumeChangeSpeed() const { return mVolumeLevel.mSpeed; }
    void SetVolumeChangeSpeed(float speed) { mVolumeLevel.mSpeed = speed; }

    Effects::SoundGroup GetGroup() const override { return Effects::SoundGroup::Music; }
    void OnVolumeChanged() override;
    // Music goes on while the game is paused.
    void OnPauseStateChanged(bool) override {}

    // The pool in order, each clip with its owners.
    const std::vector<std::pair<Clip, std::vector<const void*>>>& AvailableClips() const {
        return mAvailableClips;
    }
    // The clips still to play in this pass, next first.
    const std::vector<Clip>& Playlist() const { return mPlaylist; }
    // The clips sounding, oldest first.
    const std::vector<std::unique_ptr<PlayNewOperation>>& Operations() const { return mOperations; }
    PlayerStates State() const { return mState; }

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Fills the empty pass with the pool, the clip sounding last put last, and shuffles it so that the pass
    // does not start with that clip (unless it is the only one).
    void FillAndShuffle();
    // Takes the next clip of the pass, filling a new pass when it is empty; none when the pool is empty.
    Clip TakeNextClip();
    void StartClip(Clip clip);
    Host::AudioSource& NextSource();
    // mVolumeScale times the level: the volume of a clip at full fade.
    float BaseVolume() const { return mVolumeScale * mVolumeLevel.Value(); }
    void ApplyVolume();

    float mVolumeScale = 1.0f;
    PlayerStates mState = PlayerStates::WaitForClips;
    SmoothValueChanger mVolumeLevel{DefaultVolume, 0.1f, SmoothValueChanger::TimeSource::UnscaledDeltaTime};
    std::vector<std::pair<Clip, std::vector<const void*>>> mAvailableClips;
    std::vector<Clip> mPlaylist;
    std::int32_t mOperationIndex = 0;
    std::vector<std::unique_ptr<PlayNewOperation>> mOperations;
    bool mListening = false;
    Nodus::Subscription mVolumeLevelChanged;
};

} // namespace Assets::Scripts::Core
