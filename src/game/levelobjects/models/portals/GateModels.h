#pragma once

#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/IObstacle.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/portals/PortalModel.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxFilter.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Assets::Scripts::LevelObjects::Views {
class Gate1View;
class Gate2View;
} // namespace Assets::Scripts::LevelObjects::Views

namespace Assets::Scripts::LevelObjects::Models::Portals {

class GateModel;

// The leaves' filter: they collide with every body, and turn back at most one guide traveller per step.
class FilterGate final : public Nodus::Physics::PxFilter {
public:
    explicit FilterGate(GateModel& gate) : mGate(&gate) {}

    bool Compare(const Nodus::Physics::PxBody* body) const override;
    std::optional<std::int32_t> Frame() const { return mFrame; }

private:
    GateModel* mGate;
    mutable std::optional<std::int32_t> mFrame;
};

// A portal whose leaves of solid matter grow out of and sink into the indestructible wall they stand on.
class GateModel : public PortalModel {
public:
    GateModel();
    ~GateModel() override;

    FilterGate& Filter() const { return *mFilter; }

    static void Declare(ClassTable& table);

protected:
    // The first wall body in the strip, which must be indestructible.
    Nodus::Physics::PxBody* FindBase(const Nodus::Bounds2f& localStrip, const char* missing) const;
    Nodus::Physics::PxBody* CreateLeaf(const Nodus::Bounds2f& box, const Nodus::Vector2f& position);
    void DestroyBody(Nodus::Physics::PxBody*& body);
    static void UpdateBase(Nodus::Physics::PxBody* base);

    std::unique_ptr<FilterGate> mFilter;
};

// One leaf over the whole box, on a base below it.
class Gate1Model : public GateModel,
                   public virtual Mobs::IMetal,
                   public virtual Common::IObstacle,
                   public virtual Common::ICellLockForPlacing {
public:
    // Editor-set.
    Views::Gate1View* ViewPart = nullptr;

    bool PlacingLocked() const override { return mState != PortalStates::Opened; }
    Nodus::Physics::PxBody* Leaf() const { return mGate; }
    Nodus::Physics::PxBody* Base() const { return mBase; }
    Nodus::Vector2f InitialAnchoredPosition() const { return mInitialAnchoredPosition; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Binding() override;
    void ManagedFixedUpdate() override;

    static void Declare(ClassTable& table);

protected:
    bool HasObstacles_OnClosing() override;
    void Action_Opened() override { Stroke(); }
    void Action_Closed() override { Stroke(); }
    void Action_ForceOpened() override;
    void Action_ForceClosed() override;

private:
    float Height() const;
    void Stroke();

    Nodus::Physics::PxBody* mGate = nullptr;
    Nodus::Physics::PxBody* mBase = nullptr;
    Nodus::Vector2f mAnchor;
    Nodus::Vector2f mInitialAnchoredPosition;
    Nodus::Bounds2f mAnchoredBox;
};

// Two leaves meeting at the middle line: the bottom one on a base below, the top one under a base above.
class Gate2Model : public GateModel, public virtual Common::IObstacle, public virtual Common::ICellLockForPlacing {
public:
    // Editor-set.
    Views::Gate2View* ViewPart = nullptr;

    bool PlacingLocked() const override { return mState != PortalStates::Opened; }
    Nodus::Physics::PxBody* BottomLeaf() const { return mBottomGate; }
    Nodus::Physics::PxBody* TopLeaf() const { return mTopGate; }
    Nodus::Physics::PxBody* BottomBase() const { return mBase1; }
    Nodus::Physics::PxBody* TopBase() const { return mBase2; }
    float GateSize() const { return mGateSize; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Binding() override;
    void ManagedFixedUpdate() override;

    static void Declare(ClassTable& table);

protected:
    bool HasObstacles_OnClosing() override;
    void Action_Opened() override { Stroke(); }
    void Action_Closed() override { Stroke(); }
    void Action_ForceOpened() override;
    void Action_ForceClosed() override;

private:
    Nodus::Bounds2f BottomBox() const;
    Nodus::Bounds2f TopBox() const;
    void Stroke();

    Nodus::Physics::PxBody* mBottomGate = nullptr;
    Nodus::Vector2f mBottomGateInitialAnchoredPosition;
    Nodus::Physics::PxBody* mBase1 = nullptr;
    Nodus::Physics::PxBody* mTopGate = nullptr;
    Nodus::Vector2f mTopGateInitialAnchoredPosition;
    Nodus::Physics::PxBody* mBase2 = nullptr;
    float mGateSize = 0.0f;
};

} // namespace Assets::Scripts::LevelObjects::Models::Portals
