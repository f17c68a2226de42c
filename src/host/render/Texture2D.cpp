/*
 * Stores a picture as four bytes per pixel and converts to and from float colours on access. Index
 * turns clamped coordinates into a byte offset for GetPixel and SetPixel, and the bilinear, bulk
 * and ReadPixels paths go through those two. EncodeToPNG reads the bytes directly and flips the
 * rows. The constructor fixes the size, and the later code relies on both sides being at least 1.
 */
#include "host/render/Texture2D.h"

#include "host/render/PngEncoding.h"
#include "host/render/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Host {
namespace {

std::uint8_t ToByte(float channel) {
    // Written as a negated test so that NaN also gives 0. Other values round to the nearest byte:
    // 0.5 becomes 127.5 and then 128.
    if (!(channel > 0.0f)) return 0;
    if (channel >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

// A coordinate as whole pixels, held far outside any texture so that no value overflows.
long long WholePixels(float value) {
    // NaN fails the comparison and lands here too, at -32768.
    if (!(value > -4.0f * Texture2D::MaxSize)) return -4LL * Texture2D::MaxSize;
    if (value > 4.0f * Texture2D::MaxSize) return 4LL * Texture2D::MaxSize;
    return static_cast<long long>(std::floor(value));
}

Color BlendTexels(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : mFormat(format), mMipChain(mipChain) {
    if (width < 1 || height < 1 || width > MaxSize || height > MaxSize)
        throw std::invalid_argument("Texture has out of range width / height");
    mWidth = width;
    mHeight = height;
    // All zero, so a new texture reads as transparent black until written.
    mPixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0);
}

std::size_t Texture2D::Index(int x, int y) const {
    const auto cx = static_cast<std::size_t>(std::clamp(x, 0, mWidth - 1));
    const auto cy = static_cast<std::size_t>(std::clamp(y, 0, mHeight - 1));
    // With a width of 4, (1, 2) gives (2 * 4 + 1) * 4 = 36, the red byte; green, blue and alpha
    // follow it.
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

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at half coordinates, hence the 0.5: with a width of 4, u = 0.5 gives 1.5,
    // halfway between pixels 1 and 2. The clamp keeps the later cast to int in range for huge
    // inputs; NaN or infinity becomes 0.
    const float fx = std::isfinite(u) ? std::clamp(u * static_cast<float>(mWidth) - 0.5f, -1.0f, static_cast<float>(mWidth)) : 0.0f;
    const float fy = std::isfinite(v) ? std::clamp(v * static_cast<float>(mHeight) - 0.5f, -1.0f, static_cast<float>(mHeight)) : 0.0f;
    const float x0 = std::floor(fx);
    const float y0 = std::floor(fy);
    const float tx = fx - x0;
    const float ty = fy - y0;
    const int ix = static_cast<int>(x0);
    const int iy = static_cast<int>(y0);
    // At u = 0, ix is -1 and both columns clamp to pixel 0, so the edge colour holds.
    const Color bottom = BlendTexels(GetPixel(ix, iy), GetPixel(ix + 1, iy), tx);
    const Color top = BlendTexels(GetPixel(ix, iy + 1), GetPixel(ix + 1, iy + 1), tx);
    return BlendTexels(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> colors;
    colors.reserve(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight));
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x) colors.push_back(GetPixel(x, y));
    return colors;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    // Checked before the first write, so a wrong size leaves the picture as it was.
    if (colors.size() != static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight))
        throw std::invalid_argument("SetPixels called with invalid number of pixels in the array");
    std::size_t i = 0;
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x) SetPixel(x, y, colors[i++]);
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    const RenderTexture* target = RenderTexture::active();
    // The screen has no size of its own here: the whole area reads, as black.
    const long long sourceWidth = target != nullptr ? target->width() : MaxSize;
    const long long sourceHeight = target != nullptr ? target->height() : MaxSize;
    const Color color = target != nullptr ? target->clearColor() : Color(0.0f, 0.0f, 0.0f, 1.0f);
    const long long x = WholePixels(source.x);
    const long long y = WholePixels(source.y);
    const long long x0 = std::max(x, 0LL);
    const long long y0 = std::max(y, 0LL);
    // The end is taken from the unclipped x, so clipping the left side does not shift the area: x
    // = -2 and width 5 read columns 0 to 2 and, with destX 0, write texels 2 to 4. A negative or
    // NaN width reads nothing.
    const long long x1 = std::min(x + std::max(WholePixels(source.width), 0LL), sourceWidth);
    const long long y1 = std::min(y + std::max(WholePixels(source.height), 0LL), sourceHeight);
    for (long long sy = y0; sy < y1; ++sy) {
        const long long ty = sy - y + destY;
        if (ty < 0 || ty >= mHeight) continue;
        for (long long sx = x0; sx < x1; ++sx) {
            const long long tx = sx - x + destX;
            // Skipped here because SetPixel would clamp the coordinate and smear the colour along
            // the edge.
            if (tx < 0 || tx >= mWidth) continue;
            SetPixel(static_cast<int>(tx), static_cast<int>(ty), color);
        }
    }
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    const bool alpha = mFormat != TextureFormat::RGB24;
    return EncodePng(mWidth, mHeight, alpha, [&](int row, std::uint8_t* out) {
        // PNG rows run from the top: with a height of 3, row 0 takes y = 2.
        const int y = mHeight - 1 - row;
        const std::uint8_t* from = mPixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) * 4u;
        for (int x = 0; x < mWidth; ++x, from += 4) {
            *out++ = from[0];
            *out++ = from[1];
            *out++ = from[2];
            if (alpha) *out++ = from[3];
        }
    });
}

} // namespace Host
