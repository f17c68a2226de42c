#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/definitions/StaticLinkerInstance.h"

#include <cstdint>
#include <string_view>

namespace Assets::Scripts::Core::UI {

// The settings of the level previews, loaded once by name ("definitions/LevelPreviewGenerator").
class LevelPreviewGenerator : public StaticLinkerInstance<LevelPreviewGenerator> {
public:
    static constexpr std::string_view ClassName = "LevelPreviewGenerator";

    // The border of a level's catalogue bounds that previews leave out, in cells.
    std::int32_t PrimingBorderSize = 2;

    // Loaded on first use and kept; fails as the loader does when the resource is missing.
    static LevelPreviewGenerator& Instance() {
        Initialize();
        return StaticLinkerInstance::Instance();
    }

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
