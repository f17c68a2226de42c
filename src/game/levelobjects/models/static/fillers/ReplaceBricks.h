#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/definitions/RecordFields.h"
#include "game/effects/LevelPostProcessor.h"
#include "host/core/Fwd.h"
#include "host/core/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

class FillerComponent;

// The level tool that swaps groups of bricks for larger decorative pieces. Each piece names its shapes as
// masks: a width, a point and the shape's cells row by row from the bottom ("2.1111" is a 2 x 2 square);
// the masks of one piece, split at "/", are its shape turned by 0, 90, 180 and 270 degrees.
class ReplaceBricks : public Effects::LevelPostProcessor {
public:
    struct DetailObj {
        Host::SceneObject* obj = nullptr;
        std::string masks;

        static const Core::RecordFields<DetailObj>& Fields();
    };

    // One shape of a piece: a grid of the cells it covers.
    class Detail {
    public:
        // FormatException with the reason for a mask without a point, a width that is not a whole number
        // above 0, cells that do not fill whole rows, or no cell at all.
        Detail(const std::string& mask, Host::SceneObject* target, float angle);

        std::int32_t Width() const { return mWidth; }
        std::int32_t Height() const { return mHeight; }
        // Cell (x, y) of the grid.
        bool Cell(std::int32_t x, std::int32_t y) const;

        Host::SceneObject* Target = nullptr;
        // Degrees about the Z axis.
        float Angle = 0.0f;
        std::int32_t Square = 0;

    private:
        std::int32_t mWidth = 0;
        std::int32_t mHeight = 0;
        // Rows from the bottom.
        std::vector<bool> mTemplate;
    };

    Host::Transform* ClonesRoot = nullptr;
    std::vector<Host::SceneObject*> objToReplace;
    std::vector<DetailObj> detailObjects;
    Host::Vector3 FigureScale{1.0f, 1.0f, 1.0f};
    std::vector<Detail> lib;

    // Makes the library from the pieces, largest shapes first; a mask that cannot be read is left out with a
    // warning in the log.
    void DefineLibrary();
    // Places the pieces of the library over the bricks of the filler, at the depth; the filler stays.
    void Replace(const FillerComponent& bricks, float depth);

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
