/*
 * Covers a filler's bricks with larger pieces in two stages. DefineLibrary turns the mask texts
 * into Detail grids sorted by size, and Replace walks the cells and puts down the first shape that
 * fits. DefineLibrary has to run first, because Replace reads lib as it stands and places nothing
 * from an empty one. Replace marks used cells in a grid of its own, so the filler is left as it
 * was.
 */
#include "game/levelobjects/models/static/fillers/ReplaceBricks.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/static/fillers/FillerComponent.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace Assets::Scripts::LevelObjects::Models::Static {

const Core::RecordFields<ReplaceBricks::DetailObj>& ReplaceBricks::DetailObj::Fields() {
    static const Core::RecordFields<DetailObj> fields =
        Core::RecordFields<DetailObj>().Field("obj", &DetailObj::obj).Field("masks", &DetailObj::masks);
    return fields;
}

ReplaceBricks::Detail::Detail(const std::string& mask, Host::SceneObject* target, float angle)
    : Target(target), Angle(angle) {
    const std::size_t point = mask.find('.');
    if (point == std::string::npos) throw Nodus::FormatException("the mask has no point after its width");
    std::int32_t width = 0;
    const char* begin = mask.data();
    const char* end = begin + point;
    const auto [rest, error] = std::from_chars(begin, end, width);
    // Text left over after the number is refused too, as in "2x.1111". A minus sign does parse,
    // and the next check stops it.
    if (point == 0 || error != std::errc() || rest != end)
        throw Nodus::FormatException("the width is not a whole number");
    // A width of 0 would divide by zero.
    if (width <= 0) throw Nodus::FormatException("the width is not above 0");
    const std::string bits = mask.substr(point + 1);
    // A mask with nothing after the point passes here, as no rows at all, and is stopped by the
    // next check.
    if (bits.size() % static_cast<std::size_t>(width) != 0)
        throw Nodus::FormatException("the cells do not fill whole rows of the width");
    // A shape of no cell fits everywhere and clears nothing, so the walk would never move on.
    if (bits.find('1') == std::string::npos) throw Nodus::FormatException("the mask marks no cell");
    mWidth = width;
    mHeight = static_cast<std::int32_t>(bits.size() / static_cast<std::size_t>(width));
    // The area of the whole grid, empty cells included: "2.1110" counts 4, not 3.
    Square = mWidth * mHeight;
    mTemplate.reserve(bits.size());
    // Any character other than '1' is an empty cell.
    for (const char bit : bits) mTemplate.push_back(bit == '1');
}

// No range check: x must be in [0, Width()) and y in [0, Height()).
bool ReplaceBricks::Detail::Cell(std::int32_t x, std::int32_t y) const {
    return mTemplate[static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) +
                     static_cast<std::size_t>(x)];
}

void ReplaceBricks::DefineLibrary() {
    lib.clear();
    for (const DetailObj& piece : detailObjects) {
        std::size_t start = 0;
        // The index also counts refused masks, so the later ones keep their angle: if the second
        // of three is refused, the third is still turned by 180 degrees.
        for (std::int32_t index = 0;; ++index) {
            const std::size_t slash = piece.masks.find('/', start);
            const std::string mask =
                piece.masks.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            try {
                lib.emplace_back(mask, piece.obj, static_cast<float>(index) * 90.0f);
            } catch (const Nodus::FormatException& refused) {
                Host::LogWarning("ReplaceBricks: mask \"" + mask + "\" left out: " + refused.what() + ".");
            }
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
    }
    // Replace takes the first fit, so this order lets large shapes win. Being stable, the sort
    // leaves shapes of equal area in the order of the pieces and their turns.
    std::stable_sort(lib.begin(), lib.end(),
                     [](const Detail& a, const Detail& b) { return a.Square > b.Square; });
}

void ReplaceBricks::Replace(const FillerComponent& bricks, float depth) {
    const Host::RectInt bounds = bricks.Bounds;
    // A negative size would become a huge one in the cast to size_t below.
    const std::int32_t width = std::max(bounds.width, 0);
    const std::int32_t height = std::max(bounds.height, 0);
    std::vector<bool> grid(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Column by column: with a height of 3, cell (2, 1) is at 2 * 3 + 1 = 7.
    const auto at = [height](std::int32_t i, std::int32_t j) {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(height) + static_cast<std::size_t>(j);
    };
    for (std::int32_t i = 0; i < width; ++i)
        for (std::int32_t j = 0; j < height; ++j) grid[at(i, j)] = bricks.Item(bounds.x + i, bounds.y + j);

    const auto fits = [&](const Detail& detail, std::int32_t i, std::int32_t j) {
        // This must come before the cell loop, which would otherwise index outside the grid. The
        // sum is in 64 bits so that a very wide mask cannot overflow it.
        if (std::int64_t{i} + detail.Width() > width || std::int64_t{j} + detail.Height() > height)
            return false;
        for (std::int32_t x = 0; x < detail.Width(); ++x)
            for (std::int32_t y = 0; y < detail.Height(); ++y)
                if (detail.Cell(x, y) && !grid[at(i + x, j + y)]) return false;
        return true;
    };

    for (std::int32_t i = 0; i < width; ++i) {
        for (std::int32_t j = 0; j < height; ++j) {
            // Asks the filler and not the grid, so a brick that is already covered can still be
            // the corner of a shape whose own corner cell is empty.
            if (!bricks.Item(bounds.x + i, bounds.y + j)) continue;
            // Several shapes may start at one corner. The loop ends because each placement clears
            // at least one marked cell, and a shape needs all of its marked cells to fit.
            for (;;) {
                const auto found = std::find_if(lib.begin(), lib.end(),
                                                [&](const Detail& detail) { return fits(detail, i, j); });
                if (found == lib.end()) break;
                for (std::int32_t x = 0; x < found->Width(); ++x)
                    for (std::int32_t y = 0; y < found->Height(); ++y)
                        if (found->Cell(x, y)) grid[at(i + x, j + y)] = false;
                if (found->Target == nullptr) throw Nodus::NullReferenceException();
                Host::SceneObject* copy = Host::Instantiate(*found->Target, ClonesRoot);
                // The centre of the shape, with cells centred on whole numbers: a width of 2
                // starting at column 3 gives 1 + 3 - 0.5 = 3.5, midway between columns 3 and 4.
                copy->transform().SetPosition(
                    {static_cast<float>(found->Width()) / 2.0f + static_cast<float>(bounds.x + i) - 0.5f,
                     static_cast<float>(found->Height()) / 2.0f + static_cast<float>(bounds.y + j) - 0.5f,
                     depth - 0.5f});
                copy->transform().SetRotation(Host::Quaternion::Euler({0.0f, 0.0f, found->Angle}));
                copy->transform().SetLocalScale(FigureScale);
                copy->SetActive(true);
            }
        }
    }
}

void ReplaceBricks::Declare(ClassTable& table) {
    table.Class<ReplaceBricks, Effects::LevelPostProcessor>("ReplaceBricks")
        .Field("ClonesRoot", &ReplaceBricks::ClonesRoot)
        .Field("objToReplace", &ReplaceBricks::objToReplace)
        .Field("detailObjects", &ReplaceBricks::detailObjects)
        .Field("FigureScale", &ReplaceBricks::FigureScale);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
