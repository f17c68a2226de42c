#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/render/MaterialPropertyBlock.h"

#include <string_view>
#include <vector>

namespace Host {
class Renderer;
}

namespace Assets::Scripts::Effects {

// One property block shared by the renderers of an object, so that a colour set once reaches them all.
class CommonMaterialPropertyBlock : public Host::SceneComponent {
public:
    // Template-set; none: the renderers under the component's object, found at the first Set.
    std::vector<Host::Renderer*> Renderers;

    // Applied at once or with the next Apply.
    void Set(std::string_view name, const Host::Color& color, bool applyNow);
    void Apply();
    const Host::MaterialPropertyBlock& Block() const { return mBlock; }

    static void Declare(ClassTable& table);

private:
    Host::MaterialPropertyBlock mBlock;
};

} // namespace Assets::Scripts::Effects
