/*
 * Checks the PNG bytes a texture encodes to and the colours read back from the active render
 * target. The encoding tests take the file apart with the helpers here, which walk its chunks,
 * verify checksums and inflate the image data, so pixels are compared raw and not in compressed
 * form. The readback tests give a target its clear colour, directly or through a camera's render,
 * make it active and copy from it with ReadPixels. The active target is static state, and each of
 * these tests ends with it null.
 */
#include "support/HostFixture.h"

#include "host/render/Camera.h"
#include "host/render/PngEncoding.h"
#include "host/render/RenderTexture.h"
#include "host/render/Texture2D.h"

#include <zlib.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace HostTests {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads four bytes with the highest first, the order PNG uses: 0, 0, 0, 13 gives 13. Each shifted
// byte is widened to unsigned beforehand, so the shift by 24 cannot overflow a signed int. The
// caller must make sure that at + 3 is still inside the bytes.
std::uint32_t Word(const Bytes& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
           bytes[at + 3];
}

// The image chunk's bytes inflated: per row a filter byte, then the pixels.
Bytes Inflated(const Bytes& png, std::size_t expected) {
    // Skips the 8-byte signature. Each chunk after it is a length, a type, the data and a
    // checksum, which is 12 bytes besides the data: a header with 13 data bytes moves the position
    // on by 25.
    std::size_t at = 8;
    Bytes packed;
    while (at + 12 <= png.size()) {
        const std::uint32_t length = Word(png, at);
        const std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4), png.begin() + static_cast<std::ptrdiff_t>(at + 8));
        // The checksum covers the type and the data but not the length, hence the start at + 4 and
        // the size length + 4.
        EXPECT_EQ(crc32(0, png.data() + at + 4, length + 4), Word(png, at + 8 + length)) << type;
        // PNG may split its image data over several chunks that form one compressed stream, so
        // they are joined before inflating.
        if (type == "IDAT") packed.insert(packed.end(), png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                                          png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    Bytes raw(expected);
    uLongf size = static_cast<uLongf>(expected);
    // The size goes in as the buffer's capacity and comes out as the bytes written. Too much data
    // fails the call, and too little shows in the size.
    EXPECT_EQ(uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())), Z_OK);
    EXPECT_EQ(size, expected);
    return raw;
}

