#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/devtools/testcomponents/IDataFileWriter.h"
#include "host/core/SceneComponent.h"

#include <memory>
#include <vector>

namespace Host {
class Camera;
class RenderTexture;
class Texture2D;
class Transform;
}

namespace Assets::Scripts::DevTools {

// Renders a turning object into a 4 x 4 atlas: after Bake, each late frame reads the render target into the
// next 256-pixel cell (top row first) and turns the target by 22.5 degrees; the late frame after the sixteenth
// capture writes the atlas as "atlas.png" into the data folder.
class Baking : public Host::SceneComponent, public IDataFileWriter {
public:
    static constexpr const char* AtlasName = "atlas.png";
    static constexpr int AtlasSize = 1024;
    static constexpr int CellSize = 256;

    Host::Transform* target = nullptr;
    Host::RenderTexture* rTex = nullptr;
    Host::Camera* cam = nullptr;

    std::unique_ptr<Host::Texture2D> tex;
    bool shot = false;
    int stepID = 0;

    Baking();
    ~Baking() override;

    // Starts a fresh atlas; called from a clip event or by hand.
    void Bake();

    const std::vector<DataFileWrite>& DataFilesWritten() const override { return mWritten; }

    static void Declare(ClassTable& table);

protected:
    void LateUpdate() override;

private:
    std::vector<DataFileWrite> mWritten;
};

} // namespace Assets::Scripts::DevTools
