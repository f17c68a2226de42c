#pragma once

#include "host/core/Color.h"
#include "host/core/Object.h"

namespace Host {

// A plain image the overlays draw: a size in pixels filled with one colour.
class OverlayTexture final : public Object {
public:
    OverlayTexture(int width, int height, const Color& fill) : mWidth(width), mHeight(height), mFill(fill) {}

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    const Color& fill() const { return mFill; }

private:
    int mWidth;
    int mHeight;
    Color mFill;
};

} // namespace Host
