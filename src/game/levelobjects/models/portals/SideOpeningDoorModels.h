#pragma once

#include "game/levelobjects/models/portals/PortalModel.h"
#include "nodus/physics/PxFwd.h"

namespace Assets::Scripts::Utils {
class BoundsRect;
}

namespace Assets::Scripts::LevelObjects::Views {
class MegaDoorView;
class TunnelDoorView;
} // namespace Assets::Scripts::LevelObjects::Views

namespace Assets::Scripts::LevelObjects::Models::Portals {

// A door whose solid body vanishes when opening starts and comes back when closing starts; a trigger inside
// counts what stands in the doorway and holds closing back while anything does.
class SideOpeningDoorModel : public PortalModel {
public:
    // Editor-set: the solid door's box in the model's own frame.
    Utils::BoundsRect* DoorRect = nullptr;

    int ObjectsInDoorway() const { return mObjectsCountInTriggerArea; }
    Nodus::Physics::PxBody* Door() const { return mDoor; }
    Nodus::Physics::PxBody* DoorwayTrigger() const { return mTrigger; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override { StepLogic(); }

    static void Declare(ClassTable& table);

protected:
    bool HasObstacles_OnClosing() override { return mObjectsCountInTriggerArea != 0; }
    void Action_StartOpening() override { DestroyDoor(); }
    void Action_ForceOpened() override { DestroyDoor(); }
    void Action_StartClosing() override { CreateDoor(); }
    void Action_ForceClosed() override { CreateDoor(); }

private:
    void CreateDoor();
    void DestroyDoor();
    void OnDoorway(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact);

    int mObjectsCountInTriggerArea = 0;
    Nodus::Physics::PxBody* mDoor = nullptr;
    Nodus::Physics::PxBody* mTrigger = nullptr;
};

// The big slow door; level scripts can take it out of the force ports' reach.
class MegaDoorModel : public SideOpeningDoorModel {
public:
    // Editor-set.
    Views::MegaDoorView* ViewPart = nullptr;
    Common::InPort* ForceOpenPort = nullptr;
    Common::InPort* ForceClosePort = nullptr;
    // Set by level scripts.
    bool Controlled = false;

    float SpeedNv() const override { return 0.2f; }
    std::vector<Common::InPort*> GetInPorts() override {
        return {OpenPort, ClosePort, ChangePort, ForceOpenPort, ForceClosePort};
    }
    void OnHighForceOpenPort() {
        if (!Controlled) BuildForceOpenTask();
    }
    void OnHighForceClosePort() {
        if (!Controlled) BuildForceCloseTask();
    }

    void OnManagedEnable() override;
    void ManagedUpdate() override;

    static void Declare(ClassTable& table);
};

// The small fast door of a tunnel.
class TunnelDoorModel : public SideOpeningDoorModel {
public:
    // Editor-set.
    Views::TunnelDoorView* ViewPart = nullptr;

    float SpeedNv() const override { return 5.0f; }

    void OnManagedEnable() override;
    void ManagedUpdate() override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Portals
