#pragma once

namespace Assets::Scripts::Common::Shared {

// True in a developer build (the build option COGMIRE_DEVELOPER_BUILD, off by default): only then do the
// platform services log for debugging and does the log name the signed-in player.
bool IsDeveloperBuild();

} // namespace Assets::Scripts::Common::Shared
