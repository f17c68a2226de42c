#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <cstdint>
#include <vector>

namespace Host {

class Camera;
class Material;

// Draws its object with its materials. Headless, a draw is a record: every camera that renders draws each
// enabled renderer whose object's layer it shows, and the renderer counts those draws.
class Renderer : public SceneComponent {
public:
    std::vector<Material*> sharedMaterials;

    // The first material, or none.
    Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front(); }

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

    int mDrawCount = 0;
    const Camera* mLastCamera = nullptr;
};

} // namespace Host
