/*
 * Plays background music as a chain of clips that cross-fade between two audio sources. SetList
 * and RemoveList maintain a pool of clips with their owners, FillAndShuffle turns the pool into a
 * playlist, and StartClip wraps the clip taken from it in an operation that runs its fades. Update
 * drives it all: it moves the volume level, starts the next clip when one is due, executes the
 * operations and erases the completed ones. The volume heard is the base volume times the fade of
 * the operation.
 */
#include "game/core/music/BackgroundSoundController.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/effects/SoundVolumeManager.h"
#include "game/utils/RandomRange.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::Core {

// The first call only starts the operation; its timer begins to move with the second. A completed
// operation ignores further calls until Update erases it.
void BackgroundSoundController::Operation::Execute() {
    if (mCompleted) return;
    if (!mStarted) {
        mStarted = true;
        OnStart();
        return;
    }
    OnUpdate();
}

BackgroundSoundController::PlayNewOperation::PlayNewOperation(BackgroundSoundController& owner,
                                                              Host::AudioSource& source, Clip clip)
    : mOwner(&owner), mSource(&source), mClip(clip) {}

// Taken from the position of the source, whereas OnUpdate ends the clip by its own timer. A null
// clip counts as length 0.
double BackgroundSoundController::PlayNewOperation::RestTime() const {
    const float length = mClip != nullptr ? mClip->length : 0.0f;
    return static_cast<double>(length) - static_cast<double>(mSource->time());
}

void BackgroundSoundController::PlayNewOperation::ForceStop(bool smooth) {
    if (smooth) {
        // The timer now measures the fade-out. Left at the time already played, it would usually
        // be past TransitionTime and cut the sound off at once.
        mTimer = 0.0f;
        mState = State::ForceSmoothStop;
        return;
    }
    StopNow();
}

void BackgroundSoundController::PlayNewOperation::StopNow() {
    mSource->Stop();
    Complete();
}

void BackgroundSoundController::PlayNewOperation::OnStart() {
    mState = State::Normal;
    mSource->clip = mClip;
    mSource->Play();
}

void BackgroundSoundController::PlayNewOperation::SetVolume(float fade) {
    mSource->SetVolume(mOwner->BaseVolume() * fade);
}

void BackgroundSoundController::PlayNewOperation::OnUpdate() {
    mTimer += ApplicationController::ClampedUnscaledDeltaTime();
    if (mState == State::ForceSmoothStop) {
        if (mTimer >= TransitionTime) {
            StopNow();
            return;
        }
        // Falls in a straight line from 1 to TransitionMinVolume; at half of TransitionTime the
        // factor is midway between the two.
        SetVolume(1.0f - (1.0f - TransitionMinVolume) * (mTimer / TransitionTime));
        return;
    }
    const float length = mClip != nullptr ? mClip->length : 0.0f;
    if (mTimer >= length) {
        StopNow();
        return;
    }
    // A clip shorter than two transitions fades in and then out at once.
    if (mTimer <= TransitionTime) {
        SetVolume(TransitionMinVolume + (1.0f - TransitionMinVolume) * (mTimer / TransitionTime));
    } else if (mTimer >= length - TransitionTime) {
        // With a length of 100 and a TransitionTime of 4, the fade-out begins at 96, and at 98
        // fadeOut is 0.5. Between the two fades nothing here sets the volume, so changes arrive
        // through ApplyVolume.
        const float fadeOut = std::min(1.0f, (mTimer - (length - TransitionTime)) / TransitionTime);
        SetVolume(1.0f - (1.0f - TransitionMinVolume) * fadeOut);
    }
}

BackgroundSoundController::BackgroundSoundController() = default;

BackgroundSoundController::~BackgroundSoundController() {
    // OnDestroy clears mListening, so the listener is removed once whichever way the object ends.
    if (mListening) Effects::SoundVolumeManager::RemoveListener(this);
}

void BackgroundSoundController::Awake() {
    Effects::SoundVolumeManager::AddListener(this);
    mListening = true;
    mVolumeLevelChanged = mVolumeLevel.OnChanged.Subscribe([this] { ApplyVolume(); });
    // Fetches the current music volume at once, since the listener only hears of later changes.
    OnVolumeChanged();
}

