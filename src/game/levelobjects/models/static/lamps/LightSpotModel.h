#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/static/lamps/ILightSpot.h"
#include "host/core/Fwd.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A coloured light area: its editor rectangle is its size, and the host light sits at the middle of the
// cells it covers.
class LightSpotModel : public Common::Primary<Common::PositionedModel>,
                       public ILightSpot,
                       public IWholeSize,
                       public IColor,
                       public IFirstInitializationInEditor {
public:
    // Set in the template.
    Host::Light* mLight = nullptr;
    Host::Transform* mTransform = nullptr;

    Nodus::Vector2f GetWholeSize() const override;
    // A side of 0 or less becomes 1. NullReferenceException without a Rect or the light's transform.
    void SetWholeSize(const Nodus::Vector2f& size) override;
    // NullReferenceException without a light.
    Host::Color GetColor() const override;
    void SetColor(const Host::Color& color) override;
    void FirstInitializationInEditor() override {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
