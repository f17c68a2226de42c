#pragma once

#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/ui/Graphic.h"

#include <cstdint>

namespace Host {

class Sprite;

enum class ImageType : std::int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

enum class FillMethod : std::int32_t {
    Horizontal = 0,
    Vertical = 1,
    Radial90 = 2,
    Radial180 = 3,
    Radial360 = 4
};

// A sprite shown by the interface; a Filled image shows only the fraction fillAmount of it. Headless, it
// keeps what it was asked to show.
class Image : public Graphic {
public:
    Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;

    float fillAmount() const { return mFillAmount; }
    // Clamped to [0, 1]; NaN reads as 0.
    void SetFillAmount(float amount);

    static void Declare(ClassTable& table);

private:
    float mFillAmount = 1.0f;
};

} // namespace Host