void BackgroundSoundController::Start() {
    for (Host::AudioSource* source : {Source0, Source1}) {
        if (source == nullptr) continue;
        source->loop = false;
        // An operation plays its clip before it sets a volume, so the first one would otherwise
        // sound at the source's own level until its fade begins.
        source->SetVolume(0.0f);
    }
}

void BackgroundSoundController::OnDestroy() {
    if (mListening) Effects::SoundVolumeManager::RemoveListener(this);
    mListening = false;
    mVolumeLevelChanged.Reset();
}

void BackgroundSoundController::OnVolumeChanged() {
    mVolumeScale = Effects::SoundVolumeManager::GetVolume(Effects::SoundGroup::Music);
    ApplyVolume();
}

void BackgroundSoundController::ApplyVolume() {
    const float volume = BaseVolume();
    // Sets the volume without a fade factor; an operation in the middle of a fade applies its
    // factor again at its next update.
    for (const auto& operation : mOperations)
        if (!operation->Completed()) operation->Source().SetVolume(volume);
}

void BackgroundSoundController::ChangeVolume(float value, bool smooth) {
    if (smooth)
        mVolumeLevel.Change(value);
    else
        mVolumeLevel.ForceSet(value);
}

void BackgroundSoundController::ChangeVolume(float value, float time) {
    // Going from 1.0 to 0.25 in 3 seconds gives a speed of 0.25 per second. A zero time gives
    // infinity or NaN here, which the next test turns into an immediate change.
    const float speed = std::fabs(mVolumeLevel.Value() - value) / time;
    // No time, or none that gives a speed: at once, and the speed stays usable for later changes.
    if (!(time > 0.0f) || !std::isfinite(speed)) {
        mVolumeLevel.ForceSet(value);
        return;
    }
    mVolumeLevel.Change(value);
    mVolumeLevel.mSpeed = speed;
}

// Each mention of a clip records the initiator once, and RemoveList takes one record per clip off,
// so a list set twice has to be removed twice. Clips are compared by pointer.
void BackgroundSoundController::SetList(const void* initiator, const std::vector<Clip>& clips,
                                        bool instantChange) {
    for (Clip clip : clips) {
        const auto it = std::find_if(mAvailableClips.begin(), mAvailableClips.end(),
                                     [clip](const auto& entry) { return entry.first == clip; });
        if (it != mAvailableClips.end())
            it->second.push_back(initiator);
        else
            mAvailableClips.push_back({clip, {initiator}});
    }
    // While a playlist still has clips left, the new ones wait for the next fill.
    if (mPlaylist.empty()) FillAndShuffle();
    if (!instantChange) return;
    // A one-clip list already sounding is not started again.
    if (mPlaylist.size() == 1 && mOperations.size() == 1 &&
        mOperations.front()->GetClip() == mPlaylist.front())
        return;
    // Taken before anything is stopped, so that an empty pool leaves the current music playing.
    const Clip next = TakeNextClip();
    if (next == nullptr) return;
    // Has to come before StartClip, or the new operation would be told to stop as well.
    for (const auto& operation : mOperations) operation->ForceStop(true);
    StartClip(next);
    mState = PlayerStates::Playing;
}

