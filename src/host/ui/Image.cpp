#include "host/ui/Image.h"

#include "host/content/ClassTableFields.h"
#include "host/render/Sprite.h"

#include <algorithm>

namespace Host {

void Image::SetFillAmount(float amount) {
    mFillAmount = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;
}

void Image::Declare(ClassTable& table) {
    table.Class<Image>("Image")
        .Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("raycastTarget", &Image::raycastTarget)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
}

} // namespace Host
