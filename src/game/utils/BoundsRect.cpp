#include "game/utils/BoundsRect.h"

#include "host/content/TypeRegistry.h"
#include "nodus/base/Math.h"

namespace Assets::Scripts::Utils {

BoundsRect::operator Nodus::Bounds2i() const {
    namespace Math = Nodus::Math;
    const Nodus::Bounds2f b = *this;
    return {Math::TruncateToInt(Math::Floor(b.MinX)), Math::TruncateToInt(Math::Floor(b.MinY)),
            Math::TruncateToInt(Math::Ceiling(b.MaxX)), Math::TruncateToInt(Math::Ceiling(b.MaxY))};
}

void BoundsRect::Register(Host::TypeRegistry& types) {
    types.Register<BoundsRect>("BoundsRect")
        .Field("mMinX", &BoundsRect::mMinX)
        .Field("mMaxX", &BoundsRect::mMaxX)
        .Field("mMinY", &BoundsRect::mMinY)
        .Field("mMaxY", &BoundsRect::mMaxY);
}

} // namespace Assets::Scripts::Utils
