#include "host/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Host {
namespace {

std::uint8_t ToByte(float channel) {
    if (!(channel > 0.0f)) return 0;
    if (channel >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

} // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : mFormat(format), mMipChain(mipChain) {
    if (width < 1 || height < 1 || width > MaxSize || height > MaxSize)
        throw std::invalid_argument("Texture has out of range width / height");
    mWidth = width;
    mHeight = height;
    mPixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0);
}

std::size_t Texture2D::Index(int x, int y) const {
    const auto cx = static_cast<std::size_t>(std::clamp(x, 0, mWidth - 1));
    const auto cy = static_cast<std::size_t>(std::clamp(y, 0, mHeight - 1));
    return (cy * static_cast<std::size_t>(mWidth) + cx) * 4u;
}

Color Texture2D::GetPixel(int x, int y) const {
    const std::size_t i = Index(x, y);
    return {mPixels[i] / 255.0f, mPixels[i + 1] / 255.0f, mPixels[i + 2] / 255.0f, mPixels[i + 3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    const std::size_t i = Index(x, y);
    mPixels[i] = ToByte(color.r);
    mPixels[i + 1] = ToByte(color.g);
    mPixels[i + 2] = ToByte(color.b);
    mPixels[i + 3] = ToByte(color.a);
}

} // namespace Host
