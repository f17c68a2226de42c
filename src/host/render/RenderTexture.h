#pragma once

#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/render/Texture.h"

#include <cstdint>

namespace Host {

class Camera;
class Material;

enum class RenderTextureFormat : std::int32_t {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    Default = 7,
    DefaultHDR = 9
};

// A target cameras render into and full-screen copies write. Headless, it holds no pixels: it keeps its
// description, whether it is created, and what was drawn into it; read back, every pixel has the colour it
// was last cleared to (a camera's render clears it to the camera's background colour).
class RenderTexture : public Texture {
public:
    // 256 x 256 with a 24-bit depth buffer: what content starts from.
    RenderTexture() : RenderTexture(256, 256, 24) {}
    // Throws invalid_argument unless both sides are positive and the depth is 0, 16, 24 or 32 bits.
    RenderTexture(int width, int height, int depth,
                  RenderTextureFormat format = RenderTextureFormat::Default);

    int depth() const { return mDepth; }
    RenderTextureFormat format() const { return mFormat; }
    // A created texture cannot change size (logic_error); release it first.
    void SetSize(int width, int height);

    bool useDynamicScale = false;
    bool useMipMap = false;
    bool autoGenerateMips = true;
    // Kernels may write it (ComputeShader); set before Create.
    bool enableRandomWrite = false;

    // Allocates it on the renderer; nothing when it is created already.
    void Create();
    void Release();
    bool IsCreated() const { return mCreated; }
    // How often Create allocated it.
    int createCount() const { return mCreateCount; }

    // Every pixel read back has this colour until the next clear; transparent black before the first.
    void Clear(const Color& color) { mClearColor = color; }
    const Color& clearColor() const { return mClearColor; }

    // The target pixels are read back from (Texture2D::ReadPixels); none: the screen, which reads as opaque
    // black. Each thread keeps its own; a destroyed target reads as none.
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);
    static void ResetActive();

    static void Declare(ClassTable& table);

    // Records of what reached it: camera renders and full-screen copies.
    int renderCount() const { return mRenderCount; }
    const Camera* lastCamera() const { return mLastCamera; }
    int blitCount() const { return mBlitCount; }
    const Texture* lastBlitSource() const { return mLastBlitSource; }
    const Material* lastBlitMaterial() const { return mLastBlitMaterial; }
    // Whole-texture copies into it (Graphics::CopyTexture).
    int copyCount() const { return mCopyCount; }
    const Texture* lastCopySource() const { return mLastCopySource; }

private:
    friend class Camera;
    friend class Graphics;

    void RecordRender(const Camera& camera);
    void RecordBlit(const Texture* source, const Material* material);

    int mDepth;
    RenderTextureFormat mFormat;
    Color mClearColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool mCreated = false;
    int mCreateCount = 0;
    int mRenderCount = 0;
    const Camera* mLastCamera = nullptr;
    int mBlitCount = 0;
    const Texture* mLastBlitSource = nullptr;
    const Material* mLastBlitMaterial = nullptr;
    int mCopyCount = 0;
    const Texture* mLastCopySource = nullptr;
};

} // namespace Host
