#pragma once

#include "host/core/Color.h"
#include "host/core/Rect.h"
#include "host/render/Texture.h"

#include <cstdint>
#include <vector>

namespace Host {

enum class TextureFormat : std::int32_t { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

// A texture made by code, with its pixels in memory (four bytes each, whatever the format). Row 0 is the
// bottom of the picture.
class Texture2D : public Texture {
public:
    // Neither side may exceed this.
    static constexpr int MaxSize = 8192;

    // Throws invalid_argument, before anything is allocated, for a side outside 1..MaxSize.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    TextureFormat format() const { return mFormat; }
    bool mipChain() const { return mMipChain; }

    // Out of range coordinates are clamped to the edge.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // The colour at (u, v) of 0..1 across the picture, blended from the four nearest pixel centres; outside,
    // the edge pixels hold.
    Color GetPixelBilinear(float u, float v) const;
    // Every pixel, row by row from the bottom; SetPixels throws invalid_argument unless it gets width × height.
    std::vector<Color> GetPixels() const;
    void SetPixels(const std::vector<Color>& colors);

    // Reads the area of the active render target (RenderTexture::active; x, y from its lower left) into this
    // texture with the area's corner at (destX, destY); the parts of the area outside the target, or that
    // would land outside this texture, are left out.
    void ReadPixels(const Rect& source, int destX, int destY);
    // Hands the pixels to the renderer. Headless: counted.
    void Apply() { ++mApplyCount; }
    int applyCount() const { return mApplyCount; }
    // The picture as a PNG file: 8-bit RGBA, or RGB for the formats without alpha; the top row first.
    std::vector<std::uint8_t> EncodeToPNG() const;

private:
    std::size_t Index(int x, int y) const;

    TextureFormat mFormat;
    bool mMipChain;
    int mApplyCount = 0;
    std::vector<std::uint8_t> mPixels;
};

} // namespace Host