TEST(PngEncodingTest, TheFileHasItsSignatureHeaderAndEndAndTheTopRowFirst) {
    Host::Texture2D texture(2, 3);
    texture.SetPixel(0, 0, {1, 0, 0, 1});
    // Alpha 0.5 is 127.5 of 255 and is expected as 128, so it is rounded and not cut off. Red at
    // the bottom left and blue at the top right reveal a flip in either direction.
    texture.SetPixel(1, 2, {0, 0, 1, 0.5f});
    const Bytes png = texture.EncodeToPNG();
    // After the signature comes the 13-byte header: width 2, height 3, 8 bits per channel, and
    // colour type 6 for RGB with alpha.
    const Bytes head{0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                     0,    0,   0,   2,   0,    0,    0,    3,    8, 6, 0, 0,  0};
    ASSERT_GT(png.size(), head.size() + 12);
    EXPECT_EQ(Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    const Bytes end{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
    EXPECT_EQ(Bytes(png.end() - 12, png.end()), end);
    const Bytes raw = Inflated(png, 3 * (1 + 2 * 4));
    // Row 0 of the file is the texture's top row (y = 2).
    const Bytes expected{0, 0, 0, 0, 0, 0, 0, 255, 128,
                         0, 0, 0, 0, 0, 0, 0, 0, 0,
                         0, 255, 0, 0, 255, 0, 0, 0, 0};
    EXPECT_EQ(raw, expected);
}

TEST(PngEncodingTest, AnRgbTextureLeavesAlphaOutAndBadSidesFail) {
    Host::Texture2D texture(1, 1, Host::TextureFormat::RGB24);
    texture.SetPixel(0, 0, {0, 1, 0, 0});
    const Bytes png = texture.EncodeToPNG();
    // Byte 25 is the colour type: 8 bytes of signature, 8 of length and type, 8 of width and
    // height, and one of bit depth come before it. Type 2 is RGB without alpha, so the row below
    // is a filter byte and three channels.
    EXPECT_EQ(png[25], 2);
    EXPECT_EQ(Inflated(png, 4), (Bytes{0, 0, 255, 0}));
    for (const auto& [w, h] : {std::pair{0, 1}, std::pair{1, 8193}, std::pair{-4, 4}})
        EXPECT_THROW(Host::EncodePng(w, h, true, [](int, std::uint8_t*) {}), std::invalid_argument) << w << "x" << h;
}

class TextureReadbackTest : public HostTest {};

TEST_F(TextureReadbackTest, ReadPixelsCopiesTheActiveTargetsClearColourIntoThePlaceAsked) {
    Host::RenderTexture target(4, 2, 0);
    target.Clear({0, 1, 0, 1});
    Host::RenderTexture::SetActive(&target);
    Host::Texture2D texture(8, 8);
    // The 4 by 2 area lands with its lower left at (3, 5), filling x 3 to 6 and y 5 to 6. That
    // makes 8 green pixels, and the rest must stay at 0.
    texture.ReadPixels({0, 0, 4, 2}, 3, 5);
    int green = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 3 && x < 7 && y >= 5 && y < 7;
            EXPECT_EQ(texture.GetPixel(x, y).g, inside ? 1.0f : 0.0f) << x << "," << y;
            green += inside ? 1 : 0;
        }
    EXPECT_EQ(green, 8);

    // Parts outside the target or the texture are left out, whatever the numbers.
    Host::Texture2D clipped(4, 4);
    target.Clear({1, 0, 0, 1});
    // The target's row 1, pixels 0 to 3, lands at x 2 to 5 of row 3: only 2 and 3 are in the texture.
    clipped.ReadPixels({-2, 1, 10, 10}, 0, 3);
    const struct {
        int X, Y;
        float Red;
    } cells[] = {{2, 3, 1}, {3, 3, 1}, {0, 3, 0}, {1, 3, 0}, {3, 2, 0}, {0, 0, 0}};
    for (const auto& c : cells) EXPECT_EQ(clipped.GetPixel(c.X, c.Y).r, c.Red) << c.X << "," << c.Y;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // No pixel is checked after these two calls; the point is that they return. In C++, converting
    // NaN or 1e30 to int, or adding to 2147483647, is undefined, so the clipping cannot rely on
    // plain int arithmetic.
    clipped.ReadPixels({nan, 1e30f, 1e30f, nan}, -2147483647, 2147483647);
    clipped.ReadPixels({0, 0, 1e30f, 1e30f}, -2147483647, 0);
    // The target is a local, so it is let go before it ends.
    Host::RenderTexture::SetActive(nullptr);
}

TEST_F(TextureReadbackTest, ACamerasRenderClearsItsTargetToItsBackgroundAndTheScreenReadsBlack) {
    Host::RenderTexture target(2, 2, 24);
    // A new target starts as transparent black, so the background colour seen after the frame must
    // come from the camera's render.
    EXPECT_EQ(target.clearColor(), (Host::Color{0, 0, 0, 0}));
    Host::Camera* camera = Host::SceneObject::Create("Camera")->AddComponent<Host::Camera>();
    camera->targetTexture = &target;
    camera->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    RunFrames(1);
    EXPECT_EQ(target.clearColor(), (Host::Color{0.2f, 0.4f, 0.6f, 1}));
    Host::RenderTexture::SetActive(&target);
    Host::Texture2D texture(2, 2);
    texture.ReadPixels({0, 0, 2, 2}, 0, 0);
    EXPECT_NEAR(texture.GetPixel(1, 1).b, 0.6f, 0.003f);
    {
        // Destroying the active target makes the active one null. The next ReadPixels then reads
        // the screen, which gives opaque black.
        auto gone = std::make_unique<Host::RenderTexture>(2, 2, 0);
        Host::RenderTexture::SetActive(gone.get());
    }
    EXPECT_EQ(Host::RenderTexture::active(), nullptr);
    // Copies a single pixel: (0, 0) turns black while (1, 1) keeps the blue read before.
    texture.ReadPixels({0, 0, 1, 1}, 0, 0);
    EXPECT_EQ(texture.GetPixel(0, 0), (Host::Color{0, 0, 0, 1}));
    EXPECT_NEAR(texture.GetPixel(1, 1).b, 0.6f, 0.003f);
    // Three reads have changed no apply count; only Apply() raises it.
    EXPECT_EQ(texture.applyCount(), 0);
    texture.Apply();
    EXPECT_EQ(texture.applyCount(), 1);
}

} // namespace
} // namespace HostTests
