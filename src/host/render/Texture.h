#pragma once

#include "host/content/Asset.h"

namespace Host {

// Something the renderer can sample: a size in pixels.
class Texture : public Asset {
public:
    int width() const { return mWidth; }
    int height() const { return mHeight; }

protected:
    Texture() = default;
    Texture(int width, int height) : mWidth(width), mHeight(height) {}

    int mWidth = 0;
    int mHeight = 0;
};

} // namespace Host
