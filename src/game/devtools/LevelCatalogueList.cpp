/*
 * Prints the level catalogue of a content folder as a table, without starting a level.
 * PrintLevelCatalogue sets up an engine just for this, loads the definitions and goes over the
 * levels twice, once for the column width and once to print. Failures, exceptions included, end as
 * a line on err and the result 1.
 */
#include "game/devtools/LevelCatalogueList.h"

#include "game/core/GameClasses.h"
#include "game/core/GameState.h"
#include "game/core/definitions/LevelsDefines.h"
#include "host/content/Resources.h"
#include "host/core/Engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>
#include <ostream>
#include <string>
#include <utility>

namespace Assets::Scripts::DevTools {

namespace LevelCatalogueList {

using Core::TypeOfLevels;

// The order here is the order of the kinds in a printed line, whatever the order of the flag
// values.
constexpr std::array<std::pair<TypeOfLevels, const char*>, 7> KindNames{{
    {TypeOfLevels::Included, "included"},
    {TypeOfLevels::Example, "example"},
    {TypeOfLevels::Comic, "comic"},
    {TypeOfLevels::Education, "education"},
    {TypeOfLevels::Hub, "hub"},
    {TypeOfLevels::Game, "game"},
    {TypeOfLevels::Ads, "ads"},
}};

// A level can carry several flags: one marked Game and Included gives "included, game", one with
// none of these gives "none".
std::string KindsOf(const Core::LevelDefineDesc& level) {
    std::string kinds;
    for (const auto& [flag, name] : KindNames)
        if (level.IsExistFlagOfType(flag)) kinds += (kinds.empty() ? "" : ", ") + std::string(name);
    return kinds.empty() ? "none" : kinds;
}

} // namespace LevelCatalogueList

int PrintLevelCatalogue(const std::filesystem::path& content, const std::filesystem::path& data,
                        std::ostream& out, std::ostream& err) {
    // Stands outside the try block so that it outlives the engine, which is destroyed on leaving
    // the block, by an exception too.
    Core::GameStateScope gameState;
    try {
        Host::EngineOptions options;
        options.contentFolder = content;
        options.dataFolder = data;
        Host::Engine engine(options);
        DeclareDefinitionClasses(engine.classes());
        const auto* catalogue = engine.resources().Load<Core::LevelsDefines>("definitions/LevelsDefines");
        if (catalogue == nullptr) {
            err << "no level catalogue definitions/LevelsDefines in " << content.string() << "\n";
            return 1;
        }
        // The longest name sets the column: with names of 5 and 9 characters both are padded to 9,
        // so the ids line up. An empty catalogue leaves it 0 and prints the heading alone.
        std::size_t width = 0;
        for (const Core::LevelDefineDesc& level : catalogue->Levels)
            width = std::max(width, level.Name.size());
        out << "levels of the catalogue in " << content.string() << ":\n";
        for (const Core::LevelDefineDesc& level : catalogue->Levels)
            out << fmt::format("  {:<{}}  {}  {}\n", level.Name, width, level.Id.ToString(), LevelCatalogueList::KindsOf(level));
        return 0;
    } catch (const std::exception& e) {
        err << "failed: " << e.what() << "\n";
        return 1;
    }
}

} // namespace Assets::Scripts::DevTools
