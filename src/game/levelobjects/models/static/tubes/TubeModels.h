#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/IColorGroup.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IIndestructible.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "game/levelobjects/models/static/props/PropsModelColor.h"
#include "nodus/base/Event.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"

#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

class ITube {
public:
    virtual ~ITube() = default;
    virtual ITube* GetNext() const = 0;
    virtual void SetNext(ITube* next) = 0;
};

class ITunnel {
public:
    virtual ~ITunnel() = default;
    virtual ITunnel* GetNext() const = 0;
    virtual void SetNext(ITunnel* next) = 0;
};

// The walls, the entry strip and the whole-box lock of a tube or tunnel; the entry strip's contacts go to
// the owner's teleport.
struct TeleportBodies {
    Nodus::Physics::PxBody* mTop = nullptr;
    Nodus::Physics::PxBody* mBottom = nullptr;
    Nodus::Physics::PxBody* mLeft = nullptr;
    Nodus::Physics::PxBody* mTranslateTrigger = nullptr;
    Nodus::Physics::PxBody* mFermaLock = nullptr;

    void Destroy(Common::Model& owner);
};

// A teleport that pairs by colour: whatever touches its entry strip is moved to its partner, on every
// contact of the strip. Each tube enabled takes every other tube of its colour as partner and becomes
// theirs, so the last one enabled is everyone's partner.
class TubeModel : public Common::Primary<Common::PositionedModel>,
                  public ITube,
                  public Common::IColorGroup,
                  public virtual Common::ICellLockForPlacing {
public:
    Core::Gameplay::ColorGroup mColorGroup = Core::Gameplay::ColorGroup::Red;

    const TeleportBodies& Bodies() const { return mBodies; }
    // Where an object of height h leaving a tube of height H arrives at a partner at that place.
    static Nodus::Vector2f Arrival(const Nodus::Vector2f& partner, bool partnerMirrored, float H, float h);

    ITube* GetNext() const override { return mNext; }
    void SetNext(ITube* next) override { mNext = next; }
    Core::Gameplay::ColorGroup GetColorGroup() const override { return mColorGroup; }
    void SetColorGroup(Core::Gameplay::ColorGroup group) override;
    bool PlacingLocked() const override { return true; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

    // The entry strip's contact rule.
    void OnTranslate(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact);

private:

    TeleportBodies mBodies;
    ITube* mNext = nullptr;
};

// A teleport that goes to the tunnel its transition names, or else to the last other tunnel of its colour;
// it pairs once, at binding, and moves whatever begins to touch its entry strip.
class TunnelModel : public Common::Primary<Common::PositionedModel>,
                    public ITunnel,
                    public Common::IColorGroup,
                    public virtual Common::ILabel,
                    public virtual Common::ICellLockForPlacing {
public:
    Core::Gameplay::ColorGroup mColorGroup = Core::Gameplay::ColorGroup::Red;
    std::string mLabel;
    // The partner's label; blank pairs by colour.
    std::string mTransition;

    const TeleportBodies& Bodies() const { return mBodies; }
    // The orientation its bodies take: its rotation alone, folded onto 0 and 90 degrees with 180 and 270 as
    // their mirrors.
    Nodus::Orientation2 BodyOrientation() const;
    // Where an object of size (w, h) leaving a tunnel of size (W, H) arrives at a partner at that place,
    // turned by that many quarters.
    static Nodus::Vector2f Arrival(const Nodus::Vector2f& partner, Nodus::Rotation2 partnerRotation,
                                   const Nodus::Vector2f& size, const Nodus::Vector2f& objectSize);

    ITunnel* GetNext() const override { return mNext; }
    void SetNext(ITunnel* next) override { mNext = next; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    const std::string& GetTransition() const { return mTransition; }
    void SetTransition(const std::string& transition) { mTransition = transition; }
    Core::Gameplay::ColorGroup GetColorGroup() const override { return mColorGroup; }
    void SetColorGroup(Core::Gameplay::ColorGroup group) override;
    bool PlacingLocked() const override { return true; }

    void OnManagedEnable() override;
    void Binding() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

    // The entry strip's contact rule.
    void OnTranslate(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact);

private:

    TeleportBodies mBodies;
    ITunnel* mNext = nullptr;
};

// A still tube segment: solid only at depth 0, and then the girder tool keeps out of its cells.
class TubeModelColor : public PropsModelColor,
                       public Mobs::IStatic,
                       public Mobs::IMetal,
                       public Mobs::IIndestructible,
                       public virtual Common::ICellLockForPlacing {
public:
    Nodus::Physics::PxLayer mLayer = Nodus::Physics::PxLayer::Walls;

    Nodus::Physics::PxBody* Body() const { return mBody; }
    bool PlacingLocked() const override { return mPlacingLocked; }
    void SetPlacingLocked(bool locked) { mPlacingLocked = locked; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    Nodus::Physics::PxBody* mBody = nullptr;
    bool mPlacingLocked = false;
};

// A tube segment whose view On and Off switch.
class TubeSensorModel : public TubeModelColor, public virtual Common::IInPorts {
public:
    Nodus::Event<bool> OnWorkStateChanged;
    Common::InPort* OnPort = nullptr;
    Common::InPort* OffPort = nullptr;

    void OnHighOnPort() { OnWorkStateChanged.Raise(true); }
    void OnHighOffPort() { OnWorkStateChanged.Raise(false); }

    std::vector<Common::InPort*> GetInPorts() override { return {OnPort, OffPort}; }

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
