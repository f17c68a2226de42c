#pragma once

#include "host/content/Asset.h"

#include <cstdint>

namespace Host {

enum class FilterMode : std::int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : std::int32_t { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

// Something the renderer can sample: a size in pixels and how it is sampled.
class Texture : public Asset {
public:
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return mWidth; }
    int height() const { return mHeight; }

protected:
    Texture() = default;
    Texture(int width, int height) : mWidth(width), mHeight(height) {}

    int mWidth = 0;
    int mHeight = 0;
};

} // namespace Host
