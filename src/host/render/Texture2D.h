#pragma once

#include "host/core/Color.h"
#include "host/render/Texture.h"

#include <cstdint>
#include <vector>

namespace Host {

enum class TextureFormat : std::int32_t { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

// A texture made by code, with its pixels in memory (four bytes each, whatever the format).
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
    // Hands the pixels set so far to the renderer; headless, it only counts the uploads.
    void Apply() { ++mApplyCount; }
    std::int32_t applyCount() const { return mApplyCount; }

private:
    std::size_t Index(int x, int y) const;

    TextureFormat mFormat;
    bool mMipChain;
    std::int32_t mApplyCount = 0;
    std::vector<std::uint8_t> mPixels;
};

} // namespace Host