void BackgroundSoundController::RemoveList(const void* initiator) {
    std::vector<Clip> dropped;
    // Runs backwards so that erasing an entry does not shift those still to be visited. A clip
    // that another initiator also owns stays, and one already sounding plays on.
    for (std::size_t i = mAvailableClips.size(); i-- > 0;) {
        std::vector<const void*>& owners = mAvailableClips[i].second;
        const auto owner = std::find(owners.begin(), owners.end(), initiator);
        if (owner == owners.end()) continue;
        owners.erase(owner);
        if (!owners.empty()) continue;
        dropped.push_back(mAvailableClips[i].first);
        mAvailableClips.erase(mAvailableClips.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (Clip clip : dropped) {
        // One erase is enough: the pool holds a clip once, so a fill adds it once.
        const auto it = std::find(mPlaylist.begin(), mPlaylist.end(), clip);
        if (it != mPlaylist.end()) mPlaylist.erase(it);
    }
}

void BackgroundSoundController::FillAndShuffle() {
    if (!mPlaylist.empty()) throw Nodus::InvalidOperationException("Play list must be empty before filling");
    // The newest operation holds the clip heard last; with none running, no clip is held back from
    // first place.
    const Clip last = mOperations.empty() ? nullptr : mOperations.back()->GetClip();
    bool lastInPool = false;
    for (const auto& [clip, owners] : mAvailableClips) {
        if (clip == last && last != nullptr) {
            lastInPool = true;
            continue;
        }
        mPlaylist.push_back(clip);
    }
    if (lastInPool) mPlaylist.push_back(last);
    const auto n = static_cast<std::int32_t>(mPlaylist.size());
    for (std::int32_t i = 0; i < n; ++i) {
        // The last clip sits at the end and the first draw leaves it out, so it does not repeat
        // directly. With A, B and last clip C, i = 0 draws index 0 or 1, and from i = 1 on C may
        // be drawn too.
        const std::int32_t top = i == 0 && lastInPool ? n - 2 : n - 1;
        // A pass of the one clip sounding last has nothing to draw from: it stays.
        const std::int32_t j = top < i ? i : Utils::RandomRange(i, top + 1);
        std::swap(mPlaylist[static_cast<std::size_t>(i)], mPlaylist[static_cast<std::size_t>(j)]);
    }
}

BackgroundSoundController::Clip BackgroundSoundController::TakeNextClip() {
    // Refills only when the pass is used up, so clips do not come round again before that. A null
    // result means that the pool is empty.
    if (mPlaylist.empty()) FillAndShuffle();
    if (mPlaylist.empty()) return nullptr;
    const Clip clip = mPlaylist.front();
    mPlaylist.erase(mPlaylist.begin());
    return clip;
}

Host::AudioSource& BackgroundSoundController::NextSource() {
    ++mOperationIndex;
    // Alternates the two sources, because during a cross-fade the old and the new clip sound at
    // the same time.
    Host::AudioSource* source = mOperationIndex % 2 != 0 ? Source0 : Source1;
    if (source == nullptr) throw Nodus::NullReferenceException();
    return *source;
}

void BackgroundSoundController::StartClip(Clip clip) {
    // Nothing sounds yet: playback starts when Update first executes the operation.
    mOperations.push_back(std::make_unique<PlayNewOperation>(*this, NextSource(), clip));
}

void BackgroundSoundController::Update() {
    mVolumeLevel.ManagedUpdate();
    if (mState == PlayerStates::WaitForClips && mOperations.empty()) {
        if (const Clip clip = TakeNextClip()) {
            StartClip(clip);
            mState = PlayerStates::Playing;
        }
    }
    // With an empty pool the running clip plays out and the state stays Playing. Once clips return
    // and no operation is left, this switches to WaitForClips, and the next Update starts one.
    if (mState == PlayerStates::Playing && !mAvailableClips.empty()) {
        if (mOperations.empty()) {
            mState = PlayerStates::WaitForClips;
        } else if (mOperations.size() == 1 && mOperations.front()->RestTime() - TransitionTime <= 0.0) {
            // The cross-fade: the next clip comes in while this one fades out.
            if (const Clip clip = TakeNextClip()) StartClip(clip);
        }
    }
    // Executed after the choice above, so a clip started in this call begins playing in the same
    // frame.
    for (std::size_t i = mOperations.size(); i-- > 0;) mOperations[i]->Execute();
    // Erased in a separate backward pass, which keeps the remaining indexes valid.
    for (std::size_t i = mOperations.size(); i-- > 0;)
        if (mOperations[i]->Completed())
            mOperations.erase(mOperations.begin() + static_cast<std::ptrdiff_t>(i));
}

void BackgroundSoundController::Declare(ClassTable& table) {
    // Only the sources are declared as fields; the pool, playlist and operations are built up by
    // calls while the game runs.
    table.Class<BackgroundSoundController>("BackgroundSoundController")
        .Field("Source0", &BackgroundSoundController::Source0)
        .Field("Source1", &BackgroundSoundController::Source1);
}

} // namespace Assets::Scripts::Core
