/*
 * Lets a light area be sized and coloured as a whole. Size is read from the local bounds and
 * written to the rectangle, and colour lives in the light itself, so the model keeps no copy of
 * either.
 */
#include "game/levelobjects/models/static/lamps/LightSpotModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/utils/BoundsRect.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Transform.h"
#include "host/render/Light.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

Nodus::Vector2f LightSpotModel::GetWholeSize() const {
    const Nodus::Bounds2f box = LocalBounds();
    return {box.Width(), box.Height()};
}

void LightSpotModel::SetWholeSize(const Nodus::Vector2f& size) {
    // Both pointers are checked before the first change, so this throw leaves the rectangle and
    // transform as they were.
    if (Rect == nullptr || mTransform == nullptr) throw Nodus::NullReferenceException();
    // Zero, negative and NaN sizes fail the comparison and become 1.
    const float width = size.X > 0.0f ? size.X : 1.0f;
    const float height = size.Y > 0.0f ? size.Y : 1.0f;
    Rect->SetMaxX(Rect->MinX() + width);
    Rect->SetMaxY(Rect->MinY() + height);
    // The minimum corner stays put, so the centre moves by half the growth over a unit size: 3 by
    // 1 gives an offset of (1, 0, 0).
    mTransform->SetLocalPosition({(width - 1.0f) / 2.0f, (height - 1.0f) / 2.0f, 0.0f});
}

Host::Color LightSpotModel::GetColor() const {
    if (mLight == nullptr) throw Nodus::NullReferenceException();
    return mLight->color;
}

void LightSpotModel::SetColor(const Host::Color& color) {
    if (mLight == nullptr) throw Nodus::NullReferenceException();
    mLight->color = color;
}

void LightSpotModel::Declare(ClassTable& table) {
    table.Class<LightSpotModel, Common::PositionedModel>("LightSpotModel")
        .Field("mLight", &LightSpotModel::mLight)
        .Field("mTransform", &LightSpotModel::mTransform);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
