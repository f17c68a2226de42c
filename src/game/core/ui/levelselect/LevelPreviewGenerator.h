#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/common/TemplateReference.h"
#include "game/core/definitions/RecordFields.h"
#include "game/core/definitions/StaticLinkerInstance.h"
#include "host/core/Color.h"
#include "nodus/base/BoolMatrix4x4.h"
#include "nodus/base/Vector2i.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Host {
class Texture2D;
}

namespace Assets::Scripts::Core {
class LevelsDefines;
}

namespace Assets::Scripts::Core::UI {

// How the preview tool paints the cells of one object template.
struct TemplateToColorAssociation {
    Common::TemplateReference Template;
    Host::Color Color0;
    Host::Color Color1;
    Nodus::BoolMatrix4x4 Matrix;
    bool Priority = false;
    bool IgnoreRotation = false;

    static const RecordFields<TemplateToColorAssociation>& Fields();
};

// The settings of the level previews, loaded once by name ("definitions/LevelPreviewGenerator"). The game
// reads EnableFrame and PrimingBorderSize; the other fields serve the tool that draws the preview sprites.
// Cell (x, y) of a level W by H cells is entry x * H + y of a flat field, column by column.
class LevelPreviewGenerator : public StaticLinkerInstance<LevelPreviewGenerator> {
public:
    static constexpr std::string_view ClassName = "LevelPreviewGenerator";

    enum class Element : std::int32_t { None = 0, Block = 1, Priming = 2 };

    // Explored cells, and unexplored cells with the frame.
    static constexpr Host::Color BackgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr Host::Color OpaqueColor{1.0f, 1.0f, 1.0f, 1.0f};

    float GridAlpha = 0.9f;
    Core::LevelsDefines* LevelsDefines = nullptr;
    std::vector<TemplateToColorAssociation> ColorAssociations;
    Common::TemplateReference Hide;
    Common::TemplateReference FakeBlock;
    std::vector<Common::TemplateReference> Blocks;
    Host::Color PrimingColor;
    bool EnablePriming = false;
    Host::Color FrameColor;
    bool EnableFrame = false;
    // The border of a level's catalogue bounds that previews leave out, in cells.
    std::int32_t PrimingBorderSize = 2;

    // Loaded on first use and kept; fails as the loader does when the resource is missing.
    static LevelPreviewGenerator& Instance() {
        Initialize();
        return StaticLinkerInstance::Instance();
    }

    // Paints the border texels of the first size.x by size.y texels.
    static void SetFrame(Host::Texture2D& texture, Nodus::Vector2i size, const Host::Color& color);
    // Every None cell connected to cell (0, 0) becomes Priming; Block cells stop the fill. A field shorter
    // than the size reads as Block past its end.
    static void PrimingCalculate(std::vector<Element>& field, Nodus::Vector2i size);

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
