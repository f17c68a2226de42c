#pragma once

#include "game/levelobjects/models/common/IGuide.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/IIndestructible.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Direction2.h"
#include "nodus/base/Orientation2.h"
#include "nodus/physics/PxFwd.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A cell of a track: thin compensator rails on the wall layer that only the guide's own kind of traveller
// meets, made at the guide's place and quarter turn when it is enabled and gone when it is disabled.
class GuideModel : public Common::Primary<Common::PositionedModel>,
                   public Mobs::IStatic,
                   public Mobs::IIndestructible,
                   public Common::IGuide {
public:
    // The rails' thickness.
    virtual float Width() const = 0;

    void OnManagedEnable() override;
    void OnManagedDisable() override;

protected:
    virtual void CreateRails() = 0;
    virtual void DestroyRails() = 0;

    // The guide's quarter turn; a guide is never mirrored.
    Nodus::Orientation2 RailOrientation() const;
    // A direction of the guide's own frame in the world.
    Nodus::Direction2 Turned(Nodus::Direction2 direction) const;
    // A compensator over the local box, turned by the orientation and placed at the guide.
    Nodus::Physics::PxBody* CreateRail(const Nodus::Bounds2f& box, Nodus::Physics::PxFilter& filter,
                                       const Nodus::Orientation2& orientation);
    Nodus::Physics::PxBody* CreateRail(const Nodus::Bounds2f& box, Nodus::Physics::PxFilter& filter) {
        return CreateRail(box, filter, RailOrientation());
    }
    // Without the level's physics the body went with it: only the handle is dropped.
    void DestroyRail(Nodus::Physics::PxBody*& body);

    // Rails of a guide's box [x0, x1] x [y0, y1].
    Nodus::Bounds2f TopRail() const;
    Nodus::Bounds2f BottomRail() const;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
