/*
 * Rounds a float box outward to whole cells and registers its four edges as template fields.
 */
#include "game/utils/BoundsRect.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Math.h"

namespace Assets::Scripts::Utils {

BoundsRect::operator Nodus::Bounds2i() const {
    namespace Math = Nodus::Math;
    const Nodus::Bounds2f b = *this;
    // The default edges of -0.5 and 0.5 give -1 and 1, where truncation alone would give 0 and 0;
    // whole edges stay unchanged.
    return {Math::TruncateToInt(Math::Floor(b.MinX)), Math::TruncateToInt(Math::Floor(b.MinY)),
            Math::TruncateToInt(Math::Ceiling(b.MaxX)), Math::TruncateToInt(Math::Ceiling(b.MaxY))};
}

void BoundsRect::Declare(ClassTable& table) {
    table.Class<BoundsRect>("BoundsRect")
        .Field("mMinX", &BoundsRect::mMinX)
        .Field("mMaxX", &BoundsRect::mMaxX)
        .Field("mMinY", &BoundsRect::mMinY)
        .Field("mMaxY", &BoundsRect::mMaxY);
}

} // namespace Assets::Scripts::Utils
