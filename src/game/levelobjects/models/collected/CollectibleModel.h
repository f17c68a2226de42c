#pragma once

#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "nodus/physics/PxFwd.h"

#include <string>

namespace Assets::Scripts::LevelObjects::Models::Collected {

// Base of the pickups: a labelled object with a trigger body from its local box, made at enable and
// destroyed at disable.
class CollectibleModel : public Common::Primary<Common::PositionedModel>, public virtual Common::ILabel {
public:
    std::string mLabel;

    // None before it is made and after it is destroyed.
    Nodus::Physics::PxBody* Trigger() const { return mTrigger; }

    std::string GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxBody* mTrigger = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Collected
