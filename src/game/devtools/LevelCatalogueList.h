#pragma once

#include <filesystem>
#include <iosfwd>

namespace Assets::Scripts::DevTools {

// `cogmire run --levels`: the scenes of the content's level catalogue (definitions/LevelsDefines), one a line
// in authored order, "  <scene>  <id>  <kinds>", the kinds the catalogue marks it with (included, example,
// comic, education, hub, game, ads); `run --level` plays any of them, the game's levels ("game") as levels of
// play. 0 when the catalogue was read; 1, with the reason on err, otherwise.
int PrintLevelCatalogue(const std::filesystem::path& content, const std::filesystem::path& data,
                        std::ostream& out, std::ostream& err);

} // namespace Assets::Scripts::DevTools
