#pragma once

#include "game/core/definitions/LevelDefineDesc.h"
#include "game/core/definitions/RecordFields.h"
#include "host/content/Asset.h"
#include "host/core/Fwd.h"

#include <string_view>
#include <vector>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {

// A named list of music clips.
struct Playlist {
    BackgroundMusicPlaylistName Name = BackgroundMusicPlaylistName::None;
    std::vector<const Host::AudioClip*> Clips;

    static const RecordFields<Playlist>& Fields();
};

// The music of the game by playlist name; a level catalogue entry names its level's playlist.
class BackgroundMusicPlaylists : public Host::Asset {
public:
    static constexpr std::string_view ClassName = "BackgroundMusicPlaylists";

    std::vector<Playlist> Lists;

    // The clips of the first playlist with the name, or a new empty list.
    std::vector<const Host::AudioClip*> GetList(BackgroundMusicPlaylistName name) const;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core
