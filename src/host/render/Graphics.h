#pragma once

namespace Host {

class Material;
class RenderTexture;
class Texture;

// Full-screen passes. Headless, a copy is a record on its destination, or, for the screen, here.
class Graphics {
public:
    Graphics() = delete;

    // Copies source into destination through the material (none: a plain copy); no destination: the screen.
    static void Blit(const Texture* source, RenderTexture* destination, const Material* material = nullptr);

    // Copies the whole of source into destination of the same size (invalid_argument otherwise).
    static void CopyTexture(const Texture& source, RenderTexture& destination);
    static int screenBlitCount();
    static const Material* lastScreenBlitMaterial();
    // No copies to the screen yet.
    static void Reset();
};

} // namespace Host
