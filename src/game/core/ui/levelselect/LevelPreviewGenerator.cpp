/*
 * Describes the preview settings to the loader and offers two static helpers for drawing. SetFrame
 * outlines a texture, and PrimingCalculate marks the empty area around a level by a flood fill
 * from its corner. The helpers use only their arguments, so they need no loaded instance.
 */
#include "game/core/ui/levelselect/LevelPreviewGenerator.h"

#include "game/common/FrameworkFieldTraits.h"
#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/LevelsDefines.h"
#include "host/content/ClassTableFields.h"
#include "host/render/Texture2D.h"

#include <string>

namespace Assets::Scripts::Core::UI {

const RecordFields<TemplateToColorAssociation>& TemplateToColorAssociation::Fields() {
    // Built on the first call and shared from then on, so the returned reference stays valid for
    // later callers.
    static const RecordFields<TemplateToColorAssociation> fields =
        RecordFields<TemplateToColorAssociation>()
            .Field("Template", &TemplateToColorAssociation::Template)
            .Field("Color0", &TemplateToColorAssociation::Color0)
            .Field("Color1", &TemplateToColorAssociation::Color1)
            .Field("Matrix", &TemplateToColorAssociation::Matrix)
            .Field("Priority", &TemplateToColorAssociation::Priority)
            .Field("IgnoreRotation", &TemplateToColorAssociation::IgnoreRotation);
    return fields;
}

// Both sides must be at least 1, since the far edges lie at size - 1. The corners are painted
// twice with the same colour, and a side of 1 makes both its edges coincide.
void LevelPreviewGenerator::SetFrame(Host::Texture2D& texture, Nodus::Vector2i size, const Host::Color& color) {
    for (std::int32_t x = 0; x < size.X; ++x) {
        texture.SetPixel(x, 0, color);
        texture.SetPixel(x, size.Y - 1, color);
    }
    for (std::int32_t y = 0; y < size.Y; ++y) {
        texture.SetPixel(0, y, color);
        texture.SetPixel(size.X - 1, y, color);
    }
}

void LevelPreviewGenerator::PrimingCalculate(std::vector<Element>& field, Nodus::Vector2i size) {
    // Each cell turns Priming once and pushes four neighbours, so the stack stays within 4 * W * H + 1.
    std::vector<Nodus::Vector2i> stack{{0, 0}};
    while (!stack.empty()) {
        const Nodus::Vector2i cell = stack.back();
        stack.pop_back();
        // Has to precede the index: in a field 4 cells high, cell (0, 4) would give 0 * 4 + 4 = 4,
        // which is cell (1, 0) of the next column.
        if (cell.X < 0 || cell.Y < 0 || cell.X >= size.X || cell.Y >= size.Y) continue;
        const std::size_t index = static_cast<std::size_t>(cell.X) * static_cast<std::size_t>(size.Y) +
                                  static_cast<std::size_t>(cell.Y);
        // Skips Block cells and those already turned Priming, which is what ends the fill. If cell
        // (0, 0) itself is a Block, nothing changes.
        if (index >= field.size() || field[index] != Element::None) continue;
        // Marked before its neighbours are pushed, so when they push this cell back it is dropped
        // at the test above.
        field[index] = Element::Priming;
        stack.push_back({cell.X - 1, cell.Y});
        stack.push_back({cell.X, cell.Y - 1});
        stack.push_back({cell.X + 1, cell.Y});
        stack.push_back({cell.X, cell.Y + 1});
    }
}

void LevelPreviewGenerator::Declare(ClassTable& table) {
    table.Class<LevelPreviewGenerator>(std::string(ClassName))
        .Field("GridAlpha", &LevelPreviewGenerator::GridAlpha)
        .Field("LevelsDefines", &LevelPreviewGenerator::LevelsDefines)
        .Field("ColorAssociations", &LevelPreviewGenerator::ColorAssociations)
        .Field("Hide", &LevelPreviewGenerator::Hide)
        .Field("FakeBlock", &LevelPreviewGenerator::FakeBlock)
        .Field("Blocks", &LevelPreviewGenerator::Blocks)
        .Field("PrimingColor", &LevelPreviewGenerator::PrimingColor)
        .Field("EnablePriming", &LevelPreviewGenerator::EnablePriming)
        .Field("FrameColor", &LevelPreviewGenerator::FrameColor)
        .Field("EnableFrame", &LevelPreviewGenerator::EnableFrame)
        .Field("PrimingBorderSize", &LevelPreviewGenerator::PrimingBorderSize);
}

} // namespace Assets::Scripts::Core::UI
