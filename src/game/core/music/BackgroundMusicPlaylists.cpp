/*
 * Finds the clips of a playlist by a linear search over Lists, and declares the fields of both
 * types by name for the class tables.
 */
#include "game/core/music/BackgroundMusicPlaylists.h"

#include "game/common/classes/ClassTable.h"
#include "host/audio/AudioClip.h"
#include "host/content/ClassTableFields.h"

#include <string>

namespace Assets::Scripts::Core {

const RecordFields<Playlist>& Playlist::Fields() {
    // Built once, on the first call, and shared by reference afterwards.
    static const RecordFields<Playlist> fields =
        RecordFields<Playlist>().Field("Name", &Playlist::Name).Field("Clips", &Playlist::Clips);
    return fields;
}

std::vector<const Host::AudioClip*>
BackgroundMusicPlaylists::GetList(BackgroundMusicPlaylistName name) const {
    for (const Playlist& list : Lists)
        if (list.Name == name) return list.Clips;
    return {};
}

void BackgroundMusicPlaylists::Declare(ClassTable& table) {
    table.Class<BackgroundMusicPlaylists>(std::string(ClassName))
        .Field("Lists", &BackgroundMusicPlaylists::Lists);
}

} // namespace Assets::Scripts::Core
