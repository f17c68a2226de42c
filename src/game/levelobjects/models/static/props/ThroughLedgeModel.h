#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/IActive.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/static/props/IDecoration.h"
#include "game/levelobjects/models/static/props/PropsModel.h"
#include "nodus/physics/PxFwd.h"

#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// A ledge acid passes through: near depth 0 a wall body over its local box, narrowed by 1/64 at both X ends
// when it stands on end; Show and Hide make and remove it.
class ThroughLedgeModel : public PropsModel,
                          public virtual Common::IInPorts,
                          public virtual IAcidLeak,
                          public virtual Common::IActive,
                          public virtual Mobs::IMetal,
                          public virtual Common::ICellLockForPlacing {
public:
    Common::InPort* mShowPort = nullptr;
    Common::InPort* mHidePort = nullptr;

    Nodus::Physics::PxBody* Body() const { return mBody; }
    bool Active() const { return mActive; }
    bool GetActive() const override { return mActive; }
    // As Show or Hide.
    void SetActive(bool value) override;
    bool PlacingLocked() const override { return true; }
    // Show, Hide.
    std::vector<Common::InPort*> GetInPorts() override { return {mShowPort, mHidePort}; }

    void OnHighShowPort() { SetActive(true); }
    void OnHighHidePort() { SetActive(false); }

    // The body, whatever the active flag holds.
    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

protected:
    bool mActive = true;

private:
    void CreateBody();
    void DestroyBody();

    Nodus::Physics::PxBody* mBody = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
