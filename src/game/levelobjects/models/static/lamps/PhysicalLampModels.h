/*
 * Defines a lamp and two lamp fittings that are static, indestructible physical models on the wall
 * layer. The lamp adds a colour group and a colour seed, both changed through setters in the
 * source file, while the fittings share their behaviour through a template and add only their own
 * table declaration.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/IConcrete.h"
#include "game/levelobjects/models/mobs/IIndestructible.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "game/levelobjects/models/static/lamps/ILamp.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A lamp with a wall body wherever it stands.
class PhysicalLampModel : public Common::Primary<Common::PhysicalModel>,
                          public Mobs::IStatic,
                          public Mobs::IIndestructible,
                          public ILamp,
                          public virtual Common::ICellLockForPlacing {
public:
    Core::Gameplay::LampColorGroup mColorGroup = Core::Gameplay::LampColorGroup::White;
    float mColorSeed = 0.0f;

    float ColorSeed() const { return mColorSeed; }
    // Reading the colour is free of side effects; only the setters rebuild dependencies, so
    // writing mColorGroup directly skips the rebuild.
    Core::Gameplay::LampColorGroup GetColorGroup() const override { return mColorGroup; }
    void SetColorGroup(Core::Gameplay::LampColorGroup group) override;
    void SetRandomColorSeed() override;
    bool PlacingLocked() const override { return true; }

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Walls; }
};

// The wall-layer fittings lamps hang from.
template <class Self>
class LampFitting : public Common::Primary<Common::PhysicalModel>,
                    public Mobs::IStatic,
                    public Mobs::IConcrete,
                    public Mobs::IIndestructible {
protected:
    // Self is not used in the body. It gives each fitting a separate base class, so a cast to
    // LampFitting<LampBellModel> does not match a LampLineModel.
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Walls; }
};

class LampBellModel : public LampFitting<LampBellModel> {
public:
    static void Declare(ClassTable& table);
};

class LampLineModel : public LampFitting<LampLineModel> {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
