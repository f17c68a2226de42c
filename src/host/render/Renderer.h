#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector4.h"
#include "host/render/MaterialPropertyBlock.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Host {

class Camera;
class Material;

// Draws its object with its materials. Headless, a draw is a record: every camera that renders draws each
// enabled renderer whose object's layer it shows, and the renderer counts those draws. It is visible from
// its first draw after it was enabled until it is switched off (tests may switch it either way); each
// change is told to every component of its object, switched off or not (OnBecameVisible,
// OnBecameInvisible).
class Renderer : public SceneComponent {
public:
    Renderer();
    ~Renderer() override;

    std::vector<Material*> sharedMaterials;
    // Where its light map lies in the atlas: scale x, y, then offset x, y of the second texture coordinates.
    Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    // The light map it samples; -1: none.
    int lightmapIndex = -1;

    // The first material, or none.
    Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front(); }

    // Draws with the material given as its first from now on; an own copy made before is set aside (still
    // alive for whoever holds it), so the next material() copies the new one.
    void SetSharedMaterial(Material* material);

    // This renderer's own copy of its first material, made on first use and drawn from then on; changing it
    // leaves the shared one as it is.
    Material* material();

    // Replaces the renderer's block by a copy of the one given.
    void SetPropertyBlock(const MaterialPropertyBlock& block) {
        mPropertyBlock = block;
        ++mPropertyBlockWrites;
    }
    // Copies the renderer's block into the one given; an empty one when none was set.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = mPropertyBlock; }
    bool HasPropertyBlock() const { return !mPropertyBlock.isEmpty(); }
    // The block as the renderer draws with it.
    const MaterialPropertyBlock& propertyBlock() const { return mPropertyBlock; }
    // How many times a block was set on it.
    int propertyBlockWrites() const { return mPropertyBlockWrites; }

    bool isVisible() const { return mVisible; }
    // Tells the object's components of a change; for tests, and for the host's own draws.
    void SetVisible(bool visible);

    int drawCount() const { return mDrawCount; }
    // The camera that drew it last; none before its first draw.
    const Camera* lastCamera() const { return mLastCamera; }

    // Every renderer that is active and enabled now, in the order they became so.
    static const std::vector<Renderer*>& Enabled();
    // Forgets them all; for the host's reset between runs.
    static void ResetEnabled();

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Camera;

    void RecordDraw(const Camera& camera);

    std::unique_ptr<Material> mInstance;
    std::vector<std::unique_ptr<Material>> mSetAside;
    MaterialPropertyBlock mPropertyBlock;
    int mPropertyBlockWrites = 0;
    bool mVisible = false;
    int mDrawCount = 0;
    const Camera* mLastCamera = nullptr;
};

} // namespace Host
