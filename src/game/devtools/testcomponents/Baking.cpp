/*
 * Fills an atlas from the render target over sixteen late frames and writes it out as a PNG on the
 * next one. Bake makes the texture and arms shot; LateUpdate does nothing until then, and stepID
 * carries the progress between frames.
 */
#include "game/devtools/testcomponents/Baking.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Quaternion.h"
#include "host/core/Transform.h"
#include "host/platform/DataFolder.h"
#include "host/platform/Logger.h"
#include "host/render/Camera.h"
#include "host/render/RenderTexture.h"
#include "host/render/Texture2D.h"

#include <fmt/core.h>

namespace Assets::Scripts::DevTools {

Baking::Baking() = default;
Baking::~Baking() = default;

void Baking::Bake() {
    tex = std::make_unique<Host::Texture2D>(AtlasSize, AtlasSize, Host::TextureFormat::RGBA32, false);
    shot = true;
    // A second bake counts its captures afresh instead of writing its empty atlas at once.
    stepID = 0;
}

void Baking::LateUpdate() {
    if (!shot) return;
    // Steps 0 to 15 capture; the frame that finds 16 disarms shot and writes the file.
    if (stepID > 15) {
        shot = false;
        tex->Apply();
        const std::vector<std::uint8_t> png = tex->EncodeToPNG();
        Host::Engine::Current().dataFolder().WriteAllBytes(AtlasName, png);
        mWritten.push_back({AtlasName, png.size()});
        return;
    }
    Host::RenderTexture::SetActive(rTex);
    const float width = rTex != nullptr ? static_cast<float>(rTex->width()) : 0.0f;
    const float height = rTex != nullptr ? static_cast<float>(rTex->height()) : 0.0f;
    // Texture rows count from the bottom, so y starts at 768 and falls. Step 5 goes to x = 1 * 256
    // = 256 and y = 768 - 256 = 512, the second cell of the second row.
    tex->ReadPixels({0.0f, 0.0f, width, height}, stepID % 4 * CellSize, 768 - stepID / 4 * CellSize);
    Host::Log(fmt::format("{}", static_cast<float>(stepID) * 22.5f));
    stepID += 1;
    // Turning follows the read, so the first cell shows the target's own starting rotation and the
    // second shows 22.5 degrees.
    if (target != nullptr)
        target->SetRotation(Host::Quaternion::AngleAxis(static_cast<float>(stepID) * 22.5f, Host::Vector3::up()));
}

void Baking::Declare(ClassTable& table) {
    table.Class<Baking>("Baking")
        .Field("target", &Baking::target)
        .Field("rTex", &Baking::rTex)
        .Field("cam", &Baking::cam)
        .Operation("Bake", &Baking::Bake);
}

} // namespace Assets::Scripts::DevTools
