#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/IExternalLabels.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockAccessors.h"
#include "host/core/Ref.h"
#include "nodus/base/Subscription.h"

#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {

// Watches the distance between the two objects its two labels name: Failure at binding ("far"), then
// Success when they come closer than the distance and Failure when they part again (exactly the distance
// is far), once per crossing. A watched object that is destroyed counts as far; an object made later with
// the same label is watched again.
class CheckDistanceModel : public Common::Primary<Common::PositionedModel>,
                           public virtual Common::IOutPorts,
                           public virtual Common::ILabel,
                           public IDistance,
                           public Common::IExternalLabels {
public:
    std::string mLabel;
    // Cells.
    float mDistance = 2.0f;
    std::vector<std::string> mExternalLabels;
    Common::OutPort* FailurePort = nullptr;
    Common::OutPort* SuccessPort = nullptr;

    // Looks both objects up (a missing one fails the binding and leaves the block idle) and starts watching.
    void Binding() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;

    // Success, Failure.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    float GetDistance() const override { return mDistance; }
    void SetDistance(float distance) override { mDistance = distance; }
    const std::vector<std::string>& GetExternalLabels() const override { return mExternalLabels; }
    // Keeps the first two labels.
    void SetExternalLabels(std::vector<std::string> labels) override;

    static void Declare(ClassTable& table);

private:
    void ObjectCreated(Common::IModel* model);
    void ObjectDestroyed(Common::IModel* model);
    void Unsubscribe();

    Host::Ref<Common::PositionedModel> mObj0;
    Host::Ref<Common::PositionedModel> mObj1;
    bool mStatus = false;
    Nodus::Subscription mObjectCreate;
    Nodus::Subscription mObjectDestroy;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
