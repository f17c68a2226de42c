/*
 * Bounds an image's fill fraction; content sets it through the same setter as code.
 */
#include "host/ui/Image.h"

#include "host/content/ClassTableFields.h"
#include "host/render/Sprite.h"

#include <algorithm>

namespace Host {

void Image::SetFillAmount(float amount) {
    // NaN fails the comparison and so becomes 0; 1.7 becomes 1.
    mFillAmount = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;
}

void Image::Declare(ClassTable& table) {
    table.Class<Image, Graphic>("Image")
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
}

} // namespace Host
