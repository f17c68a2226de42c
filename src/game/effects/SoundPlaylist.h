#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/common/CycledShuffleList.h"
#include "host/core/SceneComponent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Host {
class AudioClip;
}

namespace Assets::Scripts::Core {
class GameContext;
}

namespace Assets::Scripts::Effects {

// A list of clips to draw a repeated sound from. Every playlist of a game with the same clips in the same
// order draws from one shared shuffled pass, so that no clip sounds twice in a row and objects of a kind do
// not all sound alike. The passes are the game's, reached through the playlist's level; a pass goes when the
// last playlist that drew from it does.
class SoundPlaylist : public Host::SceneComponent {
public:
    // One shared pass: the clip list it stands for, by the clips' instance ids, the playlists that drew from
    // it, and the shuffled order of the list's indexes.
    class GlobalPlaylist {
    public:
        explicit GlobalPlaylist(const std::vector<const Host::AudioClip*>& clips);

        // The same clips in the same order.
        bool IsPlaylistEqual(const std::vector<const Host::AudioClip*>& clips) const;
        // Once per holder.
        void SetHolder(SoundPlaylist* holder);
        void RemoveHolder(SoundPlaylist* holder);
        int HoldersCount() const { return static_cast<int>(mHolders.size()); }
        const std::vector<SoundPlaylist*>& Holders() const { return mHolders; }
        // The next index of the pass; a new pass is shuffled after the last, never starting with the index
        // that ended the one before (for two clips or more).
        int GetNewClipIndex();
        // Forgets the clips, the holders and the pass.
        void Clear();

    private:
        std::vector<std::uint64_t> mOriginalClipsIds;
        std::vector<SoundPlaylist*> mHolders;
        std::optional<Core::CycledShuffleList> mPlaylist;
    };

    // The shared passes of one game, in the order they were made.
    class GlobalPlaylists {
    public:
        GlobalPlaylists() = default;
        // The playlists still holding a pass forget it.
        ~GlobalPlaylists();
        GlobalPlaylists(const GlobalPlaylists&) = delete;
        GlobalPlaylists& operator=(const GlobalPlaylists&) = delete;

        static GlobalPlaylists& Of(Core::GameContext& game);
        const std::vector<std::unique_ptr<GlobalPlaylist>>& Passes() const { return mGlobalPlaylists; }

    private:
        friend class SoundPlaylist;
        std::vector<std::unique_ptr<GlobalPlaylist>> mGlobalPlaylists;
    };

    SoundPlaylist() = default;
    // Leaves its passes, also when it drew without ever waking.
    ~SoundPlaylist() override;

    // Template-set; at least one clip.
    std::vector<const Host::AudioClip*> Clips;

    // The next clip of the shared pass of these clips, this playlist becoming one of its holders. None when
    // the playlist has no clips or lies outside a level (logged once), or once its game ended.
    const Host::AudioClip* GetNext();

    static void Declare(ClassTable& table);

protected:
    void OnDestroy() override;

private:
    // Leaves every pass it holds; a pass left without holders is dropped.
    void RemoveHolder();

    GlobalPlaylists* mPasses = nullptr;
    // The passes went with the game, and so does the level it lies under.
    bool mGameEnded = false;
    bool mToldNone = false;
};

} // namespace Assets::Scripts::Effects
