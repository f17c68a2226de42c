/*
 * Lets playlists with equal clip lists share one shuffled order of indexes. GetNext finds the game
 * through the level, looks for a pass with the same clip ids or makes one, registers the playlist
 * as a holder and turns the drawn index into a clip. Holders and passes point at each other
 * without owning, so whichever side goes first must unhook the other: RemoveHolder does it for a
 * playlist, the GlobalPlaylists destructor for the game.
 */
#include "game/effects/SoundPlaylist.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/GameContext.h"
#include "game/effects/LevelGame.h"
#include "host/audio/AudioClip.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/platform/Logger.h"

#include <algorithm>
#include <cstddef>

namespace Assets::Scripts::Effects {

namespace SoundPlaylistIds {

// An empty slot counts as id 0, so lists with null entries can still be compared.
std::uint64_t IdOf(const Host::AudioClip* clip) {
    return clip != nullptr ? clip->instanceId() : 0;
}

} // namespace SoundPlaylistIds

SoundPlaylist::GlobalPlaylist::GlobalPlaylist(const std::vector<const Host::AudioClip*>& clips) {
    mOriginalClipsIds.reserve(clips.size());
    for (const Host::AudioClip* clip : clips) mOriginalClipsIds.push_back(SoundPlaylistIds::IdOf(clip));
    // The shuffle runs over positions, not clips, so a clip listed twice gets two turns per pass.
    mPlaylist.emplace(static_cast<std::int32_t>(clips.size()));
}

bool SoundPlaylist::GlobalPlaylist::IsPlaylistEqual(const std::vector<const Host::AudioClip*>& clips) const {
    if (clips.size() != mOriginalClipsIds.size()) return false;
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (SoundPlaylistIds::IdOf(clips[i]) != mOriginalClipsIds[i]) return false;
    return true;
}

void SoundPlaylist::GlobalPlaylist::SetHolder(SoundPlaylist* holder) {
    if (std::find(mHolders.begin(), mHolders.end(), holder) == mHolders.end()) mHolders.push_back(holder);
}

void SoundPlaylist::GlobalPlaylist::RemoveHolder(SoundPlaylist* holder) {
    const auto it = std::find(mHolders.begin(), mHolders.end(), holder);
    if (it != mHolders.end()) mHolders.erase(it);
}

int SoundPlaylist::GlobalPlaylist::GetNewClipIndex() {
    return mPlaylist.has_value() ? mPlaylist->GetNext() : -1;
}

void SoundPlaylist::GlobalPlaylist::Clear() {
    mOriginalClipsIds.clear();
    mHolders.clear();
    mPlaylist.reset();
}

SoundPlaylist::GlobalPlaylists::~GlobalPlaylists() {
    for (const std::unique_ptr<GlobalPlaylist>& pass : mGlobalPlaylists)
        for (SoundPlaylist* holder : pass->Holders()) {
            // Clearing the pointer makes the holder's later RemoveHolder return at once instead of
            // reaching into destroyed passes; the flag makes its GetNext return null.
            holder->mPasses = nullptr;
            holder->mGameEnded = true;
        }
}

SoundPlaylist::GlobalPlaylists& SoundPlaylist::GlobalPlaylists::Of(Core::GameContext& game) {
    return game.Part<GlobalPlaylists>();
}

const Host::AudioClip* SoundPlaylist::GetNext() {
    // Tested first, so that after the game's end neither the level nor the passes are looked up.
    if (mGameEnded) return nullptr;
    Core::GameContext* game = Clips.empty() ? nullptr : LevelGame(sceneObject());
    if (game == nullptr) {
        if (!mToldNone)
            Host::LogError("Sound playlist of object named " + sceneObject().name() +
                           (Clips.empty() ? " has no clips." : " lies outside a level."));
        mToldNone = true;
        return nullptr;
    }
    GlobalPlaylists& passes = GlobalPlaylists::Of(*game);
    std::vector<std::unique_ptr<GlobalPlaylist>>& list = passes.mGlobalPlaylists;
    const auto found = std::find_if(list.begin(), list.end(), [this](const std::unique_ptr<GlobalPlaylist>& pass) {
        return pass->IsPlaylistEqual(Clips);
    });
    // The list owns passes through pointers, so this one stays put when the list grows.
    GlobalPlaylist* pass =
        found != list.end() ? found->get() : list.emplace_back(std::make_unique<GlobalPlaylist>(Clips)).get();
    // Remembered so that RemoveHolder needs no lookup through the level.
    mPasses = &passes;
    pass->SetHolder(this);
    const int index = pass->GetNewClipIndex();
    // Covers the -1 of a cleared pass as well as an index past the end.
    return index >= 0 && static_cast<std::size_t>(index) < Clips.size() ? Clips[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

void SoundPlaylist::RemoveHolder() {
    if (mPasses == nullptr) return;
    std::vector<std::unique_ptr<GlobalPlaylist>>& list = mPasses->mGlobalPlaylists;
    // Goes backwards so that an erase doesn't shift passes still to be visited. All are checked,
    // because a playlist whose Clips changed between draws can hold more than one.
    for (std::size_t i = list.size(); i-- > 0;) {
        GlobalPlaylist& pass = *list[i];
        pass.RemoveHolder(this);
        if (pass.HoldersCount() == 0) {
            pass.Clear();
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    mPasses = nullptr;
}

// After OnDestroy this second call finds mPasses null and does nothing.
SoundPlaylist::~SoundPlaylist() {
    RemoveHolder();
}

void SoundPlaylist::OnDestroy() {
    RemoveHolder();
}

void SoundPlaylist::Declare(ClassTable& table) {
    table.Class<SoundPlaylist>("SoundPlaylist").Field("Clips", &SoundPlaylist::Clips);
}

} // namespace Assets::Scripts::Effects
